// The server-opening rankings (开服排行): up to eight contests of a new
// server's first days, each page open while the time window the operational
// schedule gave it holds the server time. The model adds the HUD button once
// the hero has feature 184's level, sends the pages' requests, keeps the
// three claim-state lists behind the red dots and hands every reply on to
// "openServerWin" (or, for the fight-power page and the top three, to the
// server-merge container's page), the daily container and the ranking
// model's hand-overs to the equipment page.
// Requests that carry the server-open day wait until the day is known.
// Game thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/UiTypes.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/openserver/view/OpenServerViews.h"
#include "gamecore/systems/rank/model/RankModel.h"
#include "outside/ActivityFollowers.h"

namespace native {
class NetPacket;
}

class OpenServerActivityModel : public ModelSingleton<OpenServerActivityModel> {
public:
    static constexpr int kSys151 = 151;
    static constexpr int kSys161 = 161;
    static constexpr int kRankSys = 26;
    static constexpr int kTowerSys = 48;
    static constexpr int kEquipRankType = 16;
    static constexpr const char* kNoActivity = "没有开服排行活动";
    static constexpr const char* kButtonCaption = "开服排行";

    // One page of the window.
    struct MenuRow {
        int id = 0;
        std::string text;
        int rankType = 0;
        int settingId = 0;
        // The page class the window builds (page 8 only).
        std::string layer;
        std::optional<double> startTime;
        std::optional<double> endTime;
    };

    void init_fuli_cc();
    void fini();

    // ---- opening ----
    void setActivityTime(const YunyingRecord& data);
    void checkIsOpen();
    std::vector<MenuRow*> checkOpenMenu();
    bool hasOpenServer() { return !checkOpenMenu().empty(); }
    void openOpenServerWin(int index = 1);
    // The server-open day arrived: the requests that waited for it go now.
    void onServerOpenDay();

    // ---- red dots ----
    void checkShowRedPoint();
    bool checkPonit1() const { return s_.upstepTargetState == 1; }
    static bool checkPonit2();
    bool checkPonit3() const;

    // ---- requests ----
    void requestDisplay(int rankType);
    void requestWDXMRank();
    void requestJJAwardState();
    void requestGetJJAward(int index);
    void requestWDXMAwardState();
    void requestGetWDXMAward(int index);
    void requestPokedexRank();
    void requestTenOzAward();
    void requestLvRankAward();
    void requestPowerRankAward();
    // 2 + the open day; nothing is sent while the day is not known (the
    // request waits for it).
    void requestTargetState(std::optional<int> rankType);
    void requestGetTargetAward(std::optional<int> rankType);
    void requestEquipRankData();
    void requestOpenServerRankDataByType(int rankType);
    void requestEquipRankDataAll();

    // ---- the ranking model's hand-overs ----
    void updateOpenServerRankRankList(const std::vector<RankEntry>& list);
    void updateOpenServerRankMyRank(int rank, std::int64_t value);

    void playGetSound();

    // ---- replies (the raw packets, as the registration hands them) ----
    void onDisplay(native::NetPacket& p);
    void onTowerDisplay(native::NetPacket& p);
    void onStageStates(native::NetPacket& p, bool tower);
    void onRankTiers(native::NetPacket& p, int kind, bool withPos);
    void onTarget(native::NetPacket& p);
    void onEquipRank(native::NetPacket& p);

    // The rank type of the open day's advancement line (2 + day), none
    // without a day.
    static std::optional<int> upstepRankType();

    const std::vector<MenuRow>& menuList() const { return s_.menuList; }
    MenuRow* row(int id);
    bool isOpen() const { return s_.isopen; }
    bool isFirstIn() const { return s_.isFirstIn; }
    std::optional<int> upstepTargetState() const { return s_.upstepTargetState; }
    const std::optional<std::vector<int>>& upstepReturnData() const { return s_.upstepReturnData; }
    const std::optional<std::vector<int>>& wdxmData() const { return s_.wdxmData; }
    bool soundPending() const { return s_.needSound; }

    // The HUD button while it stands; the welfare model forgets it once the
    // opening days are over.
    engine::WidgetPtr _menuIcon;

private:
    friend ModelSingleton;
    OpenServerActivityModel();
    void sendTargetStateWhenDayKnown();

    struct State {
        std::vector<MenuRow> menuList;
        bool isopen = false;
        bool isFirstIn = false;
        std::optional<int> upstepTargetState;
        std::optional<std::vector<int>> upstepReturnData;
        std::optional<std::vector<int>> wdxmData;
        bool needSound = false;
        // A 161/10 asked for before the open day was known.
        bool targetStateWaiting = false;
    };
    static std::vector<MenuRow> defaultMenu();
    State s_;
};
