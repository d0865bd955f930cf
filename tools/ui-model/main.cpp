// kelvar-ui-model IDS_HEADER SCRIPT OUTPUT: compiles the resource script into the UI model's C++
// table. A script it cannot read is reported as SCRIPT:LINE: MESSAGE and fails the build.
#include "ResourceScript.h"
#include "UiModelSource.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>

namespace {

std::optional<std::string> readFile(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: kelvar-ui-model IDS_HEADER SCRIPT OUTPUT\n";
        return 2;
    }
    const std::optional<std::string> ids = readFile(argv[1]);
    const std::optional<std::string> script = readFile(argv[2]);
    if (!ids || !script) {
        std::cerr << "kelvar-ui-model: cannot read " << (ids ? argv[2] : argv[1]) << "\n";
        return 1;
    }
    std::string source;
    try {
        source = kelvar::uiModelSource(kelvar::parseResourceScript(*ids, *script));
    } catch (const kelvar::ScriptError& error) {
        // "line N: ..." becomes "SCRIPT:N: ...", as compilers name a place.
        std::string message = error.what();
        if (message.starts_with("line "))
            message.replace(0, 5, std::string(argv[2]) + ":");
        std::cerr << message << "\n";
        return 1;
    }
    std::ofstream out(argv[3], std::ios::binary);
    out << source;
    if (!out.flush()) {
        std::cerr << "kelvar-ui-model: cannot write " << argv[3] << "\n";
        return 1;
    }
    return 0;
}
