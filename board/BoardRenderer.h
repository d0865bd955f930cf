// Drawing the board from image lists: the images a cell's state is drawn with, and the cells that
// meet an update rectangle painted at their places.
#pragma once

#include "board/Board.h"
#include "board/BoardCell.h"
#include "platform/ImageList.h"
#include "platform/Rect.h"

#include <array>
#include <cstdint>
#include <memory>

namespace kelvar {

// The board's image lists, in the order they are loaded: the eleven of the plain game, then the
// pencil marks'. The four red digit strips are loaded with the rest, but no cell state draws them.
enum ImageListId : std::uint8_t {
    PlainDigits,
    ActiveDigits,
    RedDigits,
    RedActiveDigits,
    LockedDigits,
    LockedActiveDigits,
    RedLockedDigits,
    RedLockedActiveDigits,
    SumDigits,
    ErrorSumDigits,
    CellImages,
    MarkDigits,
    ActiveMarkDigits,
    ImageListCount
};

constexpr std::uint8_t BlankGlyph = 10;

struct DigitImages {
    std::uint8_t background = 0;
    std::uint8_t digitGlyph = BlankGlyph;
    ImageListId digitStrip = PlainDigits;
    ImageListId markStrip = MarkDigits;
};

struct ClueImages {
    std::uint8_t background = 8;
    std::uint8_t horzTens = BlankGlyph;
    std::uint8_t horzOnes = BlankGlyph;
    std::uint8_t vertTens = BlankGlyph;
    std::uint8_t vertOnes = BlankGlyph;
    ImageListId horzStrip = SumDigits;
    ImageListId vertStrip = SumDigits;
    bool horzShown = false; // a field starts to the right
    bool vertShown = false; // a field starts below
};

DigitImages digitImagesOf(const BoardCell& cell);
ClueImages clueImagesOf(const BoardCell& cell);

class BoardRenderer {
public:
    // Loads the image lists through loader.
    explicit BoardRenderer(ImageListLoader& loader);

    // The cell at its place on the board, whose cell size and rectangle it follows.
    void drawCell(const Board& board, DrawingTarget& target, const BoardCell& cell) const;
    // updateRect is in client coordinates, right and bottom exclusive.
    void paint(const Board& board, DrawingTarget& target, const Rect& updateRect) const;

private:
    const ImageList& list(ImageListId id) const { return *lists_[id]; }
    void drawMarks(DrawingTarget& target, const BoardCell& cell, ImageListId strip, std::int32_t x,
                   std::int32_t y) const;

    std::array<std::unique_ptr<ImageList>, ImageListCount> lists_;
};

} // namespace kelvar
