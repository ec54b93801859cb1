/*
 * Puts the guide's tip bubbles and ride prompt on screen. showTips makes sure the shared container
 * hangs on the UI root, lets GuideLayer choose a shape, load its layout and fill it, then adds the
 * bubble to the container and keeps it until hideTips. A bubble with a time limit drives the
 * model's single timer, whose end hands control back to Instruction. The ride prompt is a separate
 * window that is hidden before its callback runs.
 */
#include "gamecore/instruction/GuideModel.h"

#include <cmath>

#include "common/Log.h"
#include "common/helpers/ResourceHelper.h"
#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "engine/scene/Director.h"
#include "engine/ui/Helper.h"
#include "engine/ui/RichText.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/instruction/RideLayer.h"
#include "outside/GUIRichText.h"

namespace {

constexpr const char* kPanelItem = "Panel_item";
constexpr const char* kTextPanel = "Panel_6";
constexpr const char* kLabelFont = "font0.ttf";
const engine::Color3B kTextColour{50, 55, 59};

}  // namespace

std::shared_ptr<engine::Widget> guideMessage(engine::Widget& panel, const std::string& text) {
    const engine::Size size = panel.getContentSize();
    auto rich = GUIRichText::create(text, size.width, 20, kTextColour, 5);
    const auto& view = rich->view();
    view->formatText();
    view->setName("guideMessage");
    view->setAnchorPoint({0.0f, 1.0f});
    view->setPosition({0.0f, size.height - 3.0f});
    panel.addChild(view);
    return view;
}

std::shared_ptr<engine::Text> guideLabel(const std::string& text) {
    auto label = engine::Text::create(text, kLabelFont, 22.0f);
    label->setTextColor(engine::Color4B(255, 255, 255, 255));
    label->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
    return label;
}

std::string guideCount(int n) { return "（" + std::to_string(n) + "）"; }

// ---- the tip bubble ----

const char* GuideLayer::layoutFile(int index) {
    // Shape 4 and any value outside 1 to 3 share the last layout.
    switch (index) {
        case 1:
            return "csd/instruction/guide_left_top.csb";
        case 2:
            return "csd/instruction/guide_left_bottom.csb";
        case 3:
            return "csd/instruction/guide_right_top.csb";
        default:
            return "csd/instruction/guide_right_bottom.csb";
    }
}

int GuideLayer::chooseIndex(float x, float y, bool flag, std::optional<int> anchor, float screenHeight,
                            bool faBaoSkill) {
    if (faBaoSkill) return 2;
    // With fixed coordinates (flag false) on a screen 720 high, the split is 215 + 80 / 2 = 255. A
    // point at x 100, y 230 then lies below it and gets shape 2, while a component step splits at
    // 215 and gets shape 1.
    const float y0 = flag ? kSplitY : kSplitY + (screenHeight - 640.0f) / 2.0f;
    const bool left = x < kSplitX;
    // Anchor 2 forces a top shape and anchor 1 a bottom one, whatever y is; the side still follows
    // x. Other anchors fall through to the y comparison, where a point exactly on the split counts
    // as bottom.
    if (anchor == 2) return left ? 1 : 3;
    if (anchor == 1) return left ? 2 : 4;
    if (left) return y > y0 ? 1 : 2;
    return y > y0 ? 3 : 4;
}

std::shared_ptr<GuideLayer> GuideLayer::create(float x, float y, const std::string& text, bool flag,
                                               std::optional<int> index, bool showTips,
                                               std::optional<double> timeCount,
                                               std::optional<std::string> timeoutClick) {
    auto layer = std::make_shared<GuideLayer>();
    auto& guide = Instruction::instance();
    const float height = engine::Director::instance().getVisibleSize().height;
    layer->index_ = chooseIndex(x, y, flag, guide.getCurrentAnchor(), height, false);
    // Later assignments win: a given index replaces the chosen one, and the treasure-skill guide
    // replaces both. A given index must be 1 to 4, since it also picks the hint's offset in
    // initUI.
    if (index) layer->index_ = *index;
    if (guide.isFaBaoSkillInstruction()) layer->index_ = 2;
    layer->initUI(text, showTips, timeCount, std::move(timeoutClick));
    // initUI reports failure by leaving the view empty. It returns before the count-down is
    // started, so a failed bubble leaves no timer running.
    if (!layer->view_) return nullptr;
    // The layout's position of the bubble is its offset from the point.
    const engine::Vec2 offset = layer->view_->getPosition();
    layer->view_->setPosition({x + offset.x, y + offset.y});
    return layer;
}

void GuideLayer::initUI(const std::string& text, bool showTips, std::optional<double> timeCount,
                        std::optional<std::string> timeoutClick) {
    auto root = resourceHelper::loadCSB(layoutFile(index_)).getNode();
    auto item = root ? engine::seekWidgetByName(root.get(), kPanelItem) : nullptr;
    if (!item) {
        Log::logError("GuideLayer: the tip layout has no", kPanelItem, layoutFile(index_));
        return;
    }
    // Detached from the loaded layout because the bubble gets the tips container as its parent;
    // the shared pointer keeps it alive meanwhile.
    item->removeFromParent();
    view_ = item;
    auto panel = engine::seekWidgetByName(item.get(), kTextPanel);
    if (!panel) panel = item;
    message_ = guideMessage(*panel, text);
    if (showTips) {
        // One offset per shape, in the order 1 to 4: shape 3 puts the hint at x 55.
        static constexpr float kHintX[] = {130.0f, 140.0f, 55.0f, 35.0f};
        hint_ = guideLabel(GuideModel::kHint);
        hint_->setAnchorPoint({0.0f, 0.0f});
        hint_->setPosition({kHintX[index_ - 1], -25.0f});
        panel->addChild(hint_);
    }
    if (timeCount) {
        // Rounded to whole seconds, so 4.6 counts from 5. The number is shared, so copies of the
        // callback would still count down together.
        auto count = std::make_shared<int>(static_cast<int>(std::lround(*timeCount)));
        countLabel_ = guideLabel(guideCount(*count));
        countLabel_->setAnchorPoint({0.0f, 0.0f});
        countLabel_->setPosition({160.0f, 5.0f});
        view_->addChild(countLabel_);
        // Held weakly: the timer does not keep the label of a removed bubble alive.
        std::weak_ptr<engine::Text> label = countLabel_;
        Timer& timer = GuideModel::instance().countDown();
        timer.start(1.0f, [count, label, timeoutClick, &timer](float) {
            *count -= 1;
            // From 3 the label shows 3, 2, 1 and the third tick ends the count, three seconds
            // after the start. A start of 0 or less ends on the first tick.
            if (*count > 0) {
                if (auto l = label.lock()) l->setString(guideCount(*count));
                return;
            }
            // Stopped before the routines run, because they may show the next tip and start this
            // same timer. Stopping it afterwards would end the new count-down.
            timer.stop();
            if (timeoutClick) Instruction::runClickRoutine(*timeoutClick);
            Instruction::instance().autoRunInstruction();
        });
    }
}

// ---- the model ----

GuideModel& GuideModel::instance() {
    static GuideModel model;
    return model;
}

GuideModel::GuideModel() : layout_(engine::Layout::create()), countDown_(std::make_unique<Timer>()) {
    layout_->setName("guideTips");
}

Timer& GuideModel::countDown() { return *countDown_; }

void GuideModel::attach() {
    auto* root = UIManager::instance().get_ui_root();
    // Does nothing when the container already hangs on the current root; if the root has changed,
    // the container moves over with its bubbles.
    if (!root || layout_->getParent() == root) return;
    layout_->removeFromParent();
    root->addChild(layout_, kTipsZOrder);
}

engine::Layout* GuideModel::layout() { return layout_.get(); }

void GuideModel::showTips(float x, float y, const std::string& text, bool flag, bool showTips,
                          std::optional<double> timeCount, std::optional<std::string> timeoutClick) {
    attach();
    auto tip = GuideLayer::create(x, y, text, flag, std::nullopt, showTips, timeCount, std::move(timeoutClick));
    if (!tip) return;
    // Earlier bubbles stay: a caller that wants one at a time calls hideTips first.
    layout_->addChild(tip->view());
    tips_.push_back(tip);
}

void GuideModel::hideTips() {
    // Removing the bubbles does not end the count-down, which would still reach zero and trigger
    // the guide's automatic run.
    countDown_->stop();
    for (const auto& tip : tips_) {
        if (tip->view()) tip->view()->removeFromParent();
    }
    tips_.clear();
}

void GuideModel::showGuideRide(const std::string& text, int timeCount, std::function<void()> callback) {
    auto& ui = UIManager::instance();
    auto window = std::dynamic_pointer_cast<RideLayer>(ui.showWindow(RideLayer::kWindowName));
    // If the window is missing or of another type, the callback is dropped without being called.
    if (!window) return;
    window->setData(text, timeCount, [callback = std::move(callback)] {
        // Hidden before the callback, so a callback that opens the ride prompt again does not have
        // it closed straight away.
        UIManager::instance().hide_window(RideLayer::kWindowName);
        if (callback) callback();
    });
}
