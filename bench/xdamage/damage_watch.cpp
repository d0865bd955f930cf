// Waits for a window to be painted as the X server itself reports it (XDamage): optionally sends
// a key through XTest first, then prints the milliseconds from then to the last damage that meets
// the given rectangle of the window, once that has been followed by a quiet time without any.
//   damage_watch WINDOW LEFT TOP WIDTH HEIGHT [--key KEYSYM] [--quiet MS] [--timeout MS]
// Exit code 0 with the figure on stdout; 1 when no damage settled within the timeout; 2 for a bad
// command line or display.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <sys/select.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

struct Area {
    int left, top, width, height;

    bool meets(const XRectangle& r) const
    {
        return r.x < left + width && left < r.x + r.width && r.y < top + height && top < r.y + r.height;
    }
};

int usage()
{
    std::fputs("usage: damage_watch WINDOW LEFT TOP WIDTH HEIGHT [--key KEYSYM] [--quiet MS] [--timeout MS]\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 6)
        return usage();
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const Area area{std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5])};
    std::optional<std::string> key;
    double quiet = 100, timeout = 10000;
    for (int i = 6; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "--key")
            key = argv[i + 1];
        else if (name == "--quiet")
            quiet = std::atof(argv[i + 1]);
        else if (name == "--timeout")
            timeout = std::atof(argv[i + 1]);
        else
            return usage();
    }
    Display* display = XOpenDisplay(nullptr);
    int damageEvents = 0, damageErrors = 0, xtestEvent = 0, xtestError = 0, major = 0, minor = 0;
    if (!display || !XDamageQueryExtension(display, &damageEvents, &damageErrors) ||
        !XTestQueryExtension(display, &xtestEvent, &xtestError, &major, &minor)) {
        std::fputs("damage_watch: no display with the DAMAGE and XTEST extensions\n", stderr);
        return 2;
    }
    const Damage damage = XDamageCreate(display, window, XDamageReportRawRectangles);
    XSync(display, False);
    if (key) {
        const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(key->c_str()));
        if (!code) {
            std::fprintf(stderr, "damage_watch: no key %s\n", key->c_str());
            return 2;
        }
        XTestFakeKeyEvent(display, code, True, CurrentTime);
        XTestFakeKeyEvent(display, code, False, CurrentTime);
    }
    XFlush(display);
    const Clock::time_point start = Clock::now();
    std::optional<Clock::time_point> last;
    const int connection = ConnectionNumber(display);
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == damageEvents + XDamageNotify &&
                area.meets(reinterpret_cast<XDamageNotifyEvent&>(event).area))
                last = Clock::now();
        }
        const Clock::time_point now = Clock::now();
        if (last && millisecondsBetween(*last, now) >= quiet) {
            std::printf("%.1f\n", millisecondsBetween(start, *last));
            XDamageDestroy(display, damage);
            XCloseDisplay(display);
            return 0;
        }
        if (millisecondsBetween(start, now) >= timeout + quiet)
            return 1;
        const double wait = last ? quiet - millisecondsBetween(*last, now) : 5;
        timeval tv{0, static_cast<suseconds_t>(wait * 1000)};
        fd_set read;
        FD_ZERO(&read);
        FD_SET(connection, &read);
        select(connection + 1, &read, nullptr, nullptr, &tv);
    }
}
