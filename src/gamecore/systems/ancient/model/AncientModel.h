// The ancient artifact model: the artifacts with their inlaid soul stones, the
// private soul-stone bag, the activation list, the new-stone marks and the two
// divine artifacts, kept in step with the server through system 140. It sends
// one request per player action, applies every reply, refreshes the open
// artifact windows by name (never holding one) and computes the feature's red
// dots for the system menu.
//
// Getters give the stored tables themselves: the artifact window clears marks
// by writing into them. Holes are 0 to 7 on the wire and 1 to 8 here; a reply
// naming a hole outside 0 to 7, a stone id without a row (in the bag) or a pill
// kind other than 1 and 2 is logged and skipped.
// Game thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/WindowNames.h"
#include "engine/base/Types.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/ancient/config/AncientConfig.h"

namespace native {
class NetPacket;
}

// A soul stone's state as the server sent it (series int32, id int16, exp
// int32, level int16 on the wire).
struct AncientStoneState {
    int id = 0;
    std::int64_t series = 0;
    int level = 0;
    int exp = 0;
};

// A soul-stone record of the artifact windows: the stone, its state, its
// artifact and, for an inlaid stone, its hole counted from 1.
struct AncientStoneRecord {
    int id = 0;
    std::int64_t series = 0;
    AncientStoneState data;
    int artifactsId = 0;
    std::optional<int> pos;
};

class AncientModel : public ModelSingleton<AncientModel> {
public:
    static constexpr int kSys = 140;
    // Pill kinds of (140, 14).
    struct SHENXU_DAN_TYPE {
        static constexpr int XIANDAN = 1;
        static constexpr int LINGDAN = 2;
    };
    static constexpr int SHENQI_NUM = 2;

    struct Hole {
        int pos = 0;  // counted from 1
        AncientStoneState stoneData;
    };
    // An artifact's record: active flag (1 active), inlaid stones in message
    // order, the artifact level the server computes.
    struct ArtifactRecord {
        int isActive = 0;
        std::vector<Hole> list;
        int artifactsLevel = 0;
    };
    using ArtifactsInfo = std::map<int, ArtifactRecord>;
    struct ShenXuRecord {
        int shenQiId = 0;
        int lingDanUseNum = 0;
        int xianDanUseNum = 0;
        int starNum = 0;
    };

    // ---- start and reset ----
    // Registers the handlers of 140/1 to 140/7, 9, 10 and 12 to 14.
    void initProtocol();
    // Empties the artifacts, the bag, the activation list, the marks and the
    // noted artifact; the divine artifacts, the displaced stone and the tab
    // red dot stay.
    void fini();

    // ---- requests ----
    void reqWinInfo(int artifactsId);
    void reqBagData();
    void reqActive(int artifactsId);
    // Notes the displaced stone when the kind's hole is taken.
    void reqLayIn(int artifactsId, std::int64_t series, int stoneId);
    // Takes the stone of the hole (from 1) out; the caller stores the stone first (setSwapItemHoleData).
    void reqLayOut(int artifactsId, int hole, int stoneId);
    void reqSwallow(std::int64_t stoneSeries, int num, const std::vector<std::int64_t>& seriesList);
    void reqSwallowLayItem(int artifactsId, int hole, int num, const std::vector<std::int64_t>& seriesList);
    // One (140, 1) per artifact of ArtifactsConf, in list order.
    void reqArtifactDatas();
    void requestShenXuUIData();
    void requestShenXuUpStar(int shenQiId);
    void requestUseShenXuDan(int shenQiId, int type);

    // ---- state ----
    ArtifactsInfo& getAllArtfactsInfo() { return allInfo_; }
    void setAllArtfactsInfo(ArtifactsInfo map) { allInfo_ = std::move(map); }
    const ArtifactRecord* artifact(int artifactsId) const;
    std::vector<AncientStoneState>& getBagListInfo() { return bagInfo_; }
    void setBagListInfo(std::vector<AncientStoneState> list) { bagInfo_ = std::move(list); }
    std::map<int, int>& getAllActiveInfo() { return allActiveInfo_; }
    void setAllActiveInfo(std::map<int, int> map) { allActiveInfo_ = std::move(map); }
    std::map<int, bool>& getNewStoneList() { return newStoneList_; }
    void setNewStoneList(std::map<int, bool> map) { newStoneList_ = std::move(map); }
    std::map<std::int64_t, bool>& getNewStoneBagList() { return newStoneBagList_; }
    void setNewStoneBagList(std::map<std::int64_t, bool> map) { newStoneBagList_ = std::move(map); }
    const std::optional<int>& curLayoutArtifactsId() const { return curLayoutArtifactsId_; }
    const std::optional<AncientStoneState>& getSwapItemHoleData() const { return swapData_; }
    const std::optional<AncientStoneState>& swapItemHoleData() const { return swapData_; }
    void setSwapItemHoleData(const AncientStoneState& stone) { swapData_ = stone; }
    // The stone the last removal reply took out of its hole (the record the
    // model itself removed), for the artifact window.
    const std::optional<AncientStoneState>& lastRemovedStone() const { return lastRemoved_; }

    // ---- red dots ----
    bool getRedPointState1() const { return redPointState1_; }
    void setRedPointState1(bool state);
    // The divine-artifact dot: material or pills at hand while feature 236 is open.
    bool getRedPointState2();
    // A, B, C: the tab dot and the menu dot.
    void checkRedPoint();
    bool menuDot() const { return menuDot_; }

    // ---- divine artifacts ----
    // The list completed to the table's first two rows.
    std::vector<ShenXuRecord>& getShenXuData();
    bool hasShenXuData() const { return shenXuData_.has_value(); }
    int getShenXuShenQiStar(int shenQiId) const;
    bool checkUpStarMaterial(int shenQiId, int starNum) const;
    bool checkLingDan(int shenQiId) const;
    bool checkXianDan(int shenQiId) const;
    static bool checkEnough(int itemId, int needNum);

    // Stone-name colours (1 to 5) and the swallow window's quick-select labels.
    static engine::Color3B getColorValueByIndex(int index);
    static std::string getColorNameByIndex(int index);

    // ---- handlers (the raw packets, as the registration hands them) ----
    void onArtifactInfo(native::NetPacket& p);
    void onBagData(native::NetPacket& p);
    void onActivated(native::NetPacket& p);
    void onLayIn(native::NetPacket& p);
    void onLayOut(native::NetPacket& p);
    void onBagAdd(native::NetPacket& p);
    void onBagDelete(native::NetPacket& p);
    void onStoneData(native::NetPacket& p);
    void onActiveList(native::NetPacket& p);
    void onShenXuData(native::NetPacket& p);
    void onShenXuUpStar(native::NetPacket& p);
    void onShenXuDan(native::NetPacket& p);

private:
    friend ModelSingleton;
    AncientModel();
    static AncientStoneState readStone(native::NetPacket& p);

    ArtifactsInfo allInfo_;
    std::vector<AncientStoneState> bagInfo_;
    std::map<int, int> allActiveInfo_;
    std::map<int, bool> newStoneList_;
    std::map<std::int64_t, bool> newStoneBagList_;
    std::optional<int> curLayoutArtifactsId_;
    std::optional<AncientStoneState> swapData_;
    std::optional<AncientStoneState> lastRemoved_;
    bool redPointState1_ = false;
    bool menuDot_ = false;
    std::optional<std::vector<ShenXuRecord>> shenXuData_;
};
