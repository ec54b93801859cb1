// The centre notices and the toast drawn by the desktop backend over the
// game's world: three notices stacked at 70 % of the height with their texts
// in the notice colour, a rich-text notice in its own colour, and the toast's
// green line. The screenshots go into noticeshots/ of the
// build folder and are read back. Skips without a display.
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/Layout.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/common/ui/Toast.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "tests/support/SceneMaps.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"

namespace {

using namespace engine;

// The notice text colour (246,244,204) and the toast's green (111,222,111).
constexpr Color3B kCream{246, 244, 204};
constexpr Color3B kGreen{111, 222, 111};

class NoticeShots : public testsupport::ShotWorldTest {
protected:
    NoticeShots() : ShotWorldTest("noticeshots", "notice screenshots") {}
    void SetUp() override {
        ShotWorldTest::SetUp();
        if (IsSkipped()) return;
        testsupport::showMap(testsupport::plainMap(40, 25));
        CenterNotice::clearAll();
        Toast::clearAll();
    }
    void TearDown() override {
        CenterNotice::clearAll();
        Toast::clearAll();
        ShotWorldTest::TearDown();
    }
};

TEST_F(NoticeShots, StackedNoticesAndAToastShowTheirTexts) {
    CenterNotice::addNotice("元宝不足");
    CenterNotice::addNotice("人物等级不足");
    CenterNotice::addNotice("{c=ff0000}红色的提示");
    toast("正在连接服务器", 5.0f);
    // Past the shift (about 0.3 s), before the first notice leaves.
    const RgbaImage img = window.shoot("notices", 30);
    ASSERT_EQ(img.width, 1136);
    ASSERT_EQ(img.height, 640);

    const auto& items = CenterNotice::items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(CenterNotice::maxOffsetY(), 0.0f) << "the shift has ended";
    EXPECT_FLOAT_EQ(items[2]->view()->getPositionY(), 640 * 0.7f);
    EXPECT_FLOAT_EQ(items[1]->view()->getPositionY(), 640 * 0.7f + 31);
    EXPECT_FLOAT_EQ(items[0]->view()->getPositionY(), 640 * 0.7f + 61);
    for (std::size_t i = 0; i < 2; ++i) {
        auto text = std::dynamic_pointer_cast<Text>(items[i]->label());
        ASSERT_NE(text, nullptr);
        SCOPED_TRACE(text->getString());
        testsupport::expectTextShows(window, img, text, text->getString());
        testsupport::expectInkColour(window, img, *text, kCream, "the notice text");
    }
    EXPECT_EQ(std::dynamic_pointer_cast<Text>(items[0]->label())->getString(), "元宝不足");
    EXPECT_EQ(std::dynamic_pointer_cast<Text>(items[1]->label())->getString(), "人物等级不足");
    auto rich = std::dynamic_pointer_cast<RichText>(items[2]->label());
    ASSERT_NE(rich, nullptr);
    testsupport::expectRichTextShows(window, img, *rich, {{"红色的提示", Color3B{255, 0, 0}}},
                                     "the rich-text notice in its colour");
    EXPECT_NEAR(rich->getWorldBoundingBox().getMidX(), 568, 2) << "centred like the others";

    ASSERT_NE(Toast::text(), nullptr);
    EXPECT_EQ(Toast::text()->getString(), "正在连接服务器");
    testsupport::expectTextShows(window, img, Toast::text(), "正在连接服务器");
    testsupport::expectInkColour(window, img, *Toast::text(), kGreen, "the toast's line");
}

}  // namespace
