// The spirit-casting page over the shipped layout and casting table: the
// ten-slot list and its preselection, the detail side at level 0, at a
// middle level and at the top, the markers, the cast request, and the
// result effects and fades driven by the frame scheduler.
#include <algorithm>
#include <string>
#include <vector>

#include "common/ui/WindowNames.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "tests/equipzhuling/GrowthPagesTest.h"
#include "tests/support/TipReader.h"

namespace growthpagestest {
namespace {

// Shows the casting page for worn stage-ten pieces, feeds it the view of the slots and the results
// of single casts, and reads back row order, texts, requests and running effects. Only pieces of a
// colour level above 3 are listed as such; the other slots become placeholders that cannot be
// cast. Rows are addressed by position from 1, requests and replies by slot type, and the two
// often differ. The effect and fade tests depend on the exact order of results and run() steps,
// because a new result restarts or replaces what is playing.
class ZhuLingPage : public GrowthPagesTest {
protected:
    // Opens the window on the casting tab through the model's opener.
    EquipZhuLingLayer* open(std::optional<int> itemId = std::nullopt) {
        // The opener takes the template id of a piece, not its series; without one nothing is
        // preselected.
        EXPECT_TRUE(model().openZhuLingWin(itemId));
        return page<EquipZhuLingLayer>();
    }
    void view(const std::vector<EquipZhuLingModel::Entry>& entries) {
        Body b;
        b.u8(static_cast<std::uint8_t>(entries.size()));
        for (const auto& e : entries) {
            // Three bytes for each entry: the slot type, the rate bonus as a signed byte, then the
            // level.
            b.u8(static_cast<std::uint8_t>(e.equip_type)).i8(static_cast<std::int8_t>(e.rate));
            b.u8(static_cast<std::uint8_t>(e.zhuling_level));
        }
        deliver(7, 43, b);
    }
    // A (7, 44) reply: slot, outcome (1 success, 0 failure), rate bonus, level.
    void result(int slot, int outcome, int rate, int level) {
        deliver(7, 44,
                Body()
                    .u8(static_cast<std::uint8_t>(slot))
                    .u8(static_cast<std::uint8_t>(outcome))
                    .u8(static_cast<std::uint8_t>(rate))
                    .u8(static_cast<std::uint8_t>(level)));
    }
    // Looks the attribute's name up, so the expected texts follow the game's own table; an unknown
    // type gives an empty string.
    static std::string attr(int type) { return std::string(getAttributeTypeText(type).value_or("")); }
    static std::shared_ptr<engine::ImageView> failPicture(const EquipZhuLingLayer& p) {
        return std::dynamic_pointer_cast<engine::ImageView>(p.seekWidgetByName("Image_fail"));
    }
};

TEST_F(ZhuLingPage, ListPutsThePreselectedOrangePieceFirstThenTheOthersThenPlaceholders) {
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> worn;  // slot type, colour level
        std::optional<int> preselect;           // slot type whose piece the opener gets
        // Expected slot types from top to bottom. In the first case 5 is preselected and orange,
        // so it moves ahead of 2, and the remaining eight slots follow in ascending order. Slot 1
        // with colour 3 does not move up even when preselected.
        Types order;
    } cases[] = {
        {"orange in 2 and 5, 5 preselected", {{2, 4}, {5, 4}, {1, 3}}, 5, {5, 2, 1, 3, 4, 6, 7, 8, 9, 10}},
        {"no preselection", {{2, 4}, {5, 5}}, std::nullopt, {2, 5, 1, 3, 4, 6, 7, 8, 9, 10}},
        {"a purple preselected stays among the placeholders",
         {{2, 4}, {5, 4}, {1, 3}},
         1,
         {2, 5, 1, 3, 4, 6, 7, 8, 9, 10}},
        {"nothing orange", {{1, 3}, {4, 2}}, 4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // wear() only appends, so the pieces of the previous case are removed, and the window is
        // hidden so that the list is built anew.
        model().getEquiInfo().clear();
        UIManager::instance().hide_window(EquipBaseWin::kWindowName);
        std::optional<int> itemId;
        for (const auto& [type, colour] : c.worn) {
            auto p = wear(type, colour);
            // An empty preselection compares unequal to every slot type, so the item id then stays
            // empty as well.
            if (c.preselect == type) itemId = p->itemId;
        }
        auto* p = open(itemId);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(rowTypes(p->column()), c.order);
        EXPECT_EQ(p->currentPosition(), 1);
        EXPECT_EQ(p->column().selected(), 1);
        // Counts the pieces above colour level 3. With two of them, rows 1 and 2 are real pieces
        // and rows 3 to 10 must be placeholders.
        const int accepted =
            static_cast<int>(std::count_if(c.worn.begin(), c.worn.end(), [](const auto& w) { return w.second > 3; }));
        for (int i = 1; i <= 10; ++i) {
            const auto* row = p->column().row(i);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->entry.placeholder(), i > accepted) << i;
            if (row->entry.placeholder()) {
                EXPECT_EQ(row->name->getString(), "未获得橙装") << i;
            }
        }
    }
}

TEST_F(ZhuLingPage, CastingSendsTheSlotAndAPlaceholderOnlyToasts) {
    wear(2, 4);
    auto five = wear(5, 4);
    // Called before open(), because the request the page sends on creation is itself checked here.
    forget();
    auto* p = open(five->itemId);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(sentOf(7, 43), (std::vector<SentFrame>{{7, 43, {}}}))
        << "the page asks for every slot's data when it is made";
    forget();
    press(*p, "Button_zhuling");
    // The body is the slot type and not the row: slot 5 was preselected, so it stands in row 1.
    EXPECT_EQ(sentOf(7, 44), (std::vector<SentFrame>{{7, 44, Body().u8(5).bytes()}}));

    touchRow(p->column(), 2);
    EXPECT_EQ(p->currentPosition(), 2);
    EXPECT_EQ(p->column().selected(), 2);
    press(*p, "Button_zhuling");
    EXPECT_EQ(sentOf(7, 44).back().body, Body().u8(2).bytes());

    forget();
    // Row 3 is slot 1, where nothing is worn. The row can still be selected, but there is no
    // current item, so the button gives a notice and sends nothing.
    touchRow(p->column(), 3);
    EXPECT_EQ(p->getCurItem(), nullptr);
    press(*p, "Button_zhuling");
    EXPECT_TRUE(sentOf(7, 44).empty());
    EXPECT_EQ(lastNotice(), "未获得橙装");
    // The placeholder's detail: everything emptied and hidden.
    for (const char* name : {"Text_curName", "Text_nextName", "Text_curLevel", "Text_nextLevel", "Text_attrName1",
                             "Text_attrValue1", "Text_nextAttrValue1", "Text_fightValue"}) {
        EXPECT_EQ(text(*p, name), "") << name;
    }
    for (const char* name : {"Panel_attr1", "Panel_attr4", "Image_arrow1", "Panel_cost", "Panel_fight"}) {
        EXPECT_FALSE(shown(*p, name)) << name;
    }
    EXPECT_FALSE(p->curSlot()->view->isVisible());
    EXPECT_FALSE(p->nextSlot()->view->isVisible());
}

TEST_F(ZhuLingPage, LevelZeroShowsTheNextLevelAgainstZero) {
    wear(1, 4);
    auto* p = open();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(text(*p, "Text_curLevel"), "");
    EXPECT_EQ(text(*p, "Text_nextLevel"), "天壹等壹段");
    // The first level gives three attributes, so the fourth of the page's rows has to stay empty
    // and without an arrow.
    const Strings names = {attr(5), attr(72), attr(7)};
    const Strings values = {"+1080", "+1440", "+1080"};
    const Strings gains = {"1080", "1440", "1080"};
    for (int i = 1; i <= 3; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        const std::string s = std::to_string(i);
        EXPECT_EQ(text(*p, "Text_attrName" + s), names[k]) << i;
        // At level 0 the current value is a plain 0 without a plus sign, and the gain equals the
        // whole next value, 1080 - 0 = 1080, again without a sign.
        EXPECT_EQ(text(*p, "Text_attrValue" + s), "0") << i;
        EXPECT_EQ(text(*p, "Text_nextAttrName" + s), names[k]) << i;
        EXPECT_EQ(text(*p, "Text_nextAttrValue" + s), values[k]) << i;
        EXPECT_EQ(text(*p, "Text_attrAdd" + s), gains[k]) << i;
        EXPECT_TRUE(shown(*p, "Image_arrow" + s)) << i;
    }
    EXPECT_EQ(text(*p, "Text_attrName4"), "");
    EXPECT_EQ(text(*p, "Text_nextAttrName4"), "");
    EXPECT_FALSE(shown(*p, "Image_arrow4"));

    // The three lines above by the valuation table: 1080 * 1.05 + 1440 * 1 + 1080 * 1.05.
    EXPECT_EQ(text(*p, "Text_fightValue"), "0");
    EXPECT_EQ(text(*p, "Text_nextFightValue"), "3708");
    EXPECT_EQ(text(*p, "Text_fightAdd"), "3708");
    EXPECT_TRUE(shown(*p, "Image_fightArrow"));
    EXPECT_TRUE(shown(*p, "Panel_cost"));
    EXPECT_EQ(text(*p, "Text_cost"), "武器注灵石*1");
    EXPECT_EQ(text(*p, "Text_rate"), "100%");
    EXPECT_TRUE(p->curSlot()->view->isVisible());
    EXPECT_TRUE(p->nextSlot()->view->isVisible());
    EXPECT_EQ(p->curSlot()->getItemId(), kStageTen);
    EXPECT_EQ(p->nextSlot()->getItemId(), kStageTen);
    // Either detail slot opens the tooltip of the item id it shows.
    TipsModel::instance().fini();
    for (const auto& slot : {p->curSlot(), p->nextSlot()}) {
        // These slots show a template id and not a worn piece, so the tap opens the tooltip for
        // unidentified equipment. It is closed after each pass, so that the second slot's tip
        // cannot be mistaken for the first one's.
        testsupport::tap(*slot->view);
        auto shown = testsupport::shownTip();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->window, winnames::undefineTipsWin);
        EXPECT_TRUE(shown->showsItem(kStageTen));
        testsupport::closeTips();
    }
}

TEST_F(ZhuLingPage, TheViewReplyRedrawsLevelsRatesAndTheTopLevelHidesTheNext) {
    wear(1, 4);
    auto* p = open();
    ASSERT_NE(p, nullptr);
    // Slot 1, bonus 5, level 2. The first attribute grows by 1080 a level, so it stands at 2 *
    // 1080 = 2160 and goes to 3240 next.
    view({{1, 5, 2}});
    EXPECT_EQ(text(*p, "Text_curLevel"), "天壹等贰段");
    EXPECT_EQ(text(*p, "Text_nextLevel"), "天壹等叁段");
    EXPECT_EQ(text(*p, "Text_attrValue1"), "+2160");
    EXPECT_EQ(text(*p, "Text_nextAttrValue1"), "+3240");
    EXPECT_EQ(text(*p, "Text_attrAdd1"), "1080");
    EXPECT_EQ(text(*p, "Text_rate"), "88%") << "8350 floors to 83, plus the bonus 5";

    // Taken from the model and not written as a number, so the test still reaches the top if the
    // casting table grows.
    const int top = EquipZhuLingModel::maxLevel();
    view({{1, 0, top}});
    // There is no level after the top one, so the next slot, its texts, the cost and the arrow all
    // go, while the current side stays.
    EXPECT_FALSE(p->nextSlot()->view->isVisible());
    EXPECT_FALSE(shown(*p, "Panel_cost"));
    EXPECT_EQ(text(*p, "Text_nextName"), "");
    EXPECT_EQ(text(*p, "Text_nextLevel"), "");
    EXPECT_EQ(text(*p, "Text_curLevel"), EquipZhuLingModel::GetLevelName(1, top));
    EXPECT_EQ(text(*p, "Text_nextAttrValue1"), "");
    EXPECT_FALSE(shown(*p, "Image_arrow1")) << "no gain past the top";
    EXPECT_FALSE(shown(*p, "Text_nextFightTitle"));
    EXPECT_EQ(text(*p, "Text_nextFightValue"), "");
    EXPECT_TRUE(p->curSlot()->view->isVisible());
}

TEST_F(ZhuLingPage, MarkersFollowWhatCanBeCastNow) {
    wear(2, 4);
    wear(5, 4);
    wear(1, 3);
    auto* p = open();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(markers(p->column()), std::vector<bool>(10, false)) << "no cost items";
    // The pieces are at level 0, so the cost of casting is the one listed for level 1.
    const auto cost = EquipZhuLingModel::GetConsumeItem(5, 1);
    ASSERT_TRUE(cost);
    stock(cost->itemId, cost->count);
    p->updateUI();
    std::vector<bool> want(10, false);
    // Indexed by row from 0: slot 2 comes first, slot 5 second, and the purple piece of slot 1 is
    // a placeholder that gets no marker.
    want[1] = true;  // slot 5 is second
    // Slot 2 is marked too if its first level costs the same item, so the expectation is read from
    // the table.
    want[0] = EquipZhuLingModel::GetConsumeItem(2, 1)->itemId == cost->itemId;
    EXPECT_EQ(markers(p->column()), want);
}

TEST_F(ZhuLingPage, SuccessEffectGoesAfterNineTenthsAndASecondSuccessReplacesIt) {
    wear(1, 4);
    auto* p = open();
    ASSERT_NE(p, nullptr);
    result(1, 1, 0, 1);
    auto first = p->successEffect();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->getNode(), nullptr);
    EXPECT_EQ(first->getNode()->getParent(), p->seekWidgetByName("Panel_effect").get());
    EXPECT_TRUE(p->successTimerRunning());
    run(0.5f);
    // Comes 0.5 into the first effect, while it is still playing and its timer still has 0.4 to
    // go.
    result(1, 1, 0, 2);
    EXPECT_EQ(first->getNode(), nullptr) << "the playing effect is removed";
    auto second = p->successEffect();
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    // The effect lasts 0.9. Had the first timer run on, it would have removed the second effect
    // after 0.4; at 0.8 it must still be there, and at 0.8 + 0.2 = 1.0 it must be gone.
    run(0.8f);
    EXPECT_NE(second->getNode(), nullptr) << "the timer started again with the second success";
    run(0.2f);
    EXPECT_EQ(second->getNode(), nullptr);
    EXPECT_EQ(p->successEffect(), nullptr);
    EXPECT_FALSE(p->successTimerRunning());
}

TEST_F(ZhuLingPage, AFailureFadesThePictureAndASecondOneRestartsTheFade) {
    wear(1, 4);
    auto* p = open();
    ASSERT_NE(p, nullptr);
    auto fail = failPicture(*p);
    ASSERT_NE(fail, nullptr);
    EXPECT_FALSE(fail->isVisible());
    result(1, 0, 3, 0);
    EXPECT_TRUE(fail->isVisible());
    // The picture takes about 0.5 to fade in, so at 0.25 the opacity is somewhere in the middle;
    // the wide bounds allow for frame steps.
    run(0.25f);
    EXPECT_GT(fail->getOpacity(), 60);
    EXPECT_LT(fail->getOpacity(), 200) << "halfway through the fade in";
    run(0.75f);
    EXPECT_EQ(fail->getOpacity(), 255);
    // Sent at 1.0, when the picture is fully opaque, so a low opacity shortly afterwards can only
    // come from a fade that began again.
    result(1, 0, 6, 0);
    run(0.1f);
    EXPECT_LT(fail->getOpacity(), 100) << "the fade starts again";
    // Now 2.2 after the second failure but 3.2 after the first. The picture is still visible here
    // and hidden at 2.7, so its end is measured from the second failure.
    run(2.1f);
    EXPECT_TRUE(fail->isVisible()) << "the first fade would have ended by now";
    run(0.5f);
    EXPECT_FALSE(fail->isVisible());

    result(1, 0, 9, 0);
    run(0.3f);
    ASSERT_TRUE(fail->isVisible());
    result(1, 1, 0, 1);
    EXPECT_FALSE(fail->isVisible()) << "a success hides the failure at once";
    // Longer than a whole fade, so an action left running would have had time to show the picture
    // again.
    run(3.0f);
    EXPECT_FALSE(fail->isVisible());
}

TEST_F(ZhuLingPage, DestroyStopsTheSuccessTimerAndTheFade) {
    wear(1, 4);
    auto* p = open();
    ASSERT_NE(p, nullptr);
    auto fail = failPicture(*p);
    // The order matters: a success hides a running failure, so the last failure has to follow it
    // for the effect and the fade to be active together when destroy() is called.
    result(1, 0, 3, 0);
    result(1, 1, 0, 1);
    result(1, 0, 3, 1);
    auto effect = p->successEffect();
    ASSERT_NE(effect, nullptr);
    ASSERT_GT(fail->getNumberOfRunningActions(), 0u);
    p->destroy();
    EXPECT_FALSE(p->successTimerRunning());
    EXPECT_EQ(effect->getNode(), nullptr);
    EXPECT_EQ(p->successEffect(), nullptr);
    EXPECT_EQ(fail->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(fail->isVisible());

    // Leaving the tab destroys the page; nothing of it runs afterwards.
    result(1, 1, 0, 2);
    // The destroyed page still takes a result as long as its tab is current, which gives the tab
    // change below a fresh effect to remove.
    effect = p->successEffect();
    auto win = EquipBaseWin::find();
    ASSERT_NE(win, nullptr);
    win->openTab(1);
    EXPECT_EQ(effect->getNode(), nullptr);
    // Runs past the 0.9 of the effect, so a timer that outlived the page would fire within this
    // step.
    run(1.0f);
}

}  // namespace
}  // namespace growthpagestest
