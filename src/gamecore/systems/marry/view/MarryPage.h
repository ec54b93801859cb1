// The base of the marriage window's pages: a plain object built from its own
// layout file with the host window's name. The host adds `view` under its
// page panel, runs `update` each time the page is shown, `onHide` when
// another page replaces it and `destroy` when the host closes.
// Game thread only.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <vector>
#include <string>
#include <string_view>

#include "engine/ui/Widget.h"

class CsbFileEffect;

class MarryPage {
public:
    MarryPage(std::string_view layout, std::string windowName);
    virtual ~MarryPage() = default;
    MarryPage(const MarryPage&) = delete;
    MarryPage& operator=(const MarryPage&) = delete;

    virtual void update() {}
    virtual void onHide() {}
    virtual void destroy() {}

    // The widget of that name below the view, or nullptr.
    engine::WidgetPtr seekWidgetByName(std::string_view name) const;
    template <typename T = engine::Widget>
    std::shared_ptr<T> seek(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(seekWidgetByName(name));
    }
    // The same, throwing (the page is not built) when the layout lacks it.
    template <typename T = engine::Widget>
    std::shared_ptr<T> widget(std::string_view name) const {
        auto w = seek<T>(name);
        if (!w) throw std::runtime_error("the marriage page has no widget " + std::string(name));
        return w;
    }
    // The panel of that name taken out of an item layout file.
    static engine::WidgetPtr takePanel(std::string_view layout, std::string_view panel);

    // A looped effect lives as long as the page holds it: each is kept with
    // the panel it plays in, and emptying the panel lets its effects go.
    void keepEffect(const engine::Widget* panel, std::shared_ptr<CsbFileEffect> effect);
    void emptyPanel(const engine::WidgetPtr& panel);

    engine::WidgetPtr view;
    std::string _windowName;

private:
    std::map<const engine::Widget*, std::vector<std::shared_ptr<CsbFileEffect>>> effects_;
};
