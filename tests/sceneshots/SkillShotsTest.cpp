// The skill window "skillWin" and the skill tip "skillTips" drawn by the
// desktop backend: each checked text is read from its widget and found drawn
// where it stands (the shot with the text against the shot without it).
// Screenshots go to skillshots/ under the build folder. Skips without a display.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Helper.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/systems/role/model/SkillModel.h"
#include "gamecore/systems/role/view/SkillTips.h"
#include "gamecore/systems/role/view/SkillWin.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"

namespace {

using namespace engine;

class SkillShots : public testsupport::ShotWorldTest {
protected:
    SkillShots() : ShotWorldTest("skillshots", "skill screenshots") {}
    void SetUp() override {
        ShotWorldTest::SetUp();
        if (IsSkipped()) return;
        SkillModel::instance().fini();
        SkillModel::instance().reset();
    }
    void TearDown() override {
        if (window.isOpen()) {
            UIManager::instance().hide_window(SkillWin::kWindowName);
            UIManager::instance().hide_window(SkillTips::kWindowName);
            SkillModel::instance().fini();
            SkillModel::instance().reset();
        }
        ShotWorldTest::TearDown();
    }

    struct Label {
        std::shared_ptr<Widget> widget;
        std::string expected;  // empty: a rich text, checked for being drawn only
    };
    // Each label reads as expected and is drawn inside the screen.
    void expectDrawn(const std::string& shotName, const std::vector<Label>& labels) {
        const RgbaImage shot = window.shoot(shotName, 3);
        const Rect screen{0, 0, 1136, 640};
        for (const Label& label : labels) {
            ASSERT_NE(label.widget, nullptr) << label.expected;
            const Rect box = label.widget->getWorldBoundingBox();
            EXPECT_TRUE(screen.containsPoint(box.origin)) << label.expected << " in view";
            if (std::dynamic_pointer_cast<Text>(label.widget)) {
                expectText(shot, label.widget, label.expected);
            } else {
                ShotWorldTest::expectDrawn(shot, label.widget, "\"" + label.expected + "\"");
            }
        }
    }
};

// Only the normal attack learned: four locked rows at level 1 with the level
// that opens each, the first row's effect on the right.
TEST_F(SkillShots, TheSkillWindowShowsTheLockedRowsWithTheirOpenLevels) {
    SkillModel::instance().study(SkillModel::makeRecord(1, 1, 0));
    auto win = UIManager::instance().showWindowAs<SkillWin>(SkillWin::kWindowName);
    ASSERT_NE(win, nullptr);
    auto list = win->seekWidgetByName<ListView>("ListView_1");
    ASSERT_NE(list, nullptr);
    window.runFrames(2);
    std::vector<Label> labels;
    const auto open = SkillConfig::getSkillOpenConfig();
    int row = 0;
    for (const auto& widget : list->getItems()) {
        if (row >= 1 && row <= 2) {
            labels.push_back({seekWidgetByName(widget.get(), "lv"), "Lv.1"});
            labels.push_back({seekWidgetByName(widget.get(), "skillNeed"),
                              fmt::format("角色等级到达{}级", open[static_cast<std::size_t>(row - 1)])});
        }
        ++row;
    }
    ASSERT_EQ(labels.size(), 4u) << "two locked rows checked";
    labels.push_back({seekWidgetByName(win->seekWidgetByName("Panel_right").get(), "skillName"),
                      SkillConfig::loadSkillConfig(win->rowIds()[0])->name + " Lv.1"});
    labels.push_back({win->seekWidgetByName("txt_1"), "主动技能"});
    expectDrawn("skillWin", labels);
}

TEST_F(SkillShots, TheSkillTipShowsTheNameGradeAndEffects) {
    auto tips = UIManager::instance().showWindowAs<SkillTips>(SkillTips::kWindowName);
    ASSERT_NE(tips, nullptr);
    tips->initView(UserSkill(6, 2, 0, 0), 2, true, true, true);
    window.runFrames(2);
    std::shared_ptr<Widget> content;
    auto list = tips->seekWidgetByName<ListView>("ListView_1");
    ASSERT_NE(list, nullptr);
    for (const auto& panel : list->getItems()) {
        for (const auto& child : panel->getChildren()) {
            if (auto rich = std::dynamic_pointer_cast<RichText>(child)) content = rich;
        }
    }
    ASSERT_NE(content, nullptr);
    EXPECT_NE(tips->plainText().find("当前等级："), std::string::npos);
    expectDrawn("skillTips", {
                                 {tips->seekWidgetByName("Text_skill_name"), SkillConfig::loadSkillConfig(6)->name},
                                 {tips->seekWidgetByName("Text_skill_grade"), "等级  2"},
                                 {tips->seekWidgetByName("Text_upgrade"), "确定"},
                                 {content, ""},
                             });
}

}  // namespace
