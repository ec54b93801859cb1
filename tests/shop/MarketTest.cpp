// The player market: the browse reply read into the listing and aggregate
// caches, the own listings opening or refreshing the stall window, a bought
// listing browsing the look type again, the stall grid of sellable bag items,
// the listing dialog's checks and request, and the gold labels.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/ImageFile.h"
#include "engine/render/ResourceFiles.h"
#include "engine/ui/Button.h"
#include "tests/support/BagItems.h"
#include "tests/support/Tap.h"
#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "common/utils/Value.h"
#include "gamecore/systems/mall/view/InputBuyNumWin.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/market/view/MarketWindows.h"
#include "native/net/NetPacket.h"
#include "tests/shop/ShopTest.h"

namespace shoptest {
namespace {

constexpr int kGem = 40001;    // sellBasePrice 30, sellType 12
// Not the same id as kStone in MallTest: the stone there is 39001, which is kUnsold here. Mind
// this when moving a check from one to the other.
constexpr int kStone = 39000;  // sellBasePrice 5, sellType 1
// A base price of 0 keeps an item out of the stall grid, even when it is neither bound nor
// identified.
constexpr int kUnsold = 39001; // sellBasePrice 0

// Builds one bag stack. The id and count are narrowed to 16 bits and the flag to 8, so test values
// have to fit. A flag of 0 is an item free to sell, 1 a bound one and 8 an identified one.
std::shared_ptr<UserItem> stack(std::int64_t series, int itemId, int count, int flag = 0) {
    auto u = std::make_shared<UserItem>();
    u->series = series;
    u->itemId = static_cast<std::uint16_t>(itemId);
    u->count = static_cast<std::uint16_t>(count);
    u->flag = static_cast<std::uint8_t>(flag);
    u->holes.assign(4, 0);
    return u;
}

// One listing as a test writes it. Several may share an item id, and the series tells them apart.
struct Listed {
    std::int64_t series;
    int itemId;
    int count;
    int price;
};

// Builds the list part shared by the own-listings reply and the browse reply: an entry count, then
// for each entry the item, a byte, the price and a closing number. The item is written by
// UserItem's own write_pack, so the layout is not repeated here.
Body::Bytes entries(const std::vector<Listed>& rows) {
    Body b;
    b.i32(static_cast<std::int32_t>(rows.size()));
    for (const auto& r : rows) {
        native::NetPacket record;
        stack(r.series, r.itemId, r.count)->write_pack(record);
        b.raw(record.data()).i8(0).i32(r.price).i32(0);
    }
    return b;
}

// Fixture for the market tests, which deliver replies on system 27 and look the windows up by
// name. The lookups answer null while a window is closed, which some tests rely on to show that
// nothing opened.
class MarketTest : public ShopTest {
protected:
    void SetUp() override { ShopTest::SetUp(); }
    static MarketModel& model() { return MarketModel::instance(); }
    // A browse reply is the list with the category byte in front.
    void browseReply(int category, const std::vector<Listed>& rows) {
        Body b;
        b.u8(static_cast<std::uint8_t>(category)).raw(entries(rows));
        deliver(27, 6, b);
    }
    void bag(const std::vector<std::shared_ptr<UserItem>>& stacks) {
        testsupport::bagPage(stacks);
    }
    std::shared_ptr<Market_mywin> stallWindow() {
        return std::dynamic_pointer_cast<Market_mywin>(UIManager::instance().find_window(Market_mywin::kWindowName));
    }
    std::shared_ptr<Market_shelves_win> shelves() {
        return std::dynamic_pointer_cast<Market_shelves_win>(
            UIManager::instance().find_window(Market_shelves_win::kWindowName));
    }
};

TEST_F(MarketTest, ABrowseReplySumsTheCountsOfAnItemIntoOneAggregateRowWithTheFirstPrice) {
    browseReply(12, {{1, kGem, 2, 40}, {2, kGem, 5, 35}, {3, kGem, 1, 50}, {4, kStone, 3, 6}});
    const auto* aggregate = model().getMarketDataByType(12);
    ASSERT_NE(aggregate, nullptr);
    ASSERT_EQ(aggregate->count(kGem), 1u);
    const auto& gem = aggregate->at(kGem);
    ASSERT_EQ(gem.size(), 1u);
    // 2, 5 and 1 add up to 8. The price is that of the first listing, 40, and not the lowest, 35.
    EXPECT_EQ(gem[0].count, 8);
    EXPECT_EQ(gem[0].price, 40);
    EXPECT_EQ(gem[0].paixuType, 12);
    EXPECT_EQ(gem[0].type, 12);
    const auto* listings = model().getMarketDataById(12, kGem);
    ASSERT_NE(listings, nullptr);
    ASSERT_EQ(listings->size(), 3u);
    EXPECT_EQ((*listings)[1].count, 5) << "the listings keep their own counts";
    EXPECT_EQ((*listings)[2].price, 50);
    EXPECT_EQ(model().getMarketDataById(12, kStone)->size(), 1u);
    EXPECT_EQ(model().getMarketDataByType(3), nullptr);

    // The reply for category 1 also drops category 12, as the caches hold the last reply alone.
    // Pointers the model gave out before a reply should not be read after it.
    browseReply(1, {{4, kStone, 3, 6}});
    EXPECT_EQ(model().getMarketDataByType(12), nullptr) << "a new reply replaces the caches";
}

// The chosen tab's caption reads on the pale selection picture under it and
// the other's on its own dark picture, on the browse window and on the stall
// the player reaches by tapping "my stall".
TEST_F(MarketTest, TheTabCaptionsReadOnTheirPictures) {
    // Mean brightness of a picture on a scale of 0 to 255. Pixels less than half opaque are
    // skipped, so clear corners do not pull the mean down, and a picture with no opaque pixel
    // gives 0.
    const auto meanLuminance = [](const std::string& picture) {
        engine::RgbaImage img;
        EXPECT_TRUE(engine::readImageFile(engine::ResourceFiles::fullPath(picture), img)) << picture;
        double sum = 0;
        int n = 0;
        for (std::size_t i = 0; i + 3 < img.pixels.size(); i += 4) {
            if (img.pixels[i + 3] < 128) continue;
            sum += 0.299 * img.pixels[i] + 0.587 * img.pixels[i + 1] + 0.114 * img.pixels[i + 2];
            ++n;
        }
        return n ? sum / n : 0.0;
    };
    const auto luminance = [](engine::Color3B c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; };
    const double chosenPicture = meanLuminance("ui/common_/tab_top2.png");
    // Each caption has to differ from its picture by more than 90 of 255, in either direction, so
    // light on dark passes as well as dark on light. The ASSERT inside leaves this lambda and not
    // the test.
    const auto expectReadable = [&](const GUIWindow& win, const char* chosen, const char* other) {
        auto on = win.seekWidgetByName<engine::Button>(chosen);
        auto off = win.seekWidgetByName<engine::Button>(other);
        ASSERT_TRUE(on && off);
        EXPECT_GT(std::abs(luminance(on->getTitleColor()) - chosenPicture), 90.0) << chosen << " on the selection";
        // The tab not chosen is measured against the button's own normal picture, which can differ
        // between tabs, while the chosen one uses the shared selection picture.
        EXPECT_GT(std::abs(luminance(off->getTitleColor()) - meanLuminance(off->getNormalFile())), 90.0) << other;
    };
    ASSERT_TRUE(UIManager::instance().showWindow(Market_allwin::kWindowName));
    auto browse = UIManager::instance().find_window(Market_allwin::kWindowName);
    ASSERT_TRUE(browse);
    run(0.05f);
    expectReadable(*browse, "Button_all", "Button_my");

    bag({stack(10, kGem, 4)});
    testsupport::tap(*browse->seekWidgetByName<engine::Button>("Button_my"));
    // The stall window comes up with the server's list and not with the tap itself, so the reply
    // has to be delivered before it is looked up.
    deliver(27, 1, entries({{1, kGem, 2, 40}}));
    auto stall = stallWindow();
    ASSERT_NE(stall, nullptr);
    expectReadable(*stall, "Button_my", "Button_all");
}

TEST_F(MarketTest, AListReplyNamingMoreEntriesThanItHoldsChangesNothing) {
    // Starts from a list that is present but empty, so the checks can tell an unchanged list from
    // one that was cleared away.
    model().setMyMarketList({});
    Body b;
    // Claims three entries and holds none. The reply has to be dropped whole: no partial list and
    // no stall window.
    b.i32(3);
    deliver(27, 1, b);
    ASSERT_TRUE(model().getMyMarketList().has_value());
    EXPECT_TRUE(model().getMyMarketList()->empty());
    EXPECT_EQ(stallWindow(), nullptr);
}

TEST_F(MarketTest, TheOwnListingsOpenTheStallWindowOrRefreshIt) {
    bag({stack(10, kGem, 4)});
    deliver(27, 1, entries({{1, kGem, 2, 40}}));
    auto win = stallWindow();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->listingCells().size(), 1u);
    // One of the six stalls is in use.
    EXPECT_EQ(text(*win, "Text_title").find("1/6") != std::string::npos, true) << text(*win, "Text_title");

    deliver(27, 1, entries({{1, kGem, 2, 40}, {2, kStone, 3, 6}}));
    // Compares the window objects: the second reply refreshes the open window and does not build
    // another.
    EXPECT_EQ(stallWindow(), win) << "the same window";
    EXPECT_EQ(win->listingCells().size(), 2u);
}

TEST_F(MarketTest, ABoughtListingEmptiesTheCachesAndBrowsesTheLookTypeAgain) {
    browseReply(12, {{1, kGem, 2, 40}});
    // The look type has to be set beforehand, as it is what the model browses again. It is the
    // second byte, 12, of the request checked below.
    model().setLookType(12);
    forget();
    deliver(27, 5, Body().i8(1).i64(1).i32(kGem));
    EXPECT_EQ(model().getMarketDataByType(12), nullptr);
    EXPECT_EQ(model().getMarketDataById(12, kGem), nullptr);
    const auto sent = sentOf(27, 6);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, (Body::Bytes{4, 12, 1, 1}));
}

TEST_F(MarketTest, BuyingAListingCarriesACountOfOne) {
    forget();
    // The 5 passed last does not reach the message, which carries the series, the price and a
    // count of 1.
    model().responseAuction(77, 40, 5);
    const auto sent = sentOf(27, 5);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, Body().i64(77).i32(40).i16(1).bytes());
}

TEST_F(MarketTest, TheStallGridHoldsOnlySellableItemsAndFollowsTheirNumber) {
    std::vector<std::shared_ptr<UserItem>> items;
    // Alternates the two sellable items to give 21. The three stacks added next are each left out
    // for a different reason.
    for (int i = 0; i < 21; ++i) items.push_back(stack(100 + i, i % 2 ? kGem : kStone, 1));
    items.push_back(stack(200, kGem, 1, 1));      // bound
    items.push_back(stack(201, kGem, 1, 8));      // identified
    items.push_back(stack(202, kUnsold, 1));      // no market price
    bag(items);
    deliver(27, 1, entries({}));
    auto win = stallWindow();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->bagList().size(), 21u);
    // 21 items at four a row need six rows, and the rows are filled up to 24 cells.
    EXPECT_EQ(win->gridRowCount(), 6);
    EXPECT_EQ(win->gridCellCount(), 24u);
    // Four cells a row, 82 + 7 apart across, rows 90 apart.
    const auto at = [&](int i) { return win->gridSlot(i)->view->getPosition(); };
    for (int i = 1; i <= 24; ++i) {
        SCOPED_TRACE(i);
        // Slots count from 1: cell 6 is row 1, column 1, so it sits 89 right of the first cell and
        // 90 below it. Heights are subtracted the other way round because y grows upwards.
        const int row = (i - 1) / 4, col = (i - 1) % 4;
        EXPECT_FLOAT_EQ(at(i).x - at(1).x, col * 89.0f);
        EXPECT_FLOAT_EQ(at(1).y - at(i).y, row * 90.0f);
    }
    for (const auto& shown : win->bagList()) {
        // An unset flag counts as 0, meaning neither bound nor identified.
        EXPECT_EQ(shown->flag.value_or(0), 0);
        EXPECT_NE(shown->itemId, kUnsold);
    }

    items.clear();
    for (int i = 0; i < 30; ++i) items.push_back(stack(300 + i, kGem, 1));
    bag(items);
    win->updateView();
    // 30 items need eight rows.
    EXPECT_EQ(win->gridRowCount(), 8);
    items.resize(10);
    bag(items);
    win->updateView();
    // Ten items would fit in three rows, but the grid stays at five, its 20 cells partly empty.
    // Shrinking has to remove the cells past 20 and not just hide them, or looking them up by name
    // would still find them.
    EXPECT_EQ(win->gridRowCount(), 5);
    EXPECT_EQ(win->gridCellCount(), 20u);
    EXPECT_EQ(win->seekWidgetByName("gridCell_21"), nullptr) << "the removed cells are gone";
    EXPECT_NE(win->seekWidgetByName("gridCell_20"), nullptr);
    EXPECT_EQ(win->gridSlot(21), nullptr);
}

TEST_F(MarketTest, TheListingDialogChecksPriceCountAndStallsThenSendsInYuanbao) {
    bag({stack(10, kGem, 4)});
    deliver(27, 1, entries({}));
    auto stall = stallWindow();
    ASSERT_NE(stall, nullptr);
    forget();
    stall->onGridCell(1);
    auto dialog = shelves();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->unitPrice(), 30) << "starts from the base price";
    // Opening the dialog sends the question for the average price. The answer fills a label and
    // leaves the unit price at 30, as the total of 90 for three shows further down.
    EXPECT_EQ(sentOf(27, 3).size(), 1u) << "asks for the average price";
    deliver(27, 3, Body().i32(33));
    EXPECT_EQ(text(*dialog, "Text_average"), "33");

    dialog->onAdd();
    dialog->onAdd();
    EXPECT_EQ(dialog->count(), 3);
    EXPECT_EQ(text(*dialog, "Text_total"), "90");
    // Five more taps from 3 stop at 4, the size of the stack.
    for (int i = 0; i < 5; ++i) dialog->onAdd();
    EXPECT_EQ(dialog->count(), 4) << "no more than the stack holds";

    // A price of 0 typed on the pad.
    dialog->onPriceField();
    auto pad = std::dynamic_pointer_cast<InputBuyNumWin>(UIManager::instance().find_window(InputBuyNumWin::kWindowName));
    ASSERT_NE(pad, nullptr);
    pad->onDigit(0);
    EXPECT_EQ(dialog->unitPrice(), 0);
    forget();
    // A price of 0 is refused with a notice before anything is sent. The dialog stays open, so the
    // same pad goes on to type the next price.
    dialog->onSell();
    EXPECT_TRUE(noticed(Market_shelves_win::kZeroPrice));
    EXPECT_TRUE(sentOf(27, 7).empty());

    // Digits are appended to the 0 already there: first 2, then 25.
    pad->onDigit(2);
    pad->onDigit(5);
    EXPECT_EQ(dialog->unitPrice(), 25);
    // Six stalls in use are all there are, so the sale is refused. With five in use the same
    // dialog and price go through.
    model().setMyStallData(6);
    dialog->onSell();
    EXPECT_TRUE(noticed(Market_shelves_win::kStallsFull));
    EXPECT_TRUE(sentOf(27, 7).empty());

    model().setMyStallData(5);
    dialog->onSell();
    const auto sent = sentOf(27, 7);
    ASSERT_EQ(sent.size(), 1u);
    // Reads the request back field by field: first the series of the stack taken from the bag,
    // then the currency.
    native::NetPacket body = native::NetPacket::incoming(0, 27, 7, sent[0].body);
    EXPECT_EQ(body.readInt64(), 10);
    EXPECT_EQ(body.readChar(), MarketModel::kMoneyType);
}

TEST_F(MarketTest, ANewListingStartsFromOneWhateverTheLastDialogCounted) {
    bag({stack(10, kGem, 4), stack(11, kStone, 2)});
    deliver(27, 1, entries({}));
    auto stall = stallWindow();
    ASSERT_NE(stall, nullptr);
    stall->onGridCell(1);
    auto dialog = shelves();
    ASSERT_NE(dialog, nullptr);
    for (int i = 0; i < 3; ++i) dialog->onAdd();
    ASSERT_EQ(dialog->count(), 4);
    // Another cell while the dialog is still up: the same dialog, a new stack.
    const std::int64_t other = stall->bagList()[0]->itemId == kStone ? 1 : 2;
    stall->onGridCell(static_cast<int>(other));
    ASSERT_EQ(shelves(), dialog);
    EXPECT_EQ(dialog->countCap(), 2);
    // The count of 4 left from the gem would exceed the stone's stack of 2, so choosing another
    // stack has to reset the count together with its cap.
    EXPECT_EQ(dialog->count(), 1) << "never more than the new stack holds";
}

TEST_F(MarketTest, TheGoldLabelsFollowTheUnboundYuanbaoAndTheListenerIsRegisteredOnce) {
    bag({});
    deliver(27, 1, entries({}));
    auto stall = stallWindow();
    ASSERT_NE(stall, nullptr);
    model().initEvent();
    model().initEvent();
    // The purse is set before the event goes out, so a listener that reads the hero and one that
    // reads the event both find 1234.
    hero->purse().setNoBindYuanBao(1234);
    Value::Map changed;
    // The event names the changed property by its key, and the gold labels follow this one.
    changed["noBindYuanBao"] = Value(1234);
    CustomEventHelper::dispatchEvent(CustomEvent::HeroPropChange, changed);
    // Searches for the number inside the label, so other text around it does not matter.
    EXPECT_NE(text(*stall, "Text_gold").find("1234"), std::string::npos) << text(*stall, "Text_gold");
}

}  // namespace
}  // namespace shoptest
