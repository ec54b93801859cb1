// Over a player figure's head: the name colour and its triggers, the sect
// line, the titles and the boss-killer mark; and the attribute accessors and
// the normal-attack combo.
#include <gtest/gtest.h>

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "tests/player/PlayerTest.h"
#include "gamecore/entity/player/AvatarNames.h"

namespace playertest {
namespace {

// The two colours updateNameColor() gives: red for a player the hero may attack, blue for one he
// may not.
constexpr engine::Color4B kRed{255, 0, 0, 255};
constexpr engine::Color4B kBlue{7, 179, 251, 255};

class Names : public PlayerTest {
protected:
    // Sets only hp and the name, so level, team, sect, camp and mode are still without a value.
    // The first setter call in a test therefore gives a first value, which matters for
    // recolouring.
    std::shared_ptr<Avatar> named(std::int64_t handle, int type = EntityConfig::TYPE_AVATAR) {
        auto p = player(handle, type);
        p->setName("李四");
        p->onCreateFinish();
        return p;
    }

    // Dereferences the label unchecked, so pass a figure that has one, such as named() makes.
    static engine::Color4B colour(const Avatar& p) { return p.getNameLabel()->getTextColor(); }
};

TEST_F(Names, WhetherTheHeroMayAttackAPlayer) {
    struct Case {
        const char* what;
        int heroMode;
        int type;
        int level;
        std::int64_t team, heroTeam, guild, heroGuild;
        int mode;
        int camp, heroCamp;
        bool attackable;
    };
    constexpr int free = tagFreePkMode::fpFree;
    constexpr int avatar = EntityConfig::TYPE_AVATAR;
    constexpr int mirror = EntityConfig::TYPE_MIRROR;
    // The third row is the base: level 60, hero in free mode, and team, sect and camp all
    // different. The other rows change little from it. Team 0 on both sides counts as no team, a
    // mirror is exempt from the level limit, and camp mode looks at the camp alone: equal team 3
    // and equal sect 5 still leave the player attackable.
    const Case cases[] = {
        {"level 49 in free mode", free, avatar, 49, 3, 4, 5, 6, free, 1, 2, false},
        {"a level 49 mirror", free, mirror, 49, 3, 4, 5, 6, free, 1, 2, true},
        {"level 60 in free mode", free, avatar, 60, 3, 4, 5, 6, free, 1, 2, true},
        {"same team", free, avatar, 60, 3, 3, 5, 6, free, 1, 2, false},
        {"both teams 0", free, avatar, 60, 0, 0, 5, 6, free, 1, 2, true},
        {"same sect", free, avatar, 60, 3, 4, 5, 5, free, 1, 2, false},
        {"hero at peace", tagFreePkMode::fpPeaceful, avatar, 60, 3, 4, 5, 6, free, 1, 2, false},
        {"sect mode, other at peace", tagFreePkMode::fpGuild, avatar, 60, 3, 4, 5, 6, tagFreePkMode::fpPeaceful, 1, 2,
         false},
        {"sect mode, other in sect mode", tagFreePkMode::fpGuild, avatar, 60, 3, 4, 5, 6, tagFreePkMode::fpGuild, 1, 2,
         true},
        {"camp mode, same team, other camp", tagFreePkMode::fpTCW, avatar, 60, 3, 3, 5, 5, free, 1, 2, true},
        {"camp mode, same camp", tagFreePkMode::fpTCW, avatar, 60, 3, 4, 5, 6, free, 2, 2, false},
    };
    // The this-> is needed because the new variable already hides the method of the same name
    // inside its own initialiser.
    auto hero = this->hero();
    std::int64_t handle = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        hero->setPKMode(c.heroMode);
        hero->setTeamId(c.heroTeam);
        hero->setGuildId(c.heroGuild);
        hero->setFubenCamp(c.heroCamp);
        // A new handle gives every row a fresh figure, so no earlier value carries over. The hero
        // is shared, so each row sets all four of his values again.
        auto p = named(handle++, c.type);
        p->setLevel(c.level);
        p->setTeamId(c.team);
        p->setGuildId(c.guild);
        p->setPKMode(c.mode);
        p->setFubenCamp(c.camp);
        // The setters above gave first values, which do not recolour, so the rule has to be
        // applied by hand before the label is read.
        p->updateNameColor();
        EXPECT_EQ(p->canAttackPlayer(), c.attackable);
        EXPECT_EQ(colour(*p), c.attackable ? kRed : kBlue);
    }
}

TEST_F(Names, AChangedValueRecoloursButAFirstValueDoesNot) {
    auto hero = this->hero();
    hero->setPKMode(tagFreePkMode::fpFree);
    auto p = named(1);
    // The label's starting colour is saved and compared later, so the test does not depend on
    // which colour that is.
    const auto white = colour(*p);
    p->setLevel(60);
    p->setPKMode(tagFreePkMode::fpPeaceful);
    p->setTeamId(3);
    p->setGuildId(4);
    p->setFubenCamp(1);
    p->setGuildName("A");
    EXPECT_EQ(colour(*p), white);
    // "B" replaces "A", so this is the first real change and the rule runs: level 60, a hero in
    // free mode and no shared team give red.
    p->setGuildName("B");
    EXPECT_EQ(colour(*p), kRed);
    // From here the rule would answer no, as both are in team 3, but the label still shows the old
    // red until a value of the player itself changes.
    hero->setTeamId(3);
    p->setTeamId(3);  // unchanged: no recolour
    EXPECT_EQ(colour(*p), kRed);
    p->setLevel(40);
    EXPECT_EQ(colour(*p), kBlue);
    // Level 70 is above the limit, so only the shared team can keep the name blue here.
    p->setLevel(70);
    EXPECT_EQ(colour(*p), kBlue);  // same team now
    // With the hero in team 9 the rule allows the attack again. The player's own sect mode does
    // not matter to a hero in free mode.
    hero->setTeamId(9);
    p->setPKMode(tagFreePkMode::fpGuild);
    EXPECT_TRUE(p->canAttackPlayer());
    // The hero's own name is never coloured by the rule.
    hero->setName("我");
    hero->onCreateFinish();
    const auto heroColour = colour(*hero);
    hero->updateNameColor();
    EXPECT_EQ(colour(*hero), heroColour);
}

TEST_F(Names, TheRegistryRecoloursEveryOtherPlayer) {
    auto hero = this->hero();
    hero->setPKMode(tagFreePkMode::fpFree);
    auto a = named(1);
    auto b = named(2, EntityConfig::TYPE_MIRROR);
    a->setLevel(60);
    b->setLevel(60);
    // Levels 60 are first values and painted nothing, so the red below comes from this pass over
    // the registered players, mirrors included.
    registry().updatePlayerNameColor();
    EXPECT_EQ(colour(*a), kRed);
    EXPECT_EQ(colour(*b), kRed);
    hero->setPKMode(tagFreePkMode::fpPeaceful);
    registry().updatePlayerNameColor();
    EXPECT_EQ(colour(*a), kBlue);
    EXPECT_EQ(colour(*b), kBlue);
}

TEST_F(Names, TheSectLineJoinsNameAndTitleWithADot) {
    auto p = player(1);
    p->setName("王五");
    p->setGuildName("青云");
    p->setGuildTitle("长老");
    p->setGuildCamp(2);
    p->onCreateFinish();
    EXPECT_EQ(p->getGuildLabel()->getString(), "[仙宗]  青云 · 长老");

    // No camp is set here, yet the prefix is the same as for camp 2 above. The dot stays even when
    // no title follows it.
    auto untitled = player(2);
    untitled->setName("赵六");
    untitled->setGuildName("X");
    untitled->onCreateFinish();
    EXPECT_EQ(untitled->getGuildLabel()->getString(), "[仙宗]  X · ");

    // Without a sect name the whole line is empty, prefix included.
    auto none = named(3);
    EXPECT_EQ(none->getGuildLabel()->getString(), "");
}

TEST_F(Names, TitlesAndTheBossKillerMarkStack75PixelsApart) {
    auto p = player(1);
    p->setName("孙七");
    p->setChenghaoId(0);
    p->onCreateFinish();
    EXPECT_EQ(p->getChenghaoview(), nullptr);
    // Everything over the head is stacked from the height of the sect label: the first slot is at
    // h + 75, the second at h + 150, the third at h + 225.
    const float h = p->getGuildLabel()->getContentSize().height;

    p->names().setBossKiller(true);
    ASSERT_NE(p->names().bossKiller(), nullptr);
    // With no title below it the mark takes a fixed height instead of a slot.
    EXPECT_FLOAT_EQ(p->names().bossKiller()->getPositionY(), Avatar::kBossKillerAloneY);

    p->setChenghaoId(5);
    ASSERT_NE(p->getChenghaoview(), nullptr);
    EXPECT_EQ(p->getChenghaoview()->getFilePath(), "frame_res/csd/uichenghao/5/act_all.csb");
    EXPECT_EQ(p->getChenghaoview()->getPosition(), (engine::Vec2{0, h + 75}));
    EXPECT_FLOAT_EQ(p->getChenghaoview()->getNode()->getScaleX(), Avatar::kTitleScale);
    // The title takes the first slot and pushes the mark into the second.
    EXPECT_FLOAT_EQ(p->names().bossKiller()->getPositionY(), h + 150);

    p->setSpecialChenghaoId(0);
    p->setSpecialChenghaoId(8);
    ASSERT_NE(p->getSpecialChenghaoview(), nullptr);
    // The special title goes between the ordinary title and the mark, which moves on to the third
    // slot.
    EXPECT_EQ(p->getSpecialChenghaoview()->getPosition(), (engine::Vec2{0, h + 150}));
    EXPECT_EQ(p->getSpecialChenghaoview()->getNode()->getLocalZOrder(), 10);
    EXPECT_FLOAT_EQ(p->names().bossKiller()->getPositionY(), h + 225);

    p->setChenghaoId(0);
    EXPECT_EQ(p->getChenghaoview(), nullptr);
    // Removing the ordinary title closes the gap: the special title drops from h + 150 to h + 75
    // and the mark from h + 225 to h + 150.
    EXPECT_EQ(p->getSpecialChenghaoview()->getPosition(), (engine::Vec2{0, h + 75}));
    EXPECT_FLOAT_EQ(p->names().bossKiller()->getPositionY(), h + 150);
    p->names().setBossKiller(false);
    // Switching the mark off hides it but keeps the object, so bossKiller() still returns it.
    EXPECT_FALSE(p->names().bossKiller()->isVisible());
}

TEST_F(Names, AttributesStoredAsTheyComeOrConverted) {
    auto p = player(1);
    EXPECT_EQ(p->getBubbleId(), 0);
    EXPECT_EQ(p->getIconFrameId(), 0);
    // An unset fight value is an empty optional, while the two ids above start at 0.
    EXPECT_EQ(p->getFightValue(), std::nullopt);
    // Rates arrive in hundredths and are divided by 100, so 1234 reads back as 12.34 and 5 as
    // 0.05.
    p->combatValues().setCriteRate(1234);
    p->combatValues().setTenacityRate(5);
    // Dragon soul values are divided by 100 and rounded up: 1201 gives 13, while 1200 divides
    // evenly and gives 12.
    p->combatValues().setDragonSoulAttack(1201);
    p->combatValues().setDragonSoulDefence(1200);
    EXPECT_DOUBLE_EQ(*p->combatValues().criteRate(), 12.34);
    EXPECT_DOUBLE_EQ(*p->combatValues().tenacityRate(), 0.05);
    EXPECT_EQ(p->combatValues().dragonSoulAttack(), 13);
    EXPECT_EQ(p->combatValues().dragonSoulDefence(), 12);
    p->setIconID(8);
    // Too large for 32 bits, so a narrowing anywhere on the way would show.
    p->setFightValue(123456789012LL);
    p->setBaoJiFixedDamageAdd(40);
    EXPECT_EQ(p->getIconID(), 8);
    EXPECT_EQ(p->getFightValue(), 123456789012LL);
    EXPECT_EQ(p->combatValues().baoJiFixedDamageAdd(), 40);

    // A property change without a setter changes nothing.
    p->onPropertyChange(3, 77, nullptr);
    EXPECT_EQ(p->getLevel(), std::nullopt);
    // The setter decides which attribute takes the value; this one ignores the property id and
    // casts 77 to the level.
    p->onPropertyChange(3, 77, [](Actor& a, Actor::PropertyValue v) { a.setLevel(static_cast<int>(v)); });
    EXPECT_EQ(p->getLevel(), 77);
}

TEST_F(Names, TheComboAndTheJumpPointRouteOnce) {
    auto p = player(1);
    std::vector<int> combo;
    for (int i = 0; i < 5; ++i) {
        // The index is read before it advances, so the list begins with the starting value 1 and
        // shows the wrap from 4 back to 1.
        combo.push_back(p->getNormalAttackIndex());
        p->addNormalAttackIndex();
    }
    EXPECT_EQ(combo, (std::vector<int>{1, 2, 3, 4, 1}));
    // Five advances have left the index at 2, so the 1 below comes from the reset.
    p->resetNormalAttackIndex();
    EXPECT_EQ(p->getNormalAttackIndex(), 1);

    EXPECT_EQ(p->getJumpPointArgs(), std::nullopt);
    p->setJumpPointArgs({{10, 20}, {30, 40}});
    // Reading hands the route over and clears it, so it is kept in a local; a second call returns
    // nothing.
    const auto route = p->getJumpPointArgs();
    ASSERT_TRUE(route);
    EXPECT_EQ(route->size(), 2u);
    EXPECT_EQ(p->getJumpPointArgs(), std::nullopt);
}

}  // namespace
}  // namespace playertest
