// The friend settings friendConf (res/data/config/friend/friendConf.json):
// the allowances and prices (settings()), the flower offers "flowerConf"
// (dearest first, in table order) and the friendliness levels "friendlevel":
// rows {level, needHaoyoudu (a friendliness threshold), teamAddAttrs (the
// team buff: a list of {type, value}, the value a decimal text or a number)},
// in rising order of threshold. A row without a whole level and threshold is
// logged and left out; so is a bonus whose value is no number; a missing
// setting keeps its default below.
// The rule texts of the friend and enemy windows come from
// res/data/config/friend/friendRuleDes.json (ruleEntries()).
// Read once on first use. Game thread only.
#pragma once

#include <cstdint>
#include <string>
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

    // The friend level of a friendliness: 0 and 1 are the lowest level;
    // otherwise the level of the first row whose threshold is not below it,
    // and the top level (the row count) when no row is. 1 without rows.
    static int levelOf(std::int64_t friendliness);
    // The row of that level (1-based), nothing outside the table.
    static const FriendLevel* levelRow(int level);

    struct Settings {
        int maxFuchouTimes = 10;
        int maxZhuapuTimes = 5;
        int maxGiveGiftCount = 0;
        int sendTongjiConsume = 20;
        int fuchouRecoverTime = 7200;
        int fbId = 21;
        int sceneId = 1003;
        int pkTime = 60;
    };
    static const Settings& settings();

    struct Flower {
        int itemId = 0;
        std::int64_t buyNeedYB = 0;
        std::int64_t tipMsgId = 0;
    };
    static const std::vector<Flower>& flowers();

    // One entry of a rule panel: a title and its body (rich text).
    struct RuleEntry {
        std::string title;
        std::string body;
    };
    static constexpr const char* kRuleFile = "res/data/config/friend/friendRuleDes.json";
    // The entries of the friend window (enemy = false) or of the enemy window:
    // as many as the title page holds; a title without a body gets an empty one.
    static std::vector<RuleEntry> ruleEntries(bool enemy);

    // Forgets the table, so that the next call reads the file again.
    static void reload();
};
