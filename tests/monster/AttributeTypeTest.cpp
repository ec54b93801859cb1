// Attribute types: the display of values by unit, the texts and icons, and
// the adding and subtracting of attribute lists with the order rule.
#include <gtest/gtest.h>

#include <algorithm>

#include "config/AttributeType.h"

namespace monstertest {
namespace {

// The expected display is given either as a string or as a double, so a row also fixes which of
// the two kinds a type has to produce.
struct ValueCase {
    int type;
    double value;
    AttributeDisplay shown;
};

TEST(AttributeTypes, ValuesDisplayByTheirUnit) {
    // Three scales meet here. Fractions are multiplied by 100, so 0.123 shows as 12.3%; the equip
    // stone rates and type 45 count hundredths of a per cent, so 1234 shows as 12.34%; the last
    // four rows stay plain numbers. Signs are kept, trailing zeros are dropped, and a zero rate
    // still shows its unit.
    const ValueCase cases[] = {
        {AttributeType::aCritiCalPower, 0.25, std::string("25%")},
        {AttributeType::aCritiCalPower, 0.5, std::string("50%")},
        {AttributeType::aDodgePower, 0.123, std::string("12.3%")},
        {AttributeType::aBossDamageAddRate, 0.07, std::string("7%")},
        {AttributeType::aCriticalDamageReduce, -0.2, std::string("-20%")},
        {AttributeType::aEquipStoneAttackRate, 250, std::string("2.5%")},
        {AttributeType::aEquipStoneHpRate, 1234, std::string("12.34%")},
        {45, 500, std::string("5%")},
        {AttributeType::aAbsorbHpRate, 0, std::string("0%")},
        {AttributeType::aAttack, 120, 120.0},
        {AttributeType::aMaxHpAdd, -35.5, -35.5},
        {AttributeType::aAbsorbHp, 81, 81.0},
        {200, 3, 3.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(getAttributeValue(c.type, c.value), c.shown) << "type " << c.type << " value " << c.value;
    }
}

TEST(AttributeTypes, TextsAndIcons) {
    EXPECT_EQ(getAttributeTypeText(35), std::nullopt);
    EXPECT_EQ(getAttributeTypeText(0), std::nullopt);
    EXPECT_EQ(getAttributeTypeText(45), std::optional<std::string_view>("连击率"));
    // The surrounding spaces belong to the text and must come back untrimmed.
    EXPECT_EQ(getAttributeTypeText(14), std::optional<std::string_view>(" aa "));
    EXPECT_EQ(getAttributeTypeText(AttributeType::aExpPower), std::optional<std::string_view>("命中"));
    EXPECT_EQ(getAttributeTypeText(AttributeType::aLightAdd), std::optional<std::string_view>("附加命中率"));
    EXPECT_EQ(getAttributeTypeText(88), std::nullopt);
    EXPECT_EQ(SetAttributeTypeTexture(4), std::nullopt);
    EXPECT_EQ(SetAttributeTypeTexture(23), std::optional<std::string>("ui/common_/icon_4.png"));
    // The pairs are listed by icon number, which follows no order of the type numbers, so the icon
    // cannot be computed from the type.
    const std::pair<int, int> icons[] = {{3, 1}, {5, 2}, {7, 3}, {23, 4}, {21, 5}, {11, 6}, {13, 7}, {9, 8}};
    for (auto [type, icon] : icons) {
        EXPECT_EQ(SetAttributeTypeTexture(type), "ui/common_/icon_" + std::to_string(icon) + ".png") << type;
    }
    // Exactly the eight main types have icons.
    int withIcon = 0;
    // has_value() adds 0 or 1. The loop above has already proved eight different types below 100,
    // so a total of 8 leaves no room for another one in that range.
    for (int type = 0; type < 100; ++type) withIcon += SetAttributeTypeTexture(type).has_value();
    EXPECT_EQ(withIcon, 8);
}

TEST(AttributeTypes, AddingSumsPerTypeInTheRulesOrder) {
    const AttributeList first = {{5, 100}, {3, 50}};
    const AttributeList second = {{5, 20}};
    // Type 5 sums to 100 + 20 = 120. Types 7 and 9 are named by the rule but occur in neither
    // list, and they must not appear as zero entries.
    EXPECT_EQ(AddTwoAttibute(first, second, std::vector<int>{5, 3, 7, 9}), (AttributeList{{5, 120}, {3, 50}}));
    // Repeated types in one list add up too; unnamed types come after named ones.
    const auto sum =
        AddTwoAttibute(AttributeList{{9, 1}, {42, 2}, {9, 1}}, AttributeList{{7, 4}, {3, 1}}, std::vector<int>{7, 9});
    // Stops the test before the indexing below, and leaves exactly two entries after the named
    // ones for the permutation check.
    ASSERT_EQ(sum.size(), 4u);
    EXPECT_EQ(sum[0], (Attribute{7, 4}));
    EXPECT_EQ(sum[1], (Attribute{9, 2}));
    // Types 42 and 3 are not in the rule, so their order between themselves is left open and only
    // their presence is checked.
    EXPECT_TRUE(std::is_permutation(sum.begin() + 2, sum.end(), AttributeList{{42, 2}, {3, 1}}.begin()));
    // A type named twice counts at its last position.
    EXPECT_EQ(AddTwoAttibute(AttributeList{{5, 1}, {3, 1}}, std::nullopt, std::vector<int>{5, 3, 5}),
              (AttributeList{{3, 1}, {5, 1}}));
}

TEST(AttributeTypes, SubtractingKeepsCancelledAndNegativeTotals) {
    // Type 7 exists only in the list being subtracted, so it becomes 0 - 30 = -30. Type 5 cancels
    // to 100 - 100 = 0 and still keeps its entry, in the place the rule gives it.
    EXPECT_EQ(SubTwoAttibute(AttributeList{{5, 100}}, AttributeList{{5, 100}, {7, 30}}, std::vector<int>{7, 5}),
              (AttributeList{{7, -30}, {5, 0}}));
    const auto diff = SubTwoAttibute(AttributeList{{5, 100}}, AttributeList{{5, 100}, {7, 30}});
    // This form of is_permutation takes no end for its second range, so the sizes have to agree
    // before it runs.
    ASSERT_EQ(diff.size(), 2u);
    EXPECT_TRUE(std::is_permutation(diff.begin(), diff.end(), AttributeList{{5, 0}, {7, -30}}.begin()));
    // Repeated types in the subtracted list are both taken off: 0 - 10 - 5 = -15.
    EXPECT_EQ(SubTwoAttibute(std::nullopt, AttributeList{{3, 10}, {3, 5}}), (AttributeList{{3, -15}}));
}

TEST(AttributeTypes, MissingListsCountAsEmpty) {
    EXPECT_TRUE(AddTwoAttibute(std::nullopt, std::nullopt).empty());
    // A rule alone creates no entries: type 5 is named, but neither list holds it.
    EXPECT_TRUE(SubTwoAttibute(std::nullopt, std::nullopt, std::vector<int>{5}).empty());
    EXPECT_EQ(AddTwoAttibute(std::nullopt, AttributeList{{5, 2}}), (AttributeList{{5, 2}}));
    EXPECT_EQ(SubTwoAttibute(AttributeList{{5, 2}}, std::nullopt), (AttributeList{{5, 2}}));
}

}  // namespace
}  // namespace monstertest
