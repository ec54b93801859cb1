// The development world's answers for the soul weapons, transformations, holy artifacts and gloves, read by
// the client's own models: a blade activated and refined to a breakthrough, a transformation activated and
// raised with a position, an artifact to soul binding, and the glove from equipping to activation; refused
// requests change nothing (an artifact's refusal comes back as its tip alone).
#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "gamecore/systems/hunrenlingdun/model/HunRenLingDunModel.h"
#include "gamecore/systems/infiniteGloves/model/InfiniteGlovesModel.h"
#include "gamecore/systems/shenbian/control/ShenBianCC.h"
#include "gamecore/systems/shenbian/model/ShenBianModel.h"
#include "gamecore/systems/shengqi/model/ShengqiModel.h"
#include "native/net/NetPacket.h"
#include "tests/support/WireBody.h"
#include "tools/devserver/DevItems.h"
#include "tools/devserver/DevSoulWeapons.h"

namespace {

using testsupport::Body;
// The one role id handed to both handle and gm, so the items a GM line grants are there for the
// requests that follow.
constexpr std::int32_t kRole = 7;

// Applies the world's answer to the client's models (bag frames and refusal
// tips left out).
void apply(const std::vector<native::Frame>& frames) {
    for (const auto& f : frames) {
        if (f.systemId == 8 || (f.systemId == 9 && f.subId == 2)) continue;
        // Each frame gets a packet of its own, so the count of unread bytes checked after the
        // switch concerns this frame's body alone.
        auto p = native::NetPacket::incoming(0, f.systemId, f.subId, f.body);
        switch (f.systemId) {
            case 17: {
                auto& m = HunRenLingDunModel::instance();
                // Subs 1 and 2 go to the shield and the others to the blade, while subs 1 and 4
                // carry base info and the rest a red point. So (17, 4) is the blade's base info
                // and (17, 2) the shield's red point.
                const int kind = f.subId <= 2 ? HunRenLingDunModel::kLingDun : HunRenLingDunModel::kHunRen;
                if (f.subId == 1 || f.subId == 4) {
                    m.OnRecieveBaseInfo(kind, p);
                } else {
                    m.OnRecieveRedPointInfo(kind, p);
                }
                break;
            }
            case 11: {
                auto& cc = ShenBianCC::instance();
                // A sub id with no branch reads nothing, so a body that isn't empty then fails the
                // check for unread bytes. The same holds for systems 145 and 26.
                if (f.subId == 1) cc.onInfo(p);
                if (f.subId == 2) cc.onLevelUp(p);
                if (f.subId == 3) cc.onChangeModel(p);
                if (f.subId == 4) cc.onEquipLevelUp(p);
                break;
            }
            case 145: {
                auto& m = ShengqiModel::instance();
                if (f.subId == 1) m.onInfo(p);
                if (f.subId == 2) m.onActivated(p);
                if (f.subId == 3) m.onFuhun(p);
                if (f.subId == 4) m.onTuteng(p);
                break;
            }
            case 26: {
                auto& m = InfiniteGlovesModel::instance();
                if (f.subId == 157) m.onSlots(p);
                if (f.subId == 158) m.onMosaic(p);
                if (f.subId == 159) m.onUpStar(p);
                if (f.subId == 160) m.onActive(p);
                break;
            }
            // FAIL returns from the function it stands in, which is why apply must return void. It
            // ends apply only; the calling test runs on.
            default: FAIL() << "unexpected (" << int(f.systemId) << ", " << int(f.subId) << ")";
        }
        EXPECT_EQ(p.remaining(), 0u) << "(" << int(f.systemId) << ", " << int(f.subId) << ") read whole";
    }
}

// The client models are singletons that outlive a test, so they are cleared before and after each
// one. The world and the bag are members and start new with every test.
class SoulWeaponsWorld : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset() {
        auto& twins = HunRenLingDunModel::instance();
        for (int kind : {HunRenLingDunModel::kHunRen, HunRenLingDunModel::kLingDun}) {
            twins.SetBaseInfo(kind, {});
            twins.SetHasRedPoint(kind, false);
        }
        ShenBianModel::instance().fini();
        ShengqiModel::instance().fini();
        InfiniteGlovesModel::instance().fini();
    }
    // Tells two outcomes apart: a request the world doesn't handle gives no answer and fails here,
    // while a refused one may be handled with no frames. An empty result from ask in a passing
    // test therefore means handled and refused.
    std::vector<native::Frame> ask(int sys, int sub, const Body& body = {}) {
        auto answer = world.handle(native::Frame{1, static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub),
                                                 body.bytes()},
                                   kRole, items);
        EXPECT_TRUE(answer);
        return answer ? answer->frames : std::vector<native::Frame>{};
    }
    devserver::DevSoulWeapons world;
    devserver::DevItems items;
};

TEST_F(SoulWeaponsWorld, TheBladeIsActivatedRefinedAndBrokenThrough) {
    auto& m = HunRenLingDunModel::instance();
    // Must come before the GM line, while the bag still lacks the activation item.
    EXPECT_TRUE(ask(17, 4).empty()) << "no activation item";
    ASSERT_TRUE(world.gm("@soul items", kRole, items));
    apply(ask(17, 4));
    EXPECT_EQ(m.GetCurGrade(HunRenLingDunModel::kHunRen), 1);
    EXPECT_TRUE(m.GetHunRenHasRedPoint()) << "the red push";
    // Twelve refinements make six stars, two requests a star. The first byte picks the action of
    // (17, 5): 2 refines, 3 breaks through.
    for (int i = 0; i < 12; ++i) apply(ask(17, 5, Body().u8(2).u8(0)));
    EXPECT_EQ(m.GetCurStarNum(HunRenLingDunModel::kHunRen), 6);
    EXPECT_TRUE(ask(17, 5, Body().u8(2).u8(0)).empty()) << "six stars need a breakthrough";
    // At six stars action 2 is refused and action 3 goes through, moving grade 1 with six stars to
    // grade 2 with none.
    apply(ask(17, 5, Body().u8(3).u8(0)));
    EXPECT_EQ(m.GetRealGrade(HunRenLingDunModel::kHunRen), 2);
    EXPECT_EQ(m.GetCurStarNum(HunRenLingDunModel::kHunRen), 0);
    apply(ask(17, 3));
    EXPECT_EQ(m.GetCurGrade(HunRenLingDunModel::kLingDun), 0) << "the shield is apart";
}

TEST_F(SoulWeaponsWorld, TransformationsArtifactsAndTheGloveRise) {
    world.gm("@soul items", kRole, items);
    apply(ask(11, 1));
    apply(ask(11, 2, Body().u8(1).u8(0)));
    apply(ask(11, 3, Body().u8(1)));
    apply(ask(11, 4, Body().u8(1).u8(2).u8(0)));
    auto& sb = ShenBianModel::instance();
    ASSERT_NE(sb.GetShenBianInfoById(1), nullptr);
    EXPECT_EQ(sb.getShenBianId(), 1);
    EXPECT_EQ(sb.GetShenBianInfoByPos(1, 2)->star, 1);
    // Transformation 3 was never activated. Its answer still passes through the client's reader,
    // which must not create an entry for it.
    apply(ask(11, 4, Body().u8(3).u8(1).u8(0)));
    EXPECT_EQ(sb.GetShenBianInfoById(3), nullptr) << "result 0 for a transformation not owned";

    apply(ask(145, 1, Body().i16(2)));
    apply(ask(145, 2, Body().i16(2)));
    apply(ask(145, 4, Body().i16(2)));
    {
        // One totem of the two that open soul binding: only the refusal's tip comes back.
        const auto refused = ask(145, 3, Body().i16(2));
        // Fatal, because the next line indexes the first frame.
        ASSERT_EQ(refused.size(), 1u) << "one totem of the two that open soul binding";
        EXPECT_EQ(std::pair(int(refused[0].systemId), int(refused[0].subId)), std::pair(9, 2));
        apply(refused);
        EXPECT_EQ(ShengqiModel::instance().getShengqiInfoById(2)->fuhunStar, 0);
    }
    // The second totem meets the condition, so the same binding request now succeeds: artifact 2,
    // activated, two totems, soul star 1.
    apply(ask(145, 4, Body().i16(2)));
    apply(ask(145, 3, Body().i16(2)));
    EXPECT_EQ(*ShengqiModel::instance().getShengqiInfoById(2), (ShengqiModel::Info{2, true, 2, 1}));

    auto& gloves = InfiniteGlovesModel::instance();
    apply(ask(26, 157));
    // Slot 0 is the glove itself and slots 1 to 6 are its holes. Equipping leaves the glove at
    // star 0; activation is refused until all six holes are filled, and then brings it to star 1.
    apply(ask(26, 158, Body().u8(0)));
    EXPECT_TRUE(ask(26, 160).empty()) << "the holes are empty";
    for (int i = 1; i <= 6; ++i) apply(ask(26, 158, Body().u8(static_cast<std::uint8_t>(i))));
    apply(ask(26, 160));
    EXPECT_EQ(gloves.getSlotData(0)->star, 1);
    apply(ask(26, 159, Body().u8(0)));
    EXPECT_EQ(gloves.getSlotData(0)->star, 2);
    // Calls handle directly, since ask would report the missing answer as a failure.
    EXPECT_FALSE(world.handle(native::Frame{1, 26, 156, {}}, kRole, items)) << "not this module's";
}

// What the save file held comes back whole, and a save file edited by hand
// or written by another version gives back only what the tables allow: an
// unknown id, a star past the top, a value of the wrong type or a stray key
// is dropped, never raised into the hall.
TEST(SoulWeaponsSaved, ComesBackWithinTheTablesBounds) {
    using Owned = std::map<int, std::pair<int, std::map<int, int>>>;  // id -> star, position -> star
    // Flattens the world's own records into plain maps, so one comparison covers every id, star
    // and position, and a stray entry shows up as well as a lost one.
    const auto owned = [](const devserver::DevSoulWeapons& w) {
        Owned out;
        for (const auto& [id, t] : w.transformations()) out[id] = {t.star, t.positions};
        return out;
    };
    {
        devserver::DevSoulWeapons played;
        devserver::DevItems bag;
        played.gm("@soul items", kRole, bag);
        // Transformation 2 is asked for twice to reach star 2, then put in use and raised at
        // position 6. The blade is activated and refined once, artifact 3 activated, and the glove
        // equipped with hole 4 filled.
        for (const auto& [sys, sub, body] : std::vector<std::tuple<int, int, Body>>{
                 {11, 2, Body().u8(2).u8(0)}, {11, 2, Body().u8(2).u8(0)}, {11, 3, Body().u8(2)},
                 {11, 4, Body().u8(2).u8(6).u8(0)}, {17, 4, Body()}, {17, 5, Body().u8(2).u8(0)},
                 {145, 2, Body().i16(3)}, {26, 158, Body().u8(0)}, {26, 158, Body().u8(4)}}) {
            // Proves only that each request was handled; whether it took effect shows in the
            // values compared after the restore.
            ASSERT_TRUE(played.handle(native::Frame{1, static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub),
                                                    body.bytes()},
                                      kRole, bag));
        }
        devserver::DevSoulWeapons again;
        // Goes through dump and parse so that the state crosses real JSON text, where map keys are
        // strings, and not just an object in memory.
        again.restore(nlohmann::json::parse(played.save().dump()));
        EXPECT_EQ(owned(again), (Owned{{2, {2, {{6, 1}}}}}));
        EXPECT_EQ(again.inUse(), 2);
        // twin(false) is the blade, activated above by (17, 4), and twin(true) the shield. One
        // refinement is worth 30 progress.
        EXPECT_EQ(again.twin(false).grade, 1);
        EXPECT_EQ(again.twin(false).progress, 30);
        EXPECT_EQ(again.gloves(), (std::map<int, int>{{0, 0}, {4, 1}}));
        // Comparing whole saves also covers what has no check of its own above.
        EXPECT_EQ(again.save(), played.save()) << "the artifacts too";
    }
    struct Case {
        const char* what;
        const char* saved;
        Owned owned;
        int inUse;
        std::map<int, int> gloves;
    };
    // Tops differ by id and by position: star 4 is dropped for transformation 1 but kept for 5,
    // whose position 3 may hold 3 while position 6 may not hold 2. A bad position is dropped alone
    // and its transformation stays. Among the gloves, 0 is valid for slot 0, as the played world
    // shows, but not for hole 1.
    const Case cases[] = {
        {"not an object", R"([1, 2])", {}, 0, {}},
        {"a star past the top", R"({"transformations": {"1": {"star": 4}}})", {}, 0, {}},
        {"an unknown id and a key that is no number",
         R"({"transformations": {"6": {"star": 1}, "1x": {"star": 1}, "0": {"star": 1}}})", {}, 0, {}},
        {"a star of the wrong type", R"({"transformations": {"2": {"star": "1"}}})", {}, 0, {}},
        {"positions past their tops or unknown",
         R"({"transformations": {"5": {"star": 4, "positions": {"6": 2, "3": 3, "7": 1, "1": 0, "2": "2"}}}})",
         {{5, {4, {{3, 3}}}}}, 0, {}},
        {"in use but not owned", R"({"inUse": 3, "transformations": {"2": {"star": 1}}})", {{2, {1, {}}}}, 0, {}},
        {"glove slots past their tops", R"({"gloves": {"0": 6, "1": 0, "2": 4, "7": 1, "3": true}})", {}, 0,
         {{2, 4}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each case, so nothing restored earlier can hide a dropped value.
        devserver::DevSoulWeapons w;
        w.restore(nlohmann::json::parse(c.saved));
        EXPECT_EQ(owned(w), c.owned);
        EXPECT_EQ(w.inUse(), c.inUse);
        EXPECT_EQ(w.gloves(), c.gloves);
    }
    devserver::DevSoulWeapons w;
    // The twins are read by place, blade first. A bad grade leaves the blade at grade 0, while the
    // shield keeps its valid grade 2 and loses only the star and the pills.
    w.restore(nlohmann::json::parse(
        R"({"twins": [{"grade": 13}, {"grade": 2, "star": 9, "pills": 3}], "artifacts": {"2": {"activated": "yes"},
            "3": {"activated": true, "totems": 9, "stars": 5}, "5": {"activated": true}}})"));
    EXPECT_EQ(w.twin(false).grade, 0) << "a grade past the table";
    EXPECT_EQ(w.twin(true).grade, 2);
    EXPECT_EQ(w.twin(true).star, 0) << "a star past six";
    EXPECT_EQ(w.twin(true).pills, 0) << "no pills below grade 7";
    const auto artifacts = w.save().at("artifacts");
    // Artifact 3 has its 9 totems set to 0, not lowered to the top, and keeps its 5 stars.
    // Artifact 2 goes because its flag is a string, and 5 goes although its flag is true.
    EXPECT_EQ(artifacts, nlohmann::json::parse(R"({"3": {"activated": true, "totems": 0, "stars": 5}})"));
}

}  // namespace
