// File dialogs that answer a path set by the test and record every request.
#pragma once

#include "platform/FileDialogs.h"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kelvar {

struct AskedDialog {
    bool save;
    std::string title;
    std::vector<std::pair<std::string, std::string>> filters;
    FileDialogFlags flags;
    std::string defaultExtension;

    friend bool operator==(const AskedDialog&, const AskedDialog&) = default;
};

inline void PrintTo(const AskedDialog& dialog, std::ostream* out)
{
    *out << (dialog.save ? "save " : "open ") << dialog.title;
}

// Each answers before the call returns, as a modal loop does.
class RecordingFileDialogs : public FileDialogs {
public:
    void askSavePath(const FileDialogRequest& request, PathChosen chosen) override
    {
        chosen(ask(true, request));
    }
    void askOpenPath(const FileDialogRequest& request, PathChosen chosen) override
    {
        chosen(ask(false, request));
    }

    void noteRecentFile(const std::string& path, std::string_view mimeType) override
    {
        recentFiles.emplace_back(path, mimeType);
    }

    std::optional<std::string> answer; // the path the user picks; none to cancel
    std::vector<AskedDialog> asked;
    std::vector<std::pair<std::string, std::string>> recentFiles; // path and MIME type, as noted

private:
    std::optional<std::string> ask(bool save, const FileDialogRequest& request)
    {
        AskedDialog dialog{
            save, std::string(request.title), {}, request.flags, std::string(request.defaultExtension)};
        for (const FileFilter& filter : request.filters)
            dialog.filters.emplace_back(filter.description, filter.pattern);
        asked.push_back(dialog);
        return answer;
    }
};

} // namespace kelvar
