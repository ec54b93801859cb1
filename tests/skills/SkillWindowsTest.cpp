// The skill window "skillWin" and the skill tip "skillTips" over the shipped
// skill, open-level, description and rebirth tables.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/ui/Button.h"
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
    std::shared_ptr<SkillTips> openTips() {
        SkillTips::registerIfAbsent();
        return ui().showWindowAs<SkillTips>(SkillTips::kWindowName);
    }
    static std::string openText(int slot) {
        return fmt::format("角色等级到达{}级", SkillConfig::getSkillOpenConfig()[static_cast<std::size_t>(slot - 1)]);
    }
    std::shared_ptr<PlayerAvatar> hero;
};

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
    EXPECT_EQ(rows[2].name, SkillConfig::loadSkillConfig(6)->name);

    // A locked row: the not-activated mark, the level-1 effect in the next
    // panel and the activation condition.
    win->selectRow(2);
    EXPECT_TRUE(win->notActiveVisible());
    EXPECT_FALSE(win->currentEffectVisible());
    EXPECT_TRUE(win->nextPanelVisible());
    EXPECT_EQ(win->nextEffectText(), SkillConfig::loadSkillConfig(6)->skillSubLevel[0].desc);
    EXPECT_EQ(win->conditionText(), "激活条件：" + openText(2));
    EXPECT_TRUE(win->conditionVisible());
    EXPECT_EQ(win->mainDescText(), SkillConfig::getSkillDescribe(6));
    EXPECT_EQ(win->titleText(), SkillConfig::loadSkillConfig(6)->name + " Lv.1");
    EXPECT_EQ(win->rows()[0].background, SkillWin::kRowImage);
    EXPECT_EQ(win->rows()[2].background, SkillWin::kSelectedRowImage);
}

TEST_F(SkillWindows, LearnedRowsNameTheNextRebirthAndLevelSevenIsTheTop) {
    deliver(5, 1, skillList({{1}, {5, 7}, {6, 2}}));
    auto win = openSkillWin();
    ASSERT_NE(win, nullptr);
    const std::string stage = zhuanshengconf::byLevel(1)->title;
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
    EXPECT_EQ(win->currentEffectText(), SkillConfig::loadSkillConfig(5)->skillSubLevel[6].desc);

    win->selectRow(2);
    EXPECT_FALSE(win->topMarkVisible());
    EXPECT_EQ(win->nextEffectText(), SkillConfig::loadSkillConfig(6)->skillSubLevel[2].desc);
    EXPECT_EQ(win->conditionText(), "升级条件：飞升为" + stage + "可升级技能");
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
    EXPECT_EQ(win->titleText(), SkillConfig::loadSkillConfig(5)->name + " Lv.3");
}

TEST_F(SkillWindows, ThePassivePageShowsNoLevelsAndTheStageThatBringsEach) {
    deliver(5, 1, skillList({{1}, {702}}));
    auto win = openSkillWin();
    ASSERT_NE(win, nullptr);
    win->changeMode(2);
    EXPECT_EQ(win->page(), 2);
    EXPECT_EQ(win->rowIds(), SkillConfig::getBeidongSkills());
    const auto rows = win->rows();
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_FALSE(rows[0].locked) << "the learned passive fills the first row";
    EXPECT_FALSE(rows[0].needVisible);
    for (const auto& row : rows) EXPECT_FALSE(row.lvVisible);
    EXPECT_EQ(rows[3].need, "飞升为" + zhuanshengconf::byLevel(4)->title + "可激活");
    EXPECT_FALSE(win->nextPanelVisible());
    EXPECT_FALSE(win->conditionVisible());
    EXPECT_EQ(win->titleText(), SkillConfig::loadSkillConfig(701)->name);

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
    const auto* six = SkillConfig::loadSkillConfig(6);
    const int last = static_cast<int>(six->skillSubLevel.size());
    tips->initView(UserSkill(6, 2, 0, 0), 2, true, true, true);
    const std::string text = tips->plainText();
    EXPECT_EQ(text.rfind("【主动技能】" + SkillConfig::getSkillDescribe(6), 0), 0u) << text;
    EXPECT_NE(text.find("当前等级：\n技能效果：" + six->skillSubLevel[1].desc), std::string::npos) << text;
    EXPECT_NE(text.find("下一等级：\n技能效果：" + six->skillSubLevel[2].desc), std::string::npos) << text;
    EXPECT_NE(text.find(six->skillSubLevel[2].getDesc), std::string::npos);
    EXPECT_EQ(tips->gradeText(), "等级  2");
    EXPECT_TRUE(tips->gradeVisible());
    EXPECT_EQ(tips->nameText(), six->name);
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
    EXPECT_NE(top.find(six->skillSubLevel[static_cast<std::size_t>(last - 1)].getDesc), std::string::npos);
    EXPECT_EQ(top.rfind("【被动技能】", 0), 0u);
    EXPECT_EQ(tips->gradeText(), fmt::format("等级  {}", last + 2)) << "the grade is not capped";

    // Level 0: no current block; the next one is level 1.
    ui().hide_window(SkillTips::kWindowName);
    tips = openTips();
    tips->initView(UserSkill(6, 0, 0, 0), 0, true, false, true);
    EXPECT_EQ(tips->plainText().find("当前等级："), std::string::npos);
    EXPECT_NE(tips->plainText().find("下一等级：\n技能效果：" + six->skillSubLevel[0].desc), std::string::npos);
}

TEST_F(SkillWindows, TheTipIconFollowsTheHerosSexUnlessToldOtherwise) {
    hero->setSex(SEX::FEMALE);
    auto tips = openTips();
    ASSERT_NE(tips, nullptr);
    tips->initView(UserSkill(5, 1, 0, 0), 1, true, false, false);
    EXPECT_EQ(tips->iconPath(), SkillConfig::get_skill_icon(15));
    tips->initView(UserSkill(5, 1, 0, 0), 1, true, false, true);
    EXPECT_EQ(tips->iconPath(), SkillConfig::get_skill_icon(5));
    tips->initView(UserSkill(1, 1, 0, 0), 1, true, false, true);
    EXPECT_EQ(tips->iconPath(), "icon/skill/n_2.png");
    EXPECT_EQ(tips->plainText().rfind("【普通攻击】", 0), 0u);
    tips->showthisLevel(1, true, true);
    EXPECT_EQ(tips->iconPath(), SkillConfig::get_skill_icon(1)) << "showthisLevel keeps the skill's own icon";
    hero->setSex(SEX::MALE);
}

TEST_F(SkillWindows, ShowThisLevelAlwaysDescribesLevelOne) {
    auto tips = openTips();
    ASSERT_NE(tips, nullptr);
    tips->showthisLevel(7, true, false);
    const auto* seven = SkillConfig::loadSkillConfig(7);
    const std::string text = tips->plainText();
    EXPECT_EQ(text.rfind("【主技能】", 0), 0u);
    EXPECT_NE(text.find("下一等级：\n技能效果：" + seven->skillSubLevel[0].desc), std::string::npos);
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
