// The book's drawing, shared by every program that prints.
#include "platform/print/PrintLayout.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kelvar {

namespace {

// An inch is 72 points or 25.4 mm, so the 15 mm margin comes to about 42.5 points.
constexpr double PointsPerMillimetre = 72.0 / 25.4;
constexpr double Margin = 15 * PointsPerMillimetre;
constexpr double CaptionSize = 9;
constexpr double CaptionGap = 6;   // below the caption's baseline, above the board
constexpr double SlotPadding = 12; // between boards
constexpr double ClueGrey = 0.78;
constexpr double MarkGrey = 0.35;

struct Grid {
    int columns;
    int rows;
};

Grid gridOf(int perPage)
{
    // The rows are rounded up so that the grid has at least perPage slots: 5 gives 2 columns by 3
    // rows with one slot left empty, 8 gives 2 by 4, and 10 gives 3 by 4.
    return perPage <= 2   ? Grid{1, perPage}
           : perPage <= 8 ? Grid{2, (perPage + 1) / 2}
                          : Grid{3, (perPage + 2) / 3};
}

// At most CaptionSize, smaller where it would be wider than width.
void drawCaption(VectorCanvas& canvas, const std::string& text, VectorPoint start, double width)
{
    // Measures at full size and shrinks by the ratio, taking the advance to grow in step with the
    // size: 120 points of text in a width of 100 is shown at 9 * 100 / 120 = 7.5.
    const double advance = canvas.textAdvance(text, CaptionSize);
    canvas.showText(text, start, advance > width ? CaptionSize * width / advance : CaptionSize);
}

} // namespace

void drawBoard(VectorCanvas& canvas, const PrintBoard& board, VectorPoint origin, double s)
{
    const double x = origin.x, y = origin.y;
    // Three hundredths of a cell, but at least 0.4 points, which takes over for cells under about
    // 13.3 points. Cells of 20 give lines of 0.6 and a frame of 1.5.
    const double line = std::max(0.4, s * 0.03);
    const double width = board.columns * s, height = board.rows * s;
    // Each row's runs of grey cells filled one by one, which a PDF holds as a short rectangle each,
    // where a path of several would be written out point by point.
    std::vector<VectorBox> grey;
    for (int r = 0; r < board.rows; ++r) {
        // The step is at the end of the body: end stops at a digit cell or the row's end, and c
        // resumes one past it, as that digit cell cannot start a grey run. Clue, clue, digit,
        // block gives the runs 0 to 2 and 3 to 4, ends excluded.
        for (int c = 0; c < board.columns;) {
            int end = c;
            while (end < board.columns && board.at(r, end).kind != PrintCellKind::Digit)
                ++end;
            if (end > c)
                grey.push_back({x + c * s, y + r * s, (end - c) * s, s});
            c = end + 1;
        }
    }
    // Comes before all lines and texts, since what is drawn later covers what is already there.
    canvas.fillBoxes(grey, ClueGrey);
    std::vector<VectorLine> lines;
    std::vector<CentredText> sums, digits, marks;
    for (int r = 0; r < board.rows; ++r) {
        for (int c = 0; c < board.columns; ++c) {
            const PrintCell& cell = board.at(r, c);
            const double left = x + c * s, top = y + r * s;
            if (cell.kind == PrintCellKind::Digit) {
                // A shown digit hides the cell's pencil marks, even if some are set.
                if (cell.digit != 0)
                    digits.push_back({std::to_string(cell.digit), {left + s / 2, top + s / 2}});
                else
                    for (int mark = 1; mark <= 9; ++mark)
                        if (cell.marks & (1u << (mark - 1))) {
                            // Marks in three rows of three, 1 top left.
                            const int markColumn = (mark - 1) % 3, markRow = (mark - 1) / 3;
                            // The centres lie at 0.2, 0.5 and 0.8 of the cell in each direction.
                            // Mark 6 has column 2 and row 1, so it sits at 0.8 across and 0.5
                            // down.
                            marks.push_back(
                                {std::to_string(mark),
                                 {left + s * (0.2 + 0.3 * markColumn), top + s * (0.2 + 0.3 * markRow)}});
                        }
                continue;
            }
            // The sums decide here, not the kind: a clue cell without sums stays plain grey like a
            // block, with no diagonal.
            if (cell.across == 0 && cell.down == 0)
                continue;
            lines.push_back({{left, top}, {left + s, top + s}});
            // Across in the upper right triangle, down in the lower left.
            if (cell.across != 0)
                sums.push_back({std::to_string(cell.across), {left + s * 0.68, top + s * 0.32}});
            if (cell.down != 0)
                sums.push_back({std::to_string(cell.down), {left + s * 0.32, top + s * 0.72}});
        }
    }
    // Only the inner grid lines, hence the start at 1; the outer edges come from the thicker
    // strokeBox below. They join the diagonals in one list because both have the same width.
    for (int r = 1; r < board.rows; ++r)
        lines.push_back({{x, y + r * s}, {x + width, y + r * s}});
    for (int c = 1; c < board.columns; ++c)
        lines.push_back({{x + c * s, y}, {x + c * s, y + height}});
    canvas.strokeLines(lines, line);
    canvas.strokeBox({x, y, width, height}, line * 2.5);
    // Texts were gathered by kind because a call takes one size and one grey for its whole list.
    canvas.showCentredTexts(sums, s * 0.3, 0);
    if (!digits.empty())
        canvas.showCentredTexts(digits, s * 0.55, 0);
    if (!marks.empty())
        canvas.showCentredTexts(marks, s * 0.22, MarkGrey);
}

std::size_t sheetCount(std::size_t pageCount, int perPage)
{
    // Anything below 1 counts as 1, which also keeps the division from being by zero. The sum
    // rounds up: 10 pages at 4 to a sheet give 13 / 4 = 3 sheets, and no pages give 0.
    const auto per = static_cast<std::size_t>(std::max(perPage, 1));
    return (pageCount + per - 1) / per;
}

BoardPlacement boardPlacement(const Paper& paper, int perPage, int slot, int rows, int columns)
{
    // Limits perPage as drawSheet and sheetCount do, so that the grid has at least one row and
    // column to divide by.
    const Grid grid = gridOf(std::max(perPage, 1));
    const double slotWidth = (paper.width - 2 * Margin) / grid.columns;
    const double slotHeight = (paper.height - 2 * Margin) / grid.rows;
    const int row = slot / grid.columns; // the slot's row of the sheet's grid, counted from 0
    const double left = Margin + (slot % grid.columns) * slotWidth;
    const double top = Margin + row * slotHeight;
    const double boardTop = top + CaptionSize + CaptionGap;
    // The tighter direction decides, so cells stay square. On A4 with 2 to a sheet, a 10 by 10
    // board could have cells of 49.8 by width but only 35.1 by height once caption and padding are
    // off, so side is 35.1. An empty board gets 0.
    const double side = rows > 0 && columns > 0 ? std::min((slotWidth - SlotPadding) / columns,
                                                           (top + slotHeight - SlotPadding - boardTop) / rows)
                                                : 0;
    return {{left, top + CaptionSize}, slotWidth - SlotPadding, {left, boardTop}, side};
}

void drawSheet(VectorCanvas& canvas, const Paper& paper, std::span<const PrintPage> pages, int perPage,
               std::size_t sheet)
{
    perPage = std::max(perPage, 1);
    // With 10 pages at 4 to a sheet, sheet 2 covers pages 8 and 9. For a sheet past the end, first
    // is not below last and nothing is drawn.
    const std::size_t first = sheet * static_cast<std::size_t>(perPage);
    const std::size_t last = std::min(pages.size(), first + static_cast<std::size_t>(perPage));
    for (std::size_t k = first; k < last; ++k) {
        const PrintBoard& board = pages[k].board;
        const BoardPlacement place =
            boardPlacement(paper, perPage, static_cast<int>(k - first), board.rows, board.columns);
        drawCaption(canvas, pages[k].caption, place.caption, place.captionWidth);
        // Not positive for an empty board, or where the paper leaves no room; then the caption
        // stands alone.
        if (place.side > 0)
            drawBoard(canvas, board, place.origin, place.side);
    }
}

} // namespace kelvar
