// The cross-server arena: one-against-one matches against players of every
// server while activity 7 runs. The model sends the requests of system 183
// (104 to 108), keeps the player's last record (score, fights, win-count
// reward states), the last rank page and the player's place, maps scores to
// tiers, and pushes each reply into the arena tab of the cross-server hall
// while that tab is the hall's current page. On arrival in the fight it opens
// the duel HUD and feeds it the fight time; the outcome goes to the common
// result screen.
// Game thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/crossServerJJC/config/CrossContestConfig.h"

struct ProtocolArgs;
class crossServerJJCWin;

class crossServerJJCmodel : public ModelSingleton<crossServerJJCmodel> {
public:
    static constexpr int kActivityId = 7;
    static constexpr int kActivityRunning = 2;
    static constexpr int kHonourAward = 16;

    // The player's record of (183, 105).
    struct PlayerData {
        std::int32_t oldJifen = -1;  // negative: no previous score
        std::uint32_t nowJifen = 0;
        int havePkNumber = 0;
        int haveWinNumber = 0;
        std::int32_t douhunNumber = 0;
        int state = 0;
        // The state of win-count reward row k at position k − 1: 0 not
        // earned, 1 claimable, 2 claimed.
        std::vector<int> data;
    };
    // One row of a rank page (183, 106).
    struct RankRow {
        std::int32_t id = 0;
        std::string name;
        std::int32_t fight = 0;
        std::int32_t level = 0;
        std::int32_t model = 0;
        std::int32_t weapon = 0;
        std::int32_t wing = 0;
        std::int32_t titleLevel = 0;
        std::int32_t vip = 0;
        std::uint32_t score = 0;
        int isLocal = 0;
    };

    // Registers the handlers of (183, 104) to (183, 110).
    void initCrossServerJJCmodelProtocol();

    // ---- ways in ----
    // Opens the hall on the arena tab, then asks for the data.
    static void enter();
    // The same; true tells the activity hall to close.
    bool enterCheckWin();
    // Asks for the record (183, 105) and rank page 1 (183, 106); true.
    bool enterWin();

    // ---- the fight ----
    int getCrossServerFbId() const { return CrossContestConfig::crossArena().fbid; }
    int getCrossServerSceneId() const { return CrossContestConfig::crossArena().sceneid; }
    // The hero arrived in the fight: opens the duel HUD "pkWin" unless it is open.
    void Countdown();

    // The activity list's word on activity 7: passed to the arena tab's match
    // button while the tab is the hall's current page; otherwise nothing.
    void updateBtnState(bool isOpen);

    // ---- tiers ----
    // The tier row of a score (1-based index and row): at or above the last
    // row's top the last row, else the row whose range holds it; none for a
    // score below every row (or an empty table).
    std::optional<std::pair<int, const CrossArenaTier*>> GetRankConf(std::int64_t score) const;
    // The rows of one tier family in table order (up to the first row of a
    // higher family); empty for a family without rows.
    std::vector<const CrossArenaTier*> GetDuanweiData(int group) const;

    // ---- records ----
    const std::optional<PlayerData>& getPlayerData() const { return playerData_; }
    void setPlayerData(std::optional<PlayerData> d) { playerData_ = std::move(d); }
    const std::vector<RankRow>& getPageRankData() const { return pageData_; }
    void setPageRankData(std::vector<RankRow> rows) { pageData_ = std::move(rows); }
    int getMyRank() const { return myRank_; }
    void setMyRank(int rank) { myRank_ = rank; }
    // Overwrites the reward states 1..n of the record with the n given ones;
    // later positions keep theirs. Nothing before a record.
    void updateMyRank(const std::vector<int>& states);

    // ---- requests ----
    // (183, 104): 1 asks for a match, -1 cancels matching.
    void requestEnterXianmoWin(int flag);
    void requestleafXianmoWin();
    void requestRankData(int page);
    void requestRankReward();
    // (183, 108) with the claimed row's win count.
    void requestGetFixedReward(int winNum);

    static void onMatchReply(const ProtocolArgs& args);
    static void onPlayerData(const ProtocolArgs& args);
    static void onRankPage(const ProtocolArgs& args);
    static void onRankReward(const ProtocolArgs& args);
    static void onFixedReward(const ProtocolArgs& args);
    static void onFightResult(const ProtocolArgs& args);
    static void onFightTime(const ProtocolArgs& args);

    // The hall's arena tab while it is the current page; none otherwise.
    static crossServerJJCWin* currentTab();

private:
    friend ModelSingleton;
    crossServerJJCmodel() = default;

    std::optional<PlayerData> playerData_;
    std::vector<RankRow> pageData_;
    int myRank_ = 0;
};
