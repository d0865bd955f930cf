// Each interval is tried by counting the lines that reach each column.
#include "platform/richtext/TabStops.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace kelvar {

namespace {

// Where the line's last cell begins: each tab moves to the next stop after its cell's end. An
// empty cell may measure a hair below nothing, and must still not end before the stop it starts at.
double lastCellColumn(const TabbedLine& line, int interval)
{
    double x = line.start;
    for (std::size_t i = 0; i + 1 < line.cells.size(); ++i)
        x = (std::floor((x + std::max(line.cells[i], 0.0)) / interval) + 1) * interval;
    return x;
}

std::size_t mostInOneColumn(std::span<const TabbedLine> lines, int interval)
{
    std::map<double, std::size_t> reaching;
    std::size_t most = 0;
    for (const TabbedLine& line : lines)
        if (line.cells.size() > 1)
            most = std::max(most, ++reaching[lastCellColumn(line, interval)]);
    return most;
}

} // namespace

int tabStopInterval(std::span<const TabbedLine> lines, int defaultInterval)
{
    int best = defaultInterval;
    std::size_t bestCount = mostInOneColumn(lines, best);
    for (int offset = 1; offset <= defaultInterval; ++offset)
        for (const int interval : {defaultInterval + offset, defaultInterval - offset})
            if (interval > 0) {
                const std::size_t count = mostInOneColumn(lines, interval);
                if (count > bestCount) {
                    best = interval;
                    bestCount = count;
                }
            }
    return best;
}

} // namespace kelvar
