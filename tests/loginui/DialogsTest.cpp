// The account entry window and the questions, agreement and notice dialogs.
#include "common/helpers/EngineGlobal.h"
#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "gamecore/systems/login/ProtocolWin.h"
#include "gamecore/systems/login/SystemNotice.h"
#include "gamecore/systems/login/view/EnterWin.h"
#include "gamecore/systems/login/view/QuestionWin.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "engine/ui/Text.h"
#include "native/storage/Preferences.h"
#include "tests/loginui/LoginUiTest.h"

namespace loginuitest {
namespace {

// Opens the login dialogs one at a time, drives them by tapping widgets by name or by sending a
// key event, and checks what is shown, stored and sent. A test that needs its own table writes it
// before it opens the window. Taps and key events take effect at once, so widgets are read
// straight afterwards, while login requests are counted only once settle() has succeeded. A closed
// window is recognised by window<T>() returning null.
class DialogsTest : public LoginUiTest {};

// The first three rows each break the letters-and-digits rule in a different way: an underscore, a
// space and non-Latin characters. The empty account gets its own tip instead, so emptiness must be
// told apart from a wrong character. Only the last row may send a request.
TEST_F(DialogsTest, TheAccountEntryTakesLettersAndDigitsOnly) {
    struct Case {
        const char* account;
        bool sent;
        const char* tip;
    };
    constexpr const char* kLettersAndDigits = "账号只能使用英文或数字";
    const std::vector<Case> cases = {
        {"ab_1", false, kLettersAndDigits}, {"ab 1", false, kLettersAndDigits}, {"账号01", false, kLettersAndDigits},
        {"", false, "请输入账号"},         {"ab1", true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.account);
        // Requests are compared as a difference, so those of earlier rows cannot count towards
        // this one: a refused row must add 0 and "ab1" must add 1.
        const std::size_t listsBefore = requestsTo("/login/first").size();
        // The fixture's set-up runs once per test, not once per row, so each row rebuilds the
        // state itself: reset, UI start, then the scene, all before the window opens.
        resetAll();
        ui().init();
        ui().switchScene(scene.get());
        auto w = open<EnterWin>(EnterWin::kWindowName);
        ASSERT_NE(w, nullptr);
        w->accountField()->setString(c.account);
        tap(*w, "Image_login");
        if (c.sent) {
            EXPECT_EQ(role().accountName(), c.account);
            EXPECT_TRUE(role().holdsPassword(kFixedPassword)) << "the fixed account password";
        }
        EXPECT_EQ(tips(), c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{});
        EXPECT_EQ(w->accountField()->getString(), c.account) << "the field keeps the text";
        // This is checked before settle(), while the request of an accepted account is still under
        // way. It also holds for the refused rows, whose text must stay there to be corrected.
        EXPECT_NE(window<EnterWin>(EnterWin::kWindowName), nullptr) << "it stays open while the login runs";
        ASSERT_TRUE(settle());
        EXPECT_EQ(requestsTo("/login/first").size() - listsBefore, c.sent ? 1u : 0u) << "the account login's request";
    }
    // By now the accepted row has put the password to use, so its absence from the log means
    // something.
    EXPECT_FALSE(log->contains(kFixedPassword)) << "the password never reaches the log";
}

TEST_F(DialogsTest, EnterSubmitsTheAccountNameAsTheLoginImageDoes) {
    auto w = open<EnterWin>(EnterWin::kWindowName);
    ASSERT_NE(w, nullptr);
    w->accountField()->setString("ab1");
    engine::EventKeyboard enter(engine::KeyCode::Enter, true);
    // The key goes through the shared dispatcher and not to the window, so the test also covers
    // the window's listening for it.
    sharedEventDispatcher().dispatchEvent(enter);
    EXPECT_EQ(role().accountName(), "ab1");
    // The login started by Enter is allowed to finish before the test ends.
    ASSERT_TRUE(settle());
}

// The empty account's tip, asked for by Enter, lasts as long as a centre
// notice and never covers the dialog's title while it rises.
TEST_F(DialogsTest, TheEmptyAccountsTipLastsAsANoticeDoesUnderTheTitle) {
    auto w = open<EnterWin>(EnterWin::kWindowName);
    ASSERT_NE(w, nullptr);
    w->accountField()->setString("");
    engine::EventKeyboard enter(engine::KeyCode::Enter, true);
    sharedEventDispatcher().dispatchEvent(enter);
    const auto title = widget<engine::Text>(*w, "Text_title");
    // Turns a node's own corners, (0, 0) and (width, height), into world coordinates. The tip and
    // the title can have different parents, so their local positions could not be compared. The
    // first corner is the lower left one only as long as the node is neither turned nor mirrored.
    const auto boxOf = [](engine::Node& node) {
        const engine::Size size = node.getContentSize();
        const engine::Vec2 low = node.convertToWorldSpace({0.0f, 0.0f});
        const engine::Vec2 high = node.convertToWorldSpace({size.width, size.height});
        return std::pair{low, high};
    };
    const auto [titleLow, titleHigh] = boxOf(*title);
    // Searches the children afresh on every call and gives null once the tip has been removed. A
    // shared pointer kept from the first frame would stay set and hide that removal.
    const auto tipLabel = [&]() -> std::shared_ptr<engine::Text> {
        for (const auto& child : w->windowView->getChildren()) {
            if (child && child->getName() == "floatingTip") return std::dynamic_pointer_cast<engine::Text>(child);
        }
        return nullptr;
    };
    ASSERT_NE(tipLabel(), nullptr);
    EXPECT_EQ(tipLabel()->getString(), "请输入账号");
    int shownFrames = 0;
    // The bound of 120 frames keeps the loop from running on if the tip never goes; in that case
    // the null check after the loop fails.
    for (int i = 0; i < 120 && tipLabel(); ++i) {
        const auto [low, high] = boxOf(*tipLabel());
        // Two boxes are apart when, on at least one axis, one ends where the other begins or
        // earlier. Touching edges pass: a tip whose top is at 400 does not cover a title whose
        // bottom is at 400.
        const bool apart = high.y <= titleLow.y || low.y >= titleHigh.y || high.x <= titleLow.x || low.x >= titleHigh.x;
        ASSERT_TRUE(apart) << "frame " << i << ": the tip covers the title";
        ++shownFrames;
        frames(1);
    }
    // The tip is counted before each frame is run, so a tip found in n checks gives n frames. Two
    // frames of slack absorb rounding at the start and the end.
    EXPECT_GE(shownFrames * kFrame, CenterNotice::ITEM_SHOW_TIME + CenterNotice::ITEM_EXIT_TIME - 2 * kFrame)
        << "as long as a centre notice";
    EXPECT_EQ(tipLabel(), nullptr) << "then it goes";
}

TEST_F(DialogsTest, TheAccountEntryShowsTheSavedNameAndHidesTheOtherRoads) {
    // The saved name has to be stored before the window opens, because the field is read right
    // after opening with nothing else done to fill it.
    native::Preferences::shared().setStringForKey("userName", "saved07");
    auto w = open<EnterWin>(EnterWin::kWindowName);
    EXPECT_EQ(w->accountField()->getString(), "saved07");
    // The other login widgets are hidden and not removed: the lookup must still find them by name.
    EXPECT_FALSE(widget<engine::Widget>(*w, "Button_more")->isVisible());
    EXPECT_FALSE(widget<engine::Widget>(*w, "Text_other_login")->isVisible());
    tap(*w, "button_Close");
    EXPECT_EQ(window<EnterWin>(EnterWin::kWindowName), nullptr);
}

TEST_F(DialogsTest, TheQuestionsCloseWithEitherButton) {
    for (const char* button : {"button_Close", "button_ensure"}) {
        SCOPED_TRACE(button);
        // The window is opened anew for each button, since the tap at the end of the previous
        // round closed it.
        auto w = open<QuestionWin>(QuestionWin::kWindowName);
        w->registerTouchEvent();
        // A plain pointer to the text shown in the window, so every check on it comes before the
        // tap that closes the window.
        auto* text = w->shownText();
        ASSERT_NE(text, nullptr);
        ASSERT_EQ(text->getElements().size(), 7u) << "four runs and three line breaks";
        auto first = std::dynamic_pointer_cast<engine::RichElementText>(text->getElements().front());
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->getText(), "问题一：");
        EXPECT_EQ(first->getColor(), engine::Color3B(0x13, 0x83, 0xF0));
        EXPECT_FLOAT_EQ(first->getFontSize(), 20.0f);
        EXPECT_EQ(first->getFontName(), "font0.ttf");
        auto panel = widget<engine::Widget>(*w, "Panel_text");
        EXPECT_EQ(text->getParent(), panel.get());
        // The position is relative to the parent, hence the check just above that the parent is
        // the panel. A panel 500 high would put the text at 490.
        EXPECT_FLOAT_EQ(text->getPositionY(), panel->getContentSize().height * 0.98f);
        EXPECT_FLOAT_EQ(text->getContentSize().width, 570.0f);
        tap(*w, button);
        EXPECT_EQ(window<QuestionWin>(QuestionWin::kWindowName), nullptr);
    }
}

TEST_F(DialogsTest, TheAgreementShowsTheUserAgreementForTypeOneAndTheGuestOneOtherwise) {
    // The table has two rows but only the first may be used: type 1 must show its two paragraphs
    // and not the single one of the second row.
    writeTable(
        "res/data/config/login/dealNotice.json",
        R"([{"user_protocol": ["用户一", "用户二"], "youke_protocol": ["游客一"]}, {"user_protocol": ["不读"]}])");
    struct Case {
        int type;
        const char* title;
        std::size_t paragraphs;
    };
    // Type 0 stands for a value that is neither of the two kinds and must fall back to the guest
    // agreement.
    for (const auto& c : {Case{1, "用户协议", 2}, Case{2, "游客协议", 1}, Case{0, "游客协议", 1}}) {
        SCOPED_TRACE(c.type);
        // No row closes the window, so the counts 2, 1, 1 also show that update() does not add to
        // the paragraphs of the row before.
        auto w = open<ProtocolWin>(ProtocolWin::kWindowName);
        w->update(c.type);
        EXPECT_EQ(widget<engine::Text>(*w, "title")->getString(), c.title);
        EXPECT_EQ(widget<engine::Text>(*w, "Text_1")->getString(), std::string("<<Ostrevan>>") + c.title);
        EXPECT_EQ(widget<engine::ListView>(*w, "listView")->getItems().size(), c.paragraphs);
    }
    tap(*window<ProtocolWin>(ProtocolWin::kWindowName), "confirmBtn");
    EXPECT_EQ(window<ProtocolWin>(ProtocolWin::kWindowName), nullptr);
}

TEST_F(DialogsTest, TheNoticeTurnsItsPagesRoundAndLoadsImagePagesFromTwoFolders) {
    // An image page gives its file name as a string, while a text page gives a list of paragraphs.
    // With the image first, turning left must wrap to page 3 and turning right twice from there
    // must reach page 2.
    writeTable("res/data/config/login/login.json",
               R"([{"type": 2, "system_notice": "notice1.png"},
                   {"type": 1, "system_notice": ["第一段", "第二段"]},
                   {"type": 1, "system_notice": ["第三页"]}])");
    auto w = open<SystemNotice>(SystemNotice::kWindowName);
    auto list = widget<engine::ListView>(*w, "ListView_1");
    auto image = widget<engine::ImageView>(*w, "systemImage");
    EXPECT_EQ(w->page(), 1);
    EXPECT_TRUE(image->isVisible());
    EXPECT_FALSE(list->isVisible());
    // The same picture comes from two folders: ui/login when the window opens on it, and
    // ui/select_server when the reader turns back to it.
    EXPECT_EQ(image->getRenderFile(), "ui/login/notice1.png");

    tap(*w, "leftBtn");
    EXPECT_EQ(w->page(), 3) << "before the first page comes the last";
    EXPECT_TRUE(list->isVisible());
    EXPECT_FALSE(image->isVisible());
    EXPECT_EQ(list->getItems().size(), 1u);
    tap(*w, "rightBtn");
    EXPECT_EQ(w->page(), 1) << "after the last page comes the first";
    EXPECT_EQ(image->getRenderFile(), "ui/select_server/notice1.png");
    tap(*w, "rightBtn");
    EXPECT_EQ(w->page(), 2);
    EXPECT_EQ(list->getItems().size(), 2u);
    tap(*w, "confirmBtn");
    EXPECT_EQ(window<SystemNotice>(SystemNotice::kWindowName), nullptr);
}

TEST_F(DialogsTest, ANoticeOfOnePageStaysOnItAndAnUnsafeImageNameIsLeftOut) {
    // The image name has folder parts, so its page is dropped and the text page behind it becomes
    // page 1. With one page left, both directions wrap back to that page.
    writeTable("res/data/config/login/login.json",
               R"([{"type": 2, "system_notice": "../../secret.png"}, {"type": 1, "system_notice": ["唯一"]}])");
    auto w = open<SystemNotice>(SystemNotice::kWindowName);
    EXPECT_TRUE(log->contains("logintables: an image page without a plain image file name"));
    for (const char* button : {"leftBtn", "rightBtn"}) {
        tap(*w, button);
        EXPECT_EQ(w->page(), 1);
        EXPECT_EQ(widget<engine::ListView>(*w, "ListView_1")->getItems().size(), 1u);
    }
}

TEST_F(DialogsTest, TheShippedAgreementAndNoticeTablesHaveTheirParagraphs) {
    // No table written: the windows read the tables shipped under res/.
    auto agreement = open<ProtocolWin>(ProtocolWin::kWindowName);
    for (int type : {1, 2}) {
        agreement->update(type);
        EXPECT_GE(widget<engine::ListView>(*agreement, "listView")->getItems().size(), 1u) << type;
    }
    auto notice = open<SystemNotice>(SystemNotice::kWindowName);
    EXPECT_GE(widget<engine::ListView>(*notice, "ListView_1")->getItems().size(), 1u);
    // Checked last, after both windows have read their tables, so a complaint about either one
    // fails the test.
    EXPECT_FALSE(log->contains("logintables:"));
}

}  // namespace
}  // namespace loginuitest
