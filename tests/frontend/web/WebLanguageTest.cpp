// The page's language choice, as stored and as the browser's languages decide it.
#include "frontend/web/WebLanguage.h"
#include "platform/text/Language.h"
#include "resources/ResourceIds.h"

#include <gtest/gtest.h>

#include <vector>

namespace kelvar {
namespace {

// Each language command is written as text and read back to the same command, while a text that is
// not exactly a stored one falls back to Automatic. The misfits are a missing value, an empty one,
// the wrong case, a language's name in place of its code, and a trailing line break.
TEST(WebLanguage, StoredChoicesReadBackAndAnythingElseIsAutomatic)
{
    for (const CommandId choice : languageCommands())
        EXPECT_EQ(storedLanguageChoice(std::string(storedLanguageText(choice))), choice) << choice;
    for (const std::optional<std::string>& item :
         {std::optional<std::string>(), std::optional<std::string>(""), std::optional<std::string>("DE"),
          std::optional<std::string>("german"), std::optional<std::string>("de\n")})
        EXPECT_EQ(storedLanguageChoice(item), IDM_LANGUAGE_AUTOMATIC) << item.value_or("(none)");
    EXPECT_TRUE(isLanguageCommand(IDM_LANGUAGE_FRENCH));
    EXPECT_FALSE(isLanguageCommand(IDM_NUMBER_PAD));
}

TEST(WebLanguage, AutomaticFollowsTheFirstBrowserLanguageThePageSpeaks)
{
    // Automatic goes through the list in order and ignores the region, so "ja", "fr-CA", "de"
    // gives "fr". English counts as a language the page speaks and ends the search with the empty
    // name, even with "de" after it. The last three rows show a fixed choice overruling the
    // browser.
    const struct {
        std::vector<std::string> browser;
        CommandId choice;
        std::string_view language;
    } cases[] = {
        {{"de-DE", "en-US"}, IDM_LANGUAGE_AUTOMATIC, "de"},
        {{"ja", "fr-CA", "de"}, IDM_LANGUAGE_AUTOMATIC, "fr"},
        {{"en-GB", "de"}, IDM_LANGUAGE_AUTOMATIC, ""},
        {{"ja"}, IDM_LANGUAGE_AUTOMATIC, ""},
        {{}, IDM_LANGUAGE_AUTOMATIC, ""},
        {{"de-DE"}, IDM_LANGUAGE_ENGLISH, ""},
        {{"en"}, IDM_LANGUAGE_GERMAN, "de"},
        {{"de"}, IDM_LANGUAGE_FRENCH, "fr"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pageLanguage(c.choice, c.browser), c.language) << c.choice;
}

TEST(WebLanguage, ThePagesOwnTextsAreTranslated)
{
    const std::string english = pageTextsJson(MessageCatalog());
    // The English text serves as the key, so without a catalog key and value are the same.
    EXPECT_NE(english.find("\"Cancel\":\"Cancel\""), std::string::npos);
    const std::string german = pageTextsJson(catalogOf("de"));
    EXPECT_NE(german.find("\"Cancel\":\"Abbrechen\""), std::string::npos);
    EXPECT_NE(german.find("\"Undo\":\""), std::string::npos);
    // Asks only that the German text differs from the English one, without fixing its wording.
    EXPECT_EQ(german.find("\"Undo\":\"Undo\""), std::string::npos);
}

} // namespace
} // namespace kelvar
