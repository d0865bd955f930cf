// The file choosers and message boxes, modal over the program's top window.
#pragma once

#include "platform/FileDialogs.h"
#include "platform/MessageBoxes.h"

#include <string>

namespace kelvar {

class GtkMainWindow;

class GtkFileDialogs : public FileDialogs {
public:
    explicit GtkFileDialogs(GtkMainWindow& window) : window_(window) {}

    // Both choosers start in the folder of the last file chosen in either, else in the working
    // folder. The default extension is added to a name typed without one, and only then is an
    // existing file confirmed, so the confirmation names the file that will be written.
    // Each runs the chooser's modal loop and completes before it returns.
    void askSavePath(const FileDialogRequest& request, PathChosen chosen) override;
    void askOpenPath(const FileDialogRequest& request, PathChosen chosen) override;
    // Adds the file to GTK's recent files, under its absolute name, with its MIME type.
    void noteRecentFile(const std::string& path, std::string_view mimeType) override;

private:
    std::optional<std::string> ask(const FileDialogRequest& request, bool save);

    GtkMainWindow& window_;
    std::string lastFolder_;
};

class GtkMessageBoxes : public MessageBoxes {
public:
    explicit GtkMessageBoxes(GtkMainWindow& window) : window_(window) {}

    // Closed when the box's modal loop has ended.
    void showMessage(std::string_view text, std::string_view caption, MessageIcon icon,
                     std::function<void()> closed) override;

private:
    GtkMainWindow& window_;
};

} // namespace kelvar
