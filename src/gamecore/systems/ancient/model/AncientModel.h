// The ancient artifact model: artifacts, soul stones and divine artifacts. For now it holds the least: its
// registration (handlers that only note that a message arrived), its reset and the operations the client core calls;
// the feature completes it.
// Game thread only.
// stand-in: 29
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/ancient/config/AncientConfig.h"

// A soul stone's state as the server sent it.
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
    // Registers the handlers of system 140, sub ids 1 to 7, 9, 10, 12 to 14.
    void initProtocol() { registerArrivals("AncientModel", 140, {1, 2, 3, 4, 5, 6, 7, 9, 10, 12, 13, 14}); }

    // Asks for one artifact's data: (140, 1) with its id.
    void reqWinInfo(int artifactsId) { PacketDispatcher::send_protocol(140, 1, {artifactsId}); }
    // One (140, 1) per artifact of ArtifactsConf, in list order.
    void reqArtifactDatas() {
        for (const auto& row : AncientConfig::getArtifactsConf()) reqWinInfo(row.id);
    }

    // Asks for the divine-ruins data: (140, 12).
    void requestShenXuUIData() { PacketDispatcher::send_protocol(140, 12); }

    // Reset: forgets the artifact, bag and soul-stone data and the chosen artifact. Nothing of it is held yet.
    void fini() {
        artifacts_.reset();
        swapped_.reset();
    }

    // ---- stones and holes (tooltips) ----
    struct Hole {
        int pos = 0;  // counted from 1
        AncientStoneState stoneData;
    };
    // Per artifact id its filled holes; nothing before the artifact data
    // arrived (the feature fills it).
    using ArtifactsInfo = std::map<int, std::vector<Hole>>;
    std::optional<ArtifactsInfo>& artifactsInfo() { return artifacts_; }
    const std::optional<ArtifactsInfo>& getAllArtfactsInfo() const { return artifacts_; }
    // Inlays the stone: (140, 4) with the artifact and the stone's series.
    void reqLayIn(int artifactsId, std::int64_t series, int stoneId) {
        layInStone_ = stoneId;
        PacketDispatcher::send_protocol(140, 4, {artifactsId, series});
    }
    // Takes the stone of the hole (from 1) out: (140, 5) with the artifact and the hole - 1.
    void reqLayOut(int artifactsId, int hole, int stoneId) {
        layOutStone_ = {artifactsId, hole, stoneId};
        PacketDispatcher::send_protocol(140, 5, {artifactsId, hole - 1});
    }
    // The stone that leaves its hole.
    void setSwapItemHoleData(const AncientStoneState& state) { swapped_ = state; }
    const std::optional<AncientStoneState>& swapItemHoleData() const { return swapped_; }

private:
    friend ModelSingleton;
    AncientModel() = default;
    std::optional<ArtifactsInfo> artifacts_;
    std::optional<int> layInStone_;
    std::optional<std::tuple<int, int, int>> layOutStone_;
    std::optional<AncientStoneState> swapped_;
};
