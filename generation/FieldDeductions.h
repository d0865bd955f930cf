// The candidates of every digit cell of a puzzle and the deductions within one field that narrow
// them, from the plainest to the strongest. The counter and the rater share them.
#pragma once

#include "PuzzleFields.h"

#include <cstdint>
#include <vector>

namespace kelvar {

// The techniques by rank; a rating is the highest rank a solve needed, Unrated past trial.
enum Technique : std::uint8_t {
    Singles = 1,             // a placed digit leaves its fields; a last open cell takes the rest
    Combinations = 2,        // only digits of the field's remaining combinations
    FittingCombinations = 3, // only combinations the open cells can take together; hidden singles
    NakedSubsets = 4,        // pairs, triples and quads within a field
    Completions = 5,         // a digit stays only where some complete filling of the field puts it
    Trial = 6,               // assume one of two candidates; drop it on a contradiction
    Unrated = 7,
};

// Whether count cells of these candidates can take the combination's digits, one each.
bool takeOneEach(const DigitMask* candidates, int count, DigitMask combination);

class CandidateGrid {
public:
    explicit CandidateGrid(const PuzzleFields& puzzle);
    // As newly made for puzzle, keeping the storage.
    void reset(const PuzzleFields& puzzle);

    // Applies one technique to one field; true when a candidate went. On a contradiction
    // failed() turns true.
    bool apply(Technique technique, std::uint16_t field);

    // Fitting combinations with a weaker fit, each open cell taking some digit of a combination
    // rather than all of them one each: cheaper, and enough for a search that branches anyway.
    bool fitEachCell(std::uint16_t field);

    // candidates &= mask; true when that removed anything.
    bool restrict(std::uint16_t cell, DigitMask mask);

    DigitMask candidates(std::uint16_t cell) const { return candidates_[cell]; }
    bool failed() const { return failed_; }
    bool solved() const;
    // Bumped whenever a candidate of the field goes, so unchanged fields can be passed over.
    std::uint32_t version(std::uint16_t field) const { return versions_[field]; }
    const PuzzleFields& puzzle() const { return *puzzle_; }

    // The fields whose candidates changed since they were last taken, each once, lowest first
    // in order of change; every field is pending at the start. -1 when none.
    int takePending();

private:
    struct Open {
        DigitMask placed = 0; // digits of the field's solved cells
        int remaining = 0;    // the sum less those digits
        int count = 0;
        std::uint16_t cells[9];
    };
    Open openPart(const PuzzleField& field);
    // Every open cell keeps only allowed digits; none allowed is a contradiction.
    bool restrictOpen(const Open& open, DigitMask allowed);

    bool singles(const PuzzleField& field);
    bool combinations(const PuzzleField& field);
    bool fittingCombinations(const PuzzleField& field, bool together);
    bool nakedSubsets(const PuzzleField& field);
    bool completions(const PuzzleField& field);

    const PuzzleFields* puzzle_ = nullptr;
    std::vector<DigitMask> candidates_;
    std::vector<std::uint32_t> versions_;
    std::vector<std::uint16_t> pending_;
    std::size_t pendingHead_ = 0;
    std::vector<std::uint8_t> isPending_;
    bool failed_ = false;
};

} // namespace kelvar
