// The chat window's voice input: the switch between keyboard and voice
// input (a mode every chat window of the run shares), the record button
// with its rolling dot, its bar filling over the record time and the
// cancelled overlay, and the recording itself on the active bridge (IM, or
// the older bridge, which has no cancel: sliding off sends). Owned by its
// window (ChatWin::voicePanel()); its widgets are the window's, and a press
// still held when the window goes ends as a slide-off. Game thread only.
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/Widget.h"

namespace engine {
class ImageView;
class ProgressTimer;
}  // namespace engine
class Callback;
class ChatWin;
class Timer;

class ChatVoicePanel {
public:
    explicit ChatVoicePanel(ChatWin& win) : win_(win) {}
    ChatVoicePanel(const ChatVoicePanel&) = delete;
    ChatVoicePanel& operator=(const ChatVoicePanel&) = delete;

    // The input mode of every chat window of the run: 0 keyboard, 1 voice.
    static int inputMode();
    static void setInputMode(int mode);

    // Reads the panel's widgets, then wires the switch, the return and the
    // record button (the mode shown unless the anchor tab is open).
    void init();
    // 0 keyboard, any other value voice.
    void setState(int mode);
    void startRecord();
    void stopRecord();
    void cancelRecord();
    // The record bar's percentage; whether the roll timer runs; the dot.
    float recordProgress() const;
    bool isRolling() const { return rollTimer_ != nullptr; }
    const std::shared_ptr<engine::Widget>& movingDot() const { return pointUp_; }
    // The window goes: a held press ends, the timers stop.
    void end();

private:
    void wire();
    void onRecordTouch(engine::Widget::TouchEventType type);
    void stopRoll();

    ChatWin& win_;
    std::shared_ptr<engine::Widget> panelVoice_, panelStart_, panelCancel_, pointUp_;
    std::vector<std::shared_ptr<engine::Widget>> rollPoints_;
    std::shared_ptr<engine::ImageView> bgMic_;
    std::shared_ptr<engine::ProgressTimer> progMic_;
    std::shared_ptr<Timer> rollTimer_;
    std::shared_ptr<Callback> cancelHide_;
    int rollStep_ = 0;
    bool recordHeld_ = false;
};
