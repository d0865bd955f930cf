// Boards from text pictures.
#include "BoardTestSupport.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace kelvar {

namespace {

// Turns rows of words into a Board, and builds and draws one fixed table of cell looks. The words
// are split and checked for equal row lengths first, then the board is sized, and only then is
// each cell set, because the setters need the cells to exist. Sum words go through sumFromWord,
// where "-" becomes 200 and a word that does not start with a number makes std::stoi throw.
// everyLookAt starts from such a board and overwrites flags, values and marks; drawEveryLook then
// hands each cell to the renderer.
std::uint8_t sumFromWord(const std::string& word)
{
    return word == "-" ? std::uint8_t{200} : static_cast<std::uint8_t>(std::stoi(word));
}

// Splits at any run of white space, so pictures may pad their columns. Each row is measured
// against the first, and a differing one throws before a board is made.
std::vector<std::vector<std::string>> splitRows(const std::vector<std::string>& rows)
{
    std::vector<std::vector<std::string>> words;
    for (const std::string& row : rows) {
        std::istringstream stream(row);
        words.emplace_back();
        for (std::string word; stream >> word;)
            words.back().push_back(word);
        if (words.back().size() != words.front().size())
            throw std::invalid_argument("rows of different lengths: " + row);
    }
    return words;
}

} // namespace

// Needs at least one row, since the column count is taken from the first.
std::unique_ptr<Board> boardFromRows(const std::vector<std::string>& rows)
{
    const std::vector<std::vector<std::string>> words = splitRows(rows);
    auto board = std::make_unique<Board>();
    board->setRowCount(static_cast<std::int16_t>(words.size()));
    board->setColumnCount(static_cast<std::int16_t>(words.front().size()));
    for (std::int16_t r = 0; r < board->rowCount; ++r) {
        for (std::int16_t c = 0; c < board->columnCount; ++c) {
            const std::string& word = words[r][c];
            const CellPos pos{r, c};
            // For "16\12" the slash is at 2: "16" before it is the vertical sum and "12" after it
            // the horizontal one, which setClueCell takes first.
            const std::size_t slash = word.find('\\');
            if (word == "#")
                board->setBlockCell(pos, 0);
            else if (slash != std::string::npos)
                board->setClueCell(pos, 0, sumFromWord(word.substr(slash + 1)),
                                   sumFromWord(word.substr(0, slash)));
            else
                board->setDigitCell(pos, 0, static_cast<std::uint8_t>(std::stoi(word)), EmptyValue);
        }
    }
    return board;
}

EveryLook everyLookAt(int cellSize)
{
    EveryLook look{boardFromRows({
                       "#      23\\-  17\\-  10\\-  3\\-",
                       "-\\24   9     8     7     1",
                       "-\\16   7     9     4\\3   2",
                       "-\\6    5     1     #     #",
                   }),
                   {CellPos{1, 1}, CellPos{1, 2}, CellPos{1, 3}, CellPos{2, 2}}};
    Board& board = *look.board;
    board.setCellSize(static_cast<std::uint16_t>(cellSize));
    const CellPos digits[] = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 1}, {2, 2}, {2, 4}, {3, 1}};
    // The index doubles as the flags: (1, 1) gets 0, (1, 2) gets 1 and (3, 1) gets 7. The answer
    // is also set as the value, so a digit is drawn.
    for (std::uint32_t state = 0; state < 8; ++state) {
        const BoardCell cell = board.getCell(digits[state]);
        board.setDigitCell(cell.pos, state, cell.answer, cell.answer);
    }
    board.setDigitCell(CellPos{3, 2}, CellActive, 1, EmptyValue);
    board.setCellMarks(CellPos{3, 2}, digitBit(1) | digitBit(5) | digitBit(9));
    // Replaces what the loop gave (2, 2): without a value its marks can show, and it is
    // highlighted too.
    board.setDigitCell(CellPos{2, 2}, 0, board.getCell(CellPos{2, 2}).answer, EmptyValue);
    board.setCellMarks(CellPos{2, 2}, digitBit(2) | digitBit(4) | digitBit(6) | digitBit(8));
    board.setCellMarks(CellPos{1, 1}, digitBit(3)); // hidden by the value
    // The three clue cells keep the sums from the picture and gain error flags: across, down, then
    // both.
    board.setClueCell(CellPos{1, 0}, HorzError, 24, NoSum);
    board.setClueCell(CellPos{0, 1}, VertError, NoSum, 23);
    board.setClueCell(CellPos{2, 3}, HorzError | VertError, 3, 4);
    return look;
}

void drawEveryLook(const BoardRenderer& renderer, const EveryLook& look, DrawingTarget& target)
{
    const Board& board = *look.board;
    for (const std::vector<BoardCell>& row : board.cellRows)
        for (const BoardCell& cell : row) {
            // Cells are matched by position, so the list may be in any order.
            const bool highlighted = std::find(look.highlighted.begin(), look.highlighted.end(), cell.pos) !=
                                     look.highlighted.end();
            renderer.drawCell(board, target, cell, highlighted);
        }
}

RgbImage region(const RgbImage& image, int x, int y, int width, int height)
{
    RgbImage part(width, height);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            part.at(column, row) = image.at(x + column, y + row);
    return part;
}

} // namespace kelvar
