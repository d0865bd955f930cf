// The choices in the submenu's order; the page's texts as page.js writes them.
#include "frontend/web/WebLanguage.h"

#include "frontend/web/WebMarkup.h"
#include "platform/Resources.h"
#include "platform/text/Language.h"
#include "resources/ResourceIds.h"

#include <algorithm>
#include <array>

namespace kelvar {

namespace {

// Ties each language command to the text kept in storage and to a catalog code, and builds the
// page's texts in the chosen language. A stored item becomes a command through
// storedLanguageChoice, and pageLanguage turns that command into a code, asking the browser's
// languages only for the automatic choice. Anything unknown on the way falls back to automatic.
// pageTextsJson then works from whichever catalog it is given.
struct LanguageChoice {
    CommandId command;
    std::string_view stored;
    std::string_view code; // of the catalog; Automatic has none
};

// Automatic must stay first, because choiceOf falls back to the first row. The stored texts are
// compared with what earlier visits saved, so changing one would turn those users' choice into
// Automatic. English has an empty code like Automatic, but pageLanguage tells them apart by the
// command.
constexpr std::array<LanguageChoice, 4> Choices{{
    {IDM_LANGUAGE_AUTOMATIC, "auto", ""},
    {IDM_LANGUAGE_ENGLISH, "en", ""},
    {IDM_LANGUAGE_GERMAN, "de", "de"},
    {IDM_LANGUAGE_FRENCH, "fr", "fr"},
}};

// The same commands as in Choices, as a plain array that languageCommands can hand out as a span.
// A new language needs a row in both: missing here, isLanguageCommand denies it; missing there,
// choiceOf treats it as Automatic.
constexpr std::array<CommandId, 4> Commands{IDM_LANGUAGE_AUTOMATIC, IDM_LANGUAGE_ENGLISH, IDM_LANGUAGE_GERMAN,
                                            IDM_LANGUAGE_FRENCH};

const LanguageChoice& choiceOf(CommandId command)
{
    const auto found = std::find_if(Choices.begin(), Choices.end(), [command](const LanguageChoice& choice) {
        return choice.command == command;
    });
    return found == Choices.end() ? Choices.front() : *found;
}

// The page's own texts, in page.js's words.
constexpr std::array PageTexts{
    translatable("OK"),
    translatable("Open"),
    translatable("Save"),
    translatable("Cancel"),
    translatable("File name:"),
    translatable("Erase"),
    translatable("Marks"),
    translatable("Undo"),
    translatable("Redo"),
    translatable("Lock"),
    translatable("The game has ended."),
    translatable("Play again"),
    translatable("The game was cancelled before the first puzzle."),
    translatable("New game"),
    // Translators: shown while the page loads the program.
    translatable("Loading Kelvar ..."),
    // Translators: the names that screen readers read for the board and for a dialog's close button.
    translatable("Board"),
    translatable("Close"),
    // Translators: the table of keys under the page; each key's name, then what it does in the browser.
    translatable("Keys in the browser"),
    translatable("A browser keeps some keys for itself, so some commands have keys of their own here:"),
    translatable("Game, Cell, Settings, Help menus"),
    translatable("Alt+G, Alt+C, Alt+S, Alt+H, or F10"),
    translatable("New ..."),
    translatable("Alt+N (Ctrl+N opens a browser window)"),
    translatable("Print ..."),
    translatable("Alt+Shift+P; Ctrl+P prints from the browser with the last choices"),
    translatable("Pencil marks"),
    translatable("Alt+Shift+1 to 9, Alt+0 (Alt+1 to 9 switch tabs)"),
    translatable("Tap (a finger or a pen)"),
    translatable("makes the cell active; a tap on the active cell does not lock it"),
    translatable("Long press"),
    translatable("the Cell menu"),
    translatable("Number pad"),
    translatable(
        "Settings, Number Pad: 1 to 9, Erase, Marks (the digits then mark), Undo, Redo, Lock; shown at first "
        "on a touch screen"),
    translatable("Zoom"),
    translatable("the browser's own (Ctrl+Plus, Ctrl+Minus, Ctrl+0); the board stays sharp"),
    translatable("Hint"),
    translatable("H, kept from the browser"),
    translatable("Every other shortcut"),
    translatable("as in the menus: Ctrl+O, Ctrl+S, Ctrl+Z, Ctrl+Y, F5, F6, F7"),
    translatable("Cell menu"),
    translatable("right click, Enter or the Menu key"),
};

} // namespace

std::span<const CommandId> languageCommands()
{
    return Commands;
}

bool isLanguageCommand(CommandId command)
{
    return std::find(Commands.begin(), Commands.end(), command) != Commands.end();
}

// The comparison is exact, so a missing item, an empty one or "EN" all give Automatic.
CommandId storedLanguageChoice(const std::optional<std::string>& item)
{
    if (item)
        for (const LanguageChoice& choice : Choices)
            if (*item == choice.stored)
                return choice.command;
    return IDM_LANGUAGE_AUTOMATIC;
}

// The reverse of storedLanguageChoice; a command that is no language gives "auto".
std::string_view storedLanguageText(CommandId choice)
{
    return choiceOf(choice).stored;
}

std::string_view pageLanguage(CommandId choice, std::span<const std::string> browserLanguages)
{
    // Automatic has to be settled before the table is asked, since its row holds no code to
    // return.
    if (choice == IDM_LANGUAGE_AUTOMATIC)
        return pickLanguage(browserLanguages);
    return choiceOf(choice).code;
}

// Builds one object whose keys are the English texts and whose values are what the catalog finds
// for them, so a text changed in PageTexts must change in page.js too.
std::string pageTextsJson(const MessageCatalog& catalog)
{
    std::string json = "{";
    for (const char* english : PageTexts) {
        // Only the opening brace is there before the first pair, so a size above 1 means a pair
        // precedes and needs a comma.
        if (json.size() > 1)
            json += ",";
        json += jsonString(english) + ":" + jsonString(catalog.find(english));
    }
    return json + "}";
}

} // namespace kelvar
