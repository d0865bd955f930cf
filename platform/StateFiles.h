// The program's own small files of state, kept by name between runs: the game in play and the one
// left before it. Where they live is the front end's choice (a folder of the user's, the page's
// storage); a name is a plain file name such as "current.kelvar", never a path.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelvar {

class StateFiles {
public:
    virtual ~StateFiles() = default;

    // The file's bytes; none when there is no such file or it cannot be read.
    virtual std::optional<std::string> read(std::string_view name) = 0;
    // Replaces the file whole, or leaves the old one as it was: why not ("PATH: REASON"), or none.
    virtual std::optional<std::string> write(std::string_view name, std::string_view bytes) = 0;
    // A file that is not there is no failure.
    virtual void remove(std::string_view name) = 0;
};

} // namespace kelvar
