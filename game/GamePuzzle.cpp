// A saved game's solution and layout.
#include "game/GamePuzzle.h"

namespace kelvar {

namespace {

// The digit cells that follow (r, c) along the direction.
std::uint8_t runLength(const SavedGame& game, int r, int c, int dr, int dc)
{
    // The starting cell itself is not counted: a clue in column 0 with digit cells in columns 1 to
    // 3 and a clue in column 4 gives 3.
    std::uint8_t length = 0;
    // The bounds are tested before cellAt, so the run ends at the grid's edge without reading past
    // it.
    for (r += dr, c += dc; r <= game.rows && c <= game.columns && game.cellAt(r, c).digitCell; r += dr, c += dc)
        ++length;
    return length;
}

} // namespace

// A saved game does not store run lengths, so they are counted again from its digit cells.
SolutionGrid solutionOf(const SavedGame& game)
{
    // One more each way for row 0 and column 0, which lie outside the counted size: 8 by 8 becomes
    // 9 by 9.
    SolutionGrid solution(static_cast<std::uint16_t>(game.rows + 1), static_cast<std::uint16_t>(game.columns + 1));
    for (int r = 0; r <= game.rows; ++r) {
        for (int c = 0; c <= game.columns; ++c) {
            const SavedCell& saved = game.cellAt(r, c);
            SolutionCell& cell = solution.cellAt(r, c);
            if (saved.digitCell) {
                cell.kind = SolutionDigit;
                cell.digit = saved.answer;
                continue;
            }
            // Cells that head no run become clues too, with both lengths 0.
            cell.kind = SolutionClue;
            cell.horzSum = saved.horzSum;
            cell.vertSum = saved.vertSum;
            cell.horzLength = runLength(game, r, c, 0, 1);
            cell.vertLength = runLength(game, r, c, 1, 0);
        }
    }
    return solution;
}

// Drops the run lengths, which solutionOf can restore, and leaves the player's values, locks and
// marks at their defaults.
SavedGame newGame(const SolutionGrid& solution)
{
    SavedGame game;
    game.rows = static_cast<std::uint16_t>(solution.rowCount - 1);
    game.columns = static_cast<std::uint16_t>(solution.columnCount - 1);
    for (int r = 0; r < solution.rowCount; ++r) {
        for (int c = 0; c < solution.columnCount; ++c) {
            const SolutionCell& cell = solution.cellAt(r, c);
            SavedCell saved;
            saved.digitCell = cell.kind == SolutionDigit;
            if (saved.digitCell) {
                saved.answer = cell.digit;
                // Holds only until the first digit cell in row order, which becomes the active
                // cell.
                if (game.active == NoCell)
                    game.active = CellPos{static_cast<std::int16_t>(r), static_cast<std::int16_t>(c)};
            } else if (cell.horzLength != 0 || cell.vertLength != 0) {
                // Sums are taken only from a clue that heads a run; other cells keep the defaults.
                saved.horzSum = cell.horzSum;
                saved.vertSum = cell.vertSum;
            }
            // Every cell gets an entry, row by row from row 0, in the same order as gameOf.
            game.cells.push_back(saved);
        }
    }
    return game;
}

LayoutGrid layoutOf(const SavedGame& game)
{
    LayoutGrid layout(game.rows, game.columns);
    std::vector<std::uint8_t> pattern;
    // Starts at 1 because the layout leaves out row 0 and column 0; the pattern holds rows times
    // columns entries, 0 for a digit cell and 1 for any other.
    for (int r = 1; r <= game.rows; ++r)
        for (int c = 1; c <= game.columns; ++c)
            pattern.push_back(game.cellAt(r, c).digitCell ? 0 : 1);
    layout.applyTemplate(pattern, nullptr);
    return layout;
}

} // namespace kelvar
