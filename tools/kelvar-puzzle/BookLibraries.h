// cairo and FreeType, loaded at the first book rather than at every start: linked, they and the
// libraries they bring (X11, fontconfig, pixman, ...) more than doubled the start of every run.
#pragma once

#include <optional>
#include <string>

namespace kelvar {

// Why the libraries could not be loaded, or nothing once they are.
std::optional<std::string> bookLibrariesMissing();

} // namespace kelvar
