// The looks of the development world on the hero, drawn by the desktop
// backend over the village: the development server's "@look" lines put on
// the wing, the treasure, the sword sheath, the battle aura and the mount and
// get the hero riding; the answers reach the client as the server sends
// them. With the clock held still, hiding each look changes the picture and
// each look is drawn as a fresh copy of its own model draws, at its place
// (sceneshots/ under RPG_BUILD_DIR). Skips without a display.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/backend/sdl/ImageFile.h"
#include "engine/scene/Director.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/companion/Zhanqi.h"
#include "gamecore/entity/csb_anim/CsbFile.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/entity/player/AvatarAuras.h"
#include "gamecore/entity/companion/Fabao.h"
#include "gamecore/entity/companion/Jianqiao.h"
#include "tests/sceneshots/VillageHud.h"
#include "tests/support/Pump.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"
#include "tools/devserver/DevLooks.h"
#include "tools/devserver/DevRobots.h"

namespace {

using namespace engine;

constexpr std::int32_t kRoleId = 45;

class LooksShots : public testsupport::ShotWorldTest {
protected:
    LooksShots() : ShotWorldTest("sceneshots", "looks screenshots") {}

    void TearDown() override {
        if (window.isOpen()) Director::instance().setTimeScale(1.0f);
        ShotWorldTest::TearDown();
    }

    // What the development server answers to the line, sent to the client.
    void look(const std::string& line) {
        auto answer = looks.gm(line, kRoleId, robots);
        ASSERT_TRUE(answer.has_value()) << line;
        ASSERT_FALSE(answer->frames.empty()) << answer->log;
        for (const auto& frame : answer->frames) capture->peer.send(frame);
    }

    devserver::DevLooks looks;
    devserver::DevRobots robots{1};
};

TEST_F(LooksShots, TheHeroRidesWithItsWingTreasureSheathAndAura) {
    ASSERT_NE(sceneshots::hudWithHeroInTheVillage(*capture, window, kRoleId, "林月如", 30), nullptr);
    auto hero = EntityManager::instance().get_player_avatar();
    ASSERT_NE(hero, nullptr);
    for (const char* line : {"@look wing 1001", "@look treasure 1012", "@look sheath 2", "@look aura 1",
                             "@look mount 1001", "@look ride 1"}) {
        ASSERT_NO_FATAL_FAILURE(look(line));
    }
    const auto worn = [&] {
        return hero->getWingModel() && hero->getWingModel()->getNode() && hero->getMountModel() &&
               hero->getMountModel()->getNode() && hero->getFabaoModel() && hero->getFabaoModel()->isValid() &&
               hero->getJianqiaoModel() && hero->getJianqiaoModel()->isValid() && hero->auras().zhanqi() &&
               hero->auras().zhanqi()->getModel() && hero->auras().zhanqi()->getModel()->getNode();
    };
    // Until everything is on, the ride jump has ended and the aura flares
    // (every few seconds).
    const auto flaring = [&] { return worn() && hero->auras().zhanqi()->getModel()->getNode()->isVisible(); };
    for (int i = 0; i < 900 && !(flaring() && hero->isRiding() && !hero->isDoingRideAction()); ++i) {
        testsupport::pumpFrames(1);
        window.runFrames(1);
    }
    ASSERT_TRUE(worn()) << "every look loaded";
    ASSERT_TRUE(hero->isRiding());
    ASSERT_TRUE(flaring());
    window.runFrames(6);

    // The clock held still in the middle of the flare: only a hidden look
    // changes the picture.
    Director::instance().setTimeScale(0.0f);
    auto aura = hero->auras().zhanqi()->getModel()->getNode();
    const RgbaImage shot = window.shoot("hero_looks", 3);
    const Rect screen(0, 0, 1136, 640);
    struct Part {
        const char* what;
        const char* name;
        std::function<void(bool)> show;
        Node* node = nullptr;  // the look's own node, drawn as a fresh copy of it draws
    };
    const Part parts[] = {
        {"the wing", "wing", [&](bool on) { hero->getWingModel()->getNode()->setVisible(on); },
         hero->getWingModel()->getNode().get()},
        {"the mount", "mount", [&](bool on) { hero->getMountModel()->getNode()->setVisible(on); },
         hero->getMountModel()->getNode().get()},
        {"the treasure", "treasure", [&](bool on) { hero->getFabaoModel()->setVisible(on); },
         hero->getFabaoModel()->getModel()->getNode().get()},
        {"the sword sheath", "sheath", [&](bool on) { hero->getJianqiaoModel()->setVisible(on); },
         hero->getJianqiaoModel()->getModel()->getNode().get()},
        {"the battle aura", "aura", [&](bool on) { aura->setVisible(on); }, aura.get()},
    };
    for (const Part& part : parts) {
        SCOPED_TRACE(part.what);
        part.show(false);
        const RgbaImage bare = window.shoot(std::string("without_") + part.name, 2);
        part.show(true);
        const RgbaImage again = window.shoot("hero_looks_again", 2);
        EXPECT_TRUE(testsupport::unchangedIn(shot, again, screen)) << "the clock stands still";
        EXPECT_FALSE(testsupport::unchangedIn(shot, bare, screen)) << part.what << " is drawn";
        if (part.node) testsupport::expectShown(window, shot, *part.node, part.what);
    }
}

}  // namespace
