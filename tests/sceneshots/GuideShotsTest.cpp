// The new-player guide drawn by the desktop backend over the development
// village: the shipped auto-fight guide started by the first quest's
// acceptance darkens the screen around the HUD's auto-fight button with its
// tip, and a guide step of our own shows an NPC talk bubble. The texts are
// the data's, and each is drawn where the player sees it (hiding it changes
// its pixels). The screenshots land in sceneshots/ under RPG_BUILD_DIR.
// Skips without a display.
#include <gtest/gtest.h>

#include <string>

#include "engine/backend/sdl/ImageFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "gamecore/instruction/EventSystem.h"
#include "gamecore/instruction/FullScreenPanel.h"
#include "gamecore/instruction/GuideModel.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/instruction/InstructionConfig.h"
#include "gamecore/instruction/InstructionNPCTalk.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "tests/sceneshots/VillageHud.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"

namespace {

using namespace engine;

std::string textOf(const Node* node) {
    std::string out;
    if (const auto* rich = dynamic_cast<const RichText*>(node)) {
        for (const auto& element : rich->getElements()) {
            if (auto text = std::dynamic_pointer_cast<RichElementText>(element)) out += text->getText();
        }
    }
    return out;
}

class GuideShots : public testsupport::ShotWorldTest {
protected:
    GuideShots() : ShotWorldTest("sceneshots", "guide screenshots") {}

    void TearDown() override {
        if (window.isOpen()) {
            Instruction::instance().scene_leave(true);
            GuideModel::instance().hideTips();
            InstructionConfig::instance().reset();
            GameModel::instance().fini();
        }
        ShotWorldTest::TearDown();
    }

    // The drawn pixels of a node: hiding it changes them.
    void expectDrawn(const RgbaImage& shot, Widget& node, const char* what) {
        SCOPED_TRACE(what);
        const Rect box = node.getWorldBoundingBox();
        EXPECT_TRUE(Rect(0, 0, 1136, 640).containsPoint(box.origin)) << "in view";
        node.setVisible(false);
        const RgbaImage bare = window.shoot(std::string("guide_without_") + what, 2);
        node.setVisible(true);
        EXPECT_GT(testsupport::changedPixels(shot, bare, box), 15) << "drawn";
    }
};

TEST_F(GuideShots, TheAutoFightGuideMasksTheHudButtonWithItsTip) {
    auto hud = sceneshots::hudWithHeroInTheVillage(*capture, window, 43, "赵灵儿", 1);
    ASSERT_NE(hud, nullptr);
    auto& guide = Instruction::instance();
    EventSystem::instance().reset();
    EventSystem::instance().init();
    ASSERT_TRUE(EventSystem::instance().postEvent("acceptQuest", 1)) << "the first quest starts the guide";
    ASSERT_EQ(guide.currentId(), instruct_index::Auto_fight);
    ASSERT_NE(guide.mask(), nullptr);
    EXPECT_TRUE(guide.mask()->locks());
    ASSERT_EQ(GuideModel::instance().tips().size(), 1u);
    const auto& tip = *GuideModel::instance().tips()[0];
    EXPECT_EQ(textOf(tip.message().get()), "点击此处自动打怪模式");

    // The darkness closes onto the button after a tap on the mask.
    auto& panel = *guide.mask();
    panel.onMaskTap();
    window.runFrames(30);
    const RgbaImage shot = window.shoot("guide_auto_fight", 3);
    const Rect hole = panel.hole()->getWorldBoundingBox();
    const Rect button = hud->manualFightBtn->getWorldBoundingBox();
    EXPECT_TRUE(hole.containsPoint({button.getMidX(), button.getMidY()})) << "the hole is over the button";
    expectDrawn(shot, *tip.message(), "tip");
}

TEST_F(GuideShots, AGuideStepOfOurOwnShowsAnNpcTalkBubble) {
    auto hud = sceneshots::hudWithHeroInTheVillage(*capture, window, 43, "赵灵儿", 1);
    ASSERT_NE(hud, nullptr);
    auto& guide = Instruction::instance();
    ASSERT_TRUE(guide.start(20)) << "the shipped village guide";
    window.runFrames(60);
    auto* bubble = guide.standingTalk("r");
    ASSERT_NE(bubble, nullptr);
    auto dialog = bubble->dialogNode();
    ASSERT_NE(dialog, nullptr);
    auto text = std::dynamic_pointer_cast<Widget>(dialog->getChildByName("dialogText"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(textOf(text.get()), "少侠，村口有野狼出没，快去看看");
    ASSERT_EQ(GuideModel::instance().tips().size(), 1u);
    const auto& tip = *GuideModel::instance().tips()[0];
    EXPECT_EQ(textOf(tip.message().get()), "跟着村长，去村口看看");
    const RgbaImage shot = window.shoot("guide_npc_talk", 3);
    expectDrawn(shot, *text, "talk");
    expectDrawn(shot, *tip.message(), "village_tip");
}

}  // namespace
