// The New-puzzle dialog's logic over the dialog's controls.
#include "shell/NewPuzzleDialog.h"

#include "board/BoardSetup.h"
#include "generation/PuzzleJob.h"
#include "shell/GameCommands.h"
#include "shell/ShellState.h"
#include "shell/TemplateCommands.h"

#include <algorithm>
#include <array>
#include <memory>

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
// What OK and Cancel read while a run goes on.
constexpr std::string_view RegenerateText = "&Regenerate";
constexpr std::string_view StopText = "&Stop";

// A report pumps the dialog's messages only this long after the run's start or the last pump, and
// moves the bar only this long after its last move: under Wine a pump costs as much as dozens of
// reports of a stuck search, and a move of the bar milliseconds.
constexpr std::uint32_t PumpInterval = 10;
constexpr std::uint32_t BarInterval = 40;

// One opening of the dialog: its controls once it shows, and what its runs keep between reports.
class NewPuzzleDialog {
public:
    explicit NewPuzzleDialog(ShellState& shell) : shell_(shell) {}

    DialogEvents events();

private:
    void initNewPuzzleDialog(DialogControls& controls);
    void showSettingValue(const SettingTrackbar& control);
    void onSettingScroll(ControlId trackbar);
    void enableSettingControls(bool enable);
    // True when the messages are due for a pump.
    bool reportGenerationProgress(std::uint16_t digits, std::uint16_t blocks);
    void saveSettings();
    void runGeneration();
    void onDialogCommand(ControlId id, std::uint16_t notification);
    void onPaint();
    void onClose();
    // The run's phase shown on the buttons: OK and Cancel while idle.
    void showRunning(bool running);

    ShellState& shell_;
    DialogControls* controls_ = nullptr;
    bool closed_ = false;           // the close box was used: nothing may start a run again
    std::uint32_t lastPump_ = 0;    // the run's start until its first pump
    std::uint32_t lastBarMove_ = 0; // the run's start until the bar's first move
    std::uint16_t barPosition_ = 0;
};

DialogEvents NewPuzzleDialog::events()
{
    // Every message but the first reaches a dialog that has its controls.
    return {
        [this](DialogControls& controls) { initNewPuzzleDialog(controls); },
        [this] {
            if (controls_)
                onPaint();
        },
        [this](ControlId id, std::uint16_t notification) {
            if (controls_)
                onDialogCommand(id, notification);
        },
        [this](ControlId trackbar) {
            if (controls_)
                onSettingScroll(trackbar);
        },
        [this] {
            if (controls_)
                onClose();
        },
    };
}

void NewPuzzleDialog::initNewPuzzleDialog(DialogControls& controls)
{
    controls_ = &controls;
    shell_.dialogFlags &= ~Generating;
    readGenerationSettings(shell_.settings, shell_.platform.settings.openForReading().get());
    for (const SettingTrackbar& control : SettingTrackbars) {
        const SettingSpec& spec = specOf(control.setting);
        controls.setTrackbarRange(control.trackbar, spec.minimum, spec.maximum);
        showSettingValue(control);
    }
    controls.setChecked(IDC_NO_LAKES, shell_.settings.noLakes);
    controls.setProgressRange(IDC_PROGRESS, 100);
    controls.setProgressPosition(IDC_PROGRESS, 0);
    controls.reserveRoomForText(OkButton, RegenerateText);
    controls.reserveRoomForText(CancelButton, StopText);
}

void NewPuzzleDialog::showSettingValue(const SettingTrackbar& control)
{
    const std::uint16_t value = shell_.settings.value(control.setting);
    controls_->setTrackbarPosition(control.trackbar, value);
    if (control.setting == GenerationSetting::Level)
        controls_->setText(control.trackbar + 1, levelName(shell_.settings.level));
    else
        controls_->setNumber(control.trackbar + 1, value);
}

void NewPuzzleDialog::onSettingScroll(ControlId trackbar)
{
    const auto moved =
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
    for (ControlId id = IDC_RATIO; id <= IDC_COLUMN_COUNT_VALUE; ++id)
        controls_->enable(id, enable);
    controls_->enable(IDC_DIFFICULTY, enable);
    controls_->enable(IDC_DIFFICULTY_VALUE, enable);
    controls_->enable(IDC_NO_LAKES, enable);
    controls_->enable(IDC_USE_TEMPLATE, enable);
}

bool NewPuzzleDialog::reportGenerationProgress(std::uint16_t digits, std::uint16_t blocks)
{
    // The counts fall when the search backtracks or restarts; the bar only ever moves on.
    const std::uint16_t count = static_cast<std::uint16_t>(digits + blocks);
    if (count > shell_.progressMark)
        shell_.progressMark = count;
    const std::uint32_t now = shell_.platform.clock.ticks();
    if (now - lastPump_ < PumpInterval)
        return false;
    lastPump_ = now;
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
    controls_->setText(OkButton, running ? RegenerateText : "OK");
    controls_->setText(CancelButton, running ? StopText : "Cancel");
}

void NewPuzzleDialog::runGeneration()
{
    DialogFlags& flags = shell_.dialogFlags;
    if (flags & Generating) {
        // OK pressed during the run reads Regenerate; after the close box it is not heeded.
        if (!closed_)
            flags |= StopRequested | RegenerateRequested;
        return;
    }
    showRunning(true);
    const GenerationSettings& settings = shell_.settings;
    controls_->setProgressRange(IDC_PROGRESS, static_cast<std::uint16_t>(settings.rows * settings.columns));
    controls_->setProgressPosition(IDC_PROGRESS, 0);
    flags &= ~(StopRequested | RegenerateRequested);
    shell_.progressMark = 0;
    enableSettingControls(false);
    saveSettings();
    const std::uint32_t start = shell_.platform.clock.ticks();
    lastPump_ = lastBarMove_ = start;
    barPosition_ = 0;
    flags |= Generating;

    // The run works on a grid of its own: a stopped run leaves the current layout, the pattern of
    // the board on screen, as it was. The job pauses at each report that is due for a pump.
    const PuzzleLevel level = settings.level;
    PuzzleRequest request;
    request.rows = settings.rows;
    request.columns = settings.columns;
    request.layout = settings.layout();
    request.level = level;
    request.seed = start;
    PuzzleJob job(request);
    const JobReport report = [this](std::uint16_t digits, std::uint16_t blocks) {
        return !reportGenerationProgress(digits, blocks);
    };
    JobState state;
    while ((state = job.step(report)) == JobState::Working) {
        controls_->pumpMessages();
        if (flags & StopRequested)
            job.stop();
    }
    shell_.app.random = job.random();
    if (state == JobState::Made) {
        makeSolutionCurrent(shell_.app, job.solution(), level);
        shell_.app.currentLayout = job.takeLayout();
        startNewGame(shell_, job.seed());
    }
    // A run given up ends as a stopped one.
    const bool stopped = state != JobState::Made;

    flags &= ~Generating;
    enableSettingControls(true);
    controls_->setProgressPosition(IDC_PROGRESS, 0);
    showRunning(false);
    if (stopped) {
        flags &= ~StopRequested;
        return;
    }
    controls_->end(DialogOk);
}

void NewPuzzleDialog::onDialogCommand(ControlId id, std::uint16_t notification)
{
    DialogFlags& flags = shell_.dialogFlags;
    switch (id) {
    case OkButton:
        runGeneration();
        // A Regenerate during the run stopped it; the next run starts once it has returned.
        while ((flags & RegenerateRequested) && !(flags & Generating))
            runGeneration();
        break;
    case CancelButton:
        if (flags & Generating) {
            flags |= StopRequested;
            flags &= ~RegenerateRequested;
        } else {
            controls_->end(DialogCancel);
        }
        break;
    case IDC_USE_TEMPLATE: {
        TemplatePlatform templates = templatePlatform(shell_.platform);
        if (loadTemplate(shell_.app, templates, shell_.settings.level)) {
            startNewGame(shell_, std::nullopt);
            controls_->end(DialogOk);
        }
        break;
    }
    case IDC_NO_LAKES:
        if (notification == ClickedNotification)
            shell_.settings.noLakes = controls_->isChecked(IDC_NO_LAKES);
        break;
    default:
        break;
    }
}

void NewPuzzleDialog::onPaint()
{
    if (!(shell_.dialogFlags & AutoStart))
        return;
    // Cleared first: the paints that the run's pump handles start no run of their own.
    shell_.dialogFlags &= ~AutoStart;
    controls_->sendCommand(OkButton);
}

void NewPuzzleDialog::onClose()
{
    // A run left going behind an ended dialog could never be stopped: the close stops it too.
    closed_ = true;
    if (shell_.dialogFlags & Generating) {
        shell_.dialogFlags |= StopRequested;
        shell_.dialogFlags &= ~RegenerateRequested;
    }
    controls_->end(DialogCancel);
}

} // namespace

bool showNewPuzzleDialog(ShellState& shell, bool autoStart)
{
    setFlags<DialogFlags>(shell.dialogFlags, AutoStart, autoStart);
    NewPuzzleDialog dialog(shell);
    return shell.platform.dialogs.runDialog(IDD_NEW_PUZZLE, dialog.events()) == DialogOk;
}

} // namespace kelvar
