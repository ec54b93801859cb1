// The hero's private chats: the lines of each conversation (by partner id,
// 25 at most; _init forgets them), and what leaving the scene keeps: which
// conversations hold lines the hero has not read, the unread marks of the
// partner list, whether a private line came since the partner tab showed,
// and the partner the chat window chose last. Owned by the chat model
// (ChatModel::privateChats()). Game thread only.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "gamecore/systems/chat/model/ChatMsg.h"

class PrivateChats {
public:
    using Table = std::map<std::int64_t, std::vector<ChatMsgPtr>>;

    // ---- the lines ----
    const Table& all() const { return lines_; }
    // The conversation with the partner (not a copy), or null.
    const std::vector<ChatMsgPtr>* find(std::int64_t partnerId) const {
        const auto it = lines_.find(partnerId);
        return it == lines_.end() ? nullptr : &it->second;
    }
    // Adds a line to the partner's conversation, dropping the oldest beyond the cap.
    void add(std::int64_t partnerId, const ChatMsgPtr& line, std::size_t cap) {
        auto& list = lines_[partnerId];
        if (list.size() > cap) list.erase(list.begin());
        list.push_back(line);
    }
    void clearLines() { lines_.clear(); }

    // ---- the marks ----
    bool isUnread(std::int64_t partnerId) const {
        const auto it = unread_.find(partnerId);
        return it != unread_.end() && it->second;
    }
    void setUnread(std::int64_t partnerId, bool flag) { unread_[partnerId] = flag; }
    // The partner list's mark of a partner, and whether any partner has one.
    void setNotice(std::int64_t partnerId, bool flag) { notice_[partnerId] = flag; }
    bool anyNotice() const {
        return std::any_of(notice_.begin(), notice_.end(), [](const auto& e) { return e.second; });
    }
    void setShowType(bool flag) { showType_ = flag; }
    bool showType() const { return showType_; }
    // The partner record the chat window chose last.
    void setPartner(std::shared_ptr<ChatSender> partner) { partner_ = std::move(partner); }
    const std::shared_ptr<ChatSender>& partner() const { return partner_; }

    // Everything back to the start, the marks and the partner too.
    void reset() { *this = PrivateChats{}; }

private:
    Table lines_;
    std::map<std::int64_t, bool> unread_;
    std::map<std::int64_t, bool> notice_;
    bool showType_ = false;
    std::shared_ptr<ChatSender> partner_;
};
