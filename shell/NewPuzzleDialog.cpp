// The New-puzzle dialog's logic over the dialog's controls.
#include "shell/NewPuzzleDialog.h"

#include "board/BoardSetup.h"
#include "generation/LayoutRestarts.h"
#include "shell/GameCommands.h"
#include "shell/SettingValues.h"
#include "shell/ShellState.h"
#include "shell/TemplateCommands.h"

#include "generation/PuzzleLevel.h"

#include <array>
#include <memory>

namespace kelvar {

namespace {

constexpr std::array<std::uint16_t, SettingCount> SettingDefaults{50, 2, 9, 10, 10};
constexpr std::string_view NoLakesValue = "No Lakes";
constexpr std::uint16_t DefaultDifficulty = 0;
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
    void showSettingValue(const SettingSlot& setting);
    void initSettingControl(const SettingSlot& setting);
    void onSettingScroll(ControlId trackbar);
    void enableSettingControls(bool enable);
    int reportGenerationProgress(std::uint16_t digits, std::uint16_t blocks);
    void saveSettings();
    void runGeneration();
    void onDialogCommand(ControlId id, std::uint16_t notification);
    void onPaint();
    void onClose();
    // The run's phase shown on the buttons: OK and Cancel while idle.
    void showRunning(bool running);

    SettingSlot& slot(SettingIndex index) { return shell_.settings.slots[index]; }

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
    {
        const std::unique_ptr<SettingsKey> key = shell_.platform.settings.openForReading();
        for (int i = 0; i < SettingCount; ++i)
            readSetting(shell_.settings, key.get(), shell_.settings.slots[i].controlId, SettingDefaults[i]);
        if (key)
            shell_.settings.noLakes = readSettingBool(*key, NoLakesValue, shell_.settings.noLakes);
        readSetting(shell_.settings, key.get(), IDC_DIFFICULTY, DefaultDifficulty);
        if (slot(MinFieldSizeSetting).value > slot(MaxFieldSizeSetting).value)
            slot(MaxFieldSizeSetting).value = slot(MinFieldSizeSetting).value;
    }
    for (const SettingSlot& setting : shell_.settings.slots)
        initSettingControl(setting);
    initSettingControl(shell_.settings.difficulty);
    controls.setChecked(IDC_NO_LAKES, shell_.settings.noLakes);
    controls.setProgressRange(IDC_PROGRESS, 100);
    controls.setProgressPosition(IDC_PROGRESS, 0);
    controls.reserveRoomForText(OkButton, RegenerateText);
    controls.reserveRoomForText(CancelButton, StopText);
}

void NewPuzzleDialog::showSettingValue(const SettingSlot& setting)
{
    controls_->setTrackbarPosition(setting.controlId, setting.value);
    if (&setting == &shell_.settings.difficulty)
        controls_->setText(setting.controlId + 1, levelName(static_cast<PuzzleLevel>(setting.value)));
    else
        controls_->setNumber(setting.controlId + 1, setting.value);
}

void NewPuzzleDialog::initSettingControl(const SettingSlot& setting)
{
    controls_->setTrackbarRange(setting.controlId, setting.minimum, setting.maximum);
    showSettingValue(setting);
}

void NewPuzzleDialog::onSettingScroll(ControlId trackbar)
{
    SettingSlot* moved = findSetting(shell_.settings, trackbar);
    if (!moved)
        return;
    moved->value = static_cast<std::uint16_t>(controls_->trackbarPosition(trackbar));
    showSettingValue(*moved);
    // One field-size trackbar dragged past the other pushes it along.
    SettingSlot& minimum = slot(MinFieldSizeSetting);
    SettingSlot& maximum = slot(MaxFieldSizeSetting);
    if (moved == &minimum && maximum.value < minimum.value) {
        maximum.value = minimum.value;
        showSettingValue(maximum);
    } else if (moved == &maximum && minimum.value > maximum.value) {
        minimum.value = maximum.value;
        showSettingValue(minimum);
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

int NewPuzzleDialog::reportGenerationProgress(std::uint16_t digits, std::uint16_t blocks)
{
    // The counts fall when the search backtracks or restarts; the bar only ever moves on.
    const std::uint16_t count = static_cast<std::uint16_t>(digits + blocks);
    if (count > shell_.progressMark)
        shell_.progressMark = count;
    const std::uint32_t now = shell_.platform.clock.ticks();
    if (now - lastPump_ >= PumpInterval) {
        lastPump_ = now;
        if (now - lastBarMove_ >= BarInterval && shell_.progressMark > barPosition_) {
            lastBarMove_ = now;
            barPosition_ = shell_.progressMark;
            controls_->setProgressPosition(IDC_PROGRESS, barPosition_);
        }
        controls_->pumpMessages();
    }
    return shell_.dialogFlags & StopRequested ? 0 : 1;
}

void NewPuzzleDialog::saveSettings()
{
    const std::unique_ptr<SettingsKey> key = shell_.platform.settings.createForWriting();
    if (!key)
        return;
    for (const SettingSlot& setting : shell_.settings.slots)
        writeSetting(shell_.settings, *key, setting.controlId);
    writeSettingBool(*key, NoLakesValue, shell_.settings.noLakes);
    writeSetting(shell_.settings, *key, IDC_DIFFICULTY);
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
    const std::uint16_t rows = slot(RowCountSetting).value;
    const std::uint16_t columns = slot(ColumnCountSetting).value;
    controls_->setProgressRange(IDC_PROGRESS, static_cast<std::uint16_t>(rows * columns));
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
    // the board on screen, as it was. A stuck search starts again inside the run, from the next
    // seed, and so does a layout with no puzzle of the difficulty.
    const auto level = static_cast<PuzzleLevel>(shell_.settings.difficulty.value);
    const ProgressCallback progress = [this](std::uint16_t digits, std::uint16_t blocks) {
        return reportGenerationProgress(digits, blocks) != 0;
    };
    auto layout = std::make_unique<LayoutGrid>(rows, columns);
    RestartSchedule schedule(start, layout->cellCount);
    for (;;) {
        searchWithRestarts(*layout,
                           {slot(RatioSetting).value, slot(MinFieldSizeSetting).value,
                            slot(MaxFieldSizeSetting).value, shell_.settings.noLakes},
                           schedule, shell_.app.random, progress);
        if (flags & StopRequested)
            break;
        if (makePuzzleCurrent(shell_.app, *layout, level, progress) == LevelOutcome::Made) {
            shell_.app.currentLayout = std::move(layout);
            startNewGame(shell_, schedule.seed());
            break;
        }
        if (flags & StopRequested)
            break;
        schedule.restart();
        layout = std::make_unique<LayoutGrid>(rows, columns);
    }
    const bool stopped = flags & StopRequested;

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
        if (loadTemplate(shell_.app, templates, static_cast<PuzzleLevel>(shell_.settings.difficulty.value))) {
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

SettingSlot* findSetting(GenerationSettings& settings, ControlId controlId)
{
    for (SettingSlot& slot : settings.slots)
        if (slot.controlId == controlId)
            return &slot;
    return controlId == settings.difficulty.controlId ? &settings.difficulty : nullptr;
}

void readSetting(GenerationSettings& settings, SettingsKey* key, ControlId controlId,
                 std::uint16_t defaultValue)
{
    SettingSlot* slot = findSetting(settings, controlId);
    if (!slot)
        return;
    slot->value = defaultValue;
    if (!key)
        return;
    const std::optional<std::uint32_t> stored = key->get(slot->valueName);
    if (stored && slot->minimum <= *stored && *stored <= slot->maximum)
        slot->value = static_cast<std::uint16_t>(*stored);
}

void writeSetting(GenerationSettings& settings, SettingsKey& key, ControlId controlId)
{
    if (const SettingSlot* slot = findSetting(settings, controlId))
        key.set(slot->valueName, slot->value);
}

} // namespace kelvar
