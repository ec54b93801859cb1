// The list of worn pieces that the equipment window's pages share: its two
// orders and its rows.
#include <gtest/gtest.h>

#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/ReadableColour.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/equip/view/EquipListColumn.h"
#include "tests/equip/EquipTest.h"
#include "tests/support/PictureColour.h"
#include "tests/support/Tap.h"

namespace equiptest {
namespace {

// Checks how worn pieces are ordered for the list and how the rows built from that order behave.
// Both order functions read the model's worn list, so each test sets it first. The resulting
// entries go to EquipListColumn::build, after which rows are addressed by a position that starts
// at 1. A tap travels back through the callback given to build and carries the same position.
constexpr int kLingqi = 20501;  // a guardian gear template

class EquipListColumnTest : public EquipTest {
protected:
    // Writes a placeholder as its negative slot number, so one list of numbers shows both order
    // and kind: 2 is a piece in slot 2, -1 an unfilled place for slot 1.
    static std::vector<int> types(const std::vector<EquipListEntry>& list) {
        std::vector<int> out;
        for (const auto& e : list) out.push_back(e.placeholder() ? -e.slotType : e.slotType);
        return out;
    }
    // An entry without a piece becomes 0. The pieces in these tests are numbered from 1, so the
    // two cannot be confused.
    static std::vector<std::int64_t> series(const std::vector<EquipListEntry>& list) {
        std::vector<std::int64_t> out;
        for (const auto& e : list) out.push_back(e.piece ? e.piece->series : 0);
        return out;
    }
};

TEST_F(EquipListColumnTest, AllWornAscendsBySlotWithTheBeginSlotFirstAndNoGuardianGear) {
    // Two weapons (slot 1) keep their worn order among themselves.
    model().setEquiInfo({piece(1, kHat), piece(2, kWeapon), piece(3, kLingqi), piece(4, kClothes), piece(5, kWeapon),
                         piece(6, kNecklace)});
    struct Case {
        std::optional<int> begin;
        std::vector<std::int64_t> want;
    };
    // With begin slot 2 the clothes (series 4) move to the front and the others keep their
    // ascending order: weapons 2 and 5, hat 1, necklace 6. Series 3, the guardian piece, is
    // missing from each expected list.
    const Case cases[] = {
        {std::nullopt, {2, 5, 4, 1, 6}},
        {2, {4, 2, 5, 1, 6}},
        {7, {6, 2, 5, 4, 1}},
        {5, {2, 5, 4, 1, 6}},  // nothing worn there: the plain order
    };
    for (const auto& c : cases) {
        EXPECT_EQ(series(equipOrderAllWorn(c.begin)), c.want) << "begin " << c.begin.value_or(0);
    }
}

TEST_F(EquipListColumnTest, TenSlotsPutAcceptedPiecesFirstAndPlaceholdersAfterInSlotOrder) {
    model().setEquiInfo({piece(1, kWeapon, 0, 3), piece(2, kClothes, 0, 4), piece(3, kNecklace, 0, 5)});
    // The weapon has quality 3 and fails this rule, while the clothes (4) and the necklace (5)
    // pass. That gives two pieces and eight placeholders, ten entries in all.
    const EquipListAccepts orange = [](const UserItem& p, const ItemRow&) { return p.colorLv > 3; };

    EXPECT_EQ(types(equipOrderTenSlots(std::nullopt, orange)), (std::vector<int>{2, 7, -1, -3, -4, -5, -6, -8, -9, -10}));
    // The begin slot reorders the accepted pieces only; the placeholders behind them stay in slot
    // order.
    EXPECT_EQ(types(equipOrderTenSlots(7, orange)), (std::vector<int>{7, 2, -1, -3, -4, -5, -6, -8, -9, -10}));
    // A begin slot whose piece the page does not take stays among the placeholders.
    EXPECT_EQ(types(equipOrderTenSlots(1, orange)), (std::vector<int>{2, 7, -1, -3, -4, -5, -6, -8, -9, -10}));
    EXPECT_EQ(equipOrderTenSlots(std::nullopt, nullptr).size(), 10u) << "no rule: ten placeholders";
}

TEST_F(EquipListColumnTest, RowsShowPiecesAndPlaceholdersAndReportTheChosenPosition) {
    player();
    model().setEquiInfo({piece(1, kWeapon, 0, 4), piece(2, kClothes, 0, 2)});
    auto parent = engine::Layout::create();
    parent->setContentSize({300, 600});
    auto list = engine::ListView::create();
    list->setContentSize({300, 600});
    parent->addChild(list);
    scene->addChild(parent);

    EquipListColumn column;
    std::vector<int> chosen;
    // The weapon of quality 4 is accepted and takes the first row. The clothes of quality 2 are
    // not, so slot 2 becomes the first placeholder, in the second row.
    auto entries = equipOrderTenSlots(std::nullopt, [](const UserItem& p, const ItemRow&) { return p.colorLv > 3; });
    column.build(*list, entries, "未获得橙装", [&](int position) { chosen.push_back(position); });
    ASSERT_EQ(column.size(), 10);

    // This pointer is read again after select, setMarker and setDesc, so those calls must change
    // the row in place and not build a new one.
    const auto* first = column.row(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->slot, nullptr);
    EXPECT_EQ(first->name->getString(), "传说·仙灵剑") << "the weapon's name after quality 4's prefix";
    EXPECT_FALSE(first->desc->isVisible());
    EXPECT_FALSE(first->marker->isVisible());

    const auto* second = column.row(2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->slot, nullptr);
    EXPECT_EQ(second->entry.slotType, 2) << "the blue clothes are not taken";
    EXPECT_EQ(second->name->getString(), "未获得橙装");
    EXPECT_EQ(second->name->getTextColor().r, EquipListColumn::kGrey.r);
    ASSERT_NE(second->placeholderImage, nullptr);
    EXPECT_EQ(second->placeholderImage->getRenderFile(), "icon/upQuality/2.jpg");

    column.select(2);
    EXPECT_FALSE(column.row(1)->selectedBg->isVisible());
    EXPECT_TRUE(column.row(2)->selectedBg->isVisible());
    column.setMarker(1, true);
    column.setDesc(1, "强化+3");
    EXPECT_TRUE(first->marker->isVisible());
    EXPECT_EQ(first->desc->getString(), "强化+3");
    EXPECT_TRUE(first->desc->isVisible());
    {
        // The description reads on the row's own background (the name has its outline).
        auto bg = engineUIHelper::findWidgetByName<engine::ImageView>(first->view.get(), "row_bg");
        ASSERT_NE(bg, nullptr);
        const auto behind = testsupport::middleColour(bg->getRenderFile());
        ASSERT_TRUE(behind) << bg->getRenderFile();
        // Text colour and row picture are compared as they are really used, so changing either one
        // can bring the contrast below 4.5 and fail here.
        EXPECT_GE(readable::contrast(testsupport::rgb(first->desc->getTextColor()), *behind), 4.5);
    }
    // An empty text hides the label again, so a page needs no separate call to take a description
    // away.
    column.setDesc(1, "");
    EXPECT_FALSE(first->desc->isVisible());

    list->refreshView();
    testsupport::tap(*column.row(3)->view);
    // Only the tap is reported. The select(2) further up moved the highlight without running the
    // callback, so a page can select a row from code without being told of it as a player's
    // choice.
    EXPECT_EQ(chosen, std::vector<int>{3});
}

}  // namespace
}  // namespace equiptest
