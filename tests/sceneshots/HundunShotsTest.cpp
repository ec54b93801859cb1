// The chaos-card window "HundunCardWin" and its star-up window drawn by the
// desktop backend over the development village, fed by the development
// server's own answer to the owned-card request (26, 153): the first group's
// cards with their names and levels, the tab and button labels; then the
// star-up window of an owned card with its button and count; and the hall's
// chaos-card page with the worn weapon, the placeholders and the world's
// sockets (26, 155). The screenshots
// (sceneshots/ under RPG_BUILD_DIR) are read back: each text is what the
// frames give and is drawn (hiding it changes its pixels). Skips without a
// display.
#include <gtest/gtest.h>

#include <string>

#include "engine/backend/sdl/ImageFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/scene/XGameScene.h"
#include "gamecore/struct/UserItem.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/hunduncard/model/HundunCardModel.h"
#include "gamecore/systems/hunduncard/view/EquipHundunCardLayer.h"
#include "gamecore/systems/hunduncard/view/HundunCardTile.h"
#include "gamecore/systems/hunduncard/view/HundunCardCell.h"
#include "gamecore/systems/hunduncard/view/HundunCardLayer.h"
#include "gamecore/systems/hunduncard/view/HundunCardUpstepWin.h"
#include "gamecore/systems/hunduncard/view/HundunCardWin.h"
#include "native/net/NetPacket.h"
#include "tests/sceneshots/VillageHud.h"
#include "tests/support/Pump.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"
#include "tests/support/Tap.h"
#include "tests/support/WireBody.h"
#include "tools/devserver/DevHundun.h"
#include "tools/devserver/DevScene.h"
#include "tools/devserver/DevWorld.h"

namespace {

using namespace engine;

class HundunShots : public testsupport::ShotWorldTest {
protected:
    HundunShots() : ShotWorldTest("sceneshots", "chaos-card screenshots") {}

    void TearDown() override {
        if (window.isOpen()) HundunCardModel::instance().fini();
        ShotWorldTest::TearDown();
    }

    // The hero in the village, its tiles arrived.
    bool heroInTheVillage() { return sceneshots::heroInTheVillage(*capture, window, 45, "阿奴", 150); }

    // The development world's answer to the owned-card request, sent by the peer.
    void ownedCardsFromTheWorld() {
        devserver::DevHundun world;
        const auto answer = world.handle(native::Frame{0, 26, 153, {}});
        ASSERT_TRUE(answer.has_value());
        const std::size_t before = HundunCardModel::instance().getAllCardData().size();
        for (const auto& frame : answer->frames) capture->peer.send(frame);
        ASSERT_TRUE(testsupport::pumpUntil(
            [&] { return HundunCardModel::instance().getAllCardData().size() != before; }));
    }

    std::shared_ptr<HundunCardWin> openCardWindow() {
        HundunCardModel::instance().init_protocol();
        if (!heroInTheVillage()) return nullptr;
        auto win = UIManager::instance().showWindowAs<HundunCardWin>(HundunCardWin::kWindowName);
        if (!win) return nullptr;
        ownedCardsFromTheWorld();
        window.runFrames(2);
        return win;
    }
};

TEST_F(HundunShots, TheCardWindowShowsTheFirstGroupWithTheOwnedCard) {
    auto win = openCardWindow();
    ASSERT_NE(win, nullptr);
    HundunCardLayer* page = win->currentPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->cardOrder(), (std::vector<int>{4, 3, 2}));
    // The world owns card 2 at star 0 (level 1); cards 3 and 4 are not owned.
    HundunCardCell* owned = page->cardItem(2);
    HundunCardCell* other = page->cardItem(4);
    ASSERT_NE(owned, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(owned->nameText(), "青鸾仙子");
    EXPECT_EQ(owned->levelText(), "1");
    EXPECT_EQ(other->nameText(), "玄冥老祖");
    EXPECT_EQ(other->levelText(), "0");
    auto title = win->seekWidgetByName<Text>("Text_title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "混沌牌");
    EXPECT_EQ(win->tab(1)->getTitleText(), "天罡");

    const RgbaImage shot = window.shoot("hundun_card_window", 3);
    expectText(shot, *title, "混沌牌");
    expectDrawn(shot, *engineUIHelper::seekWidgetByName(owned->view().get(), "Text_name"), "the owned card's name");
    expectDrawn(shot, *engineUIHelper::seekWidgetByName(owned->view().get(), "Text_level"), "its level");
    expectDrawn(shot, *engineUIHelper::seekWidgetByName(other->view().get(), "Text_name"), "a card not owned");
    expectText(shot, *win->tab(1), "天罡");
}

TEST_F(HundunShots, TheStarUpWindowShowsTheNextStep) {
    auto win = openCardWindow();
    ASSERT_NE(win, nullptr);
    HundunCardCell* owned = win->currentPage()->cardItem(2);
    ASSERT_NE(owned, nullptr);
    testsupport::tap(*owned->view());
    auto step = std::dynamic_pointer_cast<HundunCardUpstepWin>(
        UIManager::instance().find_window(HundunCardUpstepWin::kWindowName));
    ASSERT_NE(step, nullptr);
    window.runFrames(2);
    EXPECT_EQ(step->actionButton()->getTitleText(), "升星");
    EXPECT_EQ(step->countText()->getString(), "0/1");
    EXPECT_EQ(step->equipBlock().condition->getString(), "(该混沌牌升级到2级时)");
    const RgbaImage shot = window.shoot("hundun_star_up", 3);
    expectText(shot, *step->actionButton(), "升星");
    expectText(shot, *step->countText(), "0/1");
    expectText(shot, *step->equipBlock().condition, "(该混沌牌升级到2级时)");
    expectDrawn(shot, *step->card()->view(), "the card");
}

TEST_F(HundunShots, TheHallsCardPageShowsTheWornPieceAndItsSockets) {
    HundunCardModel::instance().init_protocol();
    ASSERT_TRUE(heroInTheVillage());
    auto weapon = std::make_shared<UserItem>();
    weapon->itemId = 1000;
    weapon->colorLv = 4;
    EquipModel::instance().getEquiInfo().push_back(weapon);
    ownedCardsFromTheWorld();
    // The world's sockets once card 1 went into socket 1 of the weapon (a
    // new role's gear carries no card).
    devserver::DevHundun world;
    ASSERT_TRUE(world.handle(native::Frame{0, 26, 156, testsupport::Body().u8(0).i16(1).u8(1).bytes()}).has_value());
    const auto sockets = world.handle(native::Frame{0, 26, 155, {}});
    ASSERT_TRUE(sockets.has_value());
    for (const auto& frame : sockets->frames) capture->peer.send(frame);
    ASSERT_TRUE(testsupport::pumpUntil([] { return !HundunCardModel::instance().getEquipCardData().empty(); }));

    // The page in a plain frame, as the hall shows it in its content area.
    auto frame = GUIWindow::create("common/standInWin");
    ASSERT_NE(frame, nullptr);
    EquipHundunCardLayer page;
    page.getView()->setPosition(140.0f, 50.0f);
    frame->view->addChild(page.getView());
    UIManager::instance().get_ui_root()->addChild(frame->windowView);
    window.runFrames(2);

    ASSERT_NE(page.currentItem(), nullptr);
    const auto& entry = page.equipList().front();
    EXPECT_EQ(entry.name->getString(), "传说·天罡剑");
    EXPECT_EQ(entry.desc->getString(), "零等");
    const auto& placeholder = page.equipList()[1];
    EXPECT_EQ(placeholder.name->getString(), "未获得六阶以上");
    EXPECT_EQ(page.socket(1).attrValue(), "+300000");

    const RgbaImage shot = window.shoot("hundun_equip_page", 3);
    expectDrawn(shot, *entry.name, "the piece's name");
    expectText(shot, *placeholder.name, "未获得六阶以上");
    expectDrawn(shot, *page.pieceImage(), "the piece's picture");
    frame->windowView->removeFromParent();
    EquipModel::instance().getEquiInfo().clear();
}

}  // namespace
