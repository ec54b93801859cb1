// The development world's sect answers: the list, applying (accepted at
// once), founding with four dev members, refusals by job, the rename's
// refused name, donations and the shop.
#include <gtest/gtest.h>

#include <vector>

#include "native/net/NetPacket.h"
#include "tests/support/WireBody.h"
#include "tools/devserver/DevGuild.h"

namespace {

using devserver::DevGuild;
using testsupport::Body;

native::Frame request(int sys, int sub, const Body& body = Body()) {
    return native::Frame{1, static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub), body.bytes()};
}

// Keeps the order of the frames, so comparing the result with a list checks the sequence of the
// answer as well as its contents.
std::vector<int> subs(const DevGuild::Answer& a) {
    std::vector<int> out;
    for (const auto& f : a.frames) out.push_back(f.subId);
    return out;
}

// Level and VIP are left at their defaults; the tests that depend on them pass their own Hero with
// a third and a fourth value.
const DevGuild::Hero kHero{100001, "舞心"};

TEST(GuildWorld, ThreeSectsAndAnApplicationAcceptedAtOnce) {
    DevGuild world;
    const auto page = world.handle(request(10, 3, Body().i16(1).i16(7)), kHero);
    ASSERT_TRUE(page);
    auto in = native::NetPacket::incoming(0, 10, 3, page->frames.at(0).body);
    in.readShort();
    in.readShort();
    EXPECT_EQ(in.readShort(), 3);
    const auto apply = world.handle(request(10, 9, Body().i32(602)), kHero);
    ASSERT_TRUE(apply);
    // One request brings three frames because the application is accepted on the spot. The hero is
    // a member straight away, at job 1.
    EXPECT_EQ(subs(*apply), (std::vector<int>{9, 10, 17}));
    EXPECT_EQ(world.heroSect(), 602);
    EXPECT_EQ(world.heroJob(), 1);
}

TEST(GuildWorld, FoundingLeadsFourDevMembersOfJobsOneToFour) {
    DevGuild world;
    const auto found = world.handle(request(10, 4, Body().i16(0).i8(1).i8(2).str("凌霄").str("宣言").i8(1)), kHero);
    ASSERT_TRUE(found);
    EXPECT_EQ(subs(*found), (std::vector<int>{4, 17}));
    ASSERT_EQ(world.members().size(), 5u);
    std::vector<int> jobs;
    for (const auto& m : world.members()) jobs.push_back(m.job);
    // The founder holds job 5 and comes first, followed by the four dev members from job 4 down to
    // job 1.
    EXPECT_EQ(jobs, (std::vector<int>{5, 4, 3, 2, 1}));
    const auto refused = world.handle(request(10, 31, Body().str("重名")), kHero);
    auto r = native::NetPacket::incoming(0, 10, 31, refused->frames.at(0).body);
    // A refused name is answered with a frame whose flag is 0, unlike a refusal by job, which
    // sends no frame and shows in the log alone.
    EXPECT_EQ(r.readChar(), 0) << "a refused name";
    const auto renamed = world.handle(request(10, 31, Body().str("天剑")), kHero);
    auto ok = native::NetPacket::incoming(0, 10, 31, renamed->frames.at(0).body);
    EXPECT_EQ(ok.readChar(), 1);
}

TEST(GuildWorld, AMemberIsRefusedWhatItsJobDoesNotAllow) {
    DevGuild world;
    // The gm command puts the hero in a sect at the given job. Repeating the upgrade request at
    // job 4 further down shows that the job decides the outcome.
    world.gm("@sect 1", kHero);
    const auto upgrade = world.handle(request(10, 16, Body().i32(0)), kHero);
    ASSERT_TRUE(upgrade);
    EXPECT_TRUE(upgrade->frames.empty());
    EXPECT_NE(upgrade->log.find("refused"), std::string::npos);
    const auto donate = world.handle(request(10, 17, Body().i8(2)), kHero);
    EXPECT_EQ(subs(*donate), (std::vector<int>{6, 21, 17})) << "every member donates";
    world.gm("@sect 4", kHero);
    const auto up = world.handle(request(10, 16, Body().i32(0)), kHero);
    EXPECT_EQ(subs(*up), (std::vector<int>{16, 1}));
}

TEST(GuildWorld, TheShopSellsWithinStockAtTheTablesPrice) {
    DevGuild world;
    world.gm("@sect", kHero);
    const auto shop = world.handle(request(10, 103), kHero);
    auto in = native::NetPacket::incoming(0, 10, 103, shop->frames.at(0).body);
    EXPECT_EQ(in.readInt(), 3);
    const auto buy = world.handle(request(10, 104, Body().i32(42064).i32(2)), kHero);
    ASSERT_EQ(subs(*buy), (std::vector<int>{102, 21}));
    auto stock = native::NetPacket::incoming(0, 10, 102, buy->frames[0].body);
    // The frame carries what is left, not what was bought: 18 after buying 2, so 20 before. The
    // contribution in the second frame is likewise the remaining balance.
    EXPECT_EQ(stock.readInt(), 18);
    auto contribution = native::NetPacket::incoming(0, 10, 21, buy->frames[1].body);
    EXPECT_EQ(contribution.readInt(), 1800);
    const auto soldOut = world.handle(request(10, 104, Body().i32(42066).i32(1)), kHero);
    // The refused purchase is still an answer, just one without frames, so neither the stock nor
    // the contribution is sent again.
    EXPECT_TRUE(soldOut->frames.empty());
}

// The hero's row of the member list, read the way the client reads (10, 2).
struct HeroRow {
    // Returned unchanged when the hero is not in the list; -1 matches none of the expected levels,
    // so a missing row fails the test instead of passing as 0.
    int level = -1;
    int vip = -1;
};
HeroRow heroRowInList(const DevGuild::Answer& a, std::int32_t heroId) {
    auto in = native::NetPacket::incoming(0, 10, 2, a.frames.at(0).body);
    const std::int32_t n = in.readInt();
    in.readInt();
    // The level and VIP come after the id in the row, so the id is compared once the row has been
    // read to its end. That also leaves the reader at the start of the next row.
    for (std::int32_t i = 0; i < n; ++i) {
        in.readString();
        const std::int32_t id = in.readInt();
        in.readInt();
        in.readInt();
        in.readInt();
        in.readString();
        in.readChar();
        const int vip = in.readByte();
        in.readInt();
        const int level = in.readShort();
        in.readChar();
        if (id == heroId) return {level, vip};
    }
    return {};
}

TEST(GuildWorld, TheMemberListShowsTheHeroAtItsOwnLevelAsItRises) {
    DevGuild world;
    world.gm("@sect 5", DevGuild::Hero{100001, "舞心", 23});
    // The answer is a temporary that lives until the end of this statement, which is enough
    // because HeroRow holds plain numbers and keeps nothing of the frame.
    EXPECT_EQ(heroRowInList(*world.handle(request(10, 2), DevGuild::Hero{100001, "舞心", 23}), 100001).level, 23);
    // The hero is passed in anew with each request, and the row has to follow that value: 71 now,
    // not the 23 given when joining.
    const auto later = world.handle(request(10, 2), DevGuild::Hero{100001, "舞心", 71});
    EXPECT_EQ(heroRowInList(*later, 100001).level, 71) << "the level the hero reached after joining";
}

// A sect's leader in the list is the one its own window names once the hero
// has joined; the hero's member row carries the hero's own VIP level.
TEST(GuildWorld, TheListsLeaderLeadsTheSectAndTheHerosRowCarriesItsVipLevel) {
    DevGuild world;
    const DevGuild::Hero hero{100001, "舞心", 45, 4};
    const auto page = world.handle(request(10, 3, Body().i16(1).i16(7)), hero);
    auto list = native::NetPacket::incoming(0, 10, 3, page->frames.at(0).body);
    list.readShort();
    list.readShort();
    // Stops the test on an empty list, where the reads below would run past the end of the body.
    ASSERT_GE(list.readShort(), 1);
    EXPECT_EQ(list.readString(), "青云宗");
    const std::int32_t sect = list.readInt();
    list.readChar();
    list.readShort();
    list.readShort();
    const std::string leader = list.readString();

    // The sect's own window (10, 1) is asked for after joining, so the id taken from the list has
    // to be applied to first.
    ASSERT_TRUE(world.handle(request(10, 9, Body().i32(sect)), hero));
    const auto info = world.handle(request(10, 1), hero);
    ASSERT_TRUE(info);
    auto own = native::NetPacket::incoming(0, 10, 1, info->frames.at(0).body);
    EXPECT_EQ(own.readInt(), sect);
    own.readString();
    EXPECT_EQ(own.readString(), leader) << "the sect's own window names the leader the list named";
    EXPECT_EQ(heroRowInList(*world.handle(request(10, 2), hero), hero.id).vip, 4);
    const auto richer = world.handle(request(10, 2), DevGuild::Hero{100001, "舞心", 45, 6});
    EXPECT_EQ(heroRowInList(*richer, hero.id).vip, 6) << "the VIP level the hero reached after joining";
}

TEST(GuildWorld, EveryAnswerSaysInItsLogLineWhatWasAskedAndSent) {
    DevGuild world;
    world.gm("@sect 5", kHero);
    const struct {
        int sub;
        Body body;
        const char* says;
    } cases[] = {
        {1, Body(), "sect (10, 1) the sect's info: answered (10, 1) (10, 6)"},
        {2, Body(), "sect (10, 2) the member list: answered (10, 2)"},
        {3, Body().i16(1).i16(7), "sect (10, 3) a page of the sect list: answered (10, 3)"},
        {11, Body(), "sect (10, 11) the applicant list: answered (10, 11)"},
        {101, Body(), "sect (10, 101) the building info: answered (10, 101)"},
        {10, Body().i32(1).i32(999), "sect (10, 10) an application decision: answered nothing"},
    };
    // The log line names the request, describes it and lists the frames sent. The last case
    // decides on an application by 999, which gives an answer without frames, logged as "answered
    // nothing".
    for (const auto& c : cases) {
        const auto a = world.handle(request(10, c.sub, c.body), kHero);
        ASSERT_TRUE(a) << c.sub;
        EXPECT_EQ(a->log, c.says);
    }
}

}  // namespace
