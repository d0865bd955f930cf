// State files in memory, with writes that can be made to fail.
#pragma once

#include "platform/StateFiles.h"

#include <map>
#include <set>
#include <string>

namespace kelvar {

class FakeStateFiles : public StateFiles {
public:
    std::optional<std::string> read(std::string_view name) override
    {
        const auto found = files.find(name);
        return found == files.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    std::optional<std::string> write(std::string_view name, std::string_view bytes) override
    {
        ++writes[std::string(name)];
        if (failWrites || failing.contains(std::string(name)))
            return std::string(name) + ": No space left on device";
        files[std::string(name)] = std::string(bytes);
        return std::nullopt;
    }
    void remove(std::string_view name) override
    {
        if (const auto found = files.find(name); found != files.end())
            files.erase(found);
    }

    std::map<std::string, std::string, std::less<>> files;
    std::map<std::string, int> writes; // by name, failed ones too
    bool failWrites = false;
    std::set<std::string> failing; // names whose writes fail
};

} // namespace kelvar
