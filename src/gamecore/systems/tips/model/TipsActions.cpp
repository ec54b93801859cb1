// The button tables of the tooltip kinds, their conditions and red dots, and
// the click actions.
#include <utility>

#include "common/ui/GUIWindow.h"
#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/instruction/instruct_index.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/GodDevilTreasure/model/GodDevilTreasureModel.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bringup/model/BringUpModel.h"
#include "gamecore/systems/bringup/model/ZhouYinModel.h"
#include "gamecore/systems/equip/config/EquipConfig.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/jinglian/model/jinglianmodel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/ronglian/model/ronglianmodel.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "gamecore/systems/tips/view/EquipSaleWin.h"
#include "gamecore/systems/tips/view/MaterialTips.h"
#include "gamecore/systems/tips/view/SpecialTips.h"
#include "outside/ItemType.h"
#include "outside/MountModel.h"

namespace {

using Click = bool (TipsModel::*)(const TipsClickArgs&);
using Test = bool (TipsModel::*)(const UserItem*);

// The member pointers are wrapped so that the table holds plain callables taking the model. A null
// condition or dot leaves that function empty, which createTipsBtn reads as "show the button" and
// "no red dot".
TipsBtnRow row(std::string name, std::string text, std::function<bool(TipsModel&, const TipsClickArgs&)> click,
               Test condition = nullptr, Test dot = nullptr) {
    TipsBtnRow result;
    result.name = std::move(name);
    result.text = std::move(text);
    result.click = std::move(click);
    if (condition) result.condition = [condition](TipsModel& model, const UserItem* item) { return (model.*condition)(item); };
    if (dot) result.isShowPoint = [dot](TipsModel& model, const UserItem* item) { return (model.*dot)(item); };
    return result;
}

// A member pointer matches this overload exactly, so it is chosen over a conversion to
// std::function. The lambda made here fits just the other overload, which is why the call does not
// come back to this one.
TipsBtnRow row(std::string name, std::string text, Click click, Test condition = nullptr, Test dot = nullptr) {
    return row(std::move(name), std::move(text),
               [click](TipsModel& model, const TipsClickArgs& args) { return (model.*click)(args); }, condition, dot);
}

// The put-on, sale, smelt, take-off and warehouse rows of the upgrade, child
// and curse-seal gear.
TipsBtnTable gearTable(Click putIn, Click putOff, TipsStatus wornStatus) {
    // The three kinds of gear share this layout and differ in their put-on and take-off actions
    // and in the status under which a worn piece is shown. wornStatus has to differ from the four
    // fixed statuses, as a status has one button set.
    return {
        {TipsStatus::ComparisonWin, {}},
        {TipsStatus::NoButton, {}},
        {TipsStatus::BagWin,
         {row("", "穿上", putIn), row("", "出售", &TipsModel::onSell),
          row("", "熔炼", &TipsModel::clickRonglian, &TipsModel::isShowRonglian)}},
        {wornStatus, {row("", "卸下", putOff)}},
        {TipsStatus::Warehouse, {row("btnLingqu", "领取", &TipsModel::ItemGet)}},
    };
}

// Gives null both for a null item and for an id without a template, so a caller that has tested
// the row may also use the item.
const ItemRow* templateOf(const UserItem* item) {
    return item ? ItemConfig::getItemById(item->itemId) : nullptr;
}

// May be null; onPutIn then counts the ascension level as 0.
std::shared_ptr<PlayerAvatar> hero() {
    return EntityManager::instance().get_player_avatar();
}

}  // namespace

// ---- tables ----

const TipsBtnTable& TipsModel::MaterialTipsBtns() {
    // Built on the first call and shared afterwards. Nothing about a particular item may go into a
    // row: what depends on the item belongs in the condition, which createTipsBtn runs again for
    // each tooltip.
    static const TipsBtnTable table = {
        {TipsStatus::NoButton, {}},
        {TipsStatus::ComparisonWin, {}},
        {TipsStatus::Warehouse, {row("btnLingqu", "领取", &TipsModel::ItemGet)}},
        {TipsStatus::BagWin,
         {
             row("btnChuShou", "出售", &TipsModel::onSellMaterial, &TipsModel::isShowSell),
             row("btnShiYong", "使用",
                 [](TipsModel& model, const TipsClickArgs& args) {
                     // onUse takes the id and the bind flag instead of the click arguments, so a
                     // lambda adapts it and supplies the false that a click has to return.
                     model.onUse(args.itemId, args.bindFlag);
                     return false;
                 },
                 &TipsModel::isShowUse),
             row("btnYiJianShiYong", "一键使用",
                 [](TipsModel& model, const TipsClickArgs& args) {
                     model.onOneKeyUse(args.itemId, args.bindFlag);
                     return false;
                 },
                 &TipsModel::isShowOneKeyUse),
             row("btnXiangQian", "镶嵌", &TipsModel::onGemStone, &TipsModel::isShowLayIn),
             row("btnQiangHua", "强化", &TipsModel::onStrong, &TipsModel::isShowStrong),
             row("btnHeCheng", "合成", &TipsModel::onCompoundClick, &TipsModel::isShowCompound),
             row("btnHeCheng", "精炼", &TipsModel::onJinglian, &TipsModel::isShowJinglian),
         }},
    };
    return table;
}

// The same actions appear under several statuses with different tests. In the bag, washing and
// smelting are hidden when they do not apply; on worn pieces, strengthening and gem setting stay
// visible and their test drives the red dot instead.
const TipsBtnTable& TipsModel::EquipTipsBtns() {
    static const TipsBtnTable table = {
        {TipsStatus::NoButton, {}},
        {TipsStatus::EquipQianghua, {}},
        {TipsStatus::ComparisonWin, {}},
        {TipsStatus::BagWin,
         {
             row("btnZhuangBei", "装备", &TipsModel::onPutIn),
             row("btnXiLian", "洗炼", &TipsModel::onWash, &TipsModel::isShowWashBtn),
             row("btnChuShou", "出售", &TipsModel::onSell),
             row("btnRongLian", "熔炼", &TipsModel::clickRonglian, &TipsModel::isShowRonglian),
         }},
        {TipsStatus::roleWin,
         {
             row("btnQiangHua", "强化", &TipsModel::onStrong, nullptr, &TipsModel::isCanStrong),
             row("btnXiangQian", "镶嵌", &TipsModel::onGemStone, nullptr, &TipsModel::isCanLayIn),
             row("btnHeCheng", "精炼", &TipsModel::onJinglian, &TipsModel::isroleShowJinglian),
         }},
        {TipsStatus::EquipWin,
         {
             row("btnXieXia", "卸下", &TipsModel::onPutOff),
             row("btnQiangHua", "强化", &TipsModel::onStrong, nullptr, &TipsModel::isCanStrong),
             row("btnXiangQian", "镶嵌", &TipsModel::onGemStone, nullptr, &TipsModel::isCanLayIn),
         }},
    };
    return table;
}

// The worn status is UpStep here, while the child and curse-seal tables both use BringUp.
const TipsBtnTable& TipsModel::UpstepEquipTipsBtns() {
    static const TipsBtnTable table =
        gearTable(&TipsModel::onUpstepPutIn, &TipsModel::onUpstepPutOff, TipsStatus::UpStep);
    return table;
}

const TipsBtnTable& TipsModel::ChildEquipTipsBtns() {
    static const TipsBtnTable table =
        gearTable(&TipsModel::onChildEquipPutIn, &TipsModel::onChildEquipPutOff, TipsStatus::BringUp);
    return table;
}

const TipsBtnTable& TipsModel::ZhouYinEquipTipsBtns() {
    static const TipsBtnTable table =
        gearTable(&TipsModel::onZhouYinEquipPutIn, &TipsModel::onZhouYinEquipPutOff, TipsStatus::BringUp);
    return table;
}

// The renewal button has no condition, so it also shows on a piece that cannot be renewed; onPay
// sorts that out at the click.
const TipsBtnTable& TipsModel::LingqiTipBtns() {
    static const TipsBtnTable table = {
        {TipsStatus::roleWin, {}},
        {TipsStatus::NoButton, {}},
        {TipsStatus::EquipQianghua, {}},
        {TipsStatus::BagWin,
         {row("btnZhuangBei", "装备", &TipsModel::onPutIn), row("btnChuShou", "出售", &TipsModel::onSell),
          row("btnPay", "续费", &TipsModel::onPay)}},
        {TipsStatus::EquipWin, {row("btnPay", "续费", &TipsModel::onPay), row("btnXieXia", "卸下", &TipsModel::onPutOff)}},
    };
    return table;
}

// Null means the table does not know the status, an empty set that it knows it without buttons;
// createTipsBtn adds nothing in both cases. The pointer stays valid because the tables passed in
// are function statics.
const TipsBtnSet* TipsModel::buttonSet(const TipsBtnTable& table, TipsStatus status) {
    auto it = table.find(status);
    return it == table.end() ? nullptr : &it->second;
}

// Walks the rows in table order, which is the order in which the window receives its buttons. A
// row passes its condition first and has its red dot worked out after that, so a hidden button
// costs no dot test.
void TipsModel::createTipsBtn(const TipsBtnSet* set, const UserItem* item, GUIWindow* window) {
    // An item type that is not found does not equal NoOperate, so such an item goes on to the
    // table, as does a null item.
    if (item && ItemConfig::getItemTypeById(item->itemId) == ItemType::NoOperate) return;
    if (!set) return;
    auto* host = dynamic_cast<TipsButtonHost*>(window);
    for (const auto& entry : *set) {
        if (entry.condition && !entry.condition(*this, item)) continue;
        if (!entry.click) continue;
        const bool dot = entry.isShowPoint && entry.isShowPoint(*this, item);
        if (!host) continue;
        // The closure keeps its own copy of the action and a pointer to this model, so the model
        // has to outlive the buttons.
        auto click = entry.click;
        host->addBtn(entry.text, [this, click](const TipsClickArgs& args) { return click(*this, args); }, dot,
                     entry.name);
    }
}

// ---- conditions ----

bool TipsModel::isShowSell(const UserItem* item) {
    // A price of 0 or less hides the sale button, and so does an unknown item.
    const auto* row = templateOf(item);
    return row && row->dealPrice > 0;
}

bool TipsModel::isShowLayIn(const UserItem* item) {
    const auto* row = templateOf(item);
    return row && ItemType::isInlayGem(row->type);
}

// Refining materials are kept out even when their type is the strengthening one, so such an item
// offers refining and not strengthening. Reading item->itemId is fine after the row test, since a
// null item has no row.
bool TipsModel::isShowStrong(const UserItem* item) {
    const auto* row = templateOf(item);
    return row && !ItemConfig::isCanJinglian(item->itemId) && row->type == kStrongMaterialType;
}

bool TipsModel::isShowCompound(const UserItem* item) {
    return item && ItemConfig::isCanCompound(item->itemId);
}

// Asks by item id whether this material can be refined; isroleShowJinglian asks by item type for a
// worn piece. Both need the refining system to be enabled.
bool TipsModel::isShowJinglian(const UserItem* item) {
    return item && GameSysModel::instance().isSysEnabled(SystemIDS::siJinglian) &&
           ItemConfig::isCanJinglian(item->itemId);
}

bool TipsModel::isShowWashBtn(const UserItem* item) {
    return item && EquipModel::instance().isCanWash(*item);
}

bool TipsModel::isShowRonglian(const UserItem* item) {
    return item && ronglianmodel::instance().isCanRonglian(*item);
}

// An item without a known type gives an empty optional, which hides the button before the type is
// read.
bool TipsModel::isroleShowJinglian(const UserItem* item) {
    const auto type = item ? ItemConfig::getItemTypeById(item->itemId) : std::nullopt;
    return type && GameSysModel::instance().isSysEnabled(SystemIDS::siJinglian) &&
           jinglianmodel::instance().isCanJinglian(*type);
}

// One dot covers two upgrades: it lights when the piece can be strengthened or can break through.
// Just the first part of the isCanStrong result counts here.
bool TipsModel::isCanStrong(const UserItem* item) {
    if (!item) return false;
    auto& equip = EquipModel::instance();
    return equip.isCanStrong(*item).first || equip.isCanBreak(*item);
}

bool TipsModel::isCanLayIn(const UserItem* item) {
    return item && EquipModel::instance().isCanLayIn(*item);
}

// ---- actions ----

bool TipsModel::onPutIn(const TipsClickArgs& args) {
    const auto& item = args.record;
    if (!item) return false;
    // The request goes out before the checks below. They do not hold it back; they decide the
    // return value and whether the payment window opens.
    EquipModel::instance().requestPutOnEquit(item->series, item);
    Instruction::instance().handleUIComponentClick(instruct_index::IDENTIFY);
    const auto need = ItemConfig::getEquipFeiShengLv(item->itemId);
    const auto player = hero();
    // A missing avatar or level counts as 0. With a need of 3, level 2 returns true here, while
    // level 3 goes on to the expiry check.
    const int ascension = player ? player->getZhuanshengLevel().value_or(0) : 0;
    if (need && *need > ascension) return true;
    // A deadline of 0 means there is no expiry to look at, so isExpire is asked just for pieces
    // that carry one.
    if (ItemModel::isLingqi(item->itemId) && item->deadline > 0 && ItemModel::isExpire(item.get())) {
        UIManager::instance().showWindow(winnames::ProtectPayWin, item);
        return true;
    }
    return false;
}

bool TipsModel::onPutOff(const TipsClickArgs& args) {
    if (args.record) EquipModel::instance().requestPutDownEquit(args.record->series);
    return false;
}

// Sends an expired piece to the payment window and one that still runs to the renewal dialog,
// which needs a price. A piece without a deadline has nothing to renew.
bool TipsModel::onPay(const TipsClickArgs& args) {
    const auto& item = args.record;
    if (!item || item->deadline == 0) return false;
    if (ItemModel::isExpire(item.get())) {
        UIManager::instance().showWindow(winnames::ProtectPayWin, item);
    } else {
        // A piece without a renewal price cannot be renewed.
        if (const auto price = EquipConfig::getEquipXuFeiNeedYB(item->itemId)) {
            EquipModel::instance().showPayLingqi(item, *price);
        }
    }
    return false;
}

void TipsModel::hideMaterialTips() {
    UIManager::instance().hide_window(winnames::materialTips);
}

// Without a record the click has no piece to work on: the strengthening window opens unfilled and
// the material tooltip is closed. With a record the window opens for that item id and the guide is
// told of the click.
bool TipsModel::onStrong(const TipsClickArgs& args) {
    auto& equip = EquipModel::instance();
    if (!args.record) {
        equip.openStrongWin();
        hideMaterialTips();
    } else {
        equip.openStrongWin(args.record->itemId);
        Instruction::instance().handleUIComponentClick(instruct_index::Strong);
    }
    return false;
}

// Follows the same split as onStrong, but reports nothing to the guide.
bool TipsModel::onGemStone(const TipsClickArgs& args) {
    auto& equip = EquipModel::instance();
    if (!args.record) {
        equip.openGemStoneWin();
        hideMaterialTips();
    } else {
        equip.openGemStoneWin(args.record->itemId);
    }
    return false;
}

// Opens the refining window without handing over an item, so the record in the arguments makes no
// difference.
bool TipsModel::onJinglian(const TipsClickArgs& /*args*/) {
    EquipModel::instance().openJinglianWin();
    hideMaterialTips();
    return false;
}

bool TipsModel::onWash(const TipsClickArgs& args) {
    if (!args.record) return false;
    // The first-time question is sent before the window opens, even if the window then cannot be
    // shown.
    EquipModel::instance().requestIsFristTimeWash();
    if (auto window = UIManager::instance().showWindow(winnames::equipWashWin)) window->setData(std::any(args.record));
    return false;
}

bool TipsModel::clickRonglian(const TipsClickArgs& args) {
    if (args.record) EquipModel::instance().openRongLianWin(args.record->itemId);
    return false;
}

// Needs the full record, since the sale window is filled with it; onSellMaterial looks the record
// up and then comes through here.
bool TipsModel::onSell(const TipsClickArgs& args) {
    if (!args.record) return false;
    if (auto window = UIManager::instance().showWindowAs<EquipSaleWin>(winnames::equipSale)) window->setData(args.record);
    return false;
}

// Takes the item from the open tooltip and not from the arguments. The material tooltip is looked
// for first and the special one after it, and from remembers which of them has to be closed.
bool TipsModel::onSellMaterial(const TipsClickArgs& /*args*/) {
    auto& ui = UIManager::instance();
    std::shared_ptr<UserItem> item;
    const char* from = nullptr;
    if (auto material = std::dynamic_pointer_cast<MaterialTips>(ui.find_window(winnames::materialTips))) {
        item = material->getItem();
        from = winnames::materialTips;
    } else if (auto special = std::dynamic_pointer_cast<SpecialTips>(ui.find_window(winnames::specialTips))) {
        item = special->getItem();
        from = winnames::specialTips;
    }
    if (!item) return false;
    // The shared pointer taken above keeps the item alive while the sale window is filled and the
    // tooltip is hidden. A missing flag is passed on as 0.
    onSell({item, item->itemId, item->flag.value_or(0)});
    ui.hide_window(from);
    return false;
}

bool TipsModel::onCompoundClick(const TipsClickArgs& args) {
    hideMaterialTips();
    if (auto window = UIManager::instance().showWindow(winnames::itemComposeWin, args.itemId)) {
        window->setData(std::any(args.itemId));
    }
    return false;
}

// With a record, that very entry is requested. With just an id, the first warehouse entry of that
// id is taken: if series 7 and 9 both hold the item and 7 comes first, 7 is asked for.
bool TipsModel::ItemGet(const TipsClickArgs& args) {
    auto& treasure = GodDevilTreasureModel::instance();
    std::optional<UserItem> entry;
    if (args.record) {
        entry = *args.record;
    } else {
        for (const auto& held : treasure.warehouseList()) {
            if (held.itemId == args.itemId) {
                // Copied, so the request does not depend on the list staying unchanged.
                entry = held;
                break;
            }
        }
        hideMaterialTips();
    }
    // An id the warehouse does not hold asks for nothing: the request names
    // entries by their series.
    if (entry) treasure.requestGetWarehouseItem({*entry});
    return false;
}

// The mount model takes the whole record, while the child and curse-seal models below are given
// just its series.
bool TipsModel::onUpstepPutIn(const TipsClickArgs& args) {
    if (args.record) MountModel::instance().putOnEquip(*args.record);
    return false;
}

bool TipsModel::onUpstepPutOff(const TipsClickArgs& args) {
    if (args.record) MountModel::instance().putOffEquip(*args.record);
    return false;
}

bool TipsModel::onChildEquipPutIn(const TipsClickArgs& args) {
    if (args.record) BringUpModel::instance().requestTakeOnEquip(args.record->series);
    return false;
}

bool TipsModel::onChildEquipPutOff(const TipsClickArgs& args) {
    if (args.record) BringUpModel::instance().requestTakeOffEquip(args.record->series);
    return false;
}

bool TipsModel::onZhouYinEquipPutIn(const TipsClickArgs& args) {
    if (args.record) ZhouYinModel::instance().requestTakeOnEquip(args.record->series);
    return false;
}

bool TipsModel::onZhouYinEquipPutOff(const TipsClickArgs& args) {
    if (args.record) ZhouYinModel::instance().requestTakeOffEquip(args.record->series);
    return false;
}
