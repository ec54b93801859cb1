// The duel HUD "pkWin" of every one-against-one fight: both fighters with
// name, level, fight value, head and hit-point bar, the fight's remaining
// time on the game clock, the big digits of the pre-fight and preparation
// counts, the round points and the round banner. At the end of the fight
// timer inside the cross-server arena's fight the hero asks to leave the
// dungeon; elsewhere the server ends the fight. It closes when the hero is
// back in the field (pkModel::showMainWindow).
// Game thread only.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "common/helpers/CustomEventHelper.h"
#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/jingjichang/view/DuelCounts.h"

class Timer;
class Callback;
namespace engine {
class ImageView;
class LoadingBar;
class Text;
class Widget;
}  // namespace engine

class PkWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::pkWin;
    static constexpr const char* kLayoutPath = "csd/jingjichang/pkWin";
    static constexpr float kStartDelay = 0.2f;
    static constexpr float kBannerSeconds = 5.0f;
    // The round banner's centre below the top of the screen: under the
    // fight clock (its foot 60 below the top) and above the hero's buffs
    // (from 126 below), clear of the dungeon-name banner that a fight area
    // shows over its first seconds (from 170 below the top).
    static constexpr float kBannerTop = 96.0f;
    static constexpr const char* kPointWon = "ui/jingjichang/point_1.png";
    static constexpr const char* kPointNotWon = "ui/jingjichang/point_4.png";
    static constexpr const char* kBannerName = "huiheBanner";

    PkWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
          std::any param);

    static std::shared_ptr<PkWin> find();
    // The open duel HUD, or a newly opened one (registered first when needed).
    static std::shared_ptr<PkWin> findOrOpen();
    // A bar's percent: 0 for a maximum of 0 or less, else current / maximum x 100.
    static float hpPercent(std::int64_t cur, std::int64_t max);

    // Shows the count panel and, the first time on this window, the 3-2-1
    // 0.2 s later; the time label shows the duel's length.
    void startCountDown();
    void initView();
    void updateHp();
    // (Re)starts the fight timer from `seconds`.
    void ShowUpdateTimeValue(double seconds);
    void ShowWinPoints(int mine, int enemy);
    void ShowCurHuiHeText(int round);
    void startPrevDownCountTimer(int seconds, std::function<void()> onEnd = {});
    void startDownCountTimer();
    void updateTimeValue();
    void updateTimeEnd();
    void endTime();
    void destroy() override;

    bool fightCounting() const;
    const std::string& timeText() const;
    std::shared_ptr<engine::ImageView> banner() const { return banner_; }
    std::shared_ptr<engine::LoadingBar> bar(bool mine) const { return mine ? leftBar_ : rightBar_; }

private:
    void fillSide(const char* side, const std::string& name, int level, std::int64_t fightValue, int iconId, int sex);

    std::shared_ptr<engine::Text> timeLabel_;
    std::shared_ptr<engine::Widget> countPanel_;
    std::shared_ptr<engine::LoadingBar> leftBar_;
    std::shared_ptr<engine::LoadingBar> rightBar_;
    std::shared_ptr<engine::ImageView> banner_;
    Timer* fightTimer_ = nullptr;
    Timer* prepTimer_ = nullptr;
    Callback* startCB_ = nullptr;
    Callback* bannerCB_ = nullptr;
    bool startScheduled_ = false;
    bool filled_ = false;
    ClockCount clock_;
    double startTime_ = 0.0;
    int digit_ = 0;
    int prepLeft_ = 0;
    EventListenerHandle heroProps_;
};
