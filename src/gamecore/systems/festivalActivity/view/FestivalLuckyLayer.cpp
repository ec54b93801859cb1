/*
 * Runs the lucky-number page: a drag on the lever requests a draw, and the answer is played as a
 * spinning drum, a rolling ball and a digit landing in its slot. Data comes in through
 * updateLuckyViewData, which resets the lever and shows numbers, hint and countdown. A drawn
 * number comes in through returnLuckyNumber, whose chained actions end in landNumber, and a
 * delayed refresh then redraws the slots from the model. The page's copy data_ decides whether
 * pulling and claiming are possible, and the model's send flag stays set from the pull until the
 * digit lands.
 */
#include "gamecore/systems/festivalActivity/view/FestivalLuckyLayer.h"

#include <string>

#include "common/helpers/EngineGlobal.h"
#include "common/helpers/EngineUIHelper.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/systems/activity/view/ActivityWidgets.h"
#include "gamecore/systems/festivalActivity/model/FestivalActivityModel.h"
#include "outside/YunYingModel.h"
#include "outside/yunyingtimemodel.h"

namespace {

constexpr int kLuckyHintEffect = 37;
constexpr int kLuckyHintFrames = 6;

FestivalLuckyModel& luckyModel() { return FestivalLuckyModel::instance(); }

// Walks up to the root, because a hidden container doesn't change the visible flag of the nodes
// inside it.
bool shownOnScreen(const engine::Node* node) {
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

}  // namespace

FestivalLuckyLayer::FestivalLuckyLayer(const EventPageArgs&) {
    loadView(kLayout);
    // Clears both flags in the shared model, so a new page doesn't inherit a draw or claim left
    // pending by an earlier one.
    luckyModel().setmySend(false);
    luckyModel().setmylingqu(false);
    widget<engine::Button>("Button_lingqu")->addClickEventListener([this](engine::Widget*) { clickClaim(); });
    // The lever gesture, installed once with the page.
    listener_ = engine::EventListenerTouchOneByOne::create();
    listener_->onTouchBegan = [this](engine::Touch* t, engine::EventTouch*) {
        // Visibility is tested first, so a hidden page neither starts a gesture nor claims the
        // touch. Move and end events only follow when this returns true.
        return shownOnScreen(view.get()) && touchBegan(t->getLocation());
    };
    listener_->onTouchMoved = [this](engine::Touch* t, engine::EventTouch*) { touchMoved(t->getLocation()); };
    listener_->onTouchEnded = [this](engine::Touch*, engine::EventTouch*) { touchEnded(); };
    // A cancelled touch drops the gesture without drawing, even if the pull was already far
    // enough.
    listener_->onTouchCancelled = [this](engine::Touch*, engine::EventTouch*) {
        touchStart_.reset();
        pulled_ = false;
    };
    sharedEventDispatcher().addEventListenerWithSceneGraphPriority(listener_, view.get());
}

FestivalLuckyLayer::~FestivalLuckyLayer() {
    // The delayed refresh and the listener both call back into this object, so both must be
    // detached before it goes away.
    refresh_.cancel();
    if (listener_) sharedEventDispatcher().removeEventListener(listener_);
}

void FestivalLuckyLayer::registerPage() {
    EventPageRegistry::add("FestivalLuckyLayer",
                           [](const EventPageArgs& args) { return std::make_unique<FestivalLuckyLayer>(args); });
}

// Only stores the tab and asks for data. The index is kept because the countdown label is set
// later, in updateLuckyViewData.
void FestivalLuckyLayer::update(int curIndex) {
    curIndex_ = curIndex;
    luckyModel().requestLuckyData();
}

std::shared_ptr<engine::ImageView> FestivalLuckyLayer::slot(int k) const {
    return widget<engine::ImageView>("Image_tag" + std::to_string(k));
}

// Builds the number from a strip of digit images starting at "0". The centred anchor lets callers
// place and scale it around its middle.
std::shared_ptr<engine::TextAtlas> FestivalLuckyLayer::digits(int number) {
    auto label = engine::TextAtlas::create(std::to_string(number), kDigits, kDigitWidth, kDigitHeight, "0");
    label->setAnchorPoint({0.5f, 0.5f});
    return label;
}

void FestivalLuckyLayer::updateLuckyViewData(const LuckyData& data) {
    data_ = data;
    auto lever = widget("Image_rocker");
    // A pull may still be turning the lever. It is stopped and put at its rest angle, so that a
    // half-finished turn doesn't remain as an offset.
    lever->stopAllActions();
    lever->setRotation(kLeverRest);
    showNumbers();
    prepareHint();
    auto label = widget<engine::Text>("Text_time");
    // The container named by the record decides which model writes the countdown. Without a
    // record, or with another index, the label is left alone.
    if (const auto* record = yunyingtimemodel::instance().getYunyingById(FestivalLuckyModel::kSetting)) {
        if (record->index == 1) {
            YunYingModel::instance().showLeftTime(label, curIndex_, true);
        } else if (record->index == FestivalActivityModel::kRecordIndex) {
            FestivalActivityModel::instance().showLeftTime(label, curIndex_);
        }
    }
}

// Shows the moving pointer and its effect on the drum while a draw is available. With no draw left
// it returns early and adds nothing.
void FestivalLuckyLayer::prepareHint() {
    if (!data_ || data_->extractingNumber <= 0) return;
    auto drum = widget("Image_Rotary");
    // The drum also holds these nodes, so they are taken off it before the references go;
    // otherwise repeated data would stack several hints.
    if (pointer_) pointer_->removeFromParent();
    if (effect_) effect_->removeFromParent();
    pointer_.reset();
    effect_.reset();
    effect_ = EffectManage::playUIEffectAnimation(drum.get(), kLuckyHintEffect, 200, 100, 1, std::nullopt, kLuckyHintFrames, 0.5f);
    pointer_ = engine::Sprite::create("ui/openserver/point.png");
    pointer_->setPosition({240, 20});
    drum->addChild(pointer_, 2);
    // Out along the curve by (240, 20), (300, 80) to (270, 140), and back the same way.
    const engine::BezierConfig out{{0, 0}, {60, 60}, {30, 120}};
    // The offsets are relative and must cancel out: (30, 120) plus (-30, -120) is zero, so the
    // endless loop doesn't drift.
    const engine::BezierConfig back{{30, -60}, {-30, -120}, {-30, -120}};
    pointer_->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::BezierBy::create(2.5f, out), engine::BezierBy::create(2.5f, back)})));
}

// Redraws the three slots, the reward, the claim button and the draw count from data_. It is also
// what replaces the animated digit after a landing.
void FestivalLuckyLayer::showNumbers() {
    if (!data_) return;
    for (int k = 1; k <= 3; ++k) {
        const int n = data_->luckyNumber[static_cast<std::size_t>(k - 1)];
        // A value below 1 means there is no number to show, so the slot is left as it is.
        if (n < 1) continue;
        auto s = slot(k);
        s->removeAllChildren();
        activityview::showWidget(view.get(), "Image_question_" + std::to_string(k), false);
        auto label = digits(n);
        label->setName("digits");
        label->setPosition({s->getContentSize().width / 2, s->getContentSize().height / 2 - 30});
        s->addChild(label);
    }
    widget<engine::Text>("Text_money")->setString(std::to_string(data_->rewardNumber));
    const bool claim = data_->canlingqu == 1;
    widget("Image_lingqu_state")->setVisible(claim);
    auto button = widget<engine::Button>("Button_lingqu");
    // The look and the touch state are set together, so a grey button also takes no clicks.
    button->setBright(claim);
    button->setTouchEnabled(claim);
    engineUIHelper::setIsGray(!claim, button.get());
    // Shows whether a draw is available, not how many: an extractingNumber of 3 still reads "1".
    widget<engine::Text>("Text_cishu")->setString(data_->extractingNumber > 0 ? "1" : "0");
}

// Takes the model's current data and redraws, without resetting the lever or adding the hint as
// updateLuckyViewData does.
void FestivalLuckyLayer::updateView() {
    data_ = luckyModel().getLuckyData();
    showNumbers();
}

bool FestivalLuckyLayer::touchBegan(engine::Vec2 at) {
    // Old gesture state is cleared before the bounds check, so a touch outside the rectangle can't
    // continue an earlier pull.
    pulled_ = false;
    touchStart_.reset();
    if (at.x < kLeverLeft || at.x > kLeverRight || at.y < kLeverBottom || at.y > kLeverTop) return false;
    touchStart_ = at;
    return true;
}

void FestivalLuckyLayer::touchMoved(engine::Vec2 at) {
    if (!touchStart_) return;
    // Both axes must reach kPull from the starting point. From (300, 200), (320, 220) counts and
    // (340, 210) doesn't. Once reached it stays set, even if the finger moves back.
    if (at.x - touchStart_->x >= kPull && at.y - touchStart_->y >= kPull) pulled_ = true;
}

void FestivalLuckyLayer::touchEnded() {
    // The result is saved before the state is cleared, so each gesture can cause at most one draw.
    const bool pulled = touchStart_ && pulled_;
    touchStart_.reset();
    pulled_ = false;
    // Needs a finished pull, loaded data and a remaining draw; otherwise nothing is sent.
    if (!pulled || !data_ || data_->extractingNumber <= 0) return;
    luckyModel().requestLuckyNumber();
    luckyModel().setmySend(true);
}

void FestivalLuckyLayer::clickClaim() {
    // Checked again here, since the method is public and can be called without the button.
    if (!data_ || data_->canlingqu != 1) return;
    luckyModel().setmylingqu(true);
    luckyModel().requestLuckyReward();
}

void FestivalLuckyLayer::levelSlots() {
    for (int k = 1; k <= 2; ++k) slot(k)->setLocalZOrder(0);
}

// Plays the draw: the lever swings by -50 and back in two seconds while the drum makes two full
// turns, then the ball appears.
void FestivalLuckyLayer::returnLuckyNumber(int number) {
    // Kept in a member because the labels are only built about two and three seconds later, inside
    // the callbacks.
    number_ = number;
    auto lever = widget("Image_rocker");
    lever->stopAllActions();
    lever->runAction(engine::Sequence::create({engine::RotateBy::create(1.0f, -50), engine::RotateBy::create(1.0f, 50)}));
    auto drum = widget("Image_Rotary");
    // Removes the hint along with anything else on the drum; the two references are then dropped
    // so that hintShown turns false.
    drum->removeAllChildren();
    pointer_.reset();
    effect_.reset();
    auto bottom = widget("Image_bottom");
    drum->runAction(engine::Sequence::create(
        {engine::RotateBy::create(1.0f, 360), engine::RotateBy::create(1.0f, 360), engine::CallFunc::create([this, bottom] {
             auto ball = engine::Sprite::create("ui/openserver/ball.png");
             ball->setScale(0.8f);
             ball->setPosition({110, 70});
             auto label = digits(number_);
             label->setScale(0.8f);
             label->setPosition({ball->getContentSize().width / 2, ball->getContentSize().height / 2});
             ball->addChild(label);
             bottom->addChild(ball);
             // The ball drops from (110, 70) to (110, 40), then rolls to (200, 40), half a second
             // each, before the digit lands.
             ball->runAction(engine::Sequence::create(
                 {engine::Spawn::create({engine::RotateBy::create(0.5f, 180), engine::MoveBy::create(0.5f, {0, -30})}),
                  engine::Spawn::create({engine::RotateBy::create(0.5f, 180), engine::MoveBy::create(0.5f, {90, 0})}),
                  engine::CallFunc::create([this] { landNumber(); })}));
         })}));
}

void FestivalLuckyLayer::landNumber() {
    luckyModel().setmySend(false);
    // Here extractingNumber serves as the slot to fill, counted from 1; missing data counts as 0
    // and fills none.
    const int k = data_ ? data_->extractingNumber : 0;
    levelSlots();
    // A slot outside 1 to 3 animates the draw and fills nothing.
    if (k < 1 || k > 3) return;
    activityview::showWidget(view.get(), "Image_question_" + std::to_string(k), false);
    auto s = slot(k);
    // Lifts the slot above its level siblings while the enlarged digit moves across them.
    // levelSlots undoes this in the delayed refresh.
    if (k <= 2) s->setLocalZOrder(1);
    auto label = digits(number_);
    const float w = s->getContentSize().width;
    float delay = 0.6f;
    // Numbers below 9 just shrink into place in 0.5 s. From 9 on, the digit flies in, grows to 7
    // times its size and settles at 7 * 0.15 = 1.05.
    if (number_ < 9) {
        label->setScale(2.0f);
        label->setPosition({w / 2, s->getContentSize().height / 2 - 30});
        label->runAction(engine::ScaleTo::create(0.5f, 1.0f));
    } else {
        label->setPosition({-130, -30});
        label->runAction(engine::Sequence::create(
            {engine::Spawn::create({engine::ScaleTo::create(0.7f, 7.0f), engine::MoveTo::create(0.7f, {50, 100})}),
             engine::Spawn::create(
                 {engine::ScaleTo::create(0.5f, 7.0f * 0.15f), engine::MoveTo::create(0.5f, {w / 2, w / 2 + 30})})}));
        // Matches the longer animation, 0.7 + 0.5 seconds; the short one ends within its 0.6.
        delay = 1.2f;
    }
    s->addChild(label);
    // Replaces the animated label with a plain one at its regular size and position, taken from
    // the model's data.
    refresh_.start(delay, [this](float) {
        updateView();
        levelSlots();
    });
}

// Used when the page is hidden and when it is destroyed. Cancelling the refresh keeps a pending
// landing from redrawing the page afterwards.
void FestivalLuckyLayer::stopAll() {
    if (pointer_) pointer_->stopAllActions();
    pointer_.reset();
    effect_.reset();
    widget("Image_Rotary")->removeAllChildren();
    refresh_.cancel();
}

// Reads the number back from the digit label among the slot's children. It is empty if there is no
// such label, and the last one counts if there are several.
std::optional<int> FestivalLuckyLayer::slotNumber(int k) const {
    auto s = slot(k);
    std::optional<int> shown;
    for (const auto& child : s->getChildren()) {
        if (auto atlas = std::dynamic_pointer_cast<engine::TextAtlas>(child)) shown = std::stoi(atlas->getString());
    }
    return shown;
}

bool FestivalLuckyLayer::questionShown(int k) const {
    return widget("Image_question_" + std::to_string(k))->isVisible();
}

float FestivalLuckyLayer::leverRotation() const { return widget("Image_rocker")->getRotation(); }
