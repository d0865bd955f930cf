// Templates through GTK's file choosers: the titles and filters, ".txt" added to a name typed
// without one, the overwrite question, and a refused file reported in an error box; and the
// recent files that the shell notes, in GTK's list.
#include "GtkTestSupport.h"

#include "resources/ResourceIds.h"
#include "shell/CellInput.h"
#include "shell/Startup.h"

#include <filesystem>

namespace kelvar {
namespace {

// Drives the shell through GTK's file choosers and message boxes while runProgram runs the message
// loop. The helpers build steps handed to play(): a step returns false while the window it needs
// is not there yet, and true once it has done its part. command() starts something, a later step
// finds the resulting dialog through top() and answers it, and exit() ends the loop so that
// runProgram returns. What the dialogs showed is noted in titles, filter and boxes during the run,
// and the expectations are checked after the loop has ended, when the dialogs are gone.
class GtkTemplateFilesTest : public GtkTest {
protected:
    Step whenShown()
    {
        return [this] { return mainWindowShown() && gtk_widget_get_mapped(platform->window.widget()); };
    }
    Step command(CommandId id)
    {
        // The step hands the command to soon() and returns true without waiting for it, so that
        // the steps after it can answer the chooser which the command opens.
        return [this, id] {
            soon([this, id] { onCommand(*shell, id); });
            return true;
        };
    }
    // The chooser or box on top, once it is there.
    GtkWidget* top() const
    {
        // With no dialog open the owner is the main window itself, which is turned into null here.
        // Steps read null as "not there yet" or "closed", depending on what they wait for.
        GtkWindow* window = platform->window.owner();
        return window == GTK_WINDOW(platform->window.widget()) ? nullptr : GTK_WIDGET(window);
    }
    GtkFileChooser* chooser() const
    {
        // The type is checked as well: while the overwrite question lies over the chooser this is
        // null, so a step that needs the chooser waits until the question has gone.
        return top() && GTK_IS_FILE_CHOOSER_DIALOG(top()) ? GTK_FILE_CHOOSER(top()) : nullptr;
    }
    GtkMessageDialog* box() const
    {
        return top() && GTK_IS_MESSAGE_DIALOG(top()) ? GTK_MESSAGE_DIALOG(top()) : nullptr;
    }
    static std::string textOf(GtkMessageDialog* box)
    {
        gchar* text = nullptr;
        // g_object_get hands out a new copy of the string, which the caller has to free, so it is
        // copied into a std::string first. A null text becomes an empty one.
        g_object_get(box, "text", &text, nullptr);
        std::string copy = text ? text : "";
        g_free(text);
        return copy;
    }
    // Chooses the file as a user does: the chooser checks the choice before it answers, so its
    // button is pressed rather than the answer given. A save gives a name in the test's folder.
    Step choose(const std::string& file, bool save)
    {
        return [this, file, save] {
            if (!chooser())
                return false;
            // Title and filter are noted before the button is pressed, as the chooser may close
            // from then on.
            titles.push_back(gtk_window_get_title(GTK_WINDOW(top())));
            filter = gtk_file_filter_get_name(gtk_file_chooser_get_filter(chooser()));
            if (save) {
                // gtk_file_chooser_set_current_name takes a bare name and no path, so the folder
                // is set by its own call. An open takes the full path instead.
                gtk_file_chooser_set_current_folder(chooser(), folder.path("").c_str());
                gtk_file_chooser_set_current_name(chooser(), file.c_str());
            } else {
                gtk_file_chooser_set_filename(chooser(), file.c_str());
            }
            gtk_widget_activate(gtk_dialog_get_widget_for_response(GTK_DIALOG(top()), GTK_RESPONSE_ACCEPT));
            return true;
        };
    }
    Step answerBox(gint response)
    {
        return [this, response] {
            if (!box())
                return false;
            // Stored as "title: text", so a box titled Error gives "Error: ..." and one without a
            // title begins with ": ".
            boxes.push_back(gtk_window_get_title(GTK_WINDOW(top())) + std::string(": ") + textOf(box()));
            gtk_dialog_response(GTK_DIALOG(top()), response);
            return true;
        };
    }
    Step cancelChooser()
    {
        return [this] {
            if (!chooser())
                return false;
            gtk_dialog_response(GTK_DIALOG(top()), GTK_RESPONSE_CANCEL);
            return true;
        };
    }
    Step exit()
    {
        return [this] {
            // Waits until the last chooser or box has closed, so that the program is not told to
            // exit beneath an open dialog.
            if (top())
                return false;
            onCommand(*shell, IDM_EXIT);
            return true;
        };
    }

    // Both grow in the order in which the dialogs were answered, while filter keeps only the value
    // of the last chooser that choose() handled.
    std::vector<std::string> titles, boxes;
    std::string filter;
};

TEST_F(GtkTemplateFilesTest, SavingAddsTxtAsksBeforeReplacingAndTheSavedFileLoadsBack)
{
    const std::string saved = folder.path("mine.txt");
    std::string first;
    Size boardBefore, boardAfter;
    // The second save meets the file of the first. Cancelling the question returns to the chooser,
    // which is still open and needs a cancel of its own before the next command.
    play({whenShown(), command(IDM_SAVE_TEMPLATE), choose("mine", true),
          [&] {
              // A closed chooser alone is not enough: the contents are read here for the later
              // comparison, so the file has to exist too.
              if (top() || !std::filesystem::exists(saved))
                  return false;
              first = TestFolder::contents(saved);
              boardBefore = {shell->app.currentBoard->boardRect.width(),
                             shell->app.currentBoard->boardRect.height()};
              return true;
          },
          command(IDM_SAVE_TEMPLATE), choose("mine", true), answerBox(GTK_RESPONSE_CANCEL), cancelChooser(),
          command(IDM_NEW_FROM_TEMPLATE), choose(saved, false),
          [&] {
              if (top())
                  return false;
              boardAfter = {shell->app.currentBoard->boardRect.width(),
                            shell->app.currentBoard->boardRect.height()};
              return true;
          },
          exit()});
    EXPECT_EQ(runProgram(*shell, messageLoop()), 0);
    // The cancelled save is listed as well, because choose() notes the title before the question
    // comes up.
    EXPECT_EQ(titles, (std::vector<std::string>{"Save Template As", "Save Template As", "Choose Template"}));
    EXPECT_EQ(filter, "Text Files (*.txt)");
    ASSERT_EQ(boxes.size(), 1u);
    // Position 0 means that the entry starts with the colon, so the question has an empty title.
    // The text is GTK's own in English, with its curly quotes.
    EXPECT_EQ(boxes[0].find(": A file named “mine.txt” already exists."), 0u) << boxes[0];
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(TestFolder::contents(saved), first);
    EXPECT_EQ(boardAfter, boardBefore);
}

TEST_F(GtkTemplateFilesTest, ARefusedTemplateIsReportedInABoxCaptionedError)
{
    const std::string bad = folder.path("bad.txt");
    TestFolder::write(bad, "garbage\n");
    GtkMessageType type = GTK_MESSAGE_OTHER;
    play({whenShown(), command(IDM_NEW_FROM_TEMPLATE), choose(bad, false),
          [&] {
              if (!box())
                  return false;
              // Only reads the type and leaves the box open; the answerBox step after it notes the
              // text and closes it.
              g_object_get(box(), "message-type", &type, nullptr);
              return true;
          },
          answerBox(GTK_RESPONSE_OK), exit()});
    EXPECT_EQ(runProgram(*shell, messageLoop()), 0);
    EXPECT_EQ(type, GTK_MESSAGE_ERROR);
    ASSERT_EQ(boxes.size(), 1u);
    // rfind with position 0 can match only at the start, which makes this a test of the prefix.
    EXPECT_EQ(boxes[0].rfind("Error: ", 0), 0u) << boxes[0];
}

// The Open chooser starts in the working folder, not in "Recent"; after a template is used, both
// choosers start in its folder.
TEST_F(GtkTemplateFilesTest, ChoosersStartInTheWorkingFolderThenInTheLastTemplatesFolder)
{
    std::filesystem::create_directories(folder.path("patterns"));
    const std::string saved = folder.path("patterns/mine.txt");
    std::vector<std::string> starts;
    // The chooser names its folder once it has loaded it; "Recent" has none.
    const auto startFolder = [&] {
        // Each call of startFolder() makes a step with its own count. The first 99 null folders
        // ask for another try and the 100th is noted as "(none)", so a chooser without a folder
        // fails the comparison below instead of waiting for ever.
        return [&, tries = 0]() mutable {
            if (!chooser())
                return false;
            gchar* start = gtk_file_chooser_get_current_folder(chooser());
            if (!start && ++tries < 100)
                return false;
            starts.push_back(start ? start : "(none)");
            g_free(start);
            return true;
        };
    };
    // choose() saves into the test's top folder, so a save into the subfolder needs its own step.
    Step saveInPatterns = [&] {
        if (!chooser())
            return false;
        gtk_file_chooser_set_current_folder(chooser(), folder.path("patterns").c_str());
        gtk_file_chooser_set_current_name(chooser(), "mine.txt");
        gtk_widget_activate(gtk_dialog_get_widget_for_response(GTK_DIALOG(top()), GTK_RESPONSE_ACCEPT));
        return true;
    };
    // Put before the next command, so that the following step cannot take the old chooser for the
    // new one.
    const Step closed = [&] { return !top(); };
    // The four starts noted are, in order: open and save before a template was used, open after
    // the save, and save after the load.
    play({whenShown(), command(IDM_NEW_FROM_TEMPLATE), startFolder(), cancelChooser(), closed,
          command(IDM_SAVE_TEMPLATE), startFolder(), saveInPatterns, closed, command(IDM_NEW_FROM_TEMPLATE),
          startFolder(), choose(saved, false), closed, command(IDM_SAVE_TEMPLATE), startFolder(),
          cancelChooser(), exit()});
    EXPECT_EQ(runProgram(*shell, messageLoop()), 0);
    const std::string working = std::filesystem::current_path().string();
    EXPECT_EQ(starts,
              (std::vector<std::string>{working, working, folder.path("patterns"), folder.path("patterns")}));
}

// A relative name is kept as the file's absolute URI, with the type that the shell gave.
TEST_F(GtkTemplateFilesTest, ANotedRecentFileIsInGtksListWithItsMimeType)
{
    const std::string path = folder.path("recent.kelvar");
    TestFolder::write(path, "Kelvar game 1\n");
    const std::filesystem::path before = std::filesystem::current_path();
    // The working folder belongs to the whole process, so it is changed for this one call and then
    // put back.
    std::filesystem::current_path(folder.path(""));
    platform->fileDialogs.noteRecentFile("recent.kelvar", "application/x-kelvar-game");
    std::filesystem::current_path(before);
    gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    GtkRecentInfo* info = gtk_recent_manager_lookup_item(gtk_recent_manager_get_default(), uri, nullptr);
    // Freed before the assertion, since a failing ASSERT_NE leaves the test at once. The info
    // found is a reference of the caller's own and is released at the end.
    g_free(uri);
    ASSERT_NE(info, nullptr);
    EXPECT_STREQ(gtk_recent_info_get_mime_type(info), "application/x-kelvar-game");
    gtk_recent_info_unref(info);
}

} // namespace
} // namespace kelvar
