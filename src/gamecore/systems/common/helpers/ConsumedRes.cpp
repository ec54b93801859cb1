/*
 * Four-step lookups turn a cost's kind and id into an icon path, a name and an owned amount. Each
 * function switches on the kind by itself and keeps no state; item data comes from the item table
 * and the bag, the other amounts from the hero's purse. The optional count of a cost is not read
 * here.
 */
#include "gamecore/systems/common/helpers/ConsumedRes.h"

#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"

namespace ConsumedRes {

std::string getResourcePath(const Cost& cost) {
    // A std::string, so that + can join it with a literal: "icon/" and "item/banggong.png" give
    // "icon/item/banggong.png".
    const std::string root = kIconRoot;
    switch (cost.type) {
        case Type_Item:
            return ItemConfig::getItemIcon(cost.id);
        case Type_Money:
            return root + (cost.id == 2 ? "item/yuanbao.png" : "item/yinliang.png");
        case Type_GuildContri:
            return root + "item/banggong.png";
        case Type_GuildMoney:
        case Type_PlayerExp:
            return root + "item/yinliang.png";
        default:
            return {};
    }
}

std::string getResourceName(const Cost& cost) {
    switch (cost.type) {
        case Type_Item: {
            const ItemRow* row = ItemConfig::getItemById(cost.id);
            // An item id without a row yields an empty name.
            return row != nullptr ? row->name : std::string();
        }
        case Type_Money:
            return cost.id == 1 ? "金币" : "元宝";
        case Type_GuildContri:
            return "帮派贡献";
        case Type_GuildMoney:
            return "帮派资金";
        case Type_PlayerExp:
            return "经验";
        default:
            return {};
    }
}

std::int64_t getHasResCount(const Cost& cost) {
    // Items are counted in the bag before the hero lookup, so their count does not depend on a
    // hero being present.
    if (cost.type == Type_Item) return ItemModel::instance().getItemCountById(cost.id);
    const auto hero = EntityManager::instance().get_player_avatar();
    if (!hero) return 0;
    switch (cost.type) {
        case Type_Money:
            // An amount the purse does not hold reads as 0, so a caller cannot tell it from an
            // empty purse.
            return (cost.id == 1 ? hero->purse().getNoBindCoin() : hero->purse().getNoBindYuanBao()).value_or(0);
        case Type_GuildContri:
            return hero->purse().getGuildExp().value_or(0);
        default:
            return 0;
    }
}

}  // namespace ConsumedRes
