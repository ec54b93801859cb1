// The slot row builders: where each slot goes, what it shows, what the
// panel's size becomes, and the missing-parent and empty cases.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "tests/ui_utils/UiUtilsTest.h"

namespace {

using engineUIHelper::SlotTable;

// Builds slots against parents placed in the fixture's scene and compares positions as plain
// floats. What an x means depends on the builder: the left edge for the left-to-right rows, whose
// slots are anchored at (0, 0), and the centre for the rows built from the middle.
class SlotRows : public uiutilstest::UiUtilsTest {
protected:
    // Ids and counts both follow i, so no two records are equal and a swapped order shows up:
    // awards(3) gives ids 1001 to 1003 with counts 10, 20 and 30.
    static std::vector<AwardRecord> awards(int n) {
        std::vector<AwardRecord> out;
        for (int i = 1; i <= n; ++i) out.push_back({.type = 0, .id = 1000 + i, .count = i * 10, .bind = 0});
        return out;
    }
    // Keeps the order of the table and does not sort, so a comparison checks which slot took which
    // place as well as the places themselves.
    static std::vector<float> xs(const SlotTable& slots) {
        std::vector<float> out;
        for (const auto& slot : slots) out.push_back(slot->view->getPositionX());
        return out;
    }
    // The scene holds the parent too, so it outlives the returned pointer.
    std::shared_ptr<engine::Layout> parentOfWidth(float width) {
        auto parent = engine::Layout::create();
        parent->setContentSize({width, 100});
        scene->addChild(parent);
        return parent;
    }
};

TEST_F(SlotRows, APanelOfThreeAwardsLaysThemLeftToRight) {
    const auto list = awards(3);
    auto [panel, slots] = engineUIHelper::createBagSlotPanel(list);
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(xs(slots), (std::vector<float>{0, 75, 150}));
    // With the default step of 75 the width is 75 * 2 + 82 = 232; the last slot adds its full
    // width, not another step.
    EXPECT_EQ(panel->getContentSize(), (engine::Size{232, 82}));
    for (std::size_t i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(slots[i]->view->getParent(), panel.get());
        EXPECT_EQ(slots[i]->view->getAnchorPoint(), (engine::Vec2{0, 0})) << "the lower-left corner";
        EXPECT_EQ(slots[i]->getAwardData(), list[i]) << "in the order of the list";
    }

    // Spacing and scale given: dx * (n - 1) + 82 * scale wide.
    auto [scaled, small] = engineUIHelper::createBagSlotPanel(list, 45, 5, 0.5f);
    EXPECT_EQ(xs(small), (std::vector<float>{0, 45, 90}));
    EXPECT_EQ(small[1]->view->getPositionY(), 5);
    EXPECT_EQ(small[1]->view->getScale(), 0.5f);
    // 45 * 2 + 82 * 0.5 = 131 wide and 82 * 0.5 = 41 high; the y offset of 5 does not add to the
    // height.
    EXPECT_EQ(scaled->getContentSize(), (engine::Size{131, 41}));
}

TEST_F(SlotRows, AnEmptyListGivesAnEmptyPanel) {
    auto [panel, slots] = engineUIHelper::createBagSlotPanel({});
    EXPECT_TRUE(slots.empty());
    // Zero needs its own case: the width formula would give 75 * -1 + 82 = 7 for no slots.
    EXPECT_EQ(panel->getContentSize(), (engine::Size{0, 0}));
    EXPECT_EQ(panel->getChildrenCount(), 0u);
}

TEST_F(SlotRows, FromTheMiddleTheRowStaysCentredForAnyCount) {
    struct Case {
        int count;
        std::vector<float> centres;
    };
    // Centres in creation order for a parent 400 wide. An odd count starts at 200 and goes left,
    // then right, by 75; an even count starts half a step right, at 200 + 37.5, then mirrors it.
    const std::vector<Case> cases = {
        {1, {200}},
        {2, {237.5f, 162.5f}},
        {3, {200, 125, 275}},
        {4, {237.5f, 162.5f, 312.5f, 87.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        // A new parent for each case, since the child count below must equal this case's slots
        // alone.
        auto parent = parentOfWidth(400);
        auto slots = engineUIHelper::createMultiBagSlotMid(parent.get(), awards(c.count));
        ASSERT_TRUE(slots);
        EXPECT_EQ(xs(*slots), c.centres);
        EXPECT_EQ((*slots)[0]->view->getAnchorPoint(), (engine::Vec2{0.5f, 0.5f}));
        EXPECT_EQ(parent->getChildrenCount(), static_cast<std::size_t>(c.count));

        auto empty = engineUIHelper::createMultiBagSlotMidBuyCount(parentOfWidth(400).get(), c.count);
        ASSERT_TRUE(empty);
        EXPECT_EQ(xs(*empty), c.centres) << "empty slots take the same places";
        EXPECT_FALSE((*empty)[0]->getAwardData());
    }
}

TEST_F(SlotRows, InAParentLeftToRightAndTheMissingCases) {
    auto parent = parentOfWidth(400);
    auto slots = engineUIHelper::createMultiBagSlot(parent.get(), awards(3), 45, 0, 0.5f);
    ASSERT_TRUE(slots);
    EXPECT_EQ(xs(*slots), (std::vector<float>{0, 45, 90}));
    EXPECT_EQ((*slots)[2]->view->getParent(), parent.get());
    EXPECT_EQ((*slots)[2]->view->getScale(), 0.5f);

    auto counted = engineUIHelper::createMultiBagSlotByCount(parent.get(), 2);
    ASSERT_TRUE(counted);
    EXPECT_EQ(xs(*counted), (std::vector<float>{0, 75}));

    EXPECT_FALSE(engineUIHelper::createMultiBagSlot(nullptr, awards(2))) << "no parent: no slot";
    EXPECT_FALSE(engineUIHelper::createMultiBagSlotMid(nullptr, awards(2)));
    EXPECT_FALSE(engineUIHelper::createMultiBagSlotByCount(parent.get(), 0)) << "a count not above 0";
    EXPECT_FALSE(engineUIHelper::createMultiBagSlotMidBuyCount(parent.get(), -1));
    // Three slots from the award list and two from the count share this parent.
    EXPECT_EQ(parent->getChildrenCount(), 5u) << "the refused calls added nothing";
}

TEST_F(SlotRows, ASlotShowsItsAwardCount) {
    auto slot = BagSlot::create();
    EXPECT_EQ(slot->view->getContentSize(), (engine::Size{82, 82}));
    EXPECT_TRUE(slot->view->isTouchEnabled());
    slot->setAwardData({.type = 0, .id = 2001, .count = 25, .bind = 1});
    auto count = slot->view->getChildByName<engine::Text>("count");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getString(), "25");
    // The label was fetched before this call, so the check after it reads the same node.
    slot->setAwardData(nullptr);  // no record changes nothing
    EXPECT_EQ(count->getString(), "25");
    EXPECT_EQ(slot->getAwardData()->id, 2001);
}

}  // namespace
