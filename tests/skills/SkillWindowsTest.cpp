// The skill window "skillWin" and the skill tip "skillTips" over the shipped
// skill, open-level, description and rebirth tables. The expectations are the
// shipped rows written out here, so a change of a table or of the way the
// windows read it fails a test instead of moving the expectation with it.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Tap.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/role/view/SkillTips.h"
#include "gamecore/systems/role/view/SkillWin.h"
#include "outside/YuLingSkillText.h"
#include "outside/zhuanshengconf.h"
#include "tests/skills/SkillsTest.h"

namespace skillstest {
namespace {

class SkillWindows : public SkillsTest {
protected:
    void SetUp() override {
        SkillsTest::SetUp();
        hero = walker(200, 300);
    }
    void TearDown() override {
        ui().hide_window(SkillWin::kWindowName);
        ui().hide_window(SkillTips::kWindowName);
        hero.reset();
        SkillsTest::TearDown();
    }
    std::shared_ptr<SkillWin> openSkillWin() {
        return ui().showWindowAs<SkillWin>(SkillWin::kWindowName);
    }
    std::shared_ptr<SkillTips> openTips() { return ui().showWindowAs<SkillTips>(SkillTips::kWindowName); }
    std::shared_ptr<PlayerAvatar> hero;
};

// The shipped rows the expectations come from.
// skillOpenConfig.json: the open levels of slots 1 to 4.
const char* const kOpenText[] = {"角色等级到达1级", "角色等级到达6级", "角色等级到达12级", "角色等级到达20级"};
std::string openText(int slot) {
    return kOpenText[slot - 1];
}
// SkillConfig0.json, skill 6 (seven levels), skill 5 and skill 7.
constexpr const char* kSixName = "雷霆万钧";
constexpr const char* kSixDescribe = "引天雷落下，攻击周围的敌人。";
constexpr const char* kSixEffect[] = {"召唤雷霆，对范围内敌人造成120%攻击力的伤害", "召唤雷霆，对范围内敌人造成140%攻击力的伤害",
                                      "召唤雷霆，对范围内敌人造成160%攻击力的伤害"};
constexpr const char* kSixGetLevel3 = "飞升为三转可升级到3级";
constexpr const char* kSixGetLevel7 = "飞升为七转可升级到7级";
constexpr int kSixLevels = 7;
constexpr const char* kFiveName = "剑气纵横";
constexpr const char* kFiveTopEffect = "对前方敌人造成240%攻击力的伤害";
constexpr const char* kSevenFirstEffect = "遁入虚空，位移并造成120%攻击力的伤害";
// SkillConfig35.json, the first passive.
constexpr const char* kFirstPassiveName = "被动·灵体";
// zhuanshengconf.json: the titles of rebirths 1 and 4.
constexpr const char* kFirstRebirth = "一转";
constexpr const char* kFourthRebirth = "四转";

TEST_F(SkillWindows, OnlyTheNormalAttackLearnedLeavesFourLockedRows) {
    deliver(5, 1, skillList({{1, 2}}));
    auto win = openSkillWin();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->rowIds(), (std::vector<int>{1, 5, 6, 7, 8}));
    const auto rows = win->rows();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_FALSE(rows[0].locked);
    EXPECT_EQ(rows[0].lv, "Lv.2");
    EXPECT_EQ(rows[0].icon, "icon/skill/n_1.png");
    EXPECT_EQ(rows[0].background, SkillWin::kSelectedRowImage) << "the first row is selected";
    for (int slot = 1; slot <= 4; ++slot) {
        const auto& row = rows[static_cast<std::size_t>(slot)];
        EXPECT_TRUE(row.locked) << slot;
        EXPECT_EQ(row.lv, "Lv.1") << slot;
        EXPECT_EQ(row.need, openText(slot)) << slot;
        EXPECT_EQ(row.background, SkillWin::kRowImage) << slot;
    }
    EXPECT_EQ(rows[2].name, kSixName);

    // A locked row: the not-activated mark, the level-1 effect in the next
    // panel and the activation condition.
    win->selectRow(2);
    EXPECT_TRUE(win->notActiveVisible());
    EXPECT_FALSE(win->currentEffectVisible());
    EXPECT_TRUE(win->nextPanelVisible());
    EXPECT_EQ(win->nextEffectText(), kSixEffect[0]);
    EXPECT_EQ(win->conditionText(), "激活条件：" + openText(2));
    EXPECT_TRUE(win->conditionVisible());
    EXPECT_EQ(win->mainDescText(), kSixDescribe);
    EXPECT_EQ(win->titleText(), std::string(kSixName) + " Lv.1");
    EXPECT_EQ(win->rows()[0].background, SkillWin::kRowImage);
    EXPECT_EQ(win->rows()[2].background, SkillWin::kSelectedRowImage);
}

TEST_F(SkillWindows, LearnedRowsNameTheNextRebirthAndLevelSevenIsTheTop) {
    deliver(5, 1, skillList({{1}, {5, 7}, {6, 2}}));
    auto win = openSkillWin();
    ASSERT_NE(win, nullptr);
    const std::string stage = kFirstRebirth;
    const auto rows = win->rows();
    // Learned records fill the rows by position, sorted by id: 1, 5, 6.
    EXPECT_EQ(rows[1].need, "已达到最高级");
    EXPECT_EQ(rows[2].need, "飞升为" + stage + "升级技能");
    EXPECT_FALSE(rows[2].locked);
    EXPECT_TRUE(rows[3].locked);

    win->selectRow(1);
    EXPECT_TRUE(win->topMarkVisible());
    EXPECT_FALSE(win->nextPanelVisible());
    EXPECT_FALSE(win->conditionVisible());
    EXPECT_TRUE(win->currentEffectVisible());
    EXPECT_EQ(win->currentEffectText(), kFiveTopEffect);

    win->selectRow(2);
    EXPECT_FALSE(win->topMarkVisible());
    EXPECT_EQ(win->nextEffectText(), kSixEffect[2]);
    EXPECT_EQ(win->conditionText(), "升级条件：飞升为" + stage + "可升级技能");
}

// The words a mark of the window shows: those of its shown texts, when the
// mark itself shows (it and every widget above it visible).
std::string wordsOnMark(SkillWin& win, const std::string& mark) {
    auto widget = win.seekWidgetByName(mark);
    if (!widget) return "(no " + mark + ")";
    for (const engine::Node* n = widget.get(); n; n = n->getParent()) {
        if (!n->isVisible()) return "";
    }
    std::string words;
    for (const auto& child : widget->getChildren()) {
        auto text = std::dynamic_pointer_cast<engine::Text>(child);
        if (text && text->isVisible()) words += text->getString();
    }
    return words;
}

// The marks in the current-effect panel are read, not only seen: a locked
// skill's says it is not activated, a skill at the top level's says so.
TEST_F(SkillWindows, TheMarksOfALockedAndOfATopSkillSayWhatTheyMark) {
    // On the running scene, where a tap reaches the window through the hit test.
    ui().switchScene(scene.get());
    deliver(5, 1, skillList({{1}, {5, 7}}));
    auto win = openSkillWin();
    ASSERT_NE(win, nullptr);
    auto list = win->seekWidgetByName<engine::ListView>("ListView_1");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItems().size(), 5u);
    run(0.1f);  // the list lays its rows out in a frame

    engine::tapAt(engine::tapPoint(*list->getItem(2)));
    ASSERT_EQ(win->selectedRow(), 2u) << "the tap selected the locked row of " << kSixName;
    EXPECT_EQ(wordsOnMark(*win, "notActive"), "未激活");
    EXPECT_EQ(wordsOnMark(*win, "maxLv"), "");

    engine::tapAt(engine::tapPoint(*list->getItem(1)));
    ASSERT_EQ(win->selectedRow(), 1u) << "the tap selected " << kFiveName << " at level 7";
    EXPECT_EQ(wordsOnMark(*win, "maxLv"), "已满级");
    EXPECT_EQ(wordsOnMark(*win, "notActive"), "");
}

// The open window follows a raise of a skill it shows, keeping the selected row.
TEST_F(SkillWindows, TheOpenWindowFollowsTheServersLearnAndRaise) {
    deliver(5, 1, skillList({{1}, {5, 2}}));
    auto win = openSkillWin();
    ASSERT_NE(win, nullptr);
    win->selectRow(1);
    deliver(5, 3, Body().u16(5).u8(3).bytes());
    EXPECT_EQ(win->rows()[1].lv, "Lv.3");
    EXPECT_EQ(win->selectedRow(), 1u);
    EXPECT_EQ(win->titleText(), std::string(kFiveName) + " Lv.3");
}

TEST_F(SkillWindows, ThePassivePageShowsNoLevelsAndTheStageThatBringsEach) {
    deliver(5, 1, skillList({{1}, {702}}));
    auto win = openSkillWin();
    ASSERT_NE(win, nullptr);
    win->changeMode(2);
    EXPECT_EQ(win->page(), 2);
    EXPECT_EQ(win->rowIds(), (std::vector<int>{701, 702, 703, 704, 705, 706}));
    const auto rows = win->rows();
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_FALSE(rows[0].locked) << "the learned passive fills the first row";
    EXPECT_FALSE(rows[0].needVisible);
    for (const auto& row : rows) EXPECT_FALSE(row.lvVisible);
    EXPECT_EQ(rows[3].need, std::string("飞升为") + kFourthRebirth + "可激活");
    EXPECT_FALSE(win->nextPanelVisible());
    EXPECT_FALSE(win->conditionVisible());
    EXPECT_EQ(win->titleText(), kFirstPassiveName);

    // The shown tab again changes nothing.
    win->selectRow(4);
    win->changeMode(2);
    EXPECT_EQ(win->selectedRow(), 4u);
    win->changeMode(1);
    EXPECT_EQ(win->selectedRow(), 0u);
}

TEST_F(SkillWindows, AFemaleHeroSeesHerOwnSkillsFilledByHerRecords) {
    hero->setSex(SEX::FEMALE);
    deliver(5, 1, skillList({{1}, {5}}));
    auto win = openSkillWin();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->rowIds(), (std::vector<int>{11, 15, 16, 17, 18}));
    EXPECT_EQ(win->rows()[0].icon, "icon/skill/n_2.png");
    EXPECT_FALSE(win->rows()[1].locked);
    EXPECT_TRUE(win->rows()[2].locked);
    hero->setSex(SEX::MALE);
}

TEST_F(SkillWindows, TheTipShowsTheLevelAndTheNextWithTheWayToGetIt) {
    auto tips = openTips();
    ASSERT_NE(tips, nullptr);
    const int last = kSixLevels;
    tips->initView(UserSkill(6, 2, 0, 0), 2, true, true, true);
    const std::string text = tips->plainText();
    EXPECT_EQ(text.rfind(std::string("【主动技能】") + kSixDescribe, 0), 0u) << text;
    EXPECT_NE(text.find(std::string("当前等级：\n技能效果：") + kSixEffect[1]), std::string::npos) << text;
    EXPECT_NE(text.find(std::string("下一等级：\n技能效果：") + kSixEffect[2]), std::string::npos) << text;
    EXPECT_NE(text.find(kSixGetLevel3), std::string::npos);
    EXPECT_EQ(tips->gradeText(), "等级  2");
    EXPECT_TRUE(tips->gradeVisible());
    EXPECT_EQ(tips->nameText(), kSixName);
    EXPECT_EQ(tips->buttonCaption(), "确定");
    const auto pieces = tips->pieces();
    ASSERT_FALSE(pieces.empty());
    EXPECT_TRUE(pieces.front().caption);

    // At or above the last level: the last level, no next block.
    ui().hide_window(SkillTips::kWindowName);
    tips = openTips();
    tips->initView(UserSkill(6, 9, 0, 0), last + 2, false, true, true);
    const std::string top = tips->plainText();
    EXPECT_EQ(top.find("下一等级："), std::string::npos);
    EXPECT_NE(top.find(kSixGetLevel7), std::string::npos);
    EXPECT_EQ(top.rfind("【被动技能】", 0), 0u);
    EXPECT_EQ(tips->gradeText(), fmt::format("等级  {}", last + 2)) << "the grade is not capped";

    // Level 0: no current block; the next one is level 1.
    ui().hide_window(SkillTips::kWindowName);
    tips = openTips();
    tips->initView(UserSkill(6, 0, 0, 0), 0, true, false, true);
    EXPECT_EQ(tips->plainText().find("当前等级："), std::string::npos);
    EXPECT_NE(tips->plainText().find(std::string("下一等级：\n技能效果：") + kSixEffect[0]), std::string::npos);
}

TEST_F(SkillWindows, TheTipIconFollowsTheHerosSexUnlessToldOtherwise) {
    hero->setSex(SEX::FEMALE);
    auto tips = openTips();
    ASSERT_NE(tips, nullptr);
    tips->initView(UserSkill(5, 1, 0, 0), 1, true, false, false);
    EXPECT_EQ(tips->iconPath(), "icon/skill/15.png") << "her own skill of the slot";
    tips->initView(UserSkill(5, 1, 0, 0), 1, true, false, true);
    EXPECT_EQ(tips->iconPath(), "icon/skill/5.png");
    tips->initView(UserSkill(1, 1, 0, 0), 1, true, false, true);
    EXPECT_EQ(tips->iconPath(), "icon/skill/n_2.png");
    EXPECT_EQ(tips->plainText().rfind("【普通攻击】", 0), 0u);
    tips->showthisLevel(1, true, true);
    EXPECT_EQ(tips->iconPath(), "icon/skill/1.png") << "showthisLevel keeps the skill's own icon";
    hero->setSex(SEX::MALE);
}

TEST_F(SkillWindows, ShowThisLevelAlwaysDescribesLevelOne) {
    auto tips = openTips();
    ASSERT_NE(tips, nullptr);
    tips->showthisLevel(7, true, false);
    const std::string text = tips->plainText();
    EXPECT_EQ(text.rfind("【主技能】", 0), 0u);
    EXPECT_NE(text.find(std::string("下一等级：\n技能效果：") + kSevenFirstEffect), std::string::npos);
    EXPECT_FALSE(tips->gradeVisible());
    EXPECT_EQ(tips->gradeText(), "等级  0");
}

TEST_F(SkillWindows, ALineSkillTipTellsTheNextLevelOrWhatActivatesIt) {
    auto tips = openTips();
    ASSERT_NE(tips, nullptr);
    tips->showYuLingSkill(4101, 2, true, SystemIDS::siMount);
    std::string text = tips->plainText();
    EXPECT_NE(text.find("下一等级："), std::string::npos);
    EXPECT_NE(text.find("升级条件："), std::string::npos);
    EXPECT_EQ(text.find("激活条件："), std::string::npos);

    ui().hide_window(SkillTips::kWindowName);
    tips = openTips();
    tips->showYuLingSkill(4101, yuling_skill::kTopLevel, true, SystemIDS::siPet);
    text = tips->plainText();
    EXPECT_EQ(text.find("升级条件："), std::string::npos) << "held at the top";
    EXPECT_NE(text.find("激活条件："), std::string::npos);
    EXPECT_FALSE(tips->gradeVisible());
}

}  // namespace
}  // namespace skillstest
