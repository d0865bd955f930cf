// Lookups in the compiled-in GResource bundle; its data stays mapped for the program's life.
#include "frontend/gtk/EmbeddedResources.h"

#include "platform/UiModel.h"
#include "platform/software/BmpReader.h"
#include "platform/software/CompressedBitmaps.h"
#include "platform/text/Language.h"

#include <gio/gio.h>

// Declared outside the namespace and with C linkage, so that the name matches the function in the
// bundle's C code.
extern "C" GResource* kelvar_get_resource(void);

namespace kelvar {

namespace {

// The bytes of the bundled file, or empty; the bundle keeps them alive.
std::span<const char> lookup(const std::string& name)
{
    // "icon16.bmp" is looked up as "/org/kelvar/icon16.bmp". The files must be stored
    // uncompressed: a compressed one would be unpacked into memory that goes with the reference
    // released below.
    GBytes* bytes = g_resource_lookup_data(kelvar_get_resource(), ("/org/kelvar/" + name).c_str(),
                                           G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr);
    if (!bytes)
        return {};
    gsize size = 0;
    const auto* data = static_cast<const char*>(g_bytes_get_data(bytes, &size));
    // The data lies in the program's read-only image, so the span outlives the reference.
    g_bytes_unref(bytes);
    return {data, size};
}

std::optional<RgbImage> decode(const std::string& name)
{
    // A file that is not in the bundle reaches the decoder as an empty span.
    const std::span<const char> bytes = lookup(name);
    return decodeBmp(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), nullptr);
}

std::string_view localeLanguage()
{
    return pickLanguage(localeTags([](const char* name) { return g_getenv(name); }));
}

} // namespace

EmbeddedResources::EmbeddedResources() : EmbeddedResources(localeLanguage()) {}

// The initialisers follow the members' order in the class: catalog_ must stay declared before
// model_, which is built from it.
EmbeddedResources::EmbeddedResources(std::string_view language)
    : help_(lookup(helpFileName(language))), catalog_(catalogOf(language)), model_(ui::model(), catalog_)
{
}

std::string EmbeddedResources::loadString(std::uint16_t id, std::size_t maxLength)
{
    // Cuts the string to at most maxLength chars; a shorter one is returned whole.
    return std::string(model().string(id).substr(0, maxLength));
}

std::string_view EmbeddedResources::translate(std::string_view english)
{
    return catalog_.find(english);
}

std::span<const char> EmbeddedResources::helpText()
{
    return help_;
}

std::optional<RgbImage> EmbeddedResources::bitmap(std::uint16_t number) const
{
    // The bundle wins over the compressed strips, which also step in when a bundled file cannot be
    // decoded.
    if (std::optional<RgbImage> resource = decode("bitmap" + std::to_string(number) + ".bmp"))
        return resource;
    return builtInBitmap(number);
}

std::vector<RgbImage> EmbeddedResources::iconPictures() const
{
    std::vector<RgbImage> pictures;
    // The order of the names provides the promised largest first. A picture that cannot be decoded
    // is skipped, so the result may hold fewer than two, or none.
    for (const char* name : {"icon32.bmp", "icon16.bmp"})
        if (std::optional<RgbImage> picture = decode(name))
            pictures.push_back(std::move(*picture));
    return pictures;
}

} // namespace kelvar
