// The loot-roll window "rollAwardWin": the offers of the group's loot roll,
// shown plainly. The current offer (the oldest still open) shows its item,
// the seconds left to roll, the name the server gives with it, the highest
// roll so far and the player's own roll; "掷点" rolls (choice 1) and "放弃"
// passes (choice 0), both through the drop model's reqRoll. The item won is
// shown on its own line. An offer leaves when it expires; the window hides
// itself when none is left.
// Game thread only.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/scene/SceneDropModel.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class RollAwardWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::rollAwardWin;
    static constexpr const char* kLayout = "fuben/rollAwardWin";
    static constexpr int kChoiceRoll = 1;
    static constexpr int kChoicePass = 0;

    RollAwardWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                 std::any param);

    // A new offer, or the new state of an offer already shown (same handle).
    void setRollPanel(const SceneDropModel::RollOffer& offer);
    // The player's own roll for the offer.
    void updateMyPoint(std::int64_t handle, std::int32_t roll);
    // The item won.
    using GUIWindow::setData;
    void setData(const SceneDropModel::ItemStruct& item);
    // The offer expired.
    void removeInfo(std::int64_t handle);
    // The player's choice for the current offer.
    void reqRoll(int choice);

    const std::vector<SceneDropModel::RollOffer>& offers() const { return offers_; }
    const std::shared_ptr<engine::Text>& itemText() const { return item_; }
    const std::shared_ptr<engine::Text>& countdownText() const { return countdown_; }
    const std::shared_ptr<engine::Text>& playerText() const { return player_; }
    const std::shared_ptr<engine::Text>& pointText() const { return points_; }
    const std::shared_ptr<engine::Text>& rewardText() const { return reward_; }

private:
    void showCurrent();
    void tick();

    std::vector<SceneDropModel::RollOffer> offers_;
    std::shared_ptr<engine::Text> item_;
    std::shared_ptr<engine::Text> countdown_;
    std::shared_ptr<engine::Text> player_;
    std::shared_ptr<engine::Text> points_;
    std::shared_ptr<engine::Text> reward_;
    std::shared_ptr<engine::Button> roll_;
    std::shared_ptr<engine::Button> pass_;
    Timer* countdownTimer_ = nullptr;
};
