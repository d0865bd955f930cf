// Formats a solution as text; see SolutionText.h.
#include "SolutionText.h"

namespace kelvar {

namespace {

std::string sumText(std::uint8_t sum)
{
    // A run holds at most nine different digits, so a real sum never exceeds 45 and cannot collide
    // with NoSum, 200.
    return sum == NoSum ? "-" : std::to_string(sum);
}

std::string cellText(const SolutionCell& cell)
{
    if (cell.kind == SolutionDigit)
        return std::to_string(cell.digit);
    // The vertical sum comes first: vertSum 16 with horzSum NoSum gives 16\-.
    return sumText(cell.vertSum) + "\\" + sumText(cell.horzSum);
}

} // namespace

std::string solutionText(const SolutionGrid& solution)
{
    std::string text =
        "solution " + std::to_string(solution.rowCount) + " " + std::to_string(solution.columnCount) + "\n";
    for (int r = 0; r < solution.rowCount; ++r) {
        for (int c = 0; c < solution.columnCount; ++c) {
            // The space goes before each cell but the first, so no row ends in one.
            if (c > 0)
                text += ' ';
            text += cellText(solution.cellAt(r, c));
        }
        text += '\n';
    }
    return text;
}

} // namespace kelvar
