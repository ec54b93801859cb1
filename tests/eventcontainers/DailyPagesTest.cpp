// The daily container's operational pages as a player meets them: the
// container opened from its HUD button, each of the eight tabs tapped
// through the hit test, each page filled by the development world's answers
// (the world's own code, its frames through the loopback peer) and its
// claim, draw or buy tapped and answered; a broken reply changes nothing.
#include <algorithm>
#include <string>
#include <vector>

#include "common/helpers/EngineUIHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Tap.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/dailyactivity/model/DailyPagesModel.h"
#include "gamecore/systems/dailyactivity/view/DailyDrawPages.h"
#include "gamecore/systems/dailyactivity/view/DailyPages.h"
#include "gamecore/systems/dailyactivity/view/DailyTierPages.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingRechargeModel.h"
#include "tests/eventcontainers/EventContainerTest.h"
#include "tools/devserver/DevDailyPages.h"
#include "tools/devserver/DevItems.h"
#include "tools/devserver/DevNationalDay.h"

namespace eventtest {
namespace {

using testsupport::Body;

// Each test gets a fresh fixture object, so the answering worlds start from their initial tiers,
// draws and limits. The client's models are singletons and outlive a test, which is why they are
// emptied both before and after one.
class DailyPages : public EventContainerTest {
protected:
    void SetUp() override {
        EventContainerTest::SetUp();
        for (const char* folder : {"res/ui/csd/dailyactivity", "res/ui/csd/yunying"}) useShippedLayouts(folder);
        // Repeated for each test because the base TearDown takes several page classes,
        // HappyRechargeLayer among them, out of the registry again.
        dailypages::registerAll();
        DailyPagesModel::instance().fini();
        GuoQingRechargeModel::instance().fini();
        heroLevel(150);
        // The eight settings of the pages, running for three days.
        for (int setting : {16, 17, 20, 28, 22, 39, 32, 54}) record(setting, 1);
    }
    void TearDown() override {
        DailyPagesModel::instance().fini();
        GuoQingRechargeModel::instance().fini();
        EventContainerTest::TearDown();
    }

    // What the client asked since the last relay, answered by the
    // development world, until it asks nothing more.
    void relay() {
        // An answer can make the client ask again, so the exchange goes in rounds; the bound of
        // six ends it even if requests and answers keep following each other.
        for (int round = 0; round < 6; ++round) {
            // Taken by value, so the requests are still at hand after the capture has been emptied
            // for the next round.
            const auto asked = capture->sent();
            forget();
            bool answered = false;
            for (const auto& f : asked) {
                const native::Frame request{0, static_cast<std::uint8_t>(f.sys), static_cast<std::uint8_t>(f.sub),
                                            f.body};
                std::vector<native::Frame> frames;
                if (auto a = world.handle(request, kRole, items)) frames = std::move(a->frames);
                // Both worlds are offered each request. If both answered one, the frames of the
                // second would replace those of the first.
                if (auto a = national.handle(request, 0, "hero")) frames = std::move(a->frames);
                for (const auto& frame : frames) {
                    // The bag's messages have their own suites; the pages' replies go.
                    if (frame.systemId == 8) continue;
                    capture->peer.send(frame);
                    // Set only for frames really sent on: a round that brought nothing but bag
                    // messages counts as unanswered and ends the relay.
                    answered = true;
                }
            }
            if (!answered) return;
            // Sent behind the round's answers. Whatever the client asks while handling them is
            // picked up by the next round.
            deliver(controltest::kProbeSys, 1);
        }
    }

    // Returns null when there is no HUD button or when the tap opened no window of this class, so
    // callers assert before using the result. The schedule is checked first and its questions
    // answered, because the button depends on both.
    DailyActivityWin* openFromTheHud() {
        DailyActivityModel::instance().checkIsOpen();
        relay();
        auto button = DailyActivityModel::instance().hudButton().widget();
        if (!button) return nullptr;
        engine::tapAt(engine::tapPoint(*button));
        relay();
        run(0.1f);  // a frame: the menu lays its items out
        return win<DailyActivityWin>(DailyActivityModel::kWindowName);
    }

    // Taps the menu item at `place` (from 0) through the hit test and
    // answers what the page asks.
    template <typename Page>
    Page* tapTab(DailyActivityWin& w, std::size_t place) {
        // The cast yields null when another page class is showing, so one null check in the caller
        // covers a missing tab, a tap that missed and a wrong page. The returned pointer owns
        // nothing; the window keeps its layer.
        const auto& menu = w.tabs().items();
        if (place >= menu.size()) return nullptr;
        engine::tapAt(engine::tapPoint(*menu[place]));
        relay();
        return dynamic_cast<Page*>(w.getCurrentLayer());
    }

    // A missing label gives a text naming it, so a failed comparison says which widget was not
    // found instead of crashing.
    static std::string text(const EventPage& page, const char* name) {
        auto t = engineUIHelper::findWidgetByName<engine::Text>(page.view.get(), name);
        return t ? t->getString() : "<no " + std::string(name) + ">";
    }
    // A slot without award data gives 0 rather than being left out, so positions in the result
    // stay those of the slots.
    static std::vector<int> itemIds(const std::vector<std::shared_ptr<BagSlot>>& slots) {
        std::vector<int> ids;
        for (const auto& s : slots) ids.push_back(s->getAwardData() ? s->getAwardData()->id : 0);
        return ids;
    }
    // The tap point is computed after the frame has run, since a row not yet laid out would give a
    // wrong position. The answer may refresh the page, so callers look their rows up again
    // afterwards.
    void tapThrough(engine::Widget& w) {
        run(0.05f);  // a frame: the lists lay their rows out
        engine::tapAt(engine::tapPoint(w));
        relay();
    }

    // The same id under which the base fixture creates the hero's avatar in heroLevel.
    static constexpr std::int32_t kRole = 4242;
    devserver::DevDailyPages world;
    devserver::DevNationalDay national;
    devserver::DevItems items;
};

// Read from the menu's records, whose order gives the tab numbers used by tapTab: 0 is 欢乐累充 and 7
// is 七日连充.
std::vector<std::string> captions(const DailyActivityWin& w) {
    std::vector<std::string> out;
    for (const auto& r : w.getMenuList()) out.push_back(r.text);
    return out;
}

TEST_F(DailyPages, EveryTabOpensItsOwnFilledPage) {
    auto* w = openFromTheHud();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(captions(*w), (std::vector<std::string>{"欢乐累充", "消费转盘", "聚宝盆", "每日限购", "百倍返利", "消费好礼",
                                                      "单笔充值", "七日连充"}))
        << "the rebate shows once its data says a tier is left";

    // Tier pages: the amount, the tiers' titles in shown order (claimable
    // first) and their award slots.
    struct TierCase {
        std::size_t place;
        const char* amount;
        std::vector<std::string> titles;
        int firstItem;
    };
    // In the first case 680 reaches the 100, 300 and 500 tiers. Those of 100 and 500 lead as
    // claimable, 1000 is out of reach, and 300 comes last although it is reached, so it can no
    // longer be claimed.
    const TierCase tierCases[] = {
        {0, "680", {"累计充值100元宝", "累计充值500元宝", "累计充值1000元宝", "累计充值300元宝"}, 101},
        {4, "1280", {"充值648元宝返百倍", "充值1280元宝返百倍", "充值3280元宝返百倍"}, 103},
        {5, "520", {"累计消费500元宝", "累计消费1000元宝", "累计消费2000元宝", "累计消费200元宝"}, 102},
        {6, "328", {"单笔充值98元宝", "单笔充值328元宝", "单笔充值648元宝"}, 101},
    };
    for (const auto& c : tierCases) {
        // The four tier tabs are checked through the base they share; that tab 0 shows
        // HappyRechargeLayer is asserted in the next test.
        auto* page = tapTab<DailyTierPage>(*w, c.place);
        ASSERT_NE(page, nullptr) << "tab " << c.place;
        EXPECT_EQ(text(*page, "Text_money"), c.amount) << "tab " << c.place;
        EXPECT_FALSE(text(*page, "Text_time").empty()) << "the day's countdown runs";
        auto* list = engineUIHelper::findWidgetByName<engine::ListView>(page->view.get(), "ListView_award").get();
        ASSERT_NE(list, nullptr);
        std::vector<std::string> shown;
        // The order on screen is that of the list's items, not of rows(), so each item is matched
        // to its row by the view they share.
        for (const auto& item : list->getItems()) {
            const auto row = std::find_if(page->rows().begin(), page->rows().end(),
                                          [&](const RechargeRow& r) { return r.view == item; });
            ASSERT_NE(row, page->rows().end());
            shown.push_back(row->title->getString());
        }
        EXPECT_EQ(shown, c.titles) << "tab " << c.place;
        const auto first = std::find_if(page->rows().begin(), page->rows().end(),
                                        [&](const RechargeRow& r) { return r.view == list->getItems().front(); });
        ASSERT_FALSE(first->slots.empty());
        EXPECT_EQ(itemIds(first->slots).front(), c.firstItem) << "tab " << c.place;
    }

    // Draw pages: the sectors' items in place order, the draws left and the rule.
    auto* wheel = tapTab<ConsumptionTurntableLayer>(*w, 1);
    ASSERT_NE(wheel, nullptr);
    // Item ids repeat on the wheel, so the whole sequence is compared, not just the set of ids.
    EXPECT_EQ(itemIds(wheel->slots()), (std::vector<int>{101, 102, 103, 101, 104, 102, 103, 101}));
    EXPECT_EQ(text(*wheel, "Text_money"), "360");
    // The figures agree with the rule below: 360 at one draw for each 100 makes 3 draws, with 60
    // left over.
    EXPECT_EQ(text(*wheel, "Text_left"), "3");
    EXPECT_EQ(text(*wheel, "Text_rule"), "每消费100元宝获得1次抽奖");
    auto* bowl = tapTab<YiYuanLayer>(*w, 2);
    ASSERT_NE(bowl, nullptr);
    EXPECT_EQ(itemIds(bowl->slots()), (std::vector<int>{102, 103, 101, 104, 102, 103}));
    EXPECT_EQ(text(*bowl, "Text_left"), "5");
    EXPECT_EQ(text(*bowl, "Text_rule"), "每次聚宝消耗10元宝");

    // The limited purchase: one row per goods, the sold-out one marked.
    auto* shop = tapTab<MeiRiXianGouLayer>(*w, 3);
    ASSERT_NE(shop, nullptr);
    // Fatal, because the lines below index rows 0 and 3.
    ASSERT_EQ(shop->rows().size(), 4u);
    EXPECT_EQ(itemIds({shop->rows()[0].slot, shop->rows()[3].slot}), (std::vector<int>{101, 104}));
    EXPECT_EQ(engineUIHelper::findWidgetByName<engine::Text>(shop->rows()[0].view.get(), "Text_limit")->getString(),
              "今日限购：0/3");
    EXPECT_FALSE(shop->rows()[3].button->isVisible()) << "goods 4 is sold out";

    // The seven-day recharge: the national-day page on the daily countdown.
    auto* seven = tapTab<LianChongLayer>(*w, 7);
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(text(*seven, "Text_day"), "2/5");
    EXPECT_EQ(seven->rows().size(), 4u);
    EXPECT_FALSE(text(*seven, "Text_time").empty());
    EXPECT_TRUE(DailyActivityModel::instance().countdownRuns());
}

TEST_F(DailyPages, ClaimDrawAndBuyAreAnsweredOnThePage) {
    auto* w = openFromTheHud();
    ASSERT_NE(w, nullptr);
    auto& model = DailyPagesModel::instance();

    auto* happy = tapTab<HappyRechargeLayer>(*w, 0);
    ASSERT_NE(happy, nullptr);
    // A precondition of the tap below: without a claimable tier there is no claim to answer.
    ASSERT_TRUE(model.claimable(DailyPagesModel::TierKind::HappyRecharge));
    EXPECT_TRUE(w->tabs().items()[0]->getNoticeVisibleState()) << "the tab's red dot";
    const auto claimable = std::find_if(happy->rows().begin(), happy->rows().end(),
                                        [](const RechargeRow& r) { return r.state == 1; });
    ASSERT_NE(claimable, happy->rows().end());
    ASSERT_EQ(claimable->title->getString(), "累计充值100元宝");
    tapThrough(*claimable->button);
    // Found again by title and not through the earlier iterator, since the claim changes the state
    // and with it possibly the rows and their order. State 1 is claimable, 2 is claimed.
    const auto claimed = std::find_if(happy->rows().begin(), happy->rows().end(), [](const RechargeRow& r) {
        return r.title->getString() == "累计充值100元宝";
    });
    ASSERT_NE(claimed, happy->rows().end());
    EXPECT_EQ(claimed->state, 2);
    EXPECT_TRUE(claimed->got->isVisible());
    EXPECT_EQ(model.tiers(DailyPagesModel::TierKind::HappyRecharge)->tiers[0].state, 2) << "as the world keeps it";

    auto* wheel = tapTab<ConsumptionTurntableLayer>(*w, 1);
    ASSERT_NE(wheel, nullptr);
    auto hit = engineUIHelper::seekWidgetByName(wheel->view.get(), "Image_hit");
    EXPECT_FALSE(hit->isVisible()) << "no draw yet";
    tapThrough(*engineUIHelper::seekWidgetByName(wheel->view.get(), "Button_draw"));
    EXPECT_EQ(text(*wheel, "Text_left"), "2");
    EXPECT_TRUE(hit->isVisible());
    // Which sector wins is left to the world, so the test reads it from the model. Sectors count
    // from 1, matching the widget names: a 3 leads to Panel_sector_3.
    const int last = model.board(DailyPagesModel::DrawKind::Turntable)->last;
    ASSERT_GE(last, 1);
    const auto place = engineUIHelper::seekWidgetByName(wheel->view.get(), "Panel_sector_" + std::to_string(last));
    ASSERT_NE(place, nullptr);
    EXPECT_NEAR(engine::tapPoint(*hit).x, engine::tapPoint(*place).x, 0.5f) << "the frame lies over the sector hit";
    EXPECT_NEAR(engine::tapPoint(*hit).y, engine::tapPoint(*place).y, 0.5f);
    // Only the beginning of the notice is compared, as the rest depends on the prize; rfind with
    // position 0 is a prefix test.
    EXPECT_TRUE(std::any_of(CenterNotice::shown().begin(), CenterNotice::shown().end(),
                            [](const std::string& t) { return t.rfind("恭喜获得", 0) == 0; }));

    auto* shop = tapTab<MeiRiXianGouLayer>(*w, 3);
    ASSERT_NE(shop, nullptr);
    tapThrough(*shop->rows()[2].button);
    EXPECT_FALSE(shop->rows()[2].button->isVisible()) << "goods 3 is bought to its limit of 1";
    EXPECT_TRUE(engineUIHelper::seekWidgetByName(shop->rows()[2].view.get(), "Image_over")->isVisible());
}

TEST_F(DailyPages, ABrokenReplyKeepsWhatThePageShows) {
    auto* w = openFromTheHud();
    ASSERT_NE(w, nullptr);
    auto* happy = tapTab<HappyRechargeLayer>(*w, 0);
    ASSERT_NE(happy, nullptr);
    // The first reply is well formed up to its second tier, so 9999 has been read before the data
    // runs out. The old amount survives only if nothing is stored until the whole reply has been
    // read.
    const std::size_t rows = happy->rows().size();
    // Kind 1, amount 9999, two tiers announced, one sent; then an unknown kind.
    deliver(156, 1, Body().u8(1).i32(9999).u8(2).i32(100).u8(1).u8(0));
    // This one is complete, with an empty tier list, so the kind alone has to get it refused.
    deliver(156, 1, Body().u8(9).i32(9999).u8(0));
    EXPECT_EQ(text(*happy, "Text_money"), "680");
    EXPECT_EQ(happy->rows().size(), rows);
    // The board's reply ends after the kind and one number. The wheel's tab was never tapped here;
    // its 3 draws came with the answers relayed while the container opened.
    deliver(156, 3, Body().u8(1).i32(0));
    EXPECT_EQ(DailyPagesModel::instance().board(DailyPagesModel::DrawKind::Turntable)->left, 3);
}

}  // namespace
}  // namespace eventtest
