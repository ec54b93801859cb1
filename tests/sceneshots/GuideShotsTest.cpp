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
#include "tests/sceneshots/VillageHud.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"
#include "tools/devserver/DevLevel.h"

namespace {

using namespace engine;
using testsupport::inkMask;
using testsupport::windowBox;

constexpr const char* kAutoFightTip = "点击此处自动打怪模式";
// The light panel the references are drawn on, like the bubbles' paper.
const Color3B kPaper{236, 230, 214};

// The text of the guide's bubbles on their light paper, dark or coloured:
// any pixel with a strong channel missing.
bool darkInk(int r, int g, int b) {
    return std::min({r, g, b}) < 100;
}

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

    // The expected string drawn alone as the guide draws its texts (the
    // shown text's font size and colour, its width), on a paper panel at a
    // free place of the screen, on the same fraction of a pixel.
    std::shared_ptr<RichText> reference(const Widget& shown, const std::string& expected, Vec2 at) {
        return referenceOfMarkup(shown, expected, at);
    }
    // The same from the talk's own markup (colours and faces), read as the
    // talk bubbles read it.
    std::shared_ptr<RichText> talkReference(const Widget& shown, const std::string& talk, Vec2 at) {
        return referenceOfMarkup(shown, ChatMarkup::AnalyzeInfo(talk), at);
    }
    std::shared_ptr<RichText> referenceOfMarkup(const Widget& shown, const std::string& expected, Vec2 at) {
        const auto* rich = dynamic_cast<const RichText*>(&shown);
        EXPECT_NE(rich, nullptr) << "a rich text";
        const RichElementText* style = rich ? firstText(*rich) : nullptr;
        EXPECT_NE(style, nullptr) << "a text in it";
        if (!style) return nullptr;
        auto copy = GUIRichText::create(expected, shown.getContentSize().width,
                                        static_cast<int>(style->getFontSize()), style->getColor())
                        ->view();
        copy->formatText();
        auto paper = Layout::create();
        paper->setBackGroundColorType(Layout::BackGroundColorType::Solid);
        paper->setBackGroundColor(kPaper);
        const Vec2 origin = shown.convertToWorldSpace({0, 0});
        paper->setContentSize({copy->getContentSize().width + 20, copy->getContentSize().height + 20});
        paper->setPosition({at.x - 10 + (origin.x - std::floor(origin.x)), at.y - 10 + (origin.y - std::floor(origin.y))});
        copy->setAnchorPoint({0, 0});
        copy->setPosition({10, 10});
        paper->addChild(copy);
        UIManager::instance().get_ui_root()->addChild(paper, 5000);
        return copy;
    }

    // The shown text reads the expected string: its ink agrees with the
    // reference's pixel for pixel (a changed string moves the glyphs).
    // With `width`, only that much of the line from its left edge is compared
    // (what follows, a face, is no text).
    void expectReads(const RgbaImage& shot, const Widget& shown, const RichText& copy, const std::string& what,
                     std::optional<float> width = std::nullopt) {
        SCOPED_TRACE(what);
        Rect box = windowBox(shown);
        Rect refBox = windowBox(copy);
        if (width) {
            box.size = {std::ceil(*width), refBox.size.height};
            refBox.size = box.size;
        }
        // A line may run past the screen's edge: what is on the screen is compared.
        const float onScreen = std::min(box.size.width, static_cast<float>(shot.width) - box.origin.x);
        if (onScreen < box.size.width) {
            box.size.width = onScreen;
            refBox.size.width = onScreen;
        }
        EXPECT_TRUE(Rect(0, 0, 1136, 640).containsPoint(box.origin)) << "in view";
        ASSERT_EQ(box.size, refBox.size) << "laid out as the expected string";
        const auto drawn = inkMask(shot, box, darkInk);
        EXPECT_GT(std::count(drawn.begin(), drawn.end(), true), 40) << "drawn";
        // Of the pixels either inks, the share both ink: the background, the
        // same in both, does not water a changed glyph down.
        const auto expected = inkMask(shot, refBox, darkInk);
        std::size_t both = 0, either = 0;
        for (std::size_t i = 0; i < drawn.size() && i < expected.size(); ++i) {
            both += drawn[i] && expected[i] ? 1 : 0;
            either += drawn[i] || expected[i] ? 1 : 0;
        }
        EXPECT_GT(either ? static_cast<double>(both) / static_cast<double>(either) : 0.0, 0.9);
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
    auto copy = reference(*tip.message(), kAutoFightTip, {40, 560});
    ASSERT_NE(copy, nullptr);
    const RgbaImage shot = window.shoot("guide_auto_fight", 2);
    expectReads(shot, *tip.message(), *copy, "the tip");
    copy->getParent()->removeFromParent();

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
    // The shipped talk: "村口" marked in red; the face at its end is left out.
    auto talkCopy = talkReference(*text, "少侠，#cd0620a村口#c32373b有野狼出没，快去看看", {40, 580});
    auto tipCopy = reference(*tip.message(), "跟着村长，去村口看看", {40, 500});
    ASSERT_TRUE(talkCopy && tipCopy);
    const RgbaImage shot = window.shoot("guide_npc_talk", 3);
    float textWidth = 0;
    for (const auto& piece : talkCopy->getChildren()) {
        textWidth = std::max(textWidth, piece->getPositionX() + piece->getContentSize().width);
    }
    expectReads(shot, *text, *talkCopy, "the talk", textWidth);
    expectReads(shot, *tip.message(), *tipCopy, "the village tip");
}

}  // namespace
