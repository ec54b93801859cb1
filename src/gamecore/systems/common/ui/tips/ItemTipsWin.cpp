/*
 * Shows one item's tip by loading a layout chosen by the item's kind and filling its named
 * widgets. Both fills start with loadTip() and stop if it fails, because the later steps look
 * widgets up under tip_. They differ in the source of equipment attributes and in whether a level
 * is shown: a record brings its own, a bare id has none.
 */
#include "gamecore/systems/common/ui/tips/ItemTipsWin.h"

#include <fmt/format.h>

#include "common/Log.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "gamecore/struct/UserItem.h"
#include "gamecore/systems/role/model/RoleInfoModel.h"

namespace {

template <typename T = engine::Widget>
std::shared_ptr<T> child(const engine::NodePtr& root, std::string_view name) {
    // Gives null both when no widget has the name and when the one found is not a T.
    return std::dynamic_pointer_cast<T>(engineUIHelper::seekWidgetByName(root.get(), name));
}

std::shared_ptr<ItemTipsWin> open() {
    return UIManager::instance().showWindowAs<ItemTipsWin>(ItemTipsWin::kWindowName);
}

}  // namespace

ItemTipsWin::ItemTipsWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                         std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    auto panel = requiredWidget<engine::Widget>("RootPanel");
    panel->setTouchEnabled(true);
    panel->addClickEventListenerEx([](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
    // Without an int parameter the window opens with no tip, and one of the setters has to fill
    // it.
    if (const int* itemId = std::any_cast<int>(&this->param)) setStatic(*itemId);
}

std::shared_ptr<ItemTipsWin> ItemTipsWin::showDynamicView(const UserItem& usrItem) {
    auto win = open();
    if (win) win->setItemDynamic(usrItem);
    return win;
}

std::shared_ptr<ItemTipsWin> ItemTipsWin::showStaticView(int itemId) {
    auto win = open();
    if (win) win->setStatic(itemId);
    return win;
}

// Swaps the whole panel on each fill, so lines hidden for the last item do not carry over. The new
// panel joins the view only after its four named widgets are found; on failure tip_ is null and
// the old tip is already gone.
bool ItemTipsWin::loadTip(int itemId) {
    if (tip_) tip_->removeFromParent();
    const bool equipLayout = ItemConfig::get_is_equipment(itemId) || ItemConfig::get_is_gem(itemId);
    tip_ = engine::LayoutLoader::instance().createNode(equipLayout ? kEquipTips : kGoodsTips);
    if (!tip_) return false;
    for (const char* name : {"itemName", "desc", "itemIcon", "itemLevel"}) {
        if (!child(tip_, name)) {
            Log::logError("ItemTipsWin: the tip layout has no widget", name);
            tip_.reset();
            return false;
        }
    }
    view->addChild(tip_);
    return true;
}

void ItemTipsWin::fillCommon(int itemId) {
    const ItemRow* row = ItemConfig::getItemById(itemId);
    child<engine::Text>(tip_, "itemName")->setString(row ? row->name : std::string());
    child<engine::Text>(tip_, "desc")->setString(row ? row->desc : std::string());
    // The name check in loadTip() accepts any widget type, so the icon is skipped if it is not an
    // ImageView.
    if (auto icon = child<engine::ImageView>(tip_, "itemIcon")) {
        icon->loadTexture(ItemConfig::getItemIcon(itemId));
        icon->ignoreContentAdaptWithSize(true);
    }
}

// Widget names count from 1 and attributes from 0. Two attributes fill attri_1 and attri_2 and
// hide attri_3 and attri_4; a fifth attribute would not be shown. An empty list returns at once
// and leaves the lines as the layout has them.
void ItemTipsWin::fillAttrs(const std::vector<ItemRow::Attr>& attrs) {
    if (attrs.empty()) return;
    for (int i = 1; i <= kAttrLines; ++i) {
        auto line = child<engine::Text>(tip_, "attri_" + std::to_string(i));
        if (!line) continue;
        const auto at = static_cast<std::size_t>(i - 1);
        if (at >= attrs.size()) {
            line->setVisible(false);
            continue;
        }
        line->setVisible(true);
        line->setString(fmt::format("{} +{}", ItemConfig::AttStr(attrs[at].type), attrs[at].value));
    }
}

void ItemTipsWin::setItemDynamic(const UserItem& usrItem) {
    const int itemId = usrItem.itemId;
    if (!loadTip(itemId)) return;
    // Stays empty for an item that is neither equipment nor a gem, so fillAttrs() then changes
    // nothing.
    std::vector<ItemRow::Attr> attrs;
    if (ItemConfig::get_is_equipment(itemId)) {
        attrs = RoleInfoModel::calcEquipDynamicAttr(usrItem);
    } else if (ItemConfig::get_is_gem(itemId)) {
        attrs = ItemConfig::getStaitcAttrsById(itemId);
    }
    fillCommon(itemId);
    child<engine::Text>(tip_, "itemLevel")->setString("Lv." + std::to_string(usrItem.strong));
    fillAttrs(attrs);
}

void ItemTipsWin::setStatic(int itemId) {
    if (!loadTip(itemId)) return;
    std::vector<ItemRow::Attr> attrs;
    if (ItemConfig::get_is_equipment(itemId)) {
        // Base values from the id alone, where setItemDynamic() computes them from the player's
        // record. Gems use the same lookup in both.
        attrs = RoleInfoModel::calcEquipBaseAttr(itemId);
    } else if (ItemConfig::get_is_gem(itemId)) {
        attrs = ItemConfig::getStaitcAttrsById(itemId);
    }
    fillAttrs(attrs);
    fillCommon(itemId);
    // A bare id has no strengthen level.
    child<engine::Text>(tip_, "itemLevel")->setVisible(false);
}
