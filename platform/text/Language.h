// Which of the built-in catalogs a program speaks: picked from language tags ("de-AT", "fr_FR.UTF-8",
// "en"), as the environment's locale variables, a browser or Windows give them. English is the
// source and has no catalog; it is the language code "".
#pragma once

#include "platform/text/MessageCatalog.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelvar {

// The codes of the built-in catalogs ("de", "fr"), as po/LINGUAS lists them.
std::span<const std::string_view> builtInLanguages();

// The catalog of a built-in language; for English or a code it does not know, one that translates
// nothing.
const MessageCatalog& catalogOf(std::string_view language);

// The first tag in the list that names English or a built-in language, as its code; "" (English)
// when none does. "C" and "POSIX" name English.
std::string_view pickLanguage(std::span<const std::string> tags);

// The tags of the environment by gettext's rules: LANGUAGE's list (colon-separated) unless the
// locale is "C", then the locale of LC_ALL, else LC_MESSAGES, else LANG. variable reads one.
std::vector<std::string> localeTags(const std::function<const char*(const char*)>& variable);

// The help text's file in a language: "help.rtf" for English, "help.<code>.rtf" for a built-in
// language.
std::string helpFileName(std::string_view language);

// The code of a Windows language id (its primary language in the low ten bits); "" for English or
// a language without a catalog.
std::string_view languageOfWindowsId(unsigned languageId);

} // namespace kelvar
