// The strengthen page against the real equipment model and the loopback
// peer: its list order, the view each strengthen state shows, the charge
// timeline on the real frame scheduler, the auto-buy flags, the result
// presentation, and the material counts (stacks that have not expired).
#include <gtest/gtest.h>

#include <fstream>
#include <tuple>

#include "gamecore/systems/tips/view/EquipTips.h"
#include "engine/render/ProgressTimer.h"
#include "engine/ui/ImageView.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/struct/PlayerPropertyRows.h"
#include "native/net/NetPacket.h"
#include "tests/equipstrong/StrongTest.h"
#include "tests/support/GuideWaiting.h"

namespace strongtest {
namespace {

// Exercises the strengthen page from the server's state message to the request it sends back.
// open() wears the pieces, opens the tab, delivers the states the page waits for and clears the
// record of sent frames; a test then clicks, steps the frame scheduler and reads widgets, frames
// or toasts. Strengthening uses message 7/9 and breaking through 7/10, with replies under the same
// numbers. The "is_show_check" box decides whether a click charges first or sends at once, so the
// tests of the charge clear it after open().
class StrongPage : public StrongTest {
protected:
    // Opens the page for the pieces (the first one preselected when asked)
    // and delivers their strengthen states.
    EquipStrongWin* open(const std::vector<std::shared_ptr<UserItem>>& pieces,
                         const std::vector<EquipModel::StrongState>& list, std::optional<int> itemId = std::nullopt) {
        // The order matters: the page's list stays empty until the states arrive, and forget()
        // comes last so that frames sent while opening do not show up in a test's sentOf.
        wornList(pieces);
        EXPECT_TRUE(model().openStrongWin(itemId));
        states(list);
        forget();
        return page();
    }
    static std::vector<int> slotTypes(const EquipStrongWin& p) {
        std::vector<int> out;
        for (const auto& e : p.workingList()) out.push_back(e.slotType);
        return out;
    }
    // Steps by the charge's own tick length, so n is a number of ticks whatever that constant is.
    void ticks(int n) { step(n, EquipStrongWin::kChargeTick); }
};

// The pieces are worn and their states delivered in the order 7, 1, 3, 2, so the expected 3, 1, 2,
// 7 can come only from the page's own sorting.
TEST_F(StrongPage, ThePreselectedPieceComesFirstThenTheSlotsAscend) {
    player();
    auto* p = open({piece(7, kNecklace, 3), piece(1, kWeapon, 2), piece(3, kHat), piece(2, kClothes, 1)},
                   {{7, 0, 0}, {1, 0, 0}, {3, 0, 0}, {2, 0, 0}}, kHat);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(slotTypes(*p), (std::vector<int>{3, 1, 2, 7}));
    EXPECT_EQ(p->selectedIndex(), 1);
    EXPECT_EQ(p->getCurItem()->series, 3);
    EXPECT_EQ(p->column().selected(), 1);
    EXPECT_EQ(p->column().row(2)->desc->getString(), "强化+2");
    EXPECT_EQ(p->column().row(4)->desc->getString(), "强化+3");

    // Rows count from 1, so 4 is the last entry, the necklace at +3; selecting it redraws both the
    // current and the next level.
    p->setSelectEquip(4);
    EXPECT_EQ(p->getCurItem()->series, 7);
    EXPECT_EQ(text("strong_add_text"), "强化+3");
    EXPECT_EQ(text("next_strong_add_text"), "强化+4");
}

// The server's property list with a new bound coin redraws the open page:
// the money the hero holds beside the cost.
TEST_F(StrongPage, ABoundCoinChangeFromTheServerRedrawsThePage) {
    player(60, true, 800);
    auto* p = open({piece(1, kWeapon, 2)}, {{1, 0, 0}});
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(text("text_menoy_has"), "800");
    // The message carries rowOf's result less one. A result of 0 would become 255 in the byte
    // cast, so the assertion stops the test first.
    const int row = playerprops::rowOf(playerprops::kHeroRows, "bindCoin");
    ASSERT_GT(row, 0);
    deliver(0, 7, Body().u8(1).u8(static_cast<std::uint8_t>(row - 1)).u32(2345));
    EXPECT_EQ(text("text_menoy_has"), "2345");
}

// Between the opening and the 7/8 reply the page exists with an empty list and no current item, so
// both click handlers have to cope with a null piece.
TEST_F(StrongPage, TheListWaitsForTheStatesAndButtonsSendNothingMeanwhile) {
    player();
    wornList({piece(1, kWeapon)});
    // Clears anything sent while the piece was put on, so the single request counted below belongs
    // to the opening.
    forget();
    ASSERT_TRUE(model().openStrongWin());
    EXPECT_EQ(sentOf(7, 8).size(), 1u) << "the page asks for the states";
    ASSERT_NE(page(), nullptr);
    EXPECT_TRUE(page()->workingList().empty());
    EXPECT_EQ(page()->getCurItem(), nullptr);
    forget();
    testsupport::GuideWaiting guide({instruct_index::Strong});
    ASSERT_TRUE(guide.start());
    page()->onStrongClick();
    page()->onTopoClick();
    EXPECT_TRUE(sentOf(7, 9).empty());
    EXPECT_TRUE(sentOf(7, 10).empty());
    EXPECT_TRUE(guide.answered()) << "the strengthen click still tells the guide";
}

// The cap wins over the bottleneck, and the bottleneck holds only until tupo is set. The
// stage-five sword at +10 needs a breakthrough with tupo 0 and strengthens with tupo 1; at +12 it
// strengthens even with tupo 0, as 12 is no bottleneck; at +50 it is finished.
TEST_F(StrongPage, EachStrengthenStateShowsItsView) {
    using View = EquipStrongWin::View;
    struct Case {
        int itemId;
        int strong;
        int tupo;
        View view;
        std::optional<int> material;
    };
    const std::vector<Case> cases = {
        {kStageFiveSword, 10, 0, View::Breakthrough, kBreakStone},
        {kStageFiveSword, 10, 1, View::Strengthen, kStone},
        {kStageFiveSword, 12, 0, View::Strengthen, kStone},
        {kStageFiveSword, 50, 0, View::Maximum, std::nullopt},  // the cap is a bottleneck too
        {kWeapon, 10, 0, View::Maximum, std::nullopt},          // a level-1 piece stops at 10
        {kWeapon, 0, 0, View::Strengthen, kStone},
    };
    player();
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.itemId << " +" << c.strong << " tupo " << c.tupo);
        auto* p = open({piece(1, c.itemId, c.strong)}, {{1, 4, c.tupo}});
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->shownView(), c.view);
        EXPECT_EQ(p->materialId(), c.material);
        // shown() is false if the widget or a panel around it is hidden, so these checks hold for
        // what the player sees and not just for the widget's own flag.
        EXPECT_EQ(shown("btn_topo"), c.view == View::Breakthrough);
        EXPECT_EQ(shown("btn_strong"), c.view == View::Strengthen);
        EXPECT_EQ(shown("Panel_btn"), c.view != View::Maximum);
        EXPECT_EQ(shown("Panel_cost"), c.view != View::Maximum);
        EXPECT_EQ(shown("Panel_success_rate"), c.view == View::Strengthen);
        EXPECT_EQ(shown("Panel_cost_money"), c.view == View::Strengthen);
        EXPECT_EQ(shown("panel_attr"), c.view == View::Strengthen);
        EXPECT_EQ(shown("panel_tupo"), c.view != View::Strengthen);
        if (c.view == View::Breakthrough) {
            EXPECT_EQ(text("text_tips"), EquipStrongWin::kBottleneckText);
        }
        if (c.view == View::Maximum) {
            EXPECT_EQ(text("text_tips"), EquipStrongWin::kStageMaxText);
        }
        if (c.material) {
            EXPECT_EQ(text("cost_item_name"), itemName(*c.material));
        }
    }
}

TEST_F(StrongPage, TheStrengthenViewsFiguresComeFromTheTable) {
    auto h = player(60, true, 12345);
    // Level 0 has no row: current values are the base, the increase is level 1's bonus.
    open({piece(1, kWeapon)}, {{1, 6, 0}});
    EXPECT_EQ(text("text_attr1_key"), "攻击");
    EXPECT_EQ(text("text_attr1_value"), "180");
    // The base 180 plus the 72 of level 1 gives 252.
    EXPECT_EQ(text("text_attr1_result"), "252");
    EXPECT_EQ(text("text_attr1_add"), "72");
    EXPECT_FALSE(shown("Panel_attr3")) << "the sword has two base attributes";
    EXPECT_EQ(text("text_success_rate"), "成功率：100%");
    EXPECT_EQ(text("text_add_rate"), "(失败+2%)");
    // The 6 is the rate from the delivered state. It is shown beside the table's 100% and not
    // added to it.
    EXPECT_EQ(text("text_success_add"), "+6%");
    EXPECT_EQ(text("text_menoy"), "1000");
    EXPECT_EQ(text("text_menoy_has"), "12345");

    // From +12 to +13 of the stage-five sword: 90 % and the difference of two rows.
    // 流光剑's attack 4061, +864 at +12 and +936 at +13 for a weapon.
    open({piece(1, kStageFiveSword, 12)}, {{1, 0, 1}});
    EXPECT_EQ(text("text_success_rate"), "成功率：90%");
    // 4061 + 864 = 4925 is the value at +12, and 936 - 864 = 72 the increase to +13.
    EXPECT_EQ(text("text_attr1_value"), "4925");
    EXPECT_EQ(text("text_attr1_add"), "72");
}

// A format that does not match must stay as raw text without disturbing the other texts. The
// layout is altered before the page is opened, because the page is built from it then.
TEST_F(StrongPage, AMismatchingLayoutFormatShowsTheTextUnfilled) {
    // The page's layout in the test's own resource folder, with a number conversion for a text.
    const auto path = dir.path() / "res/ui/csd/equip/equip_strong.json";
    std::ifstream in(path);
    std::string doc((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const std::string from = "成功率：%s";
    const auto at = doc.find(from);
    // With npos the replace below would throw, so a layout without this text ends the test here.
    ASSERT_NE(at, std::string::npos);
    doc.replace(at, from.size(), "成功率：%d");
    // The temporary stream is flushed and closed at the end of this statement, before the page
    // reads the file.
    std::ofstream(path) << doc;

    player();
    open({piece(1, kWeapon)}, {{1, 0, 0}});
    EXPECT_EQ(text("text_success_rate"), "成功率：%d");
    EXPECT_EQ(text("text_add_rate"), "(失败+2%)") << "the other format still fills";
}

// The bar gains 2% a tick: 25 ticks give 50%, 49 give 98%, and the 50th sets it back to 0 and
// starts the effect for the wait. Only the end of the wait sends. The later clicks call the
// handler directly, past the disabled button, so the handler itself has to ignore them.
TEST_F(StrongPage, TheChargeSendsAfterFiftyTicksAndHalfASecondAndClicksMeanwhileSendNothing) {
    player();
    stock(kStone, 5);
    auto* p = open({piece(1, kWeapon)}, {{1, 0, 0}});
    // The box is ticked by default, and a click then sends at once; clearing it turns the charge
    // on.
    setCheck("is_show_check", false);
    auto button = p->find("btn_strong");
    // The strengthen guide hears every click.
    testsupport::GuideWaiting guide({instruct_index::Strong, instruct_index::Strong, instruct_index::Strong});
    ASSERT_TRUE(guide.start());

    p->onStrongClick();
    EXPECT_TRUE(p->charging());
    EXPECT_FALSE(button->isEnabled());
    ticks(25);
    EXPECT_FLOAT_EQ(p->chargePercent(), 50.0f);
    p->onStrongClick();
    ticks(24);
    EXPECT_FLOAT_EQ(p->chargePercent(), 98.0f);
    EXPECT_EQ(p->chargeEffect(), nullptr);
    ticks(1);
    EXPECT_FLOAT_EQ(p->chargePercent(), 0.0f);
    ASSERT_NE(p->chargeEffect(), nullptr) << "the charge effect plays through the wait";
    EXPECT_EQ(p->chargeEffect()->getParent(), p->find("Panel_right").get());
    p->onStrongClick();
    EXPECT_TRUE(sentOf(7, 9).empty());

    step(24, 0.02f);
    EXPECT_TRUE(sentOf(7, 9).empty()) << "0.48 s of the wait";
    // Two more steps reach 0.52 s, clearly past the half second, so the check does not hang on
    // float rounding at exactly 0.50.
    step(2, 0.02f);
    // The body is the piece's series followed by the auto-buy flag, 0 because there are stones
    // enough.
    EXPECT_EQ(sentOf(7, 9), (std::vector<SentFrame>{{7, 9, Body().i64(1).u8(0).bytes()}}));
    EXPECT_FALSE(p->charging());
    EXPECT_EQ(p->chargeEffect(), nullptr);
    EXPECT_FALSE(button->isEnabled()) << "until the result";
    EXPECT_TRUE(guide.answered()) << "heard " << guide.heard();

    // Two seconds without a reply: a charge timer left running would have time to send again.
    step(100, 0.02f);
    EXPECT_EQ(sentOf(7, 9).size(), 1u) << "nothing repeats it";
    deliver(7, 9, Body().u8(1).u8(0));
    // The reply gives the button back, not the sending, so the player cannot press for a second
    // request while the first is unanswered.
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(button->isVisible());
}

TEST_F(StrongPage, AChargeCutShortByLeavingTheTabSendsNothing) {
    // 30 ticks stop while the bar is filling, 60 stop ten ticks into the wait after it; leaving
    // the tab has to cancel the charge at either stage.
    for (const int before : {30, 50 + 10}) {
        SCOPED_TRACE(before);
        player();
        stock(kStone, 5);
        auto* p = open({piece(1, kWeapon)}, {{1, 0, 0}});
        setCheck("is_show_check", false);
        p->onStrongClick();
        ticks(before);
        ASSERT_TRUE(p->charging());
        ASSERT_TRUE(model().openGemStoneWin());
        // Four seconds outlast what remains of either stage. Ten ticks fit into the half-second
        // wait, so the 20 ticks still open in the first case take under one second.
        step(200, 0.02f);
        EXPECT_TRUE(sentOf(7, 9).empty());
        UIManager::instance().reset();
    }
}

// The flag is 1 only when the stone is short and the box is ticked; a ticked box with stones
// enough still sends 0. Coins have no such way out: the cost is 1000, so 10 coins block the
// request whatever the box says. The toast names what is short, or both together.
TEST_F(StrongPage, AutoBuyLetsARequestGoOnlyWhenTheMaterialAloneIsShort) {
    struct Case {
        int stones;
        std::int64_t coin;
        bool autoBuy;
        std::optional<int> flag;
        std::string toast;
    };
    const std::string stone = itemName(kStone);
    const std::vector<Case> cases = {
        {1, 100000, false, 0, ""},
        {1, 100000, true, 0, ""},
        {0, 100000, true, 1, ""},
        {0, 100000, false, std::nullopt, stone + "不足"},
        {1, 10, true, std::nullopt, "仙币不足"},
        {0, 10, true, std::nullopt, stone + "和仙币不足"},
        {0, 10, false, std::nullopt, stone + "和仙币不足"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.stones << " stones, " << c.coin << " coin, auto " << c.autoBuy);
        player(60, true, c.coin);
        stock(kStone, c.stones);
        // The cases that send expect an empty last notice, so toasts from the round before have to
        // go.
        CenterNotice::clearAll();
        auto* p = open({piece(1, kWeapon)}, {{1, 0, 0}});
        setCheck("is_auto_buy_check", c.autoBuy);
        // "is_show_check" keeps its default here, so the frame is out when the handler returns and
        // no stepping is needed.
        p->onStrongClick();
        const auto sent = sentOf(7, 9);
        if (c.flag) {
            EXPECT_EQ(sent,
                      (std::vector<SentFrame>{{7, 9, Body().i64(1).u8(static_cast<std::uint8_t>(*c.flag)).bytes()}}));
        } else {
            EXPECT_TRUE(sent.empty());
        }
        EXPECT_EQ(lastNotice(), c.toast);
        EXPECT_TRUE(p->find("btn_strong")->isEnabled()) << "no charge: the button stays";
    }
}

TEST_F(StrongPage, TheAutoBuyAreaTogglesTheBoxAndTheGuideCanPressIt) {
    player();
    auto* p = open({piece(1, kWeapon)}, {{1, 0, 0}});
    auto box = p->find<engine::CheckBox>("is_auto_buy_check");
    auto area = p->find("Panel_auto_buy_area");
    ASSERT_TRUE(box && area);
    EXPECT_TRUE(p->find<engine::CheckBox>("is_show_check")->isSelected());
    EXPECT_FLOAT_EQ(area->getContentSize().width, 100.0f);
    EXPECT_FLOAT_EQ(area->getContentSize().height, 50.0f);
    EXPECT_EQ(area->getLocalZOrder(), 1000);
    // The starting state is read and not assumed. One press by tap and one through the guide's
    // callback must bring the box back to it.
    const bool before = box->isSelected();
    testsupport::tap(*area);
    EXPECT_EQ(box->isSelected(), !before);
    area->instructionCB()(area.get());
    EXPECT_EQ(box->isSelected(), before);
}

// The flag follows the same rule as for strengthening, counted on the breakthrough stone. This
// request has no charge, so it is checked right after the click.
TEST_F(StrongPage, TheBreakthroughButtonSendsWithAutoBuyOnlyWhenTheStoneIsShort) {
    struct Case {
        int stones;
        bool autoBuy;
        std::optional<int> flag;
    };
    for (const auto& c : {Case{1, false, 0}, Case{1, true, 0}, Case{0, true, 1}, Case{0, false, std::nullopt}}) {
        SCOPED_TRACE(::testing::Message() << c.stones << " " << c.autoBuy);
        player();
        stock(kBreakStone, c.stones);
        CenterNotice::clearAll();
        auto* p = open({piece(1, kStageFiveSword, 10)}, {{1, 0, 0}});
        ASSERT_EQ(p->shownView(), EquipStrongWin::View::Breakthrough);
        setCheck("is_auto_buy_check", c.autoBuy);
        testsupport::GuideWaiting guide({instruct_index::Strong});
        ASSERT_TRUE(guide.start());
        p->onTopoClick();
        if (c.flag) {
            EXPECT_EQ(sentOf(7, 10),
                      (std::vector<SentFrame>{{7, 10, Body().i64(1).u8(static_cast<std::uint8_t>(*c.flag)).bytes()}}));
        } else {
            EXPECT_TRUE(sentOf(7, 10).empty());
            EXPECT_EQ(lastNotice(), itemName(kBreakStone) + "不足");
        }
        // Unlike onStrongClick, this handler leaves the guide waiting even when the request goes
        // out.
        EXPECT_EQ(guide.heard(), 0u) << "the guide is not told";
    }

    // The reply completes the breakthrough: the same level's strengthen view.
    deliver(7, 10, Body().i64(1));
    // The last round sent nothing, so the reply for series 1 is enough to mark the breakthrough as
    // done. The sword is still at +10, where a set tupo means the strengthen view.
    EXPECT_EQ(page()->shownView(), EquipStrongWin::View::Strengthen);
}

TEST_F(StrongPage, TwoSuccessesLeaveOneEffectAndAFailureFadesFromNothing) {
    player();
    auto* p = open({piece(1, kWeapon)}, {{1, 0, 0}});
    p->runResultAction(true);
    step(20, 0.02f);
    p->runResultAction(true);
    EXPECT_EQ(p->successEffectsShown(), 1);
    // This is 1.2 s after the first success but 0.8 s after the second: the first one's timer must
    // not remove the effect that replaced it. Ten more steps reach 1.0 s, and the effect is gone.
    step(40, 0.02f);
    EXPECT_EQ(p->successEffectsShown(), 1) << "0.8 s after the second";
    step(10, 0.02f);
    EXPECT_EQ(p->successEffectsShown(), 0);

    auto failure = p->find<engine::ImageView>("Image_strong_result");
    p->runResultAction(false);
    EXPECT_TRUE(failure->isVisible());
    EXPECT_EQ(failure->getRenderFile(), EquipStrongWin::kFailBg);
    EXPECT_FLOAT_EQ(failure->getPositionX(), 740.0f);
    EXPECT_FLOAT_EQ(failure->getPositionY(), 350.0f);
    step(25, 0.02f);
    EXPECT_EQ(failure->getOpacity(), 255);
    // Called while the picture is fully visible, so the running fade has to give way and opacity
    // starts from 0 again. The 13 steps that follow, 0.26 s, land part of the way up.
    p->runResultAction(false);
    EXPECT_EQ(failure->getOpacity(), 0) << "a new failure starts the fade again";
    step(13, 0.02f);
    EXPECT_GT(failure->getOpacity(), 0);
    EXPECT_LT(failure->getOpacity(), 255);
    step(150, 0.02f);
    EXPECT_EQ(failure->getOpacity(), 0);

    p->runResultAction(true);
    // Opacity is already 0 by now, so the check reads the visible flag instead.
    EXPECT_FALSE(failure->isVisible()) << "a success hides the failure";
}

TEST_F(StrongPage, LeavingThePageStopsTheSuccessTimer) {
    player();
    auto* p = open({piece(1, kWeapon)}, {{1, 0, 0}});
    p->runResultAction(true);
    // Counted after the effect has started, so that its timer is included and leaving the page
    // must lower the number.
    const auto running = Timer::runningCount();
    ASSERT_TRUE(model().openGemStoneWin());
    EXPECT_LT(Timer::runningCount(), running);
    // These 1.2 s outlast the effect's own second, so a callback left behind would run here, after
    // the page has been replaced.
    step(60, 0.02f);
}

TEST_F(StrongPage, MaterialCountsAreTheStacksThatHaveNotExpired) {
    player();
    // The time 1000 lies after the old stack's deadline of 500, so its 5 stones are left out. The
    // live stack has no deadline set here and its 2 stones count: 2 held against 1 needed.
    GameModel::instance().setServerTime(1000.0);
    auto live = piece(50, kStone);
    live->count = 2;
    auto old = piece(51, kStone);
    old->count = 5;
    old->deadline = 500;
    inBag(live);
    inBag(old);
    auto* p = open({piece(1, kWeapon)}, {{1, 0, 0}});
    EXPECT_EQ(text("text_jewel_count"), "2/1") << "at the full refresh";

    // The bag shares this object, so the count changes without a message and updateStrongItemCount
    // has to read it again.
    live->count = 3;
    model().updateStrongItemCount();
    EXPECT_EQ(text("text_jewel_count"), "3/1") << "after a bag change";

    // The full refresh must count by the same rule as the bag update; with the expired stack
    // included it would show 8/1.
    p->updateUI();
    EXPECT_EQ(text("text_jewel_count"), "3/1");
}

// Nothing calls updateStrongItemCount here, unlike in the test before: message 8/2 has to reach
// the open page by itself.
TEST_F(StrongPage, AStackTheBagGainsRefreshesTheOpenPagesMaterialCount) {
    player();
    open({piece(1, kWeapon)}, {{1, 0, 0}});
    EXPECT_EQ(text("text_jewel_count"), "0/1");
    auto stone = piece(50, kStone);
    stone->count = 4;
    native::NetPacket packet;
    // The item writes its own wire form, so the test does not repeat the field layout.
    stone->write_pack(packet);
    deliver(8, 2, packet.data());  // the bag gains the stack
    EXPECT_EQ(text("text_jewel_count"), "4/1") << "the bag tells the strengthening page";
}

// The dot needs both the material and a level below the cap. One stone lights the weapon's row at
// +0, while the clothes at +10 stay dark with the same stone in the bag.
TEST_F(StrongPage, TheRowsRedDotFollowsWhetherThePieceCanGrow) {
    player();
    auto* p = open({piece(1, kWeapon), piece(2, kClothes, 10)}, {{1, 0, 0}, {2, 0, 0}});
    EXPECT_FALSE(p->column().row(1)->marker->isVisible()) << "no stone";
    EXPECT_FALSE(p->column().row(2)->marker->isVisible()) << "at its cap";
    stock(kStone, 1);
    // This call refreshes the markers of the rows as well as the cost text.
    model().updateStrongItemCount();
    EXPECT_TRUE(p->column().row(1)->marker->isVisible());
    EXPECT_FALSE(p->column().row(2)->marker->isVisible());
}

}  // namespace
}  // namespace strongtest

namespace strongtest {
namespace {

// The worn piece is recognised by its series, the material by its item id, since the bag holds no
// stack of it here.
TEST_F(StrongPage, ThePiecesSlotOpensItsStrengthenTooltipAndTheMaterialsSlotItsItemTooltip) {
    player();
    open({piece(1, kWeapon, 2)}, {{1, 0, 0}});
    // The slot is taken as the panel's first child. The reference cast in the tap throws if that
    // child is no widget, which fails the test.
    auto pieceSlot = page()->find("Panel_equp_icon")->getChildren().front();
    testsupport::tap(dynamic_cast<engine::Widget&>(*pieceSlot));
    // From here on the name means this local result and hides the fixture's shown() helper.
    auto shown = testsupport::shownTip();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->window, EquipTips::kWindowName);
    EXPECT_EQ(shown->series, 1);
    EXPECT_TRUE(shown->buttons.empty()) << "the strengthen context has no buttons";
    // Closed before the second tap, so that the next shownTip cannot report the piece's tooltip
    // again.
    UIManager::instance().closeWindow(EquipTips::kWindowName);
    auto materialSlot = page()->find("Panel_cost_icon")->getChildren().front();
    testsupport::tap(dynamic_cast<engine::Widget&>(*materialSlot));
    shown = testsupport::shownTip();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->itemId, kStone);
}

}  // namespace
}  // namespace strongtest
