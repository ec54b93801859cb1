// The promotional bubble: its kinds' texts and actions on a host button,
// the countdown of summed elapsed time that keeps it through 5 s and takes it
// at the first tick past, its three buttons, the investment action's first
// week, and a host button that goes first.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "gamecore/entity/ShowModelNode.h"
#include "gamecore/entity/companion/Fabao.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/player/Avatar.h"
#include "gamecore/systems/fuli/model/FuliModel.h"
#include "outside/StandInCalls.h"
#include "tests/recharge/RechargeTest.h"
#include "tests/support/StandInNotes.h"
#include "tests/support/StandInWindows.h"

namespace rechargetest {
namespace {

// Opens promotional bubbles on a button the fixture puts into the scene, then drives them by taps
// and by whole-second frames. The bubble hangs below the host button, so panel() and part() search
// there, and a null panel() means that no bubble is left on it. tanchaung_win, FuliModel and
// UIManager are singletons, so windows and the server day carry over from one step to the next
// within a test. The host has to exist again when a test ends, because TearDown uses it unchecked.
class Bubble : public RechargeTest {
protected:
    void SetUp() override {
        RechargeTest::SetUp();
        // Registered before any bubble opens, so that the investment kind has a window of this
        // name to open and the tests can find it.
        testsupport::registerStandIn("touzijihuaWin");
        host = engine::Button::create("ui/common_/btn_yellow2.png");
        host->setContentSize({70, 70});
        scene->addChild(host);
    }
    void TearDown() override {
        // Dereferences host without a check; a test that drops the button must put a new one in
        // its place.
        host->removeFromParent();
        FuliModel::instance().fini();
        RechargeTest::TearDown();
    }
    // Gives the first panel found, so with two bubbles on the button it cannot tell them apart;
    // bubbleCount() is used for that.
    engine::WidgetPtr panel() const {
        for (const auto& c : host->getChildren()) {
            if (auto p = engine::seekWidgetByName(c.get(), tanchaung_win::kPanel)) return p;
        }
        return nullptr;
    }
    template <typename T = engine::Widget>
    std::shared_ptr<T> part(const char* name) const {
        // Gives null both when no bubble is open and when the part is missing. Many tests
        // dereference the result directly, so they must call this while the bubble is still open.
        auto p = panel();
        return p ? engine::seekWidgetByName<T>(p.get(), name) : nullptr;
    }
    // Whole seconds of the game clock, one frame each.
    void seconds(int n) { step(n, 1.0f); }
    std::shared_ptr<engine::Button> host;
};

TEST_F(Bubble, ExactlyFiveSecondsStayAndTheFirstTickPastTakesIt) {
    // Sets the flag to 1 first, so that the 0 read at the end shows that the bubble's expiry
    // changed it.
    tanchaung_win::instance().setShowDanchuangBtn(1);
    tanchaung_win::instance().openTuisongWindow(1, host.get());
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(part<engine::Text>("Text_rule_des")->getString(), "首充就送无等级限制橙武");
    EXPECT_EQ(part<engine::Text>("Text_des")->getString(), "立即领取");
    EXPECT_FALSE(part("Image_zhanli3")->isVisible());
    auto digits = part<engine::TextAtlas>("fightDigits");
    ASSERT_NE(digits, nullptr);
    EXPECT_NE(digits->getString(), "999") << "the showcase item's fight value";
    // Five ticks of 1.0 add up to exactly 5, which is not yet past the limit; the next tick makes
    // 6 and removes the bubble.
    seconds(5);
    EXPECT_NE(panel(), nullptr) << "a total of exactly 5 s stays";
    EXPECT_EQ(tanchaung_win::instance().bubbleCount(), 1u);
    seconds(1);
    EXPECT_EQ(panel(), nullptr) << "past 5 s it goes";
    EXPECT_EQ(tanchaung_win::instance().getShowDanchuangBtn(), std::optional<int>(0));
}

TEST_F(Bubble, TwoBubblesOnOneButtonGoEachOnTheirOwn) {
    auto& t = tanchaung_win::instance();
    t.openTuisongWindow(2, host.get());
    // The second bubble opens 3 s after the first. At 6 s the first has summed 6 and goes while
    // the second stands at 3; at 9 s the second reaches 6 and goes too.
    seconds(3);
    t.openTuisongWindow(2, host.get());
    EXPECT_EQ(t.bubbleCount(), 2u);
    seconds(3);
    EXPECT_EQ(t.bubbleCount(), 1u);
    seconds(3);
    EXPECT_EQ(t.bubbleCount(), 0u);
}

TEST_F(Bubble, TheButtonsCloseItAndRunTheKindsAction) {
    auto& t = tanchaung_win::instance();
    t.openTuisongWindow(1, host.get());
    testsupport::tap(*part("Button_close"));
    EXPECT_EQ(panel(), nullptr);
    EXPECT_EQ(UIManager::instance().find_window(FirstTopUpModel::kWindowName), nullptr) << "close opens nothing";
    // The tap on the close button removed the panel, so a new bubble is needed for the next
    // button.
    t.openTuisongWindow(1, host.get());
    testsupport::tap(*part("btnGet"));
    EXPECT_EQ(panel(), nullptr);
    EXPECT_NE(UIManager::instance().find_window(FirstTopUpModel::kWindowName), nullptr);
    UIManager::instance().hide_window(FirstTopUpModel::kWindowName);
    t.openTuisongWindow(2, host.get());
    EXPECT_EQ(part<engine::TextAtlas>("fightDigits")->getString(), "3500");
    // The notes are created before the tap so that the call it causes is recorded; this kind's
    // action is checked by that note and not by a window.
    testsupport::StandInNotes notes;
    testsupport::tap(*part("Button"));
    EXPECT_EQ(notes.count("YunYingModel::OpenHurdredReturn"), 1u);
    // Runs well past the 5 s of the bubbles closed by hand, so a countdown left over from them
    // would have fired by now.
    seconds(10);
    EXPECT_EQ(t.bubbleCount(), 0u);
}

// The hundred-fold return's bubble shows the awakened magic treasure (show
// id 1005: the body of treasure 1000 playing its show, with the display
// effect of quality 6) turning on its picture, at 0.7, while the picture
// itself keeps its own size.
TEST_F(Bubble, TheHundredFoldReturnShowsItsTreasureOnThePicture) {
    tanchaung_win::instance().openTuisongWindow(2, host.get());
    auto picture = part("Image_Reward2");
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->isVisible());
    EXPECT_FLOAT_EQ(picture->getScale(), 1.0f) << "the picture keeps its size";
    EXPECT_FALSE(part("Image_Reward1")->isVisible());
    EXPECT_FALSE(part("Image_Reward3")->isVisible());
    auto model = std::dynamic_pointer_cast<ShowModelNode>(picture->getChildByName(tanchaung_win::kHundredReturnModel));
    ASSERT_NE(model, nullptr) << "the treasure stands on the picture";
    EXPECT_FLOAT_EQ(model->getScale(), 0.7f);
    EXPECT_FLOAT_EQ(model->getPosition().x, picture->getContentSize().width / 2);
    EXPECT_FLOAT_EQ(model->getPosition().y, picture->getContentSize().height / 2);
    const auto& look = model->getPart(ShowModelNode::Part::Model);
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->getFilePath(), Avatar::partPath("fabao", 1000));
    // A second model built from the same show id serves as the reference, so the effect's path is
    // compared without being written out here.
    const auto& expected = Fabao::createShowModel(nullptr, 1005);
    const auto& effect = model->getPart(ShowModelNode::Part::Effect);
    const auto& wanted = std::dynamic_pointer_cast<ShowModelNode>(expected)->getPart(ShowModelNode::Part::Effect);
    // Both parts are dereferenced next, so a missing one has to stop the test here.
    ASSERT_TRUE(effect && wanted);
    EXPECT_EQ(effect->getFilePath(), wanted->getFilePath()) << "the display effect of quality 6";
    seconds(6);
    EXPECT_EQ(panel(), nullptr);
}

TEST_F(Bubble, OnDayEightTheInvestmentActionOnlyClosesWhileTheBodyStillOpensThePlan) {
    auto& t = tanchaung_win::instance();
    // Day 8 is the first day past the limit and day 7, set further down, the last one within it,
    // so the pair pins the boundary.
    FuliModel::instance().setServerOpenDay(8);
    t.openTuisongWindow(3, host.get());
    EXPECT_EQ(part<engine::Text>("Text_des")->getString(), "我要投资");
    EXPECT_FALSE(part("Image_fight")->isVisible());
    EXPECT_FALSE(part("Image_6")->isVisible());
    EXPECT_TRUE(part("Image_zhanli3")->isVisible());
    EXPECT_TRUE(part("Image_Reward3")->isVisible());
    testsupport::tap(*part("btnGet"));
    EXPECT_EQ(panel(), nullptr);
    EXPECT_EQ(UIManager::instance().find_window("touzijihuaWin"), nullptr) << "day 8: the action only closes";
    t.openTuisongWindow(3, host.get());
    // The same bubble on the same day, but tapped on its body: this way does not depend on the
    // day.
    testsupport::tap(*part("Button"));
    EXPECT_NE(UIManager::instance().find_window("touzijihuaWin"), nullptr);
    // Without hiding it, the window opened by the body tap would still be found below and the day
    // 7 check would pass without proving anything.
    UIManager::instance().hide_window("touzijihuaWin");
    FuliModel::instance().setServerOpenDay(7);
    t.openTuisongWindow(3, host.get());
    testsupport::tap(*part("btnGet"));
    EXPECT_NE(UIManager::instance().find_window("touzijihuaWin"), nullptr) << "day 7 still opens it";
}

TEST_F(Bubble, ABubbleGoesWithItsHostButtonAndItsCountdownEnds) {
    auto& t = tanchaung_win::instance();
    // Other timers may be running already, so the checks compare with this count and not with
    // zero.
    const std::size_t timers = Timer::runningCount();
    t.openTuisongWindow(1, host.get());
    EXPECT_EQ(Timer::runningCount(), timers + 1) << "the bubble's countdown runs";
    host->removeFromParent();
    // Removing the button from the scene drops the parent's hold, and this drops the fixture's
    // own. The bubble was given just a raw pointer, which keeps nothing alive.
    host.reset();
    // Two seconds are well short of the 5 s limit, so the bubble's end here comes from the lost
    // host and not from its countdown.
    seconds(2);
    EXPECT_EQ(t.bubbleCount(), 0u);
    EXPECT_EQ(Timer::runningCount(), timers) << "the countdown ended with its host";
    seconds(6);  // no crash when ticks go on
    // Gives TearDown a button to remove, as host is null at this point.
    host = engine::Button::create();
    scene->addChild(host);
}

}  // namespace
}  // namespace rechargetest
