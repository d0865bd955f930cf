// The main window's widgets and signal handlers. Sizes are held as the shell asked for them:
// GTK lays out in its own time, while the shell measures right after it moves.
#include "frontend/gtk/GtkMainWindow.h"

#include "frontend/gtk/BoardAccessible.h"
#include "frontend/gtk/CairoImageLists.h"
#include "frontend/gtk/KeyMapping.h"
#include "frontend/gtk/RgbPictures.h"
#include "shell/CellInput.h"
#include "shell/MainWindowHandlers.h"
#include "shell/ShellState.h"

#include <algorithm>
#include <cmath>

namespace kelvar {

namespace {

constexpr int WheelDelta = 120;

int naturalHeight(GtkWidget* widget)
{
    int minimum = 0, natural = 0;
    gtk_widget_get_preferred_height(widget, &minimum, &natural);
    return natural;
}

// The key as the keyboard's plain level gives it, so that Shift+5 is still 5; keyboards whose
// digits need Shift (AZERTY) give their digit from the shifted level.
std::optional<Key> keyOf(const GdkEventKey* event)
{
    GdkKeymap* keymap = gdk_keymap_get_for_display(gdk_window_get_display(event->window));
    const auto plain = static_cast<GdkModifierType>(event->state & GDK_MOD2_MASK); // Num Lock
    guint keyval = 0;
    if (gdk_keymap_translate_keyboard_state(keymap, event->hardware_keycode, plain, event->group, &keyval,
                                            nullptr, nullptr, nullptr))
        if (const std::optional<Key> key = keyForKeyval(keyval))
            return key;
    if (gdk_keymap_translate_keyboard_state(keymap, event->hardware_keycode,
                                            static_cast<GdkModifierType>(plain | GDK_SHIFT_MASK),
                                            event->group, &keyval, nullptr, nullptr, nullptr) &&
        keyval >= GDK_KEY_0 && keyval <= GDK_KEY_9)
        return keyForKeyval(keyval);
    return keyForKeyval(event->keyval);
}

ModifierKeys modifiersOf(guint state)
{
    return (state & GDK_SHIFT_MASK ? ModifierKeys::Shift : ModifierKeys::None) |
           (state & GDK_CONTROL_MASK ? ModifierKeys::Control : ModifierKeys::None);
}

} // namespace

bool GtkKeyState::isKeyDown(Key key) const
{
    GdkModifierType state{};
    if (eventState_)
        state = *eventState_;
    else
        gtk_get_current_event_state(&state);
    if (key == Key::Shift)
        return state & GDK_SHIFT_MASK;
    if (key == Key::Control)
        return state & GDK_CONTROL_MASK;
    return false;
}

GtkMainWindow::~GtkMainWindow()
{
    if (activationCheck_)
        g_source_remove(activationCheck_);
    if (dropOpening_)
        g_source_remove(dropOpening_);
    if (window_)
        gtk_widget_destroy(window_);
}

bool GtkMainWindow::create(GtkWidget* menuBar, GtkAccelGroup* accelerators, const std::vector<RgbImage>& icon)
{
    window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    if (!window_)
        return false;
    gtk_window_set_title(GTK_WINDOW(window_), "Kelvar");
    gtk_window_set_resizable(GTK_WINDOW(window_), FALSE);
    GList* pixbufs = nullptr;
    for (const RgbImage& picture : icon)
        if (GdkPixbuf* pixbuf = pixbufFromImage(picture))
            pixbufs = g_list_append(pixbufs, pixbuf);
    gtk_window_set_icon_list(GTK_WINDOW(window_), pixbufs);
    gtk_window_set_default_icon_list(pixbufs);
    g_list_free_full(pixbufs, g_object_unref);
    if (accelerators)
        gtk_window_add_accel_group(GTK_WINDOW(window_), accelerators);

    box_ = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    gtk_container_add(GTK_CONTAINER(window_), box_);
    menuBar_ = menuBar;
    gtk_box_pack_start(GTK_BOX(box_), menuBar_, FALSE, FALSE, 0);
    board_ = newBoardArea(shell_ ? &shell_->app : nullptr);
    // A menu bar wider than the board leaves the board centred, at its own size.
    gtk_widget_set_halign(board_, GTK_ALIGN_CENTER);
    gtk_widget_set_valign(board_, GTK_ALIGN_START);
    gtk_widget_set_can_focus(board_, TRUE);
    gtk_widget_add_events(board_, GDK_POINTER_MOTION_MASK | GDK_BUTTON_PRESS_MASK | GDK_SCROLL_MASK |
                                      GDK_SMOOTH_SCROLL_MASK | GDK_KEY_PRESS_MASK);
    gtk_box_pack_start(GTK_BOX(box_), board_, FALSE, FALSE, 0);
    gtk_widget_set_size_request(board_, client_.width, client_.height);

    g_signal_connect(window_, "delete-event", G_CALLBACK(onDelete), this);
    g_signal_connect(window_, "destroy", G_CALLBACK(onDestroy), this);
    g_signal_connect(window_, "size-allocate", G_CALLBACK(onAllocate), this);
    g_signal_connect(window_, "window-state-event", G_CALLBACK(onWindowState), this);
    watchActivation(GTK_WINDOW(window_));
    g_signal_connect(board_, "draw", G_CALLBACK(onDraw), this);
    g_signal_connect(board_, "key-press-event", G_CALLBACK(onKeyPress), this);
    g_signal_connect(board_, "motion-notify-event", G_CALLBACK(onMotion), this);
    g_signal_connect(board_, "button-press-event", G_CALLBACK(onButtonPress), this);
    g_signal_connect(board_, "scroll-event", G_CALLBACK(onScroll), this);
    // Files from a file manager arrive as a list of URIs, anywhere on the window.
    gtk_drag_dest_set(window_, GTK_DEST_DEFAULT_ALL, nullptr, 0, GDK_ACTION_COPY);
    gtk_drag_dest_add_uri_targets(window_);
    g_signal_connect(window_, "drag-data-received", G_CALLBACK(onDropReceived), this);
    gtk_widget_show_all(box_);
    gtk_widget_grab_focus(board_);
    return true;
}

bool GtkMainWindow::addStatusBar()
{
    if (!box_)
        return false;
    statusBar_ = gtk_statusbar_new();
    // The text fills the bar and is cut short there: a long help line never widens the window.
    GList* parts =
        gtk_container_get_children(GTK_CONTAINER(gtk_statusbar_get_message_area(GTK_STATUSBAR(statusBar_))));
    for (GList* l = parts; l; l = l->next)
        if (GTK_IS_LABEL(l->data)) {
            gtk_label_set_max_width_chars(GTK_LABEL(l->data), 1);
            gtk_label_set_xalign(GTK_LABEL(l->data), 0);
            gtk_widget_set_halign(GTK_WIDGET(l->data), GTK_ALIGN_FILL);
            gtk_widget_set_hexpand(GTK_WIDGET(l->data), TRUE);
        }
    g_list_free(parts);
    lowerStatus_ = gtk_label_new("");
    gtk_label_set_xalign(GTK_LABEL(lowerStatus_), 0);
    gtk_widget_set_margin_start(lowerStatus_, 6);
    gtk_widget_set_margin_end(lowerStatus_, 6);
    gtk_widget_set_margin_bottom(lowerStatus_, 4);
    gtk_box_pack_end(GTK_BOX(box_), lowerStatus_, FALSE, FALSE, 0);
    gtk_widget_set_no_show_all(lowerStatus_, TRUE);
    gtk_box_pack_end(GTK_BOX(box_), statusBar_, FALSE, FALSE, 0);
    gtk_widget_show_all(statusBar_);
    // The bar takes the bottom of the client area, as it does on Windows.
    boardRequest();
    return true;
}

int GtkMainWindow::statusBarHeight() const
{
    if (!statusBar_)
        return 0;
    const int lower =
        lowerStatus_ && gtk_widget_get_visible(lowerStatus_) ? naturalHeight(lowerStatus_) + 4 : 0;
    return naturalHeight(statusBar_) + lower;
}

void GtkMainWindow::setLowerStatusText(std::string_view text)
{
    if (!lowerStatus_)
        return;
    gtk_label_set_text(GTK_LABEL(lowerStatus_), std::string(text).c_str());
    gtk_widget_set_visible(lowerStatus_, !text.empty());
    boardRequest();
}

int GtkMainWindow::menuBarWidth() const
{
    return 0;
}

void GtkMainWindow::setResizable(bool resizable)
{
    if (!window_)
        return;
    resizable_ = resizable;
    if (!resizable)
        gtk_window_unmaximize(GTK_WINDOW(window_));
    gtk_window_set_resizable(GTK_WINDOW(window_), resizable);
    if (resizable)
        gtk_window_resize(GTK_WINDOW(window_), client_.width, client_.height + menuBarHeight());
    boardRequest();
}

// A fixed window takes its size from the board area's request, and GTK centres the area under a
// wider menu bar; a resizable one takes its size from the player, the area fills it and the shell
// places the board.
void GtkMainWindow::boardRequest()
{
    if (!board_)
        return;
    gtk_widget_set_halign(board_, resizable_ ? GTK_ALIGN_FILL : GTK_ALIGN_CENTER);
    gtk_widget_set_valign(board_, resizable_ ? GTK_ALIGN_FILL : GTK_ALIGN_START);
    gtk_box_set_child_packing(GTK_BOX(box_), board_, resizable_, resizable_, 0, GTK_PACK_START);
    if (resizable_)
        gtk_widget_set_size_request(board_, 1, 1);
    else
        gtk_widget_set_size_request(board_, client_.width, std::max(client_.height - statusBarHeight(), 0));
}

int GtkMainWindow::menuBarHeight() const
{
    return menuBar_ ? naturalHeight(menuBar_) : 0;
}

int GtkMainWindow::runLoop()
{
    if (!window_)
        return 0;
    looping_ = true;
    gtk_main();
    looping_ = false;
    return 0;
}

GtkWindow* GtkMainWindow::owner() const
{
    return modals_.empty() ? GTK_WINDOW(window_) : modals_.back();
}

void GtkMainWindow::pushModal(GtkWindow* dialog)
{
    modals_.push_back(dialog);
    watchActivation(dialog);
}

void GtkMainWindow::popModal()
{
    if (!modals_.empty())
        modals_.pop_back();
    onActiveChanged(nullptr, nullptr, this);
}

void GtkMainWindow::watchActivation(GtkWindow* window)
{
    g_signal_connect(window, "notify::is-active", G_CALLBACK(onActiveChanged), this);
}

void GtkMainWindow::invalidateRect(const Rect& rect, bool)
{
    if (!board_)
        return;
    gtk_widget_queue_draw_area(board_, rect.left, rect.top, rect.width(), rect.height());
    boardAreaChanged(board_);
}

void GtkMainWindow::invalidateClient(bool)
{
    if (!board_)
        return;
    gtk_widget_queue_draw(board_);
    boardAreaChanged(board_);
}

Rect GtkMainWindow::frameRect() const
{
    int x = 0, y = 0;
    if (window_)
        gtk_window_get_position(GTK_WINDOW(window_), &x, &y);
    return {x, y, x + client_.width, y + client_.height + menuBarHeight()};
}

void GtkMainWindow::move(const Rect& frame, bool repaint)
{
    if (!window_)
        return;
    client_ = {std::max(frame.width(), 0), std::max(frame.height() - menuBarHeight(), 0)};
    boardRequest();
    // A fixed-size window takes its content's size; asking for any size makes GTK send the window
    // manager the new one even while an earlier request is unanswered.
    if (resizable_)
        gtk_window_resize(GTK_WINDOW(window_), std::max(client_.width, 1), std::max(frame.height(), 1));
    else
        gtk_window_resize(GTK_WINDOW(window_), 1, 1);
    int x = 0, y = 0;
    gtk_window_get_position(GTK_WINDOW(window_), &x, &y);
    // Moving to where it is would let some window managers shift it by their frame.
    if (x != frame.left || y != frame.top)
        gtk_window_move(GTK_WINDOW(window_), frame.left, frame.top);
    if (repaint)
        gtk_widget_queue_draw(board_);
}

// As on Windows, showing sends the size message first, so a pending fit sizes the window before
// it appears.
void GtkMainWindow::show()
{
    if (!window_)
        return;
    sendSize();
    gtk_widget_show(window_);
}

void GtkMainWindow::postClose()
{
    if (window_)
        gtk_window_close(GTK_WINDOW(window_));
}

Point GtkMainWindow::clientToScreen(Point client) const
{
    GdkWindow* window = board_ ? gtk_widget_get_window(board_) : nullptr;
    if (!window)
        return client;
    int x = 0, y = 0;
    gdk_window_get_origin(window, &x, &y);
    return {x + client.x, y + client.y};
}

// A file's name need not be UTF-8; GTK shows only valid text.
void GtkMainWindow::setTitle(std::string_view title)
{
    if (!window_)
        return;
    gchar* valid = g_utf8_make_valid(title.data(), static_cast<gssize>(title.size()));
    gtk_window_set_title(GTK_WINDOW(window_), valid);
    g_free(valid);
}

void GtkMainWindow::sendSize()
{
    if (shell_)
        onSize(*shell_, iconified_ ? 0 : client_.width, iconified_ ? 0 : client_.height);
}

void GtkMainWindow::wheel(double notches)
{
    wheelNotches_ += notches;
    while (shell_ && std::abs(wheelNotches_) >= 1) {
        const int sign = wheelNotches_ > 0 ? 1 : -1;
        wheelNotches_ -= sign;
        onMouseWheel(*shell_, sign * WheelDelta);
    }
}

// While a modal dialog runs the main window cannot be closed, as its owner is disabled on Windows.
gboolean GtkMainWindow::onDelete(GtkWidget*, GdkEvent*, gpointer self)
{
    return !static_cast<GtkMainWindow*>(self)->modals_.empty();
}

void GtkMainWindow::onDestroy(GtkWidget*, gpointer self)
{
    auto* w = static_cast<GtkMainWindow*>(self);
    w->window_ = w->box_ = w->menuBar_ = w->board_ = w->statusBar_ = w->lowerStatus_ = nullptr;
    if (w->looping_)
        gtk_main_quit();
}

// Only a change of size is a size message: the status text itself relays the window out.
void GtkMainWindow::onAllocate(GtkWidget*, GdkRectangle* allocation, gpointer self)
{
    auto* w = static_cast<GtkMainWindow*>(self);
    const Size size{allocation->width, allocation->height};
    if (w->lastAllocation_ == size)
        return;
    w->lastAllocation_ = size;
    // The player sizes a resizable window: the client is what it was given.
    if (w->resizable_)
        w->client_ = {size.width, std::max(size.height - w->menuBarHeight(), 0)};
    w->sendSize();
}

gboolean GtkMainWindow::onWindowState(GtkWidget*, GdkEventWindowState* event, gpointer self)
{
    auto* w = static_cast<GtkMainWindow*>(self);
    const bool iconified = event->new_window_state & GDK_WINDOW_STATE_ICONIFIED;
    if (iconified != w->iconified_) {
        w->iconified_ = iconified;
        w->sendSize();
    }
    return FALSE;
}

// Focus moves between two of the program's windows in two steps; the check waits for both.
void GtkMainWindow::onActiveChanged(GObject*, GParamSpec*, gpointer self)
{
    auto* w = static_cast<GtkMainWindow*>(self);
    if (!w->activationCheck_)
        w->activationCheck_ = g_idle_add(checkActivation, w);
}

gboolean GtkMainWindow::checkActivation(gpointer self)
{
    auto* w = static_cast<GtkMainWindow*>(self);
    w->activationCheck_ = 0;
    bool active = false;
    GList* windows = gtk_window_list_toplevels();
    for (GList* l = windows; l; l = l->next)
        active = active || gtk_window_is_active(GTK_WINDOW(l->data));
    g_list_free(windows);
    if (active != w->active_) {
        w->active_ = active;
        if (w->shell_)
            onActivateApp(*w->shell_, active);
    }
    return G_SOURCE_REMOVE;
}

gboolean GtkMainWindow::onDraw(GtkWidget*, cairo_t* cr, gpointer self)
{
    auto* w = static_cast<GtkMainWindow*>(self);
    GdkRectangle clip;
    if (!w->shell_ || !gdk_cairo_get_clip_rectangle(cr, &clip))
        return FALSE;
    CairoDrawingTarget target(cr);
    paintMainWindow(*w->shell_, target, Rect{clip.x, clip.y, clip.x + clip.width, clip.y + clip.height});
    return FALSE;
}

gboolean GtkMainWindow::onKeyPress(GtkWidget*, GdkEventKey* event, gpointer self)
{
    auto* w = static_cast<GtkMainWindow*>(self);
    if (!w->shell_)
        return FALSE;
    const std::optional<Key> key = keyOf(event);
    // Alt combinations belong to the menu bar, as system keys do on Windows, but for those the
    // shell takes (the pencil marks).
    if (event->state & GDK_MOD1_MASK) {
        if (!key)
            return FALSE;
        GtkKeyState::EventScope scope(w->keys_, static_cast<GdkModifierType>(event->state));
        return onSystemKeyDown(*w->shell_, *key) ? TRUE : FALSE;
    }
    if (!key)
        return FALSE;
    // X reports a modifier's own press without the modifier; Windows counts it as down.
    auto state = static_cast<GdkModifierType>(event->state | (*key == Key::Shift ? GDK_SHIFT_MASK : 0) |
                                              (*key == Key::Control ? GDK_CONTROL_MASK : 0));
    GtkKeyState::EventScope scope(w->keys_, state);
    onKeyDown(*w->shell_, *key);
    return TRUE;
}

gboolean GtkMainWindow::onMotion(GtkWidget*, GdkEventMotion* event, gpointer self)
{
    auto* w = static_cast<GtkMainWindow*>(self);
    if (!w->shell_)
        return FALSE;
    GtkKeyState::EventScope scope(w->keys_, static_cast<GdkModifierType>(event->state));
    onMouseMove(*w->shell_, static_cast<int>(std::floor(event->x)), static_cast<int>(std::floor(event->y)),
                modifiersOf(event->state));
    return TRUE;
}

// A double click comes as two presses and a GDK_2BUTTON_PRESS, which is not a press of its own.
gboolean GtkMainWindow::onButtonPress(GtkWidget*, GdkEventButton* event, gpointer self)
{
    auto* w = static_cast<GtkMainWindow*>(self);
    if (!w->shell_ || event->type != GDK_BUTTON_PRESS)
        return FALSE;
    gtk_widget_grab_focus(w->board_);
    GtkKeyState::EventScope scope(w->keys_, static_cast<GdkModifierType>(event->state));
    const int x = static_cast<int>(std::floor(event->x)), y = static_cast<int>(std::floor(event->y));
    if (event->button == GDK_BUTTON_PRIMARY)
        onLeftButtonDown(*w->shell_, x, y);
    else if (event->button == GDK_BUTTON_SECONDARY)
        onRightButtonDown(*w->shell_, x, y);
    return TRUE;
}

void GtkMainWindow::onDropReceived(GtkWidget*, GdkDragContext*, gint, gint, GtkSelectionData* data, guint,
                                   guint, gpointer self)
{
    auto* w = static_cast<GtkMainWindow*>(self);
    // While a dialog or a box is open the board is not the player's to replace.
    if (!w->shell_ || !w->modals_.empty())
        return;
    gchar** uris = gtk_selection_data_get_uris(data);
    gchar* path = uris && uris[0] ? g_filename_from_uri(uris[0], nullptr, nullptr) : nullptr;
    g_strfreev(uris);
    if (!path)
        return;
    w->droppedFile_ = path;
    g_free(path);
    // Opening may show an error box, whose loop would keep the source waiting for the drop's end.
    if (!w->dropOpening_)
        w->dropOpening_ = g_idle_add(openDroppedFile, w);
}

gboolean GtkMainWindow::openDroppedFile(gpointer self)
{
    auto* w = static_cast<GtkMainWindow*>(self);
    w->dropOpening_ = 0;
    if (w->shell_ && w->modals_.empty())
        onFileDropped(*w->shell_, w->droppedFile_);
    return G_SOURCE_REMOVE;
}

// Up, away from the player, is a positive notch. Smooth deltas are summed into whole notches;
// discrete events that only echo smooth ones are dropped.
gboolean GtkMainWindow::onScroll(GtkWidget*, GdkEventScroll* event, gpointer self)
{
    auto* w = static_cast<GtkMainWindow*>(self);
    if (!w->shell_)
        return FALSE;
    GtkKeyState::EventScope scope(w->keys_, static_cast<GdkModifierType>(event->state));
    double dx = 0, dy = 0;
    if (event->direction == GDK_SCROLL_SMOOTH &&
        gdk_event_get_scroll_deltas(reinterpret_cast<GdkEvent*>(event), &dx, &dy))
        w->wheel(-dy);
    else if (gdk_event_get_pointer_emulated(reinterpret_cast<GdkEvent*>(event)))
        return TRUE;
    else if (event->direction == GDK_SCROLL_UP)
        w->wheel(1);
    else if (event->direction == GDK_SCROLL_DOWN)
        w->wheel(-1);
    return TRUE;
}

} // namespace kelvar
