// The program's data built into the binary: the bitmaps, the icon's pictures and the help text as a
// GResource, and the compiled UI model and message catalog in the language of the locale.
#pragma once

#include "platform/Resources.h"
#include "platform/TranslatedUiModel.h"
#include "platform/software/RgbImage.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kelvar {

class EmbeddedResources : public Resources {
public:
    // In the language that the environment's locale variables ask for.
    EmbeddedResources();
    // In a built-in language (platform/text/Language.h), its help text too.
    explicit EmbeddedResources(std::string_view language);

    std::string loadString(std::uint16_t id, std::size_t maxLength) override;
    std::string_view translate(std::string_view english) override;
    std::span<const char> helpText() override;

    // The bitmap of that number decoded, from the bundle or else the compressed strips, or none
    // when there is no such bitmap.
    std::optional<RgbImage> bitmap(std::uint16_t number) const;
    // The icon's pictures, largest first.
    std::vector<RgbImage> iconPictures() const;

    // The menus, strings and dialogs in the program's language.
    const ui::Model& model() const { return model_.model(); }

private:
    std::span<const char> help_;
    const MessageCatalog& catalog_;
    ui::TranslatedModel model_;
};

} // namespace kelvar
