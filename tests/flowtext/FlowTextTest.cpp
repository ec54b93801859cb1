// The floating texts on the real scene layers: admission and the cap, the
// frame-by-frame queue, the three layouts, both motions, the rising numbers,
// the skill-name banner and the resets.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "engine/render/ResourceFiles.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "gamecore/effect/TextEffect.h"
#include "gamecore/entity/EntityEnums.h"
#include "gamecore/systems/setting/model/SettingModel.h"
#include "native/system/SystemHelpers.h"
#include "tests/entity/EntityTest.h"
#include "tests/support/Settings.h"

namespace flowtext {
namespace {

// Plays floating texts against one live monster and reads back the nodes they leave in the scene.
// A test calls TextEffect, whose queues, counter and roots are static, then steps whole frames of
// simulated time, because combat and attribute texts are built by timers and not inside the call.
// The helpers then collect the built nodes from the effect layer or the head root and flatten
// their sprites into positions and frame names. Since the state is static, the fixture clears it
// before and after a test. Expected times are counted in frames of 1/60 s, so moving a step shifts
// the checks after it.
constexpr float kFrame = 1.0f / 60.0f;
using Layout = TextEffect::Layout;

class FlowText : public entitytest::EntityTest {
protected:
    // The base fixture comes first because the effect layer and the actor need its scene. A failed
    // ASSERT here makes gtest skip the test body but still run TearDown, which therefore has to
    // cope with a target that was never made.
    void SetUp() override {
        EntityTest::SetUp();
        TextEffect::clearAll();
        ASSERT_NE(TextEffect::sceneRoot(), nullptr) << "the scene manager hands over its effect layer";
        // The search path has to be in place before the sheet is loaded, as the plist and png are
        // named relative to it. Without the sheet the frame names and widths checked below would
        // not exist.
        engine::ResourceFiles::setSearchPaths({"res"});
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("ui/fonteffect/0.plist",
                                                                                    "ui/fonteffect/0.png"));
        SettingModel::instance().reset();
        // Combat texts are admitted only while this setting is on: with 0 or with no value stored,
        // FlowText counts and queues nothing. It must follow the reset, which would wipe it.
        testsupport::storeSetting(SettingModel::EXPERIENCE_SETTING_3, 1);
        target = actor(9001, EntityConfig::TYPE_MONSTER, 400, 300);
    }
    // Undoes SetUp in reverse: the texts go before the sprite frames they draw, and the target is
    // released before the base fixture takes down its entities.
    void TearDown() override {
        TextEffect::clearAll();
        SettingModel::instance().reset();
        engine::SpriteFrameCache::getInstance().removeSpriteFrames();
        engine::ResourceFiles::setSearchPaths({});
        target.reset();
        EntityTest::TearDown();
    }

    void frames(int n) { step(n, kFrame); }
    // Rounds to the nearest whole frame, since time moves only in frames: 0.19 s is 11.4 frames
    // and steps 11, 0.25 s steps 15. Meant for positive times; the added half would round a
    // negative one wrongly.
    void seconds(float s) { frames(static_cast<int>(s / kFrame + 0.5f)); }

    // The built texts on the scene text root, oldest first.
    static std::vector<TextEffect::TextNode*> combatNodes() {
        std::vector<TextEffect::TextNode*> out;
        for (const auto& c : TextEffect::sceneRoot()->getChildren()) {
            // Other nodes may share this layer, so children of another type are passed over. The
            // pointers are borrowed from the layer and die when a text removes itself; take a
            // fresh list after stepping past a text's end.
            if (auto* n = dynamic_cast<TextEffect::TextNode*>(c.get())) out.push_back(n);
        }
        // Sorting on the order field makes front() the oldest and back() the newest text. Child
        // order is not relied on, because normal and emphasised texts carry different z orders, 5
        // and 65535.
        std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->order < b->order; });
        return out;
    }
    // Attribute texts hang under the entity's own head root, not under the scene text root, so
    // they need their own search. The result is unsorted; the tests use it for counts or when it
    // holds a single node.
    static std::vector<TextEffect::TextNode*> attrNodes(const Entity& e) {
        std::vector<TextEffect::TextNode*> out;
        for (const auto& c : e.getHeadRoot()->getChildren()) {
            if (auto* n = dynamic_cast<TextEffect::TextNode*>(c.get())) out.push_back(n);
        }
        return out;
    }
    // Centre, frame name of each child sprite, in order of arrival.
    struct Glyph {
        float x, y;
        std::string frame;
        float width;
    };
    // Looks at direct children only and skips those that are not sprites. When a text has a prefix
    // word, the word is entry 0 and the characters follow; a space leaves no entry, only a gap in
    // x.
    static std::vector<Glyph> glyphs(const engine::Node& node) {
        std::vector<Glyph> out;
        for (const auto& c : node.getChildren()) {
            auto* s = dynamic_cast<engine::Sprite*>(c.get());
            if (s) out.push_back({s->getPositionX(), s->getPositionY(), s->getSpriteFrameName(), s->getContentSize().width});
        }
        return out;
    }
    static std::vector<float> xs(const std::vector<Glyph>& g) {
        std::vector<float> out;
        for (const auto& e : g) out.push_back(e.x);
        return out;
    }
    // One text built: called, then the next frame.
    TextEffect::TextNode* built(std::optional<std::string> prefix, int colour, std::string text,
                                int side = OBJECT_DIR::RIGHT) {
        // The call only queues the text; the following frame builds it. One frame is enough only
        // while no older text is waiting. If the new text was refused, back() would return an
        // older one still in flight, so callers stay below the cap of 16.
        TextEffect::FlowText(target, std::move(prefix), colour, text, false, side);
        frames(1);
        auto nodes = combatNodes();
        return nodes.empty() ? nullptr : nodes.back();
    }

    std::shared_ptr<Actor> target;
};

// ---- admission and the queue ----------------------------------------------------------------

TEST_F(FlowText, TwentyInOneFrameShowSixteenOnePerFrameInCallOrderAndAdmitAgainAfterTheFirstEnds) {
    for (int i = 1; i <= 20; ++i) {
        TextEffect::FlowText(target, std::nullopt, TextEffect::FLOW_COLOR_TYPE_WHITE, "-" + std::to_string(i), false,
                             OBJECT_DIR::RIGHT);
    }
    // A place is taken when the call is admitted, not when the node is built. That is why calls 17
    // to 20 are refused although nothing is on screen yet.
    EXPECT_EQ(TextEffect::showCount(), 16);
    EXPECT_EQ(TextEffect::pendingTextCount(), 16u) << "four dropped";
    EXPECT_TRUE(combatNodes().empty()) << "nothing built inside the call";
    for (int f = 1; f <= 16; ++f) {
        frames(1);
        const auto nodes = combatNodes();
        ASSERT_EQ(nodes.size(), static_cast<std::size_t>(f)) << "one per frame";
        EXPECT_EQ(nodes.back()->combat.text, "-" + std::to_string(f));
    }
    EXPECT_EQ(TextEffect::pendingTextCount(), 0u);
    // The queue is empty again, yet the call is refused: the cap counts texts from admission until
    // they end, so 16 flying ones fill it just as 16 waiting ones do.
    TextEffect::FlowText(target, std::nullopt, TextEffect::FLOW_COLOR_TYPE_WHITE, "-99", false, OBJECT_DIR::RIGHT);
    EXPECT_EQ(TextEffect::pendingTextCount(), 0u) << "still sixteen in flight";

    // The first was built 16 frames ago; it ends 1.2 s after it was built.
    seconds(1.2f - 17 * kFrame);
    EXPECT_EQ(TextEffect::showCount(), 16);
    // 16 frames of building plus 55 make 71; these two reach frame 73, which is 72 frames or 1.2 s
    // after the first text was built in frame 1. The second, one frame younger, is still there, so
    // exactly one place comes free.
    frames(2);
    EXPECT_EQ(TextEffect::showCount(), 15);
    EXPECT_EQ(combatNodes().front()->combat.text, "-2") << "the first removed itself";
    TextEffect::FlowText(target, std::nullopt, TextEffect::FLOW_COLOR_TYPE_WHITE, "-77", false, OBJECT_DIR::RIGHT);
    EXPECT_EQ(TextEffect::showCount(), 16);
    EXPECT_EQ(TextEffect::pendingTextCount(), 1u);
    seconds(1.5f);
    EXPECT_EQ(TextEffect::showCount(), 0) << "every place given back";
    EXPECT_TRUE(combatNodes().empty());
}

// Stopping every registered timer (as a state change does) leaves no text
// waiting for good: the next call drains the queue again, even at the cap.
TEST_F(FlowText, AQueueWhoseTimerWasStoppedFromOutsideDrainsAgainAtTheNextCall) {
    for (int i = 0; i < 16; ++i) {
        TextEffect::FlowText(target, std::nullopt, TextEffect::FLOW_COLOR_TYPE_WHITE, "-1", false, OBJECT_DIR::RIGHT);
    }
    // Two texts are built and 14 remain queued. With the timers stopped, the five frames after
    // that must not change the 14.
    frames(2);
    Timer::stop_all();
    frames(5);
    EXPECT_EQ(TextEffect::pendingTextCount(), 14u);
    // The refused call still has a job: it restarts the drain timer before or despite the cap
    // check. If a refused call did nothing, 16 places would stay taken by texts that never get
    // built, and no later call could be admitted.
    TextEffect::FlowText(target, std::nullopt, TextEffect::FLOW_COLOR_TYPE_WHITE, "-2", false, OBJECT_DIR::RIGHT);
    EXPECT_EQ(TextEffect::pendingTextCount(), 14u) << "dropped at the cap";
    frames(14);
    EXPECT_EQ(TextEffect::pendingTextCount(), 0u);
    // All 16 are present together because only 21 frames have passed, far less than the 72 a text
    // lives. The first two kept flying while the timers were stopped.
    EXPECT_EQ(combatNodes().size(), 16u);
    seconds(1.3f);
    EXPECT_EQ(TextEffect::showCount(), 0);
}

// Runs the same calls with the setting at 0 and with no value at all, which must behave alike.
// Attribute texts go through a separate queue that does not ask this setting.
TEST_F(FlowText, WithTheDamageNumbersOffOrNotYetReceivedNothingIsCountedWhileAttributeTextsStillShow) {
    for (const std::optional<int> setting : {std::optional<int>(0), std::optional<int>()}) {
        SettingModel::instance().reset();
        if (setting) testsupport::storeSetting(SettingModel::EXPERIENCE_SETTING_3, *setting);
        TextEffect::FlowText(target, "critical", TextEffect::FLOW_COLOR_TYPE_CRITICAL, "-50", false, OBJECT_DIR::LEFT);
        EXPECT_EQ(TextEffect::showCount(), 0);
        EXPECT_EQ(TextEffect::pendingTextCount(), 0u);
        TextEffect::FlowAttr(target->getHandle(), "atk", TextEffect::FLOW_COLOR_TYPE_GREEN, "+35");
        seconds(0.25f);
        EXPECT_TRUE(combatNodes().empty());
        EXPECT_EQ(attrNodes(*target).size(), 1u) << "the attribute text shows";
        // The attribute text appears at about 0.2 s and lives 1 s. Waiting until 1.25 s clears it,
        // so the second pass can again expect exactly one.
        seconds(1.0f);
    }
}

// ---- the layouts ----------------------------------------------------------------------------

TEST_F(FlowText, ARedHitIsAHundredWideWithGlyphsEveryTwentyAndStartsAtTheActorsLeftSide) {
    // Position and model size are read from the actor, so the expected start and travel follow
    // from its real size and not from fixed pixels.
    const auto pos = target->getRoot()->getPosition();
    const auto size = target->getEntityModelSize();
    auto* node = built(std::nullopt, TextEffect::FLOW_COLOR_TYPE_RED, "-1520");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->layout, Layout::Normal);
    // Five characters at 20 each give 100, with the minus sign counted like a digit.
    EXPECT_EQ(node->getContentSize().width, 100.0f);
    EXPECT_EQ(node->getContentSize().height, 42.0f);
    EXPECT_EQ(node->getLocalZOrder(), 5);
    const auto g = glyphs(*node);
    EXPECT_EQ(xs(g), (std::vector<float>{0, 20, 40, 60, 80}));
    EXPECT_EQ(g[0].frame, "ui/fonteffect/r-.png");
    EXPECT_EQ(g[2].frame, "ui/fonteffect/r5.png");
    EXPECT_EQ(node->getAnchorPoint(), (engine::Vec2{0.0f, 0.5f}));
    // In the hold after the first rise: moved by (h/2, h/2) from its start.
    seconds(0.24f);
    EXPECT_NEAR(node->getPositionX(), pos.x - size.width / 2 + size.height / 2, 0.01f);
    EXPECT_NEAR(node->getPositionY(), pos.y + size.height / 2 + size.height / 2, 0.01f);
    EXPECT_GT(node->getScale(), 1.0f) << "coming back from twice its size";
    seconds(0.1f);
    EXPECT_FLOAT_EQ(node->getScale(), 1.0f);
    EXPECT_EQ(node->getOpacity(), 255);
}

TEST_F(FlowText, ACriticalIsEmphasisedAndFliesLeftFromTheActorsRightSide) {
    const auto pos = target->getRoot()->getPosition();
    const auto size = target->getEntityModelSize();
    // The gap is taken from the digit set, so the expected positions keep up if the set is
    // retuned; only the 30 before the first character is fixed here.
    const float gap = TextEffect::digitSet(TextEffect::FLOW_COLOR_TYPE_CRITICAL)->textGap;
    auto* node = built("critical", TextEffect::FLOW_COLOR_TYPE_CRITICAL, "-8 8", OBJECT_DIR::LEFT);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->layout, Layout::Emphasised);
    EXPECT_EQ(node->getLocalZOrder(), 65535);
    EXPECT_EQ(node->getContentSize().width, 5 * gap) << "characters plus one";
    const auto g = glyphs(*node);
    // Four sprites from a word and four characters: the space draws nothing. The minus sits at 30,
    // the first 8 one gap on, the space uses the next gap, and the last 8 lands at 30 plus three
    // gaps.
    ASSERT_EQ(g.size(), 4u);
    EXPECT_EQ(g[0].frame, "ui/fonteffect/word_critical.png");
    EXPECT_EQ(g[0].x, 0.0f);
    EXPECT_EQ(xs(g), (std::vector<float>{0, 30, 30 + gap, 30 + 3 * gap})) << "a space advances by the set's gap";
    // Flying left mirrors the rightward case: the anchor is the node's right edge, the start is
    // the actor's right side, and the travel of half the height is subtracted.
    EXPECT_EQ(node->getAnchorPoint(), (engine::Vec2{1.0f, 0.5f}));
    seconds(0.24f);
    EXPECT_NEAR(node->getPositionX(), pos.x + size.width / 2 - size.height / 2, 0.01f);

    // To the right the emphasised text starts 60 further in.
    auto* right = built("bossbuff", TextEffect::FLOW_COLOR_TYPE_CRITICAL, "-3", OBJECT_DIR::RIGHT);
    seconds(0.24f);
    EXPECT_EQ(right->layout, Layout::Emphasised);
    EXPECT_NEAR(right->getPositionX(), pos.x + 60 - size.width / 2 + size.height / 2, 0.01f);
}

// Each row gives a prefix, the expected place of its word and the height of its characters. The
// seven texts overlap in flight, which is fine as they stay below the cap and built() returns the
// newest.
TEST_F(FlowText, NormalPrefixesSitWhereTheirWordSaysAndTheDigitsFollowHalfTheWord) {
    struct Case {
        std::optional<std::string> prefix;
        std::string text;
        engine::Vec2 wordAt;
        float glyphY;
    };
    const Case cases[] = {
        {"fabao", "-7", {-20, 0}, 0},  {"heji", "-7", {60, 0}, 0},     {"hundun", "7", {-20, 30}, 30},
        {"defhurt", "-7", {-20, 30}, 30}, {"doubleHurt", "-7", {-20, 30}, 0}, {"break", "-7", {0, 0}, 0},
        {"exp", "-7", {0, 0}, 0},  // no combat word: drawn as a bare number
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(*c.prefix);
        auto* node = built(c.prefix, TextEffect::FLOW_COLOR_TYPE_BLUE, c.text);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->layout, Layout::Normal);
        const auto g = glyphs(*node);
        // prefixFrame() returning null marks a prefix without a combat word. Such a text has one
        // sprite fewer and its characters start at 0 instead of half a word in.
        const bool hasWord = TextEffect::prefixFrame(*c.prefix) != nullptr;
        ASSERT_EQ(g.size(), c.text.size() + (hasWord ? 1 : 0));
        const float start = hasWord ? g[0].width / 2 : 0.0f;
        if (hasWord) {
            EXPECT_EQ(g[0].x, c.wordAt.x);
            EXPECT_EQ(g[0].y, c.wordAt.y);
        }
        // The word's own offset does not move the characters. For fabao the word stands at -20,
        // but the minus starts at half the word's width and the 7 is 20 beyond that.
        EXPECT_EQ(g.back().x, start + 20.0f * static_cast<float>(c.text.size() - 1));
        EXPECT_EQ(g.back().y, c.glyphY);
    }
}

TEST_F(FlowText, ADodgeIsItsWordAloneOnANodeOfNoWidthAndUnknownCharactersTakeNoPlace) {
    auto* dodge = built("dodge", TextEffect::FLOW_COLOR_TYPE_CRITICAL, "");
    ASSERT_NE(dodge, nullptr);
    // The critical colour alone does not bring the emphasised width of characters plus one; an
    // empty text would then be one gap wide, not 0.
    EXPECT_EQ(dodge->getContentSize().width, 0.0f);
    EXPECT_EQ(glyphs(*dodge).size(), 1u);

    auto* odd = built(std::nullopt, TextEffect::FLOW_COLOR_TYPE_WHITE, "1x 2");
    // The 1 stands at 0 and advances 20, x adds nothing, the space adds 30, so the 2 is at 50. The
    // node's width is still 4 bytes times 20, so it need not match where the last glyph ends.
    EXPECT_EQ(xs(glyphs(*odd)), (std::vector<float>{0, 50})) << "x skipped, the space 30";
    EXPECT_EQ(odd->getContentSize().width, 80.0f) << "the width counts every byte";

    // The heal flag changes nothing.
    auto* a = built(std::nullopt, TextEffect::FLOW_COLOR_TYPE_GREEN, "500");
    // Called directly because built() passes false for this flag. Both nodes are compared while
    // alive, one frame apart.
    TextEffect::FlowText(target, std::nullopt, TextEffect::FLOW_COLOR_TYPE_GREEN, "500", true, OBJECT_DIR::RIGHT);
    frames(1);
    auto* b = combatNodes().back();
    ASSERT_NE(a, b);
    EXPECT_EQ(xs(glyphs(*a)), xs(glyphs(*b)));
    EXPECT_EQ(a->getContentSize(), b->getContentSize());
}

TEST_F(FlowText, AttributeTextsAreGreenOverTheHeadOneEveryFifthOfASecond) {
    // Attribute texts name their entity by handle, which is looked up when the text's turn comes.
    // A handle that matches nothing is therefore accepted into the queue and counted as pending.
    TextEffect::FlowAttr(target->getHandle(), "exp", TextEffect::FLOW_COLOR_TYPE_ATTR_P, "+120");
    TextEffect::FlowAttr(777, "hp", TextEffect::FLOW_COLOR_TYPE_ATTR_R, "+5");  // no such entity
    TextEffect::FlowAttr(target->getHandle(), "hp", TextEffect::FLOW_COLOR_TYPE_ATTR_R, "-12");
    EXPECT_EQ(TextEffect::pendingAttrCount(), 3u);
    seconds(0.19f);
    EXPECT_TRUE(attrNodes(*target).empty());
    // 11 frames have passed; this twelfth one completes 0.2 s and builds the first text. Later
    // turns fall on frames 24 and 36.
    seconds(0.02f);
    auto nodes = attrNodes(*target);
    ASSERT_EQ(nodes.size(), 1u);
    auto* exp = nodes[0];
    EXPECT_EQ(exp->getContentSize(), (engine::Size{120, 42}));
    EXPECT_EQ(exp->getAnchorPoint(), (engine::Vec2{0.5f, 0.5f}));
    EXPECT_EQ(exp->getPosition(), (engine::Vec2{0, 16}));
    EXPECT_EQ(exp->getLocalZOrder(), 5);
    const auto g = glyphs(*exp);
    ASSERT_EQ(g.size(), 5u);
    EXPECT_EQ(g[0].frame, "ui/fonteffect/attr_exp.png");
    const float half = g[0].width / 2;
    // The word's half width is the base for the signs and digits: the plus is 25 beyond it, and
    // the following 1 is 20 further, at 45.
    EXPECT_EQ(g[1].x, half + 25) << "the sign one signGap further";
    EXPECT_EQ(g[2].x, half + 45);
    EXPECT_EQ(g[1].frame, "ui/fonteffect/ag+.png") << "attribute green whatever the colour type";
    EXPECT_EQ(g[4].frame, "ui/fonteffect/ag0.png");

    seconds(0.2f);
    EXPECT_EQ(attrNodes(*target).size(), 1u) << "the missing entity's turn passes";
    EXPECT_EQ(TextEffect::pendingAttrCount(), 1u);
    seconds(0.2f);
    EXPECT_EQ(attrNodes(*target).size(), 2u);
    EXPECT_EQ(TextEffect::attrs().back().text, "-12");
    // The gain motion: 0.75 s still, then it shrinks away by 1.0 s.
    seconds(0.58f - 0.4f);
    // 47 frames have run and this text was built in frame 12, so it is 35 frames or 0.58 s old and
    // the shrinking has not begun. Thirty frames later it is past 1 s, while the one built in
    // frame 36 is still up.
    EXPECT_FLOAT_EQ(exp->getScale(), 1.0f);
    EXPECT_GT(exp->getPositionY(), 16.0f + 90.0f) << "rising fast at first";
    seconds(0.5f);
    EXPECT_EQ(attrNodes(*target).size(), 1u) << "the first is gone after 1 s";
    EXPECT_EQ(TextEffect::showCount(), 0) << "attribute texts are not counted";
}

// ---- the other displays ---------------------------------------------------------------------

TEST_F(FlowText, ARisingNumberStandsOverTheEntityInTheEntityLayer) {
    TextEffect::FlowNum(target, 305, 1);
    engine::Node* number = nullptr;
    // The number goes into the entity layer, where the z order of 2000 is what tells it from the
    // actors. No frame is stepped before the search, since FlowNum builds its node inside the
    // call.
    for (const auto& c : layer()->getChildren()) {
        if (c->getLocalZOrder() == 2000) number = c.get();
    }
    ASSERT_NE(number, nullptr) << "at once, not queued";
    const auto pos = target->getRoot()->getPosition();
    EXPECT_EQ(number->getPosition(), (engine::Vec2{pos.x, pos.y + target->getEntityModelSize().height}));
    const auto g = glyphs(*number);
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ(g[1].frame, "ui/fonteffect/e0.png");
    // Characters here are spaced by the sprite width, not by a fixed 20 as in combat texts.
    EXPECT_EQ(xs(g), (std::vector<float>{0, g[0].width, 2 * g[0].width}));
    EXPECT_GT(g[0].width, 0.0f);
    seconds(0.8f);
    // The old pointer is only compared, never followed, because its node should be gone by now.
    for (const auto& c : layer()->getChildren()) EXPECT_NE(c.get(), number) << "gone at 0.75 s";
}

TEST_F(FlowText, ASecondSkillNameWhileOneShowsIsRefusedWithoutThrowingAndOneImageIsCentred) {
    native::ScopedLogCapture log;
    const std::vector<std::string> three = {"ui/fabao_skill/qiankun.png", "ui/fabao_skill/yinyang.png",
                                            "ui/fabao_skill/qiankun.png"};
    TextEffect::SkillName(three, 80, 400);
    ASSERT_TRUE(TextEffect::isSkillNameShowing());
    auto* ui = TextEffect::uiRoot();
    ASSERT_EQ(ui->getChildrenCount(), 1u);
    const auto& chars = ui->getChildren()[0]->getChildren();
    ASSERT_EQ(chars.size(), 3u);
    const float w = GameScreenFactors.standard_width;
    // The three images take 3 * 80 = 240 and the rest of the screen width is split in two. At a
    // width of 960 the first would stand at 160 + 360 = 520 and the third at 600. The first hangs
    // by its right edge and the third by its left, which leaves 80 between them for the middle
    // one.
    EXPECT_FLOAT_EQ(chars[0]->getPositionX(), 160 + (w - 240) / 2);
    EXPECT_FLOAT_EQ(chars[2]->getPositionX(), 160 + (w - 240) / 2 + 80);
    EXPECT_EQ(chars[0]->getAnchorPoint(), (engine::Vec2{1.0f, 0.5f}));
    EXPECT_EQ(chars[1]->getAnchorPoint(), (engine::Vec2{0.5f, 0.5f}));
    EXPECT_EQ(chars[2]->getAnchorPoint(), (engine::Vec2{0.0f, 0.5f}));

    seconds(1.0f);
    EXPECT_NO_THROW(TextEffect::SkillName({"ui/fabao_skill/yinyang.png"}, 80, 400));
    EXPECT_TRUE(log.contains("SkillName Running"));
    EXPECT_EQ(ui->getChildrenCount(), 1u) << "the banner on screen stays";
    // 3.1 s after the first call. The refused call at 1 s must neither replace the banner nor
    // lengthen its stay.
    seconds(2.1f);
    EXPECT_EQ(ui->getChildrenCount(), 0u) << "removed after 3 s";

    TextEffect::SkillName({"ui/fabao_skill/yinyang.png"}, 80, 400);
    ASSERT_EQ(ui->getChildrenCount(), 1u);
    // Fetched anew from the root: the earlier list belonged to a banner that has been removed.
    const auto& one = ui->getChildren()[0]->getChildren();
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0]->getAnchorPoint(), (engine::Vec2{0.5f, 0.5f})) << "a single image has no ends to lean on";
}

// ---- resets ---------------------------------------------------------------------------------

TEST_F(FlowText, AfterAPauseTheCountIsZeroAndStaysZeroWhileTheFlyingTextsEnd) {
    for (int i = 0; i < 6; ++i) {
        TextEffect::FlowText(target, std::nullopt, TextEffect::FLOW_COLOR_TYPE_WHITE, "-1", false, OBJECT_DIR::RIGHT);
    }
    TextEffect::FlowAttr(target->getHandle(), "exp", TextEffect::FLOW_COLOR_TYPE_ATTR_P, "+1");
    TextEffect::SkillName({"ui/fabao_skill/yinyang.png"}, 80, 400);
    // Three frames build three of the six texts and leave three queued. The attribute text needs
    // 0.2 s for its turn, so it is still waiting when the pause empties the queues.
    frames(3);
    TextEffect::onPause();
    EXPECT_EQ(TextEffect::showCount(), 0);
    EXPECT_EQ(TextEffect::pendingTextCount(), 0u);
    EXPECT_EQ(TextEffect::pendingAttrCount(), 0u);
    EXPECT_FALSE(TextEffect::isSkillNameShowing());
    EXPECT_EQ(TextEffect::uiRoot()->getChildrenCount(), 0u) << "the banner goes";
    EXPECT_EQ(combatNodes().size(), 3u) << "those in flight go on";
    seconds(1.5f);
    EXPECT_TRUE(combatNodes().empty());
    // The three flying texts end after the counter was set to 0. If each still gave back a place,
    // the count would reach -3 and the cap would later admit 19.
    EXPECT_EQ(TextEffect::showCount(), 0) << "never below 0";
    EXPECT_TRUE(attrNodes(*target).empty()) << "its queue was emptied";

    // Leaving the scene: the texts in flight go at once, with what else the layer held.
    TextEffect::FlowText(target, std::nullopt, TextEffect::FLOW_COLOR_TYPE_WHITE, "-2", false, OBJECT_DIR::RIGHT);
    frames(1);
    // A plain node that is no text, to show that leaving the scene empties the whole layer,
    // whereas a pause lets the flying texts finish.
    TextEffect::sceneRoot()->addChild(engine::Node::create());
    TextEffect::scene_leave();
    EXPECT_EQ(TextEffect::sceneRoot()->getChildrenCount(), 0u);
    EXPECT_EQ(TextEffect::showCount(), 0);
}

}  // namespace
}  // namespace flowtext
