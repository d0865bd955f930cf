// The About box and the help dialog: how they close, the rich text library around the help, and the
// help text streamed whole in pieces of the control's buffer.
#include "shell/HelpDialogs.h"

#include "tests/shell/ShellTestSupport.h"

#include <gtest/gtest.h>

#include <numeric>

namespace kelvar {
namespace {

using Calls = std::vector<std::string>;

using HelpDialogs = ShellTest;

struct Closing {
    const char* name;
    std::vector<DialogStep> steps;
    int result;
    bool ranOut;
};

void PrintTo(const Closing& c, std::ostream* out)
{
    *out << c.name;
}

class DialogClosing : public HelpDialogs, public testing::WithParamInterface<Closing> {};

TEST_P(DialogClosing, OkAndTheCloseBoxCloseAndEscapeDoesNot)
{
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

TEST_F(HelpDialogs, HelpLoadsTheLibraryForEachShowingAndStreamsTheWholeText)
{
    std::string text(1000, ' ');
    std::iota(text.begin(), text.end(), 'A'); // every piece distinct, so order shows
    fakes.resources.help = "{\\rtf1 " + text + "}";
    showHelp(shell);
    showHelp(shell);
    EXPECT_EQ(fakes.log.calls, (Calls{"load riched32.dll", "dialog 3000", "free library", "load riched32.dll",
                                      "dialog 3000", "free library"}));
    EXPECT_EQ(fakes.program.librariesLoaded, 0);
    for (const DialogRun& run : fakes.dialogs.runs) {
        EXPECT_EQ(run.id, IDD_MOUSE_AND_KEYBOARD);
        EXPECT_EQ(run.richText.at(IDC_HELP_TEXT), fakes.resources.help);
        EXPECT_EQ(run.faceColoured, std::vector<ControlId>{IDC_HELP_TEXT});
    }
}

TEST_F(HelpDialogs, MissingLibraryShowsAnErrorAndNoDialog)
{
    fakes.program.failLibrary = true;
    showHelp(shell);
    EXPECT_EQ(fakes.messageBoxes.shown,
              (std::vector<ShownMessage>{{"Unable to load riched32.dll!", "Error", MessageIcon::Error}}));
    EXPECT_TRUE(fakes.dialogs.runs.empty());
}

TEST(RtfStreamCallback, DeliversTheBytesInOrderInPiecesOfAtMostTheCapacity)
{
    const std::string text = "0123456789";
    RtfStreamState state{static_cast<std::uint32_t>(text.size()), text.data()};
    std::string received;
    char buffer[4];
    for (const std::int32_t capacity : {4, 0, -1, 3, 4}) {
        std::int32_t delivered = -7;
        EXPECT_EQ(rtfStreamCallback(state, buffer, capacity, delivered), 0);
        ASSERT_GE(delivered, 0);
        ASSERT_LE(delivered, std::max(capacity, 0));
        received.append(buffer, static_cast<std::size_t>(delivered));
    }
    EXPECT_EQ(received, text);
    EXPECT_EQ(state.bytesLeft, 0u);
    std::int32_t delivered = -7;
    rtfStreamCallback(state, buffer, 4, delivered);
    EXPECT_EQ(delivered, 0) << "nothing left ends the stream";
}

} // namespace
} // namespace kelvar
