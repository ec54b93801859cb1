/*
 * Builds the content nodes a result screen hosts, fills their widgets and, for two of them, cleans
 * up after the fight. A static create() loads the layout and attaches it to the host; one fill
 * call then writes texts and awards, and the host later calls destroy(). In `pkResultWin` the fill
 * call also records which kind of fight is shown, and destroy() picks its exit requests from that.
 * A text missing from a layout throws, while a missing award panel just leaves the awards out.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/result/view/ResultNodes.h"

#include <utility>

#include "common/ui/UIManager.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/friends/model/FriendModel.h"
#include "gamecore/systems/jingjichang/config/ArenaConfig.h"
#include "gamecore/systems/jingjichang/model/JingjichangModel.h"

namespace {


// The node is attached only if the layout loaded; otherwise the null pointer goes back through
// create(), so callers must test it before filling the node.
template <typename T>
std::shared_ptr<T> build(engine::Widget& host, const char* layout) {
    auto node = UIPanel::create<T>(layout);
    if (node) host.addChild(node->view);
    return node;
}

std::shared_ptr<engine::Text> text(const engine::NodePtr& root, const char* name) {
    auto t = engine::seekWidgetByName<engine::Text>(root.get(), name);
    if (!t) throw std::runtime_error(std::string("the result node has no text ") + name);
    return t;
}

// Looks the countdown window up first, so tearing a node down with no countdown running hides
// nothing.
void hideCountDown() {
    auto& ui = UIManager::instance();
    if (ui.find_window(winnames::countDownWin)) ui.hide_window(winnames::countDownWin);
}

}  // namespace

namespace resultnodes {

// Only 0 counts as lost here; any other code gives a winning caption. The captions for a changed
// rank end where the number follows, so the caller has to show the rank beside them.
const char* arenaCaption(int result, bool rankChanged) {
    if (result == 0) return rankChanged ? "挑战失败，排名下降为" : "挑战失败，排名不变";
    return rankChanged ? "挑战胜利，排名上升为" : "挑战胜利，排名不变";
}

// Awards beyond the limit (one for a friend duel, three otherwise) are dropped without notice. The
// first stands between the other two: with three awards the x order on screen is second (100),
// first (225), third (355). Slots are appended, and whatever `slots` already holds is left alone.
void placeAwardRow(engine::Widget& row, const std::vector<AwardRecord>& awards, bool friendRow,
                   std::vector<std::shared_ptr<BagSlot>>& slots) {
    const float y = row.getContentSize().height / 2;
    const std::size_t most = friendRow ? 1 : pkResultWin::kAwardX.size();
    for (std::size_t i = 0; i < awards.size() && i < most; ++i) {
        auto slot = BagSlot::create();
        slot->setAwardData(&awards[i]);
        slot->view->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        slot->view->setPosition(engine::Vec2(friendRow ? pkResultWin::kFriendAwardX : pkResultWin::kAwardX[i], y));
        row.addChild(slot->view);
        slots.push_back(slot);
    }
}

}  // namespace resultnodes

// ---- jjcResultWin ----

std::shared_ptr<jjcResultWin> jjcResultWin::create(engine::Widget& host) {
    return build<jjcResultWin>(host, kLayout);
}

jjcResultWin::jjcResultWin(engine::NodePtr root) : ResultNode(std::move(root)) {}

// A result other than 0 leaves the outcome words as the layout has them; only a loss overwrites
// them.
void jjcResultWin::initView(int result, int score, int merit, const std::string& name) {
    text(view, "score")->setString(std::to_string(score));
    text(view, "merit")->setString(std::to_string(merit));
    auto nameText = text(view, "name");
    nameText->setString(name);
    auto before = text(view, "before");
    auto after = text(view, "after");
    if (result == 0) {
        before->setString("挑战");
        after->setString("失败");
    }
    // Measured after the name is set, since the width depends on it: a name at x = 100 that is 80
    // wide puts this word at 190.
    after->setPositionX(nameText->getPositionX() + nameText->getContentSize().width + kAfterNameGap);
}

void jjcResultWin::destroy() {
    hideCountDown();
}

// ---- pkResultWin ----

std::shared_ptr<pkResultWin> pkResultWin::create(engine::Widget& host) {
    return build<pkResultWin>(host, kLayout);
}

pkResultWin::pkResultWin(engine::NodePtr root) : ResultNode(std::move(root)) {}

const std::string& pkResultWin::caption() const {
    return text(view, "caption")->getString();
}

bool pkResultWin::rankShown() const {
    return text(view, "rankValue")->isVisible();
}

void pkResultWin::setAwards(const std::vector<AwardRecord>& awards, bool friendRow) {
    if (auto row = engine::seekWidgetByName<engine::Widget>(view.get(), "awardPanel")) {
        resultnodes::placeAwardRow(*row, awards, friendRow, slots_);
    }
}

// Rank 8 to 5 on a win shows the rising caption with 5 beside it; 5 to 5 hides the number and
// centres the caption in its panel.
void pkResultWin::initView(int result, int newRank, int oldRank) {
    arena_ = true;
    auto cap = text(view, "caption");
    auto rank = text(view, "rankValue");
    const bool same = newRank == oldRank;
    cap->setString(resultnodes::arenaCaption(result, !same));
    rank->setVisible(!same);
    rank->setString(std::to_string(newRank));
    if (same) {
        if (auto panel = cap->getParent()) cap->setPositionX(panel->getContentSize().width / 2);
        cap->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    }
    const auto& conf = ArenaConfig::get();
    setAwards(result == 0 ? conf.loseBindCoin : conf.winBindCoin, false);
}

// Marks the node as a friend duel, so destroy() sends that exit and not the arena's. A loss still
// shows the single award slot, with a count of 0.
void pkResultWin::initFrindView(int result, std::int64_t coins) {
    friendDuel_ = true;
    auto cap = text(view, "caption");
    text(view, "rankValue")->setVisible(false);
    if (auto panel = cap->getParent()) cap->setPositionX(panel->getContentSize().width / 2);
    cap->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    cap->setString(result == 0 ? "挑战失败" : "挑战成功");
    AwardRecord copper;
    copper.type = 5;
    copper.id = 1;
    copper.count = result == 0 ? 0 : coins;
    setAwards({copper}, true);
}

// Each flag is cleared before its request goes out, so a second destroy() sends nothing again. A
// node that was never filled only hides the countdown.
void pkResultWin::destroy() {
    if (friendDuel_) {
        friendDuel_ = false;
        FriendModel::instance().requestExitFbWin();
    } else if (arena_) {
        arena_ = false;
        auto& arena = JingjichangModel::instance();
        arena.requestExitPkWin();
        arena.requestData();
    }
    hideCountDown();
}

// ---- FbFubenResultWin ----

std::shared_ptr<FbFubenResultWin> FbFubenResultWin::create(engine::Widget& host) {
    return build<FbFubenResultWin>(host, kLayout);
}

FbFubenResultWin::FbFubenResultWin(engine::NodePtr root) : ResultNode(std::move(root)) {}

// Only 1 counts as passed; any other code shows the unfinished text and the tip and hides the pass
// panel, yet the awards are still laid out.
void FbFubenResultWin::setData(std::int64_t exp, int result, const std::vector<AwardRecord>& awards,
                               const std::string& passTime) {
    text(view, "expText")->setString(std::to_string(exp));
    auto pass = text(view, "passTime");
    auto tip = text(view, "failTip");
    auto panel = engine::seekWidgetByName<engine::Widget>(view.get(), "passPanel");
    if (result == 1) {
        pass->setString(passTime);
        tip->setVisible(false);
    } else {
        pass->setString("未完成");
        tip->setVisible(true);
        if (panel) panel->setVisible(false);
    }
    auto row = engine::seekWidgetByName<engine::Widget>(view.get(), "awardPanel");
    if (!row) return;
    for (std::size_t i = 0; i < awards.size(); ++i) {
        auto slot = BagSlot::create();
        slot->setAwardData(&awards[i]);
        slot->view->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        slot->view->setScale(0.8f);
        // Centres run 55, 165, 275 and on, with no limit on the number of slots.
        slot->view->setPosition(engine::Vec2(55.0f + 110.0f * static_cast<float>(i), 55.0f));
        row->addChild(slot->view);
        slots_.push_back(slot);
    }
}
