// The login gift: the red-dot flag of the state reply, the reward rows, the
// page's rows by state (claimed, claimable, not yet, missing), the row
// texts, the activity dates, the claim of a row, and the refresh of the
// page in the group container as in the flower container.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/utils/Utils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/systems/fuli/view/FuliPage.h"
#include "gamecore/systems/loginyouli/model/LoginyouliModel.h"
#include "gamecore/systems/loginyouli/view/loginyouli_csb.h"
#include "outside/yunyingtimemodel.h"
#include "tests/fuli/FuliTest.h"
#include "tests/support/Tap.h"

namespace {

using fulitest::Body;

// Adds the login gift model to the welfare fixture, so its tests have the hero, the loopback peer
// and send() as well.
class LoginGift : public fulitest::Fuli {
protected:
    void SetUp() override {
        Fuli::SetUp();
        // The base SetUp has already cleared the captured packets by now, so a test that counts
        // requests clears them again itself.
        gift().fini();
        gift().init_LoginYouLiModel();
    }
    void TearDown() override {
        gift().fini();
        // The activity record lies in a shared instance and would otherwise still be there for the
        // next test.
        yunyingtimemodel::instance().removeRecord(LoginyouliModel::kSettingId);
        Fuli::TearDown();
    }
    static LoginyouliModel& gift() { return LoginyouliModel::instance(); }
    // Writes the day count, the number of states and then one byte per state. The number of states
    // is independent of the number of reward rows, so a test can send fewer states than rows, or
    // none.
    void stateReply(int days, std::vector<std::uint8_t> states) {
        Body b;
        b.u8(static_cast<std::uint8_t>(days)).u8(static_cast<std::uint8_t>(states.size()));
        for (auto s : states) b.u8(s);
        send(151, 35, b);
    }
    // Reward rows of one award each.
    void rewardReply(int rows) {
        Body b;
        b.u8(static_cast<std::uint8_t>(rows));
        for (int i = 0; i < rows; ++i) b.u8(1).u8(1).i32(i + 1).i32(38001).u8(0);
        send(151, 36, b);
    }
    // The search starts at the row's own panel because the rows use the same widget names. i is
    // not checked, so it must be below rows().size().
    static std::shared_ptr<engine::Button> button(const loginyouli_csb& page, std::size_t i) {
        return FuliPage::child<engine::Button>(page.rows()[i].panel.get(), "btn_lingqu");
    }
    static std::string leiji(const loginyouli_csb& page, std::size_t i) {
        return FuliPage::child<engine::Text>(page.rows()[i].panel.get(), "Text_leiji")->getString();
    }
};

TEST_F(LoginGift, TheFlagFollowsTheFirstClaimableStateAndAnEmptyListKeepsIt) {
    // State 1 is the one that raises the flag; 0 is not yet reached and 2 is already claimed. The
    // first list has no 1, and the last has one in second place.
    stateReply(3, {0, 2, 2});
    EXPECT_EQ(gift().getNoticeState(), false);
    stateReply(3, {});
    EXPECT_EQ(gift().getNoticeState(), false) << "an empty list leaves the flag";
    stateReply(3, {0, 1});
    EXPECT_EQ(gift().getNoticeState(), true);
}

TEST_F(LoginGift, ThePageShowsEachRowByItsStateAndAMissingStateAsClaimable) {
    YunyingRecord r;
    r.id = LoginyouliModel::kSettingId;
    r.index = 20;
    // 1 March to 7 March of a year, at noon of the tests' time zone.
    double start = 86400.0 * 365 * 5 + 43200;
    while (Utils::format_time_to_info(start).month != 3 || Utils::format_time_to_info(start).day != 1) start += 86400;
    r.startTime = start;
    // Six days after 1 March is 7 March, so the last day shown is the day of endTime itself.
    r.endTime = start + 6 * 86400;
    // One hour after the start, so the server's clock lies within the activity.
    GameModel::instance().setServerTime(start + 3600);
    yunyingtimemodel::instance().setRecord(r);
    // The rewards arrive before the page is created, so its rows can be built from them straight
    // away. Clearing afterwards leaves only the page's own request to be counted.
    rewardReply(3);
    capture->clearSent();
    // The page is built on the stack without a window and is destroyed when the test ends, before
    // TearDown shuts the model down.
    loginyouli_csb page({"GroupActivityWin", 2, LoginyouliModel::kSettingId});
    EXPECT_EQ(capture->sentOf(151, 35).size(), 1u) << "each creation asks for the states";
    EXPECT_EQ(page.text("Text_huodongTime")->getString(), "活动时间：3月1日—3月7日");
    ASSERT_EQ(page.rows().size(), 3u);
    EXPECT_EQ(page.rows()[0].slots.size(), 1u);

    // The states go to the page directly, one for each of the three rows: claimed, claimable and
    // not yet reached.
    page.updateAllAwardWin({2, 1, 0}, 4);
    EXPECT_EQ(page.text("Text_addDay")->getString(), "4");
    // The first row has a wording of its own; the later ones name their day count.
    EXPECT_EQ(leiji(page, 0), "每日登录");
    EXPECT_EQ(leiji(page, 1), "累计2天登录");
    EXPECT_EQ(button(page, 0)->getTitleText(), "已领取");
    EXPECT_FALSE(button(page, 0)->isEnabled());
    EXPECT_TRUE(button(page, 1)->isEnabled());
    EXPECT_TRUE(button(page, 1)->getNoticeVisibleState());
    // A row not yet reached has the title 领取 as well, so only the disabled button and the missing
    // dot tell it from a claimable one.
    EXPECT_EQ(button(page, 2)->getTitleText(), "领取");
    EXPECT_FALSE(button(page, 2)->isEnabled());
    EXPECT_FALSE(button(page, 2)->getNoticeVisibleState());

    // Two states for three rows. Row 3 was disabled by the update before, so finding it enabled
    // shows that this update set it again.
    page.updateAllAwardWin({2, 1}, 4);
    EXPECT_TRUE(button(page, 2)->isEnabled()) << "a row without a state is claimable";
    EXPECT_TRUE(button(page, 2)->getNoticeVisibleState());

    capture->clearSent();
    testsupport::tap(*button(page, 1));
    // The claim sends the row's number counted from one: index 1 goes out as 2.
    EXPECT_EQ(capture->bytesOf(151, 36), (std::vector<int>{2}));
}

}  // namespace
