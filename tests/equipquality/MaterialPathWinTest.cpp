// The material source window: its rows from the source table, their
// icons, and the go buttons that follow the rows' links.
#include "engine/scene/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Tap.h"
#include "gamecore/systems/activity/model/duliactivitymodel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "tests/equipquality/EquipQualityTest.h"
#include "tests/support/DrawnOver.h"

namespace equipqualitytest {
namespace {

// Opens the material source window over a growth page or alone, gives it an item id, and reads the
// rows that result. Rows are reached by index in the list and their parts by widget name inside
// the row, since the rows share the same names. Each test creates the hero first, then the window,
// and calls setItemId before it touches a row, except where the quality page's own button fills
// the window. The go tests then change what the hero has open and check which windows and requests
// follow from a tap.
class MaterialPath : public GrowthTest {
protected:
    std::shared_ptr<GetMaterialPathWin> show() {
        return UIManager::instance().showWindowAs<GetMaterialPathWin>(GetMaterialPathWin::kWindowName);
    }
    static std::string rowText(const GetMaterialPathWin& win, std::size_t row, const char* name) {
        auto item = win.list()->getItems().at(row);
        return engineUIHelper::findWidgetByName<engine::Text>(item.get(), name)->getString();
    }
    // Row and name must both exist. The reference points into a row of the list, so it should not
    // be kept across a setItemId call, which replaces the rows.
    static engine::Widget& rowWidget(const GetMaterialPathWin& win, std::size_t row, const char* name) {
        return *engineUIHelper::findWidgetByName<engine::Widget>(win.list()->getItems().at(row).get(), name);
    }
};

TEST_F(MaterialPath, EachMaterialListsItsSourcesInTableOrderAndACallReplacesTheRows) {
    player(kHeroLevel);
    auto win = show();
    ASSERT_NE(win, nullptr);
    struct Case {
        int itemId;
        std::vector<std::string> titles;
    };
    // The expected row counts run 2, 2, 1, 0 on one and the same window. Rows left from the call
    // before would show as a wrong size: if they were appended, the second case would give 4.
    // 39999 has no source and must leave the list empty.
    const Case cases[] = {
        {39101, {"六道轮回", "野外boss"}},
        {39102, {"真仙之路", "野外boss"}},
        {1, {"封魔坛"}},
        {39999, {}},
    };
    for (const auto& c : cases) {
        win->setItemId(c.itemId);
        // Asserted before the titles are read, because rowText reaches the row with at(), which
        // throws when the row is not there.
        ASSERT_EQ(win->list()->getItems().size(), c.titles.size()) << c.itemId;
        for (std::size_t i = 0; i < c.titles.size(); ++i) {
            EXPECT_EQ(rowText(*win, i, "Text_name"), c.titles[i]) << c.itemId;
        }
    }
    win->setItemId(39101);
    EXPECT_EQ(rowText(*win, 0, "Text_desc"), "参加活动可获得红装材料");
    EXPECT_EQ(win->list()->getItemsMargin(), GetMaterialPathWin::kRowMargin);
}

TEST_F(MaterialPath, ALinkWithoutAFeatureShowsTheIconOfFeature159) {
    player(kHeroLevel);
    auto win = show();
    ASSERT_NE(win, nullptr);
    win->setItemId(39102);  // 真仙之路: a link of no feature
    auto icon = engineUIHelper::findWidgetByName<engine::ImageView>(win->list()->getItems().at(0).get(), "Image_icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getRenderFile(), GameSysModel::instance().geticonPathBySysId(159));
}

TEST_F(MaterialPath, AClosedFeatureKeepsEverythingAndSaysSoAnOpenOneFollowsTheLink) {
    auto h = player(kHeroLevel);
    model().setEquiInfo({piece(1, kRowWeapon, 0, 4)});
    auto* page = quality();
    ASSERT_NE(page, nullptr);
    auto win = show();
    ASSERT_NE(win, nullptr);
    win->setItemId(39101);

    // The level drops only after the page and the window are open, so the closed feature is met by
    // the go button alone: 40 is under 50, while kHeroLevel further down is over it.
    h->setLevel(40);  // 六道轮回 opens at level 50
    testsupport::tap(rowWidget(*win, 0, "btn_go"));
    EXPECT_EQ(lastNotice(), "系统未开启");
    EXPECT_TRUE(sentOf(26, 109).empty());
    EXPECT_EQ(UIManager::instance().find_window(GetMaterialPathWin::kWindowName), win);
    // Compares the page pointer, not just the tab, so a page that was closed and built again would
    // fail here.
    EXPECT_EQ(EquipBaseWin::find()->getCurrentLayer(), page);

    h->setLevel(kHeroLevel);
    testsupport::tap(rowWidget(*win, 0, "btn_go"));
    EXPECT_EQ(sentOf(26, 109).size(), 1u) << "the six-realms window asks for its bosses";
    EXPECT_EQ(UIManager::instance().find_window(GetMaterialPathWin::kWindowName), win) << "the source window stays";
}

// The player's road from the quality page: the get-material button, then
// 前往 on the sealed-beast row. The destination opens over the source list,
// a finger reaches it there, and closing it finds the list still open over
// the quality page.
TEST_F(MaterialPath, GoOpensTheDestinationOverTheListWhichStaysOpenUnderIt) {
    auto h = player(kHeroLevel);
    // The feature's bit is put in the hero's open word before the page is opened and the go button
    // tapped.
    h->openWords().setSystemOpenL(1u << SystemIDS::siFYYS);
    model().setEquiInfo({piece(1, kRowWeapon, 0, 4)});
    auto* page = quality();
    ASSERT_NE(page, nullptr);
    auto& ui = UIManager::instance();
    // The taps in this test are given as screen points, not as widgets, so they depend on what
    // really lies on top at that point.
    engine::tapAt(engine::tapPoint(*page->find("btn_getcost")));
    auto win = std::dynamic_pointer_cast<GetMaterialPathWin>(ui.find_window(GetMaterialPathWin::kWindowName));
    ASSERT_NE(win, nullptr);
    ASSERT_EQ(rowText(*win, 0, "Text_name"), "封印妖兽");

    step(1);  // the list lays its rows out as it is drawn
    engine::tapAt(engine::tapPoint(rowWidget(*win, 0, "btn_go")));
    auto destination = ui.find_window(duliactivitymodel::kWindowName);
    ASSERT_NE(destination, nullptr);
    EXPECT_EQ(ui.getCurAllActiveWinNameByOrder().back(), duliactivitymodel::kWindowName)
        << "the destination shows over the list";
    const auto winSize = engine::Director::instance().getWinSize();
    const auto reach = engine::touchTakersAt({winSize.width / 2, winSize.height / 2});
    // Must hold before front() is read, which is undefined on an empty vector. The front entry
    // itself may hold a null pointer, and the failure message checks for that.
    ASSERT_FALSE(reach.takers.empty());
    EXPECT_TRUE(testsupport::drawnover::within(reach.takers.front().get(), destination->windowView.get()))
        << "a finger in the middle of the screen reaches the destination, not "
        << (reach.takers.front() ? reach.takers.front()->getName() : "a fixed listener");

    engine::tapAt(engine::tapPoint(*destination->seekWidgetByName("Button_return")));
    step(1);
    EXPECT_EQ(ui.find_window(duliactivitymodel::kWindowName), nullptr) << "its return button closes it";
    EXPECT_EQ(ui.find_window(GetMaterialPathWin::kWindowName), win) << "the source list stays open";
    EXPECT_EQ(ui.getCurAllActiveWinNameByOrder().back(), GetMaterialPathWin::kWindowName)
        << "over the quality page";
}

TEST_F(MaterialPath, TheCloseButtonHidesTheWindow) {
    player(kHeroLevel);
    auto win = show();
    ASSERT_NE(win, nullptr);
    testsupport::tap(*win->seekWidgetByName("btn_close"));
    EXPECT_EQ(UIManager::instance().find_window(GetMaterialPathWin::kWindowName), nullptr);
}

}  // namespace
}  // namespace equipqualitytest
