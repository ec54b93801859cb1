// The entity base: positions, the creation finish, the head labels with their
// layout rules, the head height, the camp suffix and the delayed destroy.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/helpers/Timer.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "gamecore/config/JingjieConfig.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/player/Pet.h"
#include "tests/entity/EntityTest.h"
#include "tests/support/DungeonEntry.h"

namespace entitytest {
namespace {

using Base = EntityTest;

// Used for its content size: the head-height test reads the height from the loaded model and does
// not write the number down.
constexpr const char* kFigure = "frame_res/csb/monster/1001/act_all.csb";

// Gives null while there is no title node and also when the node has no such child, so callers
// check the result before using it.
std::shared_ptr<engine::ImageView> contentImage(const Entity& e) {
    const auto& node = e.getTitleNode();
    return node ? node->findByName<engine::ImageView>("contentImage") : nullptr;
}

TEST_F(Base, MapAndScenePositions) {
    auto e = registry().create_entity(1, EntityConfig::TYPE_MONSTER);
    EXPECT_EQ(e->getPos(), (engine::Vec2{0, 0}));
    e->setMapPos(100, 200);  // the map is 1024 high
    // Map y runs down from the top and scene y up from the bottom: 1024 - 200 = 824.
    EXPECT_EQ(e->getPos(), (engine::Vec2{100, 824}));
    EXPECT_EQ(e->getRoot()->getPosition(), (engine::Vec2{100, 824}));
    e->setMapX(300);
    e->setMapY(400);
    // Setting one map coordinate at a time changes only the stored map values; of the calls used
    // here, setMapPos is the one that moves the entity.
    EXPECT_EQ(e->getPos(), (engine::Vec2{100, 824}));
    EXPECT_EQ(e->getMapX(), 300);
    registry().destroy_entity(1);
    EXPECT_FALSE(e->isValid());
    // The last position can still be read after the entity is destroyed.
    EXPECT_EQ(e->getPos(), (engine::Vec2{100, 824}));

    auto never = registry().create_entity(2, EntityConfig::TYPE_MONSTER);
    registry().destroy_entity(2);
    // This one was destroyed before its position was set or asked for, so there is none to report.
    // The empty optional is distinct from the (0, 0) that a living, unplaced entity gives.
    EXPECT_FALSE(never->getPos().has_value());
}

TEST_F(Base, CreationFinishMakesTheNameAndTheShadowOnce) {
    auto npc = registry().create_entity(3, EntityConfig::TYPE_NPC);
    npc->setName("村长");
    npc->onCreateFinish();
    // Called twice on purpose: a repeated finish must not add a second label, which the child
    // count of the head root below would show.
    npc->onCreateFinish();
    EXPECT_TRUE(npc->getIsCreateFinish());
    const auto& label = npc->getNameLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getParent(), npc->getHeadRoot().get());
    EXPECT_EQ(label->getName(), "nameLabel");
    EXPECT_EQ(label->getString(), "村长");
    EXPECT_EQ(label->getPosition(), (engine::Vec2{0, 12}));
    EXPECT_EQ(label->getAnchorPoint(), (engine::Vec2{0.5f, 0}));
    EXPECT_EQ(label->getFontSize(), 18);
    EXPECT_EQ(label->getOutlineSize(), 1);
    EXPECT_EQ(label->getTextColor(), (engine::Color4B{255, 191, 0, 255}));
    // One label and one shadow beneath the model.
    EXPECT_EQ(npc->getHeadRoot()->getChildrenCount(), 1u);
    ASSERT_NE(npc->getShadowNode(), nullptr);
    // The negative z puts the shadow behind the model, while the head root's 10 keeps the labels
    // in front.
    EXPECT_EQ(npc->getShadowNode()->getLocalZOrder(), -5);
    EXPECT_EQ(npc->getHeadRoot()->getLocalZOrder(), 10);

    // Other kinds start white (monsters colour theirs by kind afterwards).
    auto pet = registry().create_entity(4, EntityConfig::TYPE_PET);
    pet->onCreateFinish();
    // No name was set, and the pet reads as having an empty name rather than none.
    EXPECT_EQ(pet->getName(), std::optional<std::string>(""));
    EXPECT_EQ(pet->getNameLabel()->getTextColor(), (engine::Color4B{255, 255, 255, 255}));
}

TEST_F(Base, TwoDelayedDestroysRunOneTimerOfSixSeconds) {
    auto e = registry().create_entity(5, EntityConfig::TYPE_MONSTER);
    // Timers are counted relative to this value, so others that already run do not disturb the
    // checks.
    const auto timersBefore = Timer::runningCount();
    // Only marks the entity: it stays valid and registered until the delayed destroy fires.
    e->notifyDestroyEntity();
    e->delayDestroy();
    advance(2.0f);
    e->delayDestroy();  // does not restart the wait
    // The second request joins the one already waiting, so the count is up by one and not by two.
    EXPECT_EQ(Timer::runningCount(), timersBefore + 1);
    EXPECT_TRUE(e->isNotifyDestroy());
    // 2 + 3.75 = 5.75 s after the first call, just short of the end. The next 0.25 s completes the
    // six; a restarted wait would have lasted until 8 s.
    advance(3.75f);
    EXPECT_TRUE(e->isValid());
    EXPECT_EQ(registry().get_entity(5), e);
    advance(0.25f);  // 6 s after the first call
    EXPECT_FALSE(e->isValid());
    EXPECT_EQ(registry().get_entity(5), nullptr);
    EXPECT_EQ(Timer::runningCount(), timersBefore);
    // The destroy also takes the entity's nodes off the layer.
    EXPECT_EQ(layer()->getChildrenCount(), 0u);
}

TEST_F(Base, ADestroyBeforeTheDelayEndsCancelsIt) {
    auto e = registry().create_entity(6, EntityConfig::TYPE_MONSTER);
    e->delayDestroy();
    advance(2.0f);
    // An immediate destroy has to end the wait as well. Handle 6 is used again right after, and a
    // timer left running could hit the new entity.
    registry().destroy_entity(6);
    EXPECT_FALSE(e->isDelayDestroyPending());
    auto again = registry().create_entity(6, EntityConfig::TYPE_MONSTER);
    // 8 s after the delayed request, well past its six, so a surviving timer would have fired by
    // now.
    advance(6.0f);
    EXPECT_TRUE(again->isValid());
    EXPECT_EQ(registry().get_entity(6), again);
}

TEST_F(Base, ADelayedDestroyTheRegistryCannotServeRemovesTheNodesItself) {
    auto e = registry().create_entity(7, EntityConfig::TYPE_MONSTER);
    auto other = registry().create_entity(8, EntityConfig::TYPE_MONSTER);
    // Its handle now leads to another entity: that one must not be destroyed.
    e->setHandle(8);
    // When the time is up, the lookup by handle 8 finds other and not this entity, so it must not
    // go through the registry's destroy and cleans up after itself.
    e->delayDestroy();
    advance(6.0f);
    EXPECT_FALSE(e->isValid());
    EXPECT_TRUE(other->isValid());
    EXPECT_EQ(registry().get_entity(8), other);
    EXPECT_EQ(e->getRoot(), nullptr);
    // The one child left on the layer belongs to other.
    EXPECT_EQ(layer()->getChildrenCount(), 1u);
}

TEST_F(Base, RealmLineTextColourAndPlace) {
    // The realm table's names and its colour rows 1, 2, 3 and 5.
    struct Case {
        int level;
        const char* text;
        engine::Color4B outline;
    };
    // The levels sit on both sides of each colour change. The outline changes at the tens, while
    // the name runs through ten layers: 19 and 20 are both 筑基 but differ in colour, and 20 and 29
    // share a colour under different names.
    for (const Case c : {Case{1, "【炼气一重】", {46, 139, 87, 255}}, Case{9, "【炼气九重】", {46, 139, 87, 255}},
                         Case{19, "【筑基九重】", {46, 139, 87, 255}}, Case{20, "【筑基十重】", {30, 144, 255, 255}},
                         Case{29, "【金丹九重】", {30, 144, 255, 255}}, Case{30, "【金丹十重】", {148, 0, 211, 255}},
                         Case{50, "【化神十重】", {220, 20, 60, 255}}}) {
        auto e = registry().create_entity(10, EntityConfig::TYPE_AVATAR);
        e->onCreateFinish();
        e->updateHeadJingjie(c.level);
        const auto& line = e->getHeadJingjie();
        ASSERT_NE(line, nullptr) << c.level;
        EXPECT_EQ(line->getString(), c.text) << c.level;
        EXPECT_EQ(line->getOutlineColor(), c.outline) << c.level;
        EXPECT_EQ(line->getTextColor(), (engine::Color4B{255, 255, 255, 255}));
        EXPECT_EQ(line->getPosition(), (engine::Vec2{0, 35})) << c.level;
        // The next round creates its entity under the same handle, so this one has to go first.
        registry().destroy_entity(10);
    }
    EXPECT_EQ(JingjieConfig::colorIndex(19), 1);
    EXPECT_EQ(JingjieConfig::colorIndex(20), 2);
}

TEST_F(Base, RealmLineGoesAboveASectLineOnItsNextUpdate) {
    auto e = registry().create_entity(11, EntityConfig::TYPE_AVATAR);
    e->setName("张三");
    e->onCreateFinish();
    e->updateHeadJingjie(0);  // level 0 changes nothing
    EXPECT_EQ(e->getHeadJingjie(), nullptr);
    // The sect label exists from here on, yet the first realm update below still places its new
    // line at the fixed height.
    e->initGuildTitle();
    e->updateHeadJingjie(12);
    EXPECT_EQ(e->getHeadJingjie()->getPositionY(), 35);  // made now: stays at 35
    e->updateGuildTitle("青云 · 长老", 2);
    // The line already exists now, so this update places it anew: the sect label's y plus its
    // height plus a gap of 5.
    e->updateHeadJingjie(13);
    const auto& guild = e->getGuildLabel();
    // Computed from the label's current size, which depends on its text, so the title has to be
    // set before this is read.
    EXPECT_FLOAT_EQ(e->getHeadJingjie()->getPositionY(), guild->getPositionY() + guild->getContentSize().height + 5);
    EXPECT_EQ(e->getHeadJingjie()->getPositionX(), 0);
}

TEST_F(Base, SectLineAndItsCampMark) {
    auto e = registry().create_entity(12, EntityConfig::TYPE_AVATAR);
    e->setName("李四");
    e->onCreateFinish();
    e->initGuildTitle();
    // The sect label is placed relative to the name, so the expected values come from the measured
    // size. A name 40 wide and 20 high would put it at (-72, 35).
    const auto name = e->getNameLabel()->getContentSize();
    const auto& guild = e->getGuildLabel();
    ASSERT_NE(guild, nullptr);
    EXPECT_EQ(guild->getName(), "guildLabel");
    EXPECT_EQ(guild->getPosition(), (engine::Vec2{-52 - name.width / 2, name.height + 15}));
    EXPECT_EQ(guild->getTextColor(), (engine::Color4B{226, 216, 48, 255}));
    const auto& camp = e->getGuildCampImg();
    ASSERT_NE(camp, nullptr);
    // The mark is a child of the sect label and moves with it; its position is relative to the
    // label.
    EXPECT_EQ(camp->getParent(), guild.get());
    EXPECT_EQ(camp->getPosition(), (engine::Vec2{-30, -7}));
    EXPECT_FLOAT_EQ(camp->getScale(), 0.6f);

    e->updateGuildTitle("青云 · 长老", std::nullopt);
    // The caller passes only the title; the bracketed prefix is added by the update.
    EXPECT_EQ(guild->getString(), "[仙宗]  青云 · 长老");
    // No camp given means image 0.
    EXPECT_EQ(camp->getRenderFile(), "ui/common_2/guildCamp0.png");
    e->updateGuildTitle("青云 · 长老", 2);
    EXPECT_EQ(camp->getRenderFile(), "ui/common_2/guildCamp2.png");
    // An empty title keeps the text and the mark.
    e->updateGuildTitle("", 3);
    // An empty title makes the whole update a no-op: camp 3 is passed along with it and is ignored
    // too.
    EXPECT_EQ(guild->getString(), "[仙宗]  青云 · 长老");
    EXPECT_EQ(camp->getRenderFile(), "ui/common_2/guildCamp2.png");
}

TEST_F(Base, HeadTitleFramesByLevel) {
    // A monster: player figures build their head title on creation.
    auto e = registry().create_entity(13, EntityConfig::TYPE_MONSTER);
    e->setName("王五");
    e->onCreateFinish();
    e->updateHeadTitle(3);  // no box yet: nothing
    EXPECT_EQ(e->getTitleNode(), nullptr);
    e->initHeadTitle();
    const auto& box = e->getHeadTitleLayout();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getContentSize(), (engine::Size{66, 28}));
    EXPECT_EQ(box->getAnchorPoint(), (engine::Vec2{1, 0}));
    // With its anchor at the right edge, the box ends where the centred name begins, at minus half
    // the name's width.
    EXPECT_EQ(box->getPosition(), (engine::Vec2{-e->getNameLabel()->getContentSize().width / 2, 14}));

    struct Case {
        int level;
        const char* frame;
    };
    // Three levels share a frame: 1 and 3 use the first, 4 and 6 the second, and 7 starts the
    // third.
    for (const Case c : {Case{1, "ui/common_/1.png"}, Case{3, "ui/common_/1.png"}, Case{4, "ui/common_/2.png"},
                         Case{6, "ui/common_/2.png"}, Case{7, "ui/common_/3.png"}}) {
        e->updateHeadTitle(c.level);
        // Stops the test before the next line would dereference a missing image.
        ASSERT_NE(contentImage(*e), nullptr);
        EXPECT_EQ(contentImage(*e)->getRenderFile(), c.frame) << c.level;
    }
    // The head-title model built the node in the box: 66 x 28 at scale 0.8,
    // with a light that sweeps 45 to the right in 1.6 s, hides for 2 s and
    // starts again from (-8, -5).
    const auto titleNode = e->getTitleNode();
    EXPECT_EQ(titleNode->getParent(), box.get());
    EXPECT_EQ(titleNode->getContentSize(), (engine::Size{66, 28}));
    EXPECT_FLOAT_EQ(titleNode->getScale(), 0.8f);
    std::shared_ptr<engine::Sprite> light;
    for (const auto& child : titleNode->getChildren()) {
        // Finds the light by its type, since no name is used for it here; with several sprites the
        // last child would win.
        if (auto sprite = std::dynamic_pointer_cast<engine::Sprite>(child)) light = sprite;
    }
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->getPosition(), (engine::Vec2{-8, -5}));
    // Just past the 1.6 s sweep: the light is hidden and rests at its end, -8 + 45 = 37.
    advance(1.75f);
    EXPECT_FALSE(light->isVisible());
    EXPECT_FLOAT_EQ(light->getPositionX(), 37.0f);
    // 3.75 s in total. Sweep and pause take 3.6 s together, so a new sweep has just begun and x is
    // still below zero.
    advance(2.0f);
    EXPECT_TRUE(light->isVisible());
    EXPECT_LT(light->getPositionX(), 0.0f);

    // Neither level 0 nor a missing level clears the title: the node and its last frame stay.
    e->updateHeadTitle(0);
    e->updateHeadTitle(std::nullopt);
    EXPECT_EQ(e->getTitleNode(), titleNode);  // made once
    EXPECT_EQ(contentImage(*e)->getRenderFile(), "ui/common_/3.png");

    // A longer name moves the box to its left edge.
    e->setName("王五王五王五");
    // setName alone moves the box; no new title update is needed.
    EXPECT_EQ(box->getPositionX(), -e->getNameLabel()->getContentSize().width / 2);
}

TEST_F(Base, HeadHeightFollowsModelMountAndTransformation) {
    // The mount and transformation setters used below are called on Avatar, so the base pointer is
    // cast; the entity was created with the avatar type.
    auto e = std::static_pointer_cast<Avatar>(registry().create_entity(14, EntityConfig::TYPE_AVATAR));
    auto model = CsbFileAction::create(e->getModelRoot().get(), kFigure);
    ASSERT_TRUE(model->isValid());
    const float height = model->getContentSize().height;
    struct Case {
        int mount;
        int transform;
        float extra;
    };
    // Riding lifts the head by 35 and flying by nothing. A transformation alone also gives 35, but
    // riding while transformed gives 80, so the two do not simply add up.
    for (const Case c : {Case{EntityConfig::MOUNT_STATE_NONE, 0, 0}, Case{EntityConfig::MOUNT_STATE_RIDE, 0, 35},
                         Case{EntityConfig::MOUNT_STATE_FLYING, 0, 0}, Case{EntityConfig::MOUNT_STATE_NONE, 1, 35},
                         Case{EntityConfig::MOUNT_STATE_RIDE, 2, 80}}) {
        // Both states are set before the load callback because that call is what places the head
        // again.
        e->setMountState(c.mount);
        e->setTransformId(c.transform);
        e->onModelLoadFinishCB(model);
        EXPECT_FLOAT_EQ(e->getHeadRoot()->getPositionY(), height + c.extra) << c.mount << " " << c.transform;
    }
    EXPECT_FALSE(e->getEntityModelSize().isDefault);

    // A size set before the model (from the size table) is kept.
    auto monster = registry().create_entity(15, EntityConfig::TYPE_MONSTER);
    monster->setEntityModelSize(50, 70);
    monster->onModelLoadFinishCB(CsbFileAction::create(monster->getModelRoot().get(), kFigure));
    // Reporting the same model a second time must not replace the preset size either.
    monster->onModelLoadFinishCB(monster->getModel());
    EXPECT_EQ(monster->getEntityModelSize().height, 70);
    EXPECT_EQ(monster->getHeadRoot()->getPositionY(), 70);
    // The model plays the current action in the current direction.
    EXPECT_EQ(monster->getModel()->getPlayingAction(), std::optional<std::string>("idle_2"));
}

TEST_F(Base, CampSuffixInTheCampBattles) {
    // The two camp-battle dungeons, as the immortal-demon battle model knows them.
    XianMoModel::instance().setfightFBid(7001);
    XianMoModel::instance().setQuestfightFBid(7002);
    struct Case {
        int fuben;
        int type;
        // An empty value means the camp is never set on the entity, which is different from camp
        // 0.
        std::optional<int> camp;
        const char* shown;
    };
    // Camp 1 shows 【仙】, while 0 and 2 both show 【魔】. A pet gets no suffix even with a camp, nor
    // does an actor without one. Dungeons 0 and 7003 are not camp battles, so the name stays bare
    // there.
    const Case cases[] = {
        {7001, EntityConfig::TYPE_AVATAR, 1, "赵六【仙】"},
        {7002, EntityConfig::TYPE_AVATAR, 0, "赵六【魔】"},
        {7001, EntityConfig::TYPE_MONSTER, 2, "赵六【魔】"},
        {7001, EntityConfig::TYPE_PET, 1, "赵六"},
        {7001, EntityConfig::TYPE_AVATAR, std::nullopt, "赵六"},
        {0, EntityConfig::TYPE_AVATAR, 1, "赵六"},
        {7003, EntityConfig::TYPE_AVATAR, 1, "赵六"},
    };
    for (const auto& c : cases) {
        // The dungeon is entered before the entity exists, so the name label is already made under
        // its rules.
        testsupport::enterScene(c.fuben);
        auto e = actor(16, c.type);
        if (c.camp) e->setFubenCamp(*c.camp);
        e->setName("赵六");
        e->onCreateFinish();
        EXPECT_EQ(e->getNameLabel()->getString(), c.shown) << c.fuben << " type " << c.type;
        // The suffix belongs to the label only; the stored name stays as it was set.
        EXPECT_EQ(e->getName(), std::optional<std::string>("赵六"));
        registry().destroy_entity(16);
    }
}

TEST_F(Base, FieldsByName) {
    auto item = registry().create_entity(17, EntityConfig::DropItem);
    item->setAttri("coin", 120);
    EXPECT_EQ(item->getAttri("coin").asInt(), 120);
    // Reading a field that was never set gives nil and not zero.
    EXPECT_TRUE(item->getAttri("level").isNil());
    // Actors keep typed fields only.
    auto monster = registry().create_entity(18, EntityConfig::TYPE_MONSTER);
    monster->setAttri("coin", 5);
    // The write is dropped without an error: the actor has no free-form field to hold it.
    EXPECT_TRUE(monster->getAttri("coin").isNil());
}

// The head labels, the fields by name and an actor's combat values are
// made with the first of them: before that they read empty, and the updates
// that need a label change nothing.
TEST_F(Base, HeadLabelsFieldsAndCombatValuesReadEmptyUntilMade) {
    auto npc = registry().create_entity(19, EntityConfig::TYPE_NPC);
    // Reads all six parts afresh on each call, so one comparison shows exactly which of them exist
    // at that moment.
    const auto labels = [&] {
        return std::vector<bool>{npc->getNameLabel() != nullptr,    npc->getGuildLabel() != nullptr,
                                 npc->getGuildCampImg() != nullptr, npc->getHeadTitleLayout() != nullptr,
                                 npc->getTitleNode() != nullptr,    npc->getHeadJingjie() != nullptr};
    };
    EXPECT_EQ(labels(), std::vector<bool>(6, false));
    // None of these four calls may create a label as a side effect; each finds nothing to change.
    npc->updateGuildTitle("仙宗");
    npc->updateHeadTitle(3);
    npc->resetXiuweiPos();
    npc->resetHeadJingjiePosition();
    EXPECT_EQ(labels(), std::vector<bool>(6, false));
    EXPECT_EQ(npc->getHeadRoot()->getChildrenCount(), 0u);

    npc->updateHeadJingjie(1);
    // The realm line is the exception: its update makes it on demand, even before the creation
    // finish, and brings none of the others along.
    EXPECT_EQ(labels(), (std::vector<bool>{false, false, false, false, false, true}));
    ASSERT_NE(npc->getHeadJingjie(), nullptr);
    EXPECT_EQ(npc->getHeadJingjie()->getParent(), npc->getHeadRoot().get());

    auto item = registry().create_entity(20, EntityConfig::DropItem);
    EXPECT_TRUE(item->getAttri("coin").isNil());

    // A const view of the same actor, so the reads below cannot go through a non-const accessor.
    const Actor& still = *npc->asActor();
    EXPECT_FALSE(still.stats().getAttack().has_value());
    npc->asActor()->setAttack(40);
    EXPECT_EQ(still.stats().getAttack(), 40);
    // Setting one combat value leaves the others without a value, not at zero.
    EXPECT_FALSE(still.stats().getDefence().has_value());
}

}  // namespace
}  // namespace entitytest
