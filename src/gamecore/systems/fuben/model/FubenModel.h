// The dungeon hub: every dungeon is entered through its team guard and left
// through its exit request; after every scene load its hook opens what the
// new dungeon needs (the dungeon HUD, the activity count-down, the arena's
// duel HUD); a dungeon id opens the dungeon's entry window. It owns the
// dungeon table's roles by row and carries the experience dungeon: its
// entries left and the base experience of the last run (both from (20, 10)),
// the mode chosen, the in-dungeon flag, the result (20, 13), the paid
// extra-experience claim (20, 44) and the refresh token. The counts and the
// flag live as long as the client runs. Game thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/helpers/Callback.h"
#include "common/helpers/CustomEventHelper.h"
#include "common/ui/WindowNames.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

struct ProtocolArgs;
class FubenResultWin;
namespace engine {
class Widget;
}  // namespace engine

class FubenModel : public ModelSingleton<FubenModel> {
public:
    // Registers the handlers of system 20, sub ids 10, 12, 13, 15, 44, and
    // makes sure the scene-load hook listens.
    void initFubenProtocol();

    // (20, 10) entries left and the base experience: stored, and handed to
    // the open "fubenWin".
    static void onFubenData(const ProtocolArgs& args);
    // (20, 12) the experience dungeon's progress: wave, kills in all,
    // experience, kills in the wave, seconds left; sets the in-dungeon flag
    // and hands the values to the open "battleInfoNode".
    static void onExpBattleInfo(const ProtocolArgs& args);
    // (20, 13) the end of a run: closes the dungeon HUD, clears the flag for
    // end reasons 1 (time out) and 3 (left), shows the result screen with the
    // experience gained (failed for 1 and 3, cleared otherwise) and asks the
    // dungeon counts again.
    static void onExpResult(const ProtocolArgs& args);
    // (20, 15) a new entries-left count.
    static void onLeftCount(const ProtocolArgs& args);
    // (20, 44) the claim is done: (20, 10) again, the base experience of an
    // open "fubenWin" is 0, and "expGetWin" closes.
    static void onMultiExp(const ProtocolArgs& args);

    // ---- the experience dungeon ----
    static constexpr const char* kClaimTitle = "提示";
    static constexpr const char* kClaimFormat =
        "{{c=fff1c4}}   是否花费{}元宝领取{}倍经验 \n{{c=2669a8}}          可领经验：{{c=2c863f}}{}";
    static constexpr const char* kNoDiamondCard = "\n{c=c41c1c}激活钻石仙尊卡才可领取2倍经验";
    static constexpr const char* kActivateCaption = "前往激活";
    static constexpr const char* kShortOfIngots = "元宝不足";
    static constexpr const char* kRefreshQuestion =
        "{c=32373b}      使用经验副本刷新令，会将当前经验副本次数刷新，当前有经验副本没有完成挑战，是否刷新副本次数？";
    static constexpr const char* kGoChallenge = "前往挑战";
    static constexpr const char* kRefreshNow = "立即刷新";
    static constexpr float kRefreshOpenDelay = 0.1f;
    static constexpr int kUnboundYuanbao = 3;
    static constexpr int kDiamondCard = 2;  // the third card of VipcardModel::getInfo

    // (20, 10).
    static void requestFubenData();
    // The team guard, then (20, 11) with the 0-based mode.
    void requestEnterFuben(int mode);
    // (20, 44): the claim kind (1 the 0.5-times claim, 2 the 2-times claim)
    // and where it was claimed (0 "fubenWin", 1 "expGetWin").
    static void requestMultiExp(int expType, int fromType);
    // The claim dialog: `buyType` 0.5 or 2, the price, the claim kind, the
    // base experience and the source. The 2-times claim without an active
    // diamond card leads to "vipcardWin"; too few unbound ingots close it
    // with "元宝不足"; otherwise confirming sends (20, 44).
    void getExpByYuanbao(double buyType, int needYuanBao, int expType, std::int64_t expBase, int fromType);
    // Whether the diamond member card is active (state 1 or 3).
    static bool diamondCardActive();

    // Entries left (0 until the first (20, 10)).
    int getLeftCount() const { return leftCount_.value_or(0); }
    bool hasLeftCount() const { return leftCount_.has_value(); }
    // The base experience that can still be multiplied (0 until the first (20, 10)).
    std::int64_t getLeftBuyCount() const { return expBase_.value_or(0); }
    void setSelMode(int mode) { mode_ = mode; }
    int getSelMode() const { return mode_; }
    // The mode (from 1) that a hero of `level` plays: the last mode whose
    // level he has before the first he lacks, 1 when he lacks the first. The
    // window offers the first eight modes only.
    static constexpr int kWindowModes = 8;
    static int modeForLevel(int level);
    // The level of the first of the eight modes a hero of `level` lacks
    // (the next difficulty); nothing when he has them all.
    static std::optional<int> nextModeLevel(int level);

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
    static constexpr const char* kWindowName = winnames::fubenWin;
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
    // Leaving the game forgets the way back from the experience dungeon: a
    // game left inside it does not open the dungeon list at the next
    // game's first field entry.
    void fini() { isExpFuben_ = false; }

    // Opens the experience dungeon's window "fubenWin"; true when it opened.
    bool openByLevel();
    // The refresh token `itemId`: used at once while no entry is left (or no
    // count has arrived), else after the question; "fubenWin" opens 0.1 s
    // after the use. True (the link was handled).
    bool openRefreshWin(std::optional<int> itemId);
    const std::optional<int>& getRefreshItem() const { return refreshItem_; }
    // A refresh token's use: one of the bag's stack of `itemId` (nothing
    // without one), and the open question box `question` closes.
    static void useRefreshItem(std::optional<int> itemId, std::string_view question);
    // The refresh token's question "提示" with "立即刷新" (`refreshNow`),
    // "前往挑战" (`goChallenge`) and a close button that only closes it.
    static void askRefresh(std::string question, std::function<void()> refreshNow,
                           std::function<void()> goChallenge);

    // The last progress message (20, 12) of the experience dungeon; none before the first.
    struct ExpProgress {
        int wave = 0;
        int totalKills = 0;
        std::int64_t exp = 0;
        int waveKills = 0;
        std::int64_t secondsLeft = 0;
    };
    const std::optional<ExpProgress>& getBattleInfoUpdateResponse() const { return progress_; }
    // A summary node of the last run's end (20, 13), built into `host`.
    std::shared_ptr<FubenResultWin> openResult(engine::Widget& host) const;

private:
    friend ModelSingleton;
    FubenModel();
    void useRefreshToken(std::optional<int> itemId);
    bool isExpFuben_ = false;
    std::optional<int> leftCount_;
    std::optional<std::int64_t> expBase_;
    int mode_ = 1;
    std::optional<int> refreshItem_;
    std::optional<ExpProgress> progress_;
    // The last end: reason, experience, damage, waves, pass time, mode.
    std::array<std::int64_t, 6> lastEnd_{0, 0, 0, 0, 0, 0};
    Callback refreshCB_;
    std::optional<std::map<int, std::string>> windows_;
    std::optional<int> entryFuben_;
    Callback enterCB_;
    EventListenerHandle sceneListener_;
};
