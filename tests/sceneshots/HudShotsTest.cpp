// The main HUD drawn by the desktop backend over the development village:
// the server's scene entry (0, 13) and a level-30 hero as the development
// server sends it (0, 3) reach the HUD through the hero's setters; the
// synced server time through the client core's clock step. The screenshot
// (sceneshots/ under RPG_BUILD_DIR) is read back: the level, the HP
// figures, the fight value, both yuanbao and the clock are the texts the
// hero's values give, and each is drawn as a fresh copy of its widget draws
// the expected string (their inks compared pixel by pixel); the
// joystick, the skill slots, the normal attack and the fight button are
// drawn where the layout puts them. Skips without a display.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string_view>

#include <string>
#include <vector>

#include "engine/backend/sdl/ImageFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/scene/Director.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/XEntityNode.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/scene/SceneCamera.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/scene/XGameScene.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/main/config/sysopenConf.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/main/view/PkModeWin.h"
#include "engine/ui/Tap.h"
#include "common/ui/UIManager.h"
#include "gamecore/systems/common/ui/EquipDialog.h"
#include "gamecore/systems/friends/view/FriendWin.h"
#include "gamecore/systems/setting/view/SettingWin.h"
#include "tests/support/FloatingTips.h"
#include "tests/support/Pump.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"
#include "tests/sceneshots/VillageHud.h"
#include "tools/devserver/DevHeroProps.h"
#include "tools/devserver/DevScene.h"
#include "tools/devserver/DevWorld.h"

namespace {

using namespace engine;

constexpr int kLevel = 30;
// 2026-05-04 01:07:00 at UTC+8, in seconds of the server clock.
constexpr std::uint32_t kServerTime = 517108020;

// The shown widgets of a tree that reach out of the window (in design
// space, a pixel of slack): their paths and boxes. A widget inside a
// clipping layout is cut by it, not by the window: the layout is checked.
struct OutOfWindow {
    std::string path;
    Rect box;
};
void widgetsOutside(const Node& node, const std::string& path, const Rect& window, std::vector<OutOfWindow>& out) {
    if (!node.isVisible() || node.getDisplayedOpacity() == 0) return;
    // What draws: texts, pictures, buttons, bars and layouts with a background
    // (a bare layout is a group or a touch area).
    const auto* layout = dynamic_cast<const Layout*>(&node);
    const bool draws = dynamic_cast<const Widget*>(&node) &&
                       (!layout || layout->getBackGroundColorType() != Layout::BackGroundColorType::None ||
                        !layout->getBackGroundImageFile().empty());
    const Size size = node.getContentSize();
    if (draws && size.width > 1 && size.height > 1) {
        const Rect box = testsupport::windowBox(node);
        if (box.getMinX() < window.getMinX() - 1 || box.getMinY() < window.getMinY() - 1 ||
            box.getMaxX() > window.getMaxX() + 1 || box.getMaxY() > window.getMaxY() + 1) {
            out.push_back({path, box});
        }
    }
    if (layout && layout->isClippingEnabled()) return;
    for (const auto& child : node.getChildren()) {
        if (child) widgetsOutside(*child, path + "/" + child->getName(), window, out);
    }
}

class HudShots : public testsupport::ShotWorldTest {
protected:
    HudShots() : ShotWorldTest("sceneshots", "HUD screenshots") {}

    void TearDown() override {
        if (window.isOpen()) GameModel::instance().fini();
        ShotWorldTest::TearDown();
    }

    // The HUD open over the village with a hero of the level as the
    // development server sends it, its tiles arrived.
    std::shared_ptr<MainPanel> hudOverTheVillage(int level) {
        return sceneshots::hudWithHeroInTheVillage(*capture, window, 43, "赵灵儿", level);
    }
};

TEST_F(HudShots, TheHudOverTheVillageShowsTheLevelThirtyHerosFigures) {
    MainPanel::open();
    auto hud = MainPanel::find();
    ASSERT_NE(hud, nullptr);

    capture->peer.send(devserver::sceneEntry({devserver::kSpawnX, devserver::kSpawnY}));
    devserver::HeroLook look;
    look.roleId = 42;
    look.name = "李逍遥";
    look.level = kLevel;
    capture->peer.send(devserver::heroAppearance(devserver::DevWorld::heroHandle(look.roleId), look));
    auto& registry = EntityManager::instance();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return registry.get_player_avatar() != nullptr; }));
    // The clock as the server time message (26, 8) syncs it.
    GameModel::instance().setServerTime(kServerTime);
    ASSERT_TRUE(sceneshots::waitOutTheEntry(window));
    // The client core's minute step shows the clock.
    hud->updateSystemTime();

    const auto values = devserver::heroValues(look);
    const auto date = GameModel::instance().getServerTime();
    ASSERT_TRUE(date);
    struct Label {
        const char* widget;
        std::string text;
    };
    const std::vector<Label> labels = {
        {"userLevel", "30"},
        {"bloodCurNum", std::to_string(values.at("hp"))},
        {"bloodTotalNum", std::to_string(values.at("maxHp"))},
        {"Text_fightvalue", std::to_string(devserver::kBaseFightValue + (kLevel - 1) * devserver::kFightValuePerLevel)},
        {"YuanbaoNum", std::to_string(values.at("noBindYuanBao"))},
        {"YuanbaoNum_0", std::to_string(values.at("bindYuanBao"))},
        {"Text_time", MainPanel::clockText(date->hour, date->min)},
        {"Text_exp", std::to_string(values.at("expL")) + "/" + std::to_string(values.at("maxExpL"))},
    };
    // The joystick, the four slots, the normal attack and the fight button.
    const std::vector<const char*> controls = {
        "Joystic_BG",   "JoytickCenter1",     "ButtonSkill1",   "ButtonSkill2", "ButtonSkill3",
        "ButtonSkill4", "ButtonNormalAttack", "manualFightBtn", "userHead",     "HP"};

    const RgbaImage shot = window.shoot("hud_village", 3);
    ASSERT_EQ(shot.width, 1136);
    ASSERT_EQ(shot.height, 640);
    const Rect screen{0, 0, 1136, 640};
    for (const Label& label : labels) {
        auto text = hud->seekWidgetByName<Text>(label.widget);
        ASSERT_NE(text, nullptr) << label.widget;
        EXPECT_TRUE(screen.containsPoint(text->getWorldBoundingBox().origin)) << label.widget << " in view";
        testsupport::expectTextShows(window, shot, text, label.text, 15);
    }
    for (const char* name : controls) {
        auto control = hud->seekWidgetByName(name);
        ASSERT_NE(control, nullptr) << name;
        const Rect box = control->getWorldBoundingBox();
        EXPECT_TRUE(screen.containsPoint(box.origin)) << name << " in view";
        testsupport::expectShown(window, shot, *control, name);
    }
    // The map still shows around the HUD: the middle of the window is the village.
    const int middle = shot.channel(568, 320, 0) + shot.channel(568, 320, 1) + shot.channel(568, 320, 2);
    EXPECT_GT(middle, 60);
}

// At the design size and at 4:3, 16:9 and 21:9 windows every shown widget of
// the HUD lies inside the window, and so does an open popup, whose text
// stays clear of its buttons (the reconnect failure over "返回登录"). The
// camera keeps the hero in the middle of the window (the point it looks at,
// his upper body a fixed height over his feet, at the window's centre), and
// the HUD spreads over the whole width: the map corner keeps to the right
// edge, the task area to the left one and the experience bar runs along the
// whole foot, however wide the window. The window shapes are a suite of
// their own: each shape reopens the world, the longest run of these shots.
class HudShapeShots : public HudShots {};

TEST_F(HudShapeShots, AtEveryWindowShapeTheHudAndAPopupLieInsideTheWindow) {
    for (const Size frame : kWindowShapes) {
        const std::string shape = reopenAt(frame);
        SCOPED_TRACE(shape);
        ASSERT_TRUE(window.isOpen());
        auto hud = hudOverTheVillage(kLevel);
        ASSERT_NE(hud, nullptr);
        window.runFrames(60);
        const auto& director = Director::instance();
        const Rect visible{director.getVisibleOrigin(), director.getVisibleSize()};
        std::vector<OutOfWindow> outside;
        widgetsOutside(*hud->windowView, "hud", visible, outside);
        for (const auto& o : outside) {
            ADD_FAILURE() << o.path << " reaches out of the window: " << o.box.getMinX() << ", " << o.box.getMinY()
                          << " to " << o.box.getMaxX() << ", " << o.box.getMaxY() << " (window " << visible.getMinX()
                          << ", " << visible.getMinY() << " to " << visible.getMaxX() << ", " << visible.getMaxY()
                          << ")";
        }
        auto hero = EntityManager::instance().get_player_avatar();
        ASSERT_NE(hero, nullptr);
        const Vec2 looked = hero->getRoot()->convertToWorldSpace({0, SceneCamera::kTargetHeightOffset});
        EXPECT_NEAR(looked.x, visible.getMidX(), 2.0f) << "the hero stands in the middle";
        EXPECT_NEAR(looked.y, visible.getMidY(), 2.0f) << "the hero stands in the middle";
        auto corner = hud->seekWidgetByName("mapName");
        auto tasks = hud->seekWidgetByName("taskTab");
        ASSERT_NE(corner, nullptr);
        ASSERT_NE(tasks, nullptr);
        const Rect right = testsupport::windowBox(*corner);
        const Rect left = testsupport::windowBox(*tasks);
        EXPECT_GT(right.getMaxX(), visible.getMaxX() - 0.12f * visible.size.width) << "the map corner keeps right";
        EXPECT_LT(left.getMinX(), visible.getMinX() + 0.05f * visible.size.width) << "the task area keeps left";
        // The experience bar runs along the whole foot of the window.
        auto exp = hud->seekWidgetByName("LoadingBar_exp");
        ASSERT_NE(exp, nullptr);
        const Rect bar = testsupport::windowBox(*exp);
        EXPECT_NEAR(bar.getMinX(), visible.getMinX(), 1.0f) << "the experience bar starts at the left edge";
        EXPECT_NEAR(bar.getMaxX(), visible.getMaxX(), 1.0f) << "the experience bar ends at the right edge";
        window.shoot("hud_" + shape, 2);

        auto popup = Popup::create("   \n\n\n{c=32373b}            重连失败，请返回登录", {}, 1, {"返回登录"});
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(popup->view(), nullptr);
        window.runFrames(30);
        outside.clear();
        widgetsOutside(*popup->view(), "popup", visible, outside);
        for (const auto& o : outside) ADD_FAILURE() << o.path << " reaches out of the window";
        ASSERT_NE(popup->contentText(), nullptr);
        const Rect text = testsupport::windowBox(*popup->contentText());
        const Rect button = testsupport::windowBox(*popup->confirmBtn());
        EXPECT_GT(text.getMinY(), button.getMaxY()) << "the text lies across its button";
        EXPECT_EQ(popup->confirmBtn()->getTitleText(), "返回登录");
        window.shoot("popup_" + shape, 2);
        popup->destroy();
        window.runFrames(2);
    }
}

// A window's body hides what lies under it: over the village and the HUD,
// the dark panel of the settings and of the friend window shows its own
// colour and nothing of the grass, the names or the HUD behind it.
TEST_F(HudShots, WindowBodiesOverTheVillageAreOpaque) {
    auto hud = hudOverTheVillage(kLevel);
    ASSERT_NE(hud, nullptr);
    for (const char* name : {SettingWin::kWindowName, "friendwin"}) {
        SCOPED_TRACE(name);
        auto win = UIManager::instance().showWindow(name);
        ASSERT_NE(win, nullptr);
        auto body = win->seekWidgetByName<Layout>("Panel_bg");
        ASSERT_NE(body, nullptr);
        const RgbaImage shot = window.shoot(std::string("body_") + name, 30);
        const Color3B colour = body->getBackGroundColor();
        // A corner of the body that no widget covers.
        const Rect box = testsupport::windowBox(*body);
        int seen = 0;
        int other = 0;
        for (int y = static_cast<int>(box.getMinY()) + 4; y < static_cast<int>(box.getMinY()) + 24; ++y) {
            for (int x = static_cast<int>(box.getMinX()) + 4; x < static_cast<int>(box.getMinX()) + 24; ++x) {
                const int py = shot.height - 1 - y;
                ++seen;
                if (std::abs(shot.channel(x, py, 0) - colour.r) > 2 || std::abs(shot.channel(x, py, 1) - colour.g) > 2 ||
                    std::abs(shot.channel(x, py, 2) - colour.b) > 2) {
                    ++other;
                }
            }
        }
        EXPECT_EQ(seen, 400);
        EXPECT_EQ(other, 0) << "the village shows through the body";
        UIManager::instance().hide_window(name);
        window.runFrames(2);
    }
}

// The prompt of a fashion that can now be activated stands clear of every
// button of the HUD (the skill buttons, the menus, the map corner).
TEST_F(HudShots, TheFashionPromptCoversNoButtonOfTheHud) {
    auto hud = hudOverTheVillage(kLevel);
    ASSERT_NE(hud, nullptr);
    ClothesDialog::show(1);
    auto prompt = UIManager::instance().find_window(ClothesDialog::kWindowName);
    ASSERT_NE(prompt, nullptr);
    window.runFrames(10);
    auto body = prompt->seekWidgetByName("Image_bg");
    ASSERT_NE(body, nullptr);
    const Rect box = testsupport::windowBox(*body);
    const auto& director = Director::instance();
    const Rect visible{director.getVisibleOrigin(), director.getVisibleSize()};
    EXPECT_TRUE(visible.containsPoint(box.origin) && visible.containsPoint({box.getMaxX(), box.getMaxY()}));
    int buttons = 0;
    std::function<void(const Node&)> visit = [&](const Node& node) {
        if (!node.isVisible()) return;
        if (const auto* button = dynamic_cast<const Button*>(&node)) {
            ++buttons;
            const Rect b = testsupport::windowBox(*button);
            const Rect both = b.intersection(box);
            EXPECT_TRUE(both.size.width < 1.0f || both.size.height < 1.0f)
                << button->getName() << " lies under the prompt";
        }
        for (const auto& child : node.getChildren()) visit(*child);
    };
    visit(*hud->windowView);
    EXPECT_GT(buttons, 10);
    window.shoot("fashion_prompt", 2);
    UIManager::instance().closeWindow(ClothesDialog::kWindowName);
}

TEST_F(HudShots, TheTaskAreaDrawsTheTaskTabTitle) {
    auto hud = sceneshots::hudInTheVillage(*capture, window);
    ASSERT_NE(hud, nullptr);

    auto title = hud->seekWidgetByName<Text>("tag_task_1");
    ASSERT_NE(title, nullptr);
    auto tab = hud->seekWidgetByName("taskTab");
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->isVisible());
    const RgbaImage shot = window.shoot("hud_task_tab", 3);
    EXPECT_TRUE(Rect(0, 0, 1136, 640).containsPoint(title->getWorldBoundingBox().origin)) << "the title is in view";
    testsupport::expectTextShows(window, shot, title, "任务", 15);
}

// The PK-mode button of the HUD opens the mode window over the village with
// its three modes drawn where the finger finds them; a mode chosen by a level
// 60 hero is asked for (24, 3) and the window goes.
TEST_F(HudShots, ThePkModeButtonShowsTheThreeModesAndAsksForTheChosenOne) {
    auto hud = hudOverTheVillage(60);
    ASSERT_NE(hud, nullptr);
    auto modeButton = hud->seekWidgetByName<Button>("Button_p1");
    ASSERT_NE(modeButton, nullptr);
    ASSERT_FALSE(engine::tapAt(engine::tapPoint(*modeButton)).empty());
    window.runFrames(2);
    auto win = UIManager::instance().find_window(PkModeWin::kWindowName);
    ASSERT_NE(win, nullptr);
    // The village's own tips (the hero's arrival) rise and go first.
    for (int i = 0; i < 900 && !testsupport::floatingTips().empty(); ++i) window.runFrames(1);
    ASSERT_TRUE(testsupport::floatingTips().empty());
    // The place name that the entry shows at the top fades first (four seconds).
    window.runFrames(240);
    const RgbaImage shot = window.shoot("hud_pk_mode", 3);
    const std::pair<const char*, const char*> modes[] = {
        {"mode_1", "和平模式"}, {"mode_2", "阵营模式"}, {"mode_3", "全体模式"}};
    for (const auto& [name, caption] : modes) {
        auto button = win->seekWidgetByName<Button>(name);
        ASSERT_NE(button, nullptr) << name;
        expectText(shot, button, caption);
    }
    expectDrawn(shot, win->seekWidgetByName("modePanel"), "the mode panel");
    // The mode in force (peace for a new hero) wears the selection rim round it.
    auto mark = win->seekWidgetByName("selectMark");
    ASSERT_NE(mark, nullptr);
    expectDrawn(shot, mark, "the selection rim");
    const Rect rim = testsupport::windowBox(*mark);
    const Rect peace = testsupport::windowBox(*win->seekWidgetByName("mode_1"));
    EXPECT_NEAR(rim.getMidX(), peace.getMidX(), 1.0f);
    EXPECT_NEAR(rim.getMidY(), peace.getMidY(), 1.0f);
    EXPECT_TRUE(rim.containsPoint(peace.origin)) << "the rim lies round the button";

    capture->clearSent();
    auto camp = win->seekWidgetByName<Button>("mode_2");
    const auto takers = engine::tapAt(engine::tapPoint(*camp));
    ASSERT_FALSE(takers.empty());
    EXPECT_EQ(takers.front().get(), camp.get());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !capture->sentOf(24, 3).empty(); }));
    EXPECT_EQ(capture->bytesOf(24, 3), (std::vector<int>{2}));
    window.runFrames(2);
    EXPECT_EQ(UIManager::instance().find_window(PkModeWin::kWindowName), nullptr);
}

// The right-top corner's bag and mall captions and the next feature's open
// level are drawn where the player sees them.
TEST_F(HudShots, TheRightTopMenusAndTheNextFeatureShowOverTheVillage) {
    auto hud = hudOverTheVillage(kLevel);
    ASSERT_NE(hud, nullptr);
    const auto& sequence = sysopenConf::sequence();
    const auto next = std::find_if(sequence.begin(), sequence.end(),
                                   [](const sysopenConf::SequenceEntry& entry) { return entry.openLevel > kLevel; });
    ASSERT_NE(next, sequence.end()) << "a feature opens above level 30";
    const auto caption = [&](const char* button) -> std::shared_ptr<Text> {
        auto widget = hud->seekWidgetByName(button);
        if (!widget) return nullptr;
        for (const auto& child : widget->getChildren()) {
            if (auto text = std::dynamic_pointer_cast<Text>(child)) return text;
        }
        return nullptr;
    };
    struct Label {
        std::shared_ptr<Text> text;
        std::string expected;
    };
    const std::vector<Label> labels = {
        {caption("btnBeiBao"), "背包"},
        {caption("btnShangCheng"), "商城"},
        {hud->seekWidgetByName<Text>("Text_openlevel"), std::to_string(next->openLevel) + "级"},
    };

    const RgbaImage shot = window.shoot("hud_right_top", 3);
    const Rect screen{0, 0, 1136, 640};
    for (const Label& label : labels) {
        ASSERT_NE(label.text, nullptr) << label.expected;
        EXPECT_TRUE(screen.containsPoint(label.text->getWorldBoundingBox().origin)) << label.expected << " in view";
        testsupport::expectTextShows(window, shot, label.text, label.expected, 15);
    }
}

// The restore potion's cooldown sweep: the dark cover lies centred over the
// potion's background, darkening it in full at the start and about half as
// much at half the cool time, and is gone once the cool time has run out.
TEST_F(HudShots, ThePotionCooldownSweepDarkensThePotionButton) {
    auto hud = hudOverTheVillage(kLevel);
    ASSERT_NE(hud, nullptr);
    // The potion state is the bag model's, which outlives this case.
    struct PotionStateBack {
        ~PotionStateBack() { ItemModel::instance().setXianluInfo({}); }
    } back;
    ItemModel::instance().onXianluInfo({0, 5, 1000, 1, 5000});
    hud->initDanData();
    auto background = hud->seekWidgetByName("skillBg_1");
    ASSERT_NE(background, nullptr);
    const Rect box = background->getWorldBoundingBox();
    ASSERT_TRUE(Rect(0, 0, 1136, 640).containsPoint(box.origin)) << "the potion is in view";
    // The channels' sum over the background's box, and over its four quarters.
    const auto brightness = [](const RgbaImage& img, Rect area) { return testsupport::brightness(img, area); };
    const float w = box.size.width / 2, h = box.size.height / 2;
    const std::vector<Rect> quarters = {{box.getMinX(), box.getMinY(), w, h},
                                        {box.getMinX() + w, box.getMinY(), w, h},
                                        {box.getMinX(), box.getMinY() + h, w, h},
                                        {box.getMinX() + w, box.getMinY() + h, w, h}};

    const RgbaImage ready = window.shoot("hud_potion_ready", 3);
    ItemModel::instance().onXianluInfo({4, 5, 1000, 1, 5000});
    hud->useRestoreDan();
    const RgbaImage cooling = window.shoot("hud_potion_cooling", 1);
    window.runFrames(119);
    const RgbaImage halfway = window.shoot("hud_potion_halfway", 1);
    window.runFrames(130);
    const RgbaImage over = window.shoot("hud_potion_over", 1);

    const long area = static_cast<long>(box.size.width * box.size.height);
    const long full = brightness(ready, box) - brightness(cooling, box);
    EXPECT_GT(full, area * 20) << "the cover darkens the background";
    for (const Rect& quarter : quarters) {
        EXPECT_GT(brightness(ready, quarter) - brightness(cooling, quarter), full / 8)
            << "the cover lies over every quarter of the background, centred on it";
    }
    const long half = brightness(ready, box) - brightness(halfway, box);
    EXPECT_GT(half, full * 3 / 10) << "half the cool time: about half the cover";
    EXPECT_LT(half, full * 7 / 10);
    EXPECT_LT(std::abs(brightness(ready, box) - brightness(over, box)), full / 20)
        << "nothing is left after the cool time";
}

}  // namespace
