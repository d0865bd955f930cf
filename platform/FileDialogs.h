// The common file dialogs, owned by the main window: each asks the user for one path.
#pragma once

#include <cstdint>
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
// The values of the Win32 OFN_ flags of the same meaning.
enum : FileDialogFlags {
    OverwritePrompt = 0x00000002,
    PathMustExist = 0x00000800,
    FileMustExist = 0x00001000,
    NoReadOnlyReturn = 0x00008000,
};

struct FileDialogRequest {
    std::string_view title;
    std::span<const FileFilter> filters; // the first one is selected when the dialog opens
    FileDialogFlags flags;
    std::string_view defaultExtension; // appended to a name typed without one
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;

    // The chosen path (at most 259 characters), or none when the user cancelled.
    virtual std::optional<std::string> askSavePath(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> askOpenPath(const FileDialogRequest& request) = 0;
};

} // namespace kelvar
