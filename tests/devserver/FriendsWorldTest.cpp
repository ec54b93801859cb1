// The development world's friend and ranking answers: the relations of the
// session, adding, blacklisting, gifts raising friendliness, and 14 ranked
// players over three pages.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <string>

#include "native/net/NetPacket.h"
#include "tests/support/WireBody.h"
#include "tools/devserver/DevFriends.h"
#include "tools/devserver/DevGuild.h"

namespace {

using devserver::DevFriends;
using devserver::DevGuild;
using testsupport::Body;

// The ids are narrowed to a byte each, so a system or sub above 255 would wrap silently; 188 and
// 201 style ids still fit. Without a body the frame carries an empty payload.
native::Frame request(int sys, int sub, const Body& body = Body()) {
    return native::Frame{1, static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub), body.bytes()};
}

TEST(FriendsWorld, RelationsAddingBlacklistingAndGifts) {
    DevFriends world;
    const auto all = world.handle(request(25, 1), 10001);
    ASSERT_TRUE(all);
    // A packet is read front to back with no field names, so a test has to read the fields it
    // ignores too, each at its right width, or later values come out shifted.
    auto in = native::NetPacket::incoming(0, 25, 1, all->frames.at(0).body);
    EXPECT_EQ(in.readInt(), 5) << "three friends, an enemy, a blacklisted player";

    const auto add = world.handle(request(25, 4, Body().i32(0).str("新朋友")), 10001);
    ASSERT_TRUE(add);
    EXPECT_EQ(add->frames.at(0).subId, 7);

    // Blacklisting answers with two frames, and their order matters: sub 8 takes the player off
    // the friends before the second frame follows. The player stays in relations() under type 3;
    // at() would throw if the entry had been erased.
    const auto black = world.handle(request(25, 6, Body().i32(880002).str("叶知秋")), 10001);
    ASSERT_TRUE(black);
    ASSERT_EQ(black->frames.size(), 2u);
    EXPECT_EQ(black->frames[0].subId, 8) << "off the friends first";
    EXPECT_EQ(world.relations().at(880002).type, 3);

    const auto gift = world.handle(request(25, 15, Body().i32(880001).u16(1).i64(5).i16(1)), 10001);
    ASSERT_TRUE(gift);
    // The third field of (25, 3) is the friendliness after the change, not the amount added; the
    // flower test below shows it as 300 + 520 = 820.
    auto up = native::NetPacket::incoming(0, 25, 3, gift->frames.at(0).body);
    EXPECT_EQ(up.readInt(), 880001);
    EXPECT_EQ(up.readInt(), 0);
    EXPECT_EQ(up.readUInt(), 10u);
    EXPECT_EQ(gift->frames.at(1).subId, 28);
}

// A friend request's requester, once accepted, is the friend his request
// named: the same id, name, level and sect; a refused request leaves no
// friend, and an answer to no request is refused.
TEST(FriendsWorld, AnAcceptedRequesterKeepsTheNameHisRequestCarried) {
    DevFriends world;
    // Raises a request through the gm command and returns the id and level its (25, 5) frame
    // carries. The checks are EXPECT because ASSERT returns void and cannot be used in a lambda
    // that returns a value.
    const auto requestOf = [&](const char* line) {
        const auto sent = world.gm(line);
        EXPECT_TRUE(sent && sent->frames.size() == 1u);
        auto in = native::NetPacket::incoming(0, 25, 5, sent->frames.at(0).body);
        const std::int32_t id = in.readInt();
        in.readInt();
        const std::int32_t level = in.readInt();
        return std::pair{id, level};
    };
    const auto [id, level] = requestOf("@friendreq 林风");
    // The first 16-bit value after the id is the decision: 1 accepts here, 0 refuses further down.
    // The second is 1 in both cases.
    const auto accepted = world.handle(request(25, 5, Body().i32(id).u16(1).u16(1)), 10001);
    ASSERT_TRUE(accepted);
    ASSERT_EQ(accepted->frames.size(), 1u);
    ASSERT_EQ(accepted->frames[0].subId, 7);
    auto in = native::NetPacket::incoming(0, 25, 7, accepted->frames[0].body);
    EXPECT_EQ(in.readInt(), id);
    // From the id to the sect name the fields come in the same order as in a row of the full list
    // (25, 1), which RankingsAndFriendsAgreeWithTheSects reads; a change to the layout has to be
    // followed in both places.
    in.readInt();
    in.readUInt();
    in.readInt();
    in.readWord();
    in.readByte();
    EXPECT_EQ(in.readByte(), 1) << "a friend";
    EXPECT_EQ(in.readShort(), level);
    for (int k = 0; k < 4; ++k) in.readByte();  // profession, sex, online, reserved
    in.readInt();
    EXPECT_EQ(in.readString(), "林风");
    EXPECT_EQ(in.readString(), "天音阁");
    EXPECT_EQ(world.relations().at(id).name, "林风");

    const std::int32_t other = requestOf("@friendreq 过客").first;
    // A refusal still counts as handled: the answer exists and just has no frames. That differs
    // from an empty optional, which means the world did not take the request.
    EXPECT_TRUE(world.handle(request(25, 5, Body().i32(other).u16(0).u16(1)), 10001)->frames.empty());
    EXPECT_FALSE(world.relations().count(other)) << "refused";
    // The refusal used the request up, so accepting the same id afterwards finds nothing pending.
    // The outcome shows in the log text and in the absence of a relation, since there is no frame
    // to read.
    const auto late = world.handle(request(25, 5, Body().i32(other).u16(1).u16(1)), 10001);
    EXPECT_TRUE(late->frames.empty()) << "the request was answered already";
    EXPECT_NE(late->log.find("refused"), std::string::npos);
    EXPECT_FALSE(world.relations().count(other));
}

TEST(FriendsWorld, FourteenRankedPlayersOverThreePages) {
    DevFriends world;
    // Each pair is a page number and the rows expected on it: pages hold six, so 14 players give 6
    // + 6 + 2. Just the first element spells out std::pair, and the list's type is deduced from
    // it.
    for (auto [pageNo, rows] : {std::pair{1, 6}, {2, 6}, {3, 2}}) {
        const auto page = world.handle(request(26, 98, Body().u8(1).u16(static_cast<std::uint16_t>(pageNo)).u8(0)), 1);
        ASSERT_TRUE(page);
        auto in = native::NetPacket::incoming(0, 26, 98, page->frames.at(0).body);
        // The page header is the ranking type echoed back, the page number, the page count and
        // then the number of rows.
        EXPECT_EQ(in.readByte(), 1);
        EXPECT_EQ(in.readWord(), pageNo);
        EXPECT_EQ(in.readWord(), 3);
        EXPECT_EQ(in.readByte(), rows);
    }
    // One byte is too short a body for (26, 100). The read error is expected to leave handle() as
    // an exception, not to turn into an empty answer.
    EXPECT_THROW(world.handle(request(26, 100, Body().u8(1)), 1), native::PacketReadError);
}

// The hero stands in the rankings where its value puts it, and its own
// rank (26, 99) names that place: last of the fight-value ranking at level
// 1, after the players of its own level in the level ranking at level 80.
TEST(FriendsWorld, TheHeroIsRankedAtThePlaceItsOwnRankNames) {
    struct Case {
        // Type 1 ranks by fight value and type 2 by level, as the choice of expected value below
        // shows.
        int type;
        int level;
        std::int64_t fightValue;
        int place;
        // Follows from place at six rows a page: (place - 1) / 6 + 1, so place 15 is on page 3,
        // place 12 on page 2 and place 1 on page 1.
        int pageOfIt;
    };
    for (const Case c : {Case{1, 1, 3500, 15, 3}, Case{2, 80, 39050, 12, 2}, Case{1, 100, 200000, 1, 1}}) {
        // Packs the case into one number for the failure output: type 2 at level 80 prints 2080,
        // type 1 at level 100 prints 1100.
        SCOPED_TRACE(c.type * 1000 + c.level);
        DevFriends world;
        // The hero has to be ranked before the requests that look for it. The same id, 100001, is
        // the sender of both requests and the id searched for in the rows.
        world.rankHero(DevFriends::RankedHero{100001, "青云子", c.level, c.fightValue});
        const auto own = world.handle(request(26, 99, Body().u8(static_cast<std::uint8_t>(c.type))), 100001);
        ASSERT_TRUE(own);
        auto mine = native::NetPacket::incoming(0, 26, 99, own->frames.at(0).body);
        EXPECT_EQ(mine.readInt(), c.place);
        // The second field holds the value being ranked, so its meaning changes with the type: the
        // level for type 2, the fight value otherwise. It is read as a 32-bit integer, which the
        // case values fit.
        EXPECT_EQ(mine.readInt(), c.type == 2 ? c.level : c.fightValue);
        const auto page = world.handle(
            request(26, 98, Body().u8(static_cast<std::uint8_t>(c.type)).u16(static_cast<std::uint16_t>(c.pageOfIt)).u8(0)),
            100001);
        ASSERT_TRUE(page);
        auto in = native::NetPacket::incoming(0, 26, 98, page->frames.at(0).body);
        in.readByte();
        EXPECT_EQ(in.readWord(), c.pageOfIt);
        EXPECT_EQ(in.readWord(), 3) << "fifteen rows over three pages";
        const int rows = in.readByte();
        bool listed = false;
        // Rows have no length prefix, so each is read to its last field before the id is tested;
        // skipping earlier would start the next row in the middle of this one.
        for (int r = 0; r < rows; ++r) {
            const std::int32_t id = in.readInt();
            const std::int32_t rank = in.readInt();
            const std::string name = in.readString();
            in.readString();
            in.readInt();
            in.readInt();
            in.readInt();
            in.readChar();
            if (id != 100001) continue;
            listed = true;
            EXPECT_EQ(rank, c.place) << "the row's rank is the hero's own";
            EXPECT_EQ(name, "青云子");
        }
        // Without this check a page that lacks the hero would pass, because the expectations
        // inside the loop would simply not run.
        EXPECT_TRUE(listed) << "the hero's row on page " << c.pageOfIt;
    }
}

// The ranked players and the friends live in the same world as the sect
// list: every ranked player's sect is one of the listed sects, shown with that
// sect's camp, and a friend who is one of the sect's players has the level
// the sect's member table gives.
TEST(FriendsWorld, RankingsAndFriendsAgreeWithTheSects) {
    DevGuild guild;
    const DevGuild::Hero hero{100001, "青云子"};
    const auto list = guild.handle(request(10, 3, Body().i16(1).i16(7)), hero);
    ASSERT_TRUE(list);
    auto sl = native::NetPacket::incoming(0, 10, 3, list->frames.at(0).body);
    sl.readShort();
    sl.readShort();
    std::map<std::string, int> campOf;
    // Maps each sect's name to its camp, the last field of the row. The fields between are read
    // just to reach it.
    for (int n = sl.readShort(); n > 0; --n) {
        const std::string name = sl.readString();
        sl.readInt();
        sl.readChar();
        sl.readShort();
        sl.readShort();
        sl.readString();
        sl.readString();
        sl.readChar();
        sl.readByte();
        sl.readInt();
        campOf[name] = sl.readChar();
    }
    // The map is keyed by name, so two sects sharing a name would collapse into one entry and fail
    // this count as well.
    ASSERT_EQ(campOf.size(), 3u);
    // An application is accepted at once, so the hero is in sect 601 from here on. This comes
    // before members() is read, so that the table holds that sect's players.
    ASSERT_TRUE(guild.handle(request(10, 9, Body().i32(601)), hero));
    std::map<std::string, int> memberLevel;
    for (const auto& m : guild.members()) memberLevel[m.name] = m.level;

    DevFriends world;
    std::set<std::string> sectsSeen;
    for (int pageNo = 1; pageNo <= 3; ++pageNo) {
        // No hero has been ranked in this world, so the three pages hold just the 14 built-in
        // players.
        const auto page = world.handle(request(26, 98, Body().u8(1).u16(static_cast<std::uint16_t>(pageNo)).u8(0)), 1);
        ASSERT_TRUE(page);
        auto in = native::NetPacket::incoming(0, 26, 98, page->frames.at(0).body);
        in.readByte();
        in.readWord();
        in.readWord();
        for (int rows = in.readByte(); rows > 0; --rows) {
            in.readInt();
            in.readInt();
            const std::string name = in.readString();
            const std::string sect = in.readString();
            in.readInt();
            in.readInt();
            in.readInt();
            const int camp = in.readChar();
            SCOPED_TRACE(name);
            // This has to stop the test before the lookup below: operator[] on an unknown sect
            // would insert it with camp 0, and the comparison would then run against an invented
            // value.
            ASSERT_TRUE(campOf.count(sect)) << "a sect the sect list does not have: " << sect;
            EXPECT_EQ(camp, campOf[sect]);
            sectsSeen.insert(sect);
        }
    }
    EXPECT_EQ(sectsSeen.size(), 3u) << "the ranked players spread over the three sects";

    const auto all = world.handle(request(25, 1), 10001);
    ASSERT_TRUE(all);
    auto rel = native::NetPacket::incoming(0, 25, 1, all->frames.at(0).body);
    int shared = 0;
    for (int n = rel.readInt(); n > 0; --n) {
        rel.readInt();
        rel.readInt();
        rel.readUInt();
        rel.readInt();
        rel.readWord();
        rel.readByte();
        rel.readByte();
        const int level = rel.readShort();
        rel.readByte();
        rel.readByte();
        rel.readByte();
        rel.readByte();
        rel.readInt();
        const std::string name = rel.readString();
        rel.readString();
        // Relations who are not in the sect have no level to compare with. The test comes after
        // the whole row is read, which keeps the next row aligned.
        if (!memberLevel.count(name)) continue;
        ++shared;
        EXPECT_EQ(level, memberLevel[name]) << name;
    }
    // Proves that the loop compared something; with no names in common the level check would never
    // have run.
    EXPECT_EQ(shared, 3) << "苏清寒, 叶知秋 and 林婉儿 are friends and sect members";
}

TEST(FriendsWorld, FlowersTheBoardAndTheWall) {
    DevFriends world;
    const auto flower = world.handle(request(25, 31, Body().i32(880002).u8(1).i32(42131)), 10001);
    ASSERT_TRUE(flower);
    ASSERT_EQ(flower->frames.size(), 2u);
    auto up = native::NetPacket::incoming(0, 25, 3, flower->frames[0].body);
    up.readInt();
    up.readInt();
    EXPECT_EQ(up.readUInt(), 820u) << "300 and the flower's 520";
    EXPECT_EQ(flower->frames[1].systemId, 9) << "the flower tip";

    const auto published = world.handle(request(25, 16, Body().u8(0).i32(880004).i32(10001)), 10001);
    ASSERT_TRUE(published);
    EXPECT_EQ(published->frames.at(0).subId, 21);
    // The id travels out as a signed byte and returns as a full integer, so 100 fits while
    // anything above 127 would not survive the trip.
    const auto again = world.handle(request(25, 24, Body().i8(100).i32(10001)), 10001);
    ASSERT_TRUE(again);
    auto fresh = native::NetPacket::incoming(0, 25, 24, again->frames.at(0).body);
    EXPECT_EQ(fresh.readInt(), 100) << "the 8-bit id comes back";

    const auto said = world.handle(request(175, 1, Body().str("你好").i8(1).u32(880001).str("苏清寒").i8(0)), 10001);
    ASSERT_TRUE(said);
    EXPECT_EQ(said->frames.at(0).subId, 4);
    const auto all = world.handle(request(175, 3, Body().i16(0)), 10001);
    ASSERT_TRUE(all);
    auto w = native::NetPacket::incoming(0, 175, 3, all->frames.at(0).body);
    EXPECT_EQ(w.readChar(), 2) << "two chocolates";
    ASSERT_TRUE(world.gm("@confess 小红"));
    // The count here is 1 although the wall's own list already held 2 before the new confession,
    // so (175, 2) answers with a narrower selection than (175, 3).
    const auto mine = world.handle(request(175, 2), 10001);
    auto m = native::NetPacket::incoming(0, 175, 2, mine->frames.at(0).body);
    EXPECT_EQ(m.readChar(), 1);
}

}  // namespace

namespace {

// The scene and dungeon of a scene entry (0, 13).
std::pair<int, int> entered(const native::Frame& f) {
    auto in = native::NetPacket::incoming(0, f.systemId, f.subId, f.body);
    // The body holds the dungeon before the scene, while the pair returned has the scene first.
    // Reading the dungeon in its own statement fixes the order of the two reads.
    const int fuben = in.readWord();
    return {in.readWord(), fuben};
}

TEST(FriendsWorld, RevengeAndCaptureFightInTheFightSceneAndComeBackWithTheirCoins) {
    struct Case {
        const char* what;
        native::Frame ask;
        std::uint32_t coins;
    };
    // Revenge names one player, capture names two, and the rest of the flow is shared. Each case
    // gets a new world, so a fight left over from one cannot block the other.
    for (const Case& c : {Case{"revenge", request(25, 18, Body().u32(880004)), DevFriends::kRevengeCoins},
                          Case{"capture", request(25, 17, Body().i32(880010).i32(880001)), DevFriends::kCaptureCoins}}) {
        SCOPED_TRACE(c.what);
        DevFriends world;
        EXPECT_FALSE(world.fightTick(1000)) << "no fight";
        const auto into = world.handle(c.ask, 10001, 1000);
        ASSERT_TRUE(into);
        ASSERT_TRUE(into->placeAt);
        ASSERT_EQ(into->frames.back().systemId, 0);
        ASSERT_EQ(into->frames.back().subId, 13);
        EXPECT_EQ(entered(into->frames.back()), std::pair(DevFriends::kFightScene, DevFriends::kFightFuben));
        EXPECT_TRUE(world.inFight());
        // The second ask is still answered, which is why the result can be dereferenced, but it
        // carries no placeAt and so does not move the hero again.
        EXPECT_FALSE(world.handle(c.ask, 10001, 1000)->placeAt) << "a second ask inside enters nothing";

        EXPECT_FALSE(world.fightTick(1100)) << "the clock starts with the countdown request";
        // The fight is timed from this request at 1100, not from the entry at 1000. The two ticks
        // that follow pin the boundary: nothing one second before the end, the result exactly at
        // 1100 + kFightSeconds.
        ASSERT_TRUE(world.handle(request(25, 25), 10001, 1100));
        EXPECT_FALSE(world.fightTick(1100 + DevFriends::kFightSeconds - 1));
        const auto result = world.fightTick(1100 + DevFriends::kFightSeconds);
        ASSERT_TRUE(result);
        const native::Frame& won = result->frames.back();
        ASSERT_EQ(won.subId, 26);
        auto in = native::NetPacket::incoming(0, 25, 26, won.body);
        EXPECT_EQ(in.readChar(), 1);
        EXPECT_EQ(in.readUInt(), c.coins);
        // The result is handed out once, yet the hero stays in the fight scene until the exit
        // request below clears inFight().
        EXPECT_FALSE(world.fightTick(2000)) << "one result";

        const auto out = world.handle(request(26, 33), 10001, 2000);
        ASSERT_TRUE(out);
        ASSERT_TRUE(out->placeAt);
        EXPECT_EQ(entered(out->frames.at(0)), std::pair(devserver::kSceneId, 0));
        EXPECT_FALSE(world.inFight());
        // Once the hero is out, the same request yields an empty optional instead of an answer
        // without frames, which leaves it to whoever else handles (26, 33).
        EXPECT_FALSE(world.handle(request(26, 33), 10001, 2000)) << "outside, the exit is another feature's";
    }
}

}  // namespace
