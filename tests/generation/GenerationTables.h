// The settings and seeds over which the generation tests check what every run guarantees.
#pragma once

#include "GenerationCase.h"

namespace kelvar {

inline const std::vector<GenerationCase>& generationTable()
{
    static const std::vector<GenerationCase> table = {
        {6, 6, 50, 2, 9, 1, {1, 2, 3, 4, 5, 6}},
        {10, 10, 50, 2, 9, 1, {1, 2, 3, 4, 5, 6, 7, 8}},
        {10, 10, 50, 2, 9, 0, {1, 2, 3, 4, 5, 6}},
        {10, 10, 30, 2, 5, 1, {1, 3, 5, 11}},
        {10, 10, 80, 3, 9, 0, {1, 2, 3, 25, 28}},
        {12, 15, 60, 2, 6, 1, {1, 2, 5}},
        {15, 12, 40, 3, 7, 0, {1, 2, 3}},
        {18, 18, 60, 4, 7, 1, {13, 24, 28}},
        {25, 25, 50, 2, 9, 1, {1, 2}},
        {25, 25, 70, 2, 9, 1, {1, 2}},
        {9, 9, 99, 2, 9, 0, {1, 2}},
        {2, 25, 50, 2, 4, 1, {1, 2}},
    };
    return table;
}

} // namespace kelvar
