// The scripted modal loop: initialize, the first paint, then the idle work's slices and the user's
// steps until the dialog ends.
#include "ScriptedDialogs.h"

namespace kelvar {

// Plays a dialog to its end inside one call: run takes the next script, hands the controls to the
// dialog's initialize event, paints once, then alternates idle slices and user steps until a
// result is set or the steps run out. Steps reach the dialog through its own event callbacks, and
// a callback left unset is skipped. Pending idle work goes first, so the script's idle steps wait
// until the dialog declines more of it.
void RecordingDialogControls::perform(const DialogStep& step)
{
    switch (step.kind) {
    case DialogStep::Command:
        if (events_.command)
            events_.command(step.control, 0);
        break;
    case DialogStep::Close:
        if (events_.close)
            events_.close();
        break;
    case DialogStep::Scroll:
        trackbars[step.control].position = step.value;
        if (events_.scroll)
            events_.scroll(step.control);
        break;
    case DialogStep::Check:
        // The box toggles before its command arrives, so a handler that asks isChecked sees the
        // new state. step.value is not consulted, and a box not yet set counts as unchecked.
        checks[step.control] = !isChecked(step.control);
        if (events_.command)
            events_.command(step.control, 0);
        break;
    case DialogStep::Paint:
        if (events_.paint)
            events_.paint();
        break;
    case DialogStep::Type:
        // Typing raises no event; the dialog sees the text when it next reads the control.
        texts[step.control] = step.text;
        break;
    }
}

void RecordingDialogControls::runIdleSlice()
{
    // A slice that declines more work is not a pump: answers of true, true, false count two. A
    // missing idle handler also clears the flag, or run would loop for ever.
    idleWork = events_.idle && events_.idle();
    if (!idleWork)
        return;
    ++pumps;
    if (onPump)
        onPump(*this);
    const auto steps = script_.atPump.find(pumps);
    if (steps != script_.atPump.end())
        for (const DialogStep& step : steps->second)
            perform(step);
}

void ScriptedDialogs::runDialog(DialogId id, DialogEvents events, DialogDone done)
{
    const int result = run(id, {}, events);
    if (done)
        done(result);
}

void ScriptedDialogs::runDocumentDialog(DialogId id, ControlId view, const HelpDocument& document,
                                        DialogEvents events, DialogDone done)
{
    const int result = run(id, {{view, std::string(document.rtf.begin(), document.rtf.end())}}, events);
    if (done)
        done(result);
}

int ScriptedDialogs::run(DialogId id, std::map<ControlId, std::string> documents, const DialogEvents& events)
{
    logCall(log, "dialog " + std::to_string(id));
    if (failCreate)
        return DialogFailed;
    static const DialogScript none;
    // A failed creation returns above and uses up no script. The script is held by reference, so
    // scripts must not grow while a dialog is open.
    const DialogScript& script = nextScript_ < scripts.size() ? scripts[nextScript_++] : none;
    RecordingDialogControls controls(events, script);
    controls.onPump = onPump;
    if (events.initialize)
        events.initialize(controls);
    if (events.paint)
        events.paint();
    std::size_t next = 0;
    while (!controls.result) {
        if (controls.idleWork)
            controls.runIdleSlice();
        else if (next < script.idle.size())
            controls.perform(script.idle[next++]);
        else
            break;
    }
    // Taken before the default below, since a Cancel from running out would otherwise look like
    // the dialog's own.
    const bool ranOut = !controls.result;
    const int result = controls.result.value_or(DialogCancel);
    runs.push_back({id, result, controls.trackbars, controls.checks, controls.texts, controls.enabled,
                    std::move(documents), controls.progressMaximum, controls.progressPositions,
                    controls.pumps, ranOut});
    return result;
}

} // namespace kelvar
