// The settings store as a key file: one group of the registry's value names, each value a
// decimal number. Read with the registry's rules (a value that is not a DWORD cannot be read);
// written whole through a temporary file and a rename when the key is closed.
#pragma once

#include "platform/SettingsStore.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvar {

// A value's text as a DWORD: decimal digits only (no sign, no spaces, nothing else) that fit
// 32 bits unsigned; none otherwise.
std::optional<std::uint32_t> dwordFromText(std::string_view text);

class KeyFileSettings : public SettingsStore {
public:
    // path: the key file, whose folder is made when the settings are first written.
    explicit KeyFileSettings(std::string path) : path_(std::move(path)) {}

    // A missing file or a file without the group is a missing key; a corrupt file is a key
    // whose values cannot be read.
    std::unique_ptr<SettingsKey> openForReading() override;
    // Keeps the other values of a readable file; a corrupt one is written anew.
    std::unique_ptr<SettingsKey> createForWriting() override;

private:
    std::string path_;
};

// $XDG_CONFIG_HOME/kelvar/settings.ini, ~/.config when the variable is unset.
std::string defaultSettingsPath();

} // namespace kelvar
