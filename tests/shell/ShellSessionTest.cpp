// A long random session of the whole shell over the fakes: keys, the mouse and the wheel anywhere,
// the commands a player could choose at that moment, new boards and templates, the switches. The
// rules of play are checked after every event.
#include "TestFolder.h"
#include "tests/shell/PlayingShell.h"

#include "board/BoardSetup.h"
#include "platform/VirtualKeys.h"
#include "resources/ResourceIds.h"
#include "shell/CellCommands.h"
#include "shell/CellInput.h"
#include "shell/TemplateCommands.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <random>
#include <utility>

namespace kelvar {
namespace {

constexpr std::uint32_t SessionSeed = 20240610;
constexpr int EventCount = 20000;

const VirtualKey PlayKeys[] = {
    KeyReturn, KeyShift, KeyControl, KeyPageUp,   KeyPageDown, KeyLeft,        KeyUp,          KeyRight,
    KeyDown,   KeySpace, KeyApps,    KeyMultiply, KeyAdd,      KeySubtract,    KeyF5,          KeyF6,
    Key0,      Key0 + 1, Key0 + 5,   Key0 + 9,    KeyNumPad0,  KeyNumPad0 + 3, KeyNumPad0 + 9,
};

const int Extremes[] = {INT_MIN, INT_MIN + 1, -1000000, -26,     -25,         -1,     0,
                        1,       24,          25,       1000000, INT_MAX - 1, INT_MAX};

class ShellSession {
public:
    ShellSession() : rng(SessionSeed)
    {
        playing.fakes.cellMenu.onPopUp = [this] { choiceFromPopUp = pickCellItem(); };
        templatePath = folder.path("session.txt");
        garbagePath = folder.path("garbage.txt");
        TestFolder::write(garbagePath, "not a template\n");
        newBoard();
    }

    void step(int index)
    {
        const unsigned kind = pick(100);
        if (kind < 35)
            play(index, [this] { pressKey(); });
        else if (kind < 55)
            play(index, [this] { moveMouse(); });
        else if (kind < 65)
            play(index, [this] { click(true); });
        else if (kind < 70)
            play(index, [this] { click(false); });
        else if (kind < 80)
            play(index, [this] { turnWheel(); });
        else if (kind < 96)
            play(index, [this] { chooseCommand(); });
        else
            play(index, [this] { toggleActive(); });
        // The item chosen from a popped-up menu arrives as a command of its own.
        if (const std::optional<CommandId> chosen = std::exchange(choiceFromPopUp, std::nullopt))
            play(index, [this, chosen] {
                lastEvent = "command " + std::to_string(*chosen) + " from the pop-up";
                ++reached.popUpChoices;
                sendCommand(*chosen);
            });
    }

    // What the session went through, so that a dull one shows.
    struct Reached {
        int locks = 0;          // events after which some cell was locked
        int errorMarks = 0;     // events after which some clue was marked
        int hoverMoves = 0;     // moves that changed the active cell
        int boardsReplaced = 0; // Fill Again, templates loaded, new puzzles
        int popUpChoices = 0;
        int templateRefusals = 0;
    } reached;

    PlayingShell playing;

private:
    unsigned pick(unsigned n) { return static_cast<unsigned>(rng() % n); }
    bool chance(unsigned inN) { return pick(inN) == 0; }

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
            return static_cast<int>(pick(static_cast<unsigned>(extent) + 40)) - 20;
        }
    }
    Point point()
    {
        const Board* board = playing.shell.app.currentBoard.get();
        return {coordinate(board ? board->boardRect.right : 300),
                coordinate(board ? board->boardRect.bottom : 300)};
    }

    void holdRandomKeys()
    {
        playing.fakes.keys.down.clear();
        if (chance(4))
            playing.fakes.keys.down.insert(KeyShift);
        if (chance(5))
            playing.fakes.keys.down.insert(KeyControl);
    }

    void pressKey()
    {
        const VirtualKey key =
            chance(8) ? static_cast<VirtualKey>(pick(256)) : PlayKeys[pick(std::size(PlayKeys))];
        holdRandomKeys();
        if (key == KeyShift || key == KeyControl)
            playing.fakes.keys.down.insert(key);
        lastEvent = "key " + std::to_string(key);
        keyOrWheel = true;
        onKeyDown(playing.shell, key);
    }

    void moveMouse()
    {
        const Point at = point();
        const std::uint32_t keyState = pick(32); // the shift and ctrl bits among the buttons'
        lastEvent = "move to " + std::to_string(at.x) + ", " + std::to_string(at.y) + " keys " +
                    std::to_string(keyState);
        onMouseMove(playing.shell, at.x, at.y, keyState);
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

    void toggleActive()
    {
        playing.shell.app.appFlags ^= AppActive;
        lastEvent = "activation";
    }

    // An item of the Cell menu that is not greyed now; none about half the time (the menu dismissed).
    std::optional<CommandId> pickCellItem()
    {
        if (chance(2))
            return std::nullopt;
        std::vector<CommandId> enabled;
        for (CommandId id = IDM_LOCK; id <= IDM_SHOW_VERTICAL; ++id) {
            const auto item = playing.fakes.cellMenu.items.find(id);
            if (item == playing.fakes.cellMenu.items.end() || !item->second.grayed)
                enabled.push_back(id);
        }
        return enabled[pick(static_cast<unsigned>(enabled.size()))];
    }

    void chooseCommand()
    {
        const CommandId others[] = {IDM_FILL_AGAIN, IDM_SAVE_TEMPLATE, IDM_NEW_FROM_TEMPLATE, IDM_TRACK_MOUSE,
                                    IDM_AUTO_LOCK};
        std::optional<CommandId> id;
        if (chance(3))
            id = others[pick(std::size(others))];
        else
            id = pickCellItem();
        if (!id)
            return;
        lastEvent = "command " + std::to_string(*id);
        sendCommand(*id);
    }

    void sendCommand(CommandId id)
    {
        AppState& app = playing.shell.app;
        TemplatePlatform templates{playing.fakes.fileDialogs, playing.fakes.messageBoxes};
        switch (id) {
        case IDM_FILL_AGAIN:
            fillAgain(app);
            boardReplaced = true;
            break;
        case IDM_SAVE_TEMPLATE:
            playing.fakes.fileDialogs.answer = templatePath;
            saveTemplate(app, templates);
            break;
        case IDM_NEW_FROM_TEMPLATE: {
            const std::optional<std::string> answers[] = {templatePath, garbagePath, std::nullopt};
            playing.fakes.fileDialogs.answer = answers[pick(3)];
            boardReplaced = loadTemplate(app, templates);
            break;
        }
        case IDM_TRACK_MOUSE:
            app.appFlags ^= TrackMouse;
            break;
        case IDM_AUTO_LOCK:
            app.appFlags ^= AutoLock;
            break;
        default:
            runCellCommand(playing.shell, id);
            break;
        }
    }

    void newBoard()
    {
        AppState& app = playing.shell.app;
        app.random.seed(pick(1000));
        auto layout = std::make_unique<LayoutGrid>(6, 7);
        ASSERT_TRUE(layout->generateLayout(
            60, 2, 6, 1, [](std::uint16_t, std::uint16_t) { return true; }, app.random));
        makePuzzleCurrent(app, *layout);
        app.currentLayout = std::move(layout);
    }

    template <typename Event> void play(int index, Event event)
    {
        const std::vector<BoardCell> before = cells();
        playing.fakes.window.invalidations.clear();
        boardReplaced = false;
        keyOrWheel = false;
        lastEvent.clear();
        const CellPos active = playing.shell.app.activePos;
        const std::size_t refusals = playing.fakes.messageBoxes.shown.size();
        event();
        expectRulesHold(index, before);
        tally(active, refusals);
    }

    void tally(CellPos activeBefore, std::size_t refusalsBefore)
    {
        bool locked = false;
        bool marked = false;
        for (const BoardCell& cell : cells()) {
            locked = locked || (cell.flags & CellLocked);
            marked = marked || (cell.flags & (HorzError | VertError));
        }
        reached.locks += locked;
        reached.errorMarks += marked;
        reached.hoverMoves += lastEvent.starts_with("move") && playing.shell.app.activePos != activeBefore;
        reached.boardsReplaced += boardReplaced;
        reached.templateRefusals += playing.fakes.messageBoxes.shown.size() > refusalsBefore;
    }

    void expectRulesHold(int index, const std::vector<BoardCell>& before)
    {
        SCOPED_TRACE("event " + std::to_string(index) + ": " + lastEvent);
        EXPECT_EQ(playRuleBreaks(playing.shell, playing.fakes.cellMenu), std::vector<std::string>{});
        const std::vector<BoardCell> after = cells();
        if (boardReplaced || after.size() != before.size())
            return;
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
            const Rect rect{is.x, is.y, is.x + board.cellWidth, is.y + board.cellHeight};
            EXPECT_NE(std::find(repainted.begin(), repainted.end(), rect), repainted.end())
                << "a cell drawn anew without a repaint at " << is.pos.row << ", " << is.pos.column;
        }
    }

    std::mt19937 rng;
    TestFolder folder;
    std::string templatePath;
    std::string garbagePath;
    std::optional<CommandId> choiceFromPopUp;
    std::string lastEvent;
    bool boardReplaced = false;
    bool keyOrWheel = false;
};

TEST(ShellSession, RandomPlayKeepsEveryRuleOfPlay)
{
    ShellSession session;
    for (int i = 0; i < EventCount && !testing::Test::HasFailure(); ++i)
        session.step(i);
    const ShellSession::Reached& reached = session.reached;
    EXPECT_GT(reached.locks, EventCount / 10);
    EXPECT_GT(reached.errorMarks, EventCount / 10);
    EXPECT_GT(reached.hoverMoves, 10);
    EXPECT_GT(reached.boardsReplaced, 10);
    EXPECT_GT(reached.popUpChoices, 10);
    EXPECT_GT(reached.templateRefusals, 0);
}

} // namespace
} // namespace kelvar
