// The page's language: chosen in the Settings menu's Language submenu and stored in the item
// "Kelvar page/Language" ("auto", "en", "de" or "fr"), or, with Automatic, the first of the
// browser's languages (navigator.languages) that the page speaks. Platform-free, so that it is
// tested without a browser.
#pragma once

#include "platform/Menu.h"
#include "platform/text/MessageCatalog.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kelvar {

inline constexpr std::string_view LanguageItem = "Kelvar page/Language";

// The submenu's four commands, Automatic first.
std::span<const CommandId> languageCommands();
bool isLanguageCommand(CommandId command);
// The choice a stored item holds: Automatic when there is none or it holds anything else.
CommandId storedLanguageChoice(const std::optional<std::string>& item);
// What the item stores for a choice.
std::string_view storedLanguageText(CommandId choice);
// The language code (platform/text/Language.h) that the choice speaks with these browser languages.
std::string_view pageLanguage(CommandId choice, std::span<const std::string> browserLanguages);

// The page's own texts (its boxes' buttons, the number pad, the notices, the table of the browser's
// keys, the screen readers' names of the board and of a dialog's close button) as a
// JSON object of their English texts and the catalog's translations.
std::string pageTextsJson(const MessageCatalog& catalog);

} // namespace kelvar
