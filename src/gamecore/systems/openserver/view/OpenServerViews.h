// What the server-opening rank model asks of its windows and pages: the
// window "openServerWin" (the reply of each page, the claim states, the red
// dots), its equipment page, and the pages of other containers that show a
// part of these rankings (the server-merge fight-power page, the daily
// container's advancement-return page).
// Game thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/WindowNames.h"
#include "gamecore/systems/openserver/config/OpenServerConfig.h"
#include "gamecore/systems/openserver/model/RankDisplay.h"
#include "gamecore/systems/rank/model/RankModel.h"

// A tier reply: the tiers in wire order; on the advancement ranking also
// the target's stage and awards.
struct OpenServerAwardReply {
    std::vector<OpenServerTier> awardList;
    std::optional<int> targeStage;
    std::vector<AwardRecord> targAward;
};

// The four scores of the equipment page: equipment, strengthening, inlay,
// refining.
using EquipScores = std::vector<std::int32_t>;
// An equipment tier: ranks rankleft to rankRight, both included.
struct EquipRankTier {
    int rankRight = 0;
    int rankleft = 0;
    std::vector<AwardRecord> awards;
};

class EquipRankViews {
public:
    virtual ~EquipRankViews() = default;
    virtual void updateFirstShow(const std::optional<DisplayEntry>& entry) = 0;
    virtual void updateRankList(const std::vector<RankEntry>& rows) = 0;
    virtual void updateMyRank(std::optional<int> rank, std::int64_t value) = 0;
    virtual void updataRightShowPanel(const std::vector<EquipRankTier>& tiers, const EquipScores& scores) = 0;
    virtual void updateEndTime(const std::string& text) = 0;
    virtual void destroy() {}
};

class OpenServerViews {
public:
    static constexpr const char* kWindowName = winnames::openServerWin;

    // The page kinds by id.
    struct MenuType {
        static constexpr int fightValueRank = 1;
        static constexpr int levelRank = 2;
        static constexpr int upstepRank = 3;
        static constexpr int upstepReturn = 4;
        static constexpr int xianZong = 5;
        static constexpr int tuiJian = 6;
        static constexpr int wdxmRank = 7;
        static constexpr int equipRank = 8;
    };

    virtual ~OpenServerViews() = default;
    virtual void onMenuClick(int id) = 0;
    virtual void updateDisplay(const std::vector<DisplayEntry>& list) = 0;
    // A tier reply for the page of that kind (1 to 7).
    virtual void updatAward(int kind, const OpenServerAwardReply& reply) = 0;
    virtual void updateTargetState(int state) = 0;
    virtual void updateJJawardState(const std::vector<int>& states) = 0;
    virtual void updateWDXMawardState(const std::vector<int>& states) = 0;
    virtual void updateEquipRankAwardAndGrade(const std::vector<EquipRankTier>& tiers, const EquipScores& scores) = 0;
    virtual void showRedPoint(const std::vector<bool>& flags) = 0;
    // The page object shown (the equipment page), or none.
    virtual EquipRankViews* getCurrentLayer() const = 0;
};

// The server-merge container's fight-power page.
class FightRankPageHook {
public:
    virtual void updateFightRankDisplay(const std::vector<DisplayEntry>& list) = 0;
    virtual void updataFightRankAward(const OpenServerAwardReply& reply) = 0;

protected:
    ~FightRankPageHook() = default;
};
