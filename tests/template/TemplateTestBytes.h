// Helpers shared by the template tests: bytes from text and patterns from '0'/'X' pictures.
#pragma once

#include "template/TemplatePattern.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kelvar {

inline std::span<const std::uint8_t> bytesOf(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// cells: rows x columns characters, 'X' a block and anything else a digit cell.
inline TemplatePattern patternFrom(std::uint16_t rows, std::uint16_t columns, std::string_view cells)
{
    TemplatePattern pattern{rows, columns, {}};
    for (char cell : cells)
        pattern.cells.push_back(cell == 'X' ? 1 : 0);
    return pattern;
}

// A side x side picture whose runs are all 2 to 9 long: every tenth row and column is blocks.
inline std::string gridPicture(int rows, int columns)
{
    std::string picture;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            picture += r % 10 == 9 || c % 10 == 9 ? 'X' : '0';
    return picture;
}

} // namespace kelvar
