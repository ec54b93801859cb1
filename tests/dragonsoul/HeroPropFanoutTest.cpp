// The hero property fan-out of the role information model: which features a
// change of each property reaches, the fixed order of the level's HUD entry
// checks, the investment plan's one button and bubble, and windows refreshed
// only while they are open.
#include <gtest/gtest.h>

#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "common/utils/Value.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/activity/model/activitymodel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/role/model/RoleInfoModel.h"
#include "gamecore/systems/role/view/RoleWinView.h"
#include "outside/OperationalActivitiesConfig.h"
#include "outside/StandInCalls.h"
#include "gamecore/systems/tanchuang/model/tanchaung_win.h"
#include "outside/touzimodel.h"
#include "outside/yunyingtimemodel.h"
#include "tests/dragonsoul/DragonSoulTest.h"
#include "tests/support/ConfirmText.h"
#include "tests/support/DungeonEntry.h"
#include "tests/support/BagItems.h"

namespace dragonsoultest {
namespace {

// The treasure temple's level hook comes first; it is built, and its
// button rule is tested with the temple (tests/fabao).
const std::vector<std::string> kLevelEntries = {
    "wonderfulActivityModel::FlushMainPanelBtn",
    // (the server-merge container's button check, built, comes between: tests/eventcontainers)
    // (the dragon-cave treasure's check, built, comes between: tests/boards)
    // (the chaos treasure's and the card flip's checks, built, come between: tests/draws)
    // (the mystery store's check, built, comes between: tests/recharge)
    "ZhiZunBaoXiangModel::checkZhiZunLingDunIsOpen",
    "ZhiZunBaoXiangModel::checkZhiZunHunRenIsOpen",
    // (the god-equipment gift pack's check, built, comes between: tests/recharge)
    "XingYunDaZhuanPanModel::showXYDZPBtn",
    // (the festival container's button check, built, comes between: tests/eventcontainers)
    // (the critical day's button check, built, comes between: tests/offers)
    // (the lantern draw's check, built, comes between: tests/draws)
    // (the spirit-shield and soul-blade offers' checks, built, come between: tests/offers)
    // (the exchange pavilion's check, built, comes between: tests/recharge)
    // (the marriage advert button and its red point, built, come between: tests/marry)
    // (the mechanism treasury's check, built, comes between: tests/lottery)
    // (the gold return's check, built, comes between: tests/recharge)
    // (the limited mystery store's check, built, comes between: tests/recharge)
    // (the recharge gift tiers' check, built, comes between: tests/recharge)
    "TianChiModel::showActivityBtn",
    // (the cross-server hall's HUD button, built, comes between: tests/crosshall)
    // (the child and rune offers' button checks, built, come between: tests/offers)
    "WanmeiqingrenModel::checkWanmeiqingrenIsOpen",
    // (the confession wall's check, built, comes between: tests/friends)
    // (the winter contest's check, built, comes between: tests/lottery)
    // (the daily cumulative recharge's check, built, comes between: tests/recharge)
    // (the selected express' check, built, comes between: tests/recharge)
    "TianJiangHongBaoModel::checkIsOpen",
    // (the weekly picks' check, built, comes between: tests/recharge)
    // (the linglong illusion's check, built, comes last: tests/boards)
};

// A role window that counts its attribute refreshes.
class CountingRoleWin : public GUIWindow, public RoleWinView {
public:
    using GUIWindow::GUIWindow;
    void updateXiangqianNotice() override {}
    void updateRoleHeadRedPoint() override {}
    void updateAttribute() override { ++attributes; }
    int attributes = 0;
};

class HeroPropFanout : public DragonSoulTest {
protected:
    void SetUp() override {
        DragonSoulTest::SetUp();
        RoleInfoModel::instance().init();
        StandInCalls::clear();
        touzimodel::instance().fini();
        yunyingtimemodel::instance().fini();
        activitymodel::instance().downCountTimer.reset();
        testsupport::leaveDungeon();
    }
    void TearDown() override {
        touzimodel::instance().fini();
        yunyingtimemodel::instance().fini();
        activitymodel::instance().downCountTimer.reset();
        testsupport::leaveDungeon();
        StandInCalls::clear();
        tanchaung_win::instance().reset();
        DragonSoulTest::TearDown();
    }
    static void change(Value::Map changes) {
        StandInCalls::clear();
        CustomEventHelper::dispatchEvent(CustomEvent::HeroPropChange, std::move(changes));
    }
    static std::vector<std::string> calls() { return StandInCalls::recent(); }
    // The activity notice shows something, so that a re-sort (the activity
    // feature is closed for these heroes) is seen hiding it.
    static void showNotice() {
        auto& a = activitymodel::instance();
        a.showMainActivityIcon(*a.getTimedRecord(1), activitymodel::IconMode::Today, "15:00");
    }
    static bool resorted() { return !activitymodel::instance().getShownIcon(); }
    static std::vector<std::string> with(std::vector<std::string> head, const std::vector<std::string>& tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    }
};

TEST_F(HeroPropFanout, TheLevelReSortsTheNoticeOutsideDungeonsAndAsksEveryEntryInOrder) {
    showNotice();
    change({{"level", Value(40)}});
    EXPECT_EQ(calls(), kLevelEntries);
    EXPECT_TRUE(resorted());

    testsupport::enterScene(7);
    showNotice();
    change({{"level", Value(41)}});
    EXPECT_EQ(calls(), kLevelEntries) << "every level step";
    EXPECT_FALSE(resorted()) << "in a dungeon: no re-sort";

    testsupport::leaveDungeon();
    // The pill of levels 1 to 69: the step to 70 offers it half a second later.
    useShippedLayouts("res/ui/csd/tanchuang_tips");
    testsupport::holdItems(50001, 1);
    activitymodel::instance().downCountTimer = std::make_unique<Timer>();
    change({{"level", Value(70)}, {"skillPoint", Value(3)}});
    EXPECT_EQ(calls(), kLevelEntries);
    EXPECT_FALSE(resorted()) << "while the countdown runs neither re-sorts";

    activitymodel::instance().downCountTimer.reset();
    change({{"skillPoint", Value(3)}});
    EXPECT_TRUE(calls().empty());
    EXPECT_TRUE(resorted()) << "the skill points alone: the re-sort only";
    run(0.6f);
    const std::string offer = testsupport::confirmText();
    EXPECT_NE(offer.find("您拥有一颗69级直升丹"), std::string::npos) << "the level step reached the offer: " << offer;
}

TEST_F(HeroPropFanout, EachPropertyReachesItsFeatures) {
    struct Case {
        const char* property;
        std::vector<std::string> calls;
    };
    yunyingtimemodel::instance().setRunning(65, true);
    for (const Case& c : {
             // The mall model is built, not a stand-in: its balance follows in tests/shop.
             // The lantern draw's data request is built: it follows in tests/draws.
             Case{"noBindYuanBao", {}},
             Case{"bindYuanBao", {}},
             // The sect line over the hero is rebuilt too (tests/guild); the camp models are
             // built, not stand-ins: their reactions follow in tests/territory.
             Case{"guildCamp", {}},
             Case{"campVocation", {}},
             Case{"lingQiPoint", {"MingXingModel::updateLayerPlayerData"}},
             // The soul-line offers are built: their pages and red dots follow in tests/offers.
             Case{"hunRenDamage", {}},
             Case{"lingDunDamage", {}},
             Case{"hp", {}},
             Case{"noSuchProperty", {}},
         }) {
        change({{c.property, Value(2)}});
        EXPECT_EQ(calls(), c.calls) << c.property;
    }
    yunyingtimemodel::instance().setRunning(65, false);
    change({{"noBindYuanBao", Value(2)}});
    EXPECT_EQ(calls(), std::vector<std::string>{}) << "no lantern activity, no lantern data";
}

TEST_F(HeroPropFanout, AscensionAndSectRefreshTheRoleWindowOnlyWhileOpen) {
    change({{"zhuanshengLevel", Value(1)}});
    EXPECT_TRUE(UIManager::instance().find_window("zhuanshengcg")) << "the ascension window opens";
    UIManager::instance().registerWindow<CountingRoleWin>(RoleWinView::kWindowName, "common/standInWin");
    auto role = UIManager::instance().showWindowAs<CountingRoleWin>(RoleWinView::kWindowName);
    ASSERT_TRUE(role);
    change({{"zhuanshengLevel", Value(2)}, {"headTitle", Value(3)}, {"guildId", Value(9)}, {"level", Value(5)}});
    EXPECT_EQ(role->attributes, 3);
}

TEST_F(HeroPropFanout, TheInvestmentButtonComesOnceAndItsBubbleOnlyAtTheFeaturesLevel) {
    useShippedLayouts("res/ui/csd/tanchuang");
    openMainHud();
    ASSERT_TRUE(MainPanel::find());
    change({{"level", Value(1)}});
    ASSERT_FALSE(calls().empty()) << "the listener outlives the HUD's opening";
    yunyingtimemodel::instance().setRunning(18, true);
    touzimodel::instance().setOpenTouziLevel(20);
    change({{"level", Value(19)}});
    EXPECT_FALSE(touzimodel::instance().btn) << "below the plan's level";

    change({{"level", Value(25)}});  // the plan's feature level (177)
    ASSERT_TRUE(touzimodel::instance().btn);
    EXPECT_TRUE(touzimodel::instance().btn->getNoticeVisibleState());
    auto first = calls();
    EXPECT_EQ(std::vector<std::string>(first.begin(), first.begin() + 2),
              (std::vector<std::string>{"touzimodel::requestTouziData", kLevelEntries.front()}));
    EXPECT_EQ(tanchaung_win::instance().bubbleCount(), 1u) << "the investment bubble hangs from the plan's button";
    const auto button = touzimodel::instance().btn;

    change({{"level", Value(26)}});
    EXPECT_EQ(touzimodel::instance().btn, button) << "no second button";
    EXPECT_EQ(calls(), kLevelEntries) << "no second request";
    EXPECT_EQ(tanchaung_win::instance().bubbleCount(), 1u) << "no second bubble";

    // While the HUD already shows the key no button comes back: the step ends.
    touzimodel::instance().fini();
    change({{"level", Value(30)}});
    EXPECT_FALSE(touzimodel::instance().btn);
    EXPECT_EQ(calls()[1], kLevelEntries.front());

    // A plan first offered above the feature's level has no bubble.
    MainPanel::removeSecondRowMenu(OperationalActivitiesConfig::TOUZIJIHUA);
    change({{"level", Value(31)}});
    ASSERT_TRUE(touzimodel::instance().btn);
    EXPECT_EQ(calls()[1], kLevelEntries.front());
    // The first bubble still hangs on the first button, which this test holds.
    EXPECT_EQ(tanchaung_win::instance().bubbleCount(), 1u) << "no bubble above the feature's level";
}

}  // namespace
}  // namespace dragonsoultest
