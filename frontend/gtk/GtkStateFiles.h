// The kept games in the user's state folder, ${XDG_STATE_HOME:-~/.local/state}/kelvar/. A write
// that fails is told on stderr in one line, once until a write succeeds again, so that play goes
// on undisturbed and a lasting fault does not fill the terminal.
#pragma once

#include "platform/FolderStateFiles.h"

#include <cstdio>
#include <optional>
#include <string>

namespace kelvar {

class GtkStateFiles : public FolderStateFiles {
public:
    explicit GtkStateFiles(std::string folder, std::FILE* reportTo = stderr)
        : FolderStateFiles(std::move(folder)), reportTo_(reportTo)
    {
    }

    std::optional<std::string> write(std::string_view name, std::string_view bytes) override;

private:
    std::FILE* reportTo_;
    bool told_ = false;
};

std::string defaultStateFolder();

} // namespace kelvar
