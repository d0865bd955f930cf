// Reading a bitmap file whole; apart from the decoder, so that a program that decodes only
// built-in bytes carries no file streams.
#include "platform/software/BmpReader.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace kelvar {

std::optional<RgbImage> readBmpFile(const std::string& path, std::string* error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        if (error)
            *error = "cannot open the file";
        return std::nullopt;
    }
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                          std::istreambuf_iterator<char>()};
    return decodeBmp(bytes, error);
}

} // namespace kelvar
