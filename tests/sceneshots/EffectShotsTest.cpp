// The fight-value panel drawn by the desktop backend over the game's world:
// a fall from 5000 to 4000 counted down to its end, the gold counter, the
// "战力" title, the red difference and the red down arrow read back from the
// screenshot; and the auto-fight banner's glyphs and side images, gone once
// it is hidden (effectshots/ under the build folder). Skips without a display.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/LabelAtlas.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamecore/effect/EffectManage.h"
#include "tests/support/SceneMaps.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"

namespace {

using namespace engine;

// The counter's gold digits and the title's gold (255,210,74), the
// difference's red tint and the down arrow's red.
const auto gold = [](int r, int g, int b) { return r > 220 && g > 170 && g < 235 && b < 120; };
const auto red = [](int r, int g, int b) { return r > 200 && g < 70 && b < 70; };

// A node's box on the screen (window pixels, y up).
Rect screenBox(const Node& node) {
    const Size size = node.getContentSize();
    const Vec2 a = node.convertToWorldSpace({0, 0});
    const Vec2 b = node.convertToWorldSpace({size.width, size.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

class EffectShots : public testsupport::ShotWorldTest {
protected:
    EffectShots() : ShotWorldTest("effectshots", "effect screenshots") {}
    void SetUp() override {
        ShotWorldTest::SetUp();
        if (IsSkipped()) return;
        testsupport::showMap(testsupport::plainMap(40, 25));
        EffectManage::reset();
    }
    void TearDown() override {
        EffectManage::reset();
        ShotWorldTest::TearDown();
    }
};

TEST_F(EffectShots, TheFightValuePanelShowsTheNewValueTheRedDifferenceAndTheDownArrow) {
    EffectManage::createFightValueEffect(5000, 4000);
    auto panel = UIManager::instance().get_ui_root()->getChildByName(EffectManage::kFightValuePanelName);
    ASSERT_NE(panel, nullptr);
    auto fight = seekWidgetByName(panel.get(), "Panel_fight");
    ASSERT_NE(fight, nullptr);
    auto counter = std::dynamic_pointer_cast<LabelAtlas>(fight->getChildByTag(EffectManage::kCounterTag));
    auto difference = std::dynamic_pointer_cast<LabelAtlas>(fight->getChildByTag(EffectManage::kDifferenceTag));
    auto arrow = std::dynamic_pointer_cast<Sprite>(fight->getChildByTag(EffectManage::kArrowTag));
    auto title = seekWidgetByName<Text>(fight.get(), "zhanli_1");
    ASSERT_TRUE(counter && difference && arrow && title);

    // Until the count has arrived and the difference has settled at scale 1.
    int frames = 0;
    while ((counter->getString() != "4000" || !difference->isVisible() || difference->getScale() != 1.0f) &&
           frames < 180) {
        window.runFrames(1);
        ++frames;
    }
    ASSERT_EQ(counter->getString(), "4000");
    ASSERT_TRUE(panel->isVisible());
    const RgbaImage img = window.shoot("fightValue", 1);
    ASSERT_EQ(img.width, 1136);
    ASSERT_EQ(img.height, 640);

    const Rect counterBox = screenBox(*counter);
    EXPECT_NEAR(counterBox.getMinY() + counterBox.size.height / 2, 640 * 0.3f, 1) << "the panel at 30 % height";
    testsupport::expectDigitsShow(window, img, *counter, "4000", "four gold digits");
    EXPECT_GT(testsupport::shareOf(testsupport::inkColours(window, img, *counter), gold), 0.3) << "gold digits";
    testsupport::expectTextIn(window, img, title, title->getString(), gold, "the title");
    testsupport::expectDigitsShow(window, img, *difference, "1000", "the difference 1000");
    EXPECT_GT(testsupport::shareOf(testsupport::inkColours(window, img, *difference), red), 0.3)
        << "the difference in red";
    testsupport::expectPictureShows(window, *arrow, "", "the down arrow");
    EXPECT_GT(testsupport::shareOf(testsupport::pictureColours(window, *arrow), red), 0.3) << "the red down arrow";
    EXPECT_LT(screenBox(*counter).getMaxX(), screenBox(*arrow).getMinX()) << "the arrow after the counter";
}

TEST_F(EffectShots, TheAutoFightBannerDrawsItsGlyphsAndSidesAndNothingOnceHidden) {
    Node* banner = EffectManage::createAutoFightEffect();
    ASSERT_NE(banner, nullptr);
    const RgbaImage shown = window.shoot("autoFight", 20);
    const float cx = 1136 / 2.0f;
    const float cy = 640 * 0.25f;
    const auto glyphGold = [](int r, int g, int b) { return r > 220 && g > 170 && b < 110; };
    std::vector<Sprite*> parts;
    for (const auto& c : banner->getChildren()) {
        if (auto* s = dynamic_cast<Sprite*>(c.get())) parts.push_back(s);
    }
    ASSERT_EQ(parts.size(), 7u) << "two sides and five glyphs";
    // The sides at 95 either way, the five glyphs 30 apart from -60.
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const float x = k < 2 ? (k == 0 ? -95.0f : 95.0f) : -60.0f + 30.0f * static_cast<float>(k - 2);
        const std::string what = k < 2 ? "side " + std::to_string(k) : "glyph " + std::to_string(k - 2);
        const Rect box = screenBox(*parts[k]);
        EXPECT_NEAR(box.getMidX(), cx + x, 3) << what;
        EXPECT_NEAR(box.getMidY(), cy, 4) << what;
        testsupport::expectPictureShows(window, *parts[k], k < 2 ? EffectManage::kBannerSide : "", what);
        EXPECT_GT(testsupport::shareOf(testsupport::pictureColours(window, *parts[k]), glyphGold), 0.1) << what;
    }

    EffectManage::removeAutoFightEffect();
    for (Sprite* part : parts) testsupport::expectPictureGone(window, *part, "", "nothing once hidden");
    EXPECT_EQ(EffectManage::createAutoFightEffect(), banner);
}

}  // namespace
