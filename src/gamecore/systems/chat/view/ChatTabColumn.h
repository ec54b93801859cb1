// The chat window's tab column: a tab per row of the tab table and, once a
// private conversation has been opened, the one partner tab at its end.
// The tabs are one GroupButton: the chosen tab wears the selection rim, a
// tap marks the tab and hands its id to the window. Each tab has a red dot.
// Places are 0-based, top to bottom.
// Game thread only.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gamecore/systems/chat/model/ChatDefines.h"

namespace engine {
class ImageView;
class ListView;
class Text;
class Widget;
}  // namespace engine

class GroupButton;

class ChatTabColumn {
public:
    // The partner tab's id.
    static constexpr int kPartnerTab = ChatChannel::CHANNEL_SECRET_ONE;

    ChatTabColumn(std::shared_ptr<engine::ListView> column, const std::vector<ChatMenuTab>& tabs,
                  std::function<void(int tabId)> onTab);
    ~ChatTabColumn();
    ChatTabColumn(const ChatTabColumn&) = delete;
    ChatTabColumn& operator=(const ChatTabColumn&) = delete;

    // Marks the tab at the place without its action; nothing out of range.
    void select(int place);
    // No tab marked (the mail page belongs to none).
    void clearSelection();
    // The marked place, -1 when none.
    int selectedPlace() const;
    std::size_t count() const { return ids_.size(); }
    // The place of a tab id, -1 when the column has none.
    int placeOf(int tabId) const;

    void setDot(int tabId, bool on);
    bool hasDot(int tabId) const;

    // Makes the partner tab on the first call, names it and marks it.
    void showPartner(const std::string& name);
    // The partner tab's label, empty before the first private chat.
    std::string partnerName() const;

private:
    void addTab(int tabId, const std::string& name, const std::string& label, float height);
    void regroup();

    std::shared_ptr<engine::ListView> column_;
    std::function<void(int tabId)> onTab_;
    std::vector<int> ids_;
    std::vector<std::shared_ptr<engine::Widget>> buttons_;
    std::map<int, std::shared_ptr<engine::ImageView>> dots_;
    std::shared_ptr<engine::Text> partnerLabel_;
    std::unique_ptr<GroupButton> group_;
};
