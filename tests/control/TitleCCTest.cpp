// The head-mark controller against the loopback game-server peer: the mark
// registry kept in step with the full list and single changes (entities in
// and out of view, marks lost, one record per handle), the marks shown on
// entities in view and on entities created later, the identity-hiding
// dungeon's box marks and follow position, and malformed lists.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "gamecore/config/EntityConfig.h"
#include "gamecore/control/TitleCC.h"
#include "gamecore/entity/actor/ActorBuffs.h"
#include "outside/ZhenXianZhiLuModel.h"
#include "tests/control/ControlTest.h"

namespace controltest {
namespace {

struct Mark {
    std::int64_t handle;
    std::int8_t kind;
    std::int8_t number;
    std::string text;
    std::int32_t time;
};

Body& mark(Body& b, const Mark& m) {
    return b.i64(m.handle).i8(m.kind).i8(m.number).str(m.text).i32(m.time);
}

Body allMarks(const std::vector<Mark>& marks) {
    Body b;
    b.i32(static_cast<std::int32_t>(marks.size()));
    for (const Mark& m : marks) mark(b, m);
    return b;
}

Body oneMark(const Mark& m) {
    Body b;
    return mark(b, m);
}

class HeadMarks : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        ZhenXianZhiLuModel::instance().fini();
        heroFigure(0, 500);
    }
    void TearDown() override {
        ZhenXianZhiLuModel::instance().fini();
        ControlTest::TearDown();
    }

    static std::optional<EntityManager::TitleInfo> recordOf(std::int64_t handle) {
        return registry().getTitleInfoByHandle(handle);
    }
    static const std::vector<std::int64_t>& boxes() { return ZhenXianZhiLuModel::instance().getBoxHandles(); }
    // The entity gone from view and come back.
    std::shared_ptr<Actor> recreate(std::int64_t handle) {
        registry().destroy_entity(handle);
        return figure(handle, EntityConfig::TYPE_MONSTER, 300, 500);
    }
};

TEST_F(HeadMarks, TheFullListReplacesTheRegistryAndALostMarkLeavesNoRecord) {
    auto inView = figure(501, EntityConfig::TYPE_MONSTER, 300, 500);
    registry().setTitleInfoByHandle(700, EntityManager::TitleInfo{700, 1, Value("old")});

    deliver(184, 1,
            allMarks({
                {501, 0, 1, "ignored for an image", 30},
                {600, 1, 9, "护送", 30},
                {602, 1, 0, "first", 30},
                {602, 1, 0, "first", 0},  // the same entity loses it later in the list
            }));

    EXPECT_FALSE(recordOf(700).has_value()) << "the list replaces the whole registry";
    ASSERT_TRUE(recordOf(501).has_value());
    EXPECT_EQ(recordOf(501)->readType, 0);
    EXPECT_EQ(recordOf(501)->titleType.asInt(), 1);
    ASSERT_TRUE(recordOf(600).has_value());
    EXPECT_EQ(recordOf(600)->titleType.asString(), "护送");
    EXPECT_FALSE(recordOf(602).has_value());
    EXPECT_NE(inView->buffs().getTitleSprite(), nullptr) << "image mark 1 shows its picture";
    EXPECT_EQ(boxes(), (std::vector<std::int64_t>{501}));

    auto later = figure(602, EntityConfig::TYPE_MONSTER, 300, 500);
    EXPECT_FALSE(later->buffs().getHeadMark().has_value());
    EXPECT_EQ(later->buffs().getTitleLabel(), nullptr);
    auto escorted = figure(600, EntityConfig::TYPE_MONSTER, 300, 500);
    ASSERT_NE(escorted->buffs().getTitleLabel(), nullptr);
    EXPECT_EQ(escorted->buffs().getTitleLabel()->getString(), "护送");
    EXPECT_EQ(errorBanners(184), 0u);
}

TEST_F(HeadMarks, OneChangeEditsTheRecordOfItsHandleInViewOrNot) {
    // Lost out of view: the record goes; the entity comes without the mark.
    registry().setTitleInfoByHandle(610, EntityManager::TitleInfo{610, 1, Value("旧")});
    deliver(184, 2, oneMark({610, 1, 0, "旧", -1}));
    EXPECT_FALSE(recordOf(610).has_value());
    EXPECT_FALSE(figure(610, EntityConfig::TYPE_MONSTER)->buffs().getHeadMark().has_value());

    // Losing a text mark clears the image-mark record of the handle too.
    registry().setTitleInfoByHandle(611, EntityManager::TitleInfo{611, 0, Value(1)});
    deliver(184, 2, oneMark({611, 1, 0, "x", 0}));
    EXPECT_FALSE(recordOf(611).has_value());

    // Image mark 1 gained out of view reaches the dungeon model and is recorded.
    deliver(184, 2, oneMark({612, 0, 1, "", 5}));
    EXPECT_EQ(boxes(), (std::vector<std::int64_t>{612}));
    ASSERT_TRUE(recordOf(612).has_value());
    EXPECT_NE(figure(612, EntityConfig::TYPE_MONSTER)->buffs().getTitleSprite(), nullptr);

    // Image mark 2 in view: no picture, but the record stays and is given again.
    auto seen = figure(613, EntityConfig::TYPE_MONSTER, 300, 500);
    deliver(184, 2, oneMark({613, 0, 2, "", 5}));
    EXPECT_EQ(seen->buffs().getTitleSprite(), nullptr);
    ASSERT_TRUE(recordOf(613).has_value());
    EXPECT_EQ(boxes().size(), 1u) << "only mark 1 concerns the dungeon";
    auto again = recreate(613);
    ASSERT_TRUE(again->buffs().getHeadMark().has_value());
    EXPECT_EQ(again->buffs().getHeadMark()->readType, 0);
    EXPECT_EQ(again->buffs().getTitleSprite(), nullptr);

    // A text mark in view comes and goes with its entity's record.
    auto talker = figure(614, EntityConfig::TYPE_MONSTER, 300, 500);
    deliver(184, 2, oneMark({614, 1, 0, "首领", 5}));
    ASSERT_NE(talker->buffs().getTitleLabel(), nullptr);
    deliver(184, 2, oneMark({614, 1, 0, "首领", 0}));
    EXPECT_EQ(talker->buffs().getTitleLabel(), nullptr);
    EXPECT_FALSE(recordOf(614).has_value());
}

TEST_F(HeadMarks, TheFollowRequestAndItsAnswerReachTheDungeonModel) {
    capture->clearSent();
    const std::int64_t far = (std::int64_t{1} << 60) + 3;
    TitleCC::instance().findEntityPos(far);
    std::vector<SentFrame> sent;
    for (auto& f : capture->sent()) {
        if (f.sys == 184) sent.push_back(f);
    }
    EXPECT_EQ(sent, (std::vector<SentFrame>{{184, 3, Body().i64(far)}}));

    deliver(184, 3, Body().i16(-20).i16(1500).i16(1001));
    EXPECT_EQ(ZhenXianZhiLuModel::instance().getArrowTarget(), (std::pair{-20, 1500}));
}

TEST_F(HeadMarks, TheAngleOfAVectorRunsFromMinus180To180) {
    struct Case {
        double x2, y2, degrees;
    };
    const Case cases[] = {{10, 0, 0}, {0, 10, 90}, {-10, 0, 180}, {0, -10, -90}, {5, 5, 45}, {-5, -5, -135}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x2) + "," + std::to_string(c.y2));
        EXPECT_NEAR(getAngle(100, 200, 100 + c.x2, 200 + c.y2), c.degrees, 1e-9);
    }
}

TEST_F(HeadMarks, AListAnnouncingMoreMarksThanItsBytesFailsAloneAndKeepsTheRegistry) {
    registry().setTitleInfoByHandle(620, EntityManager::TitleInfo{620, 1, Value("kept")});
    Body forged;
    forged.i32(0x7fffffff);
    mark(forged, {621, 1, 0, "a", 5});
    deliver(184, 1, forged);
    // A list cut inside its second entry.
    Body cut = allMarks({{622, 1, 0, "b", 5}, {623, 1, 0, "c", 5}});
    std::vector<std::uint8_t> bytes = cut;
    bytes.resize(bytes.size() - 3);
    deliver(184, 1, bytes);

    EXPECT_EQ(errorBanners(184), 2u);
    EXPECT_TRUE(recordOf(620).has_value()) << "a failed list replaces nothing";
    EXPECT_FALSE(recordOf(621).has_value());
    EXPECT_FALSE(recordOf(622).has_value());

    deliver(184, 2, oneMark({624, 1, 0, "d", 5}));
    EXPECT_TRUE(recordOf(624).has_value()) << "play goes on";
}

}  // namespace
}  // namespace controltest
