// The hero's four god-equipment upgrades, kept per equipment slot (not per
// piece worn there): enchant (附魔) and star colour (幻彩) by position 0..9
// (slot type − 1), soul fusion (融魂) and xuanjing stones (玄晶) by slot type
// 1..10. The server sends the records; the model stores them, sends the
// upgrade requests (which change nothing here) and refreshes the hall's page
// that shows.
//
// Every handler reads its whole payload before it replaces anything, so a
// short message changes nothing (the dispatcher reports it); positions, slot
// types and holes outside their ranges are logged and skipped.
//
// Enchant and star colour stay when the scene state is left (the server sends
// them unasked, at entry and on changes); they are the entering role's: when
// another role enters they are dropped before anything reads them.
// Game thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/godequip/config/GodEquipConfig.h"

namespace native {
class NetPacket;
}

class GodEquipModel : public ModelSingleton<GodEquipModel> {
public:
    static constexpr int kPositions = 10;  // enchant and star colour: 0..9
    static constexpr int kSlotTypes = 10;  // soul fusion and xuanjing: 1..10
    static constexpr int kHoles = 5;       // xuanjing holes: 1..5

    struct FumoInfo {
        int pos = 0;
        int fumoLv = 0;  // 0: not activated
        int exp = 0;     // gathered in the current level
        bool operator==(const FumoInfo&) const = default;
    };
    struct HuancaiInfo {
        int pos = 0;
        int star = 0;  // 0: not activated
        bool operator==(const HuancaiInfo&) const = default;
    };
    struct RongHunInfo {
        int type = 0;
        int level = 0;
        bool operator==(const RongHunInfo&) const = default;
    };
    struct Stone {
        int index = 0;  // hole 1..5
        int id = 0;     // stone item id; above 0 when the hole is filled
        bool operator==(const Stone&) const = default;
    };
    struct XuanJingInfo {
        int pos = 0;  // slot type
        int level = 0;
        std::vector<Stone> stone;
        bool operator==(const XuanJingInfo&) const = default;
    };

    // Registers the six reply handlers of system 7 and the hall window's class.
    void BindProtocol();

    // ---- queries ----

    const FumoInfo* getFumoInfoByPos(int pos);
    const HuancaiInfo* getHuancaiInfoByPos(int pos);
    // None while the list has not come (it is asked for by the hall's page).
    const RongHunInfo* getRongHunDataByType(int type);
    const XuanJingInfo* getXuanJingDataByPos(int pos);
    // Every entry's position has an enchant record of at least its level; true for none.
    bool isStageAttActivite(const std::vector<GodEquipConfig::RequireLevel>& requireLevels);
    // The stone item hole `index` of slot type `pos` takes, and how many the bag holds.
    std::optional<std::pair<int, int>> getXuanJingCanUpItemId(int pos, int index);
    bool hasRongHunData() const { return session_.rongHunData.has_value(); }
    bool hasXuanJingData() const { return session_.xuanJingData.has_value(); }

    // ---- requests: one message each, nothing changes until the reply ----

    void requestFumoUpStage(int pos);                      // (7, 49)
    void requestHuancaiStarUp(int pos);                    // (7, 51)
    void requestRongHunAllInfo();                          // (7, 53)
    void requestRongHunUpLevel(int type);                  // (7, 54)
    void requestXuanJingAllInfo();                         // (7, 66)
    void requestXiangQian(int pos, int index, int id);     // (7, 67)

    // ---- replies (the registered handlers) ----

    void getFumoAllInfo(native::NetPacket& packet);        // (7, 48)
    void getFumoUpStageInfo(native::NetPacket& packet);    // (7, 49)
    void getHuancaiAllInfo(native::NetPacket& packet);     // (7, 50)
    void getHuancaiResultInfo(native::NetPacket& packet);  // (7, 51)
    void getRongHunAllInfo(native::NetPacket& packet);     // (7, 53)
    void getXuanJingAllInfo(native::NetPacket& packet);    // (7, 66)

    // Reset on leaving the scene state: soul fusion and xuanjing become
    // absent; enchant and star colour stay.
    void fini();
    // As at start: nothing held, the records those of the role now entering.
    void reset();

private:
    friend ModelSingleton;
    GodEquipModel() = default;

    enum class Refresh { AnyPage, SoulFusionPage, XuanJingPage };
    void refreshHall(Refresh which) const;
    // Drops the enchant and star-colour records of a role that is no longer the entering one.
    void followRole();

    // The enchant and star-colour records of one role; fini keeps them.
    struct RoleRecords {
        std::int32_t role = 0;
        std::map<int, FumoInfo> allInfo;
        std::map<int, HuancaiInfo> huancaiAllInfo;
    };
    RoleRecords records_;
    // What fini forgets.
    struct Session {
        std::optional<std::vector<RongHunInfo>> rongHunData;
        std::optional<std::vector<XuanJingInfo>> xuanJingData;
    };
    Session session_;
};
