// Puzzle codes in the shell: a seeded code is a run of its settings from its seed, stepped in the
// dialog's idle time since a seed given alone may search for long; a long code is its puzzle.
#include "shell/PuzzleCodeCommands.h"

#include "board/BoardSetup.h"
#include "game/DailyPuzzle.h"
#include "game/GameBoard.h"
#include "game/GamePuzzle.h"
#include "resources/ResourceIds.h"
#include "shell/GameCommands.h"
#include "shell/MainWindowHandlers.h"
#include "shell/PlayerSteps.h"
#include "shell/ShellState.h"

#include <memory>

namespace kelvar {

namespace {

// Reports of a code's run between two turns of the dialog's messages.
constexpr std::uint32_t ReportsPerSlice = 256;
constexpr std::size_t MessageLength = 255;
constexpr std::string_view Blanks = " \t\r\n";

PuzzleRequest requestOf(const SeedCode& code, bool retry)
{
    // The seed and the settings together define the run. With retry off, a seed that yields no
    // puzzle ends the run without one; the daily puzzle turns it on.
    PuzzleRequest request;
    request.rows = code.rows;
    request.columns = code.columns;
    request.layout = {code.ratio, code.minField, code.maxField, code.noLakes, code.symmetric};
    request.level = code.level;
    request.seed = code.seed;
    request.retry = retry;
    return request;
}

// A code pasted from elsewhere often brings blanks around it.
std::string_view trimmed(std::string_view text)
{
    // The result is a view into text and is valid only as long as that text. For two blanks, "AB"
    // and a newline, first is 2 and the last kept index 3, so the length is 3 - 2 + 1 = 2.
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

void playLongCode(ShellState& shell, const SavedGame& game)
{
    // A code without a level plays as Any. Solution and layout are both in place before the new
    // game starts, which gets no seed because the puzzle comes from the code itself.
    makeSolutionCurrent(shell.app, solutionOf(game), game.difficulty.value_or(PuzzleLevel::Any));
    shell.app.currentLayout = std::make_unique<LayoutGrid>(layoutOf(game));
    startNewGame(shell, std::nullopt);
}

// One opening of the dialog; its events share it.
class EnterCodeDialog : public std::enable_shared_from_this<EnterCodeDialog> {
public:
    EnterCodeDialog(ShellState& shell, std::optional<std::string> text)
        : shell_(shell), startText_(std::move(text))
    {
    }

    DialogEvents events();

private:
    void play();
    void showRefusal(const std::string& message);
    void showRunning(bool running);
    bool stepRun();

    ShellState& shell_;
    std::optional<std::string> startText_; // pressed at the first paint
    DialogControls* controls_ = nullptr;
    std::unique_ptr<PuzzleJob> job_; // while a seeded code's run goes on
    // The settings of the run under way, kept so that the finished puzzle can be given its code.
    SeedCode code_;
    // While a refusal's box is up, OK and Cancel are ignored.
    bool boxOpen_ = false;
};

DialogEvents EnterCodeDialog::events()
{
    // Each event holds this pointer. The one made in enterPuzzleCode is a temporary, so the events
    // are what keeps the object alive while the dialog runs.
    const std::shared_ptr<EnterCodeDialog> self = shared_from_this();
    DialogEvents events;
    events.initialize = [self](DialogControls& controls) {
        self->controls_ = &controls;
        if (self->startText_)
            controls.setText(IDC_PUZZLE_CODE, *self->startText_);
    };
    events.paint = [self] {
        if (self->controls_ && self->startText_) {
            // Cleared before the command is sent, so that a further paint, even one during the
            // command, doesn't press OK again.
            self->startText_.reset();
            self->controls_->sendCommand(OkButton);
        }
    };
    events.command = [self](ControlId id, std::uint16_t) {
        if (!self->controls_ || self->boxOpen_)
            return;
        // A second OK during a run does nothing, so a run is never replaced by another.
        if (id == OkButton && !self->job_) {
            self->play();
        } else if (id == CancelButton) {
            // The first Cancel stops a run; the dialog stays for another code.
            if (self->job_) {
                self->job_.reset();
                self->showRunning(false);
            } else {
                self->controls_->end(DialogCancel);
            }
        }
    };
    events.close = [self] {
        if (!self->controls_)
            return;
        // Unlike Cancel, closing ends the dialog at once even when a run is going on.
        self->job_.reset();
        self->controls_->end(DialogCancel);
    };
    // True asks for another slice; false means the run is over or there is none.
    events.idle = [self] { return self->controls_ && self->stepRun(); };
    return events;
}

void EnterCodeDialog::play()
{
    // A reading is taken in order: an error, then a whole game, else a seeded code. Only the last
    // needs a run, so the first two are settled here and now.
    const CodeReading reading = readPuzzleCode(trimmed(controls_->text(IDC_PUZZLE_CODE)));
    if (!reading.error.empty()) {
        showRefusal(reading.error);
        return;
    }
    if (reading.game) {
        playLongCode(shell_, *reading.game);
        controls_->end(DialogOk);
        return;
    }
    code_ = *reading.seeded;
    job_ = std::make_unique<PuzzleJob>(requestOf(code_, false));
    showRunning(true);
    controls_->runWhileIdle();
}

void EnterCodeDialog::showRefusal(const std::string& message)
{
    // Set before the box is shown, so that a callback that comes at once still leaves it false.
    boxOpen_ = true;
    shell_.platform.messageBoxes.showMessage(message, "Error", MessageIcon::Error,
                                             [self = shared_from_this()] { self->boxOpen_ = false; });
}

void EnterCodeDialog::showRunning(bool running)
{
    controls_->enable(IDC_PUZZLE_CODE, !running);
    controls_->enable(OkButton, !running);
}

bool EnterCodeDialog::stepRun()
{
    if (!job_)
        return false;
    std::uint32_t reports = 0;
    // The count starts at 0 in each slice: reports 1 to 255 let the job go on, and the 256th
    // pauses it until the next idle turn.
    const JobState state =
        job_->step([&](std::uint16_t, std::uint16_t) { return ++reports < ReportsPerSlice; });
    if (state == JobState::Working)
        return true;
    // Taken out of the member first, so the dialog counts as idle again whatever follows, while
    // the job itself lives until this function returns.
    const std::unique_ptr<PuzzleJob> job = std::move(job_);
    showRunning(false);
    if (state == JobState::Made) {
        // The application's random state goes on from where the run left it.
        shell_.app.random = job->random();
        playMadePuzzle(shell_, *job, code_);
        controls_->end(DialogOk);
    } else {
        // The current board is still untouched here, and the dialog stays open for another code.
        showRefusal(shell_.platform.resources.loadString(IDS_NO_PUZZLE_FITS_SETTINGS, MessageLength));
    }
    return false;
}

} // namespace

SeedCode seedCodeOf(const GenerationSettings& settings, std::uint32_t seed)
{
    // The values are matched by position, so their order must be that of SeedCode's members.
    return SeedCode{settings.rows,    settings.columns,      settings.level,
                    settings.ratio,   settings.minFieldSize, settings.maxFieldSize,
                    settings.noLakes, settings.symmetric,    seed};
}

void playMadePuzzle(ShellState& shell, PuzzleJob& job, SeedCode code)
{
    makeSolutionCurrent(shell.app, job.solution(), code.level);
    shell.app.currentLayout = job.takeLayout();
    // A retrying run may succeed at a later seed than it began with: begun at 500 and made at 503,
    // the code must say 503 to give the same puzzle again.
    code.seed = job.seed();
    startNewGame(shell, code.seed);
    // Stored after startNewGame, so that nothing the call does to the game record can undo it.
    shell.game.code = code;
}

std::string puzzleCodeOf(const ShellState& shell)
{
    if (shell.game.code)
        return seedCodeText(*shell.game.code);
    SavedGame game = gameOf(shell.app);
    // The level is kept in the shell's game record, not in the application state that gameOf is
    // given, so it is added here.
    game.difficulty = shell.game.difficulty;
    return longCodeText(game);
}

void copyPuzzleCode(ShellState& shell)
{
    if (shell.app.currentBoard)
        shell.platform.clipboard.setText(puzzleCodeOf(shell));
}

void copyPuzzleLink(ShellState& shell)
{
    if (shell.app.currentBoard && shell.pageAddress)
        shell.platform.clipboard.setText(*shell.pageAddress + "#" + puzzleCodeOf(shell));
}

void enterPuzzleCode(ShellState& shell, std::optional<std::string> text, std::function<void(bool made)> made)
{
    shell.platform.dialogs.runDialog(IDD_ENTER_PUZZLE_CODE,
                                     std::make_shared<EnterCodeDialog>(shell, std::move(text))->events(),
                                     [made = std::move(made)](int result) {
                                         // The callback is optional, and an empty std::function
                                         // would throw when called.
                                         if (made)
                                             made(result == DialogOk);
                                     });
}

void playDailyPuzzle(ShellState& shell)
{
    const LocalDate today = shell.platform.calendar.today();
    const CalendarDate date{today.year, today.month, today.day};
    const SeedCode start = dailyStart(date);
    // Restarts from the next seeds until it is made, as the tool's --daily does.
    PuzzleJob job(requestOf(start, true));
    // Runs to its end within this call, with no idle slices. If no puzzle is made, the current
    // game stays as it is.
    if (finishJob(job) != JobState::Made)
        return;
    shell.app.random = job.random();
    playMadePuzzle(shell, job, start);
    shell.game.daily = date;
    // Starting the history clears the hint, so it is done before the hint is set. A later call for
    // the same board then returns early and leaves the daily text standing.
    startHistoryIfNewBoard(shell);
    shell.status.hint = "Daily puzzle " + dateText(date);
    showStatus(shell);
}

} // namespace kelvar
