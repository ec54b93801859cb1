// Name plates over figures in the village, drawn by the desktop backend:
// the hero, his pet and child and the robot player standing together each
// show their own name over their own head, no plate covering another; a
// plate raised clear of one in front rests right on it and drops back once
// the figures part; a monster's name stands just over the head its picture
// draws, whatever blank rows the picture has above it. A figure's head is
// where it is drawn: the topmost row that changes when its body is hidden.
// Skips without a display.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/sdl/ImageFile.h"
#include "engine/render/Label.h"
#include "engine/scene/Node.h"
#include "gamecore/ai/childAI/ChildAI.h"
#include "gamecore/ai/petAI/PetAI.h"
#include "gamecore/entity/Entity.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/Monster.h"
#include "gamecore/entity/NamePlates.h"
#include "gamecore/entity/XEntityNode.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/scene/XGameScene.h"
#include "tests/support/Pump.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"
#include "tools/devserver/DevCreatures.h"
#include "tools/devserver/DevPets.h"
#include "tools/devserver/DevRobots.h"
#include "tools/devserver/DevScene.h"
#include "tools/devserver/DevWorld.h"

namespace {

using namespace engine;

// A monster's name stands this far over its figure's drawn head (the
// label's place over the head root, the head root at the figure's height
// from the size table), give or take the idle sway and the label's outline.
constexpr float kNameOverHead = 12.0f;
constexpr float kSway = 6.0f;
// A player's or companion's unraised name stands at most this far over the
// head its picture draws (the figures' pictures leave some room over the
// head, a rider sits lower on the mount than the ride height).
constexpr float kFarFromHead = 50.0f;

Rect worldBox(const Node& node) {
    const Rect box = node.getBoundingBox();
    const Vec2 a = node.getParent()->convertToWorldSpace(box.origin);
    const Vec2 b = node.getParent()->convertToWorldSpace({box.getMaxX(), box.getMaxY()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

// The shown plate of a figure (its head labels), in window pixels.
Rect plateBox(const Entity& e) {
    std::vector<const Node*> nodes;
    e.collectPlateNodes(nodes);
    Rect box = worldBox(*e.getNameLabel());
    for (const auto* node : nodes) box = box.unionWith(worldBox(*node));
    return box;
}

bool overlap(const Rect& a, const Rect& b) {
    return a.intersection(b).size.width > 0.5f && a.intersection(b).size.height > 0.5f;
}

class NamePlateShots : public testsupport::ShotWorldTest {
protected:
    NamePlateShots() : ShotWorldTest("sceneshots", "name plate screenshots") {}

    void SetUp() override {
        ShotWorldTest::SetUp();
        if (IsSkipped()) return;
        // The companions stand where the test puts them.
        if (PetAI::isOn()) PetAI::toggle();
        if (ChildAI::isOn()) ChildAI::toggle();
    }
    void TearDown() override {
        if (!PetAI::isOn()) PetAI::toggle();
        if (!ChildAI::isOn()) ChildAI::toggle();
        ShotWorldTest::TearDown();
    }

    // The development world's entry: the scene, the hero, his pet and child,
    // the robot walking in beside the entry point and the creatures; true
    // once every figure has its body.
    bool enterWithCompanions() {
        capture->peer.send(devserver::sceneEntry({devserver::kSpawnX, devserver::kSpawnY}));
        devserver::HeroLook look;
        look.roleId = 42;
        look.name = "李逍遥";
        const auto heroHandle = devserver::DevWorld::heroHandle(look.roleId);
        capture->peer.send(devserver::heroAppearance(heroHandle, look));
        devserver::DevPets pets;
        for (const auto& f : pets.sceneEntered({look.roleId, heroHandle, look.name,
                                                {devserver::kSpawnX, devserver::kSpawnY}})) {
            capture->peer.send(f);
        }
        capture->peer.send(devserver::robotAppearance(devserver::kSpawnX + 40, devserver::kSpawnY,
                                                      devserver::kSpawnX + 40, devserver::kSpawnY));
        devserver::DevCreatures creatures(7);
        for (const auto& frame : creatures.sceneFrames(0)) capture->peer.send(frame);
        auto& registry = EntityManager::instance();
        if (!testsupport::pumpUntil([&] { return registry.get_player_avatar() != nullptr; })) return false;
        hero = registry.get_player_avatar();
        pet = registry.get_entity(static_cast<std::int64_t>(devserver::DevPets::petHandle(look.roleId)));
        child = registry.get_entity(static_cast<std::int64_t>(devserver::DevPets::childHandle(look.roleId)));
        robot = registry.get_entity(static_cast<std::int64_t>(devserver::kRobotHandle));
        if (!pet || !child || !robot) return false;
        XGameScene* map = SceneManager::instance().getGameScene();
        const auto ready = [&] {
            return map && map->getTileLayer().tilesArrived() && hero->getModel() && pet->getModel() &&
                   child->getModel() && robot->getModel();
        };
        // The pet's body comes 3 s after it appears.
        for (int i = 0; i < 400 && !ready(); ++i) window.runFrames(1);
        return ready();
    }

    // Puts the figure this far from the hero (window pixels, y up: further
    // back), standing still.
    void standBesideHero(const std::shared_ptr<Entity>& e, float dx, float dy) {
        const auto at = *hero->getPos();
        if (const auto& root = e->getRoot()) root->stopAllActions();
        e->setPos(at.x + dx, at.y + dy);
    }

    // The topmost window row (y up) the figure's body draws inside its
    // plate's columns: what changes when the body is hidden.
    std::optional<float> drawnHead(const RgbaImage& shot, const Entity& e, const std::string& name) {
        auto body = e.getModel() ? e.getModel()->getNode() : nullptr;
        if (!body) return std::nullopt;
        body->setVisible(false);
        const RgbaImage bare = window.shoot(name + "_without_body", 2);
        body->setVisible(true);
        const Rect plate = worldBox(*e.getNameLabel());
        const float feet = e.getRoot()->convertToWorldSpace({0, 0}).y;
        const int x0 = std::max(0, static_cast<int>(plate.getMinX()));
        const int x1 = std::min(shot.width, static_cast<int>(plate.getMaxX()));
        for (int y = std::min(shot.height - 1, static_cast<int>(plate.getMinY())); y > feet; --y) {
            const Rect row(static_cast<float>(x0), static_cast<float>(y), static_cast<float>(x1 - x0), 1.0f);
            if (!testsupport::unchangedIn(shot, bare, row)) return static_cast<float>(y + 1);
        }
        return std::nullopt;
    }

    std::shared_ptr<PlayerAvatar> hero;
    std::shared_ptr<Entity> pet;
    std::shared_ptr<Entity> child;
    std::shared_ptr<Entity> robot;
};

TEST_F(NamePlateShots, TheHeroHisPetAndChildAndARobotStandingTogetherEachShowTheirOwnNameOverTheirOwnHead) {
    ASSERT_TRUE(enterWithCompanions());
    // Huddled round the hero as the companions and the robot walk up to him:
    // the pet a step behind on his left, the child in front on his right,
    // the robot behind on his right.
    standBesideHero(pet, -36, 14);
    standBesideHero(child, 30, -12);
    standBesideHero(robot, 46, 30);
    const RgbaImage shot = window.shoot("huddle", 3);

    struct Figure {
        std::shared_ptr<Entity> entity;
        std::string who;
    };
    const std::vector<Figure> figures{{hero, "hero"}, {pet, "pet"}, {child, "child"}, {robot, "robot"}};
    std::vector<Rect> plates;
    for (const auto& f : figures) {
        ASSERT_NE(f.entity->getNameLabel(), nullptr) << f.who;
        plates.push_back(plateBox(*f.entity));
        EXPECT_TRUE(Rect(0, 0, 1136, 640).containsPoint(plates.back().origin)) << f.who << "'s plate in view";
    }
    EXPECT_EQ(hero->getHeadLift(), 0.0f) << "the hero's plate stays over his head";
    for (std::size_t i = 0; i < figures.size(); ++i) {
        for (std::size_t j = i + 1; j < figures.size(); ++j) {
            EXPECT_FALSE(overlap(plates[i], plates[j])) << figures[i].who << " and " << figures[j].who;
        }
    }
    // Where a figure's head root stands unraised (window pixels).
    const auto headAt = [](const Entity& e) {
        const auto& head = e.getHeadRoot();
        return head->getParent()->convertToWorldSpace(head->getPosition()).y - e.getHeadLift();
    };
    // Every name over its own figure: across its head, above it, and either
    // near it or, raised, resting on a plate or the head of a figure in front.
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const auto& f = figures[i];
        const Rect name = worldBox(*f.entity->getNameLabel());
        const float feetX = f.entity->getRoot()->convertToWorldSpace({0, 0}).x;
        EXPECT_NEAR(name.getMidX(), feetX, 1.0f) << f.who << "'s name is centred over its figure";
        const auto head = drawnHead(shot, *f.entity, f.who);
        ASSERT_TRUE(head.has_value()) << f.who << " is drawn under its name";
        const float over = name.getMinY() - *head;
        EXPECT_GE(over, -2.0f) << f.who << "'s name covers its own head";
        if (f.entity->getHeadLift() == 0.0f) {
            EXPECT_LE(over, kFarFromHead) << f.who << "'s name is far from its head";
        } else {
            bool resting = false;
            for (std::size_t j = 0; j < figures.size(); ++j) {
                if (j == i) continue;
                const float below = plates[i].getMinY() - nameplates::kGap;
                resting = resting || std::fabs(below - plates[j].getMaxY()) <= 1.0f ||
                          std::fabs(below - headAt(*figures[j].entity)) <= 1.0f;
            }
            EXPECT_TRUE(resting) << f.who << " raised by " << f.entity->getHeadLift() << " rests on nothing";
        }
    }

    // Apart, every plate drops back over its own head.
    standBesideHero(pet, -220, 0);
    standBesideHero(child, 220, 0);
    standBesideHero(robot, 0, 200);
    window.runFrames(2);
    for (const auto& f : figures) EXPECT_EQ(f.entity->getHeadLift(), 0.0f) << f.who;
}

// The plates are arranged again only after something of a figure changed;
// a name that grows, a figure hidden and shown, and the figures' layer
// hidden and shown again are such changes, whether or not anyone moves.
TEST_F(NamePlateShots, APlateArrangedAnewWhenANameGrowsOrTheFiguresShowAgain) {
    ASSERT_TRUE(enterWithCompanions());
    standBesideHero(pet, -220, 0);
    standBesideHero(child, 220, 0);
    // The robot a step in front on the hero's right, its name beside his.
    standBesideHero(robot, 110, -40);
    window.runFrames(2);
    ASSERT_FALSE(overlap(plateBox(*hero), plateBox(*robot)));
    ASSERT_EQ(robot->getHeadLift(), 0.0f);

    // A long name reaches over the hero's: the robot's plate rises clear.
    robot->setName("一位名字长得遮住旁人的路人");
    window.runFrames(2);
    EXPECT_GT(robot->getHeadLift(), 0.0f) << "raised once the name grew";
    EXPECT_FALSE(overlap(plateBox(*hero), plateBox(*robot))) << "after the name grew";

    // Hidden, the hero's plate is in nobody's way: shown again, the robot's rises again.
    hero->getRoot()->setVisible(false);
    window.runFrames(2);
    EXPECT_EQ(robot->getHeadLift(), 0.0f) << "nothing in the way while the hero is hidden";
    hero->getRoot()->setVisible(true);
    window.runFrames(2);
    EXPECT_FALSE(overlap(plateBox(*hero), plateBox(*robot))) << "after the hero showed again";

    // The figures' layer hidden (every plate drops) and shown again: raised again.
    engine::Node* layer = SceneManager::instance().getEntityNode();
    ASSERT_NE(layer, nullptr);
    layer->setVisible(false);
    window.runFrames(2);
    EXPECT_EQ(robot->getHeadLift(), 0.0f) << "no plate shows on a hidden layer";
    layer->setVisible(true);
    window.runFrames(2);
    EXPECT_FALSE(overlap(plateBox(*hero), plateBox(*robot))) << "after the layer showed again";
}

TEST_F(NamePlateShots, AMonstersNameStandsJustOverTheHeadItsPictureDraws) {
    ASSERT_TRUE(enterWithCompanions());
    // The hero goes away so that a wolf and a golem stand alone in view.
    standBesideHero(pet, 0, 600);
    standBesideHero(child, 0, 600);
    standBesideHero(robot, 0, 600);
    std::vector<std::shared_ptr<Monster>> monsters;
    for (const auto& [handle, e] : EntityManager::instance().get_all_entity()) {
        if (auto m = std::dynamic_pointer_cast<Monster>(e); m && m->getModel()) monsters.push_back(m);
    }
    ASSERT_FALSE(monsters.empty());
    int checked = 0;
    for (const auto& m : monsters) {
        // Each monster in turn stands in the middle of the view, alone.
        const auto at = *hero->getPos();
        if (m->getRoot()) m->getRoot()->stopAllActions();
        m->setPos(at.x + 200, at.y - 150);
        for (const auto& other : monsters) {
            if (other != m) other->setPos(at.x - 2000, at.y);
        }
        const std::string who = *m->getName() + std::to_string(m->getModelId());
        const RgbaImage shot = window.shoot("monster_" + std::to_string(m->getModelId()), 3);
        const Rect name = worldBox(*m->getNameLabel());
        const auto head = drawnHead(shot, *m, "monster_" + std::to_string(m->getModelId()));
        ASSERT_TRUE(head.has_value()) << who;
        EXPECT_NEAR(name.getMinY() - *head, kNameOverHead, kSway) << who << ": name over its drawn head";
        ++checked;
    }
    EXPECT_GE(checked, 2) << "a wolf and a golem";
}

}  // namespace
