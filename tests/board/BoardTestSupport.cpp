// Boards from text pictures.
#include "BoardTestSupport.h"

#include <sstream>
#include <stdexcept>

namespace kelvar {

namespace {

std::uint8_t sumFromWord(const std::string& word)
{
    return word == "-" ? std::uint8_t{200} : static_cast<std::uint8_t>(std::stoi(word));
}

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

RgbImage region(const RgbImage& image, int x, int y, int width, int height)
{
    RgbImage part(width, height);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            part.at(column, row) = image.at(x + column, y + row);
    return part;
}

} // namespace kelvar
