// libFuzzer entry for the game reader: any bytes give a game or a refusal naming a line, never
// both or neither, and an accepted game is written and read back as the same game and bytes.
#include "game/GameReader.h"
#include "game/GameWriter.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace kelvar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const GameReading reading = readGame({data, size});
    if (reading.game.has_value() == !reading.refusal.message.empty())
        std::abort();
    if (reading.game) {
        const std::string text = formatGame(*reading.game);
        const GameReading again = readGame({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
        if (!again.game || *again.game != *reading.game || formatGame(*again.game) != text)
            std::abort();
    }
    return 0;
}
