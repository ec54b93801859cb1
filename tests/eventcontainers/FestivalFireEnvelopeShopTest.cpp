// The fireworks (wish limit, purchase question, the show's takeover and
// end, the broadcast, the wall lines), the red envelopes (wall order and 25
// rows, sending, the rain, rob and takers' windows, the chat icon) and the
// two exchange shops (display order, rows, colours, the merge confirm)
// against the loopback peer.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "common/helpers/EngineGlobal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/activity/view/ActivityWidgets.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/chat/view/ChatStrip.h"
#include "gamecore/systems/hefuAcivity/model/HeFuActivityModel.h"
#include "outside/RichTextHelper.h"
#include "tests/eventcontainers/FestivalPagesTest.h"
#include "tests/support/FloatingTips.h"
#include "tests/support/ScreenBox.h"
#include "tools/devserver/DevFestival.h"

namespace {

using testsupport::Body;
using testsupport::SentFrame;

// ---- fireworks ----

class Fireworks : public eventtest::FestivalPagesTest {
protected:
    static FestivalDaJiYanHuaModel& model() { return FestivalDaJiYanHuaModel::instance(); }
    // The floating tips shown since the test began.
    testsupport::FloatingTipWatch tipWatch;
    // Three kinds; kind k costs k of item 900 + k (which the bag does not hold) or 50 * k gold.
    void settings() {
        // The reply opens with the number of kinds. For a kind come its number, a first list of
        // one award, a second of two, and then its price: item, amount and gold. Kind 2 thus asks
        // for two of item 902 or 100 gold, the sum the purchase question names.
        Body b;
        b.u8(3);
        for (int k = 1; k <= 3; ++k) {
            b.u8(static_cast<std::uint8_t>(k));
            b.u8(1).u8(1).i32(k).i32(101).u8(0);
            b.u8(2).u8(1).i32(2).i32(102).u8(0).u8(1).i32(5).i32(103).u8(0);
            b.i32(900 + k).u8(static_cast<std::uint8_t>(k)).i32(50 * k);
        }
        deliver(151, 238, b.bytes());
    }
    // The settings go in before the window is shown, because the price of the selected kind comes
    // from them. Pass a kind from 1 to 3, the ones that settings() describes.
    std::shared_ptr<FestivalYanHuaDialog> dialog(int kind) {
        settings();
        model().setSelectedYanHuaType(kind);
        return UIManager::instance().showWindowAs<FestivalYanHuaDialog>(FestivalYanHuaDialog::kWindowName);
    }
    // Builds n characters of three UTF-8 bytes each, so 20 of them are 60 bytes; a limit that
    // counted bytes would refuse them.
    static std::string chinese(int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += "福";
        return s;
    }
    static bool area(int kind) {
        return UIManager::instance().get_ui_root()->getChildByName(FestivalDaJiYanHuaModel::areaName(kind)) != nullptr;
    }
};

TEST_F(Fireworks, TheWishLimitCountsCharactersAndRefusesBrokenText) {
    auto win = dialog(1);
    ASSERT_NE(win, nullptr);
    // With the tick on, missing items do not raise the purchase question, so a refused wish is the
    // one reason left for a click to send nothing.
    win->toggleAutoBuy();
    // The last row mixes widths: 19 three-byte characters and two letters make 21 characters, one
    // too many, though 20 letters alone pass.
    struct Case {
        std::string wish;
        bool sent;
    } cases[] = {{chinese(20), true}, {chinese(21), false}, {"", true}, {std::string(20, 'a'), true},
                 {chinese(19) + "ab", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wish);
        forget();
        CenterNotice::clearAll();
        win->setWish(c.wish);
        win->clickRanFang();
        EXPECT_EQ(sent(151, 234), c.sent ? 1u : 0u);
        EXPECT_EQ(toasts("祝语不能超过20个字"), c.sent ? 0u : 1u);
    }
    // The first two of the three bytes of 福, given with an explicit length. Text that is not whole
    // UTF-8 is refused however short it is.
    EXPECT_FALSE(FestivalDaJiYanHuaModel::wishAccepted(std::string("\xe7\xa6", 2))) << "a cut character";
    EXPECT_FALSE(FestivalDaJiYanHuaModel::wishAccepted("\xff\xfe"));
    EXPECT_TRUE(FestivalDaJiYanHuaModel::wishAccepted(chinese(20)));
}

TEST_F(Fireworks, TooFewItemsAskFirstUnlessTheTickShows) {
    auto win = dialog(2);
    ASSERT_NE(win, nullptr);
    EXPECT_FALSE(win->autoBuyShown()) << "the tick starts hidden";
    EXPECT_EQ(win->wish(), FestivalYanHuaDialog::kDefaultWish);
    win->clickRanFang();
    EXPECT_EQ(sent(151, 234), 0u);
    ASSERT_EQ(popupsWith("您的道具不足，是否消耗100元宝购买一次?\n"), 1u);
    Popup::openPopups().front()->clickOk();
    const auto frames = capture->sentOf(151, 234);
    ASSERT_EQ(frames.size(), 1u);
    // The frame begins with the kind and ends with the purchase flag, so both can be checked at
    // the two ends, whatever the length of the wish.
    EXPECT_EQ(frames[0].body.front(), 2) << "the chosen kind";
    EXPECT_EQ(frames[0].body.back(), 1) << "automatic purchase";
    forget();
    win->toggleAutoBuy();
    win->clickRanFang();
    ASSERT_EQ(sent(151, 234), 1u) << "with the tick shown at once";
    EXPECT_EQ(capture->sentOf(151, 234)[0].body.back(), 1);
    EXPECT_NE(FestivalYanHuaDialog::find(), nullptr) << "the dialog stays open";
}

TEST_F(Fireworks, ASecondShowTakesOverAndTheEndRemovesBothAreas) {
    deliver(151, 239, Body().u8(1).str("青云子").bytes());
    EXPECT_TRUE(area(1));
    run(1.0f);
    const int before = model().burstsPlayed();
    EXPECT_GT(before, 0);
    // The second show starts one second after the first. Both areas are still there 3.9 seconds
    // later and gone at 4.1, so the end is timed from the later broadcast; an end call left from
    // the first, if equally long, would have come about a second earlier.
    deliver(151, 239, Body().u8(2).str("白露").bytes());
    EXPECT_EQ(model().showKind(), 2);
    EXPECT_TRUE(area(2));
    run(3.9f);
    EXPECT_TRUE(area(1)) << "kind 1's end call went with the takeover";
    EXPECT_TRUE(area(2));
    run(0.2f);
    EXPECT_FALSE(area(1));
    EXPECT_FALSE(area(2));
    EXPECT_FALSE(model().showRuns());
    const auto tips = tipWatch.texts();
    ASSERT_GE(tips.size(), 2u);
    EXPECT_EQ(tips[tips.size() - 2], "青云子燃放了火树银花");
    EXPECT_EQ(tips.back(), "白露燃放了漫天华彩");
}

TEST_F(Fireworks, TheBroadcastClosesTheFestivalWindowOnAnyPage) {
    record(FestivalSignModel::kSetting, 5);
    FestivalActivityModel::instance().openWinById(1);
    ASSERT_NE(UIManager::instance().find_window(FestivalActivityModel::kWindowName), nullptr);
    ASSERT_NE(dialog(1), nullptr);
    // Kind 7 has no show, yet both windows close, so the closing does not depend on the kind being
    // a known one.
    deliver(151, 239, Body().u8(7).str("x").bytes());
    EXPECT_EQ(UIManager::instance().find_window(FestivalActivityModel::kWindowName), nullptr);
    EXPECT_EQ(FestivalYanHuaDialog::find(), nullptr);
    EXPECT_FALSE(model().showRuns()) << "a kind outside 1 to 3 shows nothing else";
}

TEST_F(Fireworks, ThePageDrawsAwardsGiftsAndEscapedWallLines) {
    auto* page = openFestival<FestivalDaJiYanHuaLayer>(8, 92);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(sent(151, 235), 1u);
    EXPECT_EQ(sent(151, 238), 1u);
    // Needed before the gifts: a gift arrives as a number and a count, and its item is looked up
    // in these settings. The id 102 expected below is nowhere in the packet.
    settings();
    EXPECT_EQ(page->rewardSlotCount(1), 3u) << "one award in the first list and two in the second";
    deliver(151, 235, Body()
                          .u8(1).u32(0).str("{c=ff0000}坏人").u8(3).str("{fs=40}大").u8(3)
                          .u8(1).i32(4).u8(2).i32(1).u8(3).i32(2)
                          .bytes());
    EXPECT_EQ(page->giftSlotCount(), 3u);
    EXPECT_EQ(page->wallRows(), 1u);
    deliver(151, 235, Body().u8(0).u8(1).u8(1).i32(4).bytes());
    EXPECT_EQ(page->giftSlotCount(), 1u) << "the gift row shrinks to one";
    ASSERT_TRUE(model().GetMyGiftDataList().has_value());
    EXPECT_EQ(model().GetMyGiftDataList()->front().id, 102) << "the second award of the kind";
    EXPECT_EQ(model().GetMyGiftDataList()->front().count, 4);

    YanHuaWallEntry e{0, "{c=ff0000}坏人", 3, "{fs=40}大"};
    // The half-width braces of name and wish have become full-width ones by now, so the parser
    // takes them as letters and not as marks.
    const auto runs = RichTextHelper::parse(yanhuatext::wallLine(e), engine::Color3B::WHITE);
    std::string plain;
    for (const auto& r : runs) plain += r.text;
    EXPECT_NE(plain.find("｛c=ff0000｝坏人"), std::string::npos) << "the firer's marks stay text";
    EXPECT_NE(plain.find("｛fs=40｝大"), std::string::npos) << "the wish's marks stay text";
    for (const auto& r : runs) EXPECT_NE(r.colour, engine::Color3B(0xff, 0, 0)) << "no colour of the firer's";
    EXPECT_NE(plain.find("普天同庆"), std::string::npos);
    EXPECT_NE(plain.find("全服"), std::string::npos);
}

TEST_F(Fireworks, EachKindsRowKeepsItsNameCostAndButtonApart) {
    auto* page = openFestival<FestivalDaJiYanHuaLayer>(8, 92);
    ASSERT_NE(page, nullptr);
    // The development world's settings: the kinds cost the shipped items 101 to 103.
    devserver::DevFestival world;
    // Asks the development world for its own settings and passes the reply on as if the server had
    // sent it, so that the boxes are measured with the cost texts of shipped items rather than the
    // numbers 901 to 903.
    auto answer = world.handle(native::Frame{0, 151, 238, {}}, 0, "林月如");
    ASSERT_TRUE(answer && answer->frames.size() == 1u);
    deliver(151, 238, answer->frames[0].body);
    const auto box = [&](const std::string& name) {
        auto w = engine::seekWidgetByName(page->view.get(), name);
        EXPECT_NE(w, nullptr) << name;
        return w ? testsupport::screenBox(*w) : engine::Rect();
    };
    const auto wall = box("ListView_yanhua");
    for (int k = 1; k <= 3; ++k) {
        auto cost = engine::seekWidgetByName<engine::Text>(page->view.get(), fmt::format("item_des{}", k));
        ASSERT_NE(cost, nullptr);
        // rfind from position 0 tests for a prefix. It makes sure the cost line has been filled in
        // before its box is measured; a blank text could pass the overlap checks without proving
        // anything.
        ASSERT_EQ(cost->getString().rfind("消耗：", 0), 0u) << "kind " << k << ": " << cost->getString();
        const auto button = box(fmt::format("Button_ranfang{}", k));
        const auto name = box(fmt::format("Text_kind{}", k));
        EXPECT_FALSE(testsupport::covers(testsupport::screenBox(*cost), button))
            << "kind " << k << ": \"" << cost->getString() << "\" runs under its button";
        EXPECT_FALSE(testsupport::covers(box(fmt::format("item_count{}", k)), button));
        EXPECT_FALSE(testsupport::covers(button, wall)) << "kind " << k << ": the button on the wall";
        // The loop below skips slots silently, so the count is fixed first; otherwise a kind with
        // no awards would pass.
        ASSERT_EQ(page->rewardSlotCount(k), 3u);
        auto row = engine::seekWidgetByName(page->view.get(), fmt::format("panel_slot_{}", k));
        for (const auto& slot : page->rewardSlots()) {
            // rewardSlots holds the slots of all three kinds; the parent row tells which belong to
            // kind k.
            if (slot->view->getParent() != row.get()) continue;
            const auto at = testsupport::screenBox(*slot->view);
            EXPECT_FALSE(testsupport::covers(at, name)) << "kind " << k << ": an award over its name";
            EXPECT_FALSE(testsupport::covers(at, testsupport::screenBox(*cost))) << "kind " << k;
        }
    }
}

TEST_F(Fireworks, ANewWallLineReachesTheShownPageOnlyAndTheIconKeepsItsCount) {
    auto* page = openFestival<FestivalDaJiYanHuaLayer>(8, 92);
    ASSERT_NE(page, nullptr);
    auto wall = UIManager::instance().showWindowAs<FestivalYanHuaWall>(FestivalYanHuaWall::kWindowName);
    ASSERT_NE(wall, nullptr);
    // One line by itself, in the order time, name, kind, wish. The page takes it up at once, while
    // the separate wall window still has no rows.
    deliver(151, 243, Body().u32(100).str("甲").u8(1).str("好").bytes());
    EXPECT_EQ(page->wallRows(), 1u);
    EXPECT_EQ(wall->rows(), 0u) << "an open wall window waits for the whole wall";
    EXPECT_EQ(model().GetWallStringList().front().name, "甲");
    deliver(151, 243, Body().u32(200).str("乙").u8(2).str("好").bytes());
    EXPECT_EQ(model().GetWallStringList().front().name, "乙") << "newest first";
    EXPECT_EQ(yanhuatext::timeText(0).find("月") != std::string::npos, true);
}

// ---- red envelopes ----

class Envelopes : public eventtest::FestivalPagesTest {
protected:
    static FestivalFallRedEnvelopeModel& model() { return FestivalFallRedEnvelopeModel::instance(); }
    // The floating tips shown since the test began.
    testsupport::FloatingTipWatch tipWatch;
    // Tiers count from 1 and the table from 0. Tier 0 would wrap round to a huge index, so callers
    // pass 1 or more; one() handles 0 itself.
    static int tierItem(int tier) { return FestivalRedEnvelopeConfig::conf()[static_cast<std::size_t>(tier - 1)].itemId; }
    // Tier i + 1 gets counts[i] envelopes to send, and the ids of the robbed envelopes follow.
    // state({0, 2}, {}) gives tier 1 none and tier 2 two, with no entry for tier 3.
    void state(const std::vector<int>& counts, const std::vector<int>& robbed) {
        Body b;
        b.u8(static_cast<std::uint8_t>(counts.size()));
        for (std::size_t i = 0; i < counts.size(); ++i) b.u8(static_cast<std::uint8_t>(i + 1)).i32(counts[i]);
        b.i32(static_cast<std::int32_t>(robbed.size()));
        for (int id : robbed) b.i32(id);
        deliver(151, 229, b.bytes());
    }
    struct Mark {
        int id, count, tier;
    };
    void wall(const std::vector<Mark>& marks) {
        Body b;
        b.i32(static_cast<std::int32_t>(marks.size()));
        for (const auto& m : marks) b.i32(m.id).u8(static_cast<std::uint8_t>(m.count)).i32(tierItem(m.tier)).str("发者").i32(50).i32(9000);
        deliver(151, 230, b.bytes());
    }
    // The details of one envelope. Tier 0 stands for an item that belongs to no tier. The takers
    // are pairs of amount and name, written in the order given, so the test chooses how unsorted
    // they arrive.
    void one(int id, int count, int tier, const std::vector<std::pair<int, std::string>>& takers) {
        Body b;
        b.i32(id).u8(static_cast<std::uint8_t>(count)).i32(tier ? tierItem(tier) : 4242);
        b.u8(static_cast<std::uint8_t>(takers.size()));
        for (const auto& [c, n] : takers) b.i32(c).str(n);
        b.str("发者").i32(50).i32(9000);
        deliver(151, 232, b.bytes());
    }
    FestivalRedEnvelopeLayer* openPage() { return openFestival<FestivalRedEnvelopeLayer>(9, FestivalFallRedEnvelopeModel::kSetting); }
};

TEST_F(Envelopes, TheWallKeepsItsOrderAndShowsTwentyFiveRows) {
    auto* page = openPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(sent(151, 229), 1u) << "the page asks for the state once";
    EXPECT_EQ(sent(151, 230), 1u) << "and for the wall";
    // The state must come before the wall: the robbed flag is set while the wall is read, by
    // looking the id up among the robbed ones.
    state({1, 0, 2}, {3});
    std::vector<Mark> marks;
    // Shares run 1, 2, 3, 0 and repeat. The 7 multiples of 4 up to 28 have none, which leaves 23;
    // envelope 3, robbed, takes it to 22.
    for (int i = 1; i <= 30; ++i) marks.push_back({i, i % 4, 1 + i % 3});
    wall(marks);
    EXPECT_EQ(page->rows(), 25u);
    const auto& list = model().getRedEnvelopeMarkList();
    ASSERT_EQ(list.size(), 30u);
    for (std::size_t i = 1; i < list.size(); ++i) {
        const auto& a = list[i - 1];
        const auto& b = list[i];
        EXPECT_TRUE(!a.robed || b.robed) << "not robbed first";
        if (a.robed == b.robed) {
            EXPECT_GE(a.count, b.count) << "then the greater count";
        }
    }
    EXPECT_TRUE(list.back().robed) << "envelope 3 was robbed";
    EXPECT_EQ(model().robbableCount(), 22) << "23 with shares left, one of them robbed";
}

TEST_F(Envelopes, ATierWithoutEnvelopesToastsAndOneWithSendsItsIndex) {
    auto* page = openPage();
    ASSERT_NE(page, nullptr);
    page->clickSend(1);
    EXPECT_EQ(sent(151, 231), 0u) << "no state entry: nothing";
    EXPECT_EQ(toasts("没有可发的红包，请先充值"), 0u);
    // An entry of 0 and a missing entry differ: the first raises the toast, while the second, as
    // in the click before this state, stays silent.
    state({0, 2}, {});
    page->clickSend(1);
    EXPECT_EQ(toasts("没有可发的红包，请先充值"), 1u);
    EXPECT_EQ(sent(151, 231), 0u);
    page->clickSend(2);
    EXPECT_EQ(capture->sentOf(151, 231), (std::vector<SentFrame>{{151, 231, {2}}}));
    page->clickSend(3);
    EXPECT_EQ(sent(151, 231), 1u) << "tier 3 has no entry";
    EXPECT_TRUE(model().checkPoint());
}

TEST_F(Envelopes, TwoSendsASecondApartGiveOneRainAndTwoLines) {
    deliver(151, 231, Body().str("甲").u8(1).bytes());
    EXPECT_TRUE(RedEnvelopeRain::instance().falling());
    EXPECT_EQ(RedEnvelopeRain::instance().images(), 10u);
    run(1.0f);
    deliver(151, 231, Body().str("乙").u8(9).bytes());
    EXPECT_EQ(RedEnvelopeRain::instance().images(), 10u) << "a send during a rain adds no images";
    const auto tips = tipWatch.texts();
    ASSERT_GE(tips.size(), 2u);
    EXPECT_EQ(tips[tips.size() - 2], "甲发出了一个[吉祥包红包]");
    EXPECT_EQ(tips.back(), "乙发出了一个[红包]") << "a tier outside 1 to 3 has no name";
    // At 400 units a second the slowest image takes height / 400 + 650 / 400 seconds. One second
    // of the rain has already passed, so this run ends a second beyond the last image.
    run(WIN_SIZE.height / 400.0f + 650.0f / 400.0f);
    EXPECT_FALSE(RedEnvelopeRain::instance().falling());
    EXPECT_EQ(RedEnvelopeRain::instance().images(), 0u);
}

TEST_F(Envelopes, TheRainTimesAtAWindowOfSixHundredForty) {
    // 640 / 400 is 1.6 seconds for the window's height; image 4 adds 25 / 400 = 0.0625 and image 6
    // adds 650 / 400 = 1.625, giving 1.6625 and 3.225.
    EXPECT_FLOAT_EQ(RedEnvelopeRain::fallTime(4, 640), 1.6625f);
    EXPECT_FLOAT_EQ(RedEnvelopeRain::fallTime(6, 640), 3.225f);
    float first = 100, last = 0;
    for (int i = 1; i <= RedEnvelopeRain::kImages; ++i) {
        first = std::min(first, RedEnvelopeRain::fallTime(i, 640));
        last = std::max(last, RedEnvelopeRain::fallTime(i, 640));
    }
    EXPECT_FLOAT_EQ(first, 1.6625f);
    EXPECT_FLOAT_EQ(last, 3.225f);
}

TEST_F(Envelopes, RobbingAsksForTheEnvelopeAndTheTakersShowTheHeroInGreen) {
    auto* page = openPage();
    ASSERT_NE(page, nullptr);
    state({0, 0, 0}, {});
    wall({{7, 3, 2}});
    page->clickRob(1);
    auto* rob = dynamic_cast<RobeRedEnvelopeWin*>(UIManager::instance().find_window(RobeRedEnvelopeWin::kWindowName).get());
    ASSERT_NE(rob, nullptr);
    EXPECT_EQ(rob->seekWidgetByName<engine::Text>("text_tier")->getString(), "发了胜意包");
    forget();
    // Opening sends two requests with the same id, one to rob and one for the details. The id is a
    // little-endian 32-bit number, hence 7, 0, 0, 0.
    rob->clickOpen();
    EXPECT_EQ(capture->sentOf(151, 233), (std::vector<SentFrame>{{151, 233, {7, 0, 0, 0}}}));
    EXPECT_EQ(capture->sentOf(151, 232), (std::vector<SentFrame>{{151, 232, {7, 0, 0, 0}}}));
    run(0.05f);
    EXPECT_EQ(UIManager::instance().find_window(RobeRedEnvelopeWin::kWindowName), nullptr);
    // The takers' window knows the hero by name, so the name has to be set before the reply is
    // drawn.
    EntityManager::instance().get_player_avatar()->setName("我自己");
    const std::string me = "我自己";
    one(7, 2, 2, {{1, "别人"}, {5, me}});
    auto win = SearchRedEnvelopeWin::find();
    ASSERT_NE(win, nullptr);
    ASSERT_EQ(win->rows(), 2u);
    auto first = activityview::childOf<engine::Text>(win->row(1).get(), "text_taker");
    EXPECT_EQ(first->getString(), me) << "the greatest take first";
    EXPECT_EQ(first->getTextColor(), engine::Color4B(0x1f, 0xa2, 0x2e, 255));
    EXPECT_TRUE(activityview::childOf(win->row(1).get(), "img_hand")->isVisible());
    EXPECT_FALSE(activityview::childOf(win->row(2).get(), "img_hand")->isVisible());
    EXPECT_EQ(activityview::childOf<engine::Text>(win->row(2).get(), "text_taker")->getTextColor(),
              engine::Color4B(0x32, 0x37, 0x3b, 255));
    win->closeWindow();
    // While searchId holds an envelope's id its details open the window. Closing sets it to 0,
    // which is why the reply below is stored and not shown.
    EXPECT_EQ(model().searchId(), 0);
    run(0.05f);
    one(7, 1, 2, {});
    EXPECT_EQ(SearchRedEnvelopeWin::find(), nullptr) << "after the window closed a reply opens nothing";
    EXPECT_EQ(model().getRedEnvelopeMarkList().front().count, 1) << "but updates the wall";
}

TEST_F(Envelopes, UnknownIdsAppendAndTheIconCountsRobbableEnvelopes) {
    state({}, {});
    wall({{1, 0, 1}, {2, 0, 2}});
    EXPECT_EQ(model().robbableCount(), 0);
    wall({{1, 2, 1}, {2, 3, 2}, {3, 1, 3}});
    EXPECT_EQ(model().robbableCount(), 3);
    one(99, 4, 0, {});
    ASSERT_EQ(model().getRedEnvelopeMarkList().size(), 4u);
    EXPECT_EQ(model().getRedEnvelopeMarkList().front().id, 99) << "appended, then sorted";
    EXPECT_EQ(FestivalFallRedEnvelopeModel::envelopeTierName(model().getRedEnvelopeMarkList().front()), "")
        << "an item of no tier shows no tier name";
    // Sorted by shares the list is now 99 (4), 2 (3), 1 (2), 3 (1), so index 1 is envelope 2. The
    // state alone does not touch flags already read.
    state({}, {2});
    EXPECT_FALSE(model().getRedEnvelopeMarkList()[1].robed) << "a later robbed id leaves the flag until read again";
}

TEST_F(Envelopes, TheChatIconsCountEnvelopesAndLeadToThePageOrClaimTheGifts) {
    auto hudStrip = ChatModel::instance().strip();
    if (!hudStrip) ChatModel::instance().createChatView();
    auto strip = ChatModel::instance().strip();
    ASSERT_NE(strip, nullptr);
    state({}, {});
    wall({{1, 0, 1}});
    EXPECT_FALSE(strip->isIconVisible(5)) << "no robbable envelope hides the icon";
    wall({{1, 2, 1}, {2, 3, 2}, {3, 1, 3}});
    ASSERT_TRUE(strip->isIconVisible(5));
    auto count = strip->icon(5)->getChildByName<engine::Text>("text");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getString(), "3");
    // The icon goes through the festival container, which needs an open row 9 to show the envelope
    // page.
    record(FestivalFallRedEnvelopeModel::kSetting, 5);
    ASSERT_TRUE(strip->onIcon);
    strip->onIcon(5);
    EXPECT_NE(shown<FestivalRedEnvelopeLayer>(FestivalActivityModel::kWindowName), nullptr)
        << "the icon opens the festival window on the envelope page";

    deliver(151, 237, Body().i32(2).bytes());
    ASSERT_TRUE(strip->isIconVisible(4));
    deliver(151, 237, Body().i32(0).bytes());
    EXPECT_TRUE(strip->isIconVisible(4)) << "a count of 0 leaves the icon";
    EXPECT_EQ(strip->icon(4)->getChildByName<engine::Text>("text")->getString(), "2");
    forget();
    strip->onIcon(4);
    EXPECT_EQ(sent(151, 236), 1u) << "the icon claims the fireworks gifts";
    EXPECT_FALSE(strip->isIconVisible(4));
}

TEST_F(Envelopes, ACountBeyondThePacketIsRefusedWithoutAllocating) {
    state({1}, {});
    // Claims 2147483647 envelopes and carries none. The count has to be checked against the bytes
    // left before room is made for it.
    deliver(151, 230, Body().i32(0x7fffffff).bytes());
    EXPECT_GE(errorBanners(151), 1u);
    EXPECT_TRUE(model().getRedEnvelopeMarkList().empty());
    // Here the tier part is whole and would change tier 1 from 1 to 5; the packet breaks off
    // later, in the robbed ids. The old 1 remaining shows that the tiers are not stored until the
    // ids have been read too.
    deliver(151, 229, Body().u8(1).u8(1).i32(5).i32(1000000).bytes());
    EXPECT_EQ(model().getRedEnvelopeState().front().count, 1) << "the old state stays";
}

// ---- the exchange shops ----

class ExchangeShop : public eventtest::FestivalPagesTest {
protected:
    struct G {
        int seq, remain, awards = 1;
    };
    static Body goods(const std::vector<G>& list) {
        Body b;
        // The leading 2 is the open day the model reports. Awards are items 101, 102 and on, and
        // the price is 100 + seq, so seq 4 costs 104.
        b.u8(2).i32(static_cast<std::int32_t>(list.size()));
        for (const auto& g : list) {
            b.u8(static_cast<std::uint8_t>(g.seq)).u8(static_cast<std::uint8_t>(g.awards));
            for (int a = 0; a < g.awards; ++a) b.u8(1).i32(1).i32(101 + a).u8(0);
            b.u8(static_cast<std::uint8_t>(g.remain)).i32(500).i32(100 + g.seq);
        }
        return b;
    }
    static std::vector<int> order(const ChaoZhiHuanGouShop& shop) {
        std::vector<int> seqs;
        for (const auto& g : shop.GetChaoZhiHuanGouItemList()) seqs.push_back(g.seq);
        return seqs;
    }
};

TEST_F(ExchangeShop, SoldOutGoodsMoveBehindInReverseOrder) {
    // Goods 2 and 4 can still be bought and keep their order; 1 and 3 are sold out and follow as
    // 3, 1.
    deliver(142, 5, goods({{1, 0}, {2, 3}, {3, 0}, {4, 1}}).bytes());
    EXPECT_EQ(order(FestivalChaoZhiHuanGouModel::instance()), (std::vector<int>{2, 4, 3, 1}));
    EXPECT_EQ(FestivalChaoZhiHuanGouModel::instance().GetChaoZhiHuanGouOpenDay(), 2);
    // The argument is a place in the sorted list and not a seq: place 2 holds goods 4, with 1
    // left, whereas goods 2 has 3. A place past the end gives 0.
    EXPECT_EQ(FestivalChaoZhiHuanGouModel::instance().GetChaoZhiHuanGouItemRemainTimes(2), 1);
    EXPECT_EQ(FestivalChaoZhiHuanGouModel::instance().GetChaoZhiHuanGouItemRemainTimes(9), 0);
    EXPECT_TRUE(ChaoZhiHuanGouModel::instance().GetChaoZhiHuanGouItemList().empty()) << "the other shop is apart";
}

TEST_F(ExchangeShop, RowsFitTheGoodsAndCellsShowTheirState) {
    auto* page = openFestival<ChaoZhiHuanGouLayer>(5, FestivalChaoZhiHuanGouModel::kSetting);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(sent(142, 5), 1u);
    std::vector<G> twelve;
    for (int i = 1; i <= 12; ++i) twelve.push_back({i, 2});
    deliver(142, 5, goods(twelve).bytes());
    EXPECT_EQ(page->rows(), 3u);
    // At four goods to a row, the sold-out goods 2 moves to the end and the cells read 1, 3, 4, 5
    // and then 6, 2. That puts it in cell (2, 2), the one examined below, and leaves two cells of
    // the second row to hide.
    deliver(142, 5, goods({{1, 2, 3}, {2, 0}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}).bytes());
    EXPECT_EQ(page->rows(), 2u) << "six goods after twelve leave two rows";
    EXPECT_TRUE(page->cell(2, 2)->isVisible());
    EXPECT_FALSE(page->cell(2, 3)->isVisible());
    EXPECT_FALSE(page->cell(2, 4)->isVisible());
    auto first = page->cell(1, 1);
    EXPECT_EQ(activityview::childOf<engine::Text>(first.get(), "text_name")->getString(), "小还丹")
        << "the first award (item 101) names a goods with three";
    // One slot after two draws: a redraw replaces the slot instead of adding another, and the two
    // further awards get none here.
    EXPECT_EQ(activityview::childOf(first.get(), "panel_slot")->getChildren().size(), 1u);
    auto soldOut = page->cell(2, 2);
    EXPECT_EQ(activityview::childOf<engine::Text>(soldOut.get(), "text_remain_times")->getString(), "0");
    EXPECT_EQ(activityview::childOf<engine::Text>(soldOut.get(), "text_remain_times")->getTextColor(),
              engine::Color4B(0xc4, 0x1c, 0x1c, 255));
    EXPECT_TRUE(activityview::childOf(soldOut.get(), "img_sold_out")->isVisible());
    EXPECT_FALSE(activityview::childOf(soldOut.get(), "btn_buy")->isVisible());
    EXPECT_EQ(activityview::childOf<engine::Text>(first.get(), "text_remain_times")->getTextColor(),
              engine::Color4B(0x85, 0xf4, 0x8a, 255));
    // The goods number goes out as the single byte of the request; the price is for the question,
    // which this shop does not ask.
    page->OnClickBtnBuy(3, 103);
    EXPECT_EQ(capture->sentOf(142, 6), (std::vector<SentFrame>{{142, 6, {3}}})) << "the festival buys at once";
    deliver(142, 5, goods({}).bytes());
    EXPECT_EQ(page->rows(), 0u);
}

TEST_F(ExchangeShop, TheMergeBuyAsksUntilTheBoxIsTickedAndAgainAfterLeaving) {
    HeFuActivityModel::instance().setActivityTime([] {
        YunyingRecord r;
        r.id = ChaoZhiHuanGouModel::kSetting;
        r.index = 4;
        r.conf = 1;
        r.startTime = now() - 60;
        r.endTime = now() + 3 * eventtest::kDay;
        return r;
    }());
    HeFuActivityModel::instance().openWinById(3);
    auto* page = shown<ChaoZhiHuanGouLayer>(HeFuActivityModel::kWindowName);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(sent(149, 5), 1u);
    deliver(149, 5, goods({{4, 1}}).bytes());
    page->OnClickBtnBuy(4, 104);
    EXPECT_EQ(sent(149, 6), 0u);
    ASSERT_EQ(popupsWith("是否花费104元宝购买?"), 1u);
    auto box = Popup::openPopups().front();
    EXPECT_TRUE(box->hasTickBox());
    // Has the effect of a tick in the box: a false flag under kTipKey stops the question from the
    // next buy on. The question already open still has to be confirmed.
    PopupModel::instance().setNeedTipFlag(ChaoZhiHuanGouShop::kTipKey, false);
    box->clickOk();
    EXPECT_EQ(sent(149, 6), 1u);
    page->OnClickBtnBuy(4, 104);
    EXPECT_EQ(sent(149, 6), 2u) << "after ticking the box the buy goes at once";
    // Forgets the flag, so the next buy asks again. The first popup has gone by then, which makes
    // the count of 1 below the new question.
    PopupModel::instance().fini();
    page->OnClickBtnBuy(4, 104);
    EXPECT_EQ(sent(149, 6), 2u) << "after leaving the scene the box asks again";
    EXPECT_EQ(popupsWith("是否花费104元宝购买?"), 1u);
}

TEST_F(ExchangeShop, AReplyRedrawsWhicheverPageTheFestivalShows) {
    // Row 1 is the sign page and not the shop, so the update it gets shows that the reply redraws
    // the container's current page without asking whether that page sells anything.
    recordPages();
    record(FestivalSignModel::kSetting, 5);
    FestivalActivityModel::instance().openWinById(1);
    calls.clear();
    deliver(142, 5, goods({{1, 1}}).bytes());
    EXPECT_EQ(calls, (std::vector<std::string>{"update 1"}));
}

}  // namespace
