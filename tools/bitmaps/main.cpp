// kelvar-bitmaps: writes the program's bitmaps and icon from the pixel-art text sources, the larger
// cells' strips from two fonts, and the source that builds in the strips without resources.
// Usage: kelvar-bitmaps <folder of the sources> <output folder> <digits' font> <marks' font>
#include "BitmapSet.h"
#include "CompressedSource.h"
#include "DibEncoding.h"
#include "SvgEncoding.h"
#include "platform/BoardBitmaps.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;
using namespace kelvar::bitmaps;
using kelvar::CellSet;
using kelvar::cellSets;

// Replaces the file at path with exactly these bytes; binary mode keeps newline bytes from being
// translated on platforms that do so.
void writeFile(const fs::path& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open or write leaves the stream in a failed state, and flushing brings out errors
    // still hidden by buffering, so this one test covers all three steps.
    if (!out.flush())
        throw std::runtime_error("cannot write " + path.string());
}

void writeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes)
{
    // Only a view of the vector's bytes is passed on, without a copy; it is valid because the
    // vector outlives the call.
    writeFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::cerr << "usage: kelvar-bitmaps <source folder> <output folder> <digits' font> <marks' font>\n";
        return 2;
    }
    try {
        const fs::path sourceDir = argv[1];
        const fs::path outputDir = argv[2];
        // Art and fonts are read before the output folder is made, so an exception here leaves
        // that folder as it was.
        const ArtSources sources{
            ArtFile::load(sourceDir / "digits-large.txt"), ArtFile::load(sourceDir / "digits-small.txt"),
            ArtFile::load(sourceDir / "digits-marks.txt"), ArtFile::load(sourceDir / "cell.txt"),
            ArtFile::load(sourceDir / "banner-word.txt")};
        const FontFile digitFont(argv[3]);
        const FontFile markFont(argv[4]);
        std::vector<NumberedBitmap> bitmaps = makeBitmaps(sources);
        // A set whose bitmapShift is 0 gets no strips from the fonts; the others' strips join the
        // same list and are written by the same loop below.
        for (const CellSet& set : cellSets)
            if (set.bitmapShift != 0)
                for (NumberedBitmap& bitmap : makeZoomedBitmaps(set, ZoomFonts{digitFont, markFont}))
                    bitmaps.push_back(std::move(bitmap));
        fs::create_directories(outputDir);
        // Copies of the bitmaps that are not resources; each is still written as a BMP file, and
        // these also go into the generated source.
        std::vector<NumberedBitmap> builtIn;
        for (const NumberedBitmap& bitmap : bitmaps) {
            writeFile(outputDir / ("bitmap" + std::to_string(bitmap.number) + ".bmp"),
                      encodeBmp8(bitmap.image));
            if (!kelvar::isResourceBitmap(static_cast<std::uint16_t>(bitmap.number)))
                builtIn.push_back(bitmap);
        }
        writeFile(outputDir / "CompressedBitmaps.cpp", compressedBitmapsSource(builtIn));
        // Kept for two uses: all the pictures go into the icon file, and the first one becomes the
        // SVG, so the list must not be empty.
        const std::vector<kelvar::RgbImage> iconPictures = makeIconPictures(sources);
        writeFile(outputDir / "kelvar.ico", encodeIcon16(iconPictures));
        // The icon's pictures for window systems and icon themes that take no icon files.
        for (const kelvar::RgbImage& picture : makeThemeIcons(sources))
            writeFile(outputDir / ("icon" + std::to_string(picture.width) + ".bmp"), encodeBmp8(picture));
        const std::string svg = encodeSvg(iconPictures.front());
        writeFile(outputDir / "icon.svg", std::vector<std::uint8_t>(svg.begin(), svg.end()));
    } catch (const std::exception& e) {
        // Files written before the exception stay in the output folder; the exit code 1 tells the
        // caller that the set is incomplete.
        std::cerr << "kelvar-bitmaps: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
