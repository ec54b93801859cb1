/*
 * The constructor builds the list once: buildEntries reads and sorts the owned cards, and each
 * entry becomes an item whose tap calls choose with its position in items_. choose checks the
 * stored entry, finds the hall's current page and hands it the card together with index_, which is
 * 1 until setIndex changes it. Nothing here rebuilds the list, so a card gained or socketed later
 * does not change the entries already shown.
 */
#include "gamecore/systems/hunduncard/view/SelectHundunCardWin.h"

#include <algorithm>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/godequip/view/GodEquipHallPages.h"
#include "gamecore/systems/hunduncard/model/HundunCardModel.h"
#include "gamecore/systems/hunduncard/view/EquipHundunCardLayer.h"
#include "gamecore/systems/hunduncard/view/HundunCardViews.h"

namespace {

constexpr const char* kInSocket = "该混沌牌已被配置";

}  // namespace

SelectHundunCardWin::SelectHundunCardWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                         engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    auto backdrop = requiredWidget<engine::Layout>("Panel_bg");
    list_ = requiredWidget<engine::ListView>("ListView_card");
    auto go = requiredWidget<engine::Button>("Button_go");
    backdrop->setTouchEnabled(true);
    backdrop->addClickEventListener([](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
    go->addClickEventListener([](engine::Widget*) { onGo(); });

    list_->removeAllItems();
    for (const auto& entry : buildEntries()) {
        auto item = HunduncardItem::create();
        // The items share one layout, so a failure would repeat for the remaining entries; those
        // already added stay in the list.
        if (!item) break;
        item->setData(entry);
        // Taken before the push_back below, so it equals the item's index in items_, which is what
        // choose expects.
        const std::size_t i = items_.size();
        item->setClickEvent([this, i] { choose(i); });
        list_->pushBackCustomItem(item->view());
        items_.push_back(std::move(item));
    }
}

std::vector<HunduncardItem::Entry> SelectHundunCardWin::buildEntries() {
    const auto& model = HundunCardModel::instance();
    std::vector<HunduncardItem::Entry> entries;
    for (const auto& owned : model.getAllCardData()) {
        entries.push_back({owned.cardId, owned.star, model.getConfByCardId(owned.cardId).color,
                           model.isHasPutOn(owned.cardId) ? 1 : 2});
    }
    // Cards equal in both keys go by card id, so the order does not change
    // from one opening to the next.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        // Free is 2 and socketed is 1, so descending order puts a free card of colour 1 above a
        // socketed card of colour 5.
        if (a.is_puton != b.is_puton) return a.is_puton > b.is_puton;
        if (a.color != b.color) return a.color > b.color;
        return a.cardId < b.cardId;
    });
    return entries;
}

void SelectHundunCardWin::choose(std::size_t i) {
    if (i >= items_.size()) return;
    const HunduncardItem::Entry entry = items_[i]->data();
    if (entry.is_puton == 1) {
        ChatModel::instance().showText(kInSocket);
        return;
    }
    auto hallWindow = UIManager::instance().find_window(GodEquipHall::kWindowName);
    auto* hall = dynamic_cast<GodEquipHall*>(hallWindow.get());
    auto* page = hall ? dynamic_cast<EquipHundunCardLayer*>(hall->getCurrentLayer()) : nullptr;
    // With the hall closed or showing another page, the tap has no effect and the chooser stays
    // open.
    if (!page) return;
    page->updateCardView(index_, entry);
    UIManager::instance().hide_window(kWindowName);
}

void SelectHundunCardWin::onGo() {
    auto& ui = UIManager::instance();
    // An existing card window lies beneath the hall as well, so both the chooser and the hall must
    // go to uncover it.
    if (ui.find_window(HundunCardWindowView::kWindowName)) {
        ui.hide_window(kWindowName);
        ui.hide_window(GodEquipHall::kWindowName);
        return;
    }
    // The card window is a window, beneath this dialog: the dialog gives
    // way to it.
    ui.hide_window(kWindowName);
    ui.showWindow(HundunCardWindowView::kWindowName);
}
