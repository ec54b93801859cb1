/*
 * Runs the timed offers on the client from two server replies. A list reply (214) sets every row's
 * seconds, shows or removes its HUD button, may offer the window for opening, and starts a
 * one-second timer that counts the rows down until none has time left. An award reply (216) is
 * only passed on to an open window showing that kind. Stage rows come from a JSON table read on
 * first use. Rows sit at kind minus 1, and the constructor gives each its button, so later code
 * uses btn without a null check.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/jinjietehui/model/JinJieTeHuiModel.h"

#include <map>
#include <utility>

#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "config/TableFile.h"
#include "engine/ui/Text.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/systems/jinjietehui/model/AdvanceKinds.h"
#include "native/net/NetPacket.h"
#include "outside/OperationalActivitiesConfig.h"
#include "outside/yunyingtimemodel.h"
#include "gamecore/systems/common/ui/tips/SelfOpenQueue.h"

namespace {

// Size of one list entry: kind byte, stage byte, four-byte seconds. It must change together with
// the reads in receiveList.
constexpr std::size_t kOfferBytes = 1 + 1 + 4;

// Indexed by kind minus 1, in the order of the kinds and not of the lines: entry 1 is kind 2, the
// divine weapon, though its line is 3.
constexpr std::array<const char*, JinJieTeHuiModel::kKinds> kCaptions{
    "坐骑特惠", "神兵特惠", "仙羽特惠", "灵宠特惠", "法器特惠", "剑气特惠", "影迹特惠"};
constexpr std::array<int, JinJieTeHuiModel::kKinds> kKeys{
    OperationalActivitiesConfig::JINJIETEHUI_1, OperationalActivitiesConfig::JINJIETEHUI_2,
    OperationalActivitiesConfig::JINJIETEHUI_3, OperationalActivitiesConfig::JINJIETEHUI_4,
    OperationalActivitiesConfig::JINJIETEHUI_5, OperationalActivitiesConfig::JINJIETEHUI_6,
    OperationalActivitiesConfig::JINJIETEHUI_7};

// Null when the window is not open. The pointer owns nothing, so look it up again after anything
// that may close the window, as receiveList does for each row.
JinJieOfferView* openView() {
    return dynamic_cast<JinJieOfferView*>(UIManager::instance().find_window(winnames::JinJieBaseWin).get());
}

const nlohmann::json* listAt(const nlohmann::json& j, const char* key) {
    if (!j.is_object()) return nullptr;
    auto it = j.find(key);
    return it != j.end() && it->is_array() ? &*it : nullptr;
}

// Anything malformed still yields a row, so later stages keep their position in the table.
// keepTime stays optional because a missing value must not compare equal to 0 seconds left.
JinJieTeHuiModel::StageRow stageOf(const nlohmann::json& j) {
    JinJieTeHuiModel::StageRow s;
    if (!j.is_object()) return s;
    s.keepTime = tablefile::int32(j, "keepTime");
    s.showItemId = tablefile::int32(j, "showItemId").value_or(0);
    s.showModelId = tablefile::int32(j, "showModelId").value_or(0);
    s.grade = tablefile::int32(j, "grade").value_or(0);
    s.consunmeCount = tablefile::int32(j, "consunmeCount").value_or(0);
    s.consunmeType = tablefile::int32(j, "consunmeType").value_or(0);
    s.equipItemId = tablefile::int32(j, "equipItemId").value_or(0);
    if (const auto* d = listAt(j, "describe")) {
        for (const auto& e : *d) {
            JinJieTeHuiModel::Describe line;
            if (e.is_object()) {
                line.str1 = tablefile::text(e, "str1").value_or("");
                line.str2 = tablefile::text(e, "str2").value_or("");
            }
            // Pushed even when the entry is no object: the window pairs line i with award i, and a
            // skipped entry would shift the texts after it.
            s.describe.push_back(std::move(line));
        }
    }
    return s;
}

}  // namespace

JinJieTeHuiModel::JinJieTeHuiModel() {
    for (int k = 1; k <= kKinds; ++k) {
        auto& r = rows_[static_cast<std::size_t>(k - 1)];
        r.jinJieType = k;
        r.activityIndex = kKeys[static_cast<std::size_t>(k - 1)];
        r.btnName = kCaptions[static_cast<std::size_t>(k - 1)];
        r.btn = std::make_unique<EventHudButton>(EventHudButton::Row::Third, r.activityIndex, r.btnName, true);
    }
}

JinJieTeHuiModel::~JinJieTeHuiModel() = default;

void JinJieTeHuiModel::init_protocol_cc() {
    PacketDispatcher::register_protocol_callback(kSys, 214, [this](const ProtocolArgs& a) { receiveList(a.pack()); });
    PacketDispatcher::register_protocol_callback(kSys, 216, [this](const ProtocolArgs& a) { receiveAwards(a.pack()); });
}

// The timer is null until the first list arrives, hence the check. The next list creates a new
// one.
void JinJieTeHuiModel::fini() {
    for (auto& r : rows_) r.btn->remove();
    if (timeObject_) timeObject_->stop();
    timeObject_.reset();
}

// Emptying remainTime, where a missing offer would set 0, makes tick() pass over the row until a
// list arrives.
void JinJieTeHuiModel::reset() {
    fini();
    for (auto& r : rows_) {
        r.remainTime.reset();
        r.beginningOffered = false;
    }
}

void JinJieTeHuiModel::requestWinData() { PacketDispatcher::send_protocol(kSys, 214); }
// Only sends; no handler for 215 is registered in init_protocol_cc, so nothing changes locally
// here.
void JinJieTeHuiModel::requestBuyAward(int kind) { PacketDispatcher::send_protocol(kSys, 215, {kind}); }
void JinJieTeHuiModel::requestAwardData(int kind) { PacketDispatcher::send_protocol(kSys, 216, {kind}); }

int JinJieTeHuiModel::getConfIndex() const {
    const auto* r = yunyingtimemodel::instance().getYunyingById(kActId);
    return r ? r->conf : 1;
}

// The result points into table_, so don't keep it across a reloadTable(), after which the next
// call rebuilds the table. All three indices count from 1: variant 1, kind 2, stage 3 is
// table_[0][1][2].
const JinJieTeHuiModel::StageRow* JinJieTeHuiModel::getConfByTypeAndStage(int kind, int stage) const {
    if (!tableRead_) {
        // Set before reading, so a file that fails to load is not tried again on each call, only
        // after reloadTable().
        tableRead_ = true;
        table_.clear();
        if (auto json = tablefile::readList(kTableFile, "JinJieTeHuiModel:")) {
            for (const auto& variant : *json) {
                std::vector<std::vector<StageRow>> kinds;
                if (const auto* conf = listAt(variant, "conf")) {
                    for (const auto& k : *conf) {
                        std::vector<StageRow> stages;
                        if (const auto* list = listAt(k, "jinjieType")) {
                            for (const auto& s : *list) stages.push_back(stageOf(s));
                        }
                        kinds.push_back(std::move(stages));
                    }
                }
                // A variant without a "conf" list is stored empty, which keeps the numbering of
                // those after it.
                table_.push_back(std::move(kinds));
            }
        }
    }
    // Turns a 1-based number into a pointer: with three entries, 1 to 3 give an element, 0 and 4
    // give null.
    const auto at = [](const auto& list, int n) -> decltype(&list[0]) {
        return n >= 1 && static_cast<std::size_t>(n) <= list.size() ? &list[static_cast<std::size_t>(n - 1)] : nullptr;
    };
    const auto* variant = at(table_, getConfIndex());
    const auto* stages = variant ? at(*variant, kind) : nullptr;
    return stages ? at(*stages, stage) : nullptr;
}

int JinJieTeHuiModel::getTypeForUpsetp(int kind) { return advancekinds::of(kind).line; }

// Goes through of(), so the index stays in range: kind 9 reads as kind 1 and gives the first
// caption.
const char* JinJieTeHuiModel::captionOf(int kind) { return kCaptions[static_cast<std::size_t>(advancekinds::of(kind).kind - 1)]; }

bool JinJieTeHuiModel::timerRunning() const { return timeObject_ && !timeObject_->isIdle(); }

void JinJieTeHuiModel::openWindow(int kind) {
    auto& ui = UIManager::instance();
    if (auto* v = openView()) {
        // showKind() clears the list and asks the server again, so it is skipped when the window
        // already shows this kind.
        if (v->getCurJinJieType() != kind) v->showKind(kind);
        ui.showWindow(winnames::JinJieBaseWin, kind);
        return;
    }
    ui.showWindow(winnames::JinJieBaseWin, kind);
}

// The reply replaces the whole state: a kind it leaves out is treated as ended. An entry with a
// kind outside 1 to 7 is read, to keep the packet position right, but matches no row.
void JinJieTeHuiModel::receiveList(native::NetPacket& p) {
    const std::size_t n = p.readCount<std::uint8_t>(kOfferBytes);
    // By kind; a kind listed twice keeps its later entry.
    std::map<int, std::pair<int, int>> listed;
    for (std::size_t i = 0; i < n; ++i) {
        const int kind = p.readByte();
        const int stage = p.readByte();
        const int seconds = p.readInt();
        listed[kind] = {stage, seconds};
    }
    for (auto& r : rows_) {
        auto it = listed.find(r.jinJieType);
        auto* v = openView();
        if (it != listed.end()) {
            const auto [stage, seconds] = it->second;
            if (!r.btn->held()) {
                const int kind = r.jinJieType;
                // Captures the kind by value, so the click does not depend on the loop's row
                // reference.
                r.btn->ensure([kind] { openWindow(kind); });
            }
            r.remainTime = seconds;
            if (v && v->getCurJinJieType() == r.jinJieType) v->flushRemainTime(seconds);
            // A stage the table lacks cannot tell that its offer just began.
            const auto* s = getConfByTypeAndStage(r.jinJieType, stage);
            // With a keepTime of 3600, 3600 seconds left means just begun and 3599 does not.
            const bool justBegun = s && s->keepTime && *s->keepTime == seconds;
            // Once a beginning: the answer to the window's own request can
            // come within the same second, after the player closed it.
            if (justBegun && !r.beginningOffered) {
                r.beginningOffered = true;
                // A window that opens by itself: in turn with the others.
                const int kind = r.jinJieType;
                SelfOpenQueue::offer(winnames::JinJieBaseWin, [kind] {
                    openWindow(kind);
                    return UIManager::instance().find_window(winnames::JinJieBaseWin) != nullptr;
                });
            }
            // Rearms the row for its next offer. With a keepTime of 3600, replies of 3600, 3600,
            // 3590 and 3600 offer the window at the first and the fourth.
            if (!justBegun) r.beginningOffered = false;
        } else {
            r.remainTime = 0;
            r.beginningOffered = false;
            r.btn->remove();
            if (v && v->getCurJinJieType() == r.jinJieType) UIManager::instance().hide_window(winnames::JinJieBaseWin);
        }
    }
    if (!timeObject_) timeObject_ = Timer::create();
    // Starts the one-second steps anew with each list; the tick(0) after it fills the labels at
    // once, and stops the timer again if no row has time left.
    timeObject_->start(1.0f, [this](float dt) { tick(dt); });
    tick(0);
}

void JinJieTeHuiModel::tick(double dt) {
    bool anyLeft = false;
    for (auto& r : rows_) {
        if (!r.remainTime) continue;
        *r.remainTime -= dt;
        if (auto label = r.btn->timeLabel()) label->setString(Utils::second_to_24time_str2(*r.remainTime));
        if (*r.remainTime <= 0) {
            r.btn->remove();
            // Clamped to 0 so that ended rows, which are still visited while others run, do not
            // drift below zero: 0 becomes -1 on a tick and returns to 0 here.
            r.remainTime = 0;
        } else {
            anyLeft = true;
        }
    }
    if (!anyLeft && timeObject_) timeObject_->stop();
}

void JinJieTeHuiModel::receiveAwards(native::NetPacket& p) {
    const int kind = p.readByte();
    const int stage = p.readByte();
    const auto awards = Utils::readAward(p);
    // A late answer is dropped: if the player has moved from kind 2 to kind 5, the awards of kind
    // 2 must not replace the new page.
    if (auto* v = openView(); v && v->getCurJinJieType() == kind) v->showAwards(kind, stage, awards);
}
