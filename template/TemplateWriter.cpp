// Formats a pattern as template text.
#include "TemplateWriter.h"

namespace kelvar {

namespace {

// What a text-mode stream made of "\n\r" on the system the format comes from.
constexpr const char* LineEnd = "\r\n\r";

} // namespace

std::vector<std::string> templateLines(const TemplatePattern& pattern)
{
    std::vector<std::string> lines;
    lines.reserve(pattern.rows + 1u);
    lines.push_back(std::to_string(pattern.rows) + ' ' + std::to_string(pattern.columns) + " 0 X" + LineEnd);
    for (std::size_t r = 0; r < pattern.rows; ++r) {
        std::string line;
        for (std::size_t c = 0; c < pattern.columns; ++c)
            line += pattern.cells[r * pattern.columns + c] == 0 ? '0' : 'X';
        lines.push_back(line + LineEnd);
    }
    return lines;
}

std::string formatTemplate(const TemplatePattern& pattern)
{
    std::string text;
    for (const std::string& line : templateLines(pattern))
        text += line;
    return text;
}

} // namespace kelvar
