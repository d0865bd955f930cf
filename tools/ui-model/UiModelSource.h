// The UI model as C++ source: the resource script's menus, accelerators, strings and dialogs
// written as the constant table of platform/UiModel.h.
#pragma once

#include "ResourceScript.h"

#include <string>

namespace kelvar {

// Throws ScriptError, naming the line, for what has no place in the model: an accelerator that
// is not a known virtual key, a control without a role, a note that is no item kind.
std::string uiModelSource(const ResourceScript& script);

} // namespace kelvar
