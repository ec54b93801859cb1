// The cultivation head title: the shipped table, the upgrade answer applied
// to the entity in view it names (head mark, level, the hero's window), and
// the window "headTitleWin": its two sides, the hint at level 0, the
// upgrade button's checks in order with what they send or open, and the
// refreshes from a purchase and from the menu's dot computation.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "gamecore/config/EntityConfig.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/struct/UserItem.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/headtitle/config/HeadTitleConfig.h"
#include "gamecore/systems/headtitle/model/HeadTitleModel.h"
#include "gamecore/systems/headtitle/view/HeadTitleWin.h"
#include "gamecore/systems/main/model/MenuItemModel.h"
#include "gamecore/systems/main/view/MenuItemWin.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "tests/control/ControlTest.h"
#include "tests/support/BagItems.h"
#include "tests/support/MallShown.h"
#include "tests/support/ScreenBox.h"

namespace {

using testsupport::Body;
using testsupport::SentFrame;

// The level 3 row of the shipped table must name this item, and the bag stack and the mall's
// second row are built from the same id, so the three have to change together.
constexpr int kItem = 42001;

// The config table, item model, notices and windows are singletons that outlive a test, so the
// fixture puts them back both before and after each one.
class HeadTitle : public controltest::ControlTest {
protected:
    void SetUp() override {
        // The base set-up goes first: the scene handed to the UI manager below comes from it.
        ControlTest::SetUp();
        useShippedLayouts("res/ui/headtitle");
        UIManager::instance().switchScene(scene.get());
        // A test may have put its own rows in the table with setLevels, so the shipped rows are
        // read again here.
        HeadTitleConfig::reload();
        // Each test runs on a new director: its dispatcher needs the listener.
        HeadTitleModel::instance().listenPurchases();
        CenterNotice::clearAll();
        ItemModel::instance().clear();
        hero = heroFigure(600, 400);
        // Fight value and level both start at 0, so a test that needs more must raise them itself,
        // and must set the level before opening the window if the window is to show that level's
        // requirements.
        hero->setFightValue(0);
        hero->setHeadTitle(0);
    }
    void TearDown() override {
        // The window is closed while the base fixture is still up, since the base tear-down comes
        // last.
        UIManager::instance().hide_window(HeadTitleWin::kWindowName, true);
        HeadTitleConfig::reload();
        ItemModel::instance().clear();
        CenterNotice::clearAll();
        ControlTest::TearDown();
    }
    // The mall's layouts and a shop table selling the item in the second
    // exchange row (top tab 4).
    testsupport::MallTable mall() {
        useShippedLayouts("res/ui/mall");
        useShippedLayouts("res/ui/csd/mall");
        // Both rows belong to tab 4: the first holds 39001, the second 39002 and the needed item.
        // That is why the upgrade test expects the mall to show {4, 2, kItem}. Callers keep the
        // returned table in a local for the whole test.
        return testsupport::MallTable({{4, {39001}}, {4, {39002, kItem}}});
    }
    static std::shared_ptr<HeadTitleWin> open() {
        return UIManager::instance().showWindowAs<HeadTitleWin>(HeadTitleWin::kWindowName);
    }
    // The check is EXPECT because a function returning a value cannot use ASSERT. A missing widget
    // therefore fails the test but yields "", so a comparison with "" can still hold on its own.
    static std::string text(HeadTitleWin& w, const std::string& name) {
        auto t = w.seekWidgetByName<engine::Text>(name);
        EXPECT_NE(t, nullptr) << name;
        return t ? t->getString() : std::string();
    }
    // The name must belong to a widget of the window, because the result is used without a null
    // check.
    static bool shown(HeadTitleWin& w, const std::string& name) { return w.seekWidgetByName<engine::Widget>(name)->isVisible(); }
    // Puts one stack of the needed item on the bag page. The count is narrowed to 16 bits, so keep
    // it between 0 and 65535. The upgrade test follows this with a purchase event to get the
    // window's count renewed.
    static void holdItems(int count) {
        auto stack = std::make_shared<UserItem>();
        stack->series = 900;
        stack->itemId = kItem;
        stack->count = static_cast<std::uint16_t>(count);
        testsupport::bagPage({stack});
    }
    // Delivers the upgrade answer as the server would: a 64-bit entity handle, then a signed
    // 16-bit level, which is how -2 can arrive as a negative number. The request under the same
    // pair 26, 105 has an empty body.
    void answer(std::int64_t handle, int level) {
        deliver(26, 105, Body().i64(handle).i16(static_cast<std::int16_t>(level)));
    }
    // The frame the entity's head mark shows; empty without a mark.
    static std::string markFrame(Entity& e) {
        const auto& layout = e.getHeadTitleLayout();
        if (!layout) return {};
        auto image = engine::seekWidgetByName<engine::ImageView>(layout.get(), "contentImage");
        return image ? image->getRenderFile() : std::string();
    }

    std::shared_ptr<PlayerAvatar> hero;
};

TEST_F(HeadTitle, TheShippedTableGivesEveryLevelItsRow) {
    ASSERT_EQ(HeadTitleConfig::getTotalLevel(), 9);
    EXPECT_EQ(HeadTitleConfig::getTitleName(1), "炼气初期");
    EXPECT_EQ(HeadTitleConfig::getTitleIcon(4), 2);
    // The levels run from 1 to 9; 0 and 10 are the nearest values outside, and both give no value
    // rather than a neighbour's row.
    EXPECT_EQ(HeadTitleConfig::getTitleName(0), std::nullopt);
    EXPECT_EQ(HeadTitleConfig::getTitleIcon(10), std::nullopt);
    EXPECT_EQ(HeadTitleConfig::getFightValueCondById(3), 9000);
    EXPECT_EQ(HeadTitleConfig::getPropById(2), (AttributeList{{3, 4000}, {5, 400}, {7, 200}}));
    // ASSERT stops the test here, because the next line reads through the optional.
    ASSERT_TRUE(HeadTitleConfig::neededItem(3));
    EXPECT_EQ(HeadTitleConfig::neededItem(3)->itemId, kItem);
    EXPECT_FALSE(HeadTitleConfig::neededItem(2));
    // This replaces the whole table with one row whose item entry has id 0 and count 3, so a count
    // alone must not make a need. The tear-down brings the shipped rows back.
    HeadTitleConfig::setLevels({{10, {{0, 3}}}});
    EXPECT_FALSE(HeadTitleConfig::neededItem(1)) << "an entry without an item needs nothing";
}

TEST_F(HeadTitle, NamesShowTheirLastTwoCharactersWhateverTheirBytes) {
    struct Case {
        const char* name;
        const char* shown;
    };
    // The cut must count characters, not bytes. In UTF-8 "初期" takes 6 bytes, "ab" 2 and "😀期" 7, so
    // a fixed cut of 6 bytes would split a character in the last two. Names of two characters or
    // fewer come back whole.
    for (const Case& c : {Case{"炼气初期", "初期"}, Case{"金丹", "金丹"}, Case{"仙", "仙"}, Case{"", ""},
                          Case{"Lv十二", "十二"}, Case{"元婴ab", "ab"}, Case{"化神😀期", "😀期"}}) {
        EXPECT_EQ(HeadTitleConfig::shortName(c.name), c.shown) << c.name;
    }
}

TEST_F(HeadTitle, AnAnswerChangesTheEntityItNamesAndTheHeroWindow) {
    // A second avatar beside the hero, so that an answer can name an entity in view that the
    // window does not belong to.
    auto other = std::dynamic_pointer_cast<Avatar>(registry().create_entity(0x7100, EntityConfig::TYPE_AVATAR));
    ASSERT_NE(other, nullptr);
    other->onCreateFinish();
    auto win = open();
    ASSERT_NE(win, nullptr);

    answer(0x7100, 4);
    EXPECT_EQ(other->getHeadTitle(), 4);
    EXPECT_EQ(markFrame(*other), "ui/common_/2.png") << "levels 4 to 6 share the second picture";
    EXPECT_EQ(win->shownLevel(), 0) << "another player's answer leaves the window";
    EXPECT_EQ(hero->getHeadTitle(), 0);

    // The dot is set to true first; otherwise the false expected below could be a value left from
    // before and would not prove a new computation.
    MenuItemWin::setSysNoticeState(MenuSysNames::headTitleWin, true);
    answer(0x7999, 5);
    EXPECT_EQ(other->getHeadTitle(), 4) << "a handle not in view changes nothing";
    EXPECT_EQ(MenuItemModel::instance().storedState(MenuSysNames::headTitleWin), false)
        << "the cultivation dot is recomputed whatever came (the feature is closed here)";
    answer(0x7100, -2);
    EXPECT_EQ(other->getHeadTitle(), 4) << "a negative level is refused";

    // Only the handle differs in kind from the first answer: it is the hero's own, so the open
    // window has to follow as well as the figure.
    answer(*registry().get_player_avatar_handle(), 1);
    EXPECT_EQ(hero->getHeadTitle(), 1);
    EXPECT_EQ(markFrame(*hero), "ui/common_/1.png");
    EXPECT_EQ(win->shownLevel(), 1);
    EXPECT_EQ(win->hint(), nullptr) << "the hint goes with the first level";
    // The window shows the short name: level 1 is "炼气初期" in the table and appears as its last two
    // characters.
    EXPECT_EQ(text(*win, "textTitleCur"), "初期");
    EXPECT_EQ(text(*win, "textTitleNext"), "中期");
}

TEST_F(HeadTitle, LevelZeroShowsTheHintAndTheFirstLevelAhead) {
    auto win = open();
    ASSERT_NE(win, nullptr);
    ASSERT_NE(win->hint(), nullptr);
    EXPECT_EQ(engine::seekWidgetByName<engine::Text>(win->hint().get(), "label")->getString(), "点击晋升");
    for (const char* hidden : {"propSubPanel", "Text_1_0_0", "titleCurImage", "textTitleCur"}) {
        EXPECT_FALSE(shown(*win, hidden)) << hidden;
    }
    EXPECT_FALSE(shown(*win, "arrowPanel")) << "no arrow from the empty current side";
    EXPECT_EQ(text(*win, "textTitleNext"), "初期");
    EXPECT_EQ(text(*win, "next_txt_1"), "生命");
    // The two spaces after the plus sign are part of the expected text.
    EXPECT_EQ(text(*win, "next_value_1"), "+  2000");
    // A line with no attribute to show must be blank, not keep the layout's placeholder.
    EXPECT_EQ(text(*win, "next_txt_4"), "");
    EXPECT_EQ(text(*win, "totalValue"), "/1000");
    EXPECT_FALSE(shown(*win, "itemName")) << "level 1 needs no item";
    // With no item needed the condition counts as met, so an empty bag cannot block the first
    // upgrade.
    EXPECT_TRUE(win->itemMet());
}

TEST_F(HeadTitle, TheUpgradeButtonTestsTopItemsAndFightInThatOrder) {
    const testsupport::MallTable table = mall();
    forget();
    // The window looks one level ahead: at level 2 it shows what level 3 asks for.
    hero->setHeadTitle(2);  // level 3 needs one item and 9000 fight
    auto win = open();
    ASSERT_TRUE(win->neededItem());
    EXPECT_EQ(text(*win, "itemName"), "集齐洗髓丹:");
    EXPECT_EQ(text(*win, "zhululingValue"), "0");
    EXPECT_EQ(text(*win, "zhululingTotalValue"), "/1");
    ASSERT_NE(win->itemSlot(), nullptr);

    // Both conditions fail here, with no item held and a fight value of 0, so the single notice
    // tells which one is tested first.
    win->upgrade();
    EXPECT_EQ(CenterNotice::shown(), (std::vector<std::string>{"道具不足"})) << "items are tested first";
    EXPECT_EQ(testsupport::mallShown(), (testsupport::MallShown{4, 2, kItem})) << "the mall offers the item";

    holdItems(1);
    CustomEventHelper::dispatchEvent(CustomEvent::BuyItemNotice);
    EXPECT_EQ(text(*win, "zhululingValue"), "1") << "a purchase refreshes the count";
    EXPECT_TRUE(win->itemMet());
    // Earlier notices are dropped so that the next comparison sees just what the following press
    // adds.
    CenterNotice::clearAll();
    win->upgrade();
    EXPECT_EQ(CenterNotice::shown(), (std::vector<std::string>{"战力未达到要求"}));

    // Exactly the required 9000: reaching the value is enough, it need not be exceeded.
    hero->setFightValue(9000);
    MenuItemModel::instance().solveXiuwei();
    EXPECT_EQ(text(*win, "fightValue"), "9000") << "the dot computation refreshes the fight value";
    EXPECT_TRUE(win->fightMet());
    CenterNotice::clearAll();
    win->upgrade();
    EXPECT_TRUE(CenterNotice::shown().empty());
    // One frame with an empty body: the request names no level, and the two refused presses before
    // it have sent nothing.
    EXPECT_EQ(capture->sentOf(26, 105), (std::vector<SentFrame>{{26, 105, {}}}));
    EXPECT_EQ(win->shownLevel(), 0) << "nothing changes before the answer";

    // Level 4 needs no item: the item line goes, its condition holds.
    win->updateHeadTitle(3, false);
    EXPECT_FALSE(win->neededItem());
    EXPECT_FALSE(shown(*win, "itemName"));
    EXPECT_FALSE(shown(*win, "zhululingValue"));
    EXPECT_TRUE(win->itemMet());
    EXPECT_EQ(win->itemSlot(), nullptr);
}

TEST_F(HeadTitle, AtTheTopNothingLiesAheadAndNothingIsSent) {
    // The mall could open here, with its layouts and shop table in place, so finding it closed at
    // the end shows that the button stopped at the level check.
    const testsupport::MallTable table = mall();
    forget();
    // Level 9 is the table's last, so there is no next row for the window to read.
    hero->setHeadTitle(9);
    auto win = open();
    for (const char* hidden : {"nextPropPanel", "condPanel", "textTitleNext", "titleNextImage", "arrowPanel"}) {
        EXPECT_FALSE(shown(*win, hidden)) << hidden;
    }
    EXPECT_EQ(text(*win, "textTitleCur"), "后期");
    win->upgrade();
    EXPECT_EQ(CenterNotice::shown(), (std::vector<std::string>{"已达到最高级"}));
    EXPECT_TRUE(capture->sentOf(26, 105).empty());
    EXPECT_EQ(testsupport::mallShown(), std::nullopt);
}

}  // namespace

namespace {

// At level 0 the window shows no empty half: the next side stands in its
// middle and the "点击晋升" hint beside the upgrade button inside the frame;
// with the first level the current side takes the left half, the next side
// the right, the arrow between them.
TEST_F(HeadTitle, LevelZeroCentresTheNextSideAndKeepsTheHintInsideTheWindow) {
    auto win = open();
    ASSERT_NE(win, nullptr);
    const engine::Rect frame = testsupport::screenBox(*win->seekWidgetByName("Panel_bg"));
    // Measures the widget anew at each call, so the same helper serves before and after the answer
    // moves the two sides.
    const auto middleX = [&](const char* name) { return testsupport::screenBox(*win->seekWidgetByName(name)).getMidX(); };
    for (const char* name : {"Text_next", "titleNextImage", "textTitleNext", "nextPropPanel"}) {
        EXPECT_NEAR(middleX(name), frame.getMidX(), 1.0f) << name << " stands in the middle";
    }
    ASSERT_NE(win->hint(), nullptr);
    auto label = engine::seekWidgetByName<engine::Text>(win->hint().get(), "label");
    auto upgrade = win->seekWidgetByName("upgradeBtn");
    // The hint sways 20 to the right: its farthest place stays inside.
    engine::Rect far = testsupport::screenBox(*label);
    // The sway is added to the measured box by hand, so the check does not depend on where the
    // animation stands.
    far.origin.x += 20.0f;
    EXPECT_TRUE(testsupport::inside(far, frame)) << "the hint's words stay inside the window";
    EXPECT_FALSE(testsupport::covers(testsupport::screenBox(*label), testsupport::screenBox(*upgrade)));
    // The label's left edge lies past the button's right edge, which puts the hint to the right of
    // the button and not just clear of it.
    EXPECT_GT(testsupport::screenBox(*label).getMinX(), testsupport::screenBox(*upgrade).getMaxX()) << "beside it";

    // The same window stays open, so the answer itself must move the next side from the middle to
    // the right half.
    answer(*registry().get_player_avatar_handle(), 1);
    EXPECT_TRUE(shown(*win, "arrowPanel"));
    EXPECT_LT(middleX("Text_1_0_0"), frame.getMidX()) << "the current side on the left";
    EXPECT_GT(middleX("Text_next"), frame.getMidX()) << "the next side on the right";
    EXPECT_FALSE(testsupport::covers(testsupport::screenBox(*win->seekWidgetByName("propSubPanel")),
                                     testsupport::screenBox(*win->seekWidgetByName("nextPropPanel"))));
}

}  // namespace
