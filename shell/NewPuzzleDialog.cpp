// The New-puzzle dialog's logic over the dialog's controls.
#include "shell/NewPuzzleDialog.h"

#include "board/BoardSetup.h"
#include "generation/PuzzleJob.h"
#include "resources/ResourceIds.h"
#include "shell/GameCommands.h"
#include "shell/PuzzleCodeCommands.h"
#include "shell/ShellState.h"
#include "shell/TemplateCommands.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

namespace kelvar {

namespace {

// The settings on trackbars, each with its value label at the trackbar's id + 1.
struct SettingTrackbar {
    GenerationSetting setting;
    ControlId trackbar;
};

constexpr std::array<SettingTrackbar, 6> SettingTrackbars{{
    {GenerationSetting::Ratio, IDC_RATIO},
    {GenerationSetting::MinFieldSize, IDC_MIN_FIELD_SIZE},
    {GenerationSetting::MaxFieldSize, IDC_MAX_FIELD_SIZE},
    {GenerationSetting::Rows, IDC_ROW_COUNT},
    {GenerationSetting::Columns, IDC_COLUMN_COUNT},
    {GenerationSetting::Level, IDC_DIFFICULTY},
}};

const SettingTrackbar* trackbarOf(GenerationSetting setting)
{
    for (const SettingTrackbar& control : SettingTrackbars)
        if (control.setting == setting)
            return &control;
    return nullptr;
}

constexpr std::uint16_t ClickedNotification = 0;
// The most of a string table entry that a box shows.
constexpr std::size_t MessageLength = 255;
// What OK and Cancel read while a run goes on.
constexpr std::string_view RegenerateText = translatable("&Regenerate");
constexpr std::string_view StopText = translatable("&Stop");

// A run gives the dialog's messages their turn only this long after its start or their last turn,
// and moves the bar only this long after its last move: under Wine a turn costs as much as dozens
// of reports of a stuck search, and a move of the bar milliseconds.
constexpr std::uint32_t TurnInterval = 10;
constexpr std::uint32_t BarInterval = 40;

// The controls that a run greys, in the order they are greyed.
constexpr std::array<ControlId, 15> SettingControls{IDC_RATIO,          IDC_RATIO_VALUE,
                                                    IDC_MIN_FIELD_SIZE, IDC_MIN_FIELD_SIZE_VALUE,
                                                    IDC_MAX_FIELD_SIZE, IDC_MAX_FIELD_SIZE_VALUE,
                                                    IDC_ROW_COUNT,      IDC_ROW_COUNT_VALUE,
                                                    IDC_COLUMN_COUNT,   IDC_COLUMN_COUNT_VALUE,
                                                    IDC_DIFFICULTY,     IDC_DIFFICULTY_VALUE,
                                                    IDC_NO_LAKES,       IDC_SYMMETRIC,
                                                    IDC_USE_TEMPLATE};

// One opening of the dialog: its controls once it shows, and what its runs keep between reports.
// Its events share it, so it lives as long as the front end keeps them.
class NewPuzzleDialog : public std::enable_shared_from_this<NewPuzzleDialog> {
public:
    explicit NewPuzzleDialog(ShellState& shell) : shell_(shell) {}

    DialogEvents events();

private:
    void initNewPuzzleDialog(DialogControls& controls);
    void showSettingValue(const SettingTrackbar& control);
    void onSettingScroll(ControlId trackbar);
    void enableSettingControls(bool enable);
    // True when the messages are due for their turn.
    bool reportGenerationProgress(std::uint16_t digits, std::uint16_t blocks);
    void saveSettings();
    void startRun();
    // One slice of the run, between two turns of the dialog's messages; true while it goes on.
    bool stepRun();
    void endRun(JobState state);
    void onDialogCommand(ControlId id, std::uint16_t notification);
    void onPaint();
    void onClose();
    // The run's phase shown on the buttons: OK and Cancel while idle.
    void showRunning(bool running);

    // A button pressed during a run, heeded before the run's next slice; the later press wins.
    std::string_view translate(std::string_view english)
    {
        return shell_.platform.resources.translate(english);
    }

    enum class Press : std::uint8_t { None, Stop, Regenerate };

    ShellState& shell_;
    DialogControls* controls_ = nullptr;
    std::unique_ptr<PuzzleJob> job_; // while a run goes on
    Press pressed_ = Press::None;
    bool closed_ = false;           // the close box was used: nothing may start a run again
    bool boxOpen_ = false;          // the box of a run given up is showing
    std::uint32_t lastTurn_ = 0;    // the run's start until its messages' first turn
    std::uint32_t lastBarMove_ = 0; // the run's start until the bar's first move
    std::uint16_t barPosition_ = 0;
};

DialogEvents NewPuzzleDialog::events()
{
    // Every message but the first reaches a dialog that has its controls.
    const std::shared_ptr<NewPuzzleDialog> self = shared_from_this();
    return {
        [self](DialogControls& controls) { self->initNewPuzzleDialog(controls); },
        [self] {
            if (self->controls_)
                self->onPaint();
        },
        [self](ControlId id, std::uint16_t notification) {
            if (self->controls_)
                self->onDialogCommand(id, notification);
        },
        [self](ControlId trackbar) {
            if (self->controls_)
                self->onSettingScroll(trackbar);
        },
        [self] {
            if (self->controls_)
                self->onClose();
        },
        [self] { return self->controls_ && self->stepRun(); },
    };
}

void NewPuzzleDialog::initNewPuzzleDialog(DialogControls& controls)
{
    controls_ = &controls;
    readGenerationSettings(shell_.settings, shell_.platform.settings.openForReading().get());
    for (const SettingTrackbar& control : SettingTrackbars) {
        const SettingRow& row = rowOf(control.setting);
        controls.setTrackbarRange(control.trackbar, row.minimum, row.maximum);
        showSettingValue(control);
    }
    controls.setChecked(IDC_NO_LAKES, shell_.settings.noLakes);
    controls.setChecked(IDC_SYMMETRIC, shell_.settings.symmetric);
    controls.setProgressRange(IDC_PROGRESS, 100);
    controls.setProgressPosition(IDC_PROGRESS, 0);
    controls.reserveRoomForText(OkButton, translate(RegenerateText));
    controls.reserveRoomForText(CancelButton, translate(StopText));
}

void NewPuzzleDialog::showSettingValue(const SettingTrackbar& control)
{
    const std::uint16_t value = shell_.settings.value(control.setting);
    controls_->setTrackbarPosition(control.trackbar, value);
    if (control.setting == GenerationSetting::Level)
        controls_->setText(control.trackbar + 1, translate(levelName(shell_.settings.level)));
    else
        controls_->setNumber(control.trackbar + 1, value);
}

void NewPuzzleDialog::onSettingScroll(ControlId trackbar)
{
    const auto* const moved =
        std::find_if(SettingTrackbars.begin(), SettingTrackbars.end(),
                     [&](const SettingTrackbar& control) { return control.trackbar == trackbar; });
    if (moved == SettingTrackbars.end())
        return;
    GenerationSettings& settings = shell_.settings;
    settings.setValue(moved->setting, static_cast<std::uint16_t>(controls_->trackbarPosition(trackbar)));
    showSettingValue(*moved);
    // One field-size trackbar dragged past the other pushes it along.
    if (moved->setting == GenerationSetting::MinFieldSize && settings.maxFieldSize < settings.minFieldSize) {
        settings.maxFieldSize = settings.minFieldSize;
        showSettingValue(*trackbarOf(GenerationSetting::MaxFieldSize));
    } else if (moved->setting == GenerationSetting::MaxFieldSize &&
               settings.minFieldSize > settings.maxFieldSize) {
        settings.minFieldSize = settings.maxFieldSize;
        showSettingValue(*trackbarOf(GenerationSetting::MinFieldSize));
    }
}

void NewPuzzleDialog::enableSettingControls(bool enable)
{
    for (const ControlId id : SettingControls)
        controls_->enable(id, enable);
}

bool NewPuzzleDialog::reportGenerationProgress(std::uint16_t digits, std::uint16_t blocks)
{
    // The counts fall when the search backtracks or restarts; the bar only ever moves on.
    const std::uint16_t count = static_cast<std::uint16_t>(digits + blocks);
    if (count > shell_.progressMark)
        shell_.progressMark = count;
    const std::uint32_t now = shell_.platform.clock.ticks();
    if (now - lastTurn_ < TurnInterval)
        return false;
    lastTurn_ = now;
    if (now - lastBarMove_ >= BarInterval && shell_.progressMark > barPosition_) {
        lastBarMove_ = now;
        barPosition_ = shell_.progressMark;
        controls_->setProgressPosition(IDC_PROGRESS, barPosition_);
    }
    return true;
}

void NewPuzzleDialog::saveSettings()
{
    if (const std::unique_ptr<SettingsKey> key = shell_.platform.settings.createForWriting())
        writeGenerationSettings(shell_.settings, *key);
}

void NewPuzzleDialog::showRunning(bool running)
{
    controls_->setText(OkButton, translate(running ? RegenerateText : "OK"));
    controls_->setText(CancelButton, translate(running ? StopText : "Cancel"));
}

void NewPuzzleDialog::startRun()
{
    showRunning(true);
    const GenerationSettings& settings = shell_.settings;
    controls_->setProgressRange(IDC_PROGRESS, static_cast<std::uint16_t>(settings.rows * settings.columns));
    controls_->setProgressPosition(IDC_PROGRESS, 0);
    shell_.progressMark = 0;
    enableSettingControls(false);
    saveSettings();
    const std::uint32_t start = shell_.platform.clock.ticks();
    lastTurn_ = lastBarMove_ = start;
    barPosition_ = 0;
    pressed_ = Press::None;

    // The run works on a grid of its own: a stopped run leaves the current layout, the pattern of
    // the board on screen, as it was.
    PuzzleRequest request;
    request.rows = settings.rows;
    request.columns = settings.columns;
    request.layout = settings.layout();
    request.level = settings.level;
    request.seed = start;
    job_ = std::make_unique<PuzzleJob>(request);
    controls_->runWhileIdle();
}

bool NewPuzzleDialog::stepRun()
{
    // The job pauses at each report that is due for the dialog's messages.
    const JobReport report = [this](std::uint16_t digits, std::uint16_t blocks) {
        return !reportGenerationProgress(digits, blocks);
    };
    while (job_) {
        // What was pressed since the last step takes effect now; a Regenerate runs on at once.
        const Press pressed = std::exchange(pressed_, Press::None);
        if (pressed != Press::None)
            job_->stop();
        const JobState state = job_->step(report);
        if (state == JobState::Working)
            return true;
        endRun(state);
        if (pressed == Press::Regenerate && state == JobState::Stopped)
            startRun();
    }
    return false;
}

void NewPuzzleDialog::endRun(JobState state)
{
    const std::unique_ptr<PuzzleJob> job = std::move(job_);
    shell_.app.random = job->random();
    if (state == JobState::Made)
        playMadePuzzle(shell_, *job, seedCodeOf(shell_.settings, job->seed()));
    enableSettingControls(true);
    controls_->setProgressPosition(IDC_PROGRESS, 0);
    showRunning(false);
    if (state == JobState::Made) {
        controls_->end(DialogOk);
    } else if (state == JobState::GivenUp) {
        // The dialog stays open with its settings; nothing reaches it until the box has closed.
        boxOpen_ = true;
        shell_.platform.messageBoxes.showMessage(
            shell_.platform.resources.loadString(IDS_NO_PUZZLE_FITS_SETTINGS, MessageLength),
            translate("Error"), MessageIcon::Error, [self = shared_from_this()] { self->boxOpen_ = false; });
    }
}

void NewPuzzleDialog::onDialogCommand(ControlId id, std::uint16_t notification)
{
    if (boxOpen_)
        return;
    switch (id) {
    case OkButton:
        // During a run OK reads Regenerate; after the close box nothing starts a run.
        if (closed_)
            break;
        if (job_)
            pressed_ = Press::Regenerate;
        else
            startRun();
        break;
    case CancelButton:
        if (job_)
            pressed_ = Press::Stop;
        else
            controls_->end(DialogCancel);
        break;
    case IDC_USE_TEMPLATE:
        loadTemplate(shell_.app, templatePlatform(shell_.platform), shell_.settings.level,
                     [self = shared_from_this()](bool loaded) {
                         if (!loaded)
                             return;
                         startNewGame(self->shell_, std::nullopt);
                         self->controls_->end(DialogOk);
                     });
        break;
    case IDC_NO_LAKES:
        if (notification == ClickedNotification)
            shell_.settings.noLakes = controls_->isChecked(IDC_NO_LAKES);
        break;
    case IDC_SYMMETRIC:
        if (notification == ClickedNotification)
            shell_.settings.symmetric = controls_->isChecked(IDC_SYMMETRIC);
        break;
    default:
        break;
    }
}

void NewPuzzleDialog::onPaint()
{
    if (!(shell_.dialogFlags & AutoStart))
        return;
    // Cleared first: the paints during the run start no run of their own.
    shell_.dialogFlags &= ~AutoStart;
    controls_->sendCommand(OkButton);
}

void NewPuzzleDialog::onClose()
{
    // A run left going behind an ended dialog could never be stopped: the close stops it too.
    closed_ = true;
    if (job_)
        endRun(JobState::Stopped);
    controls_->end(DialogCancel);
}

} // namespace

void showNewPuzzleDialog(ShellState& shell, bool autoStart, std::function<void(bool made)> done)
{
    setFlags<DialogFlags>(shell.dialogFlags, AutoStart, autoStart);
    shell.platform.dialogs.runDialog(IDD_NEW_PUZZLE, std::make_shared<NewPuzzleDialog>(shell)->events(),
                                     [done = std::move(done)](int result) {
                                         if (done)
                                             done(result == DialogOk);
                                     });
}

} // namespace kelvar
