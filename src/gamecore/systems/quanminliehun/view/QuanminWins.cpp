/*
 * Draws the hunt's windows from the config table, the bag's item counts and the exchange counts
 * held by QuanminModel. The data window gets its experience from the model's reply and its
 * material counts from the bag, and redrawing those counts also redraws an open exchange window.
 * The exchange buttons only send requests; the rows change when updateData runs. That method works
 * out the rows again from the current data, so the counts must be stored in the model before it is
 * called.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/quanminliehun/view/QuanminWins.h"

#include <fmt/format.h>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/quanminliehun/config/QuanminConfig.h"
#include "gamecore/systems/quanminliehun/model/QuanminModel.h"

namespace {

constexpr const char* kEnoughImage = "ui/common_/btn_yellow_normal.png";
constexpr const char* kShortImage = "ui/common_/btn_red(medium).png";

template <typename T = engine::Widget>
std::shared_ptr<T> under(const engine::WidgetPtr& root, std::string_view name) {
    return root ? engineUIHelper::findWidgetByName<T>(root.get(), name) : nullptr;
}

void set(const std::shared_ptr<engine::Text>& t, const std::string& s) {
    if (t) t->setString(s);
}

int owned(int itemId) { return ItemModel::instance().getItemCountById(itemId); }

// A slot of the item in the holder, centred, with a tooltip on touch.
std::shared_ptr<BagSlot> slotIn(const engine::WidgetPtr& holder, int itemId) {
    auto slot = BagSlot::create();
    slot->setIconByItemId(itemId);
    slot->setClickToOpenTips();
    slot->view->setAnchorPoint({0.5f, 0.5f});
    // Without a holder the slot is still returned, only unattached, so callers can set its count
    // without a check.
    if (holder) {
        // Removes the slot of the previous redraw; otherwise the icons would pile up in the
        // holder.
        holder->removeAllChildren();
        slot->view->setPosition({holder->getContentSize().width / 2, holder->getContentSize().height / 2});
        holder->addChild(slot->view);
    }
    return slot;
}

}  // namespace

// ---- data window ----

QuanminDataWin::QuanminDataWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                               engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), param) {
    hasExp_ = requiredWidget<engine::Text>("hasExp");
    totalExp_ = requiredWidget<engine::Text>("totalExp");
    curRed_ = requiredWidget<engine::Text>("curRed");
    curBlue_ = requiredWidget<engine::Text>("curBlue");
    arrow_ = requiredWidget<engine::Widget>("arrow");
    panel_ = requiredWidget<engine::Widget>("Panel_1");
    set(totalExp_, std::to_string(QuanminConfig::getExpMaxLimit()));
    set(hasExp_, "0");
    if (auto btn = seekWidgetByName("exchangeBtn")) {
        // Opens nothing itself: the exchange window comes up when the counts arrive in
        // QuanminModel::exchangeResponse.
        btn->addClickEventListener([](engine::Widget*) { QuanminModel::instance().reqHasExchangeCount(); });
    }
    if (auto btn = seekWidgetByName("Button_2")) {
        btn->addClickEventListener([](engine::Widget*) { UIManager::instance().showWindow(winnames::quanminDescWin); });
    }
    arrow_->setTouchEnabled(true);
    arrow_->addClickEventListener([this](engine::Widget*) { tapArrow(); });
    setItemData();
}

std::shared_ptr<QuanminDataWin> QuanminDataWin::find() {
    return std::dynamic_pointer_cast<QuanminDataWin>(UIManager::instance().find_window(winnames::quanminDataWin));
}

void QuanminDataWin::updateExp(std::uint32_t exp) { set(hasExp_, std::to_string(exp)); }

void QuanminDataWin::setItemData() {
    const auto& items = QuanminConfig::getClearItemTable();
    // The first configured material goes to the red text, the second to the blue; a shorter list
    // leaves the other text untouched.
    if (items.size() >= 1) set(curRed_, std::to_string(owned(items[0])));
    if (items.size() >= 2) set(curBlue_, std::to_string(owned(items[1])));
    // QuanminModel::updateItemData reaches the exchange window through here, since the material
    // counts also decide its buttons.
    if (auto win = QuanminExchangeWin::find()) win->updateData();
}

// Toggles the panel between two places. The first tap moves it by -275 over 0.2 s, then mirrors
// the arrow to scale -1 and sets slidOut_; the next tap moves it by +275 and brings the scale back
// to 1.
void QuanminDataWin::tapArrow() {
    // MoveBy is relative and slidOut_ changes only at the end of the slide, so a tap in between
    // would add a second move in the same direction.
    if (sliding_) return;
    sliding_ = true;
    const float by = slidOut_ ? kSlide : -kSlide;
    const bool back = slidOut_;
    auto arrow = arrow_;
    panel_->runAction(engine::Sequence::create({
        engine::MoveBy::create(kSlideSeconds, {by, 0.0f}),
        engine::CallFunc::create([this, arrow, back] {
            arrow->setScaleX(back ? 1.0f : -1.0f);
            slidOut_ = !back;
            sliding_ = false;
        }),
    }));
}

// ---- exchange window ----

QuanminExchangeWin::QuanminExchangeWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                       engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), param) {
    if (auto close = seekWidgetByName("closeBtn")) {
        close->addClickEventListener(
            [](engine::Widget*) { UIManager::instance().hide_window(winnames::quanminExchangeWin); });
    }
    for (int i = 1; i <= kRows; ++i) {
        if (auto btn = rowButton(i)) {
            // The row number is captured by value, so the button keeps its own number after the
            // loop has moved on.
            btn->addClickEventListener([i](engine::Widget*) { QuanminModel::instance().reqExchangeItem(i); });
        }
    }
}

std::shared_ptr<QuanminExchangeWin> QuanminExchangeWin::find() {
    return std::dynamic_pointer_cast<QuanminExchangeWin>(
        UIManager::instance().find_window(winnames::quanminExchangeWin));
}

std::shared_ptr<engine::Button> QuanminExchangeWin::rowButton(int i) const {
    return under<engine::Button>(seekWidgetByName(fmt::format("itemPanel_{}", i)), "exchangeBtn");
}

std::string QuanminExchangeWin::rowCountText(int i) const {
    auto t = under<engine::Text>(seekWidgetByName(fmt::format("itemPanel_{}", i)), "Text_count");
    return t ? t->getString() : "";
}

// The limit is tested first, so a used-up row says so even with the materials at hand. With a
// limit of 2, used 2 gives the grey state, used 1 with enough materials a pressable button, and
// used 1 without them a lit button that takes no press. A limit of 0, the default when the config
// has none, counts as used up.
QuanminExchangeWin::ButtonState QuanminExchangeWin::buttonState(int used, int limit, bool enough) {
    if (used >= limit) return {"已兑换", false, false};
    if (enough) return {"兑换", true, true};
    return {"材料不足", true, false};
}

void QuanminExchangeWin::updateData() {
    const auto& rows = QuanminConfig::getExchangeConf();
    const auto& counts = QuanminModel::instance().getExchangeList();
    for (int i = 1; i <= kRows; ++i) {
        const auto at = static_cast<std::size_t>(i - 1);
        auto panel = seekWidgetByName(fmt::format("itemPanel_{}", i));
        // A row absent from the layout or the config is skipped and keeps what it shows.
        if (!panel || at >= rows.size()) continue;
        const auto& row = rows[at];
        // A row the reply did not cover counts as not yet exchanged.
        const int used = at < counts.size() ? counts[at].exchangeNum : 0;
        // The holders take only the slots' views, so the BagSlot objects themselves are kept here
        // until the next redraw.
        auto& slots = slots_[at];
        slots.clear();
        bool enough = true;
        for (std::size_t m = 0; m < 2; ++m) {
            auto holder = under(panel, fmt::format("item_{}", m + 1));
            if (m >= row.consumeTable.size()) {
                // A row with a single material empties its second holder, so no icon of an earlier
                // draw stays.
                if (holder) holder->removeAllChildren();
                continue;
            }
            const auto& need = row.consumeTable[m];
            const int have = owned(need.itemId);
            // One short material blocks the whole row: owning 5 of 3 and 1 of 2 shows "5/3" and
            // "1/2" and leaves enough false.
            if (have < need.count) enough = false;
            auto slot = slotIn(holder, need.itemId);
            slot->setCountString(fmt::format("{}/{}", have, need.count));
            slots.push_back(std::move(slot));
        }
        if (!row.exchangeAwards.empty()) {
            const auto& award = row.exchangeAwards.front();
            auto slot = slotIn(under(panel, "item_3"), award.id);
            slot->setCount(award.count);
            slots.push_back(std::move(slot));
        }
        set(under<engine::Text>(panel, "Text_count"), fmt::format("剩余{}个\n可兑换", row.timesLimit - used));
        if (auto btn = under<engine::Button>(panel, "exchangeBtn")) {
            const auto state = buttonState(used, row.timesLimit, enough);
            btn->setTitleText(state.title);
            btn->setEnabled(state.enabled);
            btn->setBright(state.enabled);
            // Set apart from setEnabled, because a row short of materials stays enabled and lit
            // but must not take presses.
            btn->setTouchEnabled(state.touchable);
            // A used-up row loads neither image; its look comes from setBright(false).
            if (state.touchable) {
                btn->loadTextureNormal(kEnoughImage);
            } else if (state.enabled) {
                btn->loadTextureNormal(kShortImage);
            }
        }
    }
}

// ---- description window ----

QuanminDescWin::QuanminDescWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                               engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), param) {
    if (auto close = seekWidgetByName("closeBtn")) {
        close->addClickEventListener([](engine::Widget*) { UIManager::instance().hide_window(winnames::quanminDescWin); });
    }
}
