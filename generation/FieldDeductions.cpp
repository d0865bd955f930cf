// The deductions within one field; each only removes candidates that no solution can hold.
#include "FieldDeductions.h"

#include "FieldCombinations.h"

#include <array>

namespace kelvar {

namespace {

// Narrows the digit candidates of a puzzle's cells one field at a time. takePending hands out a
// field, apply runs one technique on it, and the narrowing goes through restrict, which queues the
// fields through the changed cell again. The techniques first call openPart to split a field into
// fixed digits and open cells with a remaining total. A contradiction sets failed_, which stays
// set until reset and after which apply does nothing.
bool single(DigitMask mask)
{
    return mask != 0 && (mask & (mask - 1)) == 0;
}

} // namespace

bool takeOneEach(const DigitMask* candidates, int count, DigitMask combination)
{
    // A cell with none of the digits never can; cells that each offer as many of them as there
    // are cells always can (Hall's condition).
    bool roomy = true;
    for (int i = 0; i < count; ++i) {
        const int offered = digitCount(candidates[i] & combination);
        if (offered == 0)
            return false;
        roomy = roomy && offered >= count;
    }
    if (roomy)
        return true;
    // owner[d]: the cell that digit d + 1 is given to, or -1; Kuhn's augmenting paths over at most
    // nine cells and digits.
    std::array<int, 9> owner;
    owner.fill(-1);
    // Gives the cell a free digit, or one whose owner can move to another. visited is shared along
    // the chain, so a digit is tried once per search and the recursion ends. With cells {1,2} and
    // {1}, the first takes 1; the second asks for 1, the first moves to 2, and both are served.
    const auto give = [&](auto&& self, int cell, DigitMask& visited) -> bool {
        const DigitMask usable = candidates[cell] & combination & static_cast<DigitMask>(~visited);
        for (unsigned d = 0; d < 9; ++d) {
            if (!(usable & (1u << d)))
                continue;
            visited = static_cast<DigitMask>(visited | (1u << d));
            if (owner[d] < 0 || self(self, owner[d], visited)) {
                owner[d] = cell;
                return true;
            }
        }
        return false;
    };
    for (int i = 0; i < count; ++i) {
        DigitMask visited = 0;
        if (!give(give, i, visited))
            return false;
    }
    return true;
}

CandidateGrid::CandidateGrid(const PuzzleFields& puzzle)
{
    reset(puzzle);
}

void CandidateGrid::reset(const PuzzleFields& puzzle)
{
    // Kept by address, so the puzzle must outlive its use by the grid.
    puzzle_ = &puzzle;
    candidates_.assign(puzzle.cellCount(), AllDigits);
    versions_.assign(puzzle.fields.size(), 0);
    // All fields start out pending. The flags must mirror the queue, or restrict would skip a
    // field or queue it twice.
    isPending_.assign(puzzle.fields.size(), 1);
    pending_.clear();
    pendingHead_ = 0;
    failed_ = false;
    pending_.reserve(puzzle.fields.size());
    for (std::size_t f = 0; f < puzzle.fields.size(); ++f)
        pending_.push_back(static_cast<std::uint16_t>(f));
}

int CandidateGrid::takePending()
{
    if (pendingHead_ == pending_.size()) {
        pending_.clear();
        pendingHead_ = 0;
        return -1;
    }
    const std::uint16_t field = pending_[pendingHead_++];
    // Cleared on taking, so a change made while working on this field queues it again.
    isPending_[field] = 0;
    return field;
}

// Keeps the candidates that are also in mask and tells whether any were lost. Emptying a cell sets
// failed_ and still counts as a change.
bool CandidateGrid::restrict(std::uint16_t cell, DigitMask mask)
{
    const DigitMask narrowed = candidates_[cell] & mask;
    if (narrowed == candidates_[cell])
        return false;
    candidates_[cell] = narrowed;
    if (narrowed == 0)
        failed_ = true;
    for (const std::uint16_t field : puzzle_->cellFields[cell]) {
        ++versions_[field];
        if (!isPending_[field]) {
            isPending_[field] = 1;
            pending_.push_back(field);
        }
    }
    return true;
}

// Looks at candidate counts alone: repeated digits and wrong sums come to light in openPart, when
// the fields are worked on.
bool CandidateGrid::solved() const
{
    for (const DigitMask mask : candidates_)
        if (!single(mask))
            return false;
    return true;
}

CandidateGrid::Open CandidateGrid::openPart(const PuzzleField& field)
{
    Open open;
    int placedTotal = 0;
    for (int i = 0; i < field.length; ++i) {
        const std::uint16_t cell = field.cells[i];
        const DigitMask mask = candidates_[cell];
        if (!single(mask)) {
            open.cells[open.count++] = cell;
            continue;
        }
        if (open.placed & mask)
            failed_ = true;
        open.placed |= mask;
        placedTotal += digitTotal(mask);
    }
    open.remaining = field.sum - placedTotal;
    if (open.remaining < 0 || (open.count == 0 && open.remaining != 0))
        failed_ = true;
    return open;
}

// False can mean no progress or a contradiction; failed_ tells them apart.
bool CandidateGrid::apply(Technique technique, std::uint16_t field)
{
    if (failed_)
        return false;
    const PuzzleField& f = puzzle_->fields[field];
    switch (technique) {
    case Singles:
        return singles(f);
    case Combinations:
        return combinations(f);
    case FittingCombinations:
        return fittingCombinations(f, true);
    case NakedSubsets:
        return nakedSubsets(f);
    case Completions:
        return completions(f);
    default:
        return false;
    }
}

bool CandidateGrid::restrictOpen(const Open& open, DigitMask allowed)
{
    if (allowed == 0) {
        failed_ = true;
        return false;
    }
    bool changed = false;
    for (int i = 0; i < open.count; ++i)
        changed |= restrict(open.cells[i], allowed);
    return changed;
}

bool CandidateGrid::singles(const PuzzleField& field)
{
    const Open open = openPart(field);
    if (failed_)
        return false;
    bool changed = false;
    for (int i = 0; i < open.count; ++i)
        changed |= restrict(open.cells[i], static_cast<DigitMask>(~open.placed));
    // The last open cell must hold what remains. If that digit is already placed, the loop above
    // has removed it, so this restriction empties the cell and sets failed_.
    if (open.count == 1) {
        if (open.remaining < 1 || open.remaining > 9)
            failed_ = true;
        else
            changed |= restrict(open.cells[0], digitBit(static_cast<unsigned>(open.remaining)));
    }
    return changed;
}

bool CandidateGrid::combinations(const PuzzleField& field)
{
    const Open open = openPart(field);
    if (failed_ || open.count == 0)
        return false;
    DigitMask allowed = 0;
    // Two open cells with 4 remaining allow just {1,3}; once 1 is placed elsewhere in the field,
    // nothing is left and restrictOpen reports the contradiction.
    for (const DigitMask combination : combinationsOf(open.count, open.remaining))
        if (!(combination & open.placed))
            allowed |= combination;
    return restrictOpen(open, allowed);
}

// The cheaper form of FittingCombinations: each open cell must share a digit with the combination,
// without asking whether all can take different ones at once.
bool CandidateGrid::fitEachCell(std::uint16_t field)
{
    return !failed_ && fittingCombinations(puzzle_->fields[field], false);
}

bool CandidateGrid::fittingCombinations(const PuzzleField& field, bool together)
{
    const Open open = openPart(field);
    if (failed_ || open.count == 0)
        return false;
    DigitMask domains[9];
    DigitMask offered = 0;
    for (int i = 0; i < open.count; ++i) {
        domains[i] = candidates_[open.cells[i]];
        offered |= domains[i];
    }
    DigitMask allowed = 0;
    DigitMask needed = AllDigits;
    for (const DigitMask combination : combinationsOf(open.count, open.remaining)) {
        if ((combination & open.placed) || (combination & ~offered))
            continue;
        bool fits = true;
        for (int i = 0; i < open.count && fits; ++i)
            fits = (domains[i] & combination) != 0;
        if (!fits || (together && !takeOneEach(domains, open.count, combination)))
            continue;
        // allowed gathers the digits of any fitting set, needed those common to all of them. With
        // no fitting set needed stays full, but restrictOpen then sets failed_ and the loop below
        // does not run.
        allowed |= combination;
        needed &= combination;
    }
    bool changed = restrictOpen(open, allowed);
    for (unsigned d = 1; d <= 9 && !failed_; ++d) {
        if (!(needed & digitBit(d)))
            continue;
        // A needed digit with one possible cell belongs there: three cells with 23 remaining must
        // be {6,8,9}, so the sole cell offering 6 gets it. Candidates are read afresh, so earlier
        // fixes in this loop count.
        int holders = 0;
        std::uint16_t holder = 0;
        for (int i = 0; i < open.count; ++i)
            if (candidates_[open.cells[i]] & digitBit(d)) {
                ++holders;
                holder = open.cells[i];
            }
        if (holders == 0)
            failed_ = true;
        else if (holders == 1)
            changed |= restrict(holder, digitBit(d));
    }
    return changed;
}

bool CandidateGrid::nakedSubsets(const PuzzleField& field)
{
    const Open open = openPart(field);
    if (failed_)
        return false;
    // Only cells of at most four candidates can be in a subset of at most four.
    std::uint16_t small[9];
    int smallCount = 0;
    for (int i = 0; i < open.count; ++i)
        if (digitCount(candidates_[open.cells[i]]) <= 4)
            small[smallCount++] = open.cells[i];
    bool changed = false;
    // Subsets as bit sets over small[], smallest first.
    for (unsigned subset = 1; subset < (1u << smallCount) && !failed_; ++subset) {
        const int size = digitCount(static_cast<DigitMask>(subset));
        if (size < 2 || size > 4)
            continue;
        DigitMask together = 0;
        for (int i = 0; i < smallCount; ++i)
            if (subset & (1u << i))
                together |= candidates_[small[i]];
        const int digits = digitCount(together);
        if (digits < size) {
            failed_ = true;
            break;
        }
        if (digits > size)
            continue;
        // As many digits as cells means the subset uses them all up, so the other open cells lose
        // them: {2,5}, {2,5} and {2,5,7} leave 7 for the third.
        for (int i = 0; i < open.count; ++i) {
            bool inSubset = false;
            for (int j = 0; j < smallCount; ++j)
                inSubset |= (subset & (1u << j)) && small[j] == open.cells[i];
            if (!inSubset)
                changed |= restrict(open.cells[i], static_cast<DigitMask>(~together));
        }
    }
    return changed;
}

// Keeps a candidate only if some full assignment of distinct digits with the right total uses it.
// A forward pass lists the digit sets reachable cell by cell, and a backward pass marks those that
// lead to the target and the digits on the way.
bool CandidateGrid::completions(const PuzzleField& field)
{
    const Open open = openPart(field);
    if (failed_ || open.count == 0)
        return false;
    // reached[i]: the digit sets the first i open cells can hold, distinct and within the total,
    // listed in order of discovery; completes: those that the remaining cells can finish.
    const int target = open.remaining + digitTotal(open.placed);
    std::array<std::uint8_t, AllDigits + 1> level{}; // 1 + the level a set was reached at
    std::array<std::uint8_t, AllDigits + 1> completes{};
    std::array<std::uint16_t, AllDigits + 1> sets{};
    std::array<int, 11> starts{};
    int setCount = 0;
    sets[setCount++] = open.placed;
    level[open.placed] = 1;
    starts[1] = setCount;
    for (int i = 0; i < open.count; ++i) {
        const DigitMask domain = candidates_[open.cells[i]];
        for (int k = starts[i]; k < starts[i + 1]; ++k) {
            const DigitMask m = sets[k];
            for (DigitMask free = domain & static_cast<DigitMask>(~m); free; free &= free - 1) {
                const auto next = static_cast<DigitMask>(m | (free & -free));
                // A set has one digit more than the sets of the level before, so it belongs to one
                // level and is listed once, which keeps the list within its array. Totals only
                // grow, so a set above the target is dropped.
                if (!level[next] && digitTotal(next) <= target) {
                    level[next] = static_cast<std::uint8_t>(i + 2);
                    sets[setCount++] = next;
                }
            }
        }
        starts[i + 2] = setCount;
    }
    bool any = false;
    for (int k = starts[open.count]; k < starts[open.count + 1]; ++k)
        if (digitTotal(sets[k]) == target) {
            completes[sets[k]] = 1;
            any = true;
        }
    if (!any) {
        failed_ = true;
        return false;
    }
    std::array<DigitMask, 9> supported{};
    for (int i = open.count - 1; i >= 0; --i) {
        const DigitMask domain = candidates_[open.cells[i]];
        for (int k = starts[i]; k < starts[i + 1]; ++k) {
            const DigitMask m = sets[k];
            for (DigitMask free = domain & static_cast<DigitMask>(~m); free; free &= free - 1) {
                const auto bit = static_cast<DigitMask>(free & -free);
                // With cells {1,2} and {1,3} and 4 remaining, the full sets are {1,2} and {1,3},
                // and just {1,3} reaches 4. Going back, 3 is supported in the second cell and 1 in
                // the first; 2 leads nowhere and is dropped.
                if (completes[m | bit] && level[m | bit] == i + 2) {
                    completes[m] = 1;
                    supported[i] |= bit;
                }
            }
        }
    }
    bool changed = false;
    for (int i = 0; i < open.count; ++i)
        changed |= restrict(open.cells[i], supported[i]);
    return changed;
}

} // namespace kelvar
