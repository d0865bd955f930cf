// The program's data built into the binary: the bitmaps, the icon's pictures and the help text as a
// GResource, and the strings of the compiled UI model.
#pragma once

#include "platform/Resources.h"
#include "platform/software/RgbImage.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace kelvar {

class EmbeddedResources : public Resources {
public:
    EmbeddedResources();

    std::string loadString(std::uint16_t id, std::size_t maxLength) override;
    std::span<const char> helpText() override;

    // The bitmap of that number decoded, from the bundle or else the compressed strips, or none
    // when there is no such bitmap.
    std::optional<RgbImage> bitmap(std::uint16_t number) const;
    // The icon's pictures, largest first.
    std::vector<RgbImage> iconPictures() const;

private:
    std::span<const char> help_;
};

} // namespace kelvar
