// kelvar-bitmaps: writes the program's bitmaps and icon from the pixel-art text sources.
// Usage: kelvar-bitmaps <folder of the sources> <output folder>
#include "BitmapSet.h"
#include "DibEncoding.h"
#include "SvgEncoding.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace kelvar::bitmaps;

void writeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush())
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: kelvar-bitmaps <source folder> <output folder>\n";
        return 2;
    }
    try {
        const fs::path sourceDir = argv[1];
        const fs::path outputDir = argv[2];
        const ArtSources sources{
            ArtFile::load(sourceDir / "digits-large.txt"), ArtFile::load(sourceDir / "digits-small.txt"),
            ArtFile::load(sourceDir / "digits-marks.txt"), ArtFile::load(sourceDir / "cell.txt"),
            ArtFile::load(sourceDir / "banner-word.txt")};
        fs::create_directories(outputDir);
        for (const NumberedBitmap& bitmap : makeBitmaps(sources))
            writeFile(outputDir / ("bitmap" + std::to_string(bitmap.number) + ".bmp"),
                      encodeBmp8(bitmap.image));
        const std::vector<kelvar::RgbImage> iconPictures = makeIconPictures(sources);
        writeFile(outputDir / "kelvar.ico", encodeIcon16(iconPictures));
        // The icon's pictures for window systems and icon themes that take no icon files.
        for (const kelvar::RgbImage& picture : makeThemeIcons(sources))
            writeFile(outputDir / ("icon" + std::to_string(picture.width) + ".bmp"), encodeBmp8(picture));
        const std::string svg = encodeSvg(iconPictures.front());
        writeFile(outputDir / "icon.svg", std::vector<std::uint8_t>(svg.begin(), svg.end()));
    } catch (const std::exception& e) {
        std::cerr << "kelvar-bitmaps: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
