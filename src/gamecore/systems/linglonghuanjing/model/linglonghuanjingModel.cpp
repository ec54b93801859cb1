/*
 * Decodes the event's replies, joins them with the configuration table and pushes the result into
 * the windows through three view interfaces. init_protocol has to run before any reply can reach
 * this code. The askTo methods only send; the answer arrives later in the onGet method registered
 * for the same sub id. The price and reward getters go through getCfg at the moment of the call,
 * so they follow the current activity record. A reply for a closed window is read and dropped,
 * except a claim, which opens its own window.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/linglonghuanjing/model/linglonghuanjingModel.h"

#include <algorithm>

#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"
#include "engine/ui/Text.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "native/net/NetPacket.h"
#include "outside/yunyingtimemodel.h"

namespace {

constexpr const char* kOwner = "linglonghuanjingModel:";
// An index (int16) and a position (uint8).
constexpr std::size_t kRewardBytes = 2 + 1;
// bind, count, id, type.
constexpr std::size_t kAwardBytes = 1 + 4 + 4 + 1;

// Casts the open window to the interface the model talks to; the result is null when there is no
// such window or it lacks the interface. The pointer carries no ownership, so use it at once and
// do not store it.
template <typename V>
V* view(const char* name) {
    return dynamic_cast<V*>(UIManager::instance().find_window(name).get());
}

// Entry `at` (from 0) of a list of objects, or null.
const nlohmann::json* entry(const nlohmann::json& row, const char* key, std::size_t at) {
    auto it = row.find(key);
    if (it == row.end() || !it->is_array() || at >= it->size()) return nullptr;
    const auto& e = (*it)[at];
    return e.is_object() ? &e : nullptr;
}

// A missing entry and a missing key both read as 0, so callers need no check of their own.
int amount(const nlohmann::json* row, const char* key) {
    return row ? tablefile::int32(*row, key).value_or(0) : 0;
}

// Each element adds a row, even one that is not an object, because getCfg finds rows by position.
// If the second element is malformed, conf 2 gets an empty row and conf 3 still gets the third;
// skipping it would shift all later rows.
void fillTable(std::vector<linglonghuanjingModel::ConfRow>& rows, const nlohmann::json& json) {
    for (const auto& j : json) {
        linglonghuanjingModel::ConfRow r;
        if (j.is_object()) {
            // The board pool sits in the first element of "treasure" and the slot count in the
            // second, so the two are looked up separately and either may be absent.
            if (const auto* t = entry(j, "treasure", 0)) r.pool = tablefile::awards(*t, "pool");
            r.maxNum = amount(entry(j, "treasure", 1), "maxNum");
            r.rewards = tablefile::awards(j, "rewards");
            r.specShowAwards = tablefile::awards(j, "specShowAwards");
            if (auto mix = j.find("mixLottery"); mix != j.end() && mix->is_array()) {
                for (const auto& m : *mix) {
                    linglonghuanjingModel::Price p;
                    // A malformed price still takes its place in the list with the default values,
                    // because the price of hunt n is found at n - 1.
                    if (m.is_object()) {
                        p.YBtype = tablefile::int32(m, "YBtype").value_or(3);
                        p.YBcount = tablefile::int32(m, "YBcount").value_or(0);
                        p.integral = tablefile::int32(m, "integral").value_or(0);
                    }
                    r.mixLottery.push_back(p);
                }
            }
            // The costs come from the second and third elements of "lottery" and the second of
            // "refresh", as entry counts from 0.
            r.onePlay = amount(entry(j, "lottery", 1), "YBcount");
            r.tenPlay = amount(entry(j, "lottery", 2), "YBcount");
            r.flush = amount(entry(j, "refresh", 1), "YBcount");
        }
        rows.push_back(std::move(r));
    }
}

// One table object serves all callers; reloadTable resets it in place, and the same fill function
// is used for the next read.
LazyTable<std::vector<linglonghuanjingModel::ConfRow>>& table() {
    static auto t = LazyTable<std::vector<linglonghuanjingModel::ConfRow>>::list(linglonghuanjingModel::kTableFile,
                                                                                 kOwner, fillTable);
    return t;
}

}  // namespace

void linglonghuanjingModel::init_protocol() {
    PacketDispatcher::register_protocol_callback(kSys, 220, [this](const ProtocolArgs& a) { onGetWinInfo(a.pack()); });
    PacketDispatcher::register_protocol_callback(kSys, 221, [this](const ProtocolArgs& a) { onGetPlayResult(a.pack()); });
    PacketDispatcher::register_protocol_callback(kSys, 222, [this](const ProtocolArgs& a) { onGetRushInfo(a.pack()); });
    PacketDispatcher::register_protocol_callback(kSys, 223,
                                                 [this](const ProtocolArgs& a) { onGetRewardResult(a.pack()); });
}

// Handler registrations and the table are left as they are; only the state of the session goes.
void linglonghuanjingModel::fini() {
    btn_.forget();
    selcetAudo_.reset();
}

void linglonghuanjingModel::reloadTable() { table().reset(); }

// Both the activity record and the system switch must be present. The check only adds: when one of
// them goes away later, it is removeBtn that takes the button off.
void linglonghuanjingModel::checkIsOpen() {
    if (!yunyingtimemodel::instance().getYunyingById(kActivityId)) return;
    if (!GameSysModel::instance().isSysEnabled(SystemIDS::siHunDunMiBao)) return;
    addBtn();
}

void linglonghuanjingModel::addBtn() {
    // checkIsOpen may run repeatedly; a button already held is kept as it is.
    if (btn_.held()) return;
    btn_.ensure([] { UIManager::instance().showWindow(winnames::linglonghuanjingWin); });
}

void linglonghuanjingModel::removeBtn() {
    auto& ui = UIManager::instance();
    for (const char* name : {winnames::linglonghuanjingWin, winnames::tiangeduobaoWin}) {
        // Only windows found open are hidden. The claimed-rewards window is not in the list and
        // stays until it is closed itself.
        if (ui.find_window(name)) ui.hide_window(name);
    }
    btn_.remove();
}

void linglonghuanjingModel::askToWinData(int winType) { PacketDispatcher::send_protocol(kSys, 220, {winType}); }
void linglonghuanjingModel::askToPlayGame(int winType, int gameType) {
    PacketDispatcher::send_protocol(kSys, 221, {winType, gameType});
}
void linglonghuanjingModel::askToFlush(int winType, int flushType) {
    PacketDispatcher::send_protocol(kSys, 222, {winType, flushType});
}
void linglonghuanjingModel::askToGetRewards(int winType) { PacketDispatcher::send_protocol(kSys, 223, {winType}); }

// conf counts from 1. With three rows, conf 3 gives rows[2], while 0 and 4 give nullptr. The
// pointer leads into the table, so it must not be kept across reloadTable.
const linglonghuanjingModel::ConfRow* linglonghuanjingModel::getCfg() {
    const auto* record = yunyingtimemodel::instance().getYunyingById(kActivityId);
    const int conf = record ? record->conf : 1;
    const auto& rows = table().get();
    if (conf < 1 || static_cast<std::size_t>(conf) > rows.size()) return nullptr;
    return &rows[static_cast<std::size_t>(conf - 1)];
}

std::optional<AwardRecord> linglonghuanjingModel::getReward(int winType, int index) {
    const auto* cfg = getCfg();
    if (!cfg) return std::nullopt;
    // Only kBoard selects the pool; any other kind reads the hunt rewards. The index counts from 1
    // in both lists.
    const auto& list = winType == kBoard ? cfg->pool : cfg->rewards;
    if (index < 1 || static_cast<std::size_t>(index) > list.size()) return std::nullopt;
    return list[static_cast<std::size_t>(index - 1)];
}

linglonghuanjingModel::Price linglonghuanjingModel::getTiangeduobaoNeed(int n) {
    const auto* cfg = getCfg();
    if (!cfg || cfg->mixLottery.empty()) return {};
    // Hunts past the end of the list cost the last price: with five prices, hunt 3 uses entry 2
    // and hunt 9 uses entry 4. Testing n <= 1 first keeps zero and negative numbers away from the
    // unsigned cast, where they would turn huge.
    const std::size_t at = n <= 1 ? 0 : std::min(static_cast<std::size_t>(n - 1), cfg->mixLottery.size() - 1);
    return cfg->mixLottery[at];
}

std::vector<AwardRecord> linglonghuanjingModel::getTiangeduobaoShowRewards() {
    const auto* cfg = getCfg();
    return cfg ? cfg->specShowAwards : std::vector<AwardRecord>{};
}

int linglonghuanjingModel::getTiangeduobaoShowRewardsNum() {
    const auto* cfg = getCfg();
    return cfg ? cfg->maxNum : 0;
}

int linglonghuanjingModel::getOnePlayNeed() {
    const auto* cfg = getCfg();
    return cfg ? cfg->onePlay : 0;
}

int linglonghuanjingModel::getTenPlayNeed() {
    const auto* cfg = getCfg();
    return cfg ? cfg->tenPlay : 0;
}

int linglonghuanjingModel::getFlushNeed() {
    const auto* cfg = getCfg();
    return cfg ? cfg->flush : 0;
}

void linglonghuanjingModel::showActivityTime(Timer& timer, engine::Text& label) {
    const auto* record = yunyingtimemodel::instance().getYunyingById(kActivityId);
    if (!record) return;
    // The label outlives no window: the window stops the timer when it goes.
    Utils::showActivityTime(timer, record->endTime, [&label](const std::string& text) { label.setString(text); });
}

LinglongRewards linglonghuanjingModel::readRewards(native::NetPacket& p, int winType) {
    const std::size_t n = p.readCount<std::int8_t>(kRewardBytes);
    LinglongRewards out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        // Both fields are read before the table lookup, so an entry that gets dropped still moves
        // the packet on by its full three bytes.
        const int index = p.readShort();
        const int pos = p.readByte();
        // An index without a row gives no entry; the others still count.
        if (auto award = getReward(winType, index)) out.push_back({*award, pos});
    }
    // Callers rely on ascending positions, since the board window fills its cells in list order.
    // The stable sort keeps arrival order for equal positions.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.pos < b.pos; });
    return out;
}

// Both board kinds share one message layout, so all fields are read in wire order before the kind
// decides who gets them.
void linglonghuanjingModel::onGetWinInfo(native::NetPacket& p) {
    const int winType = p.readChar();
    const int isFree = p.readChar();
    double freeTime = p.readInt();
    // With isFree 2 the field holds a point in server time and becomes the seconds left: 1000 at
    // server time 940 gives 60. In other cases the value passes unchanged.
    if (isFree == 2) freeTime -= GameModel::instance().getServerTimeStamp();
    const int jifen = p.readInt();
    const int duobaoNum = p.readInt();
    const int currentPos = p.readChar();
    const auto rewards = readRewards(p, winType);
    const std::size_t n = p.readCount<std::int8_t>(1);
    std::set<int> taken;
    // The set drops duplicates. The board has no use for it, but the bytes are read for both
    // kinds.
    for (std::size_t i = 0; i < n; ++i) taken.insert(p.readByte());
    if (winType == kBoard) {
        if (auto* v = view<LinglongBoardView>(winnames::linglonghuanjingWin)) {
            v->updateWinData(currentPos, isFree, freeTime, jifen, duobaoNum, rewards);
        }
        return;
    }
    if (auto* v = view<LinglongHuntView>(winnames::tiangeduobaoWin)) v->updateWinData(currentPos, duobaoNum, jifen, rewards, taken);
}

void linglonghuanjingModel::onGetPlayResult(native::NetPacket& p) {
    const int winType = p.readChar();
    p.readChar();  // the dice value, not shown
    const std::size_t n = p.readCount<std::int8_t>(1);
    std::vector<int> positions;
    positions.reserve(n);
    for (std::size_t i = 0; i < n; ++i) positions.push_back(p.readChar());
    if (winType == kBoard) {
        // An empty list is passed on too: the board window uses it to end the draw and unlock its
        // buttons.
        if (auto* v = view<LinglongBoardView>(winnames::linglonghuanjingWin)) v->PlayLotteryAnim(positions);
        return;
    }
    // The hunt shows a single landing, and front() on an empty vector would be undefined
    // behaviour.
    if (positions.empty()) return;
    if (auto* v = view<LinglongHuntView>(winnames::tiangeduobaoWin)) v->PlayLotteryAnim(positions.front());
}

void linglonghuanjingModel::onGetRushInfo(native::NetPacket& p) {
    const int winType = p.readChar();
    const auto rewards = readRewards(p, winType);
    if (winType != kHunt) return;
    // This reply names no taken slots, so the refreshed set is handed over with none marked.
    if (auto* v = view<LinglongHuntView>(winnames::tiangeduobaoWin)) v->flushRewards(rewards, {});
}

void linglonghuanjingModel::onGetRewardResult(native::NetPacket& p) {
    p.readChar();  // the board kind, not used
    const std::size_t n = p.readCount<std::int8_t>(kAwardBytes);
    std::vector<AwardRecord> awards;
    awards.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        AwardRecord a;
        // The order bind, count, id, type is the wire order, and its sizes add up to the 10 bytes
        // of kAwardBytes. A change to one needs the other changed too.
        a.bind = p.readByte();
        a.count = p.readInt();
        a.id = p.readInt();
        a.type = p.readByte();
        awards.push_back(a);
    }
    auto win = UIManager::instance().showWindow(winnames::ShowRewardsWin);
    // The awards are moved only when the window exists and implements the claim interface;
    // otherwise they are dropped here.
    if (auto* v = dynamic_cast<LinglongClaimView*>(win.get())) v->SetData(std::move(awards));
}
