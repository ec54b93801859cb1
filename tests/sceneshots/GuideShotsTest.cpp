// The new-player guide drawn by the desktop backend over the development
// village. A new role (level 1, the HUD's auto-fight button hidden) takes
// the first quest and the screen stays free; its first level-up, as the
// development server sends it, starts the auto-fight guide, which darkens
// the screen around the now shown button, and a tap in the hole, through the
// window's input, switches auto fight on and ends the step. A guide step of
// our own shows an NPC talk bubble. Each text is compared, glyph for glyph,
// with the expected string drawn alone in its font, size and colour. The
// screenshots land in sceneshots/ under RPG_BUILD_DIR. Skips without a
// display.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "engine/backend/sdl/ImageFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RichText.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/instruction/EventSystem.h"
#include "gamecore/instruction/FullScreenPanel.h"
#include "gamecore/instruction/GuideModel.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/instruction/InstructionConfig.h"
#include "gamecore/instruction/InstructionNPCTalk.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/main/view/HudFightModes.h"
#include "outside/GUIRichText.h"
#include "outside/Hyperlink.h"
#include "tests/sceneshots/VillageHud.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"
#include "tools/devserver/DevLevel.h"

namespace {

using namespace engine;
using testsupport::windowBox;

constexpr const char* kAutoFightTip = "点击此处自动打怪模式";

const RichElementText* firstText(const RichText& rich) {
    for (const auto& element : rich.getElements()) {
        if (auto* text = dynamic_cast<const RichElementText*>(element.get())) return text;
    }
    return nullptr;
}

class GuideShots : public testsupport::ShotWorldTest {
protected:
    GuideShots() : ShotWorldTest("sceneshots", "guide screenshots") {}

    void TearDown() override {
        if (window.isOpen()) {
            Instruction::instance().scene_leave(true);
            GuideModel::instance().hideTips();
            InstructionConfig::instance().reset();
            EventSystem::instance().reset();
            EventSystem::instance().init();
            GameModel::instance().fini();
        }
        ShotWorldTest::TearDown();
    }

    // The expected string as the guide draws its texts (the shown text's
    // font size and colour, its width), for a drawing over the shown one.
    std::shared_ptr<RichText> reference(const Widget& shown, const std::string& expected) {
        return referenceOfMarkup(shown, expected);
    }
    // The same from the talk's own markup (colours and faces), read as the
    // talk bubbles read it.
    std::shared_ptr<RichText> talkReference(const Widget& shown, const std::string& talk) {
        return referenceOfMarkup(shown, ChatMarkup::AnalyzeInfo(talk));
    }
    std::shared_ptr<RichText> referenceOfMarkup(const Widget& shown, const std::string& expected) {
        const auto* rich = dynamic_cast<const RichText*>(&shown);
        EXPECT_NE(rich, nullptr) << "a rich text";
        const RichElementText* style = rich ? firstText(*rich) : nullptr;
        EXPECT_NE(style, nullptr) << "a text in it";
        if (!style) return nullptr;
        auto copy = GUIRichText::create(expected, shown.getContentSize().width,
                                        static_cast<int>(style->getFontSize()), style->getColor())
                        ->view();
        copy->formatText();
        return copy;
    }

    // The shown text reads the expected string: drawn alone over it, the
    // reference inks the same pixels in the same colours (a changed string
    // moves the glyphs). With `width`, only that much of the line from its
    // left edge is compared (what follows, a face, is no text).
    void expectReads(const RgbaImage& shot, Widget& shown, const std::shared_ptr<RichText>& copy,
                     const std::string& what, std::optional<float> width = std::nullopt) {
        SCOPED_TRACE(what);
        ASSERT_NE(copy, nullptr);
        const Rect box = windowBox(shown);
        EXPECT_TRUE(Rect(0, 0, 1136, 640).containsPoint(box.origin)) << "in view";
        EXPECT_EQ(copy->getContentSize(), shown.getContentSize()) << "laid out as the expected string";
        std::optional<Rect> within;
        if (width) within = Rect(box.getMinX() - 2, box.getMinY() - 2, std::ceil(*width) + 2, box.size.height + 4);
        const testsupport::Drawing d = testsupport::compareWithCopy(window, shot, shown, copy, within);
        EXPECT_GT(d.shown, 40) << "drawn";
        EXPECT_GT(d.matched, 0.9) << "reads as the reference";
    }

    // A tap through the window's input at a point of the screen.
    void tapAt(Vec2 at) {
        window.backend.input().touchBegan(1, at);
        window.backend.input().touchEnded(1, at);
        window.runFrames(2);
    }
};

TEST_F(GuideShots, AtLevelOneTheFirstQuestLeavesTheScreenFree) {
    auto hud = sceneshots::hudWithHeroInTheVillage(*capture, window, 43, "赵灵儿", 1);
    ASSERT_NE(hud, nullptr);
    ASSERT_FALSE(hud->fightModes().manualFightButton()->isVisible()) << "the new-player layout hides the button";
    auto& guide = Instruction::instance();
    EventSystem::instance().reset();
    EventSystem::instance().init();
    EXPECT_FALSE(EventSystem::instance().postEvent("acceptQuest", 1)) << "the first quest starts no guide";
    EXPECT_FALSE(guide.isRunning());

    // The auto-fight guide started anyway points at a button no tap can
    // reach: no mask, no tip; it waits.
    ASSERT_TRUE(guide.start(instruct_index::Auto_fight));
    window.runFrames(30);
    EXPECT_EQ(guide.mask(), nullptr);
    EXPECT_TRUE(GuideModel::instance().tips().empty());
    EXPECT_TRUE(guide.isWaitingForTarget());
    window.shoot("guide_level_one", 2);
}

TEST_F(GuideShots, TheFirstLevelUpMasksTheShownButtonAndATapInTheHoleEndsTheStep) {
    auto hud = sceneshots::hudWithHeroInTheVillage(*capture, window, 43, "赵灵儿", 1);
    ASSERT_NE(hud, nullptr);
    auto& guide = Instruction::instance();
    EventSystem::instance().reset();
    EventSystem::instance().init();
    auto hero = EntityManager::instance().get_player_avatar();
    ASSERT_NE(hero, nullptr);

    // The development server's level-up (a quest reward or "@level 2").
    for (const auto& frame : devserver::DevLevel::levelFrames(1, 2)) capture->peer.send(frame);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return hero->getLevel() == 2; }));
    ASSERT_EQ(guide.currentId(), instruct_index::Auto_fight) << "the level-up starts the guide";
    for (int i = 0; i < 60 && !guide.mask(); ++i) window.runFrames(1);
    ASSERT_TRUE(hud->fightModes().manualFightButton()->isVisible());
    ASSERT_NE(guide.mask(), nullptr) << "the mask comes once the button shows";
    EXPECT_TRUE(guide.mask()->locks());
    const Rect hole = guide.mask()->hole()->getWorldBoundingBox();
    const Rect button = hud->fightModes().manualFightButton()->getWorldBoundingBox();
    const Vec2 middle{hole.getMidX(), hole.getMidY()};
    EXPECT_TRUE(button.containsPoint(middle)) << "the hole is over the button";
    ASSERT_EQ(GuideModel::instance().tips().size(), 1u);
    const auto& tip = *GuideModel::instance().tips()[0];

    // The darkness closes onto the button after a tap on the mask.
    tapAt({100, 320});
    EXPECT_TRUE(guide.isRunning()) << "a tap outside the hole changes nothing";
    window.runFrames(3);
    auto copy = reference(*tip.message(), kAutoFightTip);
    ASSERT_NE(copy, nullptr);
    const RgbaImage shot = window.shoot("guide_auto_fight", 2);
    expectReads(shot, *tip.message(), copy, "the tip");

    // After the focus animation a tap in the hole reaches the button.
    window.runFrames(60);
    EXPECT_FALSE(hero->isAutoFight());
    tapAt(middle);
    EXPECT_TRUE(hero->isAutoFight()) << "the button took the tap";
    EXPECT_FALSE(guide.isRunning()) << "its report ended the step, and the guide";
    EXPECT_EQ(guide.mask(), nullptr);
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
    ASSERT_EQ(GuideModel::instance().tips().size(), 1u);
    const auto& tip = *GuideModel::instance().tips()[0];
    // The shipped talk: "村口" marked in red, a face at its end. The face
    // sets the line's height, so the reference carries it; only the words
    // (as wide as the talk without its face) are compared.
    auto talkCopy = talkReference(*text, Hyperlink::parse_face("少侠，#cd0620a村口#c32373b有野狼出没，快去看看<12>"));
    auto wordsCopy = talkReference(*text, "少侠，#cd0620a村口#c32373b有野狼出没，快去看看");
    auto tipCopy = reference(*tip.message(), "跟着村长，去村口看看");
    ASSERT_TRUE(talkCopy && wordsCopy && tipCopy);
    const RgbaImage shot = window.shoot("guide_npc_talk", 3);
    float textWidth = 0;
    for (const auto& piece : wordsCopy->getChildren()) {
        textWidth = std::max(textWidth, piece->getPositionX() + piece->getContentSize().width);
    }
    expectReads(shot, *text, talkCopy, "the talk", textWidth);
    expectReads(shot, *tip.message(), tipCopy, "the village tip");
}

}  // namespace
