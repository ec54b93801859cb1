/*
 * Shows how a duel ended, in two separate ways. The mode singleton stores the outcome in a record
 * and lets ResultWin call back for the content node, which is then filled from that record. The
 * window takes one of three init methods, each of which sets the close action, the texts and
 * showtype_, then enters the same chain: doAction hides the parts and waits, updateData starts the
 * banner, and bannerStep widens it until the rest appears. Taps are ignored until that chain has
 * ended.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/jingjichang/view/JingjichangResult.h"

#include <fmt/format.h>

#include <utility>

#include "common/helpers/EngineGlobal.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/friends/model/FriendModel.h"
#include "gamecore/systems/fuben/model/FubenModel.h"
#include "gamecore/systems/jingjichang/config/ArenaConfig.h"
#include "gamecore/systems/jingjichang/model/JingjichangModel.h"
#include "gamecore/systems/main/view/BattleInfoNode.h"
#include "gamecore/systems/result/view/ResultNodes.h"
#include "gamecore/systems/result/view/ResultWin.h"

namespace {

constexpr int kEffectZOrder = 2;
constexpr const char* kFailTitle = "ui/result/fail_title.png";

// Looks the window up first, so a name that is not open is simply skipped.
void hideIfOpen(const char* name) {
    auto& ui = UIManager::instance();
    if (ui.find_window(name)) ui.hide_window(name);
}

void hideResultWindows() {
    hideIfOpen(Jingjichangresult::kWindowName);
    hideIfOpen(BattleInfoNode::kWindowName);
    hideIfOpen(winnames::countDownWin);
}

}  // namespace

// ---- jingjichangResultMode ----

void jingjichangResultMode::createCrossJJNode(int result, int score, int merit, std::string name) {
    // The record has to be stored before createByNode, because the callback captures nothing and
    // reads it back from the singleton. A later result of the same kind overwrites it.
    cross = Cross{result, score, merit, std::move(name)};
    ResultWin::createByNode(result, [](engine::Widget& host) { return instance().openCrossJJResult(host); });
}

std::shared_ptr<ResultNode> jingjichangResultMode::openCrossJJResult(engine::Widget& host) {
    auto node = jjcResultWin::create(host);
    // A node that could not be created is returned as null without being filled.
    if (node) node->initView(cross.result, cross.jifen, cross.zhangong, cross.name);
    return node;
}

void jingjichangResultMode::createPkNode(int result, int newRank, int oldRank) {
    pk = Pk{result, newRank, oldRank};
    ResultWin::createByNode(result, [](engine::Widget& host) { return instance().openPkResult(host); });
}

std::shared_ptr<ResultNode> jingjichangResultMode::openPkResult(engine::Widget& host) {
    auto node = pkResultWin::create(host);
    if (node) node->initView(pk._result, pk._newRank, pk._oldRank);
    return node;
}

void jingjichangResultMode::createFriendPkNode(int result, std::int64_t coins) {
    friendPk = FriendPk{result, coins};
    ResultWin::createByNode(result, [](engine::Widget& host) { return instance().openFriendPkResult(host); });
}

std::shared_ptr<ResultNode> jingjichangResultMode::openFriendPkResult(engine::Widget& host) {
    // The same node class as for the ranked duel, but filled with an amount of coins instead of
    // two ranks.
    auto node = pkResultWin::create(host);
    if (node) node->initFrindView(friendPk._FriendPkresult, friendPk._number);
    return node;
}

// ---- Jingjichangresult ----

Jingjichangresult::Jingjichangresult(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                     engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    backdrop_ = requiredWidget<engine::Widget>("bg");
    outcome_ = requiredWidget<engine::Widget>("outPanel");
    captionPanel_ = requiredWidget<engine::Widget>("captionPanel");
    crossPanel_ = requiredWidget<engine::Widget>("crossPanel");
    banner_ = requiredWidget<engine::ImageView>("bannerBg");
    title_ = requiredWidget<engine::ImageView>("titleImg");
    fan_ = requiredWidget<engine::ImageView>("fan");
    // The layout's width is kept before the banner is first resized; each step adds its growth to
    // this value and not to the current width.
    bannerWidth_ = banner_->getContentSize().width;
    bannerTimer_ = &createTimer();
    showTimer_ = &createTimer();
    // The handler finds the window again at each tap instead of holding a pointer to it, so a tap
    // that comes after the window has closed does nothing.
    auto tap = [](engine::Widget*) {
        if (auto win = find()) win->tapClose();
    };
    backdrop_->setTouchEnabled(true);
    backdrop_->addClickEventListener(tap);
    outcome_->setTouchEnabled(true);
    outcome_->addClickEventListener(tap);
}

std::shared_ptr<Jingjichangresult> Jingjichangresult::find() {
    return std::dynamic_pointer_cast<Jingjichangresult>(UIManager::instance().find_window(kWindowName));
}

std::shared_ptr<Jingjichangresult> Jingjichangresult::build() {
    auto win = UIManager::instance().showWindowAs<Jingjichangresult>(kWindowName);
    if (win) win->view->setVisible(false);
    return win;
}

void Jingjichangresult::tapClose() {
    if (!opened_ || !onClose_) return;
    // Runs a copy, since the close action hides this very window and the member could be destroyed
    // while it is still executing.
    auto close = onClose_;
    close();
}

void Jingjichangresult::setAwards(const std::vector<AwardRecord>& awards, bool friendRow) {
    // A layout without the award row shows no awards; the rest of the result still works.
    if (auto row = engine::seekWidgetByName<engine::Widget>(outcome_.get(), "awardPanel")) {
        resultnodes::placeAwardRow(*row, awards, friendRow, slots_);
    }
}

void Jingjichangresult::init(int result, int newRank, int oldRank) {
    showtype_ = 1;
    onClose_ = [] {
        hideResultWindows();
        auto& arena = JingjichangModel::instance();
        arena.requestExitPkWin();
        arena.requestData();
    };
    crossPanel_->setVisible(false);
    auto cap = requiredWidget<engine::Text>("caption");
    auto rank = requiredWidget<engine::Text>("rankValue");
    // A changed rank is printed beside the caption, so a move from 8 to 5 shows 5. With an
    // unchanged rank the number is hidden and the caption moves to the middle of its panel.
    const bool same = newRank == oldRank;
    cap->setString(resultnodes::arenaCaption(result, !same));
    rank->setVisible(!same);
    rank->setString(std::to_string(newRank));
    if (same) {
        cap->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        cap->setPositionX(captionPanel_->getContentSize().width / 2);
    }
    const auto& conf = ArenaConfig::get();
    // Only a result of 0 counts as a defeat; any other value takes the winner's awards.
    setAwards(result == 0 ? conf.loseBindCoin : conf.winBindCoin, false);
    doAction(result);
}

void Jingjichangresult::initView(int result, std::int64_t coins, bool friendFlag) {
    showtype_ = 1;
    onClose_ = [friendFlag] {
        hideResultWindows();
        // Without the friend flag the close action only hides the windows and sends no request.
        if (friendFlag) FriendModel::instance().requestExitFbWin();
    };
    crossPanel_->setVisible(false);
    auto cap = requiredWidget<engine::Text>("caption");
    cap->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    cap->setPositionX(captionPanel_->getContentSize().width / 2);
    requiredWidget<engine::Text>("rankValue")->setVisible(false);
    cap->setString(result == 0 ? "挑战失败" : "挑战成功");
    AwardRecord copper;
    copper.type = 5;
    copper.id = 1;
    // A defeat still passes the record on, with a count of 0 instead of the coins.
    copper.count = result == 0 ? 0 : coins;
    setAwards({copper}, true);
    doAction(result);
}

void Jingjichangresult::initCCJView(int result, int score, int merit, const std::string& name, bool) {
    showtype_ = 2;
    onClose_ = [] {
        hideResultWindows();
        FubenModel::requestExitFuben();
    };
    // Here only the backdrop closes the window; the outcome panel stays hidden in this mode.
    outcome_->setTouchEnabled(false);
    requiredWidget<engine::Text>("crossScore")->setString(std::to_string(score));
    requiredWidget<engine::Text>("crossMerit")->setString(std::to_string(merit));
    auto before = requiredWidget<engine::Text>("crossBefore");
    auto nameText = requiredWidget<engine::Text>("crossName");
    auto after = requiredWidget<engine::Text>("crossAfter");
    // A victory keeps the words that the layout already holds.
    if (result == 0) {
        before->setString("挑战");
        after->setString("失败");
    }
    nameText->setString(name);
    // Must follow setString on the name, whose width decides where the closing word starts: 3
    // units after the name's end.
    after->setPositionX(nameText->getPositionX() + nameText->getContentSize().width + 3.0f);
    doAction(result);
}

void Jingjichangresult::doAction(int result) {
    result_ = result;
    // With nine-slice scaling on, the banner can grow in width while its end caps keep their
    // shape.
    banner_->setScale9Enabled(true);
    banner_->setCapInsets(engine::Rect(45.0f, 114.0f, 26.0f, 118.0f));
    for (const auto& w : std::initializer_list<std::shared_ptr<engine::Widget>>{title_, outcome_, captionPanel_,
                                                                              crossPanel_, fan_}) {
        w->setVisible(false);
    }
    fan_->setPosition(view->convertToNodeSpace(engine::Vec2(WIN_SIZE.width / 2, WIN_SIZE.height / 2)));
    showTimer_->start(kShowDelay, [this](float) {
        // Stopping in the first call makes this a single delay instead of a repeating one.
        showTimer_->stop();
        view->setVisible(true);
        updateData(result_);
    });
}

void Jingjichangresult::updateData(int result) {
    result_ = result;
    offset_ = 0.0f;
    bannerTimer_->start(0.0f, [this](float) { bannerStep(); });
}

// One step of the opening: sets the width, then looks ahead and ends if the next width would pass
// kBannerOpen. From a width of 100 it sets 100, 120 and so on up to 700, where the next would be
// 720. A banner that starts above 700 keeps its width and ends in the first step.
void Jingjichangresult::bannerStep() {
    banner_->setContentSize(engine::Size(bannerWidth_ + offset_, banner_->getContentSize().height));
    offset_ += kBannerGrowth;
    if (bannerWidth_ + offset_ <= kBannerOpen) return;
    bannerTimer_->stop();
    fan_->setVisible(true);
    title_->setVisible(true);
    if (showtype_ == 1) {
        outcome_->setVisible(true);
        captionPanel_->setVisible(true);
    } else {
        crossPanel_->setVisible(true);
    }
    using namespace engine;
    // The moves are absolute and start from the centre set in doAction: the fan rises to 150 above
    // it, falls back to 120 and rests at 135.
    const Vec2 at = fan_->getPosition();
    fan_->runAction(Sequence::create({MoveTo::create(0.1f, Vec2(at.x, at.y + 150.0f)),
                                      MoveTo::create(0.1f, Vec2(at.x, at.y + 120.0f)),
                                      MoveTo::create(0.1f, Vec2(at.x, at.y + 135.0f))}));
    // From here on tapClose runs the close action.
    opened_ = true;
    const Vec2 centre = view->convertToNodeSpace(Vec2(WIN_SIZE.width / 2, WIN_SIZE.height / 2));
    // A defeat swaps the title picture and greys the fan; a victory leaves both as they are and
    // differs only in its effect.
    if (result_ == 0) {
        EffectManage::playUIEffectForEver(view.get(), 13, centre.x, centre.y, kEffectZOrder);
        title_->loadTexture(kFailTitle);
        engineUIHelper::setIsGray(true, fan_.get());
    } else {
        EffectManage::playUIEffectForEver(view.get(), 12, centre.x, centre.y, kEffectZOrder);
    }
}

void Jingjichangresult::destroy() {
    // Both callbacks hold a raw this, so they are stopped before the base class tears the window
    // down.
    bannerTimer_->stop();
    showTimer_->stop();
    GUIWindow::destroy();
}
