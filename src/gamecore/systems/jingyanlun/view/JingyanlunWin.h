// The experience wheel window "jingyanlunWin": the wheel level with its
// attributes, fight value and experience bonus, what the next level adds and
// how it unlocks, the claims left, the water gauge with the countdown under it,
// the next claim's experience and price, and the wheel's figure. Its three
// controls: close, claim, and the level button (activate, or go to the tower).
//
// The window never opens itself: a data reply the player asked for opens and
// fills it (jingyanlunmodel::receiveJingyanlunData); the model drives it after
// that. The countdown is the model's and moves this window's label and gauge.
// Game thread only.
#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"

namespace engine {
class Button;
class ImageView;
class Layout;
class Text;
class Widget;
}  // namespace engine

class CsbFileEffect;

class JingyanlunWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::jingyanlunWin;
    static constexpr const char* kLayoutPath = "jingyanlun/jingyanlunWin";
    static constexpr const char* kClaimable = "可领取";
    static constexpr const char* kUsedUp = "已领取完";
    static constexpr const char* kTop = "已达上限";
    static constexpr const char* kNotYet = "尚不能领取";
    // The gauge's round vessel (a clipping node in "Image_solt") and its disc.
    static constexpr const char* kGaugeVessel = "Gauge_vessel";
    static constexpr const char* kGaugeDisc = "ui/jingyanlun/gauge_disc.png";
    // The looping light of the water and the rolling crest of its surface.
    static constexpr const char* kWaterEffect = "frame_res/csb/effect/701/act_all.csb";
    static constexpr const char* kWaterTimeline = "701_0";
    static constexpr float kWaterScale = 0.93f;
    static constexpr const char* kSurfaceEffect = "frame_res/csb/effect/702/act_all.csb";
    static constexpr const char* kSurfaceTimeline = "702_0";
    static constexpr float kSurfaceScaleX = 0.65f;
    // The level button's modes.
    static constexpr int kNone = 0;
    static constexpr int kActivate = 1;
    static constexpr int kTower = 2;

    JingyanlunWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                  std::any param);
    static JingyanlunWin* find();

    void destroy() override;

    void updateViewData(int level, int time, int floor, int used);
    void updateLevel(int level);
    void setIsCanLingqu(bool flag);
    void updatecishu(int used, int time);
    void huanhuaSuccess(std::uint32_t id);

    // The controls' actions.
    void onClose();
    void onLingqu();
    void onShengji();

    int shownLevel() const { return level_; }
    int cishu() const { return cishu_; }
    int buttonMode() const { return type_; }
    bool canClaim() const { return isCanLingqu_; }
    const std::shared_ptr<CsbFileEffect>& waterEffect() const { return waterEffect_; }
    const std::shared_ptr<CsbFileEffect>& surfaceEffect() const { return surfaceEffect_; }

private:
    int claimsLeft() const;
    void setWait(int time);
    void fillLevelPage();
    // The next level's activation condition (the tower floor it asks) and what the level button does:
    // activate or go to the tower.
    void showNextCondition(int activeConds);
    void showMaxState();
    void writeClaims();
    void showPrice();
    void showClaimButton();
    void rebuildFigure();
    void setLevelLabels();

    int level_ = 1;
    int cishu_ = 0;
    int WDtiaojian_ = 0;
    int type_ = kNone;
    bool isCanLingqu_ = false;
    int vip_ = 0;

    std::shared_ptr<engine::Text> tLevel_, tFight_, tHp_, tAttack_, tDefence_, tNextHp_, tNextAttack_, tNextDefence_,
        tBasic_, tNext_, tCondition_, tNumber_, tTime_, tMoney_, tExp_;
    std::shared_ptr<engine::ImageView> moneyIcon_, notice_;
    std::shared_ptr<engine::Button> lingqu_, shengji_;
    std::shared_ptr<engine::Widget> figureHolder_;
    std::shared_ptr<engine::Node> mask_, wave_;
    std::shared_ptr<CsbFileEffect> waterEffect_, surfaceEffect_;
};
