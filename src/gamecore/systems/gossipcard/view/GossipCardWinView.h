// What other windows and the card model ask of the gossip-card window
// "GossipCardWin" while it is open: switch to a tab (3 is divination) and
// the tab page it shows, whose refresh operations the model calls where the
// page offers them.
// Game thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "common/ui/WindowNames.h"

namespace engine {
class Widget;
}

// A tab page of the card window: its root node and the host's calls, each
// doing nothing unless the page has a use for it.
class GossipCardPage {
public:
    virtual ~GossipCardPage() = default;
    std::shared_ptr<engine::Widget> view;
    virtual void update() {}
    virtual void onHide() {}
    virtual void destroy() {}
};

// The card page's refreshes: the deck shown and the bag grid.
class GossipWearPage {
public:
    virtual ~GossipWearPage() = default;
    virtual void flushGossipWearWinData() = 0;
    virtual void updateBagInfo() = 0;
};

// The divination page's refreshes: the whole panel and the gualing text.
class GossipDivinationPage {
public:
    virtual ~GossipDivinationPage() = default;
    virtual void flushTrainPanel() = 0;
    virtual void flushGuaLingValue() = 0;
};

// The resolve window "ResolveGossipWin": its grid rebuilt from the bag.
class GossipResolveView {
public:
    static constexpr const char* kWindowName = winnames::ResolveGossipWin;
    virtual ~GossipResolveView() = default;
    virtual void flushGossipCardData() = 0;
};

class GossipCardWinView {
public:
    static constexpr const char* kWindowName = winnames::GossipCardWin;
    static constexpr int kDivinationTab = 3;

    virtual ~GossipCardWinView() = default;
    virtual void menuClick(int tab) = 0;
    // The page shown, or nothing.
    virtual GossipCardPage* getCurrentLayer() const { return nullptr; }
};
