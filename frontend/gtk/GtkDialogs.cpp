// Dialog widgets from the model's dialogs, their signals as dialog events, and the help text's view.
#include "frontend/gtk/GtkDialogs.h"

#include "frontend/gtk/EmbeddedResources.h"
#include "frontend/gtk/GtkMainWindow.h"
#include "frontend/gtk/MnemonicText.h"
#include "frontend/gtk/RgbPictures.h"
#include "platform/richtext/RichText.h"
#include "platform/richtext/TabStops.h"
#include "platform/software/TextContrast.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string_view>

namespace kelvar {

namespace {

constexpr int Spacing = 12;
// Default tab stops every half inch, as the rich edit control sets them.
constexpr int TabTwips = 720;

// The widget is never again narrower than it asks to be now.
void keepWidth(GtkWidget* w)
{
    // Without an earlier request, requested is -1 and the natural width wins. With an earlier
    // request of 90 and a natural width of 60, 90 stays.
    int minimum = 0, natural = 0, requested = 0;
    gtk_widget_get_preferred_width(w, &minimum, &natural);
    gtk_widget_get_size_request(w, &requested, nullptr);
    gtk_widget_set_size_request(w, std::max(natural, requested), -1);
}

double screenDpi()
{
    GdkScreen* screen = gdk_screen_get_default();
    // GDK answers -1 when no resolution is set, and 96 then stands in, as it does without a
    // screen.
    const double dpi = screen ? gdk_screen_get_resolution(screen) : -1;
    return dpi > 0 ? dpi : 96;
}

int twipsToPixels(int twips)
{
    // An inch has 1440 twips: at 96 dpi the 720 of TabTwips give 48 pixels, at 120 dpi 60.
    return static_cast<int>(std::lround(twips * screenDpi() / 1440));
}

// A run's text or part of it, with the run's weight.
struct Piece {
    // Only a view of the run's text, so the paragraphs must outlive the measuring.
    std::string_view text;
    bool bold = false;
};

// The pieces side by side in the view's font, with those tab stops.
int piecesWidth(GtkTextView* view, std::span<const Piece> pieces, PangoTabArray* tabs)
{
    std::string text;
    PangoAttrList* attributes = pango_attr_list_new();
    for (const Piece& piece : pieces) {
        PangoAttribute* weight = pango_attr_weight_new(piece.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        // Pango counts attribute ranges in bytes, as size() does. After a piece of two bytes, a
        // bold piece of three covers 2 to 5.
        weight->start_index = static_cast<guint>(text.size());
        weight->end_index = static_cast<guint>(text.size() + piece.text.size());
        // The list takes over the attribute, so only the list is released at the end.
        pango_attr_list_insert(attributes, weight);
        text += piece.text;
    }
    PangoLayout* layout = gtk_widget_create_pango_layout(GTK_WIDGET(view), text.c_str());
    pango_layout_set_attributes(layout, attributes);
    // Single cells hold no tab characters and are measured without stops; whole paragraphs need
    // them.
    if (tabs)
        pango_layout_set_tabs(layout, tabs);
    int width = 0;
    pango_layout_get_pixel_size(layout, &width, nullptr);
    g_object_unref(layout);
    pango_attr_list_unref(attributes);
    return width;
}

// The paragraph's cells measured; its stops count from the view's edge, where its indent starts.
TabbedLine tabbedLine(GtkTextView* view, const RichParagraph& paragraph)
{
    TabbedLine line{static_cast<double>(twipsToPixels(paragraph.leftIndent)), {}};
    // The cell outlives a run, because a cell may be made of several. A plain run "A", tab, "B"
    // followed by a bold run "C", tab, "D" gives three widths: "A", then "B" with bold "C" side by
    // side, then "D".
    std::vector<Piece> cell;
    for (const RichRun& run : paragraph.runs) {
        std::string_view rest = run.text;
        for (std::size_t tab = rest.find('\t'); tab != std::string_view::npos; tab = rest.find('\t')) {
            cell.push_back({rest.substr(0, tab), run.bold});
            line.cells.push_back(piecesWidth(view, cell, nullptr));
            cell.clear();
            rest.remove_prefix(tab + 1);
        }
        cell.push_back({rest, run.bold});
    }
    // What follows the last tab is a cell too, so a line has one more cell than tabs, and a
    // paragraph without runs has a single cell of width 0.
    line.cells.push_back(piecesWidth(view, cell, nullptr));
    return line;
}

// The paragraph's width with those stops, from the view's edge.
int paragraphWidth(GtkTextView* view, const RichParagraph& paragraph, PangoTabArray* tabs)
{
    // The tab characters stay in the text here, unlike in tabbedLine, so the stops decide how far
    // each cell is pushed.
    std::vector<Piece> pieces;
    pieces.reserve(paragraph.runs.size());
    for (const RichRun& run : paragraph.runs)
        pieces.push_back({run.text, run.bold});
    return piecesWidth(view, pieces, tabs) + twipsToPixels(paragraph.leftIndent);
}

// The theme's colour of that name, white when the theme has none.
RgbColor themeColour(GtkWidget* widget, const char* name)
{
    GdkRGBA colour{1, 1, 1, 1};
    gtk_style_context_lookup_color(gtk_widget_get_style_context(widget), name, &colour);
    // Clamped before scaling, since a value outside 0 to 1 would not fit the byte; 0.5 gives 128.
    const auto channel = [](double v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
    };
    return {channel(colour.red), channel(colour.green), channel(colour.blue)};
}

// The document's colours were chosen for a light face; on a theme's face each is replaced by
// the nearest of its shades that reads on it.
void fillTextView(GtkTextView* view, const std::vector<RichParagraph>& paragraphs, RgbColor background)
{
    // Works in two passes: the first puts the text in with its formats, the second measures the
    // same paragraphs to find tab stops that suit all of them and the width the view needs. The
    // view must already have its final font, since every measurement uses it.
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(view);
    gtk_text_buffer_set_text(buffer, "", 0);
    GtkTextTagTable* table = gtk_text_buffer_get_tag_table(buffer);
    GtkTextIter end;
    for (const RichParagraph& paragraph : paragraphs) {
        // Tags without a name can be added in any number, where a second tag of the same name
        // would be refused. A tag must be in the table before text is inserted with it; the table
        // then holds its own reference, so ours is dropped after use.
        GtkTextTag* indent = gtk_text_tag_new(nullptr);
        // A first-line indent, so that tab stops count from the view's edge, as in a rich edit control.
        g_object_set(indent, "indent", twipsToPixels(paragraph.leftIndent), nullptr);
        gtk_text_tag_table_add(table, indent);
        for (const RichRun& run : paragraph.runs) {
            GtkTextTag* format = gtk_text_tag_new(nullptr);
            // A run without a colour gets no foreground and so follows the theme's text colour.
            if (run.colour) {
                const RgbColor readable =
                    readableColour({run.colour->red, run.colour->green, run.colour->blue}, background);
                const GdkRGBA colour{readable.red / 255.0, readable.green / 255.0, readable.blue / 255.0, 1};
                g_object_set(format, "foreground-rgba", &colour, nullptr);
            }
            g_object_set(format, "weight", run.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL, "underline",
                         run.underline ? PANGO_UNDERLINE_SINGLE : PANGO_UNDERLINE_NONE, nullptr);
            gtk_text_tag_table_add(table, format);
            gtk_text_buffer_get_end_iter(buffer, &end);
            gtk_text_buffer_insert_with_tags(buffer, &end, run.text.data(),
                                             static_cast<gint>(run.text.size()), format, indent, nullptr);
            g_object_unref(format);
        }
        gtk_text_buffer_get_end_iter(buffer, &end);
        // The line end carries the indent as well, so that a paragraph without runs still has it.
        gtk_text_buffer_insert_with_tags(buffer, &end, "\n", 1, indent, nullptr);
        g_object_unref(indent);
    }
    // One interval serves the whole document, so that columns line up from paragraph to paragraph;
    // all lines are therefore measured before any stop is set.
    std::vector<TabbedLine> lines;
    lines.reserve(paragraphs.size());
    for (const RichParagraph& paragraph : paragraphs)
        lines.push_back(tabbedLine(view, paragraph));
    const int interval = tabStopInterval(lines, twipsToPixels(TabTwips));
    // TRUE makes the positions pixels. With an interval of 48 the stops lie at 48, 96 and so on up
    // to 1536.
    PangoTabArray* tabs = pango_tab_array_new(32, TRUE);
    for (int i = 0; i < 32; ++i)
        pango_tab_array_set_tab(tabs, i, PANGO_TAB_LEFT, (i + 1) * interval);
    gtk_text_view_set_tabs(view, tabs);
    // Lines are not wrapped: the view is as wide as the widest.
    int width = 0;
    for (const RichParagraph& paragraph : paragraphs)
        width = std::max(width, paragraphWidth(view, paragraph, tabs));
    // Freed only now: the view took a copy, and the width pass above still needed the array.
    pango_tab_array_free(tabs);
    gtk_widget_set_size_request(
        GTK_WIDGET(view), width + gtk_text_view_get_left_margin(view) + gtk_text_view_get_right_margin(view),
        -1);
}

// A frame drawn sunken around widget, which is what goes into the grid.
GtkWidget* framed(GtkWidget* widget)
{
    GtkWidget* frame = gtk_frame_new(nullptr);
    gtk_frame_set_shadow_type(GTK_FRAME(frame), GTK_SHADOW_IN);
    gtk_container_add(GTK_CONTAINER(frame), widget);
    return frame;
}

} // namespace

// Builds the whole dialog but does not show it; run does that. Control ids serve throughout as the
// link between the model, the widgets and the events: a button's id is its GTK response, and the
// other controls' signals carry theirs in a Binding.
GtkDialogControls::GtkDialogControls(const ui::Dialog& dialog, const EmbeddedResources& resources,
                                     GtkWindow* owner, const DialogEvents& events)
    : resources_(resources), events_(events)
{
    dialog_ = gtk_dialog_new();
    // Takes a reference of our own, so that dialog_ stays a valid pointer until the destructor
    // lets go of it, even if GTK destroys the window earlier.
    g_object_ref_sink(dialog_);
    gtk_window_set_title(GTK_WINDOW(dialog_), std::string(dialog.caption).c_str());
    gtk_window_set_modal(GTK_WINDOW(dialog_), TRUE);
    gtk_window_set_resizable(GTK_WINDOW(dialog_), FALSE);
    if (owner) {
        gtk_window_set_transient_for(GTK_WINDOW(dialog_), owner);
        // A hidden owner has no place on the screen to centre over, so the screen's centre is
        // used.
        gtk_window_set_position(GTK_WINDOW(dialog_), gtk_widget_get_visible(GTK_WIDGET(owner))
                                                         ? GTK_WIN_POS_CENTER_ON_PARENT
                                                         : GTK_WIN_POS_CENTER);
    }
    // Must come before build, which turns the model's sizes in characters and lines into pixels
    // with these. Pango measures in units of 1/PANGO_SCALE pixel. The fractions are kept until
    // after the multiplication: 30 characters of 7.5 pixels make 225, not 210.
    PangoFontMetrics* metrics =
        pango_context_get_metrics(gtk_widget_get_pango_context(dialog_), nullptr, nullptr);
    charWidth_ = pango_font_metrics_get_approximate_char_width(metrics) / double(PANGO_SCALE);
    lineHeight_ = (pango_font_metrics_get_ascent(metrics) + pango_font_metrics_get_descent(metrics)) /
                  double(PANGO_SCALE);
    pango_font_metrics_unref(metrics);
    build(dialog);
    g_signal_connect(dialog_, "response", G_CALLBACK(onResponse), this);
    g_signal_connect(dialog_, "delete-event", G_CALLBACK(onDelete), this);
    g_signal_connect(dialog_, "key-press-event", G_CALLBACK(onKeyPress), this);
    g_signal_connect(dialog_, "draw", G_CALLBACK(onDraw), this);
}

GtkDialogControls::~GtkDialogControls()
{
    // Pending idle calls hold a plain pointer to this object and would otherwise run after it is
    // gone.
    if (paintIdle_)
        g_source_remove(paintIdle_);
    if (workIdle_)
        g_source_remove(workIdle_);
    if (loop_)
        g_main_loop_unref(loop_);
    // Destroying takes the window down and breaks its signal connections; our reference goes last.
    gtk_widget_destroy(dialog_);
    g_object_unref(dialog_);
}

// The model's grid: its rows top to bottom, each control in its column and over its columns.
void GtkDialogControls::build(const ui::Dialog& dialog)
{
    GtkWidget* grid = gtk_grid_new();
    gtk_grid_set_row_spacing(GTK_GRID(grid), 6);
    gtk_grid_set_column_spacing(GTK_GRID(grid), Spacing);
    g_object_set(grid, "margin", Spacing, nullptr);
    gtk_box_pack_start(GTK_BOX(gtk_dialog_get_content_area(GTK_DIALOG(dialog_))), grid, TRUE, TRUE, 0);

    const auto isButton = [](const ui::DialogControl& c) { return c.role == ui::ControlRole::Button; };

    // A caption's mnemonic moves the focus to the control after it, as on Windows.
    std::vector<GtkWidget*> made(dialog.controls.size());
    // Built from last to first, so that the control after a caption already exists when the
    // caption needs it as its focus target. The last control has none after it and gets null.
    for (std::size_t i = dialog.controls.size(); i-- > 0;) {
        const ui::DialogControl& c = dialog.controls[i];
        made[i] = isButton(c) ? makeButton(c) : makeControl(c, i + 1 < made.size() ? made[i + 1] : nullptr);
    }
    for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
        const ui::DialogControl& c = dialog.controls[i];
        if (!isButton(c))
            gtk_grid_attach(GTK_GRID(grid), made[i], c.column, c.row, c.columnSpan, 1);
    }
    for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
        const ui::DialogControl& c = dialog.controls[i];
        if (!isButton(c))
            continue;
        // The control's id becomes the dialog's response, which onResponse hands on as a command.
        // The button goes into the action area, outside the grid, so the show_all at the end does
        // not reach it and it is shown here.
        gtk_dialog_add_action_widget(GTK_DIALOG(dialog_), made[i], c.id);
        gtk_widget_show(made[i]);
        // The button's parent is the box that holds all the buttons; each button sets the same
        // margins on it again.
        g_object_set(gtk_widget_get_parent(made[i]), "margin-start", Spacing, "margin-end", Spacing,
                     "margin-bottom", Spacing, nullptr);
        if (c.isDefault) {
            gtk_widget_set_can_default(made[i], TRUE);
            gtk_widget_grab_default(made[i]);
            // Also kept by id, since onKeyPress gives the default command itself instead of
            // leaving it to GTK.
            defaultButton_ = c.id;
        }
    }
    gtk_widget_show_all(grid);
}

GtkWidget* GtkDialogControls::makeButton(const ui::DialogControl& c)
{
    GtkWidget* button = gtk_button_new_with_mnemonic(gtkMnemonic(c.text).c_str());
    controls_[c.id] = button;
    // The way back from widget to id, for onKeyPress, which knows only the focused widget. Check
    // boxes are not entered, so they keep GTK's own handling of Space.
    pushButtons_[button] = c.id;
    return button;
}

// Two widgets may come out of one control: the one that goes into the grid, which is returned, and
// the one the program works with, which is entered in controls_. For a framed picture or a text
// view they differ, so the setters reach the inner widget and not its frame.
GtkWidget* GtkDialogControls::makeControl(const ui::DialogControl& c, GtkWidget* focusTarget)
{
    GtkWidget* widget = nullptr;
    GtkWidget* placed = nullptr; // what goes into the grid, when it is not the control itself
    switch (c.role) {
    case ui::ControlRole::Trackbar:
        // A range of 0 to 1 stands in until setTrackbarRange gives the real one.
        widget = gtk_scale_new(GTK_ORIENTATION_HORIZONTAL, gtk_adjustment_new(0, 0, 1, 1, 1, 0));
        gtk_scale_set_draw_value(GTK_SCALE(widget), FALSE);
        // Rounds what the user drags to whole numbers, as trackbar positions are.
        gtk_range_set_round_digits(GTK_RANGE(widget), 0);
        gtk_widget_set_hexpand(widget, TRUE);
        gtk_widget_set_size_request(widget, static_cast<int>(c.widthChars * charWidth_), -1);
        // Only remembered here: the marks depend on the range and are drawn by setTrackbarRange.
        if (c.ticks)
            ticked_.insert(c.id);
        // Entered under the label's id, because setText starts from the label when it looks for
        // the trackbar to describe. A negative value means no label.
        if (c.valueLabel >= 0)
            valueLabelTrackbars_[c.valueLabel] = c.id;
        g_signal_connect(widget, "value-changed", G_CALLBACK(onValueChanged), bindingFor(c.id));
        break;
    case ui::ControlRole::ProgressBar:
        widget = gtk_progress_bar_new();
        gtk_widget_set_hexpand(widget, TRUE);
        gtk_widget_set_valign(widget, GTK_ALIGN_CENTER);
        // An entry here is also what tells setProgressRange and setProgressPosition that the id is
        // a progress bar.
        progress_[c.id] = Progress{};
        break;
    case ui::ControlRole::RichText:
        widget = gtk_text_view_new();
        gtk_text_view_set_editable(GTK_TEXT_VIEW(widget), FALSE);
        gtk_text_view_set_cursor_visible(GTK_TEXT_VIEW(widget), FALSE);
        g_object_set(widget, "left-margin", 6, "right-margin", 6, "top-margin", 6, "bottom-margin", 6,
                     nullptr);
        {
            // A text longer than the view scrolls, as the rich edit's does, instead of growing the dialog.
            GtkWidget* scrolled = gtk_scrolled_window_new(nullptr, nullptr);
            // Never scrolling sideways makes the window ask for the view's full width, so the
            // width that fillTextView requests reaches the dialog.
            gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scrolled), GTK_POLICY_NEVER,
                                           GTK_POLICY_AUTOMATIC);
            gtk_container_add(GTK_CONTAINER(scrolled), widget);
            placed = framed(scrolled);
        }
        // The frame carries the model's size, as a minimum: a wider document still widens the
        // dialog.
        gtk_widget_set_size_request(placed, static_cast<int>(c.widthChars * charWidth_),
                                    static_cast<int>(c.heightLines * lineHeight_));
        break;
    case ui::ControlRole::TextEntry:
        widget = gtk_entry_new();
        gtk_entry_set_activates_default(GTK_ENTRY(widget), TRUE);
        gtk_widget_set_hexpand(widget, TRUE);
        gtk_widget_set_size_request(widget, static_cast<int>(c.widthChars * charWidth_), -1);
        break;
    case ui::ControlRole::CheckBox:
        widget = gtk_check_button_new_with_mnemonic(gtkMnemonic(c.text).c_str());
        g_signal_connect(widget, "toggled", G_CALLBACK(onToggled), bindingFor(c.id));
        break;
    case ui::ControlRole::Picture: {
        const std::optional<RgbImage> image = resources_.bitmap(c.picture);
        widget = gtk_image_new();
        // A picture that is missing or cannot be converted leaves an empty image, and the dialog
        // still opens. The image widget holds its own reference to the pixbuf, so ours is dropped.
        if (GdkPixbuf* pixbuf = image ? pixbufFromImage(*image) : nullptr) {
            gtk_image_set_from_pixbuf(GTK_IMAGE(widget), pixbuf);
            g_object_unref(pixbuf);
        }
        if (c.framed) {
            placed = framed(widget);
            gtk_widget_set_halign(placed, GTK_ALIGN_CENTER);
        }
        break;
    }
    // build sends buttons to makeButton, so the Button case only completes the switch.
    case ui::ControlRole::Label:
    case ui::ControlRole::Button:
        widget = gtk_label_new(nullptr);
        gtk_label_set_text_with_mnemonic(GTK_LABEL(widget), gtkMnemonic(c.text).c_str());
        if (c.centred) {
            gtk_label_set_justify(GTK_LABEL(widget), GTK_JUSTIFY_CENTER);
            gtk_widget_set_hexpand(widget, TRUE);
        } else {
            gtk_label_set_xalign(GTK_LABEL(widget), 0);
        }
        // Leaves room for two characters, so a short text set later need not widen the column.
        if (c.text.empty())
            gtk_label_set_width_chars(GTK_LABEL(widget), 2);
        if (focusTarget)
            gtk_label_set_mnemonic_widget(GTK_LABEL(widget), focusTarget);
        break;
    }
    // Controls with id -1 are placed but cannot be reached by id.
    if (c.id != -1)
        controls_[c.id] = widget;
    return placed ? placed : widget;
}

gpointer GtkDialogControls::bindingFor(ControlId id)
{
    // GTK keeps the bare pointer as signal data. Each Binding is allocated on its own, so its
    // address stays the same when the vector grows, and it lives as long as this object.
    bindings_.push_back(std::make_unique<Binding>(Binding{this, id}));
    return bindings_.back().get();
}

GtkWidget* GtkDialogControls::control(ControlId id) const
{
    const auto found = controls_.find(id);
    return found == controls_.end() ? nullptr : found->second;
}

// initialize comes before the dialog is shown, so the user first sees it filled in. It may already
// call end, at which point there is no loop to quit; ended_ records this, and without the check
// the loop would start with nothing left to stop it.
int GtkDialogControls::run()
{
    if (events_.initialize)
        events_.initialize(*this);
    gtk_widget_show(dialog_);
    if (!ended_) {
        loop_ = g_main_loop_new(nullptr, FALSE);
        g_main_loop_run(loop_);
    }
    gtk_widget_hide(dialog_);
    return result_;
}

// Lets the program change a control without hearing of it as if the user had: both handlers are
// blocked around set, whichever of them the widget has. A return inside the callable leaves only
// the callable, so the unblocking is still reached. An unknown id does nothing.
template <typename Set> void GtkDialogControls::quietly(ControlId id, Set set)
{
    GtkWidget* widget = control(id);
    if (!widget)
        return;
    auto* const changed = reinterpret_cast<gpointer>(G_CALLBACK(onValueChanged));
    auto* const toggled = reinterpret_cast<gpointer>(G_CALLBACK(onToggled));
    g_signal_handlers_block_matched(widget, G_SIGNAL_MATCH_FUNC, 0, 0, nullptr, changed, nullptr);
    g_signal_handlers_block_matched(widget, G_SIGNAL_MATCH_FUNC, 0, 0, nullptr, toggled, nullptr);
    set(widget);
    g_signal_handlers_unblock_matched(widget, G_SIGNAL_MATCH_FUNC, 0, 0, nullptr, toggled, nullptr);
    g_signal_handlers_unblock_matched(widget, G_SIGNAL_MATCH_FUNC, 0, 0, nullptr, changed, nullptr);
}

void GtkDialogControls::setTrackbarRange(ControlId trackbar, std::uint16_t minimum, std::uint16_t maximum)
{
    quietly(trackbar, [&](GtkWidget* w) {
        if (!GTK_IS_SCALE(w))
            return;
        // A maximum below the minimum gives a range of the minimum alone, since GTK refuses a
        // reversed one. Setting the range may also move the current value, which is one reason to
        // do it quietly.
        gtk_range_set_range(GTK_RANGE(w), minimum, std::max(maximum, minimum));
        // Page steps of a fifth of the range, as a trackbar takes them.
        gtk_range_set_increments(GTK_RANGE(w), 1, std::max(1, (maximum - minimum) / 5));
        // Without this, a second range would add its marks to those of the first.
        gtk_scale_clear_marks(GTK_SCALE(w));
        if (ticked_.contains(trackbar))
            for (int value = minimum; value <= maximum; ++value)
                gtk_scale_add_mark(GTK_SCALE(w), value, GTK_POS_TOP, nullptr);
    });
}

void GtkDialogControls::setTrackbarPosition(ControlId trackbar, int position)
{
    quietly(trackbar, [&](GtkWidget* w) {
        // GTK holds the value within the range, so the range must be set first: position 5 on a
        // new trackbar, still at 0 to 1, would end at 1.
        if (GTK_IS_RANGE(w))
            gtk_range_set_value(GTK_RANGE(w), position);
    });
}

int GtkDialogControls::trackbarPosition(ControlId trackbar) const
{
    GtkWidget* w = control(trackbar);
    // An id that is unknown or not a trackbar's gives 0.
    return w && GTK_IS_RANGE(w) ? static_cast<int>(std::lround(gtk_range_get_value(GTK_RANGE(w)))) : 0;
}

void GtkDialogControls::setProgressRange(ControlId bar, std::uint16_t maximum)
{
    const auto found = progress_.find(bar);
    if (found == progress_.end())
        return;
    found->second.maximum = maximum;
    showProgress(bar);
}

void GtkDialogControls::setProgressPosition(ControlId bar, int position)
{
    const auto found = progress_.find(bar);
    if (found == progress_.end())
        return;
    found->second.position = position;
    showProgress(bar);
}

// The position is kept within the range, as a progress bar keeps it.
void GtkDialogControls::showProgress(ControlId bar)
{
    Progress& p = progress_[bar];
    // The clamped position is stored, not just shown: at 80 with the maximum lowered from 100 to
    // 50 it becomes 50, and a later rise to 100 shows half, not 80. The callers make sure that the
    // bar has an entry; a maximum of 0 shows an empty bar instead of dividing by it.
    p.position = std::clamp(p.position, 0, p.maximum);
    gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(control(bar)),
                                  p.maximum > 0 ? double(p.position) / p.maximum : 0);
}

void GtkDialogControls::setChecked(ControlId box, bool checked)
{
    quietly(box, [&](GtkWidget* w) {
        if (GTK_IS_TOGGLE_BUTTON(w))
            gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(w), checked);
    });
}

bool GtkDialogControls::isChecked(ControlId box) const
{
    GtkWidget* w = control(box);
    return w && GTK_IS_TOGGLE_BUTTON(w) && gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(w));
}

void GtkDialogControls::setNumber(ControlId control, int value)
{
    setText(control, std::to_string(value));
}

// What the text does depends on the widget. An entry takes it as it stands, with any ampersand as
// a plain character; labels and buttons take the form with GTK's mnemonics. Other widgets ignore
// it.
void GtkDialogControls::setText(ControlId id, std::string_view text)
{
    GtkWidget* w = control(id);
    const std::string label = gtkMnemonic(text);
    if (!w)
        return;
    if (GTK_IS_ENTRY(w)) {
        gtk_entry_set_text(GTK_ENTRY(w), std::string(text).c_str());
    } else if (GTK_IS_LABEL(w)) {
        gtk_label_set_text_with_mnemonic(GTK_LABEL(w), label.c_str());
        // A screen reader gives the trackbar's value as the label shows it ("Hard"), not its number.
        if (const auto trackbar = valueLabelTrackbars_.find(id); trackbar != valueLabelTrackbars_.end())
            if (GtkWidget* scale = control(trackbar->second))
                atk_object_set_description(gtk_widget_get_accessible(scale), std::string(text).c_str());
    } else if (GTK_IS_BUTTON(w)) {
        // A button keeps the width of its longest text, so the dialog does not jump back and forth
        // between "OK" and "&Regenerate".
        keepWidth(w);
        gtk_button_set_label(GTK_BUTTON(w), label.c_str());
    }
}

std::string GtkDialogControls::text(ControlId id) const
{
    GtkWidget* w = control(id);
    return w && GTK_IS_ENTRY(w) ? std::string(gtk_entry_get_text(GTK_ENTRY(w))) : std::string();
}

// Puts the longer text on the button for a moment, fixes the width it needs and puts the old text
// back, so that a later setText with it does not widen the button.
void GtkDialogControls::reserveRoomForText(ControlId id, std::string_view text)
{
    GtkWidget* w = control(id);
    if (!w || !GTK_IS_BUTTON(w))
        return;
    // Copied, because GTK frees its own string when the label is set. It already has GTK's
    // mnemonic form and so goes back without another conversion.
    const std::string shown = gtk_button_get_label(GTK_BUTTON(w)) ? gtk_button_get_label(GTK_BUTTON(w)) : "";
    gtk_button_set_label(GTK_BUTTON(w), gtkMnemonic(text).c_str());
    keepWidth(w);
    gtk_button_set_label(GTK_BUTTON(w), shown.c_str());
}

void GtkDialogControls::enable(ControlId control, bool enabled)
{
    if (GtkWidget* w = this->control(control))
        gtk_widget_set_sensitive(w, enabled);
}

void GtkDialogControls::showDocument(ControlId control, const HelpDocument& document)
{
    GtkWidget* w = this->control(control);
    if (!w || !GTK_IS_TEXT_VIEW(w))
        return;
    GtkCssProvider* css = gtk_css_provider_new();
    // Gives the text the dialog's face colour instead of an entry's. The style applies to this
    // view only, and the background read below is the same theme colour, so the run colours are
    // chosen against what is really drawn behind them.
    gtk_css_provider_load_from_data(css, "textview, textview text { background-color: @theme_bg_color; }", -1,
                                    nullptr);
    gtk_style_context_add_provider(gtk_widget_get_style_context(w), GTK_STYLE_PROVIDER(css),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(css);
    const RgbColor background = themeColour(w, "theme_bg_color");
    try {
        // The text is read in full before fillTextView starts, so a document that cannot be read
        // leaves the buffer untouched for the message. The paragraphs last until the call returns,
        // which the views taken of their text need.
        fillTextView(GTK_TEXT_VIEW(w),
                     readRichText(std::string_view(document.rtf.data(), document.rtf.size())).paragraphs,
                     background);
    } catch (const RichTextError& error) {
        RichRun message;
        message.text = std::string("The help text cannot be shown: ") + error.what();
        fillTextView(GTK_TEXT_VIEW(w), {RichParagraph{0, {message}}}, background);
    }
}

// Records the result and lets run return; the window itself is hidden there. It can be called from
// any event, including initialize, before there is a loop, and the idle handler, whose source is
// removed here while it is running. If it is called twice, the later result counts.
void GtkDialogControls::end(int result)
{
    result_ = result;
    ended_ = true;
    if (workIdle_) {
        g_source_remove(workIdle_);
        workIdle_ = 0;
    }
    if (loop_)
        g_main_loop_quit(loop_);
}

// Keeps one source at most: a call while work is pending changes nothing, and after end no new
// work starts.
void GtkDialogControls::runWhileIdle()
{
    // The first slice comes before GTK's next redraw, so a run starts at once; the rest at the
    // default idle priority, below the redraws and every event.
    if (!workIdle_ && !ended_)
        workIdle_ = g_idle_add_full(G_PRIORITY_HIGH_IDLE, workLater, this, nullptr);
}

gboolean GtkDialogControls::workLater(gpointer self)
{
    auto* d = static_cast<GtkDialogControls*>(self);
    // Goes on only if idle reports more to do and did not end the dialog, in which case end has
    // set workIdle_ to 0 and removed the source already.
    if (d->events_.idle && d->events_.idle() && d->workIdle_) {
        g_source_set_priority(g_main_current_source(), G_PRIORITY_DEFAULT_IDLE);
        return G_SOURCE_CONTINUE;
    }
    // Cleared, so that runWhileIdle can start another run of work later.
    d->workIdle_ = 0;
    return G_SOURCE_REMOVE;
}

void GtkDialogControls::sendCommand(ControlId id)
{
    if (events_.command)
        events_.command(id, 0);
}

void GtkDialogControls::onResponse(GtkDialog*, gint response, gpointer self)
{
    // Buttons respond with their ids, which are positive, while GTK's own responses are negative
    // and are dropped here.
    if (response > 0)
        static_cast<GtkDialogControls*>(self)->sendCommand(response);
}

gboolean GtkDialogControls::onDelete(GtkWidget*, GdkEvent*, gpointer self)
{
    const auto* d = static_cast<GtkDialogControls*>(self);
    if (d->events_.close)
        d->events_.close();
    // TRUE stops GTK from destroying the window while run is still using it. Closing is left to
    // the close event; without a handler for it, the dialog stays open.
    return TRUE;
}

// Escape is the Cancel command, as in a Windows dialog. Enter and Space give a focused push
// button's command at once, and Enter elsewhere the default button's: GTK's own activation first
// shows the button pressed for about a quarter of a second.
gboolean GtkDialogControls::onKeyPress(GtkWidget*, GdkEventKey* event, gpointer self)
{
    // This handler comes before the dialog's own key handling: TRUE ends the matter here, FALSE
    // passes the key on, so a space typed in an entry still arrives there.
    auto* d = static_cast<GtkDialogControls*>(self);
    const guint key = event->keyval;
    if (key == GDK_KEY_Escape) {
        d->sendCommand(DialogCancel);
        return TRUE;
    }
    const bool enter = key == GDK_KEY_Return || key == GDK_KEY_KP_Enter || key == GDK_KEY_ISO_Enter;
    const bool space = key == GDK_KEY_space || key == GDK_KEY_KP_Space;
    if (!enter && !space)
        return FALSE;
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(d->dialog_));
    const auto button = d->pushButtons_.find(focus);
    // With no focus, or a focus that is not a push button, the lookup finds nothing. A focused but
    // disabled button is passed over too, and Enter then falls to the default button.
    if (button != d->pushButtons_.end() && gtk_widget_is_sensitive(focus)) {
        d->sendCommand(button->second);
        return TRUE;
    }
    // An id of 0 means that the dialog has no default button. A disabled one gives no command, and
    // the key goes on to GTK.
    if (enter && d->defaultButton_ && gtk_widget_is_sensitive(d->controls_[d->defaultButton_])) {
        d->sendCommand(d->defaultButton_);
        return TRUE;
    }
    return FALSE;
}

// The paint event runs once the dialog has painted: what it starts may change the dialog, which
// must not happen inside GTK's drawing.
gboolean GtkDialogControls::onDraw(GtkWidget*, cairo_t*, gpointer self)
{
    auto* d = static_cast<GtkDialogControls*>(self);
    // While one call is waiting, further draws add no other, so several redraws in a row lead to
    // one paint event.
    if (d->events_.paint && !d->paintIdle_)
        d->paintIdle_ = g_idle_add(paintLater, d);
    return FALSE;
}

gboolean GtkDialogControls::paintLater(gpointer self)
{
    auto* d = static_cast<GtkDialogControls*>(self);
    // Cleared before the event, so that a redraw it causes can queue the next one. onDraw queued
    // this call only after checking that there is a paint handler.
    d->paintIdle_ = 0;
    d->events_.paint();
    return G_SOURCE_REMOVE;
}

void GtkDialogControls::onValueChanged(GtkRange*, gpointer data)
{
    const auto* b = static_cast<Binding*>(data);
    if (b->dialog->events_.scroll)
        b->dialog->events_.scroll(b->id);
}

void GtkDialogControls::onToggled(GtkToggleButton*, gpointer data)
{
    const auto* b = static_cast<Binding*>(data);
    b->dialog->sendCommand(b->id);
}

// Runs to the end before it returns. The dialog and its widgets are gone by the time done is
// called, so done may open the next dialog.
void GtkModalDialogs::runDialog(DialogId id, DialogEvents events, DialogDone done)
{
    const int result = runModal(id, events);
    if (done)
        done(result);
}

void GtkModalDialogs::runDocumentDialog(DialogId id, ControlId view, const HelpDocument& document,
                                        DialogEvents events, DialogDone done)
{
    // A copy, because the wrapper put in place of initialize still calls the original one. It
    // captures by reference, which holds because runDialog returns only when the dialog has
    // closed. The cast holds because runModal creates no other kind of controls. The document goes
    // in first, so the caller's initialize finds it in place.
    DialogEvents shown = events;
    shown.initialize = [&](DialogControls& controls) {
        static_cast<GtkDialogControls&>(controls).showDocument(view, document);
        if (events.initialize)
            events.initialize(controls);
    };
    runDialog(id, std::move(shown), std::move(done));
}

int GtkModalDialogs::runModal(DialogId id, const DialogEvents& events)
{
    const ui::Dialog* model = resources_.model().dialog(id);
    // An id the model does not know gives DialogFailed without a window being shown.
    if (!model)
        return DialogFailed;
    GtkDialogControls dialog(*model, resources_, window_.owner(), events);
    // Entered before run, so that a dialog opened from one of this one's events, initialize
    // included, finds it as the topmost. Dialogs nest, and each takes itself off both stacks in
    // reverse order before its widgets are destroyed on return.
    window_.pushModal(GTK_WINDOW(dialog.window()));
    running_.push_back(&dialog);
    const int result = dialog.run();
    running_.pop_back();
    window_.popModal();
    return result;
}

} // namespace kelvar
