// The entity registry: creation by type, the display caps of players and
// monsters, the players-on-screen setting, destruction, the hero's handles,
// head marks and the map tap.
#include <gtest/gtest.h>

#include <functional>
#include <typeindex>
#include <vector>

#include "engine/render/SpriteFrame.h"
#include "gamecore/entity/Collectable.h"
#include "gamecore/entity/DisplayMonster.h"
#include "gamecore/entity/DropItem.h"
#include "gamecore/entity/Monster.h"
#include "gamecore/entity/NPC.h"
#include "gamecore/entity/actor/ActorBuffs.h"
#include "gamecore/entity/player/Child.h"
#include "gamecore/entity/player/Pet.h"
#include "gamecore/entity/player/PlayerMirror.h"
#include "gamecore/entity/player/ShowAvatar.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "tests/entity/EntityTest.h"
#include "tests/support/Walks.h"

namespace entitytest {
namespace {

using Registry = EntityTest;

// A null entity or one without a root node counts as not shown, so callers can pass the result of
// a failed creation directly.
bool rootShown(const std::shared_ptr<Entity>& e) {
    return e && e->getRoot() && e->getRoot()->isVisible();
}

// This is stricter than the negation of rootShown: the entity must exist, be an actor, carry the
// hide flag and have an invisible root. A null entity gives false here and in rootShown, so
// expecting hidden also proves that the creation succeeded.
bool hidden(const std::shared_ptr<Entity>& e) {
    return e && e->asActor() && e->asActor()->isHide() && !rootShown(e);
}

// Creates `count` other players from `firstHandle` on.
std::vector<std::shared_ptr<Entity>> players(int count, std::int64_t firstHandle = 100) {
    std::vector<std::shared_ptr<Entity>> out;
    // The handles are consecutive, so players(8) takes 100 to 107. A test must keep its other
    // handles out of that range, because creating an entity under a handle in use destroys the
    // older one.
    for (int i = 0; i < count; ++i) {
        out.push_back(EntityManager::instance().create_entity(firstHandle + i, EntityConfig::TYPE_AVATAR));
    }
    return out;
}

TEST_F(Registry, EveryTypeWithAClassCreatesThatClassInTheEntityLayer) {
    struct Case {
        int type;
        std::type_index cls;
    };
    const std::vector<Case> cases = {
        {-4, typeid(PlayerChild)},    {-2, typeid(PlayerPet)},    {-1, typeid(PlayerAvatar)}, {0, typeid(Avatar)},
        {1, typeid(Monster)},         {2, typeid(NPC)},           {4, typeid(Pet)},           {12, typeid(Collectable)},
        {13, typeid(DisplayMonster)}, {14, typeid(PlayerMirror)}, {15, typeid(ShowAvatar)},   {16, typeid(Child)},
        {99, typeid(DropItem)},
    };
    // Each case needs a handle of its own. With a repeated one the later entity would replace the
    // earlier, and the count after the loop would fall short of the 13 cases.
    std::int64_t handle = 1;
    for (const auto& c : cases) {
        auto e = registry().create_entity(handle, c.type);
        // The assertion ends the test here on null, before the lines below dereference the entity.
        ASSERT_NE(e, nullptr) << "type " << c.type;
        // typeid on the dereferenced pointer yields the dynamic class, so a base or derived class
        // in place of the expected one fails. The static casts in the other tests rely on this
        // exact pairing of type and class.
        EXPECT_EQ(std::type_index(typeid(*e)), c.cls) << "type " << c.type;
        EXPECT_EQ(e->getEntityType(), c.type);
        EXPECT_EQ(e->getHandle(), handle);
        EXPECT_EQ(registry().get_entity(handle), e);
        EXPECT_EQ(e->getRoot()->getParent(), layer()) << "type " << c.type;
        EXPECT_EQ(e->getRoot()->getLocalZOrder(), 100);
        ++handle;
    }
    EXPECT_EQ(registry().entityCount(), cases.size());
}

TEST_F(Registry, TypesWithoutAClassCreateNothing) {
    // No row (3, 6, 17 to 97, 100) or a row whose class is no entity class.
    for (int type : {-5, -3, 3, 5, 6, 7, 8, 9, 10, 11, 17, 50, 97, 98, 100}) {
        // Handle 500 can serve every round because a refused creation registers nothing under it.
        EXPECT_EQ(registry().create_entity(500, type), nullptr) << "type " << type;
    }
    for (int type : {3, 6, 17, 97}) EXPECT_FALSE(EntityConfig::className(type).has_value()) << type;
    // Type 11 does have a row with a class name, yet creating it gives null above. Having a name
    // is therefore not enough to be creatable.
    EXPECT_EQ(EntityConfig::className(11), "Effect");
    EXPECT_EQ(registry().entityCount(), 0u);
    // A refused creation must not leave an orphaned root node in the layer either.
    EXPECT_EQ(layer()->getChildrenCount(), 0u);
}

TEST_F(Registry, HandlesAre64BitExact) {
    // 2^53 + 1 is 9007199254740993, the first positive whole number a double cannot hold. If a
    // handle passed through a double anywhere, it would come back as 9007199254740992 and the
    // comparison with getHandle would fail.
    const std::int64_t big = (std::int64_t{1} << 53) + 1;
    registry().create_entity(big, EntityConfig::TYPE_MONSTER);
    registry().create_entity(big + 1, EntityConfig::TYPE_MONSTER);
    ASSERT_NE(registry().get_entity(big), nullptr);
    EXPECT_EQ(registry().get_entity(big)->getHandle(), big);
    EXPECT_NE(registry().get_entity(big), registry().get_entity(big + 1));
}

TEST_F(Registry, TheEleventhPlayerIsCreatedHiddenWithItsPetAndChild) {
    const std::int64_t master = 900;
    // Pet and child first, recorded under their master.
    auto pet = registry().create_entity(901, EntityConfig::TYPE_PET, master);
    // The master handle is given at creation and set again on the object below. At this point no
    // entity with handle 900 exists, so the link is only a number waiting for its master.
    auto child = registry().create_entity(902, EntityConfig::TYPE_CHILD, master);
    std::static_pointer_cast<Pet>(pet)->setMasterHandle(master);
    std::static_pointer_cast<Child>(child)->setMasterHandle(master);
    // Handles 100 to 109 fill all ten places, which makes the master, created next, the one over
    // the cap.
    auto shown = players(10);
    EXPECT_EQ(registry().shown().avatarCount(), 10);
    for (const auto& p : shown) EXPECT_TRUE(rootShown(p));

    auto eleventh = registry().create_entity(master, EntityConfig::TYPE_AVATAR);
    EXPECT_TRUE(hidden(eleventh));
    // Hiding the master reaches back to followers that were created before it and were visible
    // until then.
    EXPECT_TRUE(hidden(pet));
    EXPECT_TRUE(hidden(child));
    // A player hidden for the cap takes no place: the count stays at 10 instead of rising to 11.
    EXPECT_EQ(registry().shown().avatarCount(), 10);
    EXPECT_FALSE(registry().shown().isShownAvatar(master));

    // A pet that arrives after its hidden master stays visible.
    auto latePet = registry().create_entity(903, EntityConfig::TYPE_PET, master);
    EXPECT_TRUE(rootShown(latePet));
    // Mirrors count with the players.
    EXPECT_TRUE(hidden(registry().create_entity(904, EntityConfig::TYPE_MIRROR)));
}

// The cap is applied when a monster is created, not when a place becomes free. A hidden monster is
// not promoted, and the free place goes to the next one created.
TEST_F(Registry, TheSixteenthMonsterStaysHiddenAfterAShownOneLeaves) {
    // Handles 10 to 24 fill the 15 places, and each of these monsters must be visible.
    for (int i = 0; i < 15; ++i) EXPECT_TRUE(rootShown(registry().create_entity(10 + i, EntityConfig::TYPE_MONSTER)));
    auto sixteenth = registry().create_entity(30, EntityConfig::TYPE_MONSTER);
    EXPECT_TRUE(hidden(sixteenth));
    EXPECT_EQ(registry().shown().monsterCount(), 15);

    registry().destroy_entity(10);
    EXPECT_EQ(registry().shown().monsterCount(), 14);
    EXPECT_TRUE(hidden(sixteenth));
    // Monster 31 takes the place that 10 left (14 + 1 = 15), although monster 30 has been waiting
    // longer.
    EXPECT_TRUE(rootShown(registry().create_entity(31, EntityConfig::TYPE_MONSTER)));
    EXPECT_EQ(registry().shown().monsterCount(), 15);
}

// A monster hidden for the cap lets the caches drop what nothing uses: the
// cached animation files whose timeline no figure plays and, except on iPhone
// and iPad, the sprite frames only the cache holds.
TEST_F(Registry, AMonsterHiddenForTheCapDropsWhatTheCachesHoldForNobody) {
    constexpr const char* kFigure = "frame_res/csb/monster/1001/act_all.csb";
    auto& layouts = engine::LayoutLoader::instance();
    auto& frames = engine::SpriteFrameCache::getInstance();
    // The cap is filled once, before the loop, so that the single monster created in each round is
    // over it and triggers the clean-up.
    for (int i = 0; i < 15; ++i) registry().create_entity(10 + i, EntityConfig::TYPE_MONSTER);
    struct Case {
        std::optional<TargetPlatform> platform;
        bool framesDropped;
    };
    std::int64_t handle = 100;
    // No platform at all behaves like Android: the unused frames go. The cached layout is dropped
    // in all four rounds, and only the frames depend on the platform.
    for (const Case c : {Case{std::nullopt, true}, Case{TargetPlatform::iPhone, false},
                         Case{TargetPlatform::iPad, false}, Case{TargetPlatform::Android, true}}) {
        // The platform has to be set before the monster is created, since the clean-up happens
        // during that creation.
        engineHelper::setTargetPlatform(c.platform);
        // The returned node is let go at the end of this statement, so the file stays cached while
        // no figure plays its timeline.
        ASSERT_NE(layouts.createNode(kFigure), nullptr);
        ASSERT_TRUE(layouts.isCached(kFigure));
        // The frame is passed as a temporary, which leaves the cache as its only owner. The frame
        // below is also held by a local variable, and that second owner is what keeps it in the
        // cache on every platform.
        frames.addSpriteFrame(engine::SpriteFrame::create("unused.png", {0, 0, 4, 4}), "unused.png");
        auto held = engine::SpriteFrame::create("held.png", {0, 0, 4, 4});
        frames.addSpriteFrame(held, "held.png");

        // The handle moves on each round. Reusing it would first destroy the hidden monster of the
        // round before.
        EXPECT_TRUE(hidden(registry().create_entity(handle++, EntityConfig::TYPE_MONSTER)));
        EXPECT_FALSE(layouts.isCached(kFigure));
        EXPECT_EQ(frames.getSpriteFrameByName("unused.png") == nullptr, c.framesDropped);
        EXPECT_EQ(frames.getSpriteFrameByName("held.png"), held);
    }
}

// Both caps are full before the loop starts, so a kind wrongly counted with the players or the
// monsters would come out hidden. The unchanged counts at the end show that none of these kinds
// takes a place, the hero's own types included.
TEST_F(Registry, KindsOutsideTheCapsAreNeverHidden) {
    players(10);
    for (int i = 0; i < 15; ++i) registry().create_entity(200 + i, EntityConfig::TYPE_MONSTER);
    std::int64_t handle = 300;
    for (int type : {EntityConfig::TYPE_DISPLAY_MONSTER, EntityConfig::TYPE_NPC, EntityConfig::TYPE_COLLECTABLE,
                     EntityConfig::DropItem, EntityConfig::TYPE_PLAYER_PET, EntityConfig::TYPE_PLAYER_CHILD,
                     EntityConfig::TYPE_PLAYER_AVATAR}) {
        EXPECT_TRUE(rootShown(registry().create_entity(handle++, type))) << "type " << type;
    }
    EXPECT_EQ(registry().shown().avatarCount(), 10);
    EXPECT_EQ(registry().shown().monsterCount(), 15);
}

TEST_F(Registry, ADyingEntityFreesItsSlotOnce) {
    auto shown = players(10);
    // Death gives back the place but leaves the entity registered, so a destroy for the same
    // handle still follows. The release must therefore happen at whichever comes first and only
    // then.
    registry().entity_dead(shown[0].get());
    EXPECT_EQ(registry().shown().avatarCount(), 9);
    // The slot is free at once: the next player is shown.
    EXPECT_TRUE(rootShown(registry().create_entity(150, EntityConfig::TYPE_AVATAR)));
    EXPECT_EQ(registry().shown().avatarCount(), 10);
    // Its later destruction does not lower the count again.
    registry().destroy_entity(shown[0]->getHandle());
    // By now the place belongs to player 150. Releasing it a second time would give 9 while ten
    // players are still shown.
    EXPECT_EQ(registry().shown().avatarCount(), 10);

    auto monster = registry().create_entity(160, EntityConfig::TYPE_MONSTER);
    registry().entity_dead(monster.get());
    registry().destroy_entity(160);
    // The count goes from 1 to 0 at the death and stays there. A second release would make it -1
    // and let one monster too many be shown later.
    EXPECT_EQ(registry().shown().monsterCount(), 0);
}

TEST_F(Registry, PlayersOnScreenSettingHidesAndShowsAgain) {
    auto shown = players(8);
    registry().showAvatarByCount(5);
    EXPECT_EQ(registry().shown().avatarCount(), 5);
    int hiddenCount = 0;
    // Which of the players are hidden is left open, so the test counts them: 8 shown with a
    // setting of 5 leaves 3 hidden.
    for (const auto& p : shown) hiddenCount += hidden(p) ? 1 : 0;
    EXPECT_EQ(hiddenCount, 3);
    // New players beyond the setting are created hidden.
    EXPECT_TRUE(hidden(registry().create_entity(120, EntityConfig::TYPE_AVATAR)));

    registry().showAvatarByCount(10);
    // Raising the setting shows hidden players again, unlike a place that merely becomes free: the
    // 8 first players and player 120 make 9, which is within 10.
    EXPECT_EQ(registry().shown().avatarCount(), 9);
    for (const auto& p : shown) EXPECT_TRUE(rootShown(p));
    EXPECT_TRUE(rootShown(registry().get_entity(120)));
}

// The setting acts only when its value changes. Shown players who leave are not replaced until a
// different value is applied.
TEST_F(Registry, TheSameSettingTwiceDoesNothingTheSecondTime) {
    auto shown = players(8);
    registry().showAvatarByCount(5);
    // Two shown players leave; applying 5 again shows nobody.
    std::vector<std::int64_t> shownHandles;
    for (const auto& p : shown) {
        // The test asks the registry who is shown instead of assuming an order, because it must
        // remove two players that really hold a place.
        if (registry().shown().isShownAvatar(p->getHandle())) shownHandles.push_back(p->getHandle());
    }
    ASSERT_EQ(shownHandles.size(), 5u);
    registry().destroy_entity(shownHandles[0]);
    registry().destroy_entity(shownHandles[1]);
    EXPECT_EQ(registry().shown().avatarCount(), 3);
    registry().showAvatarByCount(5);
    // Three hidden players are still available here, so a setting that was applied again would
    // have raised the count from 3 to 5.
    EXPECT_EQ(registry().shown().avatarCount(), 3);
    // Another value applies again.
    registry().showAvatarByCount(6);
    // The 3 players still shown and the 3 hidden ones add up to exactly 6.
    EXPECT_EQ(registry().shown().avatarCount(), 6);
}

TEST_F(Registry, AHandleTakenAgainDestroysTheOlderEntityFirst) {
    auto first = registry().create_entity(42, EntityConfig::TYPE_AVATAR);
    // This leaves a destroy pending on the first entity while its handle passes to another one.
    first->delayDestroy();
    auto second = registry().create_entity(42, EntityConfig::TYPE_AVATAR);
    EXPECT_FALSE(first->isValid());
    EXPECT_TRUE(second->isValid());
    EXPECT_EQ(registry().get_entity(42), second);
    EXPECT_EQ(layer()->getChildrenCount(), 1u);
    // The first player's place is released before the second takes one. Without that the count
    // would be 2 for a single player.
    EXPECT_EQ(registry().shown().avatarCount(), 1);
    // The older entity's delayed destroy went with it: the newer one stays.
    advance(7.0f);
    EXPECT_EQ(registry().get_entity(42), second);
    EXPECT_TRUE(second->isValid());
}

TEST_F(Registry, DestroyTellsTheHeroAndIsHarmlessTwice) {
    auto h = hero();
    auto monster = actor(5, EntityConfig::TYPE_MONSTER);
    h->setTarget(monster);
    registry().destroy_entity(5);
    // destroy_entity makes the hero drop a target that ends, whereas remove_all_entity does not,
    // as RemoveAllDoesNotTellTheHero shows.
    EXPECT_EQ(h->getTarget(), nullptr);
    EXPECT_FALSE(monster->isValid());
    EXPECT_EQ(registry().get_entity(5), nullptr);
    registry().destroy_entity(5);
    // The second destroy finds no entity and must not touch the count, which would otherwise drop
    // to -1.
    EXPECT_EQ(registry().shown().monsterCount(), 0);
}

TEST_F(Registry, DestroyingTheTrackedBossHidesTheBossBars) {
    MainPanel::open();
    auto h = hero();
    auto boss = actor(5, EntityConfig::TYPE_MONSTER);
    actor(6, EntityConfig::TYPE_MONSTER);
    // Targeting a monster makes it the boss the bars follow.
    h->setTarget(boss);
    EXPECT_EQ(bossbuffmodel::instance().getBossHandle(), std::optional<std::int64_t>(5));
    // Targeting only records the boss handle. The bar itself is shown by this separate call, which
    // carries no handle, so the link between bar and entity is the recorded handle 5.
    MainPanel::showBossHpBar(true, "妖王(90级)", 500, 1000, 90);
    ASSERT_TRUE(MainPanel::shown().bossBar.shown);

    // Another entity's end changes nothing.
    registry().destroy_entity(6);
    // No entity was ever registered under 77, so this covers a destroy for an unknown handle.
    registry().destroy_entity(77);
    EXPECT_TRUE(MainPanel::shown().bossBar.shown);
    EXPECT_EQ(bossbuffmodel::instance().getBossHandle(), std::optional<std::int64_t>(5));

    h->setTarget(nullptr);  // the bars follow the boss, not the target
    registry().destroy_entity(5);
    EXPECT_FALSE(MainPanel::shown().bossBar.shown);
    EXPECT_FALSE(bossbuffmodel::instance().getBossHandle().has_value());
}

TEST_F(Registry, DestroyingTheShownPlayerClosesTheOtherPlayerPanel) {
    auto h = hero();
    auto shownPlayer = std::static_pointer_cast<Avatar>(actor(6, EntityConfig::TYPE_AVATAR));
    auto bystander = std::static_pointer_cast<Avatar>(actor(7, EntityConfig::TYPE_AVATAR));
    shownPlayer->setSex(SEX::FEMALE);
    bystander->setSex(SEX::MALE);
    auto& panel = otherPlayermodel::instance();
    // Targeting a player with a sex makes it the panel's player (no HUD is
    // open here, so nothing is drawn).
    h->setTarget(shownPlayer);
    ASSERT_EQ(panel.getShownHandle(), std::optional<std::int64_t>(6));

    registry().destroy_entity(7);
    EXPECT_EQ(panel.getShownHandle(), std::optional<std::int64_t>(6));
    registry().destroy_entity(6);
    EXPECT_FALSE(panel.isShowing());
    EXPECT_FALSE(panel.getShownHandle().has_value());
    // Both players are gone and the hero is still there, so a count of 0 also shows that the hero
    // takes no place under the cap.
    EXPECT_EQ(registry().shown().avatarCount(), 0);
}

TEST_F(Registry, HeroHandlesAcrossSceneChangesAndFini) {
    auto h = hero();
    EXPECT_EQ(registry().get_player_avatar(), h);
    EXPECT_EQ(registry().get_player_pet_handle(), EntityManager::kInitialPetHandle);
    // Only the handle is recorded, as the pet does not exist yet. get_player_pet finds the entity
    // below once it has been created under that handle.
    registry().set_player_pet(77);
    registry().set_player_child(78);
    auto pet = registry().create_entity(77, EntityConfig::TYPE_PLAYER_PET);
    registry().create_entity(78, EntityConfig::TYPE_PLAYER_CHILD);
    actor(79, EntityConfig::TYPE_MONSTER);
    EXPECT_EQ(registry().get_player_pet(), pet);

    registry().removeEntityExceptHero();
    EXPECT_EQ(registry().entityCount(), 1u);
    EXPECT_EQ(registry().get_player_avatar(), h);
    // The pet's handle is cleared along with the pet, to no value and not back to
    // kInitialPetHandle.
    EXPECT_FALSE(registry().get_player_pet_handle().has_value());
    EXPECT_FALSE(pet->isValid());

    // A change of server re-keys the hero.
    h->setHandle(kHeroHandle + 1);
    // Re-keying takes both steps: setHandle changes the entity, and this call moves its
    // registration to the new key. After setHandle alone the registry would still hold the hero
    // under the old handle.
    registry().set_player_avatar_handle(kHeroHandle + 1);
    EXPECT_EQ(registry().get_entity(kHeroHandle + 1), h);
    EXPECT_EQ(registry().get_entity(kHeroHandle), nullptr);
    EXPECT_EQ(registry().get_player_avatar(), h);

    registry().fini(true);  // quitting keeps everything
    EXPECT_EQ(registry().get_player_avatar(), h);
    registry().fini(false);
    EXPECT_EQ(registry().get_player_avatar(), nullptr);
    EXPECT_FALSE(registry().get_player_avatar_handle().has_value());
    EXPECT_FALSE(registry().get_player_pet_handle().has_value());
    EXPECT_FALSE(h->isValid());
    EXPECT_FALSE(registry().isInitialised());
    registry().init();
    EXPECT_TRUE(registry().isInitialised());
}

// The hero is whatever hero-class entity the hero's handle holds, through
// every change of that registration.
TEST_F(Registry, TheHeroFollowsTheRegistrationOfItsHandle) {
    registry().create_entity(0, EntityConfig::TYPE_MONSTER);  // under the first hero handle, 0
    EXPECT_EQ(registry().get_player_avatar(), nullptr);

    auto first = hero();
    EXPECT_EQ(registry().get_player_avatar(), first);
    EXPECT_TRUE(registry().isPlayerAvatar(first.get()));
    // The registration goes, but the hero's handle stays remembered. That is why the plain
    // creation below yields the hero again without the handle being set anew.
    registry().destroy_entity(kHeroHandle);
    EXPECT_EQ(registry().get_player_avatar(), nullptr);
    EXPECT_FALSE(registry().isPlayerAvatar(first.get()));

    // Created again under the same handle, the plain way.
    auto second = registry().create_entity(kHeroHandle, EntityConfig::TYPE_PLAYER_AVATAR);
    EXPECT_EQ(registry().get_player_avatar(), second);
    // Another class under the handle is no hero.
    registry().create_entity(kHeroHandle, EntityConfig::TYPE_AVATAR);
    EXPECT_EQ(registry().get_player_avatar(), nullptr);
    // The monster created at the start is still registered under 0, so the lookup finds an entity
    // and must reject it for its class.
    registry().set_player_avatar_handle(0);
    EXPECT_EQ(registry().get_player_avatar(), nullptr);
    // This call creates the hero and also makes the handle the hero's. The handle was 0 just
    // before, so creation alone would not let the lookup succeed.
    registry().create_player_avatar(kHeroHandle + 5);
    EXPECT_NE(registry().get_player_avatar(), nullptr);
    registry().remove_all_entity();
    EXPECT_EQ(registry().get_player_avatar(), nullptr);
}

TEST_F(Registry, RemoveAllDoesNotTellTheHero) {
    auto h = hero();
    auto monster = actor(8, EntityConfig::TYPE_MONSTER);
    h->setTarget(monster);
    registry().remove_all_entity();
    EXPECT_EQ(registry().entityCount(), 0u);
    // The hero was forgotten first, so it never heard of the monster's end.
    EXPECT_EQ(h->getTarget(), monster);
    // The hero's pointer keeps the monster object alive, but the monster is no longer valid. Code
    // that holds a target across remove_all_entity has to check isValid before using it.
    EXPECT_FALSE(monster->isValid());
}

TEST_F(Registry, HeadMarksWaitForTheirEntityAcrossScenes) {
    EntityManager::TitleInfo mark;
    mark.handle = 55;
    mark.readType = 1;
    mark.titleType = "屠龙者";
    // No entity has handle 55 yet. The mark is stored by handle, outlives the fini and init of
    // both managers below, and is handed over when the entity is created.
    registry().setTitleInfoByHandle(55, mark);
    registry().fini(false);
    SceneManager::instance().fini(false);
    SceneManager::instance().init();
    // After the scene manager has started again, its scene root has to be attached to the test's
    // scene by hand.
    scene->addChild(SceneManager::instance().getSceneRoot());
    registry().init();

    auto e = actor(55, EntityConfig::TYPE_AVATAR);
    ASSERT_TRUE(e->buffs().getHeadMark().has_value());
    EXPECT_EQ(e->buffs().getHeadMark()->readType, 1);
    EXPECT_EQ(e->buffs().getHeadMark()->titleType.asString(), "屠龙者");
    // Passing no value erases the stored mark.
    registry().setTitleInfoByHandle(55, std::nullopt);
    EXPECT_FALSE(registry().getTitleInfoByHandle(55).has_value());
}

TEST_F(Registry, EffectsOfOtherPlayersAreLeftOutFromSixShown) {
    auto h = hero();
    auto shown = players(5);
    // The hero stands beside five players here. Counting the hero would already make six, so the
    // limit looks at the other players only.
    EXPECT_FALSE(registry().avatarIsOver());
    EXPECT_FALSE(registry().forceHideOtherAvatarEffect(shown[0].get()));
    // The sixth player starts at handle 200. With the default of 100 it would replace the first
    // player and the number would stay at five.
    players(1, 200);
    EXPECT_TRUE(registry().avatarIsOver());
    EXPECT_TRUE(registry().forceHideOtherAvatarEffect(shown[0].get()));
    // The hero's own effects are kept even while the limit is exceeded.
    EXPECT_FALSE(registry().forceHideOtherAvatarEffect(h.get()));
}

TEST_F(Registry, AMapTapWalksAControllableHero) {
    auto& tasks = TaskModel::instance();
    const auto running = [&tasks] { return tasks.getCurTaskId().has_value(); };
    tasks.setRunTodoTaskId(7);  // a quest run going on
    // No hero: nothing, and no hero made up.
    SceneManager::instance().map_event_notice(SceneManager::MAP_EVENT_CLICK, {100, 900});
    EXPECT_EQ(registry().get_player_avatar(), nullptr);

    auto h = hero();
    // The tap is given in scene coordinates, whose y axis runs opposite to the map's: 1024 - 924 =
    // 100, while x is taken over unchanged.
    SceneManager::instance().map_event_notice(SceneManager::MAP_EVENT_CLICK, {100, 924});
    const auto walk = testsupport::walkOf(*h);
    ASSERT_NE(walk, nullptr);
    // Scene (100, 924) on a map 1024 high is map (100, 100).
    EXPECT_EQ(walk->getMapTarget(), (engine::Vec2{100, 100}));
    EXPECT_FALSE(running()) << "the quest auto-run stops";
    // The tap effect plays on the scene-effect layer.
    EXPECT_EQ(SceneManager::instance().getSceneEffectRoot()->getChildrenCount(), 1u);
    step(3, 0.25f);
    // The effect removes itself: after three steps of 0.25 s, 0.75 s in all, the layer is empty
    // again.
    EXPECT_EQ(SceneManager::instance().getSceneEffectRoot()->getChildrenCount(), 0u);

    // The walk is kept for a comparison by identity. A refused tap must leave this very walk in
    // place, not replace it with an equal one.
    const auto before = testsupport::walkOf(*h);
    h->setStopControlBuff(true);
    // The accepted tap ended the quest run, so it is started again. Otherwise the check below
    // could not tell whether the refused tap had stopped it.
    tasks.setRunTodoTaskId(7);
    SceneManager::instance().map_event_notice(SceneManager::MAP_EVENT_CLICK, {10, 10});
    EXPECT_EQ(testsupport::walkOf(*h), before) << "no new walk";
    EXPECT_TRUE(running()) << "a refused tap stops nothing";
    // The task model is a shared instance, so the run is ended here and not left going for
    // whatever uses the model next.
    tasks.setRunTodoTaskId(std::nullopt);
}

}  // namespace
}  // namespace entitytest
