// Helpers of the shell's tests: settings written as numbers, a puzzle put in play, layouts compared
// cell by cell, and the settings that make a run finish at once or stall.
#pragma once

#include "CompletedAtOnce.h"
#include "board/BoardSetup.h"
#include "generation/LogicRater.h"
#include "generation/SolutionCounter.h"
#include "generation/SolutionStages.h"
#include "shell/GameCommands.h"
#include "shell/PlayerSteps.h"
#include "shell/ShellState.h"
#include "tests/shell/ShellFakes.h"
#include "tests/support/RecordingServices.h"
#include "tests/support/RecordingWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace kelvar {

// A shell over fresh fakes.
class ShellTest : public testing::Test {
protected:
    ShellFakes fakes;
    ShellState shell{fakes.services};
};

// Names the cases of a table after their name field.
struct CaseName {
    template <class Case> std::string operator()(const testing::TestParamInfo<Case>& info) const
    {
        return info.param.name;
    }
};

// A key holding each value.
inline SettingsValues dwords(std::initializer_list<std::pair<std::string, std::uint32_t>> values)
{
    SettingsValues key;
    for (const auto& [name, value] : values)
        key[name] = value;
    return key;
}

// Small boards: every seed finishes in a few dozen progress reports.
inline SettingsValues smallBoardSettings(std::uint32_t rows, std::uint32_t columns)
{
    return dwords({{"Row Count", rows}, {"Column Count", columns}});
}

// Fields of exactly two cells, four digits in five and every digit connected: at 25 x 25 the
// search stalls for most seeds, among them StallingSeeds (thousands of reports without an end).
inline SettingsValues stallingSettings()
{
    return dwords({{"Ratio", 80},
                   {"Min Field Size", 2},
                   {"Max Field Size", 2},
                   {"Row Count", 25},
                   {"Column Count", 25},
                   {"No Lakes", 1}});
}
constexpr std::uint32_t StallingSeeds[] = {2000, 5000, 8000, 14000};

inline std::vector<std::uint8_t> kindsOf(const LayoutGrid& layout)
{
    std::vector<std::uint8_t> kinds;
    for (const LayoutCell& cell : layout.cells)
        kinds.push_back(cell.kind);
    return kinds;
}

// A 4 x 4 puzzle in play, with its layout current, as a template load leaves it.
inline void putPuzzleInPlay(ShellState& shell)
{
    auto layout = std::make_unique<LayoutGrid>(4, 4);
    const std::uint8_t pattern[] = {1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1};
    layout->applyTemplate(pattern, nullptr);
    makePuzzleCurrent(shell.app, *layout);
    shell.app.currentLayout = std::move(layout);
}

// A new game of that puzzle, seeded or not, with an empty history, on a clock that moves only
// when the test moves it, so that the times played are exact.
inline void startGameOnStillClock(ShellFakes& fakes, ShellState& shell, std::optional<std::uint32_t> seed)
{
    fakes.clock.step = 0;
    fakes.clock.now = 1000;
    putPuzzleInPlay(shell);
    startHistoryIfNewBoard(shell);
    startNewGame(shell, seed);
}

// The puzzle on the board, from its answers: one solution, its clues their fields' sums, and
// rated at level (Any asks nothing more).
inline void expectBoardAtLevel(const Board& board, PuzzleLevel level)
{
    LayoutGrid layout(static_cast<std::uint16_t>(board.rowCount - 1),
                      static_cast<std::uint16_t>(board.columnCount - 1));
    for (std::int16_t r = 1; r < board.rowCount; ++r)
        for (std::int16_t c = 1; c < board.columnCount; ++c)
            layout.cellAt(r - 1, c - 1) = {
                0, static_cast<std::uint8_t>(board.kindAt(CellPos{r, c}) == DigitCell ? LayoutDigit
                                                                                      : LayoutBlock)};
    SolutionGrid grid = std::move(prepareSolution(layout).grid);
    for (std::int16_t r = 1; r < board.rowCount; ++r)
        for (std::int16_t c = 1; c < board.columnCount; ++c)
            if (board.kindAt(CellPos{r, c}) == DigitCell)
                grid.cellAt(r, c).digit = board.getCell(CellPos{r, c}).answer;
    computeSums(grid);
    for (std::int16_t r = 0; r < board.rowCount; ++r)
        for (std::int16_t c = 0; c < board.columnCount; ++c)
            if (board.kindAt(CellPos{r, c}) == ClueCell) {
                EXPECT_EQ(board.getCell(CellPos{r, c}).horzSum, grid.cellAt(r, c).horzSum) << r << "," << c;
                EXPECT_EQ(board.getCell(CellPos{r, c}).vertSum, grid.cellAt(r, c).vertSum) << r << "," << c;
            }
    if (level == PuzzleLevel::Any)
        return;
    const PuzzleFields puzzle = fieldsOf(grid);
    EXPECT_EQ(countSolutions(puzzle, digitsOf(grid, puzzle), 1000000).count, 1);
    const PuzzleRating rating = ratePuzzle(puzzle, Trial);
    const std::uint8_t lowest[] = {0, 0, 0, NakedSubsets, Trial};
    const std::uint8_t highest[] = {0, Unrated, FittingCombinations, Completions, Unrated};
    EXPECT_GE(rating.rating, lowest[static_cast<int>(level)]);
    EXPECT_LE(rating.rating, highest[static_cast<int>(level)]);
}

inline void PrintTo(const WindowMove& move, std::ostream* out)
{
    *out << "(" << move.frame.left << ", " << move.frame.top << ")-(" << move.frame.right << ", "
         << move.frame.bottom << ")" << (move.repaint ? " repaint" : "");
}

inline int countCalls(const CallLog& log, const std::string& call)
{
    return static_cast<int>(std::count(log.calls.begin(), log.calls.end(), call));
}

} // namespace kelvar
