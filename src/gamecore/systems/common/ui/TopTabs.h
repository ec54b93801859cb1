// The row of captioned top tabs a window builds in code on a bar of its
// layout: each tab a button of the common top-tab picture named "tab_<n>"
// (from 1), anchored at its bottom left `step` apart from `left` and 4 px up,
// with its caption ("label") centred on it. group() hands the buttons to a
// GroupButton, which marks the chosen one with the chosen-tab picture.
// Game thread only.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace engine {
class Button;
class Text;
class Widget;
}  // namespace engine
class GroupButton;

namespace toptabs {

inline constexpr const char* kNormal = "ui/common_/tab_top1.png";
inline constexpr const char* kChosen = "ui/common_/tab_top2.png";

struct Tab {
    std::shared_ptr<engine::Button> button;
    std::shared_ptr<engine::Text> caption;
};

// Adds one tab per caption to the bar, in order.
std::vector<Tab> addTo(engine::Widget& bar, std::span<const char* const> captions, float left, float step);

// The tabs as one group: a tap on tab n (from 1) calls `select(n)`.
std::unique_ptr<GroupButton> group(const std::vector<Tab>& tabs, std::function<void(int)> select);

}  // namespace toptabs
