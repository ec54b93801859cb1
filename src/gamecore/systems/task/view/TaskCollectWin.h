// TaskCollectWin lies outside the client: the gathering bar the quest model
// shows next to a collectable. This stand-in has a view and keeps the entity
// it was given, whether a gathering runs and the time of the last started one;
// a finished gathering is noted among the stand-in calls. Starting a gathering sends the collect request with the
// collectable's handle.
// Game thread only.
// stand-in: outside
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "outside/StandInCalls.h"

namespace engine {
class Layout;
}  // namespace engine

class TaskCollectWin {
public:
    TaskCollectWin();

    const std::shared_ptr<engine::Layout>& view() const { return view_; }
    // The collectable entity's handle.
    void setData(std::int64_t entityHandle) { entity_ = entityHandle; }
    const std::optional<std::int64_t>& entity() const { return entity_; }
    bool isCollecting() const { return collecting_; }
    void stopCollect() { collecting_ = false; }
    // Starts gathering the entity set last (the collect request goes out);
    // nothing without one.
    void autoCollect();
    // The server started the gathering: its progress shows for `time`.
    void startCollect(int time) {
        collecting_ = true;
        time_ = time;
    }
    // The server finished it.
    void finishCollect() {
        collecting_ = false;
        StandInCalls::note("TaskCollectWin::finishCollect");
    }
    const std::optional<int>& collectTime() const { return time_; }

private:
    std::shared_ptr<engine::Layout> view_;
    std::optional<std::int64_t> entity_;
    bool collecting_ = false;
    std::optional<int> time_;
};
