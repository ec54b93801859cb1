/*
 * Drives a summary node that reveals a run's awards step by step, and a side record that counts
 * down between progress messages. Either update method of the summary fills its panel, then
 * reaches finish() directly or through reveal() once the last award is out. Only finish() unlocks
 * the tap that leaves the dungeon, so every path of a filled form has to end there. The summary's
 * callbacks capture the node itself and are cut off in destroy(), while the record's buttons look
 * their window up at each click.
 */
#include "gamecore/systems/fuben/view/FubenResultWin.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/fuben/config/ExpFubenConfig.h"
#include "gamecore/systems/fuben/model/FubenModel.h"
#include "gamecore/systems/jinjiefuben/config/StageFbConfig.h"
#include "gamecore/systems/jinjiefuben/model/JinjieFubenModel.h"
#include "gamecore/systems/result/view/ResultWin.h"

namespace {

template <typename T = engine::Widget>
std::shared_ptr<T> part(const engine::NodePtr& root, std::string_view name) {
    return engine::seekWidgetByName<T>(root.get(), name);
}

void setText(const engine::NodePtr& root, std::string_view name, const std::string& value) {
    if (auto t = part<engine::Text>(root, name)) t->setString(value);
}

// Hides the result screen only when it is open; the exit request goes out either way.
void leaveDungeon() {
    auto& ui = UIManager::instance();
    if (ui.find_window(ResultWin::kWindowName)) ui.hide_window(ResultWin::kWindowName);
    FubenModel::requestExitFuben();
}

std::string minutesSeconds(std::int64_t seconds) {
    // Negative input reads "00:00". Minutes are not split into hours: 125 gives "02:05" and 3725
    // gives "62:05".
    seconds = std::max<std::int64_t>(seconds, 0);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace

// ---- the summary node ----

std::shared_ptr<FubenResultWin> FubenResultWin::create(engine::Widget& host) {
    auto node = UIPanel::create<FubenResultWin>(kLayout);
    // The host takes the view, but the returned pointer owns the node: whoever drops it stops the
    // timers and the buttons, so it must be kept as long as the summary is in use.
    if (node) host.addChild(node->view);
    return node;
}

FubenResultWin::FubenResultWin(engine::NodePtr root)
    : ResultNode(std::move(root)), awardTimer_(Timer::create()), continueTimer_(Timer::create()) {
    if (auto panel = part(view, "bgPanel")) {
        // Locked until finish(), so a tap cannot leave while the awards are still appearing.
        panel->setTouchEnabled(false);
        panel->addClickEventListener([this](engine::Widget*) { tap(); });
    }
    // Both forms start hidden; the update method that is called shows its own.
    for (const char* name : {"expPanel", "jinjiePanel"}) {
        if (auto p = part(view, name)) p->setVisible(false);
    }
}

FubenResultWin::~FubenResultWin() {
    // Covers an owner that never called destroy(): the timers and listeners hold a bare `this` and
    // must not outlive the node.
    destroy();
}

void FubenResultWin::finish() {
    finished_ = true;
    if (auto panel = part(view, "bgPanel")) panel->setTouchEnabled(true);
    // The result screen may never have been opened, so it is closed only when found.
    if (auto win = ResultWin::find()) win->close();
}

void FubenResultWin::tap() {
    if (!finished_) return;
    leaveDungeon();
}

void FubenResultWin::reveal(std::vector<AwardRecord> awards, engine::Widget& row, float firstX) {
    // The views live in the row and their slots in slots_, so both are emptied before a new set is
    // built.
    row.removeAllChildren();
    slots_.clear();
    const float y = row.getContentSize().height / 2.0f;
    for (std::size_t i = 0; i < awards.size(); ++i) {
        auto slot = BagSlot::create();
        slot->setAwardData(awards[i]);
        slot->view->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        // Slots are centred on their positions, 110 px apart: with a first x of 55 they stand at
        // 55, 165 and 275.
        slot->view->setPosition(engine::Vec2(firstX + kSlotGap * static_cast<float>(i), y));
        slot->view->setVisible(false);
        row.addChild(slot->view);
        slots_.push_back(std::move(slot));
    }
    shown_ = 0;
    if (slots_.empty()) {
        // Without awards the timer would have nothing to show, so the node finishes at once.
        finish();
        return;
    }
    // After the panel's slide the slots grow in one by one.
    awardTimer_->start_with_delay(
        kRevealStep,
        [this](float) {
            // The end is tested before a slot is shown, so finishing takes one tick more than
            // there are slots: with three awards, ticks 1 to 3 reveal them and tick 4 unlocks the
            // panel.
            if (shown_ >= slots_.size()) {
                awardTimer_->stop();
                finish();
                return;
            }
            auto& slotView = slots_[shown_++]->view;
            slotView->setVisible(true);
            // Scaled to nothing first, so the action grows the slot from 0 to full size.
            slotView->setScale(0.0f);
            slotView->runAction(engine::ScaleTo::create(kGrowSeconds, 1.0f));
        },
        kSlideSeconds);
}

void FubenResultWin::updateResultData(int reason, std::int64_t exp, std::int64_t /*damage*/, int waves, int passTime,
                                      int modeId) {
    auto panel = part(view, "expPanel");
    if (!panel) return;
    panel->setVisible(true);
    setText(view, "expValue", std::to_string(exp));
    setText(view, "waveValue", std::to_string(waves));
    const auto centre = view->getContentSize();
    // Reason 3 shows the defeat effect and no awards; the form is finished straight away.
    if (reason == 3) {
        EffectManage::playUIEffect(view.get(), kFailEffect, centre.width / 2.0f, centre.height);
        setText(view, "passTime", kNotPassed);
        finish();
        return;
    }
    // Whatever is neither 2 nor 3 reads as a time-out, without effect or awards.
    if (reason != 2) {
        setText(view, "passTime", kTimedOut);
        finish();
        return;
    }
    setText(view, "passTime", minutesSeconds(ExpFubenConfig::getFbTime() - passTime));
    EffectManage::playUIEffect(view.get(), kWinEffect, centre.width / 2.0f, centre.height);
    // Runs for the same 0.3 s that reveal() waits before its slots.
    panel->runAction(engine::MoveBy::create(kSlideSeconds, engine::Vec2(kExpSlide, 0.0f)));
    if (auto row = part(view, "awardPanel")) {
        // The mode arrives counted from 0 while the award table counts from 1, so mode 0 reads the
        // awards of mode 1.
        reveal(ExpFubenConfig::getAwardByMode(modeId + 1), *row, kExpFirstX);
    } else {
        // Without a row to fill, nothing else would unlock the panel.
        finish();
    }
}

std::optional<int> FubenResultWin::nextDungeon() {
    // The lowest index wins, and a dungeon missing from the counts is passed over like one with
    // none left. If 1 is disabled, 2 has 0 left and 3 has 2 left, the answer is 3.
    const auto& left = JinjieFubenModel::instance().getTotalLeftCount();
    for (int index = 1; index <= JinjieFubenModel::kDungeons; ++index) {
        const auto it = left.find(index);
        if (JinjieFubenModel::isEnabled(index) && it != left.end() && it->second > 0) return index;
    }
    return std::nullopt;
}

void FubenResultWin::updateJinjieFubenResult(int index, int /*difficulty*/, int /*kills*/, int passTime) {
    auto panel = part(view, "jinjiePanel");
    if (!panel) return;
    panel->setVisible(true);
    auto exitBtn = part<engine::Button>(view, "exitBtn");
    auto continueBtn = part<engine::Button>(view, "continueBtn");
    const auto centre = view->getContentSize();
    // A pass time of 0 stands for a failed run: both buttons go, which leaves the panel's tap as
    // the way out.
    if (passTime == 0) {
        if (exitBtn) exitBtn->setVisible(false);
        if (continueBtn) continueBtn->setVisible(false);
        setText(view, "jjPassTime", kNotPassed);
        EffectManage::playUIEffect(view.get(), kFailEffect, centre.width / 2.0f, centre.height);
        finish();
        return;
    }
    EffectManage::playUIEffect(view.get(), kWinEffect, centre.width / 2.0f, centre.height);
    setText(view, "jjPassTime", Utils::formatTime(passTime));
    if (exitBtn) exitBtn->addClickEventListener([this](engine::Widget*) { pressExit(); });
    if (continueBtn) {
        continueBtn->addClickEventListener([this](engine::Widget*) { pressContinue(); });
        // During this instruction the button is disabled and no countdown starts, so the node
        // never continues by itself.
        if (Instruction::instance().isRideFubenInstruction()) {
            continueBtn->setEnabled(false);
        } else {
            // The caption changes from the first tick on: it reads 5s after one second and 1s
            // after five, and the sixth tick presses the button.
            continueLeft_ = kContinueSeconds;
            // A plain pointer is enough here: the button belongs to the view, and destroy() stops
            // the timer that uses it.
            engine::Button* button = continueBtn.get();
            continueTimer_->start(1.0f, [this, button](float) {
                --continueLeft_;
                if (continueLeft_ <= 0) {
                    continueTimer_->stop();
                    pressContinue();
                    return;
                }
                button->setTitleText(std::string(kContinue) + "(" + std::to_string(continueLeft_) + "s)");
            });
        }
    }
    auto hero = EntityManager::instance().get_player_avatar();
    // Without a hero the level stays empty and is passed on as such.
    const auto level = hero ? hero->getLevel() : std::nullopt;
    if (auto row = part(view, "jjAwardPanel")) {
        reveal(StageFbConfig::getAwardsByConds(index, level), *row, kJinjieFirstX);
    } else {
        finish();
    }
}

void FubenResultWin::pressExit() {
    // Stopped first, or the countdown could still press continue after the player chose to exit.
    continueTimer_->stop();
    leaveDungeon();
}

void FubenResultWin::pressContinue() {
    continueTimer_->stop();
    // The exit request goes out before the entry request. When no dungeon qualifies, continue does
    // the same as exit.
    leaveDungeon();
    if (const auto next = nextDungeon()) JinjieFubenModel::instance().requestEnterFuben(*next);
}

void FubenResultWin::destroy() {
    awardTimer_->stop();
    continueTimer_->stop();
    // The view may outlive the node: its handlers must not reach it.
    for (const char* name : {"bgPanel", "exitBtn", "continueBtn"}) {
        if (auto w = part(view, name)) w->releaseListeners();
    }
}

// ---- the side record ----

FubenDataRecord::FubenDataRecord(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                 engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    // One timer serves the record for its whole life; each refresh() starts it again with the new
    // time.
    clock_ = &createTimer();
    requiredWidget<engine::Button>("arrowBtn")->addClickEventListener([](engine::Widget*) {
        if (auto win = find()) win->slide();
    });
    requiredWidget<engine::Button>("exitBtn")->addClickEventListener([](engine::Widget*) {
        if (auto win = find()) win->askExit();
    });
    refresh();
}

std::shared_ptr<FubenDataRecord> FubenDataRecord::find() {
    return std::dynamic_pointer_cast<FubenDataRecord>(UIManager::instance().find_window(kWindowName));
}

void FubenDataRecord::refresh() {
    // Before the first progress message every value reads 0.
    const auto& progress = FubenModel::instance().getBattleInfoUpdateResponse();
    const int wave = progress ? progress->wave : 0;
    const int waveTotal = ExpFubenConfig::getMonsterWaveByIndex(wave).value_or(0);
    const int waveKills = progress ? progress->waveKills : 0;
    // Clamped, as the kills may exceed the table's total. With 20 monsters and 5 kills the text
    // reads 15/20 and the bar 75 percent.
    const int left = std::max(0, waveTotal - waveKills);
    requiredWidget<engine::Text>("waveText")
        ->setString("第" + std::to_string(wave) + "/" + std::to_string(ExpFubenConfig::getTotalWave()) + "波");
    requiredWidget<engine::Text>("monsterText")->setString(std::to_string(left) + "/" + std::to_string(waveTotal));
    // A wave without monsters shows an empty bar.
    const float share = waveTotal > 0 ? 100.0f * static_cast<float>(left) / static_cast<float>(waveTotal) : 0.0f;
    requiredWidget<engine::LoadingBar>("monsterBar")->setPercent(share);
    requiredWidget<engine::Text>("killText")->setString(std::to_string(progress ? progress->totalKills : 0));
    requiredWidget<engine::Text>("expText")->setString(std::to_string(progress ? progress->exp : 0));
    seconds_ = progress ? progress->secondsLeft : 0;
    showClock();
    clock_->start(1.0f, [this](float) {
        // Counts locally until the next refresh() replaces the value, and rests at 0 rather than
        // going below.
        if (seconds_ > 0) --seconds_;
        showClock();
    });
}

void FubenDataRecord::showClock() {
    requiredWidget<engine::Text>("timeText")->setString(minutesSeconds(seconds_));
}

void FubenDataRecord::slide() {
    auto panel = requiredWidget<engine::Widget>("recordPanel");
    auto arrow = requiredWidget<engine::Widget>("arrowBtn");
    // Out is to the left, back is to the right. The flag flips at once, not when the move ends, so
    // a quick second press already starts the way back, and the two relative offsets cancel.
    const float dx = out_ ? kSlide : -kSlide;
    out_ = !out_;
    for (const auto& w : {panel, arrow}) w->runAction(engine::MoveBy::create(kSlideSeconds, engine::Vec2(dx, 0.0f)));
}

void FubenDataRecord::askExit() {
    Popup::Args args;
    args.content = kExitQuestion;
    args.btnNum = 2;
    args.txtTitle = "提示";
    // Only the confirm button gets a handler here. The record may have closed while the question
    // was open, hence the lookup before hiding it.
    Popup::open(std::move(args))->setOkBtnClickedCallback([] {
        FubenModel::requestExitFuben();
        auto& ui = UIManager::instance();
        if (ui.find_window(kWindowName)) ui.hide_window(kWindowName);
    });
}

void FubenDataRecord::destroy() {
    // The clock's callback uses this window's widgets, so it stops before the base class takes the
    // window down.
    clock_->stop();
    GUIWindow::destroy();
}
