// A depth-first count over copies of the candidate grid; see SolutionCounter.h.
#include "SolutionCounter.h"

#include "FieldCombinations.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace kelvar {

namespace {

// Fitting combinations do all that singles do: a placed digit is in no combination of the open
// cells, and a last open cell's one combination is the rest of the sum.
void settle(CandidateGrid& grid)
{
    // Asking for a pending field anew on each pass also picks up fields that became pending
    // meanwhile; a negative answer means none is left, and a failed grid stops the loop at once.
    for (int field = grid.takePending(); field >= 0 && !grid.failed(); field = grid.takePending())
        grid.fitEachCell(static_cast<std::uint16_t>(field));
}

// Bit 0 stands for digit 1, so mask 8 (bit 3) gives 4. The mask must hold exactly one bit; with
// several, only the lowest digit would come back.
std::uint8_t digitOf(DigitMask single)
{
    return static_cast<std::uint8_t>(std::countr_zero(static_cast<unsigned>(single)) + 1);
}

} // namespace

CandidateGrid& SolutionCounter::grid(std::size_t depth)
{
    // The copies of the root only fill the new places: search overwrites a child before it reads
    // it. Grids stay for later counts, so their storage is reused.
    while (grids_.size() <= depth)
        grids_.push_back(grids_.front());
    return grids_[depth];
}

// The result steers the recursion, not the answer: true lets the caller try its next digit, even
// after a dead end, and false unwinds the whole search. The answer itself is left in found_,
// shown_ and decided_.
bool SolutionCounter::search(std::size_t depth)
{
    if (++nodes_ > budget_) {
        decided_ = false;
        return false;
    }
    CandidateGrid& here = grids_[depth];
    settle(here);
    if (here.failed())
        return true;
    // Ten lies above the nine choices a cell can have. The strict comparison keeps the first cell
    // among equals, so node counts repeat from run to run. Open cells of other parts are not
    // looked at.
    int branch = -1;
    int fewest = 10;
    for (const std::uint16_t cell : *part_) {
        const int choices = digitCount(here.candidates(cell));
        if (choices > 1 && choices < fewest) {
            fewest = choices;
            branch = cell;
        }
    }
    if (branch < 0) {
        // The first solution found, then the second, is the one shown.
        if (found_++ == 0 || found_ == 2)
            for (std::size_t i = 0; i < part_->size(); ++i)
                shown_[i] = digitOf(here.candidates((*part_)[i]));
        // After the first solution the search goes on for a second; after the second nothing more
        // can change the count.
        return found_ < 2;
    }
    const auto cell = static_cast<std::uint16_t>(branch);
    const DigitMask options = here.candidates(cell);
    const std::uint8_t known = (*known_)[cell];
    // A known digit outside 1..9, or one propagation has already ruled out, gives an empty bit,
    // and all options are then tried in ascending order below.
    const DigitMask knownBit = (known >= 1 && known <= 9) ? options & digitBit(known) : 0;
    CandidateGrid& child = grid(depth + 1);
    // grid() may have grown the deque, which keeps here where it was.
    if (knownBit) {
        child = here;
        child.restrict(cell, knownBit);
        if (!search(depth + 1))
            return false;
    }
    for (unsigned d = 1; d <= 9; ++d) {
        const DigitMask bit = digitBit(d);
        if (!(options & bit) || bit == knownBit)
            continue;
        // Each option starts from a new copy, since the search below has narrowed the child; here
        // itself must stay as settled for the next digit.
        child = here;
        child.restrict(cell, bit);
        if (!search(depth + 1))
            return false;
    }
    return true;
}

void SolutionCounter::sign(const PuzzleFields& puzzle, const std::vector<std::uint8_t>& known)
{
    const CandidateGrid& root = grids_.front();
    signature_.clear();
    // A new mark value makes every field count as unseen without clearing fieldMarks_, whose
    // entries hold older marks.
    ++mark_;
    for (const std::uint16_t cell : *part_) {
        signature_.push_back(cell);
        // Nine candidate bits and four for the known digit fit in sixteen: candidates 1 and 3
        // (mask 5) with known digit 3 give 5 * 16 + 3 = 83.
        signature_.push_back(static_cast<std::uint16_t>(root.candidates(cell) << 4 | (known[cell] & 15)));
    }
    // The fields the part's cells lie in, with their sums and the candidates of their other cells,
    // which propagation reads.
    for (const std::uint16_t cell : *part_)
        for (const std::uint16_t field : puzzle.cellFields[cell]) {
            if (fieldMarks_[field] == mark_)
                continue;
            fieldMarks_[field] = mark_;
            const PuzzleField& f = puzzle.fields[field];
            signature_.push_back(field);
            signature_.push_back(f.sum);
            for (int i = 0; i < f.length; ++i)
                signature_.push_back(root.candidates(f.cells[i]));
        }
}

SolutionCounter::Part* SolutionCounter::remembered()
{
    for (Part& part : last_)
        if (part.signature == signature_)
            return &part;
    return nullptr;
}

SolutionCount SolutionCounter::count(const PuzzleFields& puzzle, const std::vector<std::uint8_t>& known,
                                     std::uint32_t nodeBudget)
{
    SolutionCount result;
    if (grids_.empty())
        grids_.emplace_back(puzzle);
    else
        grids_.front().reset(puzzle);
    CandidateGrid& root = grids_.front();
    settle(root);
    // Propagation at the root counts as one node; the searches of all parts add to the same total,
    // so the budget covers the whole puzzle.
    result.nodes = 1;
    if (root.failed())
        return result;

    const std::size_t cells = puzzle.cellCount();
    groups_.reset(cells);
    for (const PuzzleField& field : puzzle.fields) {
        int previous = -1;
        for (int i = 0; i < field.length; ++i) {
            const std::uint16_t cell = field.cells[i];
            if (digitCount(root.candidates(cell)) < 2)
                continue;
            // Decided cells are skipped but do not break the chain: with an open, a decided and an
            // open cell in a field, the two open ones are still joined.
            if (previous >= 0)
                groups_.join(static_cast<std::uint16_t>(previous), cell);
            previous = cell;
        }
    }

    // The parts are independent: a second solution of each combines with the first of the rest.
    digits_.assign(cells, 0);
    std::size_t partCount = 0;
    partOf_.assign(cells, -1);
    for (std::size_t c = 0; c < cells; ++c) {
        const auto cell = static_cast<std::uint16_t>(c);
        const DigitMask options = root.candidates(cell);
        if (digitCount(options) == 1) {
            digits_[c] = digitOf(options);
            continue;
        }
        const std::uint16_t group = groups_.root(cell);
        if (partOf_[group] < 0) {
            partOf_[group] = static_cast<int>(partCount);
            // Vectors left from earlier counts are used again, so parts_ grows only when this
            // count has more parts than any before.
            if (parts_.size() == partCount++)
                parts_.emplace_back();
            parts_[partOf_[group]].clear();
        }
        parts_[partOf_[group]].push_back(cell);
    }
    fieldMarks_.resize(puzzle.fields.size());
    current_.clear();
    bool ambiguous = false;
    for (std::size_t p = 0; p < partCount; ++p) {
        part_ = &parts_[p];
        known_ = &known;
        sign(puzzle, known);
        Part memo;
        if (Part* seen = remembered()) {
            memo = std::move(*seen);
            // A fresh search would have run out of nodes part way through this one.
            if (result.nodes + memo.nodes > nodeBudget) {
                // This is the node total at which search gives up, one past the budget.
                result.nodes = nodeBudget + 1;
                result.decided = false;
                result.count = 2;
                break;
            }
            result.nodes += memo.nodes;
        } else {
            budget_ = nodeBudget;
            nodes_ = result.nodes;
            found_ = 0;
            decided_ = true;
            shown_.resize(part_->size());
            // The search at depth 0 works on the root itself, which is already settled, and
            // branches only on copies, so the next part finds the root unchanged.
            search(0);
            memo.nodes = nodes_ - result.nodes;
            result.nodes = nodes_;
            if (!decided_) {
                result.decided = false;
                result.count = 2;
                break;
            }
            // One part without a solution leaves the whole puzzle with none. Its memo is not kept,
            // so fewer parts than partCount are stored and count stays 0 below.
            if (found_ == 0)
                break;
            memo.signature = signature_;
            memo.count = found_;
            memo.shown = shown_;
        }
        ambiguous |= memo.count == 2;
        for (std::size_t i = 0; i < part_->size(); ++i)
            digits_[(*part_)[i]] = memo.shown[i];
        current_.push_back(std::move(memo));
    }
    // Swapped before the early return, so the parts answered so far are remembered even when the
    // count was cut short.
    std::swap(last_, current_);
    if (!result.decided || last_.size() < partCount)
        return result;
    result.count = ambiguous ? 2 : 1;
    if (ambiguous)
        result.second = digits_;
    return result;
}

SolutionCount countSolutions(const PuzzleFields& puzzle, const std::vector<std::uint8_t>& known,
                             std::uint32_t nodeBudget)
{
    return SolutionCounter().count(puzzle, known, nodeBudget);
}

} // namespace kelvar
