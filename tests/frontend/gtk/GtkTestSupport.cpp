// The GTK test fixture's helpers.
#include "GtkTestSupport.h"

#include <cstdio>
#include <filesystem>
#include <memory>

namespace kelvar {

namespace {

// Set by startGtk() and read by SetUp() through gtkStarted(), so without a display the tests are
// skipped instead of failing.
bool started = false;

// Searches depth first: an item's submenu is gone through before the next item, and the first
// match ends the search at every level. The label is compared as stored, so a mnemonic's
// underscore has to be part of the argument.
GtkWidget* findItem(GtkWidget* shellWidget, const std::string& label)
{
    GList* children = gtk_container_get_children(GTK_CONTAINER(shellWidget));
    GtkWidget* found = nullptr;
    for (GList* l = children; l && !found; l = l->next) {
        GtkWidget* item = GTK_WIDGET(l->data);
        if (!GTK_IS_MENU_ITEM(item) || GTK_IS_SEPARATOR_MENU_ITEM(item))
            continue;
        const char* text = gtk_menu_item_get_label(GTK_MENU_ITEM(item));
        if (text && label == text)
            found = item;
        else if (GtkWidget* submenu = gtk_menu_item_get_submenu(GTK_MENU_ITEM(item)))
            found = findItem(submenu, label);
    }
    // Only the list belongs to the caller; the widgets in it stay the container's.
    g_list_free(children);
    return found;
}

} // namespace

bool startGtk(int* argc, char*** argv)
{
    started = gtk_init_check(argc, argv);
    if (!started)
        std::fprintf(stderr, "no X display: the GTK tests are skipped\n");
    return started;
}

bool gtkStarted()
{
    return started;
}

void GtkTest::SetUp()
{
    if (!gtkStarted())
        GTEST_SKIP() << "no X display";
    // Each reading passes the New-puzzle dialog's pump mark, so a run handles its messages at every
    // progress report.
    clock.step = 10;
    platform = std::make_unique<GtkPlatform>(settingsPath, stateFolder);
    // The shell is built on the platform's services, so the platform comes first here and goes
    // last in TearDown().
    shell = std::make_unique<ShellState>(platform->services(clock));
    platform->attach(*shell);
}

void GtkTest::TearDown()
{
    // The timer's source holds a bare pointer to this fixture and must not outlive it. GoogleTest
    // calls TearDown() after a skipped SetUp() too; the timer is then 0 and both pointers are
    // null.
    if (timer_)
        g_source_remove(timer_);
    timer_ = 0;
    shell.reset();
    platform.reset();
}

void GtkTest::writeSettings(const std::string& text)
{
    std::filesystem::create_directories(std::filesystem::path(settingsPath).parent_path());
    TestFolder::write(settingsPath, text);
}

void GtkTest::startLongRuns()
{
    writeSettings("[Kelvar]\nRow Count=25\nColumn Count=25\nRatio=80\nMin Field Size=2\nMax Field Size=3\n");
    clock.now = 1;
}

void GtkTest::play(std::vector<Step> steps)
{
    steps_ = std::move(steps);
    next_ = 0;
    // One limit of 60 seconds covers the whole list of steps, not each step. It is measured on the
    // real monotonic clock, since the fake clock does not follow real time.
    deadline_ = g_get_monotonic_time() + 60 * G_USEC_PER_SEC;
    if (!timer_)
        timer_ = g_timeout_add(10, tick, this);
}

// Each source fires once and a new one is added after the step, so steps are at least 10 ms apart
// however long one takes. When the list is used up no source is added, and play() can start
// afresh.
gboolean GtkTest::tick(gpointer self)
{
    auto* test = static_cast<GtkTest*>(self);
    if (test->next_ >= test->steps_.size()) {
        test->timer_ = 0;
        return G_SOURCE_REMOVE;
    }
    if (g_get_monotonic_time() > test->deadline_) {
        ADD_FAILURE() << "step " << test->next_ << " never finished";
        std::fprintf(stderr, "step %zu never finished\n", test->next_);
        // Leaves at once, without running destructors or unwinding the loops that are still
        // active.
        std::_Exit(1);
    }
    // A step that runs a modal loop would be entered again from inside it; steps hand such work
    // to soon().
    test->timer_ = 0;
    const std::size_t current = test->next_;
    // A step that returns false leaves next_ alone and is tried again at the next tick.
    if (test->steps_[current]())
        ++test->next_;
    test->timer_ = g_timeout_add(10, tick, self);
    return G_SOURCE_REMOVE;
}

void GtkTest::soon(std::function<void()> action)
{
    using Action = std::function<void()>;
    // GLib owns the action until it drops the idle source.
    g_idle_add_full(
        G_PRIORITY_DEFAULT_IDLE,
        [](gpointer data) {
            (*static_cast<Action*>(data))();
            return gboolean(G_SOURCE_REMOVE);
        },
        std::make_unique<Action>(std::move(action)).release(),
        [](gpointer data) { std::unique_ptr<Action>(static_cast<Action*>(data)); });
}

void GtkTest::makeMainWindow()
{
    ASSERT_TRUE(platform->program.createMainWindow());
}

GtkWidget* GtkTest::control(ControlId id) const
{
    // Null without a running dialog, which buttonText() and labelText() turn into "(none)" and
    // click() ignores.
    return dialog() ? dialog()->control(id) : nullptr;
}

std::string GtkTest::buttonText(ControlId id) const
{
    GtkWidget* button = control(id);
    return button ? gtk_button_get_label(GTK_BUTTON(button)) : "(none)";
}

std::string GtkTest::labelText(ControlId id) const
{
    GtkWidget* label = control(id);
    return label ? gtk_label_get_text(GTK_LABEL(label)) : "(none)";
}

std::string GtkTest::statusText() const
{
    GtkWidget* bar = platform->window.statusBar();
    if (!bar)
        return "(no status bar)";
    GList* parts =
        gtk_container_get_children(GTK_CONTAINER(gtk_statusbar_get_message_area(GTK_STATUSBAR(bar))));
    // Only the first child of the message area is read; if it is missing or no label, the text is
    // empty.
    std::string text = parts && GTK_IS_LABEL(parts->data) ? gtk_label_get_text(GTK_LABEL(parts->data)) : "";
    g_list_free(parts);
    return text;
}

bool GtkTest::mainWindowShown() const
{
    GtkWidget* window = platform->window.widget();
    return window && gtk_widget_get_visible(window);
}

GtkWidget* GtkTest::menuItem(const std::string& label) const
{
    GtkWidget* bar = nullptr;
    GList* children =
        gtk_container_get_children(GTK_CONTAINER(gtk_bin_get_child(GTK_BIN(platform->window.widget()))));
    // The menu bar is taken to be the first child of the container that fills the window.
    if (children)
        bar = GTK_WIDGET(children->data);
    g_list_free(children);
    return bar ? findItem(bar, label) : nullptr;
}

void GtkTest::click(ControlId id) const
{
    if (GtkWidget* button = control(id))
        gtk_button_clicked(GTK_BUTTON(button));
}

} // namespace kelvar
