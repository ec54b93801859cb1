// The titles window drawn by the desktop backend: the tab captions, the rows
// of the owned titles with how each is gained, its attributes, its time left
// and its action, and the combat-power figure. The screenshots go into
// sceneshots/ of the build folder and are read back. Skips without a display.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/chenghao/model/ChenghaoModel.h"
#include "gamecore/systems/chenghao/view/ChenghaoWin.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/headtitle/view/HeadTitleWin.h"
#include "native/net/NetPacket.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"
#include "tests/support/WireBody.h"

namespace {

using namespace engine;

// Pixel tests for the ink of a text. Light needs blue above 120 and gold needs it below 90, so no
// pixel is both; likewise green wants red below 190 and gold above 200. White (255, 255, 255)
// passes only as light.
const auto light = [](int r, int g, int b) { return r > 180 && g > 170 && b > 120; };
const auto gold = [](int r, int g, int b) { return r > 200 && g > 170 && b < 90; };
const auto green = [](int r, int g, int b) { return g > 180 && r < 190 && b < 190; };

// Titles get into the model through list(), which plays the server's answer, and the windows are
// then opened and read back. The model's fini() on both sides of a test keeps one test's titles
// from being counted on by the next.
class TitleShots : public testsupport::ShotWorldTest {
protected:
    TitleShots() : ShotWorldTest("sceneshots", "titles screenshots") {}
    void SetUp() override {
        ShotWorldTest::SetUp();
        if (IsSkipped()) return;
        ChenghaoModel::instance().fini();
    }
    void TearDown() override {
        // Each test opens just one of the two windows, but both are hidden here, before the model
        // behind the titles is finished.
        UIManager::instance().hide_window(ChenghaoWin::kWindowName);
        UIManager::instance().hide_window(HeadTitleWin::kWindowName);
        ChenghaoModel::instance().fini();
        ShotWorldTest::TearDown();
    }
    // Builds the body in the order the handler reads it: two leading numbers, the count, then id,
    // time left and state for each entry. Three entries make 6 + 3 * 7 = 27 bytes. The casts
    // narrow silently, so ids and the count must fit 16 bits and the state 8.
    static void list(const std::vector<ChenghaoEntry>& entries) {
        testsupport::Body b;
        b.u16(1).u16(0).u16(static_cast<std::uint16_t>(entries.size()));
        for (const auto& e : entries) {
            b.u16(static_cast<std::uint16_t>(e.id)).i32(e.leftTime).u8(static_cast<std::uint8_t>(e.state));
        }
        auto packet = native::NetPacket::incoming(0, 43, 1, b);
        ChenghaoModel::instance().repInfo(packet);
    }
};

TEST_F(TitleShots, TheTitlesWindowShowsTabsOwnedRowsAndTheFigure) {
    // Each entry is id, seconds left and state. State 0 is a title still to be activated, which is
    // why title 10 moves to the top although it is sent second. The list is delivered before the
    // window opens, so the window can build its rows at once.
    list({{1, 0, 1}, {10, 0, 0}, {18, 90000, 1}});
    auto win = UIManager::instance().showWindowAs<ChenghaoWin>(ChenghaoWin::kWindowName);
    ASSERT_NE(win, nullptr);
    const RgbaImage img = window.shoot("chenghao_owned", 10);
    ASSERT_EQ(img.width, 1136);

    auto caption = engine::seekWidgetByName<Text>(&win->tab(1), "label");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getString(), "已拥有");
    auto other = engine::seekWidgetByName<Text>(&win->tab(3), "label");
    EXPECT_EQ(other->getString(), "排行榜");
    // The pixels are checked on tab 3 because the pale ink belongs to unselected tabs; for tab 1
    // only the string is compared.
    testsupport::expectTextIn(window, img, other, "排行榜", light, "an unselected tab's pale caption");

    const auto& rows = win->list(1).getItems();
    // Fatal, since the rows are indexed up to 2 below.
    ASSERT_EQ(rows.size(), 3u);
    // Awaiting activation first: title 10, then 1 and 18 by their index.
    auto desc = engine::seekWidgetByName<Text>(rows[0].get(), "Text_value2");
    EXPECT_EQ(desc->getString(), "初入仙途：角色达到30级") << "title 10's";
    testsupport::expectTextIn(window, img, desc, desc->getString(), light, "the description");
    auto button = engine::seekWidgetByName<Button>(rows[0].get(), "Button_25");
    EXPECT_EQ(button->getTitleText(), "激活");
    testsupport::expectCaptionShows(window, img, *button, "激活");

    auto attrs = engine::seekWidgetByName<Text>(rows[1].get(), "Text_value1");
    // The attributes are separated by two spaces, and the comparison is exact.
    EXPECT_EQ(attrs->getString(), "攻击+2250  防御+750  生命+15000");
    testsupport::expectTextIn(window, img, attrs, "攻击+2250  防御+750  生命+15000", green, "the attributes");
    EXPECT_EQ(engine::seekWidgetByName<Button>(rows[1].get(), "Button_25")->getTitleText(), "卸下") << "worn";

    auto time = engine::seekWidgetByName<Text>(rows[2].get(), "Text_value3");
    // Title 18 was sent with 90000 seconds, which is 86400 + 3600: one day and one hour. Only the
    // whole day is shown.
    EXPECT_EQ(time->getString(), "1天");
    testsupport::expectTextIn(window, img, time, "1天", gold, "the time left");

    auto figure = win->seekWidgetByName<Text>("Text_fightvalue");
    // The exact sum is left open; it must merely not be zero, and whatever it is must be drawn in
    // gold.
    EXPECT_NE(figure->getString(), "0");
    testsupport::expectTextIn(window, img, figure, figure->getString(), gold,
                              "the combat power of the activated titles");
}

TEST_F(TitleShots, TheHeadTitleWindowShowsBothSidesAndTheConditions) {
    // The window takes its current stage and power from the hero, so the hero is created and set
    // up before it opens: head title 2 gives the current and next names below, and 12000 appears
    // unchanged.
    auto hero = EntityManager::instance().create_player_avatar(0x7000000000000556LL);
    hero->setHeadTitle(2);
    hero->setFightValue(12000);
    auto win = UIManager::instance().showWindowAs<HeadTitleWin>(HeadTitleWin::kWindowName);
    ASSERT_NE(win, nullptr);
    const RgbaImage img = window.shoot("headtitle_2", 10);
    struct Case {
        const char* name;
        const char* text;
    };
    for (const Case& c : {Case{"textTitleCur", "中期"}, Case{"textTitleNext", "后期"}, Case{"next_txt_1", "生命"},
                          Case{"fightValue", "12000"}, Case{"itemName", "集齐洗髓丹:"}}) {
        auto text = win->seekWidgetByName<Text>(c.name);
        // A missing widget ends the whole test here, while a wrong string lets the remaining cases
        // run.
        ASSERT_NE(text, nullptr) << c.name;
        EXPECT_EQ(text->getString(), c.text) << c.name;
        testsupport::expectTextIn(
            window, img, text, c.text, [](int r, int g, int b) { return r + g + b > 300; }, c.name);
    }
}

}  // namespace
