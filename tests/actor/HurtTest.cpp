// Hurt and HP: labels by hurt bits and by skill, who sees labels, the
// brightening and the HP bar, delayed presentations, the reactions, the
// label queue, hits without a hit-presentation row, hit effects and the
// chaos-damage number.
#include <gtest/gtest.h>

#include "engine/layout/XCSBNode.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "gamecore/action/ActionManager.h"
#include "gamecore/action/Actions.h"
#include "gamecore/entity/actor/ActorBuffs.h"
#include "gamecore/entity/actor/ActorHpBar.h"
#include "gamecore/entity/actor/ActorHurt.h"
#include "gamecore/entity/actor/ActorSkills.h"
#include "gamecore/entity/csb_anim/CsbFile.h"
#include "gamecore/entity/player/Avatar.h"
#include "gamecore/entity/player/Pet.h"
#include "outside/HPBar.h"
#include "tests/actor/ActorTest.h"

namespace actortest {
namespace {

class Hurt : public ActorTest {
protected:
    static HurtInfo hit(std::uint16_t skillId, std::uint32_t lost, std::uint32_t hp, std::uint16_t bits,
                        std::int64_t attacker, int resultIndex = 1) {
        HurtInfo h;
        h.skillId = skillId;
        h.lostHp = lost;
        h.hp = hp;
        h.hurtState = bits;
        h.attackerHandle = attacker;
        h.resultIndex = resultIndex;
        h.resultX = 300;
        h.resultY = 500;
        return h;
    }

    // The hit effects shown under the actor's root (their layout paths).
    static std::vector<std::string> hitEffects(const Actor& a) {
        std::vector<std::string> paths;
        for (const auto& child : a.getRoot()->getChildren()) {
            auto node = std::dynamic_pointer_cast<engine::XCSBNode>(child);
            if (node && child->getTag() == CsbFile::CSB_TAG) paths.push_back(node->getFilePath());
        }
        return paths;
    }

    // The newest combat text, on screen or waiting for its frame.
    static std::optional<TextEffect::Shown> lastLabel() {
        const auto shown = TextEffect::shown();
        if (shown.empty()) return std::nullopt;
        return shown.back();
    }
};

TEST_F(Hurt, TheHurtBitsChooseTheLabel) {
    struct Case {
        std::uint16_t bits;
        std::optional<std::string> prefix;
        int colour;
        std::string text;
    };
    const Case cases[] = {
        {0x101, "combo", TextEffect::FLOW_COLOR_TYPE_CRITICAL, "-40"},
        {0x100, "combo", TextEffect::FLOW_COLOR_TYPE_CRITICAL, "-40"},
        {0x181, "combo", TextEffect::FLOW_COLOR_TYPE_CRITICAL, "-40"},
        {0x081, "doubleHurt", TextEffect::FLOW_COLOR_TYPE_RED_TWO, "-40"},
        {0x001, "critical", TextEffect::FLOW_COLOR_TYPE_CRITICAL, "-40"},
        {0x010, "dodge", TextEffect::FLOW_COLOR_TYPE_CRITICAL, ""},
        {0x020, "break", TextEffect::FLOW_COLOR_TYPE_BLUE, "-40"},
        {0x008, std::nullopt, TextEffect::FLOW_COLOR_TYPE_WHITE, "-40"},
    };
    heroFigure(0, 500);
    std::int64_t handle = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bits);
        auto monster = figure(handle++, EntityConfig::TYPE_MONSTER, 300, 500);
        monster->onHurt(hit(1, 40, 60, c.bits, kHeroHandle));
        run(0.15f);
        const auto label = lastLabel();
        ASSERT_TRUE(label);
        EXPECT_EQ(label->handle, monster->getHandle());
        EXPECT_EQ(label->prefix, c.prefix);
        EXPECT_EQ(label->colourType, c.colour);
        EXPECT_EQ(label->text, c.text);
        EXPECT_TRUE(label->heal);
        EXPECT_EQ(label->side, OBJECT_DIR::RIGHT);  // the hero hits from the left
    }
}

TEST_F(Hurt, SkillsChooseTheirOwnLabels) {
    struct Case {
        std::uint16_t skill;
        std::uint32_t lost;
        std::optional<std::string> prefix;
    };
    // The shipped child skill table's joint skill.
    ASSERT_EQ(BringUpConfig::getTogetherSkillId(), std::optional<int>(501));
    const Case cases[] = {
        {101, 0, std::nullopt}, {101, 30, "fabao"}, {21, 5, "fabao"},      {403, 0, "infiniteGloves"},
        {501, 0, std::nullopt}, {501, 30, "heji"},  {1, 30, std::nullopt},
    };
    heroFigure(0, 500);
    std::int64_t handle = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skill * 1000 + c.lost);
        auto monster = figure(handle++, EntityConfig::TYPE_MONSTER, 300, 500);
        TextEffect::clearAll();
        monster->onHurt(hit(c.skill, c.lost, 60, 0, kHeroHandle));
        run(0.15f);
        ASSERT_TRUE(lastLabel());
        EXPECT_EQ(lastLabel()->prefix, c.prefix);
    }
}

TEST_F(Hurt, AGodSpellMonsterOfTheHerosArrayShowsItsLabel) {
    auto h = heroFigure(0, 500);
    auto array = figure(1, EntityConfig::TYPE_MONSTER, 300, 500);
    array->setID(9001);
    GodSpellModel::instance().setShownMonsters({9001});
    GodSpellModel::instance().setEntityHandle(1);
    auto monster = figure(2, EntityConfig::TYPE_MONSTER, 500, 500);
    monster->onHurt(hit(1, 25, 75, 0, 1));
    run(0.15f);
    ASSERT_TRUE(lastLabel());
    EXPECT_EQ(lastLabel()->prefix, std::optional<std::string>("godSpell"));
    EXPECT_EQ(lastLabel()->colourType, TextEffect::FLOW_COLOR_TYPE_BLUE_TWO);
}

TEST_F(Hurt, OthersFightsBrightenAndShowTheBarWithoutLabels) {
    heroFigure(0, 500);
    auto owner = figure(10, EntityConfig::TYPE_AVATAR, 900, 500);
    auto pet = figure(11, EntityConfig::TYPE_PET, 800, 500);
    auto monster = figure(1, EntityConfig::TYPE_MONSTER, 600, 500);
    monster->onHurt(hit(1, 40, 60, 0, pet->getHandle()));
    EXPECT_EQ(monster->getModel()->getSprite()->getGLProgramState()->getProgramName(), "cs_highlightAdd");
    EXPECT_TRUE(monster->hpBarPart().isCreatePending() || monster->getHpBar());
    run(0.3f);
    EXPECT_TRUE(TextEffect::shown().empty());
    EXPECT_NE(monster->getModel()->getSprite()->getGLProgramState()->getProgramName(), "cs_highlightAdd");
    ASSERT_NE(monster->getHpBar(), nullptr);
    EXPECT_NE(pet->skills().getAttackingTargets(1), nullptr);
    monster->onHurt(hit(1, 10, 50, 0, pet->getHandle()));
    EXPECT_EQ(monster->getHpBar()->getHp(), 50);
    EXPECT_EQ(monster->getHpBar()->getMaxHp(), 100);
    run(0.3f);
    EXPECT_FLOAT_EQ(monster->getHpBar()->getPercent(), 50.0f);
    EXPECT_TRUE(TextEffect::shown().empty());
}

TEST_F(Hurt, TheHerosHpChangesShowGreenHealsAndHurtBacks) {
    auto h = heroFigure();
    Actor::HPChange heal;
    heal.hp = 1050;
    heal.change = 50;
    heal.colourType = TextEffect::FLOW_COLOR_TYPE_GREEN;
    h->doHPLogic(heal);
    run(0.15f);
    ASSERT_TRUE(lastLabel());
    EXPECT_EQ(lastLabel()->text, "50");
    EXPECT_EQ(lastLabel()->prefix, std::nullopt);
    EXPECT_EQ(lastLabel()->colourType, TextEffect::FLOW_COLOR_TYPE_GREEN);
    EXPECT_EQ(lastLabel()->side, OBJECT_DIR::RIGHT);

    Actor::HPChange back;
    back.hp = 1020;
    back.change = -30;
    back.hurtBack = true;
    h->doHPLogic(back);
    run(0.15f);
    EXPECT_EQ(lastLabel()->prefix, std::optional<std::string>("hurtBack"));
    EXPECT_EQ(lastLabel()->text, "-30");

    Actor::HPChange plain;
    plain.hp = 1000;
    plain.change = -20;
    h->doHPLogic(plain);
    run(0.15f);
    EXPECT_EQ(lastLabel()->colourType, TextEffect::FLOW_COLOR_TYPE_RED);
}

TEST_F(Hurt, AKillingBlowIsDeadAtOnceAndDiesWhenItsDelayHasPassed) {
    heroFigure(0, 500);
    auto monster = figure(1, EntityConfig::TYPE_MONSTER, 300, 500);
    monster->onHurt(hit(2, 100, 0, HURT_DEAD, kHeroHandle));  // skill 2 shows its hits 300 ms late
    EXPECT_TRUE(monster->isDead());
    EXPECT_EQ(monster->life().getDeadState(), DEAD_STATE::DEADSTATE_READY);
    EXPECT_EQ(monster->hurt().pendingHurtCount(), 1u);
    run(0.25f);
    EXPECT_EQ(monster->life().getDeadState(), DEAD_STATE::DEADSTATE_READY);
    EXPECT_TRUE(TextEffect::shown().empty());
    run(0.1f);
    EXPECT_EQ(monster->life().getDeadState(), DEAD_STATE::DEADSTATE_DOING);
    EXPECT_EQ(monster->hurt().pendingHurtCount(), 0u);
    run(kFrame);
    EXPECT_TRUE(runs<ActionDead>(*monster));
    // Dying: name, shadow and the HP bar are hidden.
    EXPECT_FALSE(monster->getNameLabel()->isVisible());
}

TEST_F(Hurt, HitFlyThrowsMonstersAndOnlyKillsPlayers) {
    heroFigure(0, 500);
    auto monster = figure(1, EntityConfig::TYPE_MONSTER, 300, 500);
    BuffRecord poison;
    poison.buffId = BuffConfig::TYPE_POISON;
    poison.buffLV = 1;
    monster->setBuff(poison);
    monster->onHurt(hit(1, 100, 0, HURT_HITFLY | HURT_DEAD, kHeroHandle));
    EXPECT_TRUE(monster->buffs().getBuff().empty());
    run(kFrame);
    auto fly = std::dynamic_pointer_cast<ActionHitFly>(monster->getActionManager().getCurrAction());
    ASSERT_NE(fly, nullptr);
    EXPECT_GE(fly->getDistance(), 200.0f);
    EXPECT_LE(fly->getDistance(), 300.0f);
    EXPECT_GE(fly->getRise(), 100.0f);
    EXPECT_LE(fly->getRise(), 200.0f);
    EXPECT_EQ(monster->life().getPhysicsState(), PHYSICS_STATE::HITFLY);
    EXPECT_EQ(monster->getActionManager().waitingCount(), 1u);
    run(fly->getDuration().value_or(0.0f) + 0.05f);
    EXPECT_TRUE(runs<ActionDead>(*monster));
    EXPECT_GT(monster->getPos()->x, 300.0f + 199.0f);  // away from the hero on its left

    auto player = figure(2, EntityConfig::TYPE_AVATAR, 300, 700);
    player->onHurt(hit(1, 100, 0, HURT_HITFLY, kHeroHandle));
    run(kFrame);
    EXPECT_TRUE(runs<ActionDead>(*player));
    EXPECT_EQ(player->getActionManager().waitingCount(), 0u);
}

TEST_F(Hurt, ThreeHitsShowTheirLabelsATenthOfASecondApart) {
    heroFigure(0, 500);
    auto monster = figure(1, EntityConfig::TYPE_MONSTER, 300, 500);
    for (std::uint32_t lost : {10u, 20u, 30u}) monster->onHurt(hit(1, lost, 100 - lost, 0, kHeroHandle));
    EXPECT_EQ(monster->hurt().queuedLabelCount(), 3u);
    std::vector<float> times;
    float t = 0.0f;
    while (t < 0.5f) {
        const auto before = TextEffect::shown().size();
        run(kFrame);
        t += kFrame;
        if (TextEffect::shown().size() > before) times.push_back(t);
    }
    ASSERT_EQ(times.size(), 3u);
    EXPECT_NEAR(times[0], 0.1f, 1.5f * kFrame);
    EXPECT_NEAR(times[1] - times[0], 0.1f, 1.5f * kFrame);
    EXPECT_NEAR(times[2] - times[1], 0.1f, 1.5f * kFrame);
    EXPECT_EQ(TextEffect::shown()[0].text, "-10");
    EXPECT_EQ(TextEffect::shown()[2].text, "-30");
    EXPECT_FALSE(monster->hurt().isLabelTimerRunning());
}

TEST_F(Hurt, AHitWithoutAPresentationRowStillShowsItsHpAndReaction) {
    heroFigure(0, 500);
    struct Case {
        std::uint16_t skill;
        int resultIndex;
    };
    std::int64_t handle = 1;
    for (const Case c : {Case{8, 1}, Case{1, 5}, Case{777, 1}}) {
        SCOPED_TRACE(c.skill * 10 + c.resultIndex);
        TextEffect::clearAll();
        auto monster = figure(handle++, EntityConfig::TYPE_MONSTER, 300, 500);
        run(0.05f);
        monster->onHurt(hit(c.skill, 100, 0, HURT_DEAD, kHeroHandle, c.resultIndex));
        EXPECT_EQ(monster->hurt().pendingHurtCount(), 0u);  // no delay
        EXPECT_EQ(monster->life().getDeadState(), DEAD_STATE::DEADSTATE_DOING);
        EXPECT_TRUE(hitEffects(*monster).empty());
        run(0.15f);
        ASSERT_TRUE(lastLabel());
        EXPECT_EQ(lastLabel()->text, "-100");
    }
}

TEST_F(Hurt, HitEffectsTakeTheFemaleLookAndADodgeShowsNone) {
    heroFigure(0, 500);
    auto female = std::static_pointer_cast<Avatar>(figure(10, EntityConfig::TYPE_AVATAR, 0, 700));
    female->setSex(SEX::FEMALE);
    auto a = figure(1, EntityConfig::TYPE_MONSTER, 300, 500);
    auto b = figure(2, EntityConfig::TYPE_MONSTER, 300, 700);
    auto c = figure(3, EntityConfig::TYPE_MONSTER, 300, 900);
    a->onHurt(hit(1, 10, 90, 0, kHeroHandle));
    b->onHurt(hit(1, 10, 90, 0, 10));
    c->onHurt(hit(1, 0, 100, HURT_DODGE, kHeroHandle));
    EXPECT_EQ(hitEffects(*a), (std::vector<std::string>{"frame_res/csb/effect/6/act_all.csb"}));
    EXPECT_EQ(hitEffects(*b), (std::vector<std::string>{"frame_res/csb/effect/8/act_all.csb"}));
    EXPECT_TRUE(hitEffects(*c).empty());
    EXPECT_EQ(c->getModel()->getSprite()->getGLProgramState()->getProgramName(), "cs_highlightAdd");
    run(0.15f);
    EXPECT_EQ(lastLabel()->prefix, std::optional<std::string>("dodge"));
}

TEST_F(Hurt, ACrowdedSceneDropsTheFirstHitEffectButNotTheSecond) {
    heroFigure(0, 500);
    for (std::int64_t h = 100; h < 106; ++h) actor(h, EntityConfig::TYPE_AVATAR);
    ASSERT_TRUE(registry().avatarIsOver());
    auto monster = figure(1, EntityConfig::TYPE_MONSTER, 300, 500);
    monster->onHurt(hit(4, 10, 90, 0, kHeroHandle));  // effects 10004 and 10005
    run(kFrame);
    EXPECT_EQ(hitEffects(*monster), (std::vector<std::string>{"frame_res/csb/effect/10005/act_all.csb"}));
    for (const auto& child : monster->getRoot()->getChildren()) {
        if (child->getTag() == CsbFile::CSB_TAG) {
            EXPECT_EQ(child->getLocalZOrder(), -1);
        }
    }
}

TEST_F(Hurt, APassiveSkillsHitEffectComesHalfASecondLater) {
    heroFigure(0, 500);
    auto monster = figure(1, EntityConfig::TYPE_MONSTER, 300, 500);
    monster->onHurt(hit(729, 10, 90, 0, kHeroHandle));
    EXPECT_TRUE(hitEffects(*monster).empty());
    EXPECT_EQ(Effect::liveCount(), 1u);  // the passive start event on the hero
    run(0.45f);
    EXPECT_TRUE(hitEffects(*monster).empty());
    run(0.1f);
    EXPECT_EQ(hitEffects(*monster).size(), 1u);

    // Destroyed while waiting: nothing is loaded for it.
    auto other = figure(2, EntityConfig::TYPE_MONSTER, 300, 700);
    other->onHurt(hit(729, 10, 90, 0, kHeroHandle));
    registry().destroy_entity(2);
    run(0.6f);
}

TEST_F(Hurt, ChaosDamageShowsForTheHerosSideOnly) {
    heroFigure(0, 500);
    auto pet = registry().create_entity(77, EntityConfig::TYPE_PLAYER_PET);
    registry().set_player_pet(77);
    pet->setPos(600, 500);
    auto monster = figure(1, EntityConfig::TYPE_MONSTER, 300, 500);
    auto other = figure(2, EntityConfig::TYPE_MONSTER, 300, 700);
    auto hurt = hit(1, 10, 90, 0, 77);
    hurt.chaosDamage = 40;
    monster->onHurt(hurt);
    ASSERT_TRUE(lastLabel());  // at once, not through the queue
    EXPECT_EQ(lastLabel()->prefix, std::optional<std::string>("hundun"));
    EXPECT_EQ(lastLabel()->colourType, TextEffect::FLOW_COLOR_TYPE_BLUE_TWO);
    EXPECT_EQ(lastLabel()->text, "40");
    EXPECT_EQ(lastLabel()->side, OBJECT_DIR::LEFT);

    run(0.2f);
    TextEffect::clearAll();
    auto between = hit(1, 10, 90, 0, 2);
    between.chaosDamage = 40;
    monster->onHurt(between);
    run(0.2f);
    EXPECT_TRUE(TextEffect::shown().empty());
}

TEST_F(Hurt, TheHerosCompanionsTakeItsAttackerWhenTheyHaveNoTarget) {
    auto h = heroFigure(0, 500);
    auto pet = registry().create_entity(77, EntityConfig::TYPE_PLAYER_PET);
    registry().set_player_pet(77);
    auto attacker = figure(1, EntityConfig::TYPE_MONSTER, 300, 500);
    auto second = figure(2, EntityConfig::TYPE_MONSTER, 300, 700);
    h->onHurt(hit(1, 10, 990, 0, 1));
    EXPECT_EQ(pet->asActor()->getTarget(), attacker);
    h->onHurt(hit(1, 10, 980, 0, 2));
    EXPECT_EQ(pet->asActor()->getTarget(), attacker);
    attacker->startDead();
    h->onHurt(hit(1, 10, 970, 0, 2));
    EXPECT_EQ(pet->asActor()->getTarget(), second);
}

TEST_F(Hurt, APushBackWaitsBehindAHeavyHitShake) {
    auto monster = figure(1, EntityConfig::TYPE_MONSTER, 300, 500);
    monster->hurt().doHeavyHit(0, 0.5f);
    run(kFrame);
    ASSERT_TRUE(monster->hurt().isJitter());
    monster->hurt().doHitBack({400, 500}, 100.0f, false, 0.5f);
    EXPECT_TRUE(monster->hurt().isJitter());
    EXPECT_EQ(monster->getActionManager().waitingCount(), 1u);
    run(0.55f);
    EXPECT_TRUE(runs<ActionHurt>(*monster));
    run(0.25f);
    EXPECT_NEAR(monster->getPos()->x, 400.0f, 0.01f);

    // A heavy hit on the dead shakes nothing.
    monster->startDead();
    monster->hurt().doHeavyHit(0, 0.5f);
    run(kFrame);
    EXPECT_FALSE(monster->hurt().isJitter());
}

}  // namespace
}  // namespace actortest
