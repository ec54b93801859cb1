// The soul weapons' windows drawn by the desktop backend over the development village, fed by the development
// server's own answers: "HunRenLingDunWin" before activation, "ShengqiWin" on an artifact not yet activated
// and "InfiniteGlovesWin" with the glove not equipped. The screenshots (sceneshots/ under RPG_BUILD_DIR) are
// read back: each text is what the frames give and is drawn. Skips without a display.
#include <gtest/gtest.h>

#include <string>

#include "common/CommonDefines.h"

#include "engine/backend/sdl/ImageFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Tap.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/hunrenlingdun/model/HunRenLingDunModel.h"
#include "gamecore/systems/hunrenlingdun/view/HunRenLingDunWin.h"
#include "gamecore/systems/infiniteGloves/model/InfiniteGlovesModel.h"
#include "gamecore/systems/infiniteGloves/view/InfiniteGlovesWin.h"
#include "gamecore/systems/shenbian/view/ShenBianHall.h"
#include "gamecore/systems/shengqi/model/ShengqiModel.h"
#include "gamecore/systems/shengqi/view/ShengqiWin.h"
#include "native/net/NetPacket.h"
#include "tests/sceneshots/VillageHud.h"
#include "tests/sceneshots/VillageWorldShots.h"
#include "tests/support/Pump.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"
#include "tests/support/WireBody.h"
#include "tools/devserver/DevItems.h"
#include "tools/devserver/DevSoulWeapons.h"

namespace {

using namespace engine;

// Opens the soul weapon windows in the village and checks their wording for items not yet
// activated or equipped. Three tests register a model's handlers, put the hero in the village and
// use fromTheWorld to request an answer from DevSoulWeapons and wait until a condition shows it
// has arrived. The fourth needs no such answer: it taps a tab of the transformation hall and
// compares the captions. Strings are read from the widgets first, then looked for in the shot.
// TearDown empties the three models, which outlive each test.
class SoulWeaponsShots : public sceneshots::VillageWorldShots<devserver::DevSoulWeapons> {
protected:
    SoulWeaponsShots() : VillageWorldShots("sceneshots", "soul weapon screenshots") {}

    void TearDown() override {
        if (window.isOpen()) {
            // The waits below end as soon as data is present, so leftovers would end them too
            // early: an artifact 1 kept from before would make getShengqiInfoById(1) non-null
            // before the new answer came.
            ShengqiModel::instance().fini();
            InfiniteGlovesModel::instance().fini();
            HunRenLingDunModel::instance().SetBaseInfo(HunRenLingDunModel::kHunRen, {});
        }
        ShotWorldTest::TearDown();
    }
};

TEST_F(SoulWeaponsShots, TheSoulBladeBeforeActivation) {
    // The handlers must be in place before the request below, or the answer would reach no one and
    // the wait would fail.
    HunRenLingDunModel::instance().RegisterProtocolCallBack();
    ASSERT_TRUE(heroInTheVillage());
    // A grade that has a value means the answer is in, not that the blade is active; the texts
    // below are still those before activation.
    fromTheWorld(17, 6, {}, [] { return HunRenLingDunModel::instance().GetBaseInfo(1).cur_grade.has_value(); });
    // The tab is chosen in the model before the window is shown, and the widgets are then read
    // from the panel of that same index.
    HunRenLingDunModel::instance().SetSelectTabIndex(1);
    auto win = UIManager::instance().showWindowAs<HunRenLingDunWin>(HunRenLingDunWin::kWindowName);
    ASSERT_NE(win, nullptr);
    window.runFrames(3);
    // The search starts at panel 1 and not at the window, so a widget of the same name in another
    // panel cannot be picked up.
    auto gain = engine::seekWidgetByName<Text>(&win->panelRoot(1), "text_attr_add");
    auto name = engine::seekWidgetByName<Text>(&win->panelRoot(1), "text_equip_name");
    // Both pointers are dereferenced from here on, so a missing widget has to end the test now.
    ASSERT_TRUE(gain && name);
    EXPECT_EQ(gain->getString(), "激活可获得强力属性");
    EXPECT_EQ(name->getString(), "青锋");
    const RgbaImage shot = window.shoot("hunrenlingdun_inactive", 3);
    expectText(shot, *gain, "激活可获得强力属性");
    expectText(shot, *name, "青锋");
}

TEST_F(SoulWeaponsShots, TheHolyArtifactNotYetActivated) {
    ShengqiModel::instance().BindProtocol();
    ASSERT_TRUE(heroInTheVillage());
    // The body asks for artifact 1 as a 16-bit number, and the wait looks up the same id; the
    // window opens only once the model holds it.
    fromTheWorld(145, 1, testsupport::Body().i16(1), [] { return ShengqiModel::instance().getShengqiInfoById(1) != nullptr; });
    auto win = UIManager::instance().showWindowAs<ShengqiWin>(ShengqiWin::kWindowName);
    ASSERT_NE(win, nullptr);
    window.runFrames(3);
    auto step = text(*win, "jihuoText");
    auto tab = text(*win, "nameText");
    auto title = text(*win, "Text_title");
    EXPECT_EQ(step->getString(), "圣器激活");
    const RgbaImage shot = window.shoot("shengqi_inactive", 3);
    expectText(shot, *step, "圣器激活");
    expectText(shot, *title, "圣器");
    // No value is expected for the attribute, only that something is drawn in its place.
    expectDrawn(shot, *text(*win, "attName1"), "the first attribute");
}

TEST_F(SoulWeaponsShots, TheGloveNotEquipped) {
    InfiniteGlovesModel::instance().initInfiniteGlovesProtocol();
    ASSERT_TRUE(heroInTheVillage());
    // Unlike the two tests above, the window comes before the request: the wait below reads
    // gloveImage() from it, so it must exist by then.
    auto win = UIManager::instance().showWindowAs<InfiniteGlovesWin>(InfiniteGlovesWin::kWindowName);
    ASSERT_NE(win, nullptr);
    // The condition looks at the window and not the model, so the wait ends only when the answer
    // has changed what is shown.
    fromTheWorld(26, 157, {}, [&] { return win->gloveImage() == InfiniteGlovesWin::kGlove1; });
    window.runFrames(3);
    auto skill = text(*win, "Text_nameSkill");
    EXPECT_EQ(skill->getString(), "激活手套可获得技能");
    const RgbaImage shot = window.shoot("infinitegloves_unequipped", 3);
    expectText(shot, *skill, "激活手套可获得技能");
    expectText(shot, *text(*win, "Text_title"), "无限手套");
}

// The transformation hall's side tabs: the chosen tab and the others each
// read on their own picture after the player moves to the star page.
TEST_F(SoulWeaponsShots, TheTransformationHallTabsReadChosenOrNot) {
    ASSERT_TRUE(heroInTheVillage());
    auto win = UIManager::instance().showWindowAs<ShenBianHall>(ShenBianHall::kWindowName);
    ASSERT_NE(win, nullptr);
    window.runFrames(3);
    auto info = win->seekWidgetByName<Button>("btn_shenbian");
    auto star = win->seekWidgetByName<Button>("btn_huashen");
    auto equip = win->seekWidgetByName<Button>("btn_huanzhuang");
    ASSERT_TRUE(info && star && equip);
    // Tapped as a player would, at the button's own tap point, so the button's handling of a touch
    // is tested along with the page change.
    engine::tapAt(engine::tapPoint(*star));
    const RgbaImage shot = window.shoot("shenbian_star_tab", 3);
    // Copies the colour channel by channel into the engine's type, which the caption check takes.
    const auto colour = [](ColorRGB c) { return Color3B(c.r, c.g, c.b); };
    // Only the chosen tab is held to a given colour; the two others are checked without one.
    testsupport::expectCaptionShows(window, shot, *star, "化神", colour(CommonColor::TEXT_TAB_SELECT_COLOR));
    // The captions of the other tabs stand out of their dark pictures.
    testsupport::expectCaptionShows(window, shot, *info, "神变");
    testsupport::expectCaptionShows(window, shot, *equip, "幻装");
    // The fixture's own TearDown clears models and hides no window, so the hall is closed here.
    UIManager::instance().hide_window(ShenBianHall::kWindowName);
}

}  // namespace
