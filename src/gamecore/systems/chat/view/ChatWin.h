// The chat window "chatWin". For now it holds the least its callers need:
// an empty window under that name that keeps the private chats started in
// it (`insertFriendBtn`) and the relation replies it was handed; the chat
// feature completes it.
// Game thread only.
// stand-in: 20
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/UIManager.h"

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

private:
    std::vector<Friend> privateChats_;
    std::vector<Relation> relations_;
};
