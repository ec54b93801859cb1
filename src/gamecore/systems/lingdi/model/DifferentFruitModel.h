// The territory fruit model: the fruit requests of system 138 (sub ids 42 to
// 58), the twelve replies read from the raw packet, the fruit state and its
// red dots, the plunder query queue and the guard reminder; it refreshes the
// territory windows that are open ("lingdiWin", "lueduoWin",
// "DifferentFruitWin", "LingdiRankWin") and lends them its names, colours and
// award rows (res/data/config/activity/lingdiyiguo/LingDiYiGuoGeneralConf.json).
// The server decides every outcome; the model owns no timer.
// Game thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/CommonDefines.h"
#include "common/ui/WindowNames.h"
#include "common/utils/AwardRecord.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/lingdi/model/LingdiViews.h"

namespace native {
class NetPacket;
}

// One spot of the plunder list (138, 55).
struct LueduoEntry {
    int sceneId = 0;
    std::int32_t guildId = 0;
    int lueduoStatus = 0;
};

class DifferentFruitModel : public ModelSingleton<DifferentFruitModel> {
public:
    static constexpr int kSys = 138;
    static constexpr const char* kConfFile = "res/data/config/activity/lingdiyiguo/LingDiYiGuoGeneralConf.json";
    // Drawn for a grade, quality or period outside the display tables.
    static constexpr const char* kUnknown = "--";
    // The top bit of a plunder record's time.
    static constexpr std::uint32_t NUM = 2147483648u;

    // Registers the handlers of sub ids 42, 43, 44, 47, 49, 50 and 53 to 58.
    void init_protocol_cc();

    // ---- requests ----
    void requestLingdiLeftFruitData();
    void requestOtherFruitData(int lingdiId);
    void requestContributeRank();
    void requestPlunderLingdi(int lingdiId);
    void requestCollectFruitData();
    void requestCollectFruit();
    void requestPlunderRecord();
    void requestTrainFruitData();
    void requestTrainFruit(std::int32_t materialId, std::int32_t materialNum);
    void requestProtectFruit();
    void requestFruitLabel();
    void requestLueduoCount(int sceneId);

    // ---- lookups (no value counts as the table's default; a value outside
    // the table is logged and drawn as "--", no colour or no image) ----
    static std::string getFruitPeriodStr(std::optional<int> periodIndex);
    static std::string getFruitGradeName(std::optional<int> fruitGrade);
    static std::optional<ColorRGB> getFruitGradeColor(std::optional<int> fruitGrade);
    static std::string getFruitQualitytStr(std::optional<int> qualityIndex);
    static std::optional<ColorRGB> getFruitQualitytColor(std::optional<int> fruitQuality);
    static std::string getPeriodQualitytColor(std::optional<int> periodFlag);
    // The name of the fruit kind that has the id in its growth or spirit
    // form; empty for an id of no row.
    static std::string getFruitName(std::int32_t fruitId);
    static std::vector<std::int32_t> getShenTuIdList();
    // The awards of the award row at 1-based position awardIndex; empty for a
    // missing row.
    static std::vector<AwardRecord> getAwardList(std::int32_t awardIndex);
    // Forgets the table: the next use reads it again.
    static void reloadConfig();

    // ---- state ----
    std::int32_t getFuritCanCollectCount() const { return state_.canCollectTime.value_or(0); }
    void setFuritCanCollectCount(std::int32_t n) { state_.canCollectTime = n; }
    bool getIsNeedTip() const { return state_.isNeedTip.value_or(false); }
    // Stores whether the byte is 0 and has the activity icon re-evaluated.
    void setIsNeedTip(int byte);
    int getIsCanCollectFlag() const { return state_.isCanCollect; }
    void setIsCanCollectFlag(int flag) { state_.isCanCollect = flag; }
    int getIsCanTrainFlag() const { return state_.isCanTrain; }
    void setIsCanTrainFlag(int flag) { state_.isCanTrain = flag; }
    std::optional<int> getFruitPeriodIndex() const { return state_.fruitPeriod; }
    void setFruitPeriodIndex(std::optional<int> period) { state_.fruitPeriod = period; }
    const std::vector<LueduoEntry>& getLueduoInfo() const { return kept_.lueduoInfo; }
    void setLueduoInfo(std::vector<LueduoEntry> list) { kept_.lueduoInfo = std::move(list); }
    bool getLueduoNotice() const { return kept_.lueduoRed.value_or(false); }
    void setLueduoNotice(bool on) { kept_.lueduoRed = on; }
    const std::vector<FruitLabel>& getLabelsColor() const { return kept_.labelsColor; }
    void setLabelsColor(std::vector<FruitLabel> list) { kept_.labelsColor = std::move(list); }
    const std::optional<SpotFruit>& getOtherFruitData() const { return state_.otherFruitData; }
    void setOtherFruitData(std::optional<SpotFruit> data) { state_.otherFruitData = data; }
    // The scene ids whose plunder count is still awaited.
    const std::set<int>& pendingLueduoQueries() const { return state_.pending; }

    // ---- red dots ----
    bool isShowFruitRedPoint() const;
    bool isShowFruitAllRedPoint() const;

    // Leaving the game scene: the fruit state goes; the plunder list, its
    // notice and the map marks stay.
    void fini();
    // Back to the state at load.
    void reset();

private:
    friend ModelSingleton;
    DifferentFruitModel() = default;

    static LingdiViews* view(const char* name);
    static void solveGuild();
    void onOwnFruit(native::NetPacket& in);
    void onSpotFruit(native::NetPacket& in);
    void onContributeRank(native::NetPacket& in);
    void onCollectPanel(native::NetPacket& in);
    void onPlunderRecord(native::NetPacket& in);
    void onTrainPanel(native::NetPacket& in);
    void onOpenTip(native::NetPacket& in);
    void onRedPoints(native::NetPacket& in);
    void onLueduoList(native::NetPacket& in);
    void onLabels(native::NetPacket& in);
    void onStateNotice(native::NetPacket& in);
    void onLueduoCount(native::NetPacket& in);
    // Some spot of another sect can be plundered now.
    bool anyPlunderable() const;

    // What leaving the game scene clears.
    struct State {
        std::optional<int> fruitPeriod;
        std::optional<std::int32_t> canCollectTime;
        std::optional<bool> isNeedTip;
        std::optional<SpotFruit> otherFruitData;
        int isCanTrain = 0;
        int isCanCollect = 0;
        // The spots of the last plunder list whose count was asked, and those
        // whose answer has not come yet.
        std::vector<int> redList;
        std::set<int> pending;
    };
    // What stays until the next fruit messages.
    struct Kept {
        std::vector<FruitLabel> labelsColor;
        std::vector<LueduoEntry> lueduoInfo;
        std::optional<bool> lueduoRed;
    };
    State state_;
    Kept kept_;
};
