// What the development world answers for friends and the ranking lists, so
// that a person can walk the friend and ranking windows:
//
//   (25, 1)  the relations: three friends (one online; friendliness 0, 300
//            and 1300), an enemy and a blacklisted player.
//   (25, 4)  a friend request: the player named (or of that id) becomes a
//            friend at once, sent as (25, 7).
//   (25, 5)  an answer to a request of "@friendreq": an accepted requester
//            becomes a friend (25, 7) with the name, level and sect his
//            request carried; an answer to no open request is refused.
//   (25, 6)  blacklist: the player leaves the friends (25, 8) and is added
//            to the blacklist (25, 7).
//   (25, 8)  delete: echoed, so the client drops the record.
//   (25, 15) a gift: the friend's friendliness rises by 10 per item (25, 3)
//            and the gift counts (25, 28) follow.
//   (25, 19) the wanted board (two notices) and one capture used (25, 30);
//   (25, 28) the gift counts;
//   (25, 29) revenge fights used (3) and 7200 s to the next.
//   (26, 98) pages of six of 14 ranked players (3 pages); (26, 99) the
//            hero's own rank (5); (26, 100) a ranked player's look.
//
//   (25, 16) publishing a notice: the hero's notice turns published (25, 21);
//   (25, 17) a capture: under way (25, 21); (25, 18) a revenge fight: one
//            more fight used (25, 29); (25, 24) a row asked again: a fresh
//            escape time (25, 24).
//   A capture or a revenge fight takes the hero into the fight scene (scene
//   1003 of dungeon 21, drawn on the village's map) with (0, 13). Its
//   countdown request (25, 25) starts the fight; the first heartbeat
//   kFightSeconds later (fightTick) brings the won result (25, 26) with the
//   coins of the table (5000 for revenge, 6000 for a capture; a capture's
//   notice turns captured, (25, 21) state 3). The dungeon exit (26, 33)
//   there, or (25, 27), takes the hero back to the village's entry point.
//   (25, 31) flowers: the friend's friendliness rises by the flower's (25, 3)
//            and the flower tip (9, 2) plays the effect.
//   (175, 1) a declaration on the wall: stored, accepted (175, 4);
//   (175, 2) the declarations made to the hero; (175, 3) the two chocolates
//            and the wall (its first rows of our own).
//
// "@friendreq [name]" sends a friend request (25, 5) from a dev player;
// "@friends" pushes the relations (25, 1) and the board unasked;
// "@killed [name]" tells the hero it was killed (25, 20), which opens the
// wanted-notice dialog; "@confess [name]" has a dev player confess to the
// hero (175, 1) and adds the line to the hero's list.
// Frames come back unnumbered (series 0); the world numbers them. Not
// thread-safe: DevWorld calls in under its lock.
//
// Test and development tooling only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "native/net/Framing.h"
#include "tools/devserver/DevScene.h"

namespace devserver {

class DevFriends {
public:
    struct Answer {
        Answer() = default;
        Answer(std::vector<native::Frame> f, std::string l, std::optional<MapPoint> at = std::nullopt)
            : frames(std::move(f)), log(std::move(l)), placeAt(at) {}
        std::vector<native::Frame> frames;
        std::string log;
        // Where a scene entry among the frames puts the hero.
        std::optional<MapPoint> placeAt;
    };
    struct Relation {
        std::int32_t id = 0;
        std::string name;
        int type = 1;  // 1 friend, 2 enemy, 3 blacklist
        std::uint32_t friendly = 0;
        int online = 0;
        int level = 30;
        std::string sect = "青云宗";  // a friend's; none for the other lists
    };
    static constexpr int kRanked = 14;
    static constexpr int kFightFuben = 21;
    static constexpr int kFightScene = 1003;
    static constexpr std::int64_t kFightSeconds = 4;
    static constexpr std::uint32_t kRevengeCoins = 5000;
    static constexpr std::uint32_t kCaptureCoins = 6000;
    static constexpr int kPerPage = 6;

    DevFriends();
    // A player of the rankings (role ids from kRankedBase): his name, his
    // sect with its camp, his level and fight value, as the rankings list
    // him and as his panel shows him; none for another id.
    static constexpr std::int32_t kRankedBase = 870000;
    struct RankedPlayer {
        std::int32_t id = 0;
        std::string name;
        std::string sect;
        int camp = 0;
        int icon = 0;
        int level = 1;
        std::int64_t fightValue = 0;
    };
    static std::optional<RankedPlayer> rankedPlayer(std::int32_t id);
    // The hero as the rankings list it among the ranked players: its role
    // id, name, level and fight value (the level ranking, type 2, goes by
    // the level, every other by the fight value).
    struct RankedHero {
        std::int32_t roleId = 0;
        std::string name;
        int level = 1;
        std::int64_t fightValue = 0;
    };
    // The hero the next ranking answers list in its place; none: the
    // ranked players alone.
    void rankHero(std::optional<RankedHero> hero) { rankedHero_ = std::move(hero); }
    // The answer to a friend or ranking request; nothing for another message.
    // Throws native::PacketReadError for a body too short for its fields.
    // `now` (seconds) starts a fight's clock.
    std::optional<Answer> handle(const native::Frame& request, std::int32_t heroId, std::int64_t now = 0);
    // At a heartbeat: the result of a fight whose time is up; nothing otherwise.
    std::optional<Answer> fightTick(std::int64_t now);
    // Whether the hero is in the fight scene.
    bool inFight() const { return fight_.has_value(); }
    std::optional<Answer> gm(std::string_view line);
    // The relations (25, 1), as the world pushes them after the hero's first
    // entry, so the pages that list online friends have them.
    native::Frame relationsFrame() const;

    const std::map<std::int32_t, Relation>& relations() const { return relations_; }

private:
    native::Frame added(const Relation& r) const;
    std::map<std::int32_t, Relation> relations_;
    // The friend requests sent to the hero and not answered yet, by requester.
    std::map<std::int32_t, Relation> requests_;
    std::map<std::int32_t, int> gifts_;
    struct Declaration {
        std::int32_t from = 0;
        std::string fromName;
        std::int32_t to = 0;
        std::string toName;
        std::string text;
        int gift = 1;
    };
    std::optional<Answer> wall(const native::Frame& request, std::int32_t heroId);
    Answer intoFight(bool capture, std::int32_t foe, std::int32_t publisher, Answer answer);
    struct Fight {
        bool capture = false;
        std::int32_t foe = 0;
        std::int32_t publisher = 0;
        std::optional<std::int64_t> startedAt;
        bool over = false;
    };
    std::optional<Fight> fight_;
    std::vector<Declaration> wall_, mine_;
    int revengeUsed_ = 3;
    std::int32_t heroId_ = 0;  // the hero of the last request
    int heroNoticeState_ = 0;
    std::int32_t nextId_ = 880100;
    std::optional<RankedHero> rankedHero_;
};

}  // namespace devserver
