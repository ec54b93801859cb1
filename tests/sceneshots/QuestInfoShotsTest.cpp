// The quest window "taskBranchWin" (the common quest window's layout) drawn
// by the desktop backend: a long description wraps inside the panel, clear
// of its edges, of the quest's name above it and of the ring line below it.
// The screenshot lands in sceneshots/ under RPG_BUILD_DIR. Skips without a
// display.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/ui/UIManager.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/task/view/TaskBranchWin.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"

namespace {

using namespace engine;

class QuestInfoShots : public testsupport::ShotWorldTest {
protected:
    QuestInfoShots() : ShotWorldTest("sceneshots", "quest window screenshots") {}
};

TEST_F(QuestInfoShots, LongDescriptionsWrapInsideThePanel) {
    auto win = UIManager::instance().showWindowAs<TaskBranchWin>(TaskBranchWin::kWindowName);
    ASSERT_NE(win, nullptr);
    const char* descs[] = {
        "村外的山野狼又多了起来，除掉三只。",
        "苍狼林的守林人捎来口信，说林中的狼越来越多，去林中见他。",
        "狼群的头领赤眼狼王就在空地深处，它身边还守着好几只林狼，先把林狼除掉，再去找它算账。",
    };
    for (const char* descText : descs) {
        SCOPED_TRACE(descText);
        TaskModel::Task item = TaskModel::makeItem(1);
        item.config.name = "清剿山狼";
        item.config.desc = descText;
        win->setData(&item);
        const RgbaImage shot = window.shoot("quest_info_long", 3);

        auto desc = win->seekWidgetByName<Text>("Text_desc");
        auto name = win->seekWidgetByName<Text>("Text_name");
        auto ring = win->seekWidgetByName<Text>("Text_ring");
        ASSERT_TRUE(desc && name && ring);
        EXPECT_EQ(win->descText(), descText);
        const Rect panel = testsupport::windowBox(*win->view);
        const Rect box = testsupport::windowBox(*desc);
        EXPECT_GE(box.getMinX(), panel.getMinX() + 20);
        EXPECT_LE(box.getMaxX(), panel.getMaxX() - 20);
        EXPECT_FALSE(box.intersectsRect(testsupport::windowBox(*name)));
        EXPECT_FALSE(box.intersectsRect(testsupport::windowBox(*ring)));
        expectText(shot, desc, descText);
    }
}

}  // namespace
