// The resource script's texts as entries of a message catalog template (.pot), for
// scripts/update-catalogs.sh: every menu text (without its shortcut), the names of the modifier
// keys that shortcuts show (in the context "key"), the string table and the dialogs' texts.
#pragma once

#include "ResourceScript.h"

#include <string>
#include <string_view>

namespace kelvar {

// scriptName is the script's path as the entries' references give it.
std::string catalogTemplate(const ResourceScript& script, std::string_view scriptName);

} // namespace kelvar
