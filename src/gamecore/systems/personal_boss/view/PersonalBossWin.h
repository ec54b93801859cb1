// The personal boss's side panel "personalBossWin": the time left as
// minutes and seconds on the game clock ("text_cur_time"), the boss's
// health ("text_hp", "100%" at first) and the award of the boss fought,
// placed where the boss panel's reward button stands. The countdown and the
// slot are set once; a later (20, 55) leaves them (after the countdown has
// ended it starts a new one).
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <optional>

#include "common/helpers/Timer.h"
#include "common/ui/GUIWindow.h"

class BagSlot;
namespace engine {
class Text;
}  // namespace engine

class PersonalBossWin : public GUIWindow {
public:
    static constexpr const char* kLayout = "personal_boss/personalBossWin";
    // Opened by the boss information while the loading screen covers the
    // boss's scene, it shows with the scene, in the dungeon still.
    static constexpr SceneWait kSceneWait = SceneWait::InDungeon;
    static constexpr float kSlotScale = 0.8f;

    PersonalBossWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                    std::any param);
    static std::shared_ptr<PersonalBossWin> find();

    void destroy() override;

    void upDateInfo(std::optional<int> time, std::optional<int> key, std::optional<int> bossIndex);
    void upDateBossHp(std::optional<int> percent);

    bool countdownRunning() const { return !timer_.isIdle(); }
    const std::shared_ptr<BagSlot>& awardSlot() const { return slot_; }

private:
    std::shared_ptr<engine::Text> hp_, time_;
    std::shared_ptr<BagSlot> slot_;
    Timer timer_;
    int left_ = 0;
};
