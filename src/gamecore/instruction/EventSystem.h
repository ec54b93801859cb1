// The guide's event system: the events that start and advance the guide
// steps. For now it holds the least: its start, whose body runs once per run
// of the application, and the posting of events. The guide's feature
// completes it with the actions its configuration lists per event.
// Game thread only.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "gamecore/model/ModelSingleton.h"

class EventSystem : public ModelSingleton<EventSystem> {
public:
    // One event as it was posted: its id ("openSystem", ...) and sub id
    // (for "openSystem" the feature id).
    struct Posted {
        std::string event;
        int subId = 0;
        bool operator==(const Posted&) const = default;
    };

    void init() {
        if (started_) return;
        started_ = true;
    }
    bool isStarted() const { return started_; }

    // Runs the guide actions configured for the event and sub id and answers
    // whether any ran. No guide actions are configured yet, so none runs;
    // the event is kept, in order, for the guide that comes with its feature.
    bool postEvent(std::string_view event, int subId) {
        if (posted_.size() >= kKeptEvents) posted_.erase(posted_.begin());
        posted_.push_back({std::string(event), subId});
        return false;
    }
    // How many of the latest events are kept: a server that keeps sending
    // openings does not grow the record without end.
    static constexpr std::size_t kKeptEvents = 64;
    // The latest events posted (at most kKeptEvents), oldest first.
    const std::vector<Posted>& posted() const { return posted_; }

    // Whether the guide has actions configured for the event and sub id; none
    // are configured yet.
    bool isHaveEvent(std::string_view /*event*/, int /*subId*/) const { return false; }

    // Forgets the events posted so far (tests); the start stays as it is.
    void resetForTests() { posted_.clear(); }

private:
    friend ModelSingleton;
    EventSystem() = default;
    bool started_ = false;
    std::vector<Posted> posted_;
};
