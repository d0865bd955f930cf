// Many puzzles from one command line (--puzzles N), made on several threads: puzzle k's start
// seed is fixed by k and the given seed, so the puzzles are the same however many threads run.
#pragma once

#include "PuzzleOptions.h"

#include "game/PuzzleCode.h"
#include "generation/SolutionGrid.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace kelvar {

struct BatchPuzzle {
    SeedCode code; // with the seed that made it
    SolutionGrid solution{0, 0};
    std::uint8_t rating = 0; // the rater's, as the difficulty line gives it
};

// Where puzzle k (from 0) of a batch starts: spread over all seeds, so that one puzzle's restarts
// (to the next seeds) do not walk into another's.
std::uint32_t batchSeed(std::uint32_t seed, std::uint32_t k);

// The seeded code of a run of options from seed; nothing when no seed alone gives its puzzle.
std::optional<SeedCode> codeOf(const PuzzleOptions& options, std::uint32_t seed);

// Told how many puzzles are made so far, from the thread that made the last; false ends the batch.
using BatchCheck = std::function<bool(std::uint32_t made)>;

struct Batch {
    std::vector<BatchPuzzle> puzzles; // in order; empty when the batch failed or ended
    bool ended = false;               // by the check
    bool givenUp = false;             // some puzzle found no layout of the difficulty
};

// Given each puzzle as soon as it and all before it are final, in order, on the calling thread.
using BatchSink = std::function<void(const BatchPuzzle& puzzle)>;

// The options' puzzles, with restarts so that each finishes, on the given number of threads.
Batch makeBatch(const PuzzleOptions& options, std::uint32_t seed, unsigned threads, const BatchCheck& check,
                const BatchSink& sink = {});

} // namespace kelvar
