// An RTF document with the colours of its colour table replaced, so that a control that reads the
// RTF itself (a rich edit) shows each colour as a front end's rule makes it; the text and every
// other control word stay as they are.
#pragma once

#include "platform/richtext/RichText.h"

#include <functional>
#include <string>
#include <string_view>

namespace kelvar {

// Each entry of \colortbl that gives a colour becomes recolour(that colour); the automatic entry
// stays. A document without a colour table, or whose table is not closed, comes back unchanged.
std::string recolouredRichText(std::string_view rtf, const std::function<RichColour(RichColour)>& recolour);

} // namespace kelvar
