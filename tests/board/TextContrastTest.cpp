// Contrast ratios against known values, and readable stand-ins that keep their hue.
#include "platform/software/TextContrast.h"

#include <gtest/gtest.h>

namespace kelvar {
namespace {

constexpr RgbColor black{0, 0, 0}, white{255, 255, 255}, red{255, 0, 0}, navy{0, 0, 128};
constexpr RgbColor lightFace{246, 245, 244}, darkFace{53, 53, 53};

TEST(ContrastRatio, MatchesTheGuidelinesFigures)
{
    EXPECT_NEAR(contrastRatio(black, white), 21, 1e-9);
    EXPECT_NEAR(contrastRatio(white, black), 21, 1e-9);
    EXPECT_NEAR(contrastRatio(red, white), 4.0, 0.01);
    EXPECT_NEAR(contrastRatio(navy, darkFace), 1.3, 0.05);
    EXPECT_NEAR(contrastRatio(black, darkFace), 1.7, 0.05);
    EXPECT_NEAR(contrastRatio(lightFace, lightFace), 1, 1e-12); // x87 keeps excess precision
}

struct ReadableCase {
    const char* name;
    RgbColor text;
    RgbColor background;
    bool kept; // the colour already reads well and stays as it is
};

class ReadableColour : public testing::TestWithParam<ReadableCase> {};

// The stand-in reaches the minimum, keeps the colour's hue (the channels that were equal stay
// equal, the zero ones of a pure colour stay zero) and is the least change that does: one step
// less toward black or white would not reach it.
TEST_P(ReadableColour, ReachesTheMinimumWithTheLeastChangeAndKeepsTheHue)
{
    const ReadableCase& c = GetParam();
    const RgbColor readable = readableColour(c.text, c.background);
    EXPECT_GE(contrastRatio(readable, c.background), ReadableContrast);
    if (c.kept) {
        EXPECT_EQ(readable, c.text);
        return;
    }
    EXPECT_NE(readable, c.text);
    const auto sameOrder = [](int a, int b, int x, int y) {
        return (a == b) == (x == y) && (a < b) == (x < y);
    };
    EXPECT_TRUE(sameOrder(c.text.red, c.text.green, readable.red, readable.green));
    EXPECT_TRUE(sameOrder(c.text.green, c.text.blue, readable.green, readable.blue));
    const bool darker = relativeLuminance(readable) < relativeLuminance(c.text);
    const auto back = [darker](std::uint8_t v) {
        return static_cast<std::uint8_t>(darker ? std::min(255, v + 2) : std::max(0, v - 2));
    };
    const RgbColor lessChanged{back(readable.red), back(readable.green), back(readable.blue)};
    EXPECT_LT(contrastRatio(lessChanged, c.background), ReadableContrast);
}

INSTANTIATE_TEST_SUITE_P(Colours, ReadableColour,
                         testing::Values(ReadableCase{"NavyOnLight", navy, lightFace, true},
                                         ReadableCase{"BlackOnLight", black, lightFace, true},
                                         ReadableCase{"WhiteOnDark", white, darkFace, true},
                                         ReadableCase{"RedOnLightDarkens", red, lightFace, false},
                                         ReadableCase{"RedOnDarkLightens", red, darkFace, false},
                                         ReadableCase{"NavyOnDarkLightens", navy, darkFace, false},
                                         ReadableCase{"BlackOnDarkTurnsGrey", black, darkFace, false},
                                         ReadableCase{"GreyOnMiddleGrey", RgbColor{128, 128, 128},
                                                      RgbColor{118, 118, 118}, false}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

} // namespace
} // namespace kelvar
