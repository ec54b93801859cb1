// The idle hunt window "guaJiWin": the map, place and name of a monster
// chosen for the hero's level, two bars of the hunting kill count (the
// first up to the count where gains are reduced, the second, yellow, from
// there to the count where they stop) with the state text "极佳", "缓慢" or
// "停止"; the go button runs the hero there to hunt it, the group button
// leads to the group window once group dungeons are open.
//
// A level without a row leaves the monster lines empty and the go button
// does nothing.
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "common/ui/GUIWindow.h"
#include "gamecore/systems/guaji/config/GuaJiConfig.h"

namespace engine {
class LoadingBar;
class Text;
}  // namespace engine

class GuaJiWin : public GUIWindow {
public:
    static constexpr const char* kLayout = "guaji/guaJiWin";

    struct Bars {
        float first = 0;
        float second = 0;
        const char* state = "";
    };

    GuaJiWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
             std::any param);
    static std::shared_ptr<GuaJiWin> find();

    void setData(int count);
    // The bars and state of a kill count between thresholds A and B.
    static Bars barsFor(int count, int a, int b);

    const std::optional<GuaJiConfig::Choice>& choice() const { return choice_; }

private:
    void go();
    void group();

    int a_ = 0;
    int b_ = 0;
    std::optional<GuaJiConfig::Choice> choice_;
    std::shared_ptr<engine::LoadingBar> bar1_, bar2_;
    std::shared_ptr<engine::Text> state_, count_;
};
