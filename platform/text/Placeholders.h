// Values in a translated text: "{count} entries are wrong" names its values by {name}, so that a
// translation may put them where its language wants them.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kelvar {

using Placeholder = std::pair<std::string_view, std::string_view>; // a name and its value

// The text with each {name} of the list replaced by its value; other braces stay as they are.
std::string fillIn(std::string_view text, std::initializer_list<Placeholder> values);

// The names of the {name} placeholders in a text, sorted, each once.
std::vector<std::string> placeholderNames(std::string_view text);

} // namespace kelvar
