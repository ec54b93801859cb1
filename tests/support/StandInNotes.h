// What reached the parts of the client that are not built yet: each such
// stand-in notes the call ("Owner::operation" and its values) among the
// stand-in calls, and a test reads the notes made while this lives.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "outside/StandInCalls.h"

namespace testsupport {

class StandInNotes {
public:
    StandInNotes() { StandInCalls::clear(); }
    ~StandInNotes() { StandInCalls::clear(); }
    StandInNotes(const StandInNotes&) = delete;
    StandInNotes& operator=(const StandInNotes&) = delete;

    // How often exactly this note ("Owner::operation" with its values, if
    // any) was made.
    std::size_t count(std::string_view note) const {
        const auto all = StandInCalls::recent();
        return static_cast<std::size_t>(std::count(all.begin(), all.end(), note));
    }
    // How often "Owner::operation" was noted, whatever its values.
    std::size_t calls(std::string_view ownerAndOperation) const {
        std::size_t n = 0;
        for (const auto& note : StandInCalls::recent()) {
            if (note == ownerAndOperation ||
                (note.starts_with(ownerAndOperation) && note[ownerAndOperation.size()] == ' ')) {
                ++n;
            }
        }
        return n;
    }
    // The last note of "<owner> <operation>" with its values, none when none was made.
    std::optional<std::string> last(std::string_view ownerAndOperation) const {
        const auto all = StandInCalls::recent();
        for (auto it = all.rbegin(); it != all.rend(); ++it) {
            if (*it == ownerAndOperation ||
                (it->starts_with(ownerAndOperation) && (*it)[ownerAndOperation.size()] == ' ')) {
                return *it;
            }
        }
        return std::nullopt;
    }
    void clear() { StandInCalls::clear(); }
};

}  // namespace testsupport
