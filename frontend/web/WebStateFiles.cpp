/*
 * Keeps game files as localStorage items and ties the page's hide, show and storage events to the
 * shell. Reads and writes go through the web bridge, removal through a script here, all under the
 * name that stateItemName builds. keepGameAcrossTabs installs the page's listeners, which call
 * back into the exported functions at the end with the shell's address. The listeners are not
 * removed again, so the shell has to outlive them, and a second call would install a second set.
 */
#include "frontend/web/WebStateFiles.h"

#include "frontend/web/WebBridge.h"
#include "shell/KeptGame.h"
#include "shell/ShellState.h"

#include <emscripten.h>

namespace kelvar {

namespace {

// localStorage itself can throw when the browser denies it; the catch turns that into a removal
// that silently does nothing.
EM_JS(void, js_remove_storage_item, (const char* name), {
    try {
        localStorage.removeItem(UTF8ToString(name));
    } catch (e) {
    }
});

// clang-format off
EM_JS(void, js_keep_game_across_tabs, (kelvar::ShellState* shell, const char* current, const char* previous,
                                       const char* told, const char* take), {
    const currentItem = UTF8ToString(current), previousItem = UTF8ToString(previous);
    const toldText = UTF8ToString(told), takeText = UTF8ToString(take);
    const showNote = () => {
        const note = document.createElement("div");
        note.id = "kept-elsewhere";
        note.setAttribute("role", "alert");
        // Above the page rather than over it, so that the menu bar stays in reach; under a
        // dialog's overlay.
        note.style.cssText = "position:sticky;top:0;padding:6px;background:#ffffe1;" +
                             "border-bottom:1px solid #888;font:13px sans-serif;z-index:15";
        note.textContent = toldText + " ";
        const button = document.createElement("button");
        button.id = "take-over";
        button.textContent = takeText;
        button.addEventListener("click", () => KelvarPage.postTakeOver());
        note.appendChild(button);
        document.body.prepend(note);
    };
    window.addEventListener("pagehide", () => _kelvar_page_hidden(shell));
    // A page from the browser's cache heard no storage events while it was away.
    window.addEventListener("pageshow", (e) => {
        if (e.persisted && _kelvar_page_shown_again(shell) && !document.getElementById("kept-elsewhere")) showNote();
    });
    window.addEventListener("storage", (e) => {
        if (e.key === previousItem) _kelvar_previous_written(shell);
        if (e.key !== currentItem || e.newValue === null || document.getElementById("kept-elsewhere")) return;
        _kelvar_kept_elsewhere(shell);
        showNote();
    });
});
// Does nothing when no note is up. The storage listener takes the note's presence to mean that the
// game is already held, so removing it also lets the next write by another tab hold the game
// again.
EM_JS(void, js_end_kept_elsewhere, (), {
    const note = document.getElementById("kept-elsewhere");
    if (note) note.remove();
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
    // Stored gives no text; a failure gives a message that starts with the item, as in "Kelvar
    // state/current.kelvar: the browser's storage is full".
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
    Resources& texts = shell.platform.resources;
    const std::string told(texts.translate("This game is now played in another tab."));
    const std::string take(texts.translate("Take Over"));
    // The temporary strings live until this call ends, which is enough because the script copies
    // them with UTF8ToString before it returns. Only the shell's address is kept.
    js_keep_game_across_tabs(&shell, stateItemName(CurrentGameFile).c_str(),
                             stateItemName(PreviousGameFile).c_str(), told.c_str(), take.c_str());
}

void web::endKeptElsewhere()
{
    js_end_kept_elsewhere();
}

} // namespace kelvar

extern "C" {

// KEEPALIVE stops the linker from dropping a function that only the script calls, and C linkage
// gives it the plain name the script uses after an underscore.
EMSCRIPTEN_KEEPALIVE void kelvar_page_hidden(kelvar::ShellState* shell)
{
    kelvar::pageHidden(*shell);
}

// A result of 1 makes the script show the note, unless one is already there.
EMSCRIPTEN_KEEPALIVE int kelvar_page_shown_again(kelvar::ShellState* shell)
{
    return kelvar::pageShownAgain(*shell) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void kelvar_kept_elsewhere(kelvar::ShellState* shell)
{
    kelvar::holdKeptGame(*shell);
}

// Runs for a removal of the previous game's item too, and while the note is up: the script tests
// neither before this call.
EMSCRIPTEN_KEEPALIVE void kelvar_previous_written(kelvar::ShellState* shell)
{
    kelvar::readPreviousKept(*shell);
}

} // extern "C"
