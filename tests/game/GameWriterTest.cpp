// The game file as written: the played game's exact text, and files that come back unchanged.
#include "GameTestFiles.h"

#include "game/GameReader.h"
#include "game/GameWriter.h"

#include <gtest/gtest.h>

#include <string>

namespace kelvar {
namespace {

// Written, read and written again: the same game and the same bytes.
void expectRoundTrip(const SavedGame& game)
{
    const std::string text = formatGame(game);
    const GameReading reading = readGame(bytesOf(text));
    ASSERT_TRUE(reading.game.has_value()) << reading.refusal.text() << "\n" << text;
    EXPECT_EQ(*reading.game, game);
    EXPECT_EQ(formatGame(*reading.game), text);
}

TEST(GameWriter, WritesThePlayedGameAsItsLines)
{
    EXPECT_EQ(formatGame(playedGame()), joined(playedGameLines()));
}

TEST(GameWriter, BoardsComeBackAsTheyWereWritten)
{
    SavedGame fresh = playedGame();
    for (SavedCell& cell : fresh.cells)
        if (cell.digitCell)
            cell = SavedCell{true, cell.answer};
    fresh.timePlayed = 0;
    fresh.seed.reset();
    fresh.difficulty.reset();

    SavedGame solved = playedGame();
    for (SavedCell& cell : solved.cells)
        if (cell.digitCell) {
            cell.value = cell.answer;
            cell.locked = true;
        }
    solved.timePlayed = 4294967295;
    solved.difficulty = PuzzleLevel::Hard;

    SavedGame marked = playedGame();
    for (SavedCell& cell : marked.cells)
        if (cell.digitCell)
            cell.marks = AllDigits;
    marked.seed = 4294967295;
    marked.difficulty.reset();

    for (const SavedGame& game : {playedGame(), fresh, solved, marked})
        expectRoundTrip(game);
}

} // namespace
} // namespace kelvar
