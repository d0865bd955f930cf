// kelvar: the game on a GTK desktop. Exits with 255 when the first New-puzzle dialog is
// cancelled, as the Windows program ends with -1.
#include "frontend/gtk/GtkCommandLine.h"
#include "frontend/gtk/GtkPlatform.h"
#include "shell/ShellState.h"
#include "shell/Startup.h"

#include <gtk/gtk.h>

#include <cstdio>
#include <optional>

int main(int argc, char** argv)
{
    g_set_prgname("kelvar");
    if (const std::optional<int> exitCode = kelvar::readCommandLine(argc, argv))
        return *exitCode;
    if (!gtk_init_check(&argc, &argv)) {
        const char* display = g_getenv("DISPLAY");
        std::fprintf(stderr, "kelvar: cannot open the display%s%s\n", display ? " " : "",
                     display ? display : "");
        return 1;
    }
    g_set_application_name("Kelvar");
    kelvar::GtkPlatform platform(kelvar::defaultSettingsPath());
    kelvar::ShellState shell(platform.services());
    platform.attach(shell);
    return kelvar::runProgram(shell);
}
