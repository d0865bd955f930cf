// GtkFileChooserDialog and GtkMessageDialog, each run with gtk_dialog_run.
#include "frontend/gtk/GtkCommonDialogs.h"

#include "frontend/gtk/GtkMainWindow.h"

#include <gtk/gtk.h>
#include <unistd.h>

#include <filesystem>

namespace kelvar {

namespace {

// Deletes strings that GLib allocated, which must go back through g_free.
struct GFreeString {
    void operator()(char* p) const { g_free(p); }
};

// Windows' "*.*" stands for every file, GTK's only for names with a dot.
std::string globOf(std::string_view pattern)
{
    return pattern == "*.*" ? "*" : std::string(pattern);
}

// Each pattern may hold several globs parted by semicolons. With "*.a;*.b", the first round finds
// the semicolon at 3, adds "*.a" and drops four characters; the second finds none, so end becomes
// the size, 3, and the rest is used up. Both std::min calls keep the "not found" value and the
// step past the last glob within the string. The chooser takes over the new filter, and the first
// one added is the one selected.
void addFilters(GtkFileChooser* chooser, std::span<const FileFilter> filters)
{
    for (const FileFilter& f : filters) {
        GtkFileFilter* filter = gtk_file_filter_new();
        gtk_file_filter_set_name(filter, std::string(f.description).c_str());
        std::string_view patterns = f.pattern;
        while (!patterns.empty()) {
            const std::size_t end = std::min(patterns.find(';'), patterns.size());
            gtk_file_filter_add_pattern(filter, globOf(patterns.substr(0, end)).c_str());
            patterns.remove_prefix(std::min(end + 1, patterns.size()));
        }
        gtk_file_chooser_add_filter(chooser, filter);
        if (&f == &filters.front())
            gtk_file_chooser_set_filter(chooser, filter);
    }
}

// Runs the dialog between pushModal and popModal, which must stay paired. The dialog is not
// destroyed here, so ask can run the same chooser again and every caller destroys its own.
int runModal(GtkMainWindow& owner, GtkWidget* dialog)
{
    owner.pushModal(GTK_WINDOW(dialog));
    const int response = gtk_dialog_run(GTK_DIALOG(dialog));
    owner.popModal();
    return response;
}

bool askToReplace(GtkMainWindow& owner, GtkWindow* parent, const std::filesystem::path& path)
{
    // The name and folder go in as arguments for %s, so a percent sign in them is not read as a
    // format.
    GtkWidget* box = gtk_message_dialog_new(
        parent, static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
        GTK_MESSAGE_QUESTION, GTK_BUTTONS_NONE,
        "A file named “%s” already exists. Do you want to replace it?", path.filename().c_str());
    gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(box),
                                             "The file already exists in “%s”. Replacing it will overwrite "
                                             "its contents.",
                                             path.parent_path().c_str());
    gtk_dialog_add_buttons(GTK_DIALOG(box), "_Cancel", GTK_RESPONSE_CANCEL, "_Replace", GTK_RESPONSE_ACCEPT,
                           nullptr);
    // Enter on the untouched box cancels, so that a file is replaced only by a deliberate choice.
    gtk_dialog_set_default_response(GTK_DIALOG(box), GTK_RESPONSE_CANCEL);
    const bool replace = runModal(owner, box) == GTK_RESPONSE_ACCEPT;
    gtk_widget_destroy(box);
    return replace;
}

void showError(GtkMainWindow& owner, GtkWindow* parent, const std::string& text, const std::string& caption)
{
    GtkWidget* box = gtk_message_dialog_new(
        parent, static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
        GTK_MESSAGE_ERROR, GTK_BUTTONS_OK, "%s", text.c_str());
    gtk_window_set_title(GTK_WINDOW(box), caption.c_str());
    // GTK 3 message boxes show no icon of their own; the error sign is kept, as Windows shows it.
    GtkWidget* icon = gtk_image_new_from_icon_name("dialog-error", GTK_ICON_SIZE_DIALOG);
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    gtk_message_dialog_set_image(GTK_MESSAGE_DIALOG(box), icon);
    G_GNUC_END_IGNORE_DEPRECATIONS
    // The image made it a box of no kind; it is an error box.
    g_object_set(box, "message-type", GTK_MESSAGE_ERROR, nullptr);
    // New widgets start hidden, and running the dialog shows the box itself but not an image added
    // to it.
    gtk_widget_show(icon);
    runModal(owner, box);
    gtk_widget_destroy(box);
}

} // namespace

void GtkFileDialogs::askSavePath(const FileDialogRequest& request, PathChosen chosen)
{
    chosen(ask(request, true));
}

void GtkFileDialogs::askOpenPath(const FileDialogRequest& request, PathChosen chosen)
{
    chosen(ask(request, false));
}

// Runs the chooser until a name passes every check or the user leaves it. A refused name goes back
// to the loop's condition, which runs the same chooser again with its folder and typed name still
// there. Closing the window gives a response other than ACCEPT, so it counts as Cancel and the
// result is empty.
std::optional<std::string> GtkFileDialogs::ask(const FileDialogRequest& request, bool save)
{
    GtkWidget* chooser = gtk_file_chooser_dialog_new(
        std::string(request.title).c_str(), window_.owner(),
        save ? GTK_FILE_CHOOSER_ACTION_SAVE : GTK_FILE_CHOOSER_ACTION_OPEN, "_Cancel", GTK_RESPONSE_CANCEL,
        save ? "_Save" : "_Open", GTK_RESPONSE_ACCEPT, nullptr);
    // gtk_dialog_run takes back the modality it sets itself; set here, it also lasts between the
    // loop's rounds.
    gtk_window_set_modal(GTK_WINDOW(chooser), TRUE);
    gtk_dialog_set_default_response(GTK_DIALOG(chooser), GTK_RESPONSE_ACCEPT);
    addFilters(GTK_FILE_CHOOSER(chooser), request.filters);
    // An open chooser would start in "Recent", where typing a name searches instead.
    std::error_code noFolder;
    const std::string start =
        lastFolder_.empty() ? std::filesystem::current_path(noFolder).string() : lastFolder_;
    // The working folder comes back empty when it cannot be read; the chooser then keeps its own
    // starting place.
    if (!start.empty())
        gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(chooser), start.c_str());
    std::optional<std::string> chosen;
    while (!chosen && runModal(window_, chooser) == GTK_RESPONSE_ACCEPT) {
        const std::unique_ptr<char, GFreeString> name(
            gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(chooser)));
        // A choice without a local path gives null, and the chooser runs again.
        if (!name)
            continue;
        std::filesystem::path path(name.get());
        const std::string stem = path.filename().string();
        // The search starts at the second character, so a leading dot is no extension: with "ext"
        // as the default, "game" becomes "game.ext" and ".game" becomes ".game.ext", while
        // "game.txt" stays. This must come before the checks below, which need the final name.
        if (save && !request.defaultExtension.empty() && stem.find('.', 1) == std::string::npos) {
            // Appended in two steps: GCC 12 at -O3 takes "." + string for an overlapping copy.
            path += ".";
            path += request.defaultExtension;
        }
        std::error_code error;
        const bool exists = std::filesystem::exists(path, error);
        // Comes before the question about replacing, so nobody agrees to replace a file and is
        // then told it is read-only.
        if (save && exists && (request.flags & NoReadOnlyReturn) && access(path.c_str(), W_OK) != 0) {
            showError(window_, GTK_WINDOW(chooser),
                      path.filename().string() + " is read-only. Choose another name.",
                      std::string(request.title));
            continue;
        }
        if (save && exists && (request.flags & OverwritePrompt) &&
            !askToReplace(window_, GTK_WINDOW(chooser), path))
            continue;
        chosen = path.string();
        // Reached only with an accepted path, so a cancelled chooser leaves the remembered folder
        // alone.
        lastFolder_ = path.parent_path().string();
    }
    gtk_widget_destroy(chooser);
    return chosen;
}

void GtkFileDialogs::noteRecentFile(const std::string& path, std::string_view mimeType)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error)
        return;
    // g_filename_to_uri takes absolute names only, hence the step before; a name it cannot convert
    // is left out of the list.
    const std::unique_ptr<char, GFreeString> uri(g_filename_to_uri(absolute.c_str(), nullptr, nullptr));
    if (!uri)
        return;
    // GtkRecentData has plain char pointers, so these strings must live until the call below
    // returns. GTK puts the file's path in place of %f when the entry is opened.
    std::string type(mimeType);
    std::string application = g_get_application_name() ? g_get_application_name() : "Kelvar";
    std::string command = std::string(g_get_prgname() ? g_get_prgname() : "kelvar") + " %f";
    GtkRecentData data{};
    data.mime_type = type.data();
    data.app_name = application.data();
    data.app_exec = command.data();
    gtk_recent_manager_add_full(gtk_recent_manager_get_default(), uri.get(), &data);
}

// The icon asked for is not used: every message is drawn as an error. The callback runs once the
// box is destroyed, so it may open another dialog.
void GtkMessageBoxes::showMessage(std::string_view text, std::string_view caption, MessageIcon,
                                  std::function<void()> closed)
{
    showError(window_, window_.owner(), std::string(text), std::string(caption));
    if (closed)
        closed();
}

} // namespace kelvar
