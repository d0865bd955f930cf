// The Help menu's two dialogs on GTK: the help text with the RTF's colours, weights and
// underlines, the About lines and banner, and which keys and buttons close them.
#include "GtkHelpTest.h"

#include "resources/KelvarVersion.h"
#include "resources/ResourceIds.h"
#include "shell/CellInput.h"

#include <cmath>
#include <cstdio>

namespace kelvar {
namespace {

// An empty colour means that no tag at the character sets a foreground.
struct Format {
    std::string colour; // as #rrggbb
    bool bold = false;
    bool underline = false;
    friend bool operator==(const Format&, const Format&) = default;
};

// GoogleTest finds this by argument-dependent lookup and prints a format that differs as, for
// instance, "#000080 bold underlined" instead of raw bytes.
void PrintTo(const Format& f, std::ostream* out)
{
    *out << f.colour << (f.bold ? " bold" : "") << (f.underline ? " underlined" : "");
}

// The format of the help text at a character, from the tags there.
Format formatAt(GtkTextBuffer* buffer, int offset)
{
    GtkTextIter at;
    gtk_text_buffer_get_iter_at_offset(buffer, &at, offset);
    Format format;
    GSList* tags = gtk_text_iter_get_tags(&at);
    for (GSList* t = tags; t; t = t->next) {
        gboolean colourSet = FALSE;
        GdkRGBA* colour = nullptr;
        int weight = 0;
        PangoUnderline underline = PANGO_UNDERLINE_NONE;
        g_object_get(t->data, "foreground-set", &colourSet, "foreground-rgba", &colour, "weight", &weight,
                     "underline", &underline, nullptr);
        // Weight and underline are taken from the tag that sets the colour, so a tag that only
        // makes text bold would not count. GTK lists tags by ascending priority, so where several
        // set a colour the last one wins, as it does on screen.
        if (colourSet && colour) {
            char text[8];
            // GdkRGBA channels are fractions from 0 to 1. Rounding keeps a channel of 227/255 at
            // 227, printed as e3, even if the product comes out slightly below it. The buffer
            // holds the '#', six digits and the terminating null.
            std::snprintf(text, sizeof text, "#%02x%02x%02x", int(std::lround(colour->red * 255)),
                          int(std::lround(colour->green * 255)), int(std::lround(colour->blue * 255)));
            format.colour = text;
            format.bold = weight >= PANGO_WEIGHT_BOLD;
            format.underline = underline == PANGO_UNDERLINE_SINGLE;
        }
        // g_object_get hands out a copy of a boxed value, which the caller has to free.
        if (colour)
            gdk_rgba_free(colour);
    }
    g_slist_free(tags);
    return format;
}

using GtkHelpAboutTest = GtkHelpTest;

TEST_F(GtkHelpAboutTest, HelpShowsTheTextInItsColoursAndOnlyOkClosesIt)
{
    std::string text, caption;
    std::vector<Format> formats;
    bool openAfterEscape = false;
    // The steps run while runProgram() is in its loop below and store what they see in the locals
    // captured by reference. The checks follow once the program has ended, when all of it has been
    // collected.
    play({whenShown(), open(IDM_MOUSE_AND_KEYBOARD),
          [&] {
              if (!dialog())
                  return false;
              caption = gtk_window_get_title(GTK_WINDOW(dialog()->window()));
              GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(control(IDC_HELP_TEXT)));
              GtkTextIter start, end;
              gtk_text_buffer_get_bounds(buffer, &start, &end);
              gchar* all = gtk_text_buffer_get_text(buffer, &start, &end, FALSE);
              text = all;
              g_free(all);
              // find() counts bytes while the buffer counts characters. The two agree here because
              // the text up to both places is plain ASCII.
              const int key = static_cast<int>(text.find("1-9")),
                        description = static_cast<int>(text.find("Set cell"));
              for (const int offset : {0, key, description})
                  formats.push_back(formatAt(buffer, offset));
              return true;
          },
          pressEscape(),
          [&] {
              // The key was delivered within the step before, and the loop has run since, so a
              // dialog that closes on Escape would be gone by now. Only then is OK clicked, and
              // exit() waits for that to take effect.
              openAfterEscape = dialog() != nullptr;
              click(OkButton);
              return true;
          },
          exit()});
    EXPECT_EQ(runProgram(*shell, messageLoop()), 0);
    EXPECT_EQ(caption, "Mouse and Keyboard");
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(text.rfind("Keyboard Commands:\n1-9\t\tSet cell value (if not locked)\n", 0), 0u) << text;
    EXPECT_NE(text.find("Hold down the CTRL key while hovering the mouse to unlock cells.\n"),
              std::string::npos);
    // The document's red is darkened just enough to read on the light face; navy and black read as
    // they are.
    EXPECT_EQ(formats, (std::vector<Format>{{"#e30000", true, true}, {"#000080", true, true}, {"#000000"}}));
    EXPECT_TRUE(openAfterEscape);
}

TEST_F(GtkHelpAboutTest, AboutShowsTheBannerAndFourLinesAndTheCloseBoxClosesIt)
{
    std::vector<std::pair<int, std::string>> lines; // from the top down
    bool banner = false;
    play({whenShown(), open(IDM_ABOUT),
          [&] {
              if (!dialog())
                  return false;
              // Walks the dialog's widgets with an explicit stack in place of recursion. A
              // widget's children are pushed last to first, so the first child is taken off first.
              std::vector<GtkWidget*> stack{gtk_dialog_get_content_area(GTK_DIALOG(dialog()->window()))};
              while (!stack.empty()) {
                  GtkWidget* widget = stack.back();
                  stack.pop_back();
                  // A button holds a label of its own, which would otherwise be counted among the
                  // About lines.
                  if (GTK_IS_BUTTON(widget))
                      continue;
                  GtkAllocation at;
                  gtk_widget_get_allocation(widget, &at);
                  if (GTK_IS_LABEL(widget))
                      lines.emplace_back(at.y, gtk_label_get_text(GTK_LABEL(widget)));
                  // gtk_image_get_pixbuf gives null for an image that is not held as a pixbuf,
                  // hence the check before its width is read.
                  if (GTK_IS_IMAGE(widget))
                      banner = gtk_image_get_pixbuf(GTK_IMAGE(widget)) &&
                               gdk_pixbuf_get_width(gtk_image_get_pixbuf(GTK_IMAGE(widget))) == 139;
                  if (GTK_IS_CONTAINER(widget)) {
                      GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
                      for (GList* l = g_list_last(children); l; l = l->prev)
                          stack.push_back(GTK_WIDGET(l->data));
                      g_list_free(children);
                  }
              }
              // A delete event is what GTK receives when the user clicks the close box. Passing it
              // to gtk_main_do_event sends it through GTK's normal dispatch, including the default
              // handling of a dialog. As the event is freed afterwards, it needs its own reference
              // to the window.
              GdkEvent* event = gdk_event_new(GDK_DELETE);
              event->any.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(dialog()->window())));
              gtk_main_do_event(event);
              gdk_event_free(event);
              return true;
          },
          exit()});
    EXPECT_EQ(runProgram(*shell, messageLoop()), 0);
    EXPECT_TRUE(banner);
    // Pairs sort by their vertical position first, so the order compared below is the one on
    // screen, whatever the order in the containers.
    std::sort(lines.begin(), lines.end());
    std::vector<std::string> texts;
    texts.reserve(lines.size());
    for (const auto& line : lines)
        texts.push_back(line.second);
    EXPECT_EQ(texts, (std::vector<std::string>{"Orvo Cross Sums Puzzle", KELVAR_ABOUT_VERSION,
                                               "Copyright (C) the Kelvar developers",
                                               "Report problems on Kelvar's issue tracker"}));
}

} // namespace
} // namespace kelvar
