// The stage-up page: red pieces first with their stage texts, the material
// picker (unexpired stacks only, three to a row), the choice and what drops
// it, the legend columns, and the request that goes only with a choice.
#include "config/AttributeType.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "tests/equipquality/EquipQualityTest.h"

namespace equipqualitytest {
namespace {

// Exercises the stage-up page, where a red piece is raised with one bag stack that the player
// picks by hand. The selected piece's row names the material, the picker lists the matching
// stacks, and the chosen stack fills the button and the right legend column and goes into request
// 7/37. A full refresh builds the picker again and drops the choice, while the reply 7/38 keeps
// the selected position and shows the raised piece. Stacks therefore go into the bag before the
// page opens or before a refresh, and a choice must be made after the last one. The closing test
// compares the previews with the item table.
class UpStage : public GrowthTest {
protected:
    // Fills both value fields with the same text, so a test does not depend on which of them the
    // page reads.
    static UserItem::LegendAttr legend(int type, const char* value) {
        UserItem::LegendAttr a;
        a.type = static_cast<std::uint8_t>(type);
        a.value = Value(value);
        a.orignValue = Value(value);
        return a;
    }
    // A tap at a point of the widget's own space.
    static void tapAt(engine::Widget& target, engine::Vec2 local) {
        // Static, so each tap in the whole run gets a new serial and is not taken for a repeat of
        // an earlier touch.
        static std::uint64_t serial = 1000;
        engine::Touch touch(1, ++serial, target.convertToWorldSpace(local));
        engine::EventTouch began(engine::EventTouch::EventCode::Began, {&touch});
        // A touch that is refused at its start gets no end event, so a miss leaves the page as it
        // was.
        if (!target.onTouchBegan(&touch, &began)) return;
        engine::EventTouch ended(engine::EventTouch::EventCode::Ended, {&touch});
        target.onTouchEnded(&touch, &ended);
    }
    static std::string attrName(int type) { return std::string(getAttributeTypeText(type).value_or("")); }
};

TEST_F(UpStage, NoRedPieceGivesTenPlaceholdersAndTheButtonToasts) {
    player(kHeroLevel);
    // This orange piece has a quality-up row and would lead the list on the quality tab; here only
    // red counts, so slot 1 is a placeholder too.
    model().setEquiInfo({piece(1, kRowWeapon, 0, 4)});
    auto* page = stage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(types(*page), (std::vector<int>{-1, -2, -3, -4, -5, -6, -7, -8, -9, -10}));
    EXPECT_EQ(page->column().row(1)->name->getString(), "未获得红装");
    EXPECT_FALSE(page->column().row(1)->desc->isVisible());
    EXPECT_FALSE(shown(*page, "Panel_cost"));
    EXPECT_FALSE(shown(*page, "Panel_tips"));
    EXPECT_EQ(title(*page), "升阶");
    press(*page, "btn_uplevel");
    EXPECT_EQ(lastNotice(), "未获得红装");
    EXPECT_TRUE(sentOf(7, 37).empty());
}

TEST_F(UpStage, RedPiecesComeFirstWithTheirStageTextsAndRedStageNames) {
    player(kHeroLevel);
    // The necklace has colour 6, above the red 5, and still belongs with the red pieces. Begin
    // slot 7 then puts it before the hat of slot 3.
    model().setEquiInfo({piece(1, kRowWeapon, 0, 4), piece(2, kHat, 0, 5), piece(3, kNecklace, 0, 6)});
    auto* page = stage(7);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(types(*page), (std::vector<int>{7, 3, -1, -2, -4, -5, -6, -8, -9, -10}));
    EXPECT_EQ(page->column().row(1)->desc->getString(), "1阶");
    EXPECT_TRUE(page->column().row(1)->desc->isVisible());
    // Searched inside Panel_item1, because Panel_item2 has a text of the same name.
    const auto nowName = engineUIHelper::findWidgetByName<engine::Text>(page->find("Panel_item1").get(), "equip_name");
    EXPECT_EQ(nowName->getString(), "1阶");
    EXPECT_EQ(nowName->getTextColor().rgb(), (engine::Color3B{255, 0, 0}));
}

TEST_F(UpStage, APieceWithoutARowShowsTheTopStageTipAnEmptyPickerAndTheButtonDoesNothing) {
    player(kHeroLevel);
    model().setEquiInfo({piece(2, kHat, 0, 5)});
    // A stack of stage material is in the bag on purpose: the picker stays empty because the piece
    // has no row that asks for it, not for want of stacks.
    stack(-1, kStageStuff);
    auto* page = stage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(shown(*page, "Panel_tips"));
    EXPECT_EQ(text(*page, "Text_35"), "已达到最高等阶");
    EXPECT_FALSE(shown(*page, "Panel_cost"));
    EXPECT_EQ(itemOf(page->afterSlot()), kHat);
    EXPECT_TRUE(page->pickerStacks().empty());
    EXPECT_TRUE(page->find<engine::ListView>("listView")->getItems().empty());
    press(*page, "btn_uplevel");
    EXPECT_TRUE(sentOf(7, 37).empty());
    EXPECT_EQ(lastNotice(), "");
}

TEST_F(UpStage, SevenStacksGiveThreePickerRowsAndExpiredStacksAreNeitherListedNorCounted) {
    player(kHeroLevel);
    model().setEquiInfo({piece(1, kRedWeapon, 0, 5)});
    for (int i = 1; i <= 4; ++i) stack(-i, kStageStuff);
    // Placed in the middle of the bag, so the listed order shows that it is skipped and the stacks
    // behind it move up.
    expiredStack(-5, kStageStuff, 1);
    for (int i = 6; i <= 8; ++i) stack(-i, kStageStuff);
    auto* page = stage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(itemOf(page->afterSlot()), kStageResult);
    EXPECT_TRUE(shown(*page, "Panel_cost"));
    EXPECT_EQ(text(*page, "text_has_num"), "7/");
    EXPECT_EQ(text(*page, "text_cost_num"), "1");
    EXPECT_EQ(colour(*page, "text_cost_num"), EquipGrowthPage::kEnough);

    std::vector<std::int64_t> listed;
    for (const auto& s : page->pickerStacks()) listed.push_back(s->series);
    EXPECT_EQ(listed, (std::vector<std::int64_t>{-1, -2, -3, -4, -6, -7, -8})) << "bag order, the expired one left out";
    auto list = page->find<engine::ListView>("listView");
    // Seven stacks at three to a row fill rows of 3, 3 and 1.
    ASSERT_EQ(list->getItems().size(), 3u);
    EXPECT_EQ(list->getItems()[2]->getChildren().size(), 1u) << "the last row holds one stack";
    EXPECT_FALSE(list->isVisible());

    // Only expired stacks: nothing to pick and the count is red.
    auto& bag = const_cast<ItemModel::BagList&>(ItemModel::instance().getAllBagItem());
    bag.clear();
    expiredStack(-9, kStageStuff, 1);
    model().updateCoin();
    EXPECT_TRUE(page->pickerStacks().empty());
    EXPECT_EQ(text(*page, "text_has_num"), "0/");
    EXPECT_EQ(colour(*page, "text_cost_num"), EquipGrowthPage::kShort);
}

TEST_F(UpStage, PickingAStackFillsTheButtonAndTheRightLegendColumn) {
    player(kHeroLevel);
    auto weapon = piece(1, kRedWeapon, 0, 5);
    weapon->legendStarNum = 2;
    weapon->legendAttr = {legend(5, "120"), legend(13, "3%"), legend(3, "9")};
    model().setEquiInfo({weapon});
    auto first = stack(-1, kStageStuff);
    first->legendStarNum = 1;
    first->legendAttr = {legend(3, "40")};
    auto second = stack(-2, kStageStuff);
    auto* page = stage();
    ASSERT_NE(page, nullptr);
    // Left column: the worn piece's two active legend attributes.
    EXPECT_EQ(text(*page, "text_attr4_key"), attrName(5));
    EXPECT_EQ(text(*page, "text_attr4_value"), "+120");
    EXPECT_EQ(text(*page, "text_attr5_value"), "+3%");
    EXPECT_EQ(text(*page, "text_attr6_key"), "");
    EXPECT_FALSE(shown(*page, "up_arrow_4"));

    // The picker opens on the button and its shade closes it.
    press(*page, "selectBtn");
    EXPECT_TRUE(shown(*page, "listView"));
    EXPECT_TRUE(page->find("selectItemPanel")->isTouchEnabled());
    press(*page, "selectItemPanel");
    EXPECT_FALSE(shown(*page, "listView"));
    EXPECT_FALSE(page->find("selectItemPanel")->isTouchEnabled());

    press(*page, "selectBtn");
    ASSERT_EQ(page->pickerSlots().size(), 2u);
    // The tap on a picker slot does three things at once: it sets the choice, closes the list and
    // fills the right column.
    page->pickerSlots()[0]->tap();
    EXPECT_EQ(page->chosen(), first);
    EXPECT_FALSE(shown(*page, "listView"));
    EXPECT_EQ(itemOf(page->pickSlot()), kStageStuff);
    EXPECT_EQ(text(*page, "text_attr4_result"), attrName(3));
    EXPECT_EQ(text(*page, "text_attr4_add"), "+40");
    EXPECT_TRUE(shown(*page, "up_arrow_4"));
    EXPECT_EQ(text(*page, "text_attr5_result"), "");
    EXPECT_EQ(text(*page, "text_attr5_add"), "");
    EXPECT_FALSE(shown(*page, "up_arrow_5"));
    EXPECT_EQ(text(*page, "text_attr5_value"), "+3%") << "the left column stays";

    // A touch on the row outside its slots takes the row's last stack.
    press(*page, "selectBtn");
    auto row = page->find<engine::ListView>("listView")->getItems()[0];
    // The point is in the row's own space and outside its slots. The row holds two stacks, so its
    // last one is the second.
    tapAt(*row, {250, 46});
    EXPECT_EQ(page->chosen(), second);
    // The second stack has no legend attributes, so the text of the first choice has to be
    // cleared, not left standing.
    EXPECT_EQ(text(*page, "text_attr4_result"), "");

    // A placeholder has no material: the picker empties with the choice.
    page->setSelectEquip(2);
    EXPECT_EQ(page->chosen(), nullptr);
    EXPECT_TRUE(page->pickerStacks().empty());
    EXPECT_TRUE(page->find<engine::ListView>("listView")->getItems().empty());
}

TEST_F(UpStage, TheRequestGoesOnlyWithAChosenStackAndACoinChangeDropsTheChoice) {
    player(kHeroLevel);
    model().setEquiInfo({piece(11, kRedWeapon, 0, 5)});
    auto material = stack(-1, kStageStuff);
    auto* page = stage();
    ASSERT_NE(page, nullptr);
    press(*page, "btn_uplevel");
    EXPECT_TRUE(sentOf(7, 37).empty()) << "no stack chosen";

    page->chooseStack(material);
    press(*page, "btn_uplevel");
    auto sent = sentOf(7, 37);
    ASSERT_EQ(sent.size(), 1u);
    // The body names the piece's series first, 11, then the chosen stack's series, -1. Swapping
    // the two would still give a body of the same length.
    EXPECT_EQ(sent[0].body, Body().i64(11).i64(-1).bytes());

    // The coin change runs a full refresh, which forgets the stack although it is still in the
    // bag.
    model().updateCoin();
    EXPECT_EQ(page->chosen(), nullptr);
    EXPECT_EQ(itemOf(page->pickSlot()), 0);
    EXPECT_TRUE(page->find("selectBtn")->getChildByName("slot") == nullptr);
    press(*page, "btn_uplevel");
    // The count is still the one request from before, so the press after the lost choice sent
    // nothing.
    EXPECT_EQ(sentOf(7, 37).size(), 1u);
    EXPECT_EQ(page->pickerStacks().size(), 1u) << "the picker is built again";
}

TEST_F(UpStage, ABagChangeLeavesCountsAndPickerUntilTheNextRefresh) {
    player(kHeroLevel);
    model().setEquiInfo({piece(1, kRedWeapon, 0, 5)});
    auto* page = stage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(text(*page, "text_has_num"), "0/");
    stack(-1, kStageStuff);
    // The quality page rewrites its count on this update, but the stage page does not react to it,
    // so count and picker stay in step with each other.
    model().updateStrongItemCount();
    EXPECT_EQ(text(*page, "text_has_num"), "0/");
    EXPECT_TRUE(page->pickerStacks().empty());
    // Selecting the entry that is already selected still refreshes, and count and picker then both
    // see the new stack.
    page->setSelectEquip(1);
    EXPECT_EQ(text(*page, "text_has_num"), "1/");
    EXPECT_EQ(page->pickerStacks().size(), 1u);
}

TEST_F(UpStage, ASuccessKeepsThePositionAndShowsTheNextStep) {
    player(kHeroLevel);
    auto hat = piece(2, kHat, 0, 5);
    auto weapon = piece(1, kRedWeapon, 0, 5);
    model().setEquiInfo({hat, weapon});
    auto* page = stage(3);
    ASSERT_NE(page, nullptr);
    page->setSelectEquip(2);
    ASSERT_EQ(page->getCurItem(), weapon);
    EXPECT_TRUE(shown(*page, "Panel_cost"));

    auto raised = piece(3, kStageResult, 0, 5);
    // The raised piece is a new record with a new series and item id, so the page has to find it
    // by its slot, as the selected position 2 stands for slot 1.
    model().setEquiInfo({hat, raised});
    deliver(7, 38, Body().u8(1));
    EXPECT_EQ(page->curIndex(), 2);
    EXPECT_EQ(page->getCurItem(), raised);
    EXPECT_EQ(types(*page), (std::vector<int>{3, 1, -2, -4, -5, -6, -7, -8, -9, -10}));
    EXPECT_EQ(page->column().row(2)->desc->getString(), "2阶") << "the raised piece's row shows its new stage";
    EXPECT_TRUE(shown(*page, "Panel_cost")) << "stage 2 has its next step";
    // The preview has moved on with the piece: 120 is now the current one, so the next is 121 and
    // the cost is the material of the second step.
    EXPECT_EQ(itemOf(page->afterSlot()), kTopStage);
    EXPECT_EQ(text(*page, "text_cost_name"), "二阶升阶石");

    auto top = piece(4, kTopStage, 0, 5);
    model().setEquiInfo({hat, top});
    deliver(7, 38, Body().u8(1));
    EXPECT_TRUE(shown(*page, "Panel_tips")) << "stage 3 has no stage-up row: the top stage";
    EXPECT_EQ(page->column().row(2)->desc->getString(), "3阶");
}

// The preview of each step of the shipped red sword: the next stage of the
// same sword, framed red, with the attack and critical strike its row gives,
// never a piece of another line or a lost attribute.
TEST_F(UpStage, EachStepPreviewsTheNextStageOfTheSameSwordWithItsTableValues) {
    player(kHeroLevel);
    // The number arrays hold the current value, the next value and the difference, in that order.
    // For the attack of the first step that is 180, 360 and 360 - 180 = 180.
    struct Step {
        int now;
        int next;
        const char* nowStage;
        const char* nextStage;
        const char* attack[3];
        const char* crit[3];
    } steps[] = {{kRedWeapon, kStageResult, "1阶", "2阶", {"180", "360", "180"}, {"5", "10", "5"}},
                 {kStageResult, kTopStage, "2阶", "3阶", {"360", "720", "360"}, {"10", "20", "10"}}};
    for (const auto& s : steps) {
        // Adds the current item id to failure messages, since both steps run through the same
        // checks.
        SCOPED_TRACE(s.now);
        model().setEquiInfo({piece(1, s.now, 0, 5)});
        auto* page = stage();
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(itemOf(page->afterSlot()), s.next);
        const ItemRow* now = ItemConfig::getItemById(s.now);
        const ItemRow* next = ItemConfig::getItemById(s.next);
        ASSERT_NE(now, nullptr);
        ASSERT_NE(next, nullptr);
        // Name, type and colour are compared in the item table, so a stage-up row that leads to
        // another weapon would fail even if the page drew it correctly.
        EXPECT_EQ(next->name, now->name) << "the same line";
        EXPECT_EQ(next->type, now->type) << "the same slot";
        EXPECT_EQ(next->color, 5) << "red, as the piece raised";
        const auto name = [&](const char* panel) {
            return engineUIHelper::findWidgetByName<engine::Text>(page->find(panel).get(), "equip_name")->getString();
        };
        EXPECT_EQ(name("Panel_item1"), s.nowStage);
        EXPECT_EQ(name("Panel_item2"), s.nextStage);
        // The fallback is a question mark and not an empty text, so an unknown attribute type
        // cannot match a blank label.
        EXPECT_EQ(text(*page, "text_attr1_key"), std::string(getAttributeTypeText(5).value_or("?")));
        EXPECT_EQ(text(*page, "text_attr1_value"), s.attack[0]);
        EXPECT_EQ(text(*page, "text_attr1_result"), s.attack[1]);
        EXPECT_EQ(text(*page, "text_attr1_add"), s.attack[2]);
        EXPECT_EQ(text(*page, "text_attr2_value"), s.crit[0]);
        EXPECT_EQ(text(*page, "text_attr2_result"), s.crit[1]);
        EXPECT_EQ(text(*page, "text_attr2_add"), s.crit[2]);
    }
}

}  // namespace
}  // namespace equipqualitytest
