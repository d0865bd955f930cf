// The shell's texts that stand in tables and records, in the program's language where shown.
#pragma once

#include "platform/FileDialogs.h"
#include "platform/FileFailure.h"
#include "platform/Resources.h"

#include <vector>

namespace kelvar {

// A file dialog's request with its title and filter descriptions translated, for the call that
// shows the dialog.
class TranslatedFileRequest {
public:
    TranslatedFileRequest(const FileDialogRequest& request, Resources& resources);
    TranslatedFileRequest(const TranslatedFileRequest&) = delete; // request_ views filters_
    TranslatedFileRequest& operator=(const TranslatedFileRequest&) = delete;

    const FileDialogRequest& request() const { return request_; }

private:
    std::vector<FileFilter> filters_;
    FileDialogRequest request_;
};

// The failure with the program's summary translated; a refusal's "line N: " stays in front.
FileFailure translated(FileFailure failure, Resources& resources);

} // namespace kelvar
