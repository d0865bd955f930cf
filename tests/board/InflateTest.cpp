// The inflater on streams of each block type and on streams that are damaged; the dynamic Huffman
// blocks of real data are the built-in strips, compared with their files in the zoom drawing tests.
#include "platform/software/Inflate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelvar {
namespace {

using Bytes = std::vector<std::uint8_t>;

const std::string text = "Kelvar Kelvar Kelvar";
// zlib at level 0: one stored block.
const Bytes stored = {0x78, 0x01, 0x01, 0x14, 0x00, 0xeb, 0xff, 0x4b, 0x65, 0x6c, 0x76,
                      0x61, 0x72, 0x20, 0x4b, 0x65, 0x6c, 0x76, 0x61, 0x72, 0x20, 0x4b,
                      0x65, 0x6c, 0x76, 0x61, 0x72, 0x4d, 0x00, 0x07, 0x70};
// zlib with the fixed codes: literals and one back reference.
const Bytes fixed = {0x78, 0x01, 0xf3, 0x4e, 0xcd, 0x29, 0x4b, 0x2c, 0x52,
                     0xf0, 0x46, 0xa6, 0x00, 0x4d, 0x00, 0x07, 0x70};

std::string asText(const std::optional<Bytes>& bytes)
{
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("(none)");
}

TEST(Inflate, StoredAndFixedBlocksGiveTheirText)
{
    EXPECT_EQ(asText(inflateZlib(stored, 1000)), text);
    EXPECT_EQ(asText(inflateZlib(fixed, 1000)), text);
}

TEST(Inflate, DamagedStreamsGiveNone)
{
    const auto changed = [](Bytes bytes, std::size_t at, std::uint8_t value) {
        bytes[at] = value;
        return bytes;
    };
    const struct {
        const char* name;
        Bytes stream;
        std::size_t maxSize;
    } cases[] = {
        {"empty", {}, 1000},
        {"not deflate", changed(fixed, 0, 0x79), 1000},
        {"header check", changed(fixed, 1, 0x02), 1000},
        {"checksum", changed(fixed, fixed.size() - 1, 0x71), 1000},
        {"stored length's complement", changed(stored, 5, 0xea), 1000},
        {"cut short", Bytes(fixed.begin(), fixed.end() - 5), 1000},
        {"reserved block type", changed(fixed, 2, 0x07), 1000},
        {"longer than allowed", fixed, text.size() - 1},
        {"stored longer than allowed", stored, text.size() - 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(asText(inflateZlib(c.stream, c.maxSize)), "(none)") << c.name;
}

} // namespace
} // namespace kelvar
