/*
 * Takes the hero into a story dungeon and brings him back, holding just the current dungeon, its
 * boss and a pending end time. onRequest checks the table row, scene, quest and entry tile before
 * it changes anything. killed then sets the end time when the boss falls, and tick, which has to
 * be called regularly, makes the way back once that time is reached. Leaving early and being
 * beaten share backToVillage.
 */
#include "tools/devserver/DevStoryDungeon.h"

#include <fmt/format.h>

#include "native/net/NetPacket.h"
#include "tools/devserver/DevScenes.h"
#include "tools/devserver/DevTables.h"

namespace devserver {

namespace {

struct DungeonRow {
    int sceneId = 0;
    int entryX = 0;
    int entryY = 0;
    std::int32_t boss = 0;  // the last wave's monster
};

// Reads the table file at each call. A missing table, row or valid EnterPos pair gives nothing,
// whereas a missing boss is accepted and leaves boss at 0.
std::optional<DungeonRow> rowOf(int fbid) {
    const auto table = readTable(kStoryDungeonTableFile);
    if (!table.is_object()) return std::nullopt;
    const auto row = table.find(std::to_string(fbid));
    if (row == table.end() || !row->is_object()) return std::nullopt;
    const auto enter = row->find("EnterPos");
    if (enter == row->end() || !enter->is_array() || enter->size() != 2 || !(*enter)[0].is_number_integer() ||
        !(*enter)[1].is_number_integer()) {
        return std::nullopt;
    }
    std::int32_t boss = 0;
    if (const auto monsters = row->find("MonIds"); monsters != row->end() && monsters->is_array() && !monsters->empty() &&
                                                   monsters->back().is_number_integer()) {
        boss = monsters->back().get<std::int32_t>();
    }
    return DungeonRow{row->value("sceneid", 0), (*enter)[0].get<int>(), (*enter)[1].get<int>(), boss};
}

// The accepted quest that plays in the dungeon, if any.
std::optional<int> questOf(const DevQuests& book, int fbid) {
    for (const auto& [id, values] : book.accepted()) {
        const QuestRow* row = questRow(id);
        if (row && row->fbid == fbid) return id;
    }
    return std::nullopt;
}

}  // namespace

std::optional<DevStoryDungeon::Answer> DevStoryDungeon::onRequest(const native::Frame& request, const DevQuests& book,
                                                                  DevCreatures& creatures) {
    if (request.systemId == 179 && request.subId == 28) {
        auto in = native::NetPacket::incoming(request.series, request.systemId, request.subId, request.body);
        const int fbid = in.readWord();
        // An empty inside_ never equals fbid. A request for another dungeon passes on to the
        // checks below.
        if (inside_ == fbid) {
            return Answer{{}, fmt::format("story dungeon {}: the hero is inside already", fbid), std::nullopt};
        }
        const auto row = rowOf(fbid);
        // A missing row also gives a null scene, so the one test below covers both, and row may be
        // dereferenced after it.
        const WorldScene* scene = row ? worldScene(row->sceneId) : nullptr;
        if (!scene) return Answer{{}, fmt::format("story dungeon {}: not in this world", fbid), std::nullopt};
        const auto quest = questOf(book, fbid);
        if (!quest) return Answer{{}, fmt::format("story dungeon {}: no accepted quest plays in it", fbid), std::nullopt};
        if (book.finished(*quest)) {
            return Answer{{}, fmt::format("story dungeon {}: quest {} is done already", fbid, *quest), std::nullopt};
        }
        if (!scene->walkable(row->entryX, row->entryY)) {
            return Answer{{}, fmt::format("story dungeon {}: its entry tile is not walkable", fbid), std::nullopt};
        }
        creatures.resetCave();
        inside_ = fbid;
        boss_ = row->boss;
        // Entering straight from another dungeon does not go through left(), so an end time still
        // pending there would otherwise send the hero out of this one.
        endsAtMs_.reset();
        const MapPoint at = tileCentre(row->entryX, row->entryY);
        return Answer{{sceneEntry(at, row->sceneId, fbid)},
                      fmt::format("story dungeon {}: the hero enters scene {} for quest {}", fbid, row->sceneId, *quest), at};
    }
    const bool leave = (request.systemId == 179 && request.subId == 29) || (request.systemId == 26 && request.subId == 33);
    if (!leave || !inside_) return std::nullopt;
    return backToVillage(*inside_, "left");
}

// fbid is passed by value because left() empties inside_ before the log is written. Clearing both
// fields also keeps tick from answering twice.
DevStoryDungeon::Answer DevStoryDungeon::backToVillage(int fbid, const char* why) {
    left();
    const MapPoint at{kSpawnX, kSpawnY};
    return Answer{{sceneEntry(at)}, fmt::format("story dungeon {} {}: back to the village", fbid, why), at};
}

// Only the first fall sets the time: a boss killed at 10000 ends the dungeon at 13000, even if the
// same id dies again at 11000. inside_ is tested because boss_ keeps its old value after the hero
// has left.
void DevStoryDungeon::killed(std::int32_t monsterId, std::int64_t nowMs) {
    if (inside_ && monsterId == boss_ && !endsAtMs_) endsAtMs_ = nowMs + kEndDelayMs;
}

std::optional<DevStoryDungeon::Answer> DevStoryDungeon::tick(std::int64_t nowMs) {
    if (!inside_ || !endsAtMs_ || nowMs < *endsAtMs_) return std::nullopt;
    return backToVillage(*inside_, "beaten");
}

}  // namespace devserver
