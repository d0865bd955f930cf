// The whole program on GTK in this process: start and end, the menu bar, the status bar's help
// lines, shortcuts, keys, the wheel and the context menu.
#include "GtkTestSupport.h"

#include "board/Board.h"
#include "resources/ResourceIds.h"
#include "shell/Startup.h"

#include <gmock/gmock.h>

namespace kelvar {
namespace {

using testing::HasSubstr;

// Runs the program from start to exit inside the test and drives it with steps queued by play()
// before runProgram is called. A step returns true when it is done, and false to be tried again,
// so waiting is written as a condition. The steps copy what they see into locals of the test,
// which are compared after runProgram has returned. Each queue must therefore end the program
// itself, through the Exit item, by closing the window or by cancelling the first dialog.
class GtkProgramTest : public GtkTest {
protected:
    // The running program's window is up and the first dialog gone.
    Step whenShown()
    {
        // The dialog must be gone as well as the window mapped; otherwise the next step would act
        // while the first dialog is still open.
        return [this] {
            return mainWindowShown() && !dialog() && gtk_widget_get_mapped(platform->window.widget());
        };
    }
    Step exitByMenu()
    {
        return [this] {
            gtk_menu_item_activate(GTK_MENU_ITEM(menuItem("E_xit")));
            return true;
        };
    }
    // Reads the board anew on each call, so it gives the cell as it is now; it needs a current
    // board.
    BoardCell activeCell() const { return shell->app.currentBoard->getCell(shell->app.activePos); }

    // Sends the board a key press as X delivers it, with the key's code on this keyboard.
    void pressKey(guint keyval, guint state = 0)
    {
        GdkWindow* window = gtk_widget_get_window(platform->window.board());
        GdkKeymapKey* keys = nullptr;
        gint count = 0;
        // Looks up which physical key produces this symbol in the current layout. On a US layout
        // the ampersand leads to the key 7, which lets a test press Shift+7 by its symbol.
        gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(gdk_window_get_display(window)), keyval,
                                          &keys, &count);
        GdkEvent* event = gdk_event_new(GDK_KEY_PRESS);
        // The event owns a reference to its window and gdk_event_free releases it, so one is taken
        // here.
        event->key.window = GDK_WINDOW(g_object_ref(window));
        event->key.keyval = keyval;
        event->key.state = state;
        // A symbol the layout does not have gives count 0, and then code and group 0 instead of a
        // read from an empty array.
        event->key.hardware_keycode = count > 0 ? static_cast<guint16>(keys[0].keycode) : 0;
        event->key.group = count > 0 ? static_cast<guint8>(keys[0].group) : 0;
        g_free(keys);
        // Delivered straight to the board widget, so the test does not depend on which window has
        // the keyboard focus.
        gtk_widget_event(platform->window.board(), event);
        gdk_event_free(event);
    }
    // dy counts only for smooth scrolling, where a negative value means up; the other directions
    // stand for one whole notch.
    void scroll(GdkScrollDirection direction, double dy = 0)
    {
        GdkEvent* event = gdk_event_new(GDK_SCROLL);
        event->scroll.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(platform->window.board())));
        event->scroll.direction = direction;
        event->scroll.delta_y = dy;
        gtk_widget_event(platform->window.board(), event);
        gdk_event_free(event);
    }
};

TEST_F(GtkProgramTest, FirstStartWithoutSettingsHasBothSwitchesOffAndExitWritesThem)
{
    // Starts as true, so the test fails if the step that reads the switches never runs.
    bool checked = true;
    play({whenShown(),
          [&] {
              checked = gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(menuItem("_Track Mouse"))) ||
                        gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(menuItem("_Auto-Lock Cell")));
              return true;
          },
          exitByMenu()});
    EXPECT_EQ(runProgram(*shell, messageLoop()), 0);
    EXPECT_FALSE(checked);
    // No settings file was there before, so these are the defaults, written in full at exit.
    EXPECT_EQ(TestFolder::contents(settingsPath),
              "[Kelvar]\nRatio=50\nMin Field Size=2\nMax Field Size=9\nRow Count=10\nColumn Count=10\n"
              "No Lakes=1\nDifficulty=0\nTrack Mouse=0\nAuto Lock=0\n");
}

TEST_F(GtkProgramTest, TheWindowIsTheFixedSizeKelvarWithTheBoardAndReady)
{
    std::string title, status;
    // Starts as the opposite of what is expected, so a step that never ran cannot pass.
    bool resizable = true;
    Size board, area;
    play({whenShown(),
          [&] {
              title = gtk_window_get_title(GTK_WINDOW(platform->window.widget()));
              resizable = gtk_window_get_resizable(GTK_WINDOW(platform->window.widget()));
              status = statusText();
              // Taken from the board's own rectangle and compared below with the widget's
              // allocation: the widget must fit the board with no margin.
              board = {shell->app.currentBoard->boardRect.width(),
                       shell->app.currentBoard->boardRect.height()};
              GtkAllocation a;
              gtk_widget_get_allocation(platform->window.board(), &a);
              area = {a.width, a.height};
              return true;
          },
          [&] {
              // Closing the window is the other way to end the program, and it must give the same
              // result 0 as the Exit item.
              gtk_window_close(GTK_WINDOW(platform->window.widget()));
              return true;
          }});
    EXPECT_EQ(runProgram(*shell, messageLoop()), 0);
    EXPECT_EQ(title, "Kelvar");
    EXPECT_FALSE(resizable);
    EXPECT_EQ(status, "Ready");
    EXPECT_EQ(area, board);
}

// A file's name on Linux is bytes; what is not UTF-8 is shown replaced, not dropped.
TEST_F(GtkProgramTest, TheTitleNamesTheGameFileWhateverItsBytes)
{
    std::string named, undecodable;
    play({whenShown(),
          [&] {
              GtkWindow* window = GTK_WINDOW(platform->window.widget());
              platform->window.setTitle("Kelvar - g.kelvar");
              // Copied into a string at once, since the text belongs to GTK and the next setTitle
              // replaces it.
              named = gtk_window_get_title(window);
              platform->window.setTitle("Kelvar - \xFF.kelvar");
              undecodable = gtk_window_get_title(window);
              return true;
          },
          exitByMenu()});
    EXPECT_EQ(runProgram(*shell, messageLoop()), 0);
    EXPECT_EQ(named, "Kelvar - g.kelvar");
    // The single byte 0xFF comes back as the three bytes of U+FFFD, with the text around it
    // unchanged.
    EXPECT_EQ(undecodable, "Kelvar - \xEF\xBF\xBD.kelvar");
}

TEST_F(GtkProgramTest, CancellingTheFirstDialogEndsBeforeAnyWindowShowsAndWritesNothing)
{
    // The runs must last long enough for the steps to catch the dialog while its button reads
    // "_Stop".
    startLongRuns();
    bool everShown = false;
    // Returns false so that it can stand in front of any waiting condition: the window is looked
    // at on each try, and everShown stays true once it was seen.
    const auto watch = [&] {
        everShown = everShown || mainWindowShown();
        return false;
    };
    // The same button has two meanings. The first click stops the run; once the button reads
    // "Cancel" again, the second click closes the dialog and with it the program.
    play({[&] { return watch() || buttonText(CancelButton) == "_Stop"; },
          [&] {
              click(CancelButton);
              return true;
          },
          [&] { return watch() || buttonText(CancelButton) == "Cancel"; },
          [&] {
              click(CancelButton);
              return true;
          }});
    // A cancelled first dialog gives -1, unlike the 0 of a normal exit.
    EXPECT_EQ(runProgram(*shell, messageLoop()), -1);
    EXPECT_FALSE(everShown || mainWindowShown());
    // "Track Mouse" is a line that a normal exit writes, so its absence shows that the settings
    // were not saved.
    EXPECT_THAT(TestFolder::contents(settingsPath), testing::Not(HasSubstr("Track Mouse")));
}

// One line per item: its label with GTK's mnemonic, "[x]" or "[ ]" for check items, "(grey)"
// when it cannot be chosen.
void flatten(GtkWidget* menu, const std::string& indent, std::vector<std::string>& out)
{
    GList* children = gtk_container_get_children(GTK_CONTAINER(menu));
    for (GList* l = children; l; l = l->next) {
        GtkWidget* item = GTK_WIDGET(l->data);
        // Handled before the label is read, as a separator has no text to show.
        if (GTK_IS_SEPARATOR_MENU_ITEM(item)) {
            out.push_back(indent + "---");
            continue;
        }
        std::string line = indent + gtk_menu_item_get_label(GTK_MENU_ITEM(item));
        if (GTK_IS_CHECK_MENU_ITEM(item))
            line += gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(item)) ? " [x]" : " [ ]";
        if (!gtk_widget_get_sensitive(item))
            line += " (grey)";
        out.push_back(line);
        // A plain item has no submenu and gives null, which ends the recursion.
        if (GtkWidget* submenu = gtk_menu_item_get_submenu(GTK_MENU_ITEM(item)))
            flatten(submenu, indent + "  ", out);
    }
    g_list_free(children);
}

TEST_F(GtkProgramTest, MenuBarHoldsTheScriptsItemsWithChecksAndGreyingOfTheEmptyActiveCell)
{
    // Auto Lock stored off; Track Mouse missing from the file, so on.
    writeSettings("[Kelvar]\nAuto Lock=0\n");
    std::vector<std::string> bar, context;
    play({whenShown(),
          [&] {
              // The parent of the "_Game" item is the menu bar itself, so one call lists all
              // menus.
              flatten(gtk_widget_get_parent(menuItem("_Game")), "", bar);
              flatten(platform->menus.contextMenu(), "", context);
              return true;
          },
          exitByMenu()});
    EXPECT_EQ(runProgram(*shell, messageLoop()), 0);
    // The context menu's lines, without an indent. For an empty cell Lock is grey, and Clear
    // carries the check because no digit is set.
    std::vector<std::string> cell{"_Lock [ ] (grey)", "_Show Answer", "  _Cell",
                                  "  _Horizontal",    "  _Vertical",  "_Hint",
                                  "Chec_k Entries",   "---",          "_Clear [x]"};
    for (char digit = '1'; digit <= '9'; ++digit)
        cell.push_back(std::string("_") + digit + " [ ]");
    for (const char* line : {"---", "_Marks", "  _Clear"})
        cell.push_back(line);
    for (char digit = '1'; digit <= '9'; ++digit)
        cell.push_back(std::string("  _") + digit + " [ ]");
    for (const char* line : {"  ---", "  Fill _In All Marks", "  Clear _All Marks"})
        cell.push_back(line);
    std::vector<std::string> expected{"_Game",
                                      "  _New ...",
                                      "  _Open ...",
                                      "  _Continue Last Game (grey)",
                                      "  _Save",
                                      "  Save _As ...",
                                      "  _Print ...",
                                      "  ---",
                                      "  _Undo (grey)",
                                      "  _Redo (grey)",
                                      "  ---",
                                      "  New From _Template ...",
                                      "  Save Te_mplate ...",
                                      "  ---",
                                      "  _Fill Again",
                                      "  Restart Puzz_le",
                                      "  ---",
                                      "  Cop_y Puzzle Code",
                                      "  _Enter Puzzle Code ...",
                                      "  _Daily Puzzle",
                                      "  ---",
                                      "  E_xit",
                                      "_Cell"};
    // The bar's Cell menu must hold the same lines as the context menu, one level further in.
    for (const std::string& line : cell)
        expected.push_back("  " + line);
    for (const char* line : {"_Settings",
                             "  _Track Mouse [x]",
                             "  _Auto-Lock Cell [ ]",
                             "  Show _Combinations [ ]",
                             "  _Highlight Fields [ ]",
                             "  _Error Marks Without Colour [ ]",
                             "  Continue at _Start [ ]",
                             "  Show Cl_ock [ ]",
                             "  _Zoom",
                             "    Zoom _In",
                             "    Zoom _Out",
                             "    ---",
                             "    _100 % [x]",
                             "    1_50 % [ ]",
                             "    _200 % [ ]",
                             "    _300 % [ ]",
                             "    _400 % [ ]",
                             "    ---",
                             "    _Fit to Window [ ]",
                             "_Help",
                             "  _Mouse and Keyboard ...",
                             "  _About"})
        expected.push_back(line);
    EXPECT_EQ(bar, expected);
    EXPECT_EQ(context, cell);
}

TEST_F(GtkProgramTest, StatusBarShowsTheHighlightedItemsHelpLineAndReadyAfterASizeChange)
{
    std::vector<std::string> seen;
    // Also usable as a step by itself: it notes the status text and is done at the first try.
    const auto look = [&] {
        seen.push_back(statusText());
        return true;
    };
    play({whenShown(), look,
          [&] {
              // Selecting an item highlights it, as the pointer or the arrow keys would, without
              // activating it.
              gtk_menu_item_select(GTK_MENU_ITEM(menuItem("_Fill Again")));
              return true;
          },
          look,
          [&] {
              // Leaves the old item before entering the next, in the order a moving pointer
              // causes.
              gtk_menu_item_deselect(GTK_MENU_ITEM(menuItem("_Fill Again")));
              // This item only opens a submenu and has no help line, so the status text is empty.
              gtk_menu_item_select(GTK_MENU_ITEM(menuItem("_Cell")));
              return true;
          },
          look,
          [&] {
              gtk_menu_item_deselect(GTK_MENU_ITEM(menuItem("_Cell")));
              gtk_menu_item_select(GTK_MENU_ITEM(menuItem("_Mouse and Keyboard ...")));
              return true;
          },
          look,
          [&] {
              gtk_menu_item_deselect(GTK_MENU_ITEM(menuItem("_Mouse and Keyboard ...")));
              return true;
          },
          look,
          [&] {
              // The window grows, as it does for a larger board.
              const Rect frame = platform->window.frameRect();
              // The status text is empty by now, so the "Ready" the next step waits for can come
              // only from the change of size.
              platform->window.move({frame.left, frame.top, frame.right + 50, frame.bottom + 50}, true);
              return true;
          },
          [&] { return statusText() == "Ready"; }, exitByMenu()});
    EXPECT_EQ(runProgram(*shell, messageLoop()), 0);
    // The five looks in order: at start, on Fill Again, on Cell, on the mouse and keyboard item,
    // and after leaving it.
    EXPECT_EQ(seen, (std::vector<std::string>{"Ready", "Create a new puzzle based on current table", "",
                                              "How to use mouse and keyboard", ""}));
}

TEST_F(GtkProgramTest, ShortcutsOpenTheNewPuzzleDialogAndToggleTheSwitches)
{
    GtkWindow* window = nullptr;
    std::string caption;
    play({whenShown(),
          [&] {
              window = GTK_WINDOW(platform->window.widget());
              // F5 flips Track Mouse, which is off at a first start, so the file checked at the
              // end holds 1; Auto Lock is not touched and stays 0.
              gtk_accel_groups_activate(G_OBJECT(window), GDK_KEY_F5, GdkModifierType(0));
              // Posted instead of called, because the dialog runs a loop of its own: called here,
              // the step could not return before the dialog closed, and closing it is the next
              // step's work.
              soon([window] { gtk_accel_groups_activate(G_OBJECT(window), GDK_KEY_n, GDK_CONTROL_MASK); });
              return true;
          },
          [&] {
              // The posted shortcut may not have run yet, so the step is tried again until the
              // dialog exists.
              if (!dialog())
                  return false;
              caption = gtk_window_get_title(GTK_WINDOW(dialog()->window()));
              click(CancelButton);
              return true;
          },
          [&] { return !dialog(); }, exitByMenu()});
    EXPECT_EQ(runProgram(*shell, messageLoop()), 0);
    EXPECT_EQ(caption, "New Cross-Sums Puzzle");
    EXPECT_THAT(TestFolder::contents(settingsPath), HasSubstr("Track Mouse=1\nAuto Lock=0"));
}

TEST_F(GtkProgramTest, KeysOfBothDigitRowsAndTheWheelSetTheActiveCell)
{
    // One entry per look at the active cell, so the list shows the effect of each input
    // separately.
    std::vector<int> values;
    const auto value = [&] {
        values.push_back(activeCell().value);
        return true;
    };
    play({whenShown(),
          [&] {
              pressKey(GDK_KEY_5);
              return true;
          },
          value,
          [&] {
              // Shift+7 is still the key 7, as its virtual key is on Windows.
              pressKey(GDK_KEY_ampersand, GDK_SHIFT_MASK);
              return true;
          },
          value,
          [&] {
              // A digit of the numeric keypad comes with Num Lock on, which X reports as the
              // modifier MOD2.
              pressKey(GDK_KEY_KP_3, GDK_MOD2_MASK);
              return true;
          },
          value,
          [&] {
              // Half a notch up: not enough to change the cell, so the next look still sees 3.
              scroll(GDK_SCROLL_SMOOTH, -0.5);
              return true;
          },
          value,
          [&] {
              scroll(GDK_SCROLL_SMOOTH, -0.5);
              return true;
          },
          value,
          [&] {
              // Two whole notches in one step, with a single look after them: 4 goes to 3 and then
              // to 2.
              scroll(GDK_SCROLL_DOWN);
              scroll(GDK_SCROLL_DOWN);
              return true;
          },
          value, exitByMenu()});
    EXPECT_EQ(runProgram(*shell, messageLoop()), 0);
    // Half a notch is kept until the next half makes it whole: 3 goes to 4, then down twice.
    EXPECT_EQ(values, (std::vector<int>{5, 7, 3, 3, 4, 2}));
}

TEST_F(GtkProgramTest, EnterPopsTheCellMenuUpAtTheActiveCell)
{
    bool shown = false;
    int height = 0;
    play({whenShown(),
          [&] {
              // The menu needs time to be laid out, so the next step waits for it instead of
              // checking here.
              pressKey(GDK_KEY_Return);
              return true;
          },
          [&] {
              height = gtk_widget_get_allocated_height(platform->menus.contextMenu());
              // A popup can be mapped while it is still one pixel high, so the step is tried again
              // until it has a real height; the assignment keeps the outcome for the check after
              // the run.
              return shown = gtk_widget_get_mapped(platform->menus.contextMenu()) && height > 1;
          },
          [&] {
              // Closes the menu first, so that the Exit item is activated with no popup open.
              gtk_menu_popdown(GTK_MENU(platform->menus.contextMenu()));
              return true;
          },
          exitByMenu()});
    EXPECT_EQ(runProgram(*shell, messageLoop()), 0);
    EXPECT_TRUE(shown);
    // Its sixteen lines, not an empty strip.
    EXPECT_GT(height, 16 * 10);
}

} // namespace
} // namespace kelvar
