/*
 * Fills and drives five sect windows: the buildings, assistance to a member, the forge, the
 * treasure shop, and titles with job management. Each constructor wires its buttons; taps send
 * requests through GuildCC or XianZongModel, and the update and set methods later redraw what
 * changed. Levels, members, stock and contribution are read from GuildModel when a window draws,
 * while page, selection and typed text live in the window itself. Pages, tabs and stages count
 * from 1 with 0 for none shown, so they are shifted by one wherever they index an array.
 */
#include "gamecore/systems/guild/view/GuildBuildWins.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "common/utils/DisableWord.h"
#include "common/utils/Utils.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/guild/control/GuildCC.h"
#include "gamecore/systems/guild/model/GuildModel.h"
#include "gamecore/systems/guild/view/GuildViewKit.h"
#include "gamecore/systems/main/model/MenuItemModel.h"
#include "gamecore/systems/mall/view/InputBuyNumWin.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "outside/GUIRichText.h"
#include "outside/GroupButton.h"
#include "outside/RichTextHelper.h"
#include "outside/XianZongConf.h"

namespace {

using guildkit::child;

// A reference to the shared instance, so a write made here, such as a new building level, is what
// later readers of the model find.
GuildModel& model() {
    return GuildModel::instance();
}

void bindClose(GUIWindow& win, const char* window) {
    guildkit::bindClose(win, "closeBtn", window);
}

// Empties the holder first, so a second call replaces the icon instead of stacking another on it.
// The holder is given only the slot's view; callers that need the slot object itself keep the
// returned pointer. A null holder gives null, which is why callers test the result.
std::shared_ptr<BagSlot> slotIn(engine::Widget* holder, int itemId, std::optional<int> color = std::nullopt) {
    if (!holder) return nullptr;
    holder->removeAllChildren();
    auto slot = BagSlot::create();
    slot->setIconByItemId(itemId, color);
    slot->view->setAnchorPoint({0.5f, 0.5f});
    // With the anchor at the slot's middle, half the holder's size centres it: a holder of 80 by
    // 60 puts the slot at (40, 30).
    slot->view->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
    holder->addChild(slot->view);
    return slot;
}

// Both tables are indexed by page - 1, in the same order as the model's building levels: main
// hall, treasure shop, forge.
constexpr const char* kBuildingNames[3] = {"主殿", "珍宝阁", "兵器阁"};
constexpr const char* kBuildingImages[3] = {"ui/guild/main_building.png", "ui/guild/zhenbao_building.png",
                                            "ui/guild/weapon.png"};

}  // namespace

// ---- buildings ----

GuildBuildingWin::GuildBuildingWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                   engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    GuildCC::instance().reqMyBuildingInfo();
    bindClose(*this, kWindowName);
    guildkit::setText(view.get(), "boxPrice", std::to_string(GuildConfig::getBuildingBoxContrib()));
    guildkit::setIcon(view.get(), "boxMoneyIcon", "icon/money/s4.png");
    // The empty count and the zero countdown stand only until updateBuildingInfo writes the real
    // figures.
    guildkit::setText(view.get(), "boxCount", "");
    guildkit::setText(view.get(), "countdownTxt", "00:00");
    updateGuildMoney();
    std::vector<std::shared_ptr<engine::Widget>> tabs;
    for (int i = 1; i <= 3; ++i) tabs.push_back(requiredWidget<engine::Widget>(fmt::format("tag_{}", i)));
    // The third tab stays in the group though hidden, so tab numbers and page numbers keep running
    // from 1 to 3.
    tabs[2]->setVisible(false);
    tabs_ = std::make_unique<GroupButton>(tabs, [this](int i) { showPage(i); return false; }, "ui/common_/btn_yellow2.png");
    auto upgrade = requiredWidget<engine::Widget>("upgradeBtn");
    upgrade->setVisible(GuildModel::checkIsFuZongzhu(model().getMyJobPos()));
    // Pages count from 1 but the request counts buildings from 0, so page 2 asks for building 1.
    // page_ is read at the tap, so the request follows whichever page is then shown.
    upgrade->addClickEventListenerEx([this](engine::Widget*) { GuildCC::instance().reqBuildingUpgrade(page_ - 1); });
    requiredWidget<engine::Widget>("exchangeBtn")->addClickEventListenerEx(
        [](engine::Widget*) { GuildCC::instance().reqExchangeCase(); });
    // Has to come before the call below, since updateBuildingInfo returns at once unless page 1 is
    // the one shown.
    showPage(1);
    // A countdown the model already holds is shown right away, without waiting for the reply to
    // the request above.
    if (auto left = model().getLeftTime()) {
        updateBuildingInfo(model().getAttriValue().value_or(0), *left, model().getBoxLeftNum().value_or(0));
    }
}

GuildBuildingWin::~GuildBuildingWin() = default;

void GuildBuildingWin::updateGuildMoney() {
    guildkit::setText(view.get(), "moneyTxt", std::to_string(model().getGuildMoney()));
    refreshDots();
}

// Returns the condition line and whether it is shown in red. The main hall depends on no other
// building, while the other two may not pass it. With the hall at 3 and the shop at 3, the shop's
// next level 4 is above 3 and the line is red; with the hall at 4 it is not.
GuildBuildingWin::Condition GuildBuildingWin::conditionOf(int page) {
    const auto& levels = model().getBuildingLevels();
    if (page == 1) return {GuildConfig::getBuildingMainDesc(1), false};
    const int next = levels[static_cast<std::size_t>(page - 1)] + 1;
    // The number of level rows is the top level: with 10 rows, a building at 10 would go to 11 and
    // gets the top-level text instead of a condition.
    if (static_cast<std::size_t>(next) > GuildConfig::getLevelConf().size()) return {GuildConfig::kTopLevel, false};
    return {fmt::format("需要主殿{}级", next), next > levels[0]};
}

// Ignores a page that is already shown as well as one out of range, so a caller that wants the
// same page redrawn must first set page_ to 0, as updateLevel does.
void GuildBuildingWin::showPage(int page) {
    if (page == page_ || page < 1 || page > 3) return;
    page_ = page;
    const int level = model().getBuildingLevels()[static_cast<std::size_t>(page - 1)];
    guildkit::setIcon(view.get(), "buildImage", kBuildingImages[page - 1]);
    guildkit::setText(view.get(), "nameTxt", fmt::format("{}{}级", kBuildingNames[page - 1], level));
    guildkit::setText(view.get(), "costNum", GuildConfig::getBuildingConsumeNum(level, page).shown());
    auto box = requiredWidget<engine::Widget>("boxPanel");
    box->setVisible(page == 1);
    // Only the main hall has a box. On the other pages the panel is merely hidden and its slot
    // left in place, to be replaced when page 1 is drawn again.
    if (page == 1) {
        auto holder = child(box.get(), "boxSlot");
        if (const auto* award = GuildConfig::getBoxAwardByLevel(level)) {
            boxSlot_ = slotIn(holder.get(), award->wItemId);
            // The tap handler outlives this call, so it holds the item id by value and not the
            // award pointer.
            const int item = award->wItemId;
            if (boxSlot_) boxSlot_->view->addClickEventListenerEx([item](engine::Widget*) { TipsModel::instance().openTipsByItemId(item); });
        } else if (holder) {
            // A level without an award must also clear the icon that an earlier level left in the
            // holder.
            holder->removeAllChildren();
            boxSlot_.reset();
        }
    }
    const auto cond = conditionOf(page);
    if (auto line = seekWidgetByName<engine::Text>("condTxt")) {
        line->setString(cond.text);
        // Dark enough to read on the parchment.
        line->setTextColor(cond.red ? engine::Color4B(170, 30, 30, 255) : engine::Color4B(30, 110, 45, 255));
    }
    // A copy of the building's fixed lines, so adding the level's own line does not alter the
    // configuration. Three fixed lines and one extra fill desc_1 to desc_4 and hide desc_5; a line
    // past the fifth has no place and is not shown.
    auto lines = GuildConfig::getBuildingSubDesc(page);
    const auto extra = GuildConfig::getBuildingCondByLevel(level, page);
    if (!extra.empty()) lines.push_back(extra);
    for (int i = 1; i <= 5; ++i) {
        auto slot = seekWidgetByName(fmt::format("desc_{}", i));
        if (!slot) continue;
        const bool has = static_cast<std::size_t>(i) <= lines.size();
        slot->setVisible(has);
        if (has) guildkit::setText(slot.get(), "line", lines[static_cast<std::size_t>(i - 1)]);
    }
    refreshDots();
}

// Takes effect only while page 1 is shown; on another page shownLeft_ keeps its value too. The
// contribution argument is not used, because refreshDots reads that figure from the model.
void GuildBuildingWin::updateBuildingInfo(std::int64_t, double leftTime, int boxesLeft) {
    if (page_ != 1) return;
    shownLeft_ = leftTime;
    guildkit::setText(view.get(), "countdownTxt", Utils::second_to_24time_str2(leftTime, true));
    guildkit::setText(view.get(), "boxCount", fmt::format("{}/{}", boxesLeft, GuildConfig::getPersonalBoxCount()));
    // The countdown must have run out and a box must remain: 0 seconds with 2 boxes lights the
    // button, while 30 seconds or 0 boxes dims it. The hero's contribution is not part of this
    // test, only of the tab's dot.
    const bool ready = leftTime <= 0 && boxesLeft > 0;
    auto exchange = requiredWidget<engine::Widget>("exchangeBtn");
    exchange->setBright(ready);
    exchange->setEnabled(ready);
    guildkit::setDot(child(exchange.get(), "exchangeDot").get(), ready);
    refreshDots();
}

// The building is counted from 0 here, while setBuildingLevel is given the page number counted
// from 1. The level goes into the model even when another page is shown, so that page is right
// when it is opened later.
void GuildBuildingWin::updateLevel(int building, int level) {
    const int page = building + 1;
    model().setBuildingLevel(page, level);
    if (page != page_) return;
    // Without this reset showPage would see the page as already shown and return before drawing
    // the new level.
    page_ = 0;
    showPage(page);
}

void GuildBuildingWin::refreshDots() {
    auto& menu = MenuItemModel::instance();
    guildkit::setDot(seekWidgetByName("tagDot_2").get(), menu.checkGuildOneBuild(2));
    guildkit::setDot(seekWidgetByName("tagDot_3").get(), menu.checkGuildOneBuild(3));
    const auto contribution = model().getAttriValue();
    // Before the first countdown has been shown, shownLeft_ is empty and the box cannot light the
    // dot; an unknown contribution keeps it dark likewise. The main hall's tab may still light
    // through its own building check.
    const bool box = shownLeft_ && *shownLeft_ <= 0 && contribution && *contribution > GuildConfig::getBuildingBoxContrib() &&
                     model().getBoxLeftNum().value_or(0) > 0;
    guildkit::setDot(seekWidgetByName("tagDot_1").get(), box || menu.checkGuildOneBuild(1));
    // The constructor arrives here through updateGuildMoney before showPage has run, when there is
    // no page to check yet.
    if (page_ >= 1) guildkit::setDot(seekWidgetByName("upgradeDot").get(), menu.checkGuildOneBuild(page_));
}

// ---- assistance ----

GuildAssistWin::GuildAssistWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                               engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    bindClose(*this, kWindowName);
}

// Must run before setData, which copies memberId_ into the button handlers of every row it builds.
void GuildAssistWin::setPlayerMessage(std::int32_t memberId, const std::string& name) {
    memberId_ = memberId;
    guildkit::setText(view.get(), "nameTxt", name);
    XianZongModel::instance().requestHelpMessage(memberId);
}

// Rebuilds the whole list, dropping the old rows and their slots together. A task id that the
// configuration does not know gets no row, so there can be fewer rows than ids.
void GuildAssistWin::setData(const std::vector<int>& taskIds, int helpCount) {
    auto list = requiredWidget<engine::ListView>("listView");
    list->removeAllItems();
    slots_.clear();
    for (int taskId : taskIds) {
        const auto* task = XianZongConf::getJBTaskList(taskId);
        if (!task) continue;
        auto row = guildkit::rowFrom(kRow);
        if (auto slot = slotIn(child(row.get(), "itemBg").get(), task->needItemId)) {
            slot->view->setScale(0.8f);
            slots_.push_back(slot);
        }
        guildkit::setText(row.get(), "itemName", ItemConfig::getItemNameByItemId(task->needItemId).value_or(""));
        // One item is needed per task, hence the fixed 1: a hero holding 3 sees 3/1, and one
        // without the item sees 0/1.
        guildkit::setText(row.get(), "countTxt",
                          fmt::format("{}/1", ItemModel::instance().getItemCountById(task->needItemId)));
        guildkit::setText(row.get(), "payNum", std::to_string(task->moneyValue));
        guildkit::setIcon(row.get(), "payIcon", ItemConfig::getMoneyIconByType(task->moneyType));
        // Copied so that a row goes on naming the member it was built for, even if
        // setPlayerMessage changes memberId_ afterwards.
        const std::int32_t member = memberId_;
        // The last argument tells the two offers apart: 0 from the give button, 1 from the pay
        // button.
        child(row.get(), "giveBtn")->addClickEventListenerEx(
            [member, taskId](engine::Widget*) { XianZongModel::instance().requestOfferHelp(member, taskId, 0); });
        child(row.get(), "payBtn")->addClickEventListenerEx(
            [member, taskId](engine::Widget*) { XianZongModel::instance().requestOfferHelp(member, taskId, 1); });
        list->pushBackCustomItem(row);
    }
    guildkit::setText(view.get(), "helpLeft", std::to_string(helpCount));
}

// ---- the forge ----

GuildWeaponWin::GuildWeaponWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                               engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    auto hero = EntityManager::instance().get_player_avatar();
    // Read once as the window opens, and 0 when there is no hero or no level yet. The stage list
    // judges which stages are open by this same value.
    heroLevel_ = hero ? hero->getLevel().value_or(0) : 0;
    // The name and its background stay hidden until updateItemIcon has a forged item to show.
    requiredWidget<engine::Widget>("duanzaoName")->setVisible(false);
    requiredWidget<engine::Widget>("namebg")->setVisible(false);
    for (const char* bg : {"cosumeBg", "ownBg"}) guildkit::setIcon(seekWidgetByName(bg).get(), "guildMoneyImage", "icon/money/s4.png");
    const auto stages = GuildConfig::getStageItems();
    int position = 0;
    // Finds the last stage of the unbroken run of open ones. With opening levels 40, 60 and 80 and
    // a hero at 65, the third test fails and position stays 2; a hero at 30 leaves it 0.
    for (std::size_t i = 0; i < stages.size(); ++i) {
        if (!isOpen(static_cast<int>(i) + 1, heroLevel_)) break;
        position = static_cast<int>(i) + 1;
    }
    auto forge = requiredWidget<engine::Widget>("duanzaoBtn");
    if (position == 0) {
        // No stage is open, so the stage list is shown instead of weapons. Setting open_ to 1
        // makes the heading name the first stage, as the heading is computed from open_.
        open_ = 1;
        initStageList();
        forge->setEnabled(false);
        forge->setBright(false);
    } else {
        open_ = position;
        initWeaponList(open_);
        forge->setEnabled(true);
    }
    updateMoney();
    bindClose(*this, kWindowName);
    forge->addClickEventListenerEx([this](engine::Widget*) {
        // An id of 0 means that no weapon has been chosen, and then nothing is sent.
        // initWeaponList chooses its first row by itself, so opening a stage is enough to set it.
        if (selected_ != 0) GuildCC::instance().reqDuanZaoItem(selected_);
    });
    // Switches between the stage list (pageShown_ 1) and the weapons of the stage in open_
    // (pageShown_ 2). Going back to the weapons needs a chosen one, so a hero with no open stage
    // stays on the stage list.
    requiredWidget<engine::Widget>("changePanelBtn")->addClickEventListenerEx([this](engine::Widget*) {
        if (pageShown_ == 1) {
            if (selected_ != 0) initWeaponList(open_);
        } else {
            initStageList();
        }
    });
}

// Positions count from 1. A stage without a configured opening level counts as closed at any hero
// level.
bool GuildWeaponWin::isOpen(int position, int heroLevel) {
    const auto level = GuildConfig::getOpenLevel(position);
    return level && heroLevel >= *level;
}

// The button's own state is the only record of whether forging is allowed, so there is no separate
// flag to keep in step with it.
bool GuildWeaponWin::forgeEnabled() const {
    return requiredWidget<engine::Widget>("duanzaoBtn")->isEnabled();
}

void GuildWeaponWin::updateMoney() {
    guildkit::setText(seekWidgetByName("ownBg").get(), "ownNum", std::to_string(model().getAttriValue().value_or(0)));
}

void GuildWeaponWin::initStageList() {
    pageShown_ = 1;
    auto list = requiredWidget<engine::ListView>("listView");
    list->removeAllItems();
    const auto stages = GuildConfig::getStageItems();
    // Labels are worked out from the first stage's idx and the position, which takes the stages to
    // be numbered without gaps: a first idx of 3 labels position 2 as 4阶. With no stages the base
    // is 0.
    const int first = stages.empty() || stages.front().empty() ? 0 : stages.front().front()->idx;
    // Two buttons to a row, rounded up: 5 stages take 3 rows, and the right button of the last one
    // is hidden.
    const std::size_t rows = (stages.size() + 1) / 2;
    for (std::size_t r = 0; r < rows; ++r) {
        auto row = guildkit::rowFrom("csd/guild/GuildWeaponStageModel");
        for (int j = 1; j <= 2; ++j) {
            // Turns row and column into a position counted from 1: the second row (r = 1) with j =
            // 2 gives 4.
            const int position = static_cast<int>(r) * 2 + j;
            auto b = std::dynamic_pointer_cast<engine::Button>(child(row.get(), fmt::format("stageBtn_{}", j)));
            if (!b) continue;
            if (static_cast<std::size_t>(position) > stages.size()) {
                b->setVisible(false);
                continue;
            }
            const std::string label = fmt::format("{}阶", first + position - 1);
            const bool open = isOpen(position, heroLevel_);
            // An open stage carries its label as the button's title; a closed one leaves the title
            // empty and uses stageTxt with limitTxt below it. Each branch blanks the texts that
            // the other uses.
            guildkit::setText(b.get(), "stageTxt", open ? "" : label);
            const auto level = GuildConfig::getOpenLevel(position);
            guildkit::setText(b.get(), "limitTxt", open ? "" : (level ? fmt::format("{}级开放", *level) : "未开放"));
            if (open) {
                b->setTitleText(label);
                b->addClickEventListenerEx([this, position](engine::Widget*) {
                    // Remembered so that changePanelBtn later returns to this stage and the stage
                    // list's heading names it.
                    open_ = position;
                    initWeaponList(position);
                });
            } else {
                b->setTitleText("");
                b->addClickEventListenerEx(nullptr);
            }
        }
        list->pushBackCustomItem(row);
    }
    guildkit::setText(view.get(), "stageNum", fmt::format("{}阶", first + open_ - 1));
}

// Position and group are checked before anything is touched, so a position outside the stages, or
// a stage without weapons, leaves the present list and selection as they are.
void GuildWeaponWin::initWeaponList(int position) {
    const auto stages = GuildConfig::getStageItems();
    if (position < 1 || static_cast<std::size_t>(position) > stages.size()) return;
    const auto& group = stages[static_cast<std::size_t>(position - 1)];
    if (group.empty()) return;
    pageShown_ = 2;
    // The old mark belongs to a row that is about to be removed, so it is let go before the new
    // rows are built; otherwise the first choice would try to hide it.
    mark_.reset();
    slots_.clear();
    auto list = requiredWidget<engine::ListView>("listView");
    list->removeAllItems();
    bool first = true;
    for (const auto* row : group) {
        auto item = guildkit::rowFrom("csd/guild/GuildWeaponModel");
        auto cell = child(item.get(), "item_1");
        if (auto slot = slotIn(child(cell.get(), "slot").get(), row->wItemId)) slots_.push_back(slot);
        guildkit::setText(item.get(), "itemName", ItemConfig::getItemNameByItemId(row->wItemId).value_or(""));
        guildkit::setText(item.get(), "level", std::to_string(row->openLevel));
        auto mark = child(item.get(), "selectImage");
        if (mark) mark->setVisible(false);
        // The handler runs long after this call, so it takes the whole row by value and not the
        // pointer from the group.
        const GuildConfig::WeaponRow copy = *row;
        // Moves the selection: hides the previous mark, shows this row's own and redraws the right
        // side. A row without a mark image still becomes the selected weapon.
        auto choose = [this, copy, mark] {
            if (mark_) mark_->setVisible(false);
            mark_ = mark;
            if (mark_) mark_->setVisible(true);
            selected_ = copy.wItemId;
            initRightItems(copy);
        };
        if (cell) {
            cell->setTouchEnabled(true);
            cell->addClickEventListenerEx([choose](engine::Widget*) { choose(); });
        }
        list->pushBackCustomItem(item);
        // The first weapon is chosen at once, so selected_ and the right side match the list just
        // built.
        if (first) choose();
        first = false;
    }
    guildkit::setText(view.get(), "stageNum", fmt::format("{}阶", group.front()->idx));
}

// Shows the cost and the three possible results of forging a weapon. Chance, item and colour share
// one index: quality_2 shows Probability[1] and ItemList[1] in colour 3. The colour is passed
// explicitly to the slot.
void GuildWeaponWin::initRightItems(const GuildConfig::WeaponRow& row) {
    guildkit::setText(seekWidgetByName("cosumeBg").get(), "consumNum", std::to_string(row.needContrib));
    const int colours[3] = {0, 3, 4};
    for (int j = 1; j <= 3; ++j) {
        auto panel = seekWidgetByName(fmt::format("quality_{}", j));
        if (!panel) continue;
        guildkit::setText(panel.get(), "probability", fmt::format("{}%", row.Probability[static_cast<std::size_t>(j - 1)]));
        if (auto slot = slotIn(child(panel.get(), "item_bg").get(), row.ItemList[static_cast<std::size_t>(j - 1)],
                               colours[j - 1])) {
            slots_.push_back(slot);
        }
    }
}

// Shows a forged item. When no colour is found for it, the name keeps the text colour it already
// has. The contribution is read again at the end, so the owned figure is refreshed along with the
// result.
void GuildWeaponWin::updateItemIcon(std::int32_t itemId) {
    if (auto slot = slotIn(seekWidgetByName("duanzaoBg").get(), itemId)) slots_.push_back(slot);
    auto name = requiredWidget<engine::Text>("duanzaoName");
    name->setString(ItemConfig::getItemNameByItemId(itemId).value_or(""));
    const auto* item = ItemConfig::getItemById(itemId);
    if (auto colour = ItemConfig::getColor(item ? std::optional<int>(item->color) : std::nullopt)) {
        name->setTextColor(engine::Color4B(*colour, 255));
    }
    name->setVisible(true);
    requiredWidget<engine::Widget>("namebg")->setVisible(true);
    updateMoney();
}

// ---- the treasure shop ----

GuildZhenbaoWin::GuildZhenbaoWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                 engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    GuildCC::instance().reqShopInfo();
    bindClose(*this, kWindowName);
    requiredWidget<engine::Widget>("minusBtn")->addClickEventListenerEx([this](engine::Widget*) { minus(); });
    requiredWidget<engine::Widget>("addBtn")->addClickEventListenerEx([this](engine::Widget*) { plus(); });
    requiredWidget<engine::Widget>("buyBtn")->addClickEventListenerEx([this](engine::Widget*) { buy(); });
    requiredWidget<engine::Widget>("inputBg")->addClickEventListenerEx([this](engine::Widget*) {
        if (!selectedId_) return;
        // The number window is handed the label itself, so what is entered lands where count()
        // reads it. Limit and price are those of the good selected at the moment of the tap, hence
        // the check for a selection above.
        InputBuyNumWin::createByLabel(requiredWidget<engine::Text>("inputNum"), limit_, price_, std::nullopt, 4);
    });
    for (const char* bg : {"cosumeBg", "cosumeBg_0"}) guildkit::setIcon(seekWidgetByName(bg).get(), "guildMoneyImage", "icon/money/s4.png");
    updateMoney();
    guildkit::setText(view.get(), "inputNum", "1");
    // updateShopList uses list_ without testing it, so it may only run once this is set.
    list_ = requiredWidget<engine::ListView>("listView");
}

GuildZhenbaoWin::~GuildZhenbaoWin() = default;

// The label is the only place the count is kept; the plus and minus buttons and the number window
// all work through it. Text that does not start with a number reads as 0, which buy() turns down.
int GuildZhenbaoWin::count() const {
    auto field = requiredWidget<engine::Text>("inputNum");
    return std::atoi(field->getString().c_str());
}

void GuildZhenbaoWin::updateMoney() {
    guildkit::setText(view.get(), "hasNum", std::to_string(model().getAttriValue().value_or(0)));
}

// Joins the configuration with the server's stock: a good is kept only if its row is for the
// shop's present level and the stock names its item. With the shop at level 2 and rows for items
// 11 and 12, a stock listing only 12 gives one good. Order follows the configuration, and each
// entry pairs a pointer to its row with a copy of the stock.
void GuildZhenbaoWin::filter(const std::vector<ShopItemStruct>& list) {
    goods_.clear();
    const int level = model().getBuildingLevels()[1];
    for (const auto& row : GuildConfig::getStore()) {
        if (row.lv != level) continue;
        auto it = std::find_if(list.begin(), list.end(), [&row](const ShopItemStruct& s) { return s.id == row.wItemId; });
        if (it != list.end()) goods_.push_back({&row, *it});
    }
}

void GuildZhenbaoWin::updateShopList(const std::vector<ShopItemStruct>& list) {
    filter(list);
    list_->removeAllItems();
    slots_.clear();
    // The cells are gone with the rows, so the selection is cleared before select() runs again;
    // otherwise it would try to unmark a removed cell.
    selectedCell_.reset();
    selectedId_.reset();
    for (std::size_t i = 0; i < goods_.size(); i += 2) {
        auto row = guildkit::rowFrom(kRow);
        for (std::size_t j = 0; j < 2; ++j) {
            auto cell = child(row.get(), fmt::format("item_{}", j + 1));
            if (!cell) continue;
            // Goods are laid out in pairs, so an odd number leaves the second cell of the last row
            // empty: 5 goods make 3 rows with one hidden cell.
            if (i + j >= goods_.size()) {
                cell->setVisible(false);
                continue;
            }
            const auto& good = goods_[i + j];
            if (auto slot = slotIn(child(cell.get(), "itemBg").get(), good.stock.id)) slots_.push_back(slot);
            guildkit::setText(cell.get(), "itemName", ItemConfig::getItemNameByItemId(good.stock.id).value_or(""));
            guildkit::setText(cell.get(), "buildMoneyConsume", std::to_string(good.row->Price));
            guildkit::setIcon(cell.get(), "Image_2", "icon/money/s4.png");
            if (auto sold = child(cell.get(), "soldOut")) sold->setVisible(good.stock.num == 0);
            if (auto mark = child(cell.get(), "selectImage")) mark->setVisible(false);
            cell->setTouchEnabled(true);
            // The handler carries a position in goods_ and not a pointer, because filter() empties
            // and refills that vector. select() checks the position again before using it.
            const std::size_t index = i + j;
            cell->addClickEventListenerEx([this, index](engine::Widget* w) { select(index, *w); });
        }
        list_->pushBackCustomItem(row);
    }
    // Selects the first good so that the detail lines have something to show. With no goods
    // selectedId_ stays empty, and the plus and buy buttons ask for a choice instead.
    if (!goods_.empty()) {
        if (auto cell = child(list_->getItems().front().get(), "item_1")) select(0, *cell);
    }
}

// Moves the mark to the tapped cell and loads the good's price and limit, which the count buttons
// and the number window then work with.
void GuildZhenbaoWin::select(std::size_t index, engine::Widget& cell) {
    if (index >= goods_.size()) return;
    if (selectedCell_) {
        if (auto mark = child(selectedCell_.get(), "selectImage")) mark->setVisible(false);
    }
    // The handler gives only a bare reference, so the rows are searched by address for the shared
    // pointer that selectedCell_ needs to keep.
    for (const auto& row : list_->getItems()) {
        for (const char* name : {"item_1", "item_2"}) {
            auto c = child(row.get(), name);
            if (c.get() == &cell) selectedCell_ = c;
        }
    }
    if (auto mark = child(&cell, "selectImage")) mark->setVisible(true);
    const auto& good = goods_[index];
    selectedId_ = good.stock.id;
    price_ = good.row->Price;
    limit_ = good.row->Count;
    guildkit::setText(view.get(), "itemCurName", ItemConfig::getItemNameByItemId(good.stock.id).value_or(""));
    guildkit::setText(view.get(), "itemLeftNum", std::to_string(good.stock.num));
    // Set again here because updateStoreItem may have refreshed the stock in goods_ after this
    // cell was built.
    if (auto sold = child(&cell, "soldOut")) sold->setVisible(good.stock.num == 0);
    guildkit::setText(view.get(), "consumNum", std::to_string(price_));
    // The item table's own markup, shown as it stands.
    desc_ = guildkit::richTextIn(*requiredWidget<engine::Widget>("descPanel"),
                                 "{c=32373b}" + ItemConfig::getItemDescByItemId(good.stock.id).value_or(""), desc_, 18);
}

void GuildZhenbaoWin::showTotal() {
    // A total of 0 (a count of 0, or a free good) leaves the last total shown.
    const std::int64_t total = price_ * count();
    if (total == 0) return;
    guildkit::setText(view.get(), "consumNum", std::to_string(total));
}

void GuildZhenbaoWin::minus() {
    if (!selectedId_) return;
    const int n = count() - 1;
    // The count can go down to 0 but not below; a further press at 0 changes nothing.
    if (n < 0) return;
    guildkit::setText(view.get(), "inputNum", std::to_string(n));
    showTotal();
}

// Adds one, then applies two caps in order: what the contribution pays for, then the limit per
// purchase. Passing the first lowers the count and still shows it, while passing the second leaves
// the label as it was.
void GuildZhenbaoWin::plus() {
    if (!selectedId_) {
        CenterNotice::addNotice("请选择物品");
        return;
    }
    std::int64_t n = count() + 1;
    const std::int64_t have = model().getAttriValue().value_or(0);
    // A price of 0 never divides: the limit per purchase alone caps the count.
    if (price_ > 0 && n * price_ > have) {
        // Whole division gives the most that can be paid for. With 100 contribution and a price of
        // 30, a count of 3 would become 4 and cost 120, so it is set back to 3; an entered 10 also
        // drops to 3. With less than one price in hand the result is 0.
        n = have / price_;
        CenterNotice::addNotice("贡献不足");
    }
    if (n > limit_) {
        CenterNotice::addNotice("购买数量已达上限");
        return;
    }
    guildkit::setText(view.get(), "inputNum", std::to_string(n));
    showTotal();
}

void GuildZhenbaoWin::buy() {
    if (!selectedId_) {
        CenterNotice::addNotice("请选择物品");
        return;
    }
    const int n = count();
    // Catches the 0 that minus() or a lack of contribution can leave in the label.
    if (n <= 0) {
        CenterNotice::addNotice("请选择购买数量");
        return;
    }
    GuildCC::instance().reqShopBuyItem(*selectedId_, n);
}

void GuildZhenbaoWin::updateStoreItem(std::int32_t num, std::int32_t itemId) {
    // The goods follow the model's stock at once, so that selecting another
    // good later shows its stock as it now stands; only the selected good's
    // lines change on screen.
    filter(model().getStoreList());
    // Compared by item id, since a position may stand for another good after filter() has run.
    if (!selectedId_ || *selectedId_ != itemId) return;
    // The figure shown comes from the argument, while goods_ was refilled from the model, so the
    // model's stock should be updated before this is called.
    guildkit::setText(view.get(), "itemLeftNum", std::to_string(num));
    updateMoney();
    if (selectedCell_) {
        if (auto sold = child(selectedCell_.get(), "soldOut")) sold->setVisible(num <= 0);
    }
}

// ---- titles and job management ----

GuildNickNameEditWin::GuildNickNameEditWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                           engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    const int job = model().getMyJobPos();
    auto tab2 = requiredWidget<engine::Widget>("tag_2");
    // Job 4, the vice leader, gets the titles but not the management tab.
    if (job == 4) tab2->setVisible(false);
    tabs_ = std::make_unique<GroupButton>(
        std::vector<std::shared_ptr<engine::Widget>>{requiredWidget<engine::Widget>("tag_1"), tab2},
        [this](int i) { changeMode(i); return false; }, "ui/common_/tab_top2.png");
    bindClose(*this, kWindowName);
    // The titles list, built once.
    auto& members = model().getMemberListData();
    // Sorts the model's own list in place, since members is a reference. The management table
    // below reads the same list by position and so shows the same order.
    GuildModel::sortByJob(members, nullptr, true);
    const MemberStruct* elite = nullptr;
    const MemberStruct* ordinary = nullptr;
    // Jobs 3 and up get a line each, while all members of job 2 share one line and all of job 1
    // another. Members with jobs 5, 4, 2, 2 and 1 therefore give four lines. An empty title is
    // replaced by the name of the job.
    for (const auto& m : members) {
        if (m.job >= 3) {
            titles_.push_back({m.job, m.memberId, m.memberName,
                               m.jobNameSuffix.empty() ? std::string(GuildCC::jobName(m.job)) : m.jobNameSuffix});
        } else if (m.job == 2 && !elite) {
            elite = &m;
        } else if (m.job == 1 && !ordinary) {
            ordinary = &m;
        }
    }
    // A shared line uses member id 0 and takes its text from the first member found with that job.
    // Coming after the loop, it stands below the personal lines.
    if (elite) titles_.push_back({2, 0, "全体精英成员", elite->jobNameSuffix.empty() ? "精英" : elite->jobNameSuffix});
    if (ordinary) titles_.push_back({1, 0, "全体普通成员", ordinary->jobNameSuffix.empty() ? "成员" : ordinary->jobNameSuffix});
    auto place = child(requiredWidget<engine::Widget>("editPanel").get(), "memberList");
    const auto* row = GuildConfig::getContentConsumeByIndex(4);
    const int limit = row ? row->limitLen : 4;
    titlesView_ = guildkit::tableIn(*place, "csd/guild/GuildNickModel", [this, limit](engine::Widget& r, std::size_t index) {
        if (index >= titles_.size()) return;
        const auto& t = titles_[index];
        guildkit::setText(&r, "memberName", t.name);
        guildkit::setText(&r, "jobName", std::string(GuildCC::jobName(t.job)));
        if (auto input = child<engine::TextField>(&r, "nickInput")) {
            input->setMaxLengthEnabled(true);
            input->setMaxLength(limit);
            input->setString(t.text);
            // Each edit is written to titles_ straight away, so the text is still there when the
            // row is filled again, and save() reads titles_ without looking at the input fields.
            input->addEventListener([this, index](engine::TextField* f, engine::TextField::EventType) {
                if (index < titles_.size()) titles_[index].text = f->getString();
            });
        }
    });
    titlesView_->reloadData(titles_.size());
    child(requiredWidget<engine::Widget>("editPanel").get(), "saveBtn")->addClickEventListenerEx([this](engine::Widget*) { save(); });
    // The management list.
    auto manage = requiredWidget<engine::Widget>("managePanel");
    auto holder = child(manage.get(), "memberList");
    manage_ = guildkit::tableIn(*holder, "csd/guild/GuildManageModel", [this](engine::Widget& r, std::size_t index) {
        // The list is fetched from the model each time a row is filled, so a refresh shows its
        // present content; the check below covers a list that has become shorter.
        const auto& list = model().getMemberListData();
        if (index >= list.size()) return;
        const auto& m = list[index];
        guildkit::setText(&r, "memberName", m.memberName);
        guildkit::setText(&r, "jobName", std::string(GuildCC::jobName(m.job)));
        guildkit::setText(&r, "level", std::to_string(m.memberLv));
        auto button = std::dynamic_pointer_cast<engine::Button>(child(&r, "changeJobBtn"));
        auto box = child(&r, "selectImageBg");
        const auto [pending, left] = model().getShanRangInfo();
        const bool anyPending = pending != 0;
        const std::int32_t id = m.memberId;
        if (button) {
            // Hidden first and shown again only if the conditions hold, so a row filled a second
            // time does not keep a button from before.
            button->setVisible(false);
            // Hand-over is offered on the first sub tab and not on the leader's own row. With
            // nothing pending, every other member has the button with operation 1; with member 7
            // pending, only that row has it, now cancelling with operation 2.
            if (sub_ == 1 && m.job != 5 && (!anyPending || pending == id)) {
                button->setVisible(true);
                button->setTitleText(anyPending ? "取消禅让" : "禅让");
                const int op = anyPending ? 2 : 1;
                button->addClickEventListenerEx([id, op](engine::Widget*) { GuildCC::instance().reqChangeJobToOther(id, op); });
            }
        }
        if (box) {
            // Ticks belong to the two appointment sub tabs, and the leader's row has none.
            box->setVisible(sub_ >= 2 && m.job != 5);
            if (auto mark = child(box.get(), "selectImage")) {
                mark->setVisible(std::find(selection_.begin(), selection_.end(), id) != selection_.end());
            }
            box->setTouchEnabled(true);
            box->addClickEventListenerEx([this, index](engine::Widget*) { tick(index); });
        }
    });
    child(manage.get(), "jobChangeBtn")->addClickEventListenerEx([this](engine::Widget*) { applyJobs(); });
    std::vector<std::shared_ptr<engine::Widget>> subs;
    for (int i = 1; i <= 3; ++i) subs.push_back(child(manage.get(), fmt::format("subTag_{}", i)));
    subTabs_ = std::make_unique<GroupButton>(subs, [this](int i) { changeSubMode(i); return false; }, "ui/common_/btn_yellow2.png");
    changeMode(1);
    // Ends in a reload of manage_, so it must come after that table has been made.
    changeSubMode(1);
}

GuildNickNameEditWin::~GuildNickNameEditWin() = default;

// Only shows one panel and hides the other; neither is rebuilt, so edited titles and ticked
// members are kept while switching.
void GuildNickNameEditWin::changeMode(int index) {
    if (index == tab_) return;
    tab_ = index;
    requiredWidget<engine::Widget>("editPanel")->setVisible(index == 1);
    requiredWidget<engine::Widget>("managePanel")->setVisible(index == 2);
    for (int i = 1; i <= 2; ++i) {
        if (auto label = seekWidgetByName<engine::Text>(fmt::format("txt_{}", i))) {
            label->setTextColor(i == index ? engine::Color4B(123, 38, 0, 255) : engine::Color4B(247, 240, 221, 255));
            guildkit::paintTab(label, i == index);
        }
    }
}

void GuildNickNameEditWin::changeSubMode(int index) {
    if (index == sub_) return;
    sub_ = index;
    buildManageList();
}

// Recounts the posts, sets the ticks back to the members who hold the post now, and reloads the
// table. Ticks that have not been applied are lost, which happens on each change of sub tab.
void GuildNickNameEditWin::buildManageList() {
    const auto& list = model().getMemberListData();
    const int hall = model().getBuildingLevels()[0];
    int vice = 0, elders = 0;
    for (const auto& m : list) {
        // The comparison adds 1 for a match and 0 otherwise.
        vice += m.job == 4;
        elders += m.job == 3;
    }
    guildkit::setText(view.get(), "subTxt_2", fmt::format("副宗主{}/{}", vice, GuildConfig::getAssistLeaderNum(hall)));
    guildkit::setText(view.get(), "subTxt_3", fmt::format("长老{}/{}", elders, GuildConfig::getElderNum(hall)));
    selection_.clear();
    holders_.clear();
    const int job = sub_ == 2 ? 4 : 3;
    if (sub_ >= 2) {
        for (const auto& m : list) {
            if (m.job == job) holders_.push_back(m.memberId);
        }
        // Two copies from here on: holders_ stays as the starting point while tick() changes
        // selection_, and applyJobs() works out the dismissals from the difference. On the first
        // sub tab both stay empty.
        selection_ = holders_;
    }
    auto manage = requiredWidget<engine::Widget>("managePanel");
    auto countdown = child(manage.get(), "countDownTime");
    const auto [pending, left] = model().getShanRangInfo();
    if (countdown) {
        countdown->setVisible(sub_ == 1 && pending != 0);
        // A countdown that has passed zero is shown as zero and not as a negative time.
        guildkit::setText(manage.get(), "countDownTime",
                          "将于" + Utils::formatTime(std::max(0, left), true) + "后禅让成功");
    }
    if (auto change = std::dynamic_pointer_cast<engine::Button>(child(manage.get(), "jobChangeBtn"))) {
        change->setVisible(sub_ >= 2);
        change->setTitleText(sub_ == 2 ? "任命副宗主" : "任命长老");
    }
    manage_->reloadData(list.size());
}

// Unticking is always possible, while ticking stops at the number of posts the main hall's level
// allows. With a limit of 2 and two members ticked, a third tap brings the notice until one of
// them is unticked.
void GuildNickNameEditWin::tick(std::size_t index) {
    const auto& list = model().getMemberListData();
    if (index >= list.size() || sub_ < 2) return;
    const std::int32_t id = list[index].memberId;
    auto it = std::find(selection_.begin(), selection_.end(), id);
    if (it != selection_.end()) {
        selection_.erase(it);
    } else {
        const int hall = model().getBuildingLevels()[0];
        const int limit = sub_ == 2 ? GuildConfig::getAssistLeaderNum(hall) : GuildConfig::getElderNum(hall);
        if (static_cast<int>(selection_.size()) >= limit) {
            CenterNotice::addNotice(fmt::format("最多任命{}个", limit));
            return;
        }
        selection_.push_back(id);
    }
    manage_->refreshRows();
}

// Sends the dismissals before the appointments, so a post is given up before it is asked for. With
// holders A and B and ticks on A and C, B goes to job 1 first, then A and C are sent with the job;
// A is sent again though nothing changes for it.
void GuildNickNameEditWin::applyJobs() {
    const int job = sub_ == 2 ? 4 : 3;
    for (std::int32_t id : holders_) {
        if (std::find(selection_.begin(), selection_.end(), id) == selection_.end()) GuildCC::instance().reqOperateJob(id, 1);
    }
    for (std::int32_t id : selection_) GuildCC::instance().reqOperateJob(id, job);
}

void GuildNickNameEditWin::save() {
    // All the titles are checked before anything is sent, so a single forbidden word holds back
    // the whole set.
    for (const auto& t : titles_) {
        if (CheckIsDisableWord(t.text)) {
            CenterNotice::addNotice("名字含有非法字符");
            return;
        }
    }
    std::vector<GuildCC::JobTitle> entries;
    for (const auto& t : titles_) entries.push_back({t.job, t.memberId, t.text});
    GuildCC::instance().reqEditJobName(entries);
    CenterNotice::addNotice("更改称谓成功");
}

// A result other than 0 changes nothing on screen. Otherwise the notice for the operation is shown
// and the list is rebuilt on the same sub tab.
void GuildNickNameEditWin::updateManagerList(int result, int operate) {
    if (result != 0) return;
    // The hand-over notices follow the server's yes, not the request.
    if (operate == 1) {
        CenterNotice::addNotice("将于" + Utils::formatTime(GuildConfig::getDemiseTime(), true) + "禅让成功");
    } else if (operate == 2) {
        CenterNotice::addNotice("取消禅让成功");
    }
    const int keep = sub_;
    // changeSubMode ignores the sub tab already shown, so it is cleared to force the rebuild. If
    // none was shown yet, the first is opened.
    sub_ = 0;
    changeSubMode(keep == 0 ? 1 : keep);
}
