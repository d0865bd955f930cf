// Print: the choices' dialog, the document handed to the printer, a failure's box and the chord
// rule of Ctrl+P.
#include "tests/shell/PlayingShell.h"

#include "resources/ResourceIds.h"
#include "shell/CellInput.h"
#include "shell/PrintCommand.h"

#include <gtest/gtest.h>

namespace kelvar {
namespace {

// Runs the print command through the shell with scripted dialog steps and reads back the documents
// the fake printer received. The fixture puts TwoRowBoard in play with entries and marks, and each
// test queues a dialog script before it sends the command, because the dialog runs inside that
// command. The last two tests do without the fixture: one needs a locked cell and a held Ctrl, the
// other a shell with no board.
class Print : public testing::Test {
protected:
    Print()
    {
        playing.fakes.resources.strings[IDS_PRINT_TITLE] = "Kelvar puzzle";
        playing.fakes.resources.strings[IDS_PRINT_SOLUTION] = "Solution";
        playing.fakes.resources.strings[IDS_PRINT_FAILED] = "The puzzle could not be printed";
        // The 7 at (2, 5) is not the answer there, which is 3, so a page of entries and a page of
        // answers cannot be mistaken for each other. It is also locked, to show that a lock leaves
        // no trace in print.
        playing.play(TwoRowBoard, {{P(1, 1), 3}, {P(2, 5), 7, true}}, P(1, 1));
        // Marks go on a cell without an entry, so that they are what the page has to show for it.
        playing.shell.app.currentBoard->setCellMarks(P(1, 2), digitBit(4) | digitBit(6));
    }

    // Opens Print and plays the dialog's steps.
    void print(std::vector<DialogStep> steps)
    {
        playing.fakes.dialogs.scripts.push_back(DialogScript{std::move(steps), {}});
        playing.perform(command(IDM_PRINT));
    }

    // Collects over the whole test, not just the last print.
    const std::vector<PrintDocument>& printed() const { return playing.fakes.printer.documents; }

    PlayingShell playing;
};

TEST_F(Print, PrintsTheBoardAsShownUnderItsCaption)
{
    print({DialogStep::press(OkButton)});
    ASSERT_EQ(playing.fakes.dialogs.runs.size(), 1u);
    EXPECT_EQ(playing.fakes.dialogs.runs[0].id, IDD_PRINT);
    EXPECT_TRUE(playing.fakes.dialogs.runs[0].checks[IDC_PRINT_ENTRIES]) << "entries by default";
    EXPECT_FALSE(playing.fakes.dialogs.runs[0].checks[IDC_PRINT_SOLUTION]);
    ASSERT_EQ(printed().size(), 1u);
    const PrintDocument& document = printed()[0];
    EXPECT_EQ(document.title, "Kelvar puzzle");
    ASSERT_EQ(document.pages.size(), 1u);
    // The size counts the clue row and the clue column too: two rows of digits make 3 rows.
    EXPECT_EQ(document.pages[0].caption, "Kelvar puzzle  3 x 7");
    const PrintBoard& board = document.pages[0].board;
    ASSERT_EQ(board.rows, 3);
    ASSERT_EQ(board.columns, 7);
    EXPECT_EQ(board.at(0, 0), PrintCell{PrintCellKind::Block});
    // The first number of a printed clue is the across sum and the second the down sum, with 0 for
    // none: 4\- becomes 0, 4 and -\16 becomes 16, 0.
    EXPECT_EQ(board.at(0, 1), (PrintCell{PrintCellKind::Clue, 0, 4}));
    EXPECT_EQ(board.at(1, 0), (PrintCell{PrintCellKind::Clue, 16, 0}));
    EXPECT_EQ(board.at(1, 1), (PrintCell{PrintCellKind::Digit, 0, 0, 3}));
    EXPECT_EQ(board.at(1, 2), (PrintCell{PrintCellKind::Digit, 0, 0, 0, digitBit(4) | digitBit(6)}));
    EXPECT_EQ(board.at(2, 5), (PrintCell{PrintCellKind::Digit, 0, 0, 7}));
    EXPECT_EQ(board.at(2, 6), (PrintCell{PrintCellKind::Digit}));
}

TEST_F(Print, TheChoicesGiveTheBareClueAndASolutionSheetAndAreKept)
{
    playing.shell.game.difficulty = PuzzleLevel::Medium;
    // Each click flips a box from its default, so entries go off and the solution goes on.
    print({DialogStep::click(IDC_PRINT_ENTRIES), DialogStep::click(IDC_PRINT_SOLUTION),
           DialogStep::press(OkButton)});
    ASSERT_EQ(printed().size(), 1u);
    const std::vector<PrintPage>& pages = printed()[0].pages;
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].caption, "Kelvar puzzle  3 x 7  Medium");
    EXPECT_EQ(pages[0].board.at(1, 1), PrintCell{PrintCellKind::Digit}) << "no entry";
    EXPECT_EQ(pages[0].board.at(1, 2), PrintCell{PrintCellKind::Digit}) << "no marks";
    EXPECT_EQ(pages[1].caption, "Solution");
    // The zeros stand for the clue cells in columns 0 and 4, which carry no digit.
    const int answers[2][7] = {{0, 3, 5, 8, 0, 1, 2}, {0, 1, 8, 9, 0, 3, 1}};
    for (int r = 1; r <= 2; ++r)
        for (int c = 0; c < 7; ++c)
            EXPECT_EQ(pages[1].board.at(r, c).digit, answers[r - 1][c]) << r << "," << c;
    // Pressing only OK leaves the boxes as the dialog opened them, so this run shows what was kept
    // from the first.
    print({DialogStep::press(OkButton)});
    ASSERT_EQ(playing.fakes.dialogs.runs.size(), 2u);
    EXPECT_FALSE(playing.fakes.dialogs.runs[1].checks[IDC_PRINT_ENTRIES]);
    EXPECT_TRUE(playing.fakes.dialogs.runs[1].checks[IDC_PRINT_SOLUTION]);
}

TEST_F(Print, CancelOrTheCloseBoxPrintsNothingAndKeepsTheChoices)
{
    // The solution box is ticked and then cancelled. If that tick were kept, the last print would
    // have two pages instead of one.
    print({DialogStep::click(IDC_PRINT_SOLUTION), DialogStep::press(CancelButton)});
    print({DialogStep::close()});
    EXPECT_TRUE(printed().empty());
    print({DialogStep::press(OkButton)});
    ASSERT_EQ(printed().size(), 1u);
    EXPECT_EQ(printed()[0].pages.size(), 1u);
}

TEST_F(Print, AFailureIsShownWithTheSystemsReason)
{
    playing.fakes.printer.failure = "no printer";
    print({DialogStep::press(OkButton)});
    ASSERT_EQ(playing.fakes.messageBoxes.shown.size(), 1u);
    EXPECT_EQ(playing.fakes.messageBoxes.shown[0].text, "The puzzle could not be printed: no printer");
    EXPECT_EQ(playing.fakes.messageBoxes.shown[0].icon, MessageIcon::Error);
}

TEST(PrintChord, TheCtrlOfCtrlPIsTakenBackBeforePrinting)
{
    PlayingShell playing;
    playing.play(TwoRowBoard, {{P(1, 1), 3, true}}, P(1, 1));
    // Pressing Ctrl alone already toggles the lock of the active cell, before the P of the chord
    // arrives.
    playing.perform(key(Key::Control, {Key::Control})); // unlocks: a chord step
    ASSERT_FALSE(playing.cell(P(1, 1)).flags & CellLocked);
    playing.fakes.dialogs.scripts.push_back(DialogScript{{DialogStep::press(CancelButton)}, {}});
    // The command comes with Ctrl still down, which is how it differs from Print chosen from the
    // menu. The dialog is cancelled, so the lock has to come back even when nothing is printed.
    playing.perform({PlayEvent::Command, IDM_PRINT, 0, ModifierKeys::None, {Key::Control}});
    EXPECT_TRUE(playing.cell(P(1, 1)).flags & CellLocked);
    // The unlocking leaves no step behind, so a later undo does not meet a change the player never
    // meant.
    EXPECT_FALSE(playing.shell.history.canUndo());
}

TEST(PrintWithoutABoard, DoesNothing)
{
    ShellFakes fakes;
    ShellState shell{fakes.services};
    // No dialog is scripted, since the command has to stop before it asks for one.
    onCommand(shell, IDM_PRINT);
    EXPECT_TRUE(fakes.dialogs.runs.empty());
    EXPECT_TRUE(fakes.printer.documents.empty());
}

} // namespace
} // namespace kelvar
