// Lookups in the compiled table.
#include "platform/UiModel.h"

#include <algorithm>

namespace kelvar::ui {

std::string_view Model::string(std::uint16_t id) const
{
    const auto found =
        std::lower_bound(strings.begin(), strings.end(), id,
                         [](const StringEntry& entry, std::uint16_t key) { return entry.id < key; });
    // For an absent id the search stops at the next larger one (5 among 3 and 7 finds 7), hence
    // the equality test, made only after ruling out the end.
    return found != strings.end() && found->id == id ? found->text : std::string_view();
}

const Dialog* Model::dialog(DialogId id) const
{
    const auto found =
        std::find_if(dialogs.begin(), dialogs.end(), [id](const Dialog& d) { return d.id == id; });
    // The pointer leads into the table's own storage, so the caller must not delete it.
    return found == dialogs.end() ? nullptr : &*found;
}

} // namespace kelvar::ui
