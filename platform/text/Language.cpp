// Tags compared by their primary language subtag, case-insensitively.
#include "platform/text/Language.h"

#include "platform/text/CatalogImages.h"

#include <algorithm>
#include <cctype>

namespace kelvar {

namespace {

// Stops at the first character that is not a letter: "de-AT" and "DE_at" both give "de", and a tag
// that starts with another character gives "".
std::string primarySubtag(std::string_view tag)
{
    std::string out;
    for (const char c : tag) {
        if (!std::isalpha(static_cast<unsigned char>(c)))
            break;
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

} // namespace

const MessageCatalog& catalogOf(std::string_view language)
{
    static const MessageCatalog none;
    // Built once, on the first call, in the order of builtInLanguages(), so a code's position
    // there is also its catalog's index. Being static, the catalogs outlive every reference
    // returned.
    static const std::vector<MessageCatalog> catalogs = [] {
        std::vector<MessageCatalog> made;
        for (const std::string_view code : builtInLanguages())
            made.emplace_back(catalogImage(code));
        return made;
    }();
    const std::span<const std::string_view> codes = builtInLanguages();
    const auto at = std::find(codes.begin(), codes.end(), language);
    return at == codes.end() ? none : catalogs[static_cast<std::size_t>(at - codes.begin())];
}

std::string_view pickLanguage(std::span<const std::string> tags)
{
    for (const std::string& tag : tags) {
        const std::string primary = primarySubtag(tag);
        // English ends the search even when a later tag has a catalog: "en", "de" gives "".
        if (primary == "en" || tag == "C" || tag.starts_with("C.") || tag == "POSIX")
            return "";
        for (const std::string_view code : builtInLanguages())
            if (primary == code)
                return code;
    }
    return "";
}

std::vector<std::string> localeTags(const std::function<const char*(const char*)>& variable)
{
    const auto value = [&](const char* name) {
        const char* text = variable(name);
        return std::string(text ? text : "");
    };
    std::string locale = value("LC_ALL");
    // A variable set to nothing counts as unset.
    if (locale.empty())
        locale = value("LC_MESSAGES");
    if (locale.empty())
        locale = value("LANG");
    std::vector<std::string> tags;
    const bool plain = locale.empty() || locale == "C" || locale.starts_with("C.") || locale == "POSIX";
    if (!plain) {
        const std::string list = value("LANGUAGE");
        std::size_t start = 0;
        while (start <= list.size()) {
            // After the last colon find() gives npos, which min() turns into the list's end; start
            // then passes it and the loop stops. Empty items are skipped: "de::fr" gives "de" and
            // "fr".
            const std::size_t end = std::min(list.find(':', start), list.size());
            if (end > start)
                tags.push_back(list.substr(start, end - start));
            start = end + 1;
        }
    }
    // The locale comes last, as the fallback, so the result holds at least one tag.
    tags.push_back(locale.empty() ? "C" : locale);
    return tags;
}

std::string helpFileName(std::string_view language)
{
    if (language.empty())
        return "help.rtf";
    std::string name = "help.";
    name += language;
    name += ".rtf";
    return name;
}

std::string_view languageOfWindowsId(unsigned languageId)
{
    // The mask drops the regional part: 0x0407 and 0x0C07 both become 0x07.
    switch (languageId & 0x3FF) {
    case 0x07:
        return catalogOf("de").size() ? "de" : "";
    case 0x0C:
        return catalogOf("fr").size() ? "fr" : "";
    default:
        return "";
    }
}

} // namespace kelvar
