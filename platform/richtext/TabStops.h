// Tab stops that line the help's columns up in a front end's own font. The help text was laid out
// with default stops every half inch in an 8-point font, so one tab after a long key and two after
// a short one reach the same column; in another font that holds for other stops. The front end
// measures the texts between the tabs in its font and spaces its stops as this says.
#pragma once

#include <span>
#include <vector>

namespace kelvar {

struct TabbedLine {
    double start = 0;          // where the line's first cell begins, from where the stops count
    std::vector<double> cells; // the widths of the texts between its tabs, in order
};

// The interval of evenly spaced stops, in the widths' unit: of the whole intervals within
// defaultInterval of it, the nearest to it (the wider first) that brings the most lines' last
// cells into one column. Lines without a tab count for nothing; defaultInterval > 0.
int tabStopInterval(std::span<const TabbedLine> lines, int defaultInterval);

} // namespace kelvar
