// The message catalogs against their template and the UI model: every text translated, none
// fuzzy, the placeholders and mnemonics of each translation those of its English, and the
// compiled catalogs built into the programs answering with the translations.
#include "platform/TranslatedUiModel.h"
#include "platform/UiModel.h"
#include "platform/text/Language.h"
#include "platform/text/MnemonicText.h"
#include "platform/text/Placeholders.h"
#include "resources/ResourceIds.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace kelvar {
namespace {

// One message of a catalog; its English and context are the key in the map.
struct PoEntry {
    std::string translation;
    bool fuzzy = false;
};

// "context\x04english" or "english" to its entry, from a catalog written without wrapping.
using PoFile = std::map<std::string, PoEntry>;

// Decodes the quoted string that starts at or after the given position, up to the next quote
// without a backslash. An escaped n or t becomes the line end or tab; after any other backslash
// the character stands for itself, which covers quotes and backslashes.
std::string unquoted(const std::string& line, std::size_t from)
{
    std::string out;
    for (std::size_t i = line.find('"', from) + 1; i < line.size() && line[i] != '"'; ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) {
            const char c = line[++i];
            out += c == 'n' ? '\n' : c == 't' ? '\t' : c;
        } else {
            out += line[i];
        }
    }
    return out;
}

// Reads line by line and gathers flags, context and English until the translation's line completes
// the entry. This relies on the order the format has: flags, msgctxt, msgid, msgstr, each string
// on one line.
PoFile readPo(const std::string& name)
{
    std::ifstream in(std::string(KELVAR_SOURCE_DIR) + "/po/" + name);
    EXPECT_TRUE(in) << name;
    PoFile entries;
    std::string line, context, english;
    bool fuzzy = false;
    while (std::getline(in, line)) {
        if (line.starts_with("#,") && line.find("fuzzy") != std::string::npos)
            fuzzy = true;
        else if (line.starts_with("msgctxt "))
            context = unquoted(line, 7) + '\x04';
        else if (line.starts_with("msgid "))
            english = unquoted(line, 5);
        else if (line.starts_with("msgstr ")) {
            // The entry with an empty English text is the catalog's header, not a message.
            if (!english.empty())
                entries[context + english] = {unquoted(line, 6), fuzzy};
            // Context and flag are optional in an entry, so those of this one must not carry over
            // to the next.
            context.clear();
            english.clear();
            fuzzy = false;
        }
    }
    return entries;
}

// Turns a key into "english (context)" for failure messages, as the separator is a control
// character.
std::string shown(const std::string& key)
{
    const std::size_t split = key.find('\x04');
    return split == std::string::npos ? key : key.substr(split + 1) + " (" + key.substr(0, split) + ")";
}

// Works in both directions: each template text must have a sound translation, and no catalog may
// hold a text the template lacks.
TEST(Catalogs, EveryTextIsTranslatedWithItsPlaceholdersAndMnemonic)
{
    const PoFile templ = readPo("kelvar.pot");
    // An unreadable template would leave an empty map, and the loop over it would pass without
    // checking a thing.
    ASSERT_FALSE(templ.empty());
    for (const std::string_view language : builtInLanguages()) {
        SCOPED_TRACE(std::string(language));
        const PoFile catalog = readPo(std::string(language) + ".po");
        for (const auto& [key, unused] : templ) {
            const auto found = catalog.find(key);
            if (found == catalog.end() || found->second.translation.empty()) {
                // Recorded without ending the test, so one run lists all the texts still
                // untranslated.
                ADD_FAILURE() << "untranslated: " << shown(key);
                continue;
            }
            // For a key without context find gives npos, and adding 1 wraps to 0, so the whole key
            // is taken.
            const std::string english = key.substr(key.find('\x04') + 1);
            const std::string& translation = found->second.translation;
            EXPECT_FALSE(found->second.fuzzy) << "fuzzy: " << shown(key);
            EXPECT_EQ(placeholderNames(translation), placeholderNames(english)) << shown(key);
            // Only whether there is a mnemonic must agree; the letter may differ, since it has to
            // occur in the translated word.
            EXPECT_EQ(readMnemonics(translation).mnemonic() != 0, readMnemonics(english).mnemonic() != 0)
                << shown(key) << " -> " << translation;
            EXPECT_EQ(english.ends_with(" ..."), translation.ends_with(" ..."))
                << shown(key) << " -> " << translation;
        }
        for (const auto& [key, entry] : catalog)
            EXPECT_TRUE(templ.contains(key)) << "not in the template: " << shown(key);
    }
}

// A text added to the resource script without scripts/update-catalogs.sh would stay English.
void expectInTemplate(const PoFile& templ, std::span<const ui::MenuItem> items)
{
    // Items without text are passed over, but what lies below them is still walked; the recursion
    // ends at items with no items of their own.
    for (const ui::MenuItem& item : items) {
        if (!item.text.empty()) {
            EXPECT_TRUE(templ.contains(std::string(item.text))) << item.text;
        }
        expectInTemplate(templ, item.items);
    }
}

// The catalogs are checked against the template and the template here against the model, so
// together the two tests cover the model's texts in every built-in language.
TEST(Catalogs, TheTemplateHoldsEveryTextOfTheUiModel)
{
    const PoFile templ = readPo("kelvar.pot");
    expectInTemplate(templ, ui::model().webMenuBar);
    for (const ui::StringEntry& entry : ui::model().strings)
        EXPECT_TRUE(templ.contains(std::string(entry.text))) << entry.text;
    for (const ui::Dialog& dialog : ui::model().dialogs) {
        EXPECT_TRUE(templ.contains(std::string(dialog.caption))) << dialog.caption;
        // Controls without text have nothing to translate, and one starting with "Version " need
        // not be in the template.
        for (const ui::DialogControl& control : dialog.controls)
            if (!control.text.empty() && !control.text.starts_with("Version ")) {
                EXPECT_TRUE(templ.contains(std::string(control.text))) << control.text;
            }
    }
}

// Goes through the compiled catalogs rather than the .po files, so it also notices when these were
// not built in.
TEST(Catalogs, TheBuiltInCatalogsTranslateTheModel)
{
    EXPECT_EQ(builtInLanguages().size(), 2u);
    const ui::TranslatedModel german(ui::model(), catalogOf("de"));
    const ui::MenuItem& game = german.model().menuBar.front();
    EXPECT_EQ(game.text, "&Spiel");
    // The mnemonic is taken from the translated text, not kept from the English.
    EXPECT_EQ(game.mnemonic, U's');
    // Key names in shortcuts are translated too: German says Strg, while the French below keeps
    // Ctrl.
    EXPECT_EQ(game.items[0].shortcut, "Strg+N");
    EXPECT_EQ(game.items[1].text, "Ö&ffnen ...");
    EXPECT_EQ(german.model().string(IDM_NEW), "Ein neues Rätsel erstellen");
    EXPECT_EQ(german.model().dialog(IDD_NEW_PUZZLE)->caption, "Neues Kreuzsummenrätsel");
    const ui::TranslatedModel french(ui::model(), catalogOf("fr"));
    EXPECT_EQ(french.model().menuBar.front().items[0].text, "&Nouvelle partie ...");
    EXPECT_EQ(french.model().menuBar.front().items[0].shortcut, "Ctrl+N");
    // English has no catalog: the model as compiled.
    const ui::TranslatedModel english(ui::model(), catalogOf(""));
    EXPECT_EQ(english.model().menuBar.front().items[0].shortcut, "Ctrl+N");
    EXPECT_EQ(english.model().string(IDM_NEW), "Create a new puzzle");
}

} // namespace
} // namespace kelvar
