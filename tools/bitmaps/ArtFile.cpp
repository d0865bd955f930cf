// Parsing the pixel-art text sources and rendering their pictures.
#include "ArtFile.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kelvar::bitmaps {
namespace {

// Turns pixel-art text into named character grids plus a colour legend, and turns a grid into an
// image one character per pixel. Loading reads the whole file and hands it to parse, which goes
// line by line and stops with an exception at the first malformed line. Both renderers share one
// loop and differ only in how they map a character to a colour. Characters in a picture are not
// checked while parsing, so an unsuitable one surfaces only when the picture is rendered.
[[noreturn]] void fail(const std::string& origin, int line, const std::string& what)
{
    throw std::runtime_error(origin + ":" + std::to_string(line) + ": " + what);
}

RgbColor parseColour(std::istringstream& fields, const std::string& origin, int line)
{
    // Read as int because extracting into an 8-bit type would take a single character, and so that
    // 256 or -1 can be refused before narrowing.
    int r = -1, g = -1, b = -1;
    if (!(fields >> r >> g >> b) || r < 0 || r > 255 || g < 0 || g > 255 || b < 0 || b > 255)
        fail(origin, line, "colour needs three components 0 to 255");
    return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
}

int inkQuarters(char c)
{
    switch (c) {
    case '.':
        return 0;
    case '-':
        return 1;
    case '+':
        return 2;
    case '*':
        return 3;
    case '#':
        return 4;
    default:
        throw std::runtime_error(std::string("not a shade character: '") + c + "'");
    }
}

std::uint8_t blend(std::uint8_t background, std::uint8_t ink, int quarters)
{
    // Adding 2 with the sign of the difference rounds to the nearest value in both directions, as
    // the division truncates towards zero. From 0 to 255 one quarter gives 257 / 4 = 64; from 255
    // to 0 it gives 255 - 64 = 191. Zero and four quarters give exactly the background and the
    // ink.
    const int value = background + ((ink - background) * quarters + (ink >= background ? 2 : -2)) / 4;
    return static_cast<std::uint8_t>(value);
}

template <typename PixelColour> RgbImage render(const ArtPicture& picture, PixelColour colourOf)
{
    // Relies on at least one row and on equal row lengths, both of which parse enforces.
    RgbImage image(picture.width(), picture.height());
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            image.at(x, y) = colourOf(picture.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]);
    return image;
}

} // namespace

ArtFile ArtFile::parse(std::string_view text, const std::string& origin)
{
    ArtFile file;
    file.origin_ = origin;
    std::istringstream lines{std::string(text)};
    std::string line;
    ArtPicture* open = nullptr; // the picture whose rows are being read
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // Files are loaded in binary mode, so a CRLF ending leaves its '\r' here; kept, it would
        // count as a pixel and hide empty lines.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty()) {
            open = nullptr;
            continue;
        }
        // Tested before comments and keywords: inside a picture, a line starting with "//" or
        // "colour" is a row like any other.
        if (open) {
            if (line.size() != open->rows.front().size())
                fail(origin, number, "row of another width");
            open->rows.push_back(line);
            continue;
        }
        if (line.starts_with("//"))
            continue;
        std::istringstream fields(line);
        std::string keyword;
        fields >> keyword;
        if (keyword == "colour") {
            std::string key;
            if (!(fields >> key) || key.size() != 1)
                fail(origin, number, "colour needs one character");
            // A repeated key replaces the earlier colour.
            file.legend_[key.front()] = parseColour(fields, origin, number);
        } else if (keyword == "picture") {
            std::string name;
            if (!(fields >> name))
                fail(origin, number, "picture needs a name");
            std::string firstRow;
            // The first row is read here so that a picture never exists without one; its width is
            // the measure for the rows that follow. The extra line read needs its own count.
            if (!std::getline(lines, firstRow) || firstRow.empty())
                fail(origin, number, "picture without rows");
            ++number;
            if (firstRow.back() == '\r')
                firstRow.pop_back();
            file.pictures_.push_back({name, {firstRow}});
            // The pointer stays valid because pictures_ grows only while no picture is open.
            open = &file.pictures_.back();
        } else {
            fail(origin, number, "unknown line: " + line);
        }
    }
    return file;
}

ArtFile ArtFile::load(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    // An empty file gives empty text, and so an ArtFile without pictures or legend.
    text << in.rdbuf();
    return parse(text.str(), path.string());
}

const ArtPicture& ArtFile::picture(std::string_view name) const
{
    // With duplicate names the first picture wins. The reference is valid only as long as this
    // ArtFile.
    for (const ArtPicture& p : pictures_)
        if (p.name == name)
            return p;
    throw std::runtime_error(origin_ + ": no picture named " + std::string(name));
}

RgbImage renderShaded(const ArtPicture& picture, RgbColor ink, RgbColor background)
{
    return render(picture, [&](char c) {
        const int q = inkQuarters(c);
        return RgbColor{blend(background.red, ink.red, q), blend(background.green, ink.green, q),
                        blend(background.blue, ink.blue, q)};
    });
}

RgbImage renderColoured(const ArtPicture& picture, const std::map<char, RgbColor>& legend)
{
    return render(picture, [&](char c) {
        const auto found = legend.find(c);
        if (found == legend.end())
            throw std::runtime_error(std::string("character not in the legend: '") + c + "'");
        return found->second;
    });
}

} // namespace kelvar::bitmaps
