// libFuzzer entry for the template reader: any bytes give a layout or a refusal, never both or
// neither, and an accepted pattern survives being written and read again.
#include "template/TemplateReader.h"
#include "template/TemplateWriter.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace kelvar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const TemplateReading reading = readTemplate({data, size});
    if ((reading.layout == nullptr) == reading.refusal.empty())
        std::abort();
    if (reading.layout) {
        const TemplatePattern pattern = patternOf(*reading.layout);
        const std::string text = formatTemplate(pattern);
        const TemplateReading again =
            readTemplate({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
        if (!again.layout || patternOf(*again.layout) != pattern)
            std::abort();
    }
    return 0;
}
