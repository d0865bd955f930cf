// kelvar-web-icons: writes the page's install icons, the icon's large picture enlarged by whole
// pixels to the sizes that browsers ask of a web app, as PNG files.
// Usage: kelvar-web-icons <folder of the art sources> <output folder>
#include "BitmapSet.h"
#include "PngWriter.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    using namespace kelvar::bitmaps;
    if (argc != 3) {
        std::cerr << "usage: kelvar-web-icons <source folder> <output folder>\n";
        return 2;
    }
    try {
        const ArtFile cell = ArtFile::load(fs::path(argv[1]) / "cell.txt");
        fs::create_directories(argv[2]);
        for (const kelvar::RgbImage& picture : makeWebAppIcons(cell)) {
            const fs::path path = fs::path(argv[2]) / ("icon-" + std::to_string(picture.width) + ".png");
            if (const std::optional<std::string> failure = kelvar::writePng(path.string(), picture)) {
                std::cerr << "kelvar-web-icons: " << path.string() << ": " << *failure << '\n';
                return 1;
            }
        }
    } catch (const std::exception& e) {
        std::cerr << "kelvar-web-icons: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
