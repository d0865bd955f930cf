#include "platform/richtext/RecolouredRichText.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace kelvar {

namespace {

// A colour of one table entry, from its \red, \green and \blue words; none for the automatic one.
std::optional<RichColour> entryColour(std::string_view entry)
{
    std::optional<RichColour> colour;
    for (std::size_t at = entry.find('\\'); at != std::string_view::npos; at = entry.find('\\', at + 1)) {
        std::size_t end = at + 1;
        while (end < entry.size() && std::isalpha(static_cast<unsigned char>(entry[end])))
            ++end;
        const std::string_view word = entry.substr(at + 1, end - at - 1);
        int value = 0;
        for (; end < entry.size() && std::isdigit(static_cast<unsigned char>(entry[end])); ++end)
            value = std::min(value * 10 + (entry[end] - '0'), 255);
        if (word != "red" && word != "green" && word != "blue")
            continue;
        if (!colour)
            colour = RichColour{};
        const auto channel = static_cast<std::uint8_t>(value);
        (word == "red" ? colour->red : word == "green" ? colour->green : colour->blue) = channel;
    }
    return colour;
}

} // namespace

std::string recolouredRichText(std::string_view rtf, const std::function<RichColour(RichColour)>& recolour)
{
    constexpr std::string_view tableWord = "\\colortbl";
    const std::size_t table = rtf.find(tableWord);
    if (table == std::string_view::npos)
        return std::string(rtf);
    const std::size_t start = table + tableWord.size();
    const std::size_t close = rtf.find('}', start);
    if (close == std::string_view::npos)
        return std::string(rtf);

    std::string result(rtf.substr(0, start));
    std::string_view entries = rtf.substr(start, close - start);
    // Each entry ends with a semicolon; what follows the last one is kept as it is.
    for (std::size_t end = entries.find(';'); end != std::string_view::npos; end = entries.find(';')) {
        const std::string_view entry = entries.substr(0, end);
        if (const std::optional<RichColour> colour = entryColour(entry)) {
            const RichColour shown = recolour(*colour);
            // Appended piece by piece: GCC 12 at -O3 takes "\\red" + text for an overlapping copy.
            result.append("\\red").append(std::to_string(shown.red));
            result.append("\\green").append(std::to_string(shown.green));
            result.append("\\blue").append(std::to_string(shown.blue));
        } else {
            result.append(entry);
        }
        result.push_back(';');
        entries.remove_prefix(end + 1);
    }
    result.append(entries);
    result.append(rtf.substr(close));
    return result;
}

} // namespace kelvar
