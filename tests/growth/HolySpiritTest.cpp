// The holy spirits: the data and training replies, the red dots of the active
// spirits (menu state included), the summed attributes and skill levels, the
// main window's tabs, attributes, skills and train button, and the training
// window's stars, grade names, rate and top.
#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/holy_spirit/config/HolySpiritConf.h"
#include "gamecore/systems/holy_spirit/model/HolySpiritModel.h"
#include "gamecore/systems/holy_spirit/view/HolySpiritTrainWin.h"
#include "gamecore/systems/holy_spirit/view/HolySpiritWin.h"
#include "gamecore/systems/main/model/MenuItemModel.h"
#include "gamecore/systems/role/view/SkillTips.h"
#include "tests/growth/GrowthTest.h"
#include "tests/support/Tap.h"
#include "tests/support/BagItems.h"

namespace growthtest {
namespace {

using Model = HolySpiritModel;

// A Spirit is one record as a test wants the server to send it. list() packs such records into the
// 26/149 data reply and trained() builds the 26/150 training reply. The tests deliver one or both,
// then read the result from the model, the menu state or an open window. Both models are
// singletons, so the fixture resets them around each test. The defaults describe spirit 1, active,
// with star 1 in training and seven stars at grade 0, so `Spirit{}` is a complete untrained
// record.
struct Spirit {
    int index = 1;
    int active = 1;
    int starPos = 1;
    // Element k is the grade of star k + 1. The parentheses matter: `std::vector<int>{7, 0}` would
    // hold the two elements 7 and 0.
    std::vector<int> grades = std::vector<int>(7, 0);
};

class HolySpiritTest : public GrowthTest {
protected:
    void SetUp() override {
        GrowthTest::SetUp();
        useShippedLayouts("res/ui/role");
        // Without these resets a record or a menu entry from an earlier test would survive, and
        // menuDot() could report a state this test never caused.
        Model::instance().fini();
        MenuItemModel::instance().fini();
    }
    void TearDown() override {
        Model::instance().fini();
        MenuItemModel::instance().fini();
        GrowthTest::TearDown();
    }
    // The body is a count byte, then for each spirit its index, active flag, star position and
    // star count, followed by a pair of bytes for each star. One default spirit takes 1 + 4 + 7 *
    // 2 = 19 bytes. Values are cut to eight bits, so keep them within 0 to 255.
    void list(const std::vector<Spirit>& spirits) {
        Body b;
        b.u8(static_cast<std::uint8_t>(spirits.size()));
        for (const auto& s : spirits) {
            b.u8(static_cast<std::uint8_t>(s.index)).u8(static_cast<std::uint8_t>(s.active));
            b.u8(static_cast<std::uint8_t>(s.starPos)).u8(static_cast<std::uint8_t>(s.grades.size()));
            // Stars are numbered from 1 on the wire, so grades[0] goes out as star 1.
            for (std::size_t k = 0; k < s.grades.size(); ++k) b.u8(static_cast<std::uint8_t>(k + 1)).u8(static_cast<std::uint8_t>(s.grades[k]));
        }
        deliver(26, 149, b.bytes());
    }
    // star and grade name the star that changed, while starPos is the star in training afterwards.
    // trained(1, 1, 1, 5, 2) puts star 1 at grade 5 and moves training on to star 2.
    void trained(int index, int result, int star, int grade, int starPos) {
        deliver(26, 150, Body().u8(static_cast<std::uint8_t>(index)).u8(static_cast<std::uint8_t>(result))
                             .u8(static_cast<std::uint8_t>(star)).u8(static_cast<std::uint8_t>(grade))
                             .u8(static_cast<std::uint8_t>(starPos)).bytes());
    }
    // Three answers are possible: no entry was written, written as off, written as on. Comparing
    // with false therefore also proves that the model did write the menu state.
    static std::optional<bool> menuDot() {
        const auto& s = MenuItemModel::instance().states();
        auto it = s.find(MenuSysNames::HolySpiritWin);
        if (it == s.end()) return std::nullopt;
        return it->second;
    }
    // The lookup returns null for an index the table lacks, and this dereferences it unchecked, so
    // pass only spirits that exist.
    static const HolySpiritConf::Spirit& conf(int index) { return *HolySpiritConf::spirit(index); }
    // The count the training from grade g of star k of spirit 1 needs.
    static int need(int star, int grade) {
        // Stages are indexed by the current grade, so stage[2].count is the price of going from
        // grade 2 to 3.
        return HolySpiritConf::star(1, star)->stage[static_cast<std::size_t>(grade)].count;
    }
    // Grade 0 has a row too, so the highest grade is this count minus one.
    static int grades(int star) { return static_cast<int>(HolySpiritConf::star(1, star)->stage.size()); }
    HolySpiritWin* openMain() {
        UIManager::instance().showWindow(HolySpiritWin::kWindowName);
        return HolySpiritWin::find();
    }
    // The index travels as the window's show argument and can be read back through spiritIndex().
    HolySpiritTrainWin* openTrain(int index) {
        UIManager::instance().showWindow(HolySpiritTrainWin::kWindowName, index);
        return HolySpiritTrainWin::find();
    }
};

TEST_F(HolySpiritTest, TheTableHoldsSevenStarsAndThreeSkillsASpirit) {
    // An empty table would let the loop below pass without checking anything, so it ends the test
    // here.
    ASSERT_FALSE(HolySpiritConf::getAllConf().empty());
    for (const auto& [index, s] : HolySpiritConf::getAllConf()) {
        EXPECT_EQ(s.star.size(), 7u) << index;
        EXPECT_EQ(s.skill.size(), 3u) << index;
    }
    EXPECT_EQ(HolySpiritConf::spirit(99), nullptr);
    EXPECT_EQ(HolySpiritConf::star(1, 8), nullptr);
}

TEST_F(HolySpiritTest, AnEmptyListLeavesNoDotsAndTheMenuOff) {
    // Plenty of items are held, so a missing dot can only come from the empty list.
    testsupport::holdItems(conf(1).itemID, 99);
    list({});
    // An empty list still counts as data: the holder is set and its content is empty, unlike the
    // state after fini().
    ASSERT_TRUE(Model::instance().getWinData());
    EXPECT_TRUE(Model::instance().getWinData()->empty());
    EXPECT_TRUE(Model::instance().checkRedPoint().empty());
    EXPECT_EQ(menuDot(), false);
}

TEST_F(HolySpiritTest, OnlyActiveSpiritsBelowTheTopWithTheItemsGetADot) {
    struct Case {
        int active, grade, owned;
        std::optional<bool> dot;
        const char* what;
    };
    // Grade 2 lies below the top, so the first two cases differ in the owned items alone.
    const int g = 2;
    for (const Case c : {Case{1, g, need(1, g), true, "owned equal to the need"},
                         Case{1, g, need(1, g) - 1, false, "one fewer"},
                         Case{0, g, 99, std::nullopt, "not active: no entry"},
                         Case{2, g, 99, std::nullopt, "a flag other than 1 is not active"},
                         Case{1, grades(1) - 1, 99, false, "at the top"}}) {
        // Items from the previous case must not count towards this one.
        ItemModel::instance().clear();
        testsupport::holdItems(conf(1).itemID, c.owned);
        Spirit s;
        s.active = c.active;
        // Only star 1 gets a grade, and starPos stays 1, so the star in training is the one each
        // case describes.
        s.grades[0] = c.grade;
        list({s});
        const auto dots = Model::instance().checkRedPoint();
        auto it = dots.find(1);
        // A spirit without an entry becomes nullopt, which keeps "not active" apart from "active
        // but not trainable".
        EXPECT_EQ(it == dots.end() ? std::nullopt : std::optional<bool>(it->second), c.dot) << c.what;
        // The menu entry knows only on and off, so a spirit without an entry counts as off.
        EXPECT_EQ(menuDot(), c.dot.value_or(false)) << c.what;
    }
}

TEST_F(HolySpiritTest, TheBagChangeRecomputesTheMenuDot) {
    list({Spirit{}});
    EXPECT_EQ(menuDot(), false);
    testsupport::holdItems(conf(1).itemID, need(1, 0));
    // No second list arrives, so the event alone has to bring the model to count the bag again.
    CustomEventHelper::dispatchEvent(CustomEvent::ItemChangeEvent, conf(1).itemID);
    EXPECT_EQ(menuDot(), true);
}

TEST_F(HolySpiritTest, AttributesSumPerTypeAndSkillsTakeTheLastMetEntry) {
    Spirit s;
    s.grades = {1, 3, 5, 0, 0, 0, 0};
    list({s});
    // The expected sums come from the table: star k adds the row of its own grade, and values of
    // the same type are merged.
    std::map<int, double> byType;
    for (int k = 1; k <= 7; ++k) {
        for (const auto& a : HolySpiritConf::star(1, k)->stage[static_cast<std::size_t>(s.grades[static_cast<std::size_t>(k - 1)])].attrs) {
            byType[a.type] += a.value;
        }
    }
    const auto sum = Model::instance().summedAttrs(1);
    // Comparing sizes catches a type that is split over two lines, which the value check alone
    // would not name clearly.
    ASSERT_EQ(sum.size(), byType.size()) << "one line per type";
    for (const auto& a : sum) EXPECT_DOUBLE_EQ(a.value, byType[a.type]) << a.type;
    // Skill 1 follows star 1 (grade 1: level 1; grade 3 would give 2); skill 2 has every entry met.
    const HolySpiritConf::Skill all{1, {{1, 0, 1}, {2, 3, 2}, {3, 5, 3}}};
    // An entry reads star, grade needed, level. Stars 1, 2 and 3 stand at 1, 3 and 5 against needs
    // of 0, 3 and 5, so all are met, equality included, and the last gives level 3.
    EXPECT_EQ(Model::instance().skillLevel(1, all), 3);
    // Both entries are met, yet the result is 1 and not the higher 3: position in the list
    // decides, not the level.
    const HolySpiritConf::Skill order{1, {{3, 5, 3}, {1, 1, 1}}};
    EXPECT_EQ(Model::instance().skillLevel(1, order), 1) << "the last met entry in list order";
    // Star 4 is at grade 0 and the entry needs 1, so no entry is met and the level is 0.
    const HolySpiritConf::Skill none{1, {{4, 1, 1}}};
    EXPECT_EQ(Model::instance().skillLevel(1, none), 0);
    EXPECT_EQ(Model::instance().skillLevel(2, all), 0) << "no record";
}

TEST_F(HolySpiritTest, ATrainReplyEditsTheRecordAndAFailureOnlyToasts) {
    list({Spirit{}});
    trained(1, 1, 1, 1, 1);
    EXPECT_EQ(Model::instance().record(1)->starData.at(1).grade, 1);
    trained(1, 1, 1, 5, 2);
    EXPECT_EQ(Model::instance().record(1)->starPos, 2);
    // This is a copy, so the replies that follow cannot change what they are compared with.
    const auto before = *Model::instance().getWinData();
    // The failed reply carries another star, grade and position on purpose; none of them may reach
    // the record.
    trained(1, 0, 2, 4, 3);
    EXPECT_EQ(shown(Model::kFailText), 1u);
    EXPECT_EQ(*Model::instance().getWinData(), before);
    trained(9, 1, 1, 3, 1);
    trained(1, 1, 9, 3, 1);
    EXPECT_EQ(*Model::instance().getWinData(), before) << "a spirit or star the data lacks changes nothing";
}

TEST_F(HolySpiritTest, AShortListGetsTheBannerAndKeepsTheData) {
    list({Spirit{}});
    // The count announces two spirits, but the body ends after the first one's index.
    deliver(26, 149, Body().u8(2).u8(1).bytes());
    EXPECT_GE(errorBanners(26), 1u);
    ASSERT_NE(Model::instance().record(1), nullptr);
}

TEST_F(HolySpiritTest, TheMainWindowListsOpenedSpiritsAndAsksForData) {
    // The level equals the opening level exactly, which shows that the limit is inclusive. The
    // fixture's level 200 would open spirit 2 as well.
    hero->setLevel(conf(1).openLevel);
    auto* win = openMain();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(sentOf(26), (std::vector<SentFrame>{{26, 149, {}}}));
    ASSERT_NE(win->tab(1), nullptr);
    EXPECT_EQ(win->tab(2), nullptr) << "spirit 2 opens at a higher level";
    EXPECT_EQ(win->selected(), 1);
    EXPECT_EQ(win->tab(1)->getRenderFile(), HolySpiritWin::kTabSelected);
    EXPECT_EQ(text(win, "text_model_name"), conf(1).name);
    // Before the data: every skill dim and no tip.
    EXPECT_FALSE(win->seekWidgetByName("btn_skill_1")->isBright());
    win->onSkill(1);
    EXPECT_FALSE(isOpen(SkillTips::kWindowName));
}

TEST_F(HolySpiritTest, TheMainWindowShowsTheSumSkillsDotsAndOpensTraining) {
    // The window opens before the list arrives, so everything checked below depends on the reply
    // redrawing it.
    auto* win = openMain();
    ASSERT_NE(win->tab(2), nullptr);
    testsupport::holdItems(conf(1).itemID, 99);
    Spirit s;
    s.grades = {1, 0, 0, 0, 0, 0, 0};
    Spirit idle;
    idle.index = 2;
    idle.active = 0;
    list({s, idle});
    const auto sum = Model::instance().summedAttrs(1);
    EXPECT_EQ(text(win, "atlas_fight_value"), std::to_string(ItemModel::countFightValue(sum)));
    // Attribute values are doubles, and the window shows them with the fraction cut off.
    EXPECT_EQ(text(win, "text_attr_value_1"), std::to_string(static_cast<long long>(sum[0].value)));
    EXPECT_TRUE(win->seekWidgetByName("btn_skill_1")->isBright()) << "star 1 at grade 1";
    EXPECT_FALSE(win->seekWidgetByName("btn_skill_2")->isBright());
    EXPECT_TRUE(win->tab(1)->getNoticeVisibleState());
    EXPECT_FALSE(win->tab(2)->getNoticeVisibleState()) << "not active";
    EXPECT_TRUE(win->seekWidgetByName("btn_train")->getNoticeVisibleState());
    // The train button's dot belongs to the selected spirit, so it goes out on the inactive spirit
    // 2 although spirit 1 still has its own.
    win->selectSpirit(2);
    EXPECT_EQ(win->tab(1)->getRenderFile(), HolySpiritWin::kTabNormal);
    EXPECT_FALSE(win->seekWidgetByName("btn_train")->getNoticeVisibleState());
    win->selectSpirit(1);
    win->onSkill(1);
    EXPECT_TRUE(isOpen(SkillTips::kWindowName));
    testsupport::tap(*win->seekWidgetByName("btn_train"));
    auto* train = HolySpiritTrainWin::find();
    ASSERT_NE(train, nullptr);
    EXPECT_EQ(train->spiritIndex(), 1);
}

TEST_F(HolySpiritTest, TheTrainingWindowShowsTheStarInTrainingAndItsCost) {
    Spirit s;
    s.starPos = 3;
    s.grades = {5, 5, 2, 0, 0, 0, 0};
    list({s});
    // Exactly the cost of star 3 from grade 2 is held, the smallest amount that lights the
    // button's dot.
    testsupport::holdItems(conf(1).itemID, need(3, 2));
    auto* win = openTrain(1);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(text(win, "text_model_name"), conf(1).name);
    const auto* star = HolySpiritConf::star(1, 3);
    for (int k = 1; k <= 7; ++k) {
        auto img = win->seekWidgetByName<engine::ImageView>("image_star_" + std::to_string(k));
        // Only stars before the one in training are lit. Star 3 itself stays dark and is marked by
        // its selection image instead.
        EXPECT_EQ(img->getRenderFile(), k < 3 ? HolySpiritTrainWin::kStarLit : HolySpiritTrainWin::kStarDark) << k;
        EXPECT_EQ(img->getChildByName("image_select")->isVisible(), k == 3) << k;
    }
    EXPECT_EQ(text(win, "text_cur_grade_name"), star->starName + "二段");
    EXPECT_EQ(text(win, "text_next_grade_name"), star->starName + "三段");
    EXPECT_TRUE(visible(win, "panel_train"));
    EXPECT_FALSE(visible(win, "text_max_show"));
    EXPECT_EQ(text(win, "text_attr_value_1"), std::to_string(static_cast<long long>(star->stage[2].attrs[0].value)));
    // The second column shows the next grade's full value, not the difference from the current
    // one.
    EXPECT_EQ(text(win, "text_attr_temp_1"), std::to_string(static_cast<long long>(star->stage[3].attrs[0].value)));
    EXPECT_TRUE(win->seekWidgetByName("btn_train")->getNoticeVisibleState()) << "owned equal to the need";
    forget();
    testsupport::tap(*win->seekWidgetByName("btn_train"));
    // The request holds the spirit's index alone; the star is not sent.
    EXPECT_EQ(sentOf(26), (std::vector<SentFrame>{{26, 150, {1}}}));
    // A successful reply redraws the open window.
    trained(1, 1, 3, 3, 3);
    EXPECT_EQ(text(win, "text_cur_grade_name"), star->starName + "三段");
}

TEST_F(HolySpiritTest, TheSuccessRateHidesWhenCertain) {
    // The loop stops before the top grade, which has no further training and so no rate to show.
    for (int g = 0; g + 1 < grades(1); ++g) {
        Spirit s;
        s.grades[0] = g;
        list({s});
        auto* win = openTrain(1);
        const int rate = HolySpiritConf::star(1, 1)->stage[static_cast<std::size_t>(g)].sucRate;
        EXPECT_EQ(visible(win, "text_success_rate"), rate != 100) << g;
        if (rate != 100) {
            EXPECT_EQ(text(win, "text_success_rate"), "培养成功率：" + std::to_string(rate) + "%");
        }
        // Closing the window makes the next round show it afresh for the next grade.
        UIManager::instance().hide_window(HolySpiritTrainWin::kWindowName);
    }
}

TEST_F(HolySpiritTest, AtTheTopAllStarsLightAndTheMaxNoteShows) {
    Spirit s;
    s.starPos = 7;
    s.grades = std::vector<int>(7, grades(7) - 1);
    list({s});
    auto* win = openTrain(1);
    for (int k = 1; k <= 7; ++k) {
        // Star 7 is lit as well, although it is the star in training: at the top the rule of
        // lighting only earlier stars no longer applies.
        EXPECT_EQ(win->seekWidgetByName<engine::ImageView>("image_star_" + std::to_string(k))->getRenderFile(),
                  HolySpiritTrainWin::kStarLit);
    }
    EXPECT_FALSE(visible(win, "panel_train"));
    EXPECT_FALSE(visible(win, "text_next_grade_name"));
    EXPECT_FALSE(visible(win, "nameUpFlag"));
    EXPECT_TRUE(visible(win, "text_max_show"));
    EXPECT_FALSE(visible(win, "text_attr_temp_1")) << "no gain at the top";
}

TEST_F(HolySpiritTest, WithoutARecordTheTrainingWindowShowsOnlyTheNames) {
    auto* win = openTrain(1);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(text(win, "text_model_name"), conf(1).name);
    // Star names come from the table and need no reply, whereas the grade name below stays empty
    // until a record exists.
    EXPECT_EQ(win->seekWidgetByName("image_name_1_1")->getChildByName<engine::Text>("text_star_name")->getString(),
              HolySpiritConf::star(1, 1)->starName);
    EXPECT_EQ(text(win, "text_cur_grade_name"), "");
}

TEST(HolySpiritRules, GradeNamesUseChineseNumerals) {
    EXPECT_EQ(HolySpiritTrainWin::gradeName("天枢", 0), "天枢零段");
    // Ten is written 十 without a leading 一, and eleven is 十 followed by 一.
    EXPECT_EQ(HolySpiritTrainWin::gradeName("天枢", 10), "天枢十段");
    EXPECT_EQ(HolySpiritTrainWin::gradeName("摇光", 11), "摇光十一段");
}

TEST_F(HolySpiritTest, TheResetDropsTheData) {
    list({Spirit{}});
    Model::instance().fini();
    // After the reset the holder itself is unset, which differs from holding an empty list.
    EXPECT_FALSE(Model::instance().getWinData());
}

}  // namespace
}  // namespace growthtest
