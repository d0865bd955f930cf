// Game files of the tests, as lines: a small played game and what it holds.
#pragma once

#include "game/SavedGame.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelvar {

// Only a view: the text must outlive the span. A temporary, as in
// readGame(bytesOf(joined(lines))), lives to the end of the full expression, so it serves for that
// call but a span stored from it would dangle.
inline std::span<const std::uint8_t> bytesOf(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// A 4 x 4 puzzle in play: a locked value, a value from Show Answer, marks on an empty cell and
// hidden marks under a value; made at level easy from seed 1.
inline std::vector<std::string> playedGameLines()
{
    return {
        "Kelvar game 1",              // 1
        "size 4 4",                   // 2
        "solution 5 5",               // 3
        "-\\- -\\- 27\\- 24\\- -\\-", // 4
        "-\\- 17\\11 4 7 8\\-",       // 5
        "-\\28 8 9 5 6",              // 6
        "-\\22 9 8 3 2",              // 7
        "-\\- -\\15 6 9 -\\-",        // 8
        "cells",                      // 9
        "# 4L .:12 #",                // 10
        "8S . . 1:3",                 // 11
        ". . . .",                    // 12
        "# . . #",                    // 13
        "active 2 1",                 // 14
        "time 65000",                 // 15
        "seed 1",                     // 16
        "difficulty easy",            // 17
        "end",                        // 18
    };
}

// The end follows every line, the last one too, so the result closes with a line end. An empty
// list gives an empty text.
inline std::string joined(const std::vector<std::string>& lines, std::string_view end = "\n")
{
    std::string text;
    for (const std::string& line : lines)
        text += line + std::string(end);
    return text;
}

// What playedGameLines holds.
inline SavedGame playedGame()
{
    SavedGame game;
    game.rows = 4;
    game.columns = 4;
    // Sums are given vertical first, in the order of the file's V\H: clue(17, 11) is written
    // 17\11.
    auto clue = [](std::uint8_t vert, std::uint8_t horz) {
        SavedCell cell;
        cell.vertSum = vert;
        cell.horzSum = horz;
        return cell;
    };
    auto digit = [](std::uint8_t answer) {
        SavedCell cell;
        cell.digitCell = true;
        cell.answer = answer;
        return cell;
    };
    const SavedCell block = clue(NoSum, NoSum);
    game.cells = {block,           block,           clue(27, NoSum), clue(24, NoSum), block,
                  block,           clue(17, 11),    digit(4),        digit(7),        clue(8, NoSum),
                  clue(NoSum, 28), digit(8),        digit(9),        digit(5),        digit(6),
                  clue(NoSum, 22), digit(9),        digit(8),        digit(3),        digit(2),
                  block,           clue(NoSum, 15), digit(6),        digit(9),        block};
    game.cellAt(1, 2).value = 4;
    game.cellAt(1, 2).locked = true;
    // Bit d - 1 stands for the mark d, so 0b11 is the marks 1 and 2, written ".:12".
    game.cellAt(1, 3).marks = 0b11;
    game.cellAt(2, 1).value = 8;
    game.cellAt(2, 1).shown = true;
    // A wrong value on purpose, as the answer is 6; the cue tests rely on it. The marks 0b100
    // below are the single mark 3, giving "1:3".
    game.cellAt(2, 4).value = 1;
    game.cellAt(2, 4).marks = 0b100;
    game.active = CellPos{2, 1};
    game.timePlayed = 65000;
    game.seed = 1;
    game.difficulty = PuzzleLevel::Easy;
    return game;
}

} // namespace kelvar
