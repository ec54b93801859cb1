// The equipment tooltip "equipTips" over its shipped layout: the header, the
// comparison with the worn piece, the gem holes, the column of sections, the
// worn tag, the buttons and what a click does to the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/ReadableColour.h"
#include "common/ui/WindowNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Helper.h"
#include "gamecore/systems/role/model/OtherRoleModel.h"
#include "gamecore/systems/tips/view/EquipTips.h"
#include "gamecore/systems/tips/view/TipsText.h"
#include "outside/zhuanshengmodel.h"
#include "tests/equiptips/EquipTipsFixture.h"
#include "tests/support/ScreenBox.h"
#include "tests/support/StandInWindows.h"

namespace {

using equiptipstest::kClothes;
using equiptipstest::kWeapon;
using Strings = std::vector<std::string>;

// Adds the opening steps these cases share to the fixture. A case that opens the tip several times
// hides it between openings, so that what it reads belongs to the opening it has just made.
class EquipTipsWin : public equiptipstest::EquipTipsTest {
protected:
    // Shows the window and fills it in one go, as a tip opened from the bag. The record already
    // names the item, so no item id is passed. Gives null if the window cannot be shown, which is
    // why callers assert on the result before reading from it.
    std::shared_ptr<EquipTips> open(const std::shared_ptr<UserItem>& item,
                                    const std::vector<TipsComparable::Attr>& worn = {}) {
        auto win = UIManager::instance().showWindowAs<EquipTips>(EquipTips::kWindowName);
        if (!win) return nullptr;
        // The worn list goes in before setData: the cases read the rows straight after setData, so
        // the comparison has to be known by then. An empty list leaves the call out altogether,
        // which is the state of a tip with nothing to compare against.
        if (!worn.empty()) win->setWearEquipAttrs(worn);
        win->setData(item, 1, std::nullopt, TipsStatus::BagWin);
        return win;
    }
    static std::string arrow(const EquipTips& win, int row) {
        auto com = win.sectionText("Panel_baseattr", "text_attr_com" + std::to_string(row));
        auto image = com ? com->getChildByName<engine::ImageView>("Image_1") : nullptr;
        return image ? image->getRenderFile() : "<none>";
    }
};

// One opening with strengthen level 7 and no flag set, read from the top of the tip down to the
// first attribute row.
TEST_F(EquipTipsWin, HeaderShowsQualityNameLevelPartStageAndPrice) {
    auto item = piece(kWeapon);
    item->strong = 7;
    auto win = open(item);
    ASSERT_TRUE(win);
    EXPECT_EQ(str(win->text("text_name")), "传说·天罡剑");
    EXPECT_EQ(str(win->text("text_level")), "210级");
    EXPECT_EQ(str(win->text("text_position")), "武器:");
    EXPECT_EQ(str(win->text("text_dengjie")), "10阶") << "level 210 is stage 10";
    EXPECT_EQ(str(win->text("text_sale")), "1600");
    // The record is at level 7 here, so the line is missing because the flag was not set and not
    // because there is nothing to report.
    EXPECT_FALSE(shown(win->text("text_addvalue"))) << "no strengthen line unless the opener asks";
    // Name and value share one text, and the run of blanks between them is part of the expected
    // string. A change to the padding fails here and in the gear tips, which expect the same line.
    EXPECT_EQ(str(win->sectionText("Panel_baseattr", "text_attr1")), "攻击               +8100");
    EXPECT_FALSE(shown(win->sectionText("Panel_baseattr", "text_attr3"))) << "the template has two attributes";
}

TEST_F(EquipTipsWin, StrengthenLineOnlyWithTheFlag) {
    auto item = piece(kWeapon);
    item->strong = 7;
    auto win = UIManager::instance().showWindowAs<EquipTips>(EquipTips::kWindowName);
    ASSERT_TRUE(win);
    // Despite its name this is a setter. It is called before setData, which fills the header.
    win->isShowStrong(true);
    win->setData(item, 1, std::nullopt, TipsStatus::roleWin);
    EXPECT_TRUE(shown(win->text("text_addvalue")));
    EXPECT_EQ(str(win->text("text_addvalue")), "强化等级：7");
}

// The amount is the distance between the two values without a sign, and the arrow alone tells the
// direction. The weapon's attack is 8100: against 8080 it shows 20 and up, against 8120 it shows
// 20 and down, against 8100 nothing. 7999.5 gives 100.5, so a fraction is kept and not rounded
// away.
TEST_F(EquipTipsWin, ComparisonAgainstTheWornAttackShowsTheDifferenceAndItsArrow) {
    struct Case {
        double wornAttack;
        bool shows;
        std::string amount;
        std::string image;
    };
    const std::vector<Case> cases = {
        {8080, true, "20", EquipTips::kUpArrow},
        {8120, true, "20", EquipTips::kDownArrow},
        {8100, false, "", ""},
        {7999.5, true, "100.5", EquipTips::kUpArrow},
    };
    for (const auto& c : cases) {
        // The worn list is laid out to test the lookup. Type 7 comes first and is not on the
        // weapon, so matching by position would compare the wrong attribute. Type 5 comes twice
        // and the first entry has to win: taking the last one would give 8100 - 1 = 8099.
        auto win = open(piece(kWeapon), {{7, 50}, {5, c.wornAttack}, {5, 1}});
        ASSERT_TRUE(win);
        auto com = win->sectionText("Panel_baseattr", "text_attr_com1");
        EXPECT_EQ(shown(com), c.shows) << c.wornAttack;
        // For equal values the table leaves amount and picture blank. What the hidden text and
        // arrow hold is not part of the rule, so they are read only when a difference is expected.
        if (c.shows) {
            EXPECT_EQ(str(com), c.amount) << c.wornAttack;
            EXPECT_EQ(arrow(*win, 1), c.image) << c.wornAttack;
        }
        EXPECT_FALSE(shown(win->sectionText("Panel_baseattr", "text_attr_com2")))
            << "the worn piece lacks armour break: no difference";
        // Hidden before the next case, which hands over another worn attack on a fresh opening.
        UIManager::instance().hide_window(EquipTips::kWindowName);
    }
}

// The text reads (filled/usable), and the prism is the fourth hole. With four holes open and the
// fourth empty, vip 4 counts three and vip 5 counts four; a gem already in it makes it count even
// at vip 0. The open number still limits everything: with two open the prism stays hidden at vip 9
// although it holds a gem. The filled number is not cut to match, hence (4/2).
TEST_F(EquipTipsWin, GemHolesCountThePrismOnlyWithAGemOrFromVipFive) {
    struct Case {
        std::vector<std::uint16_t> holes;
        int open;
        int vip;
        std::string count;
        std::array<bool, 4> shown;
    };
    const std::vector<Case> cases = {
        {{40001, 0, 40002, 0}, 4, 4, "(2/3)", {true, true, true, false}},
        {{40001, 0, 40002, 0}, 4, 5, "(2/4)", {true, true, true, true}},
        {{40001, 0, 0, 40004}, 4, 0, "(2/4)", {true, true, true, true}},
        {{40001, 40002, 40003, 40004}, 2, 9, "(4/2)", {true, true, false, false}},
        {{0, 0, 0, 0}, 0, 9, "(0/0)", {false, false, false, false}},
    };
    for (const auto& c : cases) {
        // The hole rule is a static function of the record, the open number and the vip level, so
        // it is tested on a bare record without opening the window.
        UserItem item;
        item.holes = c.holes;
        const auto holes = EquipTips::gemHoles(item, c.open, c.vip);
        EXPECT_EQ(holes.countText, c.count);
        EXPECT_EQ(holes.open, c.shown) << c.count;
    }
}

// Two openings of the same weapon: a bare record, whose column holds the base attributes alone,
// and one with wash, refining, legend and zhuling data, where the order of the joined sections
// matters as well as their presence.
TEST_F(EquipTipsWin, ColumnJoinsOnlyTheSectionsThatHaveSomethingInOrder) {
    auto plain = open(piece(kWeapon));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->columnSections(), Strings{"Panel_baseattr"})
        << "strengthen level 0 has no row: no gem section whatever the holes hold";
    EXPECT_FALSE(plain->seekWidgetByName("Image_down")->isVisible()) << "a short column fills the view";
    UIManager::instance().hide_window(EquipTips::kWindowName);

    auto rich = piece(kWeapon);
    // Two gems are set, but the strengthen level is left as the fixture gives it. The gem panel
    // must therefore stay out of the column, as the last line of this test checks.
    rich->holes = {40001, 40002, 0, 0};
    rich->smith_num = 2;
    // In each entry the second number is the row's quality, the third the attribute type and the
    // fourth the value, so the first row reads +300. Two entries leave the third row hidden.
    rich->smiths = {{0, 2, 5, 300}, {0, 3, 7, 120}};
    rich->jingliancount = 1;
    // The type picks the row here, not the place in the list: type 5 is the first entry, yet its
    // 40 is expected in the second row.
    rich->jinglian = {{5, 40}, {9, 1}};
    // Three legend attributes with a single star. The star number decides how many rows are shown,
    // so the 500 appears and the other two attributes do not.
    rich->legendStarNum = 1;
    rich->legendAttrsNum = 3;
    rich->legendAttr = {{15, Value(500), Value(500), 0}, {50, Value(7), Value(7), 0}, {49, Value(6), Value(6), 0}};
    rich->zhuling_level = 2;
    auto win = open(rich);
    ASSERT_TRUE(win);
    // The whole list is compared, so a section that is missing, added or out of order fails here.
    EXPECT_EQ(win->columnSections(), (Strings{"Panel_baseattr", "Panel_addattrs", "Panel_jinglian", "Panel_legend",
                                              "Panel_zhuling"}));
    EXPECT_EQ(str(win->sectionText("Panel_addattrs", "wash_value1")), "  +300");
    EXPECT_FALSE(shown(win->sectionText("Panel_addattrs", "wash_type3")));
    EXPECT_EQ(str(win->sectionText("Panel_jinglian", "jinglian_value2")), "  +40") << "type 5 fills the second";
    // The legend panel names its rows jinglian_value as well. A search by that name through the
    // whole window could find the row of the other panel, so the text is looked up inside its
    // section.
    EXPECT_TRUE(shown(win->sectionText("Panel_legend", "jinglian_value1")));
    EXPECT_EQ(str(win->sectionText("Panel_legend", "jinglian_value1")), "+500");
    EXPECT_FALSE(shown(win->sectionText("Panel_legend", "jinglian_value2"))) << "one legend star: one row";
    EXPECT_FALSE(win->seekWidgetByName("Panel_gem")->isVisible());
}

// The name and a wash row in every quality's colour read on the tip's dark
// plate (4.5:1 below 24 px), in the quality's own hue: the channel that
// leads the quality's colour leads the shown one.
TEST_F(EquipTipsWin, QualityColoursReadOnTheDarkPlateInTheirHue) {
    // Gives the index of the strongest channel: 0 for red, 1 for green, 2 for blue. A tie goes to
    // the earlier channel, so a pure grey counts as red. The same function is applied to both
    // colours, which keeps that choice consistent.
    const auto leading = [](engine::Color4B c) { return c.r >= c.g && c.r >= c.b ? 0 : (c.g >= c.b ? 1 : 2); };
    for (int quality = 0; quality <= 5; ++quality) {
        SCOPED_TRACE("quality " + std::to_string(quality));
        // 77 is the series the fixture uses by default; it is written out here to reach the
        // quality argument behind it.
        auto item = piece(kWeapon, 77, quality);
        item->smith_num = 1;
        // The single wash entry gets the item's own quality, so the name and the wash row can be
        // held against the same quality colour.
        item->smiths = {{0, static_cast<std::uint8_t>(quality), 5, 300}};
        auto win = open(item);
        ASSERT_TRUE(win);
        // The colour is dereferenced without a check, so each quality from 0 to 5 must have an
        // entry in the item configuration.
        const engine::Color4B given(*ItemConfig::getColor(quality));
        for (const auto& text : {win->text("text_name"), win->sectionText("Panel_addattrs", "wash_type1")}) {
            ASSERT_TRUE(text && shown(text));
            const engine::Color4B c = text->getTextColor();
            // The contrast asked for depends on the size of the text, so it is taken from each
            // text's own font size and not fixed for the whole tip.
            EXPECT_GE(readable::contrast({c.r, c.g, c.b}, tipstext::kDarkBody), readable::leastFor(text->getFontSize()))
                << text->getName();
            // Contrast alone would also be met by plain white. Comparing the leading channel makes
            // sure that the shading has not lost the quality's hue.
            EXPECT_EQ(leading(c), leading(given)) << text->getName();
        }
        UIManager::instance().hide_window(EquipTips::kWindowName);
    }
}

// Four openings show whose data a slot section uses: the hero's weapon, the hero's clothes, then
// two weapons while the window of another player is open.
TEST_F(EquipTipsWin, SlotSectionsFollowTheSlotAndAreLeftOutForAViewedPlayer) {
    // The slot data arrives as a message body whose fields are read back by width, so order and
    // sizes have to stay as they are. The 2 written as 16 bits is the xuanjing level expected
    // below.
    deliver(7, 66, testsupport::Body().i8(1).i8(1).i16(2).i8(0));
    auto win = open(piece(kWeapon));
    ASSERT_TRUE(win);
    const auto& column = win->columnSections();
    ASSERT_FALSE(column.empty());
    EXPECT_EQ(column.back(), "Panel_xuanjing") << "the weapon's slot carries xuanjing level 2";
    EXPECT_EQ(win->seekWidgetByName<engine::ImageView>("Image_xuanjing2")->getRenderFile(), "ui/bag/xuanjing2.png");
    // At level 2 the first two stones use the plain picture; from the third on the file name ends
    // in _grag.
    EXPECT_EQ(win->seekWidgetByName<engine::ImageView>("Image_xuanjing3")->getRenderFile(),
              "ui/bag/xuanjing3_grag.png");
    UIManager::instance().hide_window(EquipTips::kWindowName);

    auto clothes = open(piece(kClothes));
    ASSERT_TRUE(clothes);
    EXPECT_EQ(clothes->columnSections(), Strings{"Panel_baseattr"}) << "slot 2 carries nothing";
    UIManager::instance().hide_window(EquipTips::kWindowName);

    testsupport::registerStandIn(winnames::OtherRoleWin);
    ASSERT_TRUE(testsupport::showStandIn(winnames::OtherRoleWin));
    auto viewed = open(piece(kWeapon, 5));
    ASSERT_TRUE(viewed);
    EXPECT_EQ(viewed->columnSections(), Strings{"Panel_baseattr"})
        << "the client holds no xuanjing of the viewed player: the hero's is not shown as theirs";
    UIManager::instance().hide_window(EquipTips::kWindowName);

    // Soul fusion of the viewed player is keyed by slot counted from 1, so key 1 is the weapon.
    // Level 35 gives badge 3.
    OtherRoleModel::instance().rongHunData = {{1, 35}};
    auto fused = open(piece(kWeapon, 6));
    // The model is shared between tests. It is cleared before the assertion, since a failing
    // ASSERT returns from the test and would leave the data behind. The window has already been
    // filled at this point.
    OtherRoleModel::instance().rongHunData.clear();
    ASSERT_TRUE(fused);
    EXPECT_EQ(fused->columnSections(), (Strings{"Panel_baseattr", "Panel_ronghun"})) << "the viewed player's soul fusion";
    auto badge = fused->seekWidgetByName<engine::ImageView>("Image_ronghun");
    EXPECT_TRUE(badge->isVisible());
    EXPECT_EQ(badge->getRenderFile(), "ui/godequip/ronghun3.png");
}

// These rules are static functions, so the borders can be tried without a window or slot data.
TEST_F(EquipTipsWin, SlotSectionRules) {
    struct Badge {
        int level;
        std::optional<int> badge;
    };
    // A badge stands for ten full levels: 9 has none, 10 gives 1, and 35 gives 3 with the rest
    // dropped. Without a badge the result is an empty optional and not 0.
    for (const auto& c : std::vector<Badge>{{9, std::nullopt}, {10, 1}, {35, 3}, {0, std::nullopt}}) {
        EXPECT_EQ(EquipTips::ronghunBadge(c.level), c.badge) << c.level;
    }
    const auto stones = EquipTips::xuanjingStones(2);
    EXPECT_EQ(stones[0], "ui/bag/xuanjing1.png");
    EXPECT_EQ(stones[1], "ui/bag/xuanjing2.png");
    // The list counts from 0 and the pictures from 1, so entry k must name file k + 1.
    for (std::size_t k = 2; k < stones.size(); ++k) {
        EXPECT_EQ(stones[k], "ui/bag/xuanjing" + std::to_string(k + 1) + "_grag.png");
    }
    // Twelve steps make an enchant stage and both numbers count from 1. Level 12 therefore still
    // closes stage 1, and 13 opens stage 2 at step 1; a plain division by 12 would put 12 into
    // stage 2. Star 16 in the same way is the eighth star of stage 2.
    EXPECT_EQ(GodEquipConfig::getFumoTransformLv(12), "1阶12段");
    EXPECT_EQ(GodEquipConfig::getFumoTransformLv(13), "2阶1段");
    EXPECT_EQ(GodEquipConfig::getHuancaiTransformLv(16), "2阶8星");
}

// Being worn is a matter of identity: the tip must hold the very record that stands in the
// equipment list.
TEST_F(EquipTipsWin, WornTagOnlyOnTheWornRecordItself) {
    auto worn = piece(kWeapon, 1);
    EquipModel::instance().getEquiInfo().push_back(worn);
    auto win = open(worn);
    ASSERT_TRUE(win);
    EXPECT_TRUE(win->seekWidgetByName("Image_puton")->isVisible());
    EXPECT_EQ(win->seekWidgetByName("Image_puton")->getLocalZOrder(), EquipTips::kPutOnTapZOrder);
    UIManager::instance().hide_window(EquipTips::kWindowName);

    // The copy agrees with the worn record in all fields, its series included, so a comparison by
    // value or by series would wrongly tag it.
    auto copy = std::make_shared<UserItem>(*worn);
    auto other = open(copy);
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->seekWidgetByName("Image_puton")->isVisible()) << "an equal record is not the worn one";
}

// Only the lowest bit counts. 9 is 1001 in binary and bound, 8 is 1000 and not bound although the
// flag is not zero.
TEST_F(EquipTipsWin, BindMarkFollowsBitOneOfTheFlag) {
    for (const auto& [flag, bound] : std::vector<std::pair<int, bool>>{{8, false}, {9, true}, {1, true}, {0, false}}) {
        auto item = piece(kWeapon);
        item->flag = static_cast<std::uint8_t>(flag);
        auto win = open(item);
        ASSERT_TRUE(win);
        bool markShown = false;
        // The mark is found by its picture among the direct children of the panel. If no child
        // carries that picture the result stays false, which is the right answer for an unbound
        // piece too.
        for (const auto& child : win->seekWidgetByName("Panel_2")->getChildren()) {
            auto image = std::dynamic_pointer_cast<engine::ImageView>(child);
            if (image && image->getRenderFile() == EquipTips::kBindImage) markShown = image->isVisible();
        }
        EXPECT_EQ(markShown, bound) << "flag " << flag;
        UIManager::instance().hide_window(EquipTips::kWindowName);
    }
}

// Covers the buttons from adding them to the click: position, red dot, lookup by name for the
// guide, and what the action's return value does to the window.
TEST_F(EquipTipsWin, ButtonsStandDownwardAndAClickClosesUnlessTheActionKeepsItOpen) {
    auto item = piece(kWeapon);
    auto win = open(item);
    ASSERT_TRUE(win);
    std::vector<std::int64_t> clicked;
    bool keep = true;
    // The action returns keep, which it holds by reference, so the test can change the answer
    // between two clicks. True keeps the window open and false lets it close.
    win->addBtn("装备", [&](const TipsClickArgs& a) { clicked.push_back(a.record->series); return keep; }, false,
                "btnZhuangBei");
    win->addBtn("洗炼", [](const TipsClickArgs&) { return false; }, true, "btnXiLian");
    win->addBtn("出售", [](const TipsClickArgs&) { return false; }, false, "btnChuShou");
    ASSERT_EQ(win->buttons().size(), 3u);
    std::vector<float> ys;
    for (const auto& b : win->buttons()) ys.push_back(b->getPosition().y);
    // The first button stands at 0 and each further one 55 lower.
    EXPECT_EQ(ys, (std::vector<float>{0, -55, -110}));
    EXPECT_EQ(win->buttons()[0]->getTitleText(), "装备");
    EXPECT_TRUE(win->buttons()[1]->getChildByName("Image_1")->isVisible()) << "the red dot";
    EXPECT_FALSE(win->buttons()[0]->getChildByName("Image_1")->isVisible());

    auto guideButton = win->getInstructionChild("btnZhuangBei");
    ASSERT_TRUE(guideButton);
    EXPECT_EQ(win->getInstructionChild("btnXieXia"), nullptr);
    ASSERT_TRUE(guideButton->instructionCB()) << "the guide can fire the equip button";
    // Fires the button the way the guide does, without a touch. It has to run the same action with
    // the same record and obey the same return value.
    guideButton->instructionCB()(guideButton.get());
    EXPECT_EQ(clicked, std::vector<std::int64_t>{77});
    EXPECT_TRUE(isOpen(EquipTips::kWindowName)) << "the action gave true";

    keep = false;
    // The second click goes through a real tap and now gets false. The count of 2 shows that the
    // action ran before the window closed.
    tap(*guideButton);
    EXPECT_EQ(clicked.size(), 2u);
    EXPECT_FALSE(isOpen(EquipTips::kWindowName));
}

// The first list is the hero's, the second the viewed player's. They differ in level and number of
// attributes, so the row count tells which one was used.
TEST_F(EquipTipsWin, DragonSoulSectionListsTheSlotsEntryAndTheViewedPlayersSkills) {
    feedSouls(false, {{0, 3, {{5, 12000}, {3, 800}}}, {1, 0, {}}});
    feedSouls(true, {{0, 1, {{5, 100}}}});
    auto win = open(piece(kWeapon));
    ASSERT_TRUE(win);
    const auto& column = win->columnSections();
    EXPECT_NE(std::find(column.begin(), column.end(), "Panel_longhun"), column.end());
    auto list = win->seekWidgetByName<engine::ListView>("ListView_longhun");
    // Two rows for two attributes: the hero's own tip adds no skill lines.
    EXPECT_EQ(list->getItems().size(), 2u) << "one row per attribute of part 0";
    UIManager::instance().hide_window(EquipTips::kWindowName);

    auto clothes = open(piece(kClothes));
    ASSERT_TRUE(clothes);
    EXPECT_FALSE(clothes->seekWidgetByName("Panel_longhun")->isVisible()) << "part 1 has no attributes";
    UIManager::instance().hide_window(EquipTips::kWindowName);

    testsupport::registerStandIn(winnames::OtherRoleWin);
    ASSERT_TRUE(testsupport::showStandIn(winnames::OtherRoleWin));
    auto viewed = open(piece(kWeapon, 5));
    ASSERT_TRUE(viewed);
    auto rows = viewed->seekWidgetByName<engine::ListView>("ListView_longhun")->getItems();
    // Asserted, because the rows at index 1 and 2 are read below.
    ASSERT_EQ(rows.size(), 3u) << "the viewed player's one attribute and the two skill lines";
    auto skill = engine::seekWidgetByName<engine::Text>(rows[1].get(), "Text_typeAndVal");
    // Part 0 is of the attack kind, activated at level 1 in the viewed list.
    EXPECT_EQ(str(skill), "龙魂技能：龙魂.攻 (未激活:1/5)");
    // A skill line is written whole into the first text, so the separate value text of the row is
    // hidden.
    EXPECT_FALSE(engine::seekWidgetByName(rows[1].get(), "Text_typeVal")->isVisible());
    auto guard = engine::seekWidgetByName<engine::Text>(rows[2].get(), "Text_typeAndVal");
    EXPECT_EQ(str(guard), "龙魂技能：龙魂.守 (未激活:0/5)");

    struct Mode {
        int mode;
        double val;
        std::string text;
    };
    // The mode chooses divisor and suffix: mode 0 divides by 100, 12050 becoming 120.5; mode 1
    // divides by 10000 and adds a percent sign; mode 2 adds the sign to the number as it is. An
    // unknown mode such as -1 gives an empty text.
    for (const auto& m : std::vector<Mode>{{0, 12050, "120.5"}, {1, 125, "0.0125%"}, {2, 7, "7%"}, {-1, 9, ""}}) {
        EXPECT_EQ(EquipTips::dragonSoulValue(m.mode, m.val), m.text) << m.mode;
    }
    // The wording changes at five: 4/5 is still inactive, 5/5 is active.
    EXPECT_EQ(EquipTips::dragonSoulSkillLine("攻", 4), "龙魂技能：龙魂.攻 (未激活:4/5)");
    EXPECT_EQ(EquipTips::dragonSoulSkillLine("守", 5), "龙魂技能：龙魂.守 (已激活:5/5)");
}

TEST_F(EquipTipsWin, AloneItClosesOnATouchBesideItNotOnItsBody) {
    auto item = piece(kWeapon);
    item->strong = 0;
    auto win = open(item);
    ASSERT_TRUE(win);
    auto body = std::dynamic_pointer_cast<engine::Widget>(win->view);
    ASSERT_TRUE(body);
    // The body is tapped first because that must leave the window open; the tap on the frame
    // afterwards closes it.
    tap(*body);
    EXPECT_TRUE(isOpen(EquipTips::kWindowName));
    auto frame = std::dynamic_pointer_cast<engine::Widget>(win->windowView);
    ASSERT_TRUE(frame);
    tap(*frame);
    EXPECT_FALSE(isOpen(EquipTips::kWindowName));
}

TEST_F(EquipTipsWin, AscensionLineInRedUntilTheHeroReachesIt) {
    // The weapon template asks for ascension 5.
    auto win = open(piece(kWeapon));
    ASSERT_TRUE(win);
    auto line = win->text("text_feisheng_lv");
    EXPECT_EQ(str(line), "飞升：" + zhuanshengmodel::instance().getZhuangshengNameByLevel(5));
    // Red, shaded to read on the dark plate.
    EXPECT_EQ(line->getTextColor(), engine::Color4B(readable::colourOn(engine::Color3B(255, 0, 0), engine::Color3B(38, 30, 26),
                                                                       readable::leastFor(line->getFontSize()))));
    const engine::Color4B red = line->getTextColor();
    EXPECT_GE(readable::contrast(engine::Color3B(red.r, red.g, red.b), engine::Color3B(38, 30, 26)), 4.5)
        << "the warning reads on the plate";
    EXPECT_GT(red.r, 2 * red.g) << "and is still red";
    UIManager::instance().hide_window(EquipTips::kWindowName);

    // Exactly the required level counts as reached. The tip is opened anew, and the line must then
    // be plain white.
    heroAvatar->setZhuanshengLevel(5);
    auto reached = open(piece(kWeapon));
    ASSERT_TRUE(reached);
    EXPECT_EQ(reached->text("text_feisheng_lv")->getTextColor(), engine::Color4B(255, 255, 255, 255));
}

// The enchant suit looks at the lowest part, so one part at 11 among ten is enough to hold back
// the suit of level 12.
TEST_F(EquipTipsWin, EnchantAndStarColourOfTheSlotWithSuitsAndBackground) {
    // Every part enchanted to 12 but part 1 to 11: the suit of level 6 holds,
    // the suit of level 12 does not. Part 0 at star 16 (art index 2).
    testsupport::Body enchant;
    // The leading 10 is the number of entries that follow and has to match the loop. Each entry is
    // a part, its level and a further 16-bit field.
    enchant.i8(10);
    for (int pos = 0; pos < 10; ++pos) enchant.i8(static_cast<std::int8_t>(pos)).i16(pos == 1 ? 11 : 12).i16(0);
    deliver(7, 48, enchant);
    // Parts count from 0 in this message: part 0 is the weapon and gets star 16, the other parts
    // get none.
    deliver(7, 50, testsupport::Body().i8(1).i8(0).u8(16));

    auto win = open(piece(kWeapon));
    ASSERT_TRUE(win);
    EXPECT_EQ(win->columnSections(), (Strings{"Panel_baseattr", "Panel_fumo", "Panel_huancai"}));
    EXPECT_EQ(str(win->sectionText("Panel_fumo", "text_fumo_level")), "附魔等级      1阶12段");
    EXPECT_EQ(str(win->sectionText("Panel_fumo", "fumo_attr_value_1")), "+41840");
    EXPECT_EQ(str(win->sectionText("Panel_fumo", "text_fumo_stageAtt1")),
              tipstext::attrName(3) + "+20000  (一阶)");
    EXPECT_FALSE(shown(win->sectionText("Panel_fumo", "text_fumo_stageAtt2"))) << "part 1 is at 11";
    EXPECT_EQ(str(win->sectionText("Panel_huancai", "text_huancai_level")), "幻彩等级      2阶8星");
    // The two backgrounds replace each other: a slot with a star colour shows huancaiBg and hides
    // tipsBg, one without does the reverse, as the clothes show below.
    EXPECT_FALSE(win->seekWidgetByName("tipsBg")->isVisible());
    EXPECT_TRUE(win->seekWidgetByName("huancaiBg")->isVisible());
    UIManager::instance().hide_window(EquipTips::kWindowName);

    auto clothes = open(piece(kClothes));
    ASSERT_TRUE(clothes);
    EXPECT_EQ(clothes->columnSections(), (Strings{"Panel_baseattr", "Panel_fumo"})) << "part 1: enchant, no star";
    EXPECT_EQ(str(clothes->sectionText("Panel_fumo", "text_fumo_level")), "附魔等级      1阶11段");
    EXPECT_TRUE(clothes->seekWidgetByName("tipsBg")->isVisible());
    EXPECT_FALSE(clothes->seekWidgetByName("huancaiBg")->isVisible());
}

// Attack grows by 7500 a level, 9 giving 67500 and 10 giving 75000, while the badge appears only
// at 10. The rows are there at both levels, so they do not depend on the badge.
TEST_F(EquipTipsWin, SoulFusionRowsAndBadgeOfTheHerosSlot) {
    struct Case {
        int level;
        std::string attack;
        bool badge;
    };
    for (const auto& c : std::vector<Case>{{9, "+ 67500", false}, {10, "+ 75000", true}}) {
        // Each pass delivers a new level for the same slot, and the next opening must show it in
        // place of the earlier one. Slots count from 1 here.
        deliver(7, 53, testsupport::Body().u8(1).u8(1).i32(c.level));
        auto win = open(piece(kWeapon));
        ASSERT_TRUE(win);
        EXPECT_EQ(win->columnSections(), (Strings{"Panel_baseattr", "Panel_ronghun"})) << c.level;
        EXPECT_EQ(str(win->sectionText("Panel_ronghun", "ronghun_attr_value_1")), c.attack);
        EXPECT_EQ(str(win->sectionText("Panel_ronghun", "ronghun_attr_value_2")), "+ 3%") << "ten-thousandths";
        EXPECT_EQ(str(win->sectionText("Panel_ronghun", "ronghun_attr_value_4")), "") << "three attributes";
        EXPECT_EQ(win->seekWidgetByName("Image_ronghun")->isVisible(), c.badge) << c.level;
        UIManager::instance().hide_window(EquipTips::kWindowName);
    }
}

}  // namespace

namespace {

// An inlaid gem's icon, at the tip's 1.2 scale, lies inside its hole's
// frame, and so does an empty hole's frame hold nothing.
TEST_F(EquipTipsWin, AnInlaidGemsIconLiesInsideItsHolesFrame) {
    auto item = piece(kWeapon);
    // Needed for the gem panel: at level 0 it is left out whatever the holes hold.
    item->strong = 7;
    item->holes = {40001, 0, 0, 0};
    auto win = open(item);
    ASSERT_TRUE(win);
    ASSERT_TRUE(win->seekWidgetByName("Panel_gem")->isVisible()) << "strengthen level 7 opens gem holes";
    auto icon = win->seekWidgetByName<engine::ImageView>("baoshi1");
    auto frame = win->seekWidgetByName<engine::ImageView>("baoshi_bg1");
    ASSERT_TRUE(icon && frame);
    ASSERT_TRUE(icon->isVisible());
    EXPECT_FLOAT_EQ(icon->getScale(), 1.2f);
    const engine::Rect iconBox = testsupport::screenBox(*icon);
    const engine::Rect frameBox = testsupport::screenBox(*frame);
    // A lower bound for the size. Without it an icon with an empty box would pass the test for
    // lying inside the frame.
    EXPECT_GT(iconBox.size.width, frameBox.size.width / 2) << "the icon fills most of its frame";
    EXPECT_TRUE(testsupport::inside(iconBox, frameBox))
        << "icon " << iconBox.size.width << "x" << iconBox.size.height << " in a frame of " << frameBox.size.width;
}

}  // namespace
