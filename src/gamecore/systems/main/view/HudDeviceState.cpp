// The device state: signal, battery, clock and the voice-talk anchor, with
// the frame's forwarders to them.
#include "gamecore/systems/main/view/HudDeviceState.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "gamecore/customshader/shader_helper.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/systems/main/view/HudShown.h"
#include "gamecore/systems/main/view/MainPanel.h"

namespace {

// The hue offset of the signal bar for a latency level.
int latencyHue(int level) {
    // Levels 1 and 2 share one hue, level 3 has its own, and level 4 adds no offset, leaving the
    // bar's hue as it is.
    if (level <= 2) return -90;
    return level == 3 ? -30 : 0;
}

}  // namespace

// ---- construction ----

void HudDeviceState::initPhoneStatePanel() {
    // The signal bar hangs straight under the layout's root.
    signalIcon_ = std::dynamic_pointer_cast<engine::LoadingBar>(hud_.view->getChildByName("LoadingBar_signal"));
    // Construction stops here if the bar is absent, because the later methods use it without
    // testing for null. The battery bar is held to the same rule below.
    if (!signalIcon_) throw std::runtime_error("the layout has no LoadingBar_signal under its root");
    // The track is optional: a layout without it leaves this null, and setShown tests for that.
    signalTrack_ = hud_.view->getChildByName("Image_signal_track");
    batteryIcon_ = regions().batteryBg->getChildByName<engine::LoadingBar>("LoadingBar_battery");
    if (!batteryIcon_) throw std::runtime_error("the layout has no LoadingBar_battery in Image_battery_bg");
    timeLabel_ = hud_.requiredWidget<engine::Text>("Text_time");
    updateBattery(100);
}

void HudDeviceState::initYouMeTalkPanel() {
    // The anchor room is never started, so its strip stays hidden.
    setVisible("Panel_youme_talk", false);
}

// ---- device state ----

void HudDeviceState::setLantencyState(double ms) {
    // For example, 250 ms gives level 3, so the hue offset becomes -30 and the bar fills to 3 / 4,
    // that is 75 percent.
    const int level = MainPanel::latencyLevel(ms);
    signalHue_ = latencyHue(level);
    // The hue goes on the bar's program with every estimate.
    signalIcon_->setGLProgramState(shader_helper::AdjustHSV(static_cast<float>(signalHue_), 0.0f, 0.0f));
    // The fill moves only when the level changes. The stored level is empty at first, so the first
    // estimate passes this test and sets the fill.
    if (currentSignalLevel_ == level) return;
    currentSignalLevel_ = level;
    signalIcon_->setPercent(static_cast<float>(level) / 4.0f * 100.0f);
}

void HudDeviceState::updateBattery(int percent) {
    batteryIcon_->setPercent(static_cast<float>(percent));
}

void HudDeviceState::updateSystemTime() {
    // Without a server time the label is emptied, and fillShown then leaves the clock out of its
    // report.
    const auto& date = GameModel::instance().getServerTime();
    timeLabel_->setString(date ? MainPanel::clockText(date->hour, date->min) : std::string());
}

void HudDeviceState::SetIsRollYouMeTalkText(bool flag) {
    auto panel = hud_.seekWidgetByName("Panel_youme_talk");
    auto strip = panel ? panel->seekWidgetByName("layout_text") : nullptr;
    auto label = strip ? strip->seekWidgetByName("text_anchor_name") : nullptr;
    // A missing panel, strip or label turns the call into a no-op, since each lookup passes null
    // on to the next.
    if (!label) return;
    const float restX = label->getPositionX();
    label->stopAllActions();
    if (!flag) return;
    // Units per second. Both moves divide their distance by it, so the text keeps one pace: a
    // label 70 wide travels 120 units in 2 seconds.
    constexpr float kSpeed = 60.0f;
    const float width = label->getContentSize().width;
    // One round runs left until the text has gone its full width plus 50, jumps to 110 right of
    // the starting x, and slides those 110 back. It ends where it began, so the repeats do not
    // drift.
    label->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::MoveBy::create((width + 50.0f) / kSpeed, {-(width + 50.0f), 0.0f}),
        engine::Place::create({restX + 110.0f, label->getPositionY()}),
        engine::MoveBy::create(110.0f / kSpeed, {-110.0f, 0.0f}),
    })));
}

void HudDeviceState::setShown(bool visible) {
    timeLabel_->setVisible(visible);
    signalIcon_->setVisible(visible);
    if (signalTrack_) signalTrack_->setVisible(visible);
    regions().batteryBg->setVisible(visible);
}

void HudDeviceState::fillShown(HudShown& out) const {
    // Before any latency estimate has come in, the report gives the best level, 4.
    out.latencyBars = currentSignalLevel_.value_or(4);
    out.latencyFill = signalIcon_->getPercent() / 100.0;
    out.latencyHueShift = signalHue_;
    out.battery = static_cast<int>(batteryIcon_->getPercent());
    const std::string& clock = timeLabel_->getString();
    if (!clock.empty()) out.clock = clock;
}

// ---- the frame's operations of the device state ----

int MainPanel::latencyLevel(double ms) {
    // The limits are exclusive and tested from the slowest down: exactly 100 ms is still level 4,
    // 101 ms is level 3, and 1000 ms is still level 3.
    if (ms > 10000) return 1;
    if (ms > 1000) return 2;
    if (ms > 100) return 3;
    return 4;
}

std::string MainPanel::clockText(int hour, int minute) {
    // Only the minutes are padded, so 9 and 5 give "9:05".
    return fmt::format("{}:{:02}", hour, minute);
}

void MainPanel::setLantencyState(double ms) {
    parts_.device->setLantencyState(ms);
}

void MainPanel::updateBattery(int percent) {
    parts_.device->updateBattery(percent);
}

void MainPanel::updateSystemTime() {
    parts_.device->updateSystemTime();
}

void MainPanel::SetIsRollYouMeTalkText(bool flag) {
    parts_.device->SetIsRollYouMeTalkText(flag);
}

int MainPanel::signalHue() const {
    return parts_.device->signalHue();
}
