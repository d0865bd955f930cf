// The user's settings: one key of named 32-bit values, opened for a read or a write and closed
// when the handle goes. How a stored value reads is the store's own rule (the registry's, the key
// file's); the shell sees a number or nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace kelvar {

class SettingsKey {
public:
    virtual ~SettingsKey() = default;

    // The value of that name; none when there is no such value or the store cannot read it as
    // one of 32 bits.
    virtual std::optional<std::uint32_t> get(std::string_view name) = 0;
    virtual void set(std::string_view name, std::uint32_t value) = 0;
};

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // Null when the key does not exist or cannot be opened.
    virtual std::unique_ptr<SettingsKey> openForReading() = 0;
    // Creates the key when it is missing; null when that fails.
    virtual std::unique_ptr<SettingsKey> createForWriting() = 0;
};

} // namespace kelvar
