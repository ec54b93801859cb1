/*
 * Shows the daily top-up rewards and the action for the selected one, drawing on the model's state
 * and the day table. The constructor binds the widgets, requests the state and fills both panels
 * provisionally; stateArrived then refills them and has BtnFirstAndAdd rebuild the tabs and select
 * the second. A tab click runs selectTab for the panels and showcase, then
 * isGetWinAndRechargeMoney for the action. Both action buttons share one caption label, which
 * moves to whichever is visible.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/firsttopup/view/FirstTopUpWin.h"

#include <utility>

#include <fmt/format.h>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/Widget.h"
#include "gamecore/entity/csb_anim/CsbFile.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"

namespace {

using dailyrechargeconf::Day;
using dailyrechargeconf::DayReward;
using dailyrechargeconf::Stage;

constexpr const char* kDigits = "ui/common_/firsttopupNum.png";
constexpr int kPlaceholderFight = 10;
// The seven places of a reward row: three above, four below.
constexpr float kPlaces[7][2] = {{95, 150}, {185, 150}, {275, 150}, {50, 60}, {140, 60}, {230, 60}, {320, 60}};

FirstTopUpModel& model() { return FirstTopUpModel::instance(); }

const DayReward* rewardOf(const Day* day, int mode) { return DailyRechargeConf::reward(day, mode); }

// Stage 1 for the first top-up, the server's stage for the cumulative reward.
const Stage* stageOf(const Day* day, int mode) {
    // If the server sent stage 3, mode 1 still reads stage 1 and mode 2 reads stage 3. A stage
    // past the end of the reward's list gives null.
    const int stage = mode == 1 ? 1 : (model().getData() ? model().getData()->jinjieCount : 1);
    return DailyRechargeConf::stage(rewardOf(day, mode), stage);
}

// Folds a missing day, reward, stage or entry into 0, so callers can pass the result on as an item
// id without a check.
int showItem(const Day* day, int mode, int entry) {
    return DailyRechargeConf::showItem(stageOf(day, mode), entry).value_or(0);
}

std::string categoryPicture(int category) { return fmt::format("icon/bigitem/{}.png", category); }
std::string categoryCaption(int category) { return fmt::format("ui/firsttopup/zhuangbei_0{}.png", category); }

}  // namespace

FirstTopUpWin::FirstTopUpWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                             engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    panelFirst_ = requiredWidget<engine::Widget>("panelFirst");
    panelAdd_ = requiredWidget<engine::Widget>("panelAdd");
    panelMan_ = requiredWidget<engine::Widget>("Panel_man");
    addAwardLeft_ = requiredWidget<engine::Widget>("AddAwardleft");
    leftIcon_ = requiredWidget<engine::ImageView>("Image_leftIcon");
    rightIcon_ = requiredWidget<engine::ImageView>("Image_rightIcon");
    sprite2_ = requiredWidget<engine::Widget>("Sprite_2");
    fightHost_ = requiredWidget<engine::Widget>("Image_Fight");
    zhuangbei_ = requiredWidget<engine::ImageView>("Image_zhuangbei");
    switchPic_ = requiredWidget<engine::ImageView>("switchPic");
    headTitle_ = requiredWidget<engine::ImageView>("headTitle");
    head_ = requiredWidget<engine::Text>("Text_2");
    btnCharge_ = requiredWidget<engine::Button>("btnCharge");
    btnTopUp_ = requiredWidget<engine::Button>("btnTopUp");
    actionLabel_ = requiredWidget<engine::Text>("textCharge");
    panel5_ = requiredWidget<engine::Widget>("Panel_5");
    requiredWidget<engine::Widget>("btnClose")->addClickEventListenerEx(
        [](engine::Widget*) { UIManager::instance().hide_window(FirstTopUpModel::kWindowName); });

    fight_ = engine::TextAtlas::create("0", kDigits, 14, 19, "0");
    // Anchored at its left edge, the number grows to the right as digits are added.
    fight_->setAnchorPoint({0.0f, 0.5f});
    fight_->setPosition(0, fightHost_->getContentSize().height / 2);
    fightHost_->addChild(fight_);

    model().sendUpItemData();
    panelFirst_->setVisible(false);
    panelMan_->setVisible(false);
    setFight(kPlaceholderFight);
    // Day 1's rewards until the state arrives.
    const Day* day1 = DailyRechargeConf::day(1);
    // Stage 1 is named directly because stageOf would take the cumulative stage from the current
    // state, which may belong to another day.
    if (const Stage* s = DailyRechargeConf::stage(rewardOf(day1, 1), 1)) ItemsFirstShow(s->items);
    if (const Stage* s = DailyRechargeConf::stage(rewardOf(day1, 2), 1)) ItemsAddShow(s->items);
    btnCharge_->setVisible(false);
    btnTopUp_->setVisible(false);
    actionLabel_->setString("");
    play("animation0", true);
    // Opened after a state arrived, the window shows it at once.
    if (model().getData()) stateArrived();
}

void FirstTopUpWin::destroy() {
    // Goes before the base class tears the window down, because the animation hangs on one of the
    // window's own nodes, the parent of rightIcon_.
    if (anim_) anim_->remove();
    anim_.reset();
    GUIWindow::destroy();
}

// The ranges do not overlap, so the order of the tests does not matter: type 60 gives 2 and type
// 56 gives 3. An unknown item becomes type -1 and, like a type outside the ranges such as 206,
// ends at category 1. The result picks the picture file, and 8 selects an animation instead.
int FirstTopUpWin::categoryOf(int itemId) {
    const int type = ItemConfig::getItemTypeById(itemId).value_or(-1);
    if (type >= 49 && type <= 53) return 1;
    if (type >= 59 && type <= 63) return 2;
    if (type >= 54 && type <= 58) return 3;
    if (type >= 64 && type <= 68) return 4;
    if (type >= 196 && type <= 200) return 5;
    if (type >= 201 && type <= 205) return 6;
    if (type >= 207 && type <= 211) return 7;
    if (type == 82) return 8;
    if (type == 1) return 9;
    return 1;
}

long long FirstTopUpWin::fightOf(int itemId) {
    const auto* row = ItemConfig::getItemById(itemId);
    if (!row || row->staitcAttrs.empty()) return 0;
    return ItemModel::countFightValue(row->staitcAttrs);
}

std::string FirstTopUpWin::headText(int mode, int yuanbao) {
    return fmt::format("{}{}元宝，战力暴增", mode == 1 ? "今日首充" : "今日累充", yuanbao);
}

// Null until buildTabs has run, or for a mode without a tab, so callers check the result.
std::shared_ptr<engine::Widget> FirstTopUpWin::tab(int mode) const {
    if (mode < 1 || static_cast<std::size_t>(mode) > tabs_.size()) return nullptr;
    return tabs_[static_cast<std::size_t>(mode - 1)];
}

std::vector<std::shared_ptr<BagSlot>> FirstTopUpWin::ShowItemsPos(const std::vector<AwardRecord>& items,
                                                                  engine::Widget& panel) {
    std::vector<std::shared_ptr<BagSlot>> slots;
    // The arrangement has seven places; entries past them are not shown.
    for (std::size_t i = 0; i < items.size() && i < kSlotsPerRow; ++i) {
        auto slot = BagSlot::create();
        slot->setAwardData(items[i]);
        slot->setScale(0.8f);
        slot->setAnchorPoint(0.5f, 0.5f);
        // kSlotsPerRow bounds the index here, so it must not exceed the number of rows in kPlaces.
        slot->setPosition(kPlaces[i][0], kPlaces[i][1]);
        slot->setClickToOpenTips();
        slot->addTo(panel);
        slots.push_back(std::move(slot));
    }
    return slots;
}

void FirstTopUpWin::ItemsFirstShow(const std::vector<AwardRecord>& items) {
    // The panel holds the slots as children besides this list. Replacing the list alone would
    // leave the old row on the panel under the new one.
    for (auto& s : firstSlots_) s->removeFromParent();
    firstSlots_ = ShowItemsPos(items, *panelFirst_);
}

void FirstTopUpWin::ItemsAddShow(const std::vector<AwardRecord>& items) {
    for (auto& s : addSlots_) s->removeFromParent();
    addSlots_ = ShowItemsPos(items, *panelAdd_);
}

void FirstTopUpWin::stateArrived() {
    const auto& data = model().getData();
    const Day* day = model().dayEntry();
    if (!data || !day) {
        // A day outside the table keeps the day 1 placeholders.
        return;
    }
    if (const Stage* s = stageOf(day, 1)) ItemsFirstShow(s->items);
    if (const Stage* s = stageOf(day, 2)) {
        ItemsAddShow(s->items);
    } else {
        // An empty list still removes the old slots, so a row from an earlier state or from day 1
        // does not linger when the stage is missing.
        ItemsAddShow({});
    }
    BtnFirstAndAdd(model().statuses(), *data, *day);
}

void FirstTopUpWin::buildTabs(const Day& day) {
    // Runs again with each state that has a day entry, so the previous tabs must leave the panel
    // first or they would pile up.
    for (auto& t : tabs_) t->removeFromParent();
    tabs_.clear();
    for (int mode = 1; mode <= 2; ++mode) {
        const DayReward* r = rewardOf(&day, mode);
        auto b = engine::Button::create("ui/firsttopup/tab.png");
        b->setName(fmt::format("tab{}", mode));
        b->setTitleText(mode == 1 ? "首充" : "累充");
        b->setTitleFontSize(22);
        b->setAnchorPoint({0.5f, 0.5f});
        // The first tab's centre is 40 below the panel's top and the next one 80 lower: with a
        // height of 400, y is 360 and then 280.
        b->setPosition(70, panel5_->getContentSize().height - 40 - (mode - 1) * 80);
        auto amount = engine::Text::create(fmt::format("{}元宝", r ? r->yuanbao : 0), "font0.ttf", 16);
        amount->setName("tabAmount");
        amount->setAnchorPoint({0.5f, 0.5f});
        // Low in the tab, its 23 px line inside the tab's box.
        amount->setPosition(b->getContentSize().width / 2, 13);
        b->addChild(amount);
        b->addClickEventListenerEx([this, mode](engine::Widget*) {
            selectTab(mode);
            // The statuses are read from the model at the click, not captured when the tab was
            // built.
            isGetWinAndRechargeMoney(model().statuses(), mode);
        });
        panel5_->addChild(b);
        tabs_.push_back(b);
    }
}

void FirstTopUpWin::BtnFirstAndAdd(const std::vector<int>& statuses, const FirstTopUpModel::Data& data,
                                   const Day& day) {
    buildTabs(day);
    // Needs the tabs from buildTabs, since it styles what is in tabs_. A refresh therefore returns
    // the player to the cumulative tab, even if the first was selected.
    selectTab(2);
    const bool day1 = data.getDay == 1;
    headTitle_->loadTexture(day1 ? "ui/firsttopup/title.png" : "ui/firsttopup/title_first.png");
    rightIcon_->setScale(day1 ? 0.8f : 1.0f);
    leftIcon_->setScale(day1 ? 0.75f : 1.0f);
    // Both modes are run so that each tab gets its notice mark. Mode 2 must come last: each call
    // also switches the visible button and caption, and the final one has to match the tab
    // selected above.
    isGetWinAndRechargeMoney(statuses, 1);
    isGetWinAndRechargeMoney(statuses, 2);
}

void FirstTopUpWin::selectTab(int mode) {
    selected_ = mode;
    for (int m = 1; m <= static_cast<int>(tabs_.size()); ++m) {
        // tabs_ stores plain widgets, so the cast is needed to reach the title and its colour.
        auto b = std::dynamic_pointer_cast<engine::Button>(tab(m));
        if (!b) continue;
        const bool on = m == mode;
        b->setBright(!on);
        auto amount = engine::seekWidgetByName<engine::Text>(b.get(), "tabAmount");
        // Pale captions on both (the selected tab's picture is the dark,
        // dimmed one): the selected one plain, the other with a glow.
        b->setTitleColor(engine::Color3B{255, 236, 160});
        if (amount) {
            amount->setTextColor(engine::Color4B{255, 236, 160, 255});
            if (on) {
                amount->disableEffect();
            } else {
                amount->enableOutline({200, 120, 20, 255}, 2);
            }
        }
    }
    panelFirst_->setVisible(mode == 1);
    panelAdd_->setVisible(mode == 2);
    showTabState(mode);
}

// The atlas starts at the character "0" and a minus sign sorts before it, so negative values are
// shown as 0.
void FirstTopUpWin::setFight(long long value) { fight_->setString(std::to_string(value < 0 ? 0 : value)); }

void FirstTopUpWin::setRightShowcase(int itemId, int category) {
    // An animation shown before goes each time the showcase is set.
    if (anim_) anim_->remove();
    anim_.reset();
    if (category == 8) {
        rightIcon_->setVisible(false);
        sprite2_->setVisible(false);
        // Sharing the icon's parent lets the icon's position be used unchanged below. If no
        // animation is created, the showcase stays empty, as both pictures are already hidden.
        anim_ = CsbFile::create(rightIcon_->getParent(), kCategory8Anim);
        if (anim_) {
            anim_->setPosition(rightIcon_->getPosition().x, rightIcon_->getPosition().y);
            anim_->playByName("act_1", true);
        }
        return;
    }
    (void)itemId;
    // Undoes the hiding done for category 8, which would otherwise persist after switching to
    // another item.
    rightIcon_->setVisible(true);
    rightIcon_->loadTexture(categoryPicture(category));
    sprite2_->setVisible(true);
}

void FirstTopUpWin::showTabState(int mode) {
    const Day* day = model().dayEntry();
    if (!day) return;
    const DayReward* first = rewardOf(day, 1);
    const DayReward* add = rewardOf(day, 2);
    const int yuanbao = mode == 1 ? (first ? first->yuanbao : 0) : (add ? add->yuanbao : 0);
    head_->setString(headText(mode, yuanbao));
    // c1 and c2 are showcase entries of the cumulative reward, whichever tab is selected; only f1
    // belongs to the first top-up.
    const int c1 = showItem(day, 2, 1);
    const int c2 = showItem(day, 2, 2);
    const int f1 = showItem(day, 1, 1);
    const bool day1 = model().getData() && model().getData()->getDay == 1;
    int right = c1, fightItem = c1;
    bool leftShown = false;
    // The category caption, when one shows.
    int caption = categoryOf(c1);
    bool captioned = true;
    std::optional<std::string> switchPicture;
    // Day 1 is tested before the gift flag, so the flag has no effect on that day. Its cumulative
    // tab shows two items, c1 on the right and c2 on the left, and the combat figure is that of
    // c2.
    if (day1 && mode == 2) {
        leftShown = true;
        fightItem = c2;
        captioned = false;
        switchPicture = "ui/firsttopup/word_2.png";
        leftIcon_->loadTexture(categoryPicture(categoryOf(c2)));
    } else if (day1 && mode == 1) {
        // Day 1's first tab takes picture and figure from f1, but its caption is fixed at 1
        // instead of following the item's category.
        right = f1;
        fightItem = f1;
        caption = 1;
        switchPicture = "ui/firsttopup/word_4.png";
    } else if (day->giftDay()) {
        if (mode == 1) switchPicture = "ui/firsttopup/word_4.png";
    } else if (mode == 2) {
        switchPicture = "ui/firsttopup/word_4.png";
    } else {
        // Reached on the first tab of a later day that is no gift day, for example day 5 with flag
        // 0. The right side still shows the cumulative item c1 and its figure, only without a
        // caption.
        captioned = false;
        switchPicture = "ui/firsttopup/word_3.png";
    }
    setRightShowcase(right, categoryOf(right));
    addAwardLeft_->setVisible(leftShown);
    // The left item and Panel_man are alternatives: exactly one of them is visible.
    panelMan_->setVisible(!leftShown);
    setFight(fightOf(fightItem));
    zhuangbei_->setVisible(captioned);
    if (captioned) zhuangbei_->loadTexture(categoryCaption(caption));
    if (switchPicture) switchPic_->loadTexture(*switchPicture);
}

void FirstTopUpWin::isGetWinAndRechargeMoney(const std::vector<int>& statuses, int mode) {
    auto& button = mode == 1 ? btnCharge_ : btnTopUp_;
    btnCharge_->setVisible(mode == 1);
    btnTopUp_->setVisible(mode == 2);
    // The caption rides on the button shown, centred on it.
    if (button && actionLabel_->getParent() != button.get()) {
        const auto label = actionLabel_;
        // A node can have only one parent, so the label must leave the old button before it joins
        // the new one. Passing false skips the cleanup, as the label is used again at once.
        label->removeFromParent(false);
        button->addChild(label);
        const engine::Size box = button->getContentSize();
        label->setAnchorPoint({0.5f, 0.5f});
        label->setPosition({box.width / 2, box.height / 2});
    }
    // A mode without a status reads as claimed, matching FirstTopUpModel::status: with the list
    // [1], mode 1 can be claimed and mode 2 gets the disabled button.
    const int status =
        mode >= 1 && static_cast<std::size_t>(mode) <= statuses.size() ? statuses[static_cast<std::size_t>(mode - 1)] : 2;
    auto tabWidget = tab(mode);
    if (status == 0) {
        actionLabel_->setString("充点小钱");
        button->setEnabled(true);
        button->setBright(true);
        button->addClickEventListenerEx([](engine::Widget*) { UIManager::instance().showWindow(winnames::rechargeWin); });
    } else if (status == 1) {
        actionLabel_->setString("领取");
        button->setEnabled(true);
        button->setBright(true);
        // The click only sends the claim. The statuses change when the next state message arrives,
        // and that refresh updates the caption.
        button->addClickEventListenerEx([mode](engine::Widget*) { model().sendShowItemsData(mode); });
    } else {
        actionLabel_->setString("已领取");
        button->setEnabled(false);
        button->setBright(false);
    }
    // Only a claimable reward carries the mark; 0 and 2 both clear it.
    if (tabWidget) tabWidget->setNoticeVisibleState(status == 1);
    // Two statuses are required, so a short list such as [2] leaves the HUD button in place.
    if (statuses.size() >= 2 && statuses[0] == 2 && statuses[1] == 2) model().removeBtn();
}
