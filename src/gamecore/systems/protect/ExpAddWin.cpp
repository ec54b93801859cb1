/*
 * Turns successive experience totals into a per-minute figure. The constructor takes the starting
 * experience; updateExp sets the starting second and then divides the whole gain since that start
 * by the time passed. An ordinary update leaves lastExp_ and an already set lastTime_ alone, so
 * the figure is a running average and not the latest gain.
 */
#include "gamecore/systems/protect/ExpAddWin.h"

#include <cmath>
#include <string>
#include <utility>

#include "common/ui/UIManager.h"
#include "common/utils/WallClock.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextAtlas.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"

namespace {

std::int64_t wallSecond() { return static_cast<std::int64_t>(std::floor(WallClock::now())); }

}  // namespace

ExpAddWin::ExpAddWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                     std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      figure_(requiredWidget<engine::TextAtlas>(kFigure)),
      mark_(requiredWidget<engine::Widget>(kWanMark)),
      second_(requiredWidget<engine::Widget>(kSecondPanel)) {
    auto background = requiredWidget<engine::Layout>(kBackground);
    background->setBackGroundColorOpacity(0);
    background->setTouchEnabled(false);
    auto panel = requiredWidget<engine::Widget>(kView);
    panel->setPositionY(engine::Director::instance().getVisibleSize().height * kViewHeightShare);
    figure_->setString("0");
    mark_->setVisible(false);
    second_->setVisible(false);
    if (const auto hero = EntityManager::instance().get_player_avatar())
        lastExp_ = hero->experience().getExp().value_or(0);
}

void ExpAddWin::updateExp(std::uint64_t curExp) {
    const std::int64_t now = wallSecond();
    if (curExp < lastExp_) {
        // A level-up: the experience counts from 0 again in the new level.
        lastExp_ = curExp;
        lastTime_ = now;
        return;
    }
    if (!lastTime_) lastTime_ = now;
    const std::int64_t t = now - *lastTime_;
    // Also covers a wall clock set back, and keeps a zero divisor out of the rate below.
    if (t <= 0) return;
    // A smaller curExp has already returned above, so this unsigned difference cannot wrap.
    const double gain = static_cast<double>(curExp - lastExp_);
    if (t > 60) second_->setVisible(true);
    // 45000 gained in 90 seconds is 30000 a minute, shown as 3 with the mark; 7500 in 90 seconds
    // is 5000, shown without it.
    double rate = gain / static_cast<double>(t) * 60.0;
    const bool wan = rate >= kWan;
    mark_->setVisible(wan);
    if (wan) rate /= kWan;
    figure_->setString(std::to_string(static_cast<long long>(std::floor(rate + 0.5))));
    // Measured after the new text is set, since the mark's place follows the figure's width.
    const float width = figure_->getContentSize().width;
    mark_->setAnchorPoint({0.0f, mark_->getAnchorPoint().y});
    mark_->setPositionX(figure_->getPositionX() + width * kMarkOffsetShare);
}
