#include "gamecore/systems/equip/view/EquipBaseWin.h"

#include <string>
#include <utility>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/instruction/instruct_index.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/equip/view/EquipPages.h"

namespace {

std::map<std::string, EquipBaseWin::LayerFactory>& layerClasses() {
    static std::map<std::string, EquipBaseWin::LayerFactory> classes;
    return classes;
}

std::string tabName(int position) { return "Button_tab" + std::to_string(position + 1); }

}  // namespace

void EquipBaseWin::registerWindow() {
    UIManager::instance().registerWindow<EquipBaseWin>(kWindowName, kLayout);
    registerEquipPages();
}

void EquipBaseWin::ensureRegistered() {
    // A stand-in registered under the name before the equipment model gives
    // way to the real window.
    const auto* cls = UIManager::instance().windowClass(kWindowName);
    if (!cls || cls->layoutPath != kLayout) registerWindow();
}

void EquipBaseWin::registerLayer(std::string className, LayerFactory factory) {
    layerClasses()[std::move(className)] = std::move(factory);
}

void EquipBaseWin::unregisterLayer(const std::string& className) { layerClasses().erase(className); }

std::shared_ptr<EquipBaseWin> EquipBaseWin::find() {
    return std::dynamic_pointer_cast<EquipBaseWin>(UIManager::instance().find_window(kWindowName));
}

EquipBaseWin::EquipBaseWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                           std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    panel_ = requiredWidget<engine::Widget>("Panel_1");
    title_ = seekWidgetByName<engine::ImageView>("Image_title");
    const auto rows = EquipModel::instance().checkOpenMenu();
    for (int i = 0; i < kMaxTabs; ++i) {
        auto button = requiredWidget<engine::Button>(tabName(i));
        const bool used = i < static_cast<int>(rows.size());
        button->setVisible(used);
        if (used) {
            const auto& row = rows[static_cast<std::size_t>(i)];
            button->setTitleText(row.text);
            tabIds_.push_back(row.id);
            tabLayers_.emplace_back(row.layer);
            tabTitles_.emplace_back(row.title);
            button->addClickEventListenerEx([this, i](engine::Widget*) { selectTab(i); });
            tabs_.push_back(button);
        }
    }
    redPoints_.assign(tabs_.size(), false);
    if (auto close = seekWidgetByName<engine::Button>("Button_close")) {
        close->addClickEventListenerEx([](engine::Widget*) {
            UIManager::instance().hide_window(kWindowName);
            Instruction::instance().handleUIComponentClick(instruct_index::Strong);
        });
    }
}

void EquipBaseWin::openTab(int id, std::optional<int> slotType) {
    slotType_ = slotType;
    if (tabs_.empty()) return;
    int position = 0;
    for (std::size_t i = 0; i < tabIds_.size(); ++i) {
        if (tabIds_[i] == id) {
            position = static_cast<int>(i);
            break;
        }
    }
    selectTab(position);
}

void EquipBaseWin::selectTab(int position) {
    if (position < 0 || position >= static_cast<int>(tabs_.size())) return;
    if (selected_ == position) return;
    dropLayer();
    selected_ = position;
    // A fresh strengthen page has sent nothing yet: no earlier reply is its.
    if (tabIds_[static_cast<std::size_t>(position)] == kStrongTab) EquipModel::instance().forgetStrongRequests();
    for (std::size_t i = 0; i < tabs_.size(); ++i) tabs_[i]->setHighlighted(static_cast<int>(i) == position);
    const auto p = static_cast<std::size_t>(position);
    if (title_) title_->loadTexture(std::string(kTitleDir) + tabTitles_[p]);
    const auto it = layerClasses().find(tabLayers_[p]);
    if (it == layerClasses().end() || !it->second) return;
    currentLayer_ = it->second();
    if (!currentLayer_) return;
    if (auto view = currentLayer_->getView()) {
        panel_->addChild(view);
        view->setVisible(true);
    }
    currentLayer_->setBeginType(slotType_);
}

std::optional<int> EquipBaseWin::selectedTabId() const {
    if (!selected_) return std::nullopt;
    return tabIds_[static_cast<std::size_t>(*selected_)];
}

void EquipBaseWin::showRedPoint(const std::vector<bool>& flags) {
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        const bool on = i < flags.size() && flags[i];
        redPoints_[i] = on;
        tabs_[i]->setNoticeVisibleState(on);
    }
}

engine::WidgetPtr EquipBaseWin::getInstructionChild(std::string_view name) const {
    return currentLayer_ ? currentLayer_->seekWidgetByName(name) : nullptr;
}

void EquipBaseWin::update() {
    if (currentLayer_) currentLayer_->update();
}

void EquipBaseWin::dropLayer() {
    if (!currentLayer_) return;
    if (selectedTabId() == kStrongTab) EquipModel::instance().forgetStrongRequests();
    auto layer = std::move(currentLayer_);
    layer->destroy();
    if (auto view = layer->getView()) view->removeFromParent();
}

void EquipBaseWin::destroy() {
    dropLayer();
    GUIWindow::destroy();
}
