// The magic treasure: the look and quality in its model id, the quality
// effect, the treasure skill with its attack window and skill-name picture,
// and the display models of the treasure and the spirit vessel for windows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "gamecore/entity/ShowModelNode.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/fabao/config/FabaoConfig.h"
#include "tests/companion/CompanionTest.h"

namespace companiontest {
namespace {

// The shipped treasure skill with a skill-name picture, and one without.
constexpr int kSkill = 101;
constexpr int kNoPictureSkill = 21;

// Both the notice list and the treasure table are static state that outlives a test, so they are
// reset before and after every case. Toast counts therefore start at zero in each test.
class Treasure : public CompanionTest {
protected:
    // The base fixture comes up first and goes down last, so the resets in both hooks run while
    // the scene and registry exist.
    void SetUp() override {
        CompanionTest::SetUp();
        CenterNotice::clearAll();
        FabaoConfig::reload();
    }
    void TearDown() override {
        CenterNotice::clearAll();
        FabaoConfig::reload();
        CompanionTest::TearDown();
    }

    // A figure wearing the treasure value, after the treasure's delay.
    std::shared_ptr<Fabao> worn(const std::shared_ptr<Avatar>& figure, int value) {
        // Setting the id only schedules the treasure. The run covers the delay plus 0.2 s of
        // slack, and because a missing treasure is an EXPECT here, the null pointer is returned
        // and callers must check it before use.
        figure->setFabaoModelID(value);
        run(Avatar::kFabaoLoadDelay + 0.2f);
        EXPECT_NE(figure->getFabaoModel(), nullptr) << value;
        return figure->getFabaoModel();
    }

    // Anger belongs to the hero, not to the treasure, so it is set on the figure's reserves. Value
    // 1013 is look 1002 at quality 2, which is too low for a quality effect.
    std::shared_ptr<Fabao> herosTreasure(int anger) {
        auto h = hero(300, 300);
        h->reserves().setAngerValue(anger);
        return worn(h, 1013);
    }

    // The skill-name backgrounds on the treasure's figure.
    static std::vector<std::shared_ptr<engine::Sprite>> pictures(const Fabao& f) {
        // Only direct children are searched, so the name picture, a child of its background, is
        // not counted: one shown skill gives one entry. The shared pointers keep a sprite readable
        // after it has left the figure.
        std::vector<std::shared_ptr<engine::Sprite>> out;
        for (const auto& child : f.getModel()->getNode()->getNode()->getChildren()) {
            if (auto s = std::dynamic_pointer_cast<engine::Sprite>(child)) out.push_back(s);
        }
        return out;
    }

    static int noAngerToasts() {
        int n = 0;
        // The count accumulates from the reset in SetUp, so a test that expects the same number
        // twice is asserting that no further toast came.
        for (const auto& t : CenterNotice::shown()) n += t == Fabao::kNoAnger ? 1 : 0;
        return n;
    }
};

// Six ids make up one look, counted from 1000. For 1011 the offset 11 holds one full six with 5
// left over, giving look 1001 and quality 6.
TEST_F(Treasure, TheModelIdCarriesLookAndQuality) {
    struct Case {
        int id, look, quality;
    };
    // Id 995 pins the rounding below 1000: offset -5 must floor to look 999 with remainder 1,
    // quality 2. Division truncating toward zero would give look 1000 and a negative quality.
    for (const Case c : {Case{1011, 1001, 6}, Case{1004, 1000, 5}, Case{1000, 1000, 1}, Case{1006, 1001, 1},
                         Case{1017, 1002, 6}, Case{995, 999, 2}}) {
        const auto l = Fabao::lookOf(c.id);
        EXPECT_EQ(l.look, c.look) << c.id;
        EXPECT_EQ(l.quality, c.quality) << c.id;
    }
    // The show effects for windows run from 210 to 215, a different range from the 314 and 315 a
    // worn treasure carries.
    for (int q = 1; q <= 6; ++q) EXPECT_EQ(FabaoConfig::getShowEffectId(q), 209 + q);
}

TEST_F(Treasure, QualitiesAboveFourWearTheirEffectDrawnAdditively) {
    struct Case {
        int value;  // model 1002 at the quality
        int quality;
        int effect;  // 0: none
    };
    // Each case needs its own handle, because the case without an effect leaves the loop early and
    // its figure stays registered.
    std::int64_t handle = 1;
    for (const Case c : {Case{1015, 4, 0}, Case{1016, 5, 314}, Case{1017, 6, 315}}) {
        SCOPED_TRACE(c.quality);
        auto p = dressed(handle++);
        auto f = worn(p, c.value);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->getQuality(), c.quality);
        if (c.effect == 0) {
            EXPECT_EQ(f->getQualityEffect(), nullptr);
            continue;
        }
        // The effect is a file of its own, so it gets some frames to load before its sprite and
        // action are read.
        run(0.2f);
        const auto effect = f->getQualityEffect();
        ASSERT_NE(effect, nullptr);
        ASSERT_TRUE(effect->isLoaded());
        EXPECT_EQ(effect->getFilePath(), "frame_res/csb/effect/" + std::to_string(c.effect) + "/act_all.csb");
        EXPECT_EQ(effect->getNode()->getParent(), f->getModel()->getNode().get()) << "inside the treasure's node";
        EXPECT_EQ(effect->getPlayingAction().value_or(""), std::to_string(c.effect) + "_0");
        EXPECT_TRUE(effect->getLoop());
        ASSERT_NE(effect->getSprite(), nullptr);
        EXPECT_EQ(effect->getSprite()->getBlendMode(), engine::BlendMode::AdditiveByDestinationAlpha);
        EXPECT_EQ(playing(f->getModel()), "idle_0");

        // A new quality keeps the effect the treasure was made with.
        p->setFabaoModelID(c.value == 1017 ? 1016 : 1017);
        // Ids 1016 and 1017 share look 1002 and differ in quality alone, so the swap asks for
        // nothing but another effect. Comparing pointers shows that the existing one was kept.
        p->updateFabaoQuality();
        EXPECT_EQ(f->getQualityEffect(), effect);

        // The effect goes with the treasure.
        registry().destroy_entity(p->getHandle());
        // The local pointer outlives the treasure's own reference, which makes it possible to see
        // that the effect went to the layout cache.
        EXPECT_EQ(f->getQualityEffect(), nullptr);
        EXPECT_TRUE(effect->isInCache());
    }
}

TEST_F(Treasure, AnAttackOpensAHalfSecondWindowInWhichTheNextIsRefused) {
    auto f = herosTreasure(100);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->attack(kSkill));
    EXPECT_TRUE(f->isAttacking());
    EXPECT_FLOAT_EQ(f->getModel()->getTimeSpeed(), Fabao::kAttackTimeSpeed);
    EXPECT_EQ(pictures(*f).size(), 1u);
    EXPECT_EQ(noAngerToasts(), 0);

    // Anger stays full, the window is what refuses.
    run(0.3f);
    EXPECT_FALSE(f->attack(kSkill));
    // A refusal inside the window shows the same toast as missing anger, even though anger is at
    // 100.
    EXPECT_EQ(noAngerToasts(), 1);
    EXPECT_TRUE(f->isAttacking());

    // The window does not move the treasure either.
    const auto before = posOf(*f);
    // The offset of 500 px is far beyond the 120 px catch-up distance, so standing still here is
    // not a matter of being close enough.
    f->getModel()->setPosition(before.x + 500.0f, before.y);
    run(0.1f);
    EXPECT_FLOAT_EQ(posOf(*f).x, before.x + 500.0f);
    EXPECT_FALSE(f->isMoving());

    // The runs add up to 0.3 + 0.1 + 0.15 = 0.55 s, just past the half second; the previous checks
    // ended at 0.4 s.
    run(0.15f);
    EXPECT_FALSE(f->isAttacking());
    EXPECT_FLOAT_EQ(f->getModel()->getTimeSpeed(), 1.0f);
    // Anger was never refilled, so this second success also shows that an attack does not spend
    // it.
    EXPECT_TRUE(f->attack(kSkill));
    EXPECT_EQ(noAngerToasts(), 1);
}

TEST_F(Treasure, WithoutFullAngerOrASkillNothingIsCast) {
    // 99 is one short of the full 100, the nearest value that must still be refused.
    auto f = herosTreasure(99);
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->attack(kSkill));
    EXPECT_EQ(noAngerToasts(), 1);
    EXPECT_FALSE(f->isAttacking());
    EXPECT_TRUE(pictures(*f).empty());

    // A skill without a record is refused quietly.
    auto hero = std::dynamic_pointer_cast<PlayerAvatar>(f->getMasterEntity());
    ASSERT_NE(hero, nullptr);
    // Anger is filled first so that the missing record is the only reason left for the refusal.
    // The toast count staying at 1 is what makes it quiet.
    hero->reserves().setAngerValue(100);
    EXPECT_FALSE(f->attack(99999));
    EXPECT_EQ(noAngerToasts(), 1);
    EXPECT_FALSE(f->isAttacking());

    // Another player's treasure has no anger to spend.
    auto other = worn(dressed(2), 1013);
    EXPECT_FALSE(other->attack(kSkill));
    EXPECT_EQ(noAngerToasts(), 2);
}

TEST_F(Treasure, TheSkillNameShrinksBlinksAndGoes) {
    auto f = herosTreasure(100);
    ASSERT_NE(f, nullptr);
    // Called directly, without an attack, so the picture is tested apart from anger and the attack
    // window.
    f->showSkillTextEffect(kSkill);
    const auto shown = pictures(*f);
    ASSERT_EQ(shown.size(), 1u);
    const auto& background = shown.front();
    EXPECT_FLOAT_EQ(background->getPosition().x, 50.0f);
    EXPECT_FLOAT_EQ(background->getPosition().y, 10.0f);
    ASSERT_EQ(background->getChildren().size(), 1u);
    const auto name = background->getChildren().front();
    EXPECT_FLOAT_EQ(name->getPosition().x, 22.0f);
    EXPECT_FLOAT_EQ(name->getPosition().y, 142.0f);
    EXPECT_FLOAT_EQ(name->getScaleX(), 3.0f);

    // The name shrinks from scale 3 to 1 within this first stretch and is still visible at its
    // end, before the blinking starts.
    run(0.35f);
    EXPECT_FLOAT_EQ(name->getScaleX(), 1.0f);
    EXPECT_TRUE(name->isVisible());
    // Within the first blink the name is hidden.
    run(0.4f + 0.05f);
    EXPECT_FALSE(name->isVisible());
    // By now 0.35 + 0.45 + 0.8 = 1.6 s have passed, and the background has left the figure along
    // with the name.
    run(0.8f);
    EXPECT_TRUE(pictures(*f).empty());

    f->showSkillTextEffect(kNoPictureSkill);
    EXPECT_TRUE(pictures(*f).empty()) << "a skill the treasure table does not list";
}

TEST_F(Treasure, OtherPlayersTreasuresShowNoSkillNameWhileMoreThanFiveOthersAreShown) {
    auto herosOwn = herosTreasure(100);
    auto other = worn(dressed(1), 1013);
    other->showSkillTextEffect(kSkill);
    EXPECT_EQ(pictures(*other).size(), 1u) << "one other player shown";
    // Handles 2 to 6 add five players to the one already shown, making six, the first count above
    // the limit of five.
    for (std::int64_t h = 2; h <= 6; ++h) player(h);
    ASSERT_TRUE(registry().avatarIsOver());
    // The first picture has to be gone by now, or the empty check below would find it instead of
    // testing the limit.
    run(2.0f);
    other->showSkillTextEffect(kSkill);
    EXPECT_TRUE(pictures(*other).empty());
    herosOwn->showSkillTextEffect(kSkill);
    EXPECT_EQ(pictures(*herosOwn).size(), 1u) << "the hero's own always shows";
}

TEST_F(Treasure, WindowsGetTheLookWithItsShowEffectAndTheVesselOfTheItem) {
    auto parent = engine::Node::create();
    // Value 1017 splits into look 1002 and quality 6, hence the model path and show effect 215
    // expected below.
    auto node = std::dynamic_pointer_cast<ShowModelNode>(Fabao::createShowModel(parent.get(), 1017));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getParent(), parent.get());
    const auto& look = node->getPart(ShowModelNode::Part::Model);
    const auto& effect = node->getPart(ShowModelNode::Part::Effect);
    ASSERT_TRUE(look && effect);
    EXPECT_EQ(look->getFilePath(), Avatar::partPath("fabao", 1002));
    EXPECT_EQ(effect->getFilePath(), "frame_res/csb/effect/215/act_all.csb");
    run(0.2f);
    ASSERT_TRUE(look->isLoaded() && effect->isLoaded());
    EXPECT_EQ(playing(look), "show_0");
    EXPECT_EQ(effect->getPlayingAction().value_or(""), "215_0");
    EXPECT_EQ(effect->getSprite()->getBlendMode(), engine::BlendMode::AdditiveByDestinationAlpha);

    struct Vessel {
        int item, model;
    };
    // Item 7 maps to its own model, while an item without a record falls back to the default
    // vessel.
    for (const Vessel v : {Vessel{7, 3002}, Vessel{99999, EquipConfig::kDefaultLingqiModel}}) {
        auto shown = std::dynamic_pointer_cast<ShowModelNode>(Lingqi::createShowModel(parent.get(), v.item));
        ASSERT_NE(shown, nullptr);
        const auto& vessel = shown->getPart(ShowModelNode::Part::Model);
        ASSERT_NE(vessel, nullptr);
        EXPECT_EQ(vessel->getFilePath(), Avatar::partPath("pet", v.model)) << v.item;
    }
    // The shipped vessel loads fresh, even with a copy in the layout cache.
    auto cached = CsbFileAction::create(layer(), Avatar::partPath("pet", 3002));
    cached->remove();
    ASSERT_EQ(CsbFile::cachedCount(Avatar::partPath("pet", 3002)), 1u);
    auto fresh = std::dynamic_pointer_cast<ShowModelNode>(Lingqi::createShowModel(parent.get(), 7));
    // Removing the first copy put one layout in the cache. The count staying at 1 shows that the
    // window model did not take it; reuse would have left 0.
    EXPECT_EQ(CsbFile::cachedCount(Avatar::partPath("pet", 3002)), 1u);
    run(0.2f);
    const auto& vessel = fresh->getPart(ShowModelNode::Part::Model);
    ASSERT_TRUE(vessel->isLoaded());
    EXPECT_EQ(playing(vessel), "idle_1");
}

}  // namespace
}  // namespace companiontest
