// The shop table, the mall model's jump, requests and replies, and the mall
// window, over the shipped GameStore: row 1 "热销" (six goods, one of them
// the never-listed 42202), rows 2 and 3 under top tab 1, the bound-yuanbao
// row 4, the gift row 5 under top tab 3 and four exchanges under top tab 4.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "gamecore/systems/mall/model/MallModel.h"
#include "gamecore/systems/mall/view/DrugBuyWin.h"
#include "gamecore/systems/mall/view/InputBuyNumWin.h"
#include "gamecore/systems/mall/view/MallGetLoad.h"
#include "gamecore/systems/mall/view/MallWin.h"
#include "engine/ui/ListView.h"
#include "outside/UpStepWin.h"
#include "outside/YaoShouLieShaWin.h"
#include "tests/shop/ShopTest.h"
#include "tests/support/MallShown.h"
#include "tests/support/StandInNotes.h"

namespace shoptest {
namespace {

// Goods 1001 of row 1, at 20 yuanbao and without a purchase limit.
constexpr int kTrumpet = 43001;
constexpr int kStone = 39001;  // in rows 2 and 3 (yuanbao) and row 4 (bound yuanbao)

// Fixture for the mall tests, which open the window through the model's jump, answer as the server
// on system 12 and read the sent frames back. The expected figures rest on the hero ShopTest
// supplies: level 30, 888 yuanbao and 100 bound yuanbao.
class MallTest : public ShopTest {
protected:
    static MallModel& model() { return MallModel::instance(); }
    // Opens by the model's jump and not by showing the window directly, so the choice of tab,
    // sub-tab and cell is exercised too. The result is null when no mall window is up.
    std::shared_ptr<MallWin> open(int tab, std::optional<int> item = std::nullopt, std::optional<int> sub = std::nullopt) {
        model().openWin(tab, item, sub);
        return std::dynamic_pointer_cast<MallWin>(UIManager::instance().find_window(MallWin::kWindowName));
    }
    // The label ids of the bought-count requests sent since the last forget().
    std::vector<int> countRequests() {
        std::vector<int> out;
        // The label id is read back as a signed byte, the width it is sent in. That width is also
        // why the table keeps at most 127 rows.
        for (const auto& f : sentOf(12, 11)) out.push_back(static_cast<std::int8_t>(f.body.at(0)));
        return out;
    }
    // The reply is a record count followed by pairs of goods id and bought number. An empty list
    // still sends the count, 0.
    void boughtCounts(const std::vector<std::pair<int, int>>& records) {
        Body b;
        b.i32(static_cast<std::int32_t>(records.size()));
        for (const auto& [id, n] : records) b.i32(id).i32(n);
        deliver(12, 11, b);
    }
    // The reply names no purchased number, so the window has to work out the cost from the count
    // it shows.
    void buyResult(int success, int tab = 1, int id = 1001) { deliver(12, 1, Body().i8(success).i8(tab).i32(id)); }
};

// ---- the table --------------------------------------------------------------------

TEST_F(MallTest, ThePriceLookupPrefersTheAskedMoneyTypeElseTheLastRowSellingTheItem) {
    struct Case {
        const char* what;
        int item;
        int moneyType;
        int price;
        std::optional<int> goods;
        std::optional<int> label;
    };
    // The stone shows both rules. Asked for yuanbao, the search takes row 2 at 30 and not row 3.
    // Asked for renown, which no row takes, it ends on the last seller, row 4, at 40 bound
    // yuanbao. The price found may therefore be in another currency than the one asked for.
    const Case cases[] = {
        {"the first row priced in yuanbao", kStone, 3, 30, 1101, 2},
        {"the bound-yuanbao row", kStone, 2, 40, 2002, 4},
        {"no row in renown: the last that sells it", kStone, 7, 40, 2002, 4},
        {"an unsold item answers 10 alone", 12345, 3, 10, std::nullopt, std::nullopt},
        {"items the window never lists are still priced", 42202, 3, 30, 1005, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto found = MallConfig::getItemByMoneyType(c.item, c.moneyType);
        EXPECT_EQ(found.price, c.price);
        EXPECT_EQ(found.goodsId, c.goods);
        EXPECT_EQ(found.labelId, c.label);
    }
}

TEST_F(MallTest, GetItemInfoKeepsTheGoodsRowAndAnUnsoldItemClearsIt) {
    // The lookup has a side effect: it keeps the goods row found as curBuyItem, and the
    // bought-count reply later works out a remaining number from it.
    const auto info = model().getItemInfo(kTrumpet, 5, 3);
    EXPECT_EQ(info.price, 20);
    EXPECT_EQ(info.goodsId, 1001);
    ASSERT_TRUE(model().curBuyItem());
    EXPECT_EQ(model().curBuyItem()->itemId, kTrumpet);
    // The unsold item answers the fallback price of 10 and clears the kept row, so the trumpet's
    // row does not linger as the current purchase.
    EXPECT_EQ(model().getItemInfo(12345, 1, 3).price, 10);
    EXPECT_FALSE(model().curBuyItem());
}

TEST_F(MallTest, RowsAreLabelledInTableOrderAndAtMost127AreKept) {
    const auto tab1 = MallConfig::getSubTypes(1);
    // A label id is the row's position in the whole table counted from 1, not its position within
    // a top tab. Tab 4 therefore starts at 6, after the three rows of tab 1 and one each of tabs 2
    // and 3.
    EXPECT_EQ(tab1.labelIds, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(MallConfig::getSubTypes(4).labelIds, (std::vector<int>{6, 7, 8, 9}));
    EXPECT_EQ(MallConfig::getStoreTypeName(4), "绑元");
    // Counts the goods in the table, 42202 included. The window lists five of these six.
    EXPECT_EQ(MallConfig::getOneTypeItemNum(1), 6);
    EXPECT_EQ(MallConfig::getItems(200), nullptr);

    std::string rows = "[";
    for (int i = 1; i <= 130; ++i) {
        // The goods id equals the row number, so the goods id a lookup answers tells which row it
        // came from.
        rows += (i > 1 ? "," : "") + std::string(R"({"name":"r","subType":1,"items":[{"id":)") + std::to_string(i) +
                R"(,"itemId":43001,"price":[{"type":3,"price":1}]}]})";
    }
    useTestTables(MallConfig::kPath, rows + "]");
    MallConfig::reload();
    EXPECT_EQ(MallConfig::getGameStoreConfig().size(), 127u) << "a signed 8-bit label names no 128th row";
    // No row is priced in type 7, so the lookup falls back to the last row selling the item. Goods
    // 127 shows that rows 128 to 130 were dropped and not merely hidden.
    EXPECT_EQ(MallConfig::getItemByMoneyType(43001, 7).goodsId, 127);
}

TEST_F(MallTest, TheBalanceOfEachPriceType) {
    hero->purse().setRenown(70);
    // Types 1 and 3 both read the unbound yuanbao, 2 the bound and 7 the renown.
    EXPECT_EQ(MallModel::getMoneyType(1), 888);
    EXPECT_EQ(MallModel::getMoneyType(3), 888);
    EXPECT_EQ(MallModel::getMoneyType(2), 100);
    EXPECT_EQ(MallModel::getMoneyType(7), 70);
    // Other types answer nullopt and not 0, which keeps an unknown currency apart from an empty
    // purse.
    for (int none : {0, 4, 8}) EXPECT_EQ(MallModel::getMoneyType(none), std::nullopt) << none;
}

// ---- the jump and the window ----------------------------------------------------------

TEST_F(MallTest, AJumpWithAnItemOpensTheLastSubTabSellingItAndAsksForItsCounts) {
    // Rows 2 and 3 of tab 1 both sell the stone, and the jump settles on the later one.
    auto win = open(1, kStone);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(testsupport::listedSubTab(*win), 3);
    EXPECT_EQ(win->selectSubTabIndex(), 3);
    EXPECT_EQ(countRequests(), (std::vector<int>{1, 3})) << "the new window's own tab 1, then the jump's sub-tab";
    ASSERT_GT(win->selectedCell(), 0);
    // Cells count from 1 and the goods list from 0, hence the minus one. The assertion above keeps
    // the index from wrapping when no cell is selected.
    EXPECT_EQ(win->listedGoods()[static_cast<std::size_t>(win->selectedCell() - 1)].itemId, kStone);

    forget();
    open(1, kStone);
    EXPECT_EQ(countRequests(), (std::vector<int>{3})) << "the shown tab is built and asked for again";
    forget();
    // Nothing in tab 1 sells 12345, so the jump falls back to the given sub-tab 2 and selects its
    // first cell.
    open(1, 12345, 2);
    EXPECT_EQ(testsupport::listedSubTab(*win), 2) << "an item the tab does not sell: the sub-tab asked for";
    EXPECT_EQ(win->selectedCell(), 1);
}

TEST_F(MallTest, TheListShowsTheGoodsOfTheHerosLevelTwoALineAndNeverTheHiddenItems) {
    auto win = open(1);
    ASSERT_NE(win, nullptr);
    ASSERT_EQ(win->listedGoods().size(), 5u) << "six goods less 42202";
    for (const auto& g : win->listedGoods()) EXPECT_NE(g.itemId, 42202);
    // Cells come in pairs, one pair a line: five goods take three lines and six cells, and the
    // sixth stays hidden.
    ASSERT_NE(win->cellView(6), nullptr);
    EXPECT_TRUE(win->cellView(5)->isVisible());
    EXPECT_FALSE(win->cellView(6)->isVisible()) << "the cell after an odd count is hidden";
    EXPECT_EQ(widget<engine::ListView>(*win, "goodsList")->getItems().size(), 3u);

    win->changeType(3);
    for (const auto& g : win->listedGoods()) EXPECT_NE(g.itemId, 42203);
    EXPECT_EQ(win->listedGoods().size(), 2u) << "the gift above the hero's level 30 and 42203 are left out";
    hero->setLevel(40);
    // The level filter is applied when the sub-tab is built, so the sub-tab is chosen again after
    // the level has changed.
    win->changeType(3);
    EXPECT_EQ(win->listedGoods().size(), 3u);
}

TEST_F(MallTest, TheWaysToGetButtonShowsOnlyOnTheThreeCurrencySubTabs) {
    auto win = open(1);
    // Pairs of top tab and sub-tab position within it. The loops below visit every sub-tab, so the
    // button is also checked to be hidden on all the others.
    const std::pair<int, int> offered[] = {{2, 1}, {4, 1}, {4, 2}};
    for (int tab = 1; tab <= 4; ++tab) {
        win->openByTag(tab);
        const int rows = static_cast<int>(MallConfig::getSubTypes(tab).rows.size());
        for (int k = 1; k <= rows; ++k) {
            win->changeType(k);
            const bool want = std::find(std::begin(offered), std::end(offered), std::pair{tab, k}) != std::end(offered);
            EXPECT_EQ(widget(*win, "getBtn")->isVisible(), want) << tab << "/" << k;
        }
    }
    // No item is given here, so the third argument alone picks the sub-tab.
    win->openByTag(4, std::nullopt, 2);
    tap(*win, "getBtn");
    auto ways = std::dynamic_pointer_cast<MallGetLoad>(UIManager::instance().find_window(MallGetLoad::kWindowName));
    ASSERT_NE(ways, nullptr);
    EXPECT_EQ(ways->list()->getItems().size(), 3u) << "the war-merit row: 跨服竞技, 六界轮回, 每日活动";
}

TEST_F(MallTest, TopTabThreeShowsTheAdvertInsteadOfSubTabButtons) {
    auto win = open(3);
    EXPECT_EQ(win->subTabButtonCount(), 0u);
    EXPECT_TRUE(widget(*win, "advertImage")->isVisible());
    EXPECT_FALSE(widget(*win, "subTabList")->isVisible());
    // Answers the label id, 5 for the single gift row, and not the position within the tab that
    // changeType takes. In tab 1 the two happen to be equal.
    EXPECT_EQ(win->selectSubTabIndex(), 5);
    tap(*win, "mallType_1");
    EXPECT_EQ(win->subTabButtonCount(), 3u);
    EXPECT_FALSE(widget(*win, "advertImage")->isVisible());
}

TEST_F(MallTest, BuyingSendsTheShownRowTheGoodsAndTheCountAndACountOfZeroNothing) {
    auto win = open(1);
    forget();
    // The count starts at 1, so two taps make 3, and 3 at 20 each cost 60.
    tap(*win, "addBtn");
    tap(*win, "addBtn");
    EXPECT_EQ(text(*win, "num"), "3");
    EXPECT_EQ(text(*win, "consumeNum"), "60");
    tap(*win, "buyBtn");
    EXPECT_EQ(sentOf(12, 1), (std::vector<SentFrame>{{12, 1, Body().i8(1).i32(1001).i32(3)}}));

    forget();
    // Three taps bring the count from 3 down to 0. The fourth shows that it stops there.
    for (int i = 0; i < 4; ++i) tap(*win, "minusBtn");
    EXPECT_EQ(text(*win, "num"), "0") << "not below 0";
    tap(*win, "buyBtn");
    EXPECT_TRUE(noticed(MallWin::kNoCount));
    EXPECT_TRUE(sentOf(12, 1).empty());
}

// The quick-buy of a feature short of an item: the count it is short of, in
// the row that sells the item (bound yuanbao first), bought through the mall.
TEST_F(MallTest, TheQuickBuyOffersTheMissingCountAndBuysItThroughTheMall) {
    DrugBuyWin::showByItem(kStone, 3);
    auto win = std::dynamic_pointer_cast<DrugBuyWin>(UIManager::instance().find_window(DrugBuyWin::kWindowName));
    ASSERT_NE(win, nullptr);
    // The bound-yuanbao row 4 sells the stone as goods 2002 at 40.
    const auto goods = MallConfig::getItemByMoneyType(kStone, 2);
    EXPECT_EQ(goods.labelId, 4) << "the bound-yuanbao row";
    EXPECT_EQ(goods.goodsId, 2002);
    // The offer starts from the missing count, 3 at 40 each, and not from 1 as the mall window
    // does.
    EXPECT_EQ(text(*win, "num"), "3");
    EXPECT_EQ(text(*win, "price"), "40");
    EXPECT_EQ(text(*win, "consumeNum"), "120");
    EXPECT_EQ(text(*win, "itemName"), "中级强化石");
    tap(*win, "addBtn");
    EXPECT_EQ(text(*win, "consumeNum"), "160");
    // Five taps from 4 stop at 1. The mall window lets its count reach 0 and refuses the purchase,
    // while this one keeps it at one or more.
    for (int i = 0; i < 5; ++i) tap(*win, "minusBtn");
    EXPECT_EQ(text(*win, "num"), "1") << "at least one";
    tap(*win, "addBtn");
    forget();
    tap(*win, "buyBtn");
    EXPECT_EQ(sentOf(12, 1), (std::vector<SentFrame>{{12, 1, Body().i8(4).i32(2002).i32(2)}}));
    // No reply has been delivered yet, so it is sending the request that closes the offer, not its
    // success.
    EXPECT_FALSE(UIManager::instance().find_window(DrugBuyWin::kWindowName)) << "the offer closes with the purchase";

    // With no row to buy from, showByItem gives a notice and opens no window.
    DrugBuyWin::showByItem(50211, 2);
    EXPECT_FALSE(UIManager::instance().find_window(DrugBuyWin::kWindowName));
    EXPECT_TRUE(noticed(DrugBuyWin::kNotSold)) << "an item the mall does not sell";
}

TEST_F(MallTest, ASuccessfulReplyLowersTheBalanceAndTellsTheOtherWindows) {
    auto win = open(1);
    auto upstep = UIManager::instance().showWindowAs<UpStepWin>(UpStepWin::kWindowName);
    ASSERT_TRUE(upstep);
    testsupport::StandInNotes notes;
    int notices = 0;
    auto listener = CustomEventHelper::listenEvent(CustomEvent::BuyItemNotice, [&](engine::EventCustom*) { ++notices; });
    // Raises the count to 2, which the expected balance depends on: a success takes off the shown
    // count times the price, 40 here.
    tap(*win, "addBtn");
    // The failure goes first, while nothing has been announced. The later checks for exactly one
    // notice and one call then show that the success alone caused them.
    buyResult(0);
    EXPECT_EQ(text(*win, "ownMoney"), "888") << "a failed purchase changes nothing";
    EXPECT_EQ(notices, 0);
    EXPECT_EQ(notes.calls("UpStepWin::updateTotalMoneyData"), 0u);
    buyResult(1, 1, 1001);
    EXPECT_EQ(text(*win, "ownMoney"), "848") << "888 less 2 x 20";
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(notes.calls("UpStepWin::updateTotalMoneyData"), 1u);
    EXPECT_EQ(notes.last("UpStepWin::updateTotalMoneyData"), "UpStepWin::updateTotalMoneyData 1 1001");
    hero->purse().setNoBindYuanBao(848);
    model().updateMoney();
    EXPECT_EQ(text(*win, "ownMoney"), "848") << "the hero's balance, read again";
}

TEST_F(MallTest, RemainingPurchasesFollowTheBoughtCountsByGoodsId) {
    auto win = open(1);
    win->setSelectState(3);  // 初级强化石, a limit of 20
    EXPECT_TRUE(widget(*win, "curPricePanel")->isVisible());
    // Before any bought-count reply the whole limit counts as remaining.
    EXPECT_EQ(win->curItemMaxNum(), 20);
    // Records are matched by goods id and not by order. The 20 bought of 1003 use up its limit of
    // 20 and leave 0.
    boughtCounts({{1003, 20}, {1001, 3}});
    EXPECT_EQ(win->curItemMaxNum(), 0);
    EXPECT_EQ(text(*win, "leftBuyCount"), "0");
    tap(*win, "showNumBtn");
    auto pad = std::dynamic_pointer_cast<InputBuyNumWin>(UIManager::instance().find_window(InputBuyNumWin::kWindowName));
    ASSERT_NE(pad, nullptr);
    pad->onDigit(4);
    // The pad is held to the remaining number, so the 4 becomes 0.
    EXPECT_EQ(text(*win, "num"), "0") << "a used-up limit: the pad only gives 0";
    // The plus button does not look at the remaining number. The count goes to 1 and the request
    // is sent although the limit is used up.
    tap(*win, "addBtn");
    forget();
    tap(*win, "buyBtn");
    EXPECT_EQ(sentOf(12, 1).size(), 1u) << "plus is not capped: the server answers";

    win->setSelectState(1);  // 喇叭, no limit; its record says 3 bought
    EXPECT_FALSE(widget(*win, "curPricePanel")->isVisible());
    // Goods without a limit answer nullopt, while 0 means a limit that is used up. Code reading
    // the maximum has to keep the two apart.
    EXPECT_EQ(win->curItemMaxNum(), std::nullopt) << "goods without a limit keep no maximum";
    boughtCounts({{1001, 9}});
    EXPECT_EQ(win->curItemMaxNum(), std::nullopt);
    boughtCounts({{4001, 9}});
    EXPECT_EQ(win->curItemMaxNum(), std::nullopt) << "another row's counts change nothing";
}

TEST_F(MallTest, APurchaseLeavesTheRemainingToTheServersBoughtCounts) {
    auto win = open(1);
    win->setSelectState(3);  // 初级强化石, a limit of 20, 10 each
    tap(*win, "showNumBtn");
    auto pad = std::dynamic_pointer_cast<InputBuyNumWin>(UIManager::instance().find_window(InputBuyNumWin::kWindowName));
    ASSERT_NE(pad, nullptr);
    // Digits are appended, so 1 and then 5 make 15, which is within the limit of 20.
    pad->onDigit(1);
    pad->onDigit(5);
    tap(*pad, "ok_btn");
    ASSERT_EQ(text(*win, "num"), "15");
    // 15 at 10 each take 150 off 888. The remaining number stays at 20 because the window does not
    // count its own purchases. It waits for message 11, whose 15 bought then leave 5.
    buyResult(1, 1, 1003);
    EXPECT_EQ(text(*win, "ownMoney"), "738") << "only the balance drops";
    EXPECT_EQ(text(*win, "leftBuyCount"), "20");
    EXPECT_EQ(win->curItemMaxNum(), 20);
    EXPECT_EQ(text(*win, "num"), "15");
    EXPECT_EQ(text(*win, "consumeNum"), "150");
    forget();
    tap(*win, "buyBtn");
    EXPECT_EQ(sentOf(12, 1).size(), 1u) << "the server decides the limit";
    boughtCounts({{1003, 15}});
    EXPECT_EQ(text(*win, "leftBuyCount"), "5") << "the server's counts";
    EXPECT_EQ(win->curItemMaxNum(), 5);
    EXPECT_EQ(text(*win, "num"), "15") << "the count stays as the player set it";
}

TEST_F(MallTest, TheBoughtCountsGiveTheDemonHuntWindowTheRemainingOfTheLookedUpGoods) {
    auto hunt = UIManager::instance().showWindowAs<YaoShouLieShaWin>(YaoShouLieShaWin::kWindowName);
    testsupport::StandInNotes notes;
    // This lookup has to come first, since the kept goods row is what the next reply is measured
    // against: a limit of 20 less 6 bought gives 14.
    model().getItemInfo(39000, 1, 3);  // goods 1003, a limit of 20
    boughtCounts({{1003, 6}});
    // The flag decides which of the window's two update methods the counts go to. With it set, the
    // successful purchase is passed on as well.
    hunt->lookZhenyao = true;
    boughtCounts({});
    buyResult(1);
    // The calls are compared as a list, so their order and the absence of further ones are checked
    // along with the values.
    EXPECT_EQ(notes.of("YaoShouLieShaWin"),
              (std::vector<std::string>{"YaoShouLieShaWin::updateFengmolingpai 14",
                                        "YaoShouLieShaWin::updateZhenyaolingpai 0", "YaoShouLieShaWin::buyZhenyaoOk"}));
}

TEST_F(MallTest, ABoughtCountReplyNamingMoreRecordsThanItHoldsIsAnError) {
    auto win = open(1);
    // The body claims 100000000 records and holds the 8 bytes of one. The count has to be checked
    // against what the body contains before it is trusted for reading, and the whole message ends
    // in a single error banner.
    deliver(12, 11, Body().i32(100000000).i32(1001).i32(1));
    EXPECT_EQ(errorBanners(12), 1u);
    EXPECT_EQ(win->curItemMaxNum(), std::nullopt);
}

TEST_F(MallTest, TheBalanceIsRedBelowTheUnitPrice) {
    auto win = open(4);
    auto own = widget<engine::Text>(*win, "ownMoney");
    EXPECT_EQ(own->getString(), "0") << "no renown yet";
    // The comparison is with the price of one piece, so a balance of 0 is already too little at
    // any count.
    EXPECT_EQ(own->getTextColor(), engine::Color4B(0xc4, 0x1c, 0x1c, 255));
    hero->purse().setRenown(5000);
    // Setting the purse does not repaint an open window, so the total is refreshed by hand before
    // the colour is read.
    win->updateTotalMoneyData();
    EXPECT_EQ(own->getTextColor(), engine::Color4B(0x32, 0x37, 0x3b, 255));
}

}  // namespace
}  // namespace shoptest
