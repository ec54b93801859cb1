// The scene title card: the end of a field scene's load opens it with the
// scene's pictures; the reveal's panel sizes and picture heights tick by
// tick; it closes itself at the 136th tick; a scene without pictures closes
// it at once, and a dungeon opens none.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>

#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "engine/ui/ImageView.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/loading/LoadingWin.h"
#include "gamecore/systems/login/view/EnterWin.h"
#include "gamecore/systems/login/view/LoginWin.h"
#include "gamecore/systems/poem/PoemWin.h"
#include "tests/hudtarget/HudTargetTest.h"

namespace {

using hudtarget::HudTargetTest;

class TitleCard : public HudTargetTest {
protected:
    void SetUp() override {
        HudTargetTest::SetUp();
        // The sign-in windows go, as they do on the road into the game: the
        // card waits while a window shows.
        UIManager::instance().hide_window(EnterWin::kWindowName);
        UIManager::instance().hide_window(LoginWin::kWindowName);
        UIManager::instance().hide_window(PoemWin::kWindowName);
        PoemWin::listenSceneEntries();
    }
    // The server's entry into that scene and dungeon, and the loading window
    // run to its end, which ends the scene's load.
    void loaded(int fubenId, int sceneId) {
        serverEnters(fubenId, sceneId);
        ASSERT_NE(UIManager::instance().find_window(LoadingWin::kWindowName), nullptr);
        for (int i = 0; i < 2000 && UIManager::instance().find_window(LoadingWin::kWindowName); ++i) step(1, 1.0f / 60);
        ASSERT_EQ(UIManager::instance().find_window(LoadingWin::kWindowName), nullptr);
    }
    static std::shared_ptr<PoemWin> card() {
        return std::dynamic_pointer_cast<PoemWin>(UIManager::instance().find_window(PoemWin::kWindowName));
    }
    static engine::Size size(const char* name) { return card()->seekWidgetByName(name)->getContentSize(); }
    static float y(const char* name) { return card()->seekWidgetByName(name)->getPositionY(); }
    // Frames of a little more than one tick each: one tick per frame.
    void ticks(int n) { step(n, PoemWin::kTickSeconds + 0.001f); }
};

TEST_F(TitleCard, AFieldEntryRevealsTitleAndVerseAndClosesAtTheLastTick) {
    loaded(0, 7);
    auto win = card();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->seekWidgetByName<engine::ImageView>("Image_bg")->getRenderFile(), "ui/jpg/poem/jin_bg.png");
    EXPECT_EQ(win->seekWidgetByName<engine::ImageView>("text_title")->getRenderFile(), "ui/poem/jin_title.png");
    EXPECT_EQ(win->seekWidgetByName<engine::ImageView>("text_desc1")->getRenderFile(), "ui/poem/jin_1.png");
    EXPECT_EQ(win->seekWidgetByName<engine::ImageView>("text_desc2")->getRenderFile(), "ui/poem/jin_2.png");
    EXPECT_EQ(win->ticks(), 1) << "the first tick runs at once";
    EXPECT_EQ(size("Panel_text_effect_title"), engine::Size(80, 4));
    EXPECT_FLOAT_EQ(y("text_title"), -176);
    EXPECT_EQ(size("Panel_text_effect1"), engine::Size(0, 0));

    ticks(43);
    EXPECT_EQ(size("Panel_text_effect_title"), engine::Size(80, 176));
    EXPECT_FLOAT_EQ(y("text_title"), -4);
    ticks(1);  // ends the title phase only
    EXPECT_EQ(size("Panel_text_effect_title"), engine::Size(80, 176));
    EXPECT_EQ(size("Panel_text_effect1"), engine::Size(0, 0));
    ticks(1);
    EXPECT_EQ(size("Panel_text_effect1"), engine::Size(30, 5));
    EXPECT_FLOAT_EQ(y("text_desc1"), -175);
    ticks(36);  // v = 185
    EXPECT_EQ(size("Panel_text_effect1"), engine::Size(30, 180));
    EXPECT_EQ(size("Panel_text_effect2"), engine::Size(30, 5));
    ticks(53);
    ASSERT_NE(card(), nullptr);
    EXPECT_EQ(card()->ticks(), 135);
    ticks(1);
    EXPECT_EQ(card(), nullptr) << "closed at the 136th tick, 4.05 s after opening";
}

TEST_F(TitleCard, ANewEntryRestartsTheRevealInTheSameCard) {
    loaded(0, 7);
    ticks(60);
    auto first = card();
    loaded(0, 1);
    EXPECT_EQ(card(), first);
    EXPECT_EQ(card()->ticks(), 1);
    EXPECT_EQ(size("Panel_text_effect1"), engine::Size(0, 0));
    EXPECT_EQ(card()->seekWidgetByName<engine::ImageView>("text_title")->getRenderFile(), "ui/poem/xian_title.png");
}

TEST_F(TitleCard, AFieldSceneWithoutPicturesClosesTheCardAndADungeonShowsNone) {
    for (int scene : {10, 110}) {
        SCOPED_TRACE(scene);
        loaded(0, scene);
        EXPECT_EQ(card(), nullptr);
    }
    loaded(0, 7);
    ticks(10);
    loaded(0, 10);
    EXPECT_EQ(card(), nullptr) << "a running card closes too";
    loaded(5, 7);
    EXPECT_EQ(card(), nullptr);
}

// The development world's field scenes (the village, the valley, the wolf
// wood) have their title cards: each entry shows its own pictures, which ship
// (the background file, the frames of the card's sheet), and the card closes
// on its own timer, not at once.
TEST_F(TitleCard, TheDevelopmentWorldsFieldScenesShowTheirOwnCards) {
    const auto sheet = nlohmann::json::parse(std::ifstream("res/ui/poem/0.json"));
    std::set<std::string> frames;
    for (const auto& f : sheet.at("frames")) frames.insert(f.at("name").get<std::string>());
    for (const auto& [scene, prefix] : {std::pair{1001, "qing"}, std::pair{1002, "xia"}, std::pair{1005, "lang"}}) {
        SCOPED_TRACE(scene);
        loaded(0, scene);
        auto win = card();
        ASSERT_NE(win, nullptr);
        const std::string p = prefix;
        EXPECT_EQ(win->seekWidgetByName<engine::ImageView>("Image_bg")->getRenderFile(), "ui/jpg/poem/" + p + "_bg.png");
        EXPECT_TRUE(std::filesystem::exists("res/ui/jpg/poem/" + p + "_bg.png"));
        for (const std::string part : {"_title.png", "_1.png", "_2.png"}) {
            EXPECT_TRUE(frames.count("ui/poem/" + p + part)) << p + part << " is a frame of the card's sheet";
        }
        EXPECT_EQ(win->seekWidgetByName<engine::ImageView>("text_title")->getRenderFile(), "ui/poem/" + p + "_title.png");
        ticks(100);
        EXPECT_NE(card(), nullptr) << "still revealing its verse";
        ticks(40);
        EXPECT_EQ(card(), nullptr) << "closed on its own timer";
    }
}

}  // namespace
