/*
 * Fills the melee's three windows with the standings. The statistics window starts from the team
 * members and the hero's name. updateMyRank then writes the values it is passed, while
 * updateHurtRank reads the list held by LuandouModel, so that list must be set before the call.
 * The ranking and the final table rebuild their list on every update, one row per entry, each row
 * cut from a layout file by rowFrom. The windows are reached by name through their find(), which
 * gives null when UIManager has no such window, so callers have to test it.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/luandou/view/LuandouWins.h"

#include <fmt/format.h>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/render/SpriteFrame.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "outside/TeamFbModel.h"

namespace {

// Accepts a null root and hands back null, so lookups can be chained; together with setText, which
// ignores a null text, a row layout that lacks a label loses just that label.
template <typename T = engine::Widget>
std::shared_ptr<T> under(const engine::WidgetPtr& root, std::string_view name) {
    return root ? engineUIHelper::findWidgetByName<T>(root.get(), name) : nullptr;
}

void setText(const std::shared_ptr<engine::Text>& t, const std::string& s) {
    if (t) t->setString(s);
}

// A row from its layout file: the named panel, taken out of the file's tree.
engine::WidgetPtr rowFrom(const char* layout, std::string_view panel) {
    // The panel is held by a shared pointer before it leaves its parent, so it outlives the rest
    // of the loaded tree and comes back without a parent, ready to be put in a list. When the
    // panel is not found, the whole root node serves as the row. Null comes back only when the
    // root is not a widget.
    auto loaded = engineUIHelper::createCSB(layout);
    auto node = std::dynamic_pointer_cast<engine::Widget>(loaded.getNode());
    if (!node) return nullptr;
    auto row = under(node, panel);
    if (!row) return node;
    row->removeFromParent();
    return row;
}

// p counts from 1: 2 loads rank_2.png, 4 hides the image. A 0 would pass the test and ask for
// rank_0.png, so callers pass the list index plus one.
void showMedal(const engine::WidgetPtr& row, std::size_t p) {
    auto medal = under<engine::ImageView>(row, "Image_rank");
    if (!medal) return;
    medal->setVisible(p <= 3);
    if (p <= 3) medal->loadTexture(fmt::format("ui/common_/rank_{}.png", p));
}

}  // namespace

// ---- statistics ----

void LuandouDataWin::Row::show(bool visible) const {
    // The three texts are converted to WidgetPtr so that the loop has one element type with the
    // badge. Null entries are skipped, as the badge comes from a lookup that may find nothing.
    for (const engine::WidgetPtr& w : {engine::WidgetPtr(name), engine::WidgetPtr(score), engine::WidgetPtr(life), badge}) {
        if (w) w->setVisible(visible);
    }
}

// Both panels stay hidden until the first updateMyRank or updateHurtRank, whichever comes first.
// What is written into the rows here is a starting state that updateHurtRank overwrites.
LuandouDataWin::LuandouDataWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                               engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), param) {
    auto& frames = engine::SpriteFrameCache::getInstance();
    // The sheet cache is shared, so the sheet is added only if an earlier window has not loaded it
    // already.
    if (!frames.isSpriteFramesWithFileLoaded(kSheet)) frames.addSpriteFramesWithFile(kSheet, kSheetTexture);
    stats_ = requiredWidget<engine::Widget>("FBStatisticsPanel");
    waiting_ = requiredWidget<engine::Widget>("waitingPanel");
    auto panel3 = requiredWidget<engine::Widget>("Panel_3");
    waiting_->setVisible(false);
    stats_->setVisible(false);
    for (int i = 0; i < 3; ++i) {
        // Widget names count from 1 while the array counts from 0: i = 0 binds Text_rank_1,
        // Text_rank_score1, Text_rank_life1 and rank_1 to rows_[0].
        auto& r = rows_[static_cast<std::size_t>(i)];
        r.name = requiredWidget<engine::Text>(fmt::format("Text_rank_{}", i + 1));
        r.score = requiredWidget<engine::Text>(fmt::format("Text_rank_score{}", i + 1));
        r.life = requiredWidget<engine::Text>(fmt::format("Text_rank_life{}", i + 1));
        r.badge = under(panel3, fmt::format("rank_{}", i + 1));
        r.show(false);
    }
    // Until the first top list is shown, the rows hold the team members in team order with score
    // 0. All rows were hidden above and only filled ones are shown again, so with two members the
    // third row stays hidden.
    const auto& members = TeamFbModel::instance().getMyFbTeamInfoData();
    for (std::size_t i = 0; i < 3 && i < members.size(); ++i) {
        const auto& r = rows_[i];
        setText(r.name, members[i].memberName);
        setText(r.score, "0");
        setText(r.life, std::to_string(members[i].life));
        r.show(true);
    }
    selfRank_ = requiredWidget<engine::Text>("Text_rank_self");
    selfName_ = requiredWidget<engine::Text>("Text_rank_selfname");
    selfScore_ = requiredWidget<engine::Text>("Text_rank_selfscore");
    selfLife_ = requiredWidget<engine::Text>("Text_rank_selflife");
    // The hero's name is written only here; updateMyRank refreshes rank, score and lives but not
    // the name. Without a hero the layout's own text stays.
    if (auto hero = EntityManager::instance().get_player_avatar()) setText(selfName_, hero->getName().value_or(""));
    if (auto btn = seekWidgetByName("showRankBtn")) {
        btn->addClickEventListener([](engine::Widget*) { UIManager::instance().showWindow(winnames::luandouRankWin); });
    }
    awardPanel_ = requiredWidget<engine::Widget>("panel_score_award");
    // Award rows are asked for by index 1 to 3, matching the label suffix. A missing table row or
    // label skips that one tip and leaves the others.
    for (int i = 1; i <= 3; ++i) {
        const auto award = LuandouModel::instance().getAwardAndScore(i);
        auto need = under<engine::Text>(awardPanel_, fmt::format("text_needScore_{}", i));
        if (!award || !need) continue;
        need->setString(fmt::format("{}积分获得", award->second));
        auto slot = BagSlot::create();
        slot->setAwardData(award->first);
        // The centre anchor makes the position that of the slot's middle: it shares the label's x
        // and lies 44 units further up in y, so a label at y 100 puts the slot at 144.
        slot->view->setAnchorPoint({0.5f, 0.5f});
        slot->view->setScale(0.7f);
        slot->view->setPosition({need->getPositionX(), need->getPositionY() + 44.0f});
        awardPanel_->addChild(slot->view);
        // The panel holds only the slot's view; the BagSlot object itself is kept alive by slots_.
        slots_.push_back(std::move(slot));
    }
}

std::shared_ptr<LuandouDataWin> LuandouDataWin::find() {
    return std::dynamic_pointer_cast<LuandouDataWin>(UIManager::instance().find_window(winnames::luandouDataWin));
}

void LuandouDataWin::updateMyRank(int rankValue, int score, int life) {
    waiting_->setVisible(false);
    stats_->setVisible(true);
    setText(selfRank_, std::to_string(rankValue));
    setText(selfScore_, std::to_string(score));
    setText(selfLife_, std::to_string(life));
}

// Shows the first three entries of a list that can be longer: with five entries the last two are
// not shown, with two the third row is emptied and hidden. Rows follow list order; playRank is not
// consulted.
void LuandouDataWin::updateHurtRank() {
    waiting_->setVisible(false);
    stats_->setVisible(true);
    const auto& list = LuandouModel::instance().getFiveBeforeData();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const auto& r = rows_[i];
        if (i >= list.size()) {
            setText(r.name, "");
            setText(r.score, "");
            setText(r.life, "");
            r.show(false);
            continue;
        }
        setText(r.name, list[i].playName);
        setText(r.score, std::to_string(list[i].score));
        setText(r.life, std::to_string(list[i].life));
        r.show(true);
    }
}

// The slot views leave the panel before their BagSlot objects are released, and both happen before
// the base class tears the window down. Removing all children takes the score labels along too, so
// the panel cannot be filled again afterwards.
void LuandouDataWin::destroy() {
    awardPanel_->removeAllChildren();
    slots_.clear();
    GUIWindow::destroy();
}

// ---- ranking ----

LuandouRankWin::LuandouRankWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                               engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), param) {
    list_ = requiredWidget<engine::ListView>("listView");
    if (auto close = seekWidgetByName("Button_break")) {
        close->addClickEventListener([](engine::Widget*) { UIManager::instance().hide_window(winnames::luandouRankWin); });
    }
    // list_ is bound before the request goes out, since setData writes into it without a null
    // check. Until data arrives the window has no player rows.
    LuandouModel::instance().reqRankData();
}

std::shared_ptr<LuandouRankWin> LuandouRankWin::find() {
    return std::dynamic_pointer_cast<LuandouRankWin>(UIManager::instance().find_window(winnames::luandouRankWin));
}

// Counts the rows on show, which can be fewer than the entries passed to setData when a row layout
// fails to load.
std::size_t LuandouRankWin::rowCount() const { return list_->getItems().size(); }

// Replaces the whole list, so an empty vector leaves an empty window.
void LuandouRankWin::setData(const std::vector<PlayerDataStruct>& list) {
    list_->removeAllItems();
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto row = rowFrom(kRowLayout, "Panel_item");
        // A row that cannot be built is skipped without shifting the numbers: if entry 2 fails,
        // entry 3 is still labelled 3. The number is the place in the list, not the entry's
        // playRank.
        if (!row) continue;
        const std::size_t p = i + 1;
        setText(under<engine::Text>(row, "Text_rank"), std::to_string(p));
        setText(under<engine::Text>(row, "Text_name"), list[i].playName);
        setText(under<engine::Text>(row, "Text_score"), std::to_string(list[i].score));
        setText(under<engine::Text>(row, "Text_life"), std::to_string(list[i].life));
        showMedal(row, p);
        list_->pushBackCustomItem(row);
    }
}

// ---- final table ----

LuandouResultWin::LuandouResultWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                   engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), param) {
    list_ = requiredWidget<engine::ListView>("listView");
    // A touch anywhere closes the table: on the full-window panel, and on the
    // list that lies over it (a tap; a swipe scrolls the list instead).
    const auto close = [](engine::Widget*) { UIManager::instance().hide_window(winnames::luandouResultWin); };
    // The panel is optional here, unlike the list: without it the list alone still closes the
    // window. Touch is switched on explicitly so that the panel receives the click.
    if (auto panel = seekWidgetByName("Panel_1")) {
        panel->setTouchEnabled(true);
        panel->addClickEventListener(close);
    }
    list_->addClickEventListener(close);
}

std::shared_ptr<LuandouResultWin> LuandouResultWin::find() {
    return std::dynamic_pointer_cast<LuandouResultWin>(UIManager::instance().find_window(winnames::luandouResultWin));
}

std::size_t LuandouResultWin::rowCount() const { return list_->getItems().size(); }

engine::WidgetPtr LuandouResultWin::rowAt(std::size_t p) const {
    const auto& items = list_->getItems();
    // The lower bound is tested first because p is unsigned and 0 - 1 would wrap. Position 1 gives
    // items[0]; 0 or anything past the last row gives null.
    return p >= 1 && p <= items.size() ? items[p - 1] : nullptr;
}

// Works like LuandouRankWin::setData with its own layout. The label names differ in case from
// those of the ranking row (text_rank here, Text_rank there), so the two blocks of names are not
// interchangeable.
void LuandouResultWin::updateResult(const std::vector<ResultDataStruct>& list) {
    list_->removeAllItems();
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto row = rowFrom(kRowLayout, "Panel_2");
        if (!row) continue;
        const std::size_t p = i + 1;
        const auto& e = list[i];
        setText(under<engine::Text>(row, "text_rank"), std::to_string(p));
        showMedal(row, p);
        setText(under<engine::Text>(row, "text_score"), std::to_string(e.score));
        setText(under<engine::Text>(row, "text_Life"), std::to_string(e.life));
        setText(under<engine::Text>(row, "text_kill_count"), std::to_string(e.killCount));
        // This label shows maxKill, the best value of the entry, whereas text_kill_count above
        // shows killCount.
        setText(under<engine::Text>(row, "text_rongyu"), std::to_string(e.maxKill));
        setText(under<engine::Text>(row, "text_play_name"), e.playName);
        list_->pushBackCustomItem(row);
    }
}
