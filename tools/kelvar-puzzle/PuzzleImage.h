// The board as the player first sees it, drawn in software from the bitmaps and saved as a PNG.
#pragma once

#include "game/SavedGame.h"
#include "generation/SolutionGrid.h"
#include "platform/software/SoftwareDrawing.h"

#include <string>

namespace kelvar {

// Builds a board from solution and draws all of it with the board's bitmaps from bitmaps; with
// answers every digit cell shows its answer. The empty string on success, otherwise the message:
// "PATH: cannot write the image: REASON" when the file could not be written.
std::string writePuzzleImage(const std::string& path, const SolutionGrid& solution, bool answers,
                             const BitmapSource& bitmaps);

// The board's bitmaps that the program holds.
BitmapSource builtInBitmaps();

// The same for a saved game's board as it was saved: values, locks, the active cell.
std::string writeGameImage(const std::string& path, const SavedGame& game, bool answers,
                           const BitmapSource& bitmaps);

} // namespace kelvar
