// The friend settings friendConf (res/data/config/friend/friendConf.json).
// For now only its friendliness levels are read: the list "friendlevel" of
// rows {level, needHaoyoudu (a friendliness threshold), teamAddAttrs (the
// team buff: a list of {type, value}, the value a decimal text or a number)},
// in rising order of threshold. A row without a whole level and threshold is
// logged and left out; so is a bonus whose value is no number.
// Read once on first use. Game thread only.
// stand-in: 21
#pragma once

#include <cstdint>
#include <vector>

class FriendConfig {
public:
    FriendConfig() = delete;

    static constexpr const char* kFile = "res/data/config/friend/friendConf.json";

    struct TeamAttr {
        int type = 0;
        double value = 0.0;
    };
    struct FriendLevel {
        int level = 0;
        std::int64_t needHaoyoudu = 0;
        std::vector<TeamAttr> teamAddAttrs;
    };

    // The friendliness levels in table order.
    static const std::vector<FriendLevel>& friendLevels();

    // Forgets the table, so that the next call reads the file again (tests).
    static void reload();
};
