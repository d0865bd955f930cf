// Times a program's start as the X server reports it (XDamage): starts the command, follows every
// top-level window it makes from its creation, and prints, for each window that was drawn, the
// milliseconds from the start to its first and to its last damage, once the window named by
// --until has been drawn and a quiet time without any damage has followed. The command is then
// ended (SIGTERM).
//   start_watch [--until NAME] [--quiet MS] [--timeout MS] -- COMMAND [ARGUMENTS]
// Each drawn window with a name is a line "NAME first MS last MS size WxH", in the order of their first
// damage. Exit code 0 when the window was drawn and settled; 1 when not within the timeout; 2 for a bad
// command line or display.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <signal.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

struct Drawn {
    std::string name; // as it was while drawn: a window can be gone before the end
    int width = 0, height = 0;
    Clock::time_point first;
    Clock::time_point last;
    int order;
};

int usage()
{
    std::fputs("usage: start_watch [--until NAME] [--quiet MS] [--timeout MS] -- COMMAND [ARGUMENTS]\n",
               stderr);
    return 2;
}

// Windows can be gone again before they are asked about; their errors are of no interest.
int ignoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

std::string nameOf(Display* display, Window window)
{
    XTextProperty property;
    std::string name;
    if (XGetWMName(display, window, &property) && property.value) {
        name = reinterpret_cast<const char*>(property.value);
        XFree(property.value);
    }
    return name;
}

} // namespace

int main(int argc, char** argv)
{
    std::string until;
    double quiet = 300, timeout = 10000;
    int i = 1;
    for (; i + 1 < argc && std::string(argv[i]) != "--"; i += 2) {
        const std::string name = argv[i];
        if (name == "--until")
            until = argv[i + 1];
        else if (name == "--quiet")
            quiet = std::atof(argv[i + 1]);
        else if (name == "--timeout")
            timeout = std::atof(argv[i + 1]);
        else
            return usage();
    }
    if (i >= argc || std::string(argv[i]) != "--" || i + 1 >= argc)
        return usage();
    char** command = argv + i + 1;

    Display* display = XOpenDisplay(nullptr);
    int damageEvents = 0, damageErrors = 0;
    if (!display || !XDamageQueryExtension(display, &damageEvents, &damageErrors)) {
        std::fputs("start_watch: no display with the DAMAGE extension\n", stderr);
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(command[0], command);
        std::perror("start_watch: exec");
        _exit(127);
    }
    std::map<Window, Drawn> drawn;
    std::optional<Clock::time_point> last;
    bool untilDrawn = until.empty();
    const int connection = ConnectionNumber(display);
    int status = 1;
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
                XWindowAttributes attributes;
                if (XGetWindowAttributes(display, event.xcreatewindow.window, &attributes) &&
                    attributes.c_class == InputOutput)
                    XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            } else if (event.type == damageEvents + XDamageNotify) {
                const auto& notify = reinterpret_cast<XDamageNotifyEvent&>(event);
                const Clock::time_point now = Clock::now();
                const auto [place, added] = drawn.try_emplace(
                    notify.drawable, Drawn{{}, 0, 0, now, now, static_cast<int>(drawn.size())});
                place->second.last = now;
                if (place->second.name.empty()) {
                    place->second.name = nameOf(display, notify.drawable);
                    XWindowAttributes attributes;
                    if (XGetWindowAttributes(display, notify.drawable, &attributes)) {
                        place->second.width = attributes.width;
                        place->second.height = attributes.height;
                    }
                }
                last = now;
                XDamageSubtract(display, notify.damage, None, None);
            }
        }
        const Clock::time_point now = Clock::now();
        // A window may be drawn before it is named.
        for (auto& [window, times] : drawn) {
            if (times.name.empty())
                times.name = nameOf(display, window);
            untilDrawn = untilDrawn || times.name == until;
        }
        if (untilDrawn && last && millisecondsBetween(*last, now) >= quiet) {
            status = 0;
            break;
        }
        if (millisecondsBetween(start, now) >= timeout + quiet)
            break;
        const double wait = last ? quiet - millisecondsBetween(*last, now) : 5;
        timeval tv{0, static_cast<suseconds_t>((wait > 5 ? 5 : wait) * 1000)};
        fd_set read;
        FD_ZERO(&read);
        FD_SET(connection, &read);
        select(connection + 1, &read, nullptr, nullptr, &tv);
    }
    std::vector<std::pair<Window, Drawn>> ordered(drawn.begin(), drawn.end());
    std::sort(ordered.begin(), ordered.end(),
              [](const auto& a, const auto& b) { return a.second.order < b.second.order; });
    // Windows without a name are the window manager's frames.
    for (const auto& [window, times] : ordered)
        if (!times.name.empty())
            std::printf("%s first %.1f last %.1f size %dx%d\n", times.name.c_str(),
                        millisecondsBetween(start, times.first), millisecondsBetween(start, times.last),
                        times.width, times.height);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    return status;
}
