// The three-realms in-dungeon panel "sanjieDataWin": the current stage's
// description, the first three players with their scores and the time spent.
// The clock starts at the first progress message's time and adds one second
// each second of the game clock from then on; later messages do not reset it.
// Closing the panel stops the clock.
// Game thread only.
#pragma once

#include <any>
#include <optional>
#include <vector>

#include "common/helpers/Timer.h"
#include "common/ui/GUIWindow.h"
#include "gamecore/systems/sanjie/model/SanjieModel.h"

namespace engine {
class Text;
class Widget;
}  // namespace engine

class SanjieDataWin : public GUIWindow {
public:
    static constexpr const char* kLayout = "sanjie/sanjieDataWin";
    static constexpr int kDescFont = 16;

    SanjieDataWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                  std::any param);
    static std::shared_ptr<SanjieDataWin> find();

    void updateData(int stage, int time, const std::vector<SanjieStageMember>& list);
    void destroy() override;

    // The seconds the clock shows; nothing before the first message.
    std::optional<int> clockSeconds() const { return clock_; }

private:
    engine::WidgetPtr desc_;
    std::shared_ptr<engine::Text> useTime_;
    std::shared_ptr<engine::Text> names_[3];
    std::shared_ptr<engine::Text> scores_[3];
    Timer hurtTimer_;
    std::optional<int> clock_;
};
