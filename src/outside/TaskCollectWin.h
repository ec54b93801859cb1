// TaskCollectWin lies outside the client: the gathering bar the quest model
// shows next to a collectable. This stand-in has a view and keeps the entity
// it was given and whether a gathering runs.
// Game thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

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
    // Starts gathering the entity set last; nothing without one.
    void autoCollect() { collecting_ = entity_.has_value(); }

private:
    std::shared_ptr<engine::Layout> view_;
    std::optional<std::int64_t> entity_;
    bool collecting_ = false;
};
