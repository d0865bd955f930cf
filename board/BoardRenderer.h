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
// pencil marks', then the help's cell backgrounds, then the highlight's and then the hatched error
// marks' (each loaded only when asked for). The four red digit strips and the two red highlight
// strips are loaded with the rest, but no cell state draws them.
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
    HatchedClueCells,
    HatchedHorzTens,
    HatchedHorzOnes,
    HatchedVertTens,
    HatchedVertOnes,
    ImageListCount
};

// The lists of a renderer without the highlight and the hatching.
constexpr int PlainListCount = HighlightDigits;

constexpr std::uint8_t BlankGlyph = 10;

struct DigitImages {
    ImageListId backgroundStrip = CellImages;
    std::uint8_t background = 0;
    std::uint8_t digitGlyph = BlankGlyph;
    ImageListId digitStrip = PlainDigits;
    ImageListId markStrip = MarkDigits;
};

// The tens' and the ones' places of a sum take the same strip but where the hatching runs behind
// them, which differs from place to place.
struct ClueImages {
    ImageListId backgroundStrip = CellImages;
    std::uint8_t background = 8;
    std::uint8_t horzTens = BlankGlyph;
    std::uint8_t horzOnes = BlankGlyph;
    std::uint8_t vertTens = BlankGlyph;
    std::uint8_t vertOnes = BlankGlyph;
    ImageListId horzStrip = SumDigits; // the tens' place
    ImageListId horzOnesStrip = SumDigits;
    ImageListId vertStrip = SumDigits;
    ImageListId vertOnesStrip = SumDigits;
    bool horzShown = false; // a field starts to the right
    bool vertShown = false; // a field starts below
};

// Whether a renderer loads the six strips of the active cell's fields, which only a board that
// highlights them needs.
enum class FieldHighlight : std::uint8_t { Off, Loaded };
// Whether wrong sums are only dark red or hatched as well, for a player who tells the colours apart
// badly; the hatched strips are loaded only for the latter.
enum class ErrorMarks : std::uint8_t { Coloured, Hatched };

// highlighted: the cell lies in one of the active cell's fields (the active cell itself keeps its
// own look).
DigitImages digitImagesOf(const BoardCell& cell, bool highlighted = false);
ClueImages clueImagesOf(const BoardCell& cell, ErrorMarks marks = ErrorMarks::Coloured);

// Whether pos, a cell of any kind, lies in one of the fields of active, a digit cell or NoCell; the
// active cell itself does.
bool inFieldsOf(const Board& board, CellPos active, CellPos pos);

class BoardRenderer {
public:
    // Loads the image lists of the set for zoomPercent (100 % when there is none) through loader;
    // the highlight's and the hatching's only when asked for.
    explicit BoardRenderer(ImageListLoader& loader, int zoomPercent = 100,
                           FieldHighlight highlight = FieldHighlight::Off,
                           ErrorMarks errorMarks = ErrorMarks::Coloured);

    // The side of the cells it draws: the board's cells must have that size.
    int cellSize() const { return layout_.cellSize; }
    int zoomPercent() const { return zoomPercent_; }

    // The cell at its place on the board, whose rectangle it follows; highlighted as
    // digitImagesOf says when the highlight is loaded.
    void drawCell(const Board& board, DrawingTarget& target, const BoardCell& cell,
                  bool highlighted = false) const;
    // updateRect is in client coordinates, right and bottom exclusive. With the highlight loaded,
    // the fields of highlightOf (a digit cell, or NoCell for none) are drawn highlighted.
    void paint(const Board& board, DrawingTarget& target, const Rect& updateRect,
               CellPos highlightOf = NoCell) const;

private:
    const ImageList& list(ImageListId id) const { return *lists_[id]; }
    void drawMarks(DrawingTarget& target, const BoardCell& cell, ImageListId strip, std::int32_t x,
                   std::int32_t y) const;

    CellLayout layout_;
    int zoomPercent_;
    bool highlightLoaded_;
    ErrorMarks errorMarks_;
    std::array<std::unique_ptr<ImageList>, ImageListCount> lists_;
};

} // namespace kelvar
