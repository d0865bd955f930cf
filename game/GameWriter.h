// The game file's text, as the reader takes it back.
#pragma once

#include "game/SavedGame.h"

#include <string>

namespace kelvar {

std::string formatGame(const SavedGame& game);

} // namespace kelvar
