// The New-puzzle dialog played through a scripted modal loop: the settings as the key holds them,
// the trackbars, Cancel, the runs with their progress, Stop, Regenerate and the close box at
// chosen pumps, the restarts of a stuck search inside a run, and how often a run pumps and moves
// its bar.
#include "shell/NewPuzzleDialog.h"

#include "generation/LayoutRestarts.h"

#include "TestFolder.h"
#include "tests/shell/ShellTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>

namespace kelvar {
namespace {

// The numeric settings, in the table's order, and their trackbars.
constexpr int SettingCount = 5;
// The order must match GenerationSettingRows, because settingValues and shownValues are compared
// index by index.
constexpr std::array<ControlId, SettingCount> Trackbars{IDC_RATIO, IDC_MIN_FIELD_SIZE, IDC_MAX_FIELD_SIZE,
                                                        IDC_ROW_COUNT, IDC_COLUMN_COUNT};
using Values = std::array<int, SettingCount>;
// Ratio, smallest field, largest field, rows and columns, in the order of Trackbars.
const Values Defaults{50, 2, 9, 10, 10};
// Far beyond any pump a script names, and still within a stalling run.
constexpr int RunawayPumps = 10000;

DialogStep press(ControlId button)
{
    return DialogStep::press(button);
}

// A test plans the user's steps, calls newPuzzle, which returns when the dialog has ended, and
// then reads the recorded run. Idle steps are played while no search is going, and the steps under
// a pump number are played when a search makes that pump. An opening with no steps left ends as
// cancelled.
class NewPuzzleDialog : public ShellTest {
protected:
    void SetUp() override
    {
        // The pump number goes into the same log as the settings calls, which lets runStarts tell
        // after which pump a run began. It is logged before the test's own action, so whatever
        // that action logs comes after it.
        fakes.dialogs.onPump = [this](RecordingDialogControls& controls) {
            logCall(&fakes.log, "pump " + std::to_string(controls.pumps));
            const auto action = atPump.find(controls.pumps);
            if (action != atPump.end())
                action->second(controls);
            // A stalling run whose stop was missed would otherwise keep the test busy. The guard
            // reports the failure and then presses Cancel, which stops the run.
            if (controls.pumps == RunawayPumps) {
                ADD_FAILURE() << "a run went on long after the script's last step";
                controls.sendCommand(CancelButton);
            }
        };
    }

    // The plan for the dialog's opening number n, counted from 0.
    DialogScript& script(std::size_t n = 0)
    {
        // Growing the list may move the plans in it, so a returned reference should not be kept
        // across a call for a later opening.
        if (fakes.dialogs.scripts.size() <= n)
            fakes.dialogs.scripts.resize(n + 1);
        return fakes.dialogs.scripts[n];
    }
    // Needs at least one recorded opening, since back() on an empty list is undefined.
    const DialogRun& lastRun() const { return fakes.dialogs.runs.back(); }

    // The trackbars' positions and value labels, which must agree.
    Values shownValues(const DialogRun& run) const
    {
        Values shown{};
        for (int i = 0; i < SettingCount; ++i) {
            shown[i] = run.trackbars.at(Trackbars[i]).position;
            // The label of each of these trackbars has the id that follows the trackbar's own, and
            // new controls must keep to that.
            EXPECT_EQ(run.texts.at(Trackbars[i] + 1), std::to_string(shown[i])) << Trackbars[i];
        }
        return shown;
    }
    // Reads the shell's settings in memory, as opposed to what the dialog displays, so a test can
    // check that the two agree.
    Values settingValues() const
    {
        Values values{};
        for (int i = 0; i < SettingCount; ++i)
            values[i] = shell.settings.value(GenerationSettingRows[i].setting);
        return values;
    }
    // After which pump each run began (0: before the first), read from the call log.
    std::vector<int> runStarts() const
    {
        // A run saves its settings before it searches, and Ratio is the first value written, so
        // each "set Ratio" marks a start. The calls set Ratio, pump 1, pump 2, pump 3, set Ratio
        // give {0, 3}. A run whose save writes no Ratio is not counted.
        std::vector<int> starts;
        int pump = 0;
        for (const std::string& call : fakes.log.calls) {
            if (call.starts_with("pump "))
                pump = std::stoi(call.substr(5));
            else if (call == "set Ratio")
                starts.push_back(pump);
        }
        return starts;
    }
    // The layout a run seeded with seed makes from the dialog's current settings.
    std::vector<std::uint8_t> layoutFromSeed(std::uint32_t seed, int* reports = nullptr) const
    {
        // The settings must already be loaded, so newPuzzle has to have opened the dialog before
        // this is called. The search is repeated here apart from the dialog, which makes the
        // result an independent expectation.
        const GenerationSettings& settings = shell.settings;
        LayoutGrid layout(settings.rows, settings.columns);
        RandomSource random;
        random.seed(seed);
        int count = 0;
        layout.generateLayout(
            settings.ratio, settings.minFieldSize, settings.maxFieldSize, settings.noLakes,
            [&count](std::uint16_t, std::uint16_t) {
                // Returning true lets the search go on, so it is never cut off by a budget. Use
                // only seeds whose search ends by itself.
                ++count;
                return true;
            },
            random);
        // The count is also the number of pumps a completed search makes in the dialog, as long as
        // the clock lets every report pump.
        if (reports)
            *reports = count;
        return kindsOf(layout);
    }

    // Actions of the test itself at a given pump, counted from 1, for looking at the controls or
    // moving the clock in the middle of a run. The user's steps go into the script instead.
    std::map<int, std::function<void(RecordingDialogControls&)>> atPump;
};

TEST_F(NewPuzzleDialog, WithoutAKeyShowsTheDefaultsAndNoLakesAsInMemory)
{
    // No steps are planned, so the dialog opens, shows its settings and ends as cancelled.
    EXPECT_FALSE(newPuzzle(shell, false));
    ASSERT_EQ(fakes.dialogs.runs.size(), 1u);
    const DialogRun& run = lastRun();
    EXPECT_EQ(run.id, IDD_NEW_PUZZLE);
    EXPECT_EQ(run.result, DialogCancel);
    EXPECT_EQ(shownValues(run), Defaults);
    const std::map<ControlId, std::pair<int, int>> ranges{
        {IDC_RATIO, {1, 99}},     {IDC_MIN_FIELD_SIZE, {2, 9}}, {IDC_MAX_FIELD_SIZE, {2, 9}},
        {IDC_ROW_COUNT, {2, 25}}, {IDC_COLUMN_COUNT, {2, 25}},  {IDC_DIFFICULTY, {0, 4}},
    };
    for (const auto& [trackbar, range] : ranges) {
        EXPECT_EQ(run.trackbars.at(trackbar).minimum, range.first) << trackbar;
        EXPECT_EQ(run.trackbars.at(trackbar).maximum, range.second) << trackbar;
    }
    EXPECT_TRUE(run.checks.at(IDC_NO_LAKES));
    EXPECT_EQ(run.progressMaximum, 100);
    // The single 0 comes from the opening, as no run has moved the bar.
    EXPECT_EQ(run.progressPositions, std::vector<int>{0});
    EXPECT_EQ(countCalls(fakes.log, "create key"), 0) << "nothing is saved without a run";
}

TEST_F(NewPuzzleDialog, ReopeningStartsFromTheDefaultsAgain)
{
    fakes.settings.key = dwords({{"Ratio", 70}});
    newPuzzle(shell, false);
    // The 70 is still in the shell's memory from the first opening. With the key gone, the second
    // opening has to put the default back over it.
    fakes.settings.key.reset();
    newPuzzle(shell, false);
    EXPECT_EQ(shownValues(lastRun()), Defaults);
}

// One content of the key, and what both the dialog and the settings in memory must then hold. The
// shown values follow the order of Trackbars.
struct StoredSettings {
    const char* name;
    SettingsValues key;
    Values shown;
    bool noLakes;
};

void PrintTo(const StoredSettings& s, std::ostream* out)
{
    *out << s.name;
}

// The base already derives from testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would bring in a second Test base.
class StoredSettingsOpening : public NewPuzzleDialog, public testing::WithParamInterface<StoredSettings> {};

TEST_P(StoredSettingsOpening, ShowsTheValuesWithinRangeAndTheDefaultsForTheRest)
{
    fakes.settings.key = GetParam().key;
    newPuzzle(shell, false);
    EXPECT_EQ(shownValues(lastRun()), GetParam().shown);
    // The screen and the memory are checked apart, since a run generates from the values in
    // memory.
    EXPECT_EQ(settingValues(), GetParam().shown);
    EXPECT_EQ(lastRun().checks.at(IDC_NO_LAKES), GetParam().noLakes);
    EXPECT_EQ(shell.settings.noLakes, GetParam().noLakes);
}

// A value out of range falls back to its own default and leaves the others alone. HugeNumber is
// 65548, whose low 16 bits are 12, a valid column count, so the range has to be checked before any
// narrowing. In MinAboveMax both 7 and 3 are in range but out of order, and the maximum is raised
// to 7.
INSTANTIATE_TEST_SUITE_P(
    Keys, StoredSettingsOpening,
    testing::Values(
        StoredSettings{"EveryValue",
                       dwords({{"Ratio", 70},
                               {"Min Field Size", 3},
                               {"Max Field Size", 6},
                               {"Row Count", 12},
                               {"Column Count", 20},
                               {"No Lakes", 0}}),
                       {70, 3, 6, 12, 20},
                       false},
        StoredSettings{"EmptyKey", {}, Defaults, true},
        StoredSettings{"RatioZero", dwords({{"Ratio", 0}}), Defaults, true},
        StoredSettings{"RatioHundred", dwords({{"Ratio", 100}}), Defaults, true},
        StoredSettings{"RangeEnds",
                       dwords({{"Ratio", 1}, {"Row Count", 25}, {"Column Count", 2}}),
                       {1, 2, 9, 25, 2},
                       true},
        StoredSettings{"RowCount26", dwords({{"Row Count", 26}}), Defaults, true},
        StoredSettings{"HugeNumber", dwords({{"Column Count", 0x10000 + 12}}), Defaults, true},
        StoredSettings{
            "MinAboveMax", dwords({{"Min Field Size", 7}, {"Max Field Size", 3}}), {50, 7, 7, 10, 10}, true},
        // How a store reads what it holds is its own rule (the registry takes a string's bytes as a
        // number, so "9" is 57): the shell checks the number's range alone.
        StoredSettings{"NumbersAsAStoreReadsThem",
                       dwords({{"Row Count", 57}, {"Ratio", 55}, {"Column Count", 12}, {"No Lakes", 0}}),
                       {55, 2, 9, 10, 12},
                       false}),
    CaseName());

struct StoredDifficulty {
    const char* name;
    SettingsValues key;
    int level;
    const char* label;
};

class StoredDifficultyOpening : public NewPuzzleDialog,
                                public testing::WithParamInterface<StoredDifficulty> {};

// The level is checked together with its label, and the five numeric settings must not be
// disturbed by it.
TEST_P(StoredDifficultyOpening, ShowsTheLevelOrTheDefault)
{
    fakes.settings.key = GetParam().key;
    newPuzzle(shell, false);
    const TrackbarState& trackbar = lastRun().trackbars.at(IDC_DIFFICULTY);
    EXPECT_EQ(trackbar.minimum, 0);
    EXPECT_EQ(trackbar.maximum, 4);
    EXPECT_EQ(trackbar.position, GetParam().level);
    EXPECT_EQ(lastRun().texts.at(IDC_DIFFICULTY_VALUE), GetParam().label);
    EXPECT_EQ(shownValues(lastRun()), Defaults) << "the other settings keep their own";
}

// The first case is a key that exists but holds no values. The last number would be -1 as a signed
// integer, so a check against the upper end alone could let it through.
INSTANTIATE_TEST_SUITE_P(
    Values, StoredDifficultyOpening,
    testing::Values(StoredDifficulty{"NoKey", {}, 0, "Any"},
                    StoredDifficulty{"Unique", dwords({{"Difficulty", 1}}), 1, "Unique"},
                    StoredDifficulty{"Medium", dwords({{"Difficulty", 3}}), 3, "Medium"},
                    StoredDifficulty{"Hard", dwords({{"Difficulty", 4}}), 4, "Hard"},
                    StoredDifficulty{"AboveTheRange", dwords({{"Difficulty", 5}}), 0, "Any"},
                    StoredDifficulty{"Huge", dwords({{"Difficulty", 0xFFFFFFFFu}}), 0, "Any"}),
    CaseName{});

TEST_F(NewPuzzleDialog, TheDifficultyTrackbarNamesItsLevelAndEachRunMakesAPuzzleOfIt)
{
    constexpr const char* labels[] = {"Any", "Unique", "Easy", "Medium", "Hard"};
    // The level serves as trackbar position, as index of its label and as the number stored in the
    // key, so the labels must stay in the order of PuzzleLevel.
    for (int level = 0; level < LevelCount; ++level) {
        SCOPED_TRACE(labels[level]);
        // The run of the previous pass saved its own difficulty, so the key is set afresh for
        // every level.
        fakes.settings.key = smallBoardSettings(8, 8);
        // Seed 3's layout has a puzzle at every level.
        fakes.clock.now = 3;
        script(level).idle = {DialogStep::drag(IDC_DIFFICULTY, level), press(OkButton)};
        ASSERT_TRUE(newPuzzle(shell, false));
        EXPECT_EQ(lastRun().texts.at(IDC_DIFFICULTY_VALUE), labels[level]);
        EXPECT_EQ(fakes.settings.dword("Difficulty"), static_cast<std::uint32_t>(level));
        EXPECT_EQ(shell.app.puzzleLevel, static_cast<PuzzleLevel>(level));
        // The level affects only how the layout is filled. As seed 3 has a puzzle at every level,
        // no restart changes the layout.
        EXPECT_EQ(kindsOf(*shell.app.currentLayout), layoutFromSeed(3))
            << "the layout is the seed's at every level";
        expectBoardAtLevel(*shell.app.currentBoard, static_cast<PuzzleLevel>(level));
    }
}

TEST_F(NewPuzzleDialog, ALayoutWithNoPuzzleOfTheLevelRestartsWithTheNextSeed)
{
    // The 6 x 6 layout of seed 94 has no easy puzzle; seed 95's has.
    fakes.settings.key = smallBoardSettings(6, 6);
    (*fakes.settings.key)["Difficulty"] = 2;
    fakes.clock.now = 94;
    script().idle = {press(OkButton)};
    ASSERT_TRUE(newPuzzle(shell, false));
    // The search of seed 94 completes and only the filling fails. That too makes the run go on
    // with the seed plus one.
    EXPECT_EQ(kindsOf(*shell.app.currentLayout), layoutFromSeed(95));
    expectBoardAtLevel(*shell.app.currentBoard, PuzzleLevel::Easy);
}

TEST_F(NewPuzzleDialog, ARunWithNoPuzzleOfTheLevelOnAHundredLayoutsEndsWithABoxAndTheDialogOpen)
{
    // Three by three with fields of three is one full square: no medium puzzle on any layout.
    fakes.settings.key = dwords({{"Ratio", 3},
                                 {"Min Field Size", 3},
                                 {"Max Field Size", 3},
                                 {"Row Count", 3},
                                 {"Column Count", 3},
                                 {"Difficulty", 3}});
    // The Cancel step is reached only if the dialog is still open after the failed run.
    script().idle = {press(OkButton), press(CancelButton)};
    EXPECT_FALSE(newPuzzle(shell, false));
    // The layouts tried all belong to one press, so the settings were saved once.
    EXPECT_EQ(runStarts().size(), 1u);
    EXPECT_EQ(shell.app.currentBoard, nullptr) << "no puzzle came of it";
    const DialogRun& run = lastRun();
    EXPECT_EQ(run.result, DialogCancel) << "the dialog stayed open after the run";
    EXPECT_EQ(run.texts.at(OkButton), "OK");
    EXPECT_EQ(run.progressPositions.back(), 0);
    // The run disabled the settings, and giving up has to enable them again just as success does.
    for (const auto& [control, enabled] : run.enabled)
        EXPECT_TRUE(enabled) << control;
    EXPECT_EQ(shell.dialogFlags, 0);
    EXPECT_EQ(fakes.messageBoxes.shown,
              (std::vector<ShownMessage>{
                  {"No puzzle of this difficulty fits these settings", "Error", MessageIcon::Error}}));
}

TEST_F(NewPuzzleDialog, FieldSizeTrackbarsPushEachOtherAlong)
{
    fakes.settings.key = dwords({{"Min Field Size", 3}, {"Max Field Size", 5}});
    script().idle = {DialogStep::drag(IDC_MIN_FIELD_SIZE, 8)};
    newPuzzle(shell, false);
    // The minimum passes the maximum of 5 and takes it along to 8.
    EXPECT_EQ(shownValues(lastRun()), (Values{50, 8, 8, 10, 10}));

    // No run has saved anything, so the key still holds 3 and 5. Lowering the maximum to 4 keeps
    // it above the minimum, which stays at 3.
    script(1).idle = {DialogStep::drag(IDC_MAX_FIELD_SIZE, 4)};
    newPuzzle(shell, false);
    EXPECT_EQ(shownValues(lastRun()), (Values{50, 3, 4, 10, 10}));

    // The minimum of 6 passes the maximum of 5, and the maximum is then dragged on to 7 by itself,
    // which leaves the minimum where it is.
    script(2).idle = {DialogStep::drag(IDC_MIN_FIELD_SIZE, 6), DialogStep::drag(IDC_MAX_FIELD_SIZE, 7),
                      DialogStep::drag(IDC_RATIO, 20)};
    newPuzzle(shell, false);
    EXPECT_EQ(shownValues(lastRun()), (Values{20, 6, 7, 10, 10})) << "no push while they stay in order";
}

TEST_F(NewPuzzleDialog, CancelSavesNothingAndTheNextOpeningShowsTheKeyAgain)
{
    fakes.settings.key = dwords({{"Ratio", 60}, {"No Lakes", 1}});
    // A copy taken before the opening lets the whole key be compared, so an added value would be
    // noticed as well as a changed one.
    const SettingsValues stored = *fakes.settings.key;
    script().idle = {DialogStep::drag(IDC_RATIO, 90), DialogStep::drag(IDC_ROW_COUNT, 20),
                     DialogStep::click(IDC_NO_LAKES), press(CancelButton)};
    EXPECT_FALSE(newPuzzle(shell, false));
    // This tells the scripted Cancel from a dialog that ended because its steps ran out, which
    // also counts as cancelled.
    EXPECT_FALSE(lastRun().ranOutOfSteps);
    EXPECT_EQ(countCalls(fakes.log, "create key"), 0);
    EXPECT_EQ(*fakes.settings.key, stored);

    // The dragged values of the first opening must give way to those in the key.
    newPuzzle(shell, false);
    EXPECT_EQ(shownValues(lastRun()), (Values{60, 2, 9, 10, 10}));
    EXPECT_TRUE(lastRun().checks.at(IDC_NO_LAKES));
}

TEST_F(NewPuzzleDialog, NoLakesStaysInMemoryUntilTheKeyHoldsAValue)
{
    // The box starts checked, so the click clears it. Cancel does not take that back, unlike the
    // trackbar settings, which are read anew at each opening.
    script().idle = {DialogStep::click(IDC_NO_LAKES), press(CancelButton)};
    newPuzzle(shell, false);
    EXPECT_FALSE(shell.settings.noLakes);

    newPuzzle(shell, false);
    EXPECT_FALSE(lastRun().checks.at(IDC_NO_LAKES)) << "no key: the value in memory shows";

    fakes.settings.key = dwords({});
    newPuzzle(shell, false);
    EXPECT_FALSE(lastRun().checks.at(IDC_NO_LAKES)) << "a key without the value: still the one in memory";

    // Only a value stored in the key replaces the one in memory.
    fakes.settings.key = dwords({{"No Lakes", 1}});
    newPuzzle(shell, false);
    EXPECT_TRUE(lastRun().checks.at(IDC_NO_LAKES));
    EXPECT_TRUE(shell.settings.noLakes);
}

TEST_F(NewPuzzleDialog, FailedDialogCountsAsCancelled)
{
    fakes.dialogs.failCreate = true;
    putPuzzleInPlay(shell);
    // The address is compared later, so a new board with equal content would fail the test too.
    const Board* board = shell.app.currentBoard.get();
    EXPECT_FALSE(newPuzzle(shell, true));
    EXPECT_EQ(shell.app.currentBoard.get(), board);
}

TEST_F(NewPuzzleDialog, OkGeneratesAPuzzleOfTheSettingsAndEnds)
{
    fakes.settings.key = smallBoardSettings(6, 4);
    fakes.clock.now = 1234;
    script().idle = {press(OkButton)};
    EXPECT_TRUE(newPuzzle(shell, false));

    ASSERT_NE(shell.app.currentLayout, nullptr);
    EXPECT_EQ(shell.app.currentLayout->rows, 6);
    EXPECT_EQ(shell.app.currentLayout->columns, 4);
    // The expected layout is generated apart from the dialog, so it matches only if the run used
    // both this seed and these settings.
    EXPECT_EQ(kindsOf(*shell.app.currentLayout), layoutFromSeed(1234)) << "seeded with the tick count";
    ASSERT_NE(shell.app.currentBoard, nullptr);
    EXPECT_EQ(shell.app.currentBoard->rowCount, 7) << "the board adds the clue border";
    EXPECT_EQ(shell.app.currentBoard->columnCount, 5);
    EXPECT_NE(shell.app.activePos, NoCell);

    const DialogRun& run = lastRun();
    EXPECT_EQ(run.result, DialogOk);
    EXPECT_EQ(run.progressMaximum, 24) << "rows x columns";
    // The bar returns to 0 at the end of a run, even a successful one.
    EXPECT_EQ(run.progressPositions.back(), 0);
    EXPECT_EQ(run.texts.at(OkButton), "OK");
    EXPECT_EQ(run.texts.at(CancelButton), "Cancel");
    for (const auto& [control, enabled] : run.enabled)
        EXPECT_TRUE(enabled) << control;
    EXPECT_EQ(shell.dialogFlags, 0);
}

TEST_F(NewPuzzleDialog, DuringARunTheButtonsReadRegenerateAndStopAndTheSettingsAreDisabled)
{
    fakes.settings.key = stallingSettings();
    // A search from a stalling seed does not finish by itself, so the run is sure to be still
    // going at pump 3.
    fakes.clock.now = StallingSeeds[0];
    std::map<ControlId, bool> enabled;
    std::map<ControlId, std::string> texts;
    // The state is copied in the middle of the run, because the recorded opening shows only how
    // the controls stand once they have been restored.
    atPump[3] = [&](RecordingDialogControls& controls) {
        enabled = controls.enabled;
        texts = controls.texts;
    };
    script().idle = {press(OkButton), press(CancelButton)};
    script().atPump[3] = {press(CancelButton)};
    newPuzzle(shell, false);

    std::map<ControlId, bool> expected;
    // This relies on the ids from the ratio trackbar to the column count label being consecutive,
    // with the labels in between.
    for (ControlId id = IDC_RATIO; id <= IDC_COLUMN_COUNT_VALUE; ++id)
        expected[id] = false;
    expected[IDC_DIFFICULTY] = expected[IDC_DIFFICULTY_VALUE] = false;
    expected[IDC_NO_LAKES] = expected[IDC_SYMMETRIC] = false;
    expected[IDC_USE_TEMPLATE] = false;
    // The maps are compared whole, so a control that the run should leave alone fails the test if
    // it is switched off.
    EXPECT_EQ(enabled, expected) << "captions, progress bar, OK and Cancel stay enabled";
    EXPECT_EQ(texts.at(OkButton), "&Regenerate");
    EXPECT_EQ(texts.at(CancelButton), "&Stop");
    // The same set with every value turned on: the controls enabled afterwards must be exactly
    // those that were disabled.
    for (auto& [control, on] : expected)
        on = true;
    EXPECT_EQ(lastRun().enabled, expected) << "enabled again after the run";
}

TEST_F(NewPuzzleDialog, AutoStartRunsAtTheFirstPaintAndOnlyOnce)
{
    fakes.settings.key = smallBoardSettings(6, 6);
    // Both paints arrive while the automatic run is going. If either started another, runStarts
    // would have a second entry.
    script().atPump[1] = {DialogStep::paint()};
    script().atPump[2] = {DialogStep::paint()};
    EXPECT_TRUE(newPuzzle(shell, true));
    EXPECT_EQ(runStarts(), std::vector<int>{0});
    // The flag is used up by the start, so later paints find nothing to do.
    EXPECT_EQ(shell.dialogFlags & AutoStart, 0);

    script(1).idle = {DialogStep::paint(), DialogStep::paint()};
    EXPECT_FALSE(newPuzzle(shell, false));
    // The log covers both openings, so the count staying at one means that the second opening
    // started nothing.
    EXPECT_EQ(runStarts().size(), 1u) << "without auto-start a paint starts nothing";
}

TEST_F(NewPuzzleDialog, ProgressNeverMovesBackWithinARunAndEndsAtZero)
{
    fakes.settings.key = stallingSettings();
    fakes.clock.now = StallingSeeds[1];
    script().idle = {press(OkButton), press(CancelButton)};
    // During a run the OK button means Regenerate, so pump 400 ends the first run and begins the
    // second, and pump 800 stops that one.
    script().atPump[400] = {press(OkButton)};
    script().atPump[800] = {press(CancelButton)};
    newPuzzle(shell, false);

    const DialogRun& run = lastRun();
    EXPECT_EQ(run.progressMaximum, 625);
    EXPECT_EQ(run.pumps, 800);
    // 0 when the dialog opens; then each run: 0, rising counts, 0.
    const std::vector<int>& positions = run.progressPositions;
    ASSERT_GE(positions.size(), 4u);
    int runs = 0;
    for (std::size_t i = 1; i < positions.size(); ++i) {
        if (positions[i] == 0) {
            // A run is counted where the bar falls from a positive count to 0. The 0 that ends one
            // run and the 0 that starts the next stand side by side and count once.
            runs += positions[i - 1] != 0;
            continue;
        }
        // Strictly greater, so setting the bar again to the position it already has would fail
        // too.
        EXPECT_GT(positions[i], positions[i - 1]) << "at " << i;
        EXPECT_LE(positions[i], 625);
    }
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(positions.back(), 0);
}

TEST_F(NewPuzzleDialog, EveryRunSavesTheSettingsItRunsWith)
{
    fakes.settings.key = smallBoardSettings(6, 6);
    // The ratio and the check box are changed before the run, so the saved values must come from
    // the dialog and not from the key as it was read.
    script().idle = {DialogStep::drag(IDC_RATIO, 40), DialogStep::click(IDC_NO_LAKES), press(OkButton)};
    script().atPump[2] = {press(OkButton)};
    ASSERT_TRUE(newPuzzle(shell, false));

    const std::vector<std::string> save = {"create key",         "set Ratio",      "set Min Field Size",
                                           "set Max Field Size", "set Row Count",  "set Column Count",
                                           "set No Lakes",       "set Difficulty", "close key"};
    std::vector<std::string> saves;
    // Starting at the first "create key" leaves out the calls made while the dialog was opening.
    const auto firstSave = std::find(fakes.log.calls.begin(), fakes.log.calls.end(), "create key");
    for (auto call = firstSave; call != fakes.log.calls.end(); ++call)
        if (!call->starts_with("pump "))
            saves.push_back(*call);
    // The whole sequence is compared, so the order of the writes and the closing of the key after
    // each save are fixed as well.
    std::vector<std::string> twice = save;
    twice.insert(twice.end(), save.begin(), save.end());
    EXPECT_EQ(saves, twice) << "once per run, the regenerated one too";
    EXPECT_EQ(*fakes.settings.key, dwords({{"Ratio", 40},
                                           {"Min Field Size", 2},
                                           {"Max Field Size", 9},
                                           {"Row Count", 6},
                                           {"Column Count", 6},
                                           {"No Lakes", 0},
                                           {"Difficulty", 0}}));
}

TEST_F(NewPuzzleDialog, RunGoesOnWhenTheKeyCannotBeCreated)
{
    // Reading the key still works, so the dialog gets its settings and only the save fails. The
    // run then generates from the values in memory.
    fakes.settings.failCreate = true;
    fakes.settings.key = smallBoardSettings(4, 4);
    script().idle = {press(OkButton)};
    EXPECT_TRUE(newPuzzle(shell, false));
    EXPECT_EQ(*fakes.settings.key, smallBoardSettings(4, 4));
}

TEST_F(NewPuzzleDialog, RegenerateSeedsEachRunAfreshFromTheTickCount)
{
    fakes.settings.key = smallBoardSettings(6, 6);
    fakes.clock.now = 100;
    // The clock is changed at the pump of the press, so that the second run reads 2000 when it
    // starts.
    atPump[2] = [this](RecordingDialogControls&) { fakes.clock.now = 2000; };
    script().idle = {press(OkButton)};
    script().atPump[2] = {press(OkButton)};
    ASSERT_TRUE(newPuzzle(shell, false));

    EXPECT_EQ(runStarts(), (std::vector<int>{0, 2}));
    int reports = 0;
    const std::vector<std::uint8_t> second = layoutFromSeed(2000, &reports);
    // If both seeds gave the same layout, the next check could not tell a new seed from a reused
    // one.
    ASSERT_NE(layoutFromSeed(100), second);
    EXPECT_EQ(kindsOf(*shell.app.currentLayout), second);
    // The first run was cut off after 2 pumps, and the second then pumped once for each report of
    // its complete search.
    EXPECT_EQ(lastRun().pumps, 2 + reports);
}

TEST_F(NewPuzzleDialog, FillerPumpsNothingSoLatePressesAreNotSeen)
{
    fakes.settings.key = smallBoardSettings(6, 6);
    fakes.clock.now = 77;
    // This opening also shows nothing to stop, since it has no steps and starts no run.
    newPuzzle(shell, false); // only reads the settings, for layoutFromSeed
    int reports = 0;
    layoutFromSeed(77, &reports);
    ASSERT_GT(reports, 0);

    script().idle = {press(OkButton)};
    // The step waits for one pump more than the search makes. If filling the board pumped, the
    // press would arrive and the run would not end with OK.
    script().atPump[reports + 1] = {press(CancelButton)};
    EXPECT_TRUE(newPuzzle(shell, false));
    EXPECT_EQ(lastRun().pumps, reports) << "one pump per progress report, none after the search";
}

// What the user does during runs that would not end by themselves.
struct RunScript {
    const char* name;
    // The steps played at each pump. Several under one number are played in order within that
    // pump.
    std::map<int, std::vector<DialogStep>> atPump;
    int result;
    // For each run, the pump after which it began, as runStarts reports it.
    std::vector<int> runStarts;
    // The total over all runs of the opening, since the pump count does not start again with
    // Regenerate.
    int pumps;
};

void PrintTo(const RunScript& s, std::ostream* out)
{
    *out << s.name;
}

class StopAndRegenerate : public NewPuzzleDialog, public testing::WithParamInterface<RunScript> {};

TEST_P(StopAndRegenerate, EndTheRunsAsPressedAndLeaveThePuzzleAloneUntilOneCompletes)
{
    // A puzzle is in play beforehand, so that a stopped run has something it could wrongly
    // replace.
    putPuzzleInPlay(shell);
    const Board* board = shell.app.currentBoard.get();
    const LayoutGrid* layout = shell.app.currentLayout.get();
    // The pattern is copied because an unchanged address alone would not show a layout overwritten
    // in place.
    const std::vector<std::uint8_t> pattern = kindsOf(*layout);
    fakes.settings.key = stallingSettings();
    fakes.clock.now = StallingSeeds[2];

    // The second step closes the dialog after a Stop. After a close box it is not needed, as the
    // dialog has already ended.
    script().idle = {press(OkButton), press(CancelButton)};
    script().atPump = GetParam().atPump;
    EXPECT_EQ(newPuzzle(shell, false), GetParam().result == DialogOk);

    const DialogRun& run = lastRun();
    EXPECT_EQ(run.result, GetParam().result);
    EXPECT_FALSE(run.ranOutOfSteps);
    EXPECT_EQ(runStarts(), GetParam().runStarts);
    EXPECT_EQ(run.pumps, GetParam().pumps);
    EXPECT_EQ(shell.dialogFlags, 0);
    EXPECT_EQ(run.texts.at(OkButton), "OK");
    EXPECT_EQ(run.texts.at(CancelButton), "Cancel");
    EXPECT_EQ(shell.app.currentBoard.get(), board);
    EXPECT_EQ(shell.app.currentLayout.get(), layout) << "a stopped run keeps the board's layout";
    EXPECT_EQ(kindsOf(*shell.app.currentLayout), pattern);
}

// Stop and Regenerate are the Cancel and OK buttons. What a press means depends on whether a run
// is going, so these steps belong under a pump number.
const std::vector<DialogStep> Stop{press(CancelButton)};
const std::vector<DialogStep> Regenerate{press(OkButton)};
const std::vector<DialogStep> Close{DialogStep::close()};

// Within one pump the later of Stop and Regenerate wins: Stop then Regenerate starts a run at pump
// 4, while the reverse order ends there with no second start. The close box wins in either order.
// The seed stalls, so no run completes and every result is Cancel.
INSTANTIATE_TEST_SUITE_P(
    Scripts, StopAndRegenerate,
    testing::Values(
        RunScript{"StopThenCancel", {{5, Stop}}, DialogCancel, {0}, 5},
        RunScript{"RegenerateThenStop", {{3, Regenerate}, {10, Stop}}, DialogCancel, {0, 3}, 10},
        RunScript{
            "RegenerateTwice", {{3, Regenerate}, {4, Regenerate}, {9, Stop}}, DialogCancel, {0, 3, 4}, 9},
        RunScript{"StopThenRegenerateInOnePump",
                  {{4, {press(CancelButton), press(OkButton)}}, {9, Stop}},
                  DialogCancel,
                  {0, 4},
                  9},
        RunScript{"RegenerateThenStopInOnePump",
                  {{4, {press(OkButton), press(CancelButton)}}},
                  DialogCancel,
                  {0},
                  4},
        RunScript{"CloseStopsTheRun", {{4, Close}}, DialogCancel, {0}, 4},
        RunScript{"RegenerateThenClose", {{4, {press(OkButton), DialogStep::close()}}}, DialogCancel, {0}, 4},
        RunScript{
            "CloseThenRegenerate", {{4, {DialogStep::close(), press(OkButton)}}}, DialogCancel, {0}, 4}),
    CaseName());

TEST_F(NewPuzzleDialog, CloseBoxWhileIdleEndsWithCancel)
{
    // The OK after the close must not be played, which is why no run may appear in the log.
    script().idle = {DialogStep::close(), press(OkButton)};
    EXPECT_FALSE(newPuzzle(shell, false));
    EXPECT_TRUE(runStarts().empty());
}

TEST_F(NewPuzzleDialog, CloseDuringTheFirstRunEndsTheDialogAtOnce)
{
    fakes.settings.key = stallingSettings();
    fakes.clock.now = StallingSeeds[3];
    // There are no idle steps here: the automatic start begins the run, and the close alone has to
    // end both the run and the dialog.
    script().atPump[6] = {DialogStep::close()};
    EXPECT_FALSE(newPuzzle(shell, true));
    EXPECT_EQ(lastRun().pumps, 6) << "the run stopped at the close";
    // There was no puzzle before, so an unfinished layout left behind by the stopped run would
    // show up here.
    EXPECT_EQ(shell.app.currentBoard, nullptr);
    EXPECT_EQ(shell.app.currentLayout, nullptr);
}

// At 25 x 25 with the other settings at their defaults, seeds 15, 16 and 17 stay stuck far beyond
// budgets of one, one and two units and seed 18 finishes within one; seed 4 is stuck and seed 5
// finishes within one.
constexpr std::uint32_t ThreeStuckSeeds = 15;
constexpr std::uint32_t OneStuckSeed = 4;
// The smallest budget of reports for a board of 25 x 25, which has 625 cells. The schedule gives
// whole multiples of it.
constexpr int BudgetUnit = ReportsPerCell * 625;

TEST_F(NewPuzzleDialog, AStuckSearchStartsAgainInsideTheRunFromTheNextSeedWithTheScheduledBudgets)
{
    fakes.settings.key = smallBoardSettings(25, 25);
    fakes.clock.now = ThreeStuckSeeds;
    std::map<ControlId, bool> enabled;
    std::map<ControlId, std::string> texts;
    // The first two attempts use up one unit each and the third runs from pump 2 units + 1 to 4
    // units, so 3 units is halfway through the third.
    const int inTheThirdRestart = 3 * BudgetUnit;
    atPump[inTheThirdRestart] = [&](RecordingDialogControls& controls) {
        enabled = controls.enabled;
        texts = controls.texts;
    };
    script().idle = {press(OkButton)};
    ASSERT_TRUE(newPuzzle(shell, false));

    int reports = 0;
    EXPECT_EQ(kindsOf(*shell.app.currentLayout), layoutFromSeed(ThreeStuckSeeds + 3, &reports));
    // Seeds 15, 16 and 17 spend their budgets of 1, 1 and 2 units in full, and seed 18 adds the
    // reports of its complete search. One pump more or less would mean a budget cut at the wrong
    // report.
    EXPECT_EQ(lastRun().pumps, BudgetUnit + BudgetUnit + 2 * BudgetUnit + reports);
    EXPECT_EQ(runStarts(), std::vector<int>{0});
    EXPECT_EQ(countCalls(fakes.log, "set Ratio"), 1) << "the settings are saved once per press";
    EXPECT_EQ(texts.at(OkButton), "&Regenerate");
    EXPECT_EQ(texts.at(CancelButton), "&Stop");
    EXPECT_FALSE(enabled.at(IDC_RATIO));
    const std::vector<int>& positions = lastRun().progressPositions;
    ASSERT_GE(positions.size(), 4u);
    // Positions 0 and 1 are the zeros of the opening and the start, and position 2 is the first
    // move. The last entry is the closing 0. The comparison therefore begins at 3 and leaves out
    // the end.
    for (std::size_t i = 3; i + 1 < positions.size(); ++i)
        EXPECT_GT(positions[i], positions[i - 1]) << "the bar never moves back over the restarts, at " << i;
    EXPECT_EQ(positions.back(), 0);
}

TEST_F(NewPuzzleDialog, EveryRegenerateStartsTheScheduleFromItsFirstBudget)
{
    fakes.settings.key = smallBoardSettings(25, 25);
    fakes.clock.now = OneStuckSeed;
    // Within the first run's second attempt; the second run has the same stuck seed, which a
    // schedule carried on would give two units.
    const int pressed = BudgetUnit + 75;
    // The second run takes its seed from the clock, so the clock is put back to the stuck seed
    // just when the button is pressed.
    atPump[pressed] = [this](RecordingDialogControls&) { fakes.clock.now = OneStuckSeed; };
    script().idle = {press(OkButton)};
    script().atPump[pressed] = {press(OkButton)};
    ASSERT_TRUE(newPuzzle(shell, false));

    int reports = 0;
    EXPECT_EQ(kindsOf(*shell.app.currentLayout), layoutFromSeed(OneStuckSeed + 1, &reports));
    EXPECT_EQ(runStarts(), (std::vector<int>{0, pressed}));
    // The second run spends one unit on seed 4 and then completes seed 5. With a budget of two
    // units for seed 4 the total would be one unit higher.
    EXPECT_EQ(lastRun().pumps, pressed + BudgetUnit + reports);
}

struct LateStop {
    const char* name;
    std::vector<DialogStep> steps;
};

void PrintTo(const LateStop& s, std::ostream* out)
{
    *out << s.name;
}

// At this report the budget runs out and the user's press arrives as well, so both a restart and a
// stop are due at once.
class StopAtTheBudgetsLastReport : public NewPuzzleDialog, public testing::WithParamInterface<LateStop> {};

TEST_P(StopAtTheBudgetsLastReport, WinsOverTheRestart)
{
    fakes.settings.key = smallBoardSettings(25, 25);
    fakes.clock.now = ThreeStuckSeeds;
    script().idle = {press(OkButton), press(CancelButton)};
    // The steps are played in the pump of the last report that the first budget allows.
    script().atPump[BudgetUnit] = GetParam().steps;
    EXPECT_FALSE(newPuzzle(shell, false));
    EXPECT_EQ(runStarts(), std::vector<int>{0});
    // A restart would have searched the next seed and pumped again, which would raise the count
    // above the unit.
    EXPECT_EQ(lastRun().pumps, BudgetUnit) << "no search of the next seed reported";
    EXPECT_EQ(lastRun().progressPositions.back(), 0);
}

INSTANTIATE_TEST_SUITE_P(Presses, StopAtTheBudgetsLastReport,
                         testing::Values(LateStop{"Stop", {press(CancelButton)}},
                                         LateStop{"CloseBox", {DialogStep::close()}}),
                         CaseName());

// How often the dialog pumps and moves its bar as the tick count moves between reports.
struct Throttle {
    const char* name;
    // The fake clock moves on by this much at each reading, and a run takes one reading per
    // report.
    std::uint32_t millisecondsPerReading;
    int pumpEvery; // reports; 0: never
    // The bar is moved only at a report that also pumps, so this is a multiple of pumpEvery. At 3
    // milliseconds, 40 have passed by report 14, but the next pump is at report 16.
    int barEvery;
};

void PrintTo(const Throttle& t, std::ostream* out)
{
    *out << t.name;
}

class PumpAndBarMarks : public NewPuzzleDialog, public testing::WithParamInterface<Throttle> {};

TEST_P(PumpAndBarMarks, ComeOnlyTenAndFortyMillisecondsApart)
{
    fakes.settings.key = smallBoardSettings(8, 8);
    fakes.clock.now = 1234;
    fakes.clock.step = GetParam().millisecondsPerReading;
    // The reading at the run's start comes first, so report n is reading n + 1.
    std::vector<int> pumped, barMoved;
    std::size_t positionsSeen = 2; // 0 at the opening and at the run's start
    // This replaces the hook of the fixture, so these runs write no pump lines to the log and have
    // no guard against running on.
    fakes.dialogs.onPump = [&](RecordingDialogControls& controls) {
        const int report = fakes.clock.readings - 1;
        pumped.push_back(report);
        // The bar is moved before the pump of the same report, so a longer list of positions means
        // that it moved at this report.
        if (controls.progressPositions.size() > positionsSeen)
            barMoved.push_back(report);
        positionsSeen = controls.progressPositions.size();
    };
    script().idle = {press(OkButton)};
    ASSERT_TRUE(newPuzzle(shell, false));
    int reports = 0;
    ASSERT_EQ(kindsOf(*shell.app.currentLayout), layoutFromSeed(1234, &reports));

    std::vector<int> expectedPumps, expectedBar;
    for (int report = 1; report <= reports; ++report) {
        // The test for 0 stands first because 0 means never and would otherwise be a division by
        // zero.
        if (GetParam().pumpEvery && report % GetParam().pumpEvery == 0)
            expectedPumps.push_back(report);
        if (GetParam().barEvery && report % GetParam().barEvery == 0)
            expectedBar.push_back(report);
    }
    EXPECT_EQ(pumped, expectedPumps);
    EXPECT_EQ(barMoved, expectedBar);
    const std::vector<int>& positions = lastRun().progressPositions;
    // A position set at any report without a pump would go unseen by the hook but would still make
    // this count too high.
    EXPECT_EQ(positions.size(), 3 + expectedBar.size()) << "0 at the opening, at the start and at the end";
    EXPECT_EQ(positions.back(), 0);
}

// At 3 milliseconds the tenth passes at report 4, which is 12 milliseconds in. At 10 every report
// pumps and every fourth moves the bar, and at 40 every report does both. With the clock standing
// still neither happens, yet the run must complete.
INSTANTIATE_TEST_SUITE_P(Clocks, PumpAndBarMarks,
                         testing::Values(Throttle{"ClockStandsStill", 0, 0, 0},
                                         Throttle{"ThreeMilliseconds", 3, 4, 16},
                                         Throttle{"TenMilliseconds", 10, 1, 4},
                                         Throttle{"FortyMilliseconds", 40, 1, 1}),
                         CaseName());

TEST_F(NewPuzzleDialog, UseTemplateAfterAStoppedRunMakesTheTemplateThePuzzleWithoutSaving)
{
    TestFolder folder;
    TestFolder::write(folder.path("t.txt"), "4 4 0 X\nX00X\n0000\n0000\nX00X\n");
    fakes.fileDialogs.answer = folder.path("t.txt");
    fakes.settings.key = stallingSettings();
    fakes.clock.now = StallingSeeds[0];
    // The template button is pressed once the stopped run has given the controls back, so the
    // dialog has to be fully usable again.
    script().idle = {press(OkButton), press(IDC_USE_TEMPLATE)};
    script().atPump[3] = {press(CancelButton)};
    EXPECT_TRUE(newPuzzle(shell, false));

    ASSERT_NE(shell.app.currentLayout, nullptr);
    // In the rows of the file an X becomes kind 2 and a 0 becomes kind 1, read row by row.
    EXPECT_EQ(kindsOf(*shell.app.currentLayout),
              (std::vector<std::uint8_t>{2, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 2}));
    EXPECT_EQ(shell.app.currentBoard->rowCount, 5);
    EXPECT_EQ(countCalls(fakes.log, "set Ratio"), 1) << "only the run saved the settings";
}

TEST_F(NewPuzzleDialog, TemplateNotLoadedKeepsTheDialogOpen)
{
    // The file dialog has been given no answer, so no template is loaded. The Cancel step then
    // shows that the dialog stayed open.
    script().idle = {press(IDC_USE_TEMPLATE), press(CancelButton)};
    EXPECT_FALSE(newPuzzle(shell, false));
    EXPECT_EQ(fakes.fileDialogs.asked.size(), 1u);
    EXPECT_FALSE(lastRun().ranOutOfSteps);
    EXPECT_EQ(shell.app.currentBoard, nullptr);
}

} // namespace
} // namespace kelvar
