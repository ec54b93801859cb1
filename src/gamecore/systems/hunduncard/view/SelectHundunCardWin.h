// The card chooser "SelectHundunCardWin": the owned cards as they stand when
// the window is made, free cards first, higher colours first, then by card
// id ascending. A tap on a free card puts it into the socket `index` of the
// god-equipment hall's chaos-card page (when the hall is open on that page)
// and hides the chooser; a card already in a socket is refused with
// "该混沌牌已被配置". The backdrop hides the window; the go button uncovers
// the card window, or opens it.
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/hunduncard/view/HunduncardItem.h"

namespace engine {
class ListView;
}

class SelectHundunCardWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::SelectHundunCardWin;
    static constexpr const char* kLayout = "hunduncard/SelectHundunCardWin";

    SelectHundunCardWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                        std::any param);

    // The entries of the owned cards, in the chooser's order.
    static std::vector<HunduncardItem::Entry> buildEntries();

    // The socket (1..6) a choice fills.
    void setIndex(int index) { index_ = index; }
    int index() const { return index_; }
    // A tap on entry i of the list.
    void choose(std::size_t i);
    static void onGo();

    const std::vector<std::shared_ptr<HunduncardItem>>& items() const { return items_; }

private:
    std::shared_ptr<engine::ListView> list_;
    std::vector<std::shared_ptr<HunduncardItem>> items_;
    int index_ = 1;
};
