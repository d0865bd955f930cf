// The New-puzzle dialog: the generation settings read from and saved to the settings key, and the
// generation runs with their progress, Stop and Regenerate.
#pragma once

#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"
#include "shell/GenerationSettings.h"

#include <cstdint>
#include <functional>

namespace kelvar {

struct ShellState;

// Once the dialog has closed, done(true) when it ended with OK: then currentBoard holds a new
// puzzle with its first digit cell active. With autoStart the dialog starts a run as soon as it
// first paints.
void showNewPuzzleDialog(ShellState& shell, bool autoStart, std::function<void(bool made)> done);

// The slot of trackbar controlId, the difficulty's included; null for any other id.
SettingSlot* findSetting(GenerationSettings& settings, ControlId controlId);
// The slot becomes defaultValue, or the stored number when key (which may be null) holds one
// within the slot's range.
void readSetting(GenerationSettings& settings, SettingsKey* key, ControlId controlId,
                 std::uint16_t defaultValue);
void writeSetting(GenerationSettings& settings, SettingsKey& key, ControlId controlId);

} // namespace kelvar
