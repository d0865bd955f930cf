// A file that could not be read or written, told the same way everywhere: kelvar-puzzle prints
// the detail line, and an error box shows the program's own summary above it.
#pragma once

#include <string>
#include <string_view>

namespace kelvar {

struct FileFailure {
    std::string summary; // the program's words: "Failed to open the file!", or a reader's refusal
    std::string path;
    std::string reason; // why the file could not be opened, read or written; empty for a refusal

    // "PATH: REASON", or "PATH: SUMMARY" for a reader's refusal of the content.
    std::string detail() const;
    // The summary, and under it the detail when there is a reason.
    std::string boxText() const;

    bool operator==(const FileFailure&) const = default;
};

// text with every byte below 0x20 and 0x7F shown as \xHH; no other byte changes.
std::string escapeControlBytes(std::string_view text);

// "PATH: MESSAGE", the path escaped.
std::string fileMessage(std::string_view path, std::string_view message);

} // namespace kelvar
