// The small world messages drawn by the desktop backend in this process: the
// loopback game-server peer sends the server's dialog (0, 22), a quest mark
// (0, 33) and a speech line (9, 4); the client's network session hands them
// to the scene model. The dialog window shows its text, tip, buttons and
// close button; the mark stands over the NPC and the bubble with its text
// over the monster. The screenshots go into the build folder
// (worldmsgshots/ under RPG_BUILD_DIR) and are read back. Skips without a
// display.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "common/ui/UIManager.h"
#include "engine/backend/sdl/ImageFile.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/config/EntityConfig.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/NPC.h"
#include "gamecore/entity/XEntityNode.h"
#include "gamecore/entity/actor/ActorBubble.h"
#include "gamecore/systems/fuben/view/MessageDialogWin.h"
#include "tests/support/Pump.h"
#include "tests/support/SceneMaps.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"
#include "tests/support/WireBody.h"

namespace {

using namespace engine;

class WorldShots : public testsupport::ShotWorldTest {
protected:
    WorldShots() : ShotWorldTest("worldmsgshots", "world message screenshots") {}

    void SetUp() override {
        ShotWorldTest::SetUp();
        if (IsSkipped()) return;
        // A dark ground of 40 x 25 tiles under the figures.
        testsupport::showMap(testsupport::plainMap(40, 25));
    }
};

TEST_F(WorldShots, TheServersDialogShowsItsTextTipButtonsAndCloseButton) {
    capture->peer.send(0, 22,
                       testsupport::Body()
                           .u64(77)
                           .str("妖兽来袭，是否迎战？")
                           .u8(1)
                           .str("迎战")
                           .u32(0)
                           .i32(9001)
                           .u8(1)
                           .str("限时应答")
                           .u16(0)
                           .i32(-1)
                           .u8(1));
    std::shared_ptr<MessageDialogWin> dialog;
    ASSERT_TRUE(testsupport::pumpUntil([&] {
        dialog = std::dynamic_pointer_cast<MessageDialogWin>(
            UIManager::instance().find_window(MessageDialogWin::kWindowName));
        return dialog != nullptr;
    }));
    const RgbaImage img = window.shoot("messageDialog", 4);
    ASSERT_EQ(img.width, 1136);
    ASSERT_EQ(img.height, 640);

    ASSERT_EQ(dialog->contentText()->getString(), "妖兽来袭，是否迎战？");
    testsupport::expectTextShows(window, img, dialog->contentText(), "妖兽来袭，是否迎战？");
    ASSERT_EQ(dialog->tipText()->getString(), "限时应答");
    testsupport::expectTextShows(window, img, dialog->tipText(), "限时应答");
    ASSERT_EQ(dialog->answerButtons().size(), 1u);
    for (const auto& button : dialog->answerButtons()) {
        SCOPED_TRACE(button->getTitleText());
        testsupport::expectPictureShows(window, *button, "", "the button's image");
        testsupport::expectCaptionShows(window, img, *button, "迎战");
    }
    ASSERT_TRUE(dialog->closeButton()->isVisible());
    testsupport::expectCaptionShows(window, img, *dialog->closeButton(), "X");
    // Outside the dialog the backdrop dims the dark ground.
    EXPECT_LT(img.channel(20, 20, 0) + img.channel(20, 20, 1) + img.channel(20, 20, 2), 90);
}

// The box a node covers on the window (window pixels, y up; no rotation).
Rect screenBox(const Node& node) {
    const Rect box = node.getBoundingBox();
    const Vec2 a = node.getParent()->convertToWorldSpace(box.origin);
    const Vec2 b = node.getParent()->convertToWorldSpace({box.getMaxX(), box.getMaxY()});
    return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

TEST_F(WorldShots, TheQuestMarkStandsOverTheNpcAndTheSpeechBubbleOverTheMonster) {
    auto& registry = EntityManager::instance();
    auto npc = std::dynamic_pointer_cast<NPC>(registry.create_entity(501, EntityConfig::TYPE_NPC));
    auto monster = registry.create_entity(502, EntityConfig::TYPE_MONSTER);
    ASSERT_NE(npc, nullptr);
    ASSERT_NE(monster, nullptr);
    npc->setPos(400, 250);
    monster->setPos(750, 250);
    capture->peer.send(0, 33, testsupport::Body().u64(501).u8(NPC::NPC_HAS_TASK));
    capture->peer.send(9, 4, testsupport::Body().u64(502).str("吼！此路不通"));
    ASSERT_TRUE(testsupport::pumpUntil(
        [&] { return npc->getStateImage() != nullptr && monster->asActor()->bubble().panel() != nullptr; }));
    const auto mark = npc->getStateImage();
    const auto bubble = monster->asActor()->bubble().panel();

    const RgbaImage both = window.shoot("markAndBubble", 3);
    const Rect markBox = screenBox(*mark);
    const Rect bubbleBox = screenBox(*bubble);
    EXPECT_GE(markBox.size.width, 20.0f) << "the mark's image, not a placeholder";
    EXPECT_GE(bubbleBox.size.width, 60.0f);
    const Vec2 npcAt = npc->getRoot()->convertToWorldSpace({0, 0});
    const Vec2 monsterAt = monster->getRoot()->convertToWorldSpace({0, 0});
    EXPECT_GT(markBox.getMinY(), npcAt.y) << "over the NPC";
    EXPECT_NEAR(markBox.getMidX(), npcAt.x, 2.0f);
    EXPECT_GT(bubbleBox.getMinY(), monsterAt.y) << "over the monster";
    EXPECT_NEAR(bubbleBox.getMidX(), monsterAt.x, 2.0f);
    testsupport::expectPictureShows(window, *mark, "ui/common_/npc_state/finish.png",
                                    "the mark where a quest can be taken");

    testsupport::expectShown(window, both, *mark, "the mark");
    testsupport::expectShown(window, both, *bubble, "the bubble and its text");

    // The text inside the bubble: light glyphs on the dark panel.
    const RgbaImage talking = window.shoot("bubble", 2);
    auto* content = dynamic_cast<RichText*>(bubble->getChildByTag(100).get());
    ASSERT_NE(content, nullptr) << "the bubble's text";
    testsupport::expectRichTextShows(window, talking, *content, {{"吼！此路不通", Color3B{205, 217, 228}}},
                                     "吼！此路不通 in the bubble");
}

}  // namespace
