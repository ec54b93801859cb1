// The screenshot tests' "is drawn" and "shows" checks themselves, on a panel
// of our own: a dark background, a caption and a button picture. Each is
// found in a shot of it, and a check made after the caption's string or the
// picture's file changed (what the shot shows is no longer what the node
// holds) fails. Skips without a display.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"

namespace {

using namespace engine;

constexpr const char* kYellow = "ui/bag/btn_yellow.png";
constexpr const char* kBlue = "ui/bag/btn_blue.png";

class DrawnCheckShots : public testsupport::ShotWorldTest {
protected:
    DrawnCheckShots() : ShotWorldTest("drawncheckshots", "drawn check screenshots") {}

    void SetUp() override {
        ShotWorldTest::SetUp();
        if (!window.isOpen()) return;
        panel = Layout::create();
        panel->setName("panel");
        panel->setContentSize({420, 220});
        panel->setBackGroundColorType(Layout::BackGroundColorType::Solid);
        panel->setBackGroundColor(Color3B(46, 34, 26));
        panel->setBackGroundColorOpacity(255);
        panel->setPosition({300, 200});
        caption = Text::create("强化", "", 28);
        caption->setName("caption");
        caption->setTextColor(Color4B(255, 230, 170, 255));
        caption->setPosition({110, 160});
        panel->addChild(caption);
        picture = ImageView::create(kYellow);
        picture->setName("picture");
        picture->setPosition({300, 90});
        panel->addChild(picture);
        root->getUILayer()->addChild(panel);
    }

    std::shared_ptr<Layout> panel;
    std::shared_ptr<Text> caption;
    std::shared_ptr<ImageView> picture;
};

TEST_F(DrawnCheckShots, ATextIsFoundByItsOwnStringAndFailsOnceItHoldsAnother) {
    const RgbaImage shot = window.shoot("panel", 2);
    expectDrawn(shot, caption, "the caption");
    expectText(shot, caption, "强化");
    expectDrawn(shot, panel, "the panel");

    caption->setString("精炼");
    EXPECT_NONFATAL_FAILURE(expectText(shot, caption, "精炼"), "shows \"精炼\"");
    EXPECT_NONFATAL_FAILURE(expectDrawn(shot, caption, "the caption"), "the text caption is not drawn");
    EXPECT_NONFATAL_FAILURE(expectDrawn(shot, panel, "the panel"), "the text panel/caption is not drawn");
}

TEST_F(DrawnCheckShots, APictureIsFoundByItsOwnTextureAndFailsOnceItShowsAnother) {
    const RgbaImage shot = window.shoot("panel", 2);
    expectDrawn(shot, picture, "the picture");
    testsupport::expectPictureShows(window, *picture, kYellow, "the yellow picture");

    picture->loadTexture(kBlue);
    EXPECT_NONFATAL_FAILURE(expectDrawn(shot, picture, "the picture"), "the picture picture is not drawn");
    EXPECT_NONFATAL_FAILURE(expectDrawn(shot, panel, "the panel"), "the picture panel/picture is not drawn");
}

// What the shot cannot show fails too: a hidden node, a text covered by
// another panel, a text the colour of its background.
TEST_F(DrawnCheckShots, AHiddenCoveredOrUnreadableTextIsNotDrawn) {
    caption->setVisible(false);
    const RgbaImage hidden = window.shoot("hidden", 2);
    EXPECT_NONFATAL_FAILURE(expectDrawn(hidden, caption, "the caption"), "nothing under caption draws");
    caption->setVisible(true);

    auto cover = Layout::create();
    cover->setContentSize({200, 80});
    cover->setBackGroundColorType(Layout::BackGroundColorType::Solid);
    cover->setBackGroundColor(Color3B(200, 40, 40));
    cover->setBackGroundColorOpacity(255);
    cover->setPosition({380, 340});
    root->getUILayer()->addChild(cover);
    const RgbaImage covered = window.shoot("covered", 2);
    EXPECT_NONFATAL_FAILURE(expectDrawn(covered, caption, "the caption"), "the text caption is not drawn");
    cover->removeFromParent();

    caption->setTextColor(Color4B(50, 36, 28, 255));
    const RgbaImage faint = window.shoot("faint", 2);
    EXPECT_NONFATAL_FAILURE(expectDrawn(faint, caption, "the caption"), "the text caption is not drawn");
}

}  // namespace
