/*
 * Hands each write to FolderStateFiles and returns its result unchanged, while told_ limits the
 * message to the first of several failures in a row; also gives the default folder.
 */
#include "frontend/gtk/GtkStateFiles.h"

#include <glib.h>

namespace kelvar {

std::optional<std::string> GtkStateFiles::write(std::string_view name, std::string_view bytes)
{
    std::optional<std::string> failure = FolderStateFiles::write(name, bytes);
    if (failure && !told_)
        std::fprintf(reportTo_, "kelvar: the game is not kept: %s\n", failure->c_str());
    told_ = failure.has_value();
    return failure;
}

std::string defaultStateFolder()
{
    return std::string(g_get_user_state_dir()) + "/kelvar";
}

} // namespace kelvar
