// The HUD's chat strip: the last chat lines and system tips as rows of rich
// text (at most 10, oldest at the top), a speaker line above them, a row of
// pulsing tip icons (mail, activity, private chat, fireworks, red bag), an
// expand toggle and a settings button. The chat model builds it
// (createChatView) and feeds it; the HUD places it. A click on a row's link
// acts on the link's data (ChatStripClick); any other touch of the rows
// opens "chatWin".
// Game thread only.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "gamecore/systems/chat/model/ChatMsg.h"

class ChatStrip : public engine::Layout {
public:
    static constexpr float kWidth = 415.0f;
    static constexpr float kCollapsedHeight = 68.0f;
    static constexpr float kExpandedHeight = 130.0f;
    static constexpr float kListWidth = 380.0f;
    static constexpr int kMaxRows = 10;
    static constexpr float kSpeakerSeconds = 5.0f;
    static constexpr int kIcons = 5;

    static std::shared_ptr<ChatStrip> create();

    // Adds a row: the markup laid out 380 wide; its links raise "chatEvents<num>".
    void addRow(const ChatMsgPtr& record, const std::string& markup, bool voiceButton);
    std::size_t rowCount() const;
    const std::shared_ptr<engine::ListView>& list() const { return list_; }
    // The rich text of row i (0 the oldest).
    std::shared_ptr<engine::RichText> rowText(std::size_t i) const;
    // Raises a link event on the rows: a row showing the message of that
    // number acts on it as a click on its own link would (other views of the
    // same message, such as the chat window's bubbles, pass their clicks on);
    // nothing happens when no row shows that message.
    void dispatchLink(const std::string& event, const std::string& data) const;

    // The speaker line: shows the markup for 5 s, then calls `done`.
    void showSpeaker(const std::string& markup, std::function<void()> done);
    bool speakerRunning() const { return speakerRunning_; }
    const std::shared_ptr<engine::Layout>& speakerPanel() const { return horn_; }
    std::shared_ptr<engine::RichText> speakerText() const { return speakerText_; }

    // Icon 1 to 5; the visible ones stand 55 px apart from x = 20.
    void setIconVisible(int icon, bool visible);
    bool isIconVisible(int icon) const;
    std::shared_ptr<engine::Button> icon(int icon) const;
    void setIconCount(int icon, int count);
    void layoutIcons();

    // The expand toggle.
    void changeContentsize();
    bool expanded() const { return getContentSize().height >= 100.0f; }
    // Stops the icons' pulses and hides them (leaving the scene).
    void stopEffects();

    // Where a row's link click and a touch of the rows go (the model's handlers).
    std::function<void(const ChatMsgPtr& record, const std::string& data)> onLink;
    std::function<void()> onOpenChat;
    std::function<void(int icon)> onIcon;
    std::function<void()> onSettings;
    // After the toggle: true when the strip grew.
    std::function<void(bool grew)> onResize;

private:
    void build();
    void pulse(const std::shared_ptr<engine::Button>& button);

    std::shared_ptr<engine::ImageView> background_;
    std::shared_ptr<engine::ListView> list_;
    std::shared_ptr<engine::Layout> horn_;
    std::shared_ptr<engine::ImageView> hornImage_;
    std::shared_ptr<engine::RichText> speakerText_;
    std::array<std::shared_ptr<engine::Button>, kIcons> icons_{};
    std::array<bool, kIcons> iconShown_{};
    std::shared_ptr<engine::Button> change_;
    std::shared_ptr<engine::Button> setUp_;
    bool speakerRunning_ = false;
};
