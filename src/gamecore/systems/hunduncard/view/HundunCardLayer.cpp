/*
 * Lists the cards of one tag in rows of cells and leads to the equipment hall. update() rebuilds
 * the list, first drawing each card as not owned and then drawing the owned ones over that from
 * the model. Later changes reach single cells through the map by card id, without a rebuild.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/hunduncard/view/HundunCardLayer.h"

#include <algorithm>
#include <stdexcept>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/GUIWindow.h"
#include "common/ui/UIManager.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/common/ui/WindowPages.h"
#include "gamecore/systems/godequip/view/GodEquipHallPages.h"
#include "gamecore/systems/hunduncard/model/HundunCardModel.h"
#include "gamecore/systems/hunduncard/view/HundunCardCell.h"
#include "gamecore/systems/hunduncard/view/HundunCardUpstepWin.h"

namespace {

constexpr int kHallCardTab = 5;
constexpr float kCellWidth = 150.0f;
constexpr float kCellHeight = 200.0f;

template <typename T>
std::shared_ptr<T> required(const engine::NodePtr& root, std::string_view name) {
    auto widget = std::dynamic_pointer_cast<T>(engineUIHelper::seekWidgetByName(root.get(), name));
    if (!widget) throw std::runtime_error("the chaos-card page layout has no widget " + std::string(name));
    return widget;
}

}  // namespace

// Only binds the layout; the list stays empty until update() is called with a tag.
HundunCardLayer::HundunCardLayer(std::string_view windowName) : windowName_(windowName) {
    view_ = engine::LayoutLoader::instance().createNode(kLayout);
    if (!view_) throw std::runtime_error("the chaos-card page layout cannot be loaded");
    background_ = required<engine::ImageView>(view_, "Image_bg");
    list_ = required<engine::ListView>(view_, "ListView_card");
    go_ = required<engine::Button>(view_, "Button_go");
    GUIWindow::setUITextureAsync(background_, kBackground);
    go_->addClickEventListener([](engine::Widget*) { onGo(); });
}

// With the hall already open, hiding the card window and the chooser is enough to return to it.
// Otherwise the hall is opened and switched to its card page; if no window comes back, the cast
// gives null and the switch is skipped.
void HundunCardLayer::onGo() {
    auto& ui = UIManager::instance();
    if (ui.find_window(GodEquipHall::kWindowName)) {
        ui.hide_window(HundunCardWindowView::kWindowName);
        ui.hide_window(winnames::SelectHundunCardWin);
        return;
    }
    const auto hall = UIManager::instance().showWindow(GodEquipHall::kWindowName);
    if (auto* modes = dynamic_cast<ChangeModePages*>(hall.get())) modes->changeMode(kHallCardTab);
}

// Clears the list and both lookups first, so no later update can reach a cell of the previous tag.
void HundunCardLayer::update(int id) {
    tagId_ = id;
    list_->removeAllItems();
    cardList_.clear();
    order_.clear();

    const auto& model = HundunCardModel::instance();
    auto cards = model.getConfByTagId(id);
    // Higher colour first, then higher id: cards 3 (colour 2), 5 (colour 4) and 9 (colour 2) come
    // out as 5, 9, 3.
    std::stable_sort(cards.begin(), cards.end(), [](const auto* a, const auto* b) {
        if (a->color != b->color) return a->color > b->color;
        return a->cardId > b->cardId;
    });

    std::shared_ptr<engine::Layout> row;
    for (const auto* card : cards) {
        auto cell = HundunCardCell::create();
        if (!cell) return;
        // A new row starts for the first card and whenever the current row holds kPerRow cells.
        if (!row || row->getChildrenCount() >= static_cast<std::size_t>(kPerRow)) {
            row = engine::Layout::create();
            row->setContentSize({kCellWidth * kPerRow, kCellHeight});
            list_->pushBackCustomItem(row);
        }
        cell->setCard(card->cardId);
        // The state of a card not owned: the dot compares the bag with the activation cost.
        // updateCardInfo() at the end replaces both for owned cards.
        cell->showStar(-1);
        cell->setRed(ItemModel::instance().getItemCountById(card->ActNeedItemId) >= card->ActNeedItemCnt);
        // The child count before adding is the column: with two cells in the row, the third goes
        // to x = 300. It must therefore run before addChild().
        cell->view()->setPosition(kCellWidth * static_cast<float>(row->getChildrenCount()), 0.0f);
        // The listener keeps the id alone, so it does not depend on the table record or the cell.
        const int cardId = card->cardId;
        cell->view()->addClickEventListener([cardId](engine::Widget*) {
            auto& ui = UIManager::instance();
            if (auto win = ui.showWindowAs<HundunCardUpstepWin>(HundunCardUpstepWin::kWindowName)) {
                win->updateWin(cardId);
            }
        });
        row->addChild(cell->view());
        // Moves the cell away, so it has to follow the last use of it.
        cardList_[cardId] = std::move(cell);
        order_.push_back(cardId);
    }
    updateCardInfo();
}

// The star drawn is the argument, but the dot is worked out from the model, so the model must hold
// the new star before this runs.
void HundunCardLayer::drawOwned(HundunCardCell& cell, int star) {
    const auto& model = HundunCardModel::instance();
    cell.showStar(star);
    cell.setRed(model.isCardRed(cell.cardId()));
}

// Touches owned cards only; a card that has left the owned list keeps its look until update() runs
// again.
void HundunCardLayer::updateCardInfo() {
    for (const auto& owned : HundunCardModel::instance().getAllCardData()) {
        auto it = cardList_.find(owned.cardId);
        if (it != cardList_.end()) drawOwned(*it->second, owned.star);
    }
}

// A card of another tag has no cell here and is ignored.
void HundunCardLayer::updateSingleCardInfo(int cardId, int star) {
    auto it = cardList_.find(cardId);
    if (it != cardList_.end()) drawOwned(*it->second, star);
}

// The cell belongs to cardList_; the pointer is valid only until the next update().
HundunCardCell* HundunCardLayer::cardItem(int cardId) const {
    auto it = cardList_.find(cardId);
    return it == cardList_.end() ? nullptr : it->second.get();
}
