// The JSON and HTML that the page is handed.
#include "frontend/web/WebMarkup.h"
#include "platform/text/Language.h"
#include "resources/ResourceIds.h"

#include <gtest/gtest.h>

namespace kelvar {
namespace {

// Checks the text handed to the page, mostly by searching for fragments, so that unrelated fields
// may change without breaking a test. This helper counts how often a fragment occurs, which ties
// the number of entries in the JSON to the number of menus or controls in the model. The menu
// tests pass the same model with different catalogs, and the help test reads a small RTF document
// and turns it into HTML.
std::size_t count(const std::string& text, const std::string& part)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

TEST(WebMarkup, JsonStringsEscapeWhatJsonMust)
{
    EXPECT_EQ(jsonString("plain"), "\"plain\"");
    EXPECT_EQ(jsonString("a \"b\" \\ c"), "\"a \\\"b\\\" \\\\ c\"");
    EXPECT_EQ(jsonString("tab\there\nnew"), "\"tab\\u0009here\\u000anew\"");
    EXPECT_EQ(jsonString("\xc3\xa4"), "\"\xc3\xa4\""); // UTF-8 passes as it is
}

TEST(WebMarkup, MnemonicsAreUnderlinedAndTheRestEscaped)
{
    // Only the first single ampersand underlines; a later one is dropped, and a doubled one stands
    // for itself. The marked character is escaped inside the underline too, and a letter of two
    // UTF-8 bytes must not be split.
    const struct {
        const char* marked;
        const char* html;
    } cases[] = {
        {"&New ...", "<u>N</u>ew ..."},
        {"&Save &As ...", "<u>S</u>ave As ..."},
        {"Fish && <Chips>", "Fish &amp; &lt;Chips&gt;"},
        {"Say &\"hi\"", "Say <u>&quot;</u>hi&quot;"},
        {"50 %", "50 %"},
        {"&\xc3\x84rger", "<u>\xc3\x84</u>rger"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mnemonicHtml(c.marked), c.html) << c.marked;
}

TEST(WebMarkup, MenusMarkTheCellMenuOnceAndShowWebKeys)
{
    const std::string json = menusJson(ui::model(), IDM_LOCK, MessageCatalog());
    EXPECT_EQ(count(json, "\"isCellMenu\":true"), 1u);
    // The field is present for each menu of the bar, and the count above shows that it is true for
    // just one.
    EXPECT_EQ(count(json, "\"isCellMenu\":"), ui::model().webMenuBar.size());
    EXPECT_NE(json.find("\"html\":\"<u>N</u>ew ...\",\"mnemonic\":\"n\",\"shortcut\":\"Alt+N\""),
              std::string::npos);
    EXPECT_NE(json.find("\"shortcut\":\"F5\""), std::string::npos);
    EXPECT_EQ(json.find("Ctrl+N"), std::string::npos);
    EXPECT_NE(webChordsJson(ui::model()).find("\"alt+KeyN\""), std::string::npos);
}

// In German the texts, their mnemonics (any character) and the modifiers' names are the catalog's;
// the web keys stay.
TEST(WebMarkup, MenusInAnotherLanguage)
{
    const std::string json = menusJson(ui::model(), IDM_LOCK, catalogOf("de"));
    EXPECT_NE(json.find("\"html\":\"<u>S</u>piel\",\"mnemonic\":\"s\""), std::string::npos);
    EXPECT_NE(json.find("\"shortcut\":\"Strg+Z\""), std::string::npos);
    EXPECT_NE(json.find("\"shortcut\":\"Alt+N\""), std::string::npos);
    // Catches a modifier's name left in English anywhere in the German menus.
    EXPECT_EQ(json.find("Ctrl+"), std::string::npos);
    EXPECT_NE(
        menusJson(ui::model(), IDM_LOCK, catalogOf("fr")).find("\"<u>P</u>aramètres\",\"mnemonic\":\"p\""),
        std::string::npos);
}

TEST(WebMarkup, DialogsKeepTheirControlsInOrder)
{
    const ui::Dialog* dialog = ui::model().dialog(IDD_NEW_PUZZLE);
    ASSERT_NE(dialog, nullptr);
    const std::string json = dialogJson(*dialog);
    EXPECT_EQ(json.rfind("{\"caption\":\"New Cross-Sums Puzzle\",\"controls\":[", 0), 0u);
    EXPECT_EQ(count(json, "\"role\":"), dialog->controls.size());
    // Ids 1 and 2 are OK and Cancel. Their positions in the text show that the model's order is
    // kept.
    const std::size_t ok = json.find("\"id\":1,"), cancel = json.find("\"id\":2,");
    ASSERT_NE(ok, std::string::npos);
    EXPECT_LT(ok, cancel);
    EXPECT_NE(json.find("\"role\":\"trackbar\",\"id\":" + std::to_string(IDC_RATIO)), std::string::npos);
    EXPECT_NE(json.find("\"column\":1,\"columnSpan\":1,"), std::string::npos);
    // The tail is 14 characters long: 12 for the bracket, comma, quoted name and colon, one for
    // the digit and one for the brace. It fits only a number of columns with one digit.
    EXPECT_EQ(json.substr(json.size() - 14), "],\"columns\":" + std::to_string(dialog->columns) + "}");
}

TEST(WebMarkup, HelpTextAsStyledHtml)
{
    // The numbers follow from RTF's units: \li720 is 720 twips, half an inch or 48 CSS pixels, and
    // \fs16 is 16 half-points, so 8pt. \cf1 is the red entry, as the empty one before it is colour
    // 0. \li0 comes after \par, so it resets the margin for the second paragraph only.
    const RichDocument document =
        readRichText("{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman "
                     "Times;}}{\\colortbl;\\red255\\green0\\blue0;}"
                     "\\f0\\fs16\\li720 {\\cf1\\b\\ul Keys <&>}\\tab x\\par\\li0\\f1 plain\\par}");
    const std::string html = documentHtml(document);
    EXPECT_NE(html.find("<p style=\"margin-left:48px\">"), std::string::npos);
    EXPECT_NE(
        html.find("color:#ff0000;font-weight:bold;text-decoration:underline\">Keys &lt;&amp;&gt;</span>"),
        std::string::npos);
    EXPECT_NE(html.find("font-family:'Arial', sans-serif;font-size:8pt"), std::string::npos);
    EXPECT_NE(html.find("\tx"), std::string::npos);
    EXPECT_NE(html.find("<p style=\"margin-left:0px\"><span style=\"font-family:'Times', serif"),
              std::string::npos);
}

// The page catches the reader's refusal and shows it; a build without exception catching would end
// the program at the throw instead.
TEST(WebMarkup, RefusedDocumentsAreCaught)
{
    EXPECT_THROW(readRichText("plain text"), RichTextError);
}

} // namespace
} // namespace kelvar
