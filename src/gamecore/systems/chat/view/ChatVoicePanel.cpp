/*
 * Runs the hold-to-record button and the switch between typing and speaking. init looks the
 * widgets up and ends in wire, whose listeners lead to setState for the mode and to onRecordTouch
 * for the press. onRecordTouch picks the bridge by ChatModel's newVersion: the IM path goes
 * through startRecord, stopRecord and cancelRecord with their dot and bar, the other path calls
 * chatYunYaModel directly. The mode is a file-wide variable, while recordHeld_ and the two timers
 * belong to the panel. Both timers capture the panel, so end has to run before it goes.
 */
#include "gamecore/systems/chat/view/ChatVoicePanel.h"

#include <string>

#include "common/helpers/Callback.h"
#include "common/helpers/Timer.h"
#include "engine/actions/Action.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/chat/model/chatYunYaModel.h"
#include "gamecore/systems/chat/view/ChatViewParts.h"
#include "gamecore/systems/chat/view/ChatWin.h"

namespace {

using chatview::child;
using TouchEventType = engine::Widget::TouchEventType;

constexpr const char* kVoiceSpeakImage = "ui/chat/btn_speak.png";
constexpr const char* kVoiceKeyboardImage = "ui/chat/btn_keyboard.png";
constexpr const char* kMicBar = "ui/chat/mic_1.png";
constexpr const char* kMicRecording = "ui/chat/mic_2.png";
constexpr const char* kMicCancelled = "ui/chat/mic_3.png";

// The input mode outlives the window: 0 keyboard, 1 voice.
int g_inputMode = 0;

}  // namespace

int ChatVoicePanel::inputMode() {
    return g_inputMode;
}
void ChatVoicePanel::setInputMode(int mode) {
    // Any value but 0 is stored as 1, so 2 reads back as 1. The widgets follow at the next
    // setState.
    g_inputMode = mode == 0 ? 0 : 1;
}

void ChatVoicePanel::init() {
    panelVoice_ = win_.seekWidgetByName("Panel_voice");
    // Without the overlay the switch and the record button are still wired; the overlay pointers
    // then stay null, which is why the later methods test them.
    if (!panelVoice_) {
        wire();
        return;
    }
    panelVoice_->setVisible(false);
    panelStart_ = child<engine::Widget>(panelVoice_, "panel_start");
    panelCancel_ = child<engine::Widget>(panelVoice_, "panel_cancel");
    // Markers that are not found are left out, so the roll has to work with the number collected
    // here and not with three.
    for (const char* name : {"point_1", "point_2", "point_3"}) {
        if (auto point = child<engine::Widget>(panelVoice_, name)) rollPoints_.push_back(point);
    }
    pointUp_ = child<engine::Widget>(panelVoice_, "point_up");
    bgMic_ = child<engine::ImageView>(panelVoice_, "bg_mic");
    auto sprite = engine::Sprite::create(kMicBar);
    progMic_ = engine::ProgressTimer::create(sprite);
    progMic_->setType(engine::ProgressTimer::Type::Bar);
    // The midpoint at y 0 with a change rate of 0 in x and 1 in y makes the bar grow in height
    // alone, from one end.
    progMic_->setMidpoint({0.5f, 0.0f});
    progMic_->setBarChangeRate({0.0f, 1.0f});
    progMic_->setPercentage(0.0f);
    if (bgMic_) progMic_->setPosition(bgMic_->getPosition());
    if (panelStart_) panelStart_->addChild(progMic_);
    wire();
}

void ChatVoicePanel::wire() {
    // On the anchor tab ChatWin::arrangeInputRow has already laid out the row; setState in voice
    // mode would bring back the record and return buttons it hid.
    if (win_.getChannelIndex() != ChatChannel::CHANNEL_ANCHOR) setState(g_inputMode);
    if (auto back = win_.seekWidgetByName<engine::Button>("btn_return")) {
        back->addClickEventListener([this](engine::Widget*) {
            g_inputMode = 0;
            setState(g_inputMode);
        });
    }
    if (auto flip = win_.seekWidgetByName<engine::Button>("Button_speak_input")) {
        flip->addClickEventListener([this](engine::Widget*) {
            g_inputMode = g_inputMode == 0 ? 1 : 0;
            setState(g_inputMode);
        });
    }
    if (auto record = win_.seekWidgetByName<engine::Button>("btn_record")) {
        record->addTouchEventListener([this](engine::Widget*, TouchEventType type) { onRecordTouch(type); });
    }
}

// Began, Ended and Cancelled follow one press. recordHeld_ is true between the first and either of
// the others, so end can tell whether a recording is still open.
void ChatVoicePanel::onRecordTouch(engine::Widget::TouchEventType type) {
    auto& chat = ChatModel::instance();
    const bool im = chat.newVersion();
    if (type == TouchEventType::Began) {
        if (im) {
            // The speaker is muted when the fade to 0 completes. The callback captures nothing and
            // asks the model again, so it does not depend on this panel still existing.
            chat.anchorRoom().SetYouMeTalkVolumeGradually(
                0, [] { ChatModel::instance().anchorRoom().SetSpeakerMute(true); });
            startRecord();
        } else {
            chatYunYaModel::instance().startRecord();
        }
        chat.setVoiceChannle(win_.getChannelIndex());
        if (panelVoice_) panelVoice_->setVisible(true);
        recordHeld_ = true;
    } else if (type == TouchEventType::Ended) {
        recordHeld_ = false;
        if (im) {
            // Undoes Began in reverse: first the mute, then the volume back up to 100.
            chat.anchorRoom().SetSpeakerMute(false);
            chat.anchorRoom().SetYouMeTalkVolumeGradually(100);
            stopRecord();
        } else {
            stopRoll();
            chatYunYaModel::instance().stopRecord();
        }
        if (panelVoice_) panelVoice_->setVisible(false);
    } else if (type == TouchEventType::Cancelled) {
        recordHeld_ = false;
        if (im) {
            chat.anchorRoom().SetSpeakerMute(false);
            chat.anchorRoom().SetYouMeTalkVolumeGradually(100);
            // The overlay stays visible on this path, because cancelRecord shows the cancelled
            // picture and hides the panel itself a second later.
            cancelRecord();
        } else {
            // The older bridge has no cancel: sliding off sends as a release.
            stopRoll();
            chatYunYaModel::instance().stopRecord();
            if (panelVoice_) panelVoice_->setVisible(false);
        }
    }
}

// Changes what is shown and leaves g_inputMode to the caller. Widgets are looked up by name on
// each call, so ChatWin can use it before init has run.
void ChatVoicePanel::setState(int mode) {
    const bool keyboard = mode == 0;
    if (auto flip = win_.seekWidgetByName<engine::Button>("Button_speak_input")) {
        // The button shows the mode a tap would lead to: the speak picture while typing, the
        // keyboard picture while speaking.
        flip->loadTextureNormal(keyboard ? kVoiceSpeakImage : kVoiceKeyboardImage, engine::TextureResType::Frame);
    }
    if (auto w = win_.seekWidgetByName("btn_record")) w->setVisible(!keyboard);
    if (auto w = win_.seekWidgetByName("input_bg")) w->setVisible(keyboard);
    if (auto w = win_.seekWidgetByName("btn_return")) w->setVisible(!keyboard);
    if (auto w = win_.seekWidgetByName("Button_additional")) w->setVisible(keyboard);
}

void ChatVoicePanel::stopRoll() {
    if (rollTimer_) rollTimer_->stop();
    // isRolling tests this pointer, so stopping the timer without dropping it would still read as
    // rolling.
    rollTimer_.reset();
}

void ChatVoicePanel::startRecord() {
    // Drops a timer left from an earlier press, so that one timer at most moves the dot.
    stopRoll();
    rollStep_ = 0;
    rollTimer_ = Timer::create();
    rollTimer_->start(0.5f, [this](float) {
        if (rollPoints_.empty() || !pointUp_) return;
        // The step wraps by the number of markers found: with three, steps 0, 1, 2, 3 give markers
        // 0, 1, 2, 0. The empty check above keeps the modulo from dividing by zero.
        const auto& marker = rollPoints_[static_cast<std::size_t>(rollStep_) % rollPoints_.size()];
        pointUp_->setPosition(marker->getPosition());
        ++rollStep_;
    });
    if (bgMic_) bgMic_->loadTexture(kMicRecording, engine::TextureResType::Frame);
    if (panelStart_) panelStart_->setVisible(true);
    if (panelCancel_) panelCancel_->setVisible(false);
    if (progMic_) {
        // An earlier fill may still be running, as stopRecord leaves the bar alone; two fills
        // would both drive the percentage.
        progMic_->stopAllActions();
        progMic_->setPercentage(0.0f);
        progMic_->runAction(engine::ProgressTo::create(VoiceBridge::kRecordSeconds, 100.0f));
    }
    ChatModel::instance().startRecord();
}

void ChatVoicePanel::stopRecord() {
    stopRoll();
    ChatModel::instance().stopRecord();
}

void ChatVoicePanel::cancelRecord() {
    stopRoll();
    if (bgMic_) bgMic_->loadTexture(kMicCancelled, engine::TextureResType::Frame);
    if (panelStart_) panelStart_->setVisible(false);
    if (panelCancel_) panelCancel_->setVisible(true);
    if (progMic_) {
        progMic_->stopAllActions();
        progMic_->setPercentage(0.0f);
    }
    ChatModel::instance().CancelRecord();
    // A hide still pending from an earlier cancel is dropped, so this cancelled picture gets its
    // full second.
    if (cancelHide_) cancelHide_->cancel();
    cancelHide_ = Callback::create();
    cancelHide_->start(1.0f, [this](float) {
        if (panelVoice_) panelVoice_->setVisible(false);
    });
}

float ChatVoicePanel::recordProgress() const {
    // 0 also when init found no Panel_voice and so made no bar.
    return progMic_ ? progMic_->getPercentage() : 0.0f;
}

void ChatVoicePanel::end() {
    // The roll timer ends with the window; a press still held ends as a slide-off on its bridge.
    if (recordHeld_) {
        // Cleared first, so a second call does not end the recording again.
        recordHeld_ = false;
        if (ChatModel::instance().newVersion()) {
            ChatModel::instance().CancelRecord();
        } else {
            chatYunYaModel::instance().stopRecord();
        }
    }
    stopRoll();
    if (cancelHide_) cancelHide_->cancel();
    cancelHide_.reset();
}
