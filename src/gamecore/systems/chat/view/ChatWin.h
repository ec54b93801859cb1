// The chat window "chatWin". For now it holds the least its callers need:
// an empty window under that name that keeps the private chats started in
// it (`insertFriendBtn`), the relation replies it was handed, the tab it
// shows, the messages and tab dots the chat model hands it and the tab
// switches asked of it (recorded), and notes the refreshes of its private
// chat views; the chat window feature completes it.
// Game thread only.
// stand-in: 20
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/UIManager.h"
#include "gamecore/systems/chat/model/ChatMsg.h"
#include "outside/StandInCalls.h"

class ChatWin : public GUIWindow {
public:
    using GUIWindow::GUIWindow;
    static constexpr const char* kWindowName = "chatWin";
    static constexpr const char* kLayoutPath = "common/standInWin";

    static void registerIfAbsent() {
        auto& ui = UIManager::instance();
        if (!ui.isRegistered(kWindowName)) ui.registerWindow<ChatWin>(kWindowName, kLayoutPath);
    }

    struct Friend {
        std::string name;
        std::int64_t id = 0;
        bool operator==(const Friend&) const = default;
    };
    // Starts a private chat with the player.
    void insertFriendBtn(Friend who) { privateChats_.push_back(std::move(who)); }
    const std::vector<Friend>& privateChats() const { return privateChats_; }

    // A team-and-sect reply for the player asked about from this window.
    struct Relation {
        std::int64_t playerId = 0;
        std::int64_t teamId = 0;
        std::int64_t sectId = 0;
    };
    void onRelation(const Relation& relation) { relations_.push_back(relation); }
    const std::vector<Relation>& relations() const { return relations_; }

    // ---- what the chat model tells the window ----
    // The channel index of the tab shown (4, the world, at first).
    int getChannelIndex() const { return channelIndex_.value_or(4); }
    void forgetChannelIndex() { channelIndex_.reset(); }
    void onChannelBtnClicked(int index) { channelIndex_ = index; }
    // Selects the tab at the place (0 first) and shows a channel's list.
    void updateBtns(int place) { selectedPlace_ = place; }
    void showChannelMsgs(int channelId) { channelIndex_ = channelId; }
    // A message for the list shown.
    void addChannelMsgs(const ChatMsgPtr& msg) { shown_.push_back(msg); }
    const std::vector<ChatMsgPtr>& shownMessages() const { return shown_; }
    // The private partner record of the open conversation (none at first).
    const std::shared_ptr<ChatSender>& sendToObject() const { return sendTo_; }
    void setSendToObject(std::shared_ptr<ChatSender> partner) { sendTo_ = std::move(partner); }
    void setTabDot(int tabId, bool on) {
        if (on) {
            dots_.insert(tabId);
        } else {
            dots_.erase(tabId);
        }
    }
    bool hasTabDot(int tabId) const { return dots_.count(tabId) != 0; }
    // The private-chat views' refreshes are noted.
    void updateNewSecretNotice() { StandInCalls::note("ChatWin::updateNewSecretNotice"); }
    void updateSecretChannel() { StandInCalls::note("ChatWin::updateSecretChannel"); }
    // The blacklist tab (index 7) rebuilt after an unblock; noted.
    void updateblackListChannel() { StandInCalls::note("ChatWin::updateblackListChannel"); }
    std::optional<int> selectedPlace() const { return selectedPlace_; }

private:
    std::optional<int> channelIndex_;
    std::optional<int> selectedPlace_;
    std::vector<ChatMsgPtr> shown_;
    std::shared_ptr<ChatSender> sendTo_;
    std::set<int> dots_;
    std::vector<Friend> privateChats_;
    std::vector<Relation> relations_;
};
