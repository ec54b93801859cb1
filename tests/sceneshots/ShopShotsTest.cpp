// The mall, recharge and market windows drawn by the desktop backend: the
// mall's first tab with the selected goods, its price and the hero's
// balance; the recharge tiers with the VIP area; and the market's browse
// window fed by the development world's own browse answer. The screenshots
// (sceneshots/ under RPG_BUILD_DIR) are read back: each text is compared
// with a fresh copy of its widget drawing the expected string
// (testsupport::expectTextShows). Skips without a display.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/helpers/EngineHelper.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "config/ServerParms.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/mall/config/MallConfig.h"
#include "gamecore/systems/mall/model/MallModel.h"
#include "gamecore/systems/mall/view/InputBuyNumWin.h"
#include "gamecore/systems/mall/view/MallWin.h"
#include "gamecore/systems/market/config/MarketConfig.h"
#include "gamecore/systems/market/model/MarketModel.h"
#include "gamecore/systems/market/view/MarketWindows.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/recharge/view/RechargeWin.h"
#include "native/net/NetPacket.h"
#include "outside/UpdateManager.h"
#include "outside/VIPModel.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"
#include "tools/devserver/DevItems.h"
#include "tools/devserver/DevShop.h"

namespace {

using namespace engine;

// Opens the mall, recharge and market windows over one hero with known balances and compares their
// widgets with a saved picture. SetUp reads the item, mall and market tables first, then creates
// the hero, whose purse is the source of the 888 read in both the mall and the market. Each test
// feeds a model or sends it a packet, takes one shot and checks its widgets against that shot. The
// models are singletons shared between tests, so TearDown resets them before the base fixture
// ends.
class ShopShots : public testsupport::ShotWorldTest {
protected:
    ShopShots() : ShotWorldTest("sceneshots", "shop screenshots") {}

    void SetUp() override {
        ShotWorldTest::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be asked for
        // here; without this the hero would be created with no window open.
        if (IsSkipped()) return;
        ItemConfig::reload();
        MallConfig::reload();
        MarketConfig::reload();
        hero_ = EntityManager::instance().create_player_avatar(0x7000000000000778LL);
        // The two balances differ so that the expected 888 proves which one a window reads: the
        // bound one would give 100 and the sum 988.
        hero_->purse().setNoBindYuanBao(888);
        hero_->purse().setBindYuanBao(100);
        hero_->setLevel(30);
        // The balances above came in as gains: their notices go, they would cover the windows.
        CenterNotice::clearAll();
    }
    void TearDown() override {
        // TearDown also runs after a skipped SetUp; with no window opened, none of these
        // singletons was touched. Windows go first, then the models they were showing.
        if (window.isOpen()) {
            UIManager::instance().reset();
            MarketModel::instance().destroyData();
            VIPModel::instance().fini();
            UpdateManager::instance().reset();
            ServerParms::reset();
            // Withdraws the platform the recharge test forces. Done here and not in the test,
            // because a failed ASSERT leaves the test body early.
            engineHelper::setTargetPlatform(std::nullopt);
        }
        ShotWorldTest::TearDown();
    }
    void expectShows(const RgbaImage& shot, const std::shared_ptr<Text>& text, const std::string& expected) {
        testsupport::expectTextShows(window, shot, text, expected);
    }
    // The search starts at the given parent, so a name repeated in each cell, such as Text_name,
    // is read from the wanted one. A widget of another class gives null.
    static std::shared_ptr<Text> textIn(Node* parent, const std::string& name) {
        return std::dynamic_pointer_cast<Text>(engineUIHelper::seekWidgetByName(parent, name));
    }

    std::shared_ptr<PlayerAvatar> hero_;
};

TEST_F(ShopShots, TheMallShowsTheFirstGoodsWithItsPriceAndTheBalance) {
    MallModel::instance().openWin(1);
    // The window is looked up by name after the model has opened it; null here means it was not
    // opened or is of another class.
    auto win = std::dynamic_pointer_cast<MallWin>(UIManager::instance().find_window(MallWin::kWindowName));
    ASSERT_NE(win, nullptr);
    const RgbaImage shot = window.shoot("mall_window", 4);
    // Goods cells count from 1, while the recharge items and market cells below count from 0.
    ASSERT_NE(win->cellView(1), nullptr);
    expectShows(shot, textIn(win->cellView(1), "Text_name"), "喇叭");
    // The second name is taken from the item table, so this check follows the table's wording; the
    // first is a fixed string.
    expectShows(shot, textIn(win->cellView(2), "Text_name"), ItemConfig::getItemById(50007)->name);
    // Nothing has been tapped, so the detail area must already show the goods of cell 1, with num
    // at 1 and 20 to pay.
    expectShows(shot, win->seekWidgetByName<Text>("itemName"), "喇叭");
    expectShows(shot, win->seekWidgetByName<Text>("consumeNum"), "20");
    expectShows(shot, win->seekWidgetByName<Text>("ownMoney"), "888");
    expectShows(shot, win->seekWidgetByName<Text>("num"), "1");
    expectText(shot, win->seekWidgetByName("mallType_1"), "热卖");
}

TEST_F(ShopShots, TheRechargeWindowShowsTheTiersAndTheVipProgress) {
    // Set before the window opens, so that it meets the same platform on whatever machine the test
    // runs.
    engineHelper::setTargetPlatform(TargetPlatform::Android);
    VIPModel::instance().setVIPLevel(2);
    VIPModel::instance().setRechargeTotal(490);
    // A single bonus is offered, and its 30 must come out at items()[1], whose badge is checked as
    // well.
    VIPModel::instance().setRechargeData(std::vector<VIPModel::RechargeBonus>{{300, 30, 5}});
    auto win = UIManager::instance().showWindowAs<RechargeWin>(RechargeWin::kWindowName);
    ASSERT_NE(win, nullptr);
    // Must hold before items()[5] is read below; a shorter list would be indexed past its end.
    ASSERT_EQ(win->items().size(), 6u);
    const RgbaImage shot = window.shoot("recharge_window", 4);
    expectShows(shot, textIn(win->items()[0]->view.get(), "Text_amount"), "100元宝");
    expectShows(shot, win->items()[0]->price, "10");
    expectShows(shot, textIn(win->items()[5]->view.get(), "Text_amount"), "6480元宝");
    expectShows(shot, win->items()[1]->bonus, "30");
    // 490 is the total set above; the test does not supply 980, the other half.
    expectShows(shot, win->seekWidgetByName<Text>("Text_vipExp"), "490/980");
    expectDrawn(shot, win->items()[1]->bonusBadge, "the bonus mark of the offered tier");
    expectDrawn(shot, win->items()[0]->picture, "the first tier's picture");
}

TEST_F(ShopShots, TheMarketBrowseWindowShowsTheWorldsListingsPerItem) {
    auto win = UIManager::instance().showWindowAs<Market_allwin>(Market_allwin::kWindowName);
    ASSERT_NE(win, nullptr);
    devserver::DevShop world;
    devserver::DevItems items;
    // The development world is asked directly, without the network: its answer is unpacked here
    // and handed to the model by hand.
    const auto answer = world.handle(native::Frame{0, 27, 6, {4, 0, 1, 1}}, 7, items);
    ASSERT_TRUE(answer.has_value());
    // Only frames[0] is passed on, so a second frame would go unnoticed without this check.
    ASSERT_EQ(answer->frames.size(), 1u);
    auto packet = native::NetPacket::incoming(0, 27, 6, answer->frames[0].body);
    // The window is already open, so this also checks that an arriving answer fills the cells of a
    // shown window.
    MarketModel::instance().onBrowse(packet);
    ASSERT_EQ(win->cells().size(), 2u) << "one cell per item";
    const RgbaImage shot = window.shoot("market_browse_window", 4);
    // The aggregate cells in ascending sellType: the strengthening stones first.
    expectShows(shot, textIn(win->cells()[0].view.get(), "Text_name"), "初级强化石");
    expectShows(shot, textIn(win->cells()[0].view.get(), "Text_count"), "13");
    expectShows(shot, textIn(win->cells()[1].view.get(), "Text_name"), "1级生命宝石");
    expectShows(shot, textIn(win->cells()[1].view.get(), "Text_count"), "8");
    expectShows(shot, win->seekWidgetByName<Text>("Text_gold"), "888");
    expectText(shot, win->seekWidgetByName("Button_all"), "全部商品");
}

}  // namespace
