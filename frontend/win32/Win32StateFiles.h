// The kept games in %LOCALAPPDATA%\Kelvar\. A write that fails is not told: a Windows program has
// no console to tell it on, and play goes on.
#pragma once

#include <string>

namespace kelvar {

// The user's local application data folder as SHGetKnownFolderPath finds it, with "\Kelvar", in
// UTF-8 as every path is; empty when the folder is unknown.
std::string defaultStateFolder();

} // namespace kelvar
