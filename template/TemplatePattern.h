// A template's pattern: which cells of a rows x columns grid are digit cells, row by row.
#pragma once

#include "generation/LayoutGrid.h"

#include <cstdint>
#include <vector>

namespace kelvar {

struct TemplatePattern {
    std::uint16_t rows = 0;
    std::uint16_t columns = 0;
    std::vector<std::uint8_t> cells; // row-major; 0 a digit cell, anything else a block

    bool operator==(const TemplatePattern&) const = default;
};

// Undecided cells of a stopped layout count as blocks.
TemplatePattern patternOf(const LayoutGrid& layout);

} // namespace kelvar
