// A long random session of the whole program over the fakes, inside its message loop: keys with
// and without Shift and Ctrl, the mouse and the wheel anywhere, the commands a player could choose
// at that moment, new puzzles through the dialog, Fill Again, templates, saved games, the switches. The rules
// of play are checked after every event.
#include "TestFolder.h"
#include "tests/shell/PlayingShell.h"

#include "board/CellPlay.h"
#include "platform/Keys.h"
#include "resources/ResourceIds.h"
#include "shell/CellInput.h"
#include "shell/MainWindowHandlers.h"
#include "shell/Startup.h"
#include "tests/shell/ShellTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <random>
#include <utility>

namespace kelvar {
namespace {

constexpr std::uint32_t SessionSeed = 20240610;
constexpr int EventCount = 20000;
// A dialog's run pumps a few dozen times on the small boards of the session.
constexpr int RunawayPumps = 5000;

const Key PlayKeys[] = {
    Key::Return,
    Key::Shift,
    Key::Control,
    Key::PageUp,
    Key::PageDown,
    Key::Left,
    Key::Up,
    Key::Right,
    Key::Down,
    Key::Space,
    Key::Apps,
    Key::Multiply,
    Key::Add,
    Key::Subtract,
    Key::Digit0,
    keyAfter(Key::Digit0, 1),
    keyAfter(Key::Digit0, 5),
    keyAfter(Key::Digit0, 9),
    Key::NumPad0,
    keyAfter(Key::NumPad0, 3),
    keyAfter(Key::NumPad0, 9),
};

// Commands of the menu bar beside the Cell menu's; Exit ends the session instead.
const CommandId MenuBarCommands[] = {
    IDM_NEW,
    IDM_OPEN,
    IDM_SAVE,
    IDM_SAVE_AS,
    IDM_NEW_FROM_TEMPLATE,
    IDM_SAVE_TEMPLATE,
    IDM_FILL_AGAIN,
    IDM_ABOUT,
    IDM_MOUSE_AND_KEYBOARD,
    IDM_TRACK_MOUSE,
    IDM_AUTO_LOCK,
    IDM_UNDO,
    IDM_REDO,
    IDM_UNDO,
    IDM_SHOW_COMBINATIONS,
    IDM_HIGHLIGHT_FIELDS,
    IDM_ERROR_MARKS_WITHOUT_COLOUR,
    IDM_CONTINUE_LAST_GAME,
    IDM_CONTINUE_AT_START,
    IDM_RESTART_PUZZLE,
    IDM_SHOW_CLOCK,
};

const int Extremes[] = {INT_MIN, INT_MIN + 1, -1000000, -26,     -25,         -1,     0,
                        1,       24,          25,       1000000, INT_MAX - 1, INT_MAX};

bool replacesBoard(CommandId id)
{
    return id == IDM_NEW || id == IDM_NEW_FROM_TEMPLATE || id == IDM_FILL_AGAIN;
}

class ShellSession {
public:
    // What the session went through, so that a dull one shows.
    struct Reached {
        int locks = 0;      // events after which some cell was locked
        int errorMarks = 0; // events after which some clue was marked
        int hoverMoves = 0; // moves that changed the active cell
        int newPuzzles = 0; // New dialogs that ended with OK
        int boardsReplaced = 0;
        int popUpChoices = 0;
        int templateRefusals = 0;
        int gamesOpened = 0;
        int historiesReplayed = 0; // boards whose every step was undone and redone
        int marks = 0;             // events after which some cell had marks
    } reached;

    explicit ShellSession(PlayingShell& shell) : playing(shell), rng(SessionSeed)
    {
        ShellFakes& fakes = playing.fakes;
        fakes.cellMenu.onPopUp = [this] { choiceFromPopUp = pickCellItem(); };
        fakes.dialogs.onPump = [](RecordingDialogControls& controls) {
            if (controls.pumps == RunawayPumps) {
                ADD_FAILURE() << "a generation run that does not end";
                controls.sendCommand(CancelButton);
            }
        };
        // The first puzzle comes from the settings already stored.
        fakes.settings.key = smallBoardSettings(6, 7);
        fakes.clock.now = 4711;
        fakes.clock.step = 3;
        templatePath = folder.path("session.txt");
        gamePath = folder.path("session.kelvar");
        garbagePath = folder.path("garbage.txt");
        TestFolder::write(garbagePath, "not a template\n");
    }

    void step(int index)
    {
        const unsigned kind = pick(100);
        if (kind < 33)
            play(index, [this] { pressKey(); });
        else if (kind < 53)
            play(index, [this] { moveMouse(); });
        else if (kind < 63)
            play(index, [this] { click(true); });
        else if (kind < 68)
            play(index, [this] { click(false); });
        else if (kind < 78)
            play(index, [this] { turnWheel(); });
        else if (kind < 92)
            play(index, [this] { chooseCommand(); });
        else if (kind < 96)
            play(index, [this] { pressAltKey(); });
        else if (kind < 98)
            play(index, [this] { pressAccelerator(); });
        else
            play(index, [this] { switchApplication(); });
        // The item chosen from a popped-up menu arrives as a command of its own.
        if (const std::optional<CommandId> chosen = std::exchange(choiceFromPopUp, std::nullopt)) {
            ++reached.popUpChoices;
            play(index, [this, chosen] { sendCommand(*chosen, "from the pop-up"); });
        }
        if (index % 97 == 0)
            expectHistoryReplays(index);
    }

    // Every cell's play state, row by row.
    std::vector<CellPlay> boardPlay() const
    {
        std::vector<CellPlay> play;
        for (const BoardCell& cell : cells())
            play.push_back(cellPlay(cell));
        return play;
    }

    // Undoing every step returns the board to how its history began, redoing all of them to
    // how it is now, unless the oldest steps have been dropped.
    void expectHistoryReplays(int index)
    {
        ShellState& shell = playing.shell;
        if (!shell.app.currentBoard || shell.historyBoard != historyStartBoard)
            return;
        SCOPED_TRACE("history replayed after event " + std::to_string(index));
        const std::vector<CellPlay> end = boardPlay();
        std::size_t undone = 0;
        while (shell.history.canUndo()) {
            onCommand(shell, IDM_UNDO);
            ++undone;
        }
        if (undone < shell.history.capacity()) {
            EXPECT_EQ(boardPlay(), historyStart);
            ++reached.historiesReplayed;
        }
        // Steps undone before the check stay on the redo list beyond them.
        for (std::size_t i = 0; i < undone; ++i)
            onCommand(shell, IDM_REDO);
        EXPECT_EQ(boardPlay(), end);
        EXPECT_EQ(playRuleBreaks(shell, playing.fakes.cellMenu), std::vector<std::string>{});
    }

    void pressAltKey()
    {
        const Key key =
            chance(8) ? static_cast<Key>(pick(256)) : keyAfter(Key::Digit0, static_cast<int>(pick(10)));
        lastEvent = "alt key " + std::to_string(static_cast<int>(key));
        onSystemKeyDown(playing.shell, key);
    }

private:
    unsigned pick(unsigned n) { return static_cast<unsigned>(rng() % n); }
    bool chance(unsigned inN) { return pick(inN) == 0; }
    int between(int low, int high)
    {
        return low + static_cast<int>(pick(static_cast<unsigned>(high - low + 1)));
    }

    std::vector<BoardCell> cells() const
    {
        std::vector<BoardCell> all;
        if (const Board* board = playing.shell.app.currentBoard.get())
            for (const auto& row : board->cellRows)
                all.insert(all.end(), row.begin(), row.end());
        return all;
    }

    // On and near the board mostly; now and then anywhere at all.
    int coordinate(std::int32_t extent)
    {
        switch (pick(10)) {
        case 0:
            return Extremes[pick(std::size(Extremes))];
        case 1:
            return static_cast<int>(rng());
        default:
            return between(-20, extent + 20);
        }
    }
    Point point()
    {
        const Rect& board = playing.shell.app.currentBoard->boardRect;
        return {coordinate(board.right), coordinate(board.bottom)};
    }

    void pressKey()
    {
        const Key key = chance(8) ? static_cast<Key>(pick(256)) : PlayKeys[pick(std::size(PlayKeys))];
        std::set<Key>& held = playing.fakes.keys.down;
        held.clear();
        if (key == Key::Shift || chance(4))
            held.insert(Key::Shift);
        if (key == Key::Control || chance(5))
            held.insert(Key::Control);
        lastEvent = "key " + std::to_string(static_cast<int>(key)) +
                    (held.contains(Key::Shift) ? " shift" : "") +
                    (held.contains(Key::Control) ? " ctrl" : "");
        keyOrWheel = true;
        onKeyDown(playing.shell, key);
        held.clear();
    }

    // F5, F6 and Ctrl+N never reach the key handler: the accelerators make commands of them,
    // after the Ctrl key-down that begins Ctrl+N has.
    void pressAccelerator()
    {
        switch (pick(3)) {
        case 0:
            sendCommand(IDM_TRACK_MOUSE, "F5");
            break;
        case 1:
            sendCommand(IDM_AUTO_LOCK, "F6");
            break;
        default:
            playing.fakes.keys.down = {Key::Control};
            onKeyDown(playing.shell, Key::Control);
            playing.fakes.keys.down.clear();
            sendCommand(IDM_NEW, "Ctrl+N");
            break;
        }
    }

    void moveMouse()
    {
        const Point at = point();
        const auto keyState = static_cast<ModifierKeys>(pick(4)); // Shift, Ctrl, both or neither
        lastEvent = "move to " + std::to_string(at.x) + ", " + std::to_string(at.y) + " keys " +
                    std::to_string(static_cast<int>(keyState));
        const CellPos activeBefore = playing.shell.app.activePos;
        onMouseMove(playing.shell, at.x, at.y, keyState);
        reached.hoverMoves += playing.shell.app.activePos != activeBefore;
    }

    void click(bool left)
    {
        const Point at = point();
        lastEvent = std::string(left ? "left" : "right") + " click at " + std::to_string(at.x) + ", " +
                    std::to_string(at.y);
        if (left)
            onLeftButtonDown(playing.shell, at.x, at.y);
        else
            onRightButtonDown(playing.shell, at.x, at.y);
    }

    void turnWheel()
    {
        const int deltas[] = {120, -120, 240, -360, 60, -60, 119, -119, 0, 1200, INT_MIN, INT_MAX};
        const int delta = chance(4) ? static_cast<int>(rng()) : deltas[pick(std::size(deltas))];
        lastEvent = "wheel " + std::to_string(delta);
        keyOrWheel = true;
        EXPECT_EQ(onMouseWheel(playing.shell, delta), 0);
    }

    void switchApplication()
    {
        const bool active = !(playing.shell.shellFlags & AppActive);
        lastEvent = active ? "activated" : "deactivated";
        onActivateApp(playing.shell, active);
    }

    // An item of the Cell menu that is not greyed now; none about half the time (the menu dismissed).
    std::optional<CommandId> pickCellItem()
    {
        if (chance(2))
            return std::nullopt;
        std::vector<CommandId> enabled;
        for (CommandId id = IDM_LOCK; id <= IDM_CLEAR_ALL_MARKS; ++id) {
            const auto item = playing.fakes.cellMenu.items.find(id);
            if (item == playing.fakes.cellMenu.items.end() || !item->second.grayed)
                enabled.push_back(id);
        }
        return enabled[pick(static_cast<unsigned>(enabled.size()))];
    }

    void chooseCommand()
    {
        const std::optional<CommandId> id =
            chance(4) ? MenuBarCommands[pick(std::size(MenuBarCommands))] : pickCellItem();
        if (id)
            sendCommand(*id, "from the menu bar");
    }

    void sendCommand(CommandId id, const std::string& how)
    {
        ShellFakes& fakes = playing.fakes;
        lastEvent = "command " + std::to_string(id) + " " + how;
        if (id == IDM_NEW)
            planNewPuzzleDialog();
        // The file the player picks, or Cancel. Templates and games may be written to and read
        // from each other's files, and are then refused.
        const std::optional<std::string> answers[] = {templatePath, templatePath, gamePath,
                                                      gamePath,     garbagePath,  std::nullopt};
        fakes.fileDialogs.answer = answers[pick(std::size(answers))];
        const std::size_t runs = fakes.dialogs.runs.size();
        const std::size_t refusals = fakes.messageBoxes.shown.size();
        const bool continues = id == IDM_CONTINUE_LAST_GAME && playing.shell.kept.previousKept;
        onCommand(playing.shell, id);
        const bool opened =
            id == IDM_OPEN && fakes.fileDialogs.answer && fakes.messageBoxes.shown.size() == refusals;
        reached.gamesOpened += opened;
        boardReplaced = replacesBoard(id) || opened || continues;
        reached.newPuzzles +=
            id == IDM_NEW && fakes.dialogs.runs.size() > runs && fakes.dialogs.runs.back().result == DialogOk;
        reached.templateRefusals += fakes.messageBoxes.shown.size() > refusals;
    }

    // Small settings, so that every run ends after a few dozen reports; the player ends the dialog
    // with OK mostly, or cancels, closes it, stops or regenerates a run, or takes a template.
    void planNewPuzzleDialog()
    {
        DialogScript script;
        const int minField = between(2, 4);
        const std::pair<ControlId, int> settings[] = {{IDC_RATIO, between(30, 75)},
                                                      {IDC_MIN_FIELD_SIZE, minField},
                                                      {IDC_MAX_FIELD_SIZE, between(minField + 2, 9)},
                                                      {IDC_ROW_COUNT, between(2, 9)},
                                                      {IDC_COLUMN_COUNT, between(2, 9)}};
        for (const auto& [trackbar, value] : settings)
            script.idle.push_back(DialogStep::drag(trackbar, value));
        if (chance(3))
            script.idle.push_back(DialogStep::click(IDC_NO_LAKES));
        switch (pick(10)) {
        case 0:
            script.idle.push_back(DialogStep::press(CancelButton));
            break;
        case 1:
            script.idle.push_back(DialogStep::close());
            break;
        case 2: // Stop during the run, then Cancel: the stopped run's layout stays current
            script.idle.push_back(DialogStep::press(OkButton));
            script.atPump[between(1, 4)] = {DialogStep::press(CancelButton)};
            script.idle.push_back(DialogStep::press(CancelButton));
            break;
        case 3:
            script.idle.push_back(DialogStep::press(OkButton));
            script.atPump[between(1, 4)] = {DialogStep::press(OkButton)};
            break;
        case 4:
            script.idle.push_back(DialogStep::press(IDC_USE_TEMPLATE));
            script.idle.push_back(DialogStep::press(CancelButton));
            break;
        default:
            script.idle.push_back(DialogStep::press(OkButton));
            break;
        }
        playing.fakes.clock.now = static_cast<std::uint32_t>(rng());
        playing.fakes.dialogs.scripts.push_back(std::move(script));
    }

    template <typename Event> void play(int index, Event event)
    {
        const std::vector<BoardCell> before = cells();
        playing.fakes.window.invalidations.clear();
        playing.fakes.window.clientInvalidations.clear();
        boardReplaced = false;
        keyOrWheel = false;
        lastEvent.clear();
        noteHistoryStart(); // the first board, from the start-up
        event();
        expectRulesHold(index, before);
        tally();
        noteHistoryStart();
    }

    // A new board: its history starts from the board as it is now.
    void noteHistoryStart()
    {
        if (playing.shell.historyBoard != historyStartBoard) {
            historyStartBoard = playing.shell.historyBoard;
            historyStart = boardPlay();
        }
    }

    void tally()
    {
        bool locked = false;
        bool marked = false;
        bool pencilled = false;
        for (const BoardCell& cell : cells()) {
            locked = locked || (cell.flags & CellLocked);
            marked = marked || (cell.flags & (HorzError | VertError));
            pencilled = pencilled || cell.marks != 0;
        }
        reached.marks += pencilled;
        reached.locks += locked;
        reached.errorMarks += marked;
        reached.boardsReplaced += boardReplaced;
    }

    void expectRulesHold(int index, const std::vector<BoardCell>& before)
    {
        SCOPED_TRACE("event " + std::to_string(index) + ": " + lastEvent);
        EXPECT_EQ(playRuleBreaks(playing.shell, playing.fakes.cellMenu), std::vector<std::string>{});
        if (boardReplaced) {
            EXPECT_FALSE(playing.fakes.window.clientInvalidations.empty())
                << "a new board not repainted whole";
            return;
        }
        const std::vector<BoardCell> after = cells();
        ASSERT_EQ(after.size(), before.size());
        const Board& board = *playing.shell.app.currentBoard;
        const std::vector<Rect> repainted = playing.invalidated();
        for (std::size_t i = 0; i < after.size(); ++i) {
            const BoardCell& was = before[i];
            const BoardCell& is = after[i];
            if (keyOrWheel && (was.flags & CellLocked)) {
                EXPECT_EQ(is.value, was.value) << "a locked cell changed by a key or the wheel";
            }
            if (sameImages(was, is))
                continue;
            const Rect rect = board.cellRect(is.pos);
            EXPECT_NE(std::find(repainted.begin(), repainted.end(), rect), repainted.end())
                << "a cell drawn anew without a repaint at " << is.pos.row << ", " << is.pos.column;
        }
    }

    PlayingShell& playing;
    std::mt19937 rng;
    TestFolder folder;
    std::string templatePath;
    std::string gamePath;
    std::string garbagePath;
    std::optional<CommandId> choiceFromPopUp;
    std::string lastEvent;
    bool boardReplaced = false;
    bool keyOrWheel = false;
    std::uint32_t historyStartBoard = 0;
    std::vector<CellPlay> historyStart;
};

TEST(ShellSession, RandomPlayInsideTheMessageLoopKeepsEveryRuleOfPlay)
{
    PlayingShell playing;
    ShellSession session(playing);
    playing.fakes.program.whileRunning = [&] {
        for (int i = 0; i < EventCount && !testing::Test::HasFailure(); ++i)
            session.step(i);
    };

    EXPECT_EQ(runProgram(playing.shell, playing.fakes.program.messageLoop()), 0);

    const AppFlags flags = playing.shell.app.appFlags;
    EXPECT_EQ(playing.fakes.settings.dword("Track Mouse"), (flags & TrackMouse) ? 1u : 0u);
    EXPECT_EQ(playing.fakes.settings.dword("Auto Lock"), (flags & AutoLock) ? 1u : 0u);
    const ShellSession::Reached& reached = session.reached;
    EXPECT_GT(reached.locks, EventCount / 10);
    EXPECT_GT(reached.errorMarks, EventCount / 10);
    EXPECT_GT(reached.hoverMoves, 10);
    EXPECT_GT(reached.newPuzzles, 10);
    EXPECT_GT(reached.boardsReplaced, 10);
    EXPECT_GT(reached.popUpChoices, 10);
    EXPECT_GT(reached.templateRefusals, 0);
    EXPECT_GT(reached.gamesOpened, 10);
    EXPECT_GT(reached.historiesReplayed, 10);
    EXPECT_GT(reached.marks, EventCount / 20);
}

} // namespace
} // namespace kelvar
