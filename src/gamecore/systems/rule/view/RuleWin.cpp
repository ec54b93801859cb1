/*
 * Fills the help window with one panel per rule and closes it on touch. The constructor binds the
 * list and both closing widgets; each public show call then goes through append(), which looks up
 * the rules, builds a panel for each title and sizes it around the measured text. layoutFor()
 * holds the size arithmetic apart from the widgets.
 */
#include "gamecore/systems/rule/view/RuleWin.h"

#include "common/Log.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "outside/RichTextHelper.h"

namespace {

constexpr int kFontSize = 18;
constexpr int kTextColour = 0x32373B;
constexpr const char* kFont = "font0.ttf";
constexpr float kTitleBelowTop = 20.0f;

template <typename T = engine::Widget>
std::shared_ptr<T> child(const engine::NodePtr& root, std::string_view name) {
    return std::dynamic_pointer_cast<T>(engineUIHelper::seekWidgetByName(root.get(), name));
}

void closeOnTouchEnd(const engine::WidgetPtr& widget) {
    widget->setTouchEnabled(true);
    widget->addTouchEventListener([](engine::Widget*, engine::Widget::TouchEventType t) {
        if (t == engine::Widget::TouchEventType::Ended) UIManager::instance().hide_window(RuleWin::kWindowName);
    });
}

}  // namespace

RuleWin::RuleWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                 std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    closeOnTouchEnd(requiredWidget<engine::Widget>("Panel_question"));
    closeOnTouchEnd(requiredWidget<engine::Widget>("Button_close"));
    list_ = requiredWidget<engine::ListView>("ListView_1");
    list_->removeAllItems();
}

// With tallAllowed, a height of 200 gives item 280, data 220 and lift 30; 199 gives 249, 219 and
// 0. Without it, 200 gives 250, 220 and 0.
RuleWin::ItemLayout RuleWin::layoutFor(float textHeight, bool tallAllowed) {
    const bool tall = tallAllowed && textHeight >= kTallFrom;
    return ItemLayout{textHeight + (tall ? 80.0f : 50.0f), textHeight + 20.0f, tall ? 30.0f : 0.0f};
}

void RuleWin::append(RuleConfig::Kind kind, int key) {
    const RuleConfig::Rules& rules = RuleConfig::rules(kind, key);
    // Titles decide how many items appear: a title without a text gets an empty body, and texts
    // beyond the last title are not shown.
    for (std::size_t i = 0; i < rules.titles.size(); ++i) {
        const engine::NodePtr tree = engine::LayoutLoader::instance().createNode(kItemLayout);
        auto panel = tree ? child<engine::Layout>(tree, "Panel_1") : nullptr;
        auto bg = panel ? child(panel, "Image_bg") : nullptr;
        auto title = panel ? child<engine::Text>(panel, "Text_tile") : nullptr;
        auto data = panel ? child(panel, "Panel_data") : nullptr;
        auto decoration = panel ? child(panel, "Image_12") : nullptr;
        // Stops the whole call, since later items use the same layout; items already appended stay
        // in the list.
        if (!bg || !title || !data || !decoration) {
            Log::logError("RuleWin: the help item layout", kItemLayout, "cannot be used");
            return;
        }
        // The panel leaves its loaded tree first so that the list can become its parent.
        panel->removeFromParent();
        title->setString(rules.titles[i]);

        const std::string& text = i < rules.texts.size() ? rules.texts[i] : std::string();
        auto rich = RichTextHelper::create(RichTextHelper::label(text, kFontSize, kTextColour, 255, kFont), kTextWidth);
        // The height is read after formatting, since the line breaks at kTextWidth decide it and
        // all the sizes below depend on it.
        rich->formatText();
        const float h = rich->getVirtualRendererSize().height;
        const ItemLayout l = layoutFor(h, kind == RuleConfig::Kind::System);

        panel->setContentSize({kItemWidth, l.itemHeight});
        bg->setContentSize({kItemWidth, l.itemHeight});
        data->setContentSize({kItemWidth, l.dataHeight});
        rich->setAnchorPoint({0.5f, 0.5f});
        // Centres the text in the data area plus the lift: a tall item with text height 200 puts
        // it at 110 + 30 = 140.
        rich->setPosition(kItemWidth / 2.0f, l.dataHeight / 2.0f + l.textLift);
        data->addChild(rich);
        title->setPositionY(l.itemHeight - kTitleBelowTop);
        decoration->setPositionY(l.itemHeight - kTitleBelowTop);
        list_->pushBackCustomItem(panel);
    }
}
