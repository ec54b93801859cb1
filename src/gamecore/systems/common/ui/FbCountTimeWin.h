// "FbCountTimeWin": the time left in a dungeon as MM:SS (minutes within the
// hour and seconds), counting down once a second. One count-down at a time:
// while one runs a new time is ignored. The count-down ends at 0 (the label
// keeps "00:00") or when the window ends.
// Game thread only.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"

namespace engine {
class Text;
}
class Timer;

class FbCountTimeWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::FbCountTimeWin;
    static constexpr const char* kLayout = "common/fbCountTimeWin";
    // Opened by a dungeon's or an event scene's data as the scene is
    // entered: it waits for the loading screen to go.
    static constexpr SceneWait kSceneWait = SceneWait::WithScene;

    FbCountTimeWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                   std::any param);


    // Starts the count-down of the seconds left: the first tick runs at once
    // (300 shows 04:59). Without a time only a log line; while a count-down
    // runs nothing changes.
    void upDateInfo(std::optional<std::int64_t> fubenTime);
    void destroy() override;

    bool isCounting() const;
    std::int64_t value() const { return value_; }
    const std::shared_ptr<engine::Text>& label() const { return label_; }

private:
    void tick();

    std::shared_ptr<engine::Text> label_;
    Timer* timer_ = nullptr;
    std::int64_t value_ = 0;
};
