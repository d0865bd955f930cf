// The common file dialogs, owned by the main window: each asks the user for one path and hands it
// to a completion, at once after a modal loop of the front end's or later, when the user chose.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kelvar {

struct FileFilter {
    std::string_view description; // "Text Files (*.txt)"
    std::string_view pattern;     // "*.txt"
};

using FileDialogFlags = std::uint32_t;
enum : FileDialogFlags {
    OverwritePrompt = 0x01,  // asks before a chosen file is replaced
    PathMustExist = 0x02,    // only a path into an existing folder is taken
    FileMustExist = 0x04,    // only an existing file is taken
    NoReadOnlyReturn = 0x08, // a file that cannot be written is refused
};

struct FileDialogRequest {
    std::string_view title;
    std::span<const FileFilter> filters; // the first one is selected when the dialog opens
    FileDialogFlags flags;
    std::string_view defaultExtension; // appended to a name typed without one
};

// The chosen path (at most 259 characters), or none when the user cancelled.
using PathChosen = std::function<void(std::optional<std::string> path)>;

class FileDialogs {
public:
    virtual ~FileDialogs() = default;

    // The request is read before the call returns.
    virtual void askSavePath(const FileDialogRequest& request, PathChosen chosen) = 0;
    virtual void askOpenPath(const FileDialogRequest& request, PathChosen chosen) = 0;

    // Says that the program has just read or written the file at path, of that MIME type, for the
    // desktop's list of recent files; a window system without one keeps nothing.
    virtual void noteRecentFile(const std::string& /*path*/, std::string_view /*mimeType*/) {}
};

} // namespace kelvar
