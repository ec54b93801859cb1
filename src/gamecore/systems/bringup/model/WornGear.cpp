/*
 * Tracks the worn pieces by item type for one message system. A put-on reply carries only a
 * series, so requestTakeOn remembers the bag piece before sending and onTakenOn files it from
 * there. Until replace has run there is no list, and replies file nothing.
 */
#include "gamecore/systems/bringup/model/WornGear.h"

#include "common/Log.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"

namespace {

// Works from the template alone, so two pieces with the same item id tie; an unknown id counts 0.
long long gearTemplateFight(int itemId) {
    const auto* row = ItemConfig::getItemById(itemId);
    return row ? ItemModel::countFightValue(row->staitcAttrs) : 0;
}

int gearNeededGrade(int itemId) {
    const auto* row = ItemConfig::getItemById(itemId);
    // Only the first condition's value is read; without conditions the piece fits from grade 0.
    return row && !row->conds.empty() ? row->conds.front().value : 0;
}

}  // namespace

void WornGear::replace(const std::vector<std::shared_ptr<UserItem>>& records) {
    EquipList table;
    for (const auto& r : records) {
        // Of two records with the same type, the later one stays.
        if (r) table[ItemModel::getItemType(r->itemId)] = r;
    }
    list_ = std::move(table);
}

void WornGear::requestTakeOn(std::int64_t series) {
    lastTakeOn_ = ItemModel::instance().getItemBySeries(series);
    // Keyed by series, so several requests can wait at once and each reply finds its own piece.
    if (lastTakeOn_) pending_[series] = lastTakeOn_;
    PacketDispatcher::send_protocol(systemId_, takeOnSub_, {series});
}

void WornGear::requestTakeOff(std::int64_t series) {
    PacketDispatcher::send_protocol(systemId_, takeOffSub_, {series});
}

bool WornGear::onTakenOn(std::int64_t series, std::string_view owner) {
    std::shared_ptr<UserItem> piece;
    if (auto it = pending_.find(series); it != pending_.end()) {
        piece = it->second;
        pending_.erase(it);
    } else {
        piece = ItemModel::instance().getItemBySeries(series);
    }
    if (!piece) {
        Log::logError(owner, "a put-on reply names series", series, "that is neither pending nor in the bag; nothing filed");
        return false;
    }
    if (!list_) return false;
    (*list_)[ItemModel::getItemType(piece->itemId)] = piece;
    return true;
}

bool WornGear::onTakenOff(std::int64_t series) {
    if (!list_) return false;
    for (auto it = list_->begin(); it != list_->end(); ++it) {
        if (it->second && it->second->series == series) {
            list_->erase(it);
            return true;
        }
    }
    return false;
}

std::shared_ptr<UserItem> WornGear::byItemId(int itemId) const {
    const auto type = ItemConfig::getItemTypeById(itemId);
    return type ? byType(*type) : nullptr;
}

std::shared_ptr<UserItem> WornGear::byType(int type) const {
    if (!list_) return nullptr;
    const auto it = list_->find(type);
    return it == list_->end() ? nullptr : it->second;
}

WornGear::EquipList WornGear::searchBetter(const std::vector<int>& types, int grade) const {
    EquipList out;
    for (const int t : types) {
        const auto worn = byType(t);
        long long bar = worn ? gearTemplateFight(worn->itemId) : 0;
        std::shared_ptr<UserItem> best;
        for (const auto& record : ItemModel::instance()._getItemsByTypse({t})) {
            if (!record || gearNeededGrade(record->itemId) > grade) continue;
            const long long fight = gearTemplateFight(record->itemId);
            // Strictly greater, so ties keep the earlier piece: against a worn 100, bag values
            // 120, 150, 150 pick the first 150. An empty slot starts at 0, so a piece worth 0 is
            // not offered.
            if (fight > bar) {
                best = record;
                bar = fight;
            }
        }
        if (best) out[t] = best;
    }
    return out;
}
