// The working state of one generateLayout run: the same decisions as the plain search, found
// without rescanning the grid. The row and column halves of the feasibility test are kept as bits
// per line and recomputed, a whole line at once, only for the lines that a decision touched; the
// cells that are free are kept as bits per row so the first cell that is not is found at once; and
// the No Lakes count is a bit-parallel fill over rows that is skipped when no decision since the
// last count could have changed it.
#pragma once

#include "DigitRatio.h"
#include "LayoutGrid.h"

#include <cstdint>
#include <vector>

namespace kelvar {

class LayoutSearch {
public:
    // The longest row or column: lines fit the 64-bit rows, and no more than 1024 cells keeps
    // DigitRatio's products within 64 bits.
    static constexpr int MaxLine = 32;

    // Expects the grid set up for a run: parameters stored, stack made, every cell Undecided.
    explicit LayoutSearch(LayoutGrid& layout);

    // Runs the search until every cell is decided (true) or progress answers false before a
    // forced decision (false). Then the decision waits: the next run makes it and goes on as if
    // progress had answered true, or abandon() leaves the grid as a stopped search leaves it.
    bool run(const DigitRatio& ratio, const ProgressCallback& progress, RandomSource& random);
    void abandon();

private:
    enum class Pass : std::uint8_t { Settled, Changed, Paused };

    void makeFreeChoice(const DigitRatio& ratio, RandomSource& random);
    // Propagation passes, each with the No Lakes test, until neither changes anything; false when
    // progress paused the search. resumed: the waiting decision was just made.
    bool settle(const ProgressCallback& progress, bool resumed);
    // One propagation pass.
    Pass propagate(const ProgressCallback& progress);
    // The No Lakes test; true when it had to backtrack.
    bool reconnect();
    bool digitsConnected();
    void decide(std::uint16_t index, std::uint8_t kind, std::uint8_t flag);
    // Brings the region up to a cell that was undecided just before.
    void noteRegion(std::uint16_t index);
    // Whether the counted region stays what it was, less this cell, once the cell is a block.
    bool keepsRegion(std::uint16_t index);
    void backtrack();
    void noteKind(std::uint16_t index);
    void refreshOptions();
    std::uint8_t optionsAt(std::uint16_t index) const;
    // The first undecided cell that is not free, or cellCount.
    std::uint16_t firstNotFree() const;

    LayoutGrid& grid;
    // The forced decision that progress paused before.
    bool paused = false;
    std::uint16_t pausedCell = 0;
    std::uint8_t pausedOptions = 0;

    // The rows and columns whose halves of cellOptions are to be recomputed.
    std::uint64_t dirtyRows = 0;
    std::uint64_t dirtyColumns = 0;

    // One bit per column, one word per row.
    std::vector<std::uint64_t> undecidedRows;
    std::vector<std::uint64_t> acrossDigitRows; // a digit allowed by the row (undecided cells)
    std::vector<std::uint64_t> acrossBlockRows; // a block allowed by the row
    std::vector<std::uint64_t> downFreeRows;    // both allowed by the column
    std::vector<std::uint64_t> openRows;        // not a block
    std::vector<std::uint64_t> digitRows;
    std::vector<std::uint64_t> reachedRows;
    // Symmetric layouts: the cells whose half-turn partner is decided, which the partner's kind
    // forces as any other forced decision is made.
    std::vector<std::uint64_t> partnerDecidedRows;
    // reachedRows is the region of the first open cell for the current blocks, and every digit
    // counted when it was made was in it; digitOutside records a digit since decided outside it.
    bool reachedValid = false;
    bool digitOutside = false;
    std::uint16_t regionStart = 0; // the first open cell, where the fill started
    // The region as each free choice found it, by stack depth (No Lakes only).
    std::vector<std::uint64_t> choiceRegions;
    std::vector<std::uint16_t> choiceRegionStarts;

    // One bit per row, one word per column.
    std::vector<std::uint64_t> openColumns;
    std::vector<std::uint64_t> digitColumns;
    std::vector<std::uint64_t> downDigitColumns;
    std::vector<std::uint64_t> downBlockColumns;
};

} // namespace kelvar
