// The text sources of the pixel art: named pictures drawn in characters, and the two ways of
// turning them into images (ink shades over a background, or a legend of colours).
#pragma once

#include "platform/software/RgbImage.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kelvar::bitmaps {

struct ArtPicture {
    std::string name;
    std::vector<std::string> rows; // all of the same length

    int width() const { return static_cast<int>(rows.front().size()); }
    int height() const { return static_cast<int>(rows.size()); }
};

// Syntax, line by line: "//" starts a comment line; "colour C R G B" adds C to the legend;
// "picture NAME" starts a picture whose rows follow until an empty line or the end.
class ArtFile {
public:
    // Throws std::runtime_error naming `origin` and the line on malformed text.
    static ArtFile parse(std::string_view text, const std::string& origin);
    static ArtFile load(const std::filesystem::path& path);

    const ArtPicture& picture(std::string_view name) const;
    const std::map<char, RgbColor>& legend() const { return legend_; }

private:
    std::string origin_;
    std::vector<ArtPicture> pictures_;
    std::map<char, RgbColor> legend_;
};

// Ink weight per character: '.' none, '-' a quarter, '+' a half, '*' three quarters, '#' full.
RgbImage renderShaded(const ArtPicture& picture, RgbColor ink, RgbColor background);
// Every character must be in the legend.
RgbImage renderColoured(const ArtPicture& picture, const std::map<char, RgbColor>& legend);

} // namespace kelvar::bitmaps
