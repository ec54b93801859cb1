#include "gamecore/systems/fabao/control/FabaoCC.h"

#include "common/Log.h"
#include "common/helpers/CustomEvent.h"
#include "common/ui/UIManager.h"
#include "gamecore/instruction/EventSystem.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/systems/fabao/model/FabaoModel.h"
#include "gamecore/systems/fabao/view/FabaoViews.h"
#include "gamecore/systems/fabao/view/FabaoWin.h"
#include "gamecore/systems/main/model/MenuItemModel.h"
#include "gamecore/systems/setting/model/SettingModel.h"
#include "native/net/NetPacket.h"

namespace {

constexpr const char* kOwner = "FabaoCC:";
constexpr std::size_t kRecordBytes = 2 + 1 + 1 + 1;
constexpr std::size_t kActiveBytes = 2 + 4;
constexpr std::size_t kSlotBytes = 2;

FabaoModel::FabaoInfo readRecord(native::NetPacket& p) {
    FabaoModel::FabaoInfo r;
    r.index = p.readShort();
    r.id = p.readChar();
    r.starNum = p.readByte();
    r.stageNum = p.readByte();
    return r;
}

FabaoWinView* openWin() {
    return dynamic_cast<FabaoWinView*>(UIManager::instance().find_window(FabaoWinView::kWindowName).get());
}

}  // namespace

void FabaoCC::InitFabaoSystemCC() {
    // One listener: a new registration replaces the one before.
    purchases_ = CustomEventHelper::listenEvent(CustomEvent::BuyItemNotice, [](engine::EventCustom*) {
        if (auto* win = dynamic_cast<FabaoWin*>(UIManager::instance().find_window(FabaoWinView::kWindowName).get())) {
            win->updateNumberChange();
        }
    });
    using Handler = void (FabaoCC::*)(native::NetPacket&);
    constexpr Handler handlers[] = {&FabaoCC::onFabaoList,   &FabaoCC::onSwitchResult, &FabaoCC::onBattleFabao,
                                    &FabaoCC::onOneFabao,    &FabaoCC::onFazhen,       &FabaoCC::onActiveStates,
                                    &FabaoCC::onActiveResult, &FabaoCC::onGuideCue,    &FabaoCC::onOpenState};
    int sub = 1;
    for (Handler h : handlers) {
        PacketDispatcher::register_protocol_callback(kSys, sub++,
                                                     [this, h](const ProtocolArgs& a) { (this->*h)(a.pack()); });
    }
}

// ---- requests ----

void FabaoCC::reqFabaoInfo(int type) { PacketDispatcher::send_protocol(kSys, 1, {type}); }
void FabaoCC::reqFabaoActive(int index) { PacketDispatcher::send_protocol(kSys, 2, {index}); }
void FabaoCC::reqRaiseProp(int index, int autoFlag) { PacketDispatcher::send_protocol(kSys, 3, {index, autoFlag}); }
void FabaoCC::reqChangeBattleFabao(int index) { PacketDispatcher::send_protocol(kSys, 4, {index}); }
void FabaoCC::reqBreakFabao(int index, int autoFlag) { PacketDispatcher::send_protocol(kSys, 5, {index, autoFlag}); }
void FabaoCC::reqBattleFabao(int index) { PacketDispatcher::send_protocol(kSys, 7, {index}); }

// ---- replies ----

void FabaoCC::onFabaoList(native::NetPacket& p) {
    const std::size_t n = p.readCount<std::int16_t>(kRecordBytes);
    std::vector<FabaoModel::FabaoInfo> list;
    std::map<int, FabaoModel::FabaoInfo> keyed;
    list.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        list.push_back(readRecord(p));
        keyed[list.back().index] = list.back();
    }
    auto& model = FabaoModel::instance();
    model.setFabaoInfoData(std::move(list));
    model.setFabaoKeyInfoData(std::move(keyed));
    if (auto* win = openWin()) win->updateList();
    MenuItemModel::instance().solveFabao();
}

void FabaoCC::onSwitchResult(native::NetPacket& p) {
    Log::logInfo(kOwner, "battle treasure switch result", static_cast<int>(p.readByte()));
}

void FabaoCC::onBattleFabao(native::NetPacket& p) { FabaoModel::instance().setBattleFabaoIndex(p.readShort()); }

void FabaoCC::onOneFabao(native::NetPacket& p) {
    const auto record = readRecord(p);
    auto& model = FabaoModel::instance();
    // Before the first list there is nothing to replace or refresh.
    if (!model.getFabaoInfoData()) return;
    const auto position = model.replaceRecord(record);
    if (auto* win = openWin()) win->updateList(position.value_or(1));
    MenuItemModel::instance().solveFabao();
}

void FabaoCC::onFazhen(native::NetPacket& p) {
    const std::size_t n = p.readCount<std::int8_t>(kSlotBytes);
    std::vector<FabaoModel::FazhenSlot> slots;
    slots.reserve(n);
    for (std::size_t i = 0; i < n; ++i) slots.push_back({p.readShort()});
    auto& model = FabaoModel::instance();
    model.setFazhenList(std::move(slots));
    if (auto* win = openWin()) win->updateFazhen();
    if (model.getMajorSkillId()) SettingModel::instance().setInfoByIndex(SettingModel::SKILL_5_ENABLE, 1);
}

void FabaoCC::onActiveStates(native::NetPacket& p) {
    const std::size_t n = p.readCount<std::uint8_t>(kActiveBytes);
    std::map<int, FabaoModel::ActiveRecord> table;
    for (std::size_t i = 0; i < n; ++i) {
        FabaoModel::ActiveRecord r;
        r.index = p.readShort();
        r.ifActiveLow = p.readChar();
        r.ifActiveHigh = p.readChar();
        r.canActiveLow = p.readChar();
        r.canActiveHigh = p.readChar();
        table[r.index] = r;
    }
    FabaoModel::instance().setActiveData(std::move(table));
    if (auto* win = openWin()) win->updateList();
}

void FabaoCC::onActiveResult(native::NetPacket& p) { FabaoModel::instance().openFabaoDisplay(p.readInt()); }

void FabaoCC::onGuideCue(native::NetPacket& /*p*/) {
    if (openWin()) EventSystem::instance().postEvent("faBao", 1);
}

void FabaoCC::onOpenState(native::NetPacket& p) { FabaoModel::instance().setOpenState(p.readByte()); }
