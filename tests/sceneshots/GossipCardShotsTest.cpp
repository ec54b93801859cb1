// The gossip-card window drawn by the desktop backend over the development village, fed by the development
// server's own answers: the card page with five worn cards and its bag, and the divination page. The
// screenshots (sceneshots/ under RPG_BUILD_DIR) are read back: each text is what the frames give and is drawn.
// Skips without a display.
#include <gtest/gtest.h>

#include <string>

#include "common/CommonDefines.h"

#include "engine/backend/sdl/ImageFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Tap.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/gossipcard/model/GossipCardModel.h"
#include "gamecore/systems/gossipcard/view/DivinationLayer.h"
#include "gamecore/systems/gossipcard/view/GossipCardLayer.h"
#include "gamecore/systems/gossipcard/view/GossipCardWin.h"
#include "tests/sceneshots/VillageHud.h"
#include "tests/support/Pump.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"
#include "tests/support/WireBody.h"
#include "tools/devserver/DevGossipCard.h"
#include "tools/devserver/DevItems.h"

namespace {

using namespace engine;

class GossipCardShots : public testsupport::ShotWorldTest {
protected:
    GossipCardShots() : ShotWorldTest("sceneshots", "gossip-card screenshots") {}

    void TearDown() override {
        if (window.isOpen()) {
            UIManager::instance().hide_window(GossipCardWin::kWindowName);
            GossipCardModel::instance().fini();
        }
        ShotWorldTest::TearDown();
    }

    bool heroInTheVillage() {
        return sceneshots::hudWithHeroInTheVillage(*capture, window, 46, "阿奴", 150) != nullptr;
    }

    // The world's answer to one request, sent by the peer; returns once `held` says the model has it.
    template <typename Held>
    void fromTheWorld(int sub, const testsupport::Body& body, Held held) {
        ASSERT_TRUE(sceneshots::answerFromTheWorld(*capture, world, items, 144, sub, body, held));
    }
    static std::shared_ptr<Text> text(const Node* root, std::string_view name) {
        auto t = engine::seekWidgetByName<Text>(root, name);
        EXPECT_NE(t, nullptr) << name;
        return t;
    }

    devserver::DevGossipCard world;
    devserver::DevItems items;
};

TEST_F(GossipCardShots, TheCardPageWithFiveWornCards) {
    GossipCardModel::instance().initGossipCradProtocol();
    ASSERT_TRUE(heroInTheVillage());
    // The world's main deck loses its three cards of the second set.
    for (int pos : {6, 7, 8}) {
        fromTheWorld(4, testsupport::Body().u8(1).u8(static_cast<std::uint8_t>(pos)), [] { return true; });
    }
    fromTheWorld(2, {}, [] { return GossipCardModel::instance().getGossipCardBagList().size() >= 15; });
    fromTheWorld(1, {}, [] { return GossipCardModel::instance().getMainCardData().size() == 5; });
    auto win = UIManager::instance().showWindowAs<GossipCardWin>(GossipCardWin::kWindowName);
    ASSERT_NE(win, nullptr);
    auto* page = dynamic_cast<GossipCardLayer*>(win->page(1));
    ASSERT_NE(page, nullptr);
    window.runFrames(3);
    EXPECT_EQ(page->reached().size(), 2u);
    EXPECT_NE(page->fightText(), "0");
    const RgbaImage shot = window.shoot("gossipcard_cards", 3);
    expectDrawn(shot, *text(page->view.get(), "text_fight_value"), "the fight value");
    expectText(shot, *text(page->view.get(), "Text_bag"), "八卦牌背包");
    expectDrawn(shot, *text(page->view.get(), "text_see_attr"), "the attribute link");
}

TEST_F(GossipCardShots, TheDivinationPage) {
    GossipCardModel::instance().initGossipCradProtocol();
    ASSERT_TRUE(heroInTheVillage());
    auto win = UIManager::instance().showWindowAs<GossipCardWin>(GossipCardWin::kWindowName);
    ASSERT_NE(win, nullptr);
    win->menuClick(3);
    fromTheWorld(7, {}, [] { return !GossipCardModel::instance().getMainDivinationData().empty(); });
    auto* page = dynamic_cast<DivinationLayer*>(win->page(3));
    ASSERT_NE(page, nullptr);
    window.runFrames(3);
    EXPECT_EQ(page->text("text_success_rate"), "本次卜卦的成功率为80%");
    EXPECT_EQ(page->text("text_gualing"), "600/90");
    EXPECT_EQ(page->litStars(), 0);
    const RgbaImage shot = window.shoot("gossipcard_divination", 3);
    expectDrawn(shot, *text(page->view.get(), "text_success_rate"), "the success rate");
    expectDrawn(shot, *text(page->view.get(), "text_gualing"), "the gualing");
    expectDrawn(shot, *text(page->view.get(), "text_attr_1"), "the first attribute");
}

// The deck buttons of the card page and of the divination page: after the
// player picks the vice deck, the chosen caption and the other one each read
// on their own picture.
TEST_F(GossipCardShots, TheDeckButtonsReadChosenOrNot) {
    GossipCardModel::instance().initGossipCradProtocol();
    ASSERT_TRUE(heroInTheVillage());
    fromTheWorld(1, {}, [] { return GossipCardModel::instance().getIsActivateVice() != 0; });
    auto win = UIManager::instance().showWindowAs<GossipCardWin>(GossipCardWin::kWindowName);
    ASSERT_NE(win, nullptr);
    window.runFrames(3);
    const Color3B chosen(CommonColor::TEXT_TAB_SELECT_COLOR.r, CommonColor::TEXT_TAB_SELECT_COLOR.g,
                         CommonColor::TEXT_TAB_SELECT_COLOR.b);
    for (const int pageIndex : {1, 3}) {
        win->menuClick(pageIndex);
        window.runFrames(2);
        ASSERT_NE(win->page(pageIndex), nullptr);
        const Node* root = win->page(pageIndex)->view.get();
        auto main = engine::seekWidgetByName<Button>(root, "btn_main_gua");
        auto vice = engine::seekWidgetByName<Button>(root, "btn_assistant_gua");
        ASSERT_TRUE(main && vice) << "page " << pageIndex;
        engine::tapAt(engine::tapPoint(*vice));
        const RgbaImage shot = window.shoot("gossipcard_vice_" + std::to_string(pageIndex), 3);
        testsupport::expectCaptionShows(window, shot, *vice, "副", chosen);
        testsupport::expectCaptionShows(window, shot, *main, "主");
    }
}

}  // namespace
