// What other windows ask of the gossip-card window "GossipCardWin" while it
// is open: switch to a tab (3 is divination).
// Game thread only.
#pragma once

class GossipCardWinView {
public:
    static constexpr const char* kWindowName = "GossipCardWin";
    static constexpr int kDivinationTab = 3;

    virtual ~GossipCardWinView() = default;
    virtual void menuClick(int tab) = 0;
};
