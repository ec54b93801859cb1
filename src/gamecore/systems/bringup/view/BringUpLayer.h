// The rearing page, the first tab of "BringUpWin". Without a child it offers
// adoption of a son or a daughter (free from the bond grade of the adoption
// table, else for its gold price). With a child it shows the shown grade in
// digits, the stage attributes and their gains, the fight value, the stars,
// the child figure or the infant effect, the blessing bar and the growth
// material, and it advances the grade by hand or every 0.4 s (with optional
// auto-buy). It sends the child to fight or back, shows and changes the three
// pieces of child equipment, the joint skill and the look's skill, and opens
// the looks window. The child model's replies call its refresh operations.
// Game thread only.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "gamecore/systems/bringup/view/AutoAdvance.h"
#include "gamecore/systems/marry/view/MarryPage.h"

namespace engine {
class Button;
class ImageView;
class LoadingBar;
class Text;
}  // namespace engine

class BagSlot;
class Timer;

class BringUpLayer : public MarryPage {
public:
    static constexpr const char* kLayout = "csd/bring_up/bring_up_layer";
    static constexpr float kAutoInterval = 0.4f;
    static constexpr const char* kAutoOff = "自动养育";
    static constexpr const char* kAutoOn = "停止自动";

    explicit BringUpLayer(std::string windowName);
    ~BringUpLayer() override;

    void update() override {}
    void onHide() override { stopAutoBringUp(); }
    void destroy() override;

    // ---- refreshes of the child model's replies ----
    void flushWinDataByChildGrade(int grade);
    void flushChildModel(int modelId);
    void flushChildPanelShow();
    void flushEquipList();
    void flushGoFightBtn();
    void flushCurBless(int curBless, std::optional<int> addBless = std::nullopt,
                       std::optional<int> state = std::nullopt);
    void flushClothesSkill(int skillId, int skillLevel);
    void flushHeihgtEquipList();
    void flushMaterialCountAndRedPoint();
    void flushClothesRedPoint();

    // ---- the player's taps ----
    void clickAdopt(int sex);
    void advanceOnce();
    void clickAutoBringUp();
    void clickAutoBuy();
    void clickGoFight();
    void clickEquipSlot(int slot);
    void clickWearArrow(int slot);
    void clickJointSkill();
    void clickLookSkill();
    void stopAutoBringUp();
    void updateYuanbao();

    // ---- what the page shows: the auto bring-up and auto buy, the grade drawn, the lit stars ----
    bool isAutoBringUp() const { return auto_.running(); }
    bool isAutoBuy() const { return isAutoBuy_; }
    int drawnGrade() const { return childGrade_; }
    int litStars() const;

private:
    void initNoChildPanel();
    void initChildPanel();
    void initUpStepPanel();
    void showInfant(int age);

    int childGrade_ = 0;
    bool isAutoBuy_ = false;
    AutoAdvance auto_{kAutoInterval, kAutoOn, kAutoOff};
    int skillId_ = 0;
    std::array<engine::Vec2, 2> agePos_{};
    std::array<std::shared_ptr<BagSlot>, 3> equipSlots_;
    std::shared_ptr<BagSlot> materialSlot_;
};
