// The help window "ruleWin": the rules of one feature, activity or dungeon
// as a column of items, each a title over a block of coloured text. The list
// starts empty; every list call appends its items, so a second call while the
// window is open shows both lists one after the other. A touch that ends on
// the background panel or on the close button closes the window.
// Game thread only.
#pragma once

#include <optional>
#include <string>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/rule/config/RuleConfig.h"

namespace engine {
class ListView;
}

class RuleWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::ruleWin;
    static constexpr const char* kLayout = "rule/ruleWin";
    static constexpr const char* kItemLayout = "csd/xianmo/xianmorank_item3";
    static constexpr float kItemWidth = 490.0f;
    static constexpr float kTextWidth = 440.0f;
    // A feature text at least this high takes the tall item.
    static constexpr float kTallFrom = 200.0f;

    RuleWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
            std::any param);

    void showRuleWin(int key) { append(RuleConfig::Kind::System, key); }
    void showActivityRuleWin(int index) { append(RuleConfig::Kind::Activity, index); }
    void showFubenRuleWin(int index) { append(RuleConfig::Kind::Fuben, index); }

    // The sizes of an item whose text is `textHeight` high. Only feature
    // items (tallAllowed) of 200 px and more take the tall form: 30 px more
    // room and the text lifted 30 px above the centre of its area.
    struct ItemLayout {
        float itemHeight = 0.0f;  // "Panel_1" and "Image_bg"
        float dataHeight = 0.0f;  // "Panel_data"
        float textLift = 0.0f;    // the text's centre above the centre of "Panel_data"
        bool operator==(const ItemLayout&) const = default;
    };
    static ItemLayout layoutFor(float textHeight, bool tallAllowed);

    std::shared_ptr<engine::ListView> list() const { return list_; }

private:
    void append(RuleConfig::Kind kind, int key);
    std::shared_ptr<engine::ListView> list_;
};
