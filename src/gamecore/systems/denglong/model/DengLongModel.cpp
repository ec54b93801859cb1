/*
 * Keeps the lantern event's state from three server replies and answers the window's questions
 * from the config table. Each request shares its sub id with the reply, which reaches its handler
 * through registerProtocol. A handler reads its fields into locals, stores them and then refreshes
 * the window if it is open; the two replies that carry the free count also update the red dot.
 * Prices, purchase items and lantern ids come from the row that rowInUse picks.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/denglong/model/DengLongModel.h"

#include <memory>

#include "common/ui/UIManager.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "native/net/NetPacket.h"
#include "outside/yunyingtimemodel.h"

namespace {

constexpr const char* kOwner = "DengLongModel:";
// One award on the wire: bind byte, count, id and type byte, 10 bytes in all.
constexpr std::size_t kAwardBytes = 1 + 4 + 4 + 1;
// The smallest exchange row: two shorts and the award count byte with no awards behind it, 5
// bytes.
constexpr std::size_t kRowBytes = 2 + 2 + 1;

// Null when the window is closed, so callers test it. The pointer owns nothing and is used at
// once, never stored.
DengLongViews* view() {
    return dynamic_cast<DengLongViews*>(UIManager::instance().find_window(winnames::DengLongWin).get());
}

// Accepts bare integers and, when a field is named, objects holding it. With field "itemId",
// [{"itemId":7}, {}, 9] gives 7, 0, 9: an object without the field still takes a place, which
// keeps later positions right.
std::vector<int> ids(const nlohmann::json& row, const char* key, const char* field) {
    std::vector<int> out;
    auto it = row.find(key);
    if (it == row.end() || !it->is_array()) return out;
    for (const auto& j : *it) {
        if (field && j.is_object()) {
            out.push_back(tablefile::int32(j, field).value_or(0));
        } else if (j.is_number_integer()) {
            out.push_back(j.get<int>());
        }
    }
    return out;
}

void fillTable(std::vector<DengLongModel::ConfRow>& rows, const nlohmann::json& json) {
    for (const auto& j : json) {
        DengLongModel::ConfRow r;
        if (j.is_object()) {
            r.oneTimeNeedYB = tablefile::int32(j, "GuaDengOneTimeNeedYB");
            r.tenTimeNeedYB = tablefile::int32(j, "GuaDengTenTimeNeedYB");
            r.oneTimeAwards = tablefile::awards(j, "GuaDengOneTimeAwards");
            r.tenTimeAwards = tablefile::awards(j, "GuaDengTenTimeAwards");
            r.dengLong = ids(j, "DengLong", "itemId");
            r.xiyou = ids(j, "xiyou", nullptr);
            if (auto ex = j.find("Exchange"); ex != j.end() && ex->is_array()) {
                for (const auto& e : *ex) r.exchangeNeeds.push_back(e.is_object() ? ids(e, "needDengLong", nullptr) : std::vector<int>{});
            }
        }
        // An entry that is not an object still adds an empty row, because rows are looked up by
        // their position.
        rows.push_back(std::move(r));
    }
}

LazyTable<std::vector<DengLongModel::ConfRow>>& table() {
    static auto t = LazyTable<std::vector<DengLongModel::ConfRow>>::list(DengLongModel::kTableFile, kOwner, fillTable);
    return t;
}

}  // namespace

void DengLongModel::registerProtocol() {
    PacketDispatcher::register_protocol_callback(kSys, 124, [this](const ProtocolArgs& a) { recvceDengLongWinData(a.pack()); });
    PacketDispatcher::register_protocol_callback(kSys, 125, [this](const ProtocolArgs& a) { recvceGuaDengResult(a.pack()); });
    PacketDispatcher::register_protocol_callback(kSys, 126, [this](const ProtocolArgs& a) { recvceDuiHuanResult(a.pack()); });
}

void DengLongModel::fini() {
    btn_.remove();
    // Empty means not known yet, which differs from 0: the red dot is left alone until a reply
    // brings a count.
    freeCiShu_.reset();
    exchangeData_.clear();
}

void DengLongModel::reset() {
    fini();
    rewardIndices_.reset();
}

void DengLongModel::reloadTable() { table().reset(); }

void DengLongModel::checkShowBtn() {
    if (!yunyingtimemodel::instance().getTimeById(kActivityId)) return;
    addActivityBtn();
}

// A missing level or open level counts as 0. The button is made once, and only for a present hero
// at or above the open level: level 40 against 45 makes none.
void DengLongModel::addActivityBtn() {
    auto hero = EntityManager::instance().get_player_avatar();
    const auto open = GameSysModel::instance().getSysOpenLevel(SystemIDS::siGaoGuaDengLong);
    if (!btn_.held() && hero && hero->getLevel().value_or(0) >= open.value_or(0)) {
        btn_.ensure([this] {
            // The window opens on the data held now; the reply refreshes it later through
            // updateView.
            requestDengLongWinData();
            if (auto w = UIManager::instance().showWindow(winnames::DengLongWin)) w->initView();
        });
        updateMainPanelRedPoint();
    }
    // Asked for with or without a new button, so that the exchange rows can be held before the
    // window opens; updateView does not add rows.
    requestDengLongWinData();
}

void DengLongModel::hideDengLong() {
    auto& ui = UIManager::instance();
    if (ui.find_window(winnames::DengLongWin)) ui.hide_window(winnames::DengLongWin);
    btn_.remove();
    freeCiShu_.reset();
    exchangeData_.clear();
}

void DengLongModel::updateMainPanelRedPoint() {
    if (!btn_.held() || !freeCiShu_) return;
    btn_.setRedPoint(*freeCiShu_ > 0);
}

void DengLongModel::requestDengLongWinData() { PacketDispatcher::send_protocol(kSys, 124); }
// Kind 1 is a single hanging, kind 2 is ten.
void DengLongModel::requestGuaDengLong(int kind) { PacketDispatcher::send_protocol(kSys, 125, {kind}); }
void DengLongModel::requestDuiHuan(int row) { PacketDispatcher::send_protocol(kSys, 126, {row}); }

// Row numbers start at 1; 0 or a number past the end gives null. The pointer leads into the table,
// so do not keep it across reloadTable.
const DengLongModel::ConfRow* DengLongModel::row(int number) {
    const auto& rows = table().get();
    if (number < 1 || static_cast<std::size_t>(number) > rows.size()) return nullptr;
    return &rows[static_cast<std::size_t>(number - 1)];
}

// Only a missing record falls back to row 1. A record whose conf is out of range gives null, which
// callers must handle.
const DengLongModel::ConfRow* DengLongModel::rowInUse() {
    const auto* record = yunyingtimemodel::instance().getYunyingById(kActivityId);
    return row(record ? record->conf : 1);
}

// Only the first award of the list counts as the purchase item.
std::optional<AwardRecord> DengLongModel::GetBuyItem(int kind) const {
    const auto* r = rowInUse();
    if (!r || (kind != 1 && kind != 2)) return std::nullopt;
    const auto& list = kind == 1 ? r->oneTimeAwards : r->tenTimeAwards;
    if (list.empty()) return std::nullopt;
    return list.front();
}

std::optional<int> DengLongModel::GetNeedGold(int kind) const {
    const auto* r = rowInUse();
    if (!r || (kind != 1 && kind != 2)) return std::nullopt;
    return kind == 1 ? r->oneTimeNeedYB : r->tenTimeNeedYB;
}

// No value before the first result, an empty list when there is no config row. With lantern ids
// {501, 502, 503}, the numbers {3, 1, 3} give 503, 501, 503: repeats stay separate entries of
// count 1.
std::optional<std::vector<AwardRecord>> DengLongModel::GetRewardsResult() const {
    if (!rewardIndices_) return std::nullopt;
    std::vector<AwardRecord> out;
    const auto* r = rowInUse();
    if (!r) return out;
    for (int n : *rewardIndices_) {
        // A lantern number outside the row's list adds nothing.
        if (n < 1 || static_cast<std::size_t>(n) > r->dengLong.size()) continue;
        AwardRecord a;
        a.type = 0;
        a.id = r->dengLong[static_cast<std::size_t>(n - 1)];
        a.count = 1;
        a.bind = 1;
        out.push_back(a);
    }
    return out;
}

// The reads follow the wire order, so they cannot be rearranged. The remaining exchanges come
// before the row index.
void DengLongModel::recvceDengLongWinData(native::NetPacket& p) {
    const int free = p.readWord();
    const std::size_t n = p.readCount<std::uint8_t>(kRowBytes);
    std::vector<ExchangeRow> rows;
    rows.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        ExchangeRow r;
        r.exchangeCiShu = p.readShort();
        r.index = p.readShort();
        const std::size_t awards = p.readCount<std::uint8_t>(kAwardBytes);
        r.awards.reserve(awards);
        for (std::size_t k = 0; k < awards; ++k) {
            AwardRecord a;
            a.bind = p.readByte();
            a.count = p.readInt();
            a.id = p.readInt();
            a.type = p.readByte();
            r.awards.push_back(a);
        }
        rows.push_back(std::move(r));
    }
    freeCiShu_ = free;
    exchangeData_ = std::move(rows);
    if (auto v = view()) v->updateView();
    updateMainPanelRedPoint();
}

void DengLongModel::recvceGuaDengResult(native::NetPacket& p) {
    const std::size_t n = p.readCount<std::uint8_t>(1);
    std::vector<int> lanterns;
    lanterns.reserve(n);
    for (std::size_t i = 0; i < n; ++i) lanterns.push_back(p.readByte());
    const int free = p.readShort();
    // Both values are stored before the window is told, since ShowReward reads the lantern numbers
    // and the free count back from the model.
    rewardIndices_ = std::move(lanterns);
    freeCiShu_ = free;
    if (auto v = view()) {
        v->updateView();
        v->ShowReward();
    }
    updateMainPanelRedPoint();
}

// Changes only rows whose server index matches. The reply carries no free count, so the red dot is
// not touched.
void DengLongModel::recvceDuiHuanResult(native::NetPacket& p) {
    const int number = p.readByte();
    const int left = p.readShort();
    for (auto& r : exchangeData_) {
        if (r.index == number) r.exchangeCiShu = left;
    }
    if (auto v = view()) v->updateView();
}
