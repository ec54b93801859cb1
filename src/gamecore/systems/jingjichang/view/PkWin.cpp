/*
 * Runs the duel HUD from two timers and two one-shot callbacks. fightTimer_ first steps the big
 * opening digits and then, started again by updateTimeValue, the fight clock, so the two phases
 * cannot overlap; prepTimer_ runs the preparation digits on its own. startCountDown leads into the
 * digits after a short delay, while ShowUpdateTimeValue goes straight to the clock with a given
 * time. The hit-point bars follow hero property events once initView has filled both sides, and
 * read the opponent from pkModel. destroy has to stop all of this before the window goes, because
 * the callbacks hold a bare this.
 */
#include "gamecore/systems/jingjichang/view/PkWin.h"

#include <fmt/format.h>

#include <utility>

#include "common/helpers/Callback.h"
#include "common/helpers/CustomEvent.h"
#include "common/helpers/EngineGlobal.h"
#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/crossServerJJC/model/crossServerJJCmodel.h"
#include "gamecore/systems/fuben/model/FubenModel.h"
#include "gamecore/systems/jingjichang/config/ArenaConfig.h"
#include "gamecore/systems/jingjichang/model/pkModel.h"

PkWin::PkWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
             std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    timeLabel_ = requiredWidget<engine::Text>("timeLabel");
    countPanel_ = requiredWidget<engine::Widget>("countPanel");
    leftBar_ = requiredWidget<engine::LoadingBar>("leftHp");
    rightBar_ = requiredWidget<engine::LoadingBar>("rightHp");
    // The background takes no touches itself, so the HUD's root does not catch taps meant for the
    // fight beneath it.
    if (auto background = std::dynamic_pointer_cast<engine::Widget>(view)) background->setTouchEnabled(false);
    countPanel_->setVisible(false);
    for (const char* name : {"leftPoint_1", "leftPoint_2", "rightPoint_1", "rightPoint_2"}) {
        requiredWidget<engine::ImageView>(name)->setVisible(false);
    }
    fightTimer_ = &createTimer();
    prepTimer_ = &createTimer();
    startCB_ = &createCallback();
    bannerCB_ = &createCallback();
    // This event can arrive before initView has run; updateHp then returns early because filled_
    // is still false.
    heroProps_ = CustomEventHelper::listenEvent(CustomEvent::HeroPropChange, [this](engine::EventCustom*) { updateHp(); });
}

std::shared_ptr<PkWin> PkWin::find() {
    return std::dynamic_pointer_cast<PkWin>(UIManager::instance().find_window(kWindowName));
}

std::shared_ptr<PkWin> PkWin::findOrOpen() {
    if (auto win = find()) return win;
    return UIManager::instance().showWindowAs<PkWin>(kWindowName);
}

float PkWin::hpPercent(std::int64_t cur, std::int64_t max) {
    // A maximum of 0 is normal while the hero's values are unset, since updateHp passes 0 for
    // them; the test also prevents a division by zero.
    if (max <= 0) return 0.0f;
    // Dividing as integers would give 0 for any value below the maximum; as doubles, 250 of 1000
    // gives 25. The result is not clamped, so a current value above the maximum gives more than
    // 100.
    return static_cast<float>(static_cast<double>(cur) / static_cast<double>(max) * 100.0);
}

bool PkWin::fightCounting() const {
    // True during the opening digits as well as during the fight clock, because both use
    // fightTimer_.
    return fightTimer_ && !fightTimer_->isIdle();
}

const std::string& PkWin::timeText() const {
    return timeLabel_->getString();
}

void PkWin::startCountDown() {
    countPanel_->setVisible(true);
    // startScheduled_ is not cleared again, so repeated calls on the same window show the panel
    // and reset the label but schedule no second count.
    if (!startScheduled_) {
        startScheduled_ = true;
        startCB_->start(kStartDelay, [this](float) { startDownCountTimer(); });
    }
    timeLabel_->setString(Utils::second_to_24time_str2(ArenaConfig::get().pkTime, true));
}

void PkWin::fillSide(const char* side, const std::string& name, int level, std::int64_t fightValue, int iconId,
                     int sex) {
    // The side is the prefix of the widget names: "left" finds leftName, leftLevel, leftFight and
    // leftHead. A widget the layout lacks is skipped.
    const std::string s(side);
    if (auto t = seekWidgetByName<engine::Text>(s + "Name")) t->setString(name);
    if (auto t = seekWidgetByName<engine::Text>(s + "Level")) t->setString(fmt::format("Lv.{}", level));
    if (auto t = seekWidgetByName<engine::Text>(s + "Fight")) t->setString(std::to_string(fightValue));
    if (auto head = seekWidgetByName<engine::ImageView>(s + "Head")) {
        head->loadTexture(fmt::format("icon/head/head_{}_{}.png", iconId, sex));
    }
}

void PkWin::initView() {
    // Has to be set before the updateHp call below, which does nothing while it is false.
    filled_ = true;
    if (auto hero = EntityManager::instance().get_player_avatar()) {
        fillSide("left", hero->getName().value_or(""), hero->getLevel().value_or(0), hero->getFightValue().value_or(0),
                 hero->getIconId().value_or(0), hero->getSex());
    }
    const auto& o = pkModel::instance().opponent;
    fillSide("right", o.name, o.level, o.fightValue, o.iconId, o.sex);
    updateHp();
}

void PkWin::updateHp() {
    if (!filled_) return;
    auto hero = EntityManager::instance().get_player_avatar();
    // Without a hero neither bar moves, the opponent's included.
    if (!hero) return;
    leftBar_->setPercent(hpPercent(hero->getHp().value_or(0), hero->getMaxHp().value_or(0)));
    const auto& o = pkModel::instance().opponent;
    rightBar_->setPercent(hpPercent(o.curHp, o.maxHp));
}

void PkWin::ShowUpdateTimeValue(double seconds) {
    startTime_ = seconds;
    updateTimeValue();
}

void PkWin::startDownCountTimer() {
    const auto& conf = ArenaConfig::get();
    startTime_ = conf.pkTime;
    digit_ = conf.startTime;
    // A clock already running, for example one started by ShowUpdateTimeValue, is not interrupted
    // by the digits. The assignments above still happen, so a call during the digits sets them
    // back to the start without adding a timer.
    if (fightCounting()) return;
    // The first digit shows at once and the timer shows the rest. With a startTime of 3 the digits
    // are 3 now, then 2 and 1 on the next two ticks; the third tick finds 0 and starts the fight
    // clock.
    duelcounts::createCountDownAnimate(*view, digit_--);
    fightTimer_->start(1.0f, [this](float) {
        if (digit_ <= 0) {
            fightTimer_->stop();
            countPanel_->setVisible(false);
            // Starts the same timer again with the clock's callback, so nothing may follow it here
            // but the return.
            updateTimeValue();
            return;
        }
        duelcounts::createCountDownAnimate(*view, digit_--);
    });
}

void PkWin::updateTimeValue() {
    // Ends the opening digits or an earlier clock, whichever holds the timer, before the clock
    // takes it over.
    fightTimer_->stop();
    clock_.start(startTime_);
    timeLabel_->setString(Utils::second_to_24time_str2(startTime_, true));
    fightTimer_->start(1.0f, [this](float) {
        // An empty result means the time is up; the timer is stopped first so that updateTimeEnd
        // runs once per count.
        const auto left = clock_.tick();
        if (!left) {
            fightTimer_->stop();
            updateTimeEnd();
            return;
        }
        timeLabel_->setString(Utils::second_to_24time_str2(*left, true));
    });
}

void PkWin::updateTimeEnd() {
    auto& scenes = SceneManager::instance();
    auto& cross = crossServerJJCmodel::instance();
    // Both the dungeon and the scene must match; in any other duel the clock just stops at its
    // end.
    if (scenes.get_cur_fuben() == cross.getCrossServerFbId() && scenes.get_cur_scene() == cross.getCrossServerSceneId()) {
        FubenModel::requestExitFuben();
    }
}

void PkWin::endTime() {
    // Leaves the last time on the label and asks for no exit, as updateTimeEnd is reached only
    // from a tick.
    fightTimer_->stop();
}

void PkWin::startPrevDownCountTimer(int seconds, std::function<void()> onEnd) {
    // A new count replaces one still running, and the onEnd of the replaced count is then not
    // called.
    prepTimer_->stop();
    prepLeft_ = seconds;
    duelcounts::createCountDownAnimate(*view, prepLeft_--);
    prepTimer_->start(1.0f, [this, onEnd = std::move(onEnd)](float) {
        if (prepLeft_ <= 0) {
            prepTimer_->stop();
            countPanel_->setVisible(false);
            // Called after the timer is stopped and the panel hidden, so onEnd may show the panel
            // again. With 5 seconds the digits 5 to 1 are shown and onEnd runs on the fifth tick.
            if (onEnd) onEnd();
            return;
        }
        duelcounts::createCountDownAnimate(*view, prepLeft_--);
    });
}

void PkWin::ShowWinPoints(int mine, int enemy) {
    for (int i = 1; i <= 2; ++i) {
        auto left = requiredWidget<engine::ImageView>(fmt::format("leftPoint_{}", i));
        left->setVisible(true);
        // Points fill from number 1 upwards: with mine at 1, leftPoint_1 is won and leftPoint_2 is
        // not. Counts above 2 look the same as 2.
        left->loadTexture(i <= mine ? kPointWon : kPointNotWon);
        auto right = requiredWidget<engine::ImageView>(fmt::format("rightPoint_{}", i));
        right->setVisible(true);
        right->loadTexture(i <= enemy ? kPointWon : kPointNotWon);
    }
}

void PkWin::ShowCurHuiHeText(int round) {
    if (!banner_) {
        banner_ = engine::ImageView::create();
        banner_->setName(kBannerName);
        banner_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        // The position is computed on the screen and converted to the view's own space, since the
        // banner becomes a child of the view. On a screen 720 high its centre is at 624.
        banner_->setPosition(view->convertToNodeSpace(engine::Vec2(WIN_SIZE.width / 2, WIN_SIZE.height - kBannerTop)));
        view->addChild(banner_, duelcounts::kDigitZOrder);
    }
    banner_->loadTexture(fmt::format("ui/jingjichang/huihe_{}.png", round));
    banner_->setVisible(true);
    bannerCB_->start(kBannerSeconds, [this](float) {
        if (banner_) banner_->setVisible(false);
    });
}

void PkWin::destroy() {
    // The timers and callbacks use the view and its widgets, so they are stopped before the base
    // class takes the window down.
    fightTimer_->stop();
    prepTimer_->stop();
    startCB_->cancel();
    bannerCB_->cancel();
    heroProps_.reset();
    GUIWindow::destroy();
}
