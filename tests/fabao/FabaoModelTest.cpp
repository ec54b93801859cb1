// The treasure tables as the accessors read them, and the treasure model fed
// by the server's system-33 messages: the lists, the formation and its
// records for the HUD, the major skill and the idle-fight setting, the
// battle treasure, the red-dot tests and the malformed counts.
#include "gamecore/systems/fabao/view/FabaoWin.h"
#include "tests/fabao/FabaoTest.h"
#include "tests/support/Pump.h"
#include "tests/support/BagItems.h"

namespace fabaotest {
namespace {

// Three kinds of key are in use here and are easy to confuse: a treasure's id, a skill's id and a
// row's position in the table. A lookup that finds no row answers with nullopt, a null pointer or
// an empty list, except getSkillNuqiValue, which falls back to 30.
TEST(FabaoTables, LookupsByIdAndByPosition) {
    FabaoConfig::reload();
    EXPECT_EQ(FabaoConfig::getPath(1), "ui/common_/fabao_icon/fabao_1.png") << "a normal treasure names its id";
    EXPECT_EQ(FabaoConfig::getPath(102), "ui/common_/fabao_icon/fabao_2.png") << "an awakened one its relateID";
    EXPECT_EQ(FabaoConfig::getPath(99), std::nullopt);
    EXPECT_EQ(FabaoConfig::getShowEffectId(1), 210);
    EXPECT_EQ(FabaoConfig::getShowEffectId(6), 215);
    EXPECT_EQ(FabaoConfig::getSkillNuqiValue(101), 30) << "no cast condition 30 at level 1";
    EXPECT_EQ(FabaoConfig::getSkillNuqiValue(999999), 30) << "a skill without a record";
    EXPECT_EQ(FabaoConfig::getStarConf(0), nullptr) << "the id of a treasure not activated";
    EXPECT_EQ(FabaoConfig::getFabaoSkillPath(21), std::nullopt);
    EXPECT_EQ(FabaoConfig::getFabaoSkillPath(113), "102");
    EXPECT_EQ(FabaoConfig::getSkillNuqiDescById(103), "每秒回复3点怒气");
    EXPECT_EQ(FabaoConfig::getSkillNuqiDescById(101), "角色每次攻击回复1点");

    const auto normal = FabaoConfig::getFabaoByType(FabaoConfig::NORMAL_TYPE);
    ASSERT_EQ(normal.size(), 6u);
    // The normal treasures come back in table order with ids 1 to 6. For these the id and the
    // position agree, which is why a lookup by position also works with their ids.
    for (std::size_t i = 0; i < normal.size(); ++i) EXPECT_EQ(normal[i]->id, static_cast<int>(i) + 1);
    EXPECT_TRUE(FabaoConfig::getFabaoByType(7).empty());
    EXPECT_EQ(FabaoConfig::getNameById(1), "诛仙剑");
    EXPECT_EQ(FabaoConfig::getRelateID(1), 101);
    EXPECT_EQ(FabaoConfig::getModelId(1), 1003);

    const auto first = FabaoConfig::getStarConf(1);
    // The size is tested together with the pointer because the rows at 0 and 1 are read directly
    // below.
    ASSERT_TRUE(first && first->size() >= 2);
    EXPECT_EQ((*first)[0].stage, 1);
    EXPECT_EQ((*first)[0].starNum, 0);
    EXPECT_EQ((*first)[0].itemId, kMaterial);
    EXPECT_EQ((*first)[0].itemCount, 1);
    EXPECT_EQ((*first)[0].attrs, (AttributeList{{3, 5000}, {5, 750}, {7, 250}}));
    // One star further, only attribute 5 grows, from 750 to 850; the other two keep their values.
    EXPECT_EQ((*first)[1].attrs, (AttributeList{{3, 5000}, {5, 850}, {7, 250}}));

    EXPECT_EQ(FabaoConfig::getGainItemValueById(3), (std::pair{kToken, 0})) << "the value first";
    EXPECT_EQ(FabaoConfig::getGainConfById(102), FABAO_GAIN_WAY_EXTRA);
    EXPECT_EQ(FabaoConfig::getDescConf(1), "角色等级达到10级");
    // Position 7 holds the awakened form 101: the row at that position, not id 7.
    EXPECT_EQ(FabaoConfig::getJiHuoStage(1), (std::vector<int>{1, 10, 20, 30}));
    EXPECT_EQ(FabaoConfig::getSkillId(7), (std::vector<int>{125, 122, 123, 124})) << "诛仙剑·觉醒's passives";
    EXPECT_EQ(FabaoConfig::getSkillId(2), (std::vector<int>{126, 121, 128, 125})) << "昆仑镜's, at position 2";
    EXPECT_EQ(FabaoConfig::getJiHuoStage(13), std::nullopt);
    EXPECT_EQ(FabaoConfig::getQualityById(1), 4);
    // Despite its name getQualityById takes a position. It gives 4 for 1, but an awakened id such
    // as 101 is beyond the table and gets nothing.
    EXPECT_EQ(FabaoConfig::getQualityById(101), std::nullopt) << "there is no row at position 101";
}

// Adds nothing to FabaoTest and only gives these tests their own suite name. In the records they
// send, an Info holds the position, the treasure's id, the star number and the stage, in that
// order; id 0 marks a treasure that is not activated.
class FabaoModelTest : public FabaoTest {};

// A formation message carries positions, with 0 for an empty slot. The model keeps it in three
// forms: the slots as sent, a keyed table that also holds the empty slot, and the records for the
// HUD, which leave it out, so 0, 3, 5 gives two records.
TEST_F(FabaoModelTest, AFormationOfZeroThreeFiveHasNoMajorSkillAndHandsTheHudTwoRecords) {
    sendList(sixTreasures());
    ASSERT_TRUE(model().getFabaoInfoData());
    auto list = sixTreasures();
    // The vector counts from 0 and the positions from 1, so element 2 is position 3 and element 4
    // is position 5. Giving them an id makes them activated.
    list[2].id = 3;
    list[4].id = 5;
    sendList(list);
    sendFazhen({0, 3, 5});
    EXPECT_EQ(model().getMajorSkillId(), std::nullopt) << "only slot 1 counts";
    ASSERT_EQ(model().getFazhenDataList().size(), 2u);
    EXPECT_EQ(model().getFazhenDataList()[0], (Info{3, 3, 0, 0}));
    EXPECT_EQ(model().getFazhenDataList()[1], (Info{5, 5, 0, 0}));
    ASSERT_TRUE(model().getKeyFazhenList());
    EXPECT_EQ(model().getKeyFazhenList()->count(0), 1u) << "the empty slot under key 0";
    EXPECT_EQ(SettingModel::instance().getInfoByIndex(SettingModel::SKILL_5_ENABLE), std::nullopt)
        << "the idle-fight setting is left alone";

    // An empty formation replaces the previous one, so the HUD records must go as well.
    sendFazhen({});
    EXPECT_TRUE(model().getFazhenList().empty());
    EXPECT_TRUE(model().getFazhenDataList().empty());
    EXPECT_EQ(model().getMajorSkillId(), std::nullopt);
}

// The setting starts at 0, so the 1 read afterwards can only come from the formation message.
// Position 3 gets id 3 first, since a major skill is looked up from an activated treasure.
TEST_F(FabaoModelTest, SlotOneWithTwoSkillRowsGivesRowOnesSkillAndTicksTheIdleFightSetting) {
    SettingModel::instance().setSettingInfo(SettingModel::defaults());
    SettingModel::instance().setInfoByIndex(SettingModel::SKILL_5_ENABLE, 0);
    auto list = sixTreasures();
    list[2].id = 3;
    sendList(list);
    sendFazhen({3, 0, 0});
    EXPECT_EQ(model().getMajorSkillId(), 101) << "row 1 of the two rows";
    EXPECT_EQ(SettingModel::instance().getInfoByIndex(SettingModel::SKILL_5_ENABLE), 1);

    // A treasure in slot 1 that is not activated has no skill to give.
    sendFazhen({4, 0, 0});
    EXPECT_EQ(model().getMajorSkillId(), std::nullopt);
}

// The HUD records are a snapshot taken when the formation arrives. A later single record changes
// recordAt and the keyed table at once, but the snapshot shows id 1 until the next formation
// message takes it anew with 101.
TEST_F(FabaoModelTest, FormationRecordsKeepTheStateOfTheirFormationMessage) {
    sendList(sixTreasures());
    sendFazhen({1, 2, 0});
    sendRecord({1, 101, 0, 2});
    ASSERT_EQ(model().getFazhenDataList().size(), 2u);
    EXPECT_EQ(model().getFazhenDataList()[0].id, 1) << "the awakening shows at the next formation";
    EXPECT_EQ(model().recordAt(1)->id, 101);
    EXPECT_EQ(model().getFabaoKeyInfoData()->at(1).id, 101);
    sendFazhen({1, 2, 0});
    EXPECT_EQ(model().getFazhenDataList()[0].id, 101);
}

// A single record can only update a list that is already there; it must not create one. The
// formation is still stored with all three slots, empty ones included, while its records stay
// empty.
TEST_F(FabaoModelTest, OneRecordBeforeAnyListChangesNothing) {
    sendRecord({1, 1, 2, 1});
    EXPECT_FALSE(model().getFabaoInfoData());
    EXPECT_FALSE(model().getFabaoKeyInfoData());
    sendFazhen({1, 0, 0});
    EXPECT_TRUE(model().getFazhenDataList().empty()) << "no table to take the records from";
    EXPECT_EQ(model().getFazhenList().size(), 3u);
}

// The list and the keyed table part ways here: position 9 is added to the table, but the list gets
// no new entry. With no list entry to select, the window falls back to position 1.
TEST_F(FabaoModelTest, ARecordForAnIndexNoEntryCarriesUpdatesTheTableAndRefreshesAtPositionOne) {
    sendList(sixTreasures());
    auto win = UIManager::instance().showWindowAs<FabaoWin>(FabaoWinView::kWindowName);
    ASSERT_NE(win, nullptr);
    sendList(sixTreasures());
    win->selectRow(2);
    // Confirms that the selection really left position 1; otherwise the later check for 1 would
    // prove nothing.
    ASSERT_EQ(win->selectFabaoIdx(), 2);
    sendRecord({9, 1, 0, 1});
    EXPECT_EQ(*model().getFabaoInfoData(), sixTreasures()) << "the list as it was";
    EXPECT_EQ(model().getFabaoKeyInfoData()->at(9), (Info{9, 1, 0, 1}));
    EXPECT_EQ(win->selectFabaoIdx(), 1) << "the window refreshed at position 1";

    // A record of position 5 while 2 is selected ends with 5 selected.
    win->selectRow(2);
    sendRecord({5, 5, 0, 1});
    EXPECT_EQ(win->selectFabaoIdx(), 5);
    EXPECT_EQ(model().recordAt(5)->id, 5);
}

// The message brings only a position. The quality comes from the treasure id recorded there, so
// position 3 with id 0 has none, and the 4 from the first message must be cleared.
TEST_F(FabaoModelTest, TheBattleTreasureTakesItsRecordsQuality) {
    sendList(sixTreasures());
    deliver(33, 3, Body().i16(1).bytes());
    EXPECT_EQ(model().getBattleFabaoIndex(), 1);
    EXPECT_EQ(model().getBattleFabaoQuality(), 4);
    deliver(33, 3, Body().i16(3).bytes());
    EXPECT_EQ(model().getBattleFabaoIndex(), 3);
    EXPECT_EQ(model().getBattleFabaoQuality(), std::nullopt) << "not activated: id 0";
}

TEST_F(FabaoModelTest, TheOpenStateAndTheActivationStates) {
    EXPECT_EQ(model().getOpenState(), std::nullopt);
    deliver(33, 9, Body().u8(1).bytes());
    EXPECT_EQ(model().getOpenState(), 1);
    // The entries are keyed by their first value, the position, and the fourth value is the
    // canActiveLow flag read back below.
    sendActive({{1, 1, 0, 0, 1}, {3, 0, 0, 1, 0}});
    ASSERT_TRUE(model().getActiveData());
    EXPECT_EQ(model().getActiveData()->size(), 2u);
    EXPECT_EQ(model().getActiveData()->at(3).canActiveLow, 1);
    // An empty message leaves a present but empty table, which differs from the state before any
    // message.
    sendActive({});
    EXPECT_TRUE(model().getActiveData()->empty()) << "replaced whole";
}

// Two different failures: a negative count is accepted as an empty list and replaces the old one,
// while a count the body cannot satisfy fails during reading and must leave the stored list
// untouched. The model may therefore take over a list only after it has been read completely.
TEST_F(FabaoModelTest, CountsBelowZeroReadAsNoneAndCountsBeyondTheBodyFail) {
    sendList(sixTreasures());
    deliver(33, 1, Body().i16(-3).bytes());
    ASSERT_TRUE(model().getFabaoInfoData());
    EXPECT_TRUE(model().getFabaoInfoData()->empty()) << "a negative count is none";
    sendList(sixTreasures());
    const auto banners = errorBanners(33);
    // The body announces 30000 entries and holds a single 16-bit value, so the reading runs out
    // within the first entry.
    deliver(33, 1, Body().i16(30000).i16(1).bytes());
    EXPECT_EQ(errorBanners(33), banners + 1) << "the dispatcher's banner";
    EXPECT_EQ(*model().getFabaoInfoData(), sixTreasures()) << "nothing of it is kept";
    deliver(33, 5, Body().i8(-1).bytes());
    EXPECT_TRUE(model().getFazhenList().empty());
}

// The answer has three states: true and false for a treasure with a star table, nullopt for an id
// without one. Comparing the optionals themselves matters, because an optional that holds false
// still counts as true in a condition.
TEST_F(FabaoModelTest, TheTrainingDot) {
    struct Case {
        Info record;
        int material;
        std::optional<bool> dot;
        const char* what;
    };
    for (const Case& c : {Case{{1, 1, 4, 3}, 99, false, "the last star row, whatever the bag"},
                          Case{{1, 1, 0, 1}, 1, true, "the row's count is held"},
                          Case{{1, 1, 0, 2}, 1, false, "stage 2 costs two"},
                          Case{{1, 1, 7, 1}, 9, false, "no such row"},
                          Case{{1, 77, 0, 1}, 9, std::nullopt, "an id without a star table"}}) {
        SCOPED_TRACE(c.what);
        // The bag is set anew for each case, because isNeedNotice takes the material count from
        // there and not from the record.
        testsupport::holdItems(kMaterial, c.material);
        EXPECT_EQ(FabaoModel::isNeedNotice(c.record), c.dot);
    }
}

// An activated treasure gives no dot, even with the activatable flag set. Otherwise that flag is
// enough, and without it only a treasure of gain way 5 can light the dot, provided its item is in
// the bag. The last check repeats the input of the third with the item gone.
TEST_F(FabaoModelTest, TheActivationDot) {
    testsupport::holdItems(kToken, 1);
    EXPECT_FALSE(FabaoModel::isAcitveNeedNotice({1, 1, 0, 1, 0})) << "activated";
    EXPECT_TRUE(FabaoModel::isAcitveNeedNotice({1, 0, 0, 1, 0})) << "activatable";
    EXPECT_TRUE(FabaoModel::isAcitveNeedNotice({3, 0, 0, 0, 0})) << "gain way 5 with the item";
    EXPECT_FALSE(FabaoModel::isAcitveNeedNotice({1, 0, 0, 0, 0})) << "gain way 1";
    EXPECT_TRUE(FabaoModel::isAcitveNeedNotice({3, 0, 0, 0, 1})) << "the high flags play no part";
    testsupport::holdItems(kToken, 0);
    EXPECT_FALSE(FabaoModel::isAcitveNeedNotice({3, 0, 0, 0, 0})) << "without the item";
}

// Both messages arrive while the window is closed. No banner means they were read without an
// error, and the window must not be opened by either of them.
TEST_F(FabaoModelTest, TheGuideCueNeedsTheOpenWindowAndTheResultIsOnlyLogged) {
    deliver(33, 8);
    deliver(33, 2, Body().u8(1).bytes());
    EXPECT_EQ(errorBanners(33), 0u);
    EXPECT_EQ(UIManager::instance().find_window(FabaoWinView::kWindowName), nullptr);
}

}  // namespace
}  // namespace fabaotest
