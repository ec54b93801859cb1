// What the territory war and fruit models ask of the territory windows they
// refresh. Each territory window derives from LingdiViews and overrides what
// it shows; the models find the window by name and call these only while it
// is open.
// Game thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "common/utils/AwardRecord.h"

// An own-fruit summary (138, 42); all 0 when the sect's fruit is gone.
struct FruitSummary {
    int isHaveLingdi = 0;
    std::int32_t fruitId = 0;
    int fruitGrade = 0;
    int fruitPeriod = 0;
    int fruitPeriodFlag = 0;
    std::int32_t awardid = 0;
    std::int32_t remainTime = 0;
    std::int32_t canCollectTime = 0;
};

// One spot's fruit (138, 43).
struct SpotFruit {
    std::int32_t fruitId = 0;
    int fruitGrade = 0;
    int fruitPeriod = 0;
    int fruitPeriodFlag = 0;
    std::int32_t remainTime = 0;
    int isHavePeople = 0;
    int playerIsHave = 0;
    int isBelong = 0;
};

// The train and guard panel (138, 50) and the collect panel (138, 47); the
// collect panel leaves period, time and maturity at 0.
struct FruitPanel {
    std::int32_t fruitId = 0;
    int fruitGrade = 0;
    int fruitPeriod = 0;
    std::int32_t remainTime = 0;
    int maturity = 0;
    std::int32_t canCollectTime = 0;
    std::int32_t stealTime = 0;
    int fruitQuality = 0;
};

struct PlunderRecord {
    // Seconds after the date base (the low 31 bits of the wire value).
    std::uint32_t rollTime = 0;
    std::string name;
};

struct ContributeEntry {
    std::string name;
    std::int32_t contribute = 0;
    std::int32_t awardIndex = 0;
};

struct FruitLabel {
    int sceneId = 0;
    int labelColor = 0;
};

struct LingdiOwner {
    int sceneId = 0;
    std::string guildName;
};

struct WarScoreEntry {
    std::string roleName;
    std::int32_t score = 0;
};

class LingdiViews {
public:
    virtual ~LingdiViews() = default;

    // "lingdiWin"
    virtual void updateWinInfo(int /*mySceneId*/, int /*nextOccupySceneId*/,
                               const std::map<int, LingdiOwner>& /*owners*/) {}
    virtual void updateBattleNum(int /*sceneId*/, int /*count*/) {}
    virtual void updateOccupy(int /*sceneId*/) {}
    virtual void updateBattleTime() {}
    virtual void updateYiguo(const FruitSummary& /*fruit*/) {}
    virtual void updateRaiseBtn(int /*fruitPeriod*/) {}
    virtual void updateRedFruitNotice() {}
    virtual void setLuoduoBtnState(int /*sceneId*/, bool /*state*/) {}
    virtual void updateLabelColor(const std::vector<FruitLabel>& /*labels*/) {}
    virtual void updateLueduoBtnsNotice() {}

    // "lueduoWin"
    virtual void updateFrurit(const SpotFruit& /*fruit*/) {}

    // "lingdiDataWin"
    virtual void updateFubenInfo(const std::string& /*shanStoneGuildName*/, int /*leftShanBloodPer*/,
                                 std::uint32_t /*myScore*/, std::uint32_t /*leftFubenTime*/, int /*curSceneId*/,
                                 int /*xianlingNum*/, const std::vector<std::string>& /*list*/, int /*hasAwardFlag*/) {}
    virtual void updateAward(int /*awardIndex*/) {}
    virtual void updateXianling(int /*index*/, const std::string& /*guildName*/) {}
    virtual void updateShanStone(const std::string& /*guildName*/) {}
    // "lingdiDataWin" and "lingdiWarInfo"
    virtual void updateBloodInfo(int /*percent*/) {}

    // "lingdiGuildList"
    virtual void updateList(int /*sceneId*/, const std::vector<std::string>& /*names*/) {}

    // "DifferentFruitWin"
    virtual void updateTrainAndProtectPanel(const FruitPanel& /*fruit*/, const std::vector<std::int32_t>& /*soils*/) {}
    virtual void updateCollectPanel(const FruitPanel& /*fruit*/, std::int32_t /*awardIndex*/,
                                    const std::vector<AwardRecord>& /*lost*/) {}
    virtual void updateRecordPanel(const std::vector<PlunderRecord>& /*records*/) {}
    virtual void showCollectRedPoint(int /*isCanCollect*/) {}
    virtual void showTrainRedPoint(int /*isCanTrain*/) {}

    // "LingdiRankWin"
    virtual void updateRankList(const std::vector<ContributeEntry>& /*list*/) {}
    virtual void updateMyRank(int /*myRank*/, const std::string& /*myName*/, std::int32_t /*myContribute*/,
                              std::int32_t /*myAwardIndex*/) {}
};
