// What a screen reader reads of an accessible object, for the tests and their reader process.
#pragma once

#include <string>

#include <oleacc.h>

namespace kelvar {

// The child id of the object itself.
VARIANT selfChild();

// The object's own name, or the error it answers with.
struct ReadName {
    HRESULT result = E_FAIL;
    std::string name;
};
ReadName readName(IAccessible& object);

} // namespace kelvar
