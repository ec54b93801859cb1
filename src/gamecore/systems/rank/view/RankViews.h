// What the ranking model asks of the ranking window while it is open.
// Game thread only.
#pragma once

#include <cstdint>
#include <vector>

struct RankEntry;

class RankViews {
public:
    virtual ~RankViews() = default;
    virtual void createRankMenu(int menuIndex, int subIndex) = 0;
    virtual void onMenuClick(int id) = 0;
    virtual void updateRankList(int rankPage, int totalPage, int rankCount, const std::vector<RankEntry>& list) = 0;
    virtual void updateMyRank(int rank, std::int64_t rankValue) = 0;
    virtual void updateDisplay(int rankType, int moduleId, int wingId, int shenBingId) = 0;
    virtual void updateDisplayUpsetp(int rankType, int moduleId) = 0;
};
