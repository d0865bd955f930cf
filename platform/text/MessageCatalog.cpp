// The .mo image read in place: a header of 32-bit words, two tables of (length, offset) pairs and
// the strings, the originals sorted by bytes, so a lookup is a binary search.
#include "platform/text/MessageCatalog.h"

#include <string>

namespace kelvar {

namespace {

constexpr std::uint32_t Magic = 0x950412de;
constexpr std::uint32_t SwappedMagic = 0xde120495;
constexpr std::size_t HeaderSize = 28;

} // namespace

MessageCatalog::MessageCatalog(std::span<const unsigned char> image) : image_(image)
{
    if (image.size() < HeaderSize)
        return;
    const std::uint32_t magic = word(0);
    if (magic != Magic && magic != SwappedMagic)
        return;
    swapped_ = magic == SwappedMagic;
    if (word(4) >> 16 != 0) // a major revision this reader does not know
        return;
    const std::uint32_t count = word(8);
    const std::uint32_t originals = word(12);
    const std::uint32_t translations = word(16);
    const auto fits = [&](std::uint32_t table) {
        return table <= image.size() && (image.size() - table) / 8 >= count;
    };
    if (!fits(originals) || !fits(translations))
        return;
    originals_ = originals;
    translations_ = translations;
    count_ = count;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (entry(originals_, i).data() == nullptr || entry(translations_, i).data() == nullptr) {
            count_ = 0; // a string outside the image: the whole catalog is unusable
            return;
        }
    }
}

std::uint32_t MessageCatalog::word(std::size_t at) const
{
    const std::uint32_t little = std::uint32_t{image_[at]} | std::uint32_t{image_[at + 1]} << 8 |
                                 std::uint32_t{image_[at + 2]} << 16 | std::uint32_t{image_[at + 3]} << 24;
    if (!swapped_)
        return little;
    return (little >> 24) | ((little >> 8) & 0xFF00) | ((little << 8) & 0xFF0000) | (little << 24);
}

std::string_view MessageCatalog::entry(std::uint32_t table, std::uint32_t index) const
{
    const std::uint32_t length = word(table + std::size_t{index} * 8);
    const std::uint32_t offset = word(table + std::size_t{index} * 8 + 4);
    if (offset > image_.size() || image_.size() - offset < std::size_t{length} + 1)
        return {};
    return {reinterpret_cast<const char*>(image_.data()) + offset, length};
}

std::string_view MessageCatalog::original(std::uint32_t index) const
{
    return entry(originals_, index);
}

std::string_view MessageCatalog::translation(std::uint32_t index) const
{
    // Plural forms follow the first, each after a NUL; the first is the singular.
    const std::string_view all = entry(translations_, index);
    return all.substr(0, all.find('\0'));
}

std::string_view MessageCatalog::find(std::string_view english) const
{
    if (english.empty()) // the header's key
        return english;
    std::uint32_t low = 0;
    std::uint32_t high = count_;
    while (low < high) {
        const std::uint32_t middle = low + (high - low) / 2;
        // An original with plural forms holds "singular\0plural": the singular is compared.
        std::string_view key = original(middle);
        key = key.substr(0, key.find('\0'));
        const int order = key.compare(english);
        if (order == 0) {
            const std::string_view found = translation(middle);
            return found.empty() ? english : found;
        }
        if (order < 0)
            low = middle + 1;
        else
            high = middle;
    }
    return english;
}

std::string_view MessageCatalog::find(std::string_view context, std::string_view english) const
{
    const std::string key = std::string(context) + '\x04' + std::string(english);
    const std::string_view found = find(key);
    return found.data() == key.data() ? english : found;
}

std::string translatedShortcut(std::string_view shortcut, const MessageCatalog& catalog)
{
    std::string out;
    for (std::size_t plus = shortcut.find('+'); plus != std::string_view::npos && plus + 1 < shortcut.size();
         plus = shortcut.find('+')) {
        out += std::string(catalog.find("key", shortcut.substr(0, plus))) + '+';
        shortcut.remove_prefix(plus + 1);
    }
    return out + std::string(shortcut);
}

} // namespace kelvar
