// The lantern hanging: the button and its red dot, the three messages with
// their widths, the table row the activity record names (prices, lanterns,
// needs and rare rewards all from it), the hangings with their reminders,
// the again offer of the draw-result window and the exchange rows.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/ui/WindowNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "tests/draws/DrawsTest.h"

namespace drawstest {
namespace {

// Drives the lantern model and its window through the messages of system 151: 124 for the window
// data, 125 for a hanging and 126 for an exchange. The tests play the server by delivering
// messages and read what the client sent in return.
class Lantern : public DrawsTest {
protected:
    static DengLongModel& model() { return DengLongModel::instance(); }
    // The window data: free hangings (uint16) and rows of (left, number, award id).
    void data(int free, const std::vector<std::array<int, 3>>& rows) {
        // The free count comes first, then the number of rows, then the rows. The cast to uint16
        // means that a negative count would arrive as a large positive one.
        Body b;
        b.u16(static_cast<std::uint16_t>(free)).u8(static_cast<std::uint8_t>(rows.size()));
        for (const auto& r : rows) award(b.i16(static_cast<std::int16_t>(r[0])).i16(static_cast<std::int16_t>(r[1])).u8(1), r[2]);
        deliver(151, 124, b.bytes());
    }
    // The reverse order of the window data: the lantern numbers come first and the free count
    // last, as int16, so -1 arrives as -1.
    void hung(const std::vector<int>& lanterns, int free) {
        Body b;
        b.u8(static_cast<std::uint8_t>(lanterns.size()));
        for (int n : lanterns) b.u8(static_cast<std::uint8_t>(n));
        deliver(151, 125, b.i16(static_cast<std::int16_t>(free)).bytes());
    }
    // Sets the activity record before the data and the window, because conf chooses the table row
    // that the prices and rewards come from. The three exchange rows have 3, 0 and 1 exchanges
    // left, which gives the tests one row that is used up. Returns null when the window did not
    // open.
    std::shared_ptr<DengLongWin> openLantern(int conf = 1, int free = 2) {
        running(DengLongModel::kActivityId, conf);
        data(free, {{3, 1, 38001}, {0, 2, 38051}, {1, 3, 60000}});
        auto w = UIManager::instance().showWindow(winnames::DengLongWin);
        if (w) w->initView();
        return windowOf<DengLongWin>(winnames::DengLongWin);
    }
    // Searches the open window on each call and gives null when it is closed. The default type is
    // a text, so buttons and plain widgets must be asked for by type.
    template <typename T = engine::Text>
    static std::shared_ptr<T> widget(const char* name) {
        auto w = UIManager::instance().find_window(winnames::DengLongWin);
        return w ? w->seekWidgetByName<T>(name) : nullptr;
    }
};

TEST_F(Lantern, TheButtonComesWithTheRecordAndTheLevelAndItsDotWithFreeHangings) {
    hudUp();
    RoleInfoModel::instance().init();
    heroLevel(70);
    EXPECT_FALSE(model().hasButton()) << "no record 65";
    // The level drops below 61 before the record starts, because starting the activity runs the
    // button check too and would already create the button at level 70.
    heroLevel(50);
    running(DengLongModel::kActivityId);
    heroLevel(51);
    EXPECT_FALSE(model().hasButton()) << "the feature opens at 61";
    forget();
    // Two level changes above the threshold run the check twice. Each sends a request, yet only
    // one entry may appear in the third row of menus.
    heroLevel(62);
    heroLevel(63);
    ASSERT_TRUE(model().hasButton());
    EXPECT_EQ(MainPanel::find()->thirdRowMenus().size(), 1u);
    EXPECT_GE(sentNow(151, 2).size(), 2u) << "each check asks for the data";
    const auto& btn = model().button().widget();
    data(2, {});
    EXPECT_TRUE(btn->getNoticeVisibleState());
    // The hanging result also carries the free count, so the dot goes out without new window data.
    hung({1}, 0);
    EXPECT_FALSE(btn->getNoticeVisibleState());
    EXPECT_TRUE(model().exchangeData().empty()) << "a window-data message with no rows";
    // The button sends the data request and opens the window filled.
    forget();
    // The sent frames were cleared just before, so the first frame found is the tap's own request,
    // which has an empty body.
    testsupport::tap(*btn);
    ASSERT_NE(windowOf<DengLongWin>(winnames::DengLongWin), nullptr);
    EXPECT_EQ(sentNow(151, 1).front(), (SentFrame{151, 124, {}}));
    model().fini();
    EXPECT_FALSE(model().hasButton());
    EXPECT_EQ(MainPanel::find()->thirdRowMenus().size(), 0u);
}

TEST_F(Lantern, TheWidthsOfTheFreeCountDifferBetweenTheTwoMessages) {
    // 40000 is above the int16 range; read as int16 it would come out as -25536.
    data(40000, {});
    EXPECT_EQ(model().freeCiShu(), 40000) << "uint16 in the window data";
    hung({}, -1);
    EXPECT_EQ(model().freeCiShu(), -1) << "int16 in the hanging result";
    // An empty result is still a result: the optional holds a list with no entries, which differs
    // from having received none.
    ASSERT_TRUE(model().GetRewardsResult());
    EXPECT_TRUE(model().GetRewardsResult()->empty());
}

TEST_F(Lantern, LanternNumbersNameLanternsOfTheRowInUse) {
    // Of the five numbers, 1, 1 and 5 name lanterns while 9 and 0 fall outside the list, which
    // leaves three records in the order sent.
    hung({1, 1, 5, 9, 0}, 0);
    const auto result = model().GetRewardsResult();
    ASSERT_TRUE(result);
    ASSERT_EQ(result->size(), 3u) << "numbers outside the list are skipped";
    EXPECT_EQ((*result)[0], (AwardRecord{0, 38101, 1, 1}));
    EXPECT_EQ((*result)[1], (AwardRecord{0, 38101, 1, 1})) << "the same lantern twice is two records";
    EXPECT_EQ((*result)[2].id, 38105);
    // With no record set, the price is the same 30 that conf 1 gives. Argument 1 is the single
    // hanging and 2 the ten.
    EXPECT_EQ(model().GetNeedGold(1), 30);
    running(DengLongModel::kActivityId, 2);
    EXPECT_EQ(model().GetNeedGold(1), 50) << "conf 2 names the second row";
    EXPECT_EQ(model().GetNeedGold(2), 450);
    EXPECT_EQ(model().GetBuyItem(2), (AwardRecord{0, 38110, 10, 1}));
    EXPECT_EQ(model().GetBuyItem(3), std::nullopt);
}

TEST_F(Lantern, TheWindowQuotesTheRowThePurchasesUse) {
    // No free hangings here, since with some left the single button's price label reads "免费"
    // instead of the number.
    auto win = openLantern(2, 0);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(widget("text_guadeng1_xiaohao")->getString(), "50");
    EXPECT_EQ(widget("text_guadeng2_xiaohao")->getString(), "450");
    EXPECT_EQ(widget<engine::Widget>("Image_reward_bg")->getChildrenCount(), 5u) << "the rare rewards of row 2 and the label";
    EXPECT_EQ(widget<engine::Button>("Button_guadeng2")->getTitleText(), "           购买\n祈福礼盒10个");
    // The question must quote the same 50 as the label, so that the price shown and the price
    // asked come from one table row.
    testsupport::tap(*widget<engine::Button>("Button_guadeng1"));
    auto box = popup();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->content(), "是否花费50元宝购买1个祈福礼盒\n赠送一次挂灯\n");
}

// The glyphs of each line of a laid-out rich text, top line first.
std::vector<std::size_t> glyphsByLine(const engine::RichText& text) {
    std::map<float, std::size_t, std::greater<>> lines;  // by height on the screen, top first
    for (const auto& child : text.getChildren()) {
        // Children that are not texts and empty runs put no glyph on a line, so they must not
        // create one in the map.
        const auto* run = dynamic_cast<const engine::Text*>(child.get());
        if (!run || run->getString().empty()) continue;
        const std::string& t = run->getString();
        std::size_t glyphs = 0;
        // Counts UTF-8 characters, not bytes: continuation bytes have the top bits 10 and are
        // passed over. For "灯", bytes E7 81 AF, only E7 counts.
        for (unsigned char c : t) glyphs += (c & 0xC0) != 0x80 ? 1 : 0;
        // A line may consist of several runs, so their counts are added under one height. Rounding
        // lets runs whose heights differ by a small fraction share a line.
        lines[std::round(run->convertToWorldSpace({0.0f, 0.0f}).y)] += glyphs;
    }
    std::vector<std::size_t> out;
    for (const auto& [y, glyphs] : lines) out.push_back(glyphs);
    return out;
}

// The purchase questions fit their 310 px on two lines each, and neither
// leaves the item name's last glyph alone on a line.
TEST_F(Lantern, ThePurchaseQuestionLeavesNoGlyphAloneOnALine) {
    struct Case {
        int free;
        const char* button;
    };
    // The single hanging asks only when no free ones are left, hence 0; the ten ask even with 2
    // free.
    for (const Case& c : {Case{0, "Button_guadeng1"}, Case{2, "Button_guadeng2"}}) {
        SCOPED_TRACE(c.button);
        // popup() returns the last open popup, so one left from the previous case could be taken
        // for the new question.
        Popup::destroyAll();
        UIManager::instance().hideWindow(winnames::DengLongWin);
        ASSERT_NE(openLantern(1, c.free), nullptr);
        testsupport::tap(*widget<engine::Button>(c.button));
        auto box = popup();
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->contentText(), nullptr);
        box->contentText()->formatText();  // as its first drawing lays it out
        const auto lines = glyphsByLine(*box->contentText());
        ASSERT_EQ(lines.size(), 3u) << "the question on two lines, the gift on the third";
        for (std::size_t glyphs : lines) EXPECT_GE(glyphs, 3u);
        EXPECT_LE(box->contentText()->getContentSize().width, 310.0f);
    }
}

// Follows the single and the ten through both states: with free hangings the single sends its
// request without asking, and without them each asks until its own reminder is switched off.
TEST_F(Lantern, FreeHangingsGoAtOnceAndTheTwoRemindersAreSeparate) {
    auto win = openLantern(1, 2);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(widget("text_guadeng1_xiaohao")->getString(), "免费");
    EXPECT_EQ(widget("text_cishu")->getString(), "2");
    forget();
    win->guadeng1();
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(sentNow(151, 1), (std::vector<SentFrame>{{151, 125, Body().u8(1).bytes()}}));
    win->guadeng2();
    auto box = popup();
    ASSERT_NE(box, nullptr) << "the ten still ask";
    EXPECT_EQ(box->content(), "是否花费270元宝购买10个祈福礼盒\n赠送十次挂灯\n");
    box->clickCancel();

    // The rows repeat those of openLantern(), so only the free count changes, from 2 to 0. The
    // open window must follow the message by itself.
    data(0, {{3, 1, 38001}, {0, 2, 38051}, {1, 3, 60000}});
    EXPECT_EQ(widget("text_guadeng1_xiaohao")->getString(), "30");
    EXPECT_EQ(widget<engine::Button>("Button_guadeng1")->getTitleText(), "           购买\n祈福礼盒1个");
    forget();
    win->guadeng1();
    box = popup();
    ASSERT_NE(box, nullptr);
    // The tick has to be set before OK. After both, the single's flag is off while the ten's is
    // still on.
    box->clickTickBox();
    box->clickOk();
    EXPECT_FALSE(PopupModel::instance().getNeedTipFlag(DengLongWin::kTipOne));
    EXPECT_TRUE(PopupModel::instance().getNeedTipFlag(DengLongWin::kTipTen));
    win->guadeng1();
    EXPECT_EQ(Popup::openPopups().size(), 0u) << "the single asks no more";
    win->guadeng2();
    EXPECT_NE(popup(), nullptr) << "the ten still asks";
}

// Each round asks for a hanging and then delivers the server's answer. The free count in that
// answer sets the next price: 2 to 1 leaves a free one, so the offer costs 0; 1 to 0 leaves none,
// so it costs 30.
TEST_F(Lantern, TheResultWindowOffersTheSameHangingAgainAtItsPrice) {
    auto win = openLantern(1, 2);
    ASSERT_NE(win, nullptr);
    win->guadeng1();
    hung({2}, 1);
    auto shown = result();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->moneyValue, 0) << "a free hanging with more left";
    EXPECT_EQ(shown->againCaption, "再买1个");
    EXPECT_EQ(shown->buyItem, (AwardRecord{0, 38110, 1, 1}));
    ASSERT_EQ(shown->rewards.size(), 1u);
    EXPECT_EQ(shown->rewards[0].id, 38102);
    win->guadeng1();
    hung({3}, 0);
    shown = result();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->moneyValue, 30) << "after the last free one: the gold price";
    // The ten open their question first, so it has to be confirmed before the answer with ten
    // lanterns is delivered.
    win->guadeng2();
    popup()->clickOk();
    hung({1, 2, 3, 4, 5, 1, 2, 3, 4, 5}, 0);
    shown = result();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->moneyValue, 270);
    EXPECT_EQ(shown->againCaption, "再买10个");
    EXPECT_EQ(ActRewardDisplayWin::current()->grid().cellCount(), 10u);
    // Again repeats the ten through the window and closes the result.
    Popup::destroyAll();
    // All popups were destroyed just before, so the one found afterwards can only come from this
    // tap.
    testsupport::tap(*ActRewardDisplayWin::current()->seekWidgetByName("btn_again"));
    EXPECT_EQ(ActRewardDisplayWin::current(), nullptr);
    EXPECT_NE(popup(), nullptr) << "the ten's reminder";
}

TEST_F(Lantern, ExchangeRowsShowTheirNeedsAndFollowTheCounts) {
    auto win = openLantern();
    ASSERT_NE(win, nullptr);
    ASSERT_EQ(win->rows().size(), 3u);
    // The reference is read again after later messages, so the exchange results must update the
    // rows in place; rebuilding the list would leave it dangling.
    const auto& third = win->rows()[2];
    auto line = [&](int k) {
        return std::dynamic_pointer_cast<engine::Text>(third.panel->getChildByName("Text_denglong" + std::to_string(k)));
    };
    EXPECT_EQ(line(1)->getString(), "黄灯笼X2");
    EXPECT_EQ(line(3)->getString(), "紫灯笼X1");
    EXPECT_TRUE(line(3)->isVisible());
    EXPECT_FALSE(win->rows()[1].duihuan->isTouchEnabled()) << "no exchanges left";
    forget();
    testsupport::tap(*third.duihuan);
    EXPECT_EQ(sentNow(151, 1), (std::vector<SentFrame>{{151, 126, Body().u8(3).bytes()}}));
    // The answer names the row by its number, 3, and gives the exchanges left. At 0 the text
    // follows and the button stops taking touches.
    deliver(151, 126, Body().u8(3).i16(0).bytes());
    EXPECT_EQ(third.cishu->getString(), "0");
    EXPECT_FALSE(third.duihuan->isTouchEnabled());
    deliver(151, 126, Body().u8(9).i16(5).bytes());
    EXPECT_EQ(win->rows()[0].cishu->getString(), "3") << "a row number nobody carries changes nothing";
}

TEST_F(Lantern, TheDatesComeFromRecord65) {
    // Month and day are written without leading zeros.
    EXPECT_EQ(DengLongWin::datesText(serverTimeOf(2027, 1, 3), serverTimeOf(2027, 1, 9)),
              "活动时间：2027年1月3日—2027年1月9日");
    UIManager::instance().showWindow(winnames::DengLongWin);
    EXPECT_EQ(widget("text_activity_time")->getString(), "") << "no record";
}

}  // namespace
}  // namespace drawstest

namespace drawstest {
namespace {

// The level is raised before the record starts, so here the button comes from the activity's start
// and not from a level change. The end also clears the free count to no value, which is not the
// same as 0.
TEST_F(Lantern, TheActivitysEndTakesTheButtonAndTheWindow) {
    hudUp();
    heroLevel(70);
    running(DengLongModel::kActivityId);
    ASSERT_TRUE(model().hasButton()) << "the activity's start runs the check";
    UIManager::instance().showWindow(winnames::DengLongWin);
    yunyingtimemodel::instance().setRunning(DengLongModel::kActivityId, false);
    EXPECT_FALSE(model().hasButton());
    EXPECT_EQ(MainPanel::find()->thirdRowMenus().size(), 0u);
    EXPECT_EQ(windowOf<DengLongWin>(winnames::DengLongWin), nullptr);
    EXPECT_EQ(model().freeCiShu(), std::nullopt);
}

}  // namespace
}  // namespace drawstest
