// Each benchmark program registers its cases at run time (their names carry sizes and levels) and
// shares one main.
#pragma once

namespace kelvar {

void registerAll();

} // namespace kelvar
