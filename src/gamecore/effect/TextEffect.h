// Floating combat texts (damage numbers, attribute changes, skill names).
//
// FlowText shows one label beside an actor: the text (with its prefix word
// drawn as a picture when there is one: "critical", "combo", "hundun" ...)
// rises from the actor's head and fades. The label hangs under the actor's
// root node, so it goes with the actor. Every shown label is also kept in a
// short record list that tests and the developer tools read.
//
// It also holds what the client core calls: pausing the texts when the
// application comes back to the foreground.
// Game thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Actor;
namespace engine {
class Node;
}

class TextEffect {
public:
    TextEffect() = delete;

    // Colour types of the labels.
    static constexpr int FLOW_COLOR_TYPE_BLUE = 1;
    static constexpr int FLOW_COLOR_TYPE_WHITE = 2;
    static constexpr int FLOW_COLOR_TYPE_RED = 3;
    static constexpr int FLOW_COLOR_TYPE_GREEN = 4;
    static constexpr int FLOW_COLOR_TYPE_ATTR_R = 10;
    static constexpr int FLOW_COLOR_TYPE_ATTR_Y = 11;
    static constexpr int FLOW_COLOR_TYPE_ATTR_G = 12;
    static constexpr int FLOW_COLOR_TYPE_ATTR_P = 13;
    static constexpr int FLOW_COLOR_TYPE_CRITICAL = 14;
    static constexpr int FLOW_COLOR_TYPE_RED_TWO = 15;
    static constexpr int FLOW_COLOR_TYPE_BLUE_TWO = 16;

    // Seconds a label rises and fades.
    static constexpr float kFlowSeconds = 0.8f;
    // Labels kept in the record list.
    static constexpr std::size_t kRecordLimit = 200;

    // A shown label.
    struct Shown {
        std::int64_t handle = 0;
        std::optional<std::string> prefix;
        int colourType = 0;
        std::string text;
        bool heal = false;
        int side = 0;  // OBJECT_DIR::LEFT or RIGHT
    };

    // One floating label beside the actor; nothing when damage numbers are
    // switched off or the actor has no root.
    static void FlowText(const std::shared_ptr<Actor>& actor, std::optional<std::string> prefix, int colourType,
                         std::string_view text, bool heal, int side);
    // The labels shown so far, oldest first (at most kRecordLimit).
    static const std::vector<Shown>& shown();

    // An attribute or experience change over an entity's head (the text is
    // a signed number, "+35" or "-12"): queued, one shown every 0.2 s over
    // the entity the handle names then (none: skipped). Shown whatever the
    // damage-number setting; attribute texts all draw in attribute green.
    struct Attr {
        std::int64_t handle = 0;
        std::string prefix;
        int colourType = 0;
        std::string text;
        bool operator==(const Attr&) const = default;
    };
    static constexpr float kAttrInterval = 0.2f;
    static void FlowAttr(std::int64_t handle, std::string_view prefix, int colourType, std::string_view text);
    // The attribute texts asked for so far, oldest first (at most kRecordLimit).
    static const std::vector<Attr>& attrs();
    // Texts waiting for their turn.
    static std::size_t pendingAttrCount();

    // When the floating texts are set up: stops their timers, empties their
    // queues, cancels the pending skill-name callback and takes the texts off
    // the screen. Nothing is set up yet, so only the call is counted.
    static void onPause();
    static int pauseCount();

    // Keeps the scene root of the floating combat text (the scene's effect
    // layer) and the UI root that its screen texts go under.
    static void init(engine::Node* sceneRoot, engine::Node* uiRoot);
    static engine::Node* sceneRoot();
    static engine::Node* uiRoot();

    static void resetForTests();
};
