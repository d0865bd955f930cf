// The GTK tests' main: every run (CTest starts one per test) gets a home folder of its own, so no
// test reads or writes another's settings, recent files or caches; then GTK starts on $DISPLAY.
#include "GtkTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    char home[] = "/tmp/kelvar-gtk-home-XXXXXX";
    if (!mkdtemp(home))
        return 1;
    const std::string h = home;
    setenv("HOME", home, 1);
    setenv("XDG_CONFIG_HOME", (h + "/.config").c_str(), 1);
    setenv("XDG_DATA_HOME", (h + "/.local/share").c_str(), 1);
    setenv("XDG_CACHE_HOME", (h + "/.cache").c_str(), 1);
    setenv("NO_AT_BRIDGE", "1", 1);
    setenv("GSETTINGS_BACKEND", "memory", 1);
    if (!GTEST_FLAG_GET(list_tests))
        kelvar::startGtk(&argc, &argv);
    const int result = RUN_ALL_TESTS();
    std::filesystem::remove_all(h);
    return result;
}
