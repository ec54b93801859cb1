// The number pad: every key press goes through the money limit, the maximum
// and the zero maximum in that order, from the last accepted count; it is
// written into the label and announced with the input event.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "engine/input/Event.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/mall/view/InputBuyNumWin.h"
#include "tests/shop/ShopTest.h"

namespace shoptest {
namespace {

// Drives InputBuyNumWin key by key and reads the outcomes of a press in three places: the label's
// text, the payloads of InputNumEvent and the record of centre notices. SetUp puts a label reading
// "1" on the scene and starts listening, so events holds the announced counts in the order they
// came. The press helper turns a string such as "40d" into onDigit and onDelete calls on the pad.
// The base fixture has to be set up first, because it supplies the scene, the hero's purse and an
// empty notice record.
class NumberPadTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        // The callback captures this, so the handle must not outlive the fixture. A null event or
        // a null payload pointer adds nothing to events.
        listener_ = CustomEventHelper::listenEvent(CustomEvent::InputNumEvent, [this](engine::EventCustom* e) {
            if (const int* n = e ? e->getUserDataAs<int>() : nullptr) events.push_back(*n);
        });
        label = engine::Text::create("1");
        // On the running scene, where its actions run.
        scene->addChild(label);
    }
    void TearDown() override {
        // Dropped before the base fixture resets the windows, so nothing raised during that
        // teardown can reach events.
        listener_.reset();
        ShopTest::TearDown();
    }
    // Presses the keys: digits, 'd' for delete.
    void press(InputBuyNumWin& pad, const std::string& keys) {
        for (const char k : keys) {
            if (k == 'd') {
                pad.onDelete();
            } else {
                // Maps '0' to '9' onto 0 to 9. A key string may hold only digits and 'd', since
                // other characters would be passed on as numbers outside that range.
                pad.onDigit(k - '0');
            }
        }
    }

    std::shared_ptr<engine::Text> label;
    std::vector<int> events;
    EventListenerHandle listener_;
};

TEST_F(NumberPadTest, EachKeyIsCutByMoneyAndMaximumFromTheLastAcceptedCount) {
    struct Case {
        const char* what;
        std::int64_t balance;
        std::optional<int> maximum;
        int price;
        std::optional<int> moneyType;
        std::string keys;
        std::vector<int> shown;
        // Counts the default notices over the whole row, not per key. One key can add two of them,
        // one for the money cut and one for the maximum.
        int notices;
    };
    // In the third row 9 passes both limits, then 99 is cut to 50 by money and to 20 by the
    // maximum, which gives two notices for one key. In the second row the 3 makes 123, cut back to
    // 12 with one notice, and delete takes the last digit of 12, not of 123.
    const Case cases[] = {
        {"balance 100 at 30: 4 is cut to 3, then 30 to 3 again", 100, std::nullopt, 30, 3, "40", {3, 3}, 2},
        {"a balance for 12: 1, 12, 12, and delete gives 1", 12, std::nullopt, 1, 3, "123d", {1, 12, 12, 1}, 1},
        {"money for 50, maximum 20: 9, then 99 cut twice to 20", 50, 20, 1, 3, "99", {9, 20}, 2},
        {"neither maximum nor money: any count as typed", 0, std::nullopt, 0, std::nullopt, "4007", {4, 40, 400, 4007}, 0},
        {"delete on nothing and on one digit gives 0", 0, std::nullopt, 0, std::nullopt, "d5d", {0, 5, 0}, 0},
        {"a leading zero disappears", 0, 99, 0, std::nullopt, "05", {0, 5}, 0},
        {"a price of 0 never cuts by money", 0, std::nullopt, 0, 3, "7", {7}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CenterNotice::clearAll();
        // The rows share one label, one event list and one notice record, so the leftovers of a
        // row would otherwise count in the next.
        events.clear();
        // Money type 3 is checked against this balance: 100 at a price of 30 affords 3.
        hero->purse().setNoBindYuanBao(c.balance);
        auto pad = InputBuyNumWin::createByLabel(label, c.maximum, c.price, std::nullopt, c.moneyType);
        ASSERT_NE(pad, nullptr);
        std::vector<int> shown;
        // One key at a time, so that the label can be read after each of them.
        for (const char k : c.keys) {
            press(*pad, std::string(1, k));
            shown.push_back(std::stoi(label->getString()));
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(events, c.shown) << "every accepted count is announced";
        EXPECT_EQ(noticeCount(InputBuyNumWin::kDefaultNotice), c.notices);
    }
}

TEST_F(NumberPadTest, AZeroMaximumAlwaysGivesZeroWithTheDefaultNotice) {
    auto pad = InputBuyNumWin::createByLabel(label, 0, 1, std::string("别的提示"));
    // Delete goes through the limits as well: 5, 8 and d each end at 0, and each gives a notice.
    press(*pad, "58d");
    EXPECT_EQ(label->getString(), "0");
    EXPECT_EQ(events, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(noticeCount(InputBuyNumWin::kDefaultNotice), 3);
    EXPECT_FALSE(noticed("别的提示"));
}

TEST_F(NumberPadTest, TheCallersNoticeReplacesTheDefaultAndANegativeMaximumActsAsZero) {
    auto pad = InputBuyNumWin::createByLabel(label, 5, 0, std::string("数量已达上限"));
    press(*pad, "9");
    EXPECT_EQ(label->getString(), "5");
    EXPECT_TRUE(noticed("数量已达上限"));
    auto spent = InputBuyNumWin::createByLabel(label, -3, 0);
    press(*spent, "4");
    EXPECT_EQ(label->getString(), "0") << "a limit already passed leaves nothing to type";
}

TEST_F(NumberPadTest, ACurrencyWithoutBalanceChangesNothing) {
    // Money type 8 has no balance to compare with, so the key is refused before it is accepted: no
    // text, no event, and the typed string stays empty.
    auto pad = InputBuyNumWin::createByLabel(label, std::nullopt, 10, std::nullopt, 8);
    press(*pad, "3");
    EXPECT_TRUE(noticed(InputBuyNumWin::kNoMoneyType));
    EXPECT_EQ(label->getString(), "1") << "the label keeps what it showed";
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(pad->numString(), "");
}

TEST_F(NumberPadTest, LongInputSaturatesInsideTheMessagesRange) {
    auto pad = InputBuyNumWin::createByLabel(label);
    // Twenty nines do not fit in 64 bits either, so the count has to be held at the limit while
    // typing, not only at the end.
    press(*pad, "99999999999999999999");
    EXPECT_EQ(label->getString(), std::to_string(InputBuyNumWin::kMaxValue));
    EXPECT_EQ(events.back(), InputBuyNumWin::kMaxValue);
    auto paid = InputBuyNumWin::createByLabel(label, std::nullopt, 1, std::nullopt, 3);
    // Set after the pad was created, so the pad must read the balance at the key press.
    // 4,000,000,000 at a price of 1 does not fit in a signed 32-bit int, and narrowing it before
    // the cut would give a wrong count.
    hero->purse().setNoBindYuanBao(4'000'000'000LL);
    press(*paid, "99999999999");
    EXPECT_EQ(label->getString(), std::to_string(InputBuyNumWin::kMaxValue))
        << "a balance past 32 bits still gives a count inside them";
}

TEST_F(NumberPadTest, AFreshPadStartsFromNothingAndTheLabelPulses) {
    label->setString("1");
    auto pad = InputBuyNumWin::createByLabel(label, 100);
    press(*pad, "5");
    EXPECT_EQ(label->getString(), "5") << "not 15: the label's old text is not the typed text";
    step(1, 0.02f);
    EXPECT_GT(label->getScale(), 1.0f) << "growing";
    // The pulse has to be over after one step of 0.02 and two of 0.1.
    step(2, 0.1f);
    EXPECT_FLOAT_EQ(label->getScale(), 1.0f) << "back to its size";
}

TEST_F(NumberPadTest, OkOnlyHidesAndThePadKeepsTheLabelAlive) {
    // A weak pointer watches the label without keeping it alive, so expired() tells when its last
    // owner has gone.
    std::weak_ptr<engine::Text> watched;
    {
        auto owned = engine::Text::create("0");
        watched = owned;
        auto pad = InputBuyNumWin::createByLabel(owned, 9);
        ASSERT_NE(pad, nullptr);
    }
    ASSERT_FALSE(watched.expired()) << "the caller's window is gone, its label stays with the pad";
    auto pad = std::dynamic_pointer_cast<InputBuyNumWin>(UIManager::instance().find_window(InputBuyNumWin::kWindowName));
    ASSERT_NE(pad, nullptr);
    tap(*pad, "num_7");
    EXPECT_EQ(watched.lock()->getString(), "7");
    tap(*pad, "ok_btn");
    ASSERT_NE(UIManager::instance().find_window(InputBuyNumWin::kWindowName), nullptr) << "hidden, not closed";
    EXPECT_FALSE(pad->windowView->isVisible());
    UIManager::instance().hide_window(InputBuyNumWin::kWindowName);
    // This local pointer owns the pad too. Without the reset it would keep pad and label alive
    // after the manager has let go.
    pad.reset();
    step(1, 0.02f);
    EXPECT_TRUE(watched.expired()) << "closing the pad lets the label go";
}

}  // namespace
}  // namespace shoptest
