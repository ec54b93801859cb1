/*
 * Draws a grid of cards whose contents come from the model. Presses and the wash button only send
 * requests, and the cards turn when the update methods are called with new data.
 * selectOpenCardIndex_ links the two directions: pressCard stores it before the request, and
 * updateAwardItemData uses it to choose the card that animates while the others switch at once. A
 * wash runs first on washStart_ and then on washTimer_, and ends by asking the model for the data
 * again. The awards window creates its slots, names and marks once and refills them on each
 * update.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/limitfanfan/view/LimitFanFanWin.h"

#include <utility>

#include <fmt/format.h>

#include "common/CommonDefines.h"
#include "common/helpers/Callback.h"
#include "common/helpers/Timer.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/ItemLayout.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "config/TableFile.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/common/model/PopupModel.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "outside/GUIRichText.h"
#include "outside/yunyingtimemodel.h"

namespace {

constexpr const char* kWashRule = "全部牌子翻开才能重置奖励进入下一轮。";
constexpr int kTipFont = 20;

LimitFanFanModel& model() { return LimitFanFanModel::instance(); }

// An id without a configured name gives an empty label instead of an error.
std::string itemName(int id) { return ItemConfig::getItemNameByItemId(id).value_or(""); }

}  // namespace

// During a flip this stays false while the back narrows and turns true once the back is hidden and
// the face shown, before the face has reached full width.
bool LimitFanFanWin::Card::faceUp() const { return face && face->isVisible() && back && !back->isVisible(); }

LimitFanFanWin::LimitFanFanWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                               engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    time_ = requiredWidget<engine::Text>("text_time");
    tipPanel_ = requiredWidget<engine::Widget>("panel_tip");
    area_ = requiredWidget<engine::Widget>("panel_item");
    // Must be set before updateFreeTime below, which writes the price into the tip.
    needGold_ = tablePrice();
    // Both helpers are handed out by reference, so the members only point at them. washing() and
    // destroy() use them without a null check, so they have to be set here.
    washTimer_ = &createTimer();
    washStart_ = &createCallback();
    requiredWidget<engine::Widget>("btn_close")->addClickEventListenerEx([this](engine::Widget*) {
        UIManager::instance().hide_window(_windowName.empty() ? winnames::LimitFanFanWin : _windowName);
    });
    requiredWidget<engine::Widget>("btn_wash")->addClickEventListenerEx(
        [](engine::Widget*) { model().requestWashCard(); });
    requiredWidget<engine::Widget>("btn_award")->addClickEventListenerEx(
        [](engine::Widget*) { UIManager::instance().showWindow(winnames::FanFanAwardWin); });
    // The cards must exist before the data is requested, because the update methods use each
    // card's face, back and slot unchecked.
    buildCards();
    model().requestLimitFanFanData();
    if (const auto* r = yunyingtimemodel::instance().getYunyingById(LimitFanFanModel::kActivityId)) {
        time_->setString(datesText(r->startTime, r->endOrZero()));
    } else {
        time_->setString("");
    }
    // No count is known yet, so the tip starts with the paid price until a real count arrives.
    updateFreeTime(std::nullopt);
}

// The table is read on the first call only and the result is kept for the rest of the run, so
// later changes to the file are not seen. The price is moneyValue of the first entry in "money"; a
// missing table, an empty list or a missing value gives 0.
int LimitFanFanWin::tablePrice() {
    static const int price = [] {
        const auto table = tablefile::readObject(kPriceTable, "LimitFanFanWin:");
        if (!table) return 0;
        const auto money = table->find("money");
        if (money == table->end() || !money->is_array() || money->empty()) return 0;
        return tablefile::int32(money->front(), "moneyValue").value_or(0);
    }();
    return price;
}

// Only month and day come from the two times; the clock parts are fixed text. An end at 10:00 on
// 12 March still reads 3月12日23:59:59.
std::string LimitFanFanWin::datesText(double startTime, double endTime) {
    const auto a = Utils::format_time_to_info(startTime);
    const auto b = Utils::format_time_to_info(endTime);
    return fmt::format(" {}-{}", fmt::format("{}月{}日00:00:00", a.month, a.day),
                       fmt::format("{}月{}日23:59:59", b.month, b.day));
}

void LimitFanFanWin::buildCards() {
    for (int i = 1; i <= LimitFanFanModel::kMaxCards; ++i) {
        Card& c = cards_[static_cast<std::size_t>(i - 1)];
        c.panel = engineUIHelper::takePanel(kCardLayout, "Panel_item");
        area_->addChild(c.panel);
        const engine::Size size = c.panel->getContentSize();
        const int col = (i - 1) % 4;
        // Four cards to a row, with a gap of 10 between columns and none between rows. For a card
        // 100 wide, i = 6 gives col 1, so x = 110 and y = one card height. home is kept because a
        // wash moves the panel and endWasCard needs the way back.
        c.home = {static_cast<float>(col) * (size.width + 10), i <= 4 ? 0.0f : size.height};
        c.panel->setPosition(c.home.x, c.home.y);
        c.face = engineUIHelper::findWidgetByName<engine::Widget>(c.panel.get(), "panel_bg_item");
        c.back = engineUIHelper::findWidgetByName<engine::Widget>(c.panel.get(), "btn_open_card");
        c.name = engineUIHelper::findWidgetByName<engine::Text>(c.panel.get(), "item_name");
        // The name label may be missing and is tested wherever it is used; face and back are used
        // unchecked later, so a layout without them is refused here.
        if (!c.face || !c.back) throw std::runtime_error("the card layout lacks its face or back");
        c.face->setVisible(false);
        c.slot = BagSlot::create();
        c.slot->setColor(4);
        c.slot->setAnchorPoint(0.5f, 0.5f);
        if (auto ph = engineUIHelper::findWidgetByName<engine::Widget>(c.panel.get(), "ph_node")) {
            c.slot->setPosition(ph->getPosition().x, ph->getPosition().y);
        }
        // As a child of the face, the slot hides, shows and scales together with it.
        c.slot->addTo(*c.face);
        c.back->addClickEventListenerEx([this, i](engine::Widget*) { pressCard(i); });
    }
}

// With no free flips left, the player is asked first as long as the tip flag is set. The index is
// stored only on confirming, so a cancelled popup leaves the earlier selection in place.
void LimitFanFanWin::pressCard(int i) {
    if (freeTime_ <= 0 && PopupModel::instance().getNeedTipFlag(LimitFanFanModel::kTipKey)) {
        Popup::create(fmt::format("是否花费{}元宝翻一次牌", needGold_),
                      [this, i] {
                          selectOpenCardIndex_ = i;
                          model().requestOpenCard(i);
                      },
                      2, {"确定", "取消"}, std::string("提示"), 250.0f, std::nullopt, true,
                      std::string(LimitFanFanModel::kTipKey));
        return;
    }
    selectOpenCardIndex_ = i;
    model().requestOpenCard(i);
}

void LimitFanFanWin::showFace(Card& c, bool up) {
    // A flip still running would go on changing scale and visibility after this call, so its
    // actions are stopped before the final state is set.
    c.face->stopAllActions();
    c.back->stopAllActions();
    c.face->setScale(1.0f);
    c.back->setScale(1.0f);
    c.face->setVisible(up);
    c.back->setVisible(!up);
}

void LimitFanFanWin::playFlip(Card& c) {
    c.face->stopAllActions();
    c.back->stopAllActions();
    c.face->setVisible(false);
    c.face->setScale(1.0f);
    c.back->setScale(1.0f);
    // The back turns edge-on, the face turns face-on, the hidden back lies flat again.
    auto face = c.face;
    auto back = c.back;
    // The whole sequence runs on the back, even while it is hidden: 0.2 s narrowing, 0.2 s waiting
    // while the face widens, 0.1 s returning to full scale. Touch is locked on all cards at the
    // start and released by the last step.
    c.back->runAction(engine::Sequence::create({
        engine::CallFunc::create([this] { setOpenCardBtnsTouchEnabled(false); }),
        engine::Show::create(),
        engine::ScaleTo::create(kFlipTurn, 0.0f, 1.0f),
        engine::Hide::create(),
        engine::CallFunc::create([face] {
            // The width is set to zero before the face becomes visible, so it never appears at
            // full width first.
            face->setScale(0.0f, 1.0f);
            face->setVisible(true);
            face->runAction(engine::ScaleTo::create(kFlipTurn, 1.0f, 1.0f));
        }),
        engine::DelayTime::create(kFlipTurn),
        engine::ScaleTo::create(kFlipSettle, 1.0f, 1.0f),
        engine::CallFunc::create([this] { setOpenCardBtnsTouchEnabled(true); }),
    }));
}

// An award id of 0 means the card is still closed. Entries beyond the card array are ignored, and
// cards without an entry keep their state.
void LimitFanFanWin::updateAwardItemData(const std::vector<FanFanCard>& cards) {
    for (std::size_t k = 0; k < cards.size() && k < cards_.size(); ++k) {
        Card& c = cards_[k];
        const FanFanCard& card = cards[k];
        const int i = static_cast<int>(k) + 1;
        if (card.award.id != 0) {
            if (c.name) c.name->setString(itemName(card.award.id));
            if (i == selectOpenCardIndex_) {
                playFlip(c);
            } else {
                showFace(c, true);
            }
            // For the flipping card this happens while the face is still hidden, so the award is
            // in place when it turns up.
            c.slot->setAwardData(card.award);
        } else {
            showFace(c, false);
        }
    }
}

void LimitFanFanWin::updateShowItemData(const std::vector<FanFanCard>& cards, int flag) {
    for (std::size_t k = 0; k < cards.size() && k < cards_.size(); ++k) {
        Card& c = cards_[k];
        if (c.name) c.name->setString(itemName(cards[k].award.id));
        showFace(c, true);
        c.slot->setAwardData(cards[k].award);
    }
    // Only flag 2 goes on to the wash; with other values the cards simply stay face up.
    if (flag != 2) return;
    washStart_->start(kWashWait, [this](float) {
        // The tick count restarts here so that every wash begins with card 1.
        washTimer_->stop();
        washTick_ = 0;
        washTimer_->start(kWashStep, [this](float) {
            const int t = ++washTick_;
            // Each tick gathers one card; the tick after the last card stops the timer and spreads
            // them again. With eight cards that is tick 9.
            if (t > LimitFanFanModel::kMaxCards) {
                washTimer_->stop();
                endWasCard();
            }
            washCard(t);
        });
    });
}

// Covers the wait and the gathering. The timer is already stopped when the cards spread, so it
// does not count that movement.
bool LimitFanFanWin::washing() const { return !washStart_->isIdle() || !washTimer_->isIdle(); }

void LimitFanFanWin::washCard(int t) {
    // The final tick still calls this after endWasCard, with a number one past the last card; the
    // range check keeps it from touching the array.
    if (t < 1 || t > LimitFanFanModel::kMaxCards) return;
    Card& c = cards_[static_cast<std::size_t>(t - 1)];
    const engine::Size area = area_->getContentSize();
    const engine::Size size = c.panel->getContentSize();
    c.panel->stopAllActions();
    // Half the card is subtracted so that the card, not its origin, sits in the middle: an area
    // 400 wide and a card 100 wide give x = 150.
    c.panel->runAction(engine::MoveTo::create(kGather, {area.width / 2 - size.width / 2, area.height / 2 - size.height / 2}));
    showFace(c, false);
    // Gathered cards cannot be pressed until endWasCard enables them again.
    c.back->setTouchEnabled(false);
}

void LimitFanFanWin::endWasCard() {
    for (Card& c : cards_) {
        c.panel->stopAllActions();
        c.panel->runAction(engine::MoveTo::create(kSpread, c.home));
        showFace(c, false);
        c.back->setTouchEnabled(true);
    }
    // The cards now lie face down whatever their real state, so the current data is requested to
    // set them right.
    model().requestLimitFanFanData();
}

void LimitFanFanWin::setOpenCardBtnsTouchEnabled(bool enabled) {
    for (Card& c : cards_) {
        if (c.back) c.back->setTouchEnabled(enabled);
    }
}

void LimitFanFanWin::updateFreeTime(std::optional<int> freeCount) {
    // Each call builds a new rich text, so the old one has to go first or they would pile up.
    tipPanel_->removeAllChildren();
    freeTime_ = freeCount.value_or(0);
    const std::string black = CommonColor::TEXT_COLOR_BLACK.hex();
    if (freeTime_ > 0) {
        // Doubled braces come out as single ones and form the colour markup: 3 free flips give
        // "{c=c41c1c}本轮还有3次免费翻牌", then a switch back to black before the rule.
        tipText_ = fmt::format("{{c=c41c1c}}本轮还有{}次免费翻牌{{c={}}}，", freeTime_, black) + kWashRule;
    } else {
        tipText_ = fmt::format("{{c={}}}每次翻牌消耗{{c=2669a8}}{}{{c={}}}元宝，", black, needGold_, black) + kWashRule;
    }
    auto rich = GUIRichText::create(tipText_, tipPanel_->getContentSize().width, kTipFont,
                                    engine::Color3B{0x32, 0x37, 0x3b});
    if (!rich || !rich->view()) return;
    rich->view()->setAnchorPoint({0.0f, 0.5f});
    rich->view()->setPosition(0, tipPanel_->getContentSize().height / 2);
    tipPanel_->addChild(rich->view());
}

void LimitFanFanWin::destroy() {
    // The wash callbacks capture this window, so both are halted before the base class tears it
    // down.
    washTimer_->stop();
    washStart_->cancel();
    model().requestLimitFanFanData();
    GUIWindow::destroy();
}

// ---- the awards overview ----

FanFanAwardWin::FanFanAwardWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                               engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    auto panel = requiredWidget<engine::Widget>("panel_award_item");
    if (auto close = seekWidgetByName<engine::Widget>("btn_close")) {
        close->addClickEventListenerEx([](engine::Widget*) {
            UIManager::instance().hide_window(winnames::FanFanAwardWin);
        });
    }
    const engine::Size size = panel->getContentSize();
    for (int i = 1; i <= LimitFanFanModel::kMaxCards; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        // Four columns 115 apart, starting at 40: i = 6 gives x = 155 and y = 60% of the panel
        // height.
        const float x = 115.0f * static_cast<float>((i - 1) % 4) + 40;
        const float y = size.height * (i <= 4 ? 0.15f : 0.60f);
        auto slot = BagSlot::create();
        slot->setPosition(x, y);
        slot->addTo(*panel);
        auto mark = engine::ImageView::create(kWonMark);
        mark->setAnchorPoint({0.5f, 0.5f});
        mark->setPosition(x + BagSlot::kSlotSize / 2, y + BagSlot::kSlotSize / 2);
        mark->setVisible(false);
        // The higher order keeps the mark above the name, which is added with 1.
        panel->addChild(mark, 2);
        auto name = engine::Text::create("", BagSlot::kFont, 18);
        name->setTextColor({0x32, 0x37, 0x3b, 255});
        name->setAnchorPoint({0.5f, 0.5f});
        name->setPosition(x + 40, y - 15);
        panel->addChild(name, 1);
        slots_[k] = std::move(slot);
        marks_[k] = std::move(mark);
        names_[k] = std::move(name);
    }
    // Requested last, since updateShowItemData uses the filled arrays without null checks.
    model().requestAllAward();
}

void FanFanAwardWin::updateShowItemData(const std::vector<FanFanCard>& cards, int /*flag*/) {
    for (std::size_t k = 0; k < cards.size() && k < slots_.size(); ++k) {
        slots_[k]->setAwardData(cards[k].award);
        names_[k]->setString(itemName(cards[k].award.id));
        // Set on every update, so a mark from an earlier deal disappears when the state is no
        // longer 1.
        marks_[k]->setVisible(cards[k].state == 1);
    }
}
