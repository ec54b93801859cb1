// The HUD's virtual joystick drawn by the desktop backend: dimmed at rest
// with its grey knob and no marker; under a finger enlarged, centred where
// the finger went down, lit, with the gold knob and the marker toward the
// finger; back at rest when the finger lifts. Skips without a display.
#include <gtest/gtest.h>

#include "common/ui/UIManager.h"
#include "gamecore/systems/main/view/Joystick.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"

namespace {

using engine::Rect;
using engine::Vec2;
using testsupport::changedPixels;
using testsupport::inked;

class JoystickShots : public testsupport::ShotWorldTest {
protected:
    JoystickShots() : ShotWorldTest("sceneshots", "joystick screenshots") {}

    void TearDown() override {
        Joystick::instance().reset();
        ShotWorldTest::TearDown();
    }

    // A square of the side around a design-space point.
    static Rect around(Vec2 p, float side) { return Rect(p.x - side / 2, p.y - side / 2, side, side); }

    static bool greyKnob(int r, int g, int b) { return b > r + 8 && r > 30 && r < 110; }
    static bool goldKnob(int r, int g, int b) { return r > 200 && g > 150 && b < r - 40; }
    static bool marker(int r, int g, int b) { return r > 230 && g > 200; }
};

TEST_F(JoystickShots, TheStickDimsAtRestAndLightsUpUnderTheFingerWithItsMarkerTowardIt) {
    UIManager::instance().show_window(MainPanel::kWindowName);
    const auto pad = Joystick::instance().getBg();
    ASSERT_NE(pad, nullptr);
    const Vec2 rest = pad->getParent()->convertToWorldSpace(pad->getPosition());

    const auto atRest = window.shoot("joystick_rest", 5);
    EXPECT_GT(inked(atRest, around(rest, 20), greyKnob), 300) << "the knob at rest, dimmed";
    EXPECT_EQ(inked(atRest, around(rest, 60), marker), 0) << "no marker at rest";

    // Down 10 up and right of the centre, then 50 right and 30 up of that:
    // the pad grows 1.5 times there, so the marker shows 75 right and 45 up.
    const Vec2 down = rest + Vec2{10, 10};
    window.backend.input().touchBegan(1, down);
    window.backend.input().touchMoved(1, down + Vec2{50, 30});
    const auto held = window.shoot("joystick_held", 5);
    EXPECT_GT(inked(held, around(down, 20), goldKnob), 300) << "the pressed knob under the finger";
    EXPECT_GT(inked(held, around(down + Vec2{75, 45}, 16), marker), 60) << "the marker toward the finger";
    // The enlarged pad's ring reaches beyond the resting pad's edge.
    EXPECT_GT(changedPixels(atRest, held, around(down + Vec2{0, 125}, 20)), 20);

    window.backend.input().touchEnded(1, down + Vec2{50, 30});
    const auto after = window.shoot("joystick_released", 5);
    EXPECT_GT(inked(after, around(rest, 20), greyKnob), 300);
    EXPECT_EQ(inked(after, Rect(rest.x - 150, rest.y - 150, 300, 300), marker), 0);
    EXPECT_LT(changedPixels(atRest, after, Rect(rest.x - 150, rest.y - 150, 300, 300)), 10);
}

}  // namespace
