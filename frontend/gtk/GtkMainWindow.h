// The main window on GTK: a fixed-size window holding the menu bar, the board's drawing area and
// the status bar. Its signals become the shell's handlers. The client area of the shell's view is
// the board area with the status bar below it; the frame adds the menu bar.
#pragma once

#include "platform/KeyState.h"
#include "platform/Window.h"
#include "platform/software/RgbImage.h"

#include <gtk/gtk.h>

#include <optional>
#include <string>
#include <vector>

namespace kelvar {

struct ShellState;

// Shift and Ctrl as the event being handled reports them.
class GtkKeyState : public KeyState {
public:
    bool isKeyDown(Key key) const override;

    // The modifiers of the event being handled, for as long as the scope lives.
    class EventScope {
    public:
        EventScope(GtkKeyState& keys, GdkModifierType state) : keys_(keys), saved_(keys.eventState_)
        {
            keys.eventState_ = state;
        }
        ~EventScope() { keys_.eventState_ = saved_; }
        EventScope(const EventScope&) = delete;
        EventScope& operator=(const EventScope&) = delete;

    private:
        GtkKeyState& keys_;
        std::optional<GdkModifierType> saved_;
    };

private:
    std::optional<GdkModifierType> eventState_;
};

class GtkMainWindow : public Window {
public:
    explicit GtkMainWindow(GtkKeyState& keys) : keys_(keys) {}
    ~GtkMainWindow() override;
    GtkMainWindow(const GtkMainWindow&) = delete;
    GtkMainWindow& operator=(const GtkMainWindow&) = delete;

    void attach(ShellState& shell) { shell_ = &shell; }
    // The hidden window with the menu bar, its shortcuts and its icon.
    bool create(GtkWidget* menuBar, GtkAccelGroup* accelerators, const std::vector<RgbImage>& icon);
    bool addStatusBar();
    GtkWidget* statusBar() const { return statusBar_; }
    // The bar and the rows under it.
    int statusBarHeight() const;
    GtkWidget* lowerStatus() const { return lowerStatus_; }

    GtkWidget* widget() const { return window_; }
    GtkWidget* board() const { return board_; }

    // Runs GTK's loop until the window is destroyed; the exit code.
    int runLoop();

    // The program's window on top: the innermost modal dialog, else the main window.
    GtkWindow* owner() const;
    void pushModal(GtkWindow* dialog);
    void popModal();
    // The program counts as active while any of its windows is.
    void watchActivation(GtkWindow* window);

    void invalidateRect(const Rect& rect, bool erase) override;
    void invalidateClient(bool erase) override;
    Size clientSize() const override { return client_; }
    Rect frameRect() const override;
    void move(const Rect& frame, bool repaint) override;
    void show() override;
    void postClose() override;
    Point clientToScreen(Point client) const override;
    void setTitle(std::string_view title) override;
    // GTK never wraps the menu bar: it widens the window to it and centres the board area.
    int menuBarWidth() const override;
    // While resizable the client follows the window's allocation.
    void setResizable(bool resizable) override;
    // GTK scales the window's pixels itself.
    int screenScale() const override { return 100; }
    void setLowerStatusText(std::string_view text);

private:
    static gboolean onDelete(GtkWidget*, GdkEvent*, gpointer self);
    static void onDestroy(GtkWidget*, gpointer self);
    static void onAllocate(GtkWidget*, GdkRectangle*, gpointer self);
    static gboolean onWindowState(GtkWidget*, GdkEventWindowState* event, gpointer self);
    static void onActiveChanged(GObject*, GParamSpec*, gpointer self);
    static gboolean checkActivation(gpointer self);
    static gboolean onDraw(GtkWidget*, cairo_t* cr, gpointer self);
    static gboolean onKeyPress(GtkWidget*, GdkEventKey* event, gpointer self);
    static gboolean onMotion(GtkWidget*, GdkEventMotion* event, gpointer self);
    static gboolean onButtonPress(GtkWidget*, GdkEventButton* event, gpointer self);
    static gboolean onScroll(GtkWidget*, GdkEventScroll* event, gpointer self);
    static void onDropReceived(GtkWidget*, GdkDragContext*, gint, gint, GtkSelectionData* data, guint, guint,
                               gpointer self);
    static gboolean openDroppedFile(gpointer self);

    void sendSize();
    void boardRequest();
    void wheel(double notches);
    int menuBarHeight() const;

    GtkKeyState& keys_;
    ShellState* shell_ = nullptr;
    GtkWidget* window_ = nullptr;
    GtkWidget* box_ = nullptr;
    GtkWidget* menuBar_ = nullptr;
    GtkWidget* board_ = nullptr;
    GtkWidget* statusBar_ = nullptr;
    GtkWidget* lowerStatus_ = nullptr; // the rows under the status bar, hidden while empty
    Size client_{200, 160};
    bool resizable_ = false;
    std::optional<Size> lastAllocation_;
    bool iconified_ = false;
    bool active_ = false;
    guint activationCheck_ = 0;
    std::vector<GtkWindow*> modals_;
    std::string droppedFile_; // opened once the drop's exchange with its source has ended
    guint dropOpening_ = 0;
    double wheelNotches_ = 0; // smooth scrolling's part of a notch, not yet passed on
    bool looping_ = false;
};

} // namespace kelvar
