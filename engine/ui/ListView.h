// A list: a scroll view whose widget items are stacked top-down (vertical, the
// default) or left to right (horizontal), with a margin between items and a
// gravity across the list. The inner container grows to hold all items.
//
// Item changes (push, insert, remove, an item's new size) only ask for a
// layout pass, which runs before the list is drawn or when a scroll or jump
// needs positions; several changes make one pass.
//
// Selection: the item under a touch that begins becomes the current selected
// item (OnSelectedItemStart); when that touch ends without becoming a drag,
// OnSelectedItemEnd follows.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine {

class ListView : public ScrollView {
public:
    enum class Gravity { Left, Right, CenterHorizontal, Top, Bottom, CenterVertical };
    enum class EventType { OnSelectedItemStart, OnSelectedItemEnd };
    using Callback = std::function<void(ListView* sender, EventType type)>;

    ListView();
    static std::shared_ptr<ListView> create() { return std::make_shared<ListView>(); }

    // The model that the default items are cloned from.
    void setItemModel(WidgetPtr model) { _model = std::move(model); }
    const WidgetPtr& getItemModel() const { return _model; }
    void pushBackDefaultItem();
    void insertDefaultItem(int index);

    void pushBackCustomItem(WidgetPtr item);
    // An index past the end appends; a negative one inserts at the front.
    void insertCustomItem(WidgetPtr item, int index);
    void removeItem(int index);
    void removeLastItem();
    void removeAllItems();
    // nullptr for an index out of range.
    WidgetPtr getItem(int index) const;
    const std::vector<WidgetPtr>& getItems() const;
    // -1 when the widget is not an item of this list.
    int getIndex(const Widget* item) const;
    int getIndex(const WidgetPtr& item) const { return getIndex(item.get()); }

    // Children given to a list become items when they are widgets.
    void addChild(NodePtr child);
    void addChild(NodePtr child, int localZOrder);
    void addChild(NodePtr child, int localZOrder, int tag);
    void addChild(NodePtr child, int localZOrder, std::string_view name);
    void removeChild(Node* child, bool cleanup = true);
    void removeChild(const NodePtr& child, bool cleanup = true) { removeChild(child.get(), cleanup); }
    void removeAllChildren(bool cleanup = true) { removeAllItems(); }

    void setGravity(Gravity gravity);
    Gravity getGravity() const { return _gravity; }
    void setItemsMargin(float margin);
    float getItemsMargin() const { return _margin; }
    void setDirection(Direction direction) override;

    // Puts the item's anchor point (a fraction of its size) at the ratio of
    // the view (0..1 on each axis), as far as the list's ends allow.
    void jumpToItem(int index, Vec2 positionRatioInView, Vec2 itemAnchorPoint);
    void scrollToItem(int index, Vec2 positionRatioInView, Vec2 itemAnchorPoint, float time = 1.0f);
    // Lays out now when a pass is pending.
    void refreshView() { forceDoLayout(); }

    int getCurSelectedIndex() const { return _selected; }
    using ScrollView::addEventListener;
    void addEventListener(Callback callback) { _listCallback = std::move(callback); }
    void releaseListeners() override {
        ScrollView::releaseListeners();
        _listCallback = nullptr;
    }

    bool interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;

protected:
    void doLayout() override;
    WidgetPtr createCloneInstance() const override { return ListView::create(); }
    void copySpecialProperties(const Widget& model) override;
    void copyClonedWidgetChildren(const Widget& model) override;
    // Lets page views size their pages before the items are stacked.
    virtual void prepareItem(Widget& item) {}
    // Forgets items taken out of the container behind the list's back.
    void dropDetachedItems() const;
    Vec2 positionForItem(int index, Vec2 positionRatioInView, Vec2 itemAnchorPoint);

private:
    int itemIndexOf(const Widget* widget) const;

    mutable std::vector<WidgetPtr> _items;
    WidgetPtr _model;
    Callback _listCallback;
    Gravity _gravity = Gravity::CenterHorizontal;
    float _margin = 0.0f;
    mutable int _selected = -1;
};

}  // namespace engine
