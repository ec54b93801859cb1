// The twin window and its tips: the panel refresh steps, deferred and never merged; the automatic refining
// loop; activation with the offer; refine and breakthrough by hand; the pill tips and the skill tips.
#include <algorithm>
#include <string>

#include "common/ui/StandInWin.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/mall/view/DrugBuyWin.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "tests/hunrenlingdun/HunRenLingDunTest.h"
#include "tests/support/BagItems.h"
#include "tests/support/Tap.h"

namespace hrldtest {
namespace {

// Drives the twin window through the loopback fixture: a test delivers a server body or fills the
// bag, lets the clock run, then reads widgets, red flags and the system-17 frames sent back. Panel
// refreshes are deferred, so a step of run() has to lie between a change and the look at its
// result. What is delivered before open() is already in the model at the window's first refresh.
// Tests that check sent frames call forget() first, so that earlier traffic does not count.
class HrldWinTest : public HrldTest {
protected:
    // The short run after showing lets the deferred first refresh land, so callers get a panel
    // that is already filled in.
    std::shared_ptr<HunRenLingDunWin> open() {
        auto w = UIManager::instance().showWindowAs<HunRenLingDunWin>(HunRenLingDunWin::kWindowName);
        EXPECT_NE(w, nullptr);
        run(0.05f);
        return w;
    }
    // The search starts at the panel root of one twin, so a widget of the same name elsewhere in
    // the window cannot answer for it.
    template <typename T = engine::Widget>
    static std::shared_ptr<T> in(HunRenLingDunWin& w, int kind, std::string_view name) {
        auto found = engine::seekWidgetByName<T>(&w.panelRoot(kind), name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static std::string textOf(HunRenLingDunWin& w, int kind, std::string_view name) {
        return in<engine::Text>(w, kind, name)->getString();
    }
};

TEST_F(HrldWinTest, BeforeActivationThePanelPreviewsGradeOne) {
    auto w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(textOf(*w, kBlade, "text_attr_add"), HunRenLingDunWin::kActivePreview);
    EXPECT_EQ(textOf(*w, kBlade, "text_equip_name"), "青锋") << "stage 1's name";
    // A stage s shows effect 12 + s on the blade and 22 + s on the shield. Stage 1 gives 13 here
    // and 23 below; the later tests reach 22 and 32 at stage 10.
    EXPECT_EQ(w->shownStageEffect(kBlade), 13);
    EXPECT_TRUE(in(*w, kBlade, "btn_active")->isVisible());
    EXPECT_FALSE(in(*w, kBlade, "panel_cuilian")->isVisible());
    EXPECT_FALSE(in(*w, kBlade, "panel_tupo")->isVisible());
    EXPECT_FALSE(in(*w, kBlade, "panel_prog_cuilian")->isVisible());
    EXPECT_EQ(textOf(*w, kBlade, "text_attr_forever"), "生命 +2000");
    EXPECT_FALSE(in(*w, kBlade, "btn_active")->getNoticeVisibleState()) << "no activation push yet";
    EXPECT_FALSE(model().GetHunRenHasRedPoint()) << "no activation item";
    EXPECT_EQ(w->skillCount(kBlade), 2u) << "751 and 752; 753 enters on a second row";

    // The shield panel is refreshed on its tab.
    w->OnClickRadioTab(2);
    // A tab change defers its refresh just as opening does, so the shield's effect is not there
    // before this step.
    run(0.05f);
    EXPECT_EQ(w->shownStageEffect(kShield), 23);
    EXPECT_FALSE(w->panelRoot(kBlade).isVisible());
    EXPECT_TRUE(w->panelRoot(kShield).isVisible());
}

TEST_F(HrldWinTest, TheTwoTabsAreRadioTabsAndATapShowsItsPanel) {
    auto w = open();
    ASSERT_TRUE(w);
    // Gives null when the tab itself is missing, so the assertion below ends the test before any
    // picture is dereferenced.
    const auto bg = [&](int i) {
        auto tab = w->seekWidgetByName("panel_radio_" + std::to_string(i));
        return tab ? engine::seekWidgetByName<engine::ImageView>(tab.get(), "bg_tab") : nullptr;
    };
    ASSERT_TRUE(bg(1) && bg(2));
    constexpr const char* kChosen = "ui/role_win/btn_select.png";
    constexpr const char* kPlain = "ui/role_win/btn_normal.png";
    EXPECT_EQ(bg(1)->getRenderFile(), kChosen);
    EXPECT_EQ(bg(2)->getRenderFile(), kPlain);

    // The tap lands on the picture inside the tab instead of calling OnClickRadioTab, so the
    // wiring from touch to tab change is covered too.
    testsupport::tap(*bg(2));
    run(0.05f);
    EXPECT_EQ(bg(2)->getRenderFile(), kChosen);
    EXPECT_EQ(bg(1)->getRenderFile(), kPlain);
    EXPECT_TRUE(w->panelRoot(kShield).isVisible());
    EXPECT_FALSE(w->panelRoot(kBlade).isVisible());
    EXPECT_EQ(engine::seekWidgetByName(bg(2).get(), "groupSelectMark"), nullptr) << "no rim";

    testsupport::tap(*bg(1));
    run(0.05f);
    EXPECT_EQ(bg(1)->getRenderFile(), kChosen);
    EXPECT_TRUE(w->panelRoot(kBlade).isVisible());
}

// Two inputs with separate effects: the owned item raises the model's flag during a refresh, while
// the pushed kind 1 lights the button. Both are in place before the window opens, so its first
// refresh sees them.
TEST_F(HrldWinTest, ActivationItemsOwnedSetTheRedFlagAndThePushLightsTheButton) {
    testsupport::holdItems(kBladeActive, 1);
    sendRed(kBlade, 1);
    auto w = open();
    EXPECT_TRUE(model().GetHunRenHasRedPoint());
    EXPECT_TRUE(in(*w, kBlade, "btn_active")->getNoticeVisibleState());
}

TEST_F(HrldWinTest, ThreeStarsLightLinesTwoAndThreeNotOne) {
    // The fields are active, grade, stars and progress. 20 of 60 is 33.3 percent, and the label
    // shows it without decimals.
    sendInfo(kBlade, {1, 2, 3, 20});
    auto w = open();
    EXPECT_TRUE(in(*w, kBlade, "panel_cuilian")->isVisible());
    EXPECT_TRUE(in(*w, kBlade, "panel_prog_cuilian")->isVisible());
    EXPECT_EQ(textOf(*w, kBlade, "text_cuilian_prog"), "33/100") << "20 of 60";
    EXPECT_TRUE(textOf(*w, kBlade, "text_attr_add").starts_with("淬炼成功："));
    // Six stars fill a grade, so the refine block gives way to the breakthrough block. The
    // progress left out here falls back to 0.
    sendInfo(kBlade, {1, 2, 6});
    run(0.05f);
    EXPECT_TRUE(in(*w, kBlade, "panel_tupo")->isVisible());
    EXPECT_FALSE(in(*w, kBlade, "panel_cuilian")->isVisible());
    EXPECT_TRUE(textOf(*w, kBlade, "text_attr_add").starts_with("突破成功："));
}

TEST_F(HrldWinTest, TheFullyRaisedTwinHidesTheActionBlock) {
    // Grade 12 is the last row of the table and six stars fill it, so neither a refine nor a
    // breakthrough remains. With three grades to a stage, 12 / 3 gives stage 4, and 22 + 4 is
    // effect 26.
    sendInfo(kShield, {1, 12, 6});
    // The window takes its first tab from the model, so the choice has to be made before it opens.
    model().SetSelectTabIndex(2);
    auto w = open();
    EXPECT_EQ(w->selectedTab(), 2);
    EXPECT_FALSE(in(*w, kShield, "panel_1")->isVisible());
    EXPECT_TRUE(in(*w, kShield, "text_max_grade")->isVisible());
    EXPECT_FALSE(model().GetLingDunHasRedPoint());
    EXPECT_EQ(w->shownStageEffect(kShield), 26) << "stage 4";
}

TEST_F(HrldWinTest, TwoRefreshesInOneFrameBothRunAndTheChangeFlagsPlayOnce) {
    sendInfo(kBlade, {1, 1, 2});
    auto w = open();
    // Grade goes from 1 to 2 and stars from 2 to 3 in one reply, which raises both change flags.
    // The first refresh consumes them, so a second one in the same frame finds them down and does
    // not play the effects again.
    sendInfo(kBlade, {1, 2, 3});
    EXPECT_TRUE(model().GetIsGradeUp(kBlade));
    EXPECT_TRUE(model().GetIsStarNumUp(kBlade));
    // The stones arrive after the reply and before any clock step, so the red flag can rise only
    // in a refresh that runs later.
    testsupport::holdItems(kRefine, 50);
    w->FlushPanelHunRen();
    w->FlushPanelHunRen();
    EXPECT_FALSE(model().GetHunRenHasRedPoint()) << "deferred: nothing runs inside the caller";
    run(0.05f);
    EXPECT_FALSE(model().GetIsGradeUp(kBlade)) << "the first refresh cleared the flags";
    EXPECT_FALSE(model().GetIsStarNumUp(kBlade));
    EXPECT_TRUE(model().GetHunRenHasRedPoint()) << "the refine stones are owned";
}

TEST_F(HrldWinTest, AStageBeyondTenKeepsTheLastStageEffect) {
    // 40 / 3 rounded up is stage 14. The effect stops at stage 10, which gives 12 + 10 = 22 for
    // the blade and 22 + 10 = 32 for the shield.
    sendInfo(kBlade, {1, 40, 0});  // stage 14, beyond the table too
    sendInfo(kShield, {1, 40, 0});
    auto w = open();
    w->OnClickRadioTab(2);
    run(0.05f);
    EXPECT_EQ(w->shownStageEffect(kBlade), 22);
    EXPECT_EQ(w->shownStageEffect(kShield), 32);
}

TEST_F(HrldWinTest, ARefreshAfterTheWindowIsGoneDoesNothing) {
    auto w = open();
    // The owned item would raise the flag if the pending refresh still ran. The test keeps its own
    // pointer to the window, so the object outlives hiding, and the deferred step cannot count on
    // its destruction to be cancelled.
    testsupport::holdItems(kBladeActive, 1);
    w->FlushPanelHunRen();
    UIManager::instance().hide_window(HunRenLingDunWin::kWindowName);
    run(0.05f);
    EXPECT_FALSE(model().GetHunRenHasRedPoint()) << "no red flag from a gone window";
}

TEST_F(HrldWinTest, RefineByHandPaysWithItemsIngotsOrOffersTheQuickBuy) {
    sendInfo(kBlade, {1, 1, 0});
    auto w = open();
    forget();
    w->CuiLianOrTupo(kBlade, Model::OPER_CUILIAN);
    EXPECT_TRUE(sent17().empty()) << "items short, box empty";
    const auto& notices = CenterNotice::shown();
    EXPECT_NE(std::find(notices.begin(), notices.end(), DrugBuyWin::kNotSold), notices.end())
        << "the quick-buy of the 2 missing 50211, which the mall does not sell";
    // The second argument picks the box: false ticks the one for refining, and the breakthrough
    // further down stays unpaid.
    w->ClickAutoBuy(kBlade, false);
    w->CuiLianOrTupo(kBlade, Model::OPER_CUILIAN);
    // Operation 2 is the refine and buy type 1 pays with ingots; buy type 0, as in the last check,
    // pays with items from the bag.
    EXPECT_EQ(sent17(), (std::vector<SentFrame>{oper(kBlade, 2, 1)}));
    forget();
    w->CuiLianOrTupo(kBlade, Model::OPER_TUPO);
    EXPECT_TRUE(sent17().empty()) << "only the refine box is ticked";
    // The twin has no stars at this point and the breakthrough is still sent once its 2 items are
    // held: this path does not test the stars.
    testsupport::holdItems(kBreak, 2);
    w->CuiLianOrTupo(kBlade, Model::OPER_TUPO);
    EXPECT_EQ(sent17(), (std::vector<SentFrame>{oper(kBlade, 3, 0)}));
}

TEST_F(HrldWinTest, TheAutomaticLoopTicksEveryHalfSecondAndStopsOnItsConditions) {
    auto hero = heroFigure();
    sendInfo(kBlade, {1, 1, 0});
    auto w = open();
    testsupport::holdItems(kRefine, 100);
    forget();
    // The first start would tick at 0.5 s. Starting again at 0.3 s moves the tick to 0.8 s, so the
    // clock at 0.7 s has sent nothing and at 0.85 s exactly one frame.
    w->CuiLianAuto(kBlade);
    run(0.3f);
    w->CuiLianAuto(kBlade);
    run(0.4f);
    EXPECT_TRUE(sent17().empty()) << "the restart reset the first tick";
    run(0.15f);
    EXPECT_EQ(sent17(), (std::vector<SentFrame>{oper(kBlade, 2, 0)}));

    // Ingots: price 10 (no shop sells the stone) times the whole cost of 2.
    testsupport::holdItems(kRefine, 1);
    w->ClickAutoBuy(kBlade, false);
    hero->purse().setNoBindYuanBao(20);
    forget();
    run(0.5f);
    EXPECT_EQ(sent17(), (std::vector<SentFrame>{oper(kBlade, 2, 1)}));
    hero->purse().setNoBindYuanBao(19);
    forget();
    run(0.5f);
    EXPECT_TRUE(sent17().empty());
    EXPECT_FALSE(w->autoRunning(kBlade));
    ASSERT_FALSE(Popup::openPopups().empty());
    // Clears the popup of the failed payment, so the empty list at the end speaks for the six-star
    // stop alone.
    Popup::destroyAll();

    // Six stars stop it silently.
    w->CuiLianAuto(kBlade);
    // The stars arrive after the loop has started, so the condition has to be tested at the tick
    // and not just at the start.
    sendInfo(kBlade, {1, 1, 6});
    forget();
    run(0.55f);
    EXPECT_TRUE(sent17().empty());
    EXPECT_FALSE(w->autoRunning(kBlade));
    EXPECT_TRUE(Popup::openPopups().empty());
}

TEST_F(HrldWinTest, ActivationOpensTheOfferWhileItRunsAndItemsAreShort) {
    auto w = open();
    // With 43 running, the blade's click leads to the offer instead of a request. The shield's
    // click under the same state goes straight to its activation message with an empty body.
    yunyingtimemodel::instance().setRunning(43, true);
    forget();
    w->ClickActive(kBlade);
    EXPECT_TRUE(sent17().empty());
    EXPECT_EQ(HunRenLingDunWin::find(), nullptr) << "the window hid itself";
    EXPECT_EQ(StandInCalls::recent().back(), "ZhiZunBaoXiangModel::requestHunRenWinData");
    auto again = open();
    again->ClickActive(kShield);
    EXPECT_EQ(sent17(), (std::vector<SentFrame>{{17, 1, {}}})) << "no shield offer runs";
}

TEST_F(HrldWinTest, PillTipsCheckTheLimitFirstThenTheBag) {
    // Grade 7 is where pills open, with a limit of 10, and 3 are already used. The shield gets no
    // reply yet, so its click ends in a notice.
    sendInfo(kBlade, {1, 7, 0, 0, 3});
    auto w = open();
    w->ClickLingDan(kShield);
    EXPECT_EQ(shown("灵盾3阶下品开启"), 1u) << "the shield's pills are not open";
    w->ClickLingDan(kBlade);
    auto* tips = HunRenLingDunAttrDanTips::find();
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->seekWidgetByName<engine::Text>("attackAddNum")->getString(), "8") << "ceil(2.5 x 3)";
    EXPECT_EQ(tips->seekWidgetByName<engine::Text>("tempattackAddNum")->getString(), "2.5");
    EXPECT_EQ(tips->seekWidgetByName<engine::Text>("useNum")->getString(), "3/10");
    forget();
    // 3 of 10 passes the limit, so the empty bag is what refuses this use.
    tips->clickUse();
    EXPECT_EQ(shown(HunRenLingDunAttrDanTips::kNoPill), 1u);
    testsupport::holdItems(kBladePill, 2);
    tips->updateNumberChange();
    EXPECT_EQ(tips->seekWidgetByName<engine::Text>("leftNum")->getString(), "（剩余2个）");
    tips->clickUse();
    EXPECT_EQ(sent17(), (std::vector<SentFrame>{{17, 5, {4, 0}}}));
    sendInfo(kShield, {1, 7, 0, 0, 9});
    EXPECT_EQ(tips->GetUsedNum(), 3) << "the other twin's reply leaves the tips";
    // At 10 of 10 the limit answers first, although the bag still holds two pills; no frame may go
    // out.
    sendInfo(kBlade, {1, 7, 0, 0, 10});
    EXPECT_EQ(tips->GetUsedNum(), 10);
    forget();
    tips->clickUse();
    EXPECT_EQ(shown("提升魂刃品阶可增加使用上限"), 1u);
    EXPECT_TRUE(sent17().empty());
}

// The text runs of every rich text in the node's tree, joined in tree order.
std::string richTexts(const engine::Node& node) {
    std::string out;
    if (const auto* rich = dynamic_cast<const engine::RichText*>(&node)) {
        for (const auto& element : rich->getElements()) {
            // Elements that are not text fail the cast and add nothing.
            if (const auto run = std::dynamic_pointer_cast<engine::RichElementText>(element)) out += run->getText();
        }
    }
    for (const auto& child : node.getChildren()) {
        if (child) out += richTexts(*child);
    }
    return out;
}

TEST_F(HrldWinTest, TheShieldSkillTakesItsNumberFromTheShieldsFirstTotal) {
    // A window that does not open yields an empty string, so the searches below fail with a
    // message instead of dereferencing null.
    auto show = [](int skillId, int kind) {
        auto w = UIManager::instance().showWindowAs<HunRenLingDunSkillTips>(HunRenLingDunSkillTips::kWindowName);
        EXPECT_NE(w, nullptr);
        if (!w) return std::string();
        w->Show(skillId, kind);
        return richTexts(*w->windowView);
    };
    auto text = show(757, kShield);
    EXPECT_NE(text.find("受到伤害减少270点"), std::string::npos) << text;
    EXPECT_NE(text.find("下一等级："), std::string::npos) << "not learned";
    EXPECT_NE(text.find("激活条件：灵盾1阶下品"), std::string::npos) << text;
    // Grade 4 lies past grade 3, where the skill reaches level 2, so a current and a next level
    // are both shown. The next condition, the upper quality of stage 2, is grade 3 + 3 = 6.
    sendInfo(kShield, {1, 4, 0});  // first total 2500 x 4
    text = show(757, kShield);
    EXPECT_NE(text.find("当前等级："), std::string::npos);
    EXPECT_NE(text.find("受到伤害减少30点"), std::string::npos) << text;
    EXPECT_NE(text.find("受到伤害减少50点"), std::string::npos) << text;
    EXPECT_NE(text.find("升级条件：灵盾2阶上品"), std::string::npos) << text;
    text = show(752, kBlade);
    EXPECT_NE(text.find("激活条件：魂刃2阶下品"), std::string::npos) << "activated at real grade 4";
}

}  // namespace
}  // namespace hrldtest
