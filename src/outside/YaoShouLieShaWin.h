// The demon-hunt window "yaoshoulieshawin" lies outside the client. This
// stand-in is an empty window under that name with the calls the mall's
// replies make on it: its flag `lookZhenyao` (set while it shows the
// demon-suppression tower), the purchase answers of its two tokens and the
// remaining purchases of them, each kept in order.
// Game thread only.
// stand-in: outside
#pragma once

#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/UIManager.h"

class YaoShouLieShaWin : public GUIWindow {
public:
    using GUIWindow::GUIWindow;
    static constexpr const char* kWindowName = "yaoshoulieshawin";
    // An empty layout.
    static constexpr const char* kLayoutPath = "common/standInWin";

    static void registerIfAbsent() {
        auto& ui = UIManager::instance();
        if (!ui.isRegistered(kWindowName)) ui.registerWindow<YaoShouLieShaWin>(kWindowName, kLayoutPath);
    }

    bool lookZhenyao = false;
    void buyZhenyaoOk() { calls_.emplace_back("buyZhenyaoOk"); }
    void buyFengmoOk() { calls_.emplace_back("buyFengmoOk"); }
    void updateZhenyaolingpai(int left) { calls_.push_back("updateZhenyaolingpai(" + std::to_string(left) + ")"); }
    void updateFengmolingpai(int left) { calls_.push_back("updateFengmolingpai(" + std::to_string(left) + ")"); }
    const std::vector<std::string>& calls() const { return calls_; }

private:
    std::vector<std::string> calls_;
};
