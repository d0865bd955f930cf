// The board as the page's hidden grid for screen readers: each cell's name (board/CellNames) and
// the active cell, handed over as what changed since the page last heard.
#pragma once

#include "board/AppState.h"

#include <optional>
#include <string>
#include <vector>

namespace kelvar {

class BoardGridMirror {
public:
    // {"rows":R,"columns":C,"cells":[[INDEX,"NAME"],...],"active":INDEX}: the cells by their index
    // row by row, the active one's index or -1. The size comes only when it is new, and then every
    // cell with it; none when nothing changed.
    std::optional<std::string> changes(const AppState& state);

private:
    int rows_ = -1;
    int columns_ = -1;
    std::vector<std::string> names_;
    int active_ = -1;
};

} // namespace kelvar
