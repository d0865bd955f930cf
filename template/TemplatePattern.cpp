// The pattern of a layout, as a template stores it.
#include "TemplatePattern.h"

namespace kelvar {

TemplatePattern patternOf(const LayoutGrid& layout)
{
    TemplatePattern pattern{layout.rows, layout.columns, {}};
    pattern.cells.reserve(layout.cells.size());
    for (const LayoutCell& cell : layout.cells)
        pattern.cells.push_back(cell.kind == LayoutDigit ? 0 : 1);
    return pattern;
}

} // namespace kelvar
