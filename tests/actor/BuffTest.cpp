// The buff table and actor buffs: stop-control statuses, the looping buff
// effect (replaced, not stacked, when a buff comes again), the poison tint,
// the hero's cached effects and its stop-control flag, the three-realms
// release button; head marks; translucency.
#include <gtest/gtest.h>

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ImageView.h"
#include "gamecore/entity/actor/ActorBuffs.h"
#include "gamecore/entity/actor/ActorEffects.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/entity/player/Avatar.h"
#include "gamecore/entity/player/AvatarWear.h"
#include "gamecore/systems/sanjie/model/SanjieModel.h"
#include "tests/actor/ActorTest.h"
#include "tests/support/SceneMaps.h"
#include "tests/support/SentCapture.h"
#include "tests/support/Settings.h"

namespace actortest {
namespace {

using Buff = ActorTest;

// Every buff here gets the same end time, and the level defaults to 1, so buff(11) equals buff(11,
// 1). The removals build a fresh record with this helper too, so a held buff is found by what the
// record says, not by object identity.
BuffRecord buff(int id, int level = 1) {
    BuffRecord r;
    r.buffId = id;
    r.buffLV = level;
    r.endTime = 10000;
    return r;
}

// Read together, the rows separate the deciding types from their neighbours. Buff 10 holds types 7
// and 12 and stops control, while 7 alone (buff 3) and 7 with 11 (buff 12) do not, so 12 decides
// there; type 1 decides for buff 11. Levels outside the table and unknown ids must answer false.
TEST_F(Buff, StopControlStatusesAreStopMoveAndStun) {
    struct Case {
        int id;
        int level;
        bool stop;
    };
    const Case cases[] = {
        {10, 1, true},                    // types 7 and 12
        {12, 1, false},                   // types 7 and 11
        {3, 1, false},                    // type 7 only
        {11, 1, true},                    // type 1
        {11, 2, false},                   // no status list
        {11, 3, false},                   // no such level
        {11, 0, false}, {999, 1, false},  // no row
    };
    for (const auto& c : cases) {
        // The trace packs id and level into one number, so {11, 2} shows as 112. This stays
        // unambiguous as long as the levels are below 10.
        SCOPED_TRACE(c.id * 10 + c.level);
        EXPECT_EQ(BuffConfig::isStopControlBuff(c.id, c.level), c.stop);
    }
}

// The expected values are those of the loaded table, so an edit to rows 1 or 20, or a new row 4,
// has to be matched here. The ASSERT lines guard the dereference or index that follows them.
TEST_F(Buff, RowsKeepTheirFields) {
    const auto* row = BuffConfig::getBuffConfig(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->name, "攻击加强");
    EXPECT_EQ(row->icon, 1);
    EXPECT_EQ(row->showType, 1);
    ASSERT_EQ(row->levels.size(), 1u);
    const auto& level = row->levels[0];
    ASSERT_EQ(level.attri.size(), 1u);
    EXPECT_EQ(level.attri[0].type, 6);
    EXPECT_DOUBLE_EQ(level.attri[0].value, 0.5);
    EXPECT_EQ(level.desc, "使主人增加50%点攻击，持续\n10秒");
    ASSERT_EQ(level.effect.size(), 1u);
    EXPECT_EQ(level.effect[0].effectId, 2005);
    EXPECT_EQ(level.effect[0].type, 3);
    EXPECT_EQ(level.interval, 20);
    EXPECT_FALSE(level.status.has_value());
    EXPECT_EQ(BuffConfig::getBuffConfig(20)->levels[0].interval, -1);
    EXPECT_EQ(BuffConfig::getBuffConfig(4), nullptr);
}

// The hero is made first because a buff effect appears only while a hero exists, even for a
// monster. The test follows the effect from setBuff through the buff entry, the actor's effect
// table and the scene nodes, and then checks that one removeBuff undoes all of it.
TEST_F(Buff, PoisonTintsTheMonsterGreenAndItsRemovalUntintsAndDestroysTheEffect) {
    heroFigure(0, 500);
    auto monster = figure(1, EntityConfig::TYPE_MONSTER, 300, 500);
    monster->setBuff(buff(BuffConfig::TYPE_POISON));
    const auto& sprite = monster->getModel()->getSprite();
    EXPECT_EQ(sprite->getColor(), (engine::Color3B{10, 255, 10}));
    // This keeps a hold on the effect beyond the removal, so that isDestroyed can still be asked
    // once the buff entry is gone.
    auto effect = monster->buffs().getBuff().at(BuffConfig::TYPE_POISON).effect;
    ASSERT_NE(effect, nullptr);
    // One object is reachable in two ways: from the buff entry and from the actor's effects under
    // the key "2360". Removal has to clear both.
    EXPECT_EQ(monster->effects().get("2360"), effect);
    auto shown = std::dynamic_pointer_cast<Effect>(effect);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isLooping());
    EXPECT_EQ(shown->getEffectType(), "selfRootEffect");
    // The layout file and the root node are looked at after a frame has passed, while the effect
    // object itself is there as soon as setBuff returns.
    run(kFrame);
    ASSERT_NE(shown->getFile(), nullptr);
    ASSERT_NE(shown->getRoot(), nullptr);
    EXPECT_EQ(shown->getFile()->getNode()->getParent(), shown->getRoot().get());
    EXPECT_EQ(shown->getRoot()->getParent(), monster->getModelRoot().get());
    EXPECT_EQ(shown->getRoot()->getPosition(), (engine::Vec2{0, 60}));

    monster->removeBuff(buff(BuffConfig::TYPE_POISON));
    EXPECT_EQ(sprite->getColor(), engine::Color3B::WHITE);
    EXPECT_TRUE(effect->isDestroyed());
    EXPECT_EQ(monster->effects().get("2360"), nullptr);
    EXPECT_TRUE(monster->buffs().getBuff().empty());

    // Removing a buff it does not hold changes nothing, not even the tint.
    monster->getModel()->setColor({1, 2, 3});
    // The tint {1, 2, 3} is neither the poison's green nor white, so both a repaint and a reset to
    // white by this second removal would be noticed.
    monster->removeBuff(buff(BuffConfig::TYPE_POISON));
    EXPECT_EQ(sprite->getColor(), (engine::Color3B{1, 2, 3}));
}

// Both calls use id 1, so the second finds an entry already there. The old effect must end and a
// new one take its place; if they stacked, the live count would be 2 instead of 1.
TEST_F(Buff, ABuffSetAgainReplacesItsEffectInsteadOfStackingOne) {
    heroFigure(0, 500);
    auto monster = figure(1, EntityConfig::TYPE_MONSTER, 300, 500);
    monster->setBuff(buff(1));
    auto first = monster->buffs().getBuff().at(1).effect;
    monster->setBuff(buff(1));
    auto second = monster->buffs().getBuff().at(1).effect;
    EXPECT_TRUE(first->isDestroyed());
    EXPECT_FALSE(second->isDestroyed());
    EXPECT_EQ(Effect::liveCount(), 1u);
    EXPECT_EQ(monster->buffs().getBuff().size(), 1u);
}

// For the hero a removal hides the effect and keeps it, whereas a monster's is destroyed. Setting
// the buff again must bring back the very same object, which the pointer comparison shows, and the
// live count of 1 rules out a hidden second one.
TEST_F(Buff, TheHeroHidesItsBuffEffectAndReusesIt) {
    auto h = heroFigure();
    h->setBuff(buff(2));
    auto effect = std::dynamic_pointer_cast<Effect>(h->buffs().getBuff().at(2).effect);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(h->effects().get("2005"), nullptr);  // kept by the hero, not attached
    h->removeBuff(buff(2));
    EXPECT_FALSE(effect->isDestroyed());
    EXPECT_FALSE(effect->isVisible());
    h->setBuff(buff(2));
    EXPECT_EQ(h->buffs().getBuff().at(2).effect, effect);
    EXPECT_TRUE(effect->isVisible());
    EXPECT_EQ(Effect::liveCount(), 1u);
}

// Two conditions are tried in turn, so the order matters: the monster takes its buff before the
// hero is made and gets no effect, then the hero exists but the settings are off. In the second
// part the other player still gets none, while the monster does.
TEST_F(Buff, EffectsNeedTheHeroAndTheSettingExceptAMonsters) {
    auto monster = figure(1, EntityConfig::TYPE_MONSTER);
    auto other = figure(2, EntityConfig::TYPE_AVATAR);
    monster->setBuff(buff(1));
    EXPECT_EQ(monster->buffs().getBuff().at(1).effect, nullptr);
    heroFigure(0, 500);
    // The fixture turns setting 4 on for each case, so it has to be switched off here. The change
    // does not leak, because the fixture resets the settings before and after the case.
    testsupport::storeSetting(SettingModel::EXPERIENCE_SETTING_1, 0);
    testsupport::storeSetting(SettingModel::EXPERIENCE_SETTING_4, 0);
    other->setBuff(buff(1));
    EXPECT_EQ(other->buffs().getBuff().at(1).effect, nullptr);
    monster->setBuff(buff(1));
    EXPECT_NE(monster->buffs().getBuff().at(1).effect, nullptr) << "a monster's effects always show";
}

// The hero is present, so the missing effect comes from the missing row and not from a missing
// hero. The id and level must still be stored, as a later removal or query goes by the entry.
TEST_F(Buff, ABuffWithoutARowIsOnlyStored) {
    heroFigure(0, 500);
    auto monster = figure(1, EntityConfig::TYPE_MONSTER);
    monster->setBuff(buff(4444, 2));
    ASSERT_EQ(monster->buffs().getBuff().count(4444), 1u);
    EXPECT_EQ(monster->buffs().getBuff().at(4444).buffLV, 2);
    EXPECT_EQ(monster->buffs().getBuff().at(4444).effect, nullptr);
    EXPECT_EQ(Effect::liveCount(), 0u);
}

// Buff 3 carries type 7 alone and leaves control untouched. Buffs 10 and 11 both take it, so the
// flag must depend on the buffs still held: after 10 goes, 11 keeps control away, and it returns
// when 11 goes as well.
TEST_F(Buff, StunAndStopMoveBuffsTakeTheHerosControl) {
    auto h = heroFigure();
    h->setBuff(buff(3));
    EXPECT_TRUE(h->getCanControl());
    h->setBuff(buff(10));
    h->setBuff(buff(11));
    EXPECT_FALSE(h->getCanControl());
    h->removeBuff(buff(10));
    EXPECT_FALSE(h->getCanControl());  // buff 11 still holds it
    h->removeBuff(buff(11));
    EXPECT_TRUE(h->getCanControl());
}

// The count of 2 before the call shows that each buff brought its own effect and that the hero
// added none, so the 0 afterwards really comes from the clearing.
TEST_F(Buff, RemoveAllBuffDestroysEveryEffect) {
    heroFigure(0, 500);
    auto monster = figure(1, EntityConfig::TYPE_MONSTER);
    monster->setBuff(buff(1));
    monster->setBuff(buff(10));
    EXPECT_EQ(Effect::liveCount(), 2u);
    monster->buffs().removeAllBuff();
    EXPECT_TRUE(monster->buffs().getBuff().empty());
    EXPECT_EQ(Effect::liveCount(), 0u);
}

TEST_F(Buff, TheThreeRealmsBuffOffersAReleaseButtonOverOtherPlayersOnly) {
    // The fixture clears the tips, so the text has to be loaded before the buff is set; the notice
    // checked below is this same string.
    TipMsg::loadFromJson(R"({"116400007": ["队友被禁锢，点击其头顶按钮解救", "", 2, 0]})", "test");
    // The shipped table's binding buff of the third stage.
    ASSERT_EQ(SanjieConfig::getBuffid(), std::optional<int>(9003));
    auto h = heroFigure(0, 500);
    h->setID(501);
    // The hero receives the same buff first, to show that its own binding brings neither button
    // nor notice. Done after the other player, the leftover notice would hide a wrong one.
    h->setBuff(buff(9003));
    EXPECT_EQ(h->buffs().getReleaseButton(), nullptr);
    EXPECT_FALSE(CenterNotice::current().has_value());

    auto mate = figure(2, EntityConfig::TYPE_AVATAR, 300, 400);
    mate->setID(502);
    mate->setBuff(buff(9003, 2));
    auto button = mate->buffs().getReleaseButton();
    ASSERT_NE(button, nullptr);
    // The parent is the scene's entity node and not the player's, which is why the button stays
    // put when the player moves. It is placed 200 above the player: y 400 gives 600.
    EXPECT_EQ(button->getParent(), SceneManager::instance().getEntityNode());
    EXPECT_EQ(button->getLocalZOrder(), 1000);
    EXPECT_EQ(button->getPosition(), (engine::Vec2{300, 600}));
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(CenterNotice::current(), std::optional<std::string>("队友被禁锢，点击其头顶按钮解救"));

    // The button does not follow the player; a click asks to free it.
    mate->setPos(500, 400);
    EXPECT_EQ(button->getPosition(), (engine::Vec2{300, 600}));
    // The capture is made before the click, so that the request falls within its life.
    testsupport::SentCapture server;  // what the game server receives
    run(kFrame);
    // The touch goes to {300, 600}, where the button was placed, although the player now stands at
    // x 500.
    backend.input().touchBegan(1, {300, 600});
    backend.input().touchEnded(1, {300, 600});
    EXPECT_EQ(server.sentOf(154, 53).size(), 1u) << "the release request";
    EXPECT_FALSE(button->isVisible());

    // The buff was set at level 2 and is taken away with a level 1 record, so the id decides. The
    // click merely hid the button; this removal detaches it from the scene and makes the actor
    // forget it.
    mate->removeBuff(buff(9003));
    EXPECT_EQ(mate->buffs().getReleaseButton(), nullptr);
    EXPECT_EQ(button->getParent(), nullptr);
}

// Kind 0 is the image mark and kind 1 the text mark. For kind 0 the value 2 makes no sprite and 1
// does. For kind 1 the first text wins: the second call changes nothing, so a new text needs
// removeTitle(1) first.
TEST_F(Buff, HeadMarksShowOnceEachAndOnlyTheFirstImage) {
    auto player = figure(1, EntityConfig::TYPE_AVATAR);
    auto monster = figure(2, EntityConfig::TYPE_MONSTER);
    player->buffs().addTitle(0, 2);
    EXPECT_EQ(player->buffs().getTitleSprite(), nullptr);
    player->buffs().addTitle(0, 1);
    ASSERT_NE(player->buffs().getTitleSprite(), nullptr);
    EXPECT_EQ(player->buffs().getTitleSprite()->getPosition(), (engine::Vec2{0, 80}));
    EXPECT_EQ(player->buffs().getTitleSprite()->getParent(), player->getHeadRoot().get());

    player->buffs().addTitle(1, "屠龙者");
    player->buffs().addTitle(1, "第二个");
    ASSERT_NE(player->buffs().getTitleLabel(), nullptr);
    EXPECT_EQ(player->buffs().getTitleLabel()->getString(), "屠龙者");
    EXPECT_EQ(player->buffs().getTitleLabel()->getPosition(), (engine::Vec2{0, 80}));
    EXPECT_EQ(player->buffs().getTitleLabel()->getFontSize(), 18);
    EXPECT_EQ(player->buffs().getTitleLabel()->getOutlineSize(), 1);
    monster->buffs().addTitle(1, "精英");
    // The text height depends on the kind of actor: 40 for the monster against 80 for the player.
    EXPECT_EQ(monster->buffs().getTitleLabel()->getPosition(), (engine::Vec2{0, 40}));
    // A kind other than 0 and 1 has to pass without failing; nothing is checked after it.
    monster->buffs().addTitle(7, "x");

    // The two marks are removed separately: taking the text away must leave the sprite in place.
    player->buffs().removeTitle(1);
    EXPECT_EQ(player->buffs().getTitleLabel(), nullptr);
    EXPECT_NE(player->buffs().getTitleSprite(), nullptr);
    player->buffs().removeTitle(0);
    EXPECT_EQ(player->buffs().getTitleSprite(), nullptr);
}

// The mark sits on an NPC and the arrow on the hero, so removing the mark of one actor reaches
// across to another. The hero must exist and hold the arrow before that removal.
TEST_F(Buff, RemovingTheImageMarkHidesTheHerosGuideArrow) {
    auto h = heroFigure();
    auto arrow = engine::Node::create();
    h->setArrowImage(arrow);
    auto npc = figure(2, EntityConfig::TYPE_NPC);
    npc->buffs().addTitle(0, 1);
    npc->buffs().removeTitle(0);
    EXPECT_FALSE(arrow->isVisible());
}

// The state is a flag and not a counter: two calls to translucent are undone by one unTranslucent.
// The weapon is a second model beside the body, and both must go to 130 and back to 255.
TEST_F(Buff, TranslucencyIsAFlagOverEveryModelPart) {
    auto player = std::static_pointer_cast<Avatar>(figure(1, EntityConfig::TYPE_AVATAR));
    auto weapon = CsbFileAction::create(player->getModelRoot().get(), kFigure);
    player->wear().setWeaponModel(weapon);
    player->buffs().translucent();
    player->buffs().translucent();
    EXPECT_EQ(player->getModel()->getSprite()->getOpacity(), 130);
    EXPECT_EQ(weapon->getSprite()->getOpacity(), 130);
    player->buffs().unTranslucent();
    EXPECT_EQ(player->getModel()->getSprite()->getOpacity(), 255);
    EXPECT_EQ(weapon->getSprite()->getOpacity(), 255);
    EXPECT_FALSE(player->buffs().isTranslucent());

    // Shield tiles: the tile of column 3, row 2 (map y 64 to 95).
    auto map = testsupport::plainMap(8, 8);
    map.grid.setFlags(3, 2, native::MapGrid::kWalkable | native::MapGrid::kShield);
    testsupport::showMap(map);
    // Map y runs down from the top while scene y runs up, hence the subtraction. With h - 70 the
    // map y is 70, inside row 2 (64 to 95), so the shield tile applies; with h - 100 it is 100, in
    // row 3, and the flag must drop again.
    const float h = SceneManager::instance().getMapSize().height;
    player->buffs().checkTranslucent(100, h - 70);
    EXPECT_TRUE(player->buffs().isTranslucent());
    player->buffs().checkTranslucent(100, h - 100);
    EXPECT_FALSE(player->buffs().isTranslucent());
}

}  // namespace
}  // namespace actortest
