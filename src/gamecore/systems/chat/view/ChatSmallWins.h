// Two small windows of the chat: the sender menu "chatSenderFuncWin" (view
// the player or talk privately) and the item picker "chatInputItemWin",
// which puts the link of a chosen bag item into the chat window's input.
// Nothing in the client opens them; any feature holding a sender record, and
// the developer console, can.
// Game thread only.
#pragma once

#include <memory>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "gamecore/struct/UserItem.h"
#include "gamecore/systems/chat/model/ChatMsg.h"

class SlotIcon;
namespace engine {
class Text;
}

class ChatSenderFuncWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::chatSenderFuncWin;
    static constexpr const char* kLayoutPath = "chat/chatSenderFuncWin";
    ChatSenderFuncWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                      std::any param);
    void setSender(std::shared_ptr<ChatSender> record) { sendToObject_ = std::move(record); }

private:
    std::shared_ptr<ChatSender> sendToObject_;
};

class ChatInputItemWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::chatInputItemWin;
    static constexpr const char* kLayoutPath = "chat/chatInputItemWin";
    static constexpr int kMinSlots = 30;
    static constexpr int kColumns = 3;
    static constexpr float kMargin = 5.0f;
    ChatInputItemWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                     std::any param);
    ~ChatInputItemWin() override;
    void init();
    void setItemSlotSelected(int place);
    void updateItemDetail(const UserItem* item);
    int selected() const { return itemSlotSel_; }
    const std::vector<std::shared_ptr<SlotIcon>>& itemSlots() const { return itemSlots_; }

private:
    int itemSlotSel_ = 0;
    std::vector<std::shared_ptr<SlotIcon>> itemSlots_;
    std::vector<std::shared_ptr<UserItem>> items_;
    std::shared_ptr<engine::Text> itemName_;
    std::shared_ptr<engine::Text> itemDesc_;
};
