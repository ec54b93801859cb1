// The dungeon hub: every dungeon is entered through its team guard and left
// through its exit request; after every scene load its hook opens what the
// new dungeon needs (the dungeon HUD, the activity count-down, the arena's
// duel HUD); a dungeon id opens the dungeon's entry window. It owns the
// dungeon table's roles by row and carries the experience dungeon's first
// operations (its progress (20, 12) goes to the open battle info node).
// Game thread only.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "common/helpers/Callback.h"
#include "common/helpers/CustomEventHelper.h"
#include "common/ui/StandInWin.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

struct ProtocolArgs;

class FubenModel : public ModelSingleton<FubenModel> {
public:
    // Registers the handlers of system 20, sub ids 10, 12, 13, 15, 44, and
    // makes sure the scene-load hook listens.
    void initFubenProtocol();

    // (20, 12) the experience dungeon's progress: wave, kills in all,
    // experience, kills in the wave, seconds left; handed to the open
    // "battleInfoNode" (nothing while it is closed).
    static void onExpBattleInfo(const ProtocolArgs& args);

    // Leaves the dungeon (26, 33); nothing is sent in the field (dungeon 0).
    static void requestExitFuben();

    // ---- the team guard ----
    static constexpr const char* kGuardText =
        "您当前处于组队状态，需要先退出组队才能进入副本。\n是否直接退出组队，进入副本?";
    static constexpr const char* kGuardTitle = "提示";
    static constexpr const char* kGuardOk = "退出组队\n进入副本";
    static constexpr const char* kGuardCancel = "取消进入";
    static constexpr float kGuardWidth = 310.0f;
    static constexpr float kEnterDelaySeconds = 1.0f;
    // Runs `okFunc` (the caller's enter request) at once when the hero is in
    // no team the dungeon refuses; otherwise asks in a popup whether to leave
    // the teams, and on confirm leaves them (the memberships taken now) and
    // runs `okFunc` once, 1 s later, whatever the leave requests answer. A
    // field team is never ignored. Cancel does nothing.
    void CheckTeamAndShowDialog(std::function<void()> okFunc, bool ignoreFbTeam = false,
                                bool ignoreSanjieTeam = false, std::optional<std::string> strOk = std::nullopt,
                                std::optional<std::string> strCancel = std::nullopt, bool ignoreXlTeam = false);
    // True while a confirmed entry waits for its second.
    bool enterPending() const { return !enterCB_.isIdle(); }

    // ---- the scene-load hook ----
    // Runs after every finished scene load (listened to from the hub's
    // creation on): the dungeon HUD for the experience, advancement and
    // immortal-demon dungeons, the ring contest's waiting room and pending
    // result, the arena's and the cross-server arena's start (which end the
    // hook), the revenge duel, the activity count-down, the tower's time and
    // the story dungeons without an exit.
    void enterFuben();
    // Listens to the end of every scene load (once; again only when the
    // event dispatcher it listened on was replaced).
    void listenSceneLoad();

    // Row numbers (from 1, in table order) of the dungeon table whose dungeons
    // show the activity count-down.
    static constexpr std::array<int, 13> needShowCountDown{13, 14, 15, 16, 17, 18, 21, 25, 36, 38, 26, 37, 39};
    // Whether the dungeon is one of those rows' dungeons (a row the table lacks counts for none).
    static bool showsCountDown(int fubenId);
    // The story dungeons, whose HUD shows no exit.
    static constexpr std::array<int, 7> kStoryFubens{26, 27, 28, 29, 30, 31, 32};
    static constexpr int kExpFuben = 1;
    static constexpr int kXianMoFuben = 3;
    static constexpr int kClimbTowerFuben = 4;

    // ---- the entry windows ----
    static constexpr const char* kWindowName = "fubenWin";
    // Opens the entry window of dungeon `id` and gives its name: the
    // advancement dungeons' window on the dungeon's tab, the links of rows
    // 45 and 46, or the window the table's roles give; nothing for an id
    // none of these knows.
    std::optional<std::string> _OpenFubenWinById(int id);
    // The dungeon id asked for last (nothing before the first).
    const std::optional<int>& getEntryFuben() const { return entryFuben_; }
    // Opens the window `name` through the window manager; true when it opened.
    static bool _FindFubenWin(const std::string& name);
    // The window map: dungeon id to entry window (built once from the table).
    const std::map<int, std::string>& fubenWindows();
    // The description of the first row of that id; nothing without one.
    static std::optional<std::string> getFubenDescById(int id);

    // The hero came back from the experience dungeon (set by the dungeon's end).
    bool getIsExpFuben() const { return isExpFuben_; }
    void setIsExpFuben(bool flag) { isExpFuben_ = flag; }

    // Opens the experience dungeon's window "fubenWin"; true when it opened.
    bool openByLevel() { return StandInWin::show(kWindowName) != nullptr; }
    // The same, for the dungeon's refresh token `itemId` (kept for the window).
    bool openRefreshWin(std::optional<int> itemId) {
        refreshItem_ = itemId;
        return openByLevel();
    }
    const std::optional<int>& getRefreshItem() const { return refreshItem_; }

private:
    friend ModelSingleton;
    FubenModel();
    bool isExpFuben_ = false;
    std::optional<int> refreshItem_;
    std::optional<std::map<int, std::string>> windows_;
    std::optional<int> entryFuben_;
    Callback enterCB_;
    EventListenerHandle sceneListener_;
};
