// Reads a printed sheet back by its words: each word's centre, as poppler's pdftotext or an
// enhanced metafile's text records give it, must be a sum, a digit or a mark of the board, in its
// cell and place, and every one of them must be there once; the words above the board make the
// caption.
#pragma once

#include "platform/print/PrintLayout.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace kelvar {

struct PlacedWord {
    std::string text;
    double x = 0; // the middle of its box, in points from the sheet's top left corner
    double y = 0;
};

// What the sheet shows, cell by cell: (row, column, place, text); place 0 the across sum, 1 the
// down sum, 2 the digit, 3 to 11 the marks 1 to 9.
using SheetEntry = std::tuple<int, int, int, std::string>;

inline std::multiset<SheetEntry> expectedEntries(const PrintBoard& board)
{
    std::multiset<SheetEntry> entries;
    for (int r = 0; r < board.rows; ++r)
        for (int c = 0; c < board.columns; ++c) {
            const PrintCell& cell = board.at(r, c);
            if (cell.across)
                entries.insert({r, c, 0, std::to_string(cell.across)});
            if (cell.down)
                entries.insert({r, c, 1, std::to_string(cell.down)});
            if (cell.kind != PrintCellKind::Digit)
                continue;
            if (cell.digit)
                entries.insert({r, c, 2, std::to_string(cell.digit)});
            else
                for (int mark = 1; mark <= 9; ++mark)
                    if (cell.marks & (1u << (mark - 1)))
                        entries.insert({r, c, 2 + mark, std::to_string(mark)});
        }
    return entries;
}

struct SheetReading {
    std::string caption; // the words above the board, one space between
    std::multiset<SheetEntry> entries;
    std::vector<std::string> strays; // words in the board where nothing belongs
};

inline SheetReading readSheet(const std::vector<PlacedWord>& words, const Paper& paper,
                              const PrintBoard& board)
{
    const BoardPlacement place = boardPlacement(paper, 1, 0, board.rows, board.columns);
    const double s = place.side;
    SheetReading reading;
    for (const PlacedWord& word : words) {
        const double dx = (word.x - place.origin.x) / s, dy = (word.y - place.origin.y) / s;
        if (dy < 0) {
            reading.caption += (reading.caption.empty() ? "" : " ") + word.text;
            continue;
        }
        const int c = static_cast<int>(std::floor(dx)), r = static_cast<int>(std::floor(dy));
        const double u = dx - c, v = dy - r; // inside the cell, 0 to 1
        std::ostringstream where;
        where << word.text << " at (" << r << ", " << c << ") +(" << u << ", " << v << ")";
        if (r < 0 || c < 0 || r >= board.rows || c >= board.columns) {
            reading.strays.push_back(where.str());
            continue;
        }
        int placeNumber = -1;
        if (board.at(r, c).kind != PrintCellKind::Digit) {
            placeNumber = u > v ? 0 : 1;
        } else if (std::hypot(u - 0.5, v - 0.5) < 0.1) {
            placeNumber = 2;
        } else {
            const int column = static_cast<int>(std::lround((u - 0.2) / 0.3));
            const int row = static_cast<int>(std::lround((v - 0.2) / 0.3));
            if (column >= 0 && column < 3 && row >= 0 && row < 3 &&
                std::hypot(u - 0.2 - 0.3 * column, v - 0.2 - 0.3 * row) < 0.08)
                placeNumber = 3 + row * 3 + column;
        }
        if (placeNumber < 0)
            reading.strays.push_back(where.str());
        else
            reading.entries.insert({r, c, placeNumber, word.text});
    }
    return reading;
}

} // namespace kelvar
