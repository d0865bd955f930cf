// The settings store as a key file: one group of the registry's value names, each value a
// decimal number. Read with the registry's rules (a value that is not a DWORD cannot be read);
// written whole through the safe file writer when the key is closed, and only over a file that was
// read as a key file, so that nothing of the user's is ever written over.
#pragma once

#include "platform/SettingsStore.h"

#include <functional>
#include <string>

namespace kelvar {

// Where the one line goes that tells why the settings were not saved.
using SaveFailureReport = std::function<void(const std::string& line)>;

// Prints the line, after "kelvar: ", on stderr.
void reportOnStandardError(const std::string& line);

class KeyFileSettings : public SettingsStore {
public:
    // path: the key file, whose folder is made when the settings are first written.
    explicit KeyFileSettings(std::string path, SaveFailureReport report = reportOnStandardError)
        : path_(std::move(path)), report_(std::move(report))
    {
    }

    // A missing file or a file without the group is a missing key; a file that cannot be read as
    // a key file is a key whose values cannot be read.
    std::unique_ptr<SettingsKey> openForReading() override;
    // Keeps every other group, key and comment of the file. A file that cannot be read as a key
    // file, is larger than 1 MiB or is no regular file is left as it is: no key, and the first
    // failure of the run is reported as "PATH: not saved: REASON", as is the first failed write.
    std::unique_ptr<SettingsKey> createForWriting() override;

private:
    void reportNotSaved(const std::string& reason);

    std::string path_;
    SaveFailureReport report_;
    bool reported_ = false;
};

// $XDG_CONFIG_HOME/kelvar/settings.ini, ~/.config when the variable is unset.
std::string defaultSettingsPath();

} // namespace kelvar
