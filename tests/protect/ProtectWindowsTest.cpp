// The guardian gear renewal window and the experience meter over their
// shipped layouts, with the equipment fixture's loopback game-server peer:
// the meter's timeline on a wall clock the test sets, its level-up restart
// and ten-thousand form; the renewal window's fill, its attribute line (and
// a format string that does not fit), and its renew button both ways.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/UIManager.h"
#include "common/utils/WallClock.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/main/model/MainModel.h"
#include "gamecore/systems/protect/ExpAddWin.h"
#include "gamecore/systems/protect/ProtectPayWin.h"
#include "gamecore/systems/role/view/SkillResetTips.h"
#include "tests/equip/EquipTest.h"
#include "tests/support/Tap.h"

namespace {

using equiptest::Body;

// Guardian gear of our item page 100: 50014 attack 2000, crit rate 0.05,
// damage append 150 (not in its line), life 3000; 50015 attack 1200 and
// damage append 125 ten-thousandths. 50014 renews for 388 yuanbao (30 days).
constexpr int kGear = 50014;
constexpr int kGear2 = 50015;
// All eight bytes differ, so a truncated or byte-swapped id would show when the sent body is
// compared with this value.
constexpr std::int64_t kGearSeries = 0x0102030405060708LL;

// Adds a wall clock the tests move by hand to the equipment fixture. Popups are cleared on both
// sides of a test, because the tests count the open ones and a leftover box would spoil the count.
class ProtectTest : public equiptest::EquipTest {
protected:
    void SetUp() override {
        EquipTest::SetUp();
        // The lambda reads the member at each call, so assigning to `now` moves the clock at once,
        // with no need to set the source again.
        WallClock::setSource([this] { return now; });
        Popup::destroyAll();
    }
    void TearDown() override {
        Popup::destroyAll();
        // The source holds a pointer to this fixture, so it has to go before the fixture is
        // destroyed.
        WallClock::setSource(nullptr);
        EquipTest::TearDown();
    }

    // The hero with experience `exp` (the low word; the high word 0).
    std::shared_ptr<PlayerAvatar> heroWithExp(std::uint32_t exp) {
        auto h = player();
        // Set before a test opens the meter, because the meter takes the experience at its
        // creation as the value it measures from.
        setExp(*h, exp);
        return h;
    }
    // The tests read the figure straight after this call without running a frame, so the meter has
    // to be fed from within these setters.
    static void setExp(PlayerAvatar& h, std::uint32_t exp) {
        h.experience().setExpL(exp);
        h.experience().setExpH(0);
    }
    std::shared_ptr<ExpAddWin> openMeter() {
        return std::dynamic_pointer_cast<ExpAddWin>(UIManager::instance().showWindow(ExpAddWin::kWindowName));
    }
    std::shared_ptr<ProtectPayWin> openRenewal(const std::shared_ptr<UserItem>& gear) {
        // The record travels as a std::any holding exactly a shared_ptr<UserItem>; an any_cast to
        // another pointer type, even one to const, would not match it.
        return std::dynamic_pointer_cast<ProtectPayWin>(
            UIManager::instance().showWindow(ProtectPayWin::kWindowName, std::any(gear)));
    }

    // Seconds, with a fraction. A double of this size still resolves well under a microsecond, so
    // steps such as 0.7 s survive the addition.
    double now = 1'700'000'000.25;
};

// One reading of the meter. Both `at` and `gained` count from the start of the timeline, not from
// the step before, so two steps may share a time and `gained` may fall.
struct MeterStep {
    double at;            // seconds after the first update
    std::uint32_t gained; // experience above the meter's start
    std::string figure;
    bool wan;
    bool second;
};

// The figure is the experience gained per minute: gain * 60 / elapsed seconds. 600 gained gives
// 600 at 60 s, 590 at 61 s (590.16 cut down) and 300 at 120 s. The second panel shows only past 60
// s, not at 60 itself.
TEST_F(ProtectTest, TheMeterAveragesFromItsFirstUpdateAndShowsTenThousandsWithTheMark) {
    struct Timeline {
        const char* what;
        std::vector<MeterStep> steps;
    };
    // At 0.7 s the figure is still 0, although 20 gained would make a rate of about 1714. A rate
    // of 15000 shows as 2 with the mark, 14000 as 1, and 9999 stays in full. 1000 gained in 2 s is
    // a rate of 30000, hence 3 with the mark; by 30 s it has sunk to 2000.
    const std::vector<Timeline> timelines = {
        {"one minute, then past it",
         {{0, 10, "0", false, false}, {0.7, 20, "0", false, false}, {60, 600, "600", false, false},
          {61, 600, "590", false, true}, {120, 600, "300", false, true}}},
        {"the ten-thousand form rounds halves upward",
         {{0, 0, "0", false, false}, {60, 15000, "2", true, false}, {60, 14000, "1", true, false},
          {60, 9999, "9999", false, false}}},
        {"a rate that falls below ten thousand drops the mark",
         {{0, 0, "0", false, false}, {2, 1000, "3", true, false}, {30, 1000, "2000", false, false}}},
    };
    for (const auto& tl : timelines) {
        // Each timeline needs a newly created meter: one left open would keep the starting
        // experience and the clock of the timeline before.
        UIManager::instance().hide_window(ExpAddWin::kWindowName);
        auto h = heroWithExp(5000);
        auto win = openMeter();
        ASSERT_TRUE(win) << tl.what;
        EXPECT_EQ(win->figure()->getString(), "0");
        EXPECT_FALSE(win->wanMark()->isVisible());
        EXPECT_FALSE(win->secondPanel()->isVisible());
        // `now` carries on from the previous timeline, so the steps are measured from where it
        // stands here.
        const double start = now;
        for (const auto& s : tl.steps) {
            now = start + s.at;
            setExp(*h, 5000 + s.gained);
            const std::string at = std::string(tl.what) + " at " + std::to_string(s.at);
            EXPECT_EQ(win->figure()->getString(), s.figure) << at;
            EXPECT_EQ(win->wanMark()->isVisible(), s.wan) << at;
            EXPECT_EQ(win->secondPanel()->isVisible(), s.second) << at;
        }
    }
}

TEST_F(ProtectTest, TheMarkSitsAfterTheFigureAtSeventyPercentOfItsWidth) {
    auto h = heroWithExp(0);
    auto win = openMeter();
    ASSERT_TRUE(win);
    // The first update only starts the clock. The second comes 60 s later, so the rate equals the
    // gain: 123456, shown as 12 ten-thousands.
    MainModel::instance().updateExp(0);
    now += 60;
    MainModel::instance().updateExp(123456);
    EXPECT_EQ(win->figure()->getString(), "12");
    ASSERT_TRUE(win->wanMark()->isVisible());
    const float width = win->figure()->getContentSize().width;
    // With a width of zero the position check below would pass whatever the factor, so the width
    // is checked first.
    EXPECT_GT(width, 0.0f);
    EXPECT_FLOAT_EQ(win->wanMark()->getPositionX(), win->figure()->getPositionX() + width * 0.7f);
    EXPECT_FLOAT_EQ(win->wanMark()->getAnchorPoint().x, 0.0f);
}

TEST_F(ProtectTest, ALevelUpStartsTheMeasurementAgainInsteadOfARateBelowZero) {
    auto h = heroWithExp(90000);
    auto win = openMeter();
    ASSERT_TRUE(win);
    setExp(*h, 91000);
    // The gain counts from the 90000 at creation, not from the 91000 of the first update: 96000 -
    // 90000 = 6000 over one minute.
    now += 60;
    setExp(*h, 96000);
    EXPECT_EQ(win->figure()->getString(), "6000");
    // The level rises: the experience within the new level is small.
    now += 30;
    // 200 lies below the starting 90000, and that makes the meter start again from 200 at this
    // moment. A fall that stays above the start does not: the ten-thousand timeline drops from
    // 15000 to 14000 gained and goes on averaging.
    setExp(*h, 200);
    EXPECT_EQ(win->figure()->getString(), "6000") << "the restart shows nothing new";
    now += 30;
    setExp(*h, 1700);
    // 1700 - 200 = 1500 in 30 s, which is 3000 a minute. Two minutes have passed since the first
    // update, so a clock that had not restarted would show the second panel.
    EXPECT_EQ(win->figure()->getString(), "3000") << "1500 in the 30 s since the level-up";
    EXPECT_FALSE(win->secondPanel()->isVisible()) << "the clock counts from the level-up: not yet past a minute";
}

TEST_F(ProtectTest, TheMeterIsFedOnlyWhileOpenAndItsBackgroundTakesNoTouch) {
    auto h = heroWithExp(100);
    setExp(*h, 200);
    EXPECT_EQ(MainModel::instance().meterExp(), 200u) << "no meter: the value is kept";
    auto win = openMeter();
    ASSERT_TRUE(win);
    // The measurement starts from the experience at the window's creation,
    // its clock at the first update.
    now += 100;
    setExp(*h, 800);
    EXPECT_EQ(win->figure()->getString(), "0") << "the first update starts the clock";
    now += 60;
    setExp(*h, 1400);
    // 1400 - 200 = 1200 over 60 s. Were the clock started at creation, 160 s would have passed,
    // the figure would be 450 and the second panel would show.
    EXPECT_EQ(win->figure()->getString(), "1200") << "1200 gained since the creation, in the minute since the first update";
    EXPECT_FALSE(win->secondPanel()->isVisible());
    auto bg = win->seekWidgetByName(ExpAddWin::kBackground);
    ASSERT_TRUE(bg);
    EXPECT_FALSE(bg->isTouchEnabled());
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Layout>(bg)->getBackGroundColorOpacity(), 0);
    EXPECT_FLOAT_EQ(win->seekWidgetByName(ExpAddWin::kView)->getPositionY(),
                    engine::Director::instance().getVisibleSize().height * 0.32f);
}

TEST_F(ProtectTest, TheRenewalWindowShowsTheGearItsPriceAndItsAttributeLineInTemplateOrder) {
    struct Case {
        int itemId;
        std::string price;
        std::string line;
    };
    const std::vector<Case> cases = {
        {kGear, "388", "攻击+2000  暴击倍率+5%  生命+3000"},
        {kGear2, "288", "攻击+1200  伤害追加+1.25%"},
    };
    for (const auto& c : cases) {
        // Closed first so that the next opening is given its own gear instead of finding the
        // window of the case before.
        UIManager::instance().hide_window(ProtectPayWin::kWindowName);
        auto win = openRenewal(piece(kGearSeries, c.itemId));
        ASSERT_TRUE(win) << c.itemId;
        EXPECT_EQ(win->requiredWidget<engine::Text>(ProtectPayWin::kPriceText)->getString(), c.price);
        // Fractions become percent: 0.05 reads 5%, and 125 ten-thousandths read 1.25%.
        EXPECT_EQ(win->requiredWidget<engine::Text>(ProtectPayWin::kAttrText)->getString(), c.line);
        auto panel = win->seekWidgetByName(ProtectPayWin::kModelPanel);
        ASSERT_TRUE(win->model());
        // The model is a child of the panel, so the position checked below is in the panel's own
        // coordinates.
        EXPECT_EQ(win->model()->getParent(), panel.get());
        EXPECT_FLOAT_EQ(win->model()->getPositionX(), panel->getContentSize().width * 0.5f);
        EXPECT_FLOAT_EQ(win->model()->getPositionY(), panel->getContentSize().height * 0.4f);
    }
}

TEST_F(ProtectTest, AFormatStringThatDoesNotFitItsValuesShowsUnfilled) {
    struct Case {
        const char* format;
        std::vector<Value> values;
        std::string shown;
    };
    // A line is filled whole or not at all. Too few values, too many, a fractional 1.5 for %d or
    // an unknown %q each leave the format as it was, with even its %% undoubled; an integer for %s
    // is accepted.
    const std::vector<Case> cases = {
        {"攻击+%d 生命+%d", {Value(std::int64_t{5}), Value(std::int64_t{6})}, "攻击+5 生命+6"},
        {"攻击+%d 生命+%d", {Value(std::int64_t{5})}, "攻击+%d 生命+%d"},
        {"攻击+%d", {Value(std::int64_t{5}), Value(std::int64_t{6})}, "攻击+%d"},
        {"暴击+%d%%", {Value(1.5)}, "暴击+%d%%"},
        {"名字%s", {Value(std::int64_t{5})}, "名字5"},
        {"%q", {Value(std::int64_t{5})}, "%q"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProtectPayWin::fillAttrLine(c.format, c.values), c.shown) << c.format;
    }
    // Values follow the template's order, not the set's; percent and per-ten-thousand units.
    const AttributeList attrs = {{10, 0.05}, {3, 500}, {15, 125}, {5, 30}, {12, 0.5}};
    // The first argument only picks the ids; the order comes from `attrs`. Id 10 stands first
    // there, so 0.05 leads as 5, then come 500, 125 as 1.25 and 0.5 as 50. Id 5 is not picked and
    // drops out.
    const auto values = ProtectPayWin::attrValues({3, 10, 15, 12}, attrs);
    ASSERT_EQ(values.size(), 4u);
    EXPECT_EQ(ProtectPayWin::fillAttrLine("%d %d %.2f %d", values), "5 500 1.25 50");
}

TEST_F(ProtectTest, RenewShortOfYuanbaoOffersRechargeAndSendsNothingOtherwiseConfirmSendsTheGuid) {
    auto h = player();
    // One short of the price of 388; the second half of the test sets exactly 388, which is
    // enough.
    h->purse().setNoBindYuanBao(387);
    GameModel::instance().setServerTime(1000);
    auto gear = inBag(piece(kGearSeries, kGear));
    // Earlier than the server time of 1000, so the gear has expired.
    gear->deadline = 900;
    MiscCC::instance().setDeadlineFlag(0);
    // The bag's expiry message opens the window through the equipment model.
    model().checkLingqiPopup(gear);
    auto win = window<ProtectPayWin>(ProtectPayWin::kWindowName);
    ASSERT_TRUE(win);
    EXPECT_EQ(win->item(), gear);
    // Drops what was sent while the window was being opened, so that the checks below count only
    // what the taps send.
    forget();

    testsupport::tap(*win->requiredWidget<engine::Button>(ProtectPayWin::kPayButton));
    const auto boxes = Popup::openPopups();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->content(), "您的元宝不足，是否前往充值？");
    EXPECT_EQ(boxes[0]->captions(), (std::vector<std::string>{"去充值", "取消"}));
    EXPECT_EQ(UIManager::instance().find_window(SkillResetTips::kWindowName), nullptr);
    EXPECT_TRUE(sentOf(7, 42).empty());

    // The recharge box must be gone before the second tap, or the check for no open popups would
    // find the old one.
    Popup::destroyAll();
    // The window stays open while the purse changes, so the button has to compare the price with
    // the purse at the tap, not at the opening.
    h->purse().setNoBindYuanBao(388);
    testsupport::tap(*win->requiredWidget<engine::Button>(ProtectPayWin::kPayButton));
    auto confirm = window<SkillResetTips>(SkillResetTips::kWindowName);
    ASSERT_TRUE(confirm);
    EXPECT_TRUE(Popup::openPopups().empty());
    auto ok = confirm->getButtonConfirm();
    // The test lets go of the window before the tap that closes it and keeps only the button,
    // which the tap still needs.
    confirm.reset();
    testsupport::tap(*ok);
    const auto sent = sentOf(7, 42);
    ASSERT_EQ(sent.size(), 1u);
    // The body is the gear's 64-bit series and nothing else.
    EXPECT_EQ(sent[0].body, Body().i64(kGearSeries).bytes());
    EXPECT_EQ(UIManager::instance().find_window(SkillResetTips::kWindowName), nullptr);
    EXPECT_TRUE(UIManager::instance().find_window(ProtectPayWin::kWindowName)) << "stays open until closed";

    testsupport::tap(*win->requiredWidget<engine::Button>(ProtectPayWin::kCloseButton));
    EXPECT_FALSE(UIManager::instance().find_window(ProtectPayWin::kWindowName));
}

TEST_F(ProtectTest, ARenewalWindowWithoutARecordShowsNothingAndItsButtonDoesNothing) {
    // More than either gear costs, so a lack of yuanbao cannot be what keeps the button quiet.
    player()->purse().setNoBindYuanBao(10000);
    // Opened without an argument, so the window has no record and item() is null; the tap on the
    // pay button must cope with that.
    auto win = std::dynamic_pointer_cast<ProtectPayWin>(UIManager::instance().showWindow(ProtectPayWin::kWindowName));
    ASSERT_TRUE(win);
    EXPECT_EQ(win->item(), nullptr);
    forget();
    testsupport::tap(*win->requiredWidget<engine::Button>(ProtectPayWin::kPayButton));
    EXPECT_EQ(UIManager::instance().find_window(SkillResetTips::kWindowName), nullptr);
    EXPECT_TRUE(sentOf(7, 42).empty());
}

}  // namespace
