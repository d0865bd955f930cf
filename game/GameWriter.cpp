// Formats a game: the header, then each section on its own lines, every line ended by LF.
#include "game/GameWriter.h"

#include "game/GameFormat.h"
#include "game/GamePuzzle.h"
#include "generation/SolutionText.h"

namespace kelvar {

namespace {

// Turns a game into lines of text. formatGame writes the header, size and solution, then one line
// per layout row built by cellText, which packs a cell's value, flags and marks into one word. The
// active cell and time follow, then the seed and difficulty when present, and a closing end line.
std::string cellText(const SavedCell& cell)
{
    if (!cell.digitCell)
        return std::string(NotADigitCell);
    std::string text(1, cell.value == EmptyValue ? EmptyValueMark : static_cast<char>('0' + cell.value));
    if (cell.locked)
        text += LockedMark;
    if (cell.shown)
        text += ShownMark;
    if (cell.marks != 0) {
        text += MarksMark;
        // Ascending order gives a set of marks one spelling: marks 5 and 2 come out as 25 after
        // MarksMark.
        for (unsigned digit = 1; digit <= 9; ++digit)
            if (cell.marks & digitBit(digit))
                text += static_cast<char>('0' + digit);
    }
    return text;
}

} // namespace

std::string formatGame(const SavedGame& game)
{
    std::string text(GameFileHeader);
    text += "\nsize " + std::to_string(game.rows) + " " + std::to_string(game.columns) + "\n";
    text += solutionText(solutionOf(game));
    text += "cells\n";
    // Starts at 1 because row 0 and column 0 are the border, which holds no digit cells.
    for (int r = 1; r <= game.rows; ++r) {
        for (int c = 1; c <= game.columns; ++c) {
            if (c > 1)
                text += ' ';
            text += cellText(game.cellAt(r, c));
        }
        text += '\n';
    }
    text += game.active == NoCell ? std::string("active none\n")
                                  : "active " + std::to_string(game.active.row) + " " +
                                        std::to_string(game.active.column) + "\n";
    text += "time " + std::to_string(game.timePlayed) + "\n";
    if (game.seed)
        text += "seed " + std::to_string(*game.seed) + "\n";
    if (game.difficulty)
        text += "difficulty " + std::string(levelWord(*game.difficulty)) + "\n";
    return text + "end\n";
}

} // namespace kelvar
