// Running a piece of a test as a user without privileges, for the checks that root passes
// anyway (a read-only file is writable for root): as root in a child process that has dropped to
// the ids of nobody, as anyone else right here. POSIX only.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kelvar {

struct UnprivilegedRun {
    std::string answer;  // what the work answered
    std::string skipped; // why it could not run, or empty
};

// Runs work, which answers with a text and must not use GoogleTest's assertions (a child's
// failures would not reach the test). Everything below folder is given to the unprivileged user
// first.
inline UnprivilegedRun runUnprivileged(const std::filesystem::path& folder,
                                       const std::function<std::string()>& work)
{
    if (geteuid() != 0)
        return {work(), ""};
    constexpr uid_t Nobody = 65534;
    constexpr gid_t NoGroup = 65534;
    if (lchown(folder.c_str(), Nobody, NoGroup) != 0)
        return {"", "cannot hand the test folder over"};
    for (const std::filesystem::directory_entry& entry :
         std::filesystem::recursive_directory_iterator(folder))
        if (lchown(entry.path().c_str(), Nobody, NoGroup) != 0)
            return {"", "cannot hand " + entry.path().string() + " over"};
    int channel[2];
    if (pipe(channel) != 0)
        return {"", "no pipe"};
    const pid_t child = fork();
    if (child < 0)
        return {"", "cannot fork"};
    if (child == 0) {
        close(channel[0]);
        const bool dropped = setgroups(0, nullptr) == 0 && setresgid(NoGroup, NoGroup, NoGroup) == 0 &&
                             setresuid(Nobody, Nobody, Nobody) == 0 && geteuid() == Nobody;
        // The first byte says whether the rest is an answer.
        const std::string message = dropped ? "+" + work() : "-cannot drop root's privileges here";
        [[maybe_unused]] const ssize_t written = write(channel[1], message.data(), message.size());
        _exit(0);
    }
    close(channel[1]);
    std::string message;
    char buffer[4096];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, static_cast<std::size_t>(got));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (message.empty())
        return {"", "the unprivileged child said nothing"};
    if (message[0] == '-')
        return {"", message.substr(1)};
    return {message.substr(1), ""};
}

} // namespace kelvar
