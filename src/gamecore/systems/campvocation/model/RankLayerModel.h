// The camp rank model: the last camp rank list received (replaced whole by
// each reply) and its count; the hero's rank in it.
// Game thread only.
#pragma once

#include <string>
#include <vector>

#include "common/ui/WindowNames.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/campvocation/model/CampStructs.h"

class RankLayerModel : public ModelSingleton<RankLayerModel> {
public:
    static constexpr const char* kUnranked = "未上榜";

    // Each time the hero has been created: the list and its count go.
    void init();
    void setRankAmount(int n) { amount_ = n; }
    int getRankAmount() const { return amount_; }
    void setRankData(std::vector<CampRankEntry> list) { list_ = std::move(list); }
    const std::vector<CampRankEntry>& getRankData() const { return list_; }
    // Refreshes an open "RankLayer".
    void updateRankItems(const std::vector<CampRankEntry>& list);
    // The hero changed camp: an open "RankLayer" closes with a notice.
    void changeCamp(int camp);
    // The hero's rank in the list (the stored one when none is given): the
    // rank of the last entry with the hero's id, or "未上榜".
    std::string getMyRank() const { return getMyRank(list_); }
    static std::string getMyRank(const std::vector<CampRankEntry>& list);

private:
    friend ModelSingleton;
    RankLayerModel() = default;
    std::vector<CampRankEntry> list_;
    int amount_ = 0;
};
