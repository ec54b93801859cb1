// The resolve window "ResolveGossipWin": every card of the card bag in rows
// of five. A tap flips a card's selection; a press held 1 s opens its tip
// once, compared with the worn card of the deck the divination page shows;
// select-all flips them all. Resolving sends the selected cards at once and
// the window lists what is left after the server's answer.
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "gamecore/systems/bag/view/SlotPicker.h"
#include "gamecore/systems/gossipcard/model/GossipCardModel.h"
#include "gamecore/systems/gossipcard/view/GossipCardWinView.h"

namespace engine {
class ListView;
class Text;
class Widget;
}  // namespace engine

class BagSlot;

class ResolveGossipWin : public GUIWindow, public GossipResolveView {
public:
    static constexpr const char* kLayoutPath = "gossipcard/ResolveGossipWin";
    static constexpr const char* kSheet = "ui/ronglian/0.plist";
    static constexpr const char* kSheetTexture = "ui/ronglian/0.png";
    static constexpr const char* kTick = "ui/ronglian/check_box.png";
    static constexpr int COL_NUM = 5;
    static constexpr float GRID_WIDTH = 82.0f;
    static constexpr float GRID_HEIGHT = 85.0f;
    static constexpr float GRID_DIS_X = 2.0f;
    static constexpr float kHoldSeconds = 1.0f;

    ResolveGossipWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                     std::any param);
    ~ResolveGossipWin() override;
    void destroy() override;

    void setCurIndex(int deck) { deck_ = deck; }
    void flushGossipCardData() override;
    void setSelectAll(bool flag);
    void flushGetGuaLing();
    void stopTimer();

    // ---- the player's touches ----
    void pressSlot(std::size_t i) { picker_.press(i); }
    void releaseSlot(std::size_t i) { picker_.release(i); }
    void cancelSlot() { stopTimer(); }
    void clickSelectAll();
    void pressResolve();

    // ---- what the window shows ----
    std::size_t rowCount() const;
    std::vector<std::size_t> rowSizes() const;
    std::size_t cardCount() const { return cards_.size(); }
    bool selected(std::size_t i) const { return i < picker_.chosen().size() && picker_.chosen()[i]; }
    bool holding() const { return picker_.holding(); }
    int curIndex() const { return deck_; }
    std::string gainText() const;
    const std::shared_ptr<BagSlot>& slot(std::size_t i) const { return picker_.slots().at(i); }

private:
    std::vector<GossipCardRecord> cards_;
    bool selectAll_ = false;
    int deck_ = 1;
    std::shared_ptr<engine::ListView> list_;
    SlotPicker picker_;
    std::shared_ptr<engine::Text> gain_;
    std::shared_ptr<engine::Widget> tickAll_;
};
