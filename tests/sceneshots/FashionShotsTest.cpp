// The fashion window drawn by the desktop backend: the list rows' names, the
// worn fashion's details (its description, the time left of a time-limited
// fashion, the combat power), the suit labels, and the star row with the
// material of the next star. The screenshots go into sceneshots/ of the
// build folder and are read back: each text is compared, pixel by pixel, with
// a fresh copy of its widget drawing the expected string
// (testsupport::compareWithReference). Skips without a display.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/clothes/model/ClothesModel.h"
#include "gamecore/systems/clothes/view/ClothesWin.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"
#include "tests/support/WireBody.h"
#include "tests/support/BagItems.h"

namespace {

using namespace engine;

class FashionShots : public testsupport::ShotWorldTest {
protected:
    FashionShots() : ShotWorldTest("sceneshots", "fashion window screenshots") {}
    void SetUp() override {
        ShotWorldTest::SetUp();
        if (IsSkipped()) return;
        ClothesModel::instance().reset();
        ItemModel::instance().fini();
        hero_ = EntityManager::instance().create_player_avatar(0x7000000000000777LL);
    }
    void TearDown() override {
        UIManager::instance().hide_window(ClothesWinView::kWindowName);
        ClothesModel::instance().reset();
        ItemModel::instance().fini();
        ShotWorldTest::TearDown();
    }
    static void list(const testsupport::Body& body) {
        auto packet = native::NetPacket::incoming(0, 163, 1, body);
        ClothesModel::instance().setClothesDataList(packet);
    }
    void expectShows(const RgbaImage& shot, const std::shared_ptr<Text>& text, const std::string& expected) {
        testsupport::expectTextShows(window, shot, text, expected);
    }
    std::shared_ptr<PlayerAvatar> hero_;
};

TEST_F(FashionShots, TheWornFashionItsSuitAndItsStarsAreDrawn) {
    testsupport::holdItems(102, 3);
    // Worn: 6 (time-limited, a day and an hour left); 5 at star 2; 4 awaiting activation.
    testsupport::Body body;
    body.u16(6).u16(3);
    body.u16(6).i32(86400 + 3600).u8(0).u8(1).u8(0);
    body.u16(5).i32(0).u8(0).u8(1).u8(2);
    body.u16(4).i32(0).u8(0).u8(0).u8(0);
    // The list before the window sorts its rows; the one after fills them.
    list(body);
    UIManager::instance().showWindow(ClothesWinView::kWindowName);
    auto win = ClothesWin::find();
    ASSERT_NE(win, nullptr);
    list(body);
    const RgbaImage img = window.shoot("clothes_worn", 10);
    ASSERT_EQ(img.width, 1136);

    expectShows(img, win->seekWidgetByName<Text>("text_left_time"), "剩余时间: 1天1小时");
    expectShows(img, win->seekWidgetByName<Text>("text_desc"), "限时活动获得");
    expectShows(img, win->seekWidgetByName<Text>("text_suit_count"), "(3/4)");
    expectShows(img, win->seekWidgetByName<Text>("text_suit_add"), "10%");
    expectShows(img, win->seekWidgetByName<Text>("text_suit_text"), "集齐4件时装");
    // The fashion awaiting activation comes first.
    expectShows(img,
                std::dynamic_pointer_cast<Text>(engineUIHelper::seekWidgetByName(win->listItem(0).get(), "text_name")),
                "流云霓裳");

    // The star-up fashion: five stars, two lit, and the material of star 3.
    win->updateSelect(5);
    const RgbaImage stars = window.shoot("clothes_stars", 4);
    auto row = win->seekWidgetByName<Widget>("Panel_stars");
    EXPECT_EQ(row->getChildrenCount(), 5u);
    for (int i = 0; i < 5; ++i) {
        auto star = row->getChildByName("star" + std::to_string(i + 1));
        ASSERT_NE(star, nullptr) << i;
        testsupport::expectPictureShows(window, *star, i < 2 ? "ui/clothes/star1.png" : "ui/clothes/star2.png",
                                        i < 2 ? "a lit star" : "an unlit star");
    }
    expectShows(stars, win->seekWidgetByName<Text>("Text_m_num"), "3/3");
    EXPECT_TRUE(win->seekWidgetByName<Widget>("Panel_material")->isVisible());
}

}  // namespace
