// The recharge tiers, the pay road and the recharge window: the platform's
// default tiers, the large tiers, the server lists read piece by piece, the
// pay plan of each setting, and the window's cells, bonus marks and VIP area.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "gamecore/systems/recharge/model/RechargeTiers.h"
#include "gamecore/systems/recharge/view/RechargeWin.h"
#include "tests/shop/ShopTest.h"
#include "tests/support/ScriptedSdk.h"

namespace shoptest {
namespace {

using recharge::Inputs;
using recharge::PayContext;
using recharge::Tier;

// Tests the recharge in three layers: buildTiers turns Inputs into a list of tiers, planPayment
// turns one Tier and a PayContext into a plan, and RechargeWin shows the tiers and acts on a tap.
// The first two are called directly and need no fixture. A plan is read through four parts: a
// toast, a payment, the report flag and the GM lines. The window tests set the platform, the
// UpdateManager switches and the VIP model first, then call open() and read the widgets by name.
// They rely on ShopTest to put those shared singletons back.
std::vector<int> amounts(const recharge::TierList& list) {
    std::vector<int> out;
    for (const auto& t : list.tiers) out.push_back(t.amount);
    return out;
}
std::vector<std::string> shownPrices(const recharge::TierList& list) {
    std::vector<std::string> out;
    // A tier without a price gives "-", so the gap stays visible at its own place and the later
    // prices do not move up.
    for (const auto& t : list.tiers) out.push_back(t.showPrice.value_or("-"));
    return out;
}

// ---- the tiers ---------------------------------------------------------------------

TEST(RechargeTiers, AndroidWithoutParametersHasSixTiersForTenToSixHundredFortyEight) {
    Inputs in;
    in.android = true;
    const auto list = recharge::buildTiers(in);
    EXPECT_EQ(amounts(list), (std::vector<int>{100, 300, 980, 1980, 3280, 6480}));
    // Ten yuanbao cost one unit of the price: 980 is shown as "98".
    EXPECT_EQ(shownPrices(list), (std::vector<std::string>{"10", "30", "98", "198", "328", "648"}));
    for (const auto& t : list.tiers) EXPECT_EQ(t.sdkPrice, t.showPrice) << "the SDK prices are the shown ones";
    EXPECT_EQ(list.tiers.front().position, 1);
    EXPECT_EQ(list.tiers.back().position, 6);
    EXPECT_FALSE(list.icon.has_value());

    // The same inputs with only the platform changed, so the different first tier comes from the
    // platform alone.
    in.android = false;
    EXPECT_EQ(recharge::buildTiers(in).tiers.front().amount, 60) << "other platforms start at 60 for 6";
}

TEST(RechargeTiers, TheLargeTiersFollowTheSwitchesInOrder) {
    Inputs in;
    in.android = true;
    in.show2k = true;
    in.show10k = true;
    const auto list = recharge::buildTiers(in);
    // The six default tiers come first, then 2k, then 10k. Positions count from 1, so index 6 is
    // position 7 and index 7 is position 8.
    ASSERT_EQ(list.tiers.size(), 8u);
    EXPECT_EQ(list.tiers[6].amount, 20000);
    EXPECT_EQ(list.tiers[6].showPrice, "2000");
    EXPECT_EQ(list.tiers[7].amount, 100000);
    EXPECT_EQ(list.tiers[7].position, 8);
}

TEST(RechargeTiers, ServerListPiecesCountOnlyWhenTheyReadWhollyAsNumbers) {
    struct Case {
        const char* list;
        std::vector<int> whole;
    };
    // A bad piece is dropped and leaves no zero or gap behind. "12a" is not read as 12, a sign or
    // a leading blank spoils a piece, and 99999999999 is dropped for not fitting an int, not cut
    // to the largest one. An empty list gives no amounts.
    const Case cases[] = {
        {"100,x,300", {100, 300}},
        {"100,,300", {100, 300}},
        {"12a,7", {7}},
        {"-5,+5,5", {5}},
        {"2.5,3", {3}},
        {"99999999999,1", {1}},
        {" 4,4", {4}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(recharge::wholePieces(c.list), c.whole) << c.list;

    // A price needs digits on both sides of its single dot, so "1.2.3", ".5" and "5." are dropped.
    // The pieces stay text, which keeps "0.99" exact.
    EXPECT_EQ(recharge::pricePieces("0.99,6,1.2.3,.5,5.,x,30"), (std::vector<std::string>{"0.99", "6", "30"}));
    EXPECT_EQ(recharge::wholeNumber("3"), 3);
    EXPECT_FALSE(recharge::wholeNumber("3.0").has_value());
    EXPECT_FALSE(recharge::wholeNumber("3 ").has_value());
}

TEST(RechargeTiers, AnAmountListWithABadPieceGivesOnlyTheNumbers) {
    Inputs in;
    in.android = true;
    in.showKgrade = "100,x,300";
    const auto list = recharge::buildTiers(in);
    EXPECT_EQ(amounts(list), (std::vector<int>{100, 300}));
    // Prices are paired after the bad piece is gone: 300 stands third in the list but becomes the
    // second tier and takes the second default price, "30", not the third, "98".
    EXPECT_EQ(shownPrices(list), (std::vector<std::string>{"10", "30"})) << "the default prices stay";
}

TEST(RechargeTiers, TiersPastTheSdkPricesHaveNoPriceAndGiveAConfigurationError) {
    Inputs in;
    in.android = true;
    // Eight amounts against six SDK prices, so the tiers at positions 7 and 8 are left without
    // one.
    in.showKgrade = "100,300,980,1980,3280,6480,10000,20000";
    in.sdkPrice = "0.99,3,9.8,19.8,32.8,64.8";
    in.showIcon = "2";
    const auto list = recharge::buildTiers(in);
    ASSERT_EQ(list.tiers.size(), 8u);
    EXPECT_EQ(list.tiers[0].sdkPrice, "0.99") << "a price keeps its fraction";
    EXPECT_EQ(list.icon, 2);
    PayContext phone;
    phone.phone = true;
    // Indexes 6 and 7 are the two tiers without an SDK price. The plan stops at the toast, so
    // neither a payment nor a report goes out for a tier whose price is unknown.
    for (int i = 6; i < 8; ++i) {
        const auto plan = recharge::planPayment(list.tiers[static_cast<std::size_t>(i)], phone);
        EXPECT_EQ(plan.toast, recharge::kConfigError) << "tier " << i + 1;
        EXPECT_FALSE(plan.payment.has_value());
        EXPECT_FALSE(plan.report);
    }
    const auto first = recharge::planPayment(list.tiers[0], phone);
    ASSERT_TRUE(first.payment.has_value());
    // The price passed to the platform is the tier's SDK price. The argument is a text built from
    // its amount, here 100.
    EXPECT_EQ(first.payment->price, "0.99");
    EXPECT_EQ(first.payment->argument, "购买100元宝");
}

TEST(RechargeTiers, AnIconNumberThatIsNotWholeIsDropped) {
    Inputs in;
    // The number becomes part of a picture path, as 2 does in money2.png, so text that is not
    // wholly a number gives no icon at all.
    in.showIcon = "1/../../x";
    EXPECT_FALSE(recharge::buildTiers(in).icon.has_value());
    in.showIcon = "2.5";
    EXPECT_FALSE(recharge::buildTiers(in).icon.has_value());
    EXPECT_EQ(recharge::priceIcon(2), "ui/recharge/money2.png");
}

TEST(RechargeTiers, TierPictures) {
    // Position 5 shares the picture of 4, and positions past 6 stay at the picture of 6, so longer
    // tier lists still get a picture.
    const std::map<int, std::string> expected = {{1, "ui/recharge/yuanbao_1.png"}, {4, "ui/recharge/yuanbao_4.png"},
                                                 {5, "ui/recharge/yuanbao_4.png"}, {6, "ui/recharge/yuanbao_6.png"},
                                                 {9, "ui/recharge/yuanbao_6.png"}};
    for (const auto& [position, path] : expected) EXPECT_EQ(recharge::tierPicture(position), path) << position;
}

// ---- the pay road ------------------------------------------------------------------

Tier tier(int position, int amount, const char* price) {
    // Builds a tier by hand, without buildTiers. The shown and the SDK price get the same text, as
    // in the default Android tiers.
    Tier t;
    t.position = position;
    t.amount = amount;
    t.showPrice = price;
    t.sdkPrice = price;
    return t;
}

TEST(RechargePay, ClosedRechargeOnAPhoneShowsTheNoticeAndNeitherPaysNorReports) {
    PayContext c;
    c.phone = true;
    // The switch wins over a tier that could otherwise be paid for: the toast is the only part of
    // the plan that is filled.
    c.closeRecharge = true;
    const auto plan = recharge::planPayment(tier(1, 100, "10"), c);
    EXPECT_EQ(plan.toast, recharge::kRechargeClosed);
    EXPECT_FALSE(plan.payment.has_value());
    EXPECT_FALSE(plan.report);
    EXPECT_TRUE(plan.gmLines.empty());
}

TEST(RechargePay, TheAppleChannelBuildPaysOnlyForAnAmountInItsTableButReportsEveryClick) {
    PayContext c;
    c.phone = true;
    c.apple = true;
    c.platFlag = "brisel";
    c.defaultProductId = "prod.default";
    // The table tells three cases apart: 100 has its own product id, 300 is listed without one,
    // and 980 is not listed. The context holds only a pointer to it, so the table must live as
    // long as the plans are made.
    const std::map<int, std::optional<std::string>> table = {{100, "prod.100"}, {300, std::nullopt}};
    c.brisel = &table;

    // Payment and report are decided separately here. The click on 980 is reported although
    // nothing is paid, and no toast explains it.
    auto plan = recharge::planPayment(tier(3, 980, "98"), c);
    EXPECT_FALSE(plan.payment.has_value()) << "no entry for 980";
    EXPECT_TRUE(plan.report);
    EXPECT_FALSE(plan.toast.has_value());

    plan = recharge::planPayment(tier(1, 100, "10"), c);
    ASSERT_TRUE(plan.payment.has_value());
    EXPECT_EQ(plan.payment->argument, "prod.100");
    plan = recharge::planPayment(tier(2, 300, "30"), c);
    ASSERT_TRUE(plan.payment.has_value());
    EXPECT_EQ(plan.payment->argument, "prod.default") << "an entry without a product id takes the default";

    // A null table is allowed and acts as one without entries: even 100, payable a moment ago,
    // gives no payment, while the click is still reported.
    c.brisel = nullptr;
    plan = recharge::planPayment(tier(1, 100, "10"), c);
    EXPECT_FALSE(plan.payment.has_value()) << "a build without a table pays for nothing";
    EXPECT_TRUE(plan.report);
}

TEST(RechargePay, TheTolvinOrderIdKeepsItsSixParts) {
    PayContext c;
    c.phone = true;
    c.platFlag = "tolvin";
    c.platId = 3;
    c.ditchId = 7;
    c.serverId = "s12";
    c.heroId = 4242;
    c.clockSeconds = 1700000000;
    const auto plan = recharge::planPayment(tier(2, 300, "30"), c);
    ASSERT_TRUE(plan.payment.has_value());
    // The parts are platform id, ditch id, server id, hero id, tier position and clock seconds,
    // joined by dashes. The 2 is the position of the tier, not its amount of 300. The test values
    // all differ, so two swapped parts would show.
    EXPECT_EQ(plan.payment->argument, "3-7-s12-4242-2-1700000000");
    EXPECT_EQ(plan.payment->position, 2);
    EXPECT_TRUE(plan.report);
}

TEST(RechargePay, TheDesktopTopsUpThroughGmLinesOnlyInTheDebugBuild) {
    // The two rounds are a device that is not a phone and a phone build with noplatform set. Both
    // must take the same road.
    for (const bool noplatform : {false, true}) {
        PayContext c;
        c.phone = noplatform;
        c.noplatform = noplatform;
        c.developerBuild = false;
        auto plan = recharge::planPayment(tier(1, 100, "10"), c);
        EXPECT_EQ(plan.toast, recharge::kRechargeClosed) << noplatform;
        EXPECT_TRUE(plan.gmLines.empty()) << "a release build never sends GM commands";
        EXPECT_FALSE(plan.payment.has_value());

        // Only this flag changes between the two plans, so it alone decides between the closed
        // notice and the GM lines.
        c.developerBuild = true;
        plan = recharge::planPayment(tier(1, 100, "10"), c);
        EXPECT_FALSE(plan.toast.has_value());
        // Both lines carry the tier's amount, and their order is part of the expectation.
        EXPECT_EQ(plan.gmLines, (std::vector<std::string>{"@addmoney 3 100", "@recharge 100"}));
        EXPECT_FALSE(plan.report);
    }
}

// ---- the window --------------------------------------------------------------------

class RechargeWinTest : public ShopTest {
protected:
    std::shared_ptr<RechargeWin> open() {
        // Puts away a window left from an earlier open(), so that a test can change the models and
        // open again to see the new state.
        UIManager::instance().hide_window(RechargeWin::kWindowName, true);
        return UIManager::instance().showWindowAs<RechargeWin>(RechargeWin::kWindowName);
    }
    static std::string cellText(const RechargeWin::Item& item, const std::string& name) {
        auto t = engine::seekWidgetByName<engine::Text>(item.view.get(), name);
        // A missing widget gives a marker text, which fails the comparison with the widget's name
        // instead of reading through a null pointer.
        return t ? t->getString() : "<no " + name + ">";
    }
};

TEST_F(RechargeWinTest, TheCellsShowTheTiersThreeToALine) {
    // Set before open(), because the tiers depend on the platform: the first cell would otherwise
    // show 60, not 100.
    engineHelper::setTargetPlatform(TargetPlatform::Android);
    UpdateManager::instance().show_1kgrade = true;
    auto win = open();
    ASSERT_NE(win, nullptr);
    // Six default tiers and the 1k tier, which is the 10000 in the last cell.
    ASSERT_EQ(win->items().size(), 7u);
    EXPECT_EQ(cellText(*win->items()[0], "Text_amount"), "100元宝");
    EXPECT_EQ(cellText(*win->items()[0], "Text_price"), "10");
    EXPECT_EQ(cellText(*win->items()[6], "Text_amount"), "10000元宝");
    auto list = widget<engine::ListView>(*win, "ListView_tiers");
    // The list holds lines, not cells: seven tiers make two full lines and one with a single cell.
    EXPECT_EQ(list->getItems().size(), 3u) << "3 + 3 + 1";
}

TEST_F(RechargeWinTest, BonusMarksShowOnlyForTiersStillOffered) {
    // Bonuses are matched to cells by amount, not by order: the first entry, for 300, marks the
    // second cell. Its 30 is the number shown, and the 0 that ends the entry for 980 hides that
    // mark.
    VIPModel::instance().setRechargeData(std::vector<VIPModel::RechargeBonus>{{300, 30, 5}, {980, 98, 0}});
    auto win = open();
    ASSERT_NE(win, nullptr);
    const auto& items = win->items();
    ASSERT_GE(items.size(), 3u);
    EXPECT_FALSE(items[0]->bonusBadge->isVisible());
    EXPECT_TRUE(items[1]->bonusBadge->isVisible());
    EXPECT_EQ(items[1]->bonus->getString(), "30");
    EXPECT_FALSE(items[2]->bonusBadge->isVisible()) << "its offer has run out";
}

TEST_F(RechargeWinTest, TheVipAreaShowsProgressTowardsTheNextLevel) {
    VIPModel::instance().setVIPLevel(2);
    VIPModel::instance().setRechargeTotal(490);
    auto win = open();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(text(*win, "Text_vipExp"), "490/980");
    // 490 of the 980 needed for the next level is half the bar.
    EXPECT_FLOAT_EQ(widget<engine::LoadingBar>(*win, "LoadingBar_vip")->getPercent(), 50.0f);
    EXPECT_TRUE(widget(*win, "Image_nextVipIcon")->isVisible());

    VIPModel::instance().setVIPLevel(VIPModel::MAX_LV);
    VIPModel::instance().setRechargeTotal(150000);
    // Redraws the window that is already open from the changed model, without opening it again.
    win->updateVIPState();
    EXPECT_EQ(text(*win, "Text_vipExp"), "150000/150000");
    EXPECT_EQ(text(*win, "Text_vipHint"), "当前至尊等级已达到最高");
    // At MAX_LV there is no next level, so its icon goes and the hint changes.
    EXPECT_FALSE(widget(*win, "Image_nextVipIcon")->isVisible());
}

// The recharged total comes from the VIP state (80, 1); a state too short for
// its field fails alone with the dispatcher's banner and the total stays.
TEST_F(RechargeWinTest, TheVipStateGivesTheBarItsTotal) {
    hero->setVIP(2);
    // The body is a single 32-bit total. The level comes from the hero, and the hint shows what is
    // left: 980 - 490 = 490.
    deliver(80, 1, Body().i32(490).bytes());
    auto win = open();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(text(*win, "Text_vipExp"), "490/980");
    EXPECT_EQ(text(*win, "Text_vipHint"), "再充值490元宝即可成为至尊Ⅲ");

    // Two bytes cannot fill the 32-bit field, so the read fails before the total is touched.
    deliver(80, 1, {0x01, 0x02});
    EXPECT_EQ(errorBanners(80), 1u);
    win = open();
    EXPECT_EQ(text(*win, "Text_vipExp"), "490/980") << "the short state changed nothing";
    // A negative total reads as 0, so the bar and its text never go below the start.
    deliver(80, 1, Body().i32(-7).bytes());
    win = open();
    EXPECT_EQ(text(*win, "Text_vipExp"), "0/980");
}

TEST_F(RechargeWinTest, ANextLevelNeedingNothingShowsAFullBar) {
    // Each level needs 0 here, so the share would be 0 divided by 0. The bar has to show full
    // instead.
    VIPModel::instance().setVIPLevelConfig({{0}, {0}, {0}});
    VIPModel::instance().setVIPLevel(0);
    VIPModel::instance().setRechargeTotal(0);
    auto win = open();
    ASSERT_NE(win, nullptr);
    EXPECT_FLOAT_EQ(widget<engine::LoadingBar>(*win, "LoadingBar_vip")->getPercent(), 100.0f);
    EXPECT_EQ(text(*win, "Text_vipExp"), "0/0");

    // The table has three entries, so level 5 has no row to look up and must not be read out of
    // range.
    VIPModel::instance().setVIPLevel(5);
    win->updateVIPState();
    EXPECT_FLOAT_EQ(widget<engine::LoadingBar>(*win, "LoadingBar_vip")->getPercent(), 100.0f)
        << "a level past the table needs nothing";
}

TEST_F(RechargeWinTest, ATapOnATierOfTheDebugDesktopBuildSendsTheTopUpLines) {
#ifdef NDEBUG
    // With NDEBUG the plan gives the closed notice and no GM lines, so there would be nothing to
    // find below.
    GTEST_SKIP() << "the developer top-up exists only in the debug build";
#endif
    auto win = open();
    ASSERT_NE(win, nullptr);
    ASSERT_FALSE(win->items().empty());
    // Forgets the frames sent while the window opened, so that the count below covers the tap
    // alone.
    forget();
    testsupport::tap(*win->items()[1]->view);
    const auto lines = sentOf(9, 1);
    ASSERT_EQ(lines.size(), 2u);
    // The body is searched for the line, not compared as a whole, so other bytes around the text
    // do not matter.
    EXPECT_NE(std::string(lines[0].body.begin(), lines[0].body.end()).find("@addmoney 3 300"), std::string::npos);
    EXPECT_NE(std::string(lines[1].body.begin(), lines[1].body.end()).find("@recharge 300"), std::string::npos);
}

TEST_F(RechargeWinTest, AClosedRechargeOnAPhoneShowsTheNoticeAndNothingGoesToThePlatform) {
    engineHelper::setTargetPlatform(TargetPlatform::Android);
    // The scripted SDK records the platform calls, so an empty record proves that no payment was
    // started.
    testsupport::ScriptedSdk::install();
    UpdateManager::instance().close_recharge = true;
    auto win = open();
    ASSERT_NE(win, nullptr);
    forget();
    // payFor takes the tier's position, counted from 1: the call recorded below is for 100
    // yuanbao, the first Android tier, not for 300.
    win->payFor(1);
    EXPECT_TRUE(noticed(recharge::kRechargeClosed));
    EXPECT_TRUE(testsupport::ScriptedSdk::installedCalls().empty());
    EXPECT_TRUE(sentOf(9, 1).empty());

    // The same window pays now, so the switch is read at the payment and not when the window
    // opens.
    UpdateManager::instance().close_recharge = false;
    win->payFor(1);
    ASSERT_EQ(testsupport::ScriptedSdk::installedCalls().size(), 1u);
    // rfind from position 0 returns 0 only when the text starts with the prefix. The later
    // arguments are left open.
    EXPECT_EQ(testsupport::ScriptedSdk::installedCalls()[0].rfind("YRPay(100,10,", 0), 0u)
        << testsupport::ScriptedSdk::installedCalls()[0];
}

}  // namespace
}  // namespace shoptest
