// Floating texts: the damage and heal numbers beside actors, the attribute
// and experience changes over the hero's head, the numbers that rise over an
// entity and the skill-name banner across the UI.
//
// Every text is built of images: each character is a frame of the digit set
// its colour type picks (the frames of the sheet "ui/fonteffect/0.plist",
// loaded with the shared sheets at the first scene entry), and the word in
// front, the prefix ("critical", "combo", "exp" ...), is one more frame.
//
// Combat texts (FlowText) are admitted while fewer than MAX_SHOW_BATTLE (16)
// are queued or flying and only while the damage-number setting is on; they
// wait in a queue that one timer drains one text per frame, so a burst of
// hits is spread over frames. Attribute texts (FlowAttr) wait in their own
// queue, drained one every 0.2 s; they are not capped. A built text is a node
// of its parent (the scene text root, or the entity's head node); nothing
// here keeps it, and it removes itself at the end of its motion.
//
// Game thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

class Actor;
class Entity;

class TextEffect {
public:
    TextEffect() = delete;

    // Colour types: each names a digit set.
    static constexpr int FLOW_COLOR_TYPE_BLUE = 1;
    static constexpr int FLOW_COLOR_TYPE_WHITE = 2;
    static constexpr int FLOW_COLOR_TYPE_RED = 3;
    static constexpr int FLOW_COLOR_TYPE_GREEN = 4;
    static constexpr int FLOW_COLOR_TYPE_YELLOW = 5;
    static constexpr int FLOW_COLOR_TYPE_YELLOW_COUNT = 6;
    static constexpr int FLOW_COLOR_TYPE_YELLOW_ENHANCE = 7;
    static constexpr int FLOW_COLOR_TYPE_YELLOW_GEM = 8;
    static constexpr int FLOW_COLOR_TYPE_KUAFU = 9;
    static constexpr int FLOW_COLOR_TYPE_ATTR_R = 10;
    static constexpr int FLOW_COLOR_TYPE_ATTR_Y = 11;
    static constexpr int FLOW_COLOR_TYPE_ATTR_G = 12;
    static constexpr int FLOW_COLOR_TYPE_ATTR_P = 13;
    static constexpr int FLOW_COLOR_TYPE_CRITICAL = 14;
    static constexpr int FLOW_COLOR_TYPE_RED_TWO = 15;
    static constexpr int FLOW_COLOR_TYPE_BLUE_TWO = 16;

    // Layout constants: the advance of a space (also the width per character
    // of an attribute text and the advance after the prefix of an emphasised
    // text), the extra advance before a sign in an attribute text, the
    // height of every text node and the z orders.
    static constexpr float textGap = 30.0f;
    static constexpr float signGap = 25.0f;
    static constexpr float textHeight = 42.0f;
    static constexpr int flow_text_z = 5;
    static constexpr int kEmphasisZ = 65535;
    // The z order of this part's own node on the UI root (over the windows,
    // under the dialogs).
    static constexpr int Z_UI_TEXT_EFFECT = 15;
    // The z order of the rising numbers in the entity layer.
    static constexpr int kFlowNumZ = 2000;
    // Seconds a skill-name banner stays.
    static constexpr float kSkillNameSeconds = 3.0f;
    static constexpr float kAttrInterval = 0.2f;

    // A digit set: the frame of each character (by its byte) and the advance
    // after each of its glyphs.
    struct DigitSet {
        std::map<char, std::string> frames;
        float textGap = 0.0f;
    };
    // The set of a colour type; nullptr for an unknown type.
    static const DigitSet* digitSet(int colourType);
    // The frames of the combat and the attribute prefixes; nullptr for an
    // unknown word.
    static const std::string* prefixFrame(std::string_view prefix);
    static const std::string* attrPrefixFrame(std::string_view prefix);

    enum class Layout { Normal, Emphasised, Attribute };

    // What a combat text shows: its actor, prefix, colour type, text, the
    // heal flag the caller gave and the side it flies to.
    struct Shown {
        std::int64_t handle = 0;
        std::optional<std::string> prefix;
        int colourType = 0;
        std::string text;
        bool heal = false;
        int side = 0;  // OBJECT_DIR::LEFT or RIGHT
    };
    // What an attribute text shows.
    struct Attr {
        std::int64_t handle = 0;
        std::string prefix;
        int colourType = 0;
        std::string text;
        bool operator==(const Attr&) const = default;
    };

    // A built text: the container of its glyphs, which knows what it shows.
    class TextNode : public engine::Node {
    public:
        Layout layout = Layout::Normal;
        Shown combat;   // Normal and Emphasised
        Attr attr;      // Attribute
        std::uint64_t order = 0;  // build order
    };

    // Keeps the scene text root (the map scene's effect layer), adds a new
    // node of its own under the UI root and makes the skill-name guard anew.
    static void init(engine::Node* sceneRoot, engine::Node* uiRoot);

    // A combat text beside the actor, flying to `side` (OBJECT_DIR LEFT or
    // RIGHT). The actor's position and model size are read now. The heal
    // flag changes nothing. Dropped while the damage-number setting is off
    // or 16 texts are admitted.
    static void FlowText(const std::shared_ptr<Actor>& actor, std::optional<std::string> prefix, int colourType,
                         std::string_view text, bool heal, int side);
    // An attribute or experience change over the head of the entity the
    // handle names when its turn comes (gone: skipped). Always in attribute
    // green; the colour type is kept but not drawn.
    static void FlowAttr(std::int64_t handle, std::string_view prefix, int colourType, std::string_view text);
    // The number rising over the entity at once, in the entity layer.
    static void FlowNum(const std::shared_ptr<Entity>& entity, long long number, int index = 0);
    // A banner of the character images across the UI for 3 s. While one
    // shows, another is refused (logged "SkillName Running").
    static void SkillName(const std::vector<std::string>& images, float itemSize, float y);

    // The application is back in the foreground: the queues, the count and
    // the banner go; texts in flight finish.
    static void onPause();
    static void onResume() {}
    // Leaving the scene: as onPause, and everything on the scene text root goes.
    static void scene_leave();

    // ---- state, read by the developer tools ----

    // The combat texts admitted and not yet finished.
    static int showCount();
    // The combat texts on the scene text root (oldest first), then those waiting.
    static std::vector<Shown> shown();
    // The attribute texts over heads (oldest first), then those waiting.
    static std::vector<Attr> attrs();
    static std::size_t pendingTextCount();
    static std::size_t pendingAttrCount();
    static bool isSkillNameShowing();
    static engine::Node* sceneRoot();
    static engine::Node* uiRoot();

    // Every text goes, shown or waiting, and the banner with them; the roots stay.
    static void clearAll();
};
