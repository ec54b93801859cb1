// The take dialog "npcDialog" drawn by the desktop backend: a quest's name,
// description, NPC name and rewards are the texts the dialog was filled
// with, and each is drawn where the player sees it (hiding it changes its
// pixels). The screenshot lands in sceneshots/ under RPG_BUILD_DIR. Skips
// without a display.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/backend/sdl/ImageFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/task/view/NpcDialog.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"

namespace {

using namespace engine;

class NpcDialogShots : public testsupport::ShotWorldTest {
protected:
    NpcDialogShots() : ShotWorldTest("sceneshots", "NPC dialog screenshots") {}
};

TEST_F(NpcDialogShots, TheTakeDialogShowsTheQuestsNameAndDescription) {
    auto dialog = NpcDialog::open();
    ASSERT_NE(dialog, nullptr);
    NpcDialogData data;
    data.taskId = 2;
    data.taskName = "初入江湖";
    data.taskDesc = "去村口见老者，听他讲讲山外的事";
    data.npcId = 1;
    data.npcName = "村长";
    data.awards = {{2, 0, 100}, {5, 0, 50}};
    data.state = 1;
    dialog->setData(data);

    EXPECT_EQ(dialog->taskNameText()->getString(), "初入江湖");
    EXPECT_EQ(dialog->taskDescText()->getString(), "去村口见老者，听他讲讲山外的事");
    EXPECT_EQ(dialog->npcNameText()->getString(), "村长");
    EXPECT_EQ(dialog->awardsText()->getString(), "经验 x100  铜钱 x50");
    EXPECT_EQ(dialog->button()->getTitleText(), "接受任务");

    const RgbaImage shot = window.shoot("npc_dialog_take", 3);
    const std::pair<std::shared_ptr<Text>, std::string> texts[] = {
        {dialog->taskNameText(), "初入江湖"},
        {dialog->taskDescText(), "去村口见老者，听他讲讲山外的事"},
        {dialog->npcNameText(), "村长"},
        {dialog->awardsText(), "经验 x100  铜钱 x50"},
    };
    for (const auto& [text, expected] : texts) {
        SCOPED_TRACE(expected);
        const Rect box = text->getWorldBoundingBox();
        EXPECT_TRUE(Rect(0, 0, 1136, 640).containsPoint(box.origin)) << "in view";
        expectText(shot, text, expected);
    }
    expectText(shot, dialog->button(), "接受任务");
}

}  // namespace
