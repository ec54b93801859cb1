// The camp post table (res/data/config/post/PostConf.json, read on first
// use): row 1 is the lowest post, row N the highest; post number p (as the
// server and the hero's properties count, from 0) is row p + 1. Every
// accessor takes a row; a row outside 1 to N gives nothing (logged).
// Game thread only.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/utils/AwardRecord.h"
#include "config/AttributeType.h"

struct PostRow {
    // The post's name in camp 神 (entry 0) and camp 魔 (entry 1).
    std::array<std::string, 2> postname;
    int icon = 0;
    int curStar = 0;
    std::int64_t score = 0;
    std::int64_t curScore = 0;
    AttributeList attrs;
    std::string desc;
    std::vector<AwardRecord> promoteAwards;
};

class CampConfig {
public:
    CampConfig() = delete;
    static constexpr const char* kPostFile = "res/data/config/post/PostConf.json";

    static std::optional<std::array<std::string, 2>> getCampName(int row);
    static std::optional<int> getIconId(int row);
    // The score needed to leave the row: the next row's score; on the top row its own.
    static std::optional<std::int64_t> getNeedScore(int row);
    static AttributeList getAttr(int row);
    static std::string getDesc(int row);
    // What the next promotion gives: the awards of row + 1.
    static std::vector<AwardRecord> getPromoteAwards(int row);
    static const PostRow* getConfigData(int row);
    static int getAllCount();

    // The post's name in camp 1 or 2 (camp 0 reads the 神 name); empty for
    // another camp or row.
    static std::string postName(int camp, int row);
    // "icon/vocation/big_%d.png" of the icon id.
    static std::string iconPath(int iconId);
    // Forgets the table: the next use reads it again.
    static void reload();
};

// The camp rank award brackets (res/data/config/post/PostRankConf.json), by
// camp 1 and 2, in rank order.
struct RankBracket {
    int minRank = 0;
    int maxRank = 0;
    std::vector<AwardRecord> awards;
};

class RankLayerConfig {
public:
    RankLayerConfig() = delete;
    static constexpr const char* kFile = "res/data/config/post/PostRankConf.json";

    // Bracket i (from 1) of the camp; nothing outside the list.
    static const RankBracket* getRankData(int camp, int i);
    static int getMaxCount(int camp);
    static void reload();
};
