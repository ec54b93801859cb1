// The main HUD's right-top corner and its small feature panels, on the real
// HUD that the scene state opens from the shipped layout: the first row in
// its guide order and its packing, the activity rows by key, the red dots
// that wait for their button, the corner's slide, the marriage button; the
// next-feature panel with its preview window, the restore potion (tap,
// hold, cooldown and its sweep), the VIP cards and the new-feature tip.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "engine/animation/DragonBoneHelper.h"
#include "engine/input/Event.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/ResourceFiles.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/common/ui/tips/tanchuangTips.h"
#include "common/helpers/EngineUIHelper.h"
#include "engine/scene/Director.h"
#include "engine/ui/Tap.h"
#include "gamecore/systems/firsttopup/model/FirstTopUpModel.h"
#include "gamecore/systems/firsttopup/view/FirstTopUpWin.h"
#include "gamecore/systems/main/config/sysopenConf.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/model/HudNoticeStore.h"
#include "gamecore/systems/main/model/MainModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/main/view/HudSysOpen.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/setting/model/SettingModel.h"
#include "gamecore/systems/systemtrailer/SystemStartWin.h"
#include "outside/OperationalActivitiesConfig.h"
#include "outside/xianqipu_model.h"
#include "outside/yunyingtimemodel.h"
#include "tests/state/StateTest.h"
#include "tests/support/BagItems.h"
#include "tests/support/Settings.h"
#include "tests/support/HudButtons.h"
#include "tests/support/Tap.h"

namespace {

// These keys only have to differ from each other. A row button carries its key as its tag, and so
// does the caption inside it, so the tests below look both up with getChildByTag.
constexpr int kA = 101, kB = 102, kC = 103, kD = 104;

// Every test starts with a player in the scene and the HUD open. The models it touches are
// process-wide singletons, so whatever a test leaves in them has to be cleared on both sides of
// the run. Sent messages are read back through `capture`, which comes from the base fixture.
class HudMenus : public statetest::StateTest {
protected:
    // The order matters: the notice store is emptied before the scene opens the HUD, because a new
    // HUD takes over whatever dots the store holds. The centre notices are cleared last, since
    // some tests compare the whole list of shown notices and anything raised on the way in would
    // count.
    void SetUp() override {
        StateTest::SetUp();
        HudNoticeStore::instance().reset();
        ItemModel::instance().fini();
        playInTheScene();
        NetManager::instance().setReconnectState(false);
        CenterNotice::clearAll();
    }
    // The potion tests write settings and the dot tests write to the notice store, both of which
    // outlive the HUD. They are reset here, before the base fixture takes the scene down.
    void TearDown() override {
        GameModel::instance().fini();
        HudNoticeStore::instance().reset();
        SettingModel::instance().reset();
        StateTest::TearDown();
    }

    // Looks the HUD up anew on each call, so after a close and reopen it gives the new panel. A
    // test that needs the old one must hold its own pointer. The helpers below use the result
    // without checking it, so call them only while the HUD is open.
    static std::shared_ptr<MainPanel> hud() { return MainPanel::find(); }
    template <typename T = engine::Widget>
    static std::shared_ptr<T> widget(std::string_view name) {
        return hud()->seekWidgetByName<T>(name);
    }
    // Takes the button constants' numbering, which starts at 1, and turns it into a position in
    // the list: kBtnFuli is 3 and is read from slot 2. Passing 0 would wrap to a huge index.
    static engine::WidgetPtr first(int index) {
        return hud()->rightMenusView().at(static_cast<std::size_t>(index - 1));
    }
    // Positions are fractions of the panel, not pixels. The slots start at 0.84 on the right and
    // go left by 0.132 each: 0.84, 0.708, 0.576, 0.444, 0.312, 0.18, 0.048.
    static float x(const engine::WidgetPtr& button) { return button->getPositionPercent().x; }
    static float y(const engine::WidgetPtr& button) { return button->getPositionPercent().y; }
    static bool isOpen(const char* window) { return UIManager::instance().find_window(window) != nullptr; }
    // Hiding the window ends that HUD for good, and open() builds another with new buttons.
    // Pointers to widgets of the old HUD stay valid but no longer show what the player sees.
    static void reopenHud() {
        UIManager::instance().hide_window(MainPanel::kWindowName);
        MainPanel::open();
    }
    // Runs 0.8 s of game time in small steps, which is long enough for the corner's slide to
    // finish. A test that wants to look at the middle of a slide must step less.
    void settle() { step(8, 0.1f); }
    // A grown hero's corner: every first-row button and the xianqipu's,
    // `second` and `third` buttons of the activities on their rows.
    void growTheCorner(int second, int third) {
        // The HUD alone, as the scene shows it (the login road's windows closed).
        for (const auto& name : UIManager::instance().getCurAllActiveWinNameByOrder()) {
            // A login window still open would lie over the HUD and take the taps that later go
            // through the hit test.
            if (name != MainPanel::kWindowName) UIManager::instance().hide_window(name);
        }
        // The ASSERT macros in this helper return from the helper only. After a failure here the
        // calling test is marked failed but still runs on with a corner that is not fully grown.
        auto hero = EntityManager::instance().get_player_avatar();
        ASSERT_NE(hero, nullptr);
        hero->setLevel(60);
        // Sets the low 32 bits in both words of open features, so no feature bit holds a button
        // back. The level is raised as well, because features also open by level.
        hero->openWords().setSystemOpenL(0xffffffffLL);
        hero->openWords().setSystemOpenH(0xffffffffLL);
        // These four are shown by passing their index, which also packs the row again. The bag and
        // the mall are visible from the start, and the last two buttons have their own ways of
        // being shown just below.
        for (int index : {MainPanel::kBtnActivity, MainPanel::kBtnFuli, MainPanel::kBtnCross, MainPanel::kBtnKfBoss}) {
            MainPanel::updateRightMenuPanel(index);
        }
        hud()->updateHunBaoBtn(true);
        // This button has a fixed place and takes no slot in the row, so plain visibility is
        // enough and nothing has to be packed again.
        hud()->GetXianqipuBtn()->setVisible(true);
        using Keys = OperationalActivitiesConfig;
        // Eight entries are one more than the seven slots of a row, so asking for all of them
        // brings up the page button. The order here is the order on the row, so the first six make
        // the first page.
        const std::vector<std::pair<int, const char*>> secondRow = {
            {Keys::HEFU, "合服争霸"},          {Keys::MEIRISHOUCHONG, "每日首充"}, {Keys::DAILY_ACTIVITY, "每日活动"},
            {Keys::CRITICALDAY, "神兵暴击"},   {Keys::FESTIVAL, "欢度新春"},      {Keys::GODBIGGIFT, "神装大礼"},
            {Keys::MYSTERYSTORE, "神秘商店"},  {Keys::JUBAOGE, "聚宝阁"}};
        const std::vector<std::pair<int, const char*>> thirdRow = {
            {Keys::JINJIETEHUI_1, "坐骑特惠"}, {Keys::JINJIETEHUI_2, "灵宠特惠"}, {Keys::JINJIETEHUI_3, "法宝特惠"},
            {Keys::JINJIETEHUI_4, "翅膀特惠"}, {Keys::JINJIETEHUI_5, "神兵特惠"}, {Keys::JINJIETEHUI_6, "时装特惠"},
            {Keys::JINJIETEHUI_7, "光环特惠"}, {Keys::TOUZIJIHUA, "投资计划"}};
        // A count above the table's size stops at its end, so 20 adds the same eight buttons as 8.
        // Each key must be new to the row, because adding one that is already there gives null and
        // fails the assert.
        for (int i = 0; i < second && i < static_cast<int>(secondRow.size()); ++i) {
            ASSERT_NE(MainPanel::addSecondRowMenu(secondRow[static_cast<std::size_t>(i)].first,
                                                  secondRow[static_cast<std::size_t>(i)].second),
                      nullptr);
        }
        for (int i = 0; i < third && i < static_cast<int>(thirdRow.size()); ++i) {
            // The empty callback leaves the button without a click action, and `true` asks for the
            // time label, so the third row is tested with its countdown texts in place.
            ASSERT_NE(MainPanel::addThirdRowMenu(thirdRow[static_cast<std::size_t>(i)].first,
                                                 thirdRow[static_cast<std::size_t>(i)].second, {}, true),
                      nullptr);
        }
    }

    // A touch held on the widget; release() ends it.
    struct Press {
        // Held by value while the widget is held by reference, so the pressed widget must live at
        // least as long as this object.
        engine::Touch touch;
        engine::Widget& target;
        void release() {
            // The event lists the touch by address, so it is made here from this object's own
            // touch. One kept from press() could point at the local that was there before the
            // return.
            engine::EventTouch ended(engine::EventTouch::EventCode::Ended, {&touch});
            target.onTouchEnded(&touch, &ended);
        }
    };
    // Calls the widget's touch handler directly at its centre and skips the hit test, so it works
    // even if something lies on top. Time passes only through step(), so the caller decides how
    // long the touch lasts before release().
    static Press press(engine::Widget& target) {
        const engine::Size size = target.getContentSize();
        Press held{engine::Touch(1, 9000, target.convertToWorldSpace({size.width / 2, size.height / 2})), target};
        engine::EventTouch began(engine::EventTouch::EventCode::Began, {&held.touch});
        // An EXPECT, because the ASSERT macros return without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(target.onTouchBegan(&held.touch, &began)) << "the widget takes the touch";
        return held;
    }
};

// ---- activity rows ----

TEST_F(HudMenus, RowButtonsFillSlotsFromTheRightAndCloseGapsWhenRemoved) {
    for (int key : {kA, kB, kC}) ASSERT_NE(MainPanel::addSecondRowMenu(key, "k" + std::to_string(key)), nullptr);
    // A reference to the HUD's own list, so it follows each later add and removal.
    const auto& row = hud()->secondRowMenus();
    ASSERT_EQ(row.size(), 3u);
    const std::vector<float> slots = {0.84f, 0.708f, 0.576f};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(x(row[i]), slots[i]) << i;
        EXPECT_FLOAT_EQ(y(row[i]), MainPanel::kSecondRowY);
    }
    // Copies of the pointers, taken before the removal. Once kB is gone, row[1] is the button that
    // was row[2], so indexes would no longer name the same buttons.
    auto a = row[0], c = row[2];

    // Removing the middle of three leaves the first at 0.84 and moves the third from 0.576 to
    // 0.708. The freed slot at 0.576 then goes to the next button added.
    MainPanel::removeSecondRowMenu(kB);
    EXPECT_FALSE(hud()->findSecondRowBtn(kB));
    EXPECT_EQ(widget("rightTopMenuPanel")->getChildByTag(kB), nullptr) << "off the panel";
    EXPECT_FLOAT_EQ(x(a), 0.84f) << "buttons before the gap stay";
    EXPECT_FLOAT_EQ(x(c), 0.708f);
    auto d = MainPanel::addSecondRowMenu(kD, "d");
    ASSERT_NE(d, nullptr);
    EXPECT_FLOAT_EQ(x(d), 0.576f);

    MainPanel::removeSecondRowMenu(kB);  // not on the row: nothing
    // Still a, c and d: removing a key that is not on the row must neither fail nor take away a
    // neighbour.
    EXPECT_EQ(hud()->secondRowMenus().size(), 3u);
}

TEST_F(HudMenus, AKeyStandsOncePerRowAndTheRowsAreIndependent) {
    int clicks = 0;
    auto once = MainPanel::addSecondRowMenu(kA, "每日", [&] { ++clicks; });
    ASSERT_NE(once, nullptr);
    // A repeated key gives null, not the button already there, so a caller can tell that nothing
    // was added. The first button keeps its caption and its callback, as the single click below
    // shows.
    EXPECT_EQ(MainPanel::addSecondRowMenu(kA, "again"), nullptr);
    EXPECT_EQ(hud()->secondRowMenus().size(), 1u);
    auto caption = std::dynamic_pointer_cast<engine::Text>(once->getChildByTag(kA));
    ASSERT_NE(caption, nullptr) << "the caption carries the key";
    EXPECT_EQ(caption->getString(), "每日");
    testsupport::tap(*once);
    EXPECT_EQ(clicks, 1);

    // Keys are unique within a row only, so the same number may stand on both rows and each row is
    // searched on its own.
    auto third = MainPanel::addThirdRowMenu(kA, "限时", {}, true);
    ASSERT_NE(third, nullptr) << "the same key on the other row";
    EXPECT_FLOAT_EQ(x(third), 0.84f);
    EXPECT_FLOAT_EQ(y(third), MainPanel::kThirdRowY);
    auto time = std::dynamic_pointer_cast<engine::Text>(third->getChildByName("timeText"));
    ASSERT_NE(time, nullptr);
    // A timed button starts at zero and shows this text until somebody sets a time. Without the
    // flag, as for the next button, the label is not created at all.
    EXPECT_EQ(time->getString(), "00:00:00");
    EXPECT_NE(third->getChildByName("text"), nullptr);
    auto untimed = MainPanel::addThirdRowMenu(kB, "无时");
    ASSERT_NE(untimed, nullptr);
    EXPECT_EQ(untimed->getChildByName("timeText"), nullptr);
    EXPECT_TRUE(hud()->findThirdRowBtn(kB));
    EXPECT_FALSE(hud()->findSecondRowBtn(kB));
}

TEST_F(HudMenus, ARowLongerThanThePanelShowsSixAtATimeWithAPageButtonLast) {
    // Seven is the most a row shows without paging: the last slot is 0.84 - 6 * 0.132 = 0.048. The
    // comparison allows a small error because of the float arithmetic.
    for (int i = 1; i <= 7; ++i) ASSERT_NE(MainPanel::addThirdRowMenu(200 + i, "x"), nullptr) << i;
    const auto& row = hud()->thirdRowMenus();
    EXPECT_NEAR(x(row[6]), 0.048f, 1e-5f) << "seven fit: the seventh slot, the last on the panel";
    EXPECT_EQ(widget("btnThirdRowPage"), nullptr) << "no page button while the row fits";

    // Thirteen buttons: three pages of six, the page button in the seventh slot.
    for (int i = 8; i <= 13; ++i) ASSERT_NE(MainPanel::addThirdRowMenu(200 + i, "x"), nullptr) << i;
    auto page = widget("btnThirdRowPage");
    ASSERT_NE(page, nullptr);
    EXPECT_NEAR(x(page), 0.048f, 1e-5f);
    EXPECT_FLOAT_EQ(y(page), MainPanel::kThirdRowY);
    // Gives the keys of the visible buttons in row order, so one comparison checks both which page
    // is up and how it is sorted. A visible button pushed off the panel's left edge fails here as
    // well.
    auto shown = [&] {
        std::vector<int> keys;
        for (const auto& button : row) {
            if (!button->isVisible()) continue;
            keys.push_back(button->getTag());
            EXPECT_GE(x(button), 0.0f) << "on the panel";
        }
        return keys;
    };
    auto caption = [&] {
        auto text = std::dynamic_pointer_cast<engine::Text>(page->getChildByName("text"));
        return text ? text->getString() : std::string("(none)");
    };
    EXPECT_EQ(caption(), "1/3");
    EXPECT_EQ(shown(), (std::vector<int>{201, 202, 203, 204, 205, 206}));
    EXPECT_FLOAT_EQ(x(row[0]), 0.84f);
    EXPECT_FLOAT_EQ(x(row[5]), 0.18f);
    // Key 207 stood in the seventh slot while the row still fitted. On page two it is the first of
    // its page, so it moves to 0.84: slots are counted within the page, not along the whole row.
    testsupport::tap(*page);
    EXPECT_EQ(shown(), (std::vector<int>{207, 208, 209, 210, 211, 212}));
    EXPECT_EQ(caption(), "2/3");
    EXPECT_FLOAT_EQ(x(row[6]), 0.84f) << "a page starts at the first slot";
    testsupport::tap(*page);
    EXPECT_EQ(shown(), (std::vector<int>{213}));
    testsupport::tap(*page);
    EXPECT_EQ(shown(), (std::vector<int>{201, 202, 203, 204, 205, 206})) << "after the last page the first";

    // On the last page, removals that shorten the row keep a page that exists.
    testsupport::tap(*page);
    testsupport::tap(*page);
    MainPanel::removeThirdRowMenu(213);
    EXPECT_EQ(shown(), (std::vector<int>{207, 208, 209, 210, 211, 212}));
    // Five removals take 12 buttons down to seven, which fit again. All seven show at once and the
    // page button is hidden, though the widget held here still exists.
    for (int key : {212, 211, 210, 209, 208}) MainPanel::removeThirdRowMenu(key);
    EXPECT_EQ(shown(), (std::vector<int>{201, 202, 203, 204, 205, 206, 207})) << "seven fit again";
    EXPECT_FALSE(page->isVisible());
    EXPECT_TRUE(hud()->secondRowMenus().empty()) << "the rows page apart";
}

TEST_F(HudMenus, RowOperationsWithoutTheHudGiveNothing) {
    // Other systems call these static functions whenever their data arrives, whether or not a HUD
    // is open. Each must then do nothing, and those that return a button return null.
    UIManager::instance().hide_window(MainPanel::kWindowName);
    EXPECT_EQ(MainPanel::addSecondRowMenu(kA, "a"), nullptr);
    EXPECT_EQ(MainPanel::addThirdRowMenu(kA, "a", {}, true), nullptr);
    MainPanel::removeSecondRowMenu(kA);
    EXPECT_EQ(MainPanel::updateRightMenuPanel(3), nullptr);
    EXPECT_EQ(MainPanel::GetBtnActivity(), nullptr);
    MainPanel::setMarryRecordBtn(true);
    MainPanel::showVipCardBtns();
    MainPanel::showSystemTipEffect(SystemIDS::siActivity);
    MainPanel::open();
    // Buttons asked for while the HUD was closed are dropped, unlike red dots, which are stored
    // and show later. Whoever owns an activity button has to add it again to a new HUD.
    EXPECT_TRUE(hud()->secondRowMenus().empty()) << "a new HUD starts with empty rows";
    EXPECT_FALSE(hud()->sysOpen().isSystemTipShowing());
}

TEST_F(HudMenus, TheDailyFirstTopUpOffersOneSecondRowButton) {
    // The activity has to be running before its button is offered. Calling showBtn twice stands
    // for repeated updates, and the key that is already on the row keeps the second call from
    // adding another.
    yunyingtimemodel::instance().setRunning(FirstTopUpModel::kActivityId, true);
    FirstTopUpModel::instance().showBtn();
    FirstTopUpModel::instance().showBtn();
    const auto& row = hud()->secondRowMenus();
    ASSERT_EQ(row.size(), 1u);
    auto caption =
        std::dynamic_pointer_cast<engine::Text>(row[0]->getChildByTag(OperationalActivitiesConfig::MEIRISHOUCHONG));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getString(), "每日首充");
    testsupport::tap(*row[0]);
    EXPECT_TRUE(isOpen(FirstTopUpModel::kWindowName));
    // The model takes its own button off the row when it is shut down, so no button is left that
    // would open the window of a finished activity.
    FirstTopUpModel::instance().fini();
    EXPECT_TRUE(hud()->secondRowMenus().empty());
    // This flag lives in a singleton that the fixture's SetUp and TearDown do not name, so the
    // test puts it back itself.
    yunyingtimemodel::instance().setRunning(FirstTopUpModel::kActivityId, false);
}

// ---- red dots ----

TEST_F(HudMenus, ADotSetBeforeTheHudExistsShowsWhenItIsBuilt) {
    UIManager::instance().hide_window(MainPanel::kWindowName);
    // The state is stored first and the return value only says which button showed it. Null means
    // no button is bound to that name at the moment, not that the call failed.
    EXPECT_EQ(MainPanel::setSysNoticeState("bagWin", true), nullptr) << "no button yet";
    EXPECT_EQ(MainPanel::setSysNoticeState("activityHallWin", false), nullptr);
    MainPanel::open();
    EXPECT_TRUE(first(MainPanel::kBtnBag)->getNoticeVisibleState());
    EXPECT_FALSE(first(MainPanel::kBtnActivity)->getNoticeVisibleState());
    // With the HUD open the same call changes the button at once and returns it, so no rebuild is
    // needed.
    EXPECT_EQ(MainPanel::setSysNoticeState("activityHallWin", true), first(MainPanel::kBtnActivity));
    EXPECT_TRUE(first(MainPanel::kBtnActivity)->getNoticeVisibleState());
    // The HUD is open here but has no button bound to this name. The state is kept all the same,
    // for a button that may be bound to it later.
    EXPECT_EQ(MainPanel::setSysNoticeState("longkubaozangWin", true), nullptr) << "stored only";
    EXPECT_EQ(HudNoticeStore::instance().state("longkubaozangWin"), true);
}

TEST_F(HudMenus, TheStoreOutlivesTheHudAndANewHudBindsAfresh) {
    auto old = first(MainPanel::kBtnFuli);
    // Holding this pointer keeps the closed HUD alive, which makes it possible to check that
    // closing lets the buttons go and does not merely rely on the object being destroyed.
    auto closed = hud();
    UIManager::instance().hide_window(MainPanel::kWindowName);
    EXPECT_TRUE(closed->rightMenusView().empty()) << "the closed HUD let its first row go";
    // The old button is still alive through `old`, so a binding kept by mistake would return it
    // and light its dot. Null and a dark dot show that closing released the binding.
    EXPECT_EQ(MainPanel::setSysNoticeState("fuliWin", true), nullptr) << "the closed HUD's button is not used";
    EXPECT_FALSE(old->getNoticeVisibleState());
    MainPanel::open();
    EXPECT_NE(first(MainPanel::kBtnFuli), old);
    EXPECT_TRUE(first(MainPanel::kBtnFuli)->getNoticeVisibleState());

    // A caller's own button bound to a name, with the dot's place.
    auto own = hud()->getBtnHunBao();
    // Binding comes first and gives both the name and the place of the dot. After that a change of
    // state by name reaches this button just as it does a first-row one.
    MainPanel::setNoticeState(own, "HunDunMiBaoWin", engine::Vec2{50, 45});
    EXPECT_EQ(MainPanel::setSysNoticeState("HunDunMiBaoWin", true), own);
    EXPECT_EQ(own->getNoticePos(), (engine::Vec2{50, 45}));
}

// ---- the first row ----

TEST_F(HudMenus, TheFirstRowPacksItsVisibleButtonsInTheirOrder) {
    auto panel = hud();
    EXPECT_TRUE(first(MainPanel::kBtnBag)->isVisible());
    EXPECT_TRUE(first(MainPanel::kBtnMall)->isVisible());
    // Index 6 is left out because that button is never packed, so its visibility has no effect on
    // the slots checked here.
    for (int index : {2, 3, 5, 7, 8}) ASSERT_FALSE(first(index)->isVisible()) << index;
    EXPECT_FLOAT_EQ(x(first(MainPanel::kBtnBag)), 0.84f);
    EXPECT_FLOAT_EQ(x(first(MainPanel::kBtnMall)), 0.708f);

    // The eighth button takes the third slot, because hidden buttons leave no gap. The order is
    // bag, mall, this one: 0.84, 0.708, 0.576.
    panel->updateHunBaoBtn(true);
    EXPECT_FLOAT_EQ(x(first(MainPanel::kBtnHunBao)), 0.576f);
    // Button 3 belongs between the bag (1) and the mall (4), so it takes 0.708 and pushes the two
    // after it one slot to the left.
    EXPECT_EQ(MainPanel::updateRightMenuPanel(MainPanel::kBtnFuli), first(MainPanel::kBtnFuli));
    EXPECT_FLOAT_EQ(x(first(MainPanel::kBtnFuli)), 0.708f);
    EXPECT_FLOAT_EQ(x(first(MainPanel::kBtnMall)), 0.576f);
    EXPECT_FLOAT_EQ(x(first(MainPanel::kBtnHunBao)), 0.444f);
    EXPECT_FLOAT_EQ(y(first(MainPanel::kBtnHunBao)), MainPanel::kFirstRowY);
    EXPECT_EQ(MainPanel::updateRightMenuPanel(), nullptr) << "re-packs only";

    panel->updateCrossBtn(true);
    auto xianqipu = panel->GetXianqipuBtn();
    xianqipu->setVisible(true);
    MainPanel::updateRightMenuPanel();
    EXPECT_EQ(xianqipu->getPositionPercent(), MainPanel::kXianqipuPos) << "never packed";
    // Five packed buttons, so the last is at 0.84 - 4 * 0.132 = 0.312. If the xianqipu button,
    // sixth in the list, were packed too, this one would be pushed on to 0.18.
    EXPECT_FLOAT_EQ(x(first(MainPanel::kBtnHunBao)), 0.312f) << "the cross-server hall came before it";
    panel->updateHunBaoBtn(false);
    EXPECT_FALSE(panel->getBtnHunBao()->isVisible());
    // The set holds the buttons that were switched on later, here 3 and 5. The bag and the mall,
    // visible from the start, are not in it, and neither is the button that was just hidden.
    EXPECT_EQ(MainPanel::shown().rightMenuButtons, (std::set<int>{3, 5}));
}

// A grown hero's first row keeps clear of the PK-mode buttons: with more
// buttons than the slots clear of them it shows a page at a time, its page
// button turning to the others; a HUD built again shows the same buttons.
TEST_F(HudMenus, AGrownHerosFirstRowKeepsClearOfThePkButtonsAndComesBackWithARebuiltHud) {
    auto hero = EntityManager::instance().get_player_avatar();
    ASSERT_NE(hero, nullptr);
    hero->setLevel(150);
    hero->openWords().setSystemOpenL(0xffffffffLL);
    hero->openWords().setSystemOpenH(0xffffffffLL);
    for (int index : {MainPanel::kBtnActivity, MainPanel::kBtnFuli, MainPanel::kBtnCross, MainPanel::kBtnKfBoss}) {
        MainPanel::updateRightMenuPanel(index);
    }
    hud()->updateHunBaoBtn(true);
    // Converts both corners to world space instead of using the content size alone, so any scaling
    // of the parents is included and boxes from different panels can be compared.
    const auto boxOf = [](engine::Node& node) {
        const engine::Size size = node.getContentSize();
        const engine::Vec2 low = node.convertToWorldSpace({0.0f, 0.0f});
        const engine::Vec2 high = node.convertToWorldSpace({size.width, size.height});
        return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
    };
    // The first-row buttons a player reaches, page by page, each clear of the PK buttons.
    const auto reached = [&] {
        std::set<std::string> names;
        auto pk = widget("PKModelPanel");
        EXPECT_NE(pk, nullptr);
        if (!pk) return names;
        const engine::Rect pkBox = boxOf(*pk);
        // The page button goes round for ever, so the number of turns is capped. Pages seen twice
        // do no harm because the names go into a set, but a row of more than four pages would not
        // be covered in full.
        for (int turn = 0; turn < 4; ++turn) {
            for (const auto& button : hud()->rightMenusView()) {
                // The xianqipu button stands at its own fixed place outside the packed row, so it
                // is not among the buttons that have to be reached by paging.
                if (!button->isVisible() || button->getName() == "btnXianQiPu") continue;
                EXPECT_FALSE(boxOf(*button).intersectsRect(pkBox)) << button->getName() << " covers the PK buttons";
                names.insert(button->getName());
            }
            // Without a visible page button the whole row was already seen in this turn, so the
            // walk ends there.
            auto page = widget("btnFirstRowPage");
            if (!page || !page->isVisible()) break;
            EXPECT_FALSE(boxOf(*page).intersectsRect(pkBox)) << "the page button covers the PK buttons";
            testsupport::tap(*page);
        }
        return names;
    };
    const std::set<std::string> all{"btnBeiBao",         "btnHuoDong", "btnFuLi",  "btnShangCheng",
                                    "btnShenJieFengHuo", "btnKfBoss",  "btnHunBao"};
    EXPECT_EQ(reached(), all);
    ASSERT_NE(widget("btnFirstRowPage"), nullptr) << "seven buttons do not fit beside the PK buttons";

    // The mystery treasure's button follows its running activity, which this hero has none of.
    reopenHud();
    std::set<std::string> rebuilt = all;
    rebuilt.erase("btnHunBao");
    EXPECT_EQ(reached(), rebuilt) << "the rebuilt HUD shows the buttons of the features the hero has open";
}

TEST_F(HudMenus, TheGuideFindsTheFirstRowByPosition) {
    const std::vector<std::string> names = {"btnBeiBao",         "btnHuoDong",  "btnFuLi",   "btnShangCheng",
                                            "btnShenJieFengHuo", "btnXianQiPu", "btnKfBoss", "btnHunBao"};
    // Shows button 3 so that it has a real slot for the position check below. The name check needs
    // no such step, since the guide also finds hidden buttons.
    MainPanel::updateRightMenuPanel(MainPanel::kBtnFuli);
    // Guide ids are the base plus the button's place in the list, so 303 is button 3. The place
    // does not shift when buttons are hidden or packed, and the list ends at 308, so 309 finds
    // nothing.
    for (int k = 1; k <= 8; ++k) {
        const auto found = hud()->find_component(MainPanel::kMenuButtonBase + k);
        ASSERT_TRUE(found) << k;
        EXPECT_EQ(found->widget->getName(), names[static_cast<std::size_t>(k - 1)]);
    }
    const auto welfare = hud()->find_component(303);
    auto panel = widget("rightTopMenuPanel");
    // Bag first, then button 3, so its slot is 0.708 of the panel's width. The guide reports world
    // coordinates, so the fraction is converted through the panel before comparing.
    const engine::Vec2 expected = panel->convertToWorldSpace(
        {panel->getContentSize().width * 0.708f, panel->getContentSize().height * MainPanel::kFirstRowY});
    EXPECT_NEAR(welfare->pos.x, expected.x, 0.01f);
    EXPECT_NEAR(welfare->pos.y, expected.y, 0.01f);
    EXPECT_FALSE(hud()->find_component(309));
}

TEST_F(HudMenus, TheFirstRowButtonsOpenTheirWindows) {
    testsupport::tap(*first(MainPanel::kBtnBag));
    EXPECT_TRUE(isOpen("bagWin"));
    testsupport::tap(*first(MainPanel::kBtnMall));
    EXPECT_TRUE(isOpen("mallWin"));

    auto activity = MainPanel::updateRightMenuPanel(MainPanel::kBtnActivity);
    // The button is already shown, so what is tested is the check made at the tap: level 2 gives
    // the notice and no window, level 3 opens it. Comparing the whole notice list also shows that
    // the taps on the bag and the mall raised none.
    EntityManager::instance().get_player_avatar()->setLevel(2);
    testsupport::tap(*activity);
    EXPECT_FALSE(isOpen("activityHallWin"));
    EXPECT_EQ(CenterNotice::shown(), (std::vector<std::string>{"未达到开启等级"}));
    EntityManager::instance().get_player_avatar()->setLevel(3);
    testsupport::tap(*activity);
    EXPECT_TRUE(isOpen("activityHallWin"));
    EXPECT_EQ(MainPanel::GetBtnActivity(), activity);
}

TEST_F(HudMenus, TheXianqipuDotAndTheMarriageButton) {
    xianqipu_model::instance().setHasRedPoint(true);
    // Changing the model does not touch the button by itself. The dot is read from the model in
    // this call, both when it appears and when fini() has cleared it.
    hud()->updateXianqipuBtn();
    EXPECT_TRUE(hud()->GetXianqipuBtn()->getNoticeVisibleState());
    EXPECT_EQ(hud()->GetXianqipuBtn()->getNoticePos(), (engine::Vec2{47, 78}));
    xianqipu_model::instance().fini();
    hud()->updateXianqipuBtn();
    EXPECT_FALSE(hud()->GetXianqipuBtn()->getNoticeVisibleState());

    auto marry = widget("btn_marry_record");
    EXPECT_FALSE(marry->isVisible()) << "as the layout has it";
    MainPanel::setMarryRecordBtn(true);
    MainPanel::setMarryRecordBtnRedPoint(true);
    EXPECT_TRUE(marry->isVisible());
    EXPECT_TRUE(marry->getNoticeVisibleState());
    testsupport::tap(*marry);
    EXPECT_TRUE(isOpen("MarryRecordWin"));
}

TEST_F(HudMenus, TheCompletedCollectionTrailEndsOnTheXianqipuButton) {
    auto collect = widget("collectPanel");
    collect->setVisible(true);
    // Hidden beforehand, so that its being visible at the end can only come from the arrival of
    // the trail.
    hud()->GetXianqipuBtn()->setVisible(false);
    const std::size_t children = collect->getChildren().size();
    hud()->effectOpenXianqiPu();
    EXPECT_EQ(collect->getChildren().size(), children + 1) << "the trail rides on the collection panel";
    // One second in, the flight is still under way. Another second brings it past its end, when
    // the panel gives way to the task tab, the button shows and the extra child is removed again.
    step(4, 0.25f);
    EXPECT_TRUE(collect->isVisible()) << "still flying";
    step(4, 0.25f);
    EXPECT_FALSE(collect->isVisible());
    EXPECT_TRUE(hud()->GetXianqipuBtn()->isVisible());
    EXPECT_TRUE(widget("tag_task_1")->isVisible());
    EXPECT_EQ(collect->getChildren().size(), children) << "the trail is gone";
}

// ---- the corner's slide ----

TEST_F(HudMenus, TheCornerSlidesOnceAtATimeAndTheToggleRestsMeanwhile) {
    auto panel = widget("rightTopMenuPanel");
    auto arrow = widget("btnMenusHide");
    auto toggle = widget("btnHidePanel");
    // Both rest positions are copies, taken before anything moves, so they can be compared after
    // the slide out and again after the way back.
    const engine::Vec2 rest = panel->getPosition();
    const engine::Vec2 arrowRest = arrow->getPosition();

    testsupport::tap(*toggle);
    EXPECT_FALSE(toggle->isTouchEnabled()) << "no touches while sliding";
    // Were this call obeyed or queued, the corner would be back in view after settling. The slide
    // already running must reach its end unchanged.
    hud()->showRightTopMenus(true);  // arrives while the slide runs: ignored
    settle();
    EXPECT_FALSE(hud()->rightTopMenusIsShow());
    EXPECT_FLOAT_EQ(panel->getPositionY(), rest.y + MainPanel::kMenusSlide);
    EXPECT_FLOAT_EQ(arrow->getScaleY(), -1.0f);
    // The arrow is moved down by as much as the panel goes up, so it stays at the same height on
    // the screen. It is also flipped to point the other way.
    EXPECT_FLOAT_EQ(arrow->getPositionY(), arrowRest.y - MainPanel::kMenusSlide) << "stays in view, flipped";
    EXPECT_TRUE(toggle->isTouchEnabled());

    // The corner is already out, so a second slide would carry it up by kMenusSlide once more. The
    // unchanged height proves that the request was dropped.
    hud()->showRightTopMenus(false);  // already out: nothing
    settle();
    EXPECT_FLOAT_EQ(panel->getPositionY(), rest.y + MainPanel::kMenusSlide);

    testsupport::tap(*toggle);
    settle();
    EXPECT_TRUE(hud()->rightTopMenusIsShow());
    // Coming back must restore the exact start values. A small leftover here would add up each
    // time the player uses the toggle.
    EXPECT_FLOAT_EQ(panel->getPositionY(), rest.y);
    EXPECT_EQ(arrow->getPosition(), arrowRest);
    EXPECT_FLOAT_EQ(arrow->getScaleY(), 1.0f);
}

// The corner of a grown hero as full as it gets: every first-row button,
// both activity rows past their page buttons, the xianqipu button. Every
// caption lies on its own button, with the corner in view, slid away and
// back; slid away, none of its buttons stays on the screen but its arrow.
TEST_F(HudMenus, NoCaptionOfAFullCornerLiesOverAnotherButtonInViewOrSlidAway) {
    // Eight buttons per row are one more than fit, so both rows are paging and their page buttons
    // are on the screen too.
    growTheCorner(8, 8);
    settle();
    auto view = UIManager::instance().findVisibleView(MainPanel::kWindowName);
    ASSERT_NE(view, nullptr);
    const auto shownNames = [&] {
        std::set<std::string> names;
        for (const auto& b : testsupport::shownButtons(*widget("rightTopMenuPanel"))) names.insert(b.label);
        return names;
    };
    const std::set<std::string> inView = shownNames();
    for (const char* name : {"btnBeiBao", "btnXianQiPu", "btnSecondRowPage", "btnThirdRowPage"}) {
        EXPECT_TRUE(inView.contains(name)) << name;
    }
    EXPECT_TRUE(inView.contains("合服争霸")) << "the second row's first page";
    EXPECT_EQ(testsupport::captionsOverOtherButtons(*view), std::vector<std::string>{}) << "in view";

    auto toggle = widget("btnHidePanel");
    // Goes through the hit test, unlike a touch handed straight to a widget, and returns those
    // that took the tap, the first in front. This proves that nothing covers the toggle.
    const auto takers = engine::tapAt(engine::tapPoint(*toggle));
    ASSERT_FALSE(takers.empty());
    EXPECT_EQ(takers.front(), toggle) << "the toggle takes the tap, not "
                                      << (takers.front() ? takers.front()->getName() : "a listener of no node");
    settle();
    ASSERT_FALSE(hud()->rightTopMenusIsShow());
    EXPECT_EQ(shownNames(), (std::set<std::string>{"btnMenusHide"})) << "slid away, the arrow alone stays";
    EXPECT_EQ(testsupport::captionsOverOtherButtons(*view), std::vector<std::string>{}) << "slid away";

    hud()->showRightTopMenus(true);
    settle();
    // The same set as before the slide, so the rows come back on the page they were showing.
    EXPECT_EQ(shownNames(), inView) << "back in view";
    EXPECT_EQ(testsupport::captionsOverOtherButtons(*view), std::vector<std::string>{}) << "back in view";
}

// A full corner as a grown hero sees it: every button shows a picture of its
// own (two buttons may share a picture only by naming the same file, as the
// advance offers do; two files drawn alike would be one placeholder under
// different names), and every caption reads at the corner's full size
// instead of being shrunk to fit a picture narrower than its words.
TEST_F(HudMenus, EveryButtonOfAFullCornerShowsItsOwnPictureUnderACaptionOfFullSize) {
    growTheCorner(8, 8);
    settle();
    // Keyed by the content of the picture file, with the names of the files that hold it. Two
    // buttons naming one file give a single name and pass, while two files with equal content give
    // two names and are reported.
    std::map<std::string, std::set<std::string>> filesByPicture;
    std::map<std::string, std::set<std::string>> labelsByFile;
    std::size_t pictured = 0;
    for (const auto& shown : testsupport::shownButtons(*widget("rightTopMenuPanel"))) {
        SCOPED_TRACE(shown.label);
        std::string file;
        // A plain button names its picture itself. Other widgets are animated, and their picture
        // is found through the armature's name.
        if (const auto* button = dynamic_cast<const engine::Button*>(shown.widget)) {
            file = button->getNormalFile();
        } else {
            for (const auto& child : shown.widget->getChildren()) {
                if (auto bone = std::dynamic_pointer_cast<engine::DragonBoneNode>(child)) {
                    file = "icon/dragonbone/" + bone->getArmatureName() + "_tex.png";
                }
            }
        }
        if (file.empty()) continue;
        const auto picture = engine::ResourceFiles::readText(file);
        ASSERT_TRUE(picture.has_value()) << file;
        filesByPicture[*picture].insert(file);
        labelsByFile[file].insert(shown.label);
        ++pictured;
        for (const auto& child : shown.widget->getChildren()) {
            // The countdown label is left out, so only the captions are held to the size of 16.
            if (auto caption = std::dynamic_pointer_cast<engine::Text>(child);
                caption && caption->getName() != "timeText" && !caption->getString().empty()) {
                EXPECT_FLOAT_EQ(caption->getFontSize(), 16.0f) << caption->getString() << " on " << file;
            }
        }
    }
    // Guards against passing on nothing: widgets without a picture are skipped above, so a corner
    // that failed to show would otherwise find no clash and succeed. Two rows of six on a page
    // already make 12.
    EXPECT_GE(pictured, 12u) << "the first row and both activity rows are in view";
    for (const auto& [picture, files] : filesByPicture) {
        if (files.size() < 2) continue;
        std::string shared;
        for (const auto& file : files) {
            for (const auto& label : labelsByFile[file]) shared += " " + label + " (" + file + ")";
        }
        ADD_FAILURE() << "one picture under" << shared;
    }
}

// The corner tips (a new title, full jade) on a level-60 hero's HUD at the
// window of 1136 x 640: where their rule puts them they would cover the
// first row, so they stand where they cover no HUD button, inside the
// window, and take their own taps; a row that grows under an open tip moves
// it on.
TEST_F(HudMenus, ACornerTipCoversNoHudButtonAndMovesOnWhenARowGrowsUnderIt) {
    growTheCorner(3, 2);
    settle();
    const engine::Size window = engine::Director::instance().getVisibleSize();
    // The places checked below depend on the window's size, so a different window has to stop the
    // test here and not fail later for an unclear reason.
    ASSERT_EQ(window, engine::Size(1136, 640));
    auto view = UIManager::instance().findVisibleView(MainPanel::kWindowName);
    ASSERT_NE(view, nullptr);
    // Names everything the tip lies over, so an empty list means it stands clear and a failure
    // says what it covers. A tip without its panel gives a name as well and cannot pass by
    // accident.
    const auto covered = [&](const engine::NodePtr& tip) {
        std::vector<std::string> under;
        auto panel = engineUIHelper::seekWidgetByName(tip.get(), "Panel_Tips");
        if (!panel) return std::vector<std::string>{"no panel"};
        const engine::Rect box = panel->getWorldBoundingBox();
        if (box.getMinX() < 0 || box.getMinY() < 0 || box.getMaxX() > window.width || box.getMaxY() > window.height) {
            under.push_back("the window's edge");
        }
        for (const auto& b : testsupport::shownButtons(*view)) {
            if (testsupport::boxesOverlap(box, b.box)) under.push_back(b.label);
            // Nor the button's caption or time label, wherever they stand.
            for (const auto& child : b.widget->getChildren()) {
                // Texts are checked apart from the button's box, since a caption or a time label
                // can reach beyond the button it belongs to.
                auto text = std::dynamic_pointer_cast<engine::Text>(child);
                if (text && testsupport::drawnOnScreen(*text) && !text->getString().empty() &&
                    testsupport::boxesOverlap(box, text->getWorldBoundingBox())) {
                    under.push_back(text->getString());
                }
            }
        }
        return under;
    };
    int used = 0;
    ASSERT_TRUE(tanchuangTips::openChenghaoTips(7, "温馨提示", "称号可激活", [&](int) { ++used; }));
    auto title = tanchuangTips::titleTip(7);
    ASSERT_NE(title, nullptr);
    {
        // Where the rule puts it, it would lie over the first row.
        auto panel = engineUIHelper::seekWidgetByName(title.get(), "Panel_Tips");
        const engine::Size size = panel->getContentSize();
        // The left edge is half the window plus 1.35 tip widths, and the bottom is 1.2 tip heights
        // below the top. A tip of 200 by 100 would start at 568 + 270 = 838 and 640 - 120 = 520.
        const engine::Rect rule(window.width / 2 + 1.35f * size.width, window.height - 1.2f * size.height,
                                size.width, size.height);
        bool overFirstRow = false;
        for (const auto& button : hud()->rightMenusView()) {
            overFirstRow = overFirstRow || (testsupport::drawnOnScreen(*button) &&
                                            testsupport::boxesOverlap(rule, button->getWorldBoundingBox()));
        }
        // A check on the test itself: if the rule's place were free, the tip would never have to
        // move and the checks after this would prove nothing.
        EXPECT_TRUE(overFirstRow) << "the rule's place covers the first row at this window";
    }
    EXPECT_EQ(covered(title), std::vector<std::string>{}) << "the title tip";
    ASSERT_TRUE(tanchuangTips::openJingYanYuTip({{701, 3}}, "温馨提示", "经验玉存储已满", {}));
    auto jade = tanchuangTips::jingYanYuTip();
    ASSERT_NE(jade, nullptr);
    EXPECT_EQ(covered(jade), std::vector<std::string>{}) << "the jade tip";
    EXPECT_EQ(jade->getPosition(), title->getPosition()) << "both kinds stand at one place";

    // The title tip's use button, tapped through the hit test, is the tip's.
    tanchuangTips::closeJingYanYuTip();
    auto use = engineUIHelper::seekWidgetByName(title.get(), "Button_equip");
    ASSERT_NE(use, nullptr);
    engine::tapAt(use->convertToWorldSpace({use->getContentSize().width / 2, use->getContentSize().height / 2}));
    step();
    // The callback ran once and the tip closed itself, so the tap reached the tip and not
    // something of the HUD below it.
    EXPECT_EQ(used, 1);
    EXPECT_EQ(tanchuangTips::titleTip(7), nullptr);

    // A tip open while the third row fills up under it moves out of its way.
    ASSERT_TRUE(tanchuangTips::openChenghaoTips(8, "温馨提示", "称号可激活", {}));
    auto later = tanchuangTips::titleTip(8);
    // The third row already has two buttons, so these also bring it to where it starts paging. The
    // tip is open all the while and nobody tells it to move.
    for (int key = 40; key < 46; ++key) MainPanel::addThirdRowMenu(key, "特惠" + std::to_string(key), {}, true);
    settle();
    EXPECT_EQ(covered(later), std::vector<std::string>{}) << "after the row grew";
    tanchuangTips::destroy();
}

// A boss the hero fights (the auto fight's, hit after hit): its bar slides
// the corner's rows away as it comes, and the corner tip goes up to its
// corner. The player slides the rows back with the toggle, the tip moves
// down under them, and the boss is hit again and again: the rows and the
// tip stay where the player saw them, so a tap on 福利 opens the 福利
// window and a tap on the tip's X, where it is drawn, closes the tip.
TEST_F(HudMenus, RowsSlidBackInWhileABossIsFoughtStayAndTakeTheirTapsAndTheTipsX) {
    growTheCorner(4, 4);
    settle();
    ASSERT_TRUE(tanchuangTips::openChenghaoTips(7, "温馨提示", "称号可激活", {}));
    auto tip = tanchuangTips::titleTip(7);
    ASSERT_NE(tip, nullptr);
    auto close = engineUIHelper::seekWidgetByName(tip.get(), "Button_close");
    auto fuli = first(MainPanel::kBtnFuli);
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(testsupport::drawnOnScreen(*fuli));
    std::int64_t hp = 1000;
    const auto hitTheBoss = [&] {
        // Each hit lowers the boss by 50. The six hits of this test leave 700 of 1000, so the bar
        // never goes because the boss has died.
        hp -= 50;
        MainPanel::showBossHpBar(true, "黑风妖(20级)", hp, 1000, 20);
    };
    hitTheBoss();
    settle();
    ASSERT_FALSE(hud()->rightTopMenusIsShow()) << "the rows made room for the boss bar";
    // Copied before the rows return, so that the comparison after the toggle shows the tip really
    // moved.
    const engine::Vec2 inItsCorner = tip->getPosition();

    engine::tapAt(engine::tapPoint(*widget("btnHidePanel")));
    settle();
    ASSERT_TRUE(hud()->rightTopMenusIsShow()) << "the toggle slid the rows back in";
    ASSERT_NE(tip->getPosition(), inItsCorner) << "the tip moved from under the rows";
    // Where the player sees them now.
    const engine::Vec2 fuliAt = engine::tapPoint(*fuli);
    const engine::Vec2 closeAt = engine::tapPoint(*close);
    for (int hit = 0; hit < 3; ++hit) {
        hitTheBoss();
        // Only 0.3 s between hits, less than a slide is given to settle, so the hits keep coming
        // as they do in a running fight.
        step(3, 0.1f);
    }
    EXPECT_TRUE(hud()->rightTopMenusIsShow()) << "the hits slid the rows away again";
    engine::tapAt(fuliAt);
    step();
    EXPECT_TRUE(isOpen(winnames::fuliWin)) << "a tap on 福利 as drawn";
    // The window has to go before the tip can be tapped, because a corner tip is not drawn while a
    // window shows over the HUD.
    UIManager::instance().hide_window(winnames::fuliWin);
    step();
    hitTheBoss();
    step(3, 0.1f);
    engine::tapAt(closeAt);
    step();
    EXPECT_EQ(tanchuangTips::titleTip(7), nullptr) << "a tap on the tip's X as drawn";

    // The boss gone, its bar goes; a new one slides the rows away again.
    MainPanel::showBossHpBar(false);
    settle();
    EXPECT_TRUE(hud()->rightTopMenusIsShow());
    // What slides the rows away is the bar's coming into view, not a hit as such. After it was
    // hidden, the next call counts as a new arrival, while the hits on a bar already showing left
    // the rows alone.
    hitTheBoss();
    settle();
    EXPECT_FALSE(hud()->rightTopMenusIsShow()) << "the next boss's bar makes room as it comes";
    MainPanel::showBossHpBar(false);
    settle();
}

// ---- next feature ----

// The hero's buff strip stands under the hero panel, clear of the corner's
// rows: every shown button of a grown corner takes its own tap while the
// strip shows. A tap on the strip opens the tips, opaque, and the next tap
// anywhere closes them.
TEST_F(HudMenus, TheBuffStripLeavesTheCornersButtonsTheirTapsAndItsTipsCloseOnTheNextTap) {
    growTheCorner(4, 4);
    auto hero = EntityManager::instance().get_player_avatar();
    ASSERT_NE(hero, nullptr);
    BuffRecord buff;
    buff.buffId = 1;
    buff.buffLV = 1;
    buff.endTime = 60000;
    buff.endtimeStamp = GameModel::instance().getServerTimeStamp() + 60.0;
    // The record is moved into the hero, so `buff` must not be read after this line. Its end lies
    // 60 ahead of the server time, so that it is still running while the test taps through the
    // corner.
    hero->setBuff(std::move(buff));
    // The strip is redrawn by this call, so it has to come after the buff has been set.
    MainModel::instance().updateBuffIcon();
    settle();
    auto strip = widget(MainModel::kPanelBuffIcon);
    auto tips = widget(MainModel::kImageBuffBg);
    auto layer = widget(MainModel::kPanelBuff);
    ASSERT_NE(strip, nullptr);
    ASSERT_NE(tips, nullptr);
    ASSERT_TRUE(strip->isVisible());
    ASSERT_EQ(strip->getChildrenCount(), 1u) << "the buff's icon";

    const engine::Rect stripBox = strip->getWorldBoundingBox();
    const engine::Rect heroBox = widget("UserPanel")->getWorldBoundingBox();
    // The strip may not reach further right than the hero panel. That keeps it out of the corner,
    // and the taps below confirm it button by button.
    EXPECT_LE(stripBox.getMaxX(), heroBox.getMaxX()) << "under the hero panel";
    EXPECT_GE(stripBox.getMinY(), heroBox.getMinY() - 1.0f) << "under the hero panel";
    auto view = UIManager::instance().findVisibleView(MainPanel::kWindowName);
    ASSERT_NE(view, nullptr);
    const auto buttons = testsupport::shownButtons(*widget("rightTopMenuPanel"));
    // Makes sure the loop has a grown corner to work on. With a handful of buttons it would pass
    // without testing the crowded part.
    ASSERT_GT(buttons.size(), 8u);
    for (const auto& b : buttons) {
        const auto takers = engine::tapAt(engine::tapPoint(*b.widget));
        ASSERT_FALSE(takers.empty()) << b.label;
        EXPECT_NE(takers.front().get(), strip.get()) << b.label << " is taken by the buff strip";
        EXPECT_NE(takers.front().get(), layer.get()) << b.label << " is taken by the buff tips' layer";
        // A tap may well open the button's window, which would cover the HUD and take the next
        // tap. It is closed each time, and settling lets any movement the tap began come to an
        // end.
        for (const auto& name : UIManager::instance().getCurAllActiveWinNameByOrder()) {
            if (name != MainPanel::kWindowName) UIManager::instance().hide_window(name);
        }
        settle();
    }

    engine::tapAt(engine::tapPoint(*strip));
    settle();
    ASSERT_TRUE(tips->isVisible()) << "the tips open";
    auto tipsLayout = std::dynamic_pointer_cast<engine::Layout>(tips);
    ASSERT_NE(tipsLayout, nullptr);
    EXPECT_EQ(tipsLayout->getBackGroundColorOpacity(), 255) << "the tips hide what lies under them";
    EXPECT_FALSE(testsupport::boxesOverlap(tips->getWorldBoundingBox(), widget("rightTopMenuPanel")->getWorldBoundingBox()));
    // The middle of a 1136 by 640 window, well away from the strip. Closing must not depend on
    // hitting the tips or the strip again.
    engine::tapAt({568.0f, 320.0f});
    settle();
    EXPECT_FALSE(tips->isVisible()) << "a tap anywhere closes the tips";
    EXPECT_TRUE(strip->isVisible());
}

TEST_F(HudMenus, TheNextFeatureChangesOncePerFeatureAndOpensItsPreview) {
    const auto& sequence = sysopenConf::sequence();
    ASSERT_GE(sequence.size(), 2u);
    // Clears the feature model first, so that what the panel shows comes from the level passed in
    // and not from what happened while the scene was opening.
    GameSysModel::instance().fini();
    auto panel = hud();
    const int level = sequence[0].openLevel;
    panel->updateSysOpenPanel(level);
    // At the level where the first feature opens, that one counts as open already, so the panel
    // announces the second.
    const auto& next = sequence[1];
    const auto openLevel = widget<engine::Text>("Text_openlevel");
    EXPECT_EQ(openLevel->getString(), std::to_string(next.openLevel) + "级");
    EXPECT_EQ(widget<engine::Text>("Text_sysname")->getString(),
              GameSysModel::instance().getSysNameById(next.sysId).value_or(""));
    // The same level again draws nothing: a label blanked meanwhile stays blank.
    openLevel->setString("");
    panel->updateSysOpenPanel(level);
    EXPECT_EQ(openLevel->getString(), "") << "the same level twice changes it once";
    openLevel->setString(std::to_string(next.openLevel) + "级");

    testsupport::tap(*widget("btnSystemStart"));
    auto preview = UIManager::instance().find_window(SystemStartWin::kWindowName);
    EXPECT_NE(preview, nullptr);

    // One level above the last entry nothing is left to announce, so the panel marks itself
    // finished and disappears.
    panel->updateSysOpenPanel(sequence.back().openLevel + 1);
    EXPECT_EQ(panel->sysOpenFinish, true);
    EXPECT_FALSE(widget("Panel_sysopen")->isVisible()) << "every feature open";
}

TEST_F(HudMenus, ALevelThatOpensTheActivityHallShowsItsButtonAndRepacks) {
    const auto openAt = GameSysModel::instance().getSysOpenLevel(SystemIDS::siActivity);
    // The level is taken from the configuration, and the test needs one below it at which the hero
    // is still short of the feature.
    ASSERT_TRUE(openAt && *openAt > 2);
    auto hero = EntityManager::instance().get_player_avatar();
    hero->setLevel(*openAt - 1);
    EXPECT_FALSE(first(MainPanel::kBtnActivity)->isVisible());
    // Setting the level is all that happens here. The HUD has to notice the change by itself, show
    // the button between the bag and the mall and move the mall from 0.708 to 0.576.
    hero->setLevel(*openAt);
    EXPECT_TRUE(first(MainPanel::kBtnActivity)->isVisible());
    EXPECT_FLOAT_EQ(x(first(MainPanel::kBtnActivity)), 0.708f);
    EXPECT_FLOAT_EQ(x(first(MainPanel::kBtnMall)), 0.576f);
}

// A corner tip lies under the windows: while one shows over the HUD (the
// settings, opened by a tap on the potion slot), no piece of the tip shows
// beside or above the window's body; it shows again once the window closes.
TEST_F(HudMenus, ACornerTipWaitsUnseenWhileAWindowShowsOverTheHud) {
    ASSERT_TRUE(tanchuangTips::openChenghaoTips(7, "温馨提示", "称号可激活", {}));
    auto title = tanchuangTips::titleTip(7);
    ASSERT_NE(title, nullptr);
    auto panel = engineUIHelper::seekWidgetByName(title.get(), "Panel_Tips");
    ASSERT_NE(panel, nullptr);
    // The login road's windows are gone in the world.
    for (const char* name : {"loginWin", "loadingWin", "enterWin"}) UIManager::instance().hide_window(name);
    step();
    ASSERT_TRUE(testsupport::drawnOnScreen(*panel));

    // No potion is chosen in the settings, so a tap on the slot opens the settings window instead
    // of using one.
    ItemModel::instance().onXianluInfo({0, 5, 100, 0, 200});
    hud()->initDanData();
    testsupport::tap(*widget("restoreDanPanel"));
    ASSERT_TRUE(isOpen(winnames::settingWin));
    step();
    // The tip must be out of sight but not closed: it is still found by its id, and closing the
    // window brings back the same panel without opening it again.
    EXPECT_FALSE(testsupport::drawnOnScreen(*panel)) << "the tip shows by the settings window";
    EXPECT_NE(tanchuangTips::titleTip(7), nullptr) << "it stays open";

    auto settings = UIManager::instance().find_window(winnames::settingWin);
    ASSERT_NE(settings, nullptr);
    auto close = settings->seekWidgetByName<engine::Widget>("button_Close");
    ASSERT_NE(close, nullptr);
    testsupport::tap(*close);
    step();
    EXPECT_FALSE(isOpen(winnames::settingWin));
    EXPECT_TRUE(testsupport::drawnOnScreen(*panel)) << "the tip shows again";
    tanchuangTips::destroy();
}

// ---- the restore potion ----

TEST_F(HudMenus, NoChosenPotionShowsTheFirstGreyWithThePlusAndATapOpensTheSettings) {
    // The first value is the cooldown, the second is the stock of the first potion and the fourth
    // that of the second. With none chosen the slot falls back to the first potion, hence the 5.
    ItemModel::instance().onXianluInfo({0, 5, 100, 0, 200});
    hud()->initDanData();
    EXPECT_TRUE(widget("plus_1")->isVisible());
    EXPECT_FALSE(widget("numbg_1")->isVisible());
    EXPECT_EQ(widget<engine::Text>("numTxt_1")->getString(), "5");
    // Grey is a matter of the shader: any program other than the standard one counts here, while a
    // potion ready for use is drawn with the standard one.
    EXPECT_NE(widget("icon_1")->getProgram(), engine::kStandardProgram) << "drawn grey";
    testsupport::tap(*widget("restoreDanPanel"));
    EXPECT_TRUE(isOpen(winnames::settingWin));
    EXPECT_TRUE(capture->sentOf(8, 7).empty()) << "nothing used";
}

TEST_F(HudMenus, AChosenPotionIsUsedByATapAndNotDuringItsCooldown) {
    // The setting counts from 1 and the list of potions from 0, so 2 stands for entry [1]. It has
    // to be stored before initDanData, which draws the slot from it.
    testsupport::storeSetting(SettingModel::SELECT_RESTORE_DAN, 2);
    const int potion = SettingModel::instance().getXianluID()[1];
    // The stack's own id is 777, and that is what the request must carry, followed by the amount
    // 1. The potion's item id does not appear in the message.
    testsupport::holdStack(potion, 1, 777);
    ItemModel::instance().onXianluInfo({0, 0, 100, 3, 200});
    hud()->initDanData();
    EXPECT_FALSE(widget("plus_1")->isVisible());
    EXPECT_TRUE(widget("numbg_1")->isVisible());
    EXPECT_EQ(widget<engine::Text>("numTxt_1")->getString(), "3");
    EXPECT_EQ(widget("icon_1")->getProgram(), engine::kStandardProgram);

    // Drops what was sent while the scene opened, so the counts below include only what the taps
    // cause.
    capture->clearSent();
    testsupport::tap(*widget("restoreDanPanel"));
    const auto uses = capture->sentOf(8, 7);
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0].body, testsupport::Body().i64(777).u16(1).bytes()) << "one of the chosen potion";
    EXPECT_FALSE(isOpen(winnames::settingWin));

    // Plays the server's answer: one potion fewer and a cooldown of 30. useRestoreDan then starts
    // the cooldown from that value, so the data must come in first.
    ItemModel::instance().onXianluInfo({30, 0, 100, 2, 200});
    hud()->useRestoreDan();
    EXPECT_TRUE(hud()->isRestoreDanCD());
    testsupport::tap(*widget("restoreDanPanel"));
    // The list was not cleared since the first tap, so a count that stays at 1 means the second
    // tap sent nothing.
    EXPECT_EQ(capture->sentOf(8, 7).size(), 1u) << "none during the cooldown";
    EXPECT_EQ(CenterNotice::shown(), (std::vector<std::string>{"药剂使用冷却中!"}));
}

// The cooldown's sweep covers the potion's background in full at the start,
// turns away over the cool time and leaves the potion usable again.
TEST_F(HudMenus, ThePotionCooldownSweepsOverItsBackgroundForTheCoolTime) {
    testsupport::storeSetting(SettingModel::SELECT_RESTORE_DAN, 2);
    const int potion = SettingModel::instance().getXianluID()[1];
    testsupport::holdStack(potion, 1, 777);
    ItemModel::instance().onXianluInfo({0, 0, 100, 3, 200});
    hud()->initDanData();
    std::shared_ptr<engine::ProgressTimer> cover;
    // The sweep has no name to look it up by, so it is picked out of the background's children by
    // its type.
    for (const auto& child : widget("skillBg_1")->getChildren()) {
        if (auto sweep = std::dynamic_pointer_cast<engine::ProgressTimer>(child)) cover = sweep;
    }
    ASSERT_NE(cover, nullptr) << "the sweep lies over the potion's background";
    EXPECT_FALSE(cover->isVisible()) << "no cooldown yet";

    // A cool time of 2 s keeps the test short. One step of 0.1 s is then 5 percent of the sweep,
    // so the tolerance of 6 used below is just over one step.
    ItemModel::instance().onXianluInfo({2, 0, 100, 2, 200});
    hud()->useRestoreDan();
    EXPECT_TRUE(hud()->isRestoreDanCD());
    EXPECT_TRUE(cover->isVisible());
    EXPECT_FLOAT_EQ(cover->getPercentage(), 100.0f);
    step(10, 0.1f);
    EXPECT_NEAR(cover->getPercentage(), 50.0f, 6.0f) << "half the cool time, half the cover";
    EXPECT_TRUE(hud()->isRestoreDanCD());
    // Together with the first ten steps this makes 2.1 s. The extra step keeps rounding in the sum
    // of the time steps from leaving the cooldown a moment short of its end.
    step(11, 0.1f);
    EXPECT_FALSE(hud()->isRestoreDanCD());
    EXPECT_FALSE(cover->isVisible());
    capture->clearSent();
    testsupport::tap(*widget("restoreDanPanel"));
    const auto uses = capture->sentOf(8, 7);
    ASSERT_EQ(uses.size(), 1u) << "usable again once the sweep has run out";
    EXPECT_EQ(uses[0].body, testsupport::Body().i64(777).u16(1).bytes());
}

TEST_F(HudMenus, HoldingThePotionTwoSecondsOpensTheSettings) {
    testsupport::storeSetting(SettingModel::SELECT_RESTORE_DAN, 1);
    const int potion = SettingModel::instance().getXianluID()[0];
    testsupport::holdStack(potion, 1, 55);
    ItemModel::instance().onXianluInfo({0, 4, 100, 0, 200});
    hud()->initDanData();
    auto panel = widget("restoreDanPanel");
    capture->clearSent();

    // Held for 1 s, half of what a hold needs. The potion is used at the release and not at the
    // touch, because until then it could still become a hold.
    auto shortTouch = press(*panel);
    step(4, 0.25f);
    EXPECT_FALSE(isOpen(winnames::settingWin));
    shortTouch.release();
    EXPECT_EQ(capture->sentOf(8, 7).size(), 1u) << "released before 2 s: a potion";

    auto hold = press(*panel);
    // 9 * 0.25 = 2.25 s, a little past the limit. The settings open while the finger is still
    // down, and the release that follows must not count as a tap, so the number of requests stays
    // at 1.
    step(9, 0.25f);
    EXPECT_TRUE(isOpen(winnames::settingWin)) << "held 2 s";
    hold.release();
    EXPECT_EQ(capture->sentOf(8, 7).size(), 1u) << "the hold uses nothing";
}

// ---- VIP cards and the tip mark ----

TEST_F(HudMenus, VipCardsShowAndOnlyStatesOneAndThreeAreLit) {
    MainPanel::showVipCardBtns();
    for (const char* name :
         {"Button_vipcard1", "Button_vipcard2", "Button_vipcard3", "vip_bg_1", "vip_bg_2", "vip_bg_3"}) {
        EXPECT_TRUE(widget(name)->isVisible()) << name;
    }
    // The states go to the cards in order. 1 and 3 keep the full colour and 2 is dimmed to 150, so
    // a rule such as "anything above 1 is dimmed" would fail on the third card.
    hud()->updateVIPCard({{1}, {2}, {3}, {2}});
    EXPECT_EQ(widget("Button_vipcard1")->getColor(), (engine::Color3B{255, 255, 255}));
    EXPECT_EQ(widget("Button_vipcard2")->getColor(), (engine::Color3B{150, 150, 150}));
    EXPECT_EQ(widget("Button_vipcard3")->getColor(), (engine::Color3B{255, 255, 255}));
}

TEST_F(HudMenus, TheTipEffectShowsOnceUntilItIsDestroyed) {
    MainPanel::showSystemTipEffect(SystemIDS::siActivity);
    EXPECT_TRUE(hud()->sysOpen().isSystemTipShowing());
    // Only one mark exists at a time. This second request finds one showing and leaves it alone,
    // which is why destroying it by the first feature's id is enough to clear the HUD.
    MainPanel::showSystemTipEffect(SystemIDS::siKfBossFuben);
    EXPECT_TRUE(MainPanel::shown().systemTipShowing);
    MainPanel::destroySystemTipEffect(SystemIDS::siActivity);
    EXPECT_FALSE(hud()->sysOpen().isSystemTipShowing());
}

}  // namespace
