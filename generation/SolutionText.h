// A solved puzzle as text, the form that kelvar-puzzle prints and the game file stores: a line
// "solution R C", then a line per row with each cell's digit, or V\H for the vertical and
// horizontal sums of any other cell ("-" where no field starts).
#pragma once

#include "SolutionGrid.h"

#include <string>

namespace kelvar {

std::string solutionText(const SolutionGrid& solution);

} // namespace kelvar
