// The child offer's window with its three panels and the soul-blade offer's
// window on its second page, drawn by the desktop backend, each text
// compared with a fresh drawing of its expected string (expectDrawn). The
// screenshots go into sceneshots/ of the build folder. Skips without a
// display.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/childtehui/model/ZiNvTeHuiModel.h"
#include "gamecore/systems/childtehui/view/ChildTeHuiBaseWin.h"
#include "gamecore/systems/hunrentehui/model/huiRenTeHuiModel.h"
#include "gamecore/systems/hunrentehui/view/hunRenTeHui.h"
#include "native/net/NetPacket.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"

namespace {

using namespace engine;

// Each test gives an offer model its state, takes a screenshot of the window and compares the
// texts with literals. The child offer is filled through setters before its window is shown,
// whereas the soul-blade offer parses a hand-built packet and its window is looked up by name
// afterwards. Both models are singletons, so they are cleared before and after each test.
class OfferShots : public testsupport::ShotWorldTest {
protected:
    OfferShots() : ShotWorldTest("sceneshots", "offer screenshots") {}
    void SetUp() override {
        ShotWorldTest::SetUp();
        if (IsSkipped()) return;
        ZiNvTeHuiModel::instance().fini();
        huiRenTeHuiModel::instance().fini();
    }
    void TearDown() override {
        UIManager::instance().hide_window(ChildTeHuiBaseWin::kWindowName);
        UIManager::instance().hide_window(winnames::hunRenTeHui);
        ZiNvTeHuiModel::instance().fini();
        huiRenTeHuiModel::instance().fini();
        ShotWorldTest::TearDown();
    }
};

TEST_F(OfferShots, TheChildOfferShowsItsGiftsAndProgress) {
    auto& model = ZiNvTeHuiModel::instance();
    GradeOfferModel::AwardLists lists;
    lists.buyGiftItemData = {{0, 38069, 2, 1}, {15, 0, 666, 1}};
    for (int g = 1; g <= 6; ++g) {
        // Amounts grow with the tier, so a tier's gifts can be told apart: tier 3 gets 15, 6 and
        // 300.
        lists.upStepGiftItemData.push_back({g, {{0, 38001, 5 * g, 1}, {0, 38056, 2 * g, 1}, {15, 0, 100 * g, 1}}});
    }
    for (int g = 1; g <= 4; ++g) lists.consumeGiftItemData.push_back({g, {{0, 38056, 3 * g, 1}, {15, 0, 50 * g, 1}}});
    model.setGiftAwardItemData(lists);
    // The pairs are a tier and its state, in step with the six and four lists above. Tier 2 is the
    // only one of the six with state 1, and upStepGetIndex() is expected to return it. The 25 is
    // the used amount shown in "(25/30)".
    model.setActData({2, {{1, 2}, {2, 1}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}, 25, {{1, 2}, {2, 1}, {3, 0}, {4, 0}}, 3});
    auto win = UIManager::instance().showWindowAs<ChildTeHuiBaseWin>(ChildTeHuiBaseWin::kWindowName, 90);
    ASSERT_NE(win, nullptr);
    // The model was filled before the window existed, so the test asks for the refresh itself and
    // does not rely on what showing the window does.
    win->updateWinData();
    const RgbaImage shot = window.shoot("child_offer", 10);
    auto name = win->seekWidgetByName<Text>("text_gift_name");
    EXPECT_EQ(name->getString(), "子女升级大礼包");
    expectText(shot, name, "子女升级大礼包");
    auto price = win->seekWidgetByName<Text>("text_xianjia");
    EXPECT_EQ(price->getString(), "现价：680元宝");
    expectText(shot, price, "现价：680元宝");
    auto left = win->seekWidgetByName<Text>("text_shengyu");
    EXPECT_EQ(left->getString(), "剩余数量：2");
    expectText(shot, left, "剩余数量：2");
    auto used = win->seekWidgetByName<Text>("text_xiaohao");
    EXPECT_EQ(used->getString(), "(25/30)");
    expectText(shot, used, "(25/30)");
    EXPECT_EQ(win->upStepGetIndex(), 2);
}

TEST_F(OfferShots, TheSoulBladeOfferShowsItsSecondPage) {
    native::NetPacket out;
    // Field order and widths have to match what receiveState() reads, since nothing in the bytes
    // names a field.
    out.writeByte(1);
    out.writeByte(2);
    out.writeInt(5);
    for (int s = 1; s <= 5; ++s) {
        // Here the state comes before the tier number, the reverse of the child offer's pairs: the
        // loop writes 1 1, 1 2, 0 3, 0 4, 0 5.
        out.writeByte(s <= 2 ? 1 : 0);
        out.writeByte(static_cast<std::uint8_t>(s));
    }
    out.writeInt(4);
    // These four states carry no tier number; their position tells which tier they belong to.
    for (int c : {2, 1, 0, 0}) out.writeByte(static_cast<std::uint8_t>(c));
    out.writeInt(60);
    out.writeByte(1);
    out.writeByte(0);
    out.writeByte(0);
    auto in = native::NetPacket::incoming(0, 151, 134, out.data());
    auto& blade = huiRenTeHuiModel::instance().hunRen();
    blade.requestData();
    // The packet is passed straight to the model, so no frames need pumping before the window is
    // looked up. The request is made first, keeping the order of asking and then being answered.
    blade.receiveState(in);
    auto win = std::dynamic_pointer_cast<hunRenTeHui>(UIManager::instance().find_window(winnames::hunRenTeHui));
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->isShowType(), 1);
    const RgbaImage shot = window.shoot("soul_blade_offer", 10);
    EXPECT_TRUE(win->seekWidgetByName<Widget>("Panel_page2")->isVisible());
    auto title = win->seekWidgetByName<Text>("Text_jinjie_des");
    EXPECT_EQ(title->getString(), "魂刃进阶大礼包");
    expectText(shot, title, "魂刃进阶大礼包");
    auto price = win->seekWidgetByName<Text>("Text_xianjia");
    EXPECT_EQ(price->getString(), "售价：588元宝");
    expectText(shot, price, "售价：588元宝");
    auto left = win->seekWidgetByName<Text>("Text_shengyu");
    EXPECT_EQ(left->getString(), "剩余数量：2");
    expectText(shot, left, "剩余数量：2");
    auto used = win->seekWidgetByName<Text>("Text_xiaohao");
    // The used amount, 60, is past the target of 50 and is expected to be shown as it is, not cut
    // down to the target.
    EXPECT_EQ(used->getString(), "60/50");
    expectText(shot, used, "60/50");
}

}  // namespace
