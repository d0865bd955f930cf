// The texts for the player list what the programs do: the manual page kelvar(6) and the zip's
// README.txt name every key of the accelerator table in their key lists, and exactly the settings
// that a run writes.
#include "platform/UiModel.h"
#include "resources/ResourceIds.h"
#include "shell/CellInput.h"
#include "shell/ShellState.h"
#include "shell/Startup.h"
#include "tests/shell/ShellFakes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

namespace kelvar {
namespace {

std::string fileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << "cannot read " << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The text from the line that starts with first up to the next line that starts with end (a blank
// line for "\n"), or to the end.
std::string section(const std::string& text, const std::string& first, const std::string& end)
{
    const std::size_t start = text.find("\n" + first);
    EXPECT_NE(start, std::string::npos) << "no line starting " << first;
    if (start == std::string::npos)
        return {};
    const std::size_t stop = text.find("\n" + end, start + 1);
    return text.substr(start, stop == std::string::npos ? std::string::npos : stop - start);
}

// Without troff's font changes (\fR, \fP, ...) and its escaped minus signs.
std::string plainTroff(std::string text)
{
    text = std::regex_replace(text, std::regex(R"(\\f[RBIP])"), "");
    return std::regex_replace(text, std::regex(R"(\\-)"), "-");
}

// "Ctrl+Shift+Z", "F5": an accelerator as the documents and the menus write it.
std::string keyText(const ui::Accelerator& accelerator)
{
    std::string text;
    if (holds(accelerator.modifiers, ModifierKeys::Control))
        text += "Ctrl+";
    if (holds(accelerator.modifiers, ModifierKeys::Shift))
        text += "Shift+";
    if (holds(accelerator.modifiers, ModifierKeys::Alt))
        text += "Alt+";
    const auto at = [&](Key first) { return static_cast<int>(accelerator.key) - static_cast<int>(first); };
    if (accelerator.key >= Key::A && accelerator.key <= Key::Z)
        text += static_cast<char>('A' + at(Key::A));
    else if (accelerator.key >= Key::F1 && accelerator.key <= Key::F12)
        text += "F" + std::to_string(1 + at(Key::F1));
    else if (accelerator.key >= Key::Digit0 && accelerator.key <= Key::Digit9)
        text += static_cast<char>('0' + at(Key::Digit0));
    else if (accelerator.key >= Key::NumPad0 && accelerator.key <= Key::NumPad9)
        text += "Num " + std::to_string(at(Key::NumPad0));
    else if (accelerator.key == Key::Plus || accelerator.key == Key::Minus)
        text += accelerator.key == Key::Plus ? "Plus" : "Minus";
    else if (accelerator.key == Key::Add || accelerator.key == Key::Subtract)
        text += accelerator.key == Key::Add ? "Num +" : "Num -";
    else
        ADD_FAILURE() << "an accelerator on a key this test cannot name";
    return text;
}

// The accelerators that the text does not name as a whole key.
std::set<std::string> keysMissingFrom(const std::string& keyList)
{
    std::set<std::string> missing;
    for (const ui::Accelerator& accelerator : ui::model().accelerators) {
        const std::string key = keyText(accelerator);
        const std::regex whole("(^|[^A-Za-z0-9+])" + std::regex_replace(key, std::regex(R"(\+)"), R"(\+)") +
                               "($|[^A-Za-z0-9+])");
        if (!std::regex_search(keyList, whole))
            missing.insert(key);
    }
    return missing;
}

// The "quoted" names in the text.
std::set<std::string> quotedNames(const std::string& text)
{
    std::set<std::string> names;
    const std::regex quoted("\"([^\"\\n]+)\"");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), quoted); it != std::sregex_iterator(); ++it)
        names.insert((*it)[1]);
    return names;
}

// The names of the values that a run writes when every setting has been used: a first puzzle
// made, Show Combinations, the drawing aids, Continue at Start and Show Clock turned on, a zoom
// chosen and Fit to Window turned on.
std::set<std::string> writtenSettings()
{
    ShellFakes fakes;
    ShellState shell{fakes.services};
    fakes.program.whileRunning = [&] {
        for (const CommandId id :
             {IDM_SHOW_COMBINATIONS, IDM_HIGHLIGHT_FIELDS, IDM_ERROR_MARKS_WITHOUT_COLOUR,
              IDM_CONTINUE_AT_START, IDM_SHOW_CLOCK, IDM_ZOOM_IN, IDM_FIT_TO_WINDOW})
            onCommand(shell, id);
    };
    EXPECT_EQ(runProgram(shell, fakes.program.messageLoop()), 0);
    std::set<std::string> names;
    if (fakes.settings.key)
        for (const auto& [name, value] : *fakes.settings.key)
            names.insert(name);
    return names;
}

const std::string manPage = plainTroff(fileText(KELVAR_SOURCE_DIR "/packaging/man/kelvar.6"));
const std::string readme = fileText(KELVAR_SOURCE_DIR "/packaging/windows/README.txt");

TEST(Documents, KeyListsNameEveryAccelerator)
{
    EXPECT_EQ(keysMissingFrom(section(manPage, ".SS Keys and mouse", ".S")), std::set<std::string>{})
        << "kelvar.6";
    EXPECT_EQ(keysMissingFrom(section(readme, "Keys and mouse\n", "\n")), std::set<std::string>{})
        << "README.txt";
}

TEST(Documents, SettingsAreTheValuesARunWrites)
{
    const std::set<std::string> written = writtenSettings();
    EXPECT_TRUE(written.contains("Show Combinations") && written.contains("Show Clock") &&
                written.contains("Window Width"))
        << "the run did not use every setting";
    const std::string manSettings =
        section(section(manPage, ".SH FILES", ".SH"), ".I $XDG_CONFIG_HOME", ".TP");
    EXPECT_EQ(quotedNames(manSettings), written) << "kelvar.6";
    // Beside them Kelvar.exe keeps its file dialogs' folder, a value of the Windows front end's own.
    std::set<std::string> writtenOnWindows = written;
    writtenOnWindows.insert("Last Folder");
    const std::string readmeSettings = section(readme, "Settings\n", "\n");
    EXPECT_EQ(quotedNames(readmeSettings), writtenOnWindows) << "README.txt";
}

} // namespace
} // namespace kelvar
