// The program's data built into the binary as a GResource: the resource script with its ids, the
// bitmaps, the icon's pictures and the help text. The string table is the script's.
#pragma once

#include "ResourceScript.h"
#include "platform/Resources.h"
#include "platform/software/RgbImage.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace kelvar {

class EmbeddedResources : public Resources {
public:
    // Throws ScriptError when the built-in script cannot be read.
    EmbeddedResources();

    std::string loadString(std::uint16_t id, std::size_t maxLength) override;
    std::span<const char> helpText() override;

    const ResourceScript& script() const { return script_; }
    // The bitmap of that number decoded, or none when there is no such bitmap.
    std::optional<RgbImage> bitmap(std::uint16_t number) const;
    // The icon's pictures, largest first.
    std::vector<RgbImage> iconPictures() const;

private:
    ResourceScript script_;
    std::span<const char> help_;
};

} // namespace kelvar
