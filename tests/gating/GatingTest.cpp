// Feature gating: the hero's open words and level against the feature-open
// table, the reveals and HUD hooks of features that open later, and the
// next-feature tip. The words and levels arrive as hero property lists
// (0, 7) from the loopback game-server peer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/ResourcePaths.h"
#include "engine/render/ResourceFiles.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/struct/PlayerPropertyRows.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/main/config/sysopenConf.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/systemopen/SystemOpenDialog.h"
#include "outside/VipcardModel.h"
#include "outside/xianqipu_model.h"
#include "tests/control/ControlTest.h"

namespace {

using testsupport::Body;

// The avatar is made under one fixed handle, so a hero created again after the registry has been
// emptied comes back under the same handle.
constexpr std::uint64_t kHeroHandle = 4242;

// The models, the dialog and the main panel are reached through singletons and static calls, so
// what they hold outlives a test. The fixture therefore clears them both before and after each
// one.
class Gating : public controltest::ControlTest {
protected:
    // The clearing comes before the panel opens, so that the panel starts with nothing left over.
    // TearDown runs in the opposite order and leaves the base fixture, which supplies the registry
    // and the peer, until last.
    void SetUp() override {
        ControlTest::SetUp();
        reset();
        MainPanel::open();
    }
    void TearDown() override {
        MainPanel::close();
        reset();
        ControlTest::TearDown();
    }
    // The reveals, button flags and current tip that the tests assert on are kept here. If one of
    // these calls were dropped, a reveal from an earlier test would be counted in the next.
    static void reset() {
        GameSysModel::instance().fini();
        SystemOpenDialog::clear();
        xianqipu_model::instance().fini();
        VipcardModel::instance().fini();
    }

    // The index on the wire is one less than the row number, so row 1 travels as index 0. It is
    // sent as a single byte, so row numbers above 256 would not fit.
    static std::uint8_t index(std::string_view field) {
        return static_cast<std::uint8_t>(playerprops::rowOf(playerprops::kHeroRows, field) - 1);
    }
    // The peer sends the hero one property (a uint row or the int level).
    void sendWord(std::string_view field, std::uint32_t v) { deliver(0, 7, Body().u8(1).u8(index(field)).u32(v)); }
    // The level travels as a signed 32-bit value, while the open words are unsigned. The index
    // byte and the value type have to agree with the property row.
    void sendLevel(int level) { deliver(0, 7, Body().u8(1).u8(index("level")).i32(level)); }

    std::shared_ptr<PlayerAvatar> hero() { return registry().create_player_avatar(kHeroHandle); }
    GameSysModel& sys() { return GameSysModel::instance(); }
};

// Ids 0 to 31 are bits of the low word, and ids 32 to 63 are bits of the high word at id - 32. For
// example, bit 22 of the high word is id 54.
TEST_F(Gating, EachIdReadsItsOwnBitOfTheLowOrHighWord) {
    EXPECT_FALSE(sys().isSysEnabled(SystemIDS::siGem)) << "no hero";
    hero();
    EXPECT_FALSE(sys().isSysEnabled(SystemIDS::siGem)) << "no word sent yet";
    struct Case {
        const char* field;
        int bit;
        int id;
    };
    // The cases take both ends of each word, where a shift or a boundary that is off by one would
    // show, and one bit in the middle of the high word.
    for (const Case c : {Case{"systemOpenL", 31, SystemIDS::siChenghao}, Case{"systemOpenL", 0, SystemIDS::siGem},
                         Case{"systemOpenH", 0, SystemIDS::siXianQiPu}, Case{"systemOpenH", 22, SystemIDS::siShenBian},
                         Case{"systemOpenH", 31, 63}}) {
        // Both words are emptied first, or the bit of the previous case would still be set and a
        // second id would read as open.
        sendWord("systemOpenL", 0);
        sendWord("systemOpenH", 0);
        sendWord(c.field, 1u << c.bit);
        // Comparing all 64 ids with the one expected also shows that a bit opens no other id, such
        // as the id 32 away in the other word.
        for (int id = 0; id < 64; ++id) {
            EXPECT_EQ(sys().isSysEnabled(id), id == c.id) << c.field << " bit " << c.bit << " id " << id;
        }
    }
    // With every bit set, a closed answer can only come from the id itself. -1 and 64 lie just
    // outside the two words, and 100 and 149 lie in the gap before the ids that open by level.
    sendWord("systemOpenL", 0xFFFFFFFFu);
    sendWord("systemOpenH", 0xFFFFFFFFu);
    for (const int id : {-1, 64, 100, 149}) EXPECT_FALSE(sys().isSysEnabled(id)) << "id " << id << " names nothing";
}

TEST_F(Gating, AHerosFirstWordsOpenAtOnceButRevealNothing) {
    hero();
    sendWord("systemOpenL", 0xFFFFFFFFu);
    // 0x7FFFFF sets bits 0 to 22, which are ids 32 to 54.
    sendWord("systemOpenH", 0x7FFFFFu);
    EXPECT_TRUE(sys().isSysEnabled(SystemIDS::siMount));
    EXPECT_TRUE(sys().isSysEnabled(SystemIDS::siShenBian));
    // The first words are the starting point and have no earlier value to rise from, so features
    // that were already open are not announced again at login.
    EXPECT_TRUE(SystemOpenDialog::created().empty());
    EXPECT_FALSE(MainPanel::shown().rideButton);
    EXPECT_TRUE(MainPanel::shown().rightMenuButtons.empty());
    EXPECT_FALSE(MainPanel::shown().systemTipShowing);
    EXPECT_FALSE(xianqipu_model::instance().buttonShown());
}

TEST_F(Gating, ALaterWordRunsTheRevealsAndHooksOfTheBitsThatRise) {
    hero();
    sendWord("systemOpenL", 1u << SystemIDS::siGem);
    // The high word needs a first value too. Without it, the high word sent further down would be
    // the hero's first and would run no hook.
    sendWord("systemOpenH", 0);
    // The gem's bit was set before and stays set, so only the mount and the wing rise and two
    // reveals are expected.
    sendWord("systemOpenL", (1u << SystemIDS::siGem) | (1u << SystemIDS::siMount) | (1u << SystemIDS::siWing));
    auto reveals = SystemOpenDialog::created();
    // The list is sorted because the order in which the reveals are made is not part of what is
    // checked.
    std::sort(reveals.begin(), reveals.end());
    EXPECT_EQ(reveals, (std::vector<int>{SystemIDS::siMount, SystemIDS::siWing}));
    EXPECT_TRUE(MainPanel::shown().rideButton);
    EXPECT_TRUE(MainPanel::shown().systemTipShowing);
    EXPECT_TRUE(MainPanel::shown().rightMenuButtons.empty());

    // The welfare hall and the artefact register have hooks but no reveal.
    sendWord("systemOpenL", (1u << SystemIDS::siMount) | (1u << SystemIDS::siWing) | (1u << SystemIDS::siFuliHall));
    // The id lies in the high word, so 32 is taken off to get its bit; siXianQiPu is 32 and gives
    // bit 0.
    sendWord("systemOpenH", 1u << (SystemIDS::siXianQiPu - 32));
    EXPECT_EQ(SystemOpenDialog::created().size(), 2u);
    EXPECT_EQ(MainPanel::shown().rightMenuButtons, (std::set<int>{3}));
    EXPECT_TRUE(xianqipu_model::instance().buttonShown());
    EXPECT_FALSE(sys().isSysEnabled(SystemIDS::siGem)) << "the gem's bit fell";
}

TEST_F(Gating, ABitThatFallsRunsNothingAndClosesTheFeature) {
    hero();
    sendWord("systemOpenL", 0);
    sendWord("systemOpenL", 1u << SystemIDS::siMount);
    // The traces of the opening are wiped by hand, so that anything found after the next word must
    // come from the falling bit.
    SystemOpenDialog::clear();
    MainPanel::showRideBtn(false);
    sendWord("systemOpenL", 0);
    EXPECT_FALSE(sys().isSysEnabled(SystemIDS::siMount));
    EXPECT_TRUE(SystemOpenDialog::created().empty());
    EXPECT_FALSE(MainPanel::shown().rideButton) << "the ride button is not touched by a closing";
}

TEST_F(Gating, LevelIdsOpenAtTheirOpenLevelWhateverTheServerDay) {
    for (const int id : {SystemIDS::siShouchong, SystemIDS::siOpenServerRank, SystemIDS::siGloves}) {
        const auto level = sys().getSysOpenLevel(id);
        ASSERT_TRUE(level) << id;
        // Emptying the registry removes the hero left by the previous id, so each id is first
        // asked about with no hero at all.
        registry().fini(false);
        EXPECT_FALSE(sys().isSysEnabled(id)) << "no hero";
        hero();
        // One level short must stay closed and the exact level must open, which fixes the
        // comparison as "at least".
        sendLevel(*level - 1);
        EXPECT_FALSE(sys().isSysEnabled(id)) << id;
        sendLevel(*level);
        EXPECT_TRUE(sys().isSysEnabled(id)) << id;
    }
    // This id opened in the loop although no server day was ever sent, so its day is information
    // and not a condition.
    EXPECT_TRUE(sys().getSysOpenServerDay(SystemIDS::siOpenServerRank)) << "a feature with a server day";
    EXPECT_FALSE(sys().getSysOpenServerDay(SystemIDS::siShouchong)) << "0 is no day";
    hero();
    // The level is far above the thresholds, so a closed answer for 238 comes from its lack of a
    // row.
    sendLevel(1000);
    EXPECT_FALSE(sys().isSysEnabled(238)) << "no row";
}

TEST_F(Gating, TheLevelHookShowsTheVipCardButtonsOnceItIsOpen) {
    const auto vipCard = sys().getSysOpenLevel(SystemIDS::siVIPCard);
    ASSERT_TRUE(vipCard);
    hero();
    // Two levels below the threshold are sent, so that both the hero's first level and a later
    // change are seen to leave the buttons hidden.
    sendLevel(*vipCard - 2);
    sendLevel(*vipCard - 1);
    EXPECT_FALSE(VipcardModel::instance().buttonsShown());
    sendLevel(*vipCard);
    EXPECT_TRUE(VipcardModel::instance().buttonsShown());
}

TEST_F(Gating, TheNextFeatureTipFollowsTheSequenceByPosition) {
    const auto& seq = sysopenConf::sequence();
    ASSERT_GE(seq.size(), 2u);
    const std::set<int> previewed = {0, 1, 6, 7, 8, 9, 10, 11, 12, 38, 42, 203};
    // A new entry in the shipped sequence has to be one of these ids, or this check fails.
    for (const auto& e : seq) EXPECT_TRUE(previewed.count(e.sysId)) << e.sysId << " cannot be previewed";

    // No tip has been asked for yet, and -1 stands for that.
    EXPECT_EQ(sys().getCurrentOpenSysId(), -1);
    const auto first = sys().getNextSysTip(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, (GameSysModel::NextSysTip{seq[0].sysId, seq[0].openLevel, "坐骑", seq[0].sysId}));
    // At exactly the first entry's level the answer moves on to the second, and asking also
    // records that id as the current one.
    const auto next = sys().getNextSysTip(seq[0].openLevel);
    ASSERT_TRUE(next) << "an entry at the level counts as reached";
    EXPECT_EQ(next->sysId, seq[1].sysId);
    EXPECT_EQ(sys().getCurrentOpenSysId(), seq[1].sysId);

    EXPECT_FALSE(sys().getNextSysTip(seq.back().openLevel)) << "nothing ahead";
    // An empty answer does not overwrite the recorded id; fini() is what brings it back to -1.
    EXPECT_EQ(sys().getCurrentOpenSysId(), seq[1].sysId) << "kept";
    sys().fini();
    EXPECT_EQ(sys().getCurrentOpenSysId(), -1);
}

TEST_F(Gating, RevealsAndIconsFallBackAsDefined) {
    // The sweep goes beyond both ends of the range from siMount to siYingJi. Inside it an id maps
    // to itself, outside it to no dialog.
    for (int id = -1; id < 240; ++id) {
        const bool line = id >= SystemIDS::siMount && id <= SystemIDS::siYingJi;
        EXPECT_EQ(sys().needShowSysDialog(id), line ? std::optional<int>(id) : std::nullopt) << id;
    }
    EXPECT_EQ(sys().geticonPathBySysId(std::nullopt), "icon/system_icon/159.png");
    EXPECT_EQ(sys().geticonPathBySysId(SystemIDS::siMount), "icon/system_icon/159.png") << "no icon file";

    const auto saved = engine::ResourceFiles::searchPaths();
    // The process id in the folder name keeps test processes that run at the same time apart.
    const auto folder = std::filesystem::temp_directory_path() / ("rpg_gating_icons_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "icon/system_icon");
    // The content is not a real image, so the path has to be chosen by the presence of the file.
    std::ofstream(folder / "icon/system_icon/6.png") << "png";
    engine::ResourceFiles::addSearchPath(folder.string());
    EXPECT_EQ(sys().geticonPathBySysId(SystemIDS::siMount), "icon/system_icon/6.png");
    // The search paths are global and are put back before the folder they point to is deleted.
    engine::ResourceFiles::setSearchPaths(saved);
    std::filesystem::remove_all(folder);
}

// A feature-open table of the test's own, under a resource root of its own.
class GatingTable : public Gating {
protected:
    // The base set-up runs under the usual root. The root is then remembered, because TearDown has
    // to put it back.
    void SetUp() override {
        Gating::SetUp();
        savedRoot_ = ResourcePaths::root();
        root_ = std::filesystem::temp_directory_path() / ("rpg_gating_" + std::to_string(getpid()));
        // The folders must exist first, since an output stream does not create them and would
        // write nothing.
        std::filesystem::create_directories(root_ / "res/data/config/main");
        // Positions 1 to 3, then a hole at 4: position 5 is never reached.
        std::ofstream(root_ / sysopenConf::kFile) << R"({
            "8": {"sysId": 8, "sysName": "灵宠", "OpenLevel": 40, "openIndex": 1},
            "6": {"sysId": 6, "sysName": "坐骑", "OpenLevel": 20, "openIndex": 2},
            "42": {"sysId": 42, "sysName": "仙侣", "OpenLevel": 50, "openIndex": 3},
            "9": {"sysId": 9, "sysName": "神兵", "OpenLevel": 90, "openIndex": 5},
            "160": {"sysId": 160, "sysName": "六界轮回", "OpenLevel": 5, "OpenServerDay": 9, "openIndex": 0},
            "161": {"sysId": 161, "sysName": "自动挂机"}
        })";
        // The stream above was a temporary and is already closed, so the table is complete on disk
        // when reload() reads it from the new root.
        ResourcePaths::setRoot(root_);
        sysopenConf::reload();
    }
    // The root is restored and the table read again before the folder goes, or later tests would
    // keep working with this small table.
    void TearDown() override {
        ResourcePaths::setRoot(savedRoot_);
        sysopenConf::reload();
        std::filesystem::remove_all(root_);
        Gating::TearDown();
    }

private:
    std::filesystem::path savedRoot_;
    std::filesystem::path root_;
};

TEST_F(GatingTable, ThePositionDecidesAndTheSequenceStopsAtAHole) {
    using Tip = GameSysModel::NextSysTip;
    // At level 10 both position 1 (level 40) and position 2 (level 20) are ahead. Position 1 is
    // offered, although the mount would open sooner.
    EXPECT_EQ(sys().getNextSysTip(10), (Tip{8, 40, "灵宠", 8})) << "an earlier position with a higher level wins";
    // At level 40 positions 1 and 2 are both reached, which leaves position 3 at level 50.
    EXPECT_EQ(sys().getNextSysTip(40), (Tip{42, 50, "仙侣", 42}));
    EXPECT_FALSE(sys().getNextSysTip(50)) << "position 5 lies past the hole";
    EXPECT_EQ(sys().getCurrentOpenSysId(), 42);
}

TEST_F(GatingTable, ALevelIdOpensByLevelAloneAndARowWithoutALevelCountsAsNone) {
    hero();
    sendLevel(5);
    // The row also names server day 9, but level 5 is enough to open it.
    EXPECT_TRUE(sys().isSysEnabled(160));
    EXPECT_EQ(sys().getSysOpenServerDay(160), 9);
    EXPECT_EQ(sys().getSysNameById(160), "六界轮回");
    // The row exists but has no OpenLevel, so there is no threshold to reach and the feature stays
    // closed.
    EXPECT_FALSE(sys().getSysOpenLevel(161));
    EXPECT_FALSE(sys().isSysEnabled(161));
}

TEST_F(Gating, EveryFeatureIdIsDistinctAndInItsRange) {
    // Copying into a set drops duplicates, so two features with the same number would make the
    // count fall below 141.
    const std::set<int> ids(SystemIDS::kAll.begin(), SystemIDS::kAll.end());
    EXPECT_EQ(ids.size(), 141u);
    // 0 to 54 are 55 numbers, and without 45 and 48 there are 53.
    EXPECT_EQ(std::count_if(ids.begin(), ids.end(), [](int id) { return id <= 54; }), 53);
    EXPECT_FALSE(ids.count(45) || ids.count(48));
    EXPECT_EQ(*ids.rbegin(), SystemIDS::siGloves);
    // Nothing may lie between 55 and 149, which keeps the ids read from the two words apart from
    // those that open by level.
    EXPECT_TRUE(std::none_of(ids.begin(), ids.end(), [](int id) { return id > 54 && id < 150; }));
}

}  // namespace
