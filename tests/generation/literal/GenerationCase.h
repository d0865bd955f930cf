// One setting of the generator with the fixed seeds to run it on, as the generation tests and
// the benchmarks use them; the seeds are chosen once because they finish quickly (the searches
// are heavy-tailed, so fresh random seeds could run for hours).
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace kelvar {

struct GenerationCase {
    std::uint16_t rows;
    std::uint16_t columns;
    std::uint16_t ratio;
    std::uint16_t minField;
    std::uint16_t maxField;
    std::uint8_t noLakes;
    std::vector<std::uint32_t> seeds;
    std::uint32_t stopAfter = 0; // the progress callback's call that stops the run; 0: none
};

inline std::string describe(const GenerationCase& g)
{
    return std::to_string(g.rows) + "x" + std::to_string(g.columns) + " ratio " + std::to_string(g.ratio) +
           " fields " + std::to_string(g.minField) + ".." + std::to_string(g.maxField) + " noLakes " +
           std::to_string(g.noLakes) + " stopAfter " + std::to_string(g.stopAfter);
}

// For GoogleTest's messages about a parameter.
inline void PrintTo(const GenerationCase& g, std::ostream* out)
{
    *out << describe(g);
}

} // namespace kelvar
