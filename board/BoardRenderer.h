// Drawing the board from image lists: the images a cell's state is drawn with, and the cells that
// meet an update rectangle painted at their places.
#pragma once

#include "board/Board.h"
#include "board/BoardCell.h"
#include "platform/CellArt.h"
#include "platform/ImageList.h"
#include "platform/Rect.h"

#include <array>
#include <cstdint>
#include <memory>

namespace kelvar {

// The board's image lists, in the order they are loaded: the eleven of the plain game, then the
// pencil marks', then the help's cell backgrounds, then the highlight's (loaded only when asked for).
// The four red digit strips and the two red highlight strips are loaded with the rest, but no cell
// state draws them.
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
    HintProofCells,
    HintDecidedCells,
    CheckCueCells,
    HighlightDigits,
    HighlightLockedDigits,
    HighlightRedDigits,
    HighlightRedLockedDigits,
    HighlightMarkDigits,
    HighlightBackground,
    ImageListCount
};

// The lists of a renderer without the highlight.
constexpr int PlainListCount = HighlightDigits;

constexpr std::uint8_t BlankGlyph = 10;

struct DigitImages {
    ImageListId backgroundStrip = CellImages;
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

// highlighted: the cell lies in one of the active cell's fields (the active cell itself keeps its
// own look).
DigitImages digitImagesOf(const BoardCell& cell, bool highlighted = false);
ClueImages clueImagesOf(const BoardCell& cell);

// Whether a renderer loads the six strips of the active cell's fields, which only a board that
// highlights them needs.
enum class FieldHighlight : std::uint8_t { Off, Loaded };

class BoardRenderer {
public:
    // Loads the image lists of the set for zoomPercent (100 % when there is none) through loader;
    // the highlight's only when asked for.
    explicit BoardRenderer(ImageListLoader& loader, int zoomPercent = 100,
                           FieldHighlight highlight = FieldHighlight::Off);

    // The side of the cells it draws: the board's cells must have that size.
    int cellSize() const { return layout_.cellSize; }
    FieldHighlight fieldHighlight() const
    {
        return highlightLoaded_ ? FieldHighlight::Loaded : FieldHighlight::Off;
    }

    // The cell at its place on the board, whose rectangle it follows; highlighted as
    // digitImagesOf says when the highlight is loaded.
    void drawCell(const Board& board, DrawingTarget& target, const BoardCell& cell,
                  bool highlighted = false) const;
    // updateRect is in client coordinates, right and bottom exclusive.
    void paint(const Board& board, DrawingTarget& target, const Rect& updateRect) const;

private:
    const ImageList& list(ImageListId id) const { return *lists_[id]; }
    void drawMarks(DrawingTarget& target, const BoardCell& cell, ImageListId strip, std::int32_t x,
                   std::int32_t y) const;

    CellLayout layout_;
    bool highlightLoaded_;
    std::array<std::unique_ptr<ImageList>, ImageListCount> lists_;
};

} // namespace kelvar
