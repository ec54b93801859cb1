/*
 * Picks the tooltip on display and copies what it shows into a ShownTip. shownTip() looks at the
 * comparison overlays of TipsModel first and then at the window manager's open windows, and hands
 * the window it finds to read(), which casts it to its concrete class to get the record and the
 * buttons. Texts and titles are copies from the moment of the call, so a test must call shownTip()
 * again after a change. closeTips() clears the same two sources.
 */
#include "common/ui/WindowNames.h"
#include "tests/support/TipReader.h"

#include <algorithm>

#include "common/ui/GUIWindow.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/ancient/model/AncientModel.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "gamecore/systems/tips/view/EquipTips.h"
#include "gamecore/systems/tips/view/GearEquipTips.h"
#include "gamecore/systems/tips/view/LingqiTip.h"
#include "gamecore/systems/tips/view/MaterialTips.h"
#include "gamecore/systems/tips/view/SpecialTips.h"
#include "gamecore/systems/tips/view/UndefineTipsWin.h"

namespace testsupport {

namespace {

// The tooltip windows the window manager may hold, by name.
constexpr const char* kTipWindows[] = {
    winnames::materialTips, winnames::equipTips,  winnames::undefineTipsWin,  winnames::upstepEquipTips,
    winnames::ChildEquipTips,    winnames::ZhouYinEquipTips, winnames::LingqiTip,   winnames::specialTips,
    winnames::AncientTip,   winnames::GossipCardItemTip,
};

void collectTexts(const engine::Node& node, std::vector<std::string>& out) {
    // A hidden node ends the walk for its whole subtree, so a visible child of a hidden panel is
    // left out.
    if (!node.isVisible()) return;
    if (const auto* text = dynamic_cast<const engine::Text*>(&node); text && !text->getString().empty()) {
        out.push_back(text->getString());
    }
    // Captions land in the texts too, so shows() also matches button titles.
    if (const auto* button = dynamic_cast<const engine::Button*>(&node); button && !button->getTitleText().empty()) {
        out.push_back(button->getTitleText());
    }
    for (const auto& child : node.getChildren()) {
        if (child) collectTexts(*child, out);
    }
}

void takeButtons(const std::vector<std::shared_ptr<engine::Button>>& buttons, std::vector<std::string>& out) {
    // Buttons are placed from the bottom of the column upwards.
    auto sorted = buttons;
    // A larger y is higher on the screen: buttons at y 10, 60 and 110 are listed as 110, 60, 10.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a->getPositionY() > b->getPositionY(); });
    for (const auto& button : sorted) {
        // An empty title is kept here, so there is one entry for each visible button.
        if (button && button->isVisible()) out.push_back(button->getTitleText());
    }
}

// An empty name means the caller has only the window, as with an overlay; the class then supplies
// the name.
ShownTip read(std::shared_ptr<GUIWindow> window, std::string name) {
    ShownTip tip;
    tip.window = std::move(name);
    tip.view = window;
    auto* raw = window.get();
    auto fromRecord = [&](const std::shared_ptr<UserItem>& record) {
        if (!record) return;
        tip.itemId = record->itemId;
        tip.series = record->series;
    };
    // The first matching cast decides. A window of another class gets no buttons here, but its
    // texts are still collected below.
    if (auto* material = dynamic_cast<MaterialTips*>(raw)) {
        tip.itemId = material->getItemId();
        tip.series = material->getSeries().value_or(0);
        takeButtons(material->buttons(), tip.buttons);
    } else if (auto* equip = dynamic_cast<EquipTips*>(raw)) {
        fromRecord(equip->record());
        takeButtons(equip->buttons(), tip.buttons);
    } else if (auto* gear = dynamic_cast<GearEquipTips*>(raw)) {
        // This class gives its name per object, not as a constant like those further down.
        if (tip.window.empty()) tip.window = gear->windowName();
        fromRecord(gear->record());
        takeButtons(gear->buttons(), tip.buttons);
    } else if (auto* lingqi = dynamic_cast<LingqiTip*>(raw)) {
        takeButtons(lingqi->buttons(), tip.buttons);
    } else if (auto* special = dynamic_cast<SpecialTips*>(raw)) {
        fromRecord(special->getItem());
        takeButtons(special->buttons(), tip.buttons);
    }
    if (tip.window.empty()) {
        if (dynamic_cast<EquipTips*>(raw)) tip.window = EquipTips::kWindowName;
        if (dynamic_cast<UndefineTipsWin*>(raw)) tip.window = UndefineTipsWin::kWindowName;
        if (dynamic_cast<LingqiTip*>(raw)) tip.window = LingqiTip::kWindowName;
    }
    // Runs after the name is settled, since the test is on the name. The pointer form of any_cast
    // gives null for a parameter of another type, and itemId then stays 0.
    if (tip.window == winnames::AncientTip) {
        // The soul-stone window is opened with the stone it shows.
        if (const auto* stone = std::any_cast<AncientStoneRecord>(&window->param)) tip.itemId = stone->id;
    }
    if (window && window->windowView) collectTexts(*window->windowView, tip.texts);
    return tip;
}

}  // namespace

void closeTips() {
    auto& tips = TipsModel::instance();
    tips.coloseEquipTips();
    tips.closeEquipLingqiTips();
    tips.closeEquipArtifactsTips();
    tips.closeGossipCardItemTips();
    auto& ui = UIManager::instance();
    // A tooltip window missing from kTipWindows is neither closed here nor found by shownTip().
    for (const char* name : kTipWindows) {
        if (ui.find_window(name)) ui.closeWindow(name);
    }
}

// The match is a substring within a single text: "12" is found in "120", but a phrase split over
// two labels is not.
bool ShownTip::shows(std::string_view text) const {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::string& shown) { return shown.find(text) != std::string::npos; });
}

bool ShownTip::showsItem(int id) const {
    const auto* row = ItemConfig::getItemById(id);
    // The empty-name check matters because an empty string is found in any text.
    return row && !row->name.empty() && shows(row->name);
}

std::optional<ShownTip> shownTip() {
    auto& tips = TipsModel::instance();
    for (const auto* overlay : {&tips.currentEquipTip(), &tips.currentLingqiTip(), &tips.currentArtifactsTip(),
                                &tips.currentGossipCardTip()}) {
        if (*overlay && (*overlay)->touched) return read((*overlay)->touched, {});
    }
    auto& ui = UIManager::instance();
    const auto open = ui.getCurAllActiveWinNameByOrder();
    // Walks from the back of the order, where the topmost window is; other windows lying above a
    // tooltip are skipped.
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        if (std::find_if(std::begin(kTipWindows), std::end(kTipWindows),
                         [&](const char* name) { return *it == name; }) == std::end(kTipWindows)) {
            continue;
        }
        if (auto window = ui.find_window(*it)) return read(window, *it);
    }
    return std::nullopt;
}

}  // namespace testsupport
