/*
 * Keeps the contest's standing, rank lists and last draw as four server messages deliver them, and
 * answers configuration questions from the row that the running activity names. The request
 * methods only send; the state changes when a reply arrives. Each handler reads its packet, stores
 * the values and then tells the window, if one is found, which pulls the new state back through
 * the getters. Configuration goes through getConfig, which can give null, and its callers in the
 * model turn that into an empty or zero result.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/qiuwangzhengba/model/QiuwangzhengbaModel.h"

#include <algorithm>

#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "native/net/NetPacket.h"
#include "outside/yunyingtimemodel.h"

namespace {

constexpr const char* kOwner = "QiuwangzhengbaModel:";
// The least one rank entry takes in the packet: id 4, head 1, name 2, sex 1, score 4, so 12 bytes.
// It has to follow the reads in readRanks when a field is added or dropped.
constexpr std::size_t kRankBytes = 4 + 1 + 2 + 1 + 4;

// Null when no window is found or when it does not implement Views, so each handler tests the
// result. The pointer owns nothing: use it at once and do not store it.
QiuwangzhengbaModel::Views* openWindow() {
    return dynamic_cast<QiuwangzhengbaModel::Views*>(
        UIManager::instance().find_window(winnames::QiuwangzhengbaWin).get());
}

std::optional<AwardRecord> firstAward(const nlohmann::json& row, const char* key) {
    auto list = tablefile::awards(row, key);
    if (list.empty()) return std::nullopt;
    return list.front();
}

// A price is the count of the first object in an array: [{"count": 100}] gives 100. A missing key,
// another type, an empty array or a missing count gives 0. The emptiness test must stay ahead of
// front(), which is undefined on an empty array.
int firstCount(const nlohmann::json& row, const char* key) {
    auto it = row.find(key);
    if (it == row.end() || !it->is_array() || it->empty() || !it->front().is_object()) return 0;
    return tablefile::int32(it->front(), "count").value_or(0);
}

void fillTable(std::vector<QiuwangzhengbaModel::ConfRow>& rows, const nlohmann::json& json) {
    for (const auto& j : json) {
        QiuwangzhengbaModel::ConfRow r;
        if (j.is_object()) {
            if (auto it = j.find("rank"); it != j.end() && it->is_array()) {
                for (const auto& b : *it) {
                    if (!b.is_object()) continue;
                    r.rank.push_back({tablefile::int32(b, "min").value_or(0), tablefile::int32(b, "max").value_or(0),
                                      tablefile::awards(b, "award")});
                }
            }
            if (auto it = j.find("drawConf"); it != j.end() && it->is_array() && !it->empty() && it->front().is_object()) {
                const auto& d = it->front();
                // Each of these lists ends up with one pack or none, and an absent award leaves it
                // empty. GetConsumeItem tests for that before it takes the front.
                if (auto a = firstAward(d, "freeDrawAward")) r.freeDrawAward = {*a};
                if (auto a = firstAward(d, "tenTimeDrawAward")) r.tenTimeDrawAward = {*a};
                if (auto a = firstAward(d, "fiftyTimesDrawAward")) r.fiftyTimesDrawAward = {*a};
                r.tenTimeDrawNeedYB = firstCount(d, "tenTimeDrawNeedYB");
                r.fiftyTimesDrawNeedYB = firstCount(d, "fiftyTimesDrawNeedYB");
            }
            // The stages keep the order of the file. GetCurrentPoolRewards walks them from the
            // back and relies on their values rising.
            if (auto it = j.find("progress"); it != j.end() && it->is_array()) {
                for (const auto& s : *it) {
                    if (!s.is_object()) continue;
                    QiuwangzhengbaModel::Stage stage;
                    stage.value = tablefile::int32(s, "value").value_or(0);
                    stage.award = tablefile::awards(s, "award");
                    if (auto pool = s.find("pool"); pool != s.end() && pool->is_array()) {
                        for (const auto& e : *pool) {
                            if (!e.is_object()) continue;
                            // One prize per pool entry; an entry without an award is dropped, so
                            // the later prizes move up one slot in the window.
                            if (auto a = firstAward(e, "award")) stage.pool.push_back(*a);
                        }
                    }
                    r.progress.push_back(std::move(stage));
                }
            }
        }
        // A row that is not an object is still added, as a default one. getConfig picks rows by
        // position, so leaving one out would shift all that follow.
        rows.push_back(std::move(r));
    }
}

// Built on the first call and shared from then on. getConfig returns pointers into these rows, so
// do not keep one across reloadTable.
LazyTable<std::vector<QiuwangzhengbaModel::ConfRow>>& table() {
    static auto t =
        LazyTable<std::vector<QiuwangzhengbaModel::ConfRow>>::list(QiuwangzhengbaModel::kTableFile, kOwner, fillTable);
    return t;
}

// The reads follow the packet's field order and must stay separate statements in this order. The
// count is a single byte, so a list has at most 255 entries. Their order is kept, because the
// window numbers the rows by index.
std::vector<QiuwangzhengbaModel::RankEntry> readRanks(native::NetPacket& p) {
    const std::size_t n = p.readCount<std::uint8_t>(kRankBytes);
    std::vector<QiuwangzhengbaModel::RankEntry> list;
    list.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        QiuwangzhengbaModel::RankEntry e;
        e.sId = p.readInt();
        e.headId = p.readByte();
        e.name = p.readString();
        e.sex = p.readByte();
        e.score = p.readUInt();
        list.push_back(std::move(e));
    }
    return list;
}

}  // namespace

QiuwangzhengbaModel::QiuwangzhengbaModel() : down_counter_(std::make_unique<Timer>()) {}
// Defined here because the header only declares Timer, and unique_ptr needs the full type to
// delete it.
QiuwangzhengbaModel::~QiuwangzhengbaModel() = default;

// The messages 248, 249 and 250 share their numbers with the three requests below. 251 has no
// request method, so the first rank list changes only when the server sends it.
void QiuwangzhengbaModel::BindProtocol() {
    PacketDispatcher::register_protocol_callback(kSys, 248, [this](const ProtocolArgs& a) { onMyInfo(a.pack()); });
    PacketDispatcher::register_protocol_callback(kSys, 249, [this](const ProtocolArgs& a) { onAllRank(a.pack()); });
    PacketDispatcher::register_protocol_callback(kSys, 250, [this](const ProtocolArgs& a) { onDraw(a.pack()); });
    PacketDispatcher::register_protocol_callback(kSys, 251, [this](const ProtocolArgs& a) { onFirstRank(a.pack()); });
}

// The pool cache has to go with the standing: it is keyed by stage value alone, so after a change
// of configuration row an equal value would bring back the old row's pool.
void QiuwangzhengbaModel::clearStanding() {
    myRankIndex_ = 0;
    myScore_ = 0;
    firstRankList_.clear();
    allRankList_.clear();
    leftFreeTime_ = 0;
    currentPool_.clear();
}

void QiuwangzhengbaModel::fini() {
    down_counter_->stop();
    btn_.remove();
    clearStanding();
    is_skip_animation_ = false;
}

void QiuwangzhengbaModel::reset() {
    fini();
    rewardData_.reset();
}

// Only ever adds the button. When either condition fails, a button already held stays until
// removeBtn or fini.
void QiuwangzhengbaModel::checkIsOpen() {
    if (!yunyingtimemodel::instance().getYunyingById(activityId)) return;
    if (!GameSysModel::instance().isSysEnabled(SystemIDS::siHunDunMiBao)) return;
    addBtn();
}

void QiuwangzhengbaModel::addBtn() {
    if (btn_.held()) return;
    btn_.ensure([] { UIManager::instance().showWindow(winnames::QiuwangzhengbaWin); });
}

// Hides the window before the standing it shows is cleared. Unlike fini, it leaves the countdown
// and the skip choice as they are.
void QiuwangzhengbaModel::removeBtn() {
    auto& ui = UIManager::instance();
    if (ui.find_window(winnames::QiuwangzhengbaWin)) ui.hide_window(winnames::QiuwangzhengbaWin);
    btn_.remove();
    clearStanding();
}

void QiuwangzhengbaModel::RequestWinInfo() { PacketDispatcher::send_protocol(kSys, 248); }
void QiuwangzhengbaModel::RequestAllRankInfo() { PacketDispatcher::send_protocol(kSys, 249); }
// The window sends kind 1 for the free draw, 2 for ten and 3 for fifty, one more than the button
// index GetConsumeItem takes.
void QiuwangzhengbaModel::RequestBuy(int kind) { PacketDispatcher::send_protocol(kSys, 250, {kind}); }

const QiuwangzhengbaModel::ConfRow* QiuwangzhengbaModel::getConfig() {
    const auto& rows = table().get();
    const auto* record = yunyingtimemodel::instance().getYunyingById(activityId);
    // conf counts from 1: a conf of 3 picks rows[2]. Without a record the first row serves, while
    // 0, a negative number or one past the table gives null.
    const int n = record ? record->conf : 1;
    if (n < 1 || static_cast<std::size_t>(n) > rows.size()) return nullptr;
    return &rows[static_cast<std::size_t>(n - 1)];
}

void QiuwangzhengbaModel::reloadTable() { table().reset(); }

std::vector<QiuwangzhengbaModel::RankBand> QiuwangzhengbaModel::getRankRewardListInfo() {
    const auto* c = getConfig();
    return c ? c->rank : std::vector<RankBand>{};
}

std::pair<int, int> QiuwangzhengbaModel::getConsumeValue() {
    const auto* c = getConfig();
    if (!c) return {0, 0};
    return {c->tenTimeDrawNeedYB, c->fiftyTimesDrawNeedYB};
}

std::optional<AwardRecord> QiuwangzhengbaModel::GetConsumeItem(int index) {
    const auto* c = getConfig();
    if (!c) return std::nullopt;
    const std::vector<AwardRecord>* list = index == 0   ? &c->freeDrawAward
                                           : index == 1 ? &c->tenTimeDrawAward
                                           : index == 2 ? &c->fiftyTimesDrawAward
                                                        : nullptr;
    if (!list || list->empty()) return std::nullopt;
    return list->front();
}

// With stages at 100, 300 and 600, a score of 350 skips 600 and stops at 300: the current value is
// 300, the next is 600, and nextReward is the award of stage 600. A score of 50 reaches nothing
// and returns only the first and last values, 100 and 600.
QiuwangzhengbaModel::PoolResult QiuwangzhengbaModel::GetCurrentPoolRewards(int score) {
    PoolResult out;
    const auto* c = getConfig();
    if (!c || c->progress.empty()) return out;
    const auto& stages = c->progress;
    out.lastValue = stages.back().value;
    out.firstValue = stages.front().value;
    // The test comes before the decrement, so the body sees the last index down to 0 and the
    // unsigned k never wraps inside it.
    for (std::size_t k = stages.size(); k-- > 0;) {
        if (stages[k].value > score) continue;
        out.reached = true;
        out.currentValue = stages[k].value;
        auto cached = currentPool_.find(stages[k].value);
        // The pool is copied from the table the first time its stage is reached; later calls use
        // that copy until clearStanding.
        if (cached == currentPool_.end()) cached = currentPool_.emplace(stages[k].value, stages[k].pool).first;
        out.pool = cached->second;
        if (k + 1 < stages.size()) {
            out.nextValue = stages[k + 1].value;
            out.nextReward = stages[k + 1].award;
        } else {
            out.nextValue = -1;
        }
        return out;
    }
    return out;
}

// There is one counter, so a new call replaces the running countdown and its callbacks. Starting
// from 3, the ticks report 2, 1 and 0. Starting from 0 or less, the first tick already reports 0
// and ends it.
void QiuwangzhengbaModel::CreateDownCounter(int seconds, TickFn onTick, std::function<void()> onEnd) {
    down_counter_->stop();
    downLeft_ = std::max(seconds, 0);
    down_counter_->start(1.0f, [this, onTick = std::move(onTick), onEnd = std::move(onEnd)](float dt) {
        downLeft_ = std::max(downLeft_ - 1, 0);
        if (onTick) onTick(downLeft_, dt);
        if (downLeft_ > 0) return;
        down_counter_->stop();
        if (onEnd) onEnd();
    });
}

bool QiuwangzhengbaModel::downCounting() const { return !down_counter_->isIdle(); }

void QiuwangzhengbaModel::setFreeTime(unsigned nextFree) {
    // Converted to double before subtracting, so a moment already past comes out negative instead
    // of wrapping. With nextFree 1600 and server time 1000, 600 seconds are left; 0 means that the
    // free draw is ready.
    const double left = static_cast<double>(nextFree) - GameModel::instance().getServerTimeStamp();
    leftFreeTime_ = left > 0 ? static_cast<int>(std::min(left, 2147483647.0)) : 0;
}

void QiuwangzhengbaModel::onMyInfo(native::NetPacket& p) {
    const auto rank = p.readUInt();
    const auto score = p.readUInt();
    const auto nextFree = p.readUInt();
    // Capped before the cast, since a rank above the int range could otherwise turn negative.
    myRankIndex_ = static_cast<int>(std::min<unsigned>(rank, 0x7fffffff));
    myScore_ = score;
    setFreeTime(nextFree);
    if (auto* w = openWindow()) w->updateScoreAndFreeBtn();
}

void QiuwangzhengbaModel::onAllRank(native::NetPacket& p) {
    // The message carries the whole list, which replaces the old one; nothing is merged.
    allRankList_ = readRanks(p);
    if (auto* w = openWindow()) w->updateAllRankList();
}

void QiuwangzhengbaModel::onDraw(native::NetPacket& p) {
    auto awards = Utils::readAward(p);
    // The time comes before score and rank here.
    const auto nextFree = p.readUInt();
    const auto score = p.readUInt();
    const auto rank = p.readUInt();
    // All values are stored before the window is told: ShowReward reads the awards back through
    // GetRewardsResult, and the update after it reads score, rank and free time.
    rewardData_ = std::move(awards);
    myScore_ = score;
    myRankIndex_ = static_cast<int>(std::min<unsigned>(rank, 0x7fffffff));
    setFreeTime(nextFree);
    if (auto* w = openWindow()) {
        w->ShowReward();
        w->updateScoreAndFreeBtn();
    }
}

void QiuwangzhengbaModel::onFirstRank(native::NetPacket& p) {
    firstRankList_ = readRanks(p);
    if (auto* w = openWindow()) w->updateFirstRankList();
}
