// Fakes of the small services: key state, tick count, resources and the settings store.
#pragma once

#include "platform/KeyState.h"
#include "platform/Resources.h"
#include "platform/SettingsStore.h"
#include "platform/TickCount.h"
#include "platform/recording/CallLog.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kelvar {

// A key counts as held while it is in the set, so a test presses and releases keys by inserting
// and erasing them.
class RecordingKeyState : public KeyState {
public:
    bool isKeyDown(VirtualKey key) const override { return down.contains(key); }

    std::set<VirtualKey> down;
};

// Answers now, then moves on by step after every reading.
class FakeTickCount : public TickCount {
public:
    std::uint32_t ticks() override
    {
        const std::uint32_t reading = now;
        now += step;
        ++readings;
        return reading;
    }

    // With now at 100 and step at 10, successive readings are 100, 110 and 120; a step of 0 keeps
    // the time still. The sum wraps past the 32-bit maximum.
    std::uint32_t now = 0;
    std::uint32_t step = 0;
    int readings = 0;
};

class RecordingResources : public Resources {
public:
    std::string loadString(std::uint16_t id, std::size_t maxLength) override
    {
        const auto found = strings.find(id);
        // An unknown id gives an empty string; a longer text is cut to its first maxLength
        // characters.
        return found == strings.end() ? std::string() : found->second.substr(0, maxLength);
    }
    // The span points into help, so changing that string can leave an earlier span dangling.
    std::span<const char> helpText() override { return help; }

    std::map<std::uint16_t, std::string> strings;
    std::string help;
};

// The values of the one settings key as raw bytes; none while the key does not exist.
using SettingsValues = std::map<std::string, std::vector<std::uint8_t>, std::less<>>;

using QueryBuffer = std::array<std::uint8_t, 4>;

// Works directly on the store's map and buffer list through references, so the store, and the map
// inside its optional, must outlive the key.
class RecordingSettingsKey : public SettingsKey {
public:
    RecordingSettingsKey(SettingsValues& values, CallLog* log, std::vector<QueryBuffer>& handed)
        : values_(values), log_(log), handed_(handed)
    {
    }
    // Logged on destruction, so the log shows where the owner let the key go.
    ~RecordingSettingsKey() override { logCall(log_, "close key"); }

    bool queryValue(std::string_view name, QueryBuffer& buffer) override
    {
        // Copied before the value overwrites it, and also when the query fails.
        handed_.push_back(buffer);
        const auto found = values_.find(name);
        // A value longer than four bytes fails; a shorter one succeeds and leaves the buffer's
        // remaining bytes as the caller set them.
        if (found == values_.end() || found->second.size() > buffer.size())
            return false;
        std::copy(found->second.begin(), found->second.end(), buffer.begin());
        return true;
    }
    void setDword(std::string_view name, std::uint32_t value) override
    {
        logCall(log_, "set " + std::string(name));
        // Lowest byte first: 0x01020304 is stored as 04 03 02 01.
        values_[std::string(name)] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                                      static_cast<std::uint8_t>(value >> 16),
                                      static_cast<std::uint8_t>(value >> 24)};
    }

private:
    SettingsValues& values_;
    CallLog* log_;
    std::vector<QueryBuffer>& handed_;
};

class RecordingSettingsStore : public SettingsStore {
public:
    std::unique_ptr<SettingsKey> openForReading() override
    {
        logCall(log, "open key");
        if (!key)
            return nullptr;
        return std::make_unique<RecordingSettingsKey>(*key, log, handedBuffers);
    }
    std::unique_ptr<SettingsKey> createForWriting() override
    {
        logCall(log, "create key");
        if (failCreate)
            return nullptr;
        // An existing key keeps its values; a new one starts empty.
        if (!key)
            key.emplace();
        return std::make_unique<RecordingSettingsKey>(*key, log, handedBuffers);
    }

    // A stored REG_DWORD, as the fake writes it; none when the value or the key is missing.
    std::optional<std::uint32_t> dword(std::string_view name) const
    {
        if (!key)
            return std::nullopt;
        const auto found = key->find(name);
        // Stricter than queryValue, which accepts shorter values too.
        if (found == key->end() || found->second.size() != 4)
            return std::nullopt;
        const auto& b = found->second;
        // The top byte is made unsigned before the shift, because 0x80 or more moved up by 24 bits
        // exceeds int's positive range.
        return b[0] | b[1] << 8 | b[2] << 16 | static_cast<std::uint32_t>(b[3]) << 24;
    }

    std::optional<SettingsValues> key;
    bool failCreate = false;
    std::vector<QueryBuffer> handedBuffers; // every query's buffer as the caller handed it over
    CallLog* log = nullptr;
};

} // namespace kelvar
