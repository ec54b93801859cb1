// The parts of a player figure: pending loads, the hero's body, the treasure
// value, removals by id, hidden identity, visibility rules, death and
// destruction.
#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "gamecore/entity/XEntityNode.h"
#include "gamecore/entity/actor/ActorTouch.h"
#include "gamecore/entity/companion/Fabao.h"
#include "gamecore/entity/companion/Jianqiao.h"
#include "gamecore/entity/companion/Lingqi.h"
#include "gamecore/entity/companion/Yingji.h"
#include "gamecore/entity/companion/Zhanqi.h"
#include "gamecore/entity/player/AvatarAuras.h"
#include "gamecore/entity/player/AvatarCompanions.h"
#include "gamecore/entity/player/AvatarTransformation.h"
#include "gamecore/entity/player/AvatarWear.h"
#include "gamecore/entity/player/Pet.h"
#include "gamecore/entity/player/PlayerMirror.h"
#include "gamecore/entity/player/ShowAvatar.h"
#include "tests/player/PlayerTest.h"
#include "tests/support/DungeonEntry.h"
#include "tests/support/Settings.h"

namespace playertest {
namespace {

using Parts = PlayerTest;

// Layout nodes (loaded or loading) directly under a node.
std::size_t layoutsUnder(const engine::Node* parent) {
    std::size_t n = 0;
    // A load still under way carries the tag too, so a count of 0 also rules out a part that would
    // turn up later.
    for (const auto& child : parent->getChildren()) n += child->getTag() == CsbFile::CSB_TAG ? 1 : 0;
    return n;
}

TEST_F(Parts, RegistryMakesTheFigureOfEachPlayerType) {
    // player() has already cast to Avatar, so this second cast checks the concrete class the
    // registry picked for the type.
    EXPECT_NE(std::dynamic_pointer_cast<PlayerMirror>(player(1, EntityConfig::TYPE_MIRROR)), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<ShowAvatar>(player(2, EntityConfig::TYPE_SHOW_Avatar)), nullptr);
    auto other = player(3);
    EXPECT_EQ(other->getNormalAttackIndex(), 1);
    EXPECT_EQ(other->getMountState(), EntityConfig::MOUNT_STATE_NONE);
    EXPECT_TRUE(other->wear().modelVisible());
    EXPECT_FALSE(other->isHide());
}

TEST_F(Parts, AnotherPlayersBodyLoadsOnlyTheLastIdOneDelayAfterIt) {
    auto p = player(1);
    p->setModelID(2001);
    run(1.0f);
    p->setModelID(2002);
    // 2.4 s have now passed since 2001 was set but only 1.4 s since 2002. That no body is there
    // yet shows that the second id restarted the delay.
    run(1.4f);
    EXPECT_EQ(p->getModel(), nullptr);
    EXPECT_TRUE(p->isModelLoadPending());
    run(0.2f);
    EXPECT_EQ(fileOf(p->getModel()), body(2002));
    EXPECT_EQ(layoutNodes(*p), 1u) << "only the last id's body";
    EXPECT_EQ(p->getModelId(), 2002);
    // 0 or less keeps the body.
    p->setModelID(0);
    // The stored id does become 0, so getModelId() and the body on show can differ.
    EXPECT_EQ(p->getModelId(), 0);
    // Longer than the load delay, so a load started by the 0 would have shown up by now.
    run(2.0f);
    EXPECT_EQ(fileOf(p->getModel()), body(2002));
}

TEST_F(Parts, TheHeroLoadsItsBodyAtOnceAndDropsAStaleLoad) {
    auto h = hero();
    h->setModelID(2001);
    EXPECT_FALSE(h->isModelLoadPending());
    // Both loads start without a delay, so 2001 is already on its way when 2002 replaces it. Its
    // result has to be thrown away on arrival, or two bodies would hang under the model root.
    h->setModelID(2002);
    run(0.2f);
    EXPECT_EQ(fileOf(h->getModel()), body(2002));
    EXPECT_EQ(layoutNodes(*h), 1u) << "the stale body is not drawn";
    // The hero's body does not take a click target of its own.
    EXPECT_EQ(h->touch().getClickButton(), nullptr);
}

TEST_F(Parts, AnotherPlayersLoadedBodyPlaysItsActionAndTakesAClick) {
    auto hero = this->hero();
    auto p = dressed(1);
    // dressed() turns the figure down, which on foot gives the action suffix _5.
    EXPECT_EQ(playing(p->getModel()), "idle_5");
    ASSERT_NE(p->touch().getClickButton(), nullptr);
    p->setPos(200, 200);
    // The hero stands far from the touch, so only the other player's body can take it.
    hero->setPos(800, 800);
    run(kFrame);
    // The touch is 10 px off the figure's position, so it must be caught by the click target
    // around the body. Beginning and ending at one spot makes it a click.
    backend.input().touchBegan(1, {200, 210});
    backend.input().touchEnded(1, {200, 210});
    EXPECT_EQ(hero->getTarget(), p);
}

TEST_F(Parts, TheTreasureValueCarriesModelAndQuality) {
    struct Case {
        int value, model, quality;
    };
    auto p = player(1);
    // Six qualities share a model. With n = value - 1000, the model is 1000 + n / 6 and the
    // quality n % 6 + 1. So 1013 gives n = 13, model 1002 and quality 2, while 1005 is the last
    // quality of model 1000 and 1006 the first of 1001. A negative value gives 0 for both.
    for (const Case c : {Case{1013, 1002, 2}, Case{1005, 1000, 6}, Case{1006, 1001, 1}, Case{-4, 0, 0}}) {
        p->setFabaoModelID(c.value);
        EXPECT_EQ(p->companions().fabaoModelID(), c.model) << c.value;
        EXPECT_EQ(p->getFabaoQuality(), c.quality) << c.value;
    }
}

TEST_F(Parts, TheTreasureComesAfterItsDelayAndAnotherQualityDoesNotReloadIt) {
    auto p = dressed(1);
    p->setFabaoModelID(1013);
    // Just short of the delay; the next 0.2 s go past it and leave time for the file to load.
    run(2.9f);
    EXPECT_EQ(p->getFabaoModel(), nullptr);
    run(0.2f);
    auto fabao = p->getFabaoModel();
    ASSERT_NE(fabao, nullptr);
    EXPECT_EQ(fileOf(fabao->getModel()), Avatar::partPath("fabao", 1002));
    // The treasure hangs in the scene layer, not under the figure, so it does not inherit the
    // figure's visibility and has to be removed separately.
    EXPECT_EQ(fabao->getModel()->getNode()->getParent(), layer());
    EXPECT_EQ(fabao->getQuality(), 2);

    p->setFabaoModelID(1014);  // model 1002 again, quality 3
    // Longer than the treasure's delay, so a reload would have replaced the object by now.
    run(3.5f);
    EXPECT_EQ(p->getFabaoModel(), fabao);
    EXPECT_EQ(p->getFabaoQuality(), 3);
    // The figure's own quality follows the value directly; this call passes it on to the treasure
    // already loaded.
    p->updateFabaoQuality();
    EXPECT_EQ(fabao->getQuality(), 3);
    EXPECT_EQ(fabao->getShowEffectId(), 212);

    p->setFabaoModelID(0);
    // Removal needs no frame. The local pointer keeps the treasure alive so that it can still be
    // asked whether it was removed.
    EXPECT_EQ(p->getFabaoModel(), nullptr);
    EXPECT_TRUE(fabao->isRemoved());
}

TEST_F(Parts, ATreasureTakenBackWithinItsDelayNeverComes) {
    auto p = dressed(1);
    p->setFabaoModelID(1006);
    run(1.0f);
    p->setFabaoModelID(0);
    // 4 s after the id was set, well past the delay it would have waited for.
    run(3.0f);
    EXPECT_EQ(p->getFabaoModel(), nullptr);
    // The body hangs under the model root and is not counted here, so only a stray treasure could
    // make this more than 0.
    EXPECT_EQ(layoutsUnder(layer()), 0u);
}

TEST_F(Parts, ZeroKeepsTheMountAndTheAuraWhileANegativeSheathRemovesIt) {
    auto p = dressed(1);
    p->setMountModelId(1001);
    p->setZhanqiModelID(1);
    p->setJianqiaoModelId(2);
    run(3.2f);
    ASSERT_NE(p->getMountModel(), nullptr);
    ASSERT_NE(p->auras().zhanqi(), nullptr);
    ASSERT_NE(p->getJianqiaoModel(), nullptr);
    // The mount hangs under the figure's root and the aura under the model root, so a move of the
    // model root in a ride jump carries the aura but not the mount.
    EXPECT_EQ(p->getMountModel()->getNode()->getParent(), p->getRoot().get());
    EXPECT_EQ(p->auras().zhanqi()->getModel()->getNode()->getParent(), p->getModelRoot().get());

    // The objects are kept so that the checks below can tell an untouched part from one loaded
    // again.
    const auto mount = p->getMountModel();
    const auto aura = p->auras().zhanqi();
    const auto sheath = p->getJianqiaoModel();
    p->setMountModelId(0);
    p->setZhanqiModelID(0);
    p->setJianqiaoModelId(-3);
    run(1.5f);
    EXPECT_EQ(p->getMountModel(), mount);
    // The three setters store the value differently: the mount ignores 0 and keeps id 1001, the
    // aura stores 0 but keeps its object, and the sheath turns -3 into 0 and drops its object.
    EXPECT_EQ(p->getMountModelId(), 1001);
    EXPECT_EQ(p->auras().zhanqi(), aura);
    EXPECT_EQ(p->auras().zhanqiModelID(), 0);
    EXPECT_EQ(p->getJianqiaoModel(), nullptr);
    EXPECT_EQ(p->companions().jianqiaoModelId(), 0);
    EXPECT_TRUE(sheath->isRemoved());
}

TEST_F(Parts, TheTrailIsMadeOnceAndResetToANewId) {
    auto p = player(1);
    p->setYingjiModelID(4);
    // No frames are run first: the trail is made directly in the setter.
    const auto trail = p->auras().yingji();
    ASSERT_NE(trail, nullptr);
    p->setYingjiModelID(6);
    EXPECT_EQ(p->auras().yingji(), trail);
    EXPECT_EQ(trail->getTrailId(), 6);
    p->setYingjiModelID(0);
    // Id 0 does not remove the trail object either.
    EXPECT_EQ(p->auras().yingji(), trail);
    p->setFootaperture(9);
    EXPECT_EQ(p->getFootaperture(), 9);
}

TEST_F(Parts, TheSpiritVesselTakesItsModelFromTheGuardEquipmentTable) {
    EXPECT_EQ(EquipConfig::getLingqiModelId(7), 3002);
    // An id without a row falls back to the default model instead of giving no vessel.
    EXPECT_EQ(EquipConfig::getLingqiModelId(99999), EquipConfig::kDefaultLingqiModel);
    auto p = dressed(1);
    p->setLingqiId(7);
    run(1.1f);
    ASSERT_NE(p->getLingqiModel(), nullptr);
    EXPECT_EQ(fileOf(p->getLingqiModel()->getModel()), Avatar::partPath("pet", 3002));
    p->setLingqiId(0);
    EXPECT_EQ(p->getLingqiModel(), nullptr);
}

TEST_F(Parts, AFigureDestroyedBeforeItsLoadsCompleteGetsNothing) {
    // Destroyed while the vessel waits for its delay.
    auto waiting = dressed(1);
    waiting->setLingqiId(7);
    run(0.5f);
    // Half a second in, the vessel is still waiting. The run that follows passes the moment its
    // load would have started, so a delayed call that outlived the figure would leave a layout in
    // the layer.
    registry().destroy_entity(1);
    run(1.0f);
    EXPECT_EQ(layoutsUnder(layer()), 0u);

    // Destroyed while the loads are on the way: the hero's body starts at
    // once, the treasure's file starts loading after its delay.
    auto h = hero();
    h->setModelID(2002);
    h->setFabaoModelID(1013);
    // Starting at once still does not mean finishing at once: the body is not there before a frame
    // has run.
    ASSERT_EQ(h->getModel(), nullptr);
    // The cast cuts off a part frame, so one frame is added to get past the delay. Stopping right
    // there leaves the treasure's file started but not yet delivered.
    step(static_cast<int>(Avatar::kFabaoLoadDelay / kFrame) + 1, kFrame);
    registry().destroy_entity(kHeroHandle);
    run(0.5f);
    // The local pointer keeps the destroyed hero readable after the registry has let go of him.
    EXPECT_EQ(h->getModel(), nullptr);
    EXPECT_EQ(h->getFabaoModel(), nullptr);
    EXPECT_EQ(layoutsUnder(layer()), 0u);
}

TEST_F(Parts, TheHiddenIdentitySceneMasksOtherBodiesAndEveryWeapon) {
    // The scene is entered before any id is set, because the setters swap the id as they store it.
    testsupport::enterScene(SceneManager::kHiddenIdentityFuben);
    auto other = player(1);
    other->setModelID(2001);
    other->setWeaponModelId(1002);
    EXPECT_EQ(other->getModelId(), Avatar::kHiddenBodyModel);
    // The real id 2001 is not kept as the original model, so it cannot be read back from there.
    EXPECT_EQ(other->transformation().orignModelID(), std::nullopt);
    EXPECT_EQ(other->getWeaponModelId(), Avatar::kHiddenWeaponModel);
    auto h = hero();
    h->setModelID(2001);
    h->setWeaponModelId(1002);
    // The hero keeps his own body; only his weapon is masked.
    EXPECT_EQ(h->getModelId(), 2001);
    EXPECT_EQ(h->getWeaponModelId(), Avatar::kHiddenWeaponModel);
    run(2.2f);
    EXPECT_EQ(fileOf(other->getModel()), body(Avatar::kHiddenBodyModel));
    EXPECT_EQ(fileOf(other->getWeaponModel()), Avatar::partPath("weapon", Avatar::kHiddenWeaponModel));
}

TEST_F(Parts, HidingAllReachesTheCompanionsUnlessTheExteriorIsHiddenAnyway) {
    auto p = dressed(1);
    p->setFabaoModelID(1013);
    p->setJianqiaoModelId(2);
    p->setLingqiId(7);
    auto pet = std::static_pointer_cast<Pet>(registry().create_entity(2, EntityConfig::TYPE_PET));
    // The pet is an entity of its own and is tied to the figure only by the master's handle.
    pet->setMasterHandle(1);
    run(3.1f);
    ASSERT_TRUE(p->getFabaoModel() && p->getJianqiaoModel() && p->getLingqiModel());
    // Reads the five flags afresh at each call, in the order figure, treasure, sheath, vessel,
    // pet. The parts are dereferenced, so the assertion above has to come first.
    auto looks = [&] {
        return std::vector<bool>{p->getRoot()->isVisible(), p->getFabaoModel()->isVisible(),
                                 p->getJianqiaoModel()->isVisible(), p->getLingqiModel()->isVisible(),
                                 pet->getRoot()->isVisible()};
    };
    p->setHideAll(true);
    EXPECT_TRUE(p->isHide());
    EXPECT_EQ(looks(), std::vector<bool>(5, false));
    p->setHideAll(false);
    EXPECT_EQ(looks(), std::vector<bool>(5, true));

    testsupport::storeSetting(SettingModel::EXPERIENCE_SETTING_5, 1);
    // The flag is already false, yet the call still takes effect: it applies the new setting,
    // which shows the figure and hides all four companions.
    p->setHideAll(false);
    EXPECT_EQ(looks(), (std::vector<bool>{true, false, false, false, false}));
    p->setHideAll(true);
    EXPECT_EQ(looks(), std::vector<bool>(5, false));
}

TEST_F(Parts, HiddenModelsStayHiddenWhenTheirPartsArrive) {
    auto p = dressed(1);
    // Set before the other parts exist, so each part has to look at this flag when its load
    // completes.
    p->wear().setModelVisible(false);
    EXPECT_FALSE(p->getModel()->isVisible());
    p->setWeaponModelId(1002);
    p->setWingModelId(1001);
    p->setMountModelId(1001);
    p->setFabaoModelID(1013);
    run(3.7f);
    ASSERT_TRUE(p->getWeaponModel() && p->getWingModelAction() && p->getMountModel() && p->getFabaoModel());
    EXPECT_FALSE(p->getWeaponModel()->isVisible());
    EXPECT_FALSE(p->getWingModelAction()->isVisible());
    EXPECT_FALSE(p->getMountModel()->isVisible());
    EXPECT_FALSE(p->getFabaoModel()->isVisible());
    // The head labels stay.
    EXPECT_TRUE(p->getHeadRoot()->isVisible());
    // Showing the models again must also reach the treasure, which is not a child of the figure.
    p->wear().setModelVisible(true);
    EXPECT_TRUE(p->getWeaponModel()->isVisible());
    EXPECT_TRUE(p->getFabaoModel()->isVisible());
}

TEST_F(Parts, WornPartsTakeTheirScaleFromTheSizeTable) {
    auto p = dressed(1);
    p->setWeaponModelId(1002);
    p->setMountModelId(1001);
    run(2.1f);
    EXPECT_FLOAT_EQ(*p->getWeaponModelScale(), 1.2f);
    // Mount 1001 has no row in the size table and so gets scale 1.
    EXPECT_FLOAT_EQ(*p->getMountModelScale(), 1.0f);
    EXPECT_EQ(p->getWeaponModel()->getNode()->getLocalZOrder(), 2);
    EXPECT_EQ(p->getMountModel()->getNode()->getLocalZOrder(), -5);
}

TEST_F(Parts, AMountWithAMaskLoadsTheMaskAtOnce) {
    auto p = dressed(1);
    p->setMountModelId(1002);
    run(1.2f);
    // The mask has no delay of its own: it is there after the same 1.2 s the mount alone needs.
    ASSERT_NE(p->getMountMaskModel(), nullptr);
    // The mask's file is named after the mount id with _1 added.
    EXPECT_EQ(fileOf(p->getMountMaskModel()), "frame_res/csb/player/mount/1002_1/act_all.csb");
    EXPECT_EQ(p->getMountMaskModel()->getNode()->getLocalZOrder(), 5);
    EXPECT_TRUE(p->getMountModel()->isVisible());
}

TEST_F(Parts, DeathHidesTheMountsAndKeepsTheMountState) {
    auto p = dressed(1);
    p->setMountModelId(1001);
    // This setter fills the flying mount, read back through getFlyingMountModel().
    p->setFaqiModelId(1001);
    p->setState(1u << ACTOR_STATE::esStateRide);
    run(1.2f);
    ASSERT_TRUE(p->getMountModel() && p->getFlyingMountModel());
    p->startDead();
    EXPECT_TRUE(p->isDead());
    EXPECT_FALSE(p->getMountModel()->isVisible());
    EXPECT_FALSE(p->getFlyingMountModel()->isVisible());
    // Death only hides the mounts. The ride bit in the state word stays, so code that asks
    // isRiding() still gets true for a dead figure.
    EXPECT_TRUE(p->isRiding());
}

}  // namespace
}  // namespace playertest
