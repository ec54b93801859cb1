/*
 * Builds the level-gift list and the seven-day login page, and redraws both from FuliModel's
 * state. Clicks send a request and change no claim state themselves; the look follows when the
 * model's answer leads to update, which does nothing before the first data. Rows and days count
 * from 1, matching the bits of the claimed words. The two pages number their states differently,
 * so a state value must not be carried from one to the other.
 */
#include <string>

#include "common/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/companion/Fabao.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/common/component/TierOrder.h"
#include "gamecore/systems/fabao/config/FabaoConfig.h"
#include "gamecore/systems/fuli/config/FuLiConfig.h"
#include "gamecore/systems/fuli/model/FuliModel.h"
#include "gamecore/systems/fuli/view/FuliPages.h"

namespace {

constexpr float kAwardStep = 90.0f;
constexpr int kTreasureAward = 4;

}  // namespace

// ---- level gifts ----

void LevelAwardLayer::Item::setState(int next) {
    // Here 1 is claimable, 2 is claimed and any other value is not reached. The claimed mark and
    // the button are never shown together.
    state = next;
    if (next == 1) {
        got->setVisible(false);
        FuliModel::setButtonState(*button, true);
    } else if (next == 2) {
        got->setVisible(true);
        button->setVisible(false);
    } else {
        got->setVisible(false);
        FuliModel::setButtonState(*button, false);
    }
}

void LevelAwardLayer::Item::onGetAward() const {
    // The state is empty until the first update, so a click before that sends nothing.
    if (state == 1) FuliModel::instance().requestLevelAward(index);
}

LevelAwardLayer::LevelAwardLayer() : FuliPage(kLayout) {
    list_ = widget<engine::ListView>("ListView_1");
    const auto& rows = FuLiConfig::getAllLevelConf();
    items_.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Item item;
        // Serves both as the number sent in the claim and as the bit tested in update.
        item.index = static_cast<int>(i) + 1;
        item.level = rows[i].level;
        item.view = takePanel(kItemLayout, "Panel_item");
        item.got = child(item.view.get(), "Image_got");
        item.button = child<engine::Button>(item.view.get(), "Button_get");
        child<engine::Text>(item.view.get(), "Text_level")->setString("等级达到" + std::to_string(item.level) + "级");
        auto icons = child(item.view.get(), "Panel_icons");
        float x = 0.0f;
        for (const auto& award : rows[i].awards) {
            auto slot = BagSlot::create();
            slot->setAwardData(award);
            slot->view->setScale(0.9f);
            slot->view->setPosition({x, 0});
            icons->addChild(slot->view);
            item.slots.push_back(std::move(slot));
            // Icons stand side by side at 0, 90, 180 and so on.
            x += kAwardStep;
        }
        list_->pushBackCustomItem(item.view);
        items_.push_back(std::move(item));
    }
    for (std::size_t i = 0; i < items_.size(); ++i) {
        // Attached once all items are in the vector, and capturing a position instead of an
        // address, so moving an item into place leaves no listener with a stale pointer. It relies
        // on items_ keeping its order.
        items_[i].button->addClickEventListenerEx([this, i](engine::Widget*) { items_[i].onGetAward(); });
    }
}

LevelAwardLayer::~LevelAwardLayer() = default;

void LevelAwardLayer::update(bool isFirst) {
    (void)isFirst;
    const auto flag = FuliModel::instance().getLevelAwardFlag();
    if (!flag) return;
    const auto hero = EntityManager::instance().get_player_avatar();
    // Without an avatar or a level the player counts as level 0, so rows asking for more show as
    // not reached.
    const int level = hero ? hero->getLevel().value_or(0) : 0;
    for (Item& item : items_) {
        // The claimed bit is tested before the level. At level 30 with flag 1, row 1 is claimed,
        // an unclaimed row for level 30 is claimable and one for level 40 is not reached.
        if (FuliModel::getBit(*flag, item.index)) {
            item.setState(2);
        } else {
            item.setState(level >= item.level ? 1 : 3);
        }
    }
    sort();
}

void LevelAwardLayer::sort() {
    std::vector<tierorder::Tier> tiers;
    tiers.reserve(items_.size());
    for (const Item& item : items_) {
        // An item that has had no update yet is ranked as not reached.
        const int s = item.state.value_or(3);
        tiers.push_back(s == 1 ? tierorder::Tier::Claimable
                               : s == 2 ? tierorder::Tier::Claimed : tierorder::Tier::Unreached);
    }
    std::vector<engine::WidgetPtr> views;
    // Only the views are reordered; items_ stays in table order, which the click listeners'
    // captured positions depend on.
    for (std::size_t i : tierorder::order(tiers)) views.push_back(items_[i].view);
    tierorder::refill(*list_, views);
}

std::vector<int> LevelAwardLayer::shownOrder() const {
    std::vector<int> out;
    for (const auto& view : list_->getItems()) {
        for (const Item& item : items_) {
            // The list holds bare views, so each is matched by pointer to find its item's number.
            if (item.view == view) out.push_back(item.index);
        }
    }
    return out;
}

// ---- seven-day login ----

int SevenDayLayer::dayState(int day, int loginDay, std::int32_t flag) {
    // Here 0 is claimable, 1 claimed and 2 not reached. With loginDay 3 and flag 1, day 1 gives 1,
    // day 2 gives 0 and day 4 gives 2.
    if (FuliModel::getBit(flag, day)) return 1;
    return loginDay < day ? 2 : 0;
}

int SevenDayLayer::nextSelection(int selected, int loginDay, std::int32_t flag) {
    // A selection that can still be claimed is not moved away from the player.
    if (dayState(selected, loginDay, flag) == 0) return selected;
    for (int k = 1; k <= 6; ++k) {
        // Visits the other six days in order and wraps: from day 6, k = 1 gives day 7 and k = 2
        // gives day 1. If none is claimable the selection stays.
        const int day = (selected + k - 1) % 7 + 1;
        if (!FuliModel::getBit(flag, day) && day <= loginDay) return day;
    }
    return selected;
}

SevenDayLayer::SevenDayLayer() : FuliPage(kLayout) {
    selectBg_ = widget("select_bg");
    figure_ = widget("Image_16");
    display_ = widget("Image_1");
    dayCount_ = widget<engine::Text>("Text_day_cout");
    detailPanel_ = widget("Panel_item");
    detailIcons_ = child(detailPanel_.get(), "Panel_icons");
    detailGot_ = child(detailPanel_.get(), "Image_got");
    detailButton_ = child<engine::Button>(detailPanel_.get(), "Button_get");
    detailButton_->addClickEventListenerEx(
        [this](engine::Widget*) { FuliModel::instance().requestSevenDayAward(detailDay_); });
    for (int d = 1; d <= 7; ++d) {
        Day& day = days_[static_cast<std::size_t>(d - 1)];
        day.panel = widget("day_" + std::to_string(d));
        day.got = child(day.panel.get(), "Panel_get");
        day.tip = child(day.panel.get(), "Image_3");
        day.button = child<engine::Button>(day.panel.get(), "Button_4");
        day.got->setVisible(false);
        day.tip->setVisible(false);
        day.panel->setTouchEnabled(true);
        day.panel->addClickEventListenerEx([this, d](engine::Widget*) { onItemClick(d); });
        // The whole panel takes the tap that selects a day; the inner button is there for its
        // picture.
        day.button->setTouchEnabled(false);
        const auto* row = FuLiConfig::getSevenDayConfig(d);
        if (!row) Log::logInfo("SevenDayLayer: a login day without a table row shows no award", d);
        if (row) {
            child<engine::Text>(day.panel.get(), "Text_day_desc")->setString(row->desc);
            if (!row->awards.empty()) {
                day.slot = BagSlot::create();
                day.slot->setAwardData(row->awards.front());
                // Takes off the slot's own listener, since tapping a day is meant to select it;
                // the detail slots open tips instead.
                day.slot->removeEventListener();
                child(day.panel.get(), "Panel_icon")->addChild(day.slot->view);
            }
        }
    }
    // Puts curSelectIndex_ in the range 1 to 7 before any data comes; update uses it as an array
    // position without a check.
    onItemClick(1);
}

SevenDayLayer::~SevenDayLayer() = default;

void SevenDayLayer::setDayState(int d, int state) {
    Day& day = days_[static_cast<std::size_t>(d - 1)];
    day.state = state;
    day.got->setVisible(state == 1);
    day.tip->setVisible(state == 0);
    day.button->loadTextureNormal(state == 0 ? "ui/fuli/bg_02.png" : "ui/fuli/bg_01.png");
}

void SevenDayLayer::setDetail(int d, std::optional<int> state) {
    // The slots are rebuilt only when the day changes; a new state for the same day just restyles
    // the button and mark.
    if (d != detailDay_) {
        detailDay_ = d;
        for (auto& s : detailSlots_) s->removeFromParent();
        detailSlots_.clear();
        if (const auto* row = FuLiConfig::getSevenDayConfig(d)) {
            float x = 0.0f;
            for (const auto& award : row->awards) {
                auto slot = BagSlot::create();
                slot->setAwardData(award);
                slot->setClickToOpenTips();
                slot->view->setPosition({x, 0});
                detailIcons_->addChild(slot->view);
                detailSlots_.push_back(std::move(slot));
                x += kAwardStep;
            }
        }
    }
    detailState_ = state;
    const int s = state.value_or(0);
    if (s != 2) FuliModel::setButtonState(*detailButton_, true);
    if (s == 2) FuliModel::setButtonState(*detailButton_, false);
    detailGot_->setVisible(s == 1);
    // Has to come after setButtonState, which makes the button visible again.
    if (s == 1) detailButton_->setVisible(false);
}

void SevenDayLayer::onItemClick(int d) {
    // Selecting the current day again does nothing, so a state change on it must go through
    // setDetail.
    if (d == curSelectIndex_ || d < 1 || d > 7) return;
    curSelectIndex_ = d;
    const Day& day = days_[static_cast<std::size_t>(d - 1)];
    selectBg_->setPosition({day.panel->getPosition().x - 10, selectBg_->getPosition().y});
    setDetail(d, day.state);
    // The previous day's figure is removed first, or it would stay in the display beside the new
    // one.
    if (treasure_) {
        treasure_->removeFromParent();
        treasure_.reset();
    }
    const auto* row = FuLiConfig::getSevenDayConfig(d);
    std::optional<int> model;
    // The first award alone decides whether a treasure figure is shown.
    if (row && !row->awards.empty() && row->awards.front().type == kTreasureAward) {
        model = FabaoConfig::getModelId(row->awards.front().id);
    }
    if (model) treasure_ = Fabao::createShowModel(display_.get(), *model);
    if (treasure_) {
        const auto size = display_->getContentSize();
        treasure_->setPosition({size.width / 2, size.height / 2});
    }
    // The fixed picture fills in whenever no figure was created, be it for the award's type, a
    // missing model or a failed creation.
    figure_->setVisible(treasure_ == nullptr);
}

void SevenDayLayer::update(bool isFirst) {
    (void)isFirst;
    const auto data = FuliModel::instance().getSevenDayData();
    if (!data) return;
    dayCount_->setString(std::to_string(data->loginDay) + "天");
    for (int d = 1; d <= 7; ++d) setDayState(d, dayState(d, data->loginDay, data->flag));
    // Called directly because onItemClick ignores the day already selected, whose state may just
    // have changed.
    setDetail(curSelectIndex_, days_[static_cast<std::size_t>(curSelectIndex_ - 1)].state);
    const int next = nextSelection(curSelectIndex_, data->loginDay, data->flag);
    // Moves on after a claim: with day 1 claimed and loginDay 2, the selection goes from day 1 to
    // day 2.
    if (next != curSelectIndex_) onItemClick(next);
}
