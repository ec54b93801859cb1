// Display models for windows (player, fashion, child, advancement, artifact,
// holy spirit and monster figures) and the looks of the players in view (the
// masked look, the hidden exterior).
#include <gtest/gtest.h>

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Layout.h"
#include "gamecore/entity/ShowModelNode.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/player/Avatar.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/entity/player/Pet.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/entity/companion/Fabao.h"
#include "gamecore/entity/companion/Jianqiao.h"
#include "tests/monster/MonsterTest.h"

namespace monstertest {
namespace {

using Part = ShowModelNode::Part;

// Tests built on this fixture register the model files they need, create a figure, and let the
// loads finish with arrive() before they look at the loaded parts.
class DisplayModels : public MonsterTest {
protected:
    std::shared_ptr<engine::Node> window() { return add("window"); }
    // Loads finish over frames, not inside the create call. Whatever depends on a loaded part has
    // to be checked after this.
    void arrive() { step(3, kFrame); }

    FigureFiles files;
};

// A missing part gives an empty string, so a comparison with a path fails with a readable message
// instead of following a null pointer.
std::string pathOf(const ShowModelNode& node, Part part) {
    const auto& p = node.getPart(part);
    return p ? p->getFilePath() : std::string();
}

// The parts come in sequence: the body part exists as soon as the figure does, and the weapon is
// created only once the body has arrived. No weapon id is passed, so model 1000 is taken, and no
// wing id means no wing at any time.
TEST_F(DisplayModels, APlayerWithOnlyABodyGetsTheDefaultWeaponAfterIt) {
    files.add("frame_res/csb/uishow/human/7/act_all.csb");
    files.add("frame_res/csb/uishow/weapon/1000/act_all.csb");
    auto parent = window();
    auto figure = registry().displayModels().createShowPlayerModel(parent.get(), 7);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->getParent(), parent.get());
    EXPECT_EQ(pathOf(*figure, Part::Body), "frame_res/csb/uishow/human/7/act_all.csb");
    EXPECT_EQ(figure->getPart(Part::Weapon), nullptr);  // after the body only
    EXPECT_EQ(figure->getPart(Part::Wing), nullptr);
    arrive();
    const auto& body = figure->getPart(Part::Body);
    const auto& weapon = figure->getPart(Part::Weapon);
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->getFilePath(), "frame_res/csb/uishow/weapon/1000/act_all.csb");
    EXPECT_EQ(body->getPlayingAction(), std::optional<std::string>("show_0"));
    EXPECT_TRUE(body->getLoop());
    // The player's weapon plays its own action, show1_0, while the body plays show_0.
    EXPECT_EQ(weapon->getPlayingAction(), std::optional<std::string>("show1_0"));
    EXPECT_EQ(weapon->getNode()->getLocalZOrder(), 5);
    EXPECT_EQ(body->getNode()->getParent(), figure.get());
    EXPECT_EQ(figure->getPart(Part::Wing), nullptr);
}

TEST_F(DisplayModels, WithoutABodyOnlyTheWingShowsAbove) {
    files.add("frame_res/csb/uishow/wing/5/act_all.csb");
    // Body id 0 means no body. The default weapon follows a body, so none appears here, and the
    // wing has to load without waiting for one.
    auto figure = registry().displayModels().createShowPlayerModel(window().get(), 0, std::nullopt, 5);
    arrive();
    EXPECT_EQ(figure->getPart(Part::Body), nullptr);
    EXPECT_EQ(figure->getPart(Part::Weapon), nullptr);
    const auto& wing = figure->getPart(Part::Wing);
    ASSERT_NE(wing, nullptr);
    ASSERT_TRUE(wing->isLoaded());
    // The offset of 240 and the order of -1 are set on the wing itself; they hold although there
    // is no body to place it against.
    EXPECT_EQ(wing->getPosition(), std::optional<engine::Vec2>(engine::Vec2{0, 240}));
    EXPECT_EQ(wing->getNode()->getLocalZOrder(), -1);
    EXPECT_EQ(wing->getPlayingAction(), std::optional<std::string>("show_0"));
}

// The hero's ids must be set before the figures are created. The plain look takes all three parts
// from the hero, while the fashion figure replaces only the body, with model 4, and still wears
// the hero's weapon 1005 and wing 8.
TEST_F(DisplayModels, TheHerosLookAndFashionFillFromTheHero) {
    files.add("frame_res/csb/uishow/human/3/act_all.csb");
    files.add("frame_res/csb/uishow/human/4/act_all.csb");
    files.add("frame_res/csb/uishow/weapon/1005/act_all.csb");
    files.add("frame_res/csb/uishow/wing/8/act_all.csb");
    auto hero = this->hero();
    hero->setModelID(3);
    hero->setWeaponModelId(1005);
    hero->setWingModelId(8);
    auto look = registry().displayModels().createShowPlayer(window().get());
    auto fashion = registry().displayModels().createFashionModel(window().get(), 4);
    arrive();
    // Both figures must agree on weapon and wing; they differ only in the body, which is checked
    // after the loop.
    for (const auto* figure : {look.get(), fashion.get()}) {
        EXPECT_EQ(pathOf(*figure, Part::Weapon), "frame_res/csb/uishow/weapon/1005/act_all.csb");
        EXPECT_EQ(pathOf(*figure, Part::Wing), "frame_res/csb/uishow/wing/8/act_all.csb");
    }
    EXPECT_EQ(pathOf(*look, Part::Body), "frame_res/csb/uishow/human/3/act_all.csb");
    EXPECT_EQ(pathOf(*fashion, Part::Body), "frame_res/csb/uishow/human/4/act_all.csb");
}

TEST_F(DisplayModels, AChildsWeaponFileCarriesTheBodysId) {
    files.add("frame_res/csb/uishow/zinv/7/act_all.csb");
    files.add("frame_res/csb/uishow/zinv_weapon/7/act_all.csb");
    files.add("frame_res/csb/uishow/zinv_mount/1000/act_all.csb");
    // The weapon id 9 switches the weapon on but does not choose its file: the path carries 7, the
    // body's id. No mount id is passed either, and the mount falls back to model 1000.
    auto figure = registry().displayModels().createShowChildModel(window().get(), 7, 9);
    arrive();
    EXPECT_EQ(pathOf(*figure, Part::Weapon), "frame_res/csb/uishow/zinv_weapon/7/act_all.csb");
    // Unlike a player's weapon, which plays show1_0, a child's weapon plays show_0. The drawing
    // order of 5 is the same for both.
    EXPECT_EQ(figure->getPart(Part::Weapon)->getPlayingAction(), std::optional<std::string>("show_0"));
    EXPECT_EQ(figure->getPart(Part::Weapon)->getNode()->getLocalZOrder(), 5);
    const auto& mount = figure->getPart(Part::Mount);
    ASSERT_NE(mount, nullptr);
    EXPECT_EQ(mount->getFilePath(), "frame_res/csb/uishow/zinv_mount/1000/act_all.csb");
    EXPECT_EQ(mount->getPosition(), std::optional<engine::Vec2>(engine::Vec2{0, 0}));
}

// One advancement type with a model id, and the file, offset, action and scale that the figure
// must choose from the two.
struct UpstepCase {
    int type;
    int model;
    const char* path;
    engine::Vec2 position;
    const char* animation;
    float scale;
};

TEST_F(DisplayModels, AdvancementModelsByType) {
    // The type selects the folder, the action and the usual offset, and single model ids depart
    // from it. Pet 1012 stands at the origin in full size while pet 1013 is raised by 50 and drawn
    // at 0.8; for type 8, model 1012 is enlarged to 1.2 and model 24 is raised by 20 instead.
    const UpstepCase cases[] = {
        {4, 1012, "frame_res/csb/uishow/pet/1012/act_all.csb", {0, 0}, "show_0", 1.0f},
        {4, 1013, "frame_res/csb/uishow/pet/1013/act_all.csb", {0, 50}, "show_0", 0.8f},
        {1, 21, "frame_res/csb/player/mount/21/act_all.csb", {0, 0}, "idle_4", 1.0f},
        {2, 22, "frame_res/csb/uishow/wing/22/act_all.csb", {0, 100}, "show_0", 1.0f},
        {5, 23, "frame_res/csb/player/flyingmount/23/act_all.csb", {0, 50}, "idle_0", 1.0f},
        {8, 1012, "frame_res/csb/uishow/jianqiao/1012/act_all.csb", {0, 0}, "show_0", 1.2f},
        {8, 24, "frame_res/csb/uishow/jianqiao/24/act_all.csb", {0, 20}, "show_0", 1.0f},
    };
    for (const auto& c : cases) files.add(c.path);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto figure = registry().displayModels().createShowModel(window().get(), c.type, c.model);
        arrive();
        const auto& model = figure->getPart(Part::Model);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->getFilePath(), c.path);
        // Position, action and scale are compared only for a loaded model, so a file that failed
        // to load is reported here and not as a row of wrong values.
        ASSERT_TRUE(model->isLoaded());
        EXPECT_EQ(model->getPosition(), std::optional<engine::Vec2>(c.position));
        EXPECT_EQ(model->getPlayingAction(), std::optional<std::string>(c.animation));
        EXPECT_EQ(model->getScaleX(), c.scale);
    }
    // A type without a model still returns a figure, only without a model part, so a caller gets a
    // node it can use.
    auto none = registry().displayModels().createShowModel(window().get(), 9, 1);
    EXPECT_EQ(none->getPart(Part::Model), nullptr);
}

TEST_F(DisplayModels, ArtifactHolySpiritAndMonsterFigures) {
    files.add("frame_res/csb/uishow/artifacts/2/act_all.csb");
    files.add("frame_res/csb/uishow/shengshou/3/act_all.csb");
    files.add("frame_res/csb/monster/1001/act_all.csb");
    auto artifact = registry().displayModels().createArtifactShowModel(window().get(), 2, 10, 20);
    // The callbacks write into these locals by reference, so the locals must outlive the loads,
    // which finish inside arrive().
    std::shared_ptr<CsbFileAction> spiritDone;
    auto spirit = registry().displayModels().createHolySpiritShowModel(
        window().get(), 3, 5, 6, [&](const std::shared_ptr<CsbFileAction>& a) { spiritDone = a; });
    std::shared_ptr<CsbFileAction> monsterDone;
    // The argument is a monster id, not a model id: 10001 leads to the files of model 1001. No
    // parent is passed, so the caller has to attach the returned node itself.
    auto monster = registry().displayModels().createShowMonster(
        10001, [&](const std::shared_ptr<CsbFileAction>& a) { monsterDone = a; });
    EXPECT_EQ(monster->getParent(), nullptr);
    arrive();
    EXPECT_EQ(artifact->getPart(Part::Model)->getPosition(), std::optional<engine::Vec2>(engine::Vec2{10, 20}));
    // The callback hands over the very part the figure holds, not a copy of it.
    EXPECT_EQ(spiritDone, spirit->getPart(Part::Model));
    ASSERT_NE(monsterDone, nullptr);
    EXPECT_EQ(monsterDone->getFilePath(), "frame_res/csb/monster/1001/act_all.csb");
    EXPECT_EQ(monsterDone->getPlayingAction(), std::optional<std::string>("idle_4"));

    // This monster is a still image, so a sprite comes back in place of an animated figure. Its
    // texture can be read straight away, with no frames run in between.
    auto still = std::dynamic_pointer_cast<engine::Sprite>(registry().displayModels().createShowMonster(10010));
    ASSERT_NE(still, nullptr);
    EXPECT_EQ(still->getTexture()->getPath(), "frame/monster/3002/0.png");
    // The anchor is the middle of the bottom edge, so the image stands on its position.
    EXPECT_EQ(still->getAnchorPoint(), (engine::Vec2{0.5f, 0.0f}));
    // An id without a monster gives an empty node, not null, so callers can add the result without
    // a check.
    auto unknown = registry().displayModels().createShowMonster(77777);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->getChildrenCount(), 0u);
}

TEST_F(DisplayModels, AFigureLetGoBeforeItsPartsArriveTakesThemAlong) {
    files.add("frame_res/csb/uishow/human/7/act_all.csb");
    files.add("frame_res/csb/uishow/weapon/1000/act_all.csb");
    auto parent = window();
    // Only a weak pointer is kept. The temporary shared pointer ends with this statement, which
    // leaves the parent window as the owner of the figure; a strong pointer here would keep it
    // alive and defeat the test.
    std::weak_ptr<ShowModelNode> weak = registry().displayModels().createShowPlayerModel(parent.get(), 7);
    // Locking works because the parent still holds the figure. The body part already exists at
    // this point, although its file has not arrived.
    std::weak_ptr<CsbFileAction> body = weak.lock()->getPart(Part::Body);
    parent->removeAllChildren();
    // The scene graph lets go at the end of the frame; the parts go with the
    // figure and nothing reaches it afterwards.
    arrive();
    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(body.expired());
    // More frames run after both objects are gone, so a load callback that still pointed at the
    // figure would be caught here.
    arrive();
}

// ---- looks of the players in view ----

// What a player in view wears beside its body: the wing, treasure and sheath
// as their loads made them, a pet following it and its two titles.
struct Trail {
    // The shared pointers keep the models alive for the test, so their visibility can be read at
    // any later point.
    std::shared_ptr<CsbFile> wing;
    std::shared_ptr<Fabao> fabao;
    std::shared_ptr<Jianqiao> jianqiao;
    std::shared_ptr<engine::Node> pet;
    std::shared_ptr<CsbFileEffect> title, special;
    // Set by trailOf() for the hero only; it stays null for other players.
    std::shared_ptr<engine::Node> arrow;

    // The looks the hide-exterior switch reaches.
    std::vector<bool> exterior() const {
        // The order is wing, treasure, sheath, pet. The pointers are followed unchecked, so the
        // trail must come from a trailOf() call that found all of them. The titles are left out
        // because the switch does not touch them.
        return {wing->isVisible(), fabao->isVisible(), jianqiao->isVisible(), pet->isVisible()};
    }
};

// The order of calls matters: wear() sets the ids, loadLooks() lets the models arrive, and only
// then can trailOf() collect them.
class Looks : public DisplayModels {
protected:
    void SetUp() override {
        DisplayModels::SetUp();
        files.add(Avatar::partPath("wing", 5));
        // The registered file is that of treasure 1001, while wear() sets the id 1007. The two
        // numbers differ, so changing one means checking the other.
        files.add(Avatar::partPath("fabao", 1001));
        files.add(Avatar::partPath("jianqiao", 2));
    }

    // Sets the looks' ids on the figure, gives it a pet and its titles.
    void wear(Avatar& avatar) {
        avatar.setWingModelId(5);
        avatar.setFabaoModelID(1007);
        avatar.setJianqiaoModelId(2);
        // The pet takes the handle after its owner's, so players in one test need a free handle
        // between them: 600 and 602 give the pets 601 and 603.
        auto pet = std::static_pointer_cast<Pet>(actor(avatar.getHandle() + 1, EntityConfig::TYPE_PET));
        // The master handle is what ties the pet to its player; trailOf() later asks the player
        // for its pet model.
        pet->setMasterHandle(avatar.getHandle());
        avatar.setChenghaoId(1);
        avatar.setSpecialChenghaoId(2);
        // Creation is finished only after the ids, the pet and the titles are in place.
        avatar.onCreateFinish();
        avatar.initHeadJingjie();
    }

    // After the slowest look (the wing, 3.5 s) has loaded.
    Trail trailOf(Avatar& avatar) {
        // The values are matched to the fields by position, so a field added to or moved within
        // the struct needs the same change here.
        Trail t{avatar.getWingModel(), avatar.getFabaoModel(),     avatar.getJianqiaoModel(), avatar.getPetModel(),
                avatar.getChenghaoview(), avatar.getSpecialChenghaoview(), nullptr};
        // A gtest ASSERT can't be used in a function that returns a value, so a missing look is
        // reported here without ending the test.
        EXPECT_TRUE(t.wing && t.fabao && t.jianqiao && t.pet && t.title && t.special);
        // The cast succeeds for the hero alone and gives it an arrow, whose visibility can then be
        // followed through the masking.
        if (auto* hero = dynamic_cast<PlayerAvatar*>(&avatar)) {
            t.arrow = engine::Node::create();
            hero->setArrowImage(t.arrow);
        }
        return t;
    }

    // Time passes in single frames, not in one long step. The cast to int drops at most part of a
    // frame, which the half second beyond the wing's 3.5 s covers.
    void loadLooks() { step(static_cast<int>(4.0f / kFrame), kFrame); }
};

TEST_F(Looks, TheMaskedLookHidesIdentitiesAndTheOldLookComesBack) {
    auto hero = this->hero();
    hero->setModelID(3);
    hero->setWeaponModelId(1005);
    auto other = std::static_pointer_cast<Avatar>(actor(600, EntityConfig::TYPE_AVATAR));
    other->setModelID(4);
    other->setWeaponModelId(1006);
    wear(*hero);
    wear(*other);
    loadLooks();
    auto heroTrail = trailOf(*hero);
    auto otherTrail = trailOf(*other);

    // The trails are collected before this call because the models must be loaded and visible for
    // the hiding to prove anything.
    registry().useMaskModel(hero);
    registry().useMaskModel(other);
    // The hero keeps its body and weapon; another player wears the mask.
    EXPECT_EQ(hero->getModelID(), 3);
    EXPECT_EQ(hero->getWeaponModelId(), 1005);
    // The mask is worn; the figure's own body stays what it reports.
    EXPECT_EQ(other->getModelId(), 10000);
    // The two getters differ only in the case of one letter: getModelId() gives the mask 10000
    // here, getModelID() the figure's own body 4.
    EXPECT_EQ(other->getModelID(), 4);
    EXPECT_EQ(other->getWeaponModelId(), 1001);
    for (const auto* t : {&heroTrail, &otherTrail}) {
        EXPECT_FALSE(t->wing->isVisible());
        EXPECT_FALSE(t->fabao->isVisible());
        EXPECT_FALSE(t->jianqiao->isVisible());
        // The pet is the one look that masking leaves visible, in contrast to hideExterior(),
        // which hides it too.
        EXPECT_TRUE(t->pet->isVisible());
        EXPECT_FALSE(t->title->isVisible());
        EXPECT_FALSE(t->special->isVisible());
    }
    EXPECT_FALSE(hero->getHeadTitleLayout()->isVisible());
    EXPECT_FALSE(hero->getHeadJingjie()->isVisible());

    // The masked scene forces the mask on the hero's own ids; they are not remembered.
    hero->setModelID(10000);
    hero->setWeaponModelId(1001);
    // The hero must return to 3 and 1005, the ids it had when the mask call was made, and not to
    // the 10000 and 1001 set just before this.
    registry().useOldModel(hero);
    EXPECT_EQ(hero->getModelID(), 3);
    EXPECT_EQ(hero->getWeaponModelId(), 1005);
    EXPECT_TRUE(heroTrail.wing->isVisible());
    EXPECT_TRUE(heroTrail.title->isVisible());
    EXPECT_TRUE(hero->getHeadTitleLayout()->isVisible());
    EXPECT_FALSE(hero->getHeadJingjie()->isVisible());  // the realm line is left alone
    EXPECT_FALSE(heroTrail.arrow->isVisible());
    // Another player remembers nothing: it keeps the mask ids.
    registry().useOldModel(other);
    EXPECT_EQ(other->getModelId(), 10000);
    // Visibility comes back for the other player as well, although its ids do not.
    EXPECT_TRUE(otherTrail.jianqiao->isVisible());
}

TEST_F(Looks, HidingTheExteriorReachesEveryPlayer) {
    auto hero = this->hero();
    auto other = std::static_pointer_cast<Avatar>(actor(600, EntityConfig::TYPE_AVATAR));
    // A mirror is a different entity type, but it is handled as an Avatar and must follow the
    // switch like the hero and the other player.
    auto mirror = std::static_pointer_cast<Avatar>(actor(602, EntityConfig::TYPE_MIRROR));
    // The hero is cast to Avatar because all elements of the braced list must have one type.
    for (const auto& figure : {std::static_pointer_cast<Avatar>(hero), other, mirror}) wear(*figure);
    loadLooks();
    std::vector<Trail> trails = {trailOf(*hero), trailOf(*other), trailOf(*mirror)};
    registry().hideExterior(true);
    for (const auto& t : trails) {
        // The four entries stand for the four looks in exterior(); a look added there needs a new
        // count here and below.
        EXPECT_EQ(t.exterior(), std::vector<bool>(4, false));
        EXPECT_TRUE(t.title->isVisible());
    }
    registry().hideExterior(false);
    for (const auto& t : trails) EXPECT_EQ(t.exterior(), std::vector<bool>(4, true));
}

}  // namespace
}  // namespace monstertest
