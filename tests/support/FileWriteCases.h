// The cases that every file the program writes must pass: the write replaces the file asked for
// and nothing else in its folder changes, whatever lies there or in the way; a write that is
// refused or fails leaves the folder exactly as it was.
#pragma once

#include "TestFolder.h"

#include "platform/FileFailure.h"
#include "platform/WriteFileSafely.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#if defined(_WIN32)
#include "platform/win32/SystemMessage.h"
#else
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace kelvar {

namespace fs = std::filesystem;

inline void PrintTo(const FileFailure& failure, std::ostream* out)
{
    *out << '{' << testing::PrintToString(failure.summary) << ", " << testing::PrintToString(failure.path)
         << ", " << testing::PrintToString(failure.reason) << '}';
}

// The system's words for a missing file or folder, as the writers and readers report them.
#if defined(_WIN32)
inline const std::string NoSuchFile = systemMessage(ERROR_FILE_NOT_FOUND);
inline const std::string NoSuchFolder = systemMessage(ERROR_PATH_NOT_FOUND);
#else
inline const std::string NoSuchFile = "No such file or directory";
inline const std::string NoSuchFolder = "No such file or directory";
#endif

// Writes the file at path; true when the writer says it succeeded.
using FileWrite = std::function<bool(const std::string& path)>;

// One thing in a folder: its kind, the bytes of a file or where a link leads, and its mode.
struct FolderEntry {
    std::string kind;
    std::string content;
    unsigned mode = 0; // POSIX only

    bool operator==(const FolderEntry&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const FolderEntry& entry)
    {
        out << entry.kind << " mode " << std::oct << entry.mode << std::dec;
        if (entry.content.size() > 200)
            return out << " of " << entry.content.size() << " bytes";
        out << " \"";
        for (const char ch : entry.content)
            if (ch == '\n')
                out << "\\n";
            else if (static_cast<unsigned char>(ch) < 0x20 || static_cast<unsigned char>(ch) >= 0x7F)
                out << "\\x" << std::hex << (static_cast<unsigned>(ch) & 0xFF) << std::dec;
            else
                out << ch;
        return out << '"';
    }
};

// Everything below a folder, by path relative to it.
using FolderContents = std::map<std::string, FolderEntry>;

inline FolderContents folderContents(const fs::path& folder)
{
    FolderContents contents;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const fs::file_status status = entry.symlink_status();
        FolderEntry described;
#if !defined(_WIN32)
        described.mode = static_cast<unsigned>(status.permissions()) & 07777;
#endif
        if (fs::is_symlink(status))
            described = {"link", fs::read_symlink(entry.path()).string(), 0};
        else if (fs::is_regular_file(status))
            described.kind = "file", described.content = TestFolder::contents(entry.path().string());
        else if (fs::is_directory(status))
            described.kind = "folder";
        else
            described.kind = "special file";
        contents[entry.path().lexically_relative(folder).generic_string()] = described;
    }
    return contents;
}

#if !defined(_WIN32)
inline unsigned newFileMode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Makes the disk refuse writes beyond a size, as a full disk would, while it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::size_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved);
        savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved;
        limit.rlim_cur = bytes;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, savedHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved{};
    void (*savedHandler)(int) = SIG_DFL;
};

// A socket's name in the folder, left behind when the socket itself is closed.
inline void makeSocket(const fs::path& path)
{
    const int socketHandle = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.string().size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, path.c_str());
    EXPECT_EQ(bind(socketHandle, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    close(socketHandle);
}

// A program that runs from the given file while it lives, so that the file cannot be opened for
// writing (ETXTBSY) although it may be written.
class RunningProgram {
public:
    explicit RunningProgram(const std::string& file)
    {
        char name[] = "sleep", seconds[] = "30";
        char* arguments[] = {name, seconds, nullptr};
        char* environment[] = {nullptr};
        EXPECT_EQ(posix_spawn(&child, file.c_str(), nullptr, nullptr, arguments, environment), 0);
    }
    ~RunningProgram()
    {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

private:
    pid_t child = 0;
};
#endif

// Whether this user may write a file whose mode or attribute says it is read-only.
inline bool writesReadOnlyFiles()
{
#if defined(_WIN32)
    return false;
#else
    return geteuid() == 0;
#endif
}

struct FileWriteCase {
    const char* name;
    std::string target; // the path written, inside the case's folder
    void (*arrange)(const fs::path& folder);
    bool succeeds;
    std::vector<std::string> replaced; // with success: the names that then hold the bytes
    enum Condition { Plain, FailsHalfWay, TargetHeldOpen, TargetRunning } condition = Plain;
    std::string kept = {};                 // a temporary file left with the bytes, as the failure says
    std::vector<std::string> removed = {}; // with success: our leftovers of earlier writes, gone after
};

// Makes a file look as old as a write killed hours ago would have left it.
inline void ageFile(const fs::path& file)
{
    fs::last_write_time(file, fs::last_write_time(file) - std::chrono::hours(2));
}

inline const std::string CaseTarget = "target.txt";
inline const std::string CaseSecondLink = "second link.txt";

inline void plant(const fs::path& file, const std::string& bytes)
{
    fs::create_directories(file.parent_path());
    TestFolder::write(file.string(), bytes);
}

inline std::vector<FileWriteCase> fileWriteCases()
{
    const std::string& t = CaseTarget;
    std::vector<FileWriteCase> cases = {
        {"a new file", t, [](const fs::path&) {}, true, {t}},
        {"an existing file is replaced whole and keeps its mode",
         t,
         [](const fs::path& folder) {
             plant(folder / CaseTarget, std::string(5000, 'o'));
             fs::permissions(folder / CaseTarget, fs::perms(0640));
         },
         true,
         {t}},
        {"a read-only file is refused unless the user may write it anyway",
         t,
         [](const fs::path& folder) {
             plant(folder / CaseTarget, "the old file");
             fs::permissions(folder / CaseTarget, fs::perms(0444));
         },
         writesReadOnlyFiles(),
         {t}},
        {"a file with two hard links is rewritten in place, for both names",
         t,
         [](const fs::path& folder) {
             plant(folder / CaseTarget, std::string(5000, 'o'));
             fs::create_hard_link(folder / CaseTarget, folder / CaseSecondLink);
         },
         true,
         {t, CaseSecondLink}},
        {"files and a folder at temporary-looking names survive, and so do fresh temporary files",
         t,
         [](const fs::path& folder) {
             const std::string target = (folder / CaseTarget).string();
             for (const std::string& name :
                  {target + ".tmp", target + "~", (folder / ".target.txt.tmp").string(),
                   (folder / ".target.txt.1.tmp").string(),
                   (folder / ".target.txt.kelvar-1.tmp.bak").string(),
                   (folder / ".target.txt.kelvar-.tmp").string(),
                   (folder / ".other.txt.kelvar-1.tmp").string()}) {
                 plant(name, "the user's notes");
                 ageFile(name);
             }
             plant(temporaryPathFor(target, 1), "a write going on now");
             plant(temporaryPathFor(target, 2), "a write going on now");
             fs::create_directory(temporaryPathFor(target, 3));
#if !defined(_WIN32) // Windows sets no folder's time through the standard library
             fs::last_write_time(temporaryPathFor(target, 3),
                                 fs::file_time_type::clock::now() - std::chrono::hours(2));
#endif
         },
         true,
         {t}},
        {"the leftovers of killed writes to the same target are removed",
         t,
         [](const fs::path& folder) {
             plant(folder / CaseTarget, "the old file");
             for (const unsigned attempt : {1u, 2u, 12u}) {
                 const std::string leftover = temporaryPathFor((folder / CaseTarget).string(), attempt);
                 plant(leftover, "half a file");
                 ageFile(leftover);
             }
         },
         true,
         {t},
         FileWriteCase::Plain,
         {},
         {temporaryPathFor(t, 1), temporaryPathFor(t, 2), temporaryPathFor(t, 12)}},
        {"a folder as target is refused",
         t,
         [](const fs::path& folder) { plant(folder / CaseTarget / "inside.txt", "kept"); },
         false,
         {}},
        {"a target in a missing folder fails", "missing/" + t, [](const fs::path&) {}, false, {}},
#if defined(_WIN32)
        {"the device NUL is refused", "NUL", [](const fs::path&) {}, false, {}},
        {"a target that cannot be replaced stays",
         t,
         [](const fs::path& folder) { plant(folder / CaseTarget, "the old file"); },
         false,
         {},
         FileWriteCase::TargetHeldOpen},
#else
        {"links planted at the temporary names are not followed",
         t,
         [](const fs::path& folder) {
             const std::string target = (folder / CaseTarget).string();
             plant(folder / "victim.txt", "not to be written");
             fs::create_symlink("victim.txt", temporaryPathFor(target, 1));
             fs::create_symlink("created.txt", temporaryPathFor(target, 2));
             // Old enough to be a leftover, but links are never ours to remove.
             const timespec old[2] = {{0, 0}, {0, 0}};
             for (const unsigned attempt : {1u, 2u})
                 utimensat(AT_FDCWD, temporaryPathFor(target, attempt).c_str(), old, AT_SYMLINK_NOFOLLOW);
         },
         true,
         {t}},
        {"a FIFO as target is refused",
         t,
         [](const fs::path& folder) { ASSERT_EQ(mkfifo((folder / CaseTarget).c_str(), 0644), 0); },
         false,
         {}},
        {"a socket as target is refused",
         t,
         [](const fs::path& folder) { makeSocket(folder / CaseTarget); },
         false,
         {}},
        {"a link as target is written through and stays",
         t,
         [](const fs::path& folder) {
             plant(folder / "real" / "file.txt", "the old file");
             fs::permissions(folder / "real" / "file.txt", fs::perms(0600));
             fs::create_symlink("real/file.txt", folder / CaseTarget);
         },
         true,
         {"real/file.txt"}},
        {"a dangling link as target makes the file it names",
         t,
         [](const fs::path& folder) { fs::create_symlink("new.txt", folder / CaseTarget); },
         true,
         {"new.txt"}},
        {"an existing file survives a write that fails half-way",
         t,
         [](const fs::path& folder) { plant(folder / CaseTarget, "the old file"); },
         false,
         {},
         FileWriteCase::FailsHalfWay},
        {"a hard-linked file that cannot be rewritten keeps the new bytes in the temporary file",
         t,
         [](const fs::path& folder) {
             fs::copy_file("/bin/sleep", folder / CaseTarget);
             fs::create_hard_link(folder / CaseTarget, folder / CaseSecondLink);
         },
         false,
         {},
         FileWriteCase::TargetRunning,
         temporaryPathFor(CaseTarget, 1)},
#endif
    };
    return cases;
}

inline bool writeUnder(FileWriteCase::Condition condition, const FileWrite& write, const std::string& target,
                       [[maybe_unused]] std::size_t size)
{
#if defined(_WIN32)
    if (condition == FileWriteCase::TargetHeldOpen) {
        const std::ifstream held(target); // shared for reading and writing, not for deleting
        return write(target);
    }
#else
    if (condition == FileWriteCase::FailsHalfWay) {
        const FileSizeLimit limit(size / 2);
        return write(target);
    }
    if (condition == FileWriteCase::TargetRunning) {
        const RunningProgram running(target);
        return write(target);
    }
#endif
    return write(target);
}

// Runs every case, each in a folder of its own, against write, whose output is the same bytes
// every time.
inline void expectFileWriteCases(const FileWrite& write)
{
    TestFolder scratch;
    const fs::path fresh = scratch.path("fresh");
    ASSERT_TRUE(write(fresh.string()));
    const std::string bytes = TestFolder::contents(fresh.string());
    ASSERT_GT(bytes.size(), 2u);

    const std::vector<FileWriteCase> cases = fileWriteCases();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const FileWriteCase& c = cases[i];
        SCOPED_TRACE(c.name);
        const fs::path folder = scratch.path(("case" + std::to_string(i)).c_str());
        fs::create_directory(folder);
        c.arrange(folder);
        const FolderContents before = folderContents(folder);

        EXPECT_EQ(writeUnder(c.condition, write, (folder / c.target).string(), bytes.size()), c.succeeds);
        FolderContents expected = before;
        for (const std::string& name : c.succeeds ? c.replaced : std::vector<std::string>()) {
            FolderEntry replaced{"file", bytes, 0};
#if !defined(_WIN32)
            const auto old = before.find(name);
            replaced.mode = old != before.end() ? old->second.mode : newFileMode();
#endif
            expected[name] = replaced;
        }
        if (!c.kept.empty())
            expected[c.kept] = {"file", bytes, before.at(c.target).mode};
        for (const std::string& name : c.removed)
            expected.erase(name);
        EXPECT_EQ(folderContents(folder), expected);
        // Windows will not delete a read-only file when the scratch folder goes.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && !entry.is_symlink())
                fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add);
    }
}

} // namespace kelvar
