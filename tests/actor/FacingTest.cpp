// Facing: the sectors of a bearing, the eight- and four-way facing of a
// point, the model flips, the direction suffixes by kind and the weapon
// offsets of figures that are not male.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "gamecore/entity/actor/ActorFacing.h"
#include "gamecore/entity/actor/ActorMovement.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/player/Avatar.h"
#include "gamecore/entity/player/AvatarWear.h"
#include "gamecore/systems/main/view/Joystick.h"
#include "tests/actor/ActorTest.h"

namespace actortest {
namespace {

using Facing = ActorTest;

// The map point at `degrees` clockwise from straight up, 200 px from the
// actor standing at scene (500, 500) on the fixture's map, 1024 high.
engine::Vec2 mapPointAt(double degrees) {
    const double r = degrees * std::numbers::pi / 180.0;
    const double x = 500.0 + 200.0 * std::sin(r);
    const double sceneY = 500.0 + 200.0 * std::cos(r);
    return {static_cast<float>(x), static_cast<float>(1024.0 - sceneY)};
}

// The sector edges, on the bearing itself: each sector holds its clockwise
// edge, and the smallest step past it turns to the next one.
TEST(FacingBearing, EachSectorHoldsItsClockwiseEdge) {
    struct Case {
        double degrees;
        int dir;     // 8-way code, 1 = up
        int coarse;  // 0 straight up, then 2, 4, 6, 8 by quarter
    };
    const Case cases[] = {
        {0.0, 1, 0},       {0.00004, 1, 2},   {22.5, 1, 2},  {22.50004, 2, 2},  {67.5, 2, 2},  {67.50004, 3, 2},
        {90.0, 3, 2},      {90.00004, 3, 4},  {112.5, 3, 4}, {112.50004, 4, 4}, {157.5, 4, 4}, {157.50004, 5, 4},
        {180.0, 5, 4},     {180.00004, 5, 6}, {202.5, 5, 6}, {202.50004, 6, 6}, {247.5, 6, 6}, {247.50004, 7, 6},
        {270.0, 7, 6},     {270.00004, 7, 8}, {292.5, 7, 8}, {292.50004, 8, 8}, {337.5, 8, 8}, {337.50004, 1, 8},
        {359.99996, 1, 8}, {360.0, 1, 0},     {-22.5, 8, 8}, {382.50004, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        EXPECT_EQ(Joystick::getDirByDeg(c.degrees), std::make_pair(c.dir, c.coarse));
    }
}

TEST(FacingBearing, APointAtAnEdgeInFloatCoordinatesLiesPastIt) {
    // A point 200 px away at 22.5 degrees, in float coordinates, has a
    // bearing a little above 22.5: it faces up right, as its bearing says.
    const double r = 22.5 * std::numbers::pi / 180.0;
    const engine::Vec2 from{500, 500};
    const engine::Vec2 to{static_cast<float>(500.0 + 200.0 * std::sin(r)),
                          static_cast<float>(500.0 + 200.0 * std::cos(r))};
    const auto angle = Joystick::angleOf(from, to);
    ASSERT_TRUE(angle.has_value());
    EXPECT_GT(*angle, 22.5);
    EXPECT_LT(*angle, 22.5001);
    EXPECT_EQ(Joystick::getDir(from, to), std::make_optional(std::make_pair(2, 2)));
    EXPECT_EQ(Joystick::getDir(from, from), std::nullopt);
}

TEST_F(Facing, EightAndFourWayFacingBySector) {
    struct Case {
        double degrees;
        int dir;
        int dir4;
    };
    // Points near the sector edges lie clearly on one side; the points
    // straight along an axis have exact bearings (0, 90, 180, 270).
    const Case cases[] = {
        {0.0, OBJECT_DIR::UP, OBJECT_DIR::UP_RIGHT},  // straight up: the first quarter, never -1
        {22.4, OBJECT_DIR::UP, OBJECT_DIR::UP_RIGHT},
        {22.6, OBJECT_DIR::UP_RIGHT, OBJECT_DIR::UP_RIGHT},
        {67.4, OBJECT_DIR::UP_RIGHT, OBJECT_DIR::UP_RIGHT},
        {67.6, OBJECT_DIR::RIGHT, OBJECT_DIR::UP_RIGHT},
        {90.0, OBJECT_DIR::RIGHT, OBJECT_DIR::UP_RIGHT},
        {90.1, OBJECT_DIR::RIGHT, OBJECT_DIR::DOWN_RIGHT},
        {157.4, OBJECT_DIR::DOWN_RIGHT, OBJECT_DIR::DOWN_RIGHT},
        {157.6, OBJECT_DIR::DOWN, OBJECT_DIR::DOWN_RIGHT},
        {180.0, OBJECT_DIR::DOWN, OBJECT_DIR::DOWN_RIGHT},
        {202.6, OBJECT_DIR::DOWN_LEFT, OBJECT_DIR::DOWN_LEFT},
        {270.0, OBJECT_DIR::LEFT, OBJECT_DIR::DOWN_LEFT},
        {292.6, OBJECT_DIR::UP_LEFT, OBJECT_DIR::UP_LEFT},
        {337.4, OBJECT_DIR::UP_LEFT, OBJECT_DIR::UP_LEFT},
        {337.6, OBJECT_DIR::UP, OBJECT_DIR::UP_LEFT},
    };
    auto a = actor(1, EntityConfig::TYPE_MONSTER, 500, 500);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        a->setDir(OBJECT_DIR::STOP);
        const auto p = mapPointAt(c.degrees);
        a->movement().face_to(p.x, p.y);
        EXPECT_EQ(a->getDir(), c.dir);
        EXPECT_EQ(a->facing().getDir4(), c.dir4);
    }
}

TEST_F(Facing, APointOnTheActorKeepsTheFacing) {
    auto a = actor(1, EntityConfig::TYPE_MONSTER, 500, 500);
    a->setDir(OBJECT_DIR::LEFT);
    a->movement().face_to(500, 524);  // map (500, 524) is scene (500, 500)
    EXPECT_EQ(a->getDir(), OBJECT_DIR::LEFT);
}

TEST_F(Facing, LeftFacingsMirrorTheBodyAndTheWeaponByItsScale) {
    auto player = std::static_pointer_cast<Avatar>(actor(2, EntityConfig::TYPE_AVATAR));
    auto body = giveModel(player);
    auto weapon = CsbFileAction::create(player->getModelRoot().get(), kFigure);
    player->wear().setWeaponModel(weapon, 1.2f);

    player->setDir(OBJECT_DIR::LEFT);
    EXPECT_FLOAT_EQ(body->getScaleX(), -1.0f);
    EXPECT_FLOAT_EQ(weapon->getScaleX(), -1.2f);
    player->setDir(OBJECT_DIR::DOWN);
    EXPECT_FLOAT_EQ(body->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(weapon->getScaleX(), 1.2f);
    // No direction: the flips stay as they are.
    player->setDir(OBJECT_DIR::UP_LEFT);
    player->setDir(OBJECT_DIR::STOP);
    EXPECT_FLOAT_EQ(body->getScaleX(), -1.0f);
    EXPECT_EQ(player->getDirStr(), RES_DIR_DEF::RIGHT_UP);
}

TEST_F(Facing, DirectionSuffixesByKindAndTheFourWayDefault) {
    struct Case {
        int type;
        int dir;
        int suffix;
    };
    const Case cases[] = {
        {EntityConfig::TYPE_AVATAR, OBJECT_DIR::UP, RES_DIR_DEF::UP},
        {EntityConfig::TYPE_AVATAR, OBJECT_DIR::DOWN, RES_DIR_DEF::DOWN},
        {EntityConfig::TYPE_PET, OBJECT_DIR::RIGHT, RES_DIR_DEF::RIGHT},
        {EntityConfig::TYPE_CHILD, OBJECT_DIR::DOWN_LEFT, RES_DIR_DEF::RIGHT_DOWN},
        {EntityConfig::TYPE_MONSTER, OBJECT_DIR::UP, RES_DIR_DEF::RIGHT_UP},
        {EntityConfig::TYPE_MONSTER, OBJECT_DIR::DOWN, RES_DIR_DEF::RIGHT_DOWN},
        {EntityConfig::TYPE_NPC, OBJECT_DIR::LEFT, RES_DIR_DEF::RIGHT_UP},
    };
    std::int64_t handle = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type * 100 + c.dir);
        auto a = actor(handle++, c.type);
        a->setDir(c.dir);
        EXPECT_EQ(a->getDirStr(), c.suffix);
        EXPECT_EQ(a->facing().getResDir4Str(), RES_DIR_DEF::RIGHT_UP);
        EXPECT_EQ(a->facing().getMountDir(), RES_DIR[static_cast<std::size_t>(c.dir)]);
    }
    auto rider = actor(handle, EntityConfig::TYPE_AVATAR);
    rider->setDir(OBJECT_DIR::DOWN, OBJECT_DIR::DOWN_RIGHT);
    EXPECT_EQ(rider->facing().getResDir4Str(), RES_DIR_DEF::RIGHT_DOWN);
    EXPECT_EQ(rider->facing().getMountDir(), RES_DIR_DEF::RIGHT_DOWN);
}

TEST_F(Facing, FiguresThatAreNotMaleHoldTheWeaponAtTheFacingsOffset) {
    auto female = std::static_pointer_cast<Avatar>(actor(3, EntityConfig::TYPE_AVATAR));
    female->setSex(SEX::FEMALE);
    auto male = std::static_pointer_cast<Avatar>(actor(4, EntityConfig::TYPE_AVATAR));
    male->setSex(SEX::MALE);
    for (const auto& p : {female, male}) {
        giveModel(p);
        auto weapon = CsbFileAction::create(p->getModelRoot().get(), kFigure);
        weapon->setPosition(50, 50);
        p->wear().setWeaponModel(weapon);
    }
    female->setDir(OBJECT_DIR::UP);
    EXPECT_EQ(female->getWeaponModel()->getPosition(), (engine::Vec2{-8, -1}));
    female->setDir(OBJECT_DIR::UP_LEFT);
    EXPECT_EQ(female->getWeaponModel()->getPosition(), (engine::Vec2{5, 2}));
    male->setDir(OBJECT_DIR::UP);
    EXPECT_EQ(male->getWeaponModel()->getPosition(), (engine::Vec2{50, 50}));
}

TEST_F(Facing, TheWingGoesBehindWhenTheFigureFacesDown) {
    auto player = std::static_pointer_cast<Avatar>(actor(5, EntityConfig::TYPE_AVATAR));
    auto wing = CsbFileAction::create(player->getModelRoot().get(), kFigure);
    player->wear().setWingModel(wing, 0.8f);
    player->setDir(OBJECT_DIR::UP_RIGHT);
    EXPECT_EQ(wing->getNode()->getLocalZOrder(), 5);
    EXPECT_FLOAT_EQ(wing->getScaleX(), 0.8f);
    player->setDir(OBJECT_DIR::DOWN_LEFT);
    EXPECT_EQ(wing->getNode()->getLocalZOrder(), -1);
    EXPECT_FLOAT_EQ(wing->getScaleX(), -0.8f);
}

}  // namespace
}  // namespace actortest
