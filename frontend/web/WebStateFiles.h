// The kept games in the page's localStorage, one item per file ("Kelvar state/current.kelvar"),
// apart from the settings' items. A write the browser refuses is not told: play goes on.
#pragma once

#include "platform/StateFiles.h"

#include <string>

namespace kelvar {

std::string stateItemName(std::string_view fileName);

class WebStateFiles : public StateFiles {
public:
    std::optional<std::string> read(std::string_view name) override;
    std::optional<std::string> write(std::string_view name, std::string_view bytes) override;
    void remove(std::string_view name) override;
};

} // namespace kelvar

namespace kelvar {

struct ShellState;

namespace web {

// The page keeps the game when it hides (pagehide: the tab closed, reloaded or left), and hears
// when another tab of the page has kept its game: then this one says so, writes current.kelvar no
// more, and offers to take the game over (the TakeOver event). It hears too when another tab has
// kept a previous game, for Continue Last Game.
void keepGameAcrossTabs(ShellState& shell);
// The game was taken over: the note goes.
void endKeptElsewhere();

} // namespace web

} // namespace kelvar
