// The help text's view on GTK in the program's language (this file runs in English and in each
// translation): the descriptions in one column, the last line reachable, every run readable.
#include "GtkHelpTest.h"

#include "frontend/gtk/EmbeddedResources.h"
#include "platform/richtext/RichText.h"
#include "platform/software/TextContrast.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace kelvar {
namespace {

// The help document's lines of text, as the view shows them.
std::vector<std::string> helpLines()
{
    EmbeddedResources resources;
    const std::span<const char> rtf = resources.helpText();
    std::vector<std::string> lines;
    // Paragraphs without runs are left out, so the last entry is the last paragraph with runs,
    // which the scrolling test compares with the last line on screen.
    for (const RichParagraph& paragraph : readRichText(std::string_view(rtf.data(), rtf.size())).paragraphs)
        if (!paragraph.runs.empty()) {
            lines.emplace_back();
            for (const RichRun& run : paragraph.runs)
                lines.back() += run.text;
        }
    return lines;
}

// The keys take one tab or two before their descriptions; the view's tab stops line those up.
TEST_F(GtkHelpTest, HelpLinesItsDescriptionsUpInOneColumn)
{
    std::map<int, int> linesAtX;             // where each tabbed line's description starts
    std::map<int, std::string> firstLineAtX; // the first line whose description starts there
    play({whenShown(), open(IDM_MOUSE_AND_KEYBOARD),
          [&] {
              // Being mapped matters as well as being there: the positions read below mean nothing
              // before the view has been laid out.
              if (!dialog() || !gtk_widget_get_mapped(control(IDC_HELP_TEXT)))
                  return false;
              GtkTextView* view = GTK_TEXT_VIEW(control(IDC_HELP_TEXT));
              GtkTextBuffer* buffer = gtk_text_view_get_buffer(view);
              for (int line = 0; line < gtk_text_buffer_get_line_count(buffer); ++line) {
                  GtkTextIter at, end;
                  gtk_text_buffer_get_iter_at_line(buffer, &at, line);
                  end = at;
                  gtk_text_iter_forward_to_line_end(&end);
                  GtkTextIter description = at;
                  // Runs on past the first tab, so the description starts after the last one. In
                  // "1-9\t\tSet cell value" the tabs are at offsets 3 and 4, and the description
                  // starts at 5.
                  for (; gtk_text_iter_compare(&at, &end) < 0; gtk_text_iter_forward_char(&at))
                      if (gtk_text_iter_get_char(&at) == '\t') {
                          description = at;
                          gtk_text_iter_forward_char(&description);
                      }
                  // Offset 0 means that no tab was found, as a tab would have moved the start to
                  // at least 1.
                  if (gtk_text_iter_get_line_offset(&description) == 0)
                      continue;
                  GdkRectangle location;
                  gtk_text_view_get_iter_location(view, &description, &location);
                  // A new position starts with a count of 0, so the line number is stored only for
                  // the first line found there. It is needed just for the failure message, to name
                  // one line for each stray column.
                  if (!linesAtX[location.x]++)
                      firstLineAtX[location.x] = std::to_string(line);
              }
              click(OkButton);
              return true;
          },
          exit()});
    EXPECT_EQ(runProgram(*shell, messageLoop()), 0);
    std::string places;
    for (const auto& [x, line] : firstLineAtX)
        places += " x " + std::to_string(x) + " (line " + line + ")";
    // This has to stop the test when it fails: the checks below read the map's first entry, which
    // an empty map does not have.
    ASSERT_EQ(linesAtX.size(), 1u) << "descriptions start at" << places;
    const std::vector<std::string> lines = helpLines();
    // The view must show as many tabbed lines as the document contains, so a line whose tab got
    // lost on the way is noticed even if the others line up.
    EXPECT_EQ(linesAtX.begin()->second,
              std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find('\t') != std::string::npos; }));
    // Without a lower bound, a document read with hardly any tabbed lines would agree with a view
    // that is just as bare.
    EXPECT_GE(linesAtX.begin()->second, 16);
}

// A help text longer than its view scrolls: scrolled to its end, the last line stands inside the
// view, and the view above OK.
TEST_F(GtkHelpTest, HelpScrollsToItsLastLineInsideTheViewAboveTheOkButton)
{
    std::string lastLine;
    int lineBottom = 0, viewBottom = 0, okTop = 0;
    play({whenShown(), open(IDM_MOUSE_AND_KEYBOARD),
          [&] {
              if (!dialog() || !gtk_widget_get_mapped(control(IDC_HELP_TEXT)))
                  return false;
              GtkTextView* view = GTK_TEXT_VIEW(control(IDC_HELP_TEXT));
              GtkWidget* window = dialog()->window();
              GtkWidget* scrolled = gtk_widget_get_parent(GTK_WIDGET(view));
              if (!GTK_IS_SCROLLED_WINDOW(scrolled))
                  return false;
              GtkAdjustment* down = gtk_scrolled_window_get_vadjustment(GTK_SCROLLED_WINDOW(scrolled));
              // The adjustment's value is the top of the visible page, so its greatest value is
              // the upper end less one page. A text that fits its view gives 0 here, and the step
              // goes on without scrolling.
              const double end = gtk_adjustment_get_upper(down) - gtk_adjustment_get_page_size(down);
              // GTK works out the heights of a long text piecemeal in idle time, so the upper end
              // may still grow after the first scroll. Each try computes the end anew and scrolls
              // again until the value is found already there.
              if (gtk_adjustment_get_value(down) != end) {
                  gtk_adjustment_set_value(down, end);
                  return false; // until it is drawn there
              }
              GtkTextIter last, lineStart;
              gtk_text_buffer_get_end_iter(gtk_text_view_get_buffer(view), &last);
              // The end iterator stands behind the last character, and the loop steps back over
              // line breaks to the last character that is not one. With "a\nbc\n\n" it moves from
              // offset 6 to the 'c' at 3; the line then starts at 2, and the step forward to 4
              // makes the range "bc".
              while (gtk_text_iter_backward_char(&last) && gtk_text_iter_get_char(&last) == '\n') {
              }
              lineStart = last;
              gtk_text_iter_set_line_offset(&lineStart, 0);
              gtk_text_iter_forward_char(&last);
              gchar* text = gtk_text_iter_get_text(&lineStart, &last);
              lastLine = text;
              g_free(text);
              GdkRectangle location;
              gtk_text_view_get_iter_location(view, &lineStart, &location);
              int x = 0, y = 0;
              // Buffer coordinates ignore scrolling, so they are turned into the view's and then
              // the window's. Only there do the line, the scrolled area and the button share one
              // origin and can be compared; x is needed by the calls but not used.
              gtk_text_view_buffer_to_window_coords(view, GTK_TEXT_WINDOW_WIDGET, location.x,
                                                    location.y + location.height, &x, &y);
              gtk_widget_translate_coordinates(GTK_WIDGET(view), window, x, y, &x, &lineBottom);
              gtk_widget_translate_coordinates(scrolled, window, 0, gtk_widget_get_allocated_height(scrolled),
                                               &x, &viewBottom);
              gtk_widget_translate_coordinates(control(OkButton), window, 0, 0, &x, &okTop);
              click(OkButton);
              return true;
          },
          exit()});
    EXPECT_EQ(runProgram(*shell, messageLoop()), 0);
    EXPECT_EQ(lastLine, helpLines().back());
    // Window coordinates grow downwards, so together the three checks put the line's bottom below
    // the window's top edge, at or above the view's bottom, and that at or above the top of OK.
    EXPECT_GT(lineBottom, 0);
    EXPECT_LE(lineBottom, viewBottom);
    EXPECT_LE(viewBottom, okTop);
}

// A run of the help text on screen: its characters' boxes in the view's coordinates.
struct ShownRun {
    // The characters without whitespace, in UTF-8. There is one box for each character, not for
    // each byte, so the two must not be indexed alike.
    std::string text;
    std::vector<GdkRectangle> boxes;
};

// The help text's coloured runs, one per tag, with where their visible characters lie.
std::vector<ShownRun> colouredRuns(GtkTextView* view)
{
    std::vector<ShownRun> runs;
    GtkTextIter at;
    gtk_text_buffer_get_start_iter(gtk_text_view_get_buffer(view), &at);
    GtkTextTag* current = nullptr;
    do {
        GtkTextTag* coloured = nullptr;
        GSList* tags = gtk_text_iter_get_tags(&at);
        for (GSList* t = tags; t; t = t->next) {
            gboolean set = FALSE;
            g_object_get(t->data, "foreground-set", &set, nullptr);
            // Tags come in ascending priority, so the last one that sets a foreground is the one
            // GTK draws with.
            if (set)
                coloured = GTK_TEXT_TAG(t->data);
        }
        g_slist_free(tags);
        const gunichar c = gtk_text_iter_get_char(&at);
        // In a do-while loop, continue goes to the condition, so the iterator still moves on.
        // Whitespace has no ink to measure, and plain text does not end a run.
        if (!coloured || g_unichar_isspace(c))
            continue;
        // A new run starts when the tag differs from that of the last coloured character. With
        // current null at first, the first coloured character always opens one, so runs.back()
        // below is valid.
        if (coloured != current)
            runs.emplace_back();
        current = coloured;
        GdkRectangle box;
        gtk_text_view_get_iter_location(view, &at, &box);
        gtk_text_view_buffer_to_window_coords(view, GTK_TEXT_WINDOW_WIDGET, box.x, box.y, &box.x, &box.y);
        // g_unichar_to_utf8 writes at most 6 bytes and no terminating null, so the returned length
        // is passed to append.
        char utf8[6];
        runs.back().text.append(utf8, static_cast<std::size_t>(g_unichar_to_utf8(c, utf8)));
        runs.back().boxes.push_back(box);
    } while (gtk_text_iter_forward_char(&at));
    return runs;
}

// The flag serves twice: it chooses the variant of the theme, and it says whether the face is
// expected to be dark.
struct ThemeCase {
    const char* name;
    bool dark;
    friend void PrintTo(const ThemeCase& c, std::ostream* out) { *out << c.name; }
};

class HelpTextThemeTest : public GtkHelpTest, public testing::WithParamInterface<ThemeCase> {
protected:
    void SetUp() override
    {
        GtkHelpTest::SetUp();
        g_object_set(gtk_settings_get_default(), "gtk-theme-name", "Adwaita",
                     "gtk-application-prefer-dark-theme", GetParam().dark, nullptr);
    }
    void TearDown() override
    {
        // The settings object is shared by the whole process, so the dark preference has to be
        // taken back before another test runs.
        g_object_set(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", FALSE, nullptr);
        GtkHelpTest::TearDown();
    }
};

// Read from the view's pixels as drawn: in every run of the text in view the pixel that stands out most
// from the face contrasts with it by at least 4.5 to 1, and headings stay red, keys blue.
TEST_P(HelpTextThemeTest, EveryRunOfTheHelpTextReadsOnTheFace)
{
    std::vector<std::pair<std::string, double>> contrasts;
    RgbColor face, heading, key;
    int frames = 0;
    // Counts only tries in which the view is mapped, and succeeds on the sixth. That gives GTK's
    // loop some turns to style and lay out the view before it is drawn.
    play({whenShown(), open(IDM_MOUSE_AND_KEYBOARD),
          [&] { return dialog() && gtk_widget_get_mapped(control(IDC_HELP_TEXT)) && ++frames > 5; },
          [&] {
              GtkWidget* view = control(IDC_HELP_TEXT);
              const int width = gtk_widget_get_allocated_width(view),
                        height = gtk_widget_get_allocated_height(view);
              // The view is drawn into a surface of the test's own, so nothing that covers the
              // window on screen can affect the pixels.
              cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
              cairo_t* cr = cairo_create(surface);
              gtk_widget_draw(view, cr);
              cairo_destroy(cr);
              cairo_surface_flush(surface);
              const unsigned char* data = cairo_image_surface_get_data(surface);
              const int stride = cairo_image_surface_get_stride(surface);
              // Cairo stores an RGB24 pixel as a 32-bit number in the machine's byte order, with
              // red in bits 16 to 23. Copying it whole keeps the shifts right on any machine:
              // 0x00e30000 gives red 227 and no green or blue. The data belongs to the surface, so
              // this must not be called after that is destroyed.
              const auto pixel = [&](int x, int y) {
                  std::uint32_t v;
                  std::memcpy(&v, data + y * stride + x * 4, 4);
                  return RgbColor{std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v)};
              };
              // Every contrast is measured against this pixel near the bottom right corner, so it
              // has to show bare background.
              face = pixel(width - 2, height - 2);
              const std::vector<ShownRun> runs = colouredRuns(GTK_TEXT_VIEW(view));
              for (std::size_t i = 0; i < runs.size(); ++i) {
                  const ShownRun& run = runs[i];
                  // Runs scrolled below the view are not drawn.
                  if (std::none_of(run.boxes.begin(), run.boxes.end(),
                                   [&](const GdkRectangle& box) { return box.y + box.height <= height; }))
                      continue;
                  // The edges of glyphs are blended with the face, so a single pixel may be much
                  // paler than the ink. The search starts at the face itself, with a contrast of
                  // 1, and keeps the pixel furthest from it.
                  RgbColor strongest = face;
                  for (const GdkRectangle& box : run.boxes)
                      for (int y = std::max(0, box.y); y < std::min(height, box.y + box.height); ++y)
                          for (int x = std::max(0, box.x); x < std::min(width, box.x + box.width); ++x)
                              if (contrastRatio(pixel(x, y), face) > contrastRatio(strongest, face))
                                  strongest = pixel(x, y);
                  contrasts.emplace_back(run.text, contrastRatio(strongest, face));
                  // The text opens with a heading and its first key.
                  if (i == 0)
                      heading = strongest;
                  if (i == 1)
                      key = strongest;
              }
              cairo_surface_destroy(surface);
              click(OkButton);
              return true;
          },
          exit()});
    EXPECT_EQ(runProgram(*shell, messageLoop()), 0);
    // If the theme did not change, both cases would measure the same colours and one would prove
    // nothing.
    EXPECT_EQ(relativeLuminance(face) < 0.2, GetParam().dark) << "the theme was not applied";
    // Guards the loop below, which would pass without checking anything if no run had been
    // measured.
    EXPECT_GE(contrasts.size(), 20u);
    for (const auto& [text, contrast] : contrasts)
        EXPECT_GE(contrast, ReadableContrast) << text;
    // Compares channels with a margin instead of exact colours, since the shade may be adjusted to
    // suit the face. A heading of #e30000 passes with 227 against 0 + 40.
    EXPECT_GT(heading.red, heading.green + 40);
    EXPECT_GT(heading.red, heading.blue + 40);
    EXPECT_GT(key.blue, key.red + 40);
}

// The third argument names the cases, so the tests end in /Light and /Dark instead of /0 and /1.
INSTANTIATE_TEST_SUITE_P(Adwaita, HelpTextThemeTest,
                         testing::Values(ThemeCase{"Light", false}, ThemeCase{"Dark", true}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

} // namespace
} // namespace kelvar
