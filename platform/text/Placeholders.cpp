// A placeholder is '{', a name of letters, digits and '_', '}'.
#include "platform/text/Placeholders.h"

#include <algorithm>
#include <cctype>

namespace kelvar {

namespace {

// The length of the placeholder at text's start, 0 when none starts there.
std::size_t placeholderAt(std::string_view text)
{
    if (text.empty() || text[0] != '{')
        return 0;
    std::size_t end = 1;
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_'))
        ++end;
    // The name must be non-empty and the closing brace must lie inside the text: "{count}" gives
    // 7, while "{}", "{a b}" and an unclosed "{count" give 0.
    return end > 1 && end < text.size() && text[end] == '}' ? end + 1 : 0;
}

} // namespace

std::string fillIn(std::string_view text, std::initializer_list<Placeholder> values)
{
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = placeholderAt(text.substr(i));
        const std::string_view name = length ? text.substr(i + 1, length - 2) : std::string_view();
        // The length test keeps an empty name in the list from matching where no placeholder
        // starts, which would leave i unmoved and the loop endless.
        const auto* const value = std::find_if(
            values.begin(), values.end(), [&](const Placeholder& p) { return length && p.first == name; });
        if (value == values.end()) {
            // A placeholder whose name is not in the list comes here too, its brace first, the
            // rest as plain characters.
            out += text[i++];
            continue;
        }
        // The value goes straight to out and is not scanned again, so a "{name}" inside it stays.
        out += value->second;
        i += length;
    }
    return out;
}

std::vector<std::string> placeholderNames(std::string_view text)
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (const std::size_t length = placeholderAt(text.substr(i)))
            names.emplace_back(text.substr(i + 1, length - 2));
    // unique drops only neighbouring duplicates, so the sort must come first.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

} // namespace kelvar
