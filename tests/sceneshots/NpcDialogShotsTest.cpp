// The take dialog "npcDialog" drawn by the desktop backend: a quest's name,
// description, NPC name and rewards are the texts the dialog was filled
// with, and each is drawn where the player sees it (hiding it changes its
// pixels). The screenshot lands in sceneshots/ under RPG_BUILD_DIR. Skips
// without a display.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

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

// A description or a row of rewards longer than one line of the dialog is
// wrapped inside the dialog's panel, clear of its edges, and stays apart
// from the quest's name above it and the button below it.
TEST_F(NpcDialogShots, LongDescriptionsAndRewardsStayInsideThePanel) {
    auto dialog = NpcDialog::open();
    ASSERT_NE(dialog, nullptr);
    struct Case {
        const char* desc;
        std::vector<NpcDialogData::Award> awards;
    };
    const Case cases[] = {
        {"苍狼林的守林人捎来口信，说林中的狼越来越多，去林中见他。", {{2, 0, 1850}, {5, 0, 150}}},
        {"狼群的头领赤眼狼王就在空地深处，它身边还守着好几只林狼，先把林狼除掉，再去找它算账，"
         "小心它的獠牙。",
         {{2, 0, 1234567}, {5, 0, 98765}, {15, 0, 500}, {0, 2001, 3}, {0, 2002, 12}, {0, 2003, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.desc);
        NpcDialogData data;
        data.taskId = 4;
        data.taskName = "林中来信";
        data.taskDesc = c.desc;
        data.npcName = "守林人";
        data.awards = c.awards;
        data.state = 1;
        dialog->setData(data);
        const RgbaImage shot = window.shoot("npc_dialog_long", 3);

        const Rect panel = testsupport::windowBox(*dialog->view);
        const Rect inner(panel.getMinX() + 20, panel.getMinY() + 20, panel.size.width - 40, panel.size.height - 40);
        const Rect desc = testsupport::windowBox(*dialog->taskDescText());
        const Rect awards = testsupport::windowBox(*dialog->awardsText());
        for (const auto& [box, what] : {std::pair{desc, "description"}, std::pair{awards, "rewards"}}) {
            SCOPED_TRACE(what);
            EXPECT_GE(box.getMinX(), inner.getMinX());
            EXPECT_LE(box.getMaxX(), inner.getMaxX());
            EXPECT_GE(box.getMinY(), inner.getMinY());
            EXPECT_LE(box.getMaxY(), inner.getMaxY());
        }
        EXPECT_FALSE(desc.intersectsRect(testsupport::windowBox(*dialog->taskNameText())));
        EXPECT_FALSE(awards.intersectsRect(testsupport::windowBox(*dialog->button())));
        expectText(shot, dialog->taskDescText(), c.desc);
        expectText(shot, dialog->awardsText(), dialog->awardsText()->getString());
    }
}

}  // namespace
