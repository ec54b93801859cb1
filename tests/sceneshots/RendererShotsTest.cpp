// The world as both desktop renderers draw it: the HUD over the development
// village with a hero, drawn by SDL's software renderer and then, from a
// fresh start, through OpenGL ES 2 (Mesa under Xvfb here). The scene uses
// only programs that both renderers show, so the two pictures agree on
// nearly every pixel; filtering at the edges of scaled pictures differs,
// hence a share and a tolerance. Skips without a display, and the second
// half without an ES 2 context.
#include <gtest/gtest.h>

#include "gamecore/model/GameModel.h"
#include "tests/sceneshots/VillageHud.h"
#include "tests/support/Display.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"

namespace {

using namespace engine;

class RendererShots : public testsupport::ShotWorldTest {
protected:
    RendererShots() : ShotWorldTest("sceneshots", "renderer screenshots") {}

    void TearDown() override {
        if (window.isOpen()) GameModel::instance().fini();
        ShotWorldTest::TearDown();
    }

    // The village with the HUD and a hero, as the renderer that is open draws it.
    RgbaImage village(const std::string& name) {
        auto hud = sceneshots::hudWithHeroInTheVillage(*capture, window, 43, "赵灵儿", 30);
        EXPECT_NE(hud, nullptr);
        return window.shoot(name, 30);
    }
};

TEST_F(RendererShots, TheVillageLooksTheSameThroughSdlAndEs2) {
    const RgbaImage sdl = village("village_sdl");
    ASSERT_GT(sdl.width, 0);
    reopenWith(RendererChoice::Gles2);
    if (!window.isOpen()) RPG_SKIP_WITHOUT_SCREEN() << "the display cannot be opened for ES 2";
    if (window.backend.activeRenderer() != RendererChoice::Gles2)
        RPG_SKIP_WITHOUT_SCREEN() << "no OpenGL ES 2 context here";
    const RgbaImage gles = village("village_gles2");
    // Nearly every pixel close, and nearly all of them alike within a pixel's reach.
    EXPECT_GE(testsupport::agreement(sdl, gles, 24), 0.93);
    EXPECT_GE(testsupport::agreement(sdl, gles, 8, 1), 0.98);
}

}  // namespace
