// The JSON line of a puzzle; see PuzzleJsonl.h.
#include "PuzzleJsonl.h"

namespace kelvar {

namespace {

// Builds the whole line in one pass over the grid. The clues go straight into the line while the
// solution's rows gather in a string of their own, joined on at the end because they come after
// the clues in the object.
std::string sumJson(std::uint8_t length, std::uint8_t sum)
{
    return length == 0 ? "null" : std::to_string(sum);
}

} // namespace

std::string jsonLine(const BatchPuzzle& puzzle)
{
    const SolutionGrid& grid = puzzle.solution;
    // A code holds only letters, digits and '-', which JSON takes as they are.
    std::string line = "{\"code\":\"" + seedCodeText(puzzle.code) + "\",\"size\":[" +
                       std::to_string(puzzle.code.rows) + "," + std::to_string(puzzle.code.columns) +
                       "],\"level\":\"" + std::string(levelWord(puzzle.code.level)) +
                       "\",\"rating\":" + std::to_string(puzzle.rating) + ",\"clues\":[";
    std::string rows;
    // Clues need a flag for their commas, since the first one may lie in any row; the rows can go
    // by r.
    bool first = true;
    for (int r = 0; r < grid.rowCount; ++r) {
        rows += r == 0 ? "\"" : ",\"";
        for (int c = 0; c < grid.columnCount; ++c) {
            const SolutionCell& cell = grid.cellAt(r, c);
            if (cell.kind == SolutionDigit) {
                rows += static_cast<char>('0' + cell.digit);
                continue;
            }
            rows += '.';
            if (cell.horzLength == 0 && cell.vertLength == 0)
                continue;
            // Down comes before across: a cell in row 0, column 3 with a down sum of 16 and no
            // across field gives [0,3,16,null].
            line += (first ? "[" : ",[") + std::to_string(r) + "," + std::to_string(c) + "," +
                    sumJson(cell.vertLength, cell.vertSum) + "," + sumJson(cell.horzLength, cell.horzSum) +
                    "]";
            first = false;
        }
        rows += '"';
    }
    return line + "],\"solution\":[" + rows + "]}\n";
}

} // namespace kelvar
