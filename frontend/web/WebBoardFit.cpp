// The cell size that fits.
#include "frontend/web/WebBoardFit.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kelvar {

namespace {

// Every set at every whole multiple up to eight times the largest set's cell: larger cells first
// and, for one size, the larger set first.
std::vector<BoardFit> candidates()
{
    std::vector<BoardFit> all;
    const int limit = cellSets.back().cellSize * 8;
    for (const CellSet& set : cellSets)
        for (int multiple = 1; set.cellSize * multiple <= limit; ++multiple)
            all.push_back({set.percent, multiple});
    std::stable_sort(all.begin(), all.end(), [](const BoardFit& a, const BoardFit& b) {
        return a.cellPixels() != b.cellPixels() ? a.cellPixels() > b.cellPixels() : a.multiple < b.multiple;
    });
    return all;
}

} // namespace

BoardFit fitBoard(int rows, int columns, Size box, double ratio, std::optional<int> zoomPercent)
{
    static const std::vector<BoardFit> all = candidates();
    // A hair under, so that 24 CSS pixels at a ratio such as 1.1 are not lost to rounding.
    const int least = static_cast<int>(std::ceil(MinimumCellCssPixels * ratio - 1e-6));
    const auto fits = [&](const BoardFit& fit) {
        const int cell = fit.cellPixels();
        if (cell < least)
            return false;
        if (zoomPercent)
            return cell <= 25.0 * *zoomPercent / 100 * ratio + 1e-6;
        return columns * cell <= box.width && rows * cell <= box.height;
    };
    if (const auto found = std::find_if(all.begin(), all.end(), fits); found != all.end())
        return *found;
    // Nothing fits: the smallest cells allowed, which the box scrolls.
    const auto smallest = std::find_if(all.rbegin(), all.rend(),
                                       [least](const BoardFit& fit) { return fit.cellPixels() >= least; });
    const int cell = smallest != all.rend() ? smallest->cellPixels() : all.front().cellPixels();
    return *std::find_if(all.begin(), all.end(),
                         [cell](const BoardFit& fit) { return fit.cellPixels() == cell; });
}

} // namespace kelvar
