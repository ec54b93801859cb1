// The server-merge overlord (无双霸主): the sect that holds the overlord seat,
// fought for in the weekly battle of timed activity 5, with its leader's
// look and title and the rewards of the leader and of the members. The
// record of the last (149, 3) stays until the reset; the page of the open
// "hefuActivity" window draws it when it is the shown page.
// Game thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/utils/AwardRecord.h"
#include "gamecore/model/ModelSingleton.h"

namespace native {
class NetPacket;
}

// One reward group of the record: type 5 the sect leader's, any other the
// members'.
struct WuShuangRewardGroup {
    int type = 0;
    std::vector<AwardRecord> reward;

    bool operator==(const WuShuangRewardGroup&) const = default;
};

// The overlord record as (149, 3) carries it.
struct WuShuangRecord {
    static constexpr int kLeaderRewards = 5;

    int isHave = 0;
    std::uint32_t guidId = 0;
    std::string guidName;
    std::string bangZhuName;
    int sex = 0;
    std::uint32_t entityModel = 0;
    std::uint32_t wingModel = 0;
    std::uint32_t equipModel = 0;
    std::uint32_t chenghaoId = 0;
    std::vector<WuShuangRewardGroup> rewardList;

    bool operator==(const WuShuangRecord&) const = default;

    // The record at the packet's read position. A count that the bytes left
    // cannot hold, or a packet that ends early, throws native::PacketReadError.
    static WuShuangRecord read(native::NetPacket& pack);
};

class WuShuangBaZhuModel : public ModelSingleton<WuShuangBaZhuModel> {
public:
    static constexpr int kSys = 149;
    static constexpr int kSub = 3;

    // Registers the handler of (149, 3) and the overlord page class.
    void initWuShuangBaZhuProtocol();
    // Asks for the record: (149, 3).
    void requestWinData() const;
    // The reply: stores the record (only a whole one) and draws it on the
    // shown overlord page of the open container window.
    void receiveWuShuangBaZhuData(native::NetPacket& pack);

    const std::optional<WuShuangRecord>& data() const { return data_; }

    // Reset: forgets the record.
    void fini() { data_.reset(); }

private:
    friend ModelSingleton;
    WuShuangBaZhuModel() = default;

    std::optional<WuShuangRecord> data_;
};
