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

struct LanguageChoice {
    CommandId command;
    std::string_view stored;
    std::string_view code; // of the catalog; Automatic has none
};

constexpr std::array<LanguageChoice, 4> Choices{{
    {IDM_LANGUAGE_AUTOMATIC, "auto", ""},
    {IDM_LANGUAGE_ENGLISH, "en", ""},
    {IDM_LANGUAGE_GERMAN, "de", "de"},
    {IDM_LANGUAGE_FRENCH, "fr", "fr"},
}};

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

CommandId storedLanguageChoice(const std::optional<std::string>& item)
{
    if (item)
        for (const LanguageChoice& choice : Choices)
            if (*item == choice.stored)
                return choice.command;
    return IDM_LANGUAGE_AUTOMATIC;
}

std::string_view storedLanguageText(CommandId choice)
{
    return choiceOf(choice).stored;
}

std::string_view pageLanguage(CommandId choice, std::span<const std::string> browserLanguages)
{
    if (choice == IDM_LANGUAGE_AUTOMATIC)
        return pickLanguage(browserLanguages);
    return choiceOf(choice).code;
}

std::string pageTextsJson(const MessageCatalog& catalog)
{
    std::string json = "{";
    for (const char* english : PageTexts) {
        if (json.size() > 1)
            json += ",";
        json += jsonString(english) + ":" + jsonString(catalog.find(english));
    }
    return json + "}";
}

} // namespace kelvar
