// State files as files in one folder, made with its parents at the first write and written by the
// safe writer, so a failed write leaves the last good copy whole.
#pragma once

#include "platform/StateFiles.h"

#include <cstddef>
#include <string>

namespace kelvar {

// A larger file is no state of the program's and is not read.
constexpr std::size_t StateFileLimit = 4 * 1024 * 1024;

class FolderStateFiles : public StateFiles {
public:
    // Without a folder nothing is read and every write fails.
    explicit FolderStateFiles(std::string folder);

    std::optional<std::string> read(std::string_view name) override;
    std::optional<std::string> write(std::string_view name, std::string_view bytes) override;
    void remove(std::string_view name) override;

    std::string pathOf(std::string_view name) const;

private:
    std::string folder_;
};

} // namespace kelvar
