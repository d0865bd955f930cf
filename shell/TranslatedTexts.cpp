// Translated views of the English texts; the catalogs outlive every request.
#include "shell/TranslatedTexts.h"

#include "platform/text/Placeholders.h"

#include <string>

namespace kelvar {

// Copies an English record and swaps in the catalog's texts, leaving file patterns, paths and
// reasons as they are.
TranslatedFileRequest::TranslatedFileRequest(const FileDialogRequest& request, Resources& resources)
    : request_(request)
{
    for (const FileFilter& filter : request.filters)
        filters_.push_back({resources.translate(filter.description), filter.pattern});
    request_.title = resources.translate(request.title);
    // Set after the loop, since a later push_back could move the elements it views.
    request_.filters = filters_;
}

FileFailure translated(FileFailure failure, Resources& resources)
{
    std::string_view summary = failure.summary;
    std::string line;
    if (summary.starts_with("Line ")) {
        const std::size_t colon = summary.find(": ");
        if (colon != std::string_view::npos) {
            line = fillIn(resources.translate("Line {number}: "), {{"number", summary.substr(5, colon - 5)}});
            summary.remove_prefix(colon + 2);
        }
    }
    // summary still views the old text, so the new one is built first.
    failure.summary = line + std::string(resources.translate(summary));
    return failure;
}

} // namespace kelvar
