// kelvar-puzzle's board picture: the PNG read back must be the board as painted after set-up.
#include "PuzzleImage.h"

#include "BoardTestSupport.h"
#include "FileWriteCases.h"
#include "TestFolder.h"

#include "board/BoardSetup.h"
#include "platform/software/BmpReader.h"
#include "platform/software/SoftwareDrawing.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <optional>

namespace kelvar {
namespace {

// Writes a puzzle's picture with writePuzzleImage and reads it back through libpng, where readPng
// gives nothing if either reading step fails. The fixture makes a small layout, each test builds a
// solution from it, and the picture is compared with a board painted here from the same solution
// or with digits cut from the bitmap strips. Failures are checked by the returned message, which
// is empty on success.
std::optional<RgbImage> readPng(const std::string& path)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str()))
        return std::nullopt;
    png.format = PNG_FORMAT_RGB;
    RgbImage image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr))
        return std::nullopt;
    return image;
}

// The members depend on their order: scratch must be constructed before path, which is made from
// it. Each test gets a new fixture and so its own layout.
class PuzzleImage : public testing::Test {
protected:
    void SetUp() override
    {
        // One entry for each of the 3 x 4 layout cells, row by row, so index 3 is row 0, column 3.
        std::vector<std::uint8_t> pattern(3 * 4, 0);
        pattern[3] = 1; // row 0 ends in a block cell
        ASSERT_TRUE(layout.applyTemplate(pattern, nullptr));
    }

    const std::string folder = KELVAR_BITMAP_DIR;
    TestFolder scratch;
    const std::string path = scratch.path("board.png");
    LayoutGrid layout{3, 4};
    RandomSource random;
};

TEST_F(PuzzleImage, IsTheBoardAsPaintedRightAfterSetUp)
{
    const SolutionGrid solution = buildSolution(layout, random);
    ASSERT_EQ(writePuzzleImage(path, solution, false, builtInBitmaps()), "");
    const std::optional<RgbImage> image = readPng(path);
    ASSERT_TRUE(image);

    // The built-in bitmaps are the generated files.
    SoftwareImageLoader loader(folder);
    UnwatchedBoard unwatched;
    AppState state(BoardPlatform{loader, unwatched});
    // Builds from the solution already written to the file; building another could give different
    // digits.
    buildBoard(state, solution);
    const Board& board = *state.currentBoard;
    SoftwareCanvas canvas(board.boardRect.right, board.boardRect.bottom);
    state.renderer.paint(board, canvas, board.boardRect);
    // The board has a border row and column beyond the 3 x 4 layout: 5 x 25 = 125 wide and 4 x 25
    // = 100 high.
    EXPECT_EQ(image->width, 125);
    EXPECT_EQ(image->height, 100);
    EXPECT_EQ(image->pixels, canvas.image.pixels);
    EXPECT_EQ(image->at(26, 26), (RgbColor{0, 0, 255})); // (1, 1) is active
}

TEST_F(PuzzleImage, WithAnswersEveryDigitCellShowsItsAnswerAndTheFirstStaysActive)
{
    const SolutionGrid solution = buildSolution(layout, random);
    ASSERT_EQ(writePuzzleImage(path, solution, true, builtInBitmaps()), "");
    const std::optional<RgbImage> image = readPng(path);
    ASSERT_TRUE(image);
    // Starts at 1 because row 0 and column 0 are the border.
    for (int r = 1; r < solution.rowCount; ++r) {
        for (int c = 1; c < solution.columnCount; ++c) {
            const SolutionCell& cell = solution.cellAt(r, c);
            if (cell.kind != SolutionDigit)
                continue;
            SCOPED_TRACE(testing::Message() << "cell (" << r << ", " << c << ")");
            // The active cell takes its digits from strip 1001, the others from 1000.
            const bool active = r == 1 && c == 1;
            const std::optional<RgbImage> strip =
                readBmpFile(bitmapPath(folder, active ? 1001 : 1000), nullptr);
            ASSERT_TRUE(strip);
            // Digits are 10 pixels wide in the strip, so digit 7 is cut from x 70 and must stand 7
            // pixels right and 3 down in its cell.
            EXPECT_EQ(region(*image, c * 25 + 7, r * 25 + 3, 10, 19).pixels,
                      region(*strip, cell.digit * 10, 0, 10, 19).pixels);
        }
    }
}

TEST_F(PuzzleImage, FailuresNameTheFileOrTheMissingBitmap)
{
    const SolutionGrid solution = buildSolution(layout, random);
    // Passes on every bitmap but 1007, so exactly one is missing and the message must name it.
    const BitmapSource allButOne = [&](std::uint16_t number) {
        return number == 1007 ? std::nullopt : bitmapFolderSource(folder)(number);
    };
    EXPECT_EQ(writePuzzleImage(path, solution, false, allButOne),
              "cannot draw the board: bitmap 1007 is missing");
    const std::string unwritable = "no/such/folder/board.png";
    EXPECT_EQ(writePuzzleImage(unwritable, solution, false, builtInBitmaps()),
              unwritable + ": cannot write the image: No such file or directory");
    // The first failure was given this path, so a missing bitmap must leave no file behind.
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(PuzzleImage, PassesTheFileCases)
{
    const SolutionGrid solution = buildSolution(layout, random);
    // The shared cases want success as a bool, which here is an empty message.
    expectFileWriteCases([&](const std::string& file) {
        return writePuzzleImage(file, solution, false, builtInBitmaps()).empty();
    });
}

} // namespace
} // namespace kelvar
