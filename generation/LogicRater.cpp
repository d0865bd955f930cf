// The rater's loop over the techniques; see LogicRater.h.
#include "LogicRater.h"

#include "FieldCombinations.h"

#include <algorithm>
#include <array>

namespace kelvar {

namespace {

constexpr int FieldTechniques = Completions;

class Solve {
public:
    explicit Solve(const PuzzleFields& puzzle) : grid(puzzle)
    {
        for (auto& seen : seen_)
            seen.assign(puzzle.fields.size(), NotSeen);
    }

    // Runs to a stop: solved, contradiction, or no technique up to highest removes anything.
    // Returns the hardest technique used.
    std::uint8_t run(Technique highest)
    {
        std::uint8_t hardest = 0;
        while (!grid.failed() && !grid.solved()) {
            std::uint8_t used = 0;
            for (int t = Singles; t <= highest && !used; ++t)
                if (step(static_cast<Technique>(t)))
                    used = static_cast<std::uint8_t>(t);
            if (!used)
                break;
            hardest = std::max(hardest, used);
        }
        return hardest;
    }

    CandidateGrid grid;

private:
    static constexpr std::uint32_t NotSeen = 0xFFFFFFFFu;

    bool step(Technique technique) { return technique == Trial ? trial() : sweep(technique); }

    // The technique over every field changed since it last found nothing there.
    bool sweep(Technique technique)
    {
        auto& seen = seen_[technique - 1];
        bool changed = false;
        for (std::size_t f = 0; f < seen.size() && !grid.failed(); ++f) {
            const auto field = static_cast<std::uint16_t>(f);
            if (seen[f] == grid.version(field))
                continue;
            if (grid.apply(technique, field))
                changed = true;
            else
                seen[f] = grid.version(field);
        }
        return changed || grid.failed();
    }

    // The first cell of two candidates, row-major, where assuming one of them leads to a
    // contradiction by the field techniques: the other stays.
    bool trial()
    {
        const std::size_t cells = grid.puzzle().cellCount();
        for (std::size_t c = 0; c < cells; ++c) {
            const auto cell = static_cast<std::uint16_t>(c);
            const DigitMask options = grid.candidates(cell);
            if (digitCount(options) != 2)
                continue;
            for (unsigned d = 1; d <= 9; ++d) {
                const DigitMask bit = digitBit(d);
                if (!(options & bit))
                    continue;
                Solve assumed = *this;
                assumed.grid.restrict(cell, bit);
                assumed.run(static_cast<Technique>(FieldTechniques));
                if (assumed.grid.failed()) {
                    grid.restrict(cell, static_cast<DigitMask>(~bit));
                    return true;
                }
            }
        }
        return false;
    }

    std::array<std::vector<std::uint32_t>, FieldTechniques> seen_;
};

} // namespace

PuzzleRating ratePuzzle(const PuzzleFields& puzzle, Technique highest)
{
    Solve solve(puzzle);
    PuzzleRating rating;
    rating.rating = solve.run(highest);
    rating.solved = !solve.grid.failed() && solve.grid.solved();
    if (!rating.solved && highest >= Trial)
        rating.rating = Unrated;
    const std::size_t cells = puzzle.cellCount();
    rating.candidates.reserve(cells);
    for (std::size_t c = 0; c < cells; ++c)
        rating.candidates.push_back(solve.grid.candidates(static_cast<std::uint16_t>(c)));
    return rating;
}

} // namespace kelvar
