// Bases of the small view classes that are not windows: each wraps one view
// node (`view`), made by the class's create, and is owned by whoever created
// it (usually a window, through a member).
//
//   GUIBase       the view holder: setPosition, removeFromParent, show / hide
//   GUINode       over a plain node
//   GUIWidget     over a widget (touch off, like a plain panel)
//   GUITouchBase  over a widget that takes touches and hands its phases to
//                 onTouchBegan / onTouchMoved / onTouchEnded / onTouchCancelled
//   UIPanel       over a layout file: a tab page or sub-panel, with
//                 seekWidgetByName and the active / unActive hooks
//
// Single inheritance, the base constructor first: a class derived from one
// of these takes the view as its first constructor argument and hands it on.
// A class's create makes the view and then the object:
//   auto item = GUINode::create<MyItem>(extra, args);
// Callbacks a class installs on its own view may capture `this`: the view
// lives no longer than the object unless someone else keeps it (then
// removeFromParent, or the destructor, ends the listeners with cleanup).
#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "engine/scene/Node.h"
#include "engine/ui/UiTypes.h"
#include "engine/ui/Widget.h"

class GUIBase {
public:
    explicit GUIBase(engine::NodePtr viewNode);
    virtual ~GUIBase();
    GUIBase(const GUIBase&) = delete;
    GUIBase& operator=(const GUIBase&) = delete;

    engine::NodePtr view;

    void setPosition(float x, float y);
    void setVisible(bool visible);
    // Takes the view off its parent for good (its actions, scheduled
    // callbacks and listeners end).
    void removeFromParent();
    void addTo(engine::Node& parent, int zOrder = 0);
};

class GUINode : public GUIBase {
public:
    using GUIBase::GUIBase;

    template <typename T = GUINode, typename... Args>
    static std::shared_ptr<T> create(Args&&... args) {
        return std::make_shared<T>(engine::Node::create(), std::forward<Args>(args)...);
    }
};

class GUIWidget : public GUIBase {
public:
    explicit GUIWidget(engine::NodePtr viewNode);

    engine::Widget* widget() const { return widget_; }

    template <typename T = GUIWidget, typename... Args>
    static std::shared_ptr<T> create(Args&&... args) {
        return std::make_shared<T>(engine::Widget::create(), std::forward<Args>(args)...);
    }

private:
    engine::Widget* widget_ = nullptr;  // the view, as a widget (owned by `view`)
};

class GUITouchBase : public GUIWidget {
public:
    explicit GUITouchBase(engine::NodePtr viewNode);
    ~GUITouchBase() override;

    template <typename T = GUITouchBase, typename... Args>
    static std::shared_ptr<T> create(Args&&... args) {
        return std::make_shared<T>(engine::Widget::create(), std::forward<Args>(args)...);
    }

protected:
    virtual void onTouchBegan() {}
    virtual void onTouchMoved() {}
    virtual void onTouchEnded() {}
    virtual void onTouchCancelled() {}
};

class UIPanel : public GUIBase {
public:
    using GUIBase::GUIBase;

    // A panel of class T over the layout file; nullptr (with the loader's one
    // error line) when the file cannot be loaded.
    template <typename T = UIPanel, typename... Args>
    static std::shared_ptr<T> create(std::string_view layoutPath, Args&&... args) {
        auto root = loadLayout(layoutPath);
        if (!root) return nullptr;
        return std::make_shared<T>(std::move(root), std::forward<Args>(args)...);
    }

    engine::WidgetPtr seekWidgetByName(std::string_view name) const;
    template <typename T>
    std::shared_ptr<T> seekWidgetByName(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(seekWidgetByName(name));
    }

    virtual void active() {}
    virtual void unActive() {}

private:
    static engine::NodePtr loadLayout(std::string_view layoutPath);
};
