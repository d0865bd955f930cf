// The user's settings: one key of named 32-bit values, opened for a read or a write and closed
// when the handle goes.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace kelvar {

class SettingsKey {
public:
    virtual ~SettingsKey() = default;

    // Copies the value's data, whatever its type, into the front of buffer. False when there is no
    // such value or its data is longer than the buffer; bytes past a shorter value are untouched.
    virtual bool queryValue(std::string_view name, std::array<std::uint8_t, 4>& buffer) = 0;
    virtual void setDword(std::string_view name, std::uint32_t value) = 0;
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
