/*
 * Plays the welcome screen's entrance and holds the task flow until the screen closes. A
 * one-second timer counts down from kCountdown, and either its end or a panel tap late enough in
 * the countdown leads to close(). That method works once: it stops the timer, hides the window and
 * lets the task model continue.
 */
#include "gamecore/systems/startgame/StartGameDialog.h"

#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "gamecore/systems/login/model/LoginModel.h"
#include "gamecore/systems/login/view/LoginViewShared.h"
#include "gamecore/systems/task/model/TaskModel.h"

namespace {

constexpr float kEaseRate = 5.0f;
constexpr int kBlinks = 8;
constexpr float kBlinkTime = 5.0f;

// Blinks `times` times within `duration`: in each slice the node is hidden
// for the first half and shown for the second, and it ends shown.
engine::FiniteTimeActionPtr blink(float duration, int times) {
    // Each slice is split evenly between hidden and shown: 5 seconds over 8 blinks gives 0.625 per
    // slice and 0.3125 per half.
    const float half = duration / static_cast<float>(times) * 0.5f;
    return engine::Repeat::create(engine::Sequence::create({engine::Hide::create(), engine::DelayTime::create(half),
                                                            engine::Show::create(), engine::DelayTime::create(half)}),
                                  static_cast<unsigned>(times));
}

// Displaces the node at once, then moves it back by the opposite offset, so it ends at its layout
// position. With an offset of 900 it starts 900 to the right and travels -900.
void slideIn(engine::Node& node, engine::Vec2 offset, float delay) {
    const engine::Vec2 place = node.getPosition();
    node.setPosition({place.x + offset.x, place.y + offset.y});
    node.runAction(engine::Sequence::create({
        engine::DelayTime::create(delay),
        engine::EaseOut::create(engine::MoveBy::create(0.3f, {-offset.x, -offset.y}), kEaseRate),
    }));
}

}  // namespace

StartGameDialog::StartGameDialog(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                 engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    auto panel = loginview::required<engine::Widget>(*this, "Panel_1");
    for (const char* name : {"Image_1", "role_1", "text_2", "title1_3"}) loginview::requiredNode(*this, name);

    LoginModel::instance().saveGameDot("dot_show_welcome");
    // Set before the timer starts, because tick() only decrements it.
    countdown_ = kCountdown;
    timer_ = &createTimer();
    // The timer belongs to the window and stops with it.
    timer_->start(1.0f, [this](float) { tick(); });
    panel->setTouchEnabled(true);
    panel->addClickEventListenerEx([this](engine::Widget*) { onPanelClick(); });
    playEntrance();
}

void StartGameDialog::playEntrance() {
    slideIn(*loginview::requiredNode(*this, "Image_1"), {900.0f, 0.0f}, 0.1f);
    slideIn(*loginview::requiredNode(*this, "role_1"), {-900.0f, 0.0f}, 0.3f);

    auto text = loginview::requiredNode(*this, "text_2");
    // Invisible through the one-second delay; the fade then ends at 1.3 seconds, and the blinking
    // starts from full opacity.
    text->setOpacity(0);
    text->runAction(engine::Sequence::create(
        {engine::DelayTime::create(1.0f), engine::FadeIn::create(0.3f), blink(kBlinkTime, kBlinks)}));

    // From 700 px above its place it comes down 600 px, ending 100 px above it.
    auto title = loginview::requiredNode(*this, "title1_3");
    const engine::Vec2 place = title->getPosition();
    title->setPosition({place.x, place.y + 700.0f});
    title->runAction(
        engine::Sequence::create({engine::DelayTime::create(0.6f), engine::MoveBy::create(0.3f, {0.0f, -600.0f})}));
}

void StartGameDialog::tick() {
    --countdown_;
    if (countdown_ <= 0) close();
}

void StartGameDialog::onPanelClick() {
    // Taps do nothing until the countdown has dropped below kClickBelow, which keeps the screen up
    // for a minimum time.
    if (countdown_ < kClickBelow) close();
}

void StartGameDialog::close() {
    if (closed_) return;
    // Set before the window is hidden, so a second call, from a tap or a tick, returns early and
    // the task is not continued twice.
    closed_ = true;
    if (timer_) timer_->stop();
    UIManager::instance().hide_window(kWindowName, true);
    TaskModel::instance().continueTask();
}

void StartGameDialog::destroy() {
    // Covers a teardown that did not come through close(), where the timer would still be running.
    if (timer_) timer_->stop();
    GUIWindow::destroy();
}
