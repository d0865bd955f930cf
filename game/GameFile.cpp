// Reads game files through the C library's streams and writes them through the safe write.
#include "game/GameFile.h"

#include "game/GameWriter.h"
#include "platform/OpenRegularFile.h"
#include "platform/WriteFileSafely.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <vector>

namespace kelvar {

// Moves a game between disk and memory, with failures returned as values that hold a summary, the
// path and a reason where there is one. Reading collects the bytes and leaves their meaning to
// readGame, whose refusal becomes the summary; saving formats the whole game first and then hands
// it to writeFileSafely.
GameFileReading readGameFile(const std::string& path)
{
    const RegularFile file = openRegularFile(path);
    if (!file.handle)
        return {std::nullopt, {GameOpenFailure, path, file.refusal}};
    std::vector<std::uint8_t> bytes;
    std::array<std::uint8_t, 65536> chunk;
    // The <= lets a file of exactly the limit, 16 chunks, take one more read that finds its end,
    // while a larger one leaves the loop with more bytes than the limit, which readGame then
    // refuses; with < its first part could pass for the whole file.
    while (bytes.size() <= GameFileLimit) {
        const std::size_t read = std::fread(chunk.data(), 1, chunk.size(), file.handle.get());
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(read));
        if (read < chunk.size())
            break;
    }
    if (std::ferror(file.handle.get()))
        return {std::nullopt, {"Failed to read the file!", path, std::strerror(errno)}};
    GameReading reading = readGame(bytes);
    if (!reading.game)
        return {std::nullopt, {reading.refusal.text(), path, {}}};
    return {std::move(reading.game), {}};
}

std::optional<FileFailure> saveGameFile(const std::string& path, const SavedGame& game)
{
    const std::string text = formatGame(game);
    // The piece is a view into text, which must therefore live until the write returns.
    const std::array<std::string_view, 1> pieces{text};
    const std::optional<FileWriteFailure> failure = writeFileSafely(path, pieces);
    if (!failure)
        return std::nullopt;
    switch (failure->step) {
    case FileWriteFailure::Opening:
        return FileFailure{GameOpenFailure, path, failure->reason};
    case FileWriteFailure::Rewriting:
        return FileFailure{"Failed to rewrite the file! The game is kept in " + failure->keptIn, path,
                           failure->reason};
    case FileWriteFailure::Writing:
    case FileWriteFailure::Finishing:
    case FileWriteFailure::Replacing:
        break;
    }
    return FileFailure{GameWriteFailure, path, failure->reason};
}

} // namespace kelvar
