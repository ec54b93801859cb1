/*
 * Turns client quest messages and world events into changes to one role's book and the frames that
 * report them. Kills, gathers, dungeon entries and bowl draws go through progressAll() to
 * progress(), which clamps each value to its target's count; a hand-in then needs finished() to
 * agree, erases the accepted entry and moves the main line or the ring on. Quest rows come from
 * JSON pages that questRow() caches for the whole process, shared by all books. A ring's hand-in
 * leaves its awards in ringAwards_ for the caller to fetch, while handIn() returns them with its
 * answer.
 */
#include "tools/devserver/DevQuests.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <memory>
#include <mutex>

#include "native/net/NetPacket.h"
#include "tools/devserver/DevFeatures.h"
#include "tools/devserver/DevTables.h"

namespace devserver {

namespace {

// Entity types of the monster table: a monster, a collectable.
constexpr int kEntityMonster = 1;
constexpr int kEntityCollectable = 12;
// Page size of the quest files by integer division: quest 499 is looked up in Quest0.json, quest
// 500 in Quest1.json.
constexpr int kQuestsPerPage = 500;
// The daily rings' feature in the client's feature table.
constexpr int kDailyRingsFeature = 172;

// The weekly rings' feature.
constexpr int kWeeklyRingsFeature = 198;
// The sect's feature: its level opens the sect quest.
constexpr int kSectFeature = 1;

// The level the feature table opens a feature at; none when the table holds
// no level for it (its rings then never start by themselves).
std::optional<int> featureLevel(int sysId) {
    // The table may be an array or an object, since iterating an object visits its values. A row
    // without an integer sysId and OpenLevel is passed over, and the first row that matches
    // decides.
    const nlohmann::json table = readTable(kFeatureTableFile);
    if (!table.is_array() && !table.is_object()) return std::nullopt;
    for (const auto& row : table) {
        if (!row.is_object()) continue;
        const auto id = row.find("sysId");
        const auto open = row.find("OpenLevel");
        if (id == row.end() || open == row.end() || !id->is_number_integer() || !open->is_number_integer()) continue;
        if (id->get<int>() == sysId) return open->get<int>();
    }
    return std::nullopt;
}

// The static keeps the first result for the life of the process, an empty one included, so a
// changed feature table shows only after a restart. The weekly and sect levels below work the same
// way.
std::optional<int> dailyRingsLevel() {
    static const std::optional<int> level = featureLevel(kDailyRingsFeature);
    return level;
}

std::optional<int> weeklyRingsLevel() {
    static const std::optional<int> level = featureLevel(kWeeklyRingsFeature);
    return level;
}

std::optional<int> sectLevel() {
    static const std::optional<int> level = featureLevel(kSectFeature);
    return level;
}

// The number of weekly rings: the weekly ring table's maxLoopId (none without one).
int weeklyRings() {
    // Read once and kept. A missing, non-integer or negative maxLoopId gives 0, which switches the
    // weekly rings off: levelReached() then offers no weekly quest and weeklyHandIn() refuses
    // every hand-in, because ring 1 is already past 0.
    static const int rings = [] {
        const nlohmann::json table = readTable(kWeeklyRingTableFile);
        const auto max = table.is_object() ? table.find("maxLoopId") : table.end();
        return max != table.end() && max->is_number_integer() ? std::max(0, max->get<int>()) : 0;
    }();
    return rings;
}

// The extra awards a ring table gives for that ring (nothing for a ring it has no row for).
std::vector<QuestAward> ringAwards(const char* file, int ring) {
    // Reads the table at each call, without a cache. The rings are keyed by decimal text, so ring
    // 3 is found at loopExtraAwards["3"].extraAwards; a missing step on that path gives an empty
    // list rather than an error.
    std::vector<QuestAward> out;
    const nlohmann::json table = readTable(file);
    const auto rings = table.is_object() ? table.find("loopExtraAwards") : table.end();
    if (rings == table.end() || !rings->is_object()) return out;
    const auto row = rings->find(std::to_string(ring));
    if (row == rings->end() || !row->is_object()) return out;
    const auto awards = row->find("extraAwards");
    if (awards == row->end() || !awards->is_array()) return out;
    for (const auto& a : *awards) {
        if (!a.is_object()) continue;
        // A field that is absent or not an integer counts as 0, so an incomplete award still
        // yields an entry.
        const auto number = [&](const char* key) -> std::int64_t {
            const auto it = a.find(key);
            return it != a.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
        };
        out.push_back(QuestAward{static_cast<int>(number("type")), static_cast<std::int32_t>(number("id")), number("count")});
    }
    return out;
}

native::Frame frame(std::uint8_t sys, std::uint8_t sub, const native::NetPacket& out) {
    return native::Frame{0, sys, sub, out.data()};
}

// The entity type the monster table gives an id (its page: id / 100), 0 when none.
int entityType(std::int32_t id) {
    // This cache has no lock of its own. It is reached through readRow() from questRow(), which
    // holds its mutex the whole time; a call from elsewhere would need the same protection. Id
    // 10011 falls on page 100, hence MonsterConf100.json. A page that isn't an object is cached
    // too and gives 0 for its ids.
    static std::map<int, nlohmann::json> pages;
    const int page = id / 100;
    auto it = pages.find(page);
    if (it == pages.end()) {
        it = pages.emplace(page, readTable(fmt::format("res/data/config/monster/MonsterConf{}.json", page))).first;
    }
    if (!it->second.is_object()) return 0;
    const auto row = it->second.find(std::to_string(id));
    if (row == it->second.end() || !row->is_object()) return 0;
    return row->value("entityType", 0);
}

// Lenient read for table fields: an absent or non-numeric value gives 0, and a fractional one is
// cut to its whole part.
std::int64_t number(const nlohmann::json& j, const char* key) {
    const auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<std::int64_t>() : 0;
}

// Builds a row from whatever the JSON offers: a missing section leaves the defaults of QuestRow in
// place, so a sparse row still loads.
QuestRow readRow(int id, const nlohmann::json& r) {
    QuestRow row;
    row.id = id;
    row.type = static_cast<int>(number(r, "type"));
    row.name = r.value("name", std::string());
    if (const auto conds = r.find("conds"); conds != r.end() && conds->is_array()) {
        for (const auto& c : *conds) {
            // Condition type 0 carries the level. If a row has several, the last one wins; with
            // none, the level stays 1.
            if (c.is_object() && number(c, "type") == 0) row.level = static_cast<int>(number(c, "count"));
        }
    }
    if (const auto targets = r.find("target"); targets != r.end() && targets->is_array()) {
        for (const auto& t : *targets) {
            if (!t.is_object()) continue;
            QuestTarget target;
            target.id = static_cast<std::int32_t>(number(t, "id"));
            target.count = static_cast<std::int32_t>(number(t, "count"));
            target.sceneId = static_cast<int>(number(t, "sceneid"));
            // A target without a type reads as 0 and so is sorted by the monster table. A type not
            // listed here stays Kind::Other, which no world event asks for; such a target moves
            // only through the GM commands.
            switch (number(t, "type")) {
                case 0: {
                    const int entity = entityType(target.id);
                    target.kind = entity == kEntityCollectable ? QuestTarget::Kind::Collect
                                  : entity == kEntityMonster   ? QuestTarget::Kind::Kill
                                                               : QuestTarget::Kind::Other;
                    break;
                }
                case 6:
                    target.kind = QuestTarget::Kind::Talk;
                    break;
                case 7:
                    target.kind = QuestTarget::Kind::EnterDungeon;
                    break;
                case 9:
                    target.kind = QuestTarget::Kind::TreasureBowl;
                    break;
                default:
                    break;
            }
            // Kind::Other targets are kept as well, because a target's position is its index in
            // the accepted progress values and in the (6, 8) frame. Dropping one would shift all
            // those after it.
            row.targets.push_back(target);
        }
    }
    if (const auto prom = r.find("prom"); prom != r.end() && prom->is_object()) {
        row.giver = static_cast<std::int32_t>(number(*prom, "npcId"));
        row.giverScene = static_cast<int>(number(*prom, "sceneId"));
    }
    if (const auto comp = r.find("comp"); comp != r.end() && comp->is_object()) {
        row.taker = static_cast<std::int32_t>(number(*comp, "npcId"));
        row.takerScene = static_cast<int>(number(*comp, "sceneId"));
    }
    row.fbid = static_cast<int>(number(r, "fbid"));
    if (const auto awards = r.find("awards"); awards != r.end() && awards->is_array()) {
        for (const auto& a : *awards) {
            if (a.is_object()) {
                row.awards.push_back(QuestAward{static_cast<int>(number(a, "type")),
                                                static_cast<std::int32_t>(number(a, "id")), number(a, "count")});
            }
        }
    }
    return row;
}

// (6, 10): the sect quest on offer, 0 for none.
native::Frame sectOffer(int taskId) {
    native::NetPacket out;
    out.writeWord(static_cast<std::uint16_t>(taskId));
    return frame(6, 10, out);
}

}  // namespace

// Loads a page on first use and hands out a pointer into the cache. The pointer stays valid after
// the lock is released, since map nodes don't move and rows are neither changed nor erased once
// stored. The mutex also covers the monster pages that readRow() loads on the way.
const QuestRow* questRow(int taskId) {
    static std::mutex mutex;
    static std::map<int, std::map<int, QuestRow>> pages;
    if (taskId <= 0) return nullptr;
    std::lock_guard lock(mutex);
    const int page = taskId / kQuestsPerPage;
    auto it = pages.find(page);
    if (it == pages.end()) {
        std::map<int, QuestRow> rows;
        const auto table = readTable(fmt::format("res/data/config/quest/Quest{}.json", page));
        if (table.is_object()) {
            for (const auto& [key, r] : table.items()) {
                if (!r.is_object()) continue;
                const int id = static_cast<int>(number(r, "id"));
                // A row counts only when its key and its id agree: key "7" with id 8 is skipped,
                // and so is key "007" with id 7.
                if (id > 0 && std::to_string(id) == key) rows.emplace(id, readRow(id, r));
            }
        }
        // Stored even when no row was read, so a page without usable rows isn't read again at each
        // lookup.
        it = pages.emplace(page, std::move(rows)).first;
    }
    const auto row = it->second.find(taskId);
    return row == it->second.end() ? nullptr : &row->second;
}

// The first main quest goes on offer without a level check. The answer of levelReached() is
// dropped here, frames included; what it changed reaches the client later through lists().
DevQuests::DevQuests(int level) {
    canTake_.push_back(kMainLine.front());
    levelReached(level);
}

// Dispatches by system and sub id. An empty optional means the message isn't a quest request,
// while a refused request still returns an Answer with no frames and a log line, so the caller can
// tell the two apart.
std::optional<DevQuests::Answer> DevQuests::onRequest(const native::Frame& request) {
    auto in = native::NetPacket::incoming(request.series, request.systemId, request.subId, request.body);
    if (request.systemId == 6 && request.subId == 1) {
        Answer answer{lists(), fmt::format("quest lists: {} accepted, {} on offer{}", accepted_.size(), canTake_.size(),
                                           waiting_ ? fmt::format(", {} waiting", *waiting_) : std::string())};
        if (weeklyUnderWay()) {
            answer.frames.push_back(weeklyRecord());
            answer.log += fmt::format("; weekly ring {}", weeklyRing_);
        }
        // The client forgets the offered sect quest when it leaves the game.
        if (sectOffered_) {
            answer.frames.push_back(sectOffer(kQuestSect));
            answer.log += fmt::format("; sect quest {} on offer", kQuestSect);
        }
        return answer;
    }
    if (request.systemId == 6 && request.subId == 2) {
        // The branch quest window's hand-in.
        const int taskId = in.readWord();
        const QuestRow* row = questRow(taskId);
        // Only type 1 rows pass, so a main, sect or ring quest can't be handed in through this
        // window. Level 0 is harmless for a quest outside kMainLine: handIn() uses the level just
        // to place the next main quest.
        if (row && row->type == 1) {
            if (auto done = handIn(taskId, 0)) return std::move(done->answer);
        }
        return Answer{{}, fmt::format("branch quest {} hand-in refused: not accepted or not done", taskId)};
    }
    if (request.systemId == 146 && request.subId == 1) {
        return Answer{{dailyRecord()}, fmt::format("daily ring record: ring {}", dailyRing_)};
    }
    if (request.systemId == 146 && request.subId == 6) return dailyHandIn(in.readWord());
    if (request.systemId == 146 && request.subId == 9) return weeklyHandIn(in.readInt());
    if (request.systemId == 26 && request.subId == 24) {
        const std::int64_t handle = in.readInt64();
        if (handle == 0) return Answer{{}, "collect stopped"};
        return collect(handle, kCollectableId);
    }
    return std::nullopt;
}

DevQuests::Answer DevQuests::collect(std::int64_t handle, std::int32_t collectableId) {
    Answer answer;
    // Both states go out in one answer, started before finished, and the progress frames follow
    // them. Nothing waits here: kCollectTime is merely a value sent to the client.
    for (int state : {1, 2}) {
        native::NetPacket out;
        out.writeUint64(0);
        out.writeWord(0);
        out.writeWord(0);
        out.writeInt(state);
        out.writeInt(kCollectTime);
        out.writeWord(static_cast<std::uint16_t>(collectableId));
        answer.frames.push_back(frame(26, 24, out));
    }
    answer.log = fmt::format("collected {} from {}", collectableId, handle);
    if (auto p = progressAll(QuestTarget::Kind::Collect, collectableId)) {
        answer.frames.insert(answer.frames.end(), p->frames.begin(), p->frames.end());
        answer.log += "; " + p->log;
    }
    return answer;
}

std::optional<DevQuests::Answer> DevQuests::accept(int taskId) {
    auto it = std::find(canTake_.begin(), canTake_.end(), taskId);
    // The sect quest's offer lives in sectOffered_ and not in canTake_, so it is checked apart.
    // Taking a quest uses up its offer either way, and a second accept gets nothing.
    const bool sect = taskId == kQuestSect && sectOffered_;
    if (sect) {
        sectOffered_ = false;
    } else if (it != canTake_.end()) {
        canTake_.erase(it);
    } else {
        return std::nullopt;
    }
    const QuestRow* row = questRow(taskId);
    // One zero per target, and at least one value: three targets give {0, 0, 0}, while no targets
    // or no row give {0}.
    accepted_[taskId] = std::vector<std::int32_t>(row ? std::max<std::size_t>(row->targets.size(), 1) : 1, 0);
    native::NetPacket out;
    out.writeWord(static_cast<std::uint16_t>(taskId));
    Answer answer{{frame(6, 2, out)}, fmt::format("quest {} taken", taskId)};
    // Applies to the first weekly ring, which is taken by hand from an offer. Later rings go
    // through takeRingQuest(), where weeklyHandIn() adds the record itself.
    if (taskId == weeklyQuest_ && row && row->type == kQuestTypeWeekly) {
        answer.frames.push_back(weeklyRecord());
        answer.log += fmt::format(": weekly ring {} of {}", weeklyRing_, weeklyRings());
    }
    return answer;
}

// True when each target's value has reached its count: counts {2, 1} with values {2, 0} are not
// finished. A quest without a row is never finished, fewer values than targets count as not
// reached, and a row with no targets is finished as soon as it is accepted.
bool DevQuests::finished(int taskId) const {
    const auto it = accepted_.find(taskId);
    if (it == accepted_.end()) return false;
    const QuestRow* row = questRow(taskId);
    if (!row) return false;
    for (std::size_t i = 0; i < row->targets.size(); ++i) {
        if (i >= it->second.size() || it->second[i] < row->targets[i].count) return false;
    }
    return true;
}

// The value is the new total, not a step. Callers pass either the present value plus one or the
// full count, which keeps progress from going down.
std::optional<DevQuests::Answer> DevQuests::progress(int taskId, std::size_t index, std::int32_t value) {
    auto it = accepted_.find(taskId);
    const QuestRow* row = questRow(taskId);
    if (it == accepted_.end() || !row || index >= row->targets.size()) return std::nullopt;
    // A restored book may hold fewer values than the row has targets, so the list grows before it
    // is indexed.
    if (it->second.size() <= index) it->second.resize(index + 1, 0);
    const std::int32_t count = row->targets[index].count;
    // A target already at its count reports nothing, so extra kills send no frames. With count 5
    // and 4 stored, a value of 5 is stored and sent; the next call with 6 stops here. A count of 0
    // stops here from the start.
    if (it->second[index] >= count) return std::nullopt;
    it->second[index] = std::min(value, count);
    native::NetPacket out;
    out.writeWord(static_cast<std::uint16_t>(taskId));
    out.writeByte(static_cast<std::uint8_t>(index));
    out.writeInt(it->second[index]);
    return Answer{{frame(6, 8, out)}, fmt::format("quest {}: {}/{}", taskId, it->second[index], count)};
}

std::optional<DevQuests::Answer> DevQuests::kill(std::int32_t monsterId) {
    return progressAll(QuestTarget::Kind::Kill, monsterId);
}

std::optional<DevQuests::Answer> DevQuests::progressAll(QuestTarget::Kind kind, std::int32_t id) {
    std::optional<Answer> out;
    // Walks a copy, so progress() can write to accepted_ while the values read here stay those
    // from before the event. With count 3 and value 1, one kill passes 2 and logs 2/3. Two targets
    // of one quest that both match each gain one.
    for (const auto& [taskId, values] : std::map(accepted_)) {
        const QuestRow* row = questRow(taskId);
        if (!row) continue;
        for (std::size_t i = 0; i < row->targets.size(); ++i) {
            const QuestTarget& t = row->targets[i];
            if (t.kind != kind || t.id != id) continue;
            auto p = progress(taskId, i, (i < values.size() ? values[i] : 0) + 1);
            if (!p) continue;
            // One event gives one answer: the first progress becomes the result and later ones add
            // their frames and log to it. If nothing counted the event, the result stays empty.
            if (!out) {
                out = std::move(p);
                continue;
            }
            out->frames.insert(out->frames.end(), p->frames.begin(), p->frames.end());
            out->log += "; " + p->log;
        }
    }
    return out;
}

std::optional<DevQuests::Answer> DevQuests::talked(int taskId, std::int32_t npcId) {
    const QuestRow* row = questRow(taskId);
    if (!row || !isAccepted(taskId)) return std::nullopt;
    std::optional<Answer> out;
    for (std::size_t i = 0; i < row->targets.size(); ++i) {
        const QuestTarget& t = row->targets[i];
        if (t.kind != QuestTarget::Kind::Talk || t.id != npcId) continue;
        // Passing the full count finishes the target in one talk, however large the count is.
        auto p = progress(taskId, i, t.count);
        if (!p) continue;
        if (!out) {
            out = std::move(p);
        } else {
            out->frames.insert(out->frames.end(), p->frames.begin(), p->frames.end());
        }
    }
    return out;
}

// The accepted list is the number of quests, then for each its id, its number of values and the
// values: quest 1 with {2} is written as words 1, 1, 1 and the int 2. Accepted quests go out by
// ascending id, offers in the order of canTake_. The waiting frame is a lone 0 byte when nothing
// waits.
std::vector<native::Frame> DevQuests::lists() const {
    native::NetPacket list;
    list.writeWord(static_cast<std::uint16_t>(accepted_.size()));
    for (const auto& [id, values] : accepted_) {
        list.writeWord(static_cast<std::uint16_t>(id));
        list.writeWord(static_cast<std::uint16_t>(values.size()));
        for (const std::int32_t v : values) list.writeInt(v);
    }
    native::NetPacket offer;
    offer.writeWord(static_cast<std::uint16_t>(canTake_.size()));
    for (int id : canTake_) offer.writeWord(static_cast<std::uint16_t>(id));
    native::NetPacket waiting;
    waiting.writeByte(waiting_ ? 1 : 0);
    if (waiting_) waiting.writeWord(static_cast<std::uint16_t>(*waiting_));
    return {frame(6, 1, list), frame(6, 5, offer), frame(6, 13, waiting)};
}

native::Frame DevQuests::dailyRecord() const {
    native::NetPacket out;
    out.writeInt(kDailyRings);
    out.writeInt(dailyRing_);
    out.writeInt(dailyQuest_);
    out.writeByte(0);
    out.writeByte(0);
    return frame(146, 1, out);
}

std::optional<DevQuests::Answer> DevQuests::gm(std::string_view line) {
    // Matched by prefix, with the rest left for questDone() to parse; "@dailydone" must match the
    // whole line.
    if (line.starts_with("@questdone")) return questDone(line.substr(std::string_view("@questdone").size()));
    if (line != "@dailydone") return std::nullopt;
    if (dailyRing_ > kDailyRings) return Answer{{}, "@dailydone: every daily ring is done"};
    const QuestRow* row = questRow(dailyQuest_);
    std::vector<std::int32_t> done;
    if (row) {
        for (const auto& t : row->targets) done.push_back(t.count);
    }
    if (done.empty()) done.push_back(1);
    // Overwrites or creates the entry, so this works before the daily rings have opened too. As
    // the quest may be new to the client, the answer carries the full lists instead of single
    // progress frames.
    accepted_[dailyQuest_] = done;
    return Answer{lists(), fmt::format("@dailydone: ring {}'s quest {} is done, to be handed in", dailyRing_, dailyQuest_)};
}

std::optional<DevQuests::Answer> DevQuests::questDone(std::string_view rest) {
    int taskId = 0;
    const auto digits = rest.find_first_not_of(' ');
    // With nothing but spaces after the command, begin equals end and from_chars reports an error,
    // which leads to the refusal. Comparing stop with end also refuses trailing text: " 18" is
    // read as 18, "18x" and "18 " are turned down.
    const char* begin = rest.data() + (digits == std::string_view::npos ? rest.size() : digits);
    const char* end = rest.data() + rest.size();
    const auto [stop, error] = std::from_chars(begin, end, taskId);
    if (error != std::errc{} || stop != end) return Answer{{}, "@questdone needs the id of an accepted quest"};
    const QuestRow* row = questRow(taskId);
    if (!row || !isAccepted(taskId)) return Answer{{}, fmt::format("@questdone: quest {} is not accepted", taskId)};
    Answer out{{}, fmt::format("@questdone: quest {}'s targets reached, to be handed in", taskId)};
    for (std::size_t i = 0; i < row->targets.size(); ++i) {
        // Targets already reached give no frame, so a quest that was done before gets an answer
        // with a log and no frames.
        if (auto p = progress(taskId, i, row->targets[i].count)) {
            out.frames.insert(out.frames.end(), p->frames.begin(), p->frames.end());
        }
    }
    return out;
}

// Takes the quest directly, without looking at canTake_, and resets earlier progress on the same
// id. That matters because two quest ids alternate over all the rings of a kind.
native::Frame DevQuests::takeRingQuest(int taskId) {
    const QuestRow* row = questRow(taskId);
    accepted_[taskId] = std::vector<std::int32_t>(row ? std::max<std::size_t>(row->targets.size(), 1) : 1, 0);
    native::NetPacket taken;
    taken.writeWord(static_cast<std::uint16_t>(taskId));
    return frame(6, 2, taken);
}

// Checks nothing itself: the caller must have tested finished() and must pass the ring being
// handed in, before its counter moves on, or the extras of the wrong ring are given.
DevQuests::Answer DevQuests::handInRingQuest(int taskId, const char* ringTable, int ring) {
    accepted_.erase(taskId);
    Answer answer;
    native::NetPacket done;
    done.writeWord(static_cast<std::uint16_t>(taskId));
    done.writeByte(0);
    answer.frames.push_back(frame(6, 3, done));
    // Holds the awards of one hand-in at a time. They have to be fetched with takeRingAwards()
    // before the next ring hand-in, which replaces them.
    ringAwards_.clear();
    if (const QuestRow* row = questRow(taskId)) ringAwards_ = row->awards;
    for (const auto& a : ringAwards(ringTable, ring)) ringAwards_.push_back(a);
    return answer;
}

std::optional<DevQuests::Answer> DevQuests::dailyHandIn(int taskId) {
    // This also stops a repeat after ring 20: dailyQuest_ keeps its last id then, but the quest is
    // no longer accepted, so finished() is false.
    if (taskId != dailyQuest_ || !finished(taskId)) {
        return Answer{{}, fmt::format("daily hand-in of quest {} refused: not the ring's quest or not done", taskId)};
    }
    Answer answer = handInRingQuest(taskId, kDailyRingTableFile, dailyRing_);
    // Moves on only after the extras were looked up. From a new book, ring 1 is quest 6, ring 2
    // quest 15, ring 3 quest 6 again; handing in ring 20 makes the counter 21, and no further
    // quest is taken.
    ++dailyRing_;
    if (dailyRing_ <= kDailyRings) {
        dailyQuest_ = dailyQuest_ == kQuestDaily ? kQuestDailyHerbs : kQuestDaily;
        answer.frames.push_back(takeRingQuest(dailyQuest_));
    }
    answer.frames.push_back(dailyRecord());
    answer.log = dailyRing_ <= kDailyRings
                     ? fmt::format("daily quest {} handed in: ring {}, quest {}", taskId, dailyRing_, dailyQuest_)
                     : fmt::format("daily quest {} handed in: every ring done", taskId);
    return answer;
}

// Stays true after the last ring as well, since the counter remains past it; the quest lists then
// still carry the record that says so.
bool DevQuests::weeklyUnderWay() const {
    return weeklyRing_ > 1 || isAccepted(weeklyQuest_);
}

native::Frame DevQuests::weeklyRecord() const {
    native::NetPacket out;
    out.writeInt(weeklyRings());
    out.writeInt(weeklyRing_);
    out.writeInt(weeklyRing_ <= weeklyRings() ? weeklyQuest_ : 0);
    out.writeByte(0);
    return frame(146, 7, out);
}

std::optional<DevQuests::Answer> DevQuests::weeklyHandIn(int taskId) {
    // The ring test covers both a finished week and a table without rings, where ring 1 is already
    // beyond the count of 0.
    if (weeklyRing_ > weeklyRings() || taskId != weeklyQuest_ || !finished(taskId)) {
        return Answer{{}, fmt::format("weekly hand-in of quest {} refused: not the ring's quest or not done", taskId)};
    }
    Answer answer = handInRingQuest(taskId, kWeeklyRingTableFile, weeklyRing_);
    // Same order as for the daily rings: extras by the old ring, then the counter, the other quest
    // of the pair, its (6, 2) and last the record with the new state.
    ++weeklyRing_;
    if (weeklyRing_ <= weeklyRings()) {
        weeklyQuest_ = weeklyQuest_ == kQuestWeeklyGolems ? kQuestWeeklyDemon : kQuestWeeklyGolems;
        answer.frames.push_back(takeRingQuest(weeklyQuest_));
    }
    answer.frames.push_back(weeklyRecord());
    answer.log = weeklyRing_ <= weeklyRings()
                     ? fmt::format("weekly quest {} handed in: ring {}, quest {}", taskId, weeklyRing_, weeklyQuest_)
                     : fmt::format("weekly quest {} handed in: every weekly ring done", taskId);
    return answer;
}

// Appends to the hand-in's answer, so this frame follows its (6, 3). Quest 25, if its row asks for
// level 12, waits for a hero of level 11. A quest without a row has no level to check and goes on
// offer. One waiting slot is enough, as the main line moves one quest at a time.
void DevQuests::offer(int taskId, int level, Answer& into) {
    const QuestRow* row = questRow(taskId);
    if (row && level < row->level) {
        waiting_ = taskId;
        native::NetPacket wait;
        wait.writeByte(1);
        wait.writeWord(static_cast<std::uint16_t>(taskId));
        into.frames.push_back(frame(6, 13, wait));
        into.log += fmt::format("; quest {} waits for level {}", taskId, row->level);
        return;
    }
    canTake_.push_back(taskId);
    native::NetPacket offered;
    offered.writeWord(1);
    offered.writeWord(static_cast<std::uint16_t>(taskId));
    into.frames.push_back(frame(6, 9, offered));
    into.log += fmt::format("; quest {} on offer", taskId);
}

// Can be called again at the same level without offering anything twice: each part below checks
// what was already offered or taken. An empty result means there is nothing to send, though a
// waiting quest may still have moved to canTake_.
std::optional<DevQuests::Answer> DevQuests::levelReached(int level) {
    if (waiting_) {
        const QuestRow* row = questRow(*waiting_);
        if (!row || row->level <= level) {
            // The client's level-up moves its own copy to the can-take list.
            canTake_.insert(canTake_.begin(), *waiting_);
            waiting_.reset();
        }
    }
    std::vector<int> fresh;
    for (const int id : kBranches) {
        const QuestRow* row = questRow(id);
        if (!row || level < row->level) continue;
        // canTake_ can't answer this, because a quest leaves it when taken; branchesOffered_ keeps
        // the id for good, so a finished branch quest doesn't return.
        if (std::find(branchesOffered_.begin(), branchesOffered_.end(), id) != branchesOffered_.end()) continue;
        branchesOffered_.push_back(id);
        canTake_.push_back(id);
        fresh.push_back(id);
    }
    // The first weekly ring's quest, at its giver, when the weekly rings open.
    const auto weeklyLevel = weeklyRingsLevel();
    // Only ring 1 is offered this way, as later rings are taken at the hand-in before them. The
    // flag prevents a second offer while the first still stands in canTake_. An absent feature
    // level, no rings or no quest row keeps the offer closed.
    if (!weeklyOffered_ && weeklyRing_ == 1 && weeklyRings() > 0 && weeklyLevel && level >= *weeklyLevel &&
        !isAccepted(weeklyQuest_) && questRow(weeklyQuest_)) {
        weeklyOffered_ = true;
        canTake_.push_back(weeklyQuest_);
        fresh.push_back(weeklyQuest_);
    }
    Answer answer;
    if (!fresh.empty()) {
        native::NetPacket out;
        // All new offers share one frame, count first: quests 30 and 31 are written as 2, 30, 31.
        out.writeWord(static_cast<std::uint16_t>(fresh.size()));
        for (const int id : fresh) out.writeWord(static_cast<std::uint16_t>(id));
        answer.frames.push_back(frame(6, 9, out));
        answer.log = fmt::format("{} branch or weekly quest(s) on offer at level {}", fresh.size(), level);
    }
    // The first ring's quest is taken when the daily rings open, as every
    // later ring's is at the hand-in before it.
    const auto ringsLevel = dailyRingsLevel();
    if (dailyRing_ == 1 && !accepted_.count(dailyQuest_) && ringsLevel && level >= *ringsLevel) {
        answer.frames.push_back(takeRingQuest(dailyQuest_));
        answer.frames.push_back(dailyRecord());
        answer.log += fmt::format("{}the daily rings open at level {}: ring 1's quest {} taken",
                                  answer.log.empty() ? "" : "; ", level, dailyQuest_);
    }
    if (answer.frames.empty()) return std::nullopt;
    return answer;
}

std::optional<DevQuests::Answer> DevQuests::enteredDungeon(std::int32_t fbid) {
    return progressAll(QuestTarget::Kind::EnterDungeon, fbid);
}

// Works out whether the quest should be on offer now and compares that with the flag, so only a
// change is sent. After accept() the flag is false and the quest is accepted, so both sides agree
// and no withdrawal goes out.
std::optional<DevQuests::Answer> DevQuests::sectStanding(int level, bool inSect) {
    const auto open = sectLevel();
    const bool offerable = inSect && open && level >= *open && !sectDone_ && !isAccepted(kQuestSect) &&
                           questRow(kQuestSect) != nullptr;
    if (offerable == sectOffered_) return std::nullopt;
    sectOffered_ = offerable;
    if (offerable) {
        return Answer{{sectOffer(kQuestSect)}, fmt::format("sect quest {} on offer at level {}", kQuestSect, level)};
    }
    return Answer{{sectOffer(0)}, fmt::format("sect quest {} withdrawn: {}", kQuestSect,
                                              inSect ? "below the sect's level" : "the hero is in no sect")};
}

std::optional<DevQuests::Answer> DevQuests::treasureBowlDrawn() {
    // Ids are compared here too, so a draw counts for bowl targets whose id in the quest row is 0
    // or absent.
    return progressAll(QuestTarget::Kind::TreasureBowl, 0);
}

// The awards are returned for the caller to give, not paid out here. The row pointer outlives the
// erase because it points into the shared cache, not into accepted_.
std::optional<DevQuests::HandIn> DevQuests::handIn(int taskId, int level) {
    if (!finished(taskId)) return std::nullopt;
    const QuestRow* row = questRow(taskId);
    accepted_.erase(taskId);
    HandIn out;
    native::NetPacket done;
    done.writeWord(static_cast<std::uint16_t>(taskId));
    done.writeByte(0);
    out.answer.frames.push_back(frame(6, 3, done));
    out.answer.log = fmt::format("quest {} handed in", taskId);
    if (taskId == kQuestSect) sectDone_ = true;
    if (row) out.awards = row->awards;
    auto next = std::find(kMainLine.begin(), kMainLine.end(), taskId);
    // Quests outside the main line stop at the first test, and the last one, quest 4, at the
    // second, so the iterator is never read past the end. Handing in 24 offers 25.
    if (next != kMainLine.end() && next + 1 != kMainLine.end()) offer(*(next + 1), level, out.answer);
    return out;
}

// A finished quest wins at once, but one under way is just remembered until the offers were
// searched: an NPC that awaits an unfinished quest and also gives a new one shows CanTake. A
// waiting main quest gives no mark, as it isn't in canTake_.
NpcMark DevQuests::markOf(std::int32_t npcId) const {
    bool underWay = false;
    for (const auto& [id, values] : accepted_) {
        const QuestRow* row = questRow(id);
        // A ring quest is handed in by its ring, not at an NPC.
        if (!row || row->taker != npcId || row->type == kQuestTypeDaily || row->type == kQuestTypeWeekly) continue;
        if (finished(id)) return NpcMark::HandIn;
        underWay = true;
    }
    for (const int id : canTake_) {
        const QuestRow* row = questRow(id);
        if (row && row->giver == npcId) return NpcMark::CanTake;
    }
    if (sectOffered_) {
        const QuestRow* row = questRow(kQuestSect);
        if (row && row->giver == npcId) return NpcMark::CanTake;
    }
    return underWay ? NpcMark::UnderWay : NpcMark::None;
}

// JSON object keys are text, so accepted ids are written as strings and parsed back in restore().
// No waiting quest is saved as null. ringAwards_ is not part of the save; it lasts only between a
// hand-in and the call that fetches it.
nlohmann::json DevQuests::save() const {
    nlohmann::json accepted = nlohmann::json::object();
    for (const auto& [id, values] : accepted_) accepted[std::to_string(id)] = values;
    return nlohmann::json{{"canTake", canTake_},
                          {"waiting", waiting_ ? nlohmann::json(*waiting_) : nlohmann::json()},
                          {"branches", branchesOffered_},
                          {"accepted", accepted},
                          {"dailyRing", dailyRing_},
                          {"dailyQuest", dailyQuest_},
                          {"weeklyRing", weeklyRing_},
                          {"weeklyQuest", weeklyQuest_},
                          {"weeklyOffered", weeklyOffered_},
                          {"sectOffered", sectOffered_},
                          {"sectDone", sectDone_}};
}

// Fills a second book and returns it only when everything was read, so an error halfway can't
// leave a mix of saved and new state. It doesn't apply the level to the restored state; offers due
// since the save come from the caller's next levelReached().
DevQuests DevQuests::restore(const nlohmann::json& saved, int level) {
    DevQuests book(level);
    if (!saved.is_object()) return book;
    try {
        DevQuests read(level);
        read.canTake_ = saved.at("canTake").get<std::vector<int>>();
        read.branchesOffered_ = saved.at("branches").get<std::vector<int>>();
        const auto& waiting = saved.at("waiting");
        read.waiting_ = waiting.is_number_integer() ? std::optional<int>(waiting.get<int>()) : std::nullopt;
        // The constructor may already have taken the first daily quest at a high level. Without
        // this it would stay among the saved quests.
        read.accepted_.clear();
        for (const auto& [key, values] : saved.at("accepted").items()) {
            // A key that isn't a number makes stoi throw, which discards the whole save, as does a
            // missing key read with at().
            read.accepted_[std::stoi(key)] = values.get<std::vector<std::int32_t>>();
        }
        read.dailyRing_ = saved.at("dailyRing").get<int>();
        read.dailyQuest_ = saved.at("dailyQuest").get<int>();
        // A book saved before the weekly rings has none under way: the
        // level's entry offers the first ring.
        read.weeklyRing_ = saved.value("weeklyRing", 1);
        read.weeklyQuest_ = saved.value("weeklyQuest", kQuestWeeklyGolems);
        read.weeklyOffered_ = saved.value("weeklyOffered", false);
        read.sectOffered_ = saved.value("sectOffered", false);
        read.sectDone_ = saved.value("sectDone", false);
        // The hand-in swaps between exactly these two ids, so another value would break the
        // alternation; the whole save is then given up for a new book.
        if (read.weeklyQuest_ != kQuestWeeklyGolems && read.weeklyQuest_ != kQuestWeeklyDemon) return book;
        return read;
    } catch (const std::exception&) {
        return book;
    }
}

}  // namespace devserver
