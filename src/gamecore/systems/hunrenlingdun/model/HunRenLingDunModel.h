// The soul blade and spirit shield model. For now it holds the least: its registration (handlers that only note that a
// message arrived) and the operations the client core calls; the feature completes it.
// Game thread only.
// stand-in: 27
#pragma once

#include <string>

#include "common/ui/UIManager.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/role/view/RoleWinView.h"

class HunRenLingDunModel : public ModelSingleton<HunRenLingDunModel> {
public:
    // Registers the handlers of system 17, sub ids 1, 2, 4, 5.
    void RegisterProtocolCallBack() { registerArrivals("HunRenLingDunModel", 17, {1, 2, 4, 5}); }

    // Asks for the soul blade and spirit shield data: (17, 6), then (17, 3).
    void Init() {
        PacketDispatcher::send_protocol(17, 6);
        PacketDispatcher::send_protocol(17, 3);
    }

    // The tab "HunRenLingDunWin" shows when it opens: 1 soul blade, 2 spirit shield.
    void SetSelectTabIndex(int index) { selectTab_ = index; }
    int getSelectTabIndex() const { return selectTab_; }

    // The system menu's red dot: on while a soul blade or spirit shield can be raised. Off until the feature
    // reports it (setRedPoint), and after the reset.
    bool GetHasRedPoint() const { return redPoint_; }
    void setRedPoint(bool on) { redPoint_ = on; }

private:
    bool redPoint_ = false;
    friend ModelSingleton;
    HunRenLingDunModel() = default;
    int selectTab_ = 1;

    // ---- least operations the character window calls (the soul-blade feature completes them) ----
public:
    // The current grade (0 not activated), quality index and red dot of the
    // soul blade and of the spirit shield; set by the feature, which also
    // schedules the icon refresh of the open character window.
    struct Piece {
        int grade = 0;
        int quality = 0;
        bool redPoint = false;
    };
    void setHunRen(Piece p) {
        hunRen_ = p;
        refreshRoleWin();
    }
    void setLingDun(Piece p) {
        lingDun_ = p;
        refreshRoleWin();
    }
    static void refreshRoleWin() {
        auto window = UIManager::instance().find_window(RoleWinView::kWindowName);
        if (auto* role = dynamic_cast<RoleWinView*>(window.get())) role->updateHunRenLingDun();
    }
    int GetHunRenCurGrade() const { return hunRen_.grade; }
    int GetHunRenCurQuality() const { return hunRen_.quality; }
    bool GetHunRenHasRedPoint() const { return hunRen_.redPoint; }
    int GetLingDunCurGrade() const { return lingDun_.grade; }
    int GetLingDunCurQuality() const { return lingDun_.quality; }
    bool GetLingDunHasRedPoint() const { return lingDun_.redPoint; }
    // The name of a quality index: 1 下品, 2 中品, 3 上品, 4 极品; empty otherwise.
    static std::string GetQualityText(int quality) {
        static constexpr const char* kNames[] = {"下品", "中品", "上品", "极品"};
        if (quality < 1 || quality > 4) return {};
        return kNames[quality - 1];
    }

private:
    Piece hunRen_;
    Piece lingDun_;
    // ---- end of the least operations ----
};
