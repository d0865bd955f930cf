#include "frontend/web/WebStateFiles.h"

#include "frontend/web/WebBridge.h"

#include <emscripten.h>

namespace kelvar {

namespace {

EM_JS(void, js_remove_storage_item, (const char* name), {
    try {
        localStorage.removeItem(UTF8ToString(name));
    } catch (e) {
    }
});

} // namespace

std::string stateItemName(std::string_view fileName)
{
    return "Kelvar state/" + std::string(fileName);
}

std::optional<std::string> WebStateFiles::read(std::string_view name)
{
    return web::storageItem(stateItemName(name));
}

std::optional<std::string> WebStateFiles::write(std::string_view name, std::string_view bytes)
{
    switch (web::setStorageItem(stateItemName(name), bytes)) {
    case StorageWrite::Stored:
        return std::nullopt;
    case StorageWrite::Full:
        return stateItemName(name) + ": the browser's storage is full";
    case StorageWrite::Refused:
        break;
    }
    return stateItemName(name) + ": the browser refused it";
}

void WebStateFiles::remove(std::string_view name)
{
    js_remove_storage_item(stateItemName(name).c_str());
}

} // namespace kelvar
