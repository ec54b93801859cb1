/*
 * Builds the tabs from the model's open tab list and swaps one page at a time into the main panel.
 * Both ways to open a tab, openTab and a touch passed on by the menu, end in onMenuClick, which
 * drops the old page, makes the new one and hands it the remembered slot type. Tab ids, page
 * classes, titles and tab images are parallel lists that share one index, while positions passed
 * around start at 1. The page is owned here, so a pointer from getCurrentLayer is good only until
 * the next tab change or destroy.
 */
#include "gamecore/systems/equip/view/EquipBaseWin.h"

#include <exception>
#include <string>
#include <utility>

#include "common/Log.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/instruction/instruct_index.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/equip/view/EquipPages.h"

namespace {

// Created on first call, so a page class can register at any moment, even before the first window
// exists.
std::map<std::string, EquipBaseWin::LayerFactory>& layerClasses() {
    static std::map<std::string, EquipBaseWin::LayerFactory> classes;
    return classes;
}

// The page maker of a class name: a registered class, else the window's own.
const EquipBaseWin::LayerFactory* layerClass(const std::string& className) {
    const auto registered = layerClasses().find(className);
    if (registered != layerClasses().end()) return &registered->second;
    static const auto own = equipPages();
    const auto found = own.find(className);
    return found != own.end() ? &found->second : nullptr;
}

}  // namespace

void EquipBaseWin::registerLayer(std::string className, LayerFactory factory) {
    layerClasses()[std::move(className)] = std::move(factory);
}

void EquipBaseWin::unregisterLayer(const std::string& className) { layerClasses().erase(className); }

std::shared_ptr<EquipBaseWin> EquipBaseWin::find() {
    // Gives null both when no window is open under the name and when the one found is of another
    // class.
    return std::dynamic_pointer_cast<EquipBaseWin>(UIManager::instance().find_window(kWindowName));
}

EquipBaseWin::EquipBaseWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                           std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    panel_ = requiredWidget<engine::Widget>("Panel_1");
    title_ = seekWidgetByName<engine::ImageView>("Image_title");
    const auto rows = EquipModel::instance().checkOpenMenu();
    for (const auto& row : rows) {
        // The three lists grow together; onMenuClick reads all of them with one index, so an entry
        // must never be added to just one.
        tabIds_.push_back(row.id);
        tabLayers_.emplace_back(row.layer);
        tabTitles_.emplace_back(row.title);
    }
    auto tabPanel = requiredWidget<engine::Widget>("Panel_tab");
    menu_.create(rows, tabPanel.get(), [this](int position) { onMenuClick(position); });
    tabs_ = menu_.getMenuList();
    redPoints_.assign(tabs_.size(), false);
    if (auto close = seekWidgetByName<engine::Button>("Button_close")) {
        close->addClickEventListenerInstruction([this](engine::Widget*) { onClose(); });
        if (auto* parent = close->getParent()) {
            // Centred on the control, so a touch near it closes too.
            const auto at = close->getPosition();
            closeArea_ = engineUIHelper::addAreaToWidget(
                parent, close.get(), [this](engine::Widget*) { onClose(); }, engineUIHelper::kAreaKindInstruction,
                at.x - engineUIHelper::kAreaDefaultWidth / 2, at.y - engineUIHelper::kAreaDefaultHeight / 2);
            if (closeArea_) closeArea_->setName("Panel_close_area");
        }
    }
}

void EquipBaseWin::onClose() {
    // The window is hidden before the guide hears of the click, so a guide step that reacts to it
    // no longer finds this window in front.
    UIManager::instance().hide_window(kWindowName);
    Instruction::instance().handleUIComponentClick(instruct_index::Strong);
}

void EquipBaseWin::openTab(int id, std::optional<int> slotType) {
    // Stored before the page is made, because onMenuClick passes the stored value on. It is kept
    // even when there are no tabs.
    slotType_ = slotType;
    if (tabs_.empty()) return;
    // An unknown id falls back to the first tab: with ids 1, 3 and 6, id 6 gives position 3 and id
    // 4 gives position 1.
    int position = 1;
    for (std::size_t i = 0; i < tabIds_.size(); ++i) {
        if (tabIds_[i] == id) {
            position = static_cast<int>(i) + 1;
            break;
        }
    }
    // Calls onMenuClick directly instead of going through the menu's click, which ignores the
    // selected tab; the page is thus made anew, and the menu is only marked afterwards.
    onMenuClick(position);
    menu_.setSelect(position);
}

void EquipBaseWin::selectTab(int position) { menu_.onClick(position + 1); }

void EquipBaseWin::onMenuClick(int position) {
    if (position < 1 || position > static_cast<int>(tabs_.size())) return;
    // Must come before selected_ changes: dropLayer looks at the old tab id to decide whether the
    // strengthen requests are to be forgotten.
    dropLayer();
    const auto p = static_cast<std::size_t>(position - 1);
    selected_ = position - 1;
    // A fresh strengthen page has sent nothing yet: no earlier reply is its.
    if (tabIds_[p] == kStrongTab) EquipModel::instance().forgetStrongRequests();
    const LayerFactory* make = layerClass(tabLayers_[p]);
    if (make && *make) {
        // A page that throws while being made is logged and leaves the tab selected with an empty
        // panel and its title, so the other tabs keep working.
        try {
            currentLayer_ = (*make)();
        } catch (const std::exception& e) {
            Log::logError("equipBaseWin: the page", tabLayers_[p], "cannot be made:", e.what());
        }
    }
    if (currentLayer_) {
        if (auto view = currentLayer_->getView()) {
            panel_->addChild(view);
            view->setVisible(true);
        }
        // Comes after the view is in the panel, so the page fills itself while already attached.
        setBeginType(slotType_);
    }
    if (title_) title_->loadTexture(std::string(kTitleDir) + tabTitles_[p]);
}

void EquipBaseWin::setBeginType(std::optional<int> slotType) {
    if (currentLayer_) currentLayer_->setBeginType(slotType);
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
    // Moved out first, so getCurrentLayer gives none while the page shuts down. The page object
    // itself lives until the end of this method, after its view has left the panel.
    auto layer = std::move(currentLayer_);
    layer->destroy();
    if (auto view = layer->getView()) view->removeFromParent();
}

void EquipBaseWin::destroy() {
    // The page goes first, while the panel that holds its view still exists.
    dropLayer();
    GUIWindow::destroy();
}
