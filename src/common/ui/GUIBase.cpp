#include "common/ui/GUIBase.h"

#include <stdexcept>

#include "common/helpers/ResourceHelper.h"
#include "engine/ui/Helper.h"

GUIBase::GUIBase(engine::NodePtr viewNode) : view(std::move(viewNode)) {
    if (!view) throw std::invalid_argument("GUIBase: no view node");
}

GUIBase::~GUIBase() {
    // The view may be kept by its parent after its owner is gone: whatever
    // the owner installed on it must not outlive the owner.
    if (view && view->getParent() != nullptr) view->removeFromParent(true);
}

void GUIBase::setPosition(float x, float y) {
    view->setPosition(x, y);
}

void GUIBase::setVisible(bool visible) {
    view->setVisible(visible);
}

void GUIBase::removeFromParent() {
    if (view->getParent() != nullptr) view->removeFromParent(true);
}

void GUIBase::addTo(engine::Node& parent, int zOrder) {
    if (view->getParent() != nullptr) view->removeFromParent(false);
    parent.addChild(view, zOrder);
}

GUIWidget::GUIWidget(engine::NodePtr viewNode) : GUIBase(std::move(viewNode)) {
    widget_ = dynamic_cast<engine::Widget*>(view.get());
    if (widget_ == nullptr) throw std::invalid_argument("GUIWidget: the view is not a widget");
}

GUITouchBase::GUITouchBase(engine::NodePtr viewNode) : GUIWidget(std::move(viewNode)) {
    widget()->setTouchEnabled(true);
    // The callback lives in the view; the destructor takes the view off with
    // cleanup, so it never runs after this object is gone.
    widget()->addTouchEventListener([this](engine::Widget*, engine::Widget::TouchEventType type) {
        switch (type) {
            case engine::Widget::TouchEventType::Began:
                onTouchBegan();
                break;
            case engine::Widget::TouchEventType::Moved:
                onTouchMoved();
                break;
            case engine::Widget::TouchEventType::Ended:
                onTouchEnded();
                break;
            case engine::Widget::TouchEventType::Cancelled:
                onTouchCancelled();
                break;
        }
    });
}

GUITouchBase::~GUITouchBase() {
    // Someone else may still hold the view: its callback must not reach this object.
    widget()->addTouchEventListener(nullptr);
}

engine::WidgetPtr UIPanel::seekWidgetByName(std::string_view name) const {
    return engine::seekWidgetByName(view.get(), name);
}

engine::NodePtr UIPanel::loadLayout(std::string_view layoutPath) {
    return resourceHelper::loadCSB(layoutPath).node;
}
