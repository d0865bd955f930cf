// Modal dialogs that play a script: what the user does while the dialog idles, and what arrives at
// chosen pumps during a long task, a pump being the turn of the dialog's messages after each
// slice of its idle work. The controls keep the state set on them.
#pragma once

#include "platform/Dialogs.h"
#include "tests/support/CallLog.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kelvar {

// One thing the user does in a dialog.
struct DialogStep {
    enum Kind { Command, Close, Scroll, Check, Paint, Type } kind;
    ControlId control = 0;
    int value = 0;         // Scroll: the trackbar's new position; Check: 1 or 0
    std::string text = {}; // Type: what the text entry holds afterwards

    static DialogStep press(ControlId button) { return {Command, button}; }
    static DialogStep close() { return {Close}; }
    static DialogStep drag(ControlId trackbar, int position) { return {Scroll, trackbar, position}; }
    // Clicks a check box: it toggles, then its command arrives.
    static DialogStep click(ControlId box) { return {Check, box}; }
    // The dialog paints again, as when it is uncovered.
    static DialogStep paint() { return {Paint}; }
    // The user types into a text entry until it holds text.
    static DialogStep type(ControlId entry, std::string text) { return {Type, entry, 0, std::move(text)}; }
};

// One opening of a dialog as the test plans it.
struct DialogScript {
    std::vector<DialogStep> idle;                  // in order, while nothing runs
    std::map<int, std::vector<DialogStep>> atPump; // delivered by pump number n (from 1)
};

struct TrackbarState {
    std::uint16_t minimum = 0;
    std::uint16_t maximum = 0;
    int position = 0;
};

class RecordingDialogControls : public DialogControls {
public:
    explicit RecordingDialogControls(const DialogEvents& events, const DialogScript& script)
        : events_(events), script_(script)
    {
    }

    void setTrackbarRange(ControlId trackbar, std::uint16_t minimum, std::uint16_t maximum) override
    {
        trackbars[trackbar].minimum = minimum;
        trackbars[trackbar].maximum = maximum;
    }
    void setTrackbarPosition(ControlId trackbar, int position) override
    {
        trackbars[trackbar].position = position;
    }
    int trackbarPosition(ControlId trackbar) const override
    {
        const auto found = trackbars.find(trackbar);
        return found == trackbars.end() ? 0 : found->second.position;
    }
    void setProgressRange(ControlId, std::uint16_t maximum) override { progressMaximum = maximum; }
    void setProgressPosition(ControlId, int position) override { progressPositions.push_back(position); }
    void setChecked(ControlId box, bool checked) override { checks[box] = checked; }
    bool isChecked(ControlId box) const override
    {
        const auto found = checks.find(box);
        return found != checks.end() && found->second;
    }
    void setNumber(ControlId control, int value) override { texts[control] = std::to_string(value); }
    void setText(ControlId control, std::string_view text) override { texts[control] = std::string(text); }
    std::string text(ControlId control) const override
    {
        const auto found = texts.find(control);
        return found == texts.end() ? std::string() : found->second;
    }
    void reserveRoomForText(ControlId, std::string_view) override {}
    void enable(ControlId control, bool on) override { enabled[control] = on; }
    void end(int value) override { result = value; }
    void runWhileIdle() override { idleWork = true; }
    void sendCommand(ControlId id) override
    {
        if (events_.command)
            events_.command(id, 0);
    }

    // Carries out one step of the user's.
    void perform(const DialogStep& step);
    // One slice of the idle work, and the pump after it while more is pending.
    void runIdleSlice();

    std::map<ControlId, TrackbarState> trackbars;
    std::map<ControlId, bool> checks;
    std::map<ControlId, std::string> texts;
    std::map<ControlId, bool> enabled; // controls never touched are absent (enabled)
    std::uint16_t progressMaximum = 0;
    std::vector<int> progressPositions; // every position set, the last one showing now
    std::optional<int> result;          // set by end(); the last call wins
    bool idleWork = false;              // the dialog asked for idle time and has not yet declined it
    int pumps = 0;
    std::function<void(RecordingDialogControls&)> onPump;

private:
    const DialogEvents& events_;
    const DialogScript& script_;
};

// Every opening of a dialog with what it ended in and its controls as they were left.
struct DialogRun {
    DialogId id;
    int result;
    std::map<ControlId, TrackbarState> trackbars;
    std::map<ControlId, bool> checks;
    std::map<ControlId, std::string> texts;
    std::map<ControlId, bool> enabled;
    std::map<ControlId, std::string> documents; // the document each view showed
    std::uint16_t progressMaximum;
    std::vector<int> progressPositions;
    int pumps;
    bool ranOutOfSteps; // the script ended while the dialog was still open
};

// Plays the scripts in order, one per opening; an opening with no script left ends at once
// with Cancel after its first paint. Each completes before the call returns, as a modal loop does.
class ScriptedDialogs : public ModalDialogs {
public:
    void runDialog(DialogId id, DialogEvents events, DialogDone done) override;
    void runDocumentDialog(DialogId id, ControlId view, const HelpDocument& document, DialogEvents events,
                           DialogDone done) override;

    std::vector<DialogScript> scripts;
    std::vector<DialogRun> runs;
    bool failCreate = false;
    CallLog* log = nullptr;
    // Called at every pump before the script's steps, with the dialog's controls.
    std::function<void(RecordingDialogControls&)> onPump;

private:
    int run(DialogId id, std::map<ControlId, std::string> documents, const DialogEvents& events);

    std::size_t nextScript_ = 0;
};

} // namespace kelvar
