// File dialogs that answer a path set by the test, and message boxes that only record.
#pragma once

#include "platform/FileDialogs.h"
#include "platform/MessageBoxes.h"
#include "template/TemplateCommands.h"

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace kelvar {

// Holds its strings by value, so a test can still compare the record after the dialog call has
// returned. All five fields take part in the equality.
struct AskedDialog {
    bool save;
    std::string title;
    std::vector<std::pair<std::string, std::string>> filters;
    FileDialogFlags flags;
    std::string defaultExtension;

    friend bool operator==(const AskedDialog&, const AskedDialog&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type. Filters, flags and extension are not printed: two requests that differ only there compare
// unequal yet look the same in a failure.
inline void PrintTo(const AskedDialog& dialog, std::ostream* out)
{
    *out << (dialog.save ? "save " : "open ") << dialog.title;
}

class FakeFileDialogs : public FileDialogs {
public:
    std::optional<std::string> askSavePath(const FileDialogRequest& request) override
    {
        return ask(true, request);
    }
    std::optional<std::string> askOpenPath(const FileDialogRequest& request) override
    {
        return ask(false, request);
    }

    std::optional<std::string> answer; // the path the user picks; none to cancel
    std::vector<AskedDialog> asked;

private:
    // Records the request before answering, so a cancelled dialog is listed too. The answer is not
    // used up: later calls get the same one until the test sets another.
    std::optional<std::string> ask(bool save, const FileDialogRequest& request)
    {
        AskedDialog dialog{save, std::string(request.title), {}, request.flags,
                           std::string(request.defaultExtension)};
        for (const FileFilter& filter : request.filters)
            dialog.filters.emplace_back(filter.description, filter.pattern);
        asked.push_back(dialog);
        return answer;
    }
};

struct ShownMessage {
    std::string text;
    std::string caption;
    MessageIcon icon;

    friend bool operator==(const ShownMessage&, const ShownMessage&) = default;
};

// Leaves out the icon, so a mismatch in the icon alone prints two equal texts.
inline void PrintTo(const ShownMessage& message, std::ostream* out)
{
    *out << message.caption << ": " << message.text;
}

class FakeMessageBoxes : public MessageBoxes {
public:
    void showMessage(std::string_view text, std::string_view caption, MessageIcon icon) override
    {
        shown.push_back({std::string(text), std::string(caption), icon});
    }

    std::vector<ShownMessage> shown;
};

struct FakeTemplatePlatform {
    FakeFileDialogs fileDialogs;
    FakeMessageBoxes messageBoxes;
    // Must stay below the two fakes: members are built in the order of declaration, and this one
    // is built from both.
    TemplatePlatform services{fileDialogs, messageBoxes};
};

} // namespace kelvar
