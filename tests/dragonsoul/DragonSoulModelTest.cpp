// The dragon-soul model: the shipped table's lookups, the hero's and another
// player's part lists as the loopback peer sends them, suit counts and skill
// levels, attribute sums with the worn pieces' base attributes, the rune
// rows, the requests byte for byte, malformed lists, and the red dot.
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/main/view/MenuItemWin.h"
#include "gamecore/systems/role/view/RoleWinView.h"
#include "tests/dragonsoul/DragonSoulTest.h"
#include "tests/support/BagItems.h"

namespace dragonsoultest {
namespace {

using Model = DragonSoulModel;

// Sends part lists over the loopback connection and reads back what the model makes of them
// together with the shipped table, the worn pieces and the bag. The hero's list and the viewed
// player's list are kept apart, and each new one replaces the last of its kind. Positions in a
// list count from 0, while table slots count from 1, so position 0 is slot 1, the weapon. The
// red-dot tests add three windows whose dots are set when the hero's list arrives or when the
// check is called directly.
TEST_F(DragonSoulTest, TheTableHasTenPartsFivePerKindAndAnswersEveryLookup) {
    EXPECT_EQ(model().getAttackSkillId(), 280);
    EXPECT_NE(model().getDefenceSkillId(), 0);
    int attack = 0;
    for (int slot = 1; slot <= 10; ++slot) {
        ASSERT_NE(model().getPart(slot), nullptr) << slot;
        // The comparison counts as 1 or 0, so the sum is the number of attack parts.
        attack += model().getPart(slot)->buweiType == Model::kAttackKind;
        EXPECT_GT(model().getMaxLevel(slot), 0);
        // Levels run from 1 to the maximum without a gap; level 0 has no row, as the checks on
        // missing rows show.
        for (int level = 1; level <= model().getMaxLevel(slot); ++level) {
            EXPECT_NE(model().getPartLevelConf(slot, level), nullptr) << slot << "/" << level;
        }
    }
    EXPECT_EQ(attack, 5);
    for (int pos : kAttackPositions) EXPECT_EQ(model().getPart(pos + 1)->buweiType, Model::kAttackKind) << pos;

    // The weapon part: attack, critical rate as a fraction, dragon-soul damage.
    EXPECT_EQ(model().getMaxLevel(1), 7);
    ASSERT_NE(model().getCurPosLevelAttr(1, 5, 7), nullptr);
    // The arguments are slot, attribute type and level: type 5 of the weapon at level 7.
    EXPECT_EQ(model().getCurPosLevelAttr(1, 5, 7)->minValue, 450000);
    // Type 75 is held as a fraction, so 0.07 stands for 7 percent.
    EXPECT_DOUBLE_EQ(model().getCurPosLevelAttr(1, 75, 3)->maxValue, 0.07);
    EXPECT_EQ(model().getAttrName(79), "龙魂伤害");
    EXPECT_EQ(model().getIsPerent(75), 2);
    EXPECT_EQ(model().getIsPerent(5), 0);

    // Missing parts, rows and types give none.
    EXPECT_EQ(model().getPartLevelConf(1, 0), nullptr);
    EXPECT_EQ(model().getPartLevelConf(1, 8), nullptr);
    EXPECT_EQ(model().getPartLevelConf(11, 1), nullptr);
    EXPECT_EQ(model().getCurPosLevelAttr(1, 5, 8), nullptr);
    EXPECT_EQ(model().getCurPosLevelAttr(1, 7, 1), nullptr) << "the weapon has no defence";
    EXPECT_EQ(model().getCurPosAttri(0), nullptr);
    EXPECT_EQ(model().getMaxLevel(11), 0);
    EXPECT_EQ(model().getIsPerent(3), -1);
    EXPECT_FALSE(model().getAttrName(3));

    const auto runes = model().getAllPosyData();
    ASSERT_FALSE(runes.empty());
    // Strictly rising item ids also rule out the same rune appearing twice.
    for (std::size_t i = 1; i < runes.size(); ++i) EXPECT_LT(runes[i - 1]->itemId, runes[i]->itemId);
}

TEST_F(DragonSoulTest, TheHeroListIsKeptInArrivalOrderWithItsSuitLevels) {
    // Before any list arrives the getters give nothing at all, which differs from an empty list;
    // only the skill level falls back to 1.
    EXPECT_FALSE(model().getEquiTab());
    EXPECT_FALSE(model().getAttackSkillNum());
    EXPECT_EQ(model().getSkillLevel(1), 1) << "no list yet";
    EXPECT_FALSE(model().posIsActive(0));

    sendHero(3, 2, {{0, 2, {{5, 2500000}, {75, 6}}}, {1, 0, {}}});
    ASSERT_TRUE(model().getEquiTab());
    EXPECT_EQ(*model().getEquiTab(), (Model::PartList{{0, 2, {{5, 2500000}, {75, 6}}}, {1, 0, {}}}));
    EXPECT_EQ(model().getSkillAttackLev(), 3);
    EXPECT_EQ(model().getSkillDefenceLev(), 2);
    EXPECT_TRUE(model().posIsActive(0));
    EXPECT_FALSE(model().posIsActive(1)) << "no attributes";
    EXPECT_FALSE(model().posIsActive(5)) << "no entry";
    // The entry is asked for by slot, counted from 1: slot 2 gives position 1, and slot 3 lies
    // beyond the two parts sent.
    EXPECT_EQ(Model::entry(model().getEquiTab(), 2)->pos, 1);
    EXPECT_EQ(Model::entry(model().getEquiTab(), 3), nullptr);

    // N = 0 empties the list: counts and sums are none again.
    sendHero(0, 0, {});
    // The list now exists but holds nothing. Counts and sums are then absent, not zero, so a
    // caller has to test them before use.
    ASSERT_TRUE(model().getEquiTab());
    EXPECT_TRUE(model().getEquiTab()->empty());
    EXPECT_FALSE(model().getAttackSkillNum());
    EXPECT_FALSE(model().getDefenceSkillNum());
    EXPECT_FALSE(model().getAllAttrsVal(model().getEquiTab(), true));
    EXPECT_EQ(model().getSkillLevel(1), 1);
}

TEST_F(DragonSoulTest, FiveActivatedPartsOfAKindMakeItsSuitFourDoNot) {
    // The levels are given by position, and a position left out counts as not activated.
    struct Case {
        std::vector<int> levels;  // by position
        int attack;
        int defence;
        int attackSkillLevel;
    };
    // Attack positions 0, 4, 5, 6, 7.
    for (const Case& c : {
             Case{{1, 0, 0, 0, 1, 1, 1, 1}, 5, 0, 1},
             Case{{1, 0, 0, 0, 1, 1, 1, 0}, 4, 0, 0},
             Case{{3, 1, 1, 1, 0, 5, 2, 4, 1, 1}, 4, 5, 0},
             Case{{}, 0, 0, 0},
             Case{{7, 7, 7, 7, 7, 7, 7, 7, 7, 7}, 5, 5, 7},
         }) {
        // The suit levels sent here, 4 and 6, match none of the expected skill levels, which shows
        // that those are worked out from the parts.
        sendHero(4, 6, tenParts(c.levels));
        EXPECT_EQ(model().getAttackSkillNum(), c.attack);
        EXPECT_EQ(model().getDefenceSkillNum(), c.defence);
        EXPECT_EQ(model().getSkillLevel(1), c.attackSkillLevel);
    }
    // A position without a part record is counted in no kind.
    sendHero(0, 0, {{12, 3, {{5, 1}}}, {0, 2, {{5, 1}}}});
    EXPECT_EQ(model().getAttackSkillNum(), 1);
    EXPECT_EQ(model().getDefenceSkillNum(), 0);
    EXPECT_EQ(model().getSkillLevel(0), 1) << "no defence part in the list";
}

TEST_F(DragonSoulTest, SumsAddTheAttributesAndTheRateOfTheWornPiecesBaseAttributes) {
    // The weapon at level 2 (rate 20) and the clothes at level 1 (rate 10)
    // with nothing worn there; an unactivated ring with a stray value.
    const std::vector<WirePart> parts = {{0, 2, {{5, 2500000}, {75, 6}}}, {1, 1, {{7, 625000}}}, {5, 0, {{5, 1}}}};
    sendHero(0, 0, parts);
    auto sums = model().getAllAttrsVal(model().getEquiTab(), true);
    ASSERT_TRUE(sums);
    // Parts add up by type whatever their level: 2500000 from the weapon and 1 from the ring at
    // level 0 make 2500001.
    EXPECT_EQ(*sums, (Model::Sums{{5, 2500001}, {75, 6}, {7, 625000}})) << "nothing worn: only the dragon-soul values";

    wear(kWeapon);  // attack 180, type 13 5
    // The sums are a result of their own, so they are asked for again after the weapon is put on.
    sums = model().getAllAttrsVal(model().getEquiTab(), true);
    // The weapon part's rate of 20 multiplies the sword's base attributes: 180 * 20 = 3600 more
    // attack and 5 * 20 = 100 of type 13. The clothes part's rate finds no worn piece and adds
    // nothing.
    EXPECT_EQ(*sums, (Model::Sums{{5, 2500001 + 180 * 20}, {75, 6}, {7, 625000}, {13, 5 * 20}}));

    // Counted as another player's list, the hero's pieces play no part.
    EXPECT_EQ(*model().getAllAttrsVal(model().getEquiTab(), false), (Model::Sums{{5, 2500001}, {75, 6}, {7, 625000}}));
}

TEST_F(DragonSoulTest, AnotherPlayersListIsKeptApartAndReplacedWhole) {
    sendHero(2, 2, tenParts({1, 1}));
    // The viewed player's attack positions 0, 4, 5, 6 and 7 are all at 3, which makes a full suit
    // of level 3. The hero's list has a single attack part, so a mix-up of the two lists would
    // show in the counts.
    sendOther(5, 6, tenParts({3, 0, 0, 0, 3, 3, 3, 3}));
    ASSERT_TRUE(model().getOtherEquiTab());
    EXPECT_EQ(model().getOtherEquiTab()->size(), 10u);
    EXPECT_EQ(model().getOthSkillAttackLev(), 5);
    EXPECT_EQ(model().getOthSkillDefenceLev(), 6);
    EXPECT_EQ(model().getOtherAttackSkillNum(), 5);
    EXPECT_EQ(model().getOtherSkillLevel(1), 3);
    EXPECT_EQ(model().getAttackSkillNum(), 1) << "the hero's list is untouched";

    // One part after ten: anything left of the first player would show in the size or in the
    // attack count. Position 2 is a defence part.
    sendOther(1, 0, {{2, 4, {{7, 9}}}});
    ASSERT_EQ(model().getOtherEquiTab()->size(), 1u) << "the second player replaces the first";
    EXPECT_EQ(model().getOtherEquiTab()->front(), (Model::Part{2, 4, {{7, 9}}}));
    EXPECT_EQ(model().getOtherAttackSkillNum(), 0);
    EXPECT_EQ(model().getOtherDefenceSkillNum(), 1);

    // Their worn pieces come from the viewed player's record.
    OtherRoleModel::PlayerData record;
    record.id = 77;
    auto sword = std::make_shared<UserItem>();
    sword->itemId = kWeapon;
    record.EquitData.push_back(sword);
    OtherRoleModel::instance().setOtherPlayerData(record);
    sendOther(0, 0, {{0, 1, {{5, 10}}}});
    // Level 1 has a rate of 10, so the sword adds 180 * 10 = 1800 attack and 5 * 10 = 50 of type
    // 13.
    EXPECT_EQ(*model().getAllAttrsVal(model().getOtherEquiTab(), false), (Model::Sums{{5, 10 + 1800}, {13, 50}}));
    // The flag chooses whose worn pieces are counted, not whose list: the same list gives only its
    // own value once the hero's empty slots are used.
    EXPECT_EQ(*model().getAllAttrsVal(model().getOtherEquiTab(), true), (Model::Sums{{5, 10}}))
        << "the hero wears nothing";
}

TEST_F(DragonSoulTest, AListThatCannotBeReadWholeChangesNothing) {
    sendHero(2, 3, tenParts({1}));
    // A copy, not a reference, as the comparison needs the list as it was before the bad messages.
    const auto before = *model().getEquiTab();
    forget();
    // Each body begins with a readable suit level of 9. A reader that stored values before the
    // whole list was checked would leave that 9 behind and fail the checks below.
    for (const auto& body : {
             std::vector<std::uint8_t>(
                 Body().i32(9).i32(9).u8(3).u8(0).i32(1).u8(0)),  // three parts announced, one sent
             std::vector<std::uint8_t>(Body().i32(9).i32(9).u8(1).u8(0).i32(1).u8(4).u8(5).i32(1)),  // attributes short
             std::vector<std::uint8_t>(Body().i32(9)),
         }) {
        // The same bytes go in as the hero's list and as another player's, since both must be
        // turned down whole.
        deliver(7, 45, body);
        deliver(7, 47, body);
        EXPECT_EQ(*model().getEquiTab(), before);
        EXPECT_EQ(model().getSkillAttackLev(), 2);
        EXPECT_FALSE(model().getOtherEquiTab());
    }
    // Three bodies sent under two message numbers make six refusals, each with a banner at least.
    EXPECT_GE(errorBanners(7), 6u);
    // A (7, 46) from the server changes nothing either.
    deliver(7, 46, Body().u8(0).i32(1));
    EXPECT_EQ(*model().getEquiTab(), before);
}

TEST_F(DragonSoulTest, TheRequestsGoOutByteForByte) {
    forget();
    model().requestDragonSoulData();
    model().reqActivateOrUp(9, 0);
    model().reqActivateOrUp(3, kRune);
    model().reqOtherDragonSoulData(123456);
    // The frames have to travel through the connection first, so the test waits until all four
    // have arrived before comparing them.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sent7().size() >= 4; }));
    // An activation carries the position in one byte and an item id in four, 0 when no item goes
    // with it. Frames arrive in the order of the calls.
    EXPECT_EQ(
        sent7(),
        (std::vector<SentFrame>{
            {7, 45, {}}, {7, 46, Body().u8(9).i32(0)}, {7, 46, Body().u8(3).i32(kRune)}, {7, 47, Body().i32(123456)}}));
}

TEST_F(DragonSoulTest, TheRuneRowFollowsTheNextLevelCappedAtTheRuneRows) {
    const auto& rows = model().getAllPosyData().front()->hfLevelConf;
    // Current levels 0, 2 and 40 ask for rows 1, 3 and 41; the last is beyond the table and is
    // held at the highest row.
    sendHero(0, 0, {{0, 0, {}}, {1, 2, {{7, 1}}}, {2, 40, {{7, 1}}}});
    const auto* first = model().getPosyDataByLevel(kRune, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->level, 1);
    EXPECT_EQ(model().getPosyDataByLevel(kRune, 2)->level, 3);
    EXPECT_EQ(model().getPosyDataByLevel(kRune, 3)->level, static_cast<int>(rows.size())) << "capped";
    EXPECT_EQ(model().getPosyDataByLevel(kRune, 4), nullptr) << "no entry";
    // The slot has an entry here, so it is the item id alone that makes the lookup fail.
    EXPECT_EQ(model().getPosyDataByLevel(kAttackMaterial, 1), nullptr) << "not a rune";
}

TEST_F(DragonSoulTest, BodyRefiningNamesComeFromTheOutsideList) {
    EXPECT_EQ(model().getLianTiNameByLevel(2), "灵体二重");
    // An unknown level gives an empty name, so the caller needs no check for a missing one.
    EXPECT_EQ(model().getLianTiNameByLevel(99), "");
}

// Adds the three windows that carry the dots, plus a button of the test's own that is handed to
// the check as a fourth place for the dot.
class DragonSoulRedDot : public DragonSoulTest {
protected:
    void SetUp() override {
        DragonSoulTest::SetUp();
        hud = dotWindow(MainPanel::kWindowName, {"userHead"});
        menu = dotWindow(MenuItemWin::kWindowName, {"roleBtn"});
        role = dotWindow(RoleWinView::kWindowName, {"btn_dragonSoul"});
        ASSERT_TRUE(hud && menu && role);
        given = engine::Button::create();
    }
    bool dot(const std::shared_ptr<GUIWindow>& w, const char* name) const {
        return w->seekWidgetByName(name)->getNoticeVisibleState();
    }
    // Puts all four dots into one known state, so that a test can tell a dot that was set from one
    // that was left alone.
    void allDots(bool on) {
        hud->seekWidgetByName("userHead")->setNoticeVisibleState(on);
        menu->seekWidgetByName("roleBtn")->setNoticeVisibleState(on);
        role->seekWidgetByName("btn_dragonSoul")->setNoticeVisibleState(on);
        given->setNoticeVisibleState(on);
    }
    std::shared_ptr<GUIWindow> hud, menu, role;
    std::shared_ptr<engine::Button> given;
};

TEST_F(DragonSoulRedDot, AQualifyingPartLightsFourDotsAndNoneSwitchesOffOnlyTheRoleWindows) {
    heroLevel(kOpenLevel);
    LianTiModel::instance().setVein(3);
    testsupport::holdItems(kAttackMaterial, 1);
    allDots(false);
    // No part is activated, so the weapon aims at row 1, and a single material in the bag is
    // enough.
    sendHero(0, 0, tenParts({}));  // row 1 of the weapon: one attack material, body refining 0
    EXPECT_TRUE(dot(role, "btn_dragonSoul")) << "the list's arrival decides the dot";
    model().setRedPiontInfo(given.get());
    EXPECT_TRUE(dot(hud, "userHead"));
    EXPECT_TRUE(dot(menu, "roleBtn"));
    EXPECT_TRUE(dot(role, "btn_dragonSoul"));
    EXPECT_TRUE(given->getNoticeVisibleState());

    // With the material gone no part qualifies. The check then clears only the role window's dot;
    // the other three keep their state, so whoever relies on them must clear them elsewhere.
    testsupport::holdItems(kAttackMaterial, 0);
    model().setRedPiontInfo(given.get());
    EXPECT_TRUE(dot(hud, "userHead")) << "left as it was";
    EXPECT_TRUE(dot(menu, "roleBtn"));
    EXPECT_TRUE(given->getNoticeVisibleState());
    EXPECT_FALSE(dot(role, "btn_dragonSoul"));
}

TEST_F(DragonSoulRedDot, WhetherAPartQualifies) {
    heroLevel(kOpenLevel);
    struct Case {
        const char* what;
        std::vector<WirePart> parts;
        int material;
        int count;
        // Having no value means the level is not known yet, which is different from a known level
        // of 0: the first allows no activation, the second does.
        std::optional<int> vein;
        bool red;
    };
    // The weapon's row L needs L attack materials and body refining L - 1.
    for (const Case& c : {
             Case{"activation with the material", tenParts({}), kAttackMaterial, 1, 0, true},
             Case{"activation without the body-refining level known", tenParts({}), kAttackMaterial, 1, std::nullopt,
                  false},
             Case{"a breakthrough with too few", tenParts({2}), kAttackMaterial, 2, 6, false},
             Case{"a breakthrough with enough", tenParts({2}), kAttackMaterial, 3, 6, true},
             Case{"a breakthrough below the body-refining level", tenParts({2}), kAttackMaterial, 3, 1, false},
             Case{"every part at the top", tenParts({7, 7, 7, 7, 7, 7, 7, 7, 7, 7}), kAttackMaterial, 99, 9, false},
         }) {
        // Empties the bag, so that materials held for an earlier case cannot light the dot.
        ItemModel::instance().clear();
        // Every other part asks for a material the bag lacks.
        auto parts = c.parts;
        // Starts behind the weapon at index 0 and lifts the parts still at level 0 to 7, so that
        // the weapon alone decides the result.
        for (std::size_t i = 1; i < parts.size(); ++i) {
            if (parts[i].level == 0) parts[i].level = 7, parts[i].atts = {{5, 1}};
        }
        testsupport::holdItems(c.material, c.count);
        LianTiModel::instance().setVein(c.vein);
        // Starts from the opposite of the expected state, so a check that did nothing would fail
        // in every case.
        allDots(!c.red);
        sendHero(0, 0, parts);
        EXPECT_EQ(dot(role, "btn_dragonSoul"), c.red) << c.what;
    }
}

TEST_F(DragonSoulRedDot, BelowTheOpenLevelOrWithoutAHeroNoDotChanges) {
    LianTiModel::instance().setVein(3);
    testsupport::holdItems(kAttackMaterial, 5);
    allDots(false);
    // Materials and body refining would do for an activation; the missing hero is all that keeps
    // the dots dark.
    sendHero(0, 0, tenParts({}));  // no hero yet
    EXPECT_FALSE(dot(role, "btn_dragonSoul"));
    EXPECT_FALSE(dot(menu, "roleBtn"));
    // One level short of opening tests the edge of the condition.
    heroLevel(kOpenLevel - 1);
    model().setRedPiontInfo(given.get());
    EXPECT_FALSE(dot(hud, "userHead"));
    EXPECT_FALSE(dot(role, "btn_dragonSoul"));
    EXPECT_FALSE(given->getNoticeVisibleState());

    // Dots lit and the bag empty: without the level condition the role window's dot would be
    // switched off here, so its staying on shows that the check stops before touching any dot.
    allDots(true);
    testsupport::holdItems(kAttackMaterial, 0);
    model().setRedPiontInfo(given.get());
    EXPECT_TRUE(dot(role, "btn_dragonSoul")) << "nothing switched off either";
}

}  // namespace
}  // namespace dragonsoultest
