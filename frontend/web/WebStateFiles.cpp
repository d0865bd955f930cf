#include "frontend/web/WebStateFiles.h"

#include "frontend/web/WebBridge.h"
#include "shell/KeptGame.h"
#include "shell/MainWindowHandlers.h"
#include "shell/ShellState.h"

#include <emscripten.h>

namespace kelvar {

namespace {

EM_JS(void, js_remove_storage_item, (const char* name), {
    try {
        localStorage.removeItem(UTF8ToString(name));
    } catch (e) {
    }
});

// clang-format off
EM_JS(void, js_keep_game_across_tabs, (kelvar::ShellState* shell, const char* item), {
    const currentItem = UTF8ToString(item);
    window.addEventListener("pagehide", () => _kelvar_keep_game_now(shell));
    let note = null;
    window.addEventListener("storage", (e) => {
        if (e.key !== currentItem || e.newValue === null || note) return;
        _kelvar_kept_elsewhere(shell);
        note = document.createElement("div");
        note.id = "kept-elsewhere";
        note.setAttribute("role", "alert");
        note.style.cssText = "position:fixed;left:0;right:0;top:0;padding:6px;background:#ffffe1;" +
                             "border-bottom:1px solid #888;font:13px sans-serif;z-index:100";
        note.textContent = "This game is now played in another tab. ";
        const take = document.createElement("button");
        take.id = "take-over";
        take.textContent = "Take Over";
        take.addEventListener("click", () => {
            note.remove();
            note = null;
            _kelvar_take_over(shell);
        });
        note.appendChild(take);
        document.body.appendChild(note);
    });
});
// clang-format on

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

void web::keepGameAcrossTabs(ShellState& shell)
{
    js_keep_game_across_tabs(&shell, stateItemName(CurrentGameFile).c_str());
}

} // namespace kelvar

extern "C" {

EMSCRIPTEN_KEEPALIVE void kelvar_keep_game_now(kelvar::ShellState* shell)
{
    kelvar::keepGameNow(*shell);
}

EMSCRIPTEN_KEEPALIVE void kelvar_kept_elsewhere(kelvar::ShellState* shell)
{
    kelvar::holdKeptGame(*shell);
}

EMSCRIPTEN_KEEPALIVE void kelvar_take_over(kelvar::ShellState* shell)
{
    if (kelvar::takeOverKeptGame(*shell)) {
        kelvar::fitWindowToBoard(*shell);
        shell->platform.mainWindow.invalidateClient(true);
    }
}

} // extern "C"
