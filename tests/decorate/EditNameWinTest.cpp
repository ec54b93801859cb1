// The rename window: the cooldown request and the day notice on opening, the
// server's cooldown answer, and the OK steps in order (card, empty name,
// length, illegal characters, the stored role name, the request, closing).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "gamecore/systems/login/model/RoleModel.h"
#include "gamecore/systems/role/view/EditNameWin.h"
#include "tests/decorate/DecorateFixture.h"
#include "tests/support/MallShown.h"

namespace decoratetest {
namespace {

// Same id as the ItemId of the shipped rename record; the bag must hold one for OK to get past its
// first step.
constexpr int kCard = 50021;

class EditNameWinTest : public DecorateFixture {
protected:
    void SetUp() override {
        DecorateFixture::SetUp();
        // A known starting name lets the tests tell whether OK overwrote the stored one.
        RoleModel::instance().setRoleName(std::string("旧名"));
    }
    std::shared_ptr<EditNameWin> open() {
        // Clearing the capture before showing leaves in sent() just the frames that the opening
        // itself causes.
        forget();
        return UIManager::instance().showWindowAs<EditNameWin>(EditNameWin::kWindowName);
    }
    static bool isOpen() { return UIManager::instance().find_window(EditNameWin::kWindowName) != nullptr; }
};

TEST_F(EditNameWinTest, OpeningAsksForTheCooldownAndTheAnswerSetsNoticeAndButton) {
    auto win = open();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(capture->sent(), (std::vector<SentFrame>{{26, 132, {}}}));
    // No answer has arrived yet, so the notice comes from the configured cooldown (10080 / 1440
    // minutes a day = 7) and does not block the button.
    EXPECT_EQ(win->notice()->getString(), "7天内只能进行1次改名") << "10080 minutes are seven days";
    EXPECT_TRUE(win->okButton()->isEnabled());
    EXPECT_EQ(EditNameWin::cooldownNotice(2160), "2天内只能进行1次改名") << "1.5 days round up";

    // The answer counts seconds left: 90000 = 86400 + 3600, one day and one hour. The button goes
    // off while any time remains.
    deliver(26, 132, Body().i32(90000));
    EXPECT_EQ(win->notice()->getString(), "1天1小时后才可进行下一次改名");
    EXPECT_FALSE(win->okButton()->isEnabled());
    // 3700 = 3600 + 100, so one hour and one full minute; the 40 seconds left over are not shown.
    deliver(26, 132, Body().i32(3700));
    EXPECT_EQ(win->notice()->getString(), "1小时1分后才可进行下一次改名");
    deliver(26, 132, Body().i32(0));
    EXPECT_EQ(win->notice()->getString(), "");
    EXPECT_TRUE(win->okButton()->isEnabled());
    // Two bytes where the answer needs four. The button was enabled by the zero before it and must
    // stay so.
    deliver(26, 132, Body().i16(1));
    EXPECT_TRUE(win->okButton()->isEnabled()) << "a short answer changes nothing";
}

TEST_F(EditNameWinTest, WithoutACardOkOpensTheMallWhateverTheName) {
    useShippedLayouts("res/ui/mall");
    useShippedLayouts("res/ui/csd/mall");
    // The card is the second cell of the second row, so the mall has to move off the row it opens
    // on.
    const testsupport::MallTable table({{1, {43001}}, {1, {43002, kCard}}});
    auto win = open();
    ASSERT_NE(win, nullptr);
    // Drops the cooldown request, so that the frame check at the end sees the mall's requests
    // alone.
    forget();
    win->pressOk();
    EXPECT_EQ(testsupport::mallShown(), (testsupport::MallShown{1, 2, kCard})) << "the card's row, its cell selected";
    EXPECT_TRUE(isOpen());
    EXPECT_TRUE(notices().empty());
    EXPECT_EQ(capture->sent(), (std::vector<SentFrame>{{12, 11, Body().i8(1)}, {12, 11, Body().i8(2)}}))
        << "only the mall's count requests: the row it opens on, then the card's";
}

TEST_F(EditNameWinTest, TheNameChecksInOrder) {
    // With one card in the bag, each case below gets past the card step and reaches the name
    // checks.
    fillBag({stack(1, kCard, 1)});
    struct Case {
        std::string name;
        const char* toast;
    };
    // Each name passes the checks before the one that refuses it: seven characters are one over
    // the limit, the third holds a four-byte UTF-8 character, and the last has just four ordinary
    // characters, so its content is what refuses it.
    const std::vector<Case> refused{
        {"", "请输入名字"},
        {"一二三四五六七", "很抱歉，名字不能超过6个字"},
        {"笑\xF0\x9F\x98\x80", "很抱歉，名字包含非法内容"},
        {"官方小明", "很抱歉，名字包含非法内容"},
    };
    auto win = open();
    ASSERT_NE(win, nullptr);
    for (const auto& c : refused) {
        // Frames and toasts are cleared for each case; otherwise a toast from the previous name
        // could satisfy the check.
        forget();
        CenterNotice::clearAll();
        win->input()->setString(c.name);
        win->pressOk();
        ASSERT_FALSE(notices().empty()) << c.name;
        EXPECT_EQ(notices().back(), c.toast) << c.name;
        EXPECT_TRUE(capture->sent().empty()) << c.name;
        EXPECT_TRUE(isOpen());
    }
    EXPECT_EQ(testsupport::mallShown(), std::nullopt);

    forget();
    // The refusals left the window open, so the same one takes the accepted name, exactly at the
    // limit.
    win->input()->setString("一二三四五六");
    win->pressOk();
    EXPECT_EQ(RoleModel::instance().getRoleName(), "一二三四五六") << "six characters, 18 bytes";
    EXPECT_EQ(capture->sent(), (std::vector<SentFrame>{{26, 131, Body().str("一二三四五六")}}));
    EXPECT_FALSE(isOpen());
}

// Storing and sending have separate conditions: a name too short to be stored locally still goes
// to the server.
TEST_F(EditNameWinTest, AOneLetterNameIsSentButNotStored) {
    fillBag({stack(1, kCard, 1)});
    auto win = open();
    ASSERT_NE(win, nullptr);
    forget();
    win->input()->setString("a");
    win->pressOk();
    EXPECT_EQ(RoleModel::instance().getRoleName(), "旧名");
    EXPECT_EQ(capture->sent(), (std::vector<SentFrame>{{26, 131, Body().str("a")}}));
}

}  // namespace
}  // namespace decoratetest
