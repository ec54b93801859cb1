/*
 * Combines the configured tasks, rule and awards with the player's progress from reply 151, 240.
 * The active event record picks the table row, while the reply is kept in `result_` and replaced
 * whole. Until the first reply the totals come from the table with nothing done; afterwards they
 * come from the reply alone. Each reply is stored first and then announced to the windows, which
 * read it back through the getters.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/festivalActivity/model/FestivalHeadIconExchangeModel.h"

#include <algorithm>
#include <map>

#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "config/TableFile.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/festivalActivity/model/FestivalActivityModel.h"
#include "gamecore/systems/festivalActivity/view/EventContainerWin.h"
#include "gamecore/systems/festivalActivity/view/EventPageHost.h"
#include "gamecore/systems/festivalActivity/view/FestivalBossPages.h"
#include "outside/yunyingtimemodel.h"

namespace {

// The smallest records of the reply.
constexpr std::size_t kProgressBytes = 4 + 1 + 1;
// Bind, count, id and type, in the order the handler reads them. The sum has to change together
// with those reads.
constexpr std::size_t kAwardBytes = 1 + 4 + 4 + 1;

struct Entry {
    std::vector<HeadIconTask> tasks;
    std::string rule;
    std::vector<AwardRecord> awards;
};

// Built once, on first use. Missing fields become 0, empty text or an empty list, so a partly
// filled row can still be used.
const std::map<int, Entry>& table() {
    static const std::map<int, Entry> t = [] {
        std::map<int, Entry> t;
        const auto json = tablefile::readObject(FestivalHeadIconExchangeModel::kFile, "FestivalHeadIconExchangeModel:");
        if (!json) return t;
        for (const auto& [key, row] : json->items()) {
            const auto id = tablefile::parseKey(key);
            if (!id || !row.is_object()) continue;
            Entry e;
            if (const auto c = row.find("conf"); c != row.end() && c->is_array()) {
                for (const auto& task : *c) {
                    if (!task.is_object()) continue;
                    e.tasks.push_back({tablefile::int32(task, "eventId").value_or(0),
                                       tablefile::int32(task, "times").value_or(0),
                                       tablefile::text(task, "showName").value_or(""),
                                       tablefile::text(task, "showText").value_or("")});
                }
            }
            e.rule = tablefile::text(row, "showRule").value_or("");
            e.awards = tablefile::awards(row, "awards");
            // `emplace` keeps the first row if two keys parse to the same id.
            t.emplace(*id, std::move(e));
        }
        return t;
    }();
    return t;
}

const Entry* current() {
    const auto* record = yunyingtimemodel::instance().getYunyingById(FestivalHeadIconExchangeModel::kSetting);
    // The row is chosen anew on every call, so a changed event record takes effect at once.
    // Without a record row 1 is used; a row missing from the table gives null, which the getters
    // turn into empty results.
    const auto it = table().find(record ? record->conf : 1);
    return it == table().end() ? nullptr : &it->second;
}

}  // namespace

void FestivalHeadIconExchangeModel::initProtocol() {
    PacketDispatcher::register_protocol_callback(151, 240, [](const ProtocolArgs& a) {
        auto& in = a.pack();
        HeadIconResult r;
        const auto n = in.readCount<std::uint8_t>(kProgressBytes);
        for (std::size_t i = 0; i < n; ++i) {
            HeadIconProgress p;
            // Not in the packet: the position counted from 1, so the first record gets index 1.
            p.index = static_cast<int>(i) + 1;
            p.eventId = in.readInt();
            p.currentProgress = in.readByte();
            p.allProgress = in.readByte();
            r.progressList.push_back(p);
        }
        // The flag lies between the two lists and has to be read before the award count.
        r.getFlag = in.readByte();
        const auto k = in.readCount<std::uint8_t>(kAwardBytes);
        for (std::size_t i = 0; i < k; ++i) {
            AwardRecord award;
            award.bind = in.readByte();
            award.count = in.readInt();
            award.id = in.readInt();
            award.type = in.readByte();
            r.rewardList.push_back(award);
        }
        instance().onResult(std::move(r));
    });
    FestivalHeadIconExchangeLayer::registerPage();
}

void FestivalHeadIconExchangeModel::reqToHeadIconExchangeViewData() const { PacketDispatcher::send_protocol(151, 240); }
// Only asks: `claimed()` changes when a later 240 reply brings a new flag.
void FestivalHeadIconExchangeModel::reqToGetHeadIconExchangeReward() const {
    PacketDispatcher::send_protocol(151, 241);
}

std::vector<HeadIconTask> FestivalHeadIconExchangeModel::getProgressListCfg() const {
    const auto* e = current();
    return e ? e->tasks : std::vector<HeadIconTask>{};
}

// Only the first configured award is offered, even if the row lists more.
std::optional<AwardRecord> FestivalHeadIconExchangeModel::getRewardListCfg() const {
    const auto* e = current();
    if (!e || e->awards.empty()) return std::nullopt;
    return e->awards.front();
}

std::string FestivalHeadIconExchangeModel::getRule() const {
    const auto* e = current();
    return e ? e->rule : std::string();
}

// The pointer leads into `result_` and is invalid after the next `onResult`. Null means either no
// reply yet or no such event in it.
const HeadIconProgress* FestivalHeadIconExchangeModel::getProgressTimesByIndex(std::int32_t eventId) const {
    if (!result_) return nullptr;
    const auto& list = result_->progressList;
    const auto it = std::find_if(list.begin(), list.end(), [eventId](const auto& p) { return p.eventId == eventId; });
    return it == list.end() ? nullptr : &*it;
}

std::pair<int, int> FestivalHeadIconExchangeModel::getAllProgress() const {
    int done = 0, needed = 0;
    // Before the first reply the needed total comes from the table: tasks of 3 and 5 times give
    // {0, 8}. Once the reply shows 1 of 3 and 5 of 5, the loop below gives {6, 8}.
    if (!result_) {
        for (const auto& t : getProgressListCfg()) needed += t.times;
        return {0, needed};
    }
    for (const auto& p : result_->progressList) {
        done += p.currentProgress;
        needed += p.allProgress;
    }
    return {done, needed};
}

int FestivalHeadIconExchangeModel::percent() const {
    const auto [done, needed] = getAllProgress();
    // Guards the division when there are no tasks, or none with a positive need.
    if (needed <= 0) return 0;
    // Multiplied before dividing, as integer division would otherwise drop the fraction: 6 of 8
    // gives 600 / 8 = 75, whereas 6 / 8 is already 0.
    return done * 100 / needed;
}

void FestivalHeadIconExchangeModel::onResult(HeadIconResult result) {
    result_ = std::move(result);
    updateHeadIconExchangeView();
}

// The page can be shown in two windows, and both are tried: the festival window is updated as a
// whole container, while in the wonderful window only the head-icon page is refreshed.
void FestivalHeadIconExchangeModel::updateHeadIconExchangeView() const {
    if (auto* host = eventPageHost(FestivalActivityModel::kWindowName)) {
        if (auto* win = dynamic_cast<EventContainerWin*>(host)) win->update();
    }
    if (auto* page = currentPageOf<HeadIconPageView>({winnames::wonderfulActivity})) page->refresh();
}
