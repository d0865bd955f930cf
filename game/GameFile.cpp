// Reads game files through the C library's streams and writes them through the safe write.
#include "game/GameFile.h"

#include "game/GameWriter.h"
#include "platform/OpenRegularFile.h"
#include "platform/WriteFileSafely.h"

#include <array>
#include <string_view>
#include <vector>

namespace kelvar {

// Reads a game file whole into memory before handing it to readGame, and formats a game completely
// before writeFileSafely touches the disk. Failures come back as messages for the user: in the
// GameReading when loading, as the returned string when saving.
GameReading readGameFile(const std::string& path)
{
    const FileHandle file = openRegularFile(path);
    if (!file)
        return {std::nullopt, {0, GameOpenFailure}};
    std::vector<std::uint8_t> bytes;
    std::array<std::uint8_t, 65536> chunk;
    // A file of exactly the limit gets one more read, so a larger one ends with more than
    // GameFileLimit bytes and can be told apart. The excess is at most one chunk.
    while (bytes.size() <= GameFileLimit) {
        const std::size_t read = std::fread(chunk.data(), 1, chunk.size(), file.get());
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(read));
        // A short read means the end or an error; ferror below tells which.
        if (read < chunk.size())
            break;
    }
    if (std::ferror(file.get()))
        return {std::nullopt, {0, "Failed to read the file!"}};
    return readGame(bytes);
}

std::optional<std::string> saveGameFile(const std::string& path, const SavedGame& game)
{
    // Must outlive the write, as pieces only views it.
    const std::string text = formatGame(game);
    const std::array<std::string_view, 1> pieces{text};
    const std::optional<FileWriteFailure> failure = writeFileSafely(path, pieces);
    if (!failure)
        return std::nullopt;
    switch (failure->step) {
    case FileWriteFailure::Opening:
        return GameOpenFailure;
    case FileWriteFailure::Rewriting:
        return "Failed to rewrite the file! The game is kept in " + failure->keptIn;
    case FileWriteFailure::Writing:
    case FileWriteFailure::Finishing:
    case FileWriteFailure::Replacing:
        break;
    }
    return GameWriteFailure;
}

} // namespace kelvar
