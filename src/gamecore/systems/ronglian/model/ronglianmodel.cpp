/*
 * Decides which bag records may be smelted, sends the furnace and smelt requests, and hands the
 * server's replies to the layer showing in the open bag window. A furnace reply is stored first
 * and then drawn, because the layer reads it back from this model. The list mode kept here
 * outlives the window, until fini clears it. Eligibility compares a record with worn gear of the
 * same type, by first attribute for upgrade gear and by stage for ordinary gear.
 */
#include "gamecore/systems/ronglian/model/ronglianmodel.h"

#include <algorithm>
#include <string>

#include "common/Log.h"
#include "common/utils/Value.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagWin.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "native/net/NetPacket.h"
#include "outside/MountModel.h"

namespace {

// A row without attributes counts as 0, so two such rows compare as equal.
int firstAttrValue(const ItemRow& row) { return row.staitcAttrs.empty() ? 0 : row.staitcAttrs.front().value; }

}  // namespace

void ronglianmodel::initronglianProtocol() {
    PacketDispatcher::register_protocol_callback(
        kSys, 22, [](const ProtocolArgs& a) { instance().receiveRonglinData(a.pack()); });
    PacketDispatcher::register_protocol_callback(
        kSys, 24, [](const ProtocolArgs& a) { instance().receiveRonglinResponse(a.pack()); });
}

void ronglianmodel::fini() {
    selectState_.reset();
    myEquip_ = nullptr;
    data_.reset();
}

// Without worn gear of that type there is nothing to compare with, and the answer is no. Equality
// passes: worn 120 against a record's 120 is true, 119 against 120 is false.
bool ronglianmodel::isCanRonglianUpstep(const UserItem& item) {
    const ItemRow* row = ItemConfig::getItemById(item.itemId);
    if (!row) return false;
    const auto worn = MountModel::instance().getEquipItem(row->type);
    if (!worn) return false;
    const ItemRow* wornRow = ItemConfig::getItemById(worn->itemId);
    if (!wornRow) return false;
    return firstAttrValue(*wornRow) >= firstAttrValue(*row);
}

bool ronglianmodel::isCanRonglian(const UserItem& item) {
    const ItemRow* row = ItemConfig::getItemById(item.itemId);
    if (!row) return false;
    bool answer = false;
    if (ItemModel::isUpStepEquip(item.itemId) && isCanRonglianUpstep(item) && row->canSmelt) answer = true;
    auto& worn = EquipModel::instance().getEquiInfo();
    // Borrowed pointer into the equipment model's own list. An unknown item returns earlier and
    // leaves the former pointer in place.
    myEquip_ = &worn;
    if (ItemModel::isEquip(item.itemId) && row->canSmelt) {
        const int stage = EquipStageConfig::getStageByLevel(row->level);
        for (const auto& piece : worn) {
            if (!piece || answer) continue;
            const ItemRow* wornRow = ItemConfig::getItemById(piece->itemId);
            if (!wornRow || wornRow->type != row->type) continue;
            const int wornStage = EquipStageConfig::getStageByLevel(wornRow->level);
            // With a worn stage of 5, a stage 4 record passes; a stage 5 record passes only while
            // its smith_num is 0 or less; a stage 6 record fails.
            if (wornStage > stage) answer = true;
            if (wornStage == stage && item.smith_num <= 0) answer = true;
        }
    }
    return answer;
}

void ronglianmodel::requestEnterRonglin() { PacketDispatcher::send_protocol(kSys, 21); }

void ronglianmodel::requestRonglin(const std::vector<Selection>& list) {
    // 300 entries go out as 127, 127 and 46; an empty list sends nothing.
    for (std::size_t start = 0; start < list.size(); start += kMaxSeriesPerRequest) {
        const std::size_t end = std::min(list.size(), start + kMaxSeriesPerRequest);
        Value::List batch;
        for (std::size_t i = start; i < end; ++i) batch.push_back(Value(Value::Map{{"series", list[i].series}}));
        // Counted before the batch is moved into the arguments.
        const int n = static_cast<int>(batch.size());
        PacketDispatcher::send_protocol(kSys, 23, {n, Value(std::move(batch))});
    }
}

void ronglianmodel::receiveRonglinData(native::NetPacket& pack) {
    FurnaceData record;
    record.level = pack.readInt();
    record.fight = pack.readInt();
    const int count = pack.readChar();
    for (int i = 0; i < count; ++i) {
        Attr attr;
        attr.type = pack.readInt();
        attr.value = pack.readInt();
        record.temp.push_back(attr);
    }
    record.min = pack.readInt();
    record.max = pack.readInt();
    // Stored before the layer is looked up, so the data is kept even when no smelting layer shows.
    setRonglian(std::move(record));
    auto* layer = dynamic_cast<SmeltFurnaceLayer*>(BagWin::currentLayerOfOpenWindow());
    if (!layer) return;
    // The first reply builds the page and attaches its listeners; later ones only refresh it.
    if (!layer->firstInit()) {
        layer->initView();
    } else {
        layer->updateView();
    }
}

void ronglianmodel::receiveRonglinResponse(native::NetPacket& pack) {
    const int exp = pack.readInt();
    const int n = pack.readInt();
    std::vector<SmeltReward> rewards;
    // Each reward is 8 bytes: a count the packet cannot hold is read as far
    // as the packet goes (the read past the end fails the message).
    for (int i = 0; i < n; ++i) {
        SmeltReward reward;
        reward.id = pack.readInt();
        reward.count = pack.readInt();
        rewards.push_back(reward);
    }
    // Without rewards the reward overlay stays closed, while the experience message below is shown
    // either way.
    if (n > 0) {
        if (auto* layer = dynamic_cast<SmeltRewardLayer*>(BagWin::currentLayerOfOpenWindow())) layer->showReward(rewards);
    }
    ChatModel::instance().showText("本次熔炼获得" + std::to_string(exp) + "经验值");
}
