// The About box and the help dialog: how they close, and the help text whole as the help's document.
#include "shell/HelpDialogs.h"

#include "tests/shell/ShellTestSupport.h"

#include <gtest/gtest.h>

#include <numeric>

namespace kelvar {
namespace {

using Calls = std::vector<std::string>;

using HelpDialogs = ShellTest;

// One way of pressing through a dialog and how it should end. ranOut is true when the steps are
// used up with the dialog still open; the result is DialogCancel then too, so only ranOut tells
// Escape from the close box.
struct Closing {
    const char* name;
    std::vector<DialogStep> steps;
    int result;
    bool ranOut;
};

// GoogleTest finds this by argument lookup and prints the name in place of the raw bytes of the
// struct.
void PrintTo(const Closing& c, std::ostream* out)
{
    *out << c.name;
}

class DialogClosing : public HelpDialogs, public testing::WithParamInterface<Closing> {};

TEST_P(DialogClosing, OkAndTheCloseBoxCloseAndEscapeDoesNot)
{
    // One copy of the steps for each of the two dialogs opened below.
    fakes.dialogs.scripts = {{GetParam().steps, {}}, {GetParam().steps, {}}};
    showAbout(shell);
    showHelp(shell);
    ASSERT_EQ(fakes.dialogs.runs.size(), 2u);
    for (const DialogRun& run : fakes.dialogs.runs) {
        EXPECT_EQ(run.result, GetParam().result) << run.id;
        EXPECT_EQ(run.ranOutOfSteps, GetParam().ranOut) << run.id;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, DialogClosing,
    testing::Values(Closing{"Ok", {DialogStep::press(OkButton)}, DialogOk, false},
                    Closing{"CloseBox", {DialogStep::close()}, DialogCancel, false},
                    Closing{"EscapeLeavesItOpen", {DialogStep::press(CancelButton)}, DialogCancel, true},
                    Closing{"EscapeThenOk",
                            {DialogStep::press(CancelButton), DialogStep::press(OkButton)},
                            DialogOk,
                            false}),
    CaseName());

TEST_F(HelpDialogs, AboutIsDialog2000)
{
    showAbout(shell);
    EXPECT_EQ(fakes.log.calls, Calls{"dialog 2000"});
}

TEST_F(HelpDialogs, HelpIsDialog3000ShowingTheWholeHelpTextInItsView)
{
    std::string text(1000, ' ');
    // The count wraps around in char, so 1000 characters take in every byte value. The zero byte,
    // 191 places after 'A', would cut short a text handled as a C string.
    std::iota(text.begin(), text.end(), 'A');
    fakes.resources.help = "{\\rtf1 " + text + "}";
    showHelp(shell);
    // Opened twice, because each opening has to load the document again.
    showHelp(shell);
    EXPECT_EQ(fakes.log.calls, (Calls{"dialog 3000", "dialog 3000"}));
    for (const DialogRun& run : fakes.dialogs.runs) {
        EXPECT_EQ(run.id, IDD_MOUSE_AND_KEYBOARD);
        EXPECT_EQ(run.documents, (std::map<ControlId, std::string>{{IDC_HELP_TEXT, fakes.resources.help}}));
    }
}

} // namespace
} // namespace kelvar
