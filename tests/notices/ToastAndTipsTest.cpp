// The toast's bar and its timing, and the corner push tips (title tips with
// their registry, the jade tip) built from a tip layout of the test's own.
#include <gtest/gtest.h>

#include "common/ui/UIManager.h"

#include <vector>

#include "engine/render/LayerColor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/scene/Director.h"
#include "common/helpers/EngineUIHelper.h"
#include "gamecore/systems/common/ui/Toast.h"
#include "gamecore/systems/common/ui/tips/tanchuangTips.h"
#include "gamecore/systems/login/model/RoleModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "tests/support/FloatingTips.h"
#include "tests/window/WindowTest.h"

namespace {

// Toast state is static, so it is cleared around each test. The fixture also serves the log-in
// message test at the end, which has to clear the centre notices for itself.
class ToastTest : public windowtest::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        Toast::clearAll();
    }
    void TearDown() override {
        Toast::clearAll();
        WindowTest::TearDown();
    }
};

TEST_F(ToastTest, FadesInHalfASecondStaysItsTimeFadesOutAndRemovesItsBar) {
    toast("正在连接服务器", 5.0f);
    // Container and bar are held here so that their opacity and parent can still be read after the
    // toast has let go of them.
    auto container = Toast::container();
    auto bar = Toast::bar();
    ASSERT_NE(container, nullptr);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(container->getParent(), ui().get_ui_root());
    EXPECT_EQ(container->getLocalZOrder(), 1001);
    const engine::Size visible = director().getVisibleSize();
    EXPECT_EQ(bar->getPosition(), (engine::Vec2{0, 0}));
    EXPECT_FLOAT_EQ(bar->getContentSize().width, visible.width);
    EXPECT_FLOAT_EQ(bar->getContentSize().height, visible.height * 0.1f);
    EXPECT_EQ(bar->getOpacity(), 128);
    ASSERT_NE(Toast::text(), nullptr);
    EXPECT_EQ(Toast::text()->getString(), "正在连接服务器");
    EXPECT_EQ(Toast::text()->getFontSize(), 16.0f);
    EXPECT_EQ(Toast::text()->getTextColor(), engine::Color4B(111, 222, 111, 255));

    // Time in quarter seconds: 2 fading in, 20 at full, 2 fading out.
    struct Mark {
        // Counted from the start of the toast, not from the mark before.
        int quarters;
        int low;
        int high;
    };
    int at = 0;
    // Quarter 1 lies inside the fade-in, which starts at 128, and quarter 23 inside the fade-out;
    // their bounds leave out the end values, so a jump straight to the end would fail. Quarters 2
    // and 22 are the two ends of the 5 s at full opacity.
    for (const Mark m : {Mark{1, 129, 254}, Mark{2, 255, 255}, Mark{12, 255, 255}, Mark{22, 255, 255},
                         Mark{23, 1, 254}}) {
        // Steps only the difference: from mark 2 to mark 12 that is 10 quarters.
        step(m.quarters - at, 0.25f);
        at = m.quarters;
        SCOPED_TRACE(at);
        ASSERT_NE(Toast::bar(), nullptr);
        EXPECT_GE(bar->getOpacity(), m.low);
        EXPECT_LE(bar->getOpacity(), m.high);
    }
    // This reaches quarter 25, one past the end at 24, which is 0.5 + 5 + 0.5 = 6 s.
    step(2, 0.25f);
    EXPECT_EQ(Toast::bar(), nullptr) << "the bar removed itself with its text";
    EXPECT_EQ(bar->getParent(), nullptr);
    EXPECT_EQ(Toast::container(), container) << "the empty container waits for the next toast";
}

TEST_F(ToastTest, ASecondToastReplacesTheFirstAndAnEmptyOneShowsNothing) {
    toast("一", 5.0f);
    auto first = Toast::container();
    // After 1 s the first toast is past its fade-in and far from its end, so only a replacement
    // can take it away.
    step(4, 0.25f);
    toast("");
    EXPECT_EQ(Toast::container(), first) << "an empty text leaves the toast in place";
    toast("二");
    EXPECT_EQ(first->getParent(), nullptr) << "the first goes at once";
    ASSERT_NE(Toast::text(), nullptr);
    EXPECT_EQ(Toast::text()->getString(), "二");
    // The list keeps the text of a toast that was replaced, and the empty text left no entry.
    EXPECT_EQ(Toast::shown(), (std::vector<std::string>{"一", "二"}));
}

// ---- push tips --------------------------------------------------------------------------------

class PushTipsTest : public windowtest::WindowTest {
protected:
    // Writes a small layout under the name the tips load, so the sizes that the tests calculate
    // with are fixed here: 150 by 100 for the tip and 120 by 90 for the image panel. Changing them
    // changes the expected positions below.
    void SetUp() override {
        WindowTest::SetUp();
        writeLayout(tanchuangTips::kLayout, R"({
          "root": { "kind": "Layout", "name": "root", "size": [150, 100], "children": [
            { "kind": "Layout", "name": "Panel_Tips", "size": [150, 100], "children": [
              { "kind": "Button", "name": "Button_close", "size": [24, 24], "position": [124, 74] },
              { "kind": "Button", "name": "Button_equip", "size": [60, 20], "position": [45, 2] },
              { "kind": "Text", "name": "textSaid", "text": "" },
              { "kind": "Text", "name": "Text_equipname", "text": "" },
              { "kind": "Layout", "name": "Image_1", "size": [120, 90], "position": [15, 5] }
            ] }
          ] }
        })");
        // Without this a layout already loaded under the same name could be used in place of the
        // one just written.
        engine::LayoutLoader::instance().purgeCache();
    }
    // Three calls are needed: destroy leaves the jade tip standing, and it does not forget what
    // the player closed, which would keep a later test from opening the same title.
    void TearDown() override {
        tanchuangTips::destroy();
        tanchuangTips::closeJingYanYuTip();
        tanchuangTips::forgetClosed();
        WindowTest::TearDown();
    }

    template <typename T = engine::Widget>
    static std::shared_ptr<T> part(const engine::NodePtr& tip, const char* name) {
        // Null both when no widget has the name and when it is not a T, so a caller that
        // dereferences the result at once relies on the layout above.
        return std::dynamic_pointer_cast<T>(engineUIHelper::seekWidgetByName(tip.get(), name));
    }
    // A tap at the centre of the button, as the player makes it.
    void click(const engine::NodePtr& tip, const char* name) {
        // The touch goes through the input at a world position, not to the button itself, so
        // whatever lies on top there receives it. A tip covered by another cannot be clicked until
        // the upper one has gone.
        auto button = part<engine::Button>(tip, name);
        ASSERT_NE(button, nullptr);
        const engine::Size size = button->getContentSize();
        const engine::Vec2 at = button->convertToWorldSpace({size.width / 2, size.height / 2});
        backend.input().touchBegan(1, at);
        // A frame runs after the press and another after the release, so the effect of the tap is
        // there when the helper returns.
        step();
        backend.input().touchEnded(1, at);
        step();
    }
};

TEST_F(PushTipsTest, TitleTipsKeepOnePerIdAndCloseByButtonCloseOrDestroy) {
    std::vector<int> used;
    // The callback only records the id, so the order in the vector shows which tip acted and when.
    const auto use = [&](int id) { used.push_back(id); };
    ASSERT_TRUE(tanchuangTips::openChenghaoTips(5, "温馨提示", "称号可激活", use));
    const auto older = tanchuangTips::titleTip(5);
    ASSERT_NE(older, nullptr);
    EXPECT_EQ(older->getParent(), ui().get_ui_root());
    EXPECT_EQ(older->getLocalZOrder(), tanchuangTips::kTitleZOrder) << "on the prompt layer, above the HUD";
    EXPECT_EQ(part<engine::Text>(older, "textSaid")->getString(), "称号可激活");
    EXPECT_EQ(part<engine::Text>(older, "Text_equipname")->getString(), "温馨提示");
    const engine::Size visible = director().getVisibleSize();
    // For the layout of 150 by 100 the tip stands 202.5 px to the right of the centre and 120 px
    // below the top.
    EXPECT_FLOAT_EQ(older->getPositionX(), visible.width / 2 + 1.35f * 150);
    EXPECT_FLOAT_EQ(older->getPositionY(), visible.height - 1.2f * 100);

    // The same id again: only the newer tip remains.
    ASSERT_TRUE(tanchuangTips::openChenghaoTips(5, "温馨提示", "称号可激活", use));
    // The older pointer is still held, so the test can tell a new tip from the same one refreshed,
    // and can see that the old one left the screen.
    const auto newer = tanchuangTips::titleTip(5);
    EXPECT_NE(newer, older);
    EXPECT_EQ(older->getParent(), nullptr);
    EXPECT_EQ(tanchuangTips::titleTipCount(), 1u);

    ASSERT_TRUE(tanchuangTips::openChenghaoTips(8, "温馨提示", "称号可激活", use));
    tanchuangTips::Close(99);
    EXPECT_EQ(tanchuangTips::titleTipCount(), 2u) << "an id without a tip changes nothing";
    // Both stand at the same spot: the later covers the earlier and takes the tap.
    const auto eight = tanchuangTips::titleTip(8);
    // Tip 8 has to go first: a tap meant for tip 5 at this spot would land on 8.
    click(eight, "Button_equip");
    EXPECT_EQ(used, std::vector<int>{8}) << "use closes the tip, then acts on its id";
    EXPECT_EQ(eight->getParent(), nullptr);
    EXPECT_EQ(tanchuangTips::titleTip(8), nullptr);
    click(newer, "Button_equip");
    EXPECT_EQ(used, (std::vector<int>{8, 5})) << "closing the top one shows the one below";

    ASSERT_TRUE(tanchuangTips::openChenghaoTips(6, "t", "p", use));
    const auto six = tanchuangTips::titleTip(6);
    tanchuangTips::Close(6);
    EXPECT_EQ(six->getParent(), nullptr);
    // Title 6 went through Close and this one goes through its own button; neither way reaches the
    // callback, so the record stays at 8 and 5.
    ASSERT_TRUE(tanchuangTips::openChenghaoTips(9, "t", "p", use));
    const auto nine = tanchuangTips::titleTip(9);
    click(nine, "Button_close");
    EXPECT_EQ(nine->getParent(), nullptr);
    EXPECT_EQ(used, (std::vector<int>{8, 5})) << "close does not act";
    EXPECT_EQ(tanchuangTips::titleTipCount(), 0u);
}

// A push tip stands wholly inside the window, in its upper right.
TEST_F(PushTipsTest, ATipLiesInsideTheWindowInItsUpperRight) {
    ASSERT_TRUE(tanchuangTips::openChenghaoTips(4, "温馨提示", "称号可激活", [](int) {}));
    auto tip = tanchuangTips::titleTip(4);
    ASSERT_NE(tip, nullptr);
    auto panel = engineUIHelper::seekWidgetByName(tip.get(), "Panel_Tips");
    ASSERT_NE(panel, nullptr);
    // World coordinates allow a direct comparison with the window, whatever the tip's parent or
    // anchor.
    const engine::Rect box = panel->getWorldBoundingBox();
    const engine::Size window = engine::Director::instance().getVisibleSize();
    EXPECT_GE(box.getMinX(), 0.0f);
    EXPECT_LE(box.getMaxX(), window.width);
    EXPECT_GE(box.getMinY(), 0.0f);
    EXPECT_LE(box.getMaxY(), window.height);
    EXPECT_GT(box.getMidX(), window.width / 2) << "right half";
    EXPECT_GT(box.getMidY(), window.height / 2) << "upper half";
    tanchuangTips::destroy();
}

TEST_F(PushTipsTest, TheJadeTipShowsTheFirstItemWithTheCountAndOutlivesDestroy) {
    std::vector<std::int32_t> used;
    // A title tip is opened as well so that destroy has something to close, which shows that it
    // tells the two kinds apart.
    ASSERT_TRUE(tanchuangTips::openChenghaoTips(3, "温馨提示", "称号可激活", [](int) {}));
    ASSERT_TRUE(tanchuangTips::openJingYanYuTip({{701, 3}, {702, 4}, {703, 2}}, "温馨提示", "经验玉存储已满",
                                                [&](const tanchuangTips::JadeItem& item) { used.push_back(item.itemId); }));
    const auto jade = tanchuangTips::jingYanYuTip();
    ASSERT_NE(jade, nullptr);
    EXPECT_EQ(part<engine::Text>(jade, "textSaid")->getString(), "经验玉存储已满");
    const auto image = part(jade, "Image_1");
    ASSERT_EQ(image->getChildrenCount(), 1u) << "the item slot";
    const auto slot = image->getChildren().front();
    // The slot counts as 82 px square and is centred in the image panel: (120 - 82) / 2 = 19
    // across and (90 - 82) / 2 = 4 up, raised by another 10 to 14.
    EXPECT_FLOAT_EQ(slot->getPositionX(), (120 - 82) / 2.0f);
    EXPECT_FLOAT_EQ(slot->getPositionY(), (90 - 82) / 2.0f + 10);
    auto count = std::dynamic_pointer_cast<engine::Text>(slot->getChildByName("count"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getString(), "3") << "the count of the records";

    tanchuangTips::destroy();
    EXPECT_EQ(tanchuangTips::titleTipCount(), 0u);
    EXPECT_EQ(jade->getParent(), ui().get_ui_root()) << "destroy keeps the jade tip";

    // The title tip has been destroyed by now, so nothing else competes for the tap.
    click(jade, "Button_equip");
    EXPECT_EQ(used, std::vector<std::int32_t>{701}) << "the use button acts on the first item";
    EXPECT_EQ(tanchuangTips::jingYanYuTip(), nullptr);
    EXPECT_EQ(jade->getParent(), nullptr);
    EXPECT_FALSE(tanchuangTips::openJingYanYuTip({}, "t", "p", {})) << "no records open nothing";
}

// What the player closed stays closed for its cause until the next log-in:
// the title of the tip, the number of full jades.
TEST_F(PushTipsTest, AClosedTipComesBackOnlyForANewCauseOrAfterTheNextLogIn) {
    ASSERT_TRUE(tanchuangTips::openChenghaoTips(5, "温馨提示", "称号可激活", [](int) {}));
    ASSERT_TRUE(tanchuangTips::openChenghaoTips(6, "温馨提示", "称号可激活", [](int) {}));
    // Opened last, 6 lies over 5 and must be tapped first. The two use different buttons, because
    // either one counts as the player closing the tip.
    click(tanchuangTips::titleTip(6), "Button_close");
    click(tanchuangTips::titleTip(5), "Button_equip");
    EXPECT_FALSE(tanchuangTips::openChenghaoTips(6, "温馨提示", "称号可激活", [](int) {})) << "closed";
    EXPECT_FALSE(tanchuangTips::openChenghaoTips(5, "温馨提示", "称号可激活", [](int) {})) << "used";
    EXPECT_EQ(tanchuangTips::titleTipCount(), 0u);
    tanchuangTips::destroy();  // a reconnection is no new log-in
    EXPECT_FALSE(tanchuangTips::openChenghaoTips(6, "温馨提示", "称号可激活", [](int) {}));
    ASSERT_TRUE(tanchuangTips::openChenghaoTips(7, "温馨提示", "称号可激活", [](int) {})) << "another title";
    // Close takes the tip away without marking the title as closed by the player, so the same id
    // may open again.
    tanchuangTips::Close(7);
    EXPECT_TRUE(tanchuangTips::openChenghaoTips(7, "温馨提示", "称号可激活", [](int) {}))
        << "closed by the title's activation, not by the player";

    const std::vector<tanchuangTips::JadeItem> two{{701, 3}, {702, 4}};
    ASSERT_TRUE(tanchuangTips::openJingYanYuTip(two, "温馨提示", "经验玉存储已满", {}));
    click(tanchuangTips::jingYanYuTip(), "Button_close");
    struct Step {
        std::vector<tanchuangTips::JadeItem> items;
        bool shown;
        const char* what;
    };
    // The steps depend on their order. The player closed the tip at two jades, so two do not open
    // it again. Seeing one jade opens nothing but brings the count down, and the rise from one
    // back to two then counts as a new cause.
    const Step steps[] = {
        {two, false, "the same two full jades"},
        {{{701, 3}}, false, "one claimed"},
        {two, true, "a jade filled again: a new cause"},
    };
    // Inside this loop the name step means the table row and hides the fixture's step function, so
    // no frame can be stepped here by that name.
    for (const Step& step : steps) {
        // Closing from code neither counts as the player's refusal nor lifts an earlier one: the
        // first two rows still open nothing after it.
        tanchuangTips::closeJingYanYuTip();  // as the bag does before each check
        EXPECT_EQ(tanchuangTips::openJingYanYuTip(step.items, "温馨提示", "经验玉存储已满", {}), step.shown) << step.what;
        EXPECT_EQ(tanchuangTips::jingYanYuTip() != nullptr, step.shown) << step.what;
    }
    // Refuses the tip at two jades once more, so that the last line can succeed only because
    // forgetClosed dropped that refusal. Title 6 has been refused since its close button was
    // tapped.
    click(tanchuangTips::jingYanYuTip(), "Button_close");

    tanchuangTips::forgetClosed();  // the next log-in
    EXPECT_TRUE(tanchuangTips::openChenghaoTips(6, "温馨提示", "称号可激活", [](int) {}));
    EXPECT_TRUE(tanchuangTips::openJingYanYuTip(two, "温馨提示", "经验玉存储已满", {}));
}

}  // namespace

namespace {

// The login road's messages reach the screen through the game's toast and
// floating tip: its notices as centre notices, its tips over the topmost
// window (none without an open window).
TEST_F(ToastTest, TheLoginRoadsNoticesAndTipsAreShown) {
    // The fixture clears toasts only, and a notice left from elsewhere would spoil the counts
    // below.
    CenterNotice::clearAll();
    auto& role = RoleModel::instance();
    role.showNotice("连接游戏服务器失败");
    ASSERT_EQ(CenterNotice::items().size(), 1u);
    EXPECT_EQ(CenterNotice::items()[0]->text(), "连接游戏服务器失败");
    role.showNotice("");
    EXPECT_EQ(CenterNotice::items().size(), 1u) << "an empty notice shows nothing";
    // A tip needs a window to appear over, so any window already open has to go before the case
    // without one can be checked.
    ui().closeAllWindow();
    ASSERT_EQ(ui().getCurAllActiveWinNameByOrder(), std::vector<std::string>{}) << "every window closed";
    role.showTip("无窗");
    EXPECT_TRUE(testsupport::floatingTips().empty()) << "no open window, no tip";
    registerProbe("tipProbe");
    ASSERT_NE(ui().showWindow("tipProbe"), nullptr);
    role.showTip("请输入账号");
    // Only the second text is listed: the tip asked for while no window was open was dropped, not
    // kept for later.
    EXPECT_EQ(testsupport::floatingTips(), std::vector<std::string>{"请输入账号"});
    role.showTip("");
    EXPECT_EQ(testsupport::floatingTips().size(), 1u) << "an empty tip shows nothing";
    EXPECT_EQ(CenterNotice::items().size(), 1u) << "a tip is no centre notice";
    ui().hide_window("tipProbe");
    // RoleModel is one shared instance, so it is reset here for the tests that follow.
    role.reset();
    CenterNotice::clearAll();
}

}  // namespace
