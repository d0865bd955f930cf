// Modal dialogs on GTK, built from the UI model's dialogs with GTK's own widgets and spacing: the
// controls by role in the model's rows, its buttons in the action area. Each dialog runs its own
// main loop until it is ended, and completes after it.
#pragma once

#include "platform/Dialogs.h"
#include "platform/UiModel.h"

#include <gtk/gtk.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace kelvar {

class EmbeddedResources;
class GtkMainWindow;

class GtkDialogControls : public DialogControls {
public:
    GtkDialogControls(const ui::Dialog& dialog, const EmbeddedResources& resources, GtkWindow* owner,
                      const DialogEvents& events);
    ~GtkDialogControls() override;
    GtkDialogControls(const GtkDialogControls&) = delete;
    GtkDialogControls& operator=(const GtkDialogControls&) = delete;

    // Initializes, shows and runs the dialog until it ends; its result.
    int run();

    void setTrackbarRange(ControlId trackbar, std::uint16_t minimum, std::uint16_t maximum) override;
    void setTrackbarPosition(ControlId trackbar, int position) override;
    int trackbarPosition(ControlId trackbar) const override;
    void setProgressRange(ControlId bar, std::uint16_t maximum) override;
    void setProgressPosition(ControlId bar, int position) override;
    void setChecked(ControlId box, bool checked) override;
    bool isChecked(ControlId box) const override;
    void setNumber(ControlId control, int value) override;
    void setText(ControlId id, std::string_view text) override;
    std::string text(ControlId id) const override;
    // A button is made as wide as its widest text.
    void reserveRoomForText(ControlId id, std::string_view text) override;
    void enable(ControlId control, bool enabled) override;
    void end(int result) override;
    // The idle work runs from an idle source of GLib's.
    void runWhileIdle() override;
    void sendCommand(ControlId id) override;

    // The document in the text view of control, on the dialog's face colour.
    void showDocument(ControlId control, const HelpDocument& document);

    GtkWidget* window() const { return dialog_; }
    // The widget of a control, or null.
    GtkWidget* control(ControlId id) const;

private:
    struct Binding {
        GtkDialogControls* dialog;
        ControlId id;
    };
    struct Progress {
        int maximum = 100;
        int position = 0;
    };

    void build(const ui::Dialog& dialog);
    GtkWidget* makeControl(const ui::DialogControl& control, GtkWidget* focusTarget);
    GtkWidget* makeButton(const ui::DialogControl& control);
    gpointer bindingFor(ControlId id);
    void showProgress(ControlId bar);
    // Runs set without the signal that a user's change would send.
    template <typename Set> void quietly(ControlId id, Set set);

    static void onResponse(GtkDialog*, gint response, gpointer self);
    static gboolean onDelete(GtkWidget*, GdkEvent*, gpointer self);
    static gboolean onKeyPress(GtkWidget*, GdkEventKey* event, gpointer self);
    static gboolean onDraw(GtkWidget*, cairo_t*, gpointer self);
    static gboolean paintLater(gpointer self);
    static gboolean workLater(gpointer self);
    static void onValueChanged(GtkRange*, gpointer data);
    static void onToggled(GtkToggleButton*, gpointer data);

    const EmbeddedResources& resources_;
    const DialogEvents& events_;
    GtkWidget* dialog_ = nullptr;
    std::map<ControlId, GtkWidget*> controls_;
    std::map<GtkWidget*, ControlId> pushButtons_;
    ControlId defaultButton_ = 0; // none
    std::map<ControlId, Progress> progress_;
    std::set<ControlId> ticked_;                         // trackbars with a tick at every value
    std::map<ControlId, ControlId> valueLabelTrackbars_; // a value label's trackbar
    std::vector<std::unique_ptr<Binding>> bindings_;
    GMainLoop* loop_ = nullptr;
    int result_ = DialogCancel;
    bool ended_ = false;
    guint paintIdle_ = 0;
    guint workIdle_ = 0;
    double charWidth_ = 6, lineHeight_ = 13; // of the dialog's font, in pixels
};

class GtkModalDialogs : public ModalDialogs {
public:
    GtkModalDialogs(const EmbeddedResources& resources, GtkMainWindow& window)
        : resources_(resources), window_(window)
    {
    }

    // Each runs the dialog's own main loop and completes before it returns.
    void runDialog(DialogId id, DialogEvents events, DialogDone done) override;
    void runDocumentDialog(DialogId id, ControlId view, const HelpDocument& document, DialogEvents events,
                           DialogDone done) override;

    // The innermost dialog that runs, or null.
    GtkDialogControls* running() const { return running_.empty() ? nullptr : running_.back(); }

private:
    int runModal(DialogId id, const DialogEvents& events);

    const EmbeddedResources& resources_;
    GtkMainWindow& window_;
    std::vector<GtkDialogControls*> running_;
};

} // namespace kelvar
