// The server-merge territory contest (领地争霸): up to three award rows the
// player claims when the server allows it. The rows of a (149, 7) go to the
// shown territory page of the open "hefuActivity" window and are not kept;
// a claim (149, 8) has no reply of its own, the server sends (149, 7) again.
// Game thread only.
#pragma once

#include <vector>

#include "common/utils/AwardRecord.h"
#include "gamecore/model/ModelSingleton.h"

namespace native {
class NetPacket;
}

// One award row: its claim state (0 not claimable, 1 claimable, 2 claimed)
// and its awards.
struct LingdiRewardRow {
    int lingqiFlag = 0;
    int getFlag = 0;
    std::vector<AwardRecord> items;

    bool operator==(const LingdiRewardRow&) const = default;
};

class LingdiZhengbaModel : public ModelSingleton<LingdiZhengbaModel> {
public:
    static constexpr int kSys = 149;
    static constexpr int kInfo = 7;
    static constexpr int kClaim = 8;

    // Registers the handler of (149, 7) and the territory page class.
    void init_proto_cc();
    // Asks for the rows: (149, 7).
    void reqInfo() const;
    // Claims row `index` (1 to 3): (149, 8) with the row number (uint16).
    void reqReward(int index) const;
    // The reply: int32 row count, then the rows. A malformed reply throws
    // before anything is shown.
    void onRewardInfo(native::NetPacket& pack);

    // The rows at the packet's read position.
    static std::vector<LingdiRewardRow> readRows(native::NetPacket& pack);

private:
    friend ModelSingleton;
    LingdiZhengbaModel() = default;
};
