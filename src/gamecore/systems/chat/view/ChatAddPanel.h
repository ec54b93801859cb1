// The chat window's additional panel, four pages over the input row: the
// faces (a tap puts a face into the field, or into the speaker window's
// while that is open), the input history (a tap puts the entry back), the
// bag's items (a tap puts the item's name in brackets and keeps its markup
// for the send) and the hero's position (sent at once on the current
// channel). A touch on the panel's backdrop closes it. Owned by its window
// (ChatWin::addPanel()); its widgets are the window's. Game thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class ListView;
class Widget;
}  // namespace engine
class BagSlot;
class ChatWin;

class ChatAddPanel {
public:
    explicit ChatAddPanel(ChatWin& win) : win_(win) {}
    ChatAddPanel(const ChatAddPanel&) = delete;
    ChatAddPanel& operator=(const ChatAddPanel&) = delete;

    // Reads the panel (hidden) and its list, wires the page buttons and
    // fills the faces.
    void init();
    // Shows the panel on the faces page.
    void open();
    // Fills the list with page 1 to 4.
    void openPage(int page);
    void hide();
    // The history label of an entry: its first 18 bytes, or 12 when that is
    // wider than 125, cut on character boundaries, followed by "....".
    static std::string historyLabel(const std::string& entry, float (*measure)(const std::string&));

private:
    void openFaces();
    void openHistory();
    void openItems();
    void sendPosition();

    ChatWin& win_;
    std::shared_ptr<engine::Widget> panel_;
    std::shared_ptr<engine::ListView> list_;
    // The items page's slots.
    std::vector<std::shared_ptr<BagSlot>> itemSlots_;
};
