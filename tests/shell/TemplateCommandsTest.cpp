// Save Template and loading a template on the application state, through fake dialogs.
#include "FailingTargets.h"
#include "TestFolder.h"

#include "shell/TemplateCommands.h"
#include "template/TemplateWriter.h"
#include "tests/board/BoardTestSupport.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/support/RecordingFileDialogs.h"
#include "tests/support/RecordingMessageBoxes.h"
#include "tests/support/RecordingServices.h"
#include "tests/template/TemplateTestBytes.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kelvar {
namespace {

// Both dialogs must offer the same filters in this order, since the recorded requests are compared
// whole.
const std::vector<std::pair<std::string, std::string>> Filters = {{"Text Files (*.txt)", "*.txt"},
                                                                  {"All Files (*.*)", "*.*"}};
// The first field tells a save from an open. Saving asks before overwriting and needs just the
// folder to exist, whereas opening needs the file itself.
const AskedDialog SaveDialog{true, "Save Template As", Filters,
                             OverwritePrompt | PathMustExist | NoReadOnlyReturn, "txt"};
const AskedDialog OpenDialog{false, "Choose Template", Filters, PathMustExist | FileMustExist, "txt"};

// A header with the row and column counts, then one line a row, X for a block and 0 for a digit
// cell. Each line ends in \r\n\r, and saving must reproduce these bytes exactly. Loading also
// takes plain \n, as the templates written further down show.
const std::string Example = "4 4 0 X\r\n\rX00X\r\n\r0000\r\n\r0000\r\n\rX00X\r\n\r";
// The example filled from a fresh random source, as kelvar-puzzle --seed 1 prints it.
const std::vector<std::string> ExampleBoard = {
    "# # 27\\- 24\\- #", "# 17\\11 4 7 8\\-", "-\\28 8 9 5 6", "-\\22 9 8 3 2", "# -\\15 6 9 #",
};

// Returns a copy, so a pattern taken before a load can still be compared after that load has
// replaced the layout.
std::vector<std::uint8_t> cellsOf(const LayoutGrid& layout)
{
    return patternOf(layout).cells;
}

// loadTemplate over the fakes, which complete before the call returns: whether it loaded.
bool loadNow(AppState& state, const TemplatePlatform& platform, PuzzleLevel level = PuzzleLevel::Any)
{
    // Empty means that the callback did not run, which is not the same as a load that answered
    // false. The lambda refers to this local, so it must not be called after loadNow has returned.
    std::optional<bool> result;
    loadTemplate(state, platform, level, [&result](bool loaded) { result = loaded; });
    EXPECT_TRUE(result.has_value()) << "the load did not complete";
    return result.value_or(false);
}

// services is built from the three fakes, and members are initialized in the order of declaration,
// so it has to stay last.
struct RecordingTemplatePlatform {
    RecordingFileDialogs fileDialogs;
    RecordingMessageBoxes messageBoxes;
    RecordingResources resources;
    TemplatePlatform services{fileDialogs, messageBoxes, resources};
};

// Each test gets a new folder, application state and set of fakes, so the random source starts
// afresh and the first load of the example gives ExampleBoard.
class TemplateCommands : public testing::Test {
protected:
    // Compares the current board with one written as rows. It suits a puzzle not yet played on, as
    // each digit cell must hold EmptyValue. There must be a current board, because it is
    // dereferenced unchecked.
    void expectBoard(const std::vector<std::string>& rows)
    {
        const std::unique_ptr<Board> expected = boardFromRows(rows);
        const Board& actual = *board.state.currentBoard;
        // A failed size check leaves the helper here, so that the loops don't read cells that one
        // of the boards lacks.
        ASSERT_EQ(actual.rowCount, expected->rowCount);
        ASSERT_EQ(actual.columnCount, expected->columnCount);
        for (std::int16_t r = 0; r < actual.rowCount; ++r)
            for (std::int16_t c = 0; c < actual.columnCount; ++c) {
                const BoardCell got = actual.getCell(CellPos{r, c});
                const BoardCell want = expected->getCell(CellPos{r, c});
                EXPECT_EQ(got.kind, want.kind) << r << "," << c;
                if (want.kind == DigitCell) {
                    EXPECT_EQ(got.answer, want.answer) << r << "," << c;
                    EXPECT_EQ(got.value, EmptyValue) << r << "," << c;
                } else if (want.kind == ClueCell) {
                    EXPECT_EQ(got.horzSum, want.horzSum) << r << "," << c;
                    EXPECT_EQ(got.vertSum, want.vertSum) << r << "," << c;
                }
            }
    }
    // Puts ExampleBoard in play through a real load, then forgets the dialog it opened so that a
    // test sees just its own requests. The dialogs' answer stays on example.txt until a test
    // changes it.
    void loadExample()
    {
        TestFolder::write(folder.path("example.txt"), Example);
        platform.fileDialogs.answer = folder.path("example.txt");
        ASSERT_TRUE(loadNow(board.state, platform.services));
        platform.fileDialogs.asked.clear();
    }

    TestFolder folder;
    RecordingPlatform board;
    RecordingTemplatePlatform platform;
};

TEST_F(TemplateCommands, LoadMakesTheFilledTemplateTheCurrentPuzzle)
{
    // A smaller puzzle is in play first, so the checks below show that the load replaced it.
    board.play(boardFromRows({"# 3\\-", "-\\3 3"}));
    const std::string file = folder.path("example.txt");
    TestFolder::write(file, Example);
    platform.fileDialogs.answer = file;

    EXPECT_TRUE(loadNow(board.state, platform.services));
    EXPECT_EQ(platform.fileDialogs.asked, std::vector<AskedDialog>{OpenDialog});
    EXPECT_EQ(platform.messageBoxes.shown, std::vector<ShownMessage>{});
    ASSERT_NE(board.state.currentLayout, nullptr);
    EXPECT_EQ(cellsOf(*board.state.currentLayout), patternFrom(4, 4,
                                                               "X00X0000"
                                                               "0000X00X")
                                                       .cells);
    // In these rows the vertical sum stands before the backslash and the horizontal one after it.
    // The clue 17\11 has 8 and 9 below it and 4 and 7 to its right.
    expectBoard(ExampleBoard);
    // Cell (1, 1) is a clue, so (1, 2) is the first digit cell in reading order.
    EXPECT_EQ(board.state.activePos, (CellPos{1, 2}));
}

// The clue row and column are dropped, turning the 5 x 5 board into a 4 x 4 pattern. The last row,
// "-\15 6 9 #", becomes X00X: its clue and its plain block are written alike.
TEST_F(TemplateCommands, SaveWritesTheBoardPatternWithCluesAndBlocksAsBlocks)
{
    board.play(boardFromRows(ExampleBoard));
    const std::string file = folder.path("saved.txt");
    platform.fileDialogs.answer = file;

    saveTemplate(board.state, platform.services);
    EXPECT_EQ(platform.fileDialogs.asked, std::vector<AskedDialog>{SaveDialog});
    EXPECT_EQ(platform.messageBoxes.shown, std::vector<ShownMessage>{});
    EXPECT_EQ(TestFolder::contents(file), Example);
}

// The fake gives the same answer to both dialogs, so the file just saved is the one loaded. The
// second load continues the random source where the first left it, which is why the digits change
// while the pattern stays.
TEST_F(TemplateCommands, SavedTemplateLoadsBackWithTheSamePatternAndNewDigits)
{
    loadExample();
    const std::vector<std::uint8_t> pattern = cellsOf(*board.state.currentLayout);
    const std::string file = folder.path("again.txt");
    platform.fileDialogs.answer = file;
    saveTemplate(board.state, platform.services);

    ASSERT_TRUE(loadNow(board.state, platform.services));
    EXPECT_EQ(cellsOf(*board.state.currentLayout), pattern);
    EXPECT_EQ(platform.messageBoxes.shown, std::vector<ShownMessage>{});
    const std::unique_ptr<Board> first = boardFromRows(ExampleBoard);
    int newDigits = 0;
    for (std::int16_t r = 1; r < first->rowCount; ++r)
        for (std::int16_t c = 1; c < first->columnCount; ++c) {
            const CellPos pos{r, c};
            // Counts the digit cells whose answer changed. One is enough, as some cells may draw
            // the same digit again.
            newDigits += first->kindAt(pos) == DigitCell &&
                         board.state.currentBoard->getCell(pos).answer != first->getCell(pos).answer;
        }
    EXPECT_GT(newDigits, 0);
}

TEST_F(TemplateCommands, RefusedTemplateShowsItsMessageAndChangesNothing)
{
    loadExample();
    const Board* boardBefore = board.state.currentBoard.get();
    const LayoutGrid* layoutBefore = board.state.currentLayout.get();
    const CellPos activeBefore = board.state.activePos;
    // A copy of the generator as it stands before the refused loads. The two give the same next
    // number below only if the loads drew none from the original.
    RandomSource random = board.state.random;

    const std::string bad = folder.path("bad.txt");
    // In the third row, X0XX, the single 0 stands between blocks and makes a field of one cell,
    // below the smallest size of 2.
    TestFolder::write(bad, "4 4 0 X\nX00X\n0000\nX0XX\nX00X\n");
    for (const std::string& file : {bad, folder.path("missing.txt")}) {
        platform.fileDialogs.answer = file;
        EXPECT_FALSE(loadNow(board.state, platform.services));
    }
    // The boxes add up over both loads, in order: the first file was read and refused for its
    // content, the second could not be opened.
    EXPECT_EQ(
        platform.messageBoxes.shown,
        (std::vector<ShownMessage>{
            {"Field size cannot be less than 2 or greater than 9, row no. 3", "Error", MessageIcon::Error},
            {"Failed to open the file!\n" + folder.path("missing.txt") + ": " + NoSuchFile, "Error",
             MessageIcon::Error}}));
    EXPECT_EQ(board.state.currentBoard.get(), boardBefore);
    EXPECT_EQ(board.state.currentLayout.get(), layoutBefore);
    EXPECT_EQ(board.state.activePos, activeBefore);
    EXPECT_EQ(board.state.random.next(), random.next()) << "no number was drawn";
    expectBoard(ExampleBoard);
}

TEST_F(TemplateCommands, AtALevelTheTemplatesPuzzleIsOfItOrTheBoxSaysNoneFits)
{
    loadExample();
    TestFolder::write(folder.path("example.txt"), Example);
    platform.fileDialogs.answer = folder.path("example.txt");
    ASSERT_TRUE(loadNow(board.state, platform.services, PuzzleLevel::Easy));
    // The level asked for becomes the state's level once the load succeeds.
    EXPECT_EQ(board.state.puzzleLevel, PuzzleLevel::Easy);
    expectBoardAtLevel(*board.state.currentBoard, PuzzleLevel::Easy);

    // Two rows of nine whose columns hold both: they always trade digits.
    const Board* boardBefore = board.state.currentBoard.get();
    const LayoutGrid* layoutBefore = board.state.currentLayout.get();
    // Each row of nine holds 1 to 9 and sums to 45 whatever the order. Exchanging the two rows
    // keeps those sums and the column sums, so each filling has a second solution and none can be
    // unique.
    TestFolder::write(folder.path("rows.txt"), "4 9 0 X\nXXXXXXXXX\n000000000\n000000000\nXXXXXXXXX\n");
    platform.fileDialogs.answer = folder.path("rows.txt");
    EXPECT_FALSE(loadNow(board.state, platform.services, PuzzleLevel::Unique));
    EXPECT_EQ(platform.messageBoxes.shown,
              (std::vector<ShownMessage>{
                  {"No puzzle of this difficulty fits this pattern", "Error", MessageIcon::Error}}));
    EXPECT_EQ(board.state.currentBoard.get(), boardBefore);
    EXPECT_EQ(board.state.currentLayout.get(), layoutBefore);
    // The refused load asked for Unique, yet the level still belongs to the puzzle in play.
    EXPECT_EQ(board.state.puzzleLevel, PuzzleLevel::Easy);
}

TEST_F(TemplateCommands, CancelledDialogsChangeNothing)
{
    loadExample();
    const Board* boardBefore = board.state.currentBoard.get();
    // An empty answer stands for a cancelled dialog. Both commands still ask, but cancelling is no
    // error and shows no box.
    platform.fileDialogs.answer.reset();

    EXPECT_FALSE(loadNow(board.state, platform.services));
    saveTemplate(board.state, platform.services);
    EXPECT_EQ(platform.fileDialogs.asked, (std::vector<AskedDialog>{OpenDialog, SaveDialog}));
    EXPECT_EQ(platform.messageBoxes.shown, std::vector<ShownMessage>{});
    EXPECT_EQ(board.state.currentBoard.get(), boardBefore);
}

// The box says what the tool says, under the command's own first line, and the old file stays.
TEST_F(TemplateCommands, AFailedSaveNamesTheFileAndTheReason)
{
    board.play(boardFromRows(ExampleBoard));
    const std::vector<FailingTarget> targets = failingTargets();
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const FailingTarget& c = targets[i];
        SCOPED_TRACE(c.name);
        // A folder for each case, because the check compares the whole contents of the folder
        // before and after the save.
        const fs::path caseFolder = folder.path(("case" + std::to_string(i)).c_str());
        fs::create_directory(caseFolder);
        std::string reason;
        // The box text has to travel back as the return value. For the full disk the save may run
        // in a child process, and a box recorded there does not reach this process's list.
        const FailedSave saved = saveToFailingTarget(
            c, caseFolder,
            [&](const std::string& path) {
                // Without this the box of an earlier case would be read as this one's. A save that
                // shows nothing answers "no box", which fails the comparison below.
                platform.messageBoxes.shown.clear();
                platform.fileDialogs.answer = path;
                saveTemplate(board.state, platform.services);
                return platform.messageBoxes.shown.empty() ? "no box" : platform.messageBoxes.shown[0].text;
            },
            reason);
        // On a full disk the file can still be opened and the first write fails. The other targets
        // are refused before any writing, so their summary is that of a failed open.
        const std::string summary =
            c.kind == FailingTarget::FullDisk ? "Failed to write file header!" : "Failed to open the file!";
        // reason is filled in by the call above, since a full disk tested through a file-size
        // limit names a different one.
        EXPECT_EQ(saved.answer, (FileFailure{summary, (caseFolder / c.target).string(), reason}.boxText()));
        EXPECT_TRUE(saved.folderKept);
    }
}

} // namespace
} // namespace kelvar
