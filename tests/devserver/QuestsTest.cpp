// The development world's quest book through the world's dispatch: the
// quest lists on request, the daily ring record, a gather and a stop, the
// story dungeon refused without its quest, the weekly rings and the sect's
// treasure gathering.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/devserver/DevWorldReaders.h"
#include "tests/devserver/DevWorldTestSupport.h"
#include "tools/devserver/DevCreatures.h"
#include "tools/devserver/DevQuests.h"

namespace devservertest {
namespace {

using Quests = WorldTest;

// The herbs an entry shows: (0, 2) of collectables (entity type 12).
std::vector<std::uint64_t> herbsOf(const Frames& entry) {
    std::vector<std::uint64_t> out;
    for (const auto& f : entry) {
        if (f.systemId == 0 && f.subId == 2 && readAppearance(f).type == 12) out.push_back(readAppearance(f).handle);
    }
    return out;
}

TEST_F(Quests, TheListsTheRingAndAGatherAreServed) {
    logIn("dev01");
    EXPECT_TRUE(send(6, 1).empty()) << "no role in the world: no quest book";
    const std::int32_t roleId = create("青云子").first;
    const Frames entry = send(255, 5, Body().i32(roleId).str("corvel"));
    const Frames lists = send(6, 1);
    ASSERT_EQ(lists.size(), 3u);
    EXPECT_EQ(lists[0].subId, 1);
    Reader accepted(lists[0]);
    EXPECT_EQ(accepted.u16(), 0) << "nothing accepted at first";
    Reader offer(lists[1]);
    EXPECT_EQ(offer.u16(), 1);
    EXPECT_EQ(offer.u16(), devserver::kQuestKillWolves);
    EXPECT_EQ(lists[2].subId, 13);
    EXPECT_EQ(Reader(lists[2]).u8(), 0) << "nothing waits";

    const Frames ring = send(146, 1);
    ASSERT_EQ(ring.size(), 1u);
    Reader record(ring[0]);
    EXPECT_EQ(record.i32(), 20);
    EXPECT_EQ(record.i32(), 1) << "ring 1";
    EXPECT_EQ(record.i32(), devserver::kQuestDaily);

    const auto herbs = herbsOf(entry);
    ASSERT_EQ(herbs.size(), static_cast<std::size_t>(devserver::kLingzhiCount));
    const Frames collect = send(26, 24, Body().i64(static_cast<std::int64_t>(herbs[0])).i32(0).i32(0).i32(0).bytes());
    ASSERT_EQ(collect.size(), 2u) << "started and finished; no gather quest accepted";
    Reader finished(collect[1]);
    finished.u64();
    finished.u16();
    finished.u16();
    EXPECT_EQ(finished.i32(), 2);
    finished.i32();
    EXPECT_EQ(finished.u16(), devserver::kLingzhiId) << "the herb of that handle";
    EXPECT_TRUE(send(26, 24, Body().i64(0).i32(0).i32(0).i32(0).bytes()).empty()) << "a stop";
    EXPECT_TRUE(send(26, 24, Body().i64(2000001).i32(0).i32(0).i32(0).bytes()).empty()) << "the village head is no herb";
    EXPECT_TRUE(send(179, 28, Body().u16(27).bytes()).empty()) << "no such story dungeon here";
    EXPECT_TRUE(send(179, 28, Body().u16(devserver::kStoryDungeonId).bytes()).empty()) << "its quest is not accepted";
    EXPECT_NE(logText().find("story dungeon 26: no accepted quest plays in it"), std::string::npos) << logText();
}

// The daily rings: "@dailydone" through the world's GM channel lists the
// ring's quest as done; its hand-in brings the next ring's quest and record;
// a collect counts the herb ring; after ring 20 the record says all are done.
TEST_F(Quests, TheDailyRingsAreHandedInOneAfterAnother) {
    logIn("dev01");
    const std::int32_t roleId = create("青云子").first;
    const auto herbs = herbsOf(send(255, 5, Body().i32(roleId).str("corvel")));
    const Frames done = send(9, 1, Body().u8(7).u8(0).str("@dailydone"));
    ASSERT_EQ(done.size(), 3u);
    Reader lists(done[0]);
    ASSERT_EQ(lists.u16(), 1);
    EXPECT_EQ(lists.u16(), devserver::kQuestDaily);
    lists.u16();
    EXPECT_EQ(lists.i32(), 5) << "five wolves: the ring's target is reached";

    using Ids = std::vector<std::pair<int, int>>;
    const auto idsOf = [](const std::vector<native::Frame>& frames) {
        Ids out;
        for (const auto& f : frames) out.emplace_back(f.systemId, f.subId);
        return out;
    };
    EXPECT_TRUE(send(146, 6, Body().u16(devserver::kQuestDailyHerbs).bytes()).empty()) << "not the ring's quest";
    const Frames next = send(146, 6, Body().u16(devserver::kQuestDaily).bytes());
    ASSERT_GE(next.size(), 3u);
    ASSERT_EQ(idsOf({next.begin(), next.begin() + 3}), (Ids{{6, 3}, {6, 2}, {146, 1}}));
    // Then the ring's awards: the quest's experience and the ring table's.
    std::int64_t heroLevel = 1, heroExp = 0;
    for (auto f = next.begin() + 3; f != next.end(); ++f) {
        if (f->systemId != 0 || f->subId != 7) continue;
        for (const auto& [field, value] : readPropertyList(*f)) {
            if (field == "level") heroLevel = value;
            if (field == "expL") heroExp = value;
        }
    }
    EXPECT_EQ(std::pair(heroLevel, heroExp), std::pair(std::int64_t{3}, std::int64_t{250}))
        << "quest 6's 600 and ring 1's 1000 take a new hero past levels 1 (500) and 2 (850)";
    EXPECT_EQ(Reader(next[1]).u16(), devserver::kQuestDailyHerbs);
    Reader record(next[2]);
    EXPECT_EQ(record.i32(), 20);
    EXPECT_EQ(record.i32(), 2) << "ring 2";
    EXPECT_EQ(record.i32(), devserver::kQuestDailyHerbs);
    EXPECT_TRUE(send(146, 6, Body().u16(devserver::kQuestDailyHerbs).bytes()).empty()) << "the herb is still to pick";
    const Frames picked =
        send(26, 24, Body().i64(static_cast<std::int64_t>(herbs.at(0))).i32(0).i32(0).i32(0).bytes());
    ASSERT_EQ(idsOf(picked), (Ids{{26, 24}, {26, 24}, {6, 8}})) << "the herb ring counts the collect";

    devserver::DevQuests book;
    for (int ring = 1; ring <= devserver::kDailyRings; ++ring) {
        const int quest = ring % 2 == 1 ? devserver::kQuestDaily : devserver::kQuestDailyHerbs;
        ASSERT_TRUE(book.gm("@dailydone").has_value());
        const auto answer = book.onRequest(native::Frame{0, 146, 6, Body().u16(static_cast<std::uint16_t>(quest)).bytes()});
        ASSERT_TRUE(answer.has_value());
        ASSERT_FALSE(answer->frames.empty()) << "ring " << ring << ": " << answer->log;
        if (ring < devserver::kDailyRings) continue;
        ASSERT_EQ(idsOf(answer->frames), (Ids{{6, 3}, {146, 1}})) << "no ring after the last";
        Reader last(answer->frames[1]);
        last.i32();
        EXPECT_EQ(last.i32(), devserver::kDailyRings + 1) << "every ring done";
    }
    EXPECT_TRUE(book.gm("@dailydone")->frames.empty());
}

// "@questdone <id>" reaches the targets of an accepted quest as its kills
// would, once; a quest not accepted, or a line without an id, is refused.
TEST_F(Quests, QuestDoneReachesTheTargetsOfAnAcceptedQuest) {
    devserver::DevQuests book;
    for (const char* line : {"@questdone 1", "@questdone", "@questdone one", "@questdone 1x"}) {
        SCOPED_TRACE(line);
        const auto refused = book.gm(line);
        ASSERT_TRUE(refused.has_value());
        EXPECT_TRUE(refused->frames.empty()) << refused->log;
    }
    ASSERT_TRUE(book.accept(devserver::kQuestKillWolves).has_value());
    const auto done = book.gm("@questdone 1");
    ASSERT_TRUE(done.has_value());
    ASSERT_EQ(done->frames.size(), 1u) << done->log;
    EXPECT_EQ(std::pair(int{done->frames[0].systemId}, int{done->frames[0].subId}), std::pair(6, 8));
    Reader progress(done->frames[0]);
    EXPECT_EQ(progress.u16(), devserver::kQuestKillWolves);
    EXPECT_EQ(progress.u8(), 0) << "its one target";
    EXPECT_EQ(progress.i32(), 3) << "three wolves";
    EXPECT_TRUE(book.gm("@questdone 1")->frames.empty()) << "reached already";
}

// The first ring's quest is taken when the daily rings open (level 86 in the
// feature table), once; a role made above that level has it from the start,
// and a level-up through the world sends it with the ring record.
TEST_F(Quests, TheFirstDailyRingIsTakenWhenTheRingsOpen) {
    using Ids = std::vector<std::pair<int, int>>;
    const auto idsOf = [](const std::vector<native::Frame>& frames) {
        Ids out;
        for (const auto& f : frames) out.emplace_back(f.systemId, f.subId);
        return out;
    };
    devserver::DevQuests book(85);
    EXPECT_FALSE(book.isAccepted(devserver::kQuestDaily)) << "closed below level 86";
    EXPECT_FALSE(book.levelReached(85).has_value());
    const auto open = book.levelReached(86);
    ASSERT_TRUE(open.has_value());
    ASSERT_EQ(idsOf(open->frames), (Ids{{6, 2}, {146, 1}})) << open->log;
    EXPECT_EQ(Reader(open->frames[0]).u16(), devserver::kQuestDaily);
    EXPECT_TRUE(book.isAccepted(devserver::kQuestDaily));
    EXPECT_EQ(book.accepted().at(devserver::kQuestDaily), (std::vector<std::int32_t>{0}));
    EXPECT_FALSE(book.levelReached(90).has_value()) << "taken once";
    EXPECT_TRUE(devserver::DevQuests(90).isAccepted(devserver::kQuestDaily));

    logIn("dev01");
    const std::int32_t roleId = create("青云子").first;
    send(255, 5, Body().i32(roleId).str("corvel"));
    const Frames up = send(9, 1, Body().u8(7).u8(0).str("@level 86"));
    const auto taken = std::find_if(up.begin(), up.end(), [](const native::Frame& f) { return f.systemId == 6 && f.subId == 2; });
    ASSERT_NE(taken, up.end()) << "the level-up takes the ring's quest";
    EXPECT_EQ(Reader(*taken).u16(), devserver::kQuestDaily);
    Reader accepted(send(6, 1).at(0));
    ASSERT_EQ(accepted.u16(), 1);
    EXPECT_EQ(accepted.u16(), devserver::kQuestDaily) << "listed as accepted";
}

// The weekly rings: the first ring's quest comes on offer at the village head
// when the feature table opens them (34), once; taking it sends the weekly
// record; each hand-in (146, 9) of the ring's quest with its target reached
// gives the quest's and the ring's awards and takes the next ring's quest,
// the two quests taking turns, up to the ring table's last ring; a wrong,
// unfinished or late hand-in is refused; the quest lists carry the record
// once the rings are under way, and the save file keeps them.
TEST_F(Quests, TheWeeklyRingsOpenAtTheVillageHeadAndGoOnToTheLastRing) {
    using Ids = std::vector<std::pair<int, int>>;
    const auto idsOf = [](const std::vector<native::Frame>& frames) {
        Ids out;
        for (const auto& f : frames) out.emplace_back(f.systemId, f.subId);
        return out;
    };
    const auto weeklyTable = table(devserver::kWeeklyRingTableFile);
    const int rings = weeklyTable.at("maxLoopId").get<int>();
    ASSERT_GT(rings, 1);
    const auto page = table("res/data/config/quest/Quest0.json");
    struct Record {
        std::int32_t total, ring, quest;
        std::uint8_t stage;
    };
    const auto recordOf = [](const native::Frame& f) {
        Reader r(f);
        Record out{r.i32(), r.i32(), r.i32(), r.u8()};
        EXPECT_TRUE(r.done()) << "four fields";
        return out;
    };
    const auto handIn = [](devserver::DevQuests& book, int quest) {
        return book.onRequest(native::Frame{0, 146, 9, Body().i32(quest).bytes()}).value();
    };

    devserver::DevQuests book(33);
    EXPECT_EQ(std::count(book.canTake().begin(), book.canTake().end(), devserver::kQuestWeeklyGolems), 0)
        << "closed below level 34";
    const auto open = book.levelReached(34);
    ASSERT_TRUE(open.has_value());
    ASSERT_EQ(idsOf(open->frames), (Ids{{6, 9}})) << open->log;
    Reader offered(open->frames[0]);
    ASSERT_EQ(offered.u16(), 1);
    EXPECT_EQ(offered.u16(), devserver::kQuestWeeklyGolems);
    EXPECT_EQ(book.markOf(devserver::kVillageHeadId), devserver::NpcMark::CanTake) << "given by the village head";
    EXPECT_FALSE(book.levelReached(39).has_value()) << "offered once";
    EXPECT_EQ(idsOf(book.onRequest(native::Frame{0, 6, 1, {}})->frames), (Ids{{6, 1}, {6, 5}, {6, 13}}))
        << "no record before the first ring is taken";

    const auto taken = book.accept(devserver::kQuestWeeklyGolems);
    ASSERT_TRUE(taken.has_value());
    ASSERT_EQ(idsOf(taken->frames), (Ids{{6, 2}, {146, 7}}));
    const Record first = recordOf(taken->frames[1]);
    EXPECT_EQ(first.total, rings);
    EXPECT_EQ(first.ring, 1);
    EXPECT_EQ(first.quest, devserver::kQuestWeeklyGolems);
    EXPECT_EQ(first.stage, 0);
    const auto listed = book.onRequest(native::Frame{0, 6, 1, {}})->frames;
    ASSERT_EQ(idsOf(listed), (Ids{{6, 1}, {6, 5}, {6, 13}, {146, 7}})) << "the lists bring the record again";
    EXPECT_EQ(recordOf(listed[3]).ring, 1);

    EXPECT_TRUE(handIn(book, devserver::kQuestWeeklyGolems).frames.empty()) << "the golems still stand";
    EXPECT_TRUE(book.takeRingAwards().empty());
    ASSERT_TRUE(book.kill(devserver::kGolemId).has_value());
    ASSERT_TRUE(book.kill(devserver::kGolemId).has_value());
    ASSERT_TRUE(book.finished(devserver::kQuestWeeklyGolems));
    EXPECT_NE(book.markOf(devserver::kVillageHeadId), devserver::NpcMark::HandIn)
        << "a ring quest is handed in by its ring, not at the village head";
    EXPECT_TRUE(handIn(book, devserver::kQuestWeeklyDemon).frames.empty()) << "not the ring's quest";
    EXPECT_THROW(book.onRequest(native::Frame{0, 146, 9, Body().u16(devserver::kQuestWeeklyGolems).bytes()}),
                 native::PacketReadError)
        << "the weekly hand-in carries an int32: a short body is unreadable, and nothing is handed in";
    EXPECT_TRUE(book.isAccepted(devserver::kQuestWeeklyGolems));

    // The rest of the rings, each quest's targets killed where its row says.
    for (int ring = 1; ring <= rings; ++ring) {
        SCOPED_TRACE(ring);
        const int quest = ring % 2 == 1 ? devserver::kQuestWeeklyGolems : devserver::kQuestWeeklyDemon;
        ASSERT_EQ(book.weeklyRing(), ring);
        ASSERT_EQ(book.weeklyQuest(), quest);
        const auto& row = page.at(std::to_string(quest));
        ASSERT_EQ(row.at("type").get<int>(), devserver::kQuestTypeWeekly);
        for (const auto& t : row.at("target")) {
            for (int n = 0; n < t.at("count").get<int>(); ++n) book.kill(t.at("id").get<int>());
        }
        ASSERT_TRUE(book.finished(quest));
        const auto done = handIn(book, quest);
        const bool last = ring == rings;
        ASSERT_EQ(idsOf(done.frames), last ? (Ids{{6, 3}, {146, 7}}) : (Ids{{6, 3}, {6, 2}, {146, 7}})) << done.log;
        EXPECT_EQ(Reader(done.frames[0]).u16(), quest);
        const int next = quest == devserver::kQuestWeeklyGolems ? devserver::kQuestWeeklyDemon : devserver::kQuestWeeklyGolems;
        if (!last) {
            EXPECT_EQ(Reader(done.frames[1]).u16(), next);
        }
        const Record record = recordOf(done.frames.back());
        EXPECT_EQ(record.ring, ring + 1);
        EXPECT_EQ(record.quest, last ? 0 : next) << "past the last ring no quest";

        // The awards: the quest row's, then the ring table's for this ring.
        std::vector<std::pair<int, std::int64_t>> expected;
        for (const auto& a : row.at("awards")) expected.emplace_back(a.at("type").get<int>(), a.at("count").get<std::int64_t>());
        for (const auto& a : weeklyTable.at("loopExtraAwards").at(std::to_string(ring)).at("extraAwards")) {
            expected.emplace_back(a.at("type").get<int>(), a.at("count").get<std::int64_t>());
        }
        std::vector<std::pair<int, std::int64_t>> given;
        for (const auto& a : book.takeRingAwards()) given.emplace_back(a.type, a.count);
        EXPECT_EQ(given, expected);
        EXPECT_TRUE(book.takeRingAwards().empty()) << "taken once";

        if (ring == 3) {
            // The save file keeps the ring and its quest.
            const auto again = devserver::DevQuests::restore(book.save(), 40);
            EXPECT_EQ(again.weeklyRing(), 4);
            EXPECT_EQ(again.weeklyQuest(), devserver::kQuestWeeklyDemon);
            EXPECT_TRUE(again.isAccepted(devserver::kQuestWeeklyDemon));
        }
    }
    EXPECT_TRUE(handIn(book, devserver::kQuestWeeklyGolems).frames.empty()) << "every ring done";
    EXPECT_TRUE(handIn(book, devserver::kQuestWeeklyDemon).frames.empty());
    book.levelReached(60);
    for (const int quest : {devserver::kQuestWeeklyGolems, devserver::kQuestWeeklyDemon}) {
        EXPECT_EQ(std::count(book.canTake().begin(), book.canTake().end(), quest), 0) << "the rings do not start again";
        EXPECT_FALSE(book.isAccepted(quest));
    }

    // A book saved before the weekly rings were kept has none under way; the
    // hero's level, on its next entry, offers the first.
    nlohmann::json older = devserver::DevQuests(20).save();
    for (const char* key : {"weeklyRing", "weeklyQuest", "weeklyOffered"}) older.erase(key);
    older["dailyRing"] = 3;
    auto restored = devserver::DevQuests::restore(older, 40);
    EXPECT_EQ(restored.weeklyRing(), 1);
    const auto reoffered = restored.levelReached(40);
    ASSERT_TRUE(reoffered.has_value());
    EXPECT_NE(std::find(restored.canTake().begin(), restored.canTake().end(), devserver::kQuestWeeklyGolems),
              restored.canTake().end());
    Reader daily(restored.onRequest(native::Frame{0, 146, 1, {}})->frames.at(0));
    daily.i32();
    EXPECT_EQ(daily.i32(), 3) << "the rest of the older book is read";
    nlohmann::json bad = book.save();
    bad["weeklyQuest"] = 7;
    EXPECT_EQ(devserver::DevQuests::restore(bad, 40).weeklyRing(), 1) << "a ring quest that is none: a new book";
}

// The sect quest follows the hero's standing: on offer (6, 10) only to a hero
// in a sect from the sect's level, withdrawn (6, 10) 0 when that no longer
// holds, and never again once taken or handed in.
TEST_F(Quests, TheSectQuestIsOfferedOnlyInASectFromTheSectsLevel) {
    const auto offerOf = [](const devserver::DevQuests::Answer& a) {
        EXPECT_EQ(a.frames.size(), 1u) << a.log;
        EXPECT_EQ(a.frames.at(0).systemId, 6);
        EXPECT_EQ(a.frames.at(0).subId, 10);
        return static_cast<int>(Reader(a.frames.at(0)).u16());
    };
    struct Step {
        int level;
        bool inSect;
        int sent;  // -1 nothing sent, else the quest id of (6, 10)
        bool offered;
    };
    const std::vector<Step> steps = {
        {44, true, -1, false},  // below the sect's level
        {45, false, -1, false},  // in no sect
        {45, true, devserver::kQuestSect, true},
        {50, true, -1, true},  // offered once
        {50, false, 0, false},  // the sect left: withdrawn
        {46, true, devserver::kQuestSect, true},  // a sect joined again
    };
    devserver::DevQuests book(44);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        SCOPED_TRACE(i);
        const auto answer = book.sectStanding(step.level, step.inSect);
        ASSERT_EQ(answer.has_value(), step.sent >= 0);
        if (answer) {
            EXPECT_EQ(offerOf(*answer), step.sent);
        }
        EXPECT_EQ(book.sectOffered(), step.offered);
        EXPECT_EQ(std::count(book.canTake().begin(), book.canTake().end(), devserver::kQuestSect), 0)
            << "never in the can-take list: the client keeps the sect quest apart";
    }
    // The client forgets the offered sect quest when it leaves the game: the lists bring it again.
    const auto listed = book.onRequest(native::Frame{0, 6, 1, {}})->frames;
    ASSERT_EQ(listed.size(), 4u);
    EXPECT_EQ(listed[3].subId, 10);
    EXPECT_EQ(Reader(listed[3]).u16(), devserver::kQuestSect);
    // The save file keeps the offer.
    EXPECT_TRUE(devserver::DevQuests::restore(book.save(), 46).sectOffered());

    ASSERT_TRUE(book.accept(devserver::kQuestSect).has_value());
    EXPECT_FALSE(book.sectOffered());
    EXPECT_FALSE(book.accept(devserver::kQuestSect).has_value()) << "taken once";
    EXPECT_FALSE(book.sectStanding(46, true).has_value()) << "taken: not offered beside it";
    EXPECT_NE(book.markOf(devserver::kVillageHeadId), devserver::NpcMark::HandIn);
    EXPECT_FALSE(book.handIn(devserver::kQuestSect, 46).has_value()) << "no draw yet";
    ASSERT_TRUE(book.treasureBowlDrawn().has_value());
    EXPECT_FALSE(book.treasureBowlDrawn().has_value()) << "one draw is all it asks for";
    EXPECT_EQ(book.markOf(devserver::kVillageHeadId), devserver::NpcMark::HandIn);
    ASSERT_TRUE(book.handIn(devserver::kQuestSect, 46).has_value());
    EXPECT_FALSE(book.sectStanding(46, false).has_value());
    EXPECT_FALSE(book.sectStanding(46, true).has_value()) << "done: played once";
    EXPECT_FALSE(devserver::DevQuests::restore(book.save(), 46).sectStanding(46, true).has_value())
        << "the save file keeps it done";
}

// Through the world: a hero of the sect's level joins a sect and sees the
// quest on offer at the village head, takes it there, draws the treasure bowl
// once and hands it in for the row's awards.
TEST_F(Quests, TheSectQuestIsTakenDrawnAndHandedInAtTheVillageHead) {
    using Ids = std::vector<std::pair<int, int>>;
    const auto has = [](const Frames& frames, int sys, int sub) {
        return std::any_of(frames.begin(), frames.end(),
                           [&](const native::Frame& f) { return f.systemId == sys && f.subId == sub; });
    };
    const auto first = [](const Frames& frames, int sys, int sub) {
        const auto it = std::find_if(frames.begin(), frames.end(),
                                     [&](const native::Frame& f) { return f.systemId == sys && f.subId == sub; });
        EXPECT_NE(it, frames.end()) << "(" << sys << ", " << sub << ")";
        return it == frames.end() ? native::Frame{} : *it;
    };
    const auto gm = [this](const std::string& line) { return send(9, 1, Body().u8(7).u8(0).str(line)); };
    const auto operation = [this](int op) {
        return send(0, 5, Body().i64(900).u8(static_cast<std::uint8_t>(op)).u32(devserver::kQuestSect));
    };
    const auto row = table("res/data/config/quest/Quest0.json").at(std::to_string(devserver::kQuestSect));
    ASSERT_EQ(row.at("type").get<int>(), devserver::kQuestTypeSect);
    ASSERT_EQ(row.at("prom").at("npcId").get<int>(), devserver::kVillageHeadId);
    ASSERT_EQ(row.at("comp").at("npcId").get<int>(), devserver::kVillageHeadId);

    logIn("dev01");
    const std::int32_t roleId = create("青云子").first;
    send(255, 5, Body().i32(roleId).str("corvel"));
    EXPECT_FALSE(has(gm("@level 45"), 6, 10)) << "in no sect yet";
    EXPECT_EQ(Reader(operation(1).at(0)).u8(), 0) << "not on offer: refused";
    const Frames joined = gm("@sect 1");
    EXPECT_EQ(Reader(first(joined, 6, 10)).u16(), devserver::kQuestSect);

    const Frames taken = operation(1);
    ASSERT_GE(taken.size(), 2u);
    EXPECT_EQ(Reader(taken[0]).u8(), 1) << "taken";
    EXPECT_EQ(Reader(first(taken, 6, 2)).u16(), devserver::kQuestSect);
    EXPECT_EQ(ids(operation(2)), (Ids{{0, 11}})) << "no draw yet: nothing handed in";
    const Frames drawn = send(156, 4, Body().u8(2));
    ASSERT_TRUE(has(drawn, 6, 8)) << logText();
    Reader progress(first(drawn, 6, 8));
    EXPECT_EQ(progress.u16(), devserver::kQuestSect);
    EXPECT_EQ(progress.u8(), 0);
    EXPECT_EQ(progress.i32(), 1);
    Reader mark(first(drawn, 0, 33));
    mark.u64();
    EXPECT_EQ(mark.u8(), static_cast<std::uint8_t>(devserver::NpcMark::HandIn)) << "the village head takes it back";
    EXPECT_FALSE(has(send(156, 4, Body().u8(1)), 6, 8)) << "the spending wheel is no treasure bowl";

    const Frames handedIn = operation(2);
    ASSERT_TRUE(has(handedIn, 6, 3)) << logText();
    EXPECT_EQ(Reader(first(handedIn, 6, 3)).u16(), devserver::kQuestSect);
    std::int64_t exp = -1;
    for (const auto& f : handedIn) {
        if (f.systemId != 0 || f.subId != 7) continue;
        for (const auto& [field, value] : readPropertyList(f)) {
            if (field == "expL") exp = value;
        }
    }
    ASSERT_EQ(row.at("awards").at(0).at("type").get<int>(), devserver::kAwardExp);
    EXPECT_EQ(exp, row.at("awards").at(0).at("count").get<std::int64_t>()) << "the row's experience, from 0 at level 45";
    EXPECT_FALSE(has(send(10, 6), 6, 10)) << "done: leaving the sect withdraws nothing";
}

}  // namespace
}  // namespace devservertest
