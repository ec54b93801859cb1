// Floating combat texts drawn by the desktop backend over the village: after
// the server's entry (0, 13) the scene manager has loaded the digit and word
// sheet, and a monster at the entry point takes a plain hit "-1520" (red
// digits) and a critical hit (the word plate in front of big gold digits).
// The screenshots are read back: each text's glyph colours are where its node
// is, and gone from a shot with the node hidden. Skips without a display.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/Config.h"
#include "engine/backend/sdl/ImageFile.h"
#include "engine/render/SpriteFrame.h"
#include "gamecore/config/EntityConfig.h"
#include "gamecore/effect/TextEffect.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/EntityEnums.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/setting/model/SettingModel.h"
#include "tests/sceneshots/VillageHud.h"
#include "tests/support/Pump.h"
#include "tests/support/Settings.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"
#include "tests/support/WireBody.h"

namespace {

using namespace engine;

class FlowTextShots : public testsupport::ShotWorldTest {
protected:
    FlowTextShots() : ShotWorldTest("sceneshots", "floating text screenshots") {}

    void SetUp() override {
        ShotWorldTest::SetUp();
        if (IsSkipped()) return;
        EntityManager::instance().create_player_avatar(0x7000000000000321LL);
        SettingModel::instance().reset();
        testsupport::storeSetting(SettingModel::EXPERIENCE_SETTING_3, 1);
        TextEffect::clearAll();
    }
    void TearDown() override {
        TextEffect::clearAll();
        SettingModel::instance().reset();
        ShotWorldTest::TearDown();
    }

    // The village entered at (1040, 784) with a monster standing there.
    std::shared_ptr<Actor> monsterAtTheEntry() {
        capture->peer.send(0, 13, testsupport::Body().u16(0).u16(1001).i32(1040).i32(784).i32(0));
        EXPECT_TRUE(testsupport::pumpUntil([] { return SceneManager::instance().get_cur_scene() == 1001; }));
        EXPECT_TRUE(sceneshots::waitOutTheEntry(window));
        auto entity = EntityManager::instance().create_entity(9001, EntityConfig::TYPE_MONSTER);
        if (!entity) return nullptr;
        entity->setMapPos(1040, 784);
        return std::dynamic_pointer_cast<Actor>(entity);
    }

    // The newest text on the scene text root.
    static TextEffect::TextNode* newestText() {
        TextEffect::TextNode* newest = nullptr;
        for (const auto& c : TextEffect::sceneRoot()->getChildren()) {
            auto* n = dynamic_cast<TextEffect::TextNode*>(c.get());
            if (n && (!newest || n->order > newest->order)) newest = n;
        }
        return newest;
    }
    // The node's box on the window, widened by half a glyph all round (the
    // glyphs are centred on the box's lower edge).
    static Rect onWindow(const Node& node) {
        const Size size = node.getContentSize();
        const Vec2 a = node.convertToWorldSpace({-30, -30});
        const Vec2 b = node.convertToWorldSpace({size.width + 30, size.height + 10});
        return {a.x, a.y, b.x - a.x, b.y - a.y};
    }
};

bool red(int r, int g, int b) {
    return r > 180 && g < 90 && b < 90;
}
// The critical set's gold digits and the critical word's orange plate.
bool gold(int r, int g, int b) {
    return r > 235 && g > 140 && g < 240 && b < 90;
}
bool orangePlate(int r, int g, int b) {
    return r > 150 && g > 50 && g < 120 && b < 30;
}

TEST_F(FlowTextShots, AHitShowsRedDigitsAndACriticalItsWordPlateWithGoldDigits) {
    auto monster = monsterAtTheEntry();
    ASSERT_NE(monster, nullptr);
    ASSERT_NE(SpriteFrameCache::getInstance().getSpriteFrameByName("ui/fonteffect/r1.png"), nullptr)
        << "the scene entry loaded the digit sheet";

    TextEffect::FlowText(monster, std::nullopt, TextEffect::FLOW_COLOR_TYPE_RED, "-1520", false, OBJECT_DIR::RIGHT);
    // Into the hold: full opacity, back at scale 1.
    window.runFrames(25);
    TextEffect::TextNode* hit = newestText();
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->getContentSize().width, 100.0f);
    const Rect hitBox = onWindow(*hit);
    EXPECT_TRUE(Rect(0, 0, 1136, 640).containsPoint(hitBox.origin)) << "the hit in view";
    const RgbaImage withHit = window.shoot("flowtext_hit", 1);
    testsupport::expectShown(window, withHit, *hit, "the hit");
    // Five red glyphs, each its digit's picture.
    const auto glyphs = [](const Node& node) {
        std::vector<Sprite*> out;
        for (const auto& c : node.getChildren()) {
            if (auto* s = dynamic_cast<Sprite*>(c.get())) out.push_back(s);
        }
        return out;
    };
    const std::vector<std::string> hitFrames = {"ui/fonteffect/r-.png", "ui/fonteffect/r1.png", "ui/fonteffect/r5.png",
                                                "ui/fonteffect/r2.png", "ui/fonteffect/r0.png"};
    ASSERT_EQ(glyphs(*hit).size(), hitFrames.size()) << "five glyphs";
    for (std::size_t i = 0; i < hitFrames.size(); ++i) {
        Sprite& glyph = *glyphs(*hit)[i];
        testsupport::expectPictureShows(window, glyph, hitFrames[i], "the red glyph " + hitFrames[i]);
        EXPECT_GT(testsupport::shareOf(testsupport::pictureColours(window, glyph), red), 0.3) << hitFrames[i];
    }
    // Hidden, none of them is to be seen: the red is the text's.
    hit->setVisible(false);
    for (Sprite* glyph : glyphs(*hit)) testsupport::expectPictureGone(window, *glyph, "", "a hidden glyph");
    hit->setVisible(true);

    TextEffect::FlowText(monster, "critical", TextEffect::FLOW_COLOR_TYPE_CRITICAL, "-3000", false, OBJECT_DIR::LEFT);
    window.runFrames(25);
    TextEffect::TextNode* critical = newestText();
    ASSERT_NE(critical, nullptr);
    ASSERT_NE(critical, hit);
    hit->setVisible(false);
    const Rect critBox = onWindow(*critical);
    EXPECT_TRUE(Rect(0, 0, 1136, 640).containsPoint(critBox.origin)) << "the critical hit in view";
    const RgbaImage withCritical = window.shoot("flowtext_critical", 1);
    testsupport::expectShown(window, withCritical, *critical, "the critical hit");
    // The critical word's plate first, then the big gold digits.
    const std::vector<std::string> critFrames = {"ui/fonteffect/c-.png", "ui/fonteffect/c3.png", "ui/fonteffect/c0.png",
                                                 "ui/fonteffect/c0.png", "ui/fonteffect/c0.png"};
    const auto parts = glyphs(*critical);
    ASSERT_EQ(parts.size(), critFrames.size() + 1) << "the word's plate and five glyphs";
    testsupport::expectPictureShows(window, *parts[0], parts[0]->getSpriteFrameName(), "the critical word's plate");
    EXPECT_GT(testsupport::shareOf(testsupport::pictureColours(window, *parts[0]), orangePlate), 0.2)
        << "an orange plate";
    for (std::size_t i = 0; i < critFrames.size(); ++i) {
        testsupport::expectPictureShows(window, *parts[i + 1], critFrames[i], "the gold glyph " + critFrames[i]);
        EXPECT_GT(testsupport::shareOf(testsupport::pictureColours(window, *parts[i + 1]), gold), 0.3) << critFrames[i];
    }
    critical->setVisible(false);
    for (Sprite* part : parts) testsupport::expectPictureGone(window, *part, "", "a hidden part");
}

// The experience dungeon shows more monsters than the shown cap: each one
// past it drops the frames nothing draws at that moment. The floating
// texts' sheet stays: a critical hit after that still shows its word plate
// and gold digits, and a gain of attack its green digits over the hero.
TEST_F(FlowTextShots, PastTheShownMonstersCapACriticalAndAGainStillShowTheirPictures) {
    auto monster = monsterAtTheEntry();
    ASSERT_NE(monster, nullptr);
    for (std::int64_t handle = 9002; handle < 9002 + MAX_SHOW_MONSTER; ++handle) {
        auto more = EntityManager::instance().create_entity(handle, EntityConfig::TYPE_MONSTER);
        ASSERT_NE(more, nullptr);
        more->setMapPos(1400, 900);
    }
    window.runFrames(2);

    TextEffect::FlowText(monster, "critical", TextEffect::FLOW_COLOR_TYPE_CRITICAL, "-3000", false, OBJECT_DIR::LEFT);
    auto hero = EntityManager::instance().get_player_avatar();
    ASSERT_NE(hero, nullptr);
    TextEffect::FlowAttr(hero->getHandle(), "atk", TextEffect::FLOW_COLOR_TYPE_GREEN, "+120");
    window.runFrames(25);
    TextEffect::TextNode* critical = newestText();
    ASSERT_NE(critical, nullptr);
    TextEffect::TextNode* gain = nullptr;
    for (const auto& c : hero->getHeadRoot()->getChildren()) {
        if (auto* n = dynamic_cast<TextEffect::TextNode*>(c.get())) gain = n;
    }
    ASSERT_NE(gain, nullptr) << "the gain shows over the hero";
    const auto sprites = [](const Node& node) {
        std::vector<Sprite*> out;
        for (const auto& c : node.getChildren()) {
            if (auto* s = dynamic_cast<Sprite*>(c.get())) out.push_back(s);
        }
        return out;
    };
    struct Part {
        Sprite* sprite;
        std::string frame;
        std::function<bool(int, int, int)> colour;
    };
    const auto green = [](int r, int g, int b) { return g > 150 && g > r + 40 && g > b + 40; };
    std::vector<Part> parts;
    const std::vector<std::string> criticalFrames = {"ui/fonteffect/word_critical.png", "ui/fonteffect/c-.png",
                                                     "ui/fonteffect/c3.png", "ui/fonteffect/c0.png",
                                                     "ui/fonteffect/c0.png", "ui/fonteffect/c0.png"};
    const auto criticalParts = sprites(*critical);
    ASSERT_EQ(criticalParts.size(), criticalFrames.size());
    for (std::size_t i = 0; i < criticalFrames.size(); ++i) {
        parts.push_back({criticalParts[i], criticalFrames[i], i == 0 ? std::function<bool(int, int, int)>(orangePlate)
                                                                      : std::function<bool(int, int, int)>(gold)});
    }
    const std::vector<std::string> gainFrames = {"ui/fonteffect/attr_atk.png", "ui/fonteffect/ag+.png",
                                                 "ui/fonteffect/ag1.png", "ui/fonteffect/ag2.png",
                                                 "ui/fonteffect/ag0.png"};
    const auto gainParts = sprites(*gain);
    ASSERT_EQ(gainParts.size(), gainFrames.size());
    for (std::size_t i = 1; i < gainFrames.size(); ++i) parts.push_back({gainParts[i], gainFrames[i], green});
    for (const Part& part : parts) {
        SCOPED_TRACE(part.frame);
        ASSERT_NE(part.sprite->getSpriteFrame(), nullptr) << "its frame is in the cache";
        EXPECT_EQ(part.sprite->getSpriteFrame(), SpriteFrameCache::getInstance().getSpriteFrameByName(part.frame));
        EXPECT_GT(testsupport::shareOf(testsupport::pictureColours(window, *part.sprite), part.colour), 0.3)
            << "drawn in its colours";
    }
}

}  // namespace
