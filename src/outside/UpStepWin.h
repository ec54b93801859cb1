// The advancement window "upStepWin" lies outside the client. This stand-in
// is an empty window under that name that counts the refreshes of its
// buttons (`updateBtnState`) and keeps what the mall's purchase replies hand
// it (`updateTotalMoneyData`), so the callers behave as with the real one.
// Game thread only.
// stand-in: outside
#pragma once

#include "common/ui/UIManager.h"
#include "common/ui/GUIWindow.h"

#include <vector>

class UpStepWin : public GUIWindow {
public:
    using GUIWindow::GUIWindow;
    static constexpr const char* kWindowName = "upStepWin";
    // An empty layout.
    static constexpr const char* kLayoutPath = "common/standInWin";

    static void registerIfAbsent() {
        auto& ui = UIManager::instance();
        if (!ui.isRegistered(kWindowName)) ui.registerWindow<UpStepWin>(kWindowName, kLayoutPath);
    }
    // Refreshes the window's buttons.
    void updateBtnState() { ++btnStateUpdates_; }
    int btnStateUpdates() const { return btnStateUpdates_; }
    // A mall purchase succeeded: the reply's tab and id, kept in order.
    struct Purchase {
        int tab = 0;
        int id = 0;
        bool operator==(const Purchase&) const = default;
    };
    void updateTotalMoneyData(int tab, int id) { purchases_.push_back({tab, id}); }
    const std::vector<Purchase>& purchases() const { return purchases_; }

private:
    int btnStateUpdates_ = 0;
    std::vector<Purchase> purchases_;
};
