// A compiled message catalog (the .mo format that msgfmt writes): the translations of the English
// texts, looked up by the English text itself. A text that the catalog lacks stays English.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kelvar {

class MessageCatalog {
public:
    MessageCatalog() = default; // translates nothing
    // The image is not copied and must outlive the catalog; one it cannot read translates nothing.
    explicit MessageCatalog(std::span<const unsigned char> image);

    // The translation of english, or english itself; views into the image or into english.
    std::string_view find(std::string_view english) const;
    // The same for a text given in a context ("key" for the names of keys).
    std::string_view find(std::string_view context, std::string_view english) const;
    // How many texts it translates (the header entry included).
    std::size_t size() const { return count_; }

private:
    std::string_view original(std::uint32_t index) const;
    std::string_view translation(std::uint32_t index) const;
    std::string_view entry(std::uint32_t table, std::uint32_t index) const;
    std::uint32_t word(std::size_t at) const;

    std::span<const unsigned char> image_;
    bool swapped_ = false;
    std::uint32_t count_ = 0;
    std::uint32_t originals_ = 0;
    std::uint32_t translations_ = 0;
};

// A shortcut's text with its modifiers' names translated (in the context "key"): "Ctrl+N" is
// "Strg+N" in German. A key without a modifier keeps its name.
std::string translatedShortcut(std::string_view shortcut, const MessageCatalog& catalog);

} // namespace kelvar
