// The god-equipment tables (the shipped development rows) and the model: the
// records the loopback game-server peer sends, the requests read there byte
// for byte, malformed and out-of-range records, the reset on leaving the
// scene and the hand-over to another role.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gamecore/systems/godequip/config/GodEquipConfig.h"
#include "gamecore/systems/godequip/model/GodEquipModel.h"
#include "gamecore/systems/login/model/RoleModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "native/system/SystemHelpers.h"
#include "tests/control/ControlTest.h"

namespace {

using testsupport::Body;
using testsupport::SentFrame;

// ---- tables ----

TEST(GodEquipTables, LevelTextsFollowTheirStageSizes) {
    // litStars is the number of stars lit within the current stage, and it matches the star digit
    // at the end of the huancai text.
    struct Case {
        int level;
        const char* fumo;
        const char* fumoStage;
        const char* huancai;
        int litStars;
    };
    // An enchant stage has 12 levels and a star stage has 8, both counted from level 1. Level 13
    // gives (13-1)/12+1 = 2 and (13-1)%12+1 = 1, so "2阶1段"; as stars it gives 12/8+1 = 2 and
    // 12%8+1 = 5, so "2阶5星". The cases sit on both sides of each stage change. Level 0 is special:
    // the enchant texts say not activated, while the star text still names stage 1.
    const Case cases[] = {
        {0, "未激活", "未激活", "1阶0星", 0},   {1, "1阶1段", "一阶", "1阶1星", 1},
        {8, "1阶8段", "一阶", "1阶8星", 8},     {9, "1阶9段", "一阶", "2阶1星", 1},
        {12, "1阶12段", "一阶", "2阶4星", 4},   {13, "2阶1段", "二阶", "2阶5星", 5},
        {16, "2阶4段", "二阶", "2阶8星", 8},    {17, "2阶5段", "二阶", "3阶1星", 1},
        {24, "2阶12段", "二阶", "3阶8星", 8},   {25, "3阶1段", "三阶", "4阶1星", 1},
        {121, "11阶1段", "十一阶", "16阶1星", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GodEquipConfig::getFumoTransformLv(c.level), c.fumo) << c.level;
        EXPECT_EQ(GodEquipConfig::getFumoStageTransformLv(c.level), c.fumoStage) << c.level;
        EXPECT_EQ(GodEquipConfig::getHuancaiTransformLv(c.level), c.huancai) << c.level;
        EXPECT_EQ(GodEquipConfig::getHuancaiStarTransformLv(c.level), c.litStars) << c.level;
    }
    // Past the numerals the stage shows its digits.
    EXPECT_EQ(GodEquipConfig::getFumoStageTransformLv(12 * 100 + 1), "101阶");
}

// Pins the edges of the lookups: positions run from 0 to 9, enchant levels end at 24 and star
// levels at 16. A key outside the table gives a null row.
TEST(GodEquipTables, EnchantAndStarColourRowsAndTheirTops) {
    const auto* first = GodEquipConfig::getFumoInfoByPosAndLv(0, 1);
    ASSERT_NE(first, nullptr);
    // Attributes are {type, value} pairs compared as a vector, so their order in the row counts as
    // well as their values.
    EXPECT_EQ(first->attrs, (std::vector<AttrEntry>{{3, 3340}, {7, 167}, {5, 500}}));
    EXPECT_EQ(first->consumeId, 39008);
    EXPECT_EQ(first->expUpLimit, 10);
    EXPECT_EQ(GodEquipConfig::getFumoInfoByPosAndLv(0, 2)->expUpLimit, 20);
    EXPECT_EQ(GodEquipConfig::getFumoInfoByPosAndLv(10, 1), nullptr) << "no position 10";
    EXPECT_EQ(GodEquipConfig::getFumoInfoByPosAndLv(0, 25), nullptr) << "past the top";

    // The top test is "at or above the last level", so 30 is at the top too, although no row
    // exists for it.
    EXPECT_FALSE(GodEquipConfig::isFumoMax(0, 23));
    EXPECT_TRUE(GodEquipConfig::isFumoMax(0, 24));
    EXPECT_TRUE(GodEquipConfig::isFumoMax(0, 30));
    EXPECT_FALSE(GodEquipConfig::isFumoMax(10, 99)) << "a position the table lacks is never at the top";
    EXPECT_EQ(GodEquipConfig::getFumoStagePosAllCfg().size(), 10u);
    ASSERT_FALSE(GodEquipConfig::getFumoStageAttAllCfg().empty());
    // A suit stage carries one required level per position, hence ten.
    EXPECT_EQ(GodEquipConfig::getFumoStageAttAllCfg().front().requireLevels.size(), 10u);

    const auto* star1 = GodEquipConfig::getHuancaiInfoByPosAndStar(3, 1);
    ASSERT_NE(star1, nullptr);
    EXPECT_EQ(star1->attrs, (std::vector<AttrEntry>{{45, 0}, {5, 1341}, {9, 268}}));
    EXPECT_EQ(star1->itemId, 51112);
    EXPECT_EQ(star1->count, 5);
    // Star 0 has a row of its own, so a position without stars can still be looked up.
    EXPECT_EQ(GodEquipConfig::getHuancaiInfoByPosAndStar(3, 0)->tips, 0);
    EXPECT_EQ(star1->tips, 1);
    EXPECT_TRUE(GodEquipConfig::isHuancaiMax(3, 16));
    EXPECT_FALSE(GodEquipConfig::isHuancaiMax(3, 15));
}

// Slot types and levels count from 1 here, unlike the enchant positions, which start at 0.
TEST(GodEquipTables, SoulFusionLevelsQualitiesAndCosts) {
    ASSERT_NE(GodEquipConfig::getBuWeiConf(1), nullptr);
    EXPECT_EQ(GodEquipConfig::getBuWeiConf(11), nullptr);
    EXPECT_EQ(*GodEquipConfig::getAttrConf(1, 1), (std::vector<AttrEntry>{{5, 7500}, {81, 300}, {82, 5000}}));
    EXPECT_EQ(*GodEquipConfig::getAttrConf(1, 2), (std::vector<AttrEntry>{{5, 15000}, {81, 300}, {82, 6500}}));
    EXPECT_EQ(GodEquipConfig::getAttrConf(1, 0), nullptr) << "level 0 has no row";
    const auto* cost = GodEquipConfig::getRongHunLevel(1, 1);
    ASSERT_NE(cost, nullptr);
    // A cost line pairs a count with a list of item ids. The size is asserted first because the
    // checks below index both lines.
    ASSERT_EQ(cost->consume.size(), 2u);
    EXPECT_EQ(cost->consume[0].count, 8);
    EXPECT_EQ(cost->consume[0].ids.front(), 50034);
    EXPECT_EQ(cost->consume[1].count, 10);
    EXPECT_EQ(cost->consume[1].ids.front(), 39100);
    // Slot type 1 has 109 rows, so level 108 can still rise and 109 cannot.
    EXPECT_FALSE(GodEquipConfig::getIsMaxLevel(1, 108));
    EXPECT_TRUE(GodEquipConfig::getIsMaxLevel(1, 109)) << "the top is the number of rows";
    EXPECT_EQ(GodEquipConfig::getRongHunMinLevel(), 130);
    EXPECT_EQ(GodEquipConfig::getRongHunMinQuality(), 4);

    // The lookup searches the list it is handed, not a table: type 81 finds the entry with value
    // 2, and a type missing from the list gives null.
    const std::vector<AttrEntry> attrs{{5, 1}, {81, 2}};
    ASSERT_NE(GodEquipConfig::getNextLevelByType(attrs, 81), nullptr);
    EXPECT_EQ(GodEquipConfig::getNextLevelByType(attrs, 81)->value, 2);
    EXPECT_EQ(GodEquipConfig::getNextLevelByType(attrs, 7), nullptr);

    struct Quality {
        int level;
        const char* name;
        std::optional<int> colour;
    };
    // Levels below 10 and above 109 have no quality, which shows as an empty name together with an
    // empty optional. Name and colour must change at the same levels, so both are checked for each
    // case.
    for (const Quality& q : {Quality{5, "", std::nullopt}, Quality{9, "", std::nullopt}, Quality{10, "凡品", 1},
                             Quality{35, "灵品", 2}, Quality{109, "满品", 3}, Quality{110, "", std::nullopt}}) {
        EXPECT_EQ(GodEquipConfig::getQualityNameByLevel(q.level), q.name) << q.level;
        EXPECT_EQ(GodEquipConfig::getQualityColorByLevel(q.level), q.colour) << q.level;
    }
}

// Slot types and holes both count from 1, and an unknown pair gives an empty optional rather than
// 0, so callers can tell "no such hole" from a value.
TEST(GodEquipTables, StoneHolesAndTheMergedLevelAttributes) {
    EXPECT_EQ(GodEquipConfig::getHoleConf(1, 1), 1);
    EXPECT_EQ(GodEquipConfig::getHoleConf(1, 5), 1);
    EXPECT_EQ(GodEquipConfig::getHoleConf(2, 3), 2);
    EXPECT_EQ(GodEquipConfig::getHoleConf(3, 3), 2);
    EXPECT_EQ(GodEquipConfig::getHoleConf(1, 6), std::nullopt) << "no sixth hole";
    EXPECT_EQ(GodEquipConfig::getHoleConf(11, 1), std::nullopt) << "no slot type 11";
    EXPECT_EQ(GodEquipConfig::getHoleCount(1), 5);
    ASSERT_NE(GodEquipConfig::getStoneConfByType(1), nullptr);
    EXPECT_EQ(GodEquipConfig::getStoneConfByType(99), nullptr);

    // Level 2 lists type 3 in both entries: one sum; the gem rate bonus 86 only for the tooltip.
    const auto page = GodEquipConfig::getLevelAllConf(1, 2);
    // The page list and the tooltip list come from the same level. Type 86 stands between 3 and 5
    // in the tooltip list, so these comparisons fix the order as well as the sums.
    ASSERT_TRUE(page);
    EXPECT_EQ(*page, (std::vector<AttrEntry>{{3, 2400}, {5, 800}}));
    const auto tips = GodEquipConfig::getTipsLevelAllConf(1, 2);
    ASSERT_TRUE(tips);
    EXPECT_EQ(*tips, (std::vector<AttrEntry>{{3, 2400}, {86, 100}, {5, 800}}));
    EXPECT_FALSE(GodEquipConfig::getLevelAllConf(1, 10)) << "past the top";
    EXPECT_FALSE(GodEquipConfig::getLevelConf(12, 1));
}

// ---- model ----

class GodEquip : public controltest::ControlTest {
protected:
    // The model and the notices are shared by the whole process, so records left by an earlier
    // test would show up here without the reset. The log capture starts last and so leaves out
    // whatever the set-up itself logs.
    void SetUp() override {
        ControlTest::SetUp();
        GodEquipModel::instance().reset();
        CenterNotice::clearAll();
        log = std::make_unique<native::ScopedLogCapture>();
    }
    // Ends the capture before the connection is torn down, and empties the model so that the next
    // test finds no records.
    void TearDown() override {
        log.reset();
        GodEquipModel::instance().reset();
        ControlTest::TearDown();
    }
    static GodEquipModel& model() { return GodEquipModel::instance(); }
    // True once a handler of system 7 has failed on a message. The capture runs for the whole
    // test, so a check that nothing failed has to come before the first malformed message.
    bool banner() const { return log->contains("PacketDispatcher Error Begin--sid=7"); }

    // (7, 48): {pos, level, exp}...
    static Body enchantList(const std::vector<GodEquipModel::FumoInfo>& records) {
        // The body is a signed one-byte count, then five bytes a record: i8 position, i16 level,
        // i16 exp. The signed position lets a test send -1.
        Body b;
        b.i8(static_cast<std::int8_t>(records.size()));
        for (const auto& r : records) {
            b.i8(static_cast<std::int8_t>(r.pos)).i16(static_cast<std::int16_t>(r.fumoLv)).i16(static_cast<std::int16_t>(r.exp));
        }
        return b;
    }

    std::unique_ptr<native::ScopedLogCapture> log;
};

// (7, 48) carries the full set, so positions it leaves out are dropped; (7, 49) carries one record
// without a count and touches only that position.
TEST_F(GodEquip, EnchantListsReplaceWholeAndResultsReplaceOnePosition) {
    deliver(7, 48, enchantList({{2, 5, 1}, {3, 7, 4}, {2, 6, 2}}));
    ASSERT_NE(model().getFumoInfoByPos(2), nullptr);
    EXPECT_EQ(*model().getFumoInfoByPos(2), (GodEquipModel::FumoInfo{2, 6, 2})) << "the later record of a position wins";
    EXPECT_EQ(model().getFumoInfoByPos(3)->fumoLv, 7);

    deliver(7, 49, Body().i8(3).i16(8).i16(0));
    EXPECT_EQ(*model().getFumoInfoByPos(3), (GodEquipModel::FumoInfo{3, 8, 0}));
    EXPECT_EQ(model().getFumoInfoByPos(2)->fumoLv, 6) << "the other positions stay";

    // A count of 0 is a valid list and clears every position.
    deliver(7, 48, enchantList({}));
    for (int pos = 0; pos < 10; ++pos) EXPECT_EQ(model().getFumoInfoByPos(pos), nullptr) << pos;
}

TEST_F(GodEquip, StarColourResultsToastOnSuccessOnlyAndChangeNoRecord) {
    // After the count each record is an i8 position and a u8 star. Read as signed, 200 would come
    // out as -56.
    deliver(7, 50, Body().i8(2).i8(0).u8(3).i8(9).u8(200));
    EXPECT_EQ(model().getHuancaiInfoByPos(0)->star, 3);
    EXPECT_EQ(model().getHuancaiInfoByPos(9)->star, 200) << "the star is unsigned";

    // The second byte is the result: 1 shows no notice, 0 is success and shows one.
    deliver(7, 51, Body().i8(0).i8(1));
    EXPECT_TRUE(CenterNotice::shown().empty());
    deliver(7, 51, Body().i8(0).i8(0));
    ASSERT_EQ(CenterNotice::shown().size(), 1u);
    EXPECT_EQ(CenterNotice::shown().front(), "升星成功");
    EXPECT_EQ(model().getHuancaiInfoByPos(0)->star, 3) << "only (7, 50) changes the records";
}

// Compares what the scene reset drops (soul fusion and xuanjing) with what it keeps (enchant).
TEST_F(GodEquip, SoulFusionAndXuanjingListsAndTheResetOnLeavingTheScene) {
    EXPECT_FALSE(model().hasRongHunData());
    EXPECT_EQ(model().getRongHunDataByType(1), nullptr);
    // Two records of u8 type and i32 level. Level 0 for type 10 is still a record, so its lookup
    // gives a row and not null.
    deliver(7, 53, Body().u8(2).u8(1).i32(19).u8(10).i32(0));
    ASSERT_NE(model().getRongHunDataByType(1), nullptr);
    EXPECT_EQ(model().getRongHunDataByType(1)->level, 19);
    EXPECT_EQ(model().getRongHunDataByType(10)->level, 0);

    // One position: position 1, level 3, then two stones as i8 hole and i32 item id. Hole 4 comes
    // with id 0 and is kept in the list as sent.
    deliver(7, 66, Body().i8(1).i8(1).i16(3).i8(2).i8(1).i32(52001).i8(4).i32(0));
    const auto* xj = model().getXuanJingDataByPos(1);
    ASSERT_NE(xj, nullptr);
    EXPECT_EQ(xj->level, 3);
    EXPECT_EQ(xj->stone, (std::vector<GodEquipModel::Stone>{{1, 52001}, {4, 0}}));

    deliver(7, 48, enchantList({{0, 4, 1}}));
    model().fini();
    EXPECT_EQ(model().getRongHunDataByType(1), nullptr);
    EXPECT_EQ(model().getXuanJingDataByPos(1), nullptr);
    ASSERT_NE(model().getFumoInfoByPos(0), nullptr) << "enchant stays across the scene reset";
    EXPECT_EQ(model().getFumoInfoByPos(0)->fumoLv, 4);
}

TEST_F(GodEquip, AnotherRoleEnteringDropsTheLastRolesEnchantAndStarColour) {
    // Names the current role before any record arrives, so that the later entries have a role to
    // be compared with.
    RoleModel::instance().requestEnterGame(5001);
    deliver(7, 48, enchantList({{0, 4, 1}}));
    deliver(7, 50, Body().i8(1).i8(0).u8(2));
    // The scene reset keeps enchant and star colour, so what drops them below is the change of
    // role id, not this call.
    model().fini();
    RoleModel::instance().requestEnterGame(5001);
    EXPECT_NE(model().getFumoInfoByPos(0), nullptr) << "the same role again keeps them";
    RoleModel::instance().requestEnterGame(5002);
    EXPECT_EQ(model().getFumoInfoByPos(0), nullptr);
    EXPECT_EQ(model().getHuancaiInfoByPos(0), nullptr);
}

TEST_F(GodEquip, OutOfRangeRecordsAreSkippedAndShortMessagesChangeNothing) {
    // Position 1 is stored, while 10 and -1 are each skipped without failing the rest of the
    // message.
    deliver(7, 48, enchantList({{1, 2, 0}, {10, 3, 0}, {-1, 3, 0}}));
    EXPECT_NE(model().getFumoInfoByPos(1), nullptr);
    EXPECT_TRUE(log->contains("position 10 outside 0..9"));
    deliver(7, 49, Body().i8(12).i16(1).i16(1));
    EXPECT_EQ(model().getFumoInfoByPos(12), nullptr);
    // Type 0 is skipped, yet its level must still be read off the body; otherwise the record of
    // type 3 behind it would start at the wrong byte.
    deliver(7, 53, Body().u8(2).u8(0).i32(5).u8(3).i32(6));
    EXPECT_EQ(model().getRongHunDataByType(0), nullptr);
    EXPECT_EQ(model().getRongHunDataByType(3)->level, 6);
    // Hole 6 is past the five holes, so only the stone in hole 2 stays. The position itself is
    // kept.
    deliver(7, 66, Body().i8(1).i8(2).i16(1).i8(2).i8(6).i32(52002).i8(2).i32(52002));
    EXPECT_EQ(model().getXuanJingDataByPos(2)->stone, (std::vector<GodEquipModel::Stone>{{2, 52002}}));
    // Skipping a bad record is not a failed message, so no error banner has appeared yet.
    EXPECT_FALSE(banner());

    // A list that promises two records and carries one: reported, nothing replaced.
    deliver(7, 48, Body().i8(2).i8(5).i16(9).i16(0));
    EXPECT_TRUE(banner());
    // Position 1 still comes from the first list: the stored records are replaced only after the
    // whole body has been read.
    EXPECT_NE(model().getFumoInfoByPos(1), nullptr);
    EXPECT_EQ(model().getFumoInfoByPos(5), nullptr);
    // The same rule one level deeper: the stone count says 1, but the body ends after the hole
    // byte, before the item id.
    deliver(7, 66, Body().i8(1).i8(3).i16(1).i8(1).i8(1));
    EXPECT_EQ(model().getXuanJingDataByPos(3), nullptr);
    EXPECT_NE(model().getXuanJingDataByPos(2), nullptr);
}

TEST_F(GodEquip, RequestsAreByteExactAndChangeNothingLocally) {
    // Drops the frames sent so far, because the comparison below expects exactly these six, in
    // this order.
    forget();
    model().requestFumoUpStage(3);
    model().requestHuancaiStarUp(9);
    model().requestRongHunAllInfo();
    model().requestRongHunUpLevel(10);
    model().requestXuanJingAllInfo();
    model().requestXiangQian(2, 5, 52002);
    // Enchant, star and stone positions go out as i8, the soul fusion type as u8 and the stone id
    // as i32. The two requests for full lists have an empty body.
    const std::vector<SentFrame> want{
        {7, 49, Body().i8(3)},
        {7, 51, Body().i8(9)},
        {7, 53, {}},
        {7, 54, Body().u8(10)},
        {7, 66, {}},
        {7, 67, Body().i8(2).i8(5).i32(52002)},
    };
    EXPECT_EQ(capture->sent(), want);
    // A request stores nothing by itself; a record appears only when the server answers.
    EXPECT_EQ(model().getFumoInfoByPos(3), nullptr);
}

TEST_F(GodEquip, SuitTestAndTheStoneAHoleTakes) {
    // With no requirements nothing can fail, so the empty list counts as met.
    EXPECT_TRUE(model().isStageAttActivite({}));
    deliver(7, 48, enchantList({{0, 12, 0}, {1, 11, 0}}));
    // Each pair is {position, least level}, and every pair must hold. Position 0 at 12 meets 12,
    // position 1 at 11 misses it, and a position without a record misses even level 1.
    EXPECT_TRUE(model().isStageAttActivite({{0, 12}}));
    EXPECT_FALSE(model().isStageAttActivite({{0, 12}, {1, 12}})) << "position 1 is below";
    EXPECT_FALSE(model().isStageAttActivite({{2, 1}})) << "no record at position 2";

    // Gives the stone's item id with the number held in the bag. An empty bag still names the
    // stone, with count 0; only a hole that does not exist gives no value.
    const auto stone = model().getXuanJingCanUpItemId(2, 1);
    ASSERT_TRUE(stone);
    EXPECT_EQ(stone->first, 52002);
    EXPECT_EQ(stone->second, 0) << "none in the bag";
    EXPECT_FALSE(model().getXuanJingCanUpItemId(2, 6));
}

}  // namespace
