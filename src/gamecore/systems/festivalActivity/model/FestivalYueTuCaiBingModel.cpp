/*
 * Ties the collection event's time record to a row of its config table and uses that row for the
 * reminder, the server's start notice and the trip. The record with id `kSetting` gives a `conf`
 * number, and `entry` turns it into a row. The reminder and the notice share one `setup`, so both
 * show the same question and lead to `GoToTarget`.
 */
#include "gamecore/systems/festivalActivity/model/FestivalYueTuCaiBingModel.h"

#include <map>

#include "config/TableFile.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/festivalActivity/view/FestivalBossPages.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "outside/yunyingtimemodel.h"

namespace {

// Read once on first use and kept until the program ends, so pointers from `entry` stay valid.
// Without a readable file the table is empty and each lookup gives null.
const std::map<int, YueTuEntry>& table() {
    static const std::map<int, YueTuEntry> t = [] {
        std::map<int, YueTuEntry> t;
        const auto json = tablefile::readObject(FestivalYueTuCaiBingModel::kFile, "FestivalYueTuCaiBingModel:");
        if (!json) return t;
        for (const auto& [key, row] : json->items()) {
            const auto id = tablefile::parseKey(key);
            // A bad key or row drops only that entry; the rest still load.
            if (!id || !row.is_object()) continue;
            YueTuEntry e;
            e.startTime = tablefile::text(row, "startTime").value_or("");
            e.endTime = tablefile::text(row, "endTime").value_or("");
            e.awards = tablefile::awards(row, "awards");
            // Both coordinates must be integers, or neither is taken and the tile stays (0, 0).
            if (const auto c = row.find("center"); c != row.end() && c->is_array() && c->size() >= 2 &&
                                                   (*c)[0].is_number_integer() && (*c)[1].is_number_integer()) {
                e.tileX = (*c)[0].get<int>();
                e.tileY = (*c)[1].get<int>();
            }
            e.sceneId = tablefile::int32(row, "sceneId").value_or(0);
            if (const auto m = row.find("monster"); m != row.end() && m->is_array() && !m->empty() && (*m)[0].is_object()) {
                e.monId = tablefile::int32((*m)[0], "monId").value_or(0);
            }
            // `emplace` keeps the entry already there if two keys parse to the same id.
            t.emplace(*id, std::move(e));
        }
        return t;
    }();
    return t;
}

}  // namespace

const YueTuEntry* FestivalYueTuCaiBingModel::entry(int conf) {
    const auto it = table().find(conf);
    return it == table().end() ? nullptr : &it->second;
}

std::string FestivalYueTuCaiBingModel::startTimeOfRecord() {
    const auto* record = yunyingtimemodel::instance().getYunyingById(kSetting);
    const auto* e = entry(record ? record->conf : 1);
    // An empty string means the chosen row is not in the table.
    return e ? e->startTime : std::string();
}

DailyStartReminder::Setup FestivalYueTuCaiBingModel::setup() const {
    // The day's start is that of the row the record names when the check
    // runs: the record may come after the reminder started.
    return {kSetting, startTimeOfRecord(), [] { return startTimeOfRecord(); },
            "七夕采集活动即将开始！是否先传送到主城活动地点？", "七夕活动", [] { instance().GoToTarget(); }};
}

void FestivalYueTuCaiBingModel::InitProtocol() {
    PacketDispatcher::register_protocol_callback(151, 92, [](const ProtocolArgs&) {
        // The setup is built when the notice arrives, so it uses the record of that moment.
        DailyStartReminder::ask(instance().setup());
    });
    FestivalYueTuCaiBingLayer::registerPage();
}

void FestivalYueTuCaiBingModel::Init() {
    // Stopped first, so that a repeated `Init` starts over with a fresh setup.
    reminder_.stop();
    reminder_.start(setup());
}

void FestivalYueTuCaiBingModel::GoToTarget() {
    const auto* record = yunyingtimemodel::instance().getYunyingById(kSetting);
    // No fall back to row 1 here, unlike the start time: without the record there is no trip.
    if (!record) return;
    const auto* e = entry(record->conf);
    if (!e) return;
    TaskModel::instance().gotoKillTarget({e->sceneId, e->tileX, e->tileY, e->monId});
}
