// The literal reference as a whole program, for timing against kelvar-puzzle process by process:
//   literal_puzzle ROWS COLUMNS RATIO MIN_FIELD MAX_FIELD NO_LAKES SEED
// prints what `kelvar-puzzle --seed SEED` prints for those settings, found by the literal layout
// search and filler.
#include "LiteralLayout.h"
#include "LiteralSolution.h"

#include "generation/SolutionText.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    using namespace kelvar;
    if (argc != 8) {
        std::fputs("usage: literal_puzzle ROWS COLUMNS RATIO MIN_FIELD MAX_FIELD NO_LAKES SEED\n", stderr);
        return 2;
    }
    const auto number = [&](int i) { return static_cast<std::uint32_t>(std::strtoul(argv[i], nullptr, 10)); };
    LayoutGrid layout(static_cast<std::uint16_t>(number(1)), static_cast<std::uint16_t>(number(2)));
    RandomSource random;
    random.seed(number(7));
    std::uint64_t callbacks = 0;
    const bool result = literal::generateLayout(
        layout, static_cast<std::uint16_t>(number(3)), static_cast<std::uint16_t>(number(4)),
        static_cast<std::uint16_t>(number(5)), static_cast<std::uint8_t>(number(6)),
        [&](std::uint16_t, std::uint16_t) { return ++callbacks, true; }, random);
    int digits = 0;
    int blocks = 0;
    std::string rows;
    for (int r = 0; r < layout.rows; ++r) {
        for (int c = 0; c < layout.columns; ++c) {
            const bool digit = layout.cellAt(r, c).kind == LayoutDigit;
            ++(digit ? digits : blocks);
            rows += digit ? '0' : 'X';
        }
        rows += '\n';
    }
    const std::string text = "seed " + std::string(argv[7]) + "\nlayout " + argv[1] + " " + argv[2] +
                             " digits " + std::to_string(digits) + " blocks " + std::to_string(blocks) +
                             " undecided 0 callbacks " + std::to_string(callbacks) + " backtracks " +
                             std::to_string(layout.backtrackCount) + " result " + (result ? "1" : "0") +
                             "\n" + rows + solutionText(literal::buildSolution(layout, random));
    return std::fputs(text.c_str(), stdout) < 0 ? 1 : 0;
}
