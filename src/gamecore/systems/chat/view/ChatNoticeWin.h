// The marquee window "noticeWin": the lines of the chat model's marquee
// queue scroll across its panel "Panel_18" one after another, each crossing
// twice from x = 600 until its right end reaches x = 0 at 115 px/s; after
// the last line the window closes itself (so the next queued line opens it
// anew and starts the queue again). Opened while the loading screen covers
// the scene, it waits hidden and its first line starts when the cover goes,
// so no line scrolls by unseen.
//
// The band stands as high under the top of the screen, and there as near
// the middle of its width, as it can where it covers none of the HUD's
// controls and captions nor its device strip (hudControls), with a little
// air round them, and, where it can, clear of a greeting or prompt the
// client opened by itself: the HUD's rows grow with the hero's level and
// change in a dungeon, so it looks again while it shows.
//
// The band lies on a layer of its own on the UI root (kBandZOrder): above
// the HUD, under the prompts and the corner tips (a tip may stand over the
// band, and is read there) and under every other window.
// Game thread only.
#pragma once

#include <memory>
#include <optional>

#include "common/ui/GUIWindow.h"
#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RichText.h"
#include "gamecore/systems/chat/model/ChatMsg.h"

class ChatNoticeWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::noticeWin;
    static constexpr const char* kLayoutPath = "chat/noticeWin";
    static constexpr float kStartX = 600.0f;
    static constexpr float kSpeed = 115.0f;
    static constexpr SceneWait kSceneWait = SceneWait::WithScene;
    // The band's local z-order on the UI root.
    static constexpr int kBandZOrder = 4;

    ChatNoticeWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                  std::any param);
    // Shown: the queue starts unless a line is scrolling.
    void active() override;

    // Shows the next queued line unless one is scrolling.
    void showSpeakerMsg();
    bool isRunning() const { return running_; }
    // The line scrolling now.
    const std::shared_ptr<engine::RichText>& current() const { return text_; }
    // The line's markup as the marquee draws it.
    static std::string markupOf(const ChatMsg& record);
    // The band's box on the screen while the window shows; none otherwise.
    static std::optional<engine::Rect> bandBox();

private:
    // Moves the band to its place (above).
    void placeBand();

    std::shared_ptr<engine::Widget> panel_;
    std::shared_ptr<engine::RichText> text_;
    bool running_ = false;
    bool starting_ = false;
    // Set while no place is clear of the HUD (logged once).
    bool unplaced_ = false;
};

// The chat player window "chatPlayerWin": actions on a player met in chat,
// whose action buttons only log. Nothing in the client opens it; the debug
// console can.
class ChatPlayerWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::chatPlayerWin;
    static constexpr const char* kLayoutPath = "chat/chatPlayerWin";
    ChatPlayerWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                  std::any param);
};
