// The marriage window drawn by the desktop backend for a married hero, as
// the development server's marriage answers give it: the partner page with
// both figures, the bond title over each and the ring between them, and the
// ring page with its level, orbs and look. Each text is checked by its
// string and by its ink against a fresh copy of its widget drawing the
// expected string. The screenshots go to sceneshots/ under RPG_BUILD_DIR.
// Skips without a display.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/systems/marry/config/MarryConfig.h"
#include "gamecore/systems/marry/model/MarryModel.h"
#include "gamecore/systems/marry/view/MarryLayers.h"
#include "gamecore/systems/marry/view/MarryRoleWin.h"
#include "native/net/NetPacket.h"
#include "tests/support/Pump.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"
#include "tools/devserver/DevFriends.h"
#include "tools/devserver/DevItems.h"
#include "tools/devserver/DevMarry.h"
#include "tools/devserver/DevScene.h"
#include "tools/devserver/DevWorld.h"

namespace {

using namespace engine;
using testsupport::expectTextShows;

constexpr std::int32_t kHeroId = 44;
constexpr std::int32_t kPartnerId = 880003;

// The client and the development server's marriage logic meet in one process: requests are built
// by hand, answered by the marry member and sent on through the peer, and the tests then wait on
// MarryModel for the effect.
class MarryShots : public testsupport::ShotWorldTest {
protected:
    MarryShots() : ShotWorldTest("sceneshots", "marriage screenshots") {}

    void SetUp() override {
        ShotWorldTest::SetUp();
        if (!window.isOpen()) return;
        MarryConfig::reload();
        // Cleared before the protocol is set up, so that state left by an earlier test does not
        // mix with the first answers.
        MarryModel::instance().fini();
        MarryModel::instance().initMarryProtocol();
    }
    void TearDown() override {
        if (window.isOpen()) {
            MarryModel::instance().fini();
            // The partner page test waits for this flag to become 1; a 1 left standing would end
            // such a wait before the new answer came.
            MarryModel::instance().setPartnerFlag(0);
            UIManager::instance().reset();
        }
        ShotWorldTest::TearDown();
    }
    // Sends the scene first, then the hero, and waits until the avatar exists. The id and name
    // match those in the hero member, so the client and the marriage answers speak of one person.
    void enterVillage() {
        NetManager::instance().setReconnectState(false);
        capture->peer.send(devserver::sceneEntry({devserver::kSpawnX, devserver::kSpawnY}));
        devserver::HeroLook look;
        look.roleId = kHeroId;
        look.name = "云天河";
        look.level = 60;
        capture->peer.send(devserver::heroAppearance(devserver::DevWorld::heroHandle(look.roleId), look));
        ASSERT_TRUE(testsupport::pumpUntil([] { return EntityManager::instance().get_player_avatar() != nullptr; }));
    }
    // The development server's answers to a request, delivered to the client.
    void ask(int sys, int sub, const native::NetPacket& body = {}) {
        // The request skips the client's sending side: system, sub-command and body bytes go into
        // a frame for the marry member directly. ask(148, 3) passes an empty body. An absent
        // answer is a failure; the frames of an answer are sent in their order.
        auto answer = marry.handle(native::Frame{0, static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub),
                                                 body.data()},
                                   hero, friends, items, 0);
        ASSERT_TRUE(answer) << sys << "/" << sub;
        for (const auto& f : answer->frames) capture->peer.send(f);
    }
    // The partner is chosen first, then the 148/3 request follows without a body. The wait holds
    // the test until the client's model, too, counts the hero as married.
    void marryHero() {
        native::NetPacket choose;
        choose.writeInt(kPartnerId);
        ask(148, 2, choose);
        ask(148, 3);
        ASSERT_TRUE(testsupport::pumpUntil([] { return MarryModel::instance().getIsMarry() == 1; }));
    }

    // GoogleTest builds a new fixture for each test, so these start afresh and a marriage made in
    // one test does not reach the other through them.
    devserver::DevMarry marry;
    devserver::DevFriends friends;
    devserver::DevItems items;
    devserver::DevMarry::Hero hero{kHeroId, "云天河", 0, 0};
};

TEST_F(MarryShots, TheMarriedHerosPartnerPageShowsBothFiguresTheTitlesAndTheRing) {
    enterVillage();
    marryHero();
    auto win = UIManager::instance().showWindowAs<MarryRoleWin>(MarryRoleWin::kWindowName);
    ASSERT_NE(win, nullptr);
    ask(148, 7);
    ASSERT_TRUE(testsupport::pumpUntil([] { return MarryModel::instance().getPartnerFlag() == 1; }));
    window.runFrames(3);
    // The cast gives null when another page is current, so the check after it also proves that the
    // window opened on the partner page.
    auto* page = dynamic_cast<PartnerLayer*>(win->getCurrentLayer());
    ASSERT_NE(page, nullptr);
    const RgbaImage shot = window.shoot("marry_partner_page", 3);
    expectTextShows(window, shot, page->seek<Text>("text_my_name"), "云天河");
    expectTextShows(window, shot, page->seek<Text>("text_partner_name"), "林婉儿");
    auto button = page->seek<Button>("btn_goto_yuelao");
    // Compared with the page's own constant here and with the literal words in the picture below,
    // so changing the constant alone fails the test.
    EXPECT_EQ(button->getTitleText(), PartnerLayer::kBreak);
    EXPECT_FALSE(page->seek("btn_choice")->isVisible());
    EXPECT_FALSE(page->seekWidgetByName("panel_partner")->getChildren().empty()) << "the partner's figure";
    EXPECT_FALSE(page->seekWidgetByName("panel_my")->getChildren().empty()) << "the hero's figure";
    EXPECT_FALSE(page->seekWidgetByName("panel_show_jiezhi")->getChildren().empty()) << "the ring";
    EXPECT_FALSE(page->seekWidgetByName("panel_chenghao_1")->getChildren().empty()) << "the bond title";
    EXPECT_FALSE(page->seekWidgetByName("panel_chenghao_2")->getChildren().empty());
    expectText(shot, button, "断绝关系");
}

TEST_F(MarryShots, TheRingPageShowsTheLevelTheOrbsAndTheLook) {
    enterVillage();
    marryHero();
    auto win = UIManager::instance().showWindowAs<MarryRoleWin>(MarryRoleWin::kWindowName);
    ASSERT_NE(win, nullptr);
    // Only the development server's objects take part: the answer is tested for presence and not
    // sent to the client.
    ASSERT_TRUE(marry.gm("@marrygive", hero, friends, items));
    // Both requests are 148/14 and differ in the second byte, 0 and then 1; the wait after them
    // ends when the model reports 1.
    native::NetPacket activate;
    activate.writeByte(1);
    activate.writeByte(0);
    ask(148, 14, activate);
    native::NetPacket use;
    use.writeByte(1);
    use.writeByte(1);
    ask(148, 14, use);
    ASSERT_TRUE(testsupport::pumpUntil([] { return MarryModel::instance().getJieZhiHxId() == 1; }));
    // The page is switched before its data is asked for. The wait looks up the current page on
    // each poll, and a null cast counts as not ready yet.
    win->menuClick(4);
    ask(148, 10);
    ASSERT_TRUE(testsupport::pumpUntil([&] {
        auto* p = dynamic_cast<JieZhiLayer*>(win->getCurrentLayer());
        return p && p->shownLevel() == 1;
    }));
    window.runFrames(3);
    auto* page = dynamic_cast<JieZhiLayer*>(win->getCurrentLayer());
    ASSERT_NE(page, nullptr);
    const RgbaImage shot = window.shoot("marry_ring_page", 3);
    expectTextShows(window, shot, page->seek<Text>("text_jiezhi_grade"), "LV.1");
    auto red = page->seekWidgetByName("panel_red");
    // The search starts at panel_red, so the text_grade it finds is the one inside that panel.
    expectTextShows(window, shot, engine::seekWidgetByName<Text>(red.get(), "text_grade"), "0%");
    EXPECT_TRUE(page->seekWidgetByName("panel_main")->isVisible());
    EXPECT_FALSE(page->seekWidgetByName("panel_no_marry")->isVisible());
    auto look = page->seekWidgetByName("panel_mid");
    ASSERT_FALSE(look->getChildren().empty()) << "the look of transformation 1";
    expectDrawn(shot, look, "the ring's look");
    expectText(shot, page->seek<Button>("btn_jiezhi_up"), "戒指进化");
}

}  // namespace
