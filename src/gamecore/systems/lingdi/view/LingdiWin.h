// The territory map tab "lingdiWin", shown over the sect window's fifth tab:
// every spot with its owner and fruit mark, the own spot, the declared
// target and the number of declarers, the countdown to the war or to the
// next declaration period, and the sect's fruit with its award. Tapping a
// spot opens its popup ("lueduoWin").
// Game thread only.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "gamecore/systems/lingdi/model/LingdiViews.h"

namespace engine {
class Button;
class ImageView;
class Text;
}  // namespace engine
class BagSlot;

class LingdiWin : public GUIWindow, public LingdiViews {
public:
    static constexpr const char* kLayout = "lingdi/lingdiWin";
    static constexpr float kDotX = 93.0f;
    static constexpr float kDotY = 80.0f;

    LingdiWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
              std::any param);
    static std::shared_ptr<LingdiWin> find();

    void updateWinInfo(int mySceneId, int nextOccupySceneId, const std::map<int, LingdiOwner>& owners) override;
    void updateBattleNum(int sceneId, int count) override;
    void updateOccupy(int sceneId) override;
    void updateBattleTime() override;
    void updateYiguo(const FruitSummary& fruit) override;
    void updateRaiseBtn(int fruitPeriod) override;
    void updateRedFruitNotice() override;
    void setLuoduoBtnState(int sceneId, bool state) override;
    void updateLabelColor(const std::vector<FruitLabel>& labels) override;
    void updateLueduoBtnsNotice() override;

    std::optional<int> flag() const { return flag_; }
    // The map slot of a spot; nothing for a spot without one.
    engine::Widget* slotOf(int sceneId) const;

private:
    void fillMap(const std::map<int, LingdiOwner>& owners);
    void showDetail();
    void enterBattle();
    void openSpot(int sceneId, const engine::Widget& icon);
    void bindFruitButtons(bool haveFruit);

    int mySceneId_ = 0;
    std::optional<int> nextOccupySceneId_;
    std::optional<int> curOccupyId_;
    std::optional<int> flag_;
    std::map<int, engine::WidgetPtr> lingdiBtns_;
    std::map<int, std::shared_ptr<engine::ImageView>> lingdiIcons_;
    std::shared_ptr<engine::Text> battleNum_;
    std::shared_ptr<engine::Text> caption_;
    std::shared_ptr<engine::Text> timeText_;
    std::shared_ptr<engine::Text> fruitTime_;
    std::shared_ptr<engine::Button> fruitBtn_;
    std::shared_ptr<engine::Button> rankBtn_;
    engine::WidgetPtr itemRow_;
    // The sect fruit's award.
    std::vector<std::shared_ptr<BagSlot>> fruitSlots_;
};
