// The cross-server hall "ShenJieFengHuoWin": the tabs of the cross-server
// contests (the cross-server arena, id 7, and the ring contest, id 1), the
// opening of the hall on a tab, the red dot of each tab and of the hall's
// HUD button, and the HUD button itself, shown while feature 218 is open.
// Nothing opens before Init (once the hero is created).
// Game thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/WindowNames.h"
#include "gamecore/model/ModelSingleton.h"

class GUIWindow;

// The contests of the cross-server hall.
struct ShenJieFengHuoIds {
    static constexpr int KuaFuLeiTai = 1;
    static constexpr int KuaFuJingJi = 7;
};

class ShenJieFengHuoModel : public ModelSingleton<ShenJieFengHuoModel> {
public:
    static constexpr const char* kWindowName = winnames::ShenJieFengHuoWin;

    // One tab: its id, its caption, the page class that builds it and its
    // red-dot rule (none for no dot).
    struct Tab {
        int id = 0;
        std::string name;
        std::string layer;
        std::function<bool()> redpoint;
    };

    // Registers its handlers through KuaFuLeiTaiModel.
    void InitProtocol();

    // Builds the tab list, then the HUD button and the dots.
    void Init();

    // The tabs shown, in order; none before Init.
    const std::optional<std::vector<Tab>>& GetOpenList() const { return open_list_; }
    // The 1-based position of the tab with that id; none without it (or before Init).
    std::optional<int> GetActIndex(int id) const;

    // Opens the hall: on the first tab without an id, else on the position
    // of the first tab of that id; nothing for an id of no tab or before Init.
    std::shared_ptr<GUIWindow> OpenWin(std::optional<int> id = std::nullopt);

    // Shows or hides the HUD button by feature 218 (at Init and every level change).
    void UpdateIconVisible();
    // Rebuilds the tab dots, refreshes the open hall's and sets the HUD dot.
    void UpdateRedPoint();
    const std::vector<bool>& GetTabRedPoints() const { return tab_red_point_t_; }

    // Refreshes the open hall when the tab of `id` is the selected one.
    static void updateHallOn(int id);

private:
    friend ModelSingleton;
    ShenJieFengHuoModel() = default;

    std::optional<std::vector<Tab>> open_list_;
    std::vector<bool> tab_red_point_t_;
};
