// The item template pages, the side tables and the item kind constants, read
// from the shipped data.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "common/Log.h"
#include "common/ResourcePaths.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "native/system/SystemHelpers.h"
#include "outside/ItemCategory.h"
#include "outside/ItemType.h"
#include "tests/native/TempDir.h"
#include "tests/support/LogLines.h"

namespace {

// Checks the item queries against the shipped JSON tables. An id is divided by 500 to find its
// page, the page is read at the first query and kept, and the typed queries answer from its rows.
// This fixture drops what earlier tests have read, and the one derived from it moves the resource
// root to a temporary folder, so that file reads can be counted in the log. The last suites walk
// the data files themselves and ask ItemConfig about the ids they find; they open relative paths,
// so the tests have to run from the folder that holds res.
class ItemTables : public ::testing::Test {
protected:
    void SetUp() override {
        ItemConfig::reload();
        EquipStageConfig::reload();
    }
};

// The item pages under a resource root of the test's own, with copies of
// the shipped pages it names: what the tables read shows in their answers
// and in the log's "cannot read" lines.
class ItemPagesOnDisk : public ItemTables {
protected:
    void SetUp() override {
        ItemTables::SetUp();
        oldRoot = ResourcePaths::root();
        // An empty root stands for the working directory. The path is made absolute so that it
        // still names the shipped files after the root has moved.
        shipped = std::filesystem::absolute(oldRoot.empty() ? std::filesystem::current_path() : oldRoot);
        // Copying a file does not create its folder, so the page folder has to exist before the
        // first ship().
        std::filesystem::create_directories(dir.path() / ItemConfig::kPageFolder);
        ResourcePaths::setRoot(dir.path());
        // The reload comes after the new root is set; pages read under the old root would
        // otherwise go on answering from memory.
        ItemConfig::reload();
    }
    // The old root returns before the reload, so the next query of a later test reads the shipped
    // pages again.
    void TearDown() override {
        ResourcePaths::setRoot(oldRoot);
        ItemConfig::reload();
    }
    std::filesystem::path pageFile(int page) const { return dir.path() / ItemConfig::pagePath(page); }
    // Puts the content of one page under the number of another, which makes a readable file whose
    // rows do not belong to it.
    void ship(int page, int as) const {
        std::filesystem::copy_file(shipped / ItemConfig::pagePath(page), pageFile(as),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    void ship(int page) const { ship(page, page); }
    // A failed attempt to open a page leaves one such line, so the count tells how often the page
    // was asked for and not found.
    static std::size_t unread(const native::ScopedLogCapture& log, int page) {
        return testsupport::occurrences(log.text(), "cannot read " + ItemConfig::pagePath(page));
    }

    nativetest::TempDir dir;
    std::filesystem::path oldRoot;
    std::filesystem::path shipped;
};

TEST_F(ItemPagesOnDisk, EachIdLoadsItsOwnPageOnceHoweverOftenItIsAsked) {
    // The page is the id divided by 500 without the rest: 11500 / 500 = 23 and 90003 / 500 = 180.
    // 499 and 500 lie on the two sides of a page border.
    const std::vector<std::pair<int, int>> cases = {{499, 0}, {500, 1}, {11500, 23}, {50000, 100}, {90003, 180}};
    for (const auto& [id, page] : cases) ship(page);
    native::ScopedLogCapture log;
    std::map<int, std::optional<std::string>> names;
    for (const auto& [id, page] : cases) names[id] = ItemConfig::getItemNameByItemId(id);
    // The files go: what was read once stays, however often it is asked.
    for (const auto& [id, page] : cases) std::filesystem::remove(pageFile(page));
    for (const auto& [id, page] : cases) {
        SCOPED_TRACE(id);
        ItemConfig::getItemById(id);
        ItemConfig::getItemById(id);
        EXPECT_EQ(ItemConfig::getItemNameByItemId(id), names[id]);
        EXPECT_EQ(unread(log, page), 0u);
    }
    EXPECT_EQ(ItemConfig::getItemById(499), nullptr) << "page 0 lists no id 499";
    ASSERT_NE(ItemConfig::getItemById(500), nullptr);
    EXPECT_EQ(ItemConfig::getItemById(500)->name, "流光剑");
    // Five pages were copied, so a read of another page would have failed and left its line here.
    EXPECT_FALSE(log.contains("cannot read")) << "no other page is read: " << log.text();
}

TEST_F(ItemPagesOnDisk, ANegativeIdOpensNoFileAndAMissingPageIsTriedAgain) {
    native::ScopedLogCapture log;
    // Negative ids have to be refused before the division: -1 / 500 is 0 in C++, so -1 would
    // otherwise open page 0.
    EXPECT_EQ(ItemConfig::getItemById(-1), nullptr);
    EXPECT_EQ(ItemConfig::getItemNameByItemId(-600), std::nullopt);
    EXPECT_FALSE(log.contains("cannot read")) << log.text();
    // No id given reads as 0: page 0, which has no id 0.
    EXPECT_EQ(ItemConfig::getItemById(std::nullopt), nullptr);
    EXPECT_EQ(unread(log, 0), 1u);

    constexpr int kAbsentPage = 131;  // 65500 .. 65999: no page file ships
    // Two queries for two ids of the same absent page make two attempts, because the failure is
    // not remembered.
    EXPECT_EQ(ItemConfig::getItemById(kAbsentPage * 500 + 1), nullptr);
    EXPECT_EQ(ItemConfig::getItemTypeById(kAbsentPage * 500 + 2), std::nullopt);
    EXPECT_EQ(unread(log, kAbsentPage), 2u) << "a page that failed is not kept";
    // Once the file is there, the next query reads it (page 1's rows are no
    // rows of page 131, so they are left out, but the read is clean).
    ship(1, kAbsentPage);
    // Empties the log, so the count below covers just the read that follows the copy.
    log.clear();
    // The file opens now, but its rows have ids from 500 on, and 500 / 500 is page 1, not 131.
    // They are dropped with a log line and the query stays empty.
    EXPECT_EQ(ItemConfig::getItemById(kAbsentPage * 500 + 3), nullptr);
    EXPECT_EQ(unread(log, kAbsentPage), 0u);
    EXPECT_TRUE(log.contains("is no item of this page")) << log.text();
}

TEST_F(ItemTables, QueriesOfAnIdWithoutATemplateGiveEmptyResults) {
    // Page 0 ships and can be read but has no row 7, so these answers come from a missing row and
    // not from a missing file.
    constexpr int kNone = 7;
    EXPECT_EQ(ItemConfig::getItemTypeById(kNone), std::nullopt);
    EXPECT_EQ(ItemConfig::getItemsellTypeById(kNone), std::nullopt);
    EXPECT_EQ(ItemConfig::getItemDescByItemId(kNone), std::nullopt);
    EXPECT_TRUE(ItemConfig::getStaitcAttrsById(kNone).empty());
    EXPECT_TRUE(ItemConfig::get_conds_info(kNone).empty());
    EXPECT_EQ(ItemConfig::getEquipFeiShengLv(kNone), std::nullopt);
    EXPECT_FALSE(ItemConfig::get_is_gem(kNone));
    EXPECT_FALSE(ItemConfig::get_is_equipment(kNone));
    EXPECT_EQ(ItemConfig::getItemIcon(kNone), "icon/item/01.png");
    EXPECT_EQ(ItemConfig::getBagItemIcon(kNone), "icon/bigitem/1.png");
    // No id at all falls back to a different picture than an id without a template, so the two
    // cases are not interchangeable.
    EXPECT_EQ(ItemConfig::getItemIcon(std::nullopt), "icon/skill/default.png");
    EXPECT_EQ(ItemConfig::getBagItemIcon(std::nullopt), "icon/skill/default.png");
    // A known item whose icon file does not ship.
    EXPECT_EQ(ItemConfig::getItemIcon(100), "icon/item/01.png");
}

TEST_F(ItemTables, TheMissingItemLineNamesTheId) {
    // Printing is switched on around the two queries whose lines are wanted, and silenced again
    // before the checks so that later tests stay quiet.
    Log::setPrintToRelease();
    native::ScopedLogCapture log;
    EXPECT_EQ(ItemConfig::getItemNameByItemId(7), std::nullopt);
    EXPECT_FALSE(ItemConfig::get_is_gem(9));
    Log::silencePrint();
    EXPECT_TRUE(log.contains("There is not this item: 7"));
    EXPECT_TRUE(log.contains("There is not this item: 9"));
    EXPECT_FALSE(log.contains("There is not this item: 100"));
}

TEST_F(ItemTables, TheTellingRowsReadWithEveryField) {
    const ItemRow* sword = ItemConfig::getItemById(100);
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->name, "仙灵剑");
    EXPECT_EQ(sword->type, 1);
    EXPECT_EQ(sword->conds, (std::vector<ItemRow::Cond>{{1, 1}, {5, 0}}));
    EXPECT_EQ(sword->staitcAttrs, (AttributeList{{5, 180.0}, {13, 5.0}}));
    EXPECT_EQ(sword->IdentifyLevel, 1);
    EXPECT_EQ(sword->equipIdentifyPrice, 100);
    EXPECT_EQ(sword->sellType, 2);
    EXPECT_TRUE(sword->canSmelt);
    EXPECT_TRUE(ItemConfig::get_is_equipment(100));

    EXPECT_EQ(ItemConfig::getEquipFeiShengLv(500), 3) << "level-110 gear needs ascension 3";
    EXPECT_EQ(ItemConfig::getEquipLevel(*ItemConfig::getItemById(500)), 110);

    const ItemRow* card = ItemConfig::getItemById(50000);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->link, -1);
    EXPECT_TRUE(card->conds.empty());
    // The card has no conditions, and its equipment level comes back empty instead of 0.
    EXPECT_EQ(ItemConfig::getEquipLevel(*card), std::nullopt);
    EXPECT_EQ(card->getPath, "{c=fff6c7}【特殊活动】");

    EXPECT_EQ(ItemConfig::getItemById(64001)->time, 259200);
    EXPECT_EQ(ItemConfig::getItemById(64001)->link, 41);
    EXPECT_EQ(ItemConfig::getItemById(8500)->specialSmeltGainType, 28);
    EXPECT_EQ(ItemConfig::getItemById(10000)->conds.front().value, 46);

    const auto name = ItemConfig::getItemNameByItemId(66001);
    ASSERT_TRUE(name);
    // The last two bytes are the UTF-8 form of the no-break space. Trimming or converting the name
    // on the way in would lose them.
    EXPECT_EQ(name->substr(name->size() - 2), "\xC2\xA0") << "the no-break space stays";

    const ItemRow* page180 = ItemConfig::getItemById(90003);
    ASSERT_NE(page180, nullptr);
    EXPECT_FALSE(page180->canSmelt);
    EXPECT_EQ(page180->specialSmeltGainType, std::nullopt);
}

TEST_F(ItemTables, ARowOfTheSecondFieldSetReadsAsNoLinkNoSmeltNoMarket) {
    const ItemRow* book = ItemConfig::getItemById(11500);
    ASSERT_NE(book, nullptr);
    EXPECT_TRUE(book->secondFieldSet);
    // 0 is what a row without a link reads as. It is a different value from the -1 the card above
    // carries, so code that tests links has to know both.
    EXPECT_EQ(book->link, 0);
    EXPECT_FALSE(book->canSmelt);
    EXPECT_EQ(book->friendly, 0);
    EXPECT_EQ(book->sellBasePrice, 0);
    // Fields kept as optionals stay empty when the row lacks them, while the plain numbers above
    // read as 0.
    EXPECT_EQ(book->getPath, std::nullopt);
    EXPECT_EQ(book->IdentifyLevel, std::nullopt);
    // The same attribute stands twice and both entries are kept in order. Reading the list into a
    // map by attribute would lose one of the two 300s.
    EXPECT_EQ(book->staitcAttrs, (AttributeList{{3, 300.0}, {3, 300.0}}));
    EXPECT_EQ(book->existScenes, std::vector<int>{-1});
    EXPECT_TRUE(book->flags.at("denyAutoBindOnTake"));
    EXPECT_EQ(book->shape.size(), 12u);
    ASSERT_EQ(book->strongRates.size(), 39u);
    // Rates are counted from level 1: 39 entries answer for levels 1 to 39, and level 40 is
    // already outside and gives an empty optional.
    EXPECT_DOUBLE_EQ(*ItemConfig::getStrongRate(11500, 1), 1.1);
    EXPECT_DOUBLE_EQ(*ItemConfig::getStrongRate(11500, 20), 3.5);
    EXPECT_DOUBLE_EQ(*ItemConfig::getStrongRate(11500, 39), 7.75);
    EXPECT_EQ(ItemConfig::getStrongRate(11500, 40), std::nullopt);
}

TEST_F(ItemTables, StagesBandsOfTwentyLevelsAndTheLastRowAbove) {
    // Levels up to 49 are stage 1, then a stage begins every 20 levels: 70 gives (70 - 50) / 20 +
    // 2 = 3, and 389 gives 16 + 2 = 18. 390 would be 19 but stays on the last row. In these cases
    // the cap is ten times the stage.
    const std::vector<std::array<int, 3>> cases = {{1, 1, 10},  {49, 1, 10},    {50, 2, 20},    {69, 2, 20},
                                                   {70, 3, 30}, {389, 18, 180}, {390, 18, 180}, {9999, 18, 180}};
    for (const auto& [level, stage, cap] : cases) {
        SCOPED_TRACE(level);
        EXPECT_EQ(EquipStageConfig::getStageByLevel(level), stage);
        EXPECT_EQ(EquipStageConfig::getStageMaxLevelByLevel(level), cap);
    }
}

TEST_F(ItemTables, BagPagesPriceAndTypes) {
    EXPECT_EQ(ItemConfig::getOpenGridCost(1, 5), 31);
    EXPECT_EQ(ItemConfig::getOpenGridCost(3, 10), 113);
    EXPECT_EQ(ItemConfig::getOpenGridCost(3, 0), 3);
    EXPECT_EQ(ItemConfig::getBagMaxCount(1), 450);
    // The page that shows everything has no type list and answers null, which callers must keep
    // apart from a list that is empty.
    EXPECT_EQ(ItemConfig::getBagItemType(ItemConfig::ITEM_TYPE_BAG_ALL), nullptr);
    ASSERT_NE(ItemConfig::getBagItemType(1), nullptr);
    EXPECT_EQ(ItemConfig::getBagItemType(1)->size(), 28u);
    EXPECT_EQ(ItemConfig::getBagItemType(2)->size(), 15u);
    EXPECT_EQ(ItemConfig::getBagItemType(3)->size(), 28u);
    // Dereferences the page's list directly, so it is meant for pages that have one, such as the
    // three above.
    auto has = [](int bag, int type) {
        const auto& t = *ItemConfig::getBagItemType(bag);
        return std::find(t.begin(), t.end(), type) != t.end();
    };
    EXPECT_TRUE(has(1, 87) && has(2, 87)) << "a type may stand on two pages";
    EXPECT_TRUE(has(2, 183) && !has(2, 184)) << "the equipment page lists gems 181 to 183";
    for (int type : {1, 82, 202}) EXPECT_EQ(ItemConfig::getItemTypeSortIndex(type), 0);
}

TEST_F(ItemTables, ColoursAndTheTwoCurrencyNumberings) {
    EXPECT_EQ(ItemConfig::getColor(std::nullopt), engine::Color3B(255, 255, 255));
    EXPECT_EQ(ItemConfig::getColor(0), engine::Color3B(255, 255, 255));
    EXPECT_EQ(ItemConfig::getColor(2), engine::Color3B(43, 130, 219));
    // Quality 5 and the values above it share one colour. Below the range there is no such limit:
    // -1 gives an empty optional, while a quality that was not given reads as white.
    for (int q : {5, 6, 99}) EXPECT_EQ(ItemConfig::getColor(q), engine::Color3B(255, 0, 0));
    EXPECT_EQ(ItemConfig::getColor(-1), std::nullopt);
    EXPECT_EQ(ItemConfig::getMoneyIconByType(1), "icon/money/s1.png");
    EXPECT_EQ(ItemConfig::getMoneyIconNameByType(1), "");
    // The same number means different money in the two lists: 3 is the guild contribution here and
    // the ingot in the icon names. A type from one numbering must not be passed to the other.
    EXPECT_EQ(ItemConfig::getMoneyNameBytype(3), "帮贡");
    EXPECT_EQ(ItemConfig::getMoneyIconNameByType(3), "元宝");
    EXPECT_EQ(ItemConfig::getMoneyNameBytype(0), "");
    EXPECT_EQ(ItemConfig::getEqupTextByColor(0), "");
    EXPECT_EQ(ItemConfig::getEqupTextByColor(5), "神话·");
    EXPECT_EQ(ItemConfig::getEqupTextByColor(3), "完美·");
}

TEST_F(ItemTables, SideTablesAnswerByTheirKeys) {
    const CompoundRecipe* shards = ItemConfig::getCompoundByItemId(38051);
    ASSERT_NE(shards, nullptr);
    EXPECT_EQ(shards->needItemCount, 50);
    // Recipes are looked up by the material: 50 of 38051 and 1000 money lead to 38056. The product
    // itself is no key, so it counts as not compoundable.
    EXPECT_EQ(shards->compoundId, 38056);
    EXPECT_EQ(shards->needMoney.count, 1000);
    EXPECT_EQ(ItemConfig::getCompoundByItemId(39001)->compoundId, 39002);
    EXPECT_FALSE(ItemConfig::isCanCompound(38056)) << "a product is no key";

    for (int stone : {39200, 39201, 39202}) EXPECT_TRUE(ItemConfig::isCanJinglian(stone));
    EXPECT_FALSE(ItemConfig::isCanJinglian(39203));

    const GiftRow* box = ItemConfig::getGiftConfig(8000);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->award.size(), 8u);
    EXPECT_EQ(box->award.front(), (AwardRecord{37, 1, 1, 1}));
    EXPECT_EQ(box->award.back().id, 8);
    EXPECT_EQ(ItemConfig::getGiftConfig(8001)->award.front().id, 9);

    auto resolved = ItemConfig::getItemIdByResolveType(1);
    // Sorted first, so the check does not depend on the order in which the table hands out the
    // ids.
    std::sort(resolved.begin(), resolved.end());
    EXPECT_EQ(resolved, (std::vector<int>{62018, 62019, 62020, 62021, 62022, 62023, 62024, 62025}));
    EXPECT_TRUE(ItemConfig::getItemIdByResolveType(2).empty());
    EXPECT_EQ(ItemConfig::getResolveConf(62018)->rewards.front(), (AwardRecord{0, 50065, 1, 1}));

    ASSERT_EQ(ItemConfig::getLevelUpItems().size(), 2u);
    EXPECT_EQ(ItemConfig::getLevelUpItems()[1].maxlevel, 79);

    // The arguments are quality, stage and number of washes. Quality 7 is lowered to 5 and finds
    // the same row with 23; quality 1 has no row and gives an empty optional.
    EXPECT_EQ(ItemConfig::getWashEffectIndex(5, 2, 5), 23) << "the row of colour 5, stage 2, five washes";
    EXPECT_EQ(ItemConfig::getWashEffectIndex(4, 2, 5), 14);
    EXPECT_EQ(ItemConfig::getWashEffectIndex(7, 2, 5), 23) << "qualities above 5 count as 5";
    EXPECT_EQ(ItemConfig::getWashEffectIndex(1, 2, 5), std::nullopt);
}

TEST(ItemKinds, CategoriesAndTheGemMappingAgreeWithTheTemplates) {
    struct Case {
        int type;
        std::optional<ItemCategory> category;
    };
    // The cases sit at the borders of the type ranges: 10 is still equipment and 11 is nothing,
    // 210 has a category and 211 has none. A type without a category is a valid answer, not an
    // error.
    const std::vector<Case> cases = {
        {1, ItemCategory::Equip},
        {10, ItemCategory::Equip},
        {11, std::nullopt},
        {50, ItemCategory::MountEquip},
        {57, ItemCategory::WingEquip},
        {60, ItemCategory::ShenbingEquip},
        {67, ItemCategory::PetEquip},
        {198, ItemCategory::ZunBao},
        {202, ItemCategory::ZhanQi},
        {210, ItemCategory::YingJi},
        {82, std::nullopt},
        {211, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(getCategoryByType(c.type), c.category) << c.type;

    ItemConfig::reload();
    for (int kind : {ItemType::InlayGemAtk, ItemType::InlayGemDef, ItemType::InlayGemLift, ItemType::InlayGemColor}) {
        SCOPED_TRACE(kind);
        for (int level : {1, 3}) {
            // The id comes from the kind and level constants and is then looked up in the
            // templates, whose type and level must give back the same pair. A change on one side
            // alone fails here.
            const auto id = ItemType::gemId(kind, level);
            ASSERT_TRUE(id);
            const ItemRow* gem = ItemConfig::getItemById(*id);
            ASSERT_NE(gem, nullptr);
            EXPECT_EQ(gem->type, kind);
            EXPECT_EQ(gem->level, level);
        }
    }
    EXPECT_EQ(ItemType::gemId(ItemType::InlayGemLift, 1), 40001);
    EXPECT_EQ(ItemType::gemId(ItemType::InlayGemColor, 1), 40401);
    EXPECT_EQ(ItemType::InlayGemColor, 184);
    EXPECT_EQ(ItemType::gemId(82, 1), std::nullopt);
    // Gem levels start at 1, so level 0 has no id, and neither has a type that is not an inlay
    // gem.
    EXPECT_EQ(ItemType::gemId(ItemType::InlayGemAtk, 0), std::nullopt);
}

}  // namespace

namespace {

// Every material the equipment growth pages name as a cost has a template
// with a name: the pages write the cost by its template's name, and a
// missing one shows a blank where the player reads what to bring.
TEST(GrowthCosts, EveryCostTheGrowthTablesNameHasANamedTemplate) {
    ItemConfig::reload();
    const std::filesystem::path folder = "res/data/config/equip";
    // Parsing runs without exceptions and returns a discarded value on bad input, an unopened file
    // included. The callers assert on that value, because the expectation in here does not end the
    // test.
    const auto read = [&](const std::string& name) {
        std::ifstream in(folder / name);
        EXPECT_TRUE(in) << name;
        return nlohmann::json::parse(in, nullptr, false);
    };
    // Every value of the key anywhere in the table: a number, or the first of
    // an [id, count] pair.
    const std::function<void(const nlohmann::json&, const std::string&, std::set<int>&)> collect =
        [&](const nlohmann::json& j, const std::string& key, std::set<int>& out) {
            if (j.is_object()) {
                for (auto it = j.begin(); it != j.end(); ++it) {
                    const auto& v = it.value();
                    // With the key needItemId, a value of 50211 is taken as it stands, and [50211,
                    // 3] gives 50211 while the count 3 is ignored.
                    if (it.key() == key && v.is_number_integer()) out.insert(v.get<int>());
                    if (it.key() == key && v.is_array() && !v.empty() && v[0].is_number_integer())
                        out.insert(v[0].get<int>());
                    // The search goes on below a matching key as well, so tables that nest the key
                    // at several depths are read in full.
                    collect(v, key, out);
                }
            } else if (j.is_array()) {
                for (const auto& v : j) collect(v, key, out);
            }
        };
    struct Table {
        std::string file;
        std::string key;
    };
    std::vector<Table> tables = {
        {"EquipCastSpiritConf.json", "needItemId"},
        {"EquipJingLianGeneralConf.json", "refineStoneId"},
        {"EquipEnchantConf.json", "consumeId"},
    };
    // The strengthen tables are found by their file name, so a newly added one is checked without
    // an edit here.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("StrengthenLevel", 0) != 0) continue;
        tables.push_back({name, "needItemId"});
        tables.push_back({name, "tupoNeedItemId"});
    }
    std::set<int> ids;
    for (const auto& t : tables) {
        SCOPED_TRACE(t.file);
        const auto json = read(t.file);
        ASSERT_FALSE(json.is_discarded());
        std::set<int> found;
        collect(json, t.key, found);
        // A strengthen table may have no breakthrough cost, so that key alone is allowed to find
        // nothing. For the others an empty result would mean a renamed key and a check that tests
        // nothing.
        if (t.key != "tupoNeedItemId") {
            EXPECT_FALSE(found.empty()) << t.key;
        }
        ids.insert(found.begin(), found.end());
    }
    // Quality up and stage up take items (money type 0) from their cost rows.
    for (const char* file : {"EquipQualityUpGeneralConf.json", "EquipStageUpGeneralConf.json"}) {
        SCOPED_TRACE(file);
        const auto json = read(file);
        ASSERT_FALSE(json.is_discarded());
        for (const auto& [key, rows] : json.items()) {
            // Values that are not lists of rows are passed over.
            if (!rows.is_array()) continue;
            for (const auto& row : rows) {
                for (const auto& cost : row.value("cost", nlohmann::json::array())) {
                    for (const auto& take : cost.value("takeItem", nlohmann::json::array())) {
                        // A record without a type reads as -1 and is not mistaken for an item. An
                        // item record without an id reads as 0, which has no template and so fails
                        // in the loop below.
                        if (take.value("type", -1) == 0) ids.insert(take.value("id", 0));
                    }
                }
            }
        }
    }
    // Guards against a walk that finds next to nothing, in which case the loop below would pass
    // without checking much.
    ASSERT_GT(ids.size(), 10u);
    for (const int id : ids) {
        const ItemRow* row = ItemConfig::getItemById(id);
        ASSERT_NE(row, nullptr) << "no template for cost " << id;
        EXPECT_FALSE(row->name.empty()) << id;
    }
}

// Every item a shipped table hands out or asks for has a template with a name
// and a picture of its own: a missing one leaves a lock in the reward slot and
// a blank where the player reads what he gets or must bring. Item awards are
// the records {type 0, id, count} anywhere in a table but the quest kill
// targets, which share the shape and name monsters; the named keys hold item
// ids outside award records.
// Every row of a shipped item page lies on the page its id names: a row on
// another page is never read (its id asks its own page) and is reported as
// an error each time the page is read.
TEST(ShippedTables, EveryItemRowLiesOnThePageItsIdNames) {
    std::size_t pages = 0;
    for (const auto& entry : std::filesystem::directory_iterator("res/data/config/item")) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("StdItems", 0) != 0 || entry.path().extension() != ".json") continue;
        // "StdItems" is 8 characters long and stoi stops at the dot, so StdItems23.json gives 23.
        // Building the path again from that number catches names that parse to a number but are
        // not the name the loader opens.
        const int number = std::stoi(name.substr(8));
        ASSERT_EQ(entry.path().generic_string(), ItemConfig::pagePath(number)) << "a page file by its number";
        std::ifstream in(entry.path());
        const auto rows = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(rows.is_object()) << name;
        for (auto it = rows.begin(); it != rows.end(); ++it) {
            // The same division the lookup uses: key 11500 must stand in page 11500 / 500 = 23.
            EXPECT_EQ(std::stoi(it.key()) / ItemConfig::kPageSize, number) << "item " << it.key() << " in " << name;
        }
        ++pages;
    }
    EXPECT_GT(pages, 0u);
}

// Collects ids in two passes, award records from the whole config tree and then the listed keys
// from their own files, and checks the merged set against the templates and the icon folder.
TEST(ShippedTables, EveryItemTheTablesNameHasATemplateWithAPicture) {
    ItemConfig::reload();
    const std::filesystem::path root = "res/data/config";
    struct Key {
        std::string file;
        std::string key;
    };
    const std::vector<Key> keys = {
        {"activity/lingdiyiguo/LingDiYiGuoGeneralConf.json", "shenTuId"},
        {"activity/lingdiyiguo/LingDiYiGuoGeneralConf.json", "chengZhangYiGuoId"},
        {"activity/lingdiyiguo/LingDiYiGuoGeneralConf.json", "yunLingYiGuoId"},
        {"guild/TaskList.json", "needItemId"},
        {"guild/JBTaskList.json", "needItemId"},
        {"hunduncard/HundunCardConf.json", "ActNeedItemId"},
        {"hunduncard/HundunCardConf.json", "needItemId"},
        {"changename/ChangeNameConf.json", "ItemId"},
        {"fabao/fabaoConfig.json", "itemID"},
        {"mall/GameStore.json", "itemId"},
        // The personal boss's ticket, the key of its table.
        {"fuben/PersonalFubenConf.json", "ItemId"},
    };
    using Named = std::map<int, std::string>;  // id -> the table that names it first
    // Works in two modes. Without a key it records award records, so {type 0, id 50211, count 2}
    // adds 50211 and the same record with type 3 adds nothing. With a key it ignores that shape
    // and takes whole numbers stored under the key.
    const std::function<void(const nlohmann::json&, const std::string&, const std::string*, Named&)> walk =
        [&](const nlohmann::json& j, const std::string& file, const std::string* key, Named& named) {
            if (j.is_object()) {
                // A missing or non-integer field reads as -1, so a record without a type does not
                // pass for type 0, which stands for items.
                const auto number = [&](const char* field) {
                    const auto it = j.find(field);
                    return it != j.end() && it->is_number_integer() ? it->get<int>() : -1;
                };
                if (!key && number("type") == 0 && j.contains("count") && number("id") > 0) {
                    // emplace keeps the entry that is already there, so a failure names the table
                    // that was walked first.
                    named.emplace(number("id"), file);
                }
                for (auto it = j.begin(); it != j.end(); ++it) {
                    if (key && it.key() == *key && it.value().is_number_integer()) {
                        named.emplace(it.value().get<int>(), file + " " + *key);
                    }
                    // Kill targets are skipped in the award pass alone; a search by key still
                    // looks inside them.
                    if (!key && it.key() == "target") continue;
                    walk(it.value(), file, key, named);
                }
            } else if (j.is_array()) {
                for (const auto& v : j) walk(v, file, key, named);
            }
        };
    const auto read = [](const std::filesystem::path& path) {
        std::ifstream in(path);
        EXPECT_TRUE(in) << path;
        return nlohmann::json::parse(in, nullptr, false);
    };
    Named named;
    std::size_t tables = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        // The item folder holds the templates themselves, which are what the ids are checked
        // against, so its pages are not walked for awards.
        if (entry.path().extension() != ".json" || entry.path().parent_path().filename() == "item") continue;
        const auto json = read(entry.path());
        ASSERT_FALSE(json.is_discarded()) << entry.path();
        walk(json, std::filesystem::relative(entry.path(), root).string(), nullptr, named);
        ++tables;
    }
    // Guards against a wrong folder or a mostly empty tree, where the checks below would have
    // little to look at.
    ASSERT_GT(tables, 50u);
    for (const auto& k : keys) {
        SCOPED_TRACE(k.file);
        const auto json = read(root / k.file);
        ASSERT_FALSE(json.is_discarded());
        // A map of its own for this key. Collected straight into the shared map, a key that finds
        // nothing would go unnoticed among the ids already there.
        Named byKey;
        walk(json, k.file, &k.key, byKey);
        EXPECT_FALSE(byKey.empty()) << k.key << " names no item";
        // merge moves over the ids that are new; one already named keeps the table noted for it
        // before.
        named.merge(byKey);
    }
    for (const auto& [id, where] : named) {
        SCOPED_TRACE(where);
        const ItemRow* row = ItemConfig::getItemById(id);
        ASSERT_NE(row, nullptr) << "no template for item " << id;
        EXPECT_FALSE(row->name.empty()) << id;
        // Looks for the file on disk instead of asking getItemIcon, which answers with a
        // placeholder when the picture is missing and would hide the gap.
        EXPECT_TRUE(std::filesystem::exists(fmt::format("res/icon/item/{}.png", row->icon))) << id;
    }
}

}  // namespace
