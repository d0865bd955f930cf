// Each name is put together from whole phrases with numbered places, so that a translation may
// order them as its language needs.
#include "board/CellNames.h"

#include <string_view>

namespace kelvar {

namespace {

// Every word of the names, in one place.
constexpr std::string_view PlaceText = "Row %1, column %2: %3";
// addItem puts this between two items, so the digit, its marks, a clue's sums and its error notes
// are all joined the same way.
constexpr std::string_view ListSeparator = ", ";
constexpr std::string_view LockedText = "locked";
constexpr std::string_view ShownText = "shown";
constexpr std::string_view EmptyText = "empty";
constexpr std::string_view MarksText = "marks %1";
constexpr std::string_view ClueText = "clue: %1";
constexpr std::string_view AcrossText = "across %1";
constexpr std::string_view DownText = "down %1";
constexpr std::string_view AcrossWrongText = "across wrong";
constexpr std::string_view DownWrongText = "down wrong";
constexpr std::string_view BlockText = "block";
constexpr std::string_view BoardText = "Board";

// The pattern with %1, %2, ... replaced by the texts in their order.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> texts)
{
    // One pass copies the pattern and swaps each place for its text. Inserted text is not scanned
    // again, so a percent sign inside it stays as it is. A place is a single digit, and one with
    // no text for it is copied literally. With "3", "4" and "7, locked", PlaceText becomes "Row 3,
    // column 4: 7, locked".
    std::string result;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const auto place = static_cast<std::size_t>(next - '1');
        if (pattern[i] == '%' && next >= '1' && place < texts.size()) {
            result += texts.begin()[place];
            ++i;
        } else {
            result += pattern[i];
        }
    }
    return result;
}

void addItem(std::string& list, std::string_view item)
{
    // An empty list takes no separator, so callers can add items in any combination without
    // tracking which came first.
    if (!list.empty())
        list += ListSeparator;
    list += item;
}

std::string digitText(const BoardCell& cell)
{
    // Marks are named only while the cell is empty; once it holds a value, marks still stored in
    // it go unsaid. Marks 1, 2 and 5 give "empty, marks 1 2 5".
    if (cell.value == EmptyValue) {
        std::string marks;
        for (unsigned digit = 1; digit <= 9; ++digit)
            if (cell.marks & digitBit(digit)) {
                if (!marks.empty())
                    marks += ' ';
                marks += std::to_string(digit);
            }
        std::string text(EmptyText);
        if (!marks.empty())
            addItem(text, fill(MarksText, {marks}));
        return text;
    }
    // The 8-bit value is promoted to int here, so 7 becomes the text "7" and not the character
    // with code 7.
    std::string text = std::to_string(cell.value);
    if (cell.flags & CellLocked)
        addItem(text, LockedText);
    if (cell.shownByAnswer)
        addItem(text, ShownText);
    return text;
}

std::string clueText(const BoardCell& cell)
{
    std::string sums;
    // A sum of FirstNoSum or more means that the clue has no field in that direction, and the
    // direction is left out.
    if (cell.horzSum < FirstNoSum)
        addItem(sums, fill(AcrossText, {std::to_string(cell.horzSum)}));
    if (cell.vertSum < FirstNoSum)
        addItem(sums, fill(DownText, {std::to_string(cell.vertSum)}));
    // Errors follow both sums, so a reader hears the totals first: "clue: across 16, down 10,
    // across wrong".
    if (cell.flags & HorzError)
        addItem(sums, AcrossWrongText);
    if (cell.flags & VertError)
        addItem(sums, DownWrongText);
    return fill(ClueText, {sums});
}

} // namespace

std::string cellName(const BoardCell& cell)
{
    const std::string what = cell.kind == DigitCell  ? digitText(cell)
                             : cell.kind == ClueCell ? clueText(cell)
                                                     : std::string(BlockText);
    // Positions count from 0 on the board but from 1 in speech: row 2, column 3 is spoken as "Row
    // 3, column 4".
    return fill(PlaceText, {std::to_string(cell.pos.row + 1), std::to_string(cell.pos.column + 1), what});
}

std::string boardName()
{
    return std::string(BoardText);
}

std::string activeCellName(const AppState& state)
{
    // Both checks must come before getCell, as NoCell is row -1, column -1 and lies outside the
    // board.
    const Board* board = state.currentBoard.get();
    if (!board || state.activePos == NoCell)
        return boardName();
    return cellName(board->getCell(state.activePos));
}

} // namespace kelvar
