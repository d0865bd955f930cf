// The targets that every save must refuse or fail on, each with the reason it must name: a
// read-only file (for real: as an unprivileged user on POSIX systems, where root may write it), a
// FIFO, a folder, a missing folder, a full disk (a 64 KiB tmpfs, mounted in a child process of its
// own, or where that cannot be done a file-size limit), and a device on Windows. After each, the
// folder must be as it was.
#pragma once

#include "FileWriteCases.h"
#if !defined(_WIN32)
#include "Unprivileged.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#endif

#include <functional>
#include <string>
#include <vector>

namespace kelvar {

struct FailingTarget {
    const char* name;
    std::string target; // inside the case's folder
    void (*arrange)(const fs::path& folder);
    std::string reason;
    enum Kind { Refused, ReadOnly, FullDisk } kind = Refused;
};

inline const std::string OldBytes = "the old file\n";

inline std::vector<FailingTarget> failingTargets()
{
    const std::string& t = CaseTarget;
    return {
        {"a read-only file", t,
         [](const fs::path& folder) {
             plant(folder / CaseTarget, OldBytes);
             fs::permissions(folder / CaseTarget, fs::perms(0444));
         },
#if defined(_WIN32)
         "Permission denied", FailingTarget::Refused},
        {"the device NUL", "NUL", [](const fs::path&) {}, "not a regular file"},
#else
         "Permission denied", FailingTarget::ReadOnly},
        {"a FIFO", t,
         [](const fs::path& folder) { ASSERT_EQ(mkfifo((folder / CaseTarget).c_str(), 0644), 0); },
         "not a regular file"},
        {"a full disk", t, [](const fs::path& folder) { plant(folder / CaseTarget, OldBytes); },
         "No space left on device", FailingTarget::FullDisk},
#endif
        {"a folder", t, [](const fs::path& folder) { plant(folder / CaseTarget / "inside.txt", "kept"); },
         "is a folder"},
        {"a missing folder", "missing/" + t, [](const fs::path&) {}, NoSuchFolder},
    };
}

// What a save answered (its error box, say) and whether the folder stayed as it was.
struct FailedSave {
    std::string answer;
    bool folderKept = false;
};

#if !defined(_WIN32)
// Runs arrange and save in a child process with a mount namespace of its own, where folder is a
// 64 KiB tmpfs filled to the last byte; empty when no tmpfs can be mounted here.
inline std::optional<FailedSave> onFullDisk(const fs::path& folder, void (*arrange)(const fs::path&),
                                            const std::function<std::string()>& save)
{
    int channel[2];
    if (pipe(channel) != 0)
        return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        std::string message = "-";
        if (unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
            mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") == 0) {
            arrange(folder);
            const std::string filler = (folder / "filler").string();
            const int file = open(filler.c_str(), O_WRONLY | O_CREAT, 0644);
            const std::string block(4096, 'f');
            while (write(file, block.data(), block.size()) > 0) {
            }
            while (write(file, block.data(), 1) > 0) {
            }
            close(file);
            const FolderContents before = folderContents(folder);
            const std::string answer = save();
            message = (folderContents(folder) == before ? "+" : "!") + answer;
        }
        [[maybe_unused]] const ssize_t written = write(channel[1], message.data(), message.size());
        _exit(0);
    }
    close(channel[1]);
    std::string message;
    char buffer[4096];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, static_cast<std::size_t>(got));
    close(channel[0]);
    waitpid(child, nullptr, 0);
    if (message.empty() || message[0] == '-')
        return std::nullopt;
    return FailedSave{message.substr(1), message[0] == '+'};
}
#endif

// Arranges the case in folder and saves to its target as the case wants. The reason to expect
// comes back in reason: the case's, or the file-size limit's where no tmpfs could be mounted.
inline FailedSave saveToFailingTarget(const FailingTarget& c, const fs::path& folder,
                                      const std::function<std::string(const std::string& path)>& save,
                                      std::string& reason)
{
    const std::string path = (folder / c.target).string();
    reason = c.reason;
#if !defined(_WIN32)
    if (c.kind == FailingTarget::FullDisk) {
        if (std::optional<FailedSave> full = onFullDisk(folder, c.arrange, [&] { return save(path); }))
            return *full;
        reason = "File too large";
    }
#endif
    c.arrange(folder);
    const FolderContents before = folderContents(folder);
    FailedSave saved;
#if !defined(_WIN32)
    if (c.kind == FailingTarget::ReadOnly) {
        const UnprivilegedRun run = runUnprivileged(folder, [&] { return save(path); });
        saved.answer = run.skipped.empty() ? run.answer : "not run: " + run.skipped;
    } else if (c.kind == FailingTarget::FullDisk) {
        const FileSizeLimit limit(0);
        saved.answer = save(path);
    } else
#endif
        saved.answer = save(path);
    saved.folderKept = folderContents(folder) == before;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && !entry.is_symlink())
            fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add);
    return saved;
}

} // namespace kelvar
