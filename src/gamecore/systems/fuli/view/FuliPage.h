// The base of the welfare hall's pages: the view loaded from the page's
// layout file and the widgets found by name in it.
// Game thread only.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/ui/Widget.h"
#include "gamecore/systems/common/ui/TabPages.h"

class FuliPage : public TabPage {
public:
    explicit FuliPage(std::string_view layout);
    engine::NodePtr getView() const override { return view_; }

    // The widget of that name and kind in the page; throws naming it when
    // the layout has none.
    template <typename T = engine::Widget>
    std::shared_ptr<T> widget(std::string_view name) const {
        auto w = std::dynamic_pointer_cast<T>(find(view_.get(), name));
        if (!w) throw std::runtime_error("the welfare page has no widget " + std::string(name));
        return w;
    }
    template <typename T = engine::Widget>
    static std::shared_ptr<T> child(const engine::Node* root, std::string_view name) {
        auto w = std::dynamic_pointer_cast<T>(find(root, name));
        if (!w) throw std::runtime_error("the welfare item has no widget " + std::string(name));
        return w;
    }
    // The panel of that name taken out of an item layout file.
    static engine::WidgetPtr takePanel(std::string_view layout, std::string_view panel);

private:
    static engine::WidgetPtr find(const engine::Node* root, std::string_view name);
    engine::WidgetPtr view_;
};
