// The Settings menu's drawing aids over the fakes: the fields' highlight following the active cell
// and giving way to the help, the hatched error marks, each aid's strips loaded while it is on, and
// the stored values written only once an aid has been turned on.
#include "tests/shell/PlayingShell.h"
#include "tests/shell/ShellTestSupport.h"

#include "board/BoardRenderer.h"
#include "resources/ResourceIds.h"
#include "shell/CellInput.h"
#include "shell/MainWindowHandlers.h"
#include "shell/Startup.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kelvar {
namespace {

// The cells that a paint of the whole board draws with a list of that bitmap.
std::vector<CellPos> paintedWith(const PlayingShell& playing, std::uint16_t bitmap)
{
    RecordingTarget target;
    paintMainWindow(playing.shell, target, playing.shell.app.currentBoard->boardRect);
    std::vector<CellPos> cells;
    for (const DrawCall& call : target.calls)
        if (call.bitmapNumber == bitmap)
            cells.push_back(
                P(static_cast<std::int16_t>(call.y / 25), static_cast<std::int16_t>(call.x / 25)));
    return cells;
}

constexpr std::uint16_t HighlightCell = 1019;
constexpr std::uint16_t HatchedClues = 1030;

TEST(HighlightFields, FollowsTheActiveCellAndGoesWhenTurnedOff)
{
    PlayingShell playing;
    playing.play(TwoRowBoard, {}, P(1, 1));
    EXPECT_TRUE(paintedWith(playing, HighlightCell).empty());

    playing.perform(command(IDM_HIGHLIGHT_FIELDS));
    EXPECT_TRUE(playing.fakes.settingsMenu.isItemChecked(IDM_HIGHLIGHT_FIELDS));
    EXPECT_EQ(paintedWith(playing, HighlightCell), (std::vector<CellPos>{P(1, 2), P(1, 3), P(2, 1)}));
    EXPECT_EQ(playing.invalidated(),
              (std::vector<Rect>{{25, 25, 50, 50}, {50, 25, 75, 50}, {75, 25, 100, 50}, {25, 50, 50, 75}}))
        << "the active cell and its fields repainted";

    playing.fakes.window.invalidations.clear();
    playing.perform(key(Key::Right));
    EXPECT_EQ(playing.shell.app.activePos, P(1, 2));
    EXPECT_EQ(paintedWith(playing, HighlightCell), (std::vector<CellPos>{P(1, 1), P(1, 3), P(2, 2)}));
    for (const CellPos pos : {P(1, 3), P(2, 1), P(2, 2)})
        EXPECT_NE(std::find(playing.invalidated().begin(), playing.invalidated().end(),
                            playing.shell.app.currentBoard->cellRect(pos)),
                  playing.invalidated().end())
            << "(" << pos.row << ", " << pos.column << ") repainted";

    playing.perform(command(IDM_HIGHLIGHT_FIELDS));
    EXPECT_FALSE(playing.fakes.settingsMenu.isItemChecked(IDM_HIGHLIGHT_FIELDS));
    EXPECT_TRUE(paintedWith(playing, HighlightCell).empty());
}

// A hint's cells and a check's cue keep their own backgrounds inside the highlighted fields.
TEST(HighlightFields, GivesWayToAHintsCellsAndAChecksCue)
{
    PlayingShell playing;
    playing.fakes.resources.strings = {{IDS_ONE_ENTRY_WRONG, "1 entry is wrong"}};
    playing.play(TwoRowBoard, {{P(1, 2), 4}}, P(1, 1));
    playing.perform(command(IDM_HIGHLIGHT_FIELDS));
    playing.perform(command(IDM_CHECK_ENTRIES));
    EXPECT_EQ(paintedWith(playing, 1022), (std::vector<CellPos>{P(1, 2)}));
    EXPECT_EQ(paintedWith(playing, HighlightCell), (std::vector<CellPos>{P(1, 3), P(2, 1)}));
}

TEST(HatchedErrorMarks, DrawTheWrongCluesHatchedWhileOn)
{
    PlayingShell playing;
    playing.play(TwoRowBoard, {{P(1, 1), 3}, {P(1, 2), 3}}, P(1, 3)); // a 3 twice across and 16
    EXPECT_TRUE(paintedWith(playing, HatchedClues).empty());
    playing.perform(command(IDM_ERROR_MARKS_WITHOUT_COLOUR));
    EXPECT_TRUE(playing.fakes.settingsMenu.isItemChecked(IDM_ERROR_MARKS_WITHOUT_COLOUR));
    EXPECT_EQ(paintedWith(playing, HatchedClues), (std::vector<CellPos>{P(1, 0)}));
    EXPECT_EQ(playing.fakes.window.clientInvalidations, std::vector<bool>{false});
    playing.perform(command(IDM_ERROR_MARKS_WITHOUT_COLOUR));
    EXPECT_TRUE(paintedWith(playing, HatchedClues).empty());
}

struct AidCase {
    const char* name;
    CommandId command;
    const char* value;
    std::uint16_t firstStrip; // the first of the aid's own strips
};

void PrintTo(const AidCase& c, std::ostream* out)
{
    *out << c.name;
}

const AidCase AidCases[] = {
    {"HighlightFields", IDM_HIGHLIGHT_FIELDS, "Highlight Fields", 1014},
    {"ErrorMarksWithoutColour", IDM_ERROR_MARKS_WITHOUT_COLOUR, "Error Marks Without Colour", 1030},
};

// What a run showed and wrote of one aid.
struct AidRun {
    bool checkedAtStart = false;
    bool loadedAtStart = false; // the aid's strips, as the message loop started
    bool loadedAtEnd = false;
    std::optional<std::uint32_t> stored;
};

// Runs the program over a key with the value as given (none: without it), choosing the aid's item
// `toggles` times while it runs.
AidRun runWith(const AidCase& aid, std::optional<std::uint32_t> value, int toggles)
{
    ShellFakes fakes;
    ShellState shell{fakes.services};
    fakes.settings.key = smallBoardSettings(4, 4);
    if (value)
        (*fakes.settings.key)[aid.value] = *value;
    const auto loaded = [&] {
        const auto& loads = fakes.imageLists.loads;
        return std::any_of(loads.begin(), loads.end(), [&](const RecordingImageList& list) {
            return list.bitmapNumber == aid.firstStrip;
        });
    };
    AidRun result;
    fakes.program.whileRunning = [&] {
        result.checkedAtStart = fakes.settingsMenu.isItemChecked(aid.command);
        result.loadedAtStart = loaded();
        for (int i = 0; i < toggles; ++i)
            onCommand(shell, aid.command);
    };
    EXPECT_EQ(runProgram(shell, fakes.program.messageLoop()), 0);
    result.loadedAtEnd = loaded();
    result.stored = fakes.settings.dword(aid.value);
    return result;
}

class DrawingAidSetting : public testing::TestWithParam<AidCase> {};

TEST_P(DrawingAidSetting, NeverTurnedOnIsNeitherLoadedNorWritten)
{
    const AidRun run = runWith(GetParam(), std::nullopt, 0);
    EXPECT_FALSE(run.checkedAtStart);
    EXPECT_FALSE(run.loadedAtEnd);
    EXPECT_EQ(run.stored, std::nullopt);
}

TEST_P(DrawingAidSetting, TurnedOnWhileRunningLoadsItsStripsAndIsWritten)
{
    const AidRun run = runWith(GetParam(), std::nullopt, 1);
    EXPECT_FALSE(run.loadedAtStart);
    EXPECT_TRUE(run.loadedAtEnd);
    EXPECT_EQ(run.stored, 1u);
}

TEST_P(DrawingAidSetting, StoredOnStartsCheckedWithItsStripsAndTurnedOffIsWrittenOff)
{
    const AidRun on = runWith(GetParam(), 1, 0);
    EXPECT_TRUE(on.checkedAtStart);
    EXPECT_TRUE(on.loadedAtStart);
    EXPECT_EQ(on.stored, 1u);
    EXPECT_EQ(runWith(GetParam(), 1, 1).stored, 0u);
    const AidRun off = runWith(GetParam(), 0, 0);
    EXPECT_FALSE(off.checkedAtStart);
    EXPECT_FALSE(off.loadedAtStart);
    EXPECT_EQ(off.stored, 0u) << "a value once written stays";
}

INSTANTIATE_TEST_SUITE_P(Aids, DrawingAidSetting, testing::ValuesIn(AidCases), CaseName());

} // namespace
} // namespace kelvar
