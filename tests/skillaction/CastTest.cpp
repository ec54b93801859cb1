// The skill action: the hero's requests and control, the combo steps, the
// weapon hue, the female variant and the skill sound, the self effect and
// the start events, hidden casters.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/GLProgram.h"
#include "engine/render/ResourceFiles.h"
#include "engine/render/Sprite.h"
#include "gamecore/action/ActionManager.h"
#include "gamecore/customshader/shader_helper.h"
#include "gamecore/effect/Effect.h"
#include "gamecore/entity/actor/ActorEffects.h"
#include "gamecore/entity/actor/ActorSkills.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/sound/SoundConfig.h"
#include "tests/native/TempDir.h"
#include "tests/skillaction/SkillActionTest.h"

namespace skillactiontest {
namespace {

using Cast = SkillActionTest;

// Little-endian reads of a request body.
std::uint64_t le(const std::vector<std::uint8_t>& b, std::size_t at, int n) {
    std::uint64_t v = 0;
    // Byte i is shifted by 8 * i bits: the bytes 0x58 0x02 give 0x58 + 0x200 = 600. at() throws
    // when a body is shorter than expected, so a short request fails the test instead of reading
    // past its end.
    for (int i = 0; i < n; ++i) v |= static_cast<std::uint64_t>(b.at(at + static_cast<std::size_t>(i))) << (8 * i);
    return v;
}

TEST_F(Cast, TheHeroSendsItsRequestOnTheFirstTickAndHoldsControlForTheCastTime) {
    auto h = heroAt(200, 400);
    h->setDir(OBJECT_DIR::DOWN_RIGHT);
    auto m = figure(600, EntityConfig::TYPE_MONSTER, scenePos(400, 400).x, scenePos(400, 400).y);
    forget();
    // The cast gets the move point (230, 400), the target's scene position and the target's
    // handle. These are the values looked for in the request below.
    cast(h, 6, engine::Vec2{230, 400}, scenePos(400, 400), 600);
    EXPECT_TRUE(h->getCanControl()) << "building the cast takes nothing";
    EXPECT_TRUE(capture->sentOf(5, 25).empty());

    run(kFrame);
    EXPECT_FALSE(h->getCanControl());
    const auto sent = capture->sentOf(5, 25);
    ASSERT_EQ(sent.size(), 1u);
    const auto& b = sent[0].body;
    // The body in order: skill id (2 bytes), target handle (8), target x and y (2 each), direction
    // (1), move point x and y (2 each), 19 bytes together. The offsets 0, 2, 10, 12, 14, 15 and 17
    // used below follow from these sizes.
    ASSERT_EQ(b.size(), 2u + 8 + 2 + 2 + 1 + 2 + 2);
    EXPECT_EQ(le(b, 0, 2), 6u);
    EXPECT_EQ(static_cast<std::int64_t>(le(b, 2, 8)), 600);
    // The target was passed as a scene position but travels as (400, 400), the point given to
    // scenePos.
    EXPECT_EQ(le(b, 10, 2), 400u);
    EXPECT_EQ(le(b, 12, 2), 400u);
    EXPECT_EQ(static_cast<int>(le(b, 14, 1)), OBJECT_DIR::DOWN_RIGHT);
    EXPECT_EQ(le(b, 15, 2), 230u);
    EXPECT_EQ(le(b, 17, 2), 400u);
    // The two requests exclude each other: a cast with a move point sends 5/25 and no 5/2.
    EXPECT_TRUE(capture->sentOf(5, 2).empty());

    // Control comes back when the running steps reach 950 ms (the action
    // table's time of skill 6), not with the animation (20 frames).
    const int frames = framesUntil([&] { return h->getCanControl(); });
    // Time advances in whole frames, so the end can miss 950 ms by a part of a frame. The margin
    // of one and a half frames allows for that.
    EXPECT_NEAR(frames * kFrame, 0.95f, 1.5f * kFrame);
    EXPECT_EQ(h->getActionManager().getCurrAction(), nullptr);
    EXPECT_EQ(h->getDoingAction(), "idle");

    // Without a move point the plain request goes out.
    forget();
    cast(h, 6, std::nullopt, scenePos(400, 400), 600);
    run(kFrame);
    EXPECT_EQ(capture->sentOf(5, 2).size(), 1u);
    EXPECT_TRUE(capture->sentOf(5, 25).empty());
    registry().destroy_entity(m->getHandle());
}

TEST_F(Cast, ARefusedCastLeavesTheHerosControlAndSendsNothing) {
    auto h = heroAt(200, 400);
    // A hurt slide (priority 2, not breakable) holds the queue.
    ActionCommond::hitBack({210, 400}, h, 10.0f, false, 0.5f);
    run(kFrame);
    // Makes sure the slide really runs. Otherwise the cast would be refused by nothing and the
    // test would prove little.
    ASSERT_TRUE(runs<ActionHurt>(*h));
    forget();
    cast(h, 6, engine::Vec2{200, 400});
    run(kFrame);
    EXPECT_TRUE(h->getCanControl());
    // One second outlasts the slide of 0.5 s. A cast that had only been queued would start in this
    // time, take control and send its request.
    run(1.0f);
    EXPECT_TRUE(h->getCanControl());
    EXPECT_TRUE(capture->sentOf(5, 25).empty());
    EXPECT_TRUE(capture->sentOf(5, 2).empty());
}

TEST_F(Cast, ComboStepsAdvanceAtTheStartWithoutIdlingAMonsterAdvancesNothing) {
    auto p = player(1);
    ASSERT_EQ(p->getNormalAttackIndex(), 1);
    // The steps go round: skills 1, 2, 3, 4 and 1 again move the index 1 to 2, 3, 4, 1 and 2,
    // which is the 2 expected after the loop.
    for (const int skillId : {1, 2, 3, 4, 1}) {
        SCOPED_TRACE(skillId);
        const int before = p->getNormalAttackIndex();
        cast(p, skillId);
        EXPECT_EQ(p->getNormalAttackIndex(), before) << "not before the start";
        run(kFrame);
        auto step = currentCast(*p);
        ASSERT_NE(step, nullptr);
        EXPECT_TRUE(step->isNormalAttack());
        // before % 4 + 1 raises 1 to 3 by one and takes 4 back to 1.
        EXPECT_EQ(p->getNormalAttackIndex(), before % 4 + 1);
        framesUntil([&] { return p->getActionManager().getCurrAction() == nullptr; });
        // Retired, and the next step is offered before any idle frame.
        EXPECT_NE(p->getDoingAction(), "idle");
    }
    EXPECT_EQ(p->getNormalAttackIndex(), 2);

    auto m = figure(2, EntityConfig::TYPE_MONSTER, 500, 500);
    // The same skill id 1 on a monster is no normal attack: it belongs to no combo, so the monster
    // goes back to idle when the cast ends.
    cast(m, 1);
    run(kFrame);
    ASSERT_NE(currentCast(*m), nullptr);
    EXPECT_FALSE(currentCast(*m)->isNormalAttack());
    framesUntil([&] { return m->getActionManager().getCurrAction() == nullptr; });
    EXPECT_EQ(m->getDoingAction(), "idle");
}

// The hue shift the effect of the id on the actor is drawn with, none when
// it keeps its colours.
std::optional<float> drawnHue(const Actor& a, int effectId) {
    // Effects are kept under their id as text. The cast gives null for a missing entry or another
    // type, and each missing link down to the sprite's program state gives no hue.
    auto effect = std::dynamic_pointer_cast<Effect>(a.effects().get(std::to_string(effectId)));
    if (!effect || !effect->getFile()) return std::nullopt;
    const auto& sprite = effect->getFile()->getSprite();
    if (!sprite || !sprite->getGLProgramState()) return std::nullopt;
    const auto& state = sprite->getGLProgramState();
    // The program decides whether the sprite is tinted. With another program the uniform would say
    // nothing about the drawn colours.
    if (state->getProgramName() != shader_helper::kAdjustHSV) return std::nullopt;
    const auto* hue = state->getUniform("u_HugeOffset");
    return hue ? std::optional<float>(hue->value[0]) : std::nullopt;
}

TEST_F(Cast, NormalAttacksOfWeaponsAbove1006TakeTheWeaponsHue) {
    heroFigure(1000, 100);
    struct Case {
        int weapon;
        int skillId;
        std::optional<float> hue;
    };
    std::int64_t handle = 10;
    // The hue depends on the weapon and on the skill: 1008 gives 150 and 1007 gives 90, 1006 is
    // the first weapon below the range, 1010 is above it but has no hue, and skill 6 is no normal
    // attack, so even 1008 leaves it plain.
    for (const Case c : {Case{1008, 1, 150.0f}, Case{1007, 1, 90.0f}, Case{1006, 1, std::nullopt},
                         Case{1010, 1, std::nullopt}, Case{1008, 6, std::nullopt}}) {
        SCOPED_TRACE(c.weapon);
        SCOPED_TRACE(c.skillId);
        // A new player for each row, so no effect or running cast of the row before can be found
        // on it.
        auto p = player(++handle);
        p->setWeaponModelId(c.weapon);
        cast(p, c.skillId);
        run(kFrame);
        auto step = currentCast(*p);
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->getHue(), c.hue);
        // Needed beside the hue check, because drawnHue also gives none when the effect is missing
        // altogether.
        EXPECT_TRUE(hasEffect(*p, 800)) << "the self effect shows, tinted or not";
        run(3 * kFrame);  // the effect's layout has loaded
        // Compares what is drawn with the hue the cast chose, so a hue that is chosen but never
        // reaches the sprite fails here.
        EXPECT_EQ(drawnHue(*p, 800), c.hue);
    }
}

// The server's report of the hero's own cast sounds nothing more: the cast
// sounded when it started. A report with no cast of it running sounds once.
TEST_F(Cast, TheHerosOwnCastSoundsOnceThoughTheServerReportsIt) {
    nativetest::TempDir sounds;
    // Puts a stand-alone 6.mp3 under the path the sound is asked for, and the search path below
    // makes it findable.
    std::filesystem::create_directories(sounds.path() / "sound/Game");
    std::ofstream(sounds.path() / "sound/Game/6.mp3") << "ID3";
    engine::ResourceFiles::addSearchPath(sounds.path().string());
    auto h = heroAt(200, 400);
    forget();
    cast(h, 6, engine::Vec2{230, 400});
    run(kFrame);
    // The report arrives while the cast still runs, so the list must keep its one sound.
    h->useGodSkillId(6);
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"sound/Game/6.mp3"}));
    // One second is past the 950 ms of skill 6, so no cast is left that the next report could
    // belong to.
    run(1.0f);
    ASSERT_EQ(h->getActionManager().getCurrAction(), nullptr);
    audio()->clearCalls();
    h->useGodSkillId(6);
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"sound/Game/6.mp3"}));
    // Puts the search path back while the temporary folder still exists, so no later lookup goes
    // to a removed folder.
    engine::ResourceFiles::setSearchPaths({"res"});
}

TEST_F(Cast, AFemalePlayerShowsTheVariantsStartEventsAndTheSkillsOwnSound) {
    heroFigure(1000, 100);
    struct Case {
        int sex;
        int skillId;
        int shows;
        int notShown;
        std::string sound;
    };
    ASSERT_NE(audio(), nullptr) << "the headless director records its sounds";
    std::int64_t handle = 10;
    // For skill 5 the sex picks the start event, 802 for a female and 801 for a male player, while
    // the sound stays the same. For skill 1 it is the other way round: the same effect 800, but
    // two sounds. A 0 in notShown means there is no counterpart to check.
    for (const Case& c : {Case{SEX::FEMALE, 5, 802, 801, "sound/Game/5.mp3"},
                          Case{SEX::MALE, 5, 801, 802, "sound/Game/5.mp3"},
                          Case{SEX::FEMALE, 1, 800, 0, "sound/Game/1_1.mp3"},
                          Case{SEX::MALE, 1, 800, 0, "sound/Game/1_0.mp3"}}) {
        SCOPED_TRACE(c.sound);
        audio()->clearCalls();
        auto p = player(++handle, c.sex);
        cast(p, c.skillId);
        run(kFrame);
        EXPECT_TRUE(hasEffect(*p, c.shows));
        if (c.notShown != 0) {
            EXPECT_FALSE(hasEffect(*p, c.notShown));
        }
        EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{c.sound}));
    }
    // A monster plays no skill sound.
    audio()->clearCalls();
    // The same skill 5 that sounds for a player above, so the silence comes from the caster's
    // type.
    cast(figure(99, EntityConfig::TYPE_MONSTER, 500, 500), 5);
    run(kFrame);
    EXPECT_TRUE(soundsPlayed().empty());
}

TEST_F(Cast, SkillSoundsNameTheSexOnlyForNormalAttacks) {
    struct Case {
        int skillId;
        int sex;
        std::optional<std::string> sound;
    };
    // Skills 1 and 4, the first and last combo steps, carry the sex in the file name; skill 6 does
    // not, even with sex 1. Skills 9 and 15 have no sound, which is an empty optional and not an
    // empty path.
    for (const Case& c : {Case{1, 1, "sound/Game/1_1.mp3"}, Case{4, 0, "sound/Game/4_0.mp3"},
                          Case{6, 1, "sound/Game/6.mp3"}, Case{9, 0, std::nullopt}, Case{15, 1, std::nullopt}}) {
        SCOPED_TRACE(c.skillId);
        EXPECT_EQ(SoundConfig::getSkillSound(c.skillId, c.sex), c.sound);
    }
}

TEST_F(Cast, SelfEffectsSkipPetsAndChildrenStartEventsSkip207To211) {
    heroFigure(1000, 100);
    struct Case {
        int type;
        int skillId;
        bool selfEffect;
        int startEffect;
        bool startShown;
    };
    std::int64_t handle = 10;
    // Pets and children lose only the self effect; their start event 8001 still shows. Skill 9 has
    // no self effect even on a monster, so its false says nothing about the type. 207, 209 and 211
    // test both ends and the middle of the skipped range.
    for (const Case c : {Case{EntityConfig::TYPE_MONSTER, 6, true, 8001, true},
                         Case{EntityConfig::TYPE_PET, 6, false, 8001, true},
                         Case{EntityConfig::TYPE_CHILD, 6, false, 8001, true},
                         Case{EntityConfig::TYPE_MONSTER, 9, false, 2011, true},
                         Case{EntityConfig::TYPE_MONSTER, 207, false, 2005, false},
                         Case{EntityConfig::TYPE_MONSTER, 209, false, 2005, false},
                         Case{EntityConfig::TYPE_MONSTER, 211, false, 2005, false}}) {
        SCOPED_TRACE(c.type);
        SCOPED_TRACE(c.skillId);
        auto a = figure(++handle, c.type, 300, 500);
        ASSERT_NE(a, nullptr);
        ActionSkill::Args args;
        args.skill.skillId = c.skillId;
        // The command is given directly with nothing but the skill id set, so the result depends
        // on the actor's type and the skill alone.
        ActionCommond::skill(a, std::move(args));
        run(kFrame);
        EXPECT_EQ(hasEffect(*a, 800), c.selfEffect);
        EXPECT_EQ(hasEffect(*a, c.startEffect), c.startShown);
    }
}

TEST_F(Cast, AHiddenOtherPlayerPlaysNothingAndEndsByTimeOrAtOnce) {
    heroFigure(1000, 100);
    // Timed: skill 6 (950 ms) ends by time, its start events still asked for.
    auto timed = player(1);
    // Hidden before the cast, so the cast finds its caster hidden from its first step.
    timed->setHideAll(true);
    cast(timed, 6);
    run(kFrame);
    auto step = currentCast(*timed);
    ASSERT_NE(step, nullptr);
    EXPECT_TRUE(step->isCasterHidden());
    EXPECT_NE(timed->getDoingAction(), "attack1") << "no animation";
    // A hidden cast does not enter itself as the skill in use, although the action is running.
    EXPECT_EQ(timed->skills().getUsingSkillId(), std::nullopt);
    EXPECT_TRUE(hasEffect(*timed, 8001));
    // With the first frame this stays just short of 950 ms, and the 0.1 s below goes past it.
    // Together they pin the end to the skill's time.
    run(0.9f);
    EXPECT_NE(timed->getActionManager().getCurrAction(), nullptr);
    run(0.1f);
    EXPECT_EQ(timed->getActionManager().getCurrAction(), nullptr);

    // Without a time (skill 9) there is no last frame to wait for: it ends
    // in its first step.
    auto untimed = player(2);
    untimed->setHideAll(true);
    cast(untimed, 9);
    // A single frame is enough. If the cast waited for an animation that a hidden caster never
    // plays, it would hold the queue for good.
    run(kFrame);
    EXPECT_EQ(untimed->getActionManager().getCurrAction(), nullptr);
    EXPECT_TRUE(untimed->isIdle());

    // Shown, the same skill ends with its attack animation (20 frames).
    auto shown = player(3);
    cast(shown, 9);
    run(kFrame);
    ASSERT_NE(currentCast(*shown), nullptr);
    EXPECT_EQ(shown->getDoingAction(), "attack1");
    const int frames = framesUntil([&] { return shown->getActionManager().getCurrAction() == nullptr; });
    // With no time of its own the end depends on the animation: 20 frames, with two frames of
    // margin for starting and retiring the action.
    EXPECT_NEAR(frames * kFrame, 20 * kFrame, 2 * kFrame);
}

}  // namespace
}  // namespace skillactiontest
