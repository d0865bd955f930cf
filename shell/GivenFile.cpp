// Opening a given file: its first bytes decide which reader takes it.
#include "shell/GivenFile.h"

#include "game/GameFile.h"
#include "platform/OpenRegularFile.h"
#include "shell/GameCommands.h"
#include "shell/ShellState.h"
#include "shell/TemplateCommands.h"
#include "shell/TranslatedTexts.h"

#include <array>
#include <cstdint>

namespace kelvar {

// Reads the leading bytes of a path and lets startsAsGame choose: openGameFile for a saved game,
// loadTemplateFile for everything else, with a new game started once the template has loaded. The
// outcome comes through callbacks, so a caller goes on in opened, not after the call returns.
// openFileAtStart reads the stored settings first, because the template branch takes its level
// from shell.app.puzzleLevel.
void openGivenFile(ShellState& shell, const std::string& path, std::function<void(bool opened)> opened)
{
    std::array<std::uint8_t, GameStartLength> start{};
    std::size_t length = 0;
    {
        // The inner scope lets go of this handle before the chosen reader is given the same path.
        const RegularFile file = openRegularFile(path);
        if (!file.handle) {
            const FileFailure failure{GameOpenFailure, path, file.refusal};
            Resources& texts = shell.platform.resources;
            shell.platform.messageBoxes.showMessage(translated(failure, texts).boxText(),
                                                    texts.translate("Error"), MessageIcon::Error, [opened] {
                                                        if (opened)
                                                            opened(false);
                                                    });
            return;
        }
        // A read error here is the reader's to report.
        length = std::fread(start.data(), 1, start.size(), file.handle.get());
    }
    // Only the bytes actually read are judged: an empty file passes length 0, so the zeros that
    // fill start never count as content.
    if (startsAsGame({start.data(), length})) {
        openGameFile(shell, path, opened);
        return;
    }
    loadTemplateFile(shell.app, templatePlatform(shell.platform), shell.app.puzzleLevel, path,
                     [&shell, opened = std::move(opened)](bool loaded) {
                         // The new game starts before opened runs, so the callback already finds
                         // it in play.
                         if (loaded)
                             startNewGame(shell, std::nullopt);
                         if (opened)
                             opened(loaded);
                     });
}

void openFileAtStart(ShellState& shell, const std::optional<std::string>& path, std::function<void()> opened,
                     std::function<void()> orElse)
{
    if (!path) {
        orElse();
        return;
    }
    readGenerationSettings(shell.settings, shell.platform.settings.openForReading().get());
    shell.app.puzzleLevel = shell.settings.level;
    openGivenFile(shell, *path, [opened = std::move(opened), orElse = std::move(orElse)](bool done) {
        if (done)
            opened();
        else
            orElse();
    });
}

} // namespace kelvar
