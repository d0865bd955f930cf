// kelvar-ui-model [--pot] IDS_HEADER... SCRIPT OUTPUT: compiles the resource script into the UI
// model's C++ table, with the #defines of the headers (the ids, the version) known to it; with
// --pot, writes its texts as catalog template entries instead. A script it cannot read is reported
// as SCRIPT:LINE: MESSAGE and fails the build.
#include "CatalogTemplate.h"
#include "ResourceScript.h"
#include "UiModelSource.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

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
    const bool catalog = argc > 1 && std::string_view(argv[1]) == "--pot";
    if (catalog) {
        --argc;
        ++argv;
    }
    if (argc < 4) {
        std::cerr << "usage: kelvar-ui-model [--pot] IDS_HEADER... SCRIPT OUTPUT\n";
        return 2;
    }
    const char* const scriptPath = argv[argc - 2];
    const char* const outputPath = argv[argc - 1];
    std::string headers;
    for (int i = 1; i < argc - 2; ++i) {
        const std::optional<std::string> header = readFile(argv[i]);
        if (!header) {
            std::cerr << "kelvar-ui-model: cannot read " << argv[i] << "\n";
            return 1;
        }
        headers += *header + "\n";
    }
    const std::optional<std::string> script = readFile(scriptPath);
    if (!script) {
        std::cerr << "kelvar-ui-model: cannot read " << scriptPath << "\n";
        return 1;
    }
    std::string source;
    try {
        const kelvar::ResourceScript parsed = kelvar::parseResourceScript(headers, *script);
        source = catalog ? kelvar::catalogTemplate(parsed, scriptPath) : kelvar::uiModelSource(parsed);
    } catch (const kelvar::ScriptError& error) {
        // "line N: ..." becomes "SCRIPT:N: ...", as compilers name a place.
        std::string message = error.what();
        if (message.starts_with("line "))
            message.replace(0, 5, std::string(scriptPath) + ":");
        std::cerr << message << "\n";
        return 1;
    }
    std::ofstream out(outputPath, std::ios::binary);
    out << source;
    if (!out.flush()) {
        std::cerr << "kelvar-ui-model: cannot write " << outputPath << "\n";
        return 1;
    }
    return 0;
}
