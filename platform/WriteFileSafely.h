// Writing a whole file so that nothing but the file asked for ever changes: the bytes go to a new
// temporary file beside the target, which takes the target's place only once all of it is on disk.
// A target with other hard links is rewritten in place from that file instead, so that every name
// keeps seeing one file.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kelvar {

struct FileWriteFailure {
    enum Step {
        Opening,   // the target was refused, or the temporary file could not be made
        Writing,   // a piece could not be written
        Finishing, // the data could not be forced to disk, or the file not closed
        Replacing, // the finished file could not take the target's place
        Rewriting, // a hard-linked target could not be rewritten in place; the new content is kept
    };
    Step step;
    std::size_t piece = 0; // with Writing: the piece that failed
    std::string reason;    // the system's words for it; with Rewriting, also where the content is kept
    std::string keptIn;    // with Rewriting: the temporary file that holds the new content
};

// Writes the pieces in order as the new content of path. A target that exists and is not a
// regular file ("is a folder", "not a regular file"), or that the user may not write (as an open
// for writing would find: "Permission denied"), is refused before anything is written. On failure
// the target is as it was and the temporary file is gone, except with Rewriting: then the target
// may be cut short and the temporary file is kept. No other file is ever removed but the target's
// own leftovers (below), and only after a write succeeded. On POSIX systems a symbolic link is
// written through (the link stays and the file it leads to is replaced), a new file gets 0666
// less the umask and a replaced one keeps its mode.
std::optional<FileWriteFailure> writeFileSafely(const std::string& path,
                                                std::span<const std::string_view> pieces);

// Where the temporary file for target goes at the given attempt, counted from 1: a hidden name in
// the same folder, ".NAME.kelvar-N.tmp". Names that are taken are passed over, never opened.
std::string temporaryPathFor(const std::string& target, unsigned attempt);

// A temporary file this old is no longer another write's: a write that succeeds removes those of
// its target that it finds (regular files at the temporary names, and on POSIX systems this
// user's), left by a write that was killed before it could.
constexpr long LeftoverAgeSeconds = 60;

// ".NAME.kelvar-", the part of a temporary file's name before its attempt for a target named name.
inline std::string temporaryNamePrefix(std::string_view name)
{
    // Appended piece by piece: GCC 12 at -O3 takes "." + name for an overlapping copy.
    std::string prefix(1, '.');
    prefix.append(name);
    prefix.append(".kelvar-");
    return prefix;
}

// Whether name is prefix, an attempt's digits and ".tmp".
inline bool isTemporaryName(std::string_view name, std::string_view prefix)
{
    if (!name.starts_with(prefix) || !name.ends_with(".tmp"))
        return false;
    const std::string_view attempt = name.substr(prefix.size(), name.size() - prefix.size() - 4);
    return !attempt.empty() && attempt.find_first_not_of("0123456789") == std::string_view::npos;
}

} // namespace kelvar
