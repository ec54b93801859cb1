// The material source window: its rows from the source table, their
// icons, and the go buttons that follow the rows' links.
#include "engine/ui/ImageView.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "tests/equipquality/EquipQualityTest.h"

namespace equipqualitytest {
namespace {

class MaterialPath : public GrowthTest {
protected:
    std::shared_ptr<GetMaterialPathWin> show() {
        return UIManager::instance().showWindowAs<GetMaterialPathWin>(GetMaterialPathWin::kWindowName);
    }
    static std::string rowText(const GetMaterialPathWin& win, std::size_t row, const char* name) {
        auto item = win.list()->getItems().at(row);
        return engineUIHelper::findWidgetByName<engine::Text>(item.get(), name)->getString();
    }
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
    const Case cases[] = {
        {39101, {"六道轮回", "野外boss"}},
        {39102, {"真仙之路", "野外boss"}},
        {1, {"封魔坛"}},
        {39999, {}},
    };
    for (const auto& c : cases) {
        win->setItemId(c.itemId);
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

    h->setLevel(40);  // 六道轮回 opens at level 50
    testsupport::tap(rowWidget(*win, 0, "btn_go"));
    EXPECT_EQ(lastNotice(), "系统未开启");
    EXPECT_TRUE(sentOf(26, 109).empty());
    EXPECT_EQ(UIManager::instance().find_window(GetMaterialPathWin::kWindowName), win);
    EXPECT_EQ(EquipBaseWin::find()->getCurrentLayer(), page);

    h->setLevel(kHeroLevel);
    testsupport::tap(rowWidget(*win, 0, "btn_go"));
    EXPECT_EQ(sentOf(26, 109).size(), 1u) << "the six-realms window asks for its bosses";
    EXPECT_EQ(UIManager::instance().find_window(GetMaterialPathWin::kWindowName), win) << "the source window stays";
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
