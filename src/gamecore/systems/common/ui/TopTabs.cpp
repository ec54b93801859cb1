/*
 * Builds a row of captioned buttons on a given bar and, as a second step, ties them into one
 * selection group. The vector returned by addTo() is the input of group(), and its order is the
 * order of the captions.
 */
#include "gamecore/systems/common/ui/TopTabs.h"

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "outside/GroupButton.h"

namespace toptabs {

namespace {
constexpr const char* kCaptionFont = "font0.ttf";
constexpr float kCaptionSize = 23.0f;
constexpr float kRise = 4.0f;
}  // namespace

// Tab i, counted from 0, sits at left + step * i, while its name counts from 1: with left 10 and
// step 100 the third tab is "tab_3" at x = 210. No captions give an empty vector.
std::vector<Tab> addTo(engine::Widget& bar, std::span<const char* const> captions, float left, float step) {
    std::vector<Tab> tabs;
    tabs.reserve(captions.size());
    for (std::size_t i = 0; i < captions.size(); ++i) {
        auto tab = engine::Button::create(kNormal);
        tab->setName(fmt::format("tab_{}", i + 1));
        tab->setAnchorPoint({0.0f, 0.0f});
        tab->setPosition(left + step * static_cast<float>(i), kRise);
        auto label = engine::Text::create(captions[i], kCaptionFont, kCaptionSize);
        label->setName("label");
        label->setAnchorPoint({0.5f, 0.5f});
        const auto size = tab->getContentSize();
        label->setPosition(size.width / 2.0f, size.height / 2.0f);
        tab->addChild(label, 1);
        bar.addChild(tab);
        tabs.push_back({tab, label});
    }
    return tabs;
}

// Copies the shared button pointers out of the tabs, so the caller's vector need not outlive the
// group.
std::unique_ptr<GroupButton> group(const std::vector<Tab>& tabs, std::function<void(int)> select) {
    std::vector<std::shared_ptr<engine::Widget>> buttons;
    buttons.reserve(tabs.size());
    for (const Tab& tab : tabs) buttons.push_back(tab.button);
    return std::make_unique<GroupButton>(
        std::move(buttons),
        [select = std::move(select)](int index) {
            select(index);
            return false;
        },
        kChosen);
}

}  // namespace toptabs
