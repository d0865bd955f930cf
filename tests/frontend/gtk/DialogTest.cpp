// The New-puzzle dialog on GTK: the settings file's values in its scales, and its buttons,
// progress and controls while a run goes on.
#include "CompletedAtOnce.h"
#include "GtkTestSupport.h"

#include "resources/ResourceIds.h"
#include "shell/NewPuzzleDialog.h"
#include "shell/Startup.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <set>

namespace kelvar {
namespace {

// Drives the New-puzzle dialog through its real controls. Each test hands play() a list of steps
// and then calls newPuzzle() or runProgram(), which returns once the dialog has ended; meanwhile
// the steps click and read the controls and store what they see in locals that are checked
// afterwards. A step returning false is tried again, so running() and idle(), which tell the state
// by the captions of the two buttons, serve as waits between actions. The last action of each list
// closes the dialog, without which the call would not return.
class GtkDialogTest : public GtkTest {
protected:
    int scale(ControlId id) const { return static_cast<int>(gtk_range_get_value(GTK_RANGE(control(id)))); }
    double progress() const { return gtk_progress_bar_get_fraction(GTK_PROGRESS_BAR(control(IDC_PROGRESS))); }
    // This is the control's own flag, not one inherited from a greyed container, so the dialog has
    // to grey each control itself to pass.
    bool sensitive(ControlId id) const { return gtk_widget_get_sensitive(control(id)); }
    Step clickWhen(const std::function<bool()>& ready, ControlId id)
    {
        // ready is copied into the step, which runs after this call and its arguments are gone.
        return [this, ready, id] {
            if (!ready())
                return false;
            click(id);
            return true;
        };
    }
    Step running()
    {
        return
            [this] { return buttonText(OkButton) == "_Regenerate" && buttonText(CancelButton) == "_Stop"; };
    }
    Step idle()
    {
        return [this] { return buttonText(OkButton) == "OK" && buttonText(CancelButton) == "Cancel"; };
    }
};

struct SettingsCase {
    const char* name;
    std::optional<std::string> file; // none: no file at all
    std::array<int, 5> shown;        // ratio, minimum and maximum field size, rows, columns
    bool noLakes = true;

    friend void PrintTo(const SettingsCase& c, std::ostream* out) { *out << c.name; }
};

// GtkDialogTest already brings in testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would add a second one.
class SettingsFileTest : public GtkDialogTest, public testing::WithParamInterface<SettingsCase> {};

TEST_P(SettingsFileTest, GivesTheDialogItsValuesOrTheDefaults)
{
    if (GetParam().file)
        writeSettings(*GetParam().file);
    makeMainWindow();
    std::array<int, 5> shown{};
    std::array<std::string, 5> labels;
    bool noLakes = false;
    play({[&] { return dialog() != nullptr; },
          [&] {
              for (int i = 0; i < 5; ++i) {
                  // A scale and its value label alternate in the control ids, so both step by two:
                  // i = 3 gives IDC_RATIO + 6, the row count, and the label next to it.
                  shown[static_cast<std::size_t>(i)] = scale(IDC_RATIO + 2 * i);
                  labels[static_cast<std::size_t>(i)] = labelText(IDC_RATIO_VALUE + 2 * i);
              }
              noLakes = gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(control(IDC_NO_LAKES)));
              click(CancelButton);
              return true;
          }});
    // Returns false because the steps end it with Cancel; until then it runs the loop in which
    // they are carried out.
    EXPECT_FALSE(newPuzzle(*shell, false));
    EXPECT_EQ(shown, GetParam().shown);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(labels[i], std::to_string(GetParam().shown[i]));
    EXPECT_EQ(noLakes, GetParam().noLakes);
}

constexpr std::array<int, 5> defaults{50, 2, 9, 10, 10};

// Unusable numbers fall back to the default and are not clamped: 25 rows are accepted, while 26
// gives 10 and not 25. A number must be read whole, so 12x gives 10 rows and not 12, and
// 4294967308, which is 2^32 + 12, must not be cut down to 12. A file that fails to parse counts
// for nothing, even its Ratio line. When the minimum exceeds the maximum, 7 over 3, the minimum
// stays and the maximum is raised to it.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsFileTest,
    testing::Values(
        SettingsCase{"MissingFile", std::nullopt, defaults},
        SettingsCase{"CorruptFile", "Ratio=75\n[Kelvar\nno key file at all", defaults},
        SettingsCase{"StoredValues",
                     "[Kelvar]\nRatio=75\nMin Field Size=3\nMax Field Size=6\nRow Count=25\n"
                     "Column Count=2\nNo Lakes=0\n",
                     {75, 3, 6, 25, 2},
                     false},
        SettingsCase{"Yes", "[Kelvar]\nRatio=yes\nNo Lakes=yes\n", defaults},
        SettingsCase{"DigitsThenLetters", "[Kelvar]\nRatio=50abc\nRow Count=12x\n", defaults},
        SettingsCase{"MinusOne", "[Kelvar]\nRatio=-1\n", defaults},
        SettingsCase{"Hexadecimal", "[Kelvar]\nRatio=0x32\n", defaults},
        SettingsCase{"PastThirtyTwoBits", "[Kelvar]\nRatio=4294967296\nRow Count=4294967308\n", defaults},
        SettingsCase{"OutOfRange", "[Kelvar]\nRatio=100\nMin Field Size=1\nRow Count=26\nColumn Count=0\n",
                     defaults},
        SettingsCase{
            "MinimumAboveMaximum", "[Kelvar]\nMin Field Size=7\nMax Field Size=3\n", {50, 7, 7, 10, 10}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// A screen reader reads each trackbar's value as its label shows it: the Difficulty's name, not
// its position.
TEST_F(GtkDialogTest, TrackbarsDescribeThemselvesByTheirShownValues)
{
    // 4 is shown as Hard, so a description taken from the position would differ from the label.
    writeSettings("[Kelvar]\nDifficulty=4\n");
    makeMainWindow();
    std::vector<std::pair<std::string, std::string>> shownAndRead;
    play({[&] { return dialog() != nullptr; },
          [&] {
              for (const ControlId trackbar : {IDC_RATIO, IDC_MIN_FIELD_SIZE, IDC_MAX_FIELD_SIZE,
                                               IDC_ROW_COUNT, IDC_COLUMN_COUNT, IDC_DIFFICULTY}) {
                  const char* read = atk_object_get_description(gtk_widget_get_accessible(control(trackbar)));
                  // A missing description becomes text that matches no label, since a std::string
                  // can't be made from null.
                  shownAndRead.emplace_back(labelText(trackbar + 1), read ? read : "(none)");
              }
              click(CancelButton);
              return true;
          }});
    EXPECT_FALSE(newPuzzle(*shell, false));
    // Stops here if the step did not run, as back() needs a non-empty list.
    ASSERT_EQ(shownAndRead.size(), 6u);
    for (const auto& [shown, read] : shownAndRead)
        EXPECT_EQ(read, shown);
    EXPECT_EQ(shownAndRead.back().second, "Hard");
}

TEST_F(GtkDialogTest, ARunTurnsTheButtonsIntoRegenerateAndStopAndGreysTheSettingsUntilItStops)
{
    startLongRuns();
    bool greyed = false, progressed = false, restored = false;
    // Starts at the far end, so the 0 expected below has to come from the bar.
    double endProgress = 1;
    // No step clicks OK first: runProgram() opens the dialog with a run already starting, unlike
    // newPuzzle(*shell, false), which leaves it idle.
    play({running(),
          [&] {
              greyed = !sensitive(IDC_RATIO) && !sensitive(IDC_COLUMN_COUNT_VALUE) &&
                       !sensitive(IDC_NO_LAKES) && !sensitive(IDC_USE_TEMPLATE) && sensitive(OkButton) &&
                       sensitive(CancelButton);
              return true;
          },
          [&] { return progressed = progress() > 0; },
          [&] {
              click(CancelButton);
              return true;
          },
          idle(),
          [&] {
              restored = sensitive(IDC_RATIO) && sensitive(IDC_NO_LAKES) && sensitive(IDC_USE_TEMPLATE);
              endProgress = progress();
              click(CancelButton);
              return true;
          }});
    EXPECT_EQ(runProgram(*shell, messageLoop()), -1);
    EXPECT_TRUE(greyed);
    EXPECT_TRUE(progressed);
    EXPECT_TRUE(restored);
    EXPECT_EQ(endProgress, 0);
}

TEST_F(GtkDialogTest, SymmetricIsGreyedDuringARunAndWrittenOnlyOnceTurnedOn)
{
    startLongRuns();
    bool checkedAtFirst = true, greyed = false, restored = false;
    std::string before, after;
    play({running(),
          [&] {
              checkedAtFirst = gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(control(IDC_SYMMETRIC)));
              greyed = !sensitive(IDC_SYMMETRIC);
              // The first run has saved the settings by now, with Symmetric never turned on, so
              // the key must be absent.
              before = TestFolder::contents(settingsPath);
              click(CancelButton);
              return true;
          },
          idle(),
          [&] {
              restored = sensitive(IDC_SYMMETRIC);
              click(IDC_SYMMETRIC);
              // With the old file gone, its return proves that the new run saved one; the contents
              // read later can't be the first run's.
              std::filesystem::remove(settingsPath);
              // The run pumps from within the click, so it comes after this step.
              soon([this] { click(OkButton); });
              return true;
          },
          [&] { return std::filesystem::exists(settingsPath) && buttonText(OkButton) == "_Regenerate"; },
          [&] {
              after = TestFolder::contents(settingsPath);
              click(CancelButton);
              return true;
          },
          idle(), clickWhen([] { return true; }, CancelButton)});
    EXPECT_EQ(runProgram(*shell, messageLoop()), -1);
    EXPECT_FALSE(checkedAtFirst);
    EXPECT_TRUE(greyed);
    EXPECT_TRUE(restored);
    EXPECT_EQ(before.find("Symmetric"), std::string::npos) << before;
    EXPECT_NE(after.find("Symmetric=1\n"), std::string::npos) << after;
}

TEST_F(GtkDialogTest, RegenerateStopsTheRunAndStartsANewOne)
{
    startLongRuns();
    play({running(),
          [&] {
              // Every run saves the settings as it starts.
              std::filesystem::remove(settingsPath);
              // The captions read the same before and after this click, so the file's return is
              // what tells the new run from the old.
              click(OkButton);
              return true;
          },
          [&] { return std::filesystem::exists(settingsPath) && buttonText(OkButton) == "_Regenerate"; },
          clickWhen([] { return true; }, CancelButton), idle(),
          clickWhen([] { return true; }, CancelButton)});
    EXPECT_EQ(runProgram(*shell, messageLoop()), -1);
}

TEST_F(GtkDialogTest, ClosingDuringARunEndsTheDialog)
{
    startLongRuns();
    play({running(), [&] {
              GdkEvent* event = gdk_event_new(GDK_DELETE);
              // gdk_event_free() drops a reference on the event's window, so the event is given
              // one of its own.
              event->any.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(dialog()->window())));
              gtk_main_do_event(event);
              gdk_event_free(event);
              return true;
          }});
    EXPECT_EQ(runProgram(*shell, messageLoop()), -1);
    EXPECT_FALSE(mainWindowShown());
}

// Every size the dialog's window is given from its first show to its end is one size: the
// buttons' longer texts during a run do not widen it, nor does their return.
TEST_F(GtkDialogTest, KeepsOneSizeBeforeDuringAndAfterARun)
{
    startLongRuns();
    makeMainWindow();
    std::set<std::pair<int, int>> sizes;
    std::pair<int, int> before, during, after;
    const auto size = [this] {
        return std::pair{gtk_widget_get_allocated_width(dialog()->window()),
                         gtk_widget_get_allocated_height(dialog()->window())};
    };
    // The plus turns the lambda into a plain function pointer, which G_CALLBACK can cast; a lambda
    // so converted can't capture, so the set arrives as user data.
    const auto record = +[](GtkWidget*, GdkRectangle* allocation, gpointer seen) {
        static_cast<std::set<std::pair<int, int>>*>(seen)->insert({allocation->width, allocation->height});
    };
    play({[&] { return dialog() && gtk_widget_get_mapped(dialog()->window()); },
          [&] {
              before = size();
              g_signal_connect(dialog()->window(), "size-allocate", G_CALLBACK(record), &sizes);
              // The run goes on in the dialog's idle time, between the next steps.
              soon([this] { click(OkButton); });
              return true;
          },
          running(), [&] { return progress() > 0; },
          [&] {
              during = size();
              click(CancelButton);
              return true;
          },
          idle(),
          [&] {
              after = size();
              click(CancelButton);
              return true;
          }});
    EXPECT_FALSE(newPuzzle(*shell, false));
    EXPECT_EQ(during, before);
    EXPECT_EQ(after, before);
    // An empty set passes as well: no new allocation means no change of size.
    EXPECT_THAT(sizes, testing::Each(before));
}

// Enter and Space on the focused OK button start the run from inside the key's own handling, not
// after GTK's pressed look of a quarter second; during the run Enter regenerates it (the new run
// saves the settings again) and Escape stops it.
class DefaultButtonKey : public GtkDialogTest, public testing::WithParamInterface<guint> {
protected:
    // Hands the key straight to the dialog's window, so its handlers have finished when this
    // returns and the caller can check their effect in the same step.
    void pressOnDialog(guint keyval)
    {
        GdkEvent* event = gdk_event_new(GDK_KEY_PRESS);
        event->key.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(dialog()->window())));
        event->key.keyval = keyval;
        gtk_widget_event(dialog()->window(), event);
        gdk_event_free(event);
    }
};

TEST_P(DefaultButtonKey, StartsTheRunAtOnceAndDuringItEnterRegeneratesAndEscapeStops)
{
    startLongRuns();
    makeMainWindow();
    bool startedWithinTheKey = false, stoppedByEscape = false;
    play({[&] { return dialog() != nullptr && buttonText(OkButton) == "OK"; },
          [&] {
              gtk_widget_grab_focus(control(OkButton));
              pressOnDialog(GetParam());
              // With a delayed activation the caption would still be OK at this point.
              startedWithinTheKey = buttonText(OkButton) == "_Regenerate";
              return true;
          },
          running(),
          [&] {
              std::filesystem::remove(settingsPath);
              pressOnDialog(GDK_KEY_Return);
              return true;
          },
          [&] { return std::filesystem::exists(settingsPath); },
          [&] {
              pressOnDialog(GDK_KEY_Escape);
              return true;
          },
          [&] {
              // Not idle(), because the step also records that Escape alone, with no click,
              // brought the caption back.
              if (buttonText(OkButton) != "OK")
                  return false;
              stoppedByEscape = true;
              return true;
          },
          clickWhen([] { return true; }, CancelButton)});
    EXPECT_FALSE(newPuzzle(*shell, false));
    EXPECT_TRUE(startedWithinTheKey);
    EXPECT_TRUE(stoppedByEscape);
}

// A test name's suffix must be letters, digits and underscores, which the key names Return,
// KP_Enter and space are.
INSTANTIATE_TEST_SUITE_P(Keys, DefaultButtonKey,
                         testing::Values(GDK_KEY_Return, GDK_KEY_KP_Enter, GDK_KEY_space),
                         [](const auto& caseInfo) { return std::string(gdk_keyval_name(caseInfo.param)); });

} // namespace
} // namespace kelvar
