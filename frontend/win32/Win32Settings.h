// The settings store: the registry key HKEY_CURRENT_USER\Software\Kelvar.
#pragma once

#include "platform/SettingsStore.h"

namespace kelvar {

class Win32Settings : public SettingsStore {
public:
    std::unique_ptr<SettingsKey> openForReading() override;
    std::unique_ptr<SettingsKey> createForWriting() override;
};

} // namespace kelvar
