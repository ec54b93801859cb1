// The child and rune offers: the HUD button and its claimable-gift dot, the
// offer state and award lists, the window's shown gifts, claim buttons,
// progress line, buy button and requests.
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "tests/offers/OffersTest.h"

namespace offerstest {
namespace {

using Flags = std::vector<std::pair<int, int>>;

// Writes one offer state in the order the message carries it: gifts left, the upstep pairs behind
// their count, the amount consumed, the consumption pairs behind theirs, then the open grade.
// Counts, indexes and flags are cut to one byte; the amount and the grade go out as i32. The pairs
// {{1, 2}, {2, 1}} become the bytes 2, 1, 2, 2, 1.
std::vector<std::uint8_t> state(int gifts, const Flags& up, int consumed, const Flags& use, int openGrade) {
    Body b;
    b.u8(static_cast<std::uint8_t>(gifts)).u8(static_cast<std::uint8_t>(up.size()));
    for (auto [i, f] : up) b.u8(static_cast<std::uint8_t>(i)).u8(static_cast<std::uint8_t>(f));
    b.i32(consumed).u8(static_cast<std::uint8_t>(use.size()));
    for (auto [i, f] : use) b.u8(static_cast<std::uint8_t>(i)).u8(static_cast<std::uint8_t>(f));
    b.i32(openGrade);
    return b.bytes();
}

// The award lists: the big gift's awards, then `up` upstep and `use` consumption gifts of `each` awards.
std::vector<std::uint8_t> awards(int big, int up, int use, int each = 2) {
    Body b;
    b.u8(static_cast<std::uint8_t>(big));
    for (int k = 0; k < big; ++k) award(b, 38001, k + 1);
    // The groups go out in a fixed order, upstep before consumption, and gifts are numbered from 1
    // to match the indexes in state()'s pairs. The number g * 10 + k tells the awards of one group
    // apart: gift 2 with two awards gets 20 and 21.
    for (int n : {up, use}) {
        b.u8(static_cast<std::uint8_t>(n));
        for (int g = 1; g <= n; ++g) {
            b.u8(static_cast<std::uint8_t>(g)).u8(static_cast<std::uint8_t>(each));
            for (int k = 0; k < each; ++k) award(b, 38056, g * 10 + k);
        }
    }
    return b.bytes();
}

// One window class serves both offers and is told which by the activity id, 90 for the child offer
// and 91 for the rune offer. The models are singletons that outlive a window, so a test can close
// one and open another on the same held data.
class ChildOffer : public OffersTest {
protected:
    std::shared_ptr<ChildTeHuiBaseWin> open(int actId) {
        return UIManager::instance().showWindowAs<ChildTeHuiBaseWin>(ChildTeHuiBaseWin::kWindowName, actId);
    }
    static std::string title(const ChildTeHuiBaseWin& w, const char* name) {
        return w.seekWidgetByName<engine::Button>(name)->getTitleText();
    }
    static std::string text(const ChildTeHuiBaseWin& w, const char* name) {
        return w.seekWidgetByName<engine::Text>(name)->getString();
    }
};

TEST_F(ChildOffer, TheButtonComesWithTheRecordAndTheLevelAndItsDotFollowsTheClaimableFlags) {
    hudUp();
    heroLevel(200);
    EXPECT_FALSE(ZiNvTeHuiModel::instance().button().held()) << "no record, no button";
    // The level drops before the record arrives, so that the record cannot meet a level of 200 and
    // bring the button early.
    heroLevel(1);
    running(90);
    heroLevel(1);
    EXPECT_FALSE(ZiNvTeHuiModel::instance().button().held()) << "below the feature's level";
    heroLevel(200);
    ASSERT_TRUE(ZiNvTeHuiModel::instance().button().held());
    const auto btn = ZiNvTeHuiModel::instance().button().widget();
    EXPECT_FALSE(btn->getNoticeVisibleState()) << "off before any state";
    ASSERT_TRUE(std::dynamic_pointer_cast<engine::Button>(btn));
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Button>(btn)->getNormalFile(), "ui/mainpanel/icon/tehui_child.png");
    heroLevel(201);
    EXPECT_EQ(ZiNvTeHuiModel::instance().button().widget(), btn) << "no second button";

    struct Case {
        Flags up, use;
        bool dot;
    };
    // Only flag 1 lights the dot, and one such flag in either list is enough; 0 and 2 leave it
    // dark. The empty state comes last, after two lit ones, so it also shows that the dot goes out
    // again.
    for (const Case& c : {Case{{{1, 0}, {2, 2}}, {{1, 2}, {2, 0}}, false}, Case{{{1, 2}, {2, 1}}, {{1, 0}}, true},
                          Case{{{1, 0}}, {{1, 2}, {2, 1}}, true}, Case{{}, {}, false}}) {
        deliver(151, 219, state(1, c.up, 0, c.use, 99));
        EXPECT_EQ(btn->getNoticeVisibleState(), c.dot) << c.up.size() << " upstep gifts";
    }
    // The rune offer keeps its own button.
    EXPECT_FALSE(ShenWenHuiModel::instance().button().held());
    testsupport::tap(*btn);
    auto w = windowOf<ChildTeHuiBaseWin>(ChildTeHuiBaseWin::kWindowName);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->getCurActId(), 90);
}

TEST_F(ChildOffer, TheShownGradesOfBothLines) {
    // Drops any child grade the singleton still holds, which would otherwise be read instead of 0.
    BringUpModel::instance().fini();
    EXPECT_EQ(ZiNvTeHuiModel::instance().getCurGrade(), 0) << "no child grade yet";
    // The bless stage of grade 36 is age 2, period 3.
    EXPECT_EQ(ZiNvTeHuiModel::instance().getShowGrade(36), 7);
    EXPECT_EQ(ZiNvTeHuiModel::instance().getShowGrade(9999), 1) << "a grade the stages lack reads as age 1, period 1";
    EXPECT_EQ(ShenWenHuiModel::instance().getCurGrade(), 0) << "no seal grade yet";
    EXPECT_EQ(ShenWenHuiModel::instance().getShowGrade(11), 3);
    EXPECT_EQ(ShenWenHuiModel::instance().getShowGrade(10), 2);
    // The current grade is the shown one, not the raw one: 11 arrives in the message and 3 is read
    // back, the same as getShowGrade(11).
    deliver(190, 1, Body().i32(11).i32(2).u8(0).bytes());
    EXPECT_EQ(ShenWenHuiModel::instance().getCurGrade(), 3);
}

TEST_F(ChildOffer, ASecondOpeningAsksOnlyTheStateAndTheListsComeOncePerStay) {
    running(90);
    auto w = open(90);
    ASSERT_TRUE(w);
    EXPECT_EQ(sentSettled(151, 223).size(), 1u);
    EXPECT_EQ(sentOf(151, 219).size(), 1u);
    // The lists arrive before the window closes, so the second opening finds them in the model.
    // The sent counts add up over the whole test: the state request goes from 1 to 2 while the
    // list request stays at 1.
    deliver(151, 223, awards(2, 6, 4));
    UIManager::instance().hide_window(ChildTeHuiBaseWin::kWindowName);
    ASSERT_TRUE(open(90));
    EXPECT_EQ(sentSettled(151, 223).size(), 1u) << "the lists are held";
    EXPECT_EQ(sentOf(151, 219).size(), 2u);
    UIManager::instance().hide_window(ChildTeHuiBaseWin::kWindowName);
    // Closing the window keeps the lists; fini() drops them, and the next opening has to ask for
    // them once more.
    ZiNvTeHuiModel::instance().fini();
    ASSERT_TRUE(open(90));
    EXPECT_EQ(sentSettled(151, 223).size(), 2u) << "after leaving the scene both are asked again";
}

TEST_F(ChildOffer, TheWindowShowsTheChosenGiftsWithTheirButtonsAndProgress) {
    running(90);
    auto w = open(90);
    ASSERT_TRUE(w);
    EXPECT_EQ(title(*w, "btn_goto"), "前往升级");
    EXPECT_EQ(text(*w, "text_gift_name"), "子女升级大礼包");
    EXPECT_EQ(text(*w, "text_yuanjia"), "原价：1980元宝");
    EXPECT_EQ(text(*w, "text_xianjia"), "现价：680元宝");
    deliver(151, 219, state(2, {{1, 2}, {2, 1}}, 25, {{1, 2}, {2, 1}}, 3));
    EXPECT_EQ(w->upStepGetIndex(), 0) << "nothing shown before the award lists";
    deliver(151, 223, awards(1, 6, 4));
    // Gift 1 (grade 6 > 3) is claimed: gift 2 is shown, claimable.
    EXPECT_EQ(w->upStepGetIndex(), 2);
    EXPECT_EQ(title(*w, "btn_lingqu_1"), "立即领取");
    EXPECT_TRUE(w->seekWidgetByName<engine::Button>("btn_lingqu_1")->getNoticeVisibleState());
    EXPECT_NE(w->progressMarkup().find("子女升级到"), std::string::npos);
    EXPECT_EQ(w->consumeGetIndex(), 2);
    // 25 is the consumed amount from the state, 30 the need of the shown gift 2, whose row comes
    // from the offer's own table and not from a message.
    EXPECT_EQ(text(*w, "text_xiaohao"), "(25/30)");
    EXPECT_EQ(text(*w, "text_shengyu"), "剩余数量：2");
    testsupport::tap(*w->seekWidgetByName<engine::Button>("btn_lingqu_1"));
    testsupport::tap(*w->seekWidgetByName<engine::Button>("btn_lingqu_2"));
    testsupport::tap(*w->seekWidgetByName<engine::Button>("btn_buy"));
    // Both shown gifts have index 2, so the two claims carry the same byte and differ only by
    // message: 221 claims the upstep gift, 222 the consumption gift. Buying goes out as 220.
    EXPECT_EQ(sentSettled(151, 221), (std::vector<SentFrame>{{151, 221, {2}}}));
    EXPECT_EQ(sentOf(151, 222), (std::vector<SentFrame>{{151, 222, {2}}}));
    EXPECT_EQ(sentOf(151, 220).size(), 1u);

    // All claimed: the last of each is shown, "已领取"; the last upstep row reads its highest grade.
    deliver(151, 219, state(0, {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}}, 100, {{1, 2}, {2, 2}}, 3));
    EXPECT_EQ(w->upStepGetIndex(), 6);
    EXPECT_EQ(title(*w, "btn_lingqu_1"), "已领取");
    EXPECT_FALSE(w->seekWidgetByName<engine::Button>("btn_lingqu_1")->isTouchEnabled());
    EXPECT_EQ(w->progressMarkup(), "{c=32373b}最高级可领取");
    EXPECT_EQ(text(*w, "text_shengyu"), "剩余数量：0");
    EXPECT_FALSE(w->seekWidgetByName<engine::Button>("btn_buy")->isTouchEnabled()) << "no gifts left";
    // Three gifts are left again, yet the buy button does not come back in this window. The claim
    // button does follow the new state: flag 0 turns its title from claimed to not yet claimable.
    deliver(151, 219, state(3, {{1, 0}}, 0, {}, 3));
    EXPECT_FALSE(w->seekWidgetByName<engine::Button>("btn_buy")->isTouchEnabled()) << "stays off while open";
    EXPECT_EQ(title(*w, "btn_lingqu_1"), "领取奖励");
}

TEST_F(ChildOffer, ARuneStateLeavesTheChildWindowAndTheRuneLastRowReadsItsStage) {
    running(90);
    running(91);
    auto w = open(90);
    ASSERT_TRUE(w);
    deliver(151, 223, awards(2, 6, 4));
    deliver(151, 219, state(2, {{1, 1}}, 0, {}, 0));
    const std::string shown = w->progressMarkup();
    // The rune offer has its own messages, 224 for the state and 228 for the lists. They arrive
    // while the child window is open, so its progress line and index must stay put although the
    // rune model stores the data.
    deliver(151, 224, state(1, {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}}, 0, {}, 0));
    deliver(151, 228, awards(2, 5, 4));
    EXPECT_EQ(w->progressMarkup(), shown) << "the rune offer is not shown";
    EXPECT_EQ(w->upStepGetIndex(), 1);
    ASSERT_TRUE(ShenWenHuiModel::instance().getActData());
    UIManager::instance().hide_window(ChildTeHuiBaseWin::kWindowName);

    auto rune = open(91);
    ASSERT_TRUE(rune);
    EXPECT_EQ(title(*rune, "btn_goto"), "前往进阶");
    EXPECT_EQ(text(*rune, "text_gift_name"), "神纹进阶大礼包");
    // Only the state is sent again; the lists delivered before this window opened still serve. All
    // five upstep gifts are claimed, so the last one, 5, is shown.
    deliver(151, 224, state(1, {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}}, 0, {}, 0));
    EXPECT_EQ(rune->upStepGetIndex(), 5);
    EXPECT_EQ(rune->progressMarkup(), "{c=32373b}最高阶可领取");
}

TEST_F(ChildOffer, UnknownGiftIndexesHideTheSlotsAndShowZero) {
    running(90);
    auto w = open(90);
    ASSERT_TRUE(w);
    deliver(151, 223, awards(1, 1, 1));
    // Neither index has a gift in the lists, which hold one of each. The upstep index is still
    // reported as 40, while the values looked up for the gifts read 0: 7 consumed out of a need of
    // 0.
    deliver(151, 219, state(1, {{40, 1}}, 7, {{9, 1}}, 0));
    EXPECT_EQ(w->upStepGetIndex(), 40) << "the last entry is shown";
    EXPECT_EQ(text(*w, "text_xiaohao"), "(7/0)");
    EXPECT_NE(w->progressMarkup().find(" 0 "), std::string::npos);
    // A state whose counts overrun the message is refused whole: the held state stays.
    deliver(151, 219, Body().u8(1).u8(200).u8(1).bytes());
    ASSERT_TRUE(ZiNvTeHuiModel::instance().getActData());
    EXPECT_EQ(ZiNvTeHuiModel::instance().getActData()->consumeItemCount, 7);
}

// Touch, brightness and dot move together and are on for flag 1 alone. The rule is static, so a
// bare button is enough and no window or offer state is needed.
TEST_F(ChildOffer, TheClaimButtonRuleByFlag) {
    auto b = engine::Button::create();
    struct Case {
        int flag;
        bool on;
        const char* title;
    };
    for (const Case& c : {Case{0, false, "领取奖励"}, Case{1, true, "立即领取"}, Case{2, false, "已领取"}}) {
        ChildTeHuiBaseWin::setClaimButton(*b, c.flag);
        EXPECT_EQ(b->isTouchEnabled(), c.on) << c.flag;
        EXPECT_EQ(b->isBright(), c.on) << c.flag;
        EXPECT_EQ(b->getNoticeVisibleState(), c.on) << c.flag;
        EXPECT_EQ(b->getTitleText(), c.title);
    }
}

TEST_F(ChildOffer, TheGoToButtonOpensTheChildrenWindowOnTheLinesTab) {
    running(90);
    auto w = open(90);
    ASSERT_TRUE(w);
    // Neither a state nor the award lists have arrived, so this button must work without them.
    testsupport::tap(*w->seekWidgetByName<engine::Button>("btn_goto"));
    EXPECT_TRUE(UIManager::instance().find_window(BringUpWin::kWindowName));
}

TEST_F(ChildOffer, TheEndOfTheActivityTakesTheButtonAndTheWindowAway) {
    hudUp();
    heroLevel(200);
    running(90);
    heroLevel(200);
    ASSERT_TRUE(ZiNvTeHuiModel::instance().button().held());
    ASSERT_TRUE(open(90));
    // Removing the record is enough by itself: no level change or message follows before both are
    // gone.
    yunyingtimemodel::instance().removeRecord(90);
    EXPECT_FALSE(ZiNvTeHuiModel::instance().button().held());
    EXPECT_FALSE(UIManager::instance().find_window(ChildTeHuiBaseWin::kWindowName));
}

}  // namespace
}  // namespace offerstest
