/*
 * Keeps the client's copy of the artifact, soul-stone and divine-artifact state and talks to the
 * server about it. Requests go out through PacketDispatcher, mostly without touching the stored
 * state; the handlers registered by initProtocol read the replies, update the members, then tell
 * the windows that are open. Holes count from 0 on the wire and from 1 in the model, and the
 * conversion happens at this border. Changes that can affect a red dot end in checkRedPoint, which
 * works the dots out again from the stored state.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/ancient/model/AncientModel.h"

#include <algorithm>

#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/ancient/view/AncientLvWin.h"
#include "gamecore/systems/ancient/view/AncientWin.h"
#include "gamecore/systems/ancient/view/ShenXuTips.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/view/MenuItemWin.h"
#include "native/net/NetPacket.h"

namespace {

// A stone record is 12 bytes on the wire.
constexpr std::size_t kAncientStoneBytes = 12;

// Gives null when no such window is found or when it has another type, so each caller tests the
// result. The pointer owns nothing; use it at once and do not store it.
template <typename Window>
Window* findAncientWindow(const char* name) {
    return dynamic_cast<Window*>(UIManager::instance().find_window(name).get());
}

void refreshAncientLvWin() {
    if (auto* win = findAncientWindow<AncientLvWin>(winnames::AncientLvWin)) win->update();
}

// Takes at most num entries and never reads past the list: num 3 with two series gives two values,
// and a negative num gives none.
Value::List ancientSeriesValues(int num, const std::vector<std::int64_t>& seriesList) {
    Value::List out;
    const auto n = static_cast<std::size_t>(std::max(num, 0));
    for (std::size_t i = 0; i < n && i < seriesList.size(); ++i) out.emplace_back(seriesList[i]);
    return out;
}

// A hole from the wire (0 to 7) as the model's 1 to 8; nothing (logged) outside.
std::optional<int> ancientHoleOf(int wire, const char* message) {
    // Wire hole 0 becomes 1 and 7 becomes 8. The lay-in and lay-out handlers return on an empty
    // result, while onArtifactInfo only drops that one stone.
    if (wire < 0 || wire > 7) {
        Log::logError("AncientModel:", message, "names hole", wire, "outside 0 to 7; skipped");
        return std::nullopt;
    }
    return wire + 1;
}

// Whether the stone's kind has a row; a stone without one is logged.
bool ancientKnownStone(const AncientStoneState& stone, const char* message) {
    // Later code looks stones up by id for their hole, artifact and icon, so a kind without a row
    // is kept out of the lists here.
    if (AncientConfig::getStoneById(stone.id)) return true;
    Log::logError("AncientModel:", message, "carries stone id", stone.id, "without a row; skipped");
    return false;
}

}  // namespace

// Hands AncientConfig a way to read star counts without the config depending on the model. The
// lambda captures nothing and asks exists() on each call, so it answers 0 when there is no model
// instead of using a stale pointer.
AncientModel::AncientModel() {
    AncientConfig::setStarReader([](int id) {
        return AncientModel::exists() ? AncientModel::instance().getShenXuShenQiStar(id) : 0;
    });
}

void AncientModel::initProtocol() {
    using Handler = void (AncientModel::*)(native::NetPacket&);
    // Maps the sub-protocol number to the method that reads it. Numbers 8 and 11 are sent by the
    // swallow requests but have no handler in this table. A new handler only needs an entry here.
    const std::pair<int, Handler> handlers[] = {
        {1, &AncientModel::onArtifactInfo}, {2, &AncientModel::onBagData},     {3, &AncientModel::onActivated},
        {4, &AncientModel::onLayIn},        {5, &AncientModel::onLayOut},      {6, &AncientModel::onBagAdd},
        {7, &AncientModel::onBagDelete},    {9, &AncientModel::onStoneData},   {10, &AncientModel::onActiveList},
        {12, &AncientModel::onShenXuData},  {13, &AncientModel::onShenXuUpStar}, {14, &AncientModel::onShenXuDan},
    };
    for (const auto& [sub, handler] : handlers) {
        // The member pointer is copied into the lambda because the handlers array is gone when
        // this method returns. The model is captured as a plain pointer, so it must outlive the
        // registered callbacks.
        PacketDispatcher::register_protocol_callback(kSys, sub, [this, h = handler](const ProtocolArgs& a) {
            (this->*h)(a.pack());
        });
    }
}

// Drops the artifact records, the bag, the activation list and both sets of new-stone marks. The
// two optionals are reset as well, so that a lay-in or lay-out still pending cannot affect the
// first stone received afterwards.
void AncientModel::fini() {
    allInfo_.clear();
    bagInfo_.clear();
    allActiveInfo_.clear();
    newStoneList_.clear();
    newStoneBagList_.clear();
    curLayoutArtifactsId_.reset();
    lastRemoved_.reset();
}

// ---- requests ----

void AncientModel::reqWinInfo(int artifactsId) { PacketDispatcher::send_protocol(kSys, 1, {artifactsId}); }
void AncientModel::reqBagData() { PacketDispatcher::send_protocol(kSys, 2); }
void AncientModel::reqActive(int artifactsId) { PacketDispatcher::send_protocol(kSys, 3, {artifactsId}); }

// Asks the server to put a stone into the hole its kind belongs to. If that hole is already
// filled, the old stone is noted in swapData_ and the artifact id in curLayoutArtifactsId_. When a
// stone of that same artifact id then arrives through onBagAdd, it is taken for the swapped one
// and not marked as new. For an empty hole neither member is touched.
void AncientModel::reqLayIn(int artifactsId, std::int64_t series, int stoneId) {
    // The table counts holes from 0 and the stored records from 1. A stone kind without a row
    // reads as position 0, so it would be looked up in hole 1.
    const int hole = AncientConfig::getStonePos(stoneId) + 1;
    if (const auto it = allInfo_.find(artifactsId); it != allInfo_.end()) {
        for (const auto& entry : it->second.list) {
            if (entry.pos != hole) continue;
            swapData_ = entry.stoneData;
            curLayoutArtifactsId_ = AncientConfig::getArtifactId(stoneId);
            break;
        }
    }
    PacketDispatcher::send_protocol(kSys, 4, {artifactsId, series});
}

void AncientModel::reqLayOut(int artifactsId, int hole, int stoneId) {
    // Noted before the request goes out, so that the removed stone is not marked as new when
    // onBagAdd receives it back.
    curLayoutArtifactsId_ = AncientConfig::getArtifactId(stoneId);
    PacketDispatcher::send_protocol(kSys, 5, {artifactsId, hole - 1});
}

void AncientModel::reqSwallow(std::int64_t stoneSeries, int num, const std::vector<std::int64_t>& seriesList) {
    PacketDispatcher::send_protocol(kSys, 8, {stoneSeries, num, Value(ancientSeriesValues(num, seriesList))});
}

void AncientModel::reqSwallowLayItem(int artifactsId, int hole, int num, const std::vector<std::int64_t>& seriesList) {
    // The hole goes back to the wire's count, so the model's hole 8 is sent as 7. The series list
    // travels as one nested value after the count.
    PacketDispatcher::send_protocol(kSys, 11, {artifactsId, hole - 1, num, Value(ancientSeriesValues(num, seriesList))});
}

void AncientModel::reqArtifactDatas() {
    // Sends one request per table row, in table order. Each reply fills a single entry of allInfo_
    // in onArtifactInfo.
    for (const auto& row : AncientConfig::getArtifactsConf()) reqWinInfo(row.id);
}

void AncientModel::requestShenXuUIData() { PacketDispatcher::send_protocol(kSys, 12); }
void AncientModel::requestShenXuUpStar(int shenQiId) { PacketDispatcher::send_protocol(kSys, 13, {shenQiId}); }
void AncientModel::requestUseShenXuDan(int shenQiId, int type) {
    PacketDispatcher::send_protocol(kSys, 14, {shenQiId, type});
}

// ---- state ----

const AncientModel::ArtifactRecord* AncientModel::artifact(int artifactsId) const {
    const auto it = allInfo_.find(artifactsId);
    return it == allInfo_.end() ? nullptr : &it->second;
}

// Covers the artifact side only, meaning activation and new stones. The value is stored before the
// window is told to refresh its tabs.
void AncientModel::setRedPointState1(bool state) {
    redPointState1_ = state;
    if (auto* win = findAncientWindow<AncientWin>(winnames::AncientWin)) win->updateTopTabRedPoint();
}

bool AncientModel::getRedPointState2() {
    // Fetched before the enabled check, so the records are topped up from the table even while the
    // system is still locked.
    const auto& list = getShenXuData();
    if (!GameSysModel::instance().isSysEnabled(SystemIDS::siShenXu)) return false;
    // One divine artifact is enough: either its next star can be paid for, or at least one of its
    // two pills is in the bag.
    return std::any_of(list.begin(), list.end(), [this](const ShenXuRecord& r) {
        return checkUpStarMaterial(r.shenQiId, r.starNum) || checkLingDan(r.shenQiId) || checkXianDan(r.shenQiId);
    });
}

// Works out the dots from three causes: an artifact ready for activation, a new stone for an
// active artifact, and a divine artifact that can be improved. The first two go to
// setRedPointState1, while the menu entry lights for any of the three. Call it after the stored
// state has changed, as it reads only the members and the bag.
void AncientModel::checkRedPoint() {
    const bool a = !allActiveInfo_.empty();
    bool b = false;
    for (const auto& [id, marked] : newStoneList_) {
        const auto* record = artifact(id);
        // A new stone for an artifact that is not active, or whose record has not arrived yet,
        // keeps its mark but lights nothing for now.
        if (marked && record && record->isActive == 1) b = true;
    }
    setRedPointState1(a || b);
    const bool c = getRedPointState2();
    menuDot_ = a || b || c;
    MenuItemWin::setSysNoticeState(winnames::AncientWin, menuDot_);
}

// ---- divine artifacts ----

std::vector<AncientModel::ShenXuRecord>& AncientModel::getShenXuData() {
    // Tops the list up to SHENQI_NUM records, so that views have one for each artifact before the
    // server has sent any. The records follow table order: if only the second row's artifact was
    // received, the result is a default record for row 1 and then the received one. When the table
    // itself has too few rows, the list is returned as it is.
    if (!shenXuData_) shenXuData_.emplace();
    if (shenXuData_->size() >= static_cast<std::size_t>(SHENQI_NUM)) return *shenXuData_;
    const auto& rows = AncientConfig::getSXShenqiConf();
    if (rows.size() < static_cast<std::size_t>(SHENQI_NUM)) return *shenXuData_;
    std::vector<ShenXuRecord> out;
    for (std::size_t i = 0; i < static_cast<std::size_t>(SHENQI_NUM); ++i) {
        ShenXuRecord record;
        record.shenQiId = rows[i].id;
        for (const auto& got : *shenXuData_) {
            if (got.shenQiId == record.shenQiId) {
                // Received values win over the defaults, so topping up does not lose pill counts
                // or stars the server already reported.
                record = got;
                break;
            }
        }
        out.push_back(record);
    }
    *shenXuData_ = std::move(out);
    return *shenXuData_;
}

// A const read that, unlike getShenXuData, does not fill the list. It serves the star reader,
// where an artifact not yet received counts as 0 stars.
int AncientModel::getShenXuShenQiStar(int shenQiId) const {
    if (!shenXuData_) return 0;
    for (const auto& r : *shenXuData_) {
        if (r.shenQiId == shenQiId) return r.starNum;
    }
    return 0;
}

bool AncientModel::checkUpStarMaterial(int shenQiId, int starNum) const {
    // The price of a star stands on the row being reached, so an artifact with 4 stars is checked
    // against the row of star 5. At the top there is no such row, and a row that names no item
    // also gives false, so neither lights a dot.
    const auto* next = AncientConfig::getSXShenQIStarConf(shenQiId, starNum + 1);
    if (!next || next->needItemId == 0) return false;
    return checkEnough(next->needItemId, next->needItemCnt);
}

bool AncientModel::checkLingDan(int shenQiId) const {
    const auto* row = AncientConfig::getSXShenqiConfById(shenQiId);
    // One pill is enough, since the question is only whether any can be used. The id 0 means that
    // the table names no pill.
    return row && row->lingdanItemid != 0 && checkEnough(row->lingdanItemid, 1);
}

bool AncientModel::checkXianDan(int shenQiId) const {
    const auto* row = AncientConfig::getSXShenqiConfById(shenQiId);
    return row && row->xiandanItemid != 0 && checkEnough(row->xiandanItemid, 1);
}

bool AncientModel::checkEnough(int itemId, int needNum) {
    return ItemModel::instance().getItemCountById(itemId) >= needNum;
}

engine::Color3B AncientModel::getColorValueByIndex(int index) {
    static constexpr engine::Color3B kColours[] = {
        {213, 251, 129}, {137, 225, 255}, {255, 149, 255}, {255, 231, 145}, {255, 155, 106}};
    // Indexes count from 1 to 5, in step with getColorNameByIndex; any other index gives white
    // here and an empty name there.
    return index >= 1 && index <= 5 ? kColours[index - 1] : engine::Color3B{255, 255, 255};
}

std::string AncientModel::getColorNameByIndex(int index) {
    static const char* const kNames[] = {"良品器魂", "优品及以下器魂", "精品及以下器魂", "选中全部", "取消所选"};
    return index >= 1 && index <= 5 ? kNames[index - 1] : "";
}

// ---- handlers ----

AncientStoneState AncientModel::readStone(native::NetPacket& p) {
    // The reading order is the wire format: 4 bytes of series, 2 of id, 4 of experience and 2 of
    // level, 12 in all. kAncientStoneBytes must change together with these reads, because the
    // handlers pass it to readCount as the record size.
    AncientStoneState s;
    s.series = p.readInt();
    s.id = p.readShort();
    s.exp = p.readInt();
    s.level = p.readShort();
    return s;
}

void AncientModel::onArtifactInfo(native::NetPacket& p) {
    const int id = p.readShort();
    ArtifactRecord record;
    record.isActive = p.readByte();
    record.artifactsLevel = p.readShort();
    // One entry is a hole byte followed by a stone, 1 + 12 = 13 bytes.
    const auto n = p.readCount<std::uint8_t>(1 + kAncientStoneBytes);
    for (std::size_t i = 0; i < n; ++i) {
        const int wire = p.readChar();
        // The stone is read before the hole is judged. Skipping a bad entry without reading its 12
        // bytes would shift every entry after it.
        const auto stone = readStone(p);
        const auto hole = ancientHoleOf(wire, "(140, 1)");
        if (hole && ancientKnownStone(stone, "(140, 1)")) record.list.push_back({*hole, stone});
    }
    if (!AncientConfig::getArtifactById(id)) {
        Log::logError("AncientModel: (140, 1) names artifact", id, "without a row; skipped");
        return;
    }
    // Replaces the whole record, so stones from an earlier reply do not linger. It is stored
    // before the windows are told, as they may read it back.
    allInfo_[id] = record;
    if (auto* win = findAncientWindow<AncientWin>(winnames::AncientWin)) {
        win->updateItemsPos(record.isActive, record.list, record.artifactsLevel, id);
    }
    refreshAncientLvWin();
}

void AncientModel::onBagData(native::NetPacket& p) {
    const auto n = p.readCount<std::uint16_t>(kAncientStoneBytes);
    // Collected in a separate list and moved into bagInfo_ at the end, so the old bag is replaced
    // in one step.
    std::vector<AncientStoneState> bag;
    bag.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const auto stone = readStone(p);
        if (!ancientKnownStone(stone, "(140, 2)")) continue;
        const auto mark = newStoneBagList_.find(stone.series);
        if (mark != newStoneBagList_.end() && mark->second) {
            // Stones marked as new go to the front, each before the last one, and the others keep
            // their order. If A and B are new and C is not, the packet order A, B, C becomes B, A,
            // C.
            bag.insert(bag.begin(), stone);
        } else {
            bag.push_back(stone);
        }
    }
    bagInfo_ = std::move(bag);
    if (auto* win = findAncientWindow<AncientWin>(winnames::AncientWin)) win->updateBagInfo();
    refreshAncientLvWin();
}

void AncientModel::onActivated(native::NetPacket& p) {
    const int id = p.readWord();
    // The packet names only the artifact, so its full record is asked for again; isActive changes
    // when that reply reaches onArtifactInfo. The id leaves the activation list at once, so that
    // checkRedPoint below no longer counts it.
    reqWinInfo(id);
    allActiveInfo_.erase(id);
    if (auto* win = findAncientWindow<AncientWin>(winnames::AncientWin)) win->setBtnRedState(id, false);
    checkRedPoint();
}

void AncientModel::onLayIn(native::NetPacket& p) {
    const int id = p.readWord();
    const int wire = p.readByte();
    const int level = p.readShort();
    // The whole packet is read before the hole is checked, so a bad hole drops the message as a
    // unit and the record keeps its old level.
    const auto stone = readStone(p);
    const auto hole = ancientHoleOf(wire, "(140, 4)");
    if (!hole) return;
    if (auto it = allInfo_.find(id); it != allInfo_.end()) {
        it->second.artifactsLevel = level;
        it->second.list.push_back({*hole, stone});
    }
    if (auto* win = findAncientWindow<AncientWin>(winnames::AncientWin)) win->updateLayInItem(id, *hole, stone, level);
}

void AncientModel::onLayOut(native::NetPacket& p) {
    const int id = p.readWord();
    const int wire = p.readByte();
    const auto hole = ancientHoleOf(wire, "(140, 5)");
    if (!hole) return;
    // Cleared first, so that after a lay-out it holds the stone just removed or nothing, not one
    // from an earlier message. It is set before the window is called.
    lastRemoved_.reset();
    if (auto it = allInfo_.find(id); it != allInfo_.end()) {
        auto& list = it->second.list;
        const auto entry = std::find_if(list.begin(), list.end(), [&](const Hole& h) { return h.pos == *hole; });
        if (entry != list.end()) {
            lastRemoved_ = entry->stoneData;
            list.erase(entry);
        }
    }
    if (auto* win = findAncientWindow<AncientWin>(winnames::AncientWin)) win->updateLayOutItem(id, *hole);
}

// Puts the stone at the front of the bag and decides whether it counts as new. The test compares
// curLayoutArtifactsId_ with the stone's artifact id. While no lay-in or lay-out is pending the
// optional is empty and equals no id, so the stone is new. After taking out a stone of artifact 3,
// the next stone of artifact 3 is not marked.
void AncientModel::onBagAdd(native::NetPacket& p) {
    const auto stone = readStone(p);
    if (!ancientKnownStone(stone, "(140, 6)")) return;
    bagInfo_.insert(bagInfo_.begin(), stone);
    const int a = AncientConfig::getArtifactId(stone.id);
    if (curLayoutArtifactsId_ != a) {
        newStoneBagList_[stone.series] = true;
        if (a == 0) {
            // A common stone has artifact id 0 and fits every artifact, so each of them gets the
            // mark; any other stone marks only its own.
            for (const auto& row : AncientConfig::getArtifactsConf()) newStoneList_[row.id] = true;
        } else {
            newStoneList_[a] = true;
        }
    } else {
        newStoneBagList_[stone.series] = false;
    }
    // The note is good for one stone. If it stayed, a later stone of that artifact would also pass
    // for one that was only moved back.
    curLayoutArtifactsId_.reset();
    if (auto* win = findAncientWindow<AncientWin>(winnames::AncientWin)) win->updateBagInfo();
    checkRedPoint();
}

void AncientModel::onBagDelete(native::NetPacket& p) {
    const std::int64_t series = p.readInt();
    // Series numbers identify single stones, so at most the first match is removed. With an
    // unknown series the bag stays as it is, and the window is still refreshed.
    const auto it = std::find_if(bagInfo_.begin(), bagInfo_.end(),
                                 [series](const AncientStoneState& s) { return s.series == series; });
    if (it != bagInfo_.end()) bagInfo_.erase(it);
    if (auto* win = findAncientWindow<AncientWin>(winnames::AncientWin)) win->updateBagInfo();
}

void AncientModel::onStoneData(native::NetPacket& p) { p.readInt(); }

void AncientModel::onActiveList(native::NetPacket& p) {
    const auto n = p.readCount<std::uint8_t>(2);
    std::map<int, int> list;
    for (std::size_t i = 0; i < n; ++i) {
        const int id = p.readShort();
        // The id is both key and value, so a repeated id collapses into one entry and only the
        // keys carry meaning.
        list[id] = id;
    }
    // The window has to get the list before the next line moves it away; after the move its
    // content can no longer be relied on. The member in turn is set before checkRedPoint, which
    // tests whether it is empty.
    if (auto* win = findAncientWindow<AncientWin>(winnames::AncientWin)) win->updateAllActiveInfo(list);
    allActiveInfo_ = std::move(list);
    checkRedPoint();
}

void AncientModel::onShenXuData(native::NetPacket& p) {
    // A record takes 7 bytes: one for the artifact id and two each for the two pill counts and the
    // star count, in the order read below.
    const auto n = p.readCount<std::uint8_t>(7);
    std::vector<ShenXuRecord> list;
    for (std::size_t i = 0; i < n; ++i) {
        ShenXuRecord r;
        r.shenQiId = p.readByte();
        r.lingDanUseNum = p.readWord();
        r.xianDanUseNum = p.readWord();
        r.starNum = p.readWord();
        list.push_back(r);
    }
    // The list is replaced even if the packet holds fewer artifacts than expected; getShenXuData
    // adds the rest on its next call.
    shenXuData_ = std::move(list);
    if (auto* win = findAncientWindow<AncientWin>(winnames::AncientWin)) win->updateLayer(1);
    checkRedPoint();
}

void AncientModel::onShenXuUpStar(native::NetPacket& p) {
    const int id = p.readByte();
    const int stars = p.readWord();
    if (!shenXuData_) shenXuData_.emplace();
    for (auto& r : *shenXuData_) {
        // The packet carries the new total, not a step, so it is assigned. It must be in place
        // before checkRedPoint, which looks up the price of the star after this one.
        if (r.shenQiId == id) r.starNum = stars;
    }
    if (auto* win = findAncientWindow<AncientWin>(winnames::AncientWin)) win->updateLayer(2);
    checkRedPoint();
}

void AncientModel::onShenXuDan(native::NetPacket& p) {
    const int id = p.readByte();
    const int kind = p.readByte();
    const int count = p.readWord();
    // The kind chooses which counter is written, so an unknown one has to stop here; otherwise it
    // would be booked as LINGDAN by the two-way choice below.
    if (kind != SHENXU_DAN_TYPE::XIANDAN && kind != SHENXU_DAN_TYPE::LINGDAN) {
        Log::logError("AncientModel: (140, 14) names pill kind", kind, "other than 1 and 2; skipped");
        return;
    }
    if (!shenXuData_) shenXuData_.emplace();
    for (auto& r : *shenXuData_) {
        // The matching record's counter is overwritten with the total from the packet: with 3
        // pills used and a count of 5, it becomes 5, not 8. An id without a record changes
        // nothing.
        if (r.shenQiId != id) continue;
        (kind == SHENXU_DAN_TYPE::XIANDAN ? r.xianDanUseNum : r.lingDanUseNum) = count;
    }
    if (auto* win = findAncientWindow<AncientWin>(winnames::AncientWin)) win->updateLayer(2);
    if (auto* tips = findAncientWindow<LingXianDanTips>(winnames::LingXianDanTips)) tips->updateNumberChange();
    checkRedPoint();
}
