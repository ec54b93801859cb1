/*
 * Builds the compose tab and routes events between its menu and its recipe panel. The constructor
 * loads the layout, gives it to the panel and fills a list with one menu item per group. A chosen
 * id comes back through onMenuSelect, which turns it into a product and then a material for the
 * panel. Number and bag events arrive through static listeners that look up the current layer at
 * each event, so they hold no pointer to a layer.
 */
#include "gamecore/systems/compose/ComposeLayer.h"

#include <cstdlib>
#include <string>

#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "common/helpers/EngineUIHelper.h"
#include "engine/input/EventListener.h"
#include "common/helpers/ResourceHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/bag/view/BagWin.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/compose/ComposeMenuItem.h"

void ComposeLayer::listen() {
    // Kept for the run; listening again replaces only listeners that a reset
    // of the dispatcher took away.
    static EventListenerHandle number;
    static EventListenerHandle items;
    if (number.isListening() && items.isListening()) return;
    number = CustomEventHelper::listenEvent(CustomEvent::InputNumEvent, [](engine::EventCustom* event) {
        // The cast gives null when the current layer is of another kind, and the event is then
        // dropped.
        if (auto* layer = dynamic_cast<NumberChangeLayer*>(BagWin::currentLayerOfOpenWindow())) {
            layer->updateNumberChange(event);
        }
    });
    items = CustomEventHelper::listenEvent(CustomEvent::ItemChangeEvent, [](engine::EventCustom* event) {
        if (auto* layer = dynamic_cast<ComposeRedPointLayer*>(BagWin::currentLayerOfOpenWindow())) {
            layer->updateComposeRedPoint(event);
        }
    });
}

ComposeLayer::ComposeLayer() {
    view = resourceHelper::loadCSB(kLayout, false, false).getNode();
    if (!view) throw std::runtime_error(std::string("ComposeLayer: no layout ") + kLayout);
    // The panel must exist before updateCoin and the "Panel_13" lookup, since seekWidgetByName
    // asks the panel.
    recipe_ = std::make_unique<ComposeRecipePanel>(view);
    const auto hero = EntityManager::instance().get_player_avatar();
    updateCoin(hero ? hero->purse().getMoneyByType(0).value_or(0) : 0);

    menu_ = ComposeModel::instance().getCompoundMenuConf();
    menuList_ = engine::ListView::create();
    menuList_->setDirection(engine::ScrollView::Direction::Vertical);
    menuList_->setContentSize({ComposeMenuItem::kWidth, kMenuHeight});
    menuList_->setAnchorPoint({0.0f, 1.0f});
    menuList_->setPosition({0.0f, kMenuHeight});
    int index = 0;
    for (const auto& entry : menu_.list) {
        auto item = std::make_shared<ComposeMenuItem>();
        item->setMenuItemData(entry, [this](int id, bool fromTap) { onMenuSelect(id, fromTap); }, menuList_, ++index);
        menuList_->pushBackCustomItem(item->view);
        // The list holds just the item's view. The item object has to live on here, because the
        // view's tap handlers call it through a raw pointer.
        menuItems_.push_back(std::move(item));
    }
    if (auto host = seekWidgetByName("Panel_13")) host->addChild(menuList_);
    setData();
    // Runs after the loop because the dots are found through menuItems_.
    updateComposeRedPoint(nullptr);
}

ComposeLayer::~ComposeLayer() = default;

void ComposeLayer::onMenuSelect(int id, bool fromTap) {
    // A group tap selects that group in the menu and shuts the others.
    if (fromTap) {
        // setSelect(true) on a group that is already open shuts it, so a second tap folds it
        // again.
        for (auto& item : menuItems_) item->setSelect(item->id() == id);
    }
    auto it = menu_.idItemList.find(id);
    if (it != menu_.idItemList.end()) {
        setData(ComposeModel::getCompoundItemDataById(it->second));
        return;
    }
    setData();
}

void ComposeLayer::updateComposeRedPoint(engine::EventCustom* /*event*/) {
    std::vector<int> off;
    std::vector<int> on;
    auto& bag = ItemModel::instance();
    for (const auto& [id, product] : menu_.idItemList) {
        const auto material = ComposeModel::getCompoundItemDataById(product);
        if (!material) continue;
        const CompoundRecipe* recipe = ItemConfig::getCompoundByItemId(*material);
        // Without the test for a need above 0, a recipe that needs nothing would count as makeable
        // with an empty bag.
        const bool makeable =
            recipe && recipe->needItemCount > 0 && bag.getItemCountById(*material) >= recipe->needItemCount;
        (makeable ? on : off).push_back(id);
    }
    // Products of one group share its dot, so all the offs go before the ons. If one product is
    // makeable and its neighbour is not, the reverse order would let the neighbour put out the
    // group's dot.
    for (int id : off) checkRedPoint(id, false);
    for (int id : on) checkRedPoint(id, true);
}

void ComposeLayer::checkRedPoint(int id, bool isRed) {
    // The first item that knows the id settles it; an id that no item knows changes nothing.
    for (const auto& item : menuItems_) {
        const auto& list = item->getRedPointList();
        auto it = list.find(id);
        if (it == list.end()) continue;
        for (const auto& w : it->second) {
            if (w) w->setNoticeVisibleState(isRed);
        }
        return;
    }
}

void ComposeLayer::updateNumberChange(engine::EventCustom* /*event*/) { recipe_->applyField(); }

void ComposeLayer::composeUpdate() { recipe_->update(); }

void ComposeLayer::updateCoin(std::int64_t amount) {
    if (auto t = std::dynamic_pointer_cast<engine::Text>(seekWidgetByName("Text_has_money"))) {
        t->setString(std::to_string(amount));
    }
}
