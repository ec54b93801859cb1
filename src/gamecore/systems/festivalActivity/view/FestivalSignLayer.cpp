/*
 * Builds the sign-in page with its day slots and reward boxes, and the window that shows and
 * claims a box's awards. The constructors lay out the widgets once, and update() then sets flags
 * and box states from FestivalSignModel. A tap on a day runs from the slot through its callback to
 * clickDay, which acts on the slot's flags, so these decide between signing, making up and a
 * message. A tap on a box opens the window with the box's state, and the claim goes from there to
 * the model. Days and boxes count from 1 throughout, and the vectors behind them from 0.
 */
#include "gamecore/systems/festivalActivity/view/FestivalSignLayer.h"

#include <fmt/format.h>

#include "common/CommonDefines.h"
#include "common/ui/UIManager.h"
#include "common/utils/ActivityTimeText.h"
#include "common/utils/Utils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/actions/ActionInterval.h"
#include "gamecore/systems/activity/view/ActivityWidgets.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/bag/view/SlotEffect.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/festivalActivity/model/FestivalActivityModel.h"
#include "gamecore/systems/festivalActivity/model/FestivalSignModel.h"
#include "outside/yunyingtimemodel.h"

using activityview::childOf;

namespace {

// Seven slots at a step of 120 start at 0 to 720, which leaves 110 of the row's 830 for the last
// one.
constexpr float kSignRowWidth = 830.0f, kSignRowHeight = 118.0f, kSignSlotStep = 120.0f;
constexpr int kSignPerRow = 7;

FestivalSignModel& signModel() { return FestivalSignModel::instance(); }

}  // namespace

// ---- the day slot ----

FestivalSignSlot::FestivalSignSlot(int index, const FestivalSignDay* row, std::function<void(int)> onClick)
    : index_(index), onClick_(std::move(onClick)) {
    view = activityview::takePanel(kLayout, "Panel_item");
    buqian_ = childOf(view.get(), "panel_buqian");
    got_ = childOf(view.get(), "Panel_got");
    // The veil is drawn above the glow, which is added at 50, and takes no touches, so a tap on it
    // can reach the slot.
    if (buqian_) {
        buqian_->setLocalZOrder(100);
        buqian_->setTouchEnabled(false);
    }
    glow_ = CreateSlotEffect(engine::Color3B(250, 3, 3), 96.0f, 96.0f);
    glow_->setVisible(false);
    view->addChild(glow_, 50);
    // Day 1 falls on the start time and each later day adds 86400 seconds: day 3 is start +
    // 172800. Without a time record the label keeps its layout text.
    if (const auto* record = yunyingtimemodel::instance().getTimeById(FestivalSignModel::kSetting)) {
        activityview::setText(view.get(), "text_date",
                              ActivityTimeText::monthDayText(record->startTime + (index - 1) * 86400.0));
    }
    activityview::showWidget(view.get(), "Image_vip_bg", false);
    activityview::showWidget(view.get(), "Text_vip", false);
    // vipText() returns this string whether or not the label is visible.
    if (row && row->vip > 0) activityview::setText(view.get(), "Text_vip", "至尊" + std::string(VIP_NUMBER(row->vip)) + "双倍");
    // Just the first award is shown. With no config row or no awards, award_ stays null and the
    // veil remains a direct child of the view.
    if (auto icon = childOf(view.get(), "Panel_icon"); icon && row && !row->awards.empty()) {
        award_ = BagSlot::create();
        award_->setAwardData(row->awards.front());
        award_->view->setAnchorPoint({0.5f, 0.5f});
        award_->view->setPosition({icon->getContentSize().width / 2, icon->getContentSize().height / 2});
        icon->addChild(award_->view);
        // The icon has its own click event, so it is led to the same click() as the rest of the
        // slot.
        award_->setClickEvent([this] { click(); });
        // The make-up veil and its word lie on the slot they mark.
        if (buqian_) {
            const engine::Size veil = buqian_->getContentSize();
            const engine::Size slot = award_->view->getContentSize();
            // The veil leaves its old parent before it is added to the icon; buqian_ keeps it
            // alive in between.
            buqian_->removeFromParent();
            // Half the size difference centres the veil: a 100 wide slot and an 80 wide veil give
            // 10 on each side.
            buqian_->setPosition({(slot.width - veil.width) / 2, (slot.height - veil.height) / 2});
            award_->view->addChild(buqian_, 100);
        }
    }
    view->setTouchEnabled(true);
    view->addClickEventListener([this](engine::Widget*) { click(); });
    // Runs last because it touches the glow and the widgets set up above, and it brings them into
    // line with the flags.
    clearFlags();
}

void FestivalSignSlot::clearFlags() {
    setMakeUp(false);
    setCanSign(false);
    setSigned(false);
}

// The flag is stored even if the layout has no veil, since clickDay decides by the flag and not by
// what is visible.
void FestivalSignSlot::setMakeUp(bool on) {
    makeUp_ = on;
    if (buqian_) buqian_->setVisible(on);
}

void FestivalSignSlot::setCanSign(bool on) {
    canSign_ = on;
    // Needs no null check, unlike the other two marks: the constructor makes the glow itself
    // instead of looking it up in the layout.
    glow_->setVisible(on);
}

void FestivalSignSlot::setSigned(bool on) {
    signed_ = on;
    if (got_) got_->setVisible(on);
}

void FestivalSignSlot::click() {
    if (onClick_) onClick_(index_);
}

std::string FestivalSignSlot::dateText() const {
    auto t = childOf<engine::Text>(view.get(), "text_date");
    return t ? t->getString() : std::string();
}

std::string FestivalSignSlot::vipText() const {
    auto t = childOf<engine::Text>(view.get(), "Text_vip");
    return t ? t->getString() : std::string();
}

// ---- the box ----

FestivalSignBox::FestivalSignBox(std::shared_ptr<engine::Button> button, int index, int state)
    : button_(std::move(button)), index_(index), state_(state) {}

void FestivalSignBox::setState(int state) {
    // Repeated updates with the same state stop here, so they do not restart the rocking in
    // mid-swing.
    if (state == state_) return;
    state_ = state;
    if (!button_) return;
    if (state == 1) {
        // The button is drawn by the widget renderer, so it rocks by turning to and fro.
        button_->stopAllActionsByTag(kRockTag);
        // One round lasts 0.1 + 0.2 + 0.1 + 0.6 = 1 second: to 8 degrees, across to -8, back to 0,
        // then a rest.
        auto rock = engine::RepeatForever::create(engine::Sequence::create(
            {engine::RotateTo::create(0.1f, kRock), engine::RotateTo::create(0.2f, -kRock),
             engine::RotateTo::create(0.1f, 0.0f), engine::DelayTime::create(0.6f)}));
        // The tag lets the rocking be stopped without touching other actions on the button.
        rock->setTag(kRockTag);
        button_->runAction(rock);
        rocking_ = true;
    } else if (state == 2) {
        button_->stopAllActionsByTag(kRockTag);
        // The rocking may be cut off at an angle, so the button is set level again.
        button_->setRotation(0.0f);
        rocking_ = false;
        // picture() reads state_, which is why state_ is assigned before the branches.
        button_->loadTextureNormal(picture());
    }
}

// Box 2 gives "box_2_open.png" in state 2 and "box_2.png" in any other state.
std::string FestivalSignBox::picture() const {
    return fmt::format("ui/festivalActivity/box_{}{}.png", index_, state_ == 2 ? "_open" : "");
}

// ---- the page ----

FestivalSignLayer::FestivalSignLayer(const EventPageArgs&) {
    loadView(kLayout);
    GUIWindow::setUITextureAsync(widget("bg_box"), "async_ui/festivalActivity/bg_2.png");
    GUIWindow::setUITextureAsync(widget("img_tiltle"), "async_ui/festivalActivity/title_2.jpg");
    auto list = widget<engine::ListView>("ListView_1");
    list->removeAllItems();
    const auto onDay = [this](int index) { clickDay(index); };
    for (int row = 1; row <= FestivalSignModel::kDays / kSignPerRow; ++row) {
        auto line = engine::Layout::create();
        line->setContentSize({kSignRowWidth, kSignRowHeight});
        for (int j = 1; j <= kSignPerRow; ++j) {
            // Turns row and column into a day number: row 2, column 3 is day 10.
            const int index = (row - 1) * kSignPerRow + j;
            auto slot = std::make_unique<FestivalSignSlot>(index, signModel().day(index), onDay);
            slot->view->setAnchorPoint({0.0f, 0.0f});
            slot->view->setPosition({kSignSlotStep * static_cast<float>(j - 1), 0.0f});
            line->addChild(slot->view);
            // Pushed in day order, which slot() relies on when it looks up index - 1.
            slots_.push_back(std::move(slot));
        }
        list->pushBackCustomItem(line);
    }
    list->refreshView();
    for (int i = 1; i <= FestivalSignModel::kBoxes; ++i) {
        auto button = widget<engine::Button>("Button_treasure" + std::to_string(i));
        if (const auto* row = signModel().getMonthRewardByIndex(i)) {
            activityview::setText(button.get(), "Text_active", fmt::format("累计{}天\n签到", row->needDay));
        }
        auto box = std::make_unique<FestivalSignBox>(button, i, 0);
        // The box is looked up at the time of the tap, so the listener can be added before the box
        // is pushed into boxes_ below.
        button->addClickEventListener([this, i](engine::Widget*) { onBoxClick(*boxes_[static_cast<std::size_t>(i - 1)], i); });
        boxes_.push_back(std::move(box));
    }
}

void FestivalSignLayer::registerPage() {
    EventPageRegistry::add("FestivalSignLayer",
                           [](const EventPageArgs& args) { return std::make_unique<FestivalSignLayer>(args); });
}

void FestivalSignLayer::update(int curIndex) {
    FestivalActivityModel::instance().showLeftTime(widget<engine::Text>("text_act_time"), curIndex);
    const auto& model = signModel();
    // The countdown above is refreshed even without sign data; the rest keeps its last look until
    // data is there.
    if (!model.getSignData()) return;
    signCount_ = model.GetSignTimes();
    widget<engine::Text>("Text_sign_count")->setString(std::to_string(signCount_));
    for (int i = 1; i <= static_cast<int>(slots_.size()); ++i) {
        auto& s = slot(i);
        // All flags are dropped before one is set, so a day never carries two at once or keeps one
        // from the last update.
        s.clearFlags();
        // Days still to come get no flag. On day 5, slots 6 and up stay plain, and clickDay tells
        // them apart by their number.
        if (i > model.GetCurDay()) continue;
        // 0 is a missed day that can be made up, 1 can be signed now and 2 is signed. A day
        // without a state becomes -1 and stays plain.
        switch (model.dayState(i).value_or(-1)) {
            case 0: s.setMakeUp(true); break;
            case 1: s.setCanSign(true); break;
            case 2: s.setSigned(true); break;
            default: break;
        }
    }
    for (int i = 1; i <= static_cast<int>(boxes_.size()); ++i) box(i).setState(model.boxState(i).value_or(0));
}

void FestivalSignLayer::clickDay(int index) {
    if (index < 1 || index > static_cast<int>(slots_.size())) return;
    auto& s = slot(index);
    // A make-up day asks first and a signable day is sent at once. A signed day, or a past day
    // without a flag, matches no branch and does nothing.
    if (s.makeUp()) {
        const auto price = signModel().makeUpPrice().value_or(FestivalSignPrice{});
        // The confirm callback captures just the day number, not the page, so it does not depend
        // on the page still existing.
        Popup::create(fmt::format("是否花费{}{}补签？", price.value, ItemConfig::getMoneyIconNameByType(price.type)),
                      [index] { signModel().requestSign(index); }, 2, {"确定", "取消"}, std::string("提示"), 320.0f);
    } else if (s.canSign()) {
        onSign(index);
    } else if (index > signModel().GetCurDay()) {
        ChatModel::instance().showText("请明天再来领取");
    }
}

void FestivalSignLayer::onSign(int index) { signModel().requestSign(index); }

void FestivalSignLayer::onBoxClick(FestivalSignBox& box, int index) {
    auto win = UIManager::instance().showWindowAs<FestivalBoxTipsWin>(FestivalBoxTipsWin::kWindowName);
    // The window works with the state as it was at the tap; a later update() of the page does not
    // reach it through this call.
    if (win) win->setData(signCount_, index, box.state());
}

// ---- the box window ----

FestivalBoxTipsWin::FestivalBoxTipsWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                       engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    requiredWidget<engine::Button>("Button_confirm")->addClickEventListener([this](engine::Widget*) { onGetClick(); });
    requiredWidget<engine::Button>("close_btn")->addClickEventListener(
        [](engine::Widget*) { UIManager::instance().closeWindow(kWindowName); });
}

std::shared_ptr<FestivalBoxTipsWin> FestivalBoxTipsWin::find() {
    return std::dynamic_pointer_cast<FestivalBoxTipsWin>(UIManager::instance().find_window(kWindowName));
}

// The first argument, the signed-day count, is not used; the text shows the days the box needs.
void FestivalBoxTipsWin::setData(int, int index, int state) {
    index_ = index;
    auto panel = requiredWidget<engine::Widget>("Panel_award");
    // The window can be filled more than once, so the old icons and their slot objects go before
    // new ones are made.
    panel->removeAllChildren();
    awards_.clear();
    auto number = requiredWidget<engine::Text>("Text_number");
    // Stays blank if the index has no reward row, and the panel then stays empty too.
    number->setString("");
    if (const auto* row = FestivalSignModel::instance().getMonthRewardByIndex(index)) {
        number->setString(fmt::format("签到累计{}天，可以领取", row->needDay));
        // The icons stand in one line from the left at x = 17, 117, 217 and so on.
        float x = 17.0f;
        for (const auto& award : row->awards) {
            auto slot = BagSlot::create();
            slot->setAwardData(award);
            slot->setClickToOpenTips();
            slot->view->setAnchorPoint({0.0f, 0.0f});
            slot->view->setPosition({x, 13.0f});
            panel->addChild(slot->view);
            awards_.push_back(std::move(slot));
            x += 100.0f;
        }
    }
    // Just state 1 passes true; an unready box and an opened one both pass false.
    FestivalSignModel::setButtonState(*requiredWidget<engine::Button>("Button_confirm"), state == 1);
}

// Sends the index stored by setData, so that must have run before. The window stays open here;
// onGetSuccess closes it.
void FestivalBoxTipsWin::onGetClick() { FestivalSignModel::instance().requestGetSignMonthAward(index_); }

void FestivalBoxTipsWin::onGetSuccess() {
    FestivalSignModel::setButtonState(*requiredWidget<engine::Button>("Button_confirm"), false);
    UIManager::instance().closeWindow(kWindowName);
}
