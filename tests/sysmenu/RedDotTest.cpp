// The menu's red-dot store, the HUD head portrait's dot it drives, the dots
// the menu puts on its entries, and the calculators.
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bringup/model/BringUpModel.h"
#include "gamecore/systems/bringup/model/ZhouYinModel.h"
#include "gamecore/systems/chenghao/model/ChenghaoModel.h"
#include "gamecore/systems/clothes/model/ClothesModel.h"
#include "gamecore/systems/dragonSoul/model/DragonSoulModel.h"
#include "gamecore/systems/headtitle/config/HeadTitleConfig.h"
#include "gamecore/systems/hunduncard/model/HundunCardModel.h"
#include "gamecore/systems/hunrenlingdun/model/HunRenLingDunModel.h"
#include "gamecore/systems/infiniteGloves/model/InfiniteGlovesModel.h"
#include "gamecore/systems/lingdi/model/DifferentFruitModel.h"
#include "gamecore/systems/marry/model/MarryModel.h"
#include "gamecore/systems/role/model/RoleInfoModel.h"
#include "gamecore/systems/shenbian/model/ShenBianModel.h"
#include "gamecore/systems/shenluo/model/ShenLuoModel.h"
#include "outside/MountModel.h"
#include "outside/XianZongModel.h"
#include "outside/XianjieConfig.h"
#include "outside/XianjieModel.h"
#include "outside/YuLingModel.h"
#include "outside/zhuanshengmodel.h"
#include "tests/dragonsoul/DragonSoulWire.h"
#include "tests/sysmenu/SysMenuTest.h"
#include "tests/support/BagItems.h"

namespace {

using sysmenutest::SysMenuTest;

// Gives the mask of a feature id inside its own 32-bit word: id 5 yields 1 << 5, and id 54 yields
// 1 << 22. Ids 5 and 37 give the same mask, so the caller must pass the result to hero() as the
// word the id belongs to. Ids must lie in 0 to 63, since a shift by a negative count or by 32 and
// more is undefined.
constexpr std::uint32_t bit(int id) {
    return 1u << (id < 32 ? id : id - 32);
}

// Fixture for the store and its calculators. What the calculators read lives in singletons that
// outlast a test object, so the fixture clears those inputs after each test.
class RedDots : public SysMenuTest {
protected:
    // gtest runs TearDown after a failed ASSERT too, so a test body that returns early still has
    // its inputs cleared.
    void TearDown() override {
        resetCalculatorInputs();
        SysMenuTest::TearDown();
    }
    // Puts the models the calculators read back to an unlit state. The calculators combine several
    // sources, so one flag left on here could light the dot of a later test that expects it off. A
    // calculator that gains a new source needs that source cleared here as well.
    static void resetCalculatorInputs() {
        MountModel::instance().fini();
        YuLingModel::instance().fini();
        ShenLuoModel::instance().fini();
        XianZongModel::instance().setRedPoint(false);
        DifferentFruitModel::instance().reset();
        ChenghaoModel::instance().fini();
        zhuanshengmodel::instance().fini();
        MarryModel::instance().fini();
        RoleInfoModel::instance().fini();
        HunRenLingDunModel::instance().SetHunRenHasRedPoint(false);
        HunRenLingDunModel::instance().SetLingDunHasRedPoint(false);
        ShenBianModel::instance().fini();
        ClothesModel::instance().fini();
        HundunCardModel::instance().fini();
        InfiniteGlovesModel::instance().fini();
        BringUpModel::instance().fini();
        ZhouYinModel::instance().fini();
        XianjieModel::instance().fini();
        XianjieConfig::setStars({});
        HeadTitleConfig::setLevels({});
        ItemModel::instance().fini();
    }
    static MenuItemModel& model() { return MenuItemModel::instance(); }
    // Keeps three answers apart: nullopt for a key that is not in the store, and true or false for
    // one that was written.
    static std::optional<bool> stored(const char* name) { return model().storedState(name); }
    static bool headDot() { return MainPanel::shown().headNotice; }
};

// The head dot is the OR over the stored states, worked out again on each write. Friend on lights
// it; with bag on, friend off changes nothing; removing bag leaves only false states and the dot
// goes out.
TEST_F(RedDots, OneTrueStateLightsTheHeadAndFalseUnderThatKeyPutsItOut) {
    EXPECT_FALSE(headDot());
    MenuItemWin::setSysNoticeState(MenuSysNames::skillWin, false);
    MenuItemWin::setSysNoticeState(MenuSysNames::rankWin, false);
    EXPECT_FALSE(headDot()) << "only false states";
    MenuItemWin::setSysNoticeState(MenuSysNames::friendWin, true);
    EXPECT_TRUE(headDot());
    // An ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(MainPanel::shown().headNoticePos.has_value());
    EXPECT_EQ(*MainPanel::shown().headNoticePos, std::make_pair(20.0f, 75.0f));
    MenuItemWin::setSysNoticeState(MenuSysNames::bagWin, true);
    MenuItemWin::setSysNoticeState(MenuSysNames::friendWin, false);
    EXPECT_TRUE(headDot()) << "another key is still on";
    MenuItemWin::setSysNoticeState(MenuSysNames::bagWin, std::nullopt);
    EXPECT_FALSE(headDot());
    EXPECT_FALSE(stored(MenuSysNames::bagWin).has_value()) << "an absent value removes the key";
    // The key is spelled out here instead of taken from MenuSysNames, so a change to that
    // constant's text fails this check.
    EXPECT_EQ(stored("friendwin"), false) << "stored under the window name";
}

// Clearing the store does not redraw the HUD. The later write of false makes the dot be computed
// from a store that holds teamWin alone, so the guild's earlier true no longer counts.
TEST_F(RedDots, FiniThenOneFalseWriteLeavesTheHeadDotOff) {
    MenuItemWin::setSysNoticeState(MenuSysNames::guildWin, true);
    ASSERT_TRUE(headDot());
    model().fini();
    EXPECT_TRUE(model().states().empty());
    EXPECT_TRUE(headDot()) << "fini leaves the HUD alone";
    MenuItemWin::setSysNoticeState(MenuSysNames::teamWin, false);
    EXPECT_FALSE(headDot());
}

// A write must succeed while the HUD window is hidden. After the window returns, a false for
// rankWin is enough to light the dot, because the write looks at the whole store and fabaoWin is
// still true in it.
TEST_F(RedDots, TheStoreWorksWithoutTheHudAndLightsItLater) {
    UIManager::instance().hide_window(MainPanel::kWindowName);
    MenuItemWin::setSysNoticeState(MenuSysNames::fabaoWin, true);
    EXPECT_EQ(stored(MenuSysNames::fabaoWin), true);
    UIManager::instance().showWindow(MainPanel::kWindowName);
    EXPECT_FALSE(headDot()) << "a fresh HUD until the next write";
    MenuItemWin::setSysNoticeState(MenuSysNames::rankWin, false);
    EXPECT_TRUE(headDot());
}

// Shows a dot on an entry whose own key is absent from the store. The dragon soul has to qualify
// before openMenu(), since an entry takes its dot when the menu is built.
TEST_F(RedDots, TheRoleEntryAsksTheDragonSoulForItsDot) {
    hero(dragonsoultest::kOpenLevel);
    dragonsoultest::qualifyForTheRedDot();
    deliver(7, 45, dragonsoultest::qualifyingList());
    auto win = openMenu();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(stored(MenuSysNames::roleWin), std::nullopt) << "no state of its own";
    EXPECT_TRUE(win->entry("roleBtn")->getNoticeVisibleState()) << "the dragon soul's dot, asked with the role entry";
}

// Checks where the dots sit and when they are read. With a caption at x = 100, a left entry's dot
// goes to 140 and a right entry's to 60, both at the caption's height. The setting entry measures
// from its own size instead, 10 in from the width and the height.
TEST_F(RedDots, EntriesShowTheirDotsBesideTheirCaptionOrInTheirOwnPlace) {
    hero(1);
    MenuItemWin::setSysNoticeState(MenuSysNames::roleWin, true);
    MenuItemWin::setSysNoticeState(MenuSysNames::bagWin, true);
    MenuItemWin::setSysNoticeState(MenuSysNames::settingWin, true);
    // upStepWin is the key behind jinjieBtn, so this write is what the locked-entry check below
    // looks at.
    MenuItemWin::setSysNoticeState(MenuSysNames::upStepWin, true);
    MenuItemWin::setSysNoticeState(MenuSysNames::rankWin, false);
    auto win = openMenu();
    ASSERT_NE(win, nullptr);
    auto role = win->entry("roleBtn");
    const engine::Vec2 roleCaption = role->getChildByName("sysName")->getPosition();
    EXPECT_TRUE(role->getNoticeVisibleState());
    EXPECT_EQ(role->getNoticePos(), engine::Vec2(roleCaption.x + 40, roleCaption.y)) << "left entries: right of it";
    auto bag = win->entry("bagBtn");
    const engine::Vec2 bagCaption = bag->getChildByName("sysName")->getPosition();
    EXPECT_TRUE(bag->getNoticeVisibleState());
    EXPECT_EQ(bag->getNoticePos(), engine::Vec2(bagCaption.x - 40, bagCaption.y)) << "right entries: left of it";
    EXPECT_TRUE(win->entry("jinjieBtn")->getNoticeVisibleState()) << "a locked entry shows its dot too";
    auto setting = win->entry("settingBtn");
    EXPECT_TRUE(setting->getNoticeVisibleState());
    const engine::Size s = setting->getContentSize();
    EXPECT_EQ(setting->getNoticePos(), engine::Vec2(s.width - 10, s.height - 10)) << "the widget's own place";
    EXPECT_FALSE(win->entry("rankBtn")->getNoticeVisibleState());
    EXPECT_FALSE(win->entry("skillBtn")->getNoticeVisibleState()) << "a key nobody writes";
    // A change while the menu is up shows on the next build.
    MenuItemWin::setSysNoticeState(MenuSysNames::roleWin, false);
    EXPECT_TRUE(role->getNoticeVisibleState());
    UIManager::instance().hide_window(MenuItemWin::kWindowName);
    // The handle in role belongs to the menu that was just hidden, so the entry has to be fetched
    // again from the newly built one.
    EXPECT_FALSE(openMenu()->entry("roleBtn")->getNoticeVisibleState());
}

// Return value and stored value differ here: a closed feature returns nullopt but still writes
// false.
TEST_F(RedDots, CultivationClosedStoresFalseWithoutAnAnswer) {
    hero(60);
    // A level row is supplied so that the closed feature, and not an empty table, is what stops
    // the calculator.
    HeadTitleConfig::setLevels({{100, {}}});
    // Seeding true makes the write visible: if the calculator left the store alone, the last check
    // would still find true.
    MenuItemWin::setSysNoticeState(MenuSysNames::headTitleWin, true);
    EXPECT_FALSE(model().solveXiuwei().has_value());
    EXPECT_EQ(stored(MenuSysNames::headTitleWin), false);
}

// The title the hero holds picks the row to test: title 0 looks at the first row, title 1 at the
// second, and title 2 runs past the two rows and gives false.
TEST_F(RedDots, CultivationTestsTheFightValueAndOnlyTheFirstNeededItem) {
    auto h = hero(60, bit(SystemIDS::siXiuwei));
    // 500 covers the 400 of the first row; the 300 set further down does not.
    h->setFightValue(500);
    // Level 1 needs 400 fight and nothing; level 2 needs 900 and two items.
    HeadTitleConfig::setLevels({{400, {}}, {900, {{42001, 2}, {42002, 5}}}});
    EXPECT_EQ(model().solveXiuwei(), true) << "no needed item: the fight value alone";
    h->setFightValue(300);
    EXPECT_EQ(model().solveXiuwei(), false);
    EXPECT_EQ(stored(MenuSysNames::headTitleWin), false);

    h->setHeadTitle(1);
    // 1000 covers the 900 of the second row, so from here on only the bag decides.
    h->setFightValue(1000);
    EXPECT_EQ(model().solveXiuwei(), false) << "the first item is missing";
    // Two of 42001 meet the first need exactly. None of 42002 is held although the row asks for
    // five, and the answer is still true.
    testsupport::holdItems(42001, 2);
    EXPECT_EQ(model().solveXiuwei(), true) << "the second item is never tested";

    h->setHeadTitle(2);
    EXPECT_EQ(model().solveXiuwei(), false) << "the last level has no next";
}

// The lists are filled so that they would light the dot by themselves. Only an explicit 0
// suppresses them; an absent state counts like an open one.
TEST_F(RedDots, TreasureStateZeroGivesFalseWhateverTheListsSay) {
    auto& fabao = FabaoModel::instance();
    fabao.setFabaoInfoData(std::vector<FabaoModel::FabaoInfo>{{1, 1, 0, 1}});
    fabao.setActiveData(std::map<int, FabaoModel::ActiveRecord>{{1, {1, 0, 0, 1, 0}}});
    fabao.setOpenState(0);
    EXPECT_FALSE(model().solveFabao());
    EXPECT_EQ(stored(MenuSysNames::fabaoWin), false);
    fabao.setOpenState(std::nullopt);
    EXPECT_TRUE(model().solveFabao()) << "a state not received yet does not stop it";
    fabao.setOpenState(1);
    EXPECT_TRUE(model().solveFabao());
}

// Two routes light the dot. Activation needs a grade flagged as ready and not yet active, or the
// activation item in the bag for a treasure gained by item. Training needs an active grade, its
// material in the bag and a star row left to reach.
TEST_F(RedDots, TreasureRecordsLightByActivationOrByATrainingOfAnActiveOne) {
    // The shipped table: treasure 1 is gained by level and trains with item
    // 38001 up to stage 3 star 4; treasure 3 is activated by item 60000.
    auto& fabao = FabaoModel::instance();
    fabao.setOpenState(1);
    EXPECT_FALSE(model().solveFabao()) << "no lists";
    using Record = FabaoModel::ActiveRecord;
    // One row of the table: the activation record, the training record, the bag, and the expected
    // dot.
    struct Case {
        Record record;
        FabaoModel::FabaoInfo info;  // the record at position 1
        // How many of item 38001, the training material, the bag holds.
        int material;
        // How many of item 60000, which activates treasure 3, the bag holds.
        int token;
        bool on;
        const char* what;
    };
    // Neighbouring rows mostly differ in the one condition under test. In the last-star row the
    // treasure is active and nine materials are held, but its record ends in 4, 3, which is star 4
    // of stage 3, so nothing is left to train.
    for (const Case& c : {Case{{1, 0, 0, 1, 0}, {1, 0, 0, 0}, 0, 0, true, "the low grade can be activated"},
                          Case{{1, 1, 0, 1, 0}, {1, 1, 0, 1}, 0, 5, false, "already activated"},
                          Case{{3, 0, 0, 0, 0}, {1, 0, 0, 0}, 0, 1, true, "its activation item is in the bag"},
                          Case{{1, 0, 0, 0, 0}, {1, 0, 0, 0}, 0, 1, false, "an item in the bag, gained by level"},
                          Case{{1, 0, 1, 0, 0}, {1, 1, 0, 1}, 1, 0, true, "high grade active and trainable"},
                          Case{{1, 1, 0, 0, 0}, {1, 1, 0, 1}, 0, 0, false, "active, no material"},
                          Case{{1, 1, 0, 0, 0}, {1, 1, 4, 3}, 9, 0, false, "at the last star row"},
                          Case{{0, 0, 0, 0, 0}, {1, 1, 0, 1}, 9, 0, false, "not active: no training test"},
                          Case{{4, 1, 0, 0, 0}, {1, 1, 0, 1}, 9, 0, false, "an index without a treasure"}}) {
        SCOPED_TRACE(c.what);
        // Both counts are set on each pass, zeros included, so the bag of one row does not leak
        // into the next.
        testsupport::holdItems(38001, c.material);
        testsupport::holdItems(60000, c.token);
        fabao.setFabaoInfoData(std::vector<FabaoModel::FabaoInfo>{c.info});
        // The map key has to match the index inside the record, so it is taken from there.
        fabao.setActiveData(std::map<int, Record>{{c.record.index, c.record}});
        EXPECT_EQ(model().solveFabao(), c.on);
        EXPECT_EQ(stored(MenuSysNames::fabaoWin), c.on);
    }
}

// Each source is tried while the others are off, so a true can be put down to that source. The
// order matters, because money, job, boxes and countdown carry over from step to step.
TEST_F(RedDots, TheSectDotComesFromApplicationsBuildingsBoxesGatheringAndFruit) {
    auto h = hero(50);
    auto& guild = GuildModel::instance();
    // Replaces the member list with the hero alone. The entry carries the hero's own id, which
    // ties the job to the player.
    const auto asJob = [&](int job) {
        MemberStruct me;
        me.memberId = h->getID();
        me.job = job;
        guild.setMemberListData({me});
    };
    guild.setApplyListData({ApplyListStruct{}});
    model().solveGuild();
    EXPECT_EQ(stored(MenuSysNames::guildWin), false) << "no sect";

    // The application from the first step is still listed, so belonging to a sect is the only
    // thing that turns false into true.
    guild.setState(77);
    model().solveGuild();
    EXPECT_EQ(stored(MenuSysNames::guildWin), true) << "an application waits";
    guild.setApplyListData({});
    model().solveGuild();
    EXPECT_EQ(stored(MenuSysNames::guildWin), false);

    // An elder: only the box counts. The main hall's next level costs 5000.
    asJob(3);
    // 10000 would pay for the main hall's 5000, yet the check below stays false, which shows that
    // an elder's job does not open the building test.
    guild.setGuildMoney(10000);
    guild.setBuildingLevels(1, 1, 1);
    EXPECT_FALSE(model().checkGuildBuilding());
    guild.setBoxLeftNum(0);
    // Clears the countdown first, so the number of boxes alone decides the next two checks.
    guild.startExchangeTimer(0, 0, 0);
    EXPECT_FALSE(model().checkGuildBuilding()) << "no boxes left";
    guild.setBoxLeftNum(2);
    EXPECT_TRUE(model().checkGuildBuilding());
    guild.startExchangeTimer(0, 5, 2);
    EXPECT_FALSE(model().checkGuildBuilding()) << "the countdown still runs";

    // A vice leader: the first building that can be raised.
    asJob(4);
    // The box countdown started above is still running, so a true from here on comes from a
    // building. The main hall is at level 1 and 10000 covers its 5000.
    EXPECT_TRUE(model().checkGuildOneBuild(1));
    EXPECT_FALSE(model().checkGuildOneBuild(2)) << "a pavilion may not pass the main hall";
    // With the main hall at 10 it can rise no further, while pavilion 2 at level 1 now has room
    // below it.
    guild.setBuildingLevels(10, 1, 1);
    EXPECT_FALSE(model().checkGuildOneBuild(1)) << "at its highest level";
    EXPECT_TRUE(model().checkGuildOneBuild(2));
    // Buildings 2 and 3 have room to rise, so lack of money is what turns the whole check off.
    guild.setGuildMoney(5);
    EXPECT_FALSE(model().checkGuildBuilding()) << "the money does not cover it";

    // Applications are empty and the building check is false, so this flag lights the dot by
    // itself; the fruit flag is then tried in the same way.
    XianZongModel::instance().setRedPoint(true);
    model().solveGuild();
    EXPECT_EQ(stored(MenuSysNames::guildWin), true);
    XianZongModel::instance().setRedPoint(false);
    DifferentFruitModel::instance().setIsCanTrainFlag(1);
    model().solveGuild();
    EXPECT_EQ(stored(MenuSysNames::guildWin), true);
    // resetCalculatorInputs() does not cover GuildModel, so the test clears it here.
    guild.fini();
}

// Switches the sources on one at a time and off again before the next, so each must be able to
// light the role key alone. A new source for checkRoleWinRed() needs its own switch in this list.
TEST_F(RedDots, TheCharacterDotIsOnWhenAnyOfItsNineModelsSaysSo) {
    const std::vector<std::function<void(bool)>> sources = {
        [](bool on) { ChenghaoModel::instance().setNotice(on); },
        [](bool on) { zhuanshengmodel::instance().needRed = on; },
        [](bool on) { MarryModel::instance().setJinHuaRedPointFlag(on); },
        // A head icon that can be activated.
        [this](bool on) { deliver(26, 129, on ? testsupport::Body().u16(1).i32(2).i32(2) : testsupport::Body().u16(0)); },
        // Only the shield's flag: either twin's counts.
        [](bool on) { HunRenLingDunModel::instance().SetLingDunHasRedPoint(on); },
        // A transformation to activate: the feature open (bit 22 of the high word) and its material in the bag.
        [this](bool on) {
            hero(1, 0, on ? 1u << (SystemIDS::siShenBian - 32) : 0u);
            testsupport::holdItems(50220, on ? 1 : 0);
        },
        [](bool on) { ClothesModel::instance().setRedPoint(on); },
        // A chaos card to activate: the feature open at 145 and its item in the bag.
        [this](bool on) {
            hero(on ? 145 : 1);
            testsupport::holdItems(50074, on ? 1 : 0);
        },
        // The glove to equip: its item in the bag.
        [](bool on) { testsupport::holdItems(50200, on ? 1 : 0); },
    };
    // Baseline with no source on; without it a dot lit from the start would satisfy the loop.
    model().checkRoleWinRed();
    EXPECT_EQ(stored(MenuSysNames::roleWin), false);
    for (std::size_t i = 0; i < sources.size(); ++i) {
        // Prints the position in the list on failure, since the lambdas have no names.
        SCOPED_TRACE(i);
        sources[i](true);
        model().checkRoleWinRed();
        EXPECT_EQ(stored(MenuSysNames::roleWin), true);
        sources[i](false);
    }
    // The bring-up key is fed by two models; the first is held off so that the second must light
    // it.
    BringUpModel::instance().setRedPoint(false);
    ZhouYinModel::instance().setRedPoint(true);
    model().checkBringUpWinRed();
    EXPECT_EQ(stored(MenuSysNames::bringUpWin), true);
    ZhouYinModel::instance().setRedPoint(false);
    model().checkBringUpWinRed();
    EXPECT_EQ(stored(MenuSysNames::bringUpWin), false);
}

// solveXianjie() has three outcomes: false when the feature is closed or a need is not met, true
// when the needs are met, and nullopt while data is missing. The first two are stored; nullopt
// leaves the stored value as it was.
TEST_F(RedDots, TheImmortalRankDotNeedsItsDataAndStopsAtTheLastStepRow) {
    auto h = hero(30);
    MenuItemWin::setSysNoticeState(MenuSysNames::xianjieWin, true);
    EXPECT_EQ(MenuItemWin::solveXianjie(), false) << "feature closed";
    EXPECT_EQ(stored(MenuSysNames::xianjieWin), false);

    h = hero(30, bit(SystemIDS::siXianJie));
    // Three step rows of two stars.
    XianjieConfig::setStars({{{10, 100}, {20, 200}}, {{30, 300}, {40, 400}}, {{50, 500}, {60, 600}}});
    MenuItemWin::setSysNoticeState(MenuSysNames::xianjieWin, true);
    EXPECT_FALSE(MenuItemWin::solveXianjie().has_value()) << "no step or star yet";
    // Data holds the step, then the star; each may be absent, and an absent star is not the same
    // as star 0.
    XianjieModel::instance().setData(XianjieModel::Data{1, std::nullopt});
    EXPECT_FALSE(MenuItemWin::solveXianjie().has_value()) << "no star";
    XianjieModel::instance().setData(XianjieModel::Data{1, 0});
    EXPECT_FALSE(MenuItemWin::solveXianjie().has_value()) << "no training points yet";
    EXPECT_EQ(stored(MenuSysNames::xianjieWin), true) << "left unchanged";

    // Step 1 is row 2; its star 1 wants level 30 and 300 points.
    h->purse().setLiLian(299);
    EXPECT_EQ(MenuItemWin::solveXianjie(), false);
    h->purse().setLiLian(300);
    EXPECT_EQ(MenuItemWin::solveXianjie(), true);
    h->setLevel(29);
    EXPECT_EQ(MenuItemWin::solveXianjie(), false);

    // Level and points exceed every pair in the table, so the false below comes from step 2 being
    // the last row, not from an unmet need.
    h->setLevel(99);
    h->purse().setLiLian(9999);
    XianjieModel::instance().setData(XianjieModel::Data{2, 0});
    EXPECT_EQ(MenuItemWin::solveXianjie(), false) << "the last step row";
    EXPECT_EQ(stored(MenuSysNames::xianjieWin), false);
}

// The calculator ORs its groups: bless, pills, spirit taming and shenluo. Each is switched off or
// bypassed before the next is tried, so that each true has a single cause.
TEST_F(RedDots, TheAdvancementDotAsksItsGroupsAndSkipsTheBlessOnceOpened) {
    auto& mount = MountModel::instance();
    model().solveUpstepWin();
    EXPECT_EQ(stored(MenuSysNames::upStepWin), false);

    mount.getSysModel()[2].bless = true;
    model().solveUpstepWin();
    EXPECT_EQ(stored(MenuSysNames::upStepWin), true);
    // Stays set for the rest of the test, so the bless flag still on at index 2 cannot light the
    // later checks.
    mount.setHasOpen(true);
    model().solveUpstepWin();
    EXPECT_EQ(stored(MenuSysNames::upStepWin), false) << "the bless test is skipped";

    // Pills: either pill id with its kind.
    auto& config = mount.getSysConfig()[3];
    config.xiandanItemId = 501;
    config.lingdanItemId = 502;
    // Id and kind must match as a pair: 502 is configured as the second pill, so kind 1 is refused
    // and kind 2 accepted.
    mount.getSysModel()[3].openPills = {{502, 1}};
    EXPECT_FALSE(model().solveDan(4)) << "the second pill is kind 2";
    mount.getSysModel()[3].openPills = {{502, 2}};
    EXPECT_TRUE(model().solveDan(4));
    model().solveUpstepWin();
    EXPECT_EQ(stored(MenuSysNames::upStepWin), true);
    mount.getSysModel()[3].openPills.clear();

    YuLingModel::instance().setRedPoint(true);
    model().solveUpstepWin();
    EXPECT_EQ(stored(MenuSysNames::upStepWin), true) << "spirit taming";
    YuLingModel::instance().setRedPoint(false);
    ShenLuoModel::instance().setRedData(6, 1);
    model().solveUpstepWin();
    EXPECT_EQ(stored(MenuSysNames::upStepWin), true) << "shenluo";
}

// The current skill level is the index of the next book. Level 0 wants one 7001 at stage 1, level
// 1 wants three 7002 at stage 4, and level 2 has no book left in the table.
TEST_F(RedDots, TheSkillBookTestWantsTheNextBookTheStageAndTheBag) {
    auto& mount = MountModel::instance();
    auto& config = mount.getSysConfig()[0];
    auto& state = mount.getSysModel()[0];
    config.skillItems = {{7001, 1}, {7002, 3}};
    config.skillNeedStages = {1, 4};
    EXPECT_FALSE(model().solveSkill(1)) << "a closed line";
    state.stage = 4;
    EXPECT_FALSE(model().solveSkill(1)) << "no book in the bag";
    testsupport::holdItems(7001, 1);
    EXPECT_TRUE(model().solveSkill(1)) << "an empty skill list is level 0";
    // Level 1 moves the need on to 7002, so the 7001 still in the bag no longer helps.
    state.skills = {{1}};
    EXPECT_FALSE(model().solveSkill(1));
    testsupport::holdItems(7002, 3);
    EXPECT_TRUE(model().solveSkill(1));
    // The three 7002 are still held; stage 3 against the required 4 is the only thing missing.
    state.stage = 3;
    EXPECT_FALSE(model().solveSkill(1)) << "below the stage the book needs";
    // Stage 9 and the books held would satisfy both rows, which leaves the skill level as the only
    // reason for false.
    state.stage = 9;
    state.skills = {{2}};
    EXPECT_FALSE(model().solveSkill(1)) << "at the highest skill level";
}

}  // namespace
