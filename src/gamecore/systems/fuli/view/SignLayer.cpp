/*
 * Builds a sign-in page, with day slots seven to a row and month boxes tied to a count of signed
 * days, and the window that lists one box's awards. The page's constructor fills the slots, boxes
 * and bars from FuLiConfig, and update then repaints them from FuliModel. Slot clicks show a tip
 * or send a request and leave the page as it is; a changed state shows at the next update. A box
 * click hands the stored day count and the box's state to BoxTipsWin, which sends its own request
 * from the confirm button.
 */
#include <string>
#include <utility>

#include "common/CommonDefines.h"
#include "common/ui/UIManager.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/bag/view/SlotEffect.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/fuli/config/FuLiConfig.h"
#include "gamecore/systems/fuli/model/FuliModel.h"
#include "gamecore/systems/fuli/view/FuliPages.h"

namespace {

constexpr const char* kSlotLayout = "csd/fuli/sign_slot";
// kSlots has to be a multiple of this: the constructor gets its row count by integer division, and
// a left-over slot would have no view although update still touches it.
constexpr int kColumns = 7;
constexpr float kSlotStep = 120.0f;
// Marks the endless rocking action so that Box::setState can find it on the button and stop it.
constexpr int kRockTag = 71;

std::string n(int i) {
    return std::to_string(i);
}

// Moves `part` under `carrier`, keeping where it shows on the screen.
void rideOn(engine::Node& carrier, const std::shared_ptr<engine::Node>& part) {
    // A part that is null or hangs nowhere has no place on the screen to keep, so it is left
    // alone.
    if (!part || !part->getParent()) return;
    const engine::Vec2 world = part->getParent()->convertToWorldSpace(part->getPosition());
    // This copy keeps the part alive between leaving its old parent and joining the carrier, even
    // if the parent held the last other reference.
    auto keep = part;
    keep->removeFromParent();
    // The place is taken in world space before the removal and turned into the carrier's space
    // here. With an unscaled, unrotated carrier at (180, 40), a part seen at (200, 50) gets (20,
    // 10).
    keep->setPosition(carrier.convertToNodeSpace(world));
    carrier.addChild(keep, 5);
}

}  // namespace

// Keeps the flag and the visible mark in step. canSign is not cleared here, which is why
// onSlotClick has to test got first.
void SignLayer::Slot::setGetState(bool signed_) {
    got = signed_;
    got_->setVisible(signed_);
}

void SignLayer::Slot::setCanSign() {
    canSign = true;
    // The effect is created once per slot and kept, so repeated updates do not stack a new one
    // each time. Creation may yield nothing, and the slot can still be signed then.
    if (!effect) {
        effect = CreateSlotEffect3(engine::Color3B{255, 214, 90}, 96, 96);
        if (effect) {
            effect->setName("effect");
            view->addChild(effect, 10);
        }
    }
    // Overrides what setGetState has just set, so update calls this after its pass over the slots.
    got = false;
    got_->setVisible(false);
}

// State 1 shows the opened picture and state 2 rocks the button to say that the box can be
// claimed.
void SignLayer::Box::setState(int next) {
    // Every update calls this, so without the early return a claimable box would get another
    // rocking action on top of the running one each time.
    if (next == state) return;
    state = next;
    if (state == 1) {
        button->stopActionByTag(kRockTag);
        // The rocking may be stopped in mid-swing, so the angle is put back to upright by hand.
        button->setRotation(0);
        button->loadTextureNormal(index <= 2 ? "ui/fuli/box_white_open.png" : "ui/fuli/box_yellow_open.png");
    } else if (state == 2) {
        // One round turns by 8, -16 and 8 degrees, which sums to zero, so the box does not drift
        // however long the 0.4 second cycle repeats.
        auto rock = engine::RepeatForever::create(engine::Sequence::create(
            {engine::RotateBy::create(0.1f, 8), engine::RotateBy::create(0.2f, -16), engine::RotateBy::create(0.1f, 8)}));
        rock->setTag(kRockTag);
        button->runAction(rock);
    }
}

SignLayer::SignLayer() : FuliPage(kLayout) {
    signCount_ = widget<engine::Text>("Text_sign_count");
    leftCount_ = widget<engine::Text>("Text_left_count");
    auto list = widget<engine::ListView>("ListView_1");
    const auto& days = FuLiConfig::getAllSignConf();
    for (int r = 1; r <= kSlots / kColumns; ++r) {
        auto row = engine::Layout::create();
        row->setContentSize({830, 108});
        for (int c = 1; c <= kColumns; ++c) {
            // Slots count from 1 and the array from 0: row 2, column 3 gives index 10, kept in
            // slots_[9] and placed at x = 240.
            const int index = (r - 1) * kColumns + c;
            Slot& s = slots_[static_cast<std::size_t>(index - 1)];
            s.index = index;
            s.view = takePanel(kSlotLayout, "Panel_item");
            s.view->setPosition({kSlotStep * (c - 1), 0});
            s.got_ = child(s.view.get(), "Panel_got");
            s.got_->setVisible(false);
            auto vipBg = child(s.view.get(), "Image_vip_bg");
            auto vipText = child<engine::Text>(s.view.get(), "Text_vip");
            vipBg->setVisible(false);
            vipText->setVisible(false);
            // Slots past the end of the configured days keep their view but get no item and no
            // click handler.
            if (index <= static_cast<int>(days.size())) {
                const auto& day = days[static_cast<std::size_t>(index - 1)];
                if (day.vip > 0) {
                    vipBg->setVisible(true);
                    vipText->setVisible(true);
                    vipText->setString("至尊" + std::string(VIP_NUMBER(day.vip)) + "双倍");
                }
                s.item = BagSlot::create();
                if (!day.awards.empty()) s.item->setAwardDataTask(&day.awards.front());
                auto icon = child(s.view.get(), "Panel_icon");
                // Half the slot size is taken off the middle of the icon panel so that the item
                // sits centred in it.
                s.item->view->setPosition({icon->getContentSize().width / 2 - BagSlot::kSlotSize / 2,
                                           icon->getContentSize().height / 2 - BagSlot::kSlotSize / 2});
                // The item has to be in the icon panel before rideOn runs, or the panel's offset
                // would be missing from the ribbon's new position. The slot view itself need not
                // be in its row yet, because ribbon and item both hang under it.
                icon->addChild(s.item->view);
                s.item->setClickEvent([this, index] { onSlotClick(index); });
                // The double-reward ribbon rides on its day's slot, over its top edge.
                rideOn(*s.item->view, vipBg);
                rideOn(*s.item->view, vipText);
            }
            row->addChild(s.view);
        }
        list->pushBackCustomItem(row);
    }
    for (int i = 1; i <= kBoxes; ++i) {
        Box& b = boxes_[static_cast<std::size_t>(i - 1)];
        b.index = i;
        b.button = widget<engine::Button>("Button_treasure" + n(i));
        // The label is looked up while it is still a child of the button; once rideOn has moved it
        // to the page, this search would no longer find it.
        b.days = child<engine::Text>(b.button.get(), "Text_active_0");
        if (const auto* row = FuLiConfig::getMonthRewardByIndex(i)) b.days->setString(n(row->needDay) + "天");
        // The count stands under its box: it stays on the page where the
        // layout puts it, and keeps still while the box rocks.
        if (auto* page = b.button->getParent()) rideOn(*page, b.days);
        b.button->addClickEventListenerEx([this, i](engine::Widget*) { onBoxClick(i); });
        bars_[static_cast<std::size_t>(i - 1)] = widget<engine::Slider>("Slider_" + n(i));
        bars_[static_cast<std::size_t>(i - 1)]->setScale9Enabled(true);
        bars_[static_cast<std::size_t>(i - 1)]->setCapInsets({6, 6, 6, 6});
        points_[static_cast<std::size_t>(i - 1)] = widget("Image_point" + n(i));
    }
}

SignLayer::~SignLayer() = default;

// The order of the tests matters: a slot signed since the last update may still have canSign set,
// and got must win so that no second request goes out.
void SignLayer::onSlotClick(int index) {
    const Slot& s = slot(index);
    if (s.got) {
        ChatModel::instance().showText(kSignedTip);
    } else if (s.canSign) {
        onSign(index);
    } else {
        ChatModel::instance().showText(kTomorrowTip);
    }
}

void SignLayer::onSign(int index) {
    (void)index;
    // The request carries no day; the clicked slot only decided whether to send it.
    FuliModel::instance().requestSign();
}

void SignLayer::onBoxClick(int index) {
    // The cast gives null when no BoxTipsWin comes back, and the click then does nothing more.
    auto win = std::dynamic_pointer_cast<BoxTipsWin>(UIManager::instance().showWindow(BoxTipsViews::kWindowName));
    if (win) win->setData(signDays_, index, box(index).state);
}

void SignLayer::update(bool isFirst) {
    (void)isFirst;
    auto& model = FuliModel::instance();
    const auto data = model.getSignData();
    // Without sign data the page keeps what it last showed.
    if (!data) return;
    signDays_ = data->signDayCount;
    signCount_->setString(n(signDays_));
    leftCount_->setString(n(resetDays(data->serverOpenDay)) + "天后重置签到");
    for (Slot& s : slots_) s.setGetState(s.index <= signDays_);
    const auto can = model.isCanSign();
    // The slot number comes from the model, so it is checked against the grid before it becomes an
    // array index. With 4 signed days, slots 1 to 4 are marked as got, and a can.slot of 5 lights
    // slots_[4].
    if (can.can && can.slot >= 1 && can.slot <= kSlots) slots_[static_cast<std::size_t>(can.slot - 1)].setCanSign();
    for (Box& b : boxes_) {
        // A set bit in the month flags means claimed and wins over the day count. Otherwise the
        // box is claimable (2) when enough days are signed, and 0 when not.
        int state = FuliModel::getBit(data->monthFlag, b.index) ? 1 : 0;
        if (state == 0 && FuLiConfig::isCanOpenBox(b.index, signDays_)) state = 2;
        b.setState(state);
    }
    const auto progress = FuLiConfig::getMonthRewardByDay(signDays_);
    for (int i = 1; i <= progress.reached && i <= kBoxes; ++i) {
        bars_[static_cast<std::size_t>(i - 1)]->setPercent(100);
        points_[static_cast<std::size_t>(i - 1)]->setVisible(true);
    }
    // The bar after the last full one shows the part-way progress. With 2 boxes reached, bars_[0]
    // and bars_[1] are full and bars_[2] takes the percentage, cut to a whole number; after the
    // last box there is no such bar.
    if (progress.percent && progress.reached + 1 <= kBoxes) {
        bars_[static_cast<std::size_t>(progress.reached)]->setPercent(static_cast<int>(*progress.percent));
    }
}

// ---- the month box window ----

BoxTipsWin::BoxTipsWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                       std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    awards_ = requiredWidget<engine::Widget>("Panel_award");
    confirm_ = requiredWidget<engine::Button>("Button_confirm");
    number_ = requiredWidget<engine::Text>("Text_number");
    auto closeButton = requiredWidget<engine::Widget>("close_btn");
    closeButton->setLocalZOrder(10);
    closeButton->addClickEventListenerEx([](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
    confirm_->addClickEventListenerEx([this](engine::Widget*) { onGetClick(); });
}

void BoxTipsWin::setData(int signDay, int index, int state) {
    (void)signDay;
    index_ = index;
    // The window can be filled again for another box, so the old slots leave the panel before
    // their handles are dropped; otherwise the new ones would be drawn over them.
    for (auto& s : slots_) s->removeFromParent();
    slots_.clear();
    if (const auto* row = FuLiConfig::getMonthRewardByIndex(index)) {
        number_->setString("签到累计" + std::to_string(row->needDay) + "天，可以领取");
        float x = 17.0f;
        for (const auto& award : row->awards) {
            auto slot = BagSlot::create();
            slot->setAwardData(award);
            slot->view->setPosition({x, 13.0f});
            awards_->addChild(slot->view);
            slots_.push_back(std::move(slot));
            x += 100.0f;
        }
    }
    // Only state 2, reached but not yet claimed, lets the player confirm.
    FuliModel::setButtonState(*confirm_, state == 2);
}

void BoxTipsWin::onGetClick() {
    // Asks for the box that setData stored last, so setData has to run before the button is of
    // use.
    FuliModel::instance().requestGetSignMonthAward(index_);
}

void BoxTipsWin::onGetSuccess() {
    // The button goes off with the claim, and the next setData sets it again from that box's
    // state.
    FuliModel::setButtonState(*confirm_, false);
    UIManager::instance().hide_window(kWindowName);
}
