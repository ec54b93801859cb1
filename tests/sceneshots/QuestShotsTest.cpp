// The HUD's quest list drawn by the desktop backend over the development
// village: an accepted main quest and a can-take branch quest of the shipped
// quest pages give one row each; the row's texts are the kind's tag "【主】",
// the quest's name and "(进行中)", and each row is drawn in the task area
// (hiding it changes its pixels). Skips without a display.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/sdl/ImageFile.h"
#include "engine/ui/Layout.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/scene/XGameScene.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/main/view/HudTaskPanel.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "outside/RichTextHelper.h"
#include "gamecore/systems/task/view/TaskMiniWin.h"
#include "tests/support/Pump.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"
#include "tests/sceneshots/VillageHud.h"

namespace {

using namespace engine;

class QuestShots : public testsupport::ShotWorldTest {
protected:
    QuestShots() : ShotWorldTest("sceneshots", "Quest screenshots") {}

    void TearDown() override {
        TaskModel::instance().fini();
        if (window.isOpen()) GameModel::instance().fini();
        ShotWorldTest::TearDown();
    }
};

TEST_F(QuestShots, TheHudListsTheQuestsWithTagNameAndState) {
    auto hud = sceneshots::hudInTheVillage(*capture, window);
    ASSERT_NE(hud, nullptr);

    auto& tasks = TaskModel::instance();
    tasks.setAcceptedTasks({TaskModel::makeItem(1, {1})});
    tasks.setCanTakeTasks({TaskModel::makeItem(5)});
    const auto& rows = hud->taskPanel().questList()->rows();
    ASSERT_EQ(rows.size(), 2u);
    struct Line {
        std::string text;
    };
    const std::vector<Line> expected = {
        {"【主】 初入江湖(进行中)\n   初入江湖(1/3)"},
        {"【支】 问候村长(可接)\n   与村长交谈"},
    };
    const RgbaImage shot = window.shoot("hud_quest_lines", 3);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(RichTextHelper::plainText(rows[i].markup), expected[i].text);
        expectDrawn(shot, rows[i].view, "row " + std::to_string(i));
    }
}

}  // namespace
