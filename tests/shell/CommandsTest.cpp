// The commands of the Game, Settings and Help menus, and what follows each: a new board is fitted
// and repainted whole.
#include "shell/CellInput.h"

#include "TestFolder.h"
#include "tests/shell/ShellTestSupport.h"

#include <gtest/gtest.h>

namespace kelvar {
namespace {

// Each test starts with a puzzle in play and an empty call log. Commands are sent through
// onCommand() as the menu would send them, and the fakes then show what followed.
class Commands : public ShellTest {
protected:
    void SetUp() override
    {
        putPuzzleInPlay(shell);
        // Putting the puzzle in play may leave entries of its own, and expectNothingHappened()
        // needs a log that holds only the command's.
        fakes.log.calls.clear();
    }
    // The kinds of the board's cells, row by row.
    std::vector<std::int32_t> boardKinds() const
    {
        std::vector<std::int32_t> kinds;
        const Board& board = *shell.app.currentBoard;
        for (std::int16_t r = 0; r < board.rowCount; ++r)
            for (std::int16_t c = 0; c < board.columnCount; ++c)
                kinds.push_back(board.kindAt({r, c}));
        return kinds;
    }
    // Exactly one repaint is expected, so a test that runs a second command has to clear the list
    // of invalidations before it.
    void expectFittedAndRepainted()
    {
        const Rect& board = shell.app.currentBoard->boardRect;
        EXPECT_EQ(fakes.window.clientSize(), (Size{board.width(), board.height()}));
        EXPECT_EQ(fakes.window.clientInvalidations, std::vector<bool>{true});
    }
    // Covers each way in which a command could show an effect: calls logged, the window moved or
    // repainted, a file asked for, or the window told to close.
    void expectNothingHappened()
    {
        EXPECT_TRUE(fakes.log.calls.empty());
        EXPECT_TRUE(fakes.window.moves.empty());
        EXPECT_TRUE(fakes.window.clientInvalidations.empty());
        EXPECT_TRUE(fakes.fileDialogs.asked.empty());
        EXPECT_EQ(fakes.window.closesPosted, 0);
    }
};

TEST_F(Commands, NewOpensTheDialogWithoutAutoStartThenFitsAndRepaints)
{
    // The flag is set beforehand so that the command has to drop it. Otherwise a run could begin
    // by itself before OK is pressed.
    shell.dialogFlags = AutoStart;
    fakes.settings.key = smallBoardSettings(5, 7);
    fakes.dialogs.scripts.push_back({{DialogStep::press(OkButton)}, {}});
    onCommand(shell, IDM_NEW);
    EXPECT_EQ(fakes.dialogs.runs.size(), 1u);
    EXPECT_EQ(fakes.dialogs.runs[0].result, DialogOk);
    // Seven columns from the settings and one for the clues at the left edge.
    EXPECT_EQ(shell.app.currentBoard->columnCount, 8);
    expectFittedAndRepainted();
}

// No script is queued, so the dialog ends as cancelled and the old board stays.
TEST_F(Commands, NewCancelledStillFitsAndRepaints)
{
    // A frame that does not match the board, so that the client size checked at the end can come
    // only from fitting the window.
    fakes.window.frame = {0, 0, 400, 400};
    onCommand(shell, IDM_NEW);
    EXPECT_EQ(fakes.dialogs.runs.at(0).result, DialogCancel);
    EXPECT_EQ(fakes.dialogs.runs[0].pumps, 0) << "no run started by itself";
    expectFittedAndRepainted();
}

TEST_F(Commands, FillAgainAfterAStoppedRunRefillsThePatternOnScreen)
{
    // Taken before the dialog opens, because the stopped run works on a layout of its own that
    // Fill Again must not pick up.
    const std::vector<std::int32_t> pattern = boardKinds();
    fakes.settings.key = stallingSettings();
    // The clock reading serves as the seed of the run, and with these settings this one keeps it
    // from finishing before Cancel stops it.
    fakes.clock.now = StallingSeeds[0];
    fakes.dialogs.scripts.push_back({{DialogStep::press(OkButton), DialogStep::press(CancelButton)},
                                     {{50, {DialogStep::press(CancelButton)}}}});
    onCommand(shell, IDM_NEW);
    // New has already repainted once, and the helper below accepts a single repaint.
    fakes.window.clientInvalidations.clear();

    onCommand(shell, IDM_FILL_AGAIN);
    // A refill changes the digits and clue sums but not which cells are blocks, clues or digits.
    EXPECT_EQ(boardKinds(), pattern);
    expectFittedAndRepainted();
}

TEST_F(Commands, FillAgainAndTemplatesKeepThePuzzlesLevelOrSayNoneFits)
{
    TestFolder folder;
    // The header gives rows and columns, then X marks a block and 0 a cell to fill.
    TestFolder::write(folder.path("square.txt"), "4 4 0 X\nX00X\n0000\n0000\nX00X\n");
    TestFolder::write(folder.path("rows.txt"), "4 9 0 X\nXXXXXXXXX\n000000000\n000000000\nXXXXXXXXX\n");
    shell.app.puzzleLevel = PuzzleLevel::Medium;
    // A sequence whose first two fills of the square both have a medium puzzle.
    shell.app.random.seed(1);
    fakes.fileDialogs.answer = folder.path("square.txt");
    onCommand(shell, IDM_NEW_FROM_TEMPLATE);
    expectBoardAtLevel(*shell.app.currentBoard, PuzzleLevel::Medium);

    fakes.window.clientInvalidations.clear();
    onCommand(shell, IDM_FILL_AGAIN);
    expectFittedAndRepainted();
    expectBoardAtLevel(*shell.app.currentBoard, PuzzleLevel::Medium);
    EXPECT_TRUE(fakes.messageBoxes.shown.empty());

    // A pattern that no filling makes unique: the box, and the puzzle stays, by either command.
    shell.app.puzzleLevel = PuzzleLevel::Unique;
    // Two full rows of nine stand one above the other. Both sum to 45, so swapping them keeps each
    // row and column sum and always gives a second solution.
    fakes.fileDialogs.answer = folder.path("rows.txt");
    // The address is kept to show later that the same board object is still in play, not an equal
    // copy.
    const Board* before = shell.app.currentBoard.get();
    onCommand(shell, IDM_NEW_FROM_TEMPLATE);
    // The refused template left the square as the current layout, which can be filled. The pattern
    // is therefore put in by hand, so that Fill Again meets it too.
    auto rows = std::make_unique<LayoutGrid>(4, 9);
    // One entry for each of the 4 x 9 cells, with 1 for a block. Clearing 9 to 26 opens the two
    // middle rows, the same pattern as in rows.txt.
    std::vector<std::uint8_t> pattern(36, 1);
    std::fill(pattern.begin() + 9, pattern.begin() + 27, 0);
    ASSERT_TRUE(rows->applyTemplate(pattern, nullptr));
    shell.app.currentLayout = std::move(rows);
    fakes.window.clientInvalidations.clear();
    onCommand(shell, IDM_FILL_AGAIN);
    const ShownMessage box{"No puzzle of this difficulty fits this pattern", "Error", MessageIcon::Error};
    // Two equal boxes, one from each command.
    EXPECT_EQ(fakes.messageBoxes.shown, (std::vector<ShownMessage>{box, box}));
    EXPECT_EQ(shell.app.currentBoard.get(), before);
    EXPECT_TRUE(fakes.window.clientInvalidations.empty()) << "Fill Again left the board alone";
}

TEST_F(Commands, UnknownCommandsDoNothing)
{
    for (const CommandId id : std::initializer_list<CommandId>{0, 999, 3000})
        onCommand(shell, id);
    expectNothingHappened();
}

TEST_F(Commands, ExitAsksTheWindowToClose)
{
    onCommand(shell, IDM_EXIT);
    EXPECT_EQ(fakes.window.closesPosted, 1);
}

// The second half cancels the file dialog: no template is loaded, yet the window is still fitted
// and repainted.
TEST_F(Commands, TemplateFromFileIsLoadedThenFittedAndRepaintedWhateverTheResult)
{
    TestFolder folder;
    TestFolder::write(folder.path("t.txt"), "2 3 0 X\n000\n000\n");
    fakes.fileDialogs.answer = folder.path("t.txt");
    onCommand(shell, IDM_NEW_FROM_TEMPLATE);
    // The template's three columns and the clue column.
    EXPECT_EQ(shell.app.currentBoard->columnCount, 4);
    expectFittedAndRepainted();

    fakes.fileDialogs.answer.reset();
    fakes.window.clientInvalidations.clear();
    onCommand(shell, IDM_NEW_FROM_TEMPLATE);
    EXPECT_EQ(fakes.fileDialogs.asked.size(), 2u);
    expectFittedAndRepainted();
}

TEST_F(Commands, SaveTemplateWritesTheBoardsPattern)
{
    TestFolder folder;
    fakes.fileDialogs.answer = folder.path("saved.txt");
    onCommand(shell, IDM_SAVE_TEMPLATE);
    // Compared byte for byte, including the carriage return that follows each line feed.
    EXPECT_EQ(TestFolder::contents(folder.path("saved.txt")),
              "4 4 0 X\r\n\rX00X\r\n\r0000\r\n\r0000\r\n\rX00X\r\n\r");
    EXPECT_TRUE(fakes.window.clientInvalidations.empty());
}

// The fixture already has a puzzle in play, so this test needs a shell of its own without one.
TEST_F(Commands, BoardCommandsWithoutAPuzzleDoNothing)
{
    ShellFakes empty;
    ShellState fresh(empty.services);
    onCommand(fresh, IDM_SAVE_TEMPLATE);
    onCommand(fresh, IDM_FILL_AGAIN);
    EXPECT_TRUE(empty.fileDialogs.asked.empty());
    EXPECT_TRUE(empty.window.clientInvalidations.empty());
}

TEST_F(Commands, AboutAndHelpOpenTheirDialogs)
{
    onCommand(shell, IDM_ABOUT);
    onCommand(shell, IDM_MOUSE_AND_KEYBOARD);
    EXPECT_EQ(fakes.log.calls, (std::vector<std::string>{"dialog 2000", "dialog 3000"}));
}

struct SwitchToggle {
    CommandId command;
    AppFlags bit;
};

// Commands is already a GoogleTest fixture, so only the parameter interface is added.
// TestWithParam would bring in the test base class a second time.
class SwitchCommands : public Commands, public testing::WithParamInterface<SwitchToggle> {};

TEST_P(SwitchCommands, TurnTheSwitchToTheOppositeOfItsCheckMark)
{
    const auto [command, bit] = GetParam();
    // The other switch starts on and must stay on through each toggle, which catches a command
    // that overwrites the flags instead of changing its own bit.
    const AppFlags other = (TrackMouse | AutoLock) & ~bit;
    shell.app.appFlags = other;
    onCommand(shell, command);
    EXPECT_EQ(shell.app.appFlags, other | bit);
    EXPECT_TRUE(fakes.settingsMenu.isItemChecked(command));
    onCommand(shell, command);
    EXPECT_EQ(shell.app.appFlags, other);
    EXPECT_FALSE(fakes.settingsMenu.isItemChecked(command));

    // The mark decides, not the bit.
    shell.app.appFlags |= bit;
    // The mark is off while the bit was just set by hand. Going by the mark turns the switch on
    // and leaves the bit set, whereas flipping the bit would have cleared it.
    onCommand(shell, command);
    EXPECT_EQ(shell.app.appFlags, other | bit);
    EXPECT_TRUE(fakes.settingsMenu.isItemChecked(command));
    EXPECT_TRUE(fakes.log.calls.empty()) << "nothing is saved before the end";
}

INSTANTIATE_TEST_SUITE_P(Switches, SwitchCommands,
                         testing::Values(SwitchToggle{IDM_TRACK_MOUSE, TrackMouse},
                                         SwitchToggle{IDM_AUTO_LOCK, AutoLock}));

} // namespace
} // namespace kelvar
