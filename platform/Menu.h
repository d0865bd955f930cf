// A menu whose items are addressed by command id: check marks and greying only show state.
#pragma once

#include <cstdint>

namespace kelvar {

using CommandId = std::uint16_t;

class Menu {
public:
    virtual ~Menu() = default;

    virtual void setItemChecked(CommandId command, bool checked) = 0;
    virtual void setItemGrayed(CommandId command, bool grayed) = 0;
};

} // namespace kelvar
