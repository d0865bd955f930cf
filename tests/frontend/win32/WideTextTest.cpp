// UTF-8 to the wide calls' UTF-16 and back.
#include "platform/win32/WideText.h"

#include <gtest/gtest.h>

namespace kelvar {
namespace {

// Checks both directions on one table of matching pairs, then the substitution of malformed input
// each way.
TEST(WideText, RoundTripsEveryPlaneAndReplacesWhatIsNoText)
{
    struct Case {
        const char* label;
        std::string utf8;
        std::wstring wide;
    };
    // The null case passes its length of 3, since a literal alone would end at the null and leave
    // just "a".
    const Case cases[] = {
        {"empty", "", L""},
        {"ASCII", "C:\\games\\seven.kelvar", L"C:\\games\\seven.kelvar"},
        {"two and three bytes", "Spiele \xC3\x84\xC3\xB6\xC3\xBC \xE6\xBC\xA2\xE5\xAD\x97",
         L"Spiele \u00C4\u00F6\u00FC \u6F22\u5B57"},
        {"four bytes, a surrogate pair", "\xF0\x9F\x8E\xB2", L"\xD83C\xDFB2"},
        {"an embedded null", std::string("a\0b", 3), std::wstring(L"a\0b", 3)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wideOf(c.utf8), c.wide) << c.label;
        EXPECT_EQ(utf8Of(c.wide), c.utf8) << c.label;
    }
    // Replacement loses the original: FC becomes U+FFFD, which is EF BF BD in UTF-8, so these
    // cases cannot join the round trips.
    EXPECT_EQ(wideOf("Gr\xFCn"), L"Gr\uFFFDn") << "a byte that is no UTF-8";
    EXPECT_EQ(utf8Of(L"a\xD800z"), "a\xEF\xBF\xBDz") << "a lone surrogate";
}

} // namespace
} // namespace kelvar
