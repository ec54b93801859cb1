/*
 * Turns the raw packets of the fruit protocol into model state and window updates, and answers
 * lookups from a JSON table that is loaded on first use. Reply handlers read their fields in wire
 * order, store what must outlast the packet, then refresh those windows that are open. fini clears
 * state_ and leaves kept_ alone, so a value's struct decides how long it lives. The plunder notice
 * takes two steps: onLueduoList sends one count query per candidate spot, and onLueduoCount
 * settles the notice once the last answer is in. init_protocol_cc has to run before replies can
 * reach the handlers.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/lingdi/model/DifferentFruitModel.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "common/Log.h"
#include "common/ui/GUIWindow.h"
#include "common/ui/UIManager.h"
#include "config/TableFile.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/activity/model/activitymodel.h"
#include "gamecore/systems/guild/model/GuildModel.h"
#include "gamecore/systems/lingdi/model/LingdiModel.h"
#include "gamecore/systems/main/model/MenuItemModel.h"
#include "native/net/NetPacket.h"

namespace {

constexpr const char* kOwner = "DifferentFruitModel:";

// Periods count from 0, while grades and qualities count from 1; each lookup passes its table's
// base to entry() as `first`.
constexpr std::array<const char*, 4> kFruitPeriodTable = {"幼生期", "成长期", "蕴灵期", "成熟期"};
constexpr std::array<const char*, 3> kFruitGradeName = {"凡药", "仙药", "神药"};
constexpr std::array<ColorRGB, 3> kFruitGradeColor = {ColorRGB{187, 80, 218}, ColorRGB{219, 125, 42},
                                                      ColorRGB{185, 29, 17}};
constexpr std::array<const char*, 4> kFruitQualityt = {"完美", "优质", "劣质", "残破"};
constexpr std::array<ColorRGB, 4> kFruitQualitytColor = {ColorRGB{196, 28, 28}, ColorRGB{219, 125, 42},
                                                         ColorRGB{187, 80, 218}, ColorRGB{62, 129, 213}};
// Indexed from 0 by the map mark: 0 grey, 1 yellow, 2 green.
constexpr std::array<const char*, 3> kPeriodQualityColor = {"ui/lingdi/grey.png", "ui/lingdi/yellow.png",
                                                            "ui/lingdi/green.png"};

// The smallest entries on the wire.
constexpr std::size_t kContributeBytes = 2 + 4 + 4;
// Type, id, count and bind flag: 10 bytes, with no string, so every entry has exactly this size.
constexpr std::size_t kLostAwardBytes = 1 + 4 + 4 + 1;
// A 4-byte time and a name that takes at least its 2 length bytes.
constexpr std::size_t kRecordBytes = 4 + 2;
constexpr std::size_t kLueduoBytes = 4 + 4 + 1;
constexpr std::size_t kLabelBytes = 4 + 1;
// The train panel packet carries this many soil values with no count in front of them.
constexpr int kSoilCount = 3;

// Entry `index` (from `first`) of a display table; nothing outside it (logged).
template <typename T, std::size_t N>
std::optional<T> entry(const std::array<T, N>& table, int index, int first, const char* what) {
    // Grade 3 with first 1 gives position 2, the last of three; grade 4 gives 3, which equals N
    // and is refused. A value below `first` turns negative and is caught by the same test.
    const int at = index - first;
    if (at < 0 || at >= static_cast<int>(N)) {
        Log::logError(kOwner, what, index, "has no entry");
        return std::nullopt;
    }
    return table[static_cast<std::size_t>(at)];
}

// The parsed config file. `read` tells "not tried yet" from "tried, and perhaps empty".
struct FruitTable {
    bool read = false;
    std::vector<std::vector<AwardRecord>> awards;
    std::vector<std::int32_t> soils;
    // One fruit under two ids, one per form; both lead to the same name.
    struct Kind {
        std::int32_t growthId = 0;
        std::int32_t spiritId = 0;
        std::string name;
    };
    std::vector<Kind> kinds;
};

// The single mutable copy, built on first call. Lookups go through table(), which loads it on
// demand; reloadConfig uses this accessor to replace it.
FruitTable& fruitTable() {
    static FruitTable t;
    return t;
}

const FruitTable& table() {
    auto& t = fruitTable();
    if (t.read) return t;
    // Set before the file is opened, so a file that cannot be read is tried once and not again on
    // every lookup; the lists then stay empty until reloadConfig.
    t.read = true;
    auto conf = tablefile::readObject(DifferentFruitModel::kConfFile, kOwner);
    if (!conf) return t;
    // A key that is absent or not an array gives null, and that list is skipped while the others
    // still load.
    auto list = [&](const char* key) -> const nlohmann::json* {
        auto it = conf->find(key);
        return it != conf->end() && it->is_array() ? &*it : nullptr;
    };
    if (const auto* rows = list("rankAwardConf")) {
        // A malformed row still takes a place, as an empty award list: rows are found by position,
        // so dropping row 2 would make index 3 return the awards of row 4.
        for (const auto& row : *rows) t.awards.push_back(row.is_object() ? tablefile::awards(row, "awards")
                                                                         : std::vector<AwardRecord>{});
    }
    if (const auto* rows = list("shenTuConf")) {
        for (const auto& row : *rows) {
            // Malformed rows can be dropped here, since these ids are handed out as a plain list
            // and not looked up by position.
            if (row.is_object()) t.soils.push_back(tablefile::int32(row, "shenTuId").value_or(0));
        }
    }
    if (const auto* rows = list("yiGuoConf")) {
        for (const auto& row : *rows) {
            if (!row.is_object()) continue;
            // A missing id becomes 0 and a missing name becomes empty; the row itself is kept.
            t.kinds.push_back({tablefile::int32(row, "chengZhangYiGuoId").value_or(0),
                               tablefile::int32(row, "yunLingYiGuoId").value_or(0),
                               tablefile::text(row, "yiGuoName").value_or("")});
        }
    }
    return t;
}

}  // namespace

void DifferentFruitModel::init_protocol_cc() {
    // Binds a sub id to a member function. The lambda stores just the member pointer and fetches
    // the singleton when a packet arrives.
    auto on = [](int sub, void (DifferentFruitModel::*read)(native::NetPacket&)) {
        PacketDispatcher::register_protocol_callback(kSys, sub,
                                                     [read](const ProtocolArgs& a) { (instance().*read)(a.pack()); });
    };
    // The requests 46, 48, 51 and 52 have no handler in this list; what they change reaches the
    // model through the replies registered here.
    on(42, &DifferentFruitModel::onOwnFruit);
    on(43, &DifferentFruitModel::onSpotFruit);
    on(44, &DifferentFruitModel::onContributeRank);
    on(47, &DifferentFruitModel::onCollectPanel);
    on(49, &DifferentFruitModel::onPlunderRecord);
    on(50, &DifferentFruitModel::onTrainPanel);
    on(53, &DifferentFruitModel::onOpenTip);
    on(54, &DifferentFruitModel::onRedPoints);
    on(55, &DifferentFruitModel::onLueduoList);
    on(56, &DifferentFruitModel::onLabels);
    on(57, &DifferentFruitModel::onStateNotice);
    on(58, &DifferentFruitModel::onLueduoCount);
}

// ---- requests ----

void DifferentFruitModel::requestLingdiLeftFruitData() { PacketDispatcher::send_protocol(kSys, 42); }
void DifferentFruitModel::requestOtherFruitData(int lingdiId) { PacketDispatcher::send_protocol(kSys, 43, {lingdiId}); }
void DifferentFruitModel::requestContributeRank() { PacketDispatcher::send_protocol(kSys, 44); }
void DifferentFruitModel::requestPlunderLingdi(int lingdiId) { PacketDispatcher::send_protocol(kSys, 46, {lingdiId}); }
void DifferentFruitModel::requestCollectFruitData() { PacketDispatcher::send_protocol(kSys, 47); }
void DifferentFruitModel::requestCollectFruit() { PacketDispatcher::send_protocol(kSys, 48); }
void DifferentFruitModel::requestPlunderRecord() { PacketDispatcher::send_protocol(kSys, 49); }
void DifferentFruitModel::requestTrainFruitData() { PacketDispatcher::send_protocol(kSys, 50); }
void DifferentFruitModel::requestTrainFruit(std::int32_t materialId, std::int32_t materialNum) {
    PacketDispatcher::send_protocol(kSys, 51, {materialId, materialNum});
}
void DifferentFruitModel::requestProtectFruit() { PacketDispatcher::send_protocol(kSys, 52); }
void DifferentFruitModel::requestFruitLabel() { PacketDispatcher::send_protocol(kSys, 56); }
void DifferentFruitModel::requestLueduoCount(int sceneId) { PacketDispatcher::send_protocol(kSys, 58, {sceneId}); }

// ---- lookups ----

std::string DifferentFruitModel::getFruitPeriodStr(std::optional<int> periodIndex) {
    // No period reads as 0, the first name; 4 is past the end and gives "--".
    return entry(kFruitPeriodTable, periodIndex.value_or(0), 0, "period").value_or(kUnknown);
}

std::string DifferentFruitModel::getFruitGradeName(std::optional<int> fruitGrade) {
    return entry(kFruitGradeName, fruitGrade.value_or(1), 1, "grade").value_or(kUnknown);
}

std::optional<ColorRGB> DifferentFruitModel::getFruitGradeColor(std::optional<int> fruitGrade) {
    return entry(kFruitGradeColor, fruitGrade.value_or(1), 1, "grade");
}

std::string DifferentFruitModel::getFruitQualitytStr(std::optional<int> qualityIndex) {
    // No quality counts as 4, the last and lowest entry.
    return entry(kFruitQualityt, qualityIndex.value_or(4), 1, "quality").value_or(kUnknown);
}

std::optional<ColorRGB> DifferentFruitModel::getFruitQualitytColor(std::optional<int> fruitQuality) {
    return entry(kFruitQualitytColor, fruitQuality.value_or(1), 1, "quality");
}

std::string DifferentFruitModel::getPeriodQualitytColor(std::optional<int> periodFlag) {
    // No mark counts as 1: the image entry at position 2.
    return entry(kPeriodQualityColor, periodFlag.value_or(1), 0, "map mark").value_or("");
}

std::string DifferentFruitModel::getFruitName(std::int32_t fruitId) {
    // Matches either form's id; if two rows share an id, the earlier one wins.
    for (const auto& kind : table().kinds) {
        if (kind.growthId == fruitId || kind.spiritId == fruitId) return kind.name;
    }
    return {};
}

std::vector<std::int32_t> DifferentFruitModel::getShenTuIdList() { return table().soils; }

std::vector<AwardRecord> DifferentFruitModel::getAwardList(std::int32_t awardIndex) {
    const auto& rows = table().awards;
    // Index 1 is rows[0]. Unlike the display tables, an index out of range is not logged and just
    // gives an empty list.
    if (awardIndex < 1 || awardIndex > static_cast<std::int32_t>(rows.size())) return {};
    return rows[static_cast<std::size_t>(awardIndex - 1)];
}

// Assigning a fresh table also sets `read` back to false, which is what triggers the next load.
// The public lookups return copies, so values already handed out stay valid.
void DifferentFruitModel::reloadConfig() { fruitTable() = FruitTable{}; }

// ---- state and red dots ----

void DifferentFruitModel::setIsNeedTip(int byte) {
    // The byte is inverted: 0 means the tip is needed. It is stored before the activity update, so
    // a check made there sees the new value.
    state_.isNeedTip = byte == 0;
    activitymodel::instance().updateActivityState();
}

// Just the value 1 lights the dot; any other flag value counts as off.
bool DifferentFruitModel::isShowFruitRedPoint() const { return state_.isCanCollect == 1 || state_.isCanTrain == 1; }

bool DifferentFruitModel::isShowFruitAllRedPoint() const { return isShowFruitRedPoint() || getLueduoNotice(); }

bool DifferentFruitModel::anyPlunderable() const {
    // Fetched once for the whole scan. A spot counts when its status is 1 and its guild is not our
    // own; an empty list gives false.
    const auto own = GuildModel::instance().getState();
    return std::any_of(kept_.lueduoInfo.begin(), kept_.lueduoInfo.end(),
                       [own](const LueduoEntry& e) { return e.lueduoStatus == 1 && e.guildId != own; });
}

// This drops the pending queries too, so a count that arrives afterwards is ignored by
// onLueduoCount.
void DifferentFruitModel::fini() { state_ = State{}; }

void DifferentFruitModel::reset() {
    state_ = State{};
    kept_ = Kept{};
    reloadConfig();
}

// ---- replies ----

LingdiViews* DifferentFruitModel::view(const char* name) {
    // Null when the window is not open or does not implement LingdiViews, so every caller has to
    // test it. The pointer owns nothing: use it within the handler and do not store it.
    return dynamic_cast<LingdiViews*>(UIManager::instance().find_window(name).get());
}

void DifferentFruitModel::solveGuild() { MenuItemModel::instance().solveGuild(); }

// Period and collect time are kept for later use; the other fields go to the window and are lost
// if it is closed. The reads are sequential, so their order is the packet layout and cannot be
// rearranged.
void DifferentFruitModel::onOwnFruit(native::NetPacket& in) {
    FruitSummary f;
    f.isHaveLingdi = in.readByte();
    f.fruitId = in.readInt();
    f.fruitGrade = in.readByte();
    f.fruitPeriod = in.readByte();
    f.fruitPeriodFlag = in.readByte();
    f.awardid = in.readInt();
    f.remainTime = in.readInt();
    f.canCollectTime = in.readInt();
    state_.fruitPeriod = f.fruitPeriod;
    state_.canCollectTime = f.canCollectTime;
    if (auto* w = view(winnames::lingdiWin)) w->updateYiguo(f);
}

void DifferentFruitModel::onSpotFruit(native::NetPacket& in) {
    SpotFruit f;
    f.fruitId = in.readInt();
    f.fruitGrade = in.readByte();
    f.fruitPeriod = in.readByte();
    f.fruitPeriodFlag = in.readByte();
    f.remainTime = in.readInt();
    f.isHavePeople = in.readByte();
    f.playerIsHave = in.readByte();
    f.isBelong = in.readByte();
    // Stored even when the window is closed, so getOtherFruitData still has the last spot.
    state_.otherFruitData = f;
    if (auto* w = view(winnames::lueduoWin)) w->updateFrurit(f);
}

void DifferentFruitModel::onContributeRank(native::NetPacket& in) {
    const std::int32_t myRank = in.readInt();
    const std::int32_t myContribute = in.readInt();
    const std::int32_t myAwardIndex = in.readInt();
    const std::string myName = in.readString();
    // This count is read as 32 bits, while the award, plunder and label lists use 8; the template
    // argument has to match each message.
    const std::size_t count = in.readCount<std::int32_t>(kContributeBytes);
    std::vector<ContributeEntry> list;
    list.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        ContributeEntry e;
        e.name = in.readString();
        e.contribute = in.readInt();
        e.awardIndex = in.readInt();
        list.push_back(std::move(e));
    }
    // The ranking is not stored in the model: a window opened later has to request it again.
    if (auto* w = view(winnames::LingdiRankWin)) {
        w->updateRankList(list);
        w->updateMyRank(myRank, myName, myContribute, myAwardIndex);
    }
}

void DifferentFruitModel::onCollectPanel(native::NetPacket& in) {
    FruitPanel f;
    f.fruitId = in.readInt();
    f.fruitGrade = in.readByte();
    f.canCollectTime = in.readInt();
    f.stealTime = in.readInt();
    f.fruitQuality = in.readByte();
    const std::int32_t awardIndex = in.readInt();
    const std::size_t count = in.readCount<std::uint8_t>(kLostAwardBytes);
    std::vector<AwardRecord> lost;
    lost.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        AwardRecord a;
        a.type = in.readByte();
        a.id = in.readInt();
        a.count = in.readInt();
        a.bind = in.readByte();
        lost.push_back(a);
    }
    // Kept because getFuritCanCollectCount reads it after the packet is gone.
    state_.canCollectTime = f.canCollectTime;
    if (auto* w = view(winnames::DifferentFruitWin)) w->updateCollectPanel(f, awardIndex, lost);
}

void DifferentFruitModel::onPlunderRecord(native::NetPacket& in) {
    const std::size_t count = in.readCount<std::int32_t>(kRecordBytes);
    std::vector<PlunderRecord> list;
    list.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        PlunderRecord r;
        // NUM - 1 has all bits but the top one set, so the mask strips the flag bit and leaves the
        // time: 2147483653 becomes 5.
        r.rollTime = in.readUInt() & (NUM - 1);
        r.name = in.readString();
        list.push_back(std::move(r));
    }
    if (auto* w = view(winnames::DifferentFruitWin)) w->updateRecordPanel(list);
}

void DifferentFruitModel::onTrainPanel(native::NetPacket& in) {
    FruitPanel f;
    f.fruitId = in.readInt();
    f.fruitGrade = in.readByte();
    f.fruitPeriod = in.readByte();
    f.remainTime = in.readInt();
    f.maturity = in.readByte();
    // One byte in this message, but four in the replies to 42 and 47. Reading the wrong width
    // would shift every field after it.
    f.canCollectTime = in.readByte();
    f.stealTime = in.readInt();
    f.fruitQuality = in.readByte();
    std::vector<std::int32_t> soils;
    for (int i = 0; i < kSoilCount; ++i) soils.push_back(in.readInt());
    if (auto* w = view(winnames::DifferentFruitWin)) w->updateTrainAndProtectPanel(f, soils);
    if (auto* w = view(winnames::lingdiWin)) w->updateRaiseBtn(f.fruitPeriod);
}

void DifferentFruitModel::onOpenTip(native::NetPacket& in) { setIsNeedTip(in.readByte()); }

void DifferentFruitModel::onRedPoints(native::NetPacket& in) {
    // Train comes before collect on the wire, the reverse of the window calls below.
    const int train = in.readByte();
    const int collect = in.readByte();
    state_.isCanTrain = train;
    state_.isCanCollect = collect;
    if (auto* w = view(winnames::DifferentFruitWin)) {
        w->showCollectRedPoint(collect);
        w->showTrainRedPoint(train);
    }
    // This refresh takes no arguments, so both flags must already be stored when it runs.
    if (auto* w = view(winnames::lingdiWin)) w->updateRedFruitNotice();
    solveGuild();
}

void DifferentFruitModel::onLueduoList(native::NetPacket& in) {
    // The list is read completely before any state changes. Then the queries of the previous list
    // are dropped and a new round starts.
    const std::size_t count = in.readCount<std::uint8_t>(kLueduoBytes);
    std::vector<LueduoEntry> list;
    list.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        LueduoEntry e;
        e.sceneId = in.readInt();
        e.guildId = in.readInt();
        e.lueduoStatus = in.readByte();
        list.push_back(e);
    }
    const auto own = GuildModel::instance().getState();
    auto* map = view(winnames::lingdiWin);
    state_.redList.clear();
    state_.pending.clear();
    for (const auto& e : list) {
        // Status 1 at another guild is a candidate whose remaining count must be asked; status 0
        // switches the button off at once. Our own spot with status 1 falls through both branches.
        // For example, scene 3 twice as a candidate and scene 5 with status 0 give one query for 3
        // and a disabled button for 5.
        if (e.lueduoStatus == 1 && e.guildId != own) {
            // Each spot is asked once, however often the list names it.
            if (state_.pending.insert(e.sceneId).second) state_.redList.push_back(e.sceneId);
        } else if (e.lueduoStatus == 0 && map) {
            map->setLuoduoBtnState(e.sceneId, false);
        }
    }
    // Moved only after the loop above has finished with it; `list` must not be used below.
    kept_.lueduoInfo = std::move(list);
    // Sent once pending and lueduoInfo are complete, because onLueduoCount checks each answer
    // against the first and edits the second.
    for (int id : state_.redList) requestLueduoCount(id);
    // With nothing to ask, no answer will come to settle the notice, so it is cleared here.
    // Otherwise it keeps its old value until the last answer.
    if (state_.redList.empty()) kept_.lueduoRed = false;
    if (auto* w = view(winnames::lingdiWin)) w->updateRaiseBtn(state_.fruitPeriod.value_or(0));
    solveGuild();
}

void DifferentFruitModel::onLueduoCount(native::NetPacket& in) {
    const int sceneId = in.readInt();
    const int leftCount = in.readByte();
    // Only an answer to a spot of the current list counts, and only once: a
    // late answer to an older list cannot decide the notice of this one.
    if (state_.pending.erase(sceneId) == 0) {
        Log::logInfo(kOwner, "a plunder count for", sceneId, "that the current list did not ask; ignored");
        return;
    }
    // Nothing left to plunder: every entry of that scene is marked, repeated ones included, so
    // that anyPlunderable no longer counts it.
    if (leftCount == 0) {
        for (auto& e : kept_.lueduoInfo) {
            if (e.sceneId == sceneId) e.lueduoStatus = 0;
        }
    }
    if (auto* w = view(winnames::lingdiWin)) w->setLuoduoBtnState(sceneId, leftCount > 0);
    // Only the last awaited answer decides. With 3 and 5 asked, a count of 0 for 3 changes no
    // notice yet; a count of 2 for 5 empties pending, and since 5 still has status 1 the notice
    // turns on.
    if (state_.pending.empty()) {
        kept_.lueduoRed = anyPlunderable();
        solveGuild();
    }
}

void DifferentFruitModel::onLabels(native::NetPacket& in) {
    const std::size_t count = in.readCount<std::uint8_t>(kLabelBytes);
    std::vector<FruitLabel> list;
    list.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        FruitLabel l;
        l.sceneId = in.readInt();
        l.labelColor = in.readByte();
        list.push_back(l);
    }
    // Replaces all earlier marks and is stored first, since the window is given the stored list.
    kept_.labelsColor = std::move(list);
    if (auto* w = view(winnames::lingdiWin)) w->updateLabelColor(kept_.labelsColor);
}

void DifferentFruitModel::onStateNotice(native::NetPacket& in) {
    const int stateByte = in.readByte();
    // Byte 0 switches everything off; any other value just refreshes the guild menu entry.
    if (stateByte == 0) {
        kept_.lueduoRed = false;
        // Statuses are zeroed but the entries stay. Counts still on their way can only set a
        // status to 0, so they cannot bring the notice back.
        for (auto& e : kept_.lueduoInfo) e.lueduoStatus = 0;
        state_.isCanCollect = 0;
        state_.isCanTrain = 0;
        // The scene ids are kept, so the window gets an explicit 0 for each spot it had marked.
        for (auto& l : kept_.labelsColor) l.labelColor = 0;
        if (auto* w = view(winnames::lingdiWin)) {
            w->updateLueduoBtnsNotice();
            w->updateRaiseBtn(0);
            w->updateRedFruitNotice();
            w->updateLabelColor(kept_.labelsColor);
            // A default summary stands for "no fruit" and replaces what the window was showing.
            w->updateYiguo(FruitSummary{});
        }
    }
    solveGuild();
}
