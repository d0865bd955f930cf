// The bytes of written templates.
#include "template/TemplateWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kelvar {
namespace {

// Turns the text into numbers, so a mismatch prints byte values and the carriage returns stay
// visible.
std::vector<std::uint8_t> bytesOf(const std::string& text)
{
    return {text.begin(), text.end()};
}

TEST(TemplateWriter, WritesTheFourByFourExampleByteForByte)
{
    // Cells run row by row: the first four are row 1, and 1 stands for a block.
    const TemplatePattern pattern{4, 4, {1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1}};
    const std::vector<std::uint8_t> expected = {
        0x34, 0x20, 0x34, 0x20, 0x30, 0x20, 0x58, 0x0D, 0x0A, 0x0D, // header
        0x58, 0x30, 0x30, 0x58, 0x0D, 0x0A, 0x0D,                   // row 1
        0x30, 0x30, 0x30, 0x30, 0x0D, 0x0A, 0x0D,                   // row 2
        0x30, 0x30, 0x30, 0x30, 0x0D, 0x0A, 0x0D,                   // row 3
        0x58, 0x30, 0x30, 0x58, 0x0D, 0x0A, 0x0D,                   // row 4
    };
    EXPECT_EQ(bytesOf(formatTemplate(pattern)), expected);
}

TEST(TemplateWriter, WritesEveryNonZeroCellAsABlockAndCountsWithoutPadding)
{
    TemplatePattern pattern{26, 3, std::vector<std::uint8_t>(26 * 3, 0)};
    pattern.cells[1] = 7;
    pattern.cells[2] = 255;
    const std::vector<std::string> lines = templateLines(pattern);
    ASSERT_EQ(lines.size(), 27u);
    EXPECT_EQ(lines[0], "26 3 0 X\r\n\r");
    EXPECT_EQ(lines[1], "0XX\r\n\r");
    EXPECT_EQ(lines[26], "000\r\n\r");
    // The header has 2 + 1 digits and 8 further bytes, each row 3 cells and 3 line-end bytes: 11 +
    // 156 = 167.
    EXPECT_EQ(formatTemplate(pattern).size(), 2u + 1u + 8u + 26u * (3u + 3u));
}

} // namespace
} // namespace kelvar
