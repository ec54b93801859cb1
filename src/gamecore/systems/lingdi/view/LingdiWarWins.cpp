/*
 * Fills the windows of the territory war and turns taps in them into model requests, walks or
 * window closing. The constructors look up widgets and bind the taps; later data comes in through
 * the overrides of LingdiViews. In the HUD, updateFubenInfo stores the score rows and the own
 * score before it calls updateAward, which works from both. The rank window takes its entries from
 * the opening param, while the declarers list asks the model for its names.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/lingdi/view/LingdiWarWins.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/Log.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/lingdi/model/LingdiModel.h"
#include "gamecore/systems/lingdi/view/LingdiWindows.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "outside/GUIRichText.h"

using lingdiwindows::child;
using lingdiwindows::setText;

namespace {

constexpr const char* kUnheld = "未占领";

// The text shows the percent as given while the bar is held to 0..100: 130 reads "130%" over a
// full bar.
void showBlood(const engine::Node* root, int percent) {
    setText(root, "bloodPer", fmt::format("{}%", percent));
    if (auto bar = child<engine::LoadingBar>(root, "bloodBar")) bar->setPercent(static_cast<float>(std::clamp(percent, 0, 100)));
}

}  // namespace

// ---- the in-war HUD ----

LingdiDataWin::LingdiDataWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                             engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    lingquBtn_ = requiredWidget<engine::Button>("lingquBtn");
    itemRow_ = requiredWidget<engine::Widget>("itemRow");
    for (const char* name : {"Panel_bg", "bg"}) {
        if (auto p = seekWidgetByName(name)) p->setTouchEnabled(false);
    }
    requiredWidget<engine::Widget>("maxScoreLabel")->setVisible(false);
    requiredWidget<engine::Widget>("rankBtn")->addClickEventListenerEx(
        [](engine::Widget*) { LingdiModel::instance().reqBattleImmediateInfo(); });
}

std::shared_ptr<LingdiDataWin> LingdiDataWin::find() {
    return std::dynamic_pointer_cast<LingdiDataWin>(UIManager::instance().find_window(winnames::lingdiDataWin));
}

// runToDest takes the follow-up as a callback: the task effect is cancelled first, then auto fight
// begins.
void LingdiDataWin::walkTo(int x, int y) {
    TaskModel::instance().runToDest(static_cast<float>(x), static_cast<float>(y), [] {
        TaskModel::instance().cancelTaskEffect();
        MainPanel::startAutoFight();
    });
}

// The unnamed fourth argument is unused here. An unknown spot empties scoreAward_, so updateAward
// then treats the list as finished, and the stone names turn to "--".
void LingdiDataWin::updateFubenInfo(const std::string& shanStoneGuildName, int leftShanBloodPer,
                                    std::uint32_t myScore, std::uint32_t, int curSceneId, int xianlingNum,
                                    const std::vector<std::string>& list, int hasAwardFlag) {
    const auto* row = LingdiConfig::spot(curSceneId);
    if (!row) Log::logError("LingdiDataWin: the war spot", curSceneId, "has no row");
    scoreAward_ = row ? row->scoreAward : std::vector<LingdiScoreAward>{};
    for (int i = 1; i <= kStones; ++i) {
        const auto idx = static_cast<std::size_t>(i - 1);
        const bool known = row && idx < row->xianLing.size();
        setText(view.get(), fmt::format("lingshiTxt_{}", i), known ? row->xianLing[idx].xianlingName : "--");
        // Owners are written only where both xianlingNum and the list reach: with xianlingNum 3
        // and four names, the fourth label keeps its text.
        if (i <= xianlingNum && idx < list.size()) {
            setText(view.get(), fmt::format("lingGuildName_{}", i), list[idx].empty() ? kUnheld : list[idx]);
        }
        // Walk buttons are bound once, on the first call with a known spot. The listener holds its
        // own copy of the stone, so it does not depend on the config row.
        if (isFirst_ && known) {
            const auto stone = row->xianLing[idx];
            requiredWidget<engine::Widget>(fmt::format("go_{}", i))
                ->addClickEventListenerEx([stone](engine::Widget*) { walkTo(stone.x, stone.y); });
        }
    }
    updateBloodInfo(leftShanBloodPer);
    // Has to be set before updateAward, which compares it with the score of the next row.
    curScoreValue_ = myScore;
    setText(view.get(), "shanGuildName", shanStoneGuildName);
    updateAward(hasAwardFlag);
    if (isFirst_ && row) {
        const int x = row->shanShenX, y = row->shanShenY;
        requiredWidget<engine::Widget>("shanBtn")->addClickEventListenerEx([x, y](engine::Widget*) { walkTo(x, y); });
    }
    if (row) isFirst_ = false;
}

// awardIndex counts the rows already claimed, so the next row is awardIndex + 1, counted from 1.
// With five rows and awardIndex 2, next is 3 and scoreAward_[2] gives the score; with awardIndex
// 5, finished_ is set and next stays at 5. Without rows the clamp still gets a valid range, 1..1,
// so next is 1 and maxScore_ is 0.
void LingdiDataWin::updateAward(int awardIndex) {
    const int rows = static_cast<int>(scoreAward_.size());
    // Every row can be claimed: the list is finished once the claimed count
    // reaches the rows.
    finished_ = rows == 0 || awardIndex >= rows;
    const int next = std::clamp(awardIndex + 1, 1, std::max(rows, 1));
    curAwardIndex_ = next;
    maxScore_ = rows > 0 ? scoreAward_[static_cast<std::size_t>(next - 1)].score : 0;
    setText(view.get(), "scoreText", fmt::format("{}/{}", curScoreValue_, maxScore_));
    awardSlots_.clear();
    itemRow_->removeAllChildren();
    lingquBtn_->setVisible(!finished_);
    itemRow_->setVisible(!finished_);
    requiredWidget<engine::Widget>("maxScoreLabel")->setVisible(finished_);
    if (finished_) return;
    if (curScoreValue_ < maxScore_) {
        lingquBtn_->setBright(false);
        lingquBtn_->addClickEventListenerEx([](engine::Widget*) { CenterNotice::addNotice("积分不足"); });
    } else {
        lingquBtn_->setBright(true);
        // Copied into the listener, so the tap sends the row it was bound for even if
        // curAwardIndex_ changes later.
        const int index = curAwardIndex_;
        lingquBtn_->addClickEventListenerEx(
            [index](engine::Widget*) { LingdiModel::instance().reqGetScoreAward(index); });
    }
    // The index is in range here: an unfinished list has at least one row, and next is clamped to
    // the rows. A missing result becomes an empty list.
    awardSlots_ = engineUIHelper::createMultiBagSlot(
                      itemRow_.get(), scoreAward_[static_cast<std::size_t>(next - 1)].awards, 45.0f, 0.0f, 0.5f)
                      .value_or(std::vector<std::shared_ptr<BagSlot>>{});
}

void LingdiDataWin::updateBloodInfo(int percent) { showBlood(view.get(), percent); }

// index counts from 1 like the widget names; anything outside 1..4 is ignored.
void LingdiDataWin::updateXianling(int index, const std::string& guildName) {
    if (index < 1 || index > kStones) return;
    setText(view.get(), fmt::format("lingGuildName_{}", index), guildName.empty() ? kUnheld : guildName);
}

// A named holder refills the bar to 100 percent, while an empty name clears the label and leaves
// the bar as it was.
void LingdiDataWin::updateShanStone(const std::string& guildName) {
    if (!guildName.empty()) updateBloodInfo(100);
    setText(view.get(), "shanGuildName", guildName);
}

// ---- the live score rank ----

LingdiWarInfo::LingdiWarInfo(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                             engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    list_ = requiredWidget<engine::ListView>("ListView_rank");
    auto rules = requiredWidget<engine::Widget>("rulePanel");
    rules_ = GUIRichText::create(
        "{c=32373b}1、领地战通过争夺山神石来决定领地归属：山神石被击败时，对其造成最后一击的玩家所属仙宗获得归属权。\n"
        "2、领地战时间结束时，获得归属权的仙宗获得领地归属。\n"
        "3、占领分布在领地内的仙灵石，可召唤不同级别傀儡协助战斗；对仙灵石造成最高输出的仙宗获得傀儡归属权。",
        rules->getContentSize().width - 10.0f, 18, {0x32, 0x37, 0x3b});
    // The anchor is the upper left corner and y grows upwards, so in a panel 200 high the text
    // starts at 195 and runs down from there.
    rules_->view()->setAnchorPoint({0.0f, 1.0f});
    rules_->view()->setPosition(5.0f, rules->getContentSize().height - 5.0f);
    rules->addChild(rules_->view());

    // this->param is the member; the plain name would be the constructor argument, already moved
    // from. The pointer form of any_cast gives null for another type, and the loop then adds no
    // rows.
    const auto* entries = std::any_cast<std::vector<WarScoreEntry>>(&this->param);
    auto model = requiredWidget<engine::Widget>("rankItem");
    auto hero = EntityManager::instance().get_player_avatar();
    const std::string me = hero && hero->getName() ? *hero->getName() : std::string();
    // The rank is the position in the list, so the entries must arrive in rank order; nothing
    // sorts them here.
    for (std::size_t i = 0; entries && i < entries->size(); ++i) {
        const auto& e = (*entries)[i];
        const int rank = static_cast<int>(i) + 1;
        auto row = std::dynamic_pointer_cast<engine::Widget>(model->clone());
        if (!row) continue;
        row->setVisible(true);
        auto medal = child<engine::ImageView>(row.get(), "rankImg");
        // Ranks 1 to 3 show a medal and an empty number, later ones the number alone: rank 2 loads
        // rank_2.png, rank 4 hides the image and prints "4".
        if (medal) medal->setVisible(rank <= 3);
        if (medal && rank <= 3) medal->loadTexture(fmt::format("ui/common_/rank_{}.png", rank));
        setText(row.get(), "rankNum", rank <= 3 ? std::string() : std::to_string(rank));
        setText(row.get(), "roleName", e.roleName);
        setText(row.get(), "score", std::to_string(e.score));
        list_->pushBackCustomItem(row);
        // The own row is found by role name. With no name or no match, myRank and myScore keep the
        // layout's text.
        if (!me.empty() && e.roleName == me) {
            setText(view.get(), "myRank", std::to_string(rank));
            setText(view.get(), "myScore", std::to_string(e.score));
        }
    }
    const auto [percent, holder] = LingdiModel::instance().getLeftShanBloodInfo();
    setText(view.get(), "shanGuildName", holder);
    showBlood(view.get(), percent);
    requiredWidget<engine::Widget>("closeBtn")->addClickEventListenerEx(
        [](engine::Widget*) { UIManager::instance().hide_window(winnames::lingdiWarInfo); });
}

void LingdiWarInfo::updateBloodInfo(int percent) { showBlood(view.get(), percent); }

const std::vector<engine::WidgetPtr>& LingdiWarInfo::rows() const { return list_->getItems(); }

// ---- the declarers list ----

LingdiGuildList::LingdiGuildList(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                 engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    list_ = requiredWidget<engine::ListView>("ListView_list");
    LingdiGuildListArgs args;
    if (const auto* a = std::any_cast<LingdiGuildListArgs>(&this->param)) args = *a;
    sceneId_ = args.sceneId;
    if (auto bg = seekWidgetByName("Panel_bg")) bg->setOpacity(0);
    // A tap beside the popup (on the transparent screen frame) closes it.
    if (auto screen = std::dynamic_pointer_cast<engine::Widget>(windowView)) {
        screen->addClickEventListenerEx([](engine::Widget*) { UIManager::instance().hide_window(winnames::lingdiGuildList); });
    }
    // Half the width is added to x, so with a centred anchor the left edge meets args.pos.x: 300
    // and a width of 200 give 400, which _G_borderPosSet then takes in.
    const auto size = view->getContentSize();
    view->setPosition(_G_borderPosSet(args.pos.x + size.width / 2.0f, args.pos.y, size.width / 2.0f,
                                      size.height / 2.0f));
    LingdiModel::instance().reqBattleListInfo(sceneId_);
}

void LingdiGuildList::updateList(int sceneId, const std::vector<std::string>& names) {
    // The map window asks for lists through the same model call, so an answer may belong to
    // another spot. sceneId_ is therefore set before the constructor sends its request.
    if (sceneId != sceneId_) return;
    list_->removeAllItems();
    auto model = requiredWidget<engine::Text>("nameItem");
    for (const auto& name : names) {
        auto row = std::dynamic_pointer_cast<engine::Text>(model->clone());
        if (!row) continue;
        row->setVisible(true);
        row->setString(name);
        list_->pushBackCustomItem(row);
    }
}

const std::vector<engine::WidgetPtr>& LingdiGuildList::rows() const { return list_->getItems(); }

// ---- the fruit detail frame ----

LingdiRank::LingdiRank(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                       std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    requiredWidget<engine::LoadingBar>("growBar")->setPercent(0.0f);
    requiredWidget<engine::Widget>("closeBtn")->addClickEventListenerEx(
        [](engine::Widget*) { UIManager::instance().hide_window(winnames::lingdiFruitDetail); });
    requiredWidget<engine::Widget>("recordBtn")->addClickEventListenerEx([this](engine::Widget*) { toggle(); });
    requiredWidget<engine::Widget>("recordCloseBtn")->addClickEventListenerEx([this](engine::Widget*) { toggle(); });
}

// Both panels are set from record_, so after a toggle exactly one is switched on; until the first
// tap the layout decides.
void LingdiRank::toggle() {
    record_ = !record_;
    requiredWidget<engine::Widget>("Panel_record")->setVisible(record_);
    requiredWidget<engine::Widget>("Panel_main")->setVisible(!record_);
}
