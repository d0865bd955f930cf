// The resource script's menus and dialogs in the user's UI language: each text that Windows loaded
// in English is looked up in the message catalog of GetUserDefaultUILanguage once the menu or the
// dialog exists, and a dialog grows where a translated text needs more room than the script gave.
// The catalogs' texts are the script's own, so one script serves every language.
#pragma once

#include "platform/text/MessageCatalog.h"

#include <windows.h>

#include <string_view>

namespace kelvar {

// The code of the user's UI language (platform/text/Language.h): "" for English or a language
// without a catalog.
std::string_view userLanguage();
// The catalog of the user's UI language; one that translates nothing for English or a language
// without a catalog.
const MessageCatalog& userLanguageCatalog();

// Every item's text and its shortcut's modifiers, in the submenus too.
void translateMenu(HMENU menu, const MessageCatalog& catalog);
// The caption and every control's text, then the controls widened (and those right of them moved)
// where a text is wider than its control, the dialog with them.
void translateDialog(HWND dialog, const MessageCatalog& catalog);

} // namespace kelvar
