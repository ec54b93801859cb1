/*
 * Shows floating combat texts, attribute gains, plain numbers and the skill name banner as sprite
 * nodes that animate and remove themselves. FlowText() and FlowAttr() only queue an entry; a timer
 * for each queue takes one entry per tick and builds its node. The queues, timers, root links and
 * the count of combat texts live in one shared state(). init() has to supply the roots first:
 * without a scene root a combat text is dropped when its turn comes, and without a UI root no
 * banner appears. The count rises when a text is queued and falls when its motion ends, so every
 * path that drops a queued text must release its place.
 */
#include "gamecore/effect/TextEffect.h"

#include <algorithm>
#include <deque>

#include "common/Log.h"
#include "common/helpers/Callback.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/Timer.h"
#include "config/Config.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "gamecore/effect/DisplaySwitches.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/EntityEnums.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/XEntityNode.h"
#include "gamecore/scene/SceneManager.h"

namespace {

using engine::Vec2;

// ---- digit sets and prefix frames ----------------------------------------------------

constexpr const char* kCharacters = "-+0123456789";

// Letters and character make the file name: "b" with '7' gives ui/fonteffect/b7.png.
TextEffect::DigitSet makeSet(std::string_view letters, float gap) {
    TextEffect::DigitSet set;
    set.textGap = gap;
    for (const char* c = kCharacters; *c; ++c) {
        set.frames[*c] = "ui/fonteffect/" + std::string(letters) + *c + ".png";
    }
    return set;
}

// Built at the first call and then kept for good, so the pointers digitSet() hands out stay valid.
const std::map<int, TextEffect::DigitSet>& flowTextConfig() {
    static const std::map<int, TextEffect::DigitSet> sets = {
        {TextEffect::FLOW_COLOR_TYPE_BLUE, makeSet("b", 20)},
        {TextEffect::FLOW_COLOR_TYPE_WHITE, makeSet("w", 20)},
        {TextEffect::FLOW_COLOR_TYPE_RED, makeSet("r", 20)},
        {TextEffect::FLOW_COLOR_TYPE_GREEN, makeSet("g", 20)},
        {TextEffect::FLOW_COLOR_TYPE_YELLOW, makeSet("y", 20)},
        {TextEffect::FLOW_COLOR_TYPE_YELLOW_COUNT, makeSet("ys", 12)},
        {TextEffect::FLOW_COLOR_TYPE_YELLOW_ENHANCE, makeSet("ye", 12)},
        {TextEffect::FLOW_COLOR_TYPE_YELLOW_GEM, makeSet("yg", 16)},
        {TextEffect::FLOW_COLOR_TYPE_KUAFU, makeSet("k", 20)},
        {TextEffect::FLOW_COLOR_TYPE_ATTR_R, makeSet("ar", 20)},
        {TextEffect::FLOW_COLOR_TYPE_ATTR_Y, makeSet("ay", 20)},
        {TextEffect::FLOW_COLOR_TYPE_ATTR_G, makeSet("ag", 20)},
        {TextEffect::FLOW_COLOR_TYPE_ATTR_P, makeSet("ap", 20)},
        {TextEffect::FLOW_COLOR_TYPE_CRITICAL, makeSet("c", 26)},
        {TextEffect::FLOW_COLOR_TYPE_RED_TWO, makeSet("rt", 20)},
        {TextEffect::FLOW_COLOR_TYPE_BLUE_TWO, makeSet("bt", 20)},
    };
    return sets;
}

using FrameTable = std::map<std::string, std::string, std::less<>>;

// The word is both the key and the end of the file name: "word_" with "combo" maps combo to
// ui/fonteffect/word_combo.png.
FrameTable wordFrames(std::string_view kind, std::initializer_list<const char*> words) {
    FrameTable table;
    for (const char* w : words) table.emplace(w, "ui/fonteffect/" + std::string(kind) + w + ".png");
    return table;
}

const FrameTable& flowTextPrefixConfig() {
    static const FrameTable table =
        wordFrames("word_", {"critical", "dodge", "break", "combo", "doubleHurt", "heji", "godSpell", "infiniteGloves",
                             "fabao", "hurtBack", "hundun", "defhurt", "bossbuff"});
    return table;
}

// Separate from the combat table because words such as "dodge" and "break" are in both, with a
// different image in each.
const FrameTable& flowGreenTextPrefixConfig() {
    static const FrameTable table =
        wordFrames("attr_", {"exp", "hp", "atk", "def", "cri", "dodge", "break", "hit", "tenacity"});
    return table;
}

// Null for an unknown key. The transparent comparison of the table lets a string_view be looked up
// without building a string.
const std::string* lookUp(const FrameTable& table, std::string_view key) {
    const auto it = table.find(key);
    return it == table.end() ? nullptr : &it->second;
}

// ---- module state -------------------------------------------------------------------

struct Pending {
    TextEffect::Layout layout = TextEffect::Layout::Normal;
    TextEffect::Shown shown;
    // The place of the actor when the text was queued; a text does not follow an actor that moves
    // on before its turn.
    Vec2 pos;
    float w = 0.0f;
    // The model's height sets the starting height and also how far the first part of the motion
    // goes.
    float h = 0.0f;
};

struct State {
    std::deque<Pending> textQueue;
    std::deque<TextEffect::Attr> attrQueue;
    Timer textTimer;
    Timer attrTimer;
    // Places taken by combat texts, both waiting in the queue and moving on screen. Attribute
    // texts and plain numbers are not counted.
    int count = 0;
    // Serial number of the last text node built; byOrder() sorts by it.
    std::uint64_t built = 0;
    bool initialised = false;
    // The scene text root belongs to the map scene; the UI node to the UI root.
    std::weak_ptr<engine::Node> sceneRoot;
    std::weak_ptr<engine::Node> uiRoot;
    // Null until init(). While it is pending a banner is showing.
    std::unique_ptr<Callback> killSkillName;
};

// Never destroyed: its timers must not outlive the timer registry's own
// statics at exit (the quit stops every timer before that).
State& state() {
    static State& s = *new State;
    return s;
}

// Has to follow every change of the count, or the label shows an old number.
void reportCount() {
    Config::instance().update_max_battle_label(state().count);
}

// The end of a combat text's motion: its place is free (never below 0, since
// a reset may have come between).
void releaseOne() {
    auto& s = state();
    s.count = std::max(0, s.count - 1);
    reportCount();
}

// ---- building ------------------------------------------------------------------------

struct Placement {
    // The prefix table to search: combat words or attribute names.
    const FrameTable* prefixes;
    const TextEffect::DigitSet* set;
    Vec2 prefixAt;
    bool advanceHalfPrefix;  // else by textGap
    // How far a space moves the pen; no sprite is made for it.
    float spaceAdvance;
    float glyphY;
    // Whether a plus or minus sign gets extra room before it.
    bool signGap;
};

// Adds the prefix and glyphs to the node; returns nothing, the node's size is
// set by the caller from the text's length.
void addGlyphs(engine::Node& node, const std::optional<std::string>& prefix, std::string_view text,
               const Placement& p) {
    // Pen position, starting at the node's origin. For "+12" after a prefix 40 wide in an
    // attribute text, x goes to 20, then the sign gap is added and '+' is placed; '1' and '2'
    // follow at steps of the set's gap, 20.
    float x = 0.0f;
    // A prefix that is not in the table counts as none: no sprite and no advance.
    const std::string* prefixFrame = prefix ? lookUp(*p.prefixes, *prefix) : nullptr;
    if (prefixFrame) {
        auto sprite = engine::Sprite::createWithSpriteFrameName(*prefixFrame);
        sprite->setPosition(p.prefixAt);
        node.addChild(sprite);
        x += p.advanceHalfPrefix ? sprite->getContentSize().width * 0.5f : TextEffect::textGap;
    }
    for (const char c : text) {
        if (c == ' ') {
            x += p.spaceAdvance;
            continue;
        }
        const auto it = p.set->frames.find(c);
        // A character without a frame is left out and takes no room here, though the callers still
        // count it in the node's width.
        if (it == p.set->frames.end()) continue;
        if (p.signGap && (c == '+' || c == '-')) x += TextEffect::signGap;
        auto glyph = engine::Sprite::createWithSpriteFrameName(it->second);
        glyph->setPosition(x, p.glyphY);
        node.addChild(glyph);
        x += p.set->textGap;
    }
}

Vec2 normalPrefixAt(const std::optional<std::string>& prefix) {
    if (!prefix) return {};
    static const std::map<std::string, Vec2, std::less<>> at = {
        {"fabao", {-20, 0}},  {"hurtBack", {-20, 0}}, {"combo", {-20, 0}},      {"godSpell", {-20, 0}},
        {"infiniteGloves", {-20, 0}}, {"heji", {60, 0}}, {"hundun", {-20, 30}}, {"defhurt", {-20, 30}},
        {"doubleHurt", {-20, 30}},
    };
    // Prefixes not listed sit at the node's origin.
    const auto it = at.find(*prefix);
    return it == at.end() ? Vec2{} : it->second;
}

std::shared_ptr<TextEffect::TextNode> newTextNode(TextEffect::Layout layout) {
    auto node = std::make_shared<TextEffect::TextNode>();
    node->layout = layout;
    node->order = ++state().built;
    node->setScale(1.0f);
    node->setCascadeOpacityEnabled(true);
    return node;
}

// Scale up and back, drift along the side, fade in and later out; the count
// is released and the node removed at 1.2 s.
void runCombatMotion(engine::Node& node, float side, float h) {
    node.setOpacity(100);
    // Both tracks add up to 1.2 s. The fade out fills the last 0.2 s and the fade in beside them
    // the first 0.2 s, so the two never set the opacity at the same time.
    auto scale = engine::Sequence::create({
        engine::ScaleTo::create(0.2f, 2.0f),
        engine::EaseOut::create(engine::ScaleTo::create(0.08f, 1.0f), 2.0f),
        engine::DelayTime::create(0.72f),
        engine::FadeOut::create(0.2f),
    });
    // For a side of 1 and a height of 100 the text moves 50 right and 50 up, rests, drifts another
    // 50 and 50, then slides 150 right while it fades. A side of -1 mirrors the horizontal part.
    auto path = engine::Sequence::create({
        engine::EaseOut::create(engine::MoveBy::create(0.2f, {side * h / 2.0f, h / 2.0f}), 3.0f),
        engine::DelayTime::create(0.08f),
        engine::MoveBy::create(0.72f, {side * 50.0f, 50.0f}),
        engine::EaseOut::create(engine::MoveBy::create(0.2f, {side * 150.0f, 0.0f}), 2.0f),
    });
    // The release comes before the removal in one sequence, so a text that
    // ends always frees its place (two separate tracks ending in the same
    // frame could remove the node before the other released).
    node.runAction(engine::Sequence::create({
        engine::Spawn::create({scale, path, engine::FadeIn::create(0.2f)}),
        engine::CallFunc::create(releaseOne),
        engine::RemoveSelf::create(),
    }));
}

// Takes an entry whose place is already counted, so each way out must lead to releaseOne(): at
// once when nothing can be drawn, otherwise at the end of the motion.
void buildCombat(const Pending& e) {
    auto& s = state();
    auto root = s.sceneRoot.lock();
    const TextEffect::DigitSet* set = TextEffect::digitSet(e.shown.colourType);
    if (!root || !set) {
        // Nowhere to draw it (no scene yet) or a colour type without a set:
        // its place is given back at once.
        releaseOne();
        return;
    }
    const bool emphasised = e.layout == TextEffect::Layout::Emphasised;
    const auto& prefix = e.shown.prefix;
    // The images of these two prefixes are set 30 up, and the digits are raised with them.
    const bool raised = prefix && (*prefix == "hundun" || *prefix == "defhurt");
    const Placement p{&flowTextPrefixConfig(),
                      set,
                      emphasised ? Vec2{} : normalPrefixAt(prefix),
                      !emphasised,
                      emphasised ? set->textGap : TextEffect::textGap,
                      !emphasised && raised ? 30.0f : 0.0f,
                      false};
    auto node = newTextNode(e.layout);
    node->combat = e.shown;
    addGlyphs(*node, prefix, e.shown.text, p);
    // An emphasised text gets one more slot for its prefix: "-120" at a gap of 26 is 5 x 26 = 130
    // wide.
    const float chars = static_cast<float>(e.shown.text.size()) + (emphasised ? 1.0f : 0.0f);
    node->setContentSize({chars * set->textGap, TextEffect::textHeight});
    float side = 0.0f;
    // Each text starts at the far edge of the model and crosses it. With the actor at x 300 and 80
    // wide, a left text has its right end at 340 and a right text begins at 260, or at 320 when
    // emphasised.
    if (e.shown.side == OBJECT_DIR::LEFT) {
        side = -1.0f;
        node->setAnchorPoint({1.0f, 0.5f});
        node->setPosition(e.pos.x + e.w / 2.0f, e.pos.y + e.h / 2.0f);
    } else if (e.shown.side == OBJECT_DIR::RIGHT) {
        side = 1.0f;
        node->setAnchorPoint({0.0f, 0.5f});
        node->setPosition(e.pos.x + (emphasised ? 60.0f : 0.0f) - e.w / 2.0f, e.pos.y + e.h / 2.0f);
    }
    runCombatMotion(*node, side, e.h);
    root->addChild(node, emphasised ? TextEffect::kEmphasisZ : TextEffect::flow_text_z);
}

void buildAttr(const TextEffect::Attr& a) {
    auto entity = EntityManager::instance().get_entity(a.handle);
    // The entity may have gone while the entry waited. Attribute texts hold no place, so there is
    // nothing to release.
    if (!entity || !entity->getHeadRoot()) return;
    // Attribute texts are all drawn from this one set; the entry's own colour type is only kept
    // for attrs().
    const TextEffect::DigitSet* set = TextEffect::digitSet(TextEffect::FLOW_COLOR_TYPE_ATTR_G);
    const Placement p{&flowGreenTextPrefixConfig(), set, Vec2{}, true, TextEffect::textGap, 0.0f, true};
    auto node = newTextNode(TextEffect::Layout::Attribute);
    node->attr = a;
    addGlyphs(*node, a.prefix, a.text, p);
    node->setContentSize({static_cast<float>(a.text.size()) * TextEffect::textGap, TextEffect::textHeight});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(0.0f, 16.0f);
    node->runAction(engine::Sequence::create({
        engine::DelayTime::create(0.75f),
        engine::ScaleTo::create(0.25f, 0.0f),
        engine::RemoveSelf::create(),
    }));
    // The node is removed after 1 s, so only the opening of this 5 s rise is ever seen.
    node->runAction(engine::EaseOut::create(engine::MoveBy::create(5.0f, {0.0f, 280.0f}), 2.0f));
    entity->getHeadRoot()->addChild(node, TextEffect::flow_text_z);
}

// The timer stops on the tick that finds the queue empty, one tick after the last text; the next
// FlowText() starts it again.
void doFlowTick() {
    auto& s = state();
    if (s.textQueue.empty()) {
        s.textTimer.stop();
        return;
    }
    // The entry leaves the queue before its node is built, so shown() does not list it twice.
    const Pending next = std::move(s.textQueue.front());
    s.textQueue.pop_front();
    buildCombat(next);
}

void doAttrFlowTick() {
    auto& s = state();
    if (s.attrQueue.empty()) {
        s.attrTimer.stop();
        return;
    }
    const TextEffect::Attr next = std::move(s.attrQueue.front());
    s.attrQueue.pop_front();
    // Building may draw nothing, for instance when the entity has gone; the entry is used up all
    // the same.
    buildAttr(next);
}

// The common part of onPause and scene_leave.
void resetQueues() {
    auto& s = state();
    s.textTimer.stop();
    s.attrTimer.stop();
    s.textQueue.clear();
    s.attrQueue.clear();
    s.count = 0;
    reportCount();
    // The cancelled callback would have taken the banner away, so the banner is removed by hand on
    // the next line.
    if (s.killSkillName) s.killSkillName->cancel();
    if (auto ui = s.uiRoot.lock()) ui->removeAllChildren();
}

// The texts of one kind (combat or attribute) among the children of the parent.
void collectTextNodes(const engine::Node* parent, bool combat, std::vector<TextEffect::TextNode*>& out) {
    if (!parent) return;
    for (const auto& child : parent->getChildren()) {
        auto* node = dynamic_cast<TextEffect::TextNode*>(child.get());
        // With `combat` true this picks normal and emphasised texts, with false only attribute
        // texts. Children that are no text nodes have already failed the cast.
        if (node && (node->layout != TextEffect::Layout::Attribute) == combat) out.push_back(node);
    }
}

// Needed because attribute texts hang under many entities; the serial number brings back the order
// in which they were built. No two nodes share a number, so an unstable sort is enough.
void byOrder(std::vector<TextEffect::TextNode*>& nodes) {
    std::sort(nodes.begin(), nodes.end(), [](const auto* a, const auto* b) { return a->order < b->order; });
}

}  // namespace

// Null for a colour type without a set; buildCombat() relies on that to drop such a text.
const TextEffect::DigitSet* TextEffect::digitSet(int colourType) {
    const auto& sets = flowTextConfig();
    const auto it = sets.find(colourType);
    return it == sets.end() ? nullptr : &it->second;
}

const std::string* TextEffect::prefixFrame(std::string_view prefix) {
    return lookUp(flowTextPrefixConfig(), prefix);
}

const std::string* TextEffect::attrPrefixFrame(std::string_view prefix) {
    return lookUp(flowGreenTextPrefixConfig(), prefix);
}

// May be called again, for example with a new scene root. Queued texts and the count are left as
// they are, and a null root simply leaves that link empty.
void TextEffect::init(engine::Node* sceneRoot, engine::Node* uiRoot) {
    auto& s = state();
    s.sceneRoot = sceneRoot ? sceneRoot->weak_from_this() : std::weak_ptr<engine::Node>{};
    // The node of an earlier start goes, with a banner it may still hold.
    if (auto old = s.uiRoot.lock()) old->removeFromParent();
    s.uiRoot.reset();
    if (uiRoot) {
        // A node of its own, so that resetQueues() can remove all its children without touching
        // the rest of the UI.
        auto own = engine::Node::create();
        own->setName("textEffectRoot");
        uiRoot->addChild(own, Z_UI_TEXT_EFFECT);
        s.uiRoot = own;
    }
    s.killSkillName = std::make_unique<Callback>();
    s.initialised = true;
}

void TextEffect::FlowText(const std::shared_ptr<Actor>& actor, std::optional<std::string> prefix, int colourType,
                          std::string_view text, bool heal, int side) {
    const auto* switches = DisplaySwitches::port.get();
    if (!actor || !switches || !switches->showHurtNumbers()) return;
    auto& s = state();
    // A queue whose timer was stopped from outside (the registry's stop_all)
    // drains again, so its texts cannot hold their places for good.
    if (!s.textQueue.empty() && s.textTimer.isIdle()) s.textTimer.start(0.0f, [](float) { doFlowTick(); });
    // Beyond the limit a text is dropped, not put off, so a burst of hits cannot build up a long
    // queue.
    if (s.count >= MAX_SHOW_BATTLE) return;
    // The place is taken when the text is queued, not when it is drawn, so waiting texts count
    // against the limit too.
    ++s.count;
    reportCount();
    if (s.textTimer.isIdle()) s.textTimer.start(0.0f, [](float) { doFlowTick(); });
    Pending e;
    // The prefix alone decides the layout. This has to be read before the prefix is moved into the
    // entry below.
    const bool emphasised = prefix && (*prefix == "critical" || *prefix == "bossbuff");
    e.layout = emphasised ? Layout::Emphasised : Layout::Normal;
    const auto& size = actor->getEntityModelSize();
    e.w = size.width;
    e.h = size.height;
    if (actor->getRoot()) e.pos = actor->getRoot()->getPosition();
    e.shown = {actor->getHandle(), std::move(prefix), colourType, std::string(text), heal, side};
    s.textQueue.push_back(std::move(e));
}

// Neither the display switch nor the limit applies here. Only the handle is stored, and the entity
// is looked up when the text is drawn.
void TextEffect::FlowAttr(std::int64_t handle, std::string_view prefix, int colourType, std::string_view text) {
    auto& s = state();
    if (s.attrTimer.isIdle()) s.attrTimer.start(kAttrInterval, [](float) { doAttrFlowTick(); });
    s.attrQueue.push_back({handle, std::string(prefix), colourType, std::string(text)});
}

void TextEffect::FlowNum(const std::shared_ptr<Entity>& entity, long long number, int /*index*/) {
    if (!entity || !entity->getRoot()) return;
    engine::Node* layer = SceneManager::instance().getEntityNode();
    if (!layer) return;
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("ui/fonteffect/fontEffect.plist",
                                                                    "ui/fonteffect/fontEffect.png");
    auto node = engine::Node::create();
    node->setCascadeOpacityEnabled(true);
    const std::string digits = std::to_string(number);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        auto sprite = engine::Sprite::createWithSpriteFrameName("ui/fonteffect/e" + std::string(1, digits[i]) + ".png");
        // Each digit is placed by its own image width: with images 18 wide they stand at 0, 18 and
        // 36, so the number grows to the right from the entity's x.
        sprite->setPosition(static_cast<float>(i) * sprite->getContentSize().width, 0.0f);
        node->addChild(sprite);
    }
    const Vec2 at = entity->getRoot()->getPosition();
    // The node hangs on the shared entity layer and not on the entity, so it stays where it was
    // made when the entity walks on.
    node->setPosition(at.x, at.y + entity->getEntityModelSize().height);
    node->runAction(engine::Sequence::create({
        engine::DelayTime::create(0.5f),
        engine::ScaleTo::create(0.25f, 0.0f),
        engine::RemoveSelf::create(),
    }));
    // The node goes after 0.75 s, so the number shows only the start of this 15 s rise.
    node->runAction(engine::EaseOut::create(engine::MoveBy::create(15.0f, {0.0f, 200.0f}), 2.0f));
    layer->addChild(node, kFlowNumZ);
}

void TextEffect::SkillName(const std::vector<std::string>& images, float itemSize, float y) {
    auto& s = state();
    auto ui = s.uiRoot.lock();
    if (!ui || !s.killSkillName || images.empty()) return;
    // A second banner while one shows is refused here and not thrown: the
    // caller is a message handler whose other work must still run.
    if (!s.killSkillName->isIdle()) {
        Log::logError("SkillName Running");
        return;
    }
    auto batch = engine::SpriteBatchNode::create(images.front());
    const float n = static_cast<float>(images.size());
    const float k = itemSize;
    // Four characters of size 100 on a width of 1000 start at 200 + 300 = 500 and follow at 550,
    // 600 and 650. The anchors shift each sprite about its x, which spreads them wider than the
    // half-size steps suggest.
    float x = k * 2.0f + (GameScreenFactors.standard_width - k * n) * 0.5f;
    float delay = 0.0f;
    // The single image is a case of its own because n - 1, the divisor for the anchor, would be 0.
    for (std::size_t i = 0; i < images.size(); ++i) {
        // The first character's right edge, the last one's left edge on its
        // place; a single character is centred.
        const float a = images.size() == 1 ? 0.5f : 1.0f - static_cast<float>(i) / (n - 1.0f);
        auto sprite = engine::Sprite::create(images[i]);
        sprite->setPosition(x, y);
        sprite->setOpacity(0);
        sprite->setScale(6.0f);
        sprite->setAnchorPoint({a, 0.5f});
        batch->addChild(sprite, 0);
        // The anchor value also serves as extra holding time, so the banner leaves from its end.
        // Of four characters the first starts to fade at 0 + 1.1 + 1 = 2.1 s and the last at 0.3 +
        // 1.1 + 0 = 1.4 s.
        sprite->runAction(engine::Sequence::create({
            engine::DelayTime::create(delay),
            engine::FadeIn::create(0.1f),
            engine::ScaleTo::create(0.075f, 1.0f),
            engine::ScaleTo::create(0.1f, 0.6f),
            engine::ScaleTo::create(0.075f, 1.0f),
            engine::DelayTime::create(0.75f),
            engine::DelayTime::create(a),
            engine::Spawn::create({engine::FadeOut::create(0.2f), engine::ScaleTo::create(0.075f, 2.0f)}),
        }));
        x += k * 0.5f;
        delay += 0.1f;
    }
    ui->addChild(batch);
    // Held weakly because a reset may remove the banner first; the callback then finds nothing to
    // do.
    std::weak_ptr<engine::Node> shown = batch;
    s.killSkillName->start(kSkillNameSeconds, [shown](float) {
        if (auto b = shown.lock()) b->removeFromParent();
    });
}

void TextEffect::onPause() {
    if (!state().initialised) return;
    resetQueues();
}

// Empties the scene root completely, whatever its children are, while clearAll() takes only text
// nodes. Attribute texts hang on the entities' head nodes and are not touched here.
void TextEffect::scene_leave() {
    resetQueues();
    if (auto root = state().sceneRoot.lock()) root->removeAllChildren();
}

int TextEffect::showCount() {
    return state().count;
}

// Texts on screen come first, in the order they were built, then the waiting ones, so the list
// runs from oldest to newest.
std::vector<TextEffect::Shown> TextEffect::shown() {
    std::vector<TextNode*> nodes;
    collectTextNodes(sceneRoot(), true, nodes);
    byOrder(nodes);
    std::vector<Shown> out;
    for (const auto* n : nodes) out.push_back(n->combat);
    for (const auto& e : state().textQueue) out.push_back(e.shown);
    return out;
}

std::vector<TextEffect::Attr> TextEffect::attrs() {
    std::vector<TextNode*> nodes;
    // Attribute texts have no common root, so every entity's head node has to be searched.
    for (const auto& [handle, entity] : EntityManager::instance().get_all_entity()) {
        if (entity) collectTextNodes(entity->getHeadRoot().get(), false, nodes);
    }
    byOrder(nodes);
    std::vector<Attr> out;
    for (const auto* n : nodes) out.push_back(n->attr);
    out.insert(out.end(), state().attrQueue.begin(), state().attrQueue.end());
    return out;
}

std::size_t TextEffect::pendingTextCount() {
    return state().textQueue.size();
}

std::size_t TextEffect::pendingAttrCount() {
    return state().attrQueue.size();
}

// The banner counts as showing until its removal callback has run or been cancelled, even if its
// characters have already faded out.
bool TextEffect::isSkillNameShowing() {
    const auto& cb = state().killSkillName;
    return cb && !cb->isIdle();
}

// The link is weak, so this is null once the scene has dropped the node. The raw pointer owns
// nothing and should not be stored.
engine::Node* TextEffect::sceneRoot() {
    return state().sceneRoot.lock().get();
}

engine::Node* TextEffect::uiRoot() {
    return state().uiRoot.lock().get();
}

void TextEffect::clearAll() {
    // Sets the count to 0 first, so the texts cut off below have no place left to give back.
    resetQueues();
    // The roots stay (they belong to the scene and the UI); only the texts go.
    std::vector<TextNode*> texts;
    // All texts are gathered before the first one is removed, since removing a node changes the
    // child list being walked.
    collectTextNodes(sceneRoot(), true, texts);
    for (const auto& [handle, entity] : EntityManager::instance().get_all_entity()) {
        if (entity) collectTextNodes(entity->getHeadRoot().get(), false, texts);
    }
    for (auto* t : texts) t->removeFromParent();
}
