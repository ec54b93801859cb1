// The decoration window drawn by the desktop backend: the bubble tab after a
// bubble list, its title, the rows' names and condition tips, and the frame
// tab's rows from the model's state. The screenshots go into sceneshots/ of
// the build folder and are read back: each text is compared, pixel by pixel,
// with a fresh copy of its widget drawing the expected string
// (testsupport::compareWithReference). Skips without a display.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/decorate_up_star/model/DecorateUpStarModel.h"
#include "gamecore/systems/decorate_up_star/view/DecorateUpStarWin.h"
#include "gamecore/systems/role/model/RoleInfoModel.h"
#include "gamecore/systems/role/view/DecorateWin.h"
#include "native/net/NetPacket.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"
#include "tests/support/WireBody.h"

namespace {

using namespace engine;

// The tests put state straight into the windows and the role model, without a server or a loopback
// wait: bubbles() hands a packet to the model's handler, and the star-up test calls flushWin
// itself. The hero has to exist before a window opens, so SetUp creates it, after emptying the
// role model of what an earlier test left. Screenshots are then compared text by text, while texts
// that matter only as data are checked by string alone.
class DecorateShots : public testsupport::ShotWorldTest {
protected:
    DecorateShots() : ShotWorldTest("sceneshots", "decoration screenshots") {}
    void SetUp() override {
        ShotWorldTest::SetUp();
        if (IsSkipped()) return;
        RoleInfoModel::instance().fini();
        hero_ = EntityManager::instance().create_player_avatar(0x7000000000000777LL);
        hero_->setSex(0);
        hero_->setIconID(1);
        // The second test opens this window by its name, so it has to be registered first.
        DecorateUpStarWin::registerWindow();
    }
    void TearDown() override {
        // Both windows are hidden whichever one the test opened, and before the role model is
        // emptied under them. This also runs after a skip, so it must not rely on hero_.
        UIManager::instance().hide_window(DecorateWin::kWindowName);
        UIManager::instance().hide_window(DecorateUpStarWin::kWindowName);
        RoleInfoModel::instance().fini();
        ShotWorldTest::TearDown();
    }
    static void bubbles(const std::vector<std::pair<int, int>>& entries) {
        // The body is a 16-bit count followed by two 32-bit values for each entry: three entries
        // make 2 + 3 * 8 = 26 bytes. The handler is called directly, so the model has the list
        // when bubbles() returns.
        testsupport::Body body;
        body.u16(static_cast<std::uint16_t>(entries.size()));
        for (const auto& [id, flag] : entries) body.i32(id).i32(flag);
        auto packet = native::NetPacket::incoming(0, 26, 136, body);
        RoleInfoModel::instance().onBubbleList(packet);
    }
    static std::shared_ptr<Text> in(const WidgetPtr& row, const char* name) {
        // The search starts at the row because the rows share their widget names; from the window
        // it could end in another row.
        return engine::seekWidgetByName<Text>(row.get(), name);
    }
    void expectShows(const RgbaImage& shot, const std::shared_ptr<Text>& text, const std::string& expected) {
        testsupport::expectTextShows(window, shot, text, expected);
    }
    std::shared_ptr<PlayerAvatar> hero_;
};

TEST_F(DecorateShots, TheBubbleTabShowsItsRowsAndTheFrameTabTheModelsState) {
    auto win = UIManager::instance().showWindowAs<DecorateWin>(DecorateWin::kWindowName);
    ASSERT_NE(win, nullptr);
    // The window is already open, and the list arrives before its tab is selected.
    bubbles({{0, 1}, {1, 2}, {2, 0}});
    win->selectTab(DecorateWin::kBubbleTab);
    const RgbaImage img = window.shoot("decorate_bubbles", 10);
    ASSERT_EQ(img.width, 1136);
    expectShows(img, win->seekWidgetByName<Text>("Text_title"), "气泡选择");
    const auto& rows = win->list(DecorateWin::kBubbleTab).list()->getItems();
    // Three entries were sent but four rows are expected, so the rows do not come from the packet
    // alone.
    ASSERT_EQ(rows.size(), 4u);
    // The order counts as well: the bubble that can be activated stands above the default one.
    expectShows(img, in(rows[0], "Text_name"), "处女座气泡框");
    expectShows(img, in(rows[0], "Text_cond"), "道具激活");
    expectShows(img, in(rows[1], "Text_name"), "默认气泡框");
    EXPECT_EQ(engine::seekWidgetByName<Button>(rows[0].get(), "Button_set")->getTitleText(), "可激活");

    // No frame list is sent in this test, so the four rows have to come from what the client holds
    // by itself.
    win->selectTab(DecorateWin::kFrameTab);
    const RgbaImage frames = window.shoot("decorate_frames", 4);
    EXPECT_EQ(win->seekWidgetByName<Text>("Text_title")->getString(), "头像框选择");
    const auto& frameRows = win->list(DecorateWin::kFrameTab).list()->getItems();
    ASSERT_EQ(frameRows.size(), 4u);
    expectShows(frames, in(frameRows[1], "Text_name"), "教师节头像框");
    // Choosing the frame tab must also hide the bubble panel, or the two lists would lie over each
    // other.
    EXPECT_FALSE(win->seekWidgetByName<Widget>("Panel_bubble")->isVisible());
}

TEST_F(DecorateShots, TheStarUpWindowShowsItsTitleAttributesAndMaterial) {
    auto win = UIManager::instance().showWindowAs<DecorateUpStarWin>(DecorateUpStarWin::kWindowName, 2);
    ASSERT_NE(win, nullptr);
    // The values below are read after this call, which fills the window without a message from the
    // server.
    win->flushWin(2, 3, 1);
    const RgbaImage img = window.shoot("decorate_upstar", 6);
    expectShows(img, win->seekWidgetByName<Text>("text_title"), "头像框升级");
    expectShows(img, win->seekWidgetByName<Text>("next_value_1"), "2000000");
    // The count reads as two needed and none owned, because the test puts no items into the bag.
    expectShows(img, win->seekWidgetByName<Text>("item_need_count"), "x 2 (拥有0个)");
}

}  // namespace
