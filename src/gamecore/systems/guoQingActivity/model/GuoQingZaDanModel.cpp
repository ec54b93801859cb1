/*
 * Keeps the egg board, the finds and the results still to be claimed, and forwards each server
 * reply to the smash views open at that moment. An opening result is noted as unclaimed and
 * animated; requestGetReWard then turns each note into one claim. The board, the find lists and
 * the notes are replaced separately, so a new board does not drop a waiting claim. The balloon
 * window's HUD button is managed here too.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingZaDanModel.h"

#include <utility>

#include "common/ui/UIManager.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/festivalActivity/view/EventPageHost.h"
#include "gamecore/systems/guoQingActivity/config/YunyingEventConf.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "native/net/NetPacket.h"
#include "outside/OperationalActivitiesConfig.h"
#include "outside/yunyingtimemodel.h"

namespace {
constexpr int kSys = 151;
// These sizes follow the reads below: an egg is three ints, an own find two ints, a result one
// byte and two ints. A server find has its name in front of two ints.
constexpr std::size_t kEggBytes = 12;
constexpr std::size_t kMineBytes = 8;
constexpr std::size_t kResultBytes = 9;
constexpr std::size_t kFindBytes = 2 + 8;

// Slots count from 1 to 8, so 0 and 9 are refused.
bool validSlot(int slot) { return slot >= 1 && slot <= GuoQingZaDanModel::kSlots; }

ZaDanFind readFind(native::NetPacket& pack) {
    ZaDanFind f;
    f.name = pack.readString();
    f.id = pack.readInt();
    f.count = pack.readInt();
    return f;
}
}  // namespace

GuoQingZaDanModel::GuoQingZaDanModel()
    : btn_(EventHudButton::Row::Second, OperationalActivitiesConfig::QIQIUBAOPO, "气球爆破") {}

void GuoQingZaDanModel::registerProtocol() {
    // The callback keeps the member pointer and looks up the instance when a packet arrives.
    auto on = [](int sub, void (GuoQingZaDanModel::*read)(native::NetPacket&)) {
        PacketDispatcher::register_protocol_callback(kSys, sub,
                                                     [read](const ProtocolArgs& a) { (instance().*read)(a.pack()); });
    };
    on(95, &GuoQingZaDanModel::recvceZaDanWinData);
    on(96, &GuoQingZaDanModel::recvceReWard);
    on(98, &GuoQingZaDanModel::recvceAllReWardData);
    on(100, &GuoQingZaDanModel::recvceOneReWardData);
}

void GuoQingZaDanModel::fini() {
    // This drops the unclaimed results as well, so a view that finishes its animation later sends
    // no claim.
    state_ = {};
    btn_.remove();
}

void GuoQingZaDanModel::requestZhaDanWinData() { PacketDispatcher::send_protocol(kSys, 95); }
void GuoQingZaDanModel::requestZhaDan(int slot) { PacketDispatcher::send_protocol(kSys, 96, {slot}); }

void GuoQingZaDanModel::requestGetReWard(int slot) {
    const auto it = state_.unclaimed.find(slot);
    if (it == state_.unclaimed.end()) return;
    // Erasing by iterator removes one entry, where erasing by value would remove every entry of
    // that slot. If slot 3 waits twice, two calls send a claim each and a third sends nothing.
    state_.unclaimed.erase(it);
    PacketDispatcher::send_protocol(kSys, 97, {slot});
}

void GuoQingZaDanModel::requestGetReWardData() { PacketDispatcher::send_protocol(kSys, 98); }
void GuoQingZaDanModel::requestChongZhi() { PacketDispatcher::send_protocol(kSys, 99); }
void GuoQingZaDanModel::requestOpenAll() { PacketDispatcher::send_protocol(kSys, 101); }

int GuoQingZaDanModel::getCost() { return yunyingconf::smashEggRow(1).consumeCount; }

int GuoQingZaDanModel::unopenedSlots() const {
    if (!state_.eggData) return kSlots;
    int n = 0;
    // Counts the gaps in the board: with entries for slots 1, 4 and 5 the result is 5.
    for (int i = 1; i <= kSlots; ++i) n += state_.eggData->contains(i) ? 0 : 1;
    return n;
}

std::vector<ZaDanView*> GuoQingZaDanModel::views() const {
    std::vector<ZaDanView*> out;
    for (const char* name : {winnames::GuoQingActivityWin, winnames::wonderfulActivity, winnames::FlowerActivityWin}) {
        auto* host = eventPageHost(name);
        if (!host) continue;
        if (auto* v = dynamic_cast<ZaDanView*>(host->getCurrentLayer())) out.push_back(v);
        // The search ends at the first open container even when its current page is not a smash
        // view, so the containers give at most one view. The balloon window is looked up
        // independently, which makes two views the maximum.
        break;
    }
    if (auto* v = dynamic_cast<ZaDanView*>(UIManager::instance().find_window(winnames::QiqiubaopoWin).get())) out.push_back(v);
    return out;
}

void GuoQingZaDanModel::recvceZaDanWinData(native::NetPacket& pack) {
    const std::size_t n = pack.readCount<std::int32_t>(kEggBytes);
    std::map<int, ZaDanEgg> eggs;
    int count = 0;
    for (std::size_t i = 0; i < n; ++i) {
        ZaDanEgg e;
        e.index = pack.readInt();
        e.id = pack.readInt();
        e.count = pack.readInt();
        // The check comes after all three reads, so a skipped entry still leaves the packet at the
        // start of the next one.
        if (!validSlot(e.index)) continue;
        // Counts valid entries, not distinct slots: indexes 3, 3 and 9 give a count of 2 and one
        // egg in the map, the later one.
        ++count;
        eggs[e.index] = e;
    }
    const std::size_t m = pack.readCount<std::int32_t>(kMineBytes);
    std::vector<ZaDanFind> mine(m);
    // Own finds arrive without a name, so that field stays empty.
    for (auto& f : mine) {
        f.id = pack.readInt();
        f.count = pack.readInt();
    }
    state_.eggData = std::move(eggs);
    state_.eggCount = count;
    state_.myData = std::move(mine);
    for (auto* v : views()) v->updateZaDanView();
}

void GuoQingZaDanModel::recvceReWard(native::NetPacket& pack) {
    const std::size_t n = pack.readCount<std::uint8_t>(kResultBytes);
    std::vector<ZaDanEgg> results;
    for (std::size_t i = 0; i < n; ++i) {
        ZaDanEgg e;
        e.index = pack.readByte();
        e.id = pack.readInt();
        e.count = pack.readInt();
        if (validSlot(e.index)) results.push_back(e);
    }
    // The views are gathered once, so every result of this reply goes to the same ones.
    const auto shown = views();
    if (shown.empty()) return;  // neither drawn nor claimed
    for (const auto& e : results) {
        // The slot is noted once per result, however many views show it, and before startAction,
        // so a view that claims at once finds it. With two views the first claim uses up the note
        // and the second sends nothing.
        state_.unclaimed.insert(e.index);
        for (auto* v : shown) v->startAction(e.index, e.id, e.count);
    }
}

void GuoQingZaDanModel::recvceAllReWardData(native::NetPacket& pack) {
    const std::size_t n = pack.readCount<std::int32_t>(kFindBytes);
    std::vector<ZaDanFind> all;
    all.reserve(n);
    for (std::size_t i = 0; i < n; ++i) all.push_back(readFind(pack));
    // The full list replaces the stored one, including finds added singly since.
    state_.allData = std::move(all);
    for (auto* v : views()) v->initNoticeView();
}

void GuoQingZaDanModel::recvceOneReWardData(native::NetPacket& pack) {
    ZaDanFind f = readFind(pack);
    // A single find may arrive before the full list; it then starts a new one.
    if (!state_.allData) state_.allData.emplace();
    // The oldest entry sits in front and makes room first: at 50 finds, one goes and one comes,
    // and the size stays 50.
    if (state_.allData->size() >= kMaxFinds) state_.allData->erase(state_.allData->begin());
    state_.allData->push_back(f);
    for (auto* v : views()) v->insertNewData(f);
}

void GuoQingZaDanModel::checkIsOpen() {
    // Needs both the setting's record and the enabled system. When either is missing nothing
    // happens here; taking the button away is left to removeBtn and fini.
    if (yunyingtimemodel::instance().getYunyingById(kSettingId) &&
        GameSysModel::instance().isSysEnabled(SystemIDS::siHunDunMiBao)) {
        addBtn();
    }
}

void GuoQingZaDanModel::addBtn() {
    // A button already held is kept, so repeated checks do not set it up again.
    if (btn_.held()) return;
    btn_.ensure([] { UIManager::instance().showWindow(winnames::QiqiubaopoWin); });
}

void GuoQingZaDanModel::removeBtn() {
    UIManager::instance().hide_window(winnames::QiqiubaopoWin);
    btn_.remove();
}
