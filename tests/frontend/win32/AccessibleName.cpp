/*
 * Asks an accessible object for its own name and returns the HRESULT together with the name in
 * UTF-8, which is empty when no name came back.
 */
#include "AccessibleName.h"

#include "platform/win32/WideText.h"

#include <memory>

namespace kelvar {

namespace {

struct BstrFreeing {
    void operator()(BSTR text) const { SysFreeString(text); }
};

} // namespace

VARIANT selfChild()
{
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = CHILDID_SELF;
    return child;
}

ReadName readName(IAccessible& object)
{
    BSTR name = nullptr;
    const HRESULT result = object.get_accName(selfChild(), &name);
    // The caller owns the BSTR; held frees it after utf8Of has read it.
    const std::unique_ptr<OLECHAR, BstrFreeing> held(name);
    return {result, name ? utf8Of(name) : ""};
}

} // namespace kelvar
