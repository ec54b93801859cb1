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
using engine::Widget;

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
    static bool light(int r, int g, int b) { return r > 230 && g > 200; }
};

TEST_F(JoystickShots, TheStickDimsAtRestAndLightsUpUnderTheFingerWithItsMarkerTowardIt) {
    UIManager::instance().show_window(MainPanel::kWindowName);
    const auto pad = Joystick::instance().getBg();
    ASSERT_NE(pad, nullptr);
    const Vec2 rest = pad->getParent()->convertToWorldSpace(pad->getPosition());

    auto& hud = *UIManager::instance().find_window(MainPanel::kWindowName);
    auto knobAtRest = hud.seekWidgetByName("JoytickCenter1");
    auto knobPressed = hud.seekWidgetByName("JoytickCenter2");
    auto marker = hud.seekWidgetByName("direction");
    ASSERT_TRUE(knobAtRest && knobPressed && marker);
    // The knob's picture found at a point, in the colours `kind` accepts.
    const auto expectKnob = [&](Widget& knob, Vec2 at, bool (*kind)(int, int, int), const std::string& what) {
        testsupport::expectPictureShows(window, knob, "", what);
        EXPECT_TRUE(around(at, 20).containsPoint(
            {testsupport::windowBox(knob).getMidX(), testsupport::windowBox(knob).getMidY()}))
            << what << " stands there";
        EXPECT_GT(testsupport::shareOf(testsupport::pictureColours(window, knob), kind), 0.3) << what;
    };

    const auto atRest = window.shoot("joystick_rest", 5);
    const float restTop = testsupport::windowBox(*pad).getMaxY();
    expectKnob(*knobAtRest, rest, greyKnob, "the knob at rest, dimmed");
    testsupport::expectPictureGone(window, *knobPressed, "", "no pressed knob at rest");
    testsupport::expectPictureGone(window, *marker, "", "no marker at rest");

    // Down 10 up and right of the centre, then 50 right and 30 up of that:
    // the pad grows 1.5 times there, so the marker shows 75 right and 45 up.
    const Vec2 down = rest + Vec2{10, 10};
    window.backend.input().touchBegan(1, down);
    window.backend.input().touchMoved(1, down + Vec2{50, 30});
    const auto held = window.shoot("joystick_held", 5);
    expectKnob(*knobPressed, down, goldKnob, "the pressed knob under the finger");
    testsupport::expectPictureShows(window, *marker, "", "the marker toward the finger");
    const Rect markerBox = testsupport::windowBox(*marker);
    EXPECT_TRUE(around(down + Vec2{75, 45}, 16).containsPoint({markerBox.getMidX(), markerBox.getMidY()}))
        << "the marker toward the finger";
    EXPECT_GT(testsupport::shareOf(testsupport::pictureColours(window, *marker), light), 0.15) << "a light marker";
    // The enlarged pad's ring reaches beyond the resting pad's edge.
    testsupport::expectShown(window, held, *pad, "the enlarged pad");
    EXPECT_GT(testsupport::windowBox(*pad).getMaxY(), restTop + 10) << "the ring beyond the resting edge";

    window.backend.input().touchEnded(1, down + Vec2{50, 30});
    const auto after = window.shoot("joystick_released", 5);
    expectKnob(*knobAtRest, rest, greyKnob, "the knob back at rest");
    testsupport::expectPictureGone(window, *marker, "", "no marker after the release");
    EXPECT_TRUE(testsupport::unchangedIn(atRest, after, Rect(rest.x - 150, rest.y - 150, 300, 300)))
        << "the stick looks as it did at rest";
}

}  // namespace
