// The equipment tables as shipped, the spirit-casting model and the legend
// colours.
#include "tests/equip/EquipTest.h"
#include "tests/support/BagItems.h"

namespace {

using namespace equiptest;

// Looks up rows in the equipment tables through EquipConfig, then drives the casting model with
// server messages. The EquipConfig tests call reload first, so that the counts of page loads do
// not depend on lookups made by earlier tests. The casting tests combine the model's own entries,
// filled by messages, with the worn list, the bag and the server time, which together decide
// whether a slot can be cast.
TEST(EquipTables, StrengthenRowsComeFromTheirPageAndEachPageIsReadOnce) {
    EquipConfig::reload();
    EXPECT_EQ(EquipConfig::getStrongConf(1)->strengthenLevel, 1);
    EXPECT_EQ(EquipConfig::getStrongConf(9)->strengthenLevel, 9);
    // Levels 1 and 9 are both on page 0, so page 1 has not been touched yet. Levels 11 and 15 then
    // load it once between them.
    EXPECT_EQ(EquipConfig::strongPageLoads(1), 0);
    EXPECT_EQ(EquipConfig::getStrongConf(11)->strengthenLevel, 11);
    EXPECT_EQ(EquipConfig::getStrongConf(15)->strengthenLevel, 15);
    EXPECT_EQ(EquipConfig::strongPageLoads(0), 1);
    EXPECT_EQ(EquipConfig::strongPageLoads(1), 1);
    EXPECT_EQ(EquipConfig::getStrongConf(180)->scussRate, 4500);
    // Covers no level at all, 0, the first level after the last row (180), one further out, and a
    // negative one. Each must give null instead of a neighbouring row.
    for (std::optional<int> none : {std::optional<int>{}, std::optional<int>{0}, std::optional<int>{181},
                                    std::optional<int>{195}, std::optional<int>{-1}}) {
        EXPECT_EQ(EquipConfig::getStrongConf(none), nullptr) << none.value_or(-99);
    }

    const auto* ten = EquipConfig::getStrongConf(10);
    ASSERT_NE(ten, nullptr);
    EXPECT_EQ(ten->GemHoldNum, 2);
    const auto* weapon = ten->typeConfOf(1);
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->needItemId, (EquipConfig::ItemCost{39000, 1}));
    EXPECT_EQ(weapon->tupoNeedItemId, (EquipConfig::ItemCost{39004, 1}));
    EXPECT_EQ(weapon->money.front(), (EquipConfig::MoneyCost{0, 1000}));
    EXPECT_EQ(weapon->attrs.size(), 8u);
    // The top row has no breakthrough material. The field is empty there, so it has to be tested
    // before its cost is read.
    EXPECT_FALSE(EquipConfig::getStrongConf(180)->typeConfOf(1)->tupoNeedItemId);
    // A slot number without an entry gives null, even though the row for level 10 itself exists.
    EXPECT_EQ(ten->typeConfOf(11), nullptr);
}

TEST(EquipTables, TheSmallTables) {
    EquipConfig::reload();
    const auto paths = EquipConfig::getMaterialPathConf(39100);
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths[0].title, "封印妖兽");
    EXPECT_EQ(paths[0].linkId, 23);
    EXPECT_EQ(paths[1].title, "野外boss");
    EXPECT_EQ(EquipConfig::getMaterialPathConf(1).front().linkId, 45);
    // A material without paths gives an empty list, so a caller can loop over the result without a
    // test.
    EXPECT_TRUE(EquipConfig::getMaterialPathConf(2).empty());

    const struct {
        int stage;
        std::optional<EquipConfig::MoneyCost> cost;
    } wash[] = {{1, {{0, 100}}}, {10, {{0, 4500}}}, {12, {{0, 5000}}}, {19, std::nullopt}};
    for (const auto& w : wash) EXPECT_EQ(EquipConfig::getWashMoney(w.stage), w.cost) << w.stage;

    EXPECT_EQ(EquipConfig::getLingqiModelId(50015), 3002);
    // An unknown id falls back to the default model, whereas the renewal price for the same id is
    // empty.
    EXPECT_EQ(EquipConfig::getLingqiModelId(123), EquipConfig::kDefaultLingqiModel);
    EXPECT_EQ(EquipConfig::getShouhuAddTime(50015), 604800);
    EXPECT_EQ(EquipConfig::getEquipXuFeiNeedYB(50014), 388);
    EXPECT_FALSE(EquipConfig::isLingqiId(123));
    EXPECT_FALSE(EquipConfig::getEquipXuFeiNeedYB(123));

    const auto* q = EquipConfig::getEquipUpQualityConf(420);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->toItemId, 430);
    EXPECT_EQ(q->material, (EquipConfig::ItemCost{39100, 20}));
    EXPECT_EQ(EquipConfig::getEquipUpStageConf(434)->toItemId, 534);
    EXPECT_EQ(EquipConfig::getEquipUpStageConf(9999), nullptr);
    EXPECT_EQ(EquipConfig::getGemSuitConf().size(), 12u);
    EXPECT_EQ(EquipConfig::getGemSuitConf().back().desc, "30个十级宝石");
}

// Each colour covers a band of 20 percent that includes its upper end: 20 is still index 0 and 21
// is index 1, 80 is 3 and 81 is 4. Values below the range or above 100 fall back to index 0 and
// are not held at the nearest band.
TEST(EquipTables, LegendColoursByPercentOfTheMaximum) {
    const struct {
        int percent, index;
    } cases[] = {{20, 0}, {21, 1}, {40, 1}, {41, 2}, {80, 3}, {81, 4}, {100, 4}, {101, 0}, {-3, 0}};
    for (const auto& c : cases) EXPECT_EQ(_G_getLegendColorIndex(c.percent), c.index) << c.percent;
    // An unknown attribute has a maximum of 0, so code that divides by the maximum to get a
    // percentage must check for it first.
    EXPECT_EQ(_G_getMaxLegendAttrValue(kWeapon, 999), 0.0);
}

class Casting : public EquipTest {
protected:
    // Builds the list message: a count byte, then slot, rate and level in one byte each. The rate
    // is the only signed field.
    void view(const std::vector<EquipZhuLingModel::Entry>& entries) {
        Body b;
        b.u8(static_cast<std::uint8_t>(entries.size()));
        for (const auto& e : entries) {
            b.u8(static_cast<std::uint8_t>(e.equip_type)).i8(static_cast<std::int8_t>(e.rate)).u8(static_cast<std::uint8_t>(e.zhuling_level));
        }
        deliver(7, 43, b);
    }
    static EquipZhuLingModel& casting() { return EquipZhuLingModel::instance(); }
};

TEST_F(Casting, RatesLevelsAndTheTwoReplies) {
    player();
    // A slot without an entry counts as level 0, so callers need no separate test for slots that
    // were never cast.
    EXPECT_EQ(casting().GetZhuLingLevel(3), 0);
    EXPECT_EQ(casting().GetSuccRate(3, 1), 100);
    view({{1, 5, 2}});
    EXPECT_EQ(casting().GetZhuLingLevel(1), 2);
    EXPECT_EQ(casting().GetZhuLingLevel(2), 0);
    EXPECT_EQ(casting().GetSuccRate(1, 3), EquipZhuLingModel::GetBaseSuccRate(3) / 100 + 5);
    // The base rate is divided by 100 as a whole number before the entry's own rate is added: 8550
    // becomes 85, and 85 + 5 gives 90.
    EXPECT_EQ(casting().GetSuccRate(1, 2), 85 + 5) << "8550 floors to 85";

    openWindow(7);
    RecordingPage::calls.clear();
    // The bytes are slot, result, rate and level. Result 1 replaces the entry {1, 5, 2} with {1,
    // 0, 3}, so the rate gathered before is gone.
    deliver(7, 44, Body().u8(1).u8(1).u8(0).u8(3));
    EXPECT_EQ(casting().GetEquipInfoList()->front(), (EquipZhuLingModel::Entry{1, 0, 3}));
    deliver(7, 44, Body().u8(4).u8(1).u8(0).u8(3));
    EXPECT_EQ(casting().GetEquipInfoList()->size(), 1u) << "a slot without an entry stores nothing";
    deliver(7, 44, Body().u8(1).u8(2).u8(0).u8(3));
    // All three replies refresh the page, but only the two with result 1 also report success. The
    // second of these does so although its slot had no entry to store into.
    EXPECT_EQ(RecordingPage::calls, (std::vector<std::string>{"updateUI", "success", "updateUI", "success", "updateUI"}));
    EXPECT_TRUE(model().redPointPending());
}

TEST_F(Casting, NamesEffectsAndWhoCanBeCast) {
    player();
    // Level 0 means not cast yet: the name is empty, the effect is 0 and there are no attributes,
    // so the pointer must be tested before use.
    EXPECT_EQ(EquipZhuLingModel::GetLevelName(1, 0), "");
    EXPECT_EQ(EquipZhuLingModel::GetEffectId(1, 0), 0);
    EXPECT_EQ(EquipZhuLingModel::GetAttrs(1, 0), nullptr);
    // The name depends on the slot as well as the level: level 1 reads differently for slots 1 and
    // 2.
    EXPECT_EQ(EquipZhuLingModel::GetLevelName(1, 1), "天壹等壹段");
    EXPECT_EQ(EquipZhuLingModel::GetLevelName(2, 1), "地壹等壹段");
    const int top = EquipZhuLingModel::maxLevel();
    EXPECT_TRUE(EquipZhuLingModel::GetIsMaxZhuLingLevel(top));
    EXPECT_FALSE(EquipZhuLingModel::GetConsumeItem(1, top + 1));

    auto purple = piece(1, kWeapon, 0, 3);
    model().getEquiInfo().push_back(purple);
    stock(39103, 1);
    EXPECT_FALSE(casting().GetIsCanZhuLing(1)) << "purple cannot be cast";
    // The worn list shares this record, so raising the quality here changes the worn piece itself.
    purple->colorLv = 4;
    EXPECT_TRUE(casting().GetIsCanZhuLing(1));
    GameModel::instance().setServerTime(1000);
    // The usable stock is removed first, so the stack added next is the only one. Its deadline of
    // 500 lies before the server time of 1000, and an expired stack does not count as material.
    testsupport::holdItems(39103, 0);
    auto old = inBag(piece(9, 39103));
    old->deadline = 500;
    EXPECT_FALSE(casting().GetIsCanZhuLing(1)) << "the only stack has expired";
    EXPECT_TRUE(model().checkPonit7() == false);
}

}  // namespace
