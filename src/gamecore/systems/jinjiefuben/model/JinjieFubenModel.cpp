/*
 * Turns the server's replies about the dungeons into stored counts, totals and window updates, and
 * sends the requests behind them. A count reply goes through onCounts into maps keyed by dungeon
 * index, from which recomputeTotals derives the two sums that the static getters return. An entry
 * reply starts a run record in lastResult_; the result reply completes it and builds the result
 * screen, whose buttons and one-second timer end in leaveResult. From there continueTarget picks
 * the next dungeon out of the same maps, so its choice is as fresh as the last count reply.
 */
#include "gamecore/systems/jinjiefuben/model/JinjieFubenModel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/activity/model/activitymodel.h"
#include "gamecore/systems/fuben/model/FubenModel.h"
#include "gamecore/systems/fuben/view/FubenResultWin.h"
#include "gamecore/systems/jinjiefuben/config/StageFbConfig.h"
#include "gamecore/systems/jinjiefuben/view/JinjieFubenWin.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/view/BattleInfoNode.h"
#include "gamecore/systems/result/view/ResultWin.h"

namespace {

// Empty without a hero and also for a hero whose level is not set.
std::optional<int> heroLevel() {
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero) return std::nullopt;
    return hero->getLevel();
}

// Sort key of continueTarget. A dungeon without a level in the table counts as 0 and so sorts
// ahead of those with a positive level.
int firstOpenLevel(int index) {
    return StageFbConfig::getFbOpenLevel(index).value_or(0);
}

}  // namespace

// A bought reset is answered in the same shape as a count query, so 125 and 126 share one handler
// and refresh the same maps.
void JinjieFubenModel::initJinjieFubenProtocol() {
    PacketDispatcher::register_protocol_callback(172, 125, &JinjieFubenModel::onCounts);
    PacketDispatcher::register_protocol_callback(172, 126, &JinjieFubenModel::onCounts);
    PacketDispatcher::register_protocol_callback(172, 127, &JinjieFubenModel::onEnterReply);
    PacketDispatcher::register_protocol_callback(172, 128, &JinjieFubenModel::onResult);
    PacketDispatcher::register_protocol_callback(172, 202, &JinjieFubenModel::onGoalProgress);
}

std::optional<int> JinjieFubenModel::sysIdOf(int index) {
    // Indices start at 1 and the array at 0, so index 1 reads slot 0 and index 7 slot 6. The check
    // has to come first: index 0 would turn into a huge unsigned position.
    if (index < 1 || index > kDungeons) return std::nullopt;
    return kSysIds[static_cast<std::size_t>(index - 1)];
}

bool JinjieFubenModel::isEnabled(int index) {
    const auto id = sysIdOf(index);
    return id && GameSysModel::instance().isSysEnabled(*id);
}

void JinjieFubenModel::onCounts(const ProtocolArgs& args) {
    auto& m = instance();
    const int index = args.asInt(0);
    // A negative count is stored as 0, so the sum of left counts needs no clamp of its own.
    const int left = std::max(0, args.asInt(1));
    const int resets = args.asInt(2);
    const int extra = args.asInt(3);
    const int sweep = args.asInt(4);
    m.left_[index] = left;
    m.resets_[index] = resets;
    m.sweep_[index] = sweep;
    if (auto win = JinjieFubenWin::find()) win->updateFubenLeftCount(index, left, resets, extra, sweep);
    // The totals are rebuilt before the activity model checks its red point, because the static
    // getters return these cached sums and not the maps.
    m.recomputeTotals();
    activitymodel::instance().checkRedPoint();
}

// Sums from scratch, so a repeated reply for one dungeon is not counted twice. Resets are stored
// as received and clamped here: 2, -1 and 1 over three enabled dungeons give 3.
void JinjieFubenModel::recomputeTotals() {
    leftTotalCount_ = 0;
    leftTotalBuyCount_ = 0;
    for (const auto& [index, resets] : resets_) {
        if (isEnabled(index)) leftTotalBuyCount_ += std::max(0, resets);
    }
    for (const auto& [index, left] : left_) {
        if (isEnabled(index)) leftTotalCount_ += left;
    }
}

void JinjieFubenModel::onEnterReply(const ProtocolArgs& args) {
    auto& m = instance();
    const int index = args.asInt(0);
    m.setFbId(index);
    // Difficulty, kills and pass time return to 0, so that a summary built during this run does
    // not show the previous run's figures.
    m.lastResult_ = {index, 0, 0, 0};
    // The answer arrives in onCounts and updates the counts that continueTarget reads when the run
    // is over.
    requestFubenData(index);
    if (auto node = BattleInfoNode::find()) node->updateTimeLeft(index, args.asInt64(1));
    m.jinjieScene_ = true;
}

void JinjieFubenModel::onGoalProgress(const ProtocolArgs& args) {
    if (auto node = BattleInfoNode::find()) node->updateJinjieBattleInfo(args.asInt(0), args.asInt(1));
}

void JinjieFubenModel::onResult(const ProtocolArgs& args) {
    auto& m = instance();
    auto& ui = UIManager::instance();
    if (ui.find_window(BattleInfoNode::kWindowName)) ui.hide_window(BattleInfoNode::kWindowName);
    const int index = args.asInt(0);
    const int passTime = args.asInt(3);
    m.lastResult_ = {index, args.asInt(1), args.asInt(2), passTime};
    // A pass time of 0 means the run failed. Only a failure clears the scene flag here; after a
    // pass it stays set until setJinjieFubenScene or fini clears it.
    const bool passed = passTime != 0;
    if (!passed) m.jinjieScene_ = false;
    const auto level = heroLevel();
    // Without a hero no result screen is built, but lastResult_ is already filled, so openResult
    // can still show this run.
    if (!EntityManager::instance().get_player_avatar()) return;
    ResultWin::Content c;
    c.awards = StageFbConfig::getAwardsByConds(index, level);
    c.endResult = passed ? 1 : 2;
    // The screen's own leave hides it and leaves the dungeon: its exit action only stops the count.
    c.exitEvent = [] { instance().stopContinue(); };
    c.btnEvent_1 = [](engine::Button&) { instance().leaveResult(true); };
    c.btnEvent_2 = [](engine::Button&) { instance().leaveResult(false); };
    c.countDown = [](engine::Text& text, engine::Button& exitBtn, engine::Button& continueBtn) {
        instance().startContinue(text, exitBtn, continueBtn);
    };
    // exists() is asked first, so tearing down the screen does not call instance() when there is
    // no model.
    c.winDestroyEvent = [] {
        if (exists()) instance().stopContinue();
    };
    ResultWin::createByContent(std::move(c));
    activitymodel::instance().getFubenData();
}

// Passes over dungeons whose sweep flag is 0 or has not been received. The map runs by rising
// index and the sort is stable, so equal levels go to the lower index: indices 2, 3 and 5 with
// levels 60, 40 and 40 give 3.
std::optional<int> JinjieFubenModel::continueTarget() const {
    std::vector<int> targets;
    for (const auto& [index, left] : left_) {
        if (!isEnabled(index) || left <= 0) continue;
        const auto sweep = sweep_.find(index);
        if (sweep == sweep_.end() || sweep->second == 0) continue;
        targets.push_back(index);
    }
    std::stable_sort(targets.begin(), targets.end(),
                     [](int a, int b) { return firstOpenLevel(a) < firstOpenLevel(b); });
    if (targets.empty()) return std::nullopt;
    return targets.front();
}

void JinjieFubenModel::startContinue(engine::Text&, engine::Button& exitBtn, engine::Button& continueBtn) {
    exitBtn.setTitleText(kExitCaption);
    continueBtn.setTitleText(kContinueCaption);
    // Ends a count left over from an earlier screen, whose callback holds a pointer to that
    // screen's button.
    stopContinue();
    if (!continueTimer_) continueTimer_ = Timer::create();
    // While this guide step is active no count starts, so the screen does not move on by itself.
    if (Instruction::instance().isRideFubenInstruction()) {
        continueBtn.setEnabled(false);
        return;
    }
    continueCount_ = kContinueSeconds;
    // The button lives as long as the result screen, whose teardown stops this timer.
    engine::Button* button = &continueBtn;
    // The plain caption stays for the first second. From 6, the ticks show 5s down to 1s, and the
    // sixth reaches 0 and leaves just as the continue button would.
    continueTimer_->start(1.0f, [this, button](float) {
        --continueCount_;
        if (continueCount_ <= 0) {
            leaveResult(true);
            return;
        }
        button->setTitleText(std::string(kContinueCaption) + "(" + std::to_string(continueCount_) + "s)");
    });
}

void JinjieFubenModel::stopContinue() {
    // Stopped, not destroyed: the count may be the one running now.
    if (continueTimer_) continueTimer_->stop();
}

void JinjieFubenModel::leaveResult(bool thenEnter) {
    // Reached from the buttons and from the timer's own tick. The count is stopped first so that
    // no later tick leaves a second time, and the exit request goes out before the one for the
    // next dungeon.
    stopContinue();
    auto& ui = UIManager::instance();
    if (ui.find_window(ResultWin::kWindowName)) ui.hide_window(ResultWin::kWindowName);
    FubenModel::requestExitFuben();
    if (!thenEnter) return;
    if (const auto target = continueTarget()) requestEnterFuben(*target);
}

void JinjieFubenModel::requestFubenData(int index) {
    PacketDispatcher::send_protocol(172, 125, {index});
}

void JinjieFubenModel::requestTotalJinjieData() {
    // Until its new reply arrives a dungeon is no continue target. resets_, sweep_ and the cached
    // totals keep their last values meanwhile.
    left_.clear();
    for (const auto& row : StageFbConfig::sortFb()) {
        if (isEnabled(row.fbIndex)) requestFubenData(row.fbIndex);
    }
}

void JinjieFubenModel::requestEnterFuben(int index) {
    FubenModel::instance().CheckTeamAndShowDialog([index] { PacketDispatcher::send_protocol(172, 127, {index}); });
}

void JinjieFubenModel::requestBoughtCount(int index, int count) {
    PacketDispatcher::send_protocol(172, 126, {index, count});
}

int JinjieFubenModel::getLeftTotalCount() {
    return instance().leftTotalCount_;
}

int JinjieFubenModel::getLeftTotalBuyCount() {
    return instance().leftTotalBuyCount_;
}

int JinjieFubenModel::getTotalCount() {
    int total = 0;
    for (int i = 1; i <= StageFbConfig::getFbCount(); ++i) total += StageFbConfig::getChallengeCountById(i).value_or(0);
    return total;
}

std::vector<AwardRecord> JinjieFubenModel::getTotalAward() {
    std::vector<AwardRecord> all;
    for (int i = 1; i <= StageFbConfig::getFbCount(); ++i) {
        // The lists are joined without merging, so an award given by two dungeons appears twice.
        const auto& awards = StageFbConfig::getAwardsByConds(i);
        all.insert(all.end(), awards.begin(), awards.end());
    }
    return all;
}

std::optional<int> JinjieFubenModel::resetsLeft(int index) const {
    const auto it = resets_.find(index);
    return it == resets_.end() ? std::nullopt : std::optional(it->second);
}

std::optional<int> JinjieFubenModel::sweepFlag(int index) const {
    const auto it = sweep_.find(index);
    return it == sweep_.end() ? std::nullopt : std::optional(it->second);
}

bool JinjieFubenModel::createByFbId(std::optional<int> fbid) {
    auto win = JinjieFubenWin::open();
    if (!win) return false;
    win->setSelSys(fbid.value_or(1));
    return true;
}

bool JinjieFubenModel::openByCountLeft() {
    return instance().createByFbId(1);
}

void JinjieFubenModel::openRefreshWin(std::optional<int> itemId) {
    refreshItem_ = itemId;
    if (leftTotalBuyCount_ <= 0) {
        useRefreshToken(itemId);
        return;
    }
    // The first callback uses the token and opens the window after the delay; the second only
    // opens the window.
    FubenModel::askRefresh(kRefreshQuestion, [this, itemId] { useRefreshToken(itemId); }, [] { openByCountLeft(); });
}

void JinjieFubenModel::useRefreshToken(std::optional<int> itemId) {
    FubenModel::useRefreshItem(itemId, kRefreshQuestion);
    // The callback is a member so that fini can cancel an opening that is still pending.
    refreshCB_.start(kRefreshOpenDelay, [](float) { openByCountLeft(); });
}

std::shared_ptr<FubenResultWin> JinjieFubenModel::openResult(engine::Widget& host) const {
    auto node = FubenResultWin::create(host);
    if (node) node->updateJinjieFubenResult(lastResult_[0], lastResult_[1], lastResult_[2], lastResult_[3]);
    return node;
}

// Both pending callbacks are stopped before the data is cleared, so neither acts on an emptied
// model. The timer object is kept for the next startContinue.
void JinjieFubenModel::fini() {
    stopContinue();
    refreshCB_.cancel();
    jinjieScene_ = false;
    tipSetting_ = false;
    curSelect_.reset();
    fbId_ = 0;
    left_.clear();
    resets_.clear();
    sweep_.clear();
    leftTotalCount_ = 0;
    leftTotalBuyCount_ = 0;
    lastResult_ = {0, 0, 0, 0};
}
