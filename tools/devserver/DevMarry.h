// Marriage in the development world, so that a person can choose a partner,
// propose, marry, hold a banquet and open every page of the marriage window
// (from the character window's "Button_marry"):
//
//   (148, 1)   the friends of the hero with friendliness of at least the
//              table's threshold (`marryconf.friendLy`), as candidates
//   (148, 2)   a choice: the friend becomes the chosen partner, answered by
//              the partner data (148, 2) with flag 2; id 0 drops the choice
//   (148, 3)   a proposal: the chosen partner accepts, (148, 4) with 1; the
//              two are married and the partner data (flag 1), the bond
//              (148, 9) and the ring (148, 10) follow
//   (148, 7)   the partner data: flag, ring id 1, the partner's record and
//              one banquet status per grade of `marryconf.hunyan`
//   (148, 8)   divorce: the partner data with flag 0 (no partner)
//   (148, 9)   the bond: the friendliness with the partner
//   (148, 10)  the ring: married, level, the three orbs, the transformation
//              in use and one entry per row of `huaxingconf`
//   (148, 11)  the red points: (148, 11) kind 1 (evolution) with the state
//   (148, 12)  a feeding: one evolve material leaves the bag; the emptiest
//              orb gains its `addExp`, (148, 12) names it and the ring
//              follows; once every orb is full the level-up material is taken
//              instead and the ring rises a level with empty orbs
//   (148, 14)  a transformation: activate (0; its item leaves the bag) or
//              switch (1) to an activated one; the ring follows
//   (148, 5), (148, 15)  a banquet request: the partner agrees, (148, 7)
//              with 1, the grade's status is set and the banquet notice
//              (148, 6) with the couple and handle kBanquetHandle follows
//   (148, 6), (148, 16)  the hero agrees to the partner's banquet request:
//              the banquet is held, its notice (148, 6) and the partner data
//   (172, 142) entering the banquet: the hero enters the banquet dungeon
//              (`WeddingPartyConf`: dungeon 63, scene 710, drawn on the
//              village's map, at the husband's entry tile) and the banquet
//              data (172, 142) follows: the tastings so far of the grade's
//              maximum, 600 s, the couple and ceremony flag 2 (no opening
//              walk: its tiles lie beyond the village's 64 x 48 map)
//   (172, 145) a blessing: one more tasting, (172, 144)
//   (172, 100) fuben nandu  into the couple trial (`xianlushilianConf`:
//              dungeon 64, scene 711, on the village's map with the
//              village's monsters) at an open difficulty (1 or 2): the first
//              progress (20, 81) follows. Three waves: five small monsters,
//              five more, then one boss; each monster the hero kills counts
//              (20, 81); the kill that ends the boss wave ends the trial,
//              (20, 82) with the stars the time earns (`throughTime` of the
//              star rows). The tries are not used up here.
//   (20, 81)   the trial's progress again (inside only)
//   (26, 33)   leaving the banquet or the trial: back to the village
//   (20, 76)   the couple trial: tries left, four difficulties of which the
//              first two are open, the teammate and the team flag
//   (20, 77)   an invitation: the friend agrees, (20, 78) with 1
//   (20, 80)   leaving the trial team: (20, 80) with the teammate
//   "@marryprop [name]"   a friend proposes to the hero (148, 3)
//   "@marryfeast"         the partner asks for a banquet (148, 5), grade 2
//   "@trialwin [stars]"   the trial ends won (20, 82) with 1 to 3 stars (3)
//   "@triallose"          the trial ends lost (20, 83)
//   "@marrygive"          a ring (the first of `marryconf.items`) and the ring
//                         materials: 20 evolve, 5 level-up and one item of
//                         each transformation into the bag
//
// The tables are read from the client's files (res/data/config/marry), so
// the reply lengths match the client's. Frames come back unnumbered; the
// world numbers them. Not thread-safe: DevWorld calls in under its lock.
//
// Test and development tooling only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "native/net/Framing.h"
#include "tools/devserver/DevScene.h"

namespace devserver {

// The client's marriage tables the world follows.
inline constexpr const char* kMarryTableFile = "res/data/config/marry/marryconf.json";
inline constexpr const char* kMarryRingTableFile = "res/data/config/marry/marryringconf.json";
inline constexpr const char* kRingLookTableFile = "res/data/config/marry/huaxingconf.json";
inline constexpr const char* kWeddingPartyTableFile = "res/data/config/fuben/WeddingPartyConf.json";
inline constexpr const char* kCoupleTrialTableFile = "res/data/config/fuben/xianlushilianConf.json";

class DevItems;
class DevFriends;

class DevMarry {
public:
    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
        // An entry into the banquet or the trial, or the way out, places the hero here.
        std::optional<MapPoint> placeAt = std::nullopt;
    };
    struct Hero {
        std::int32_t roleId = 0;
        std::string name;
        int sex = 0;
        std::int64_t fight = 0;
    };
    static constexpr std::uint32_t kBanquetHandle = 7001;
    static constexpr int kRingId = 1;
    static constexpr int kTrialDifficulties = 4;

    DevMarry();
    // The answer to a marriage, banquet or couple-trial request; nothing for
    // another message. Throws native::PacketReadError for a short body.
    std::optional<Answer> handle(const native::Frame& request, const Hero& hero, const DevFriends& friends,
                                 DevItems& items, std::uint32_t serverTime);
    std::optional<Answer> gm(std::string_view line, const Hero& hero, const DevFriends& friends, DevItems& items);
    // The trial's counts of the monsters a cast killed: a (20, 81) per kill,
    // and the end (20, 82) at the last; nothing outside the trial.
    std::vector<native::Frame> trialKills(const std::vector<native::Frame>& castFrames, std::uint32_t serverTime);
    bool inBanquet() const { return inside_ == Inside::Banquet; }
    bool inTrial() const { return inside_ == Inside::Trial; }

    int flag() const { return flag_; }
    std::int32_t partnerId() const { return partnerId_; }
    int ringLevel() const { return level_; }

private:
    struct Orb {
        int expMax = 0;
        int addExp = 0;
    };
    struct Level {
        std::array<Orb, 3> orbs{};
        int itemId = 0, count = 0, itemUpId = 0, upCount = 0;
    };
    native::Frame partnerData(const DevFriends& friends) const;
    native::Frame ringData() const;
    native::Frame bond(const DevFriends& friends) const;
    native::Frame notice(const Hero& hero, const DevFriends& friends) const;
    native::Frame redPoint() const;
    Answer feed(const Hero& hero, DevItems& items);
    Answer transform(std::uint8_t index, std::uint8_t action, const Hero& hero, DevItems& items);
    Answer banquet(int grade);
    native::Frame trialProgress() const;
    int trialStars(std::uint32_t serverTime) const;
    native::Frame trialWon(int stars);
    native::Frame trialLost();

    enum class Inside { None, Banquet, Trial };
    // Monsters in each trial wave; the last wave is the boss's.
    static constexpr std::array<int, 3> kTrialWaves{5, 5, 1};
    std::int32_t friendliness(const DevFriends& friends) const;

    int ringItem_ = 0;
    int grades_ = 0;
    int threshold_ = 0;
    std::vector<Level> levels_;
    std::vector<int> hxItems_;
    int flag_ = 0;
    std::int32_t partnerId_ = 0;
    std::vector<std::uint8_t> held_;
    int level_ = 1;
    std::array<int, 3> exps_{};
    int hxInUse_ = 0;
    std::vector<std::int32_t> hx_;
    int tastings_ = 0;
    int feastMax_ = 0;
    std::int32_t teamer_ = 0;
    // The dungeons, from the tables.
    int banquetFuben_ = 63, banquetScene_ = 710, trialFuben_ = 64, trialScene_ = 711;
    MapPoint banquetEntry_{};
    std::vector<int> starTimes_;  // seconds allowed for 1, 2 and 3 stars
    Inside inside_ = Inside::None;
    int nandu_ = 0;
    std::uint32_t trialStart_ = 0;
    std::size_t wave_ = 0;
    int waveLeft_ = 0;
    bool trialOver_ = false;
};

}  // namespace devserver
