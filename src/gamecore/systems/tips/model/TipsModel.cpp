/*
 * Picks the tooltip for an item and opens it alone or beside the piece worn in the same place.
 * openTips and openTipsByItemId route by item kind; the openers look up the worn piece, then
 * either show one window through the UI manager or build two untracked ones and hand them to
 * openOverlay. Windows are filled through interfaces found by dynamic_cast, and buttons come from
 * the status tables. The overlay slots and two weak window references are shared state: closing
 * the equipment overlay clears the references, so they are set after openOverlay.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/tips/model/TipsModel.h"

#include <utility>

#include "common/Log.h"
#include "common/helpers/Callback.h"
#include "common/helpers/EngineGlobal.h"
#include "common/ui/GUIWindow.h"
#include "common/ui/UIManager.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bringup/model/BringUpModel.h"
#include "gamecore/systems/bringup/model/ZhouYinModel.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/tips/config/SpecialTipConfig.h"
#include "gamecore/systems/tips/view/EquipSaleWin.h"
#include "gamecore/systems/tips/view/MaterialTips.h"
#include "gamecore/systems/tips/view/SpecialTips.h"
#include "outside/ItemType.h"
#include "outside/MountModel.h"

namespace {

// A series of 0 does not identify a record: two separate records with series 7 are the same piece,
// two with series 0 are not. The address test covers the one object compared with itself.
bool sameRecord(const UserItem& a, const UserItem& b) {
    return &a == &b || (a.series != 0 && a.series == b.series);
}

}  // namespace

// ---- windows ----

std::shared_ptr<GUIWindow> TipsModel::showTipWindow(const char* name, std::any param) {
    auto& ui = UIManager::instance();
    auto window = ui.showWindow(name, std::move(param));
    // Reorders the view just when it hangs directly under the UI root, because reorderChild is
    // called on that root.
    if (window && window->windowView && window->windowView->getParent() == ui.get_ui_root()) {
        ui.get_ui_root()->reorderChild(window->windowView.get(), UIManager::kDialogZOrder);
    }
    return window;
}

// Builds the window straight from its registered factory, past showWindow, so that two windows of
// one class can stand side by side in a comparison. The caller owns the result and has to place it
// and destroy it, which openOverlay and removeOverlay do.
std::shared_ptr<GUIWindow> TipsModel::createUntracked(const char* name) {
    const auto* entry = UIManager::instance().windowClass(name);
    if (!entry || !entry->factory) {
        Log::logError("TipsModel: no window class for", name);
        return nullptr;
    }
    auto parts = GUIWindow::loadParts(entry->layoutPath, WINDOW_TYPE::NONE, entry->flag);
    if (!parts) return nullptr;
    // A factory that throws a standard exception is logged and gives null, so callers must test
    // the result.
    try {
        auto window = entry->factory(parts->root, WINDOW_TYPE::NONE, parts->timeline, parts->frame, {});
        if (window) window->_windowName.clear();
        return window;
    } catch (const std::exception& e) {
        Log::logError("TipsModel: the window", name, "could not be made:", e.what());
    }
    return nullptr;
}

// Puts both windows on a full-screen mask and stores them in slot. Either window may be null; the
// mask then holds what there is. The listener keeps a reference to slot, so slot must outlive the
// mask; callers pass members of this model.
void TipsModel::openOverlay(std::optional<Overlay>& slot, std::shared_ptr<GUIWindow> touched, float touchedX,
                            std::shared_ptr<GUIWindow> worn, bool lowerLeft, void (TipsModel::*close)()) {
    // The old overlay goes through its own close method, so that its side effects, such as
    // clearing the remembered windows, happen before the new one is stored.
    if (slot) (this->*close)();
    auto* root = UIManager::instance().get_ui_root();
    auto mask = engine::Layout::create();
    mask->setContentSize(WIN_SIZE);
    mask->setBackGroundImage(kMaskImage);
    mask->setBackGroundImageScale9Enabled(true);
    mask->setBackGroundImageCapInsets(engine::Rect(5, 5, 5, 5));
    mask->setTouchEnabled(true);
    mask->setSwallowTouches(true);
    // The mask is captured as a raw pointer, used just for comparison; an owning pointer in its
    // own listener would keep the mask alive.
    mask->addTouchEventListener(
        [this, &slot, close, raw = mask.get()](engine::Widget*, engine::Widget::TouchEventType type) {
            if (type != engine::Widget::TouchEventType::Ended) return;
            // Only the overlay still on the screen closes its slot.
            if (slot && slot->mask.get() == raw) (this->*close)();
        });
    // Half of the free height goes below the tooltip: a screen 640 high and a tooltip height of
    // 500 would give 70.
    const float y = (WIN_SIZE.height - kTipsHeight) / 2;
    auto place = [&](const std::shared_ptr<GUIWindow>& window, float x, const char* name) {
        if (!window || !window->windowView) return;
        if (lowerLeft) window->windowView->setAnchorPoint({0.0f, 0.0f});
        window->windowView->setPosition(x, y);
        window->windowView->setName(name);
        mask->addChild(window->windowView);
    };
    // Both windows are placed before the slot assignment below moves their pointers away.
    place(worn, kWornX, kWornName);
    place(touched, touchedX, kTouchedName);
    if (root) root->addChild(mask, kMaskZOrder);
    slot = Overlay{mask, std::move(touched), std::move(worn)};
}

namespace {

// Empties the slot before anything is destroyed, so a close that comes in again meanwhile finds
// nothing to do. The local copy keeps the mask and windows alive until the work here is done.
void removeOverlay(std::optional<TipsModel::Overlay>& slot) {
    if (!slot) return;
    auto overlay = std::move(*slot);
    slot.reset();
    engine::Director* director = engine::Director::current();
    for (auto window : {overlay.touched, overlay.worn}) {
        if (!window) continue;
        // A window may already have destroyed itself, for instance through its own button; it is
        // still handed to the director below.
        if (!window->isDestroyed()) window->destroy();
        // The overlay may be closing from a button of its own window: the
        // window object stays until the end of the frame.
        if (director) director->releaseAtFrameEnd(std::move(window));
    }
    if (overlay.mask) overlay.mask->removeFromParent();
}

}  // namespace

void TipsModel::coloseEquipTips() {
    // With no overlay open the remembered windows are left alone, as they may belong to a tooltip
    // shown singly.
    if (!curEquipTip_) return;
    removeOverlay(curEquipTip_);
    jianDingWin_.reset();
    zhuangBeiWin_.reset();
}

void TipsModel::closeEquipLingqiTips() {
    removeOverlay(curEquipLingqiTip_);
}

void TipsModel::closeEquipArtifactsTips() {
    removeOverlay(curEquipArtifactsTip_);
}

void TipsModel::closeGossipCardItemTips() {
    removeOverlay(curGossipCardItemTips_);
}

bool TipsModel::closeOpenOverlays() {
    // Worked out before the closing calls, which empty the slots; the result tells whether
    // something was open.
    const bool any = curEquipTip_ || curEquipLingqiTip_ || curEquipArtifactsTip_ || curGossipCardItemTips_;
    coloseEquipTips();
    closeEquipLingqiTips();
    closeEquipArtifactsTips();
    closeGossipCardItemTips();
    return any;
}

// Gives the window the template attributes of the worn piece to compare with. The callers do this
// before they fill the window with the new item. A window that does not implement TipsComparable
// is left as it is.
void TipsModel::setWearAttrs(GUIWindow* window, const UserItem& worn) {
    auto* comparable = dynamic_cast<TipsComparable*>(window);
    if (!comparable) return;
    std::vector<TipsComparable::Attr> attrs;
    for (const auto& attr : ItemConfig::getStaitcAttrsById(worn.itemId)) {
        attrs.push_back({attr.type, static_cast<double>(attr.value)});
    }
    comparable->setWearEquipAttrs(attrs);
}

void TipsModel::setData(GUIWindow* window, const std::shared_ptr<UserItem>& item, int slotIndex,
                        std::optional<int> itemId, std::optional<TipsStatus> status) {
    // A null window passes through dynamic_cast as null, so callers may hand over a failed window.
    if (auto* data = dynamic_cast<TipsDataWindow*>(window)) data->setData(item, slotIndex, itemId, status);
}

// ---- routing ----

void TipsModel::openTips(const UserItem& item, std::optional<TipsStatus> status, int slotIndex) {
    // The tooltip works on a copy, whose address differs from the original, so a worn piece is
    // then recognised by its series alone.
    openTips(std::make_shared<UserItem>(item), status, slotIndex);
}

void TipsModel::openTips(const std::shared_ptr<UserItem>& item, std::optional<TipsStatus> status, int slotIndex) {
    if (!item) return;
    if (!ItemConfig::getItemById(item->itemId)) {
        Log::logError("TipsModel: no template for item", item->itemId);
        return;
    }
    const TipsStatus state = status.value_or(TipsStatus::NoButton);
    const int id = item->itemId;
    // The first match decides, so the order of these tests matters: an item in the special table
    // that is also equipment gets the equipment tooltip. Material is what remains, and a special
    // tooltip gets no table buttons here.
    if (ItemModel::isLingqi(id)) {
        showLingqiWin(item, state, id);
    } else if (ItemModel::isEquip(id)) {
        openEquip(item, state, slotIndex);
    } else if (ItemModel::isUpStepEquip(id) || ItemModel::isZhouYinEquip(id) || ItemModel::isChildEquip(id)) {
        openGear(item, state);
    } else if (SpecialTipConfig::getContentByItemId(id)) {
        if (auto window = showTip<SpecialTips>(winnames::specialTips)) window->setData(id, item);
    } else if (auto window = showTip<MaterialTips>(winnames::materialTips)) {
        window->setData(id, item->series, item);
        createTipsBtn(buttonSet(MaterialTipsBtns(), state), item.get(), window.get());
    }
}

// Works in two ways: without an item it shows the bare template of itemId and ignores the status,
// and with one it compares or shows the record. itemId must be the id of the item when there is
// one, since the worn piece is found by its type.
void TipsModel::showLingqiWin(const std::shared_ptr<UserItem>& item, std::optional<TipsStatus> status, int itemId) {
    if (!item) {
        auto window = showTip<GUIWindow>(winnames::LingqiTip);
        setData(window.get(), nullptr, 0, itemId, std::nullopt);
        return;
    }
    const TipsStatus state = status.value_or(TipsStatus::NoButton);
    const auto type = ItemConfig::getItemTypeById(itemId);
    auto worn = type ? EquipModel::instance().getEquipByType(*type) : nullptr;
    // The comparison is made from the bag alone, and not against the very piece that is worn.
    if (state == TipsStatus::BagWin && worn && !sameRecord(*worn, *item)) {
        auto touched = createUntracked(winnames::LingqiTip);
        auto left = createUntracked(winnames::LingqiTip);
        if (touched) {
            setWearAttrs(touched.get(), *worn);
            setData(touched.get(), item, 0, std::nullopt, state);
        }
        if (left) setData(left.get(), worn, 0, std::nullopt, TipsStatus::NoButton);
        openOverlay(curEquipLingqiTip_, touched, kTouchedX, left, false, &TipsModel::closeEquipLingqiTips);
        zhuangBeiWin_ = touched;
        if (touched) createTipsBtn(buttonSet(LingqiTipBtns(), state), item.get(), touched.get());
        return;
    }
    auto window = showTip<GUIWindow>(winnames::LingqiTip);
    if (!window) return;
    setData(window.get(), item, 0, std::nullopt, state);
    if (state == TipsStatus::BagWin || state == TipsStatus::EquipWin) {
        createTipsBtn(buttonSet(LingqiTipBtns(), state), item.get(), window.get());
    }
}

void TipsModel::openEquip(const std::shared_ptr<UserItem>& item, TipsStatus status, int slotIndex) {
    // A record without a flag cannot be asked and counts as unidentified, which leads to the
    // undefineTipsWin window.
    const auto tested = item->flag ? item->isTest() : std::nullopt;
    const bool identified = tested.value_or(false);
    const auto type = ItemConfig::getItemTypeById(item->itemId);
    auto worn = type ? EquipModel::instance().getEquipByType(*type) : nullptr;
    const bool comparable = worn && !sameRecord(*worn, *item);

    if (status == TipsStatus::BagWin || status == TipsStatus::ComparisonWin) {
        const bool market = status == TipsStatus::ComparisonWin;
        const char* name = identified ? winnames::equipTips : winnames::undefineTipsWin;
        std::shared_ptr<GUIWindow> touched;
        // The worn piece on the left uses the equipment tooltip even when the touched one is
        // unidentified. The window of the touched piece is shown singly when there is nothing to
        // compare.
        if (comparable) {
            touched = createUntracked(name);
            auto left = createUntracked(winnames::equipTips);
            if (touched) setWearAttrs(touched.get(), *worn);
            if (left) setData(left.get(), worn, 0, std::nullopt, TipsStatus::NoButton);
            openOverlay(curEquipTip_, touched, market ? kMarketTouchedX : kTouchedX, left, false,
                        &TipsModel::coloseEquipTips);
        } else {
            touched = showTip<GUIWindow>(name);
        }
        if (!touched) return;
        // Remembered after openOverlay, because closing an earlier overlay there clears both
        // references. The guide hooks press buttons on these windows later.
        if (identified) {
            zhuangBeiWin_ = touched;
        } else {
            jianDingWin_ = touched;
            if (market) {
                if (auto* identify = dynamic_cast<TipsIdentifyWindow*>(touched.get())) identify->hideButton();
            }
        }
        setData(touched.get(), item, slotIndex, std::nullopt, status);
        // An unidentified piece gets no table buttons, and a market piece gets none at all: its
        // identify button is hidden above.
        if (identified && !market) createTipsBtn(buttonSet(EquipTipsBtns(), status), item.get(), touched.get());
        return;
    }

    // The remaining statuses show one window without a comparison. For a status that the table
    // lacks, such as Warehouse, buttonSet gives null and no button is added.
    auto window = showTip<GUIWindow>(winnames::equipTips);
    if (!window) return;
    const bool worn_panel = status == TipsStatus::roleWin || status == TipsStatus::EquipWin;
    if (worn_panel || status == TipsStatus::EquipQianghua) {
        if (auto* equip = dynamic_cast<TipsEquipWindow*>(window.get())) equip->isShowStrong(true);
    }
    if (worn_panel) zhuangBeiWin_ = window;
    setData(window.get(), item, slotIndex, std::nullopt, status);
    createTipsBtn(buttonSet(EquipTipsBtns(), status), item.get(), window.get());
}

// Fills kind even when nothing is worn, because the callers need its window name and button table
// in that case too. Null means that the type is unknown or its place is empty.
std::shared_ptr<UserItem> TipsModel::wornGear(int itemId, GearKind& kind) const {
    const auto type = ItemConfig::getItemTypeById(itemId);
    if (ItemModel::isUpStepEquip(itemId)) {
        kind = {winnames::upstepEquipTips, &UpstepEquipTipsBtns()};
        return type ? MountModel::instance().getEquipItem(*type) : nullptr;
    }
    auto fromList = [&](const auto& list) -> std::shared_ptr<UserItem> {
        if (!list || !type) return nullptr;
        auto it = list->find(*type);
        return it == list->end() ? nullptr : it->second;
    };
    if (ItemModel::isZhouYinEquip(itemId)) {
        kind = {winnames::ZhouYinEquipTips, &ZhouYinEquipTipsBtns()};
        return fromList(ZhouYinModel::instance().getEquipItemList());
    }
    // Child gear is the fall-through, so callers must make sure that the id is one of the three
    // gear kinds before they come here.
    kind = {winnames::ChildEquipTips, &ChildEquipTipsBtns()};
    return fromList(BringUpModel::instance().getEquipItemList());
}

void TipsModel::openGear(const std::shared_ptr<UserItem>& item, TipsStatus status) {
    GearKind kind{};
    auto worn = wornGear(item->itemId, kind);
    if (worn && !sameRecord(*worn, *item)) {
        auto touched = createUntracked(kind.window);
        auto left = createUntracked(kind.window);
        if (left) {
            setData(left.get(), worn, 0, std::nullopt, TipsStatus::NoButton);
            if (auto* gear = dynamic_cast<TipsGearWindow*>(left.get())) gear->showPutOnTap();
        }
        // Gear windows are anchored at their lower left, hence the true. The overlay opens even if
        // the touched window could not be made, and then shows the worn piece alone.
        openOverlay(curEquipTip_, touched, kTouchedX, left, true, &TipsModel::coloseEquipTips);
        if (!touched) return;
        setWearAttrs(touched.get(), *worn);
        setData(touched.get(), item, 0, std::nullopt, status);
        createTipsBtn(buttonSet(*kind.table, status), item.get(), touched.get());
        return;
    }
    auto window = showTip<GUIWindow>(kind.window);
    if (!window) return;
    setData(window.get(), item, 0, std::nullopt, status);
    createTipsBtn(buttonSet(*kind.table, status), item.get(), window.get());
}

// The route for an id without a record, as for an item that the player does not hold. It shows no
// table buttons, and the windows are filled from the template id instead of a UserItem.
void TipsModel::openTipsByItemId(int itemId, bool isLegend, bool isWash) {
    if (!ItemConfig::getItemById(itemId)) {
        Log::logError("TipsModel: no template for item", itemId);
        return;
    }
    if (ItemModel::isLingqi(itemId)) {
        showLingqiWin(nullptr, std::nullopt, itemId);
    } else if (ItemModel::isEquip(itemId)) {
        showComparisonEquipTip(itemId, isLegend, isWash);
    } else if (ItemModel::isUpStepEquip(itemId)) {
        showComparisonUpstepEquipTip(itemId);
    } else if (ItemModel::isChildEquip(itemId)) {
        showComparisonChildEquipTip(itemId);
    } else if (ItemModel::isZhouYinEquip(itemId)) {
        showComparisonZhouYinEquipTip(itemId);
    } else if (SpecialTipConfig::getContentByItemId(itemId)) {
        if (auto window = showTip<SpecialTips>(winnames::specialTips)) {
            window->setData(itemId, nullptr);
        }
    } else if (auto window = showTip<MaterialTips>(winnames::materialTips)) {
        window->setData(itemId, std::nullopt, nullptr);
    }
}

void TipsModel::showComparisonEquipTip(int itemId, bool isLegend, bool isWash) {
    const auto type = ItemConfig::getItemTypeById(itemId);
    auto worn = type ? EquipModel::instance().getEquipByType(*type) : nullptr;
    std::shared_ptr<GUIWindow> view;
    // With no record there is nothing for sameRecord to test, so a worn piece of the type is
    // compared even if it has the same item id.
    if (worn) {
        view = createUntracked(winnames::undefineTipsWin);
        auto left = createUntracked(winnames::equipTips);
        if (left) setData(left.get(), worn, 0, std::nullopt, TipsStatus::NoButton);
        openOverlay(curEquipTip_, view, kTouchedX, left, false, &TipsModel::coloseEquipTips);
        if (view) setWearAttrs(view.get(), *worn);
    } else {
        view = showTip<GUIWindow>(winnames::undefineTipsWin);
    }
    if (!view) return;
    if (auto* identify = dynamic_cast<TipsIdentifyWindow*>(view.get())) {
        // There is no record to identify, so the button goes; isLegend and isWash are passed on
        // just to a window that can identify.
        identify->hideButton();
        identify->setData(nullptr, 1, itemId, std::nullopt, isLegend, isWash);
    } else {
        setData(view.get(), nullptr, 1, itemId, std::nullopt);
    }
}

// The shared path of the three methods below. It mirrors openGear, but fills the window through
// setDataByItemId and adds no buttons.
void TipsModel::openGearById(int itemId) {
    GearKind kind{};
    auto worn = wornGear(itemId, kind);
    std::shared_ptr<GUIWindow> view;
    if (worn) {
        view = createUntracked(kind.window);
        auto left = createUntracked(kind.window);
        if (left) {
            setData(left.get(), worn, 0, std::nullopt, TipsStatus::NoButton);
            if (auto* gear = dynamic_cast<TipsGearWindow*>(left.get())) gear->showPutOnTap();
        }
        openOverlay(curEquipTip_, view, kTouchedX, left, true, &TipsModel::coloseEquipTips);
        if (view) setWearAttrs(view.get(), *worn);
    } else {
        view = showTip<GUIWindow>(kind.window);
    }
    // If the window could not be made, the cast gives null and nothing is filled.
    if (auto* gear = dynamic_cast<TipsGearWindow*>(view.get())) gear->setDataByItemId(itemId);
}

void TipsModel::showComparisonUpstepEquipTip(int itemId) {
    openGearById(itemId);
}

void TipsModel::showComparisonChildEquipTip(int itemId) {
    openGearById(itemId);
}

void TipsModel::showComparisonZhouYinEquipTip(int itemId) {
    openGearById(itemId);
}

// ---- guide hooks ----

void TipsModel::clickInstructionJianDingButton() {
    // Locking gives null once the window is gone. The local pointer also keeps it alive through
    // the click, which may close the tooltip.
    auto remembered = jianDingWin_.lock();
    if (auto* window = dynamic_cast<TipsIdentifyWindow*>(remembered.get())) window->onTestClick();
}

void TipsModel::clickInstructionZhuangBeiButton() {
    auto remembered = zhuangBeiWin_.lock();
    auto* window = dynamic_cast<TipsEquipWindow*>(remembered.get());
    if (!window) return;
    auto button = window->getInstructionChild("btnZhuangBei");
    // The guide calls the callback stored on the button directly, with no touch event; a button
    // that is missing or has no callback is passed over.
    if (button && button->instructionCB()) button->instructionCB()(button.get());
}

// ---- reset ----

void TipsModel::fini() {
    // Clears the overlays directly and then both references unconditionally, whereas
    // coloseEquipTips keeps the references when its overlay is not open.
    removeOverlay(curEquipTip_);
    removeOverlay(curEquipLingqiTip_);
    removeOverlay(curEquipArtifactsTip_);
    removeOverlay(curGossipCardItemTips_);
    jianDingWin_.reset();
    zhuangBeiWin_.reset();
    // Cancelled before the handle is dropped, since afterwards nothing here could stop the delayed
    // call.
    if (callback_delay_show) callback_delay_show->cancel();
    callback_delay_show.reset();
}
