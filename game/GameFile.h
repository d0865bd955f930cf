// Game files on disk, read and written in binary so that the bytes are the same on every platform.
#pragma once

#include "game/GameReader.h"
#include "game/SavedGame.h"
#include "platform/FileFailure.h"

#include <optional>
#include <string>

namespace kelvar {

constexpr const char* GameOpenFailure = "Failed to open the file!";
constexpr const char* GameWriteFailure = "Failed to write the game!";

struct GameFileReading {
    std::optional<SavedGame> game; // set when the file was accepted
    FileFailure failure;           // set when it was not: the reader's refusal, or why it could not be read
};

// Refuses at once, with GameOpenFailure and the reason, a path that does not lead to a regular
// file; stops reading once the file has shown itself larger than the size limit.
GameFileReading readGameFile(const std::string& path);

// Writes the game beside path and puts it in path's place only when all of it is on disk, so a
// failure leaves an existing file whole (a hard-linked one is rewritten in place; when that fails,
// the summary names the file that keeps the game). The failure, or nothing.
std::optional<FileFailure> saveGameFile(const std::string& path, const SavedGame& game);

} // namespace kelvar
