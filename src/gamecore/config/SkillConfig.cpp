/*
 * Reads the skill JSON files on demand, checks them row by row into plain structs and answers
 * lookups by skill id, level and range. Record lookups go from the id to a shard, which is read at
 * most once, then to the record and its levels; the smaller tables are filled whole by the parsers
 * below. Everything read from files sits in one static struct, while the auto-use order lives in
 * class statics. Results are often pointers into that struct, so callers must not keep them across
 * reload().
 */
#include "gamecore/config/SkillConfig.h"

#include <fmt/format.h>

#include <set>

#include <cmath>

#include "common/Log.h"
#include "common/utils/Utils.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/Avatar.h"
#include "gamecore/entity/player/PlayerAvatar.h"

namespace {

using nlohmann::json;

// Declared ahead because the default member initialisers of Tables name these parsers, while their
// definitions need the event helpers further down.
void parseTypes(std::map<int, int>& types, const json& file);
void parseActionEvents(std::map<int, ActionEventEntry>& events, const json& file);
void parsePassiveEvents(std::map<int, SkillEventList>& events, const json& file);
void parseDescribes(std::map<int, std::string>& describes, const json& file);

// All cached file data in one object, so that assigning a fresh Tables forgets everything at once.
// Each LazyTable member carries its file and parser with it, which is why a fresh object can be
// filled again without further setup.
struct Tables {
    // The records are read a shard (one file of twenty ids) at a time, each
    // on the first lookup of one of its ids.
    std::map<int, std::map<int, SkillConfig::Record>> shards;  // shard number -> id -> record
    // Shards already attempted, including those whose file could not be read; without it an absent
    // file would be opened again on every lookup.
    std::set<int> shardsRead;
    LazyTable<std::map<int, int>> types =
        LazyTable<std::map<int, int>>::object(SkillConfig::kTypeFile, "SkillConfig:", parseTypes);
    LazyTable<std::map<int, ActionEventEntry>> actionEvents =
        LazyTable<std::map<int, ActionEventEntry>>::object(SkillConfig::kActionEventFile, "SkillConfig:",
                                                           parseActionEvents);
    // No value means not asked for yet. After a failed read it holds the fallback levels, so a
    // failure is cached just like a success.
    std::optional<std::array<int, 4>> openLevels;
    LazyTable<std::map<int, std::string>> describes =
        LazyTable<std::map<int, std::string>>::object(SkillConfig::kDescribeFile, "SkillConfig:", parseDescribes);
    LazyTable<std::map<int, SkillEventList>> passiveEvents =
        LazyTable<std::map<int, SkillEventList>>::object(SkillConfig::kPassiveEventFile, "SkillConfig:",
                                                         parsePassiveEvents);
};

Tables& tables() {
    static Tables t;
    return t;
}

// The skills whose effect files hold one direction each.
bool perDirectionEffect(int effectId) {
    return effectId == 10101 || effectId == 50006;
}

// Takes the first three elements as red, green and blue and ignores further ones. One bad
// component refuses the whole colour: [255, 128, 0] is accepted, [255, 128, 300] gives none.
std::optional<engine::Color3B> colourOf(const json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_array() || it->size() < 3) return std::nullopt;
    std::uint8_t c[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const auto& v = (*it)[static_cast<std::size_t>(i)];
        if (!v.is_number_integer()) return std::nullopt;
        // Read at 64 bits and range-checked before narrowing; cast straight to a byte, 300 would
        // wrap to 44 and pass as a colour.
        const auto n = v.get<std::int64_t>();
        if (n < 0 || n > 255) return std::nullopt;
        c[i] = static_cast<std::uint8_t>(n);
    }
    return engine::Color3B{c[0], c[1], c[2]};
}

// {action folder, first frame number, frame count}; none unless all three
// are there in that form.
std::optional<SkillEvent::FrameList> frameListOf(const json& row) {
    auto it = row.find("frameList");
    if (it == row.end() || !it->is_array() || it->size() < 3) return std::nullopt;
    const auto& list = *it;
    if (!list[0].is_string() || !list[1].is_number_integer() || !list[2].is_number_integer()) return std::nullopt;
    const auto first = list[1].get<std::int64_t>();
    const auto count = list[2].get<std::int64_t>();
    // Checked while still 64-bit, so the casts to int below lose nothing. A first frame of 0 is
    // allowed, but a count of 0 is not, so a FrameList that exists has at least one frame.
    if (first < 0 || first > 100000 || count < 1 || count > 1000) return std::nullopt;
    return SkillEvent::FrameList{list[0].get<std::string>(), static_cast<int>(first), static_cast<int>(count)};
}

// Only `type` is required. The other fields are handed over as the readers return them, without
// defaults, so that whoever runs the event can tell an absent value from a zero.
std::optional<SkillEvent> eventOf(const json& row) {
    auto type = tablefile::text(row, "type");
    if (!type) return std::nullopt;
    SkillEvent e;
    e.type = *type;
    e.otherSkillId = tablefile::int32(row, "otherSkillId");
    e.id = tablefile::int32(row, "id");
    e.time = tablefile::number(row, "time");
    e.endTime = tablefile::number(row, "endTime");
    e.delay = tablefile::number(row, "delay");
    e.delayShow = tablefile::number(row, "delayShow");
    e.range = tablefile::number(row, "range");
    e.height = tablefile::number(row, "height");
    e.scale = tablefile::number(row, "scale");
    e.moveSpeed = tablefile::number(row, "moveSpeed");
    e.moveDistance = tablefile::number(row, "moveDistance");
    e.ypos = tablefile::number(row, "ypos");
    e.rangea = tablefile::number(row, "rangea");
    e.rangeb = tablefile::number(row, "rangeb");
    e.timeSpeed = tablefile::number(row, "timeSpeed");
    e.dir = tablefile::int32(row, "dir");
    // The same key is read twice, as a whole number and as text, and the event keeps both results;
    // a user of the event has to look at the one that fits.
    e.posType = tablefile::int32(row, "posType");
    e.posTypeName = tablefile::text(row, "posType");
    e.rotateType = tablefile::text(row, "rotateType");
    e.effectType = tablefile::text(row, "effectType");
    e.rotate = tablefile::number(row, "rotate");
    e.distance = tablefile::number(row, "distance");
    // Accepts a JSON boolean or a number, where anything but zero counts as true. A value of
    // another kind leaves the field as SkillEvent initialises it.
    if (auto it = row.find("isLocate"); it != row.end()) {
        if (it->is_boolean()) e.isLocate = it->get<bool>();
        if (it->is_number()) e.isLocate = it->get<double>() != 0.0;
    }
    e.frameList = frameListOf(row);
    e.startColor = colourOf(row, "startColor");
    e.endColor = colourOf(row, "endColor");
    return e;
}

// Keeps the events in file order. A bad row costs only itself, and a value that is not a list
// gives an empty result, so callers store an entry either way; `where` serves only the log text.
SkillEventList eventsOf(const json& list, std::string_view where) {
    SkillEventList out;
    if (!list.is_array()) {
        Log::logError("SkillConfig:", where, "is not a list of events");
        return out;
    }
    for (const auto& row : list) {
        if (auto e = eventOf(row)) {
            out.push_back(std::move(*e));
        } else if (row.is_array()) {
            // A nested list is a form the tables use for events that no
            // reader runs; it carries no type and is left out quietly.
            continue;
        } else {
            Log::logError("SkillConfig:", where, "holds an event without a type");
        }
    }
    return out;
}

// The two effect ids fall back to 0, while the body and direction fields stay optional, so an
// absent direction remains distinct from direction 0.
SkillConfig::SpecialHurt specialHurtOf(const json& row) {
    SkillConfig::SpecialHurt s;
    s.delay = tablefile::number(row, "delay").value_or(0.0);
    s.effectID = tablefile::int32(row, "effectID").value_or(0);
    s.onBody = tablefile::int32(row, "onBody");
    s.dir = tablefile::int32(row, "dir");
    s.effectID2 = tablefile::int32(row, "effectID2").value_or(0);
    s.onBody2 = tablefile::int32(row, "onBody2");
    s.dir2 = tablefile::int32(row, "dir2");
    return s;
}

// Builds a record leniently: only a row that is not an object is refused, and missing or malformed
// parts become defaults or empty lists. The lists for levels, ranges and hurts are addressed by
// position elsewhere, so a poor entry in them is stored as a default one instead of being dropped.
std::optional<SkillConfig::Record> recordOf(int id, const json& row) {
    if (!row.is_object()) return std::nullopt;
    SkillConfig::Record r;
    // The row's own id wins over its key. The record is still stored under the key, so Record::id
    // can differ from the id used to look it up, and getActions() goes by Record::id.
    r.id = tablefile::int32(row, "id").value_or(id);
    r.name = tablefile::text(row, "name").value_or("");
    r.iconID = tablefile::int32(row, "iconID").value_or(1);
    r.skillMoveDist = tablefile::number(row, "skillMoveDist").value_or(0.0);
    r.skillMoveType = tablefile::int32(row, "skillMoveType").value_or(0);
    if (auto it = row.find("skillSubLevel"); it != row.end() && it->is_array()) {
        for (const auto& level : *it) {
            SkillConfig::SubLevel sub;
            sub.cooldownTime = tablefile::number(level, "cooldownTime").value_or(0.0);
            if (level.is_object()) {
                sub.iconID = tablefile::int32(level, "iconID");
                sub.desc = tablefile::text(level, "desc").value_or("");
                sub.getDesc = tablefile::text(level, "getDesc").value_or("");
                if (auto train = level.find("trainConds"); train != level.end() && train->is_array()) {
                    for (const auto& c : *train) {
                        auto kind = tablefile::int32(c, "cond");
                        auto value = tablefile::number(c, "value");
                        // Conditions are searched by kind and not by position, so an incomplete
                        // one can be left out without shifting the meaning of the others.
                        if (kind && value) sub.trainConds.push_back({*kind, *value});
                    }
                }
            }
            // end() stands in for a level that is not an object, which keeps both branches of the
            // conditional the same iterator type; the condition then tests is_object() again
            // before using it.
            if (auto conds = level.is_object() ? level.find("spellConds") : level.end();
                level.is_object() && conds != level.end() && conds->is_array()) {
                for (const auto& c : *conds) {
                    auto kind = tablefile::int32(c, "cond");
                    auto value = tablefile::number(c, "value");
                    if (kind && value) sub.spellConds.push_back({*kind, *value});
                }
            }
            if (auto ranges = level.find("actRange");
                level.is_object() && ranges != level.end() && ranges->is_array()) {
                for (const auto& range : *ranges) {
                    SkillConfig::ActRange act;
                    auto actions = range.is_object() ? range.find("actions") : range.end();
                    if (range.is_object() && actions != range.end() && actions->is_array()) {
                        for (const auto& a : *actions) {
                            act.actions.push_back({tablefile::int32(a, "act"), tablefile::int32(a, "effect")});
                        }
                    }
                    auto results = range.is_object() ? range.find("results") : range.end();
                    if (range.is_object() && results != range.end() && results->is_array()) {
                        for (const auto& res : *results) {
                            act.results.push_back({tablefile::number(res, "param1").value_or(0.0),
                                                   tablefile::number(res, "param2").value_or(0.0)});
                        }
                    }
                    auto hurts = range.is_object() ? range.find("specialHurt") : range.end();
                    if (range.is_object() && hurts != range.end() && hurts->is_array()) {
                        // One element is added for each entry of the list, whatever its content,
                        // because element 0 must go on serving result 1, element 1 result 2, and
                        // so on.
                        for (const auto& h : *hurts) act.specialHurt.push_back(specialHurtOf(h));
                    }
                    // Pushed even when the range held nothing usable. Skipping it would move range
                    // 2 to index 0 and make getSpecialHurt() answer for the wrong range.
                    sub.actRange.push_back(std::move(act));
                }
            }
            // Pushed for malformed entries too: with three entries of which the second is bad,
            // level 3 must still be found at index 2.
            r.skillSubLevel.push_back(std::move(sub));
        }
    }
    if (auto it = row.find("clientSkillMoveList"); it != row.end() && it->is_array()) {
        for (const auto& m : *it) {
            r.clientSkillMoveList.push_back({tablefile::int32(m, "type").value_or(0),
                                             tablefile::number(m, "value").value_or(0.0),
                                             tablefile::number(m, "time").value_or(0.0)});
        }
    }
    if (auto it = row.find("skillmoveSpeed"); it != row.end() && it->is_array()) {
        for (const auto& m : *it) r.skillmoveSpeed.push_back(tablefile::number(m, "time").value_or(0.0));
    }
    return r;
}

// Marks the shard as read and creates its map before opening the file, so a failed read leaves an
// empty shard that is not tried again until reload(). Reading further shards does not disturb
// records already handed out, since std::map nodes stay where they are.
void readShard(int shard) {
    auto& t = tables();
    if (!t.shardsRead.insert(shard).second) return;
    auto& records = t.shards[shard];
    auto file = tablefile::readObject(fmt::format(SkillConfig::kShardFormat, shard), "SkillConfig:");
    if (!file) return;
    for (const auto& [key, row] : file->items()) {
        auto id = tablefile::parseKey(key);
        auto record = id ? recordOf(*id, row) : std::nullopt;
        if (!record) {
            Log::logError("SkillConfig: shard", shard, "row", key, "is not a skill record");
            continue;
        }
        // Filed under the shard being read, whatever the key says. loadSkillConfig() searches only
        // shard id / 20, so a row has to sit in the matching file: key 45 is found only in shard
        // 2.
        records[*id] = std::move(*record);
    }
}

void parseTypes(std::map<int, int>& types, const json& file) {
    for (const auto& [key, value] : file.items()) {
        auto id = tablefile::parseKey(key);
        if (!id || !value.is_number_integer()) {
            Log::logError("SkillConfig: skillType row", key, "is not a kind number");
            continue;
        }
        types[*id] = value.get<int>();
    }
}

// Sorts the fields of each entry by name: two fixed names, and numbers that are frame numbers. A
// bad field is logged and skipped while the rest of the entry is kept.
void parseActionEvents(std::map<int, ActionEventEntry>& events, const json& file) {
    for (const auto& [key, value] : file.items()) {
        auto id = tablefile::parseKey(key);
        if (!id || !value.is_object()) {
            Log::logError("SkillConfig: actionEventConfig row", key, "is not an event entry");
            continue;
        }
        ActionEventEntry entry;
        for (const auto& [field, list] : value.items()) {
            if (field == "startEvent") {
                entry.startEvent = eventsOf(list, "startEvent of skill " + key);
            } else if (field == "isGodSkill") {
                entry.isGodSkill = list.is_boolean() && list.get<bool>();
            } else if (auto frame = tablefile::parseKey(field); frame && *frame >= 1) {
                // Frames count from 1, so "3" becomes frame 3, while "0" falls through to the
                // unknown-field message. The fixed names are tested first and never reach
                // parseKey().
                entry.frames[*frame] = eventsOf(list, "event frame " + field + " of skill " + key);
            } else {
                Log::logError("SkillConfig: actionEventConfig row", key, "has an unknown field", field);
            }
        }
        events[*id] = std::move(entry);
    }
}

void parsePassiveEvents(std::map<int, SkillEventList>& events, const json& file) {
    for (const auto& [key, value] : file.items()) {
        auto id = tablefile::parseKey(key);
        // value.end() stands in when the row is not an object, so one test below covers both a
        // wrong row and a missing startEvent. Other fields of the row are ignored without a
        // message.
        auto start = value.is_object() ? value.find("startEvent") : value.end();
        if (!id || !value.is_object() || start == value.end()) {
            Log::logError("SkillConfig: passiveEventConfig row", key, "has no start events");
            continue;
        }
        events[*id] = eventsOf(*start, "passive events of skill " + key);
    }
}

void parseDescribes(std::map<int, std::string>& describes, const json& file) {
    for (const auto& [key, row] : file.items()) {
        auto id = tablefile::parseKey(key);
        auto text = row.is_object() ? tablefile::text(row, "describe") : std::nullopt;
        if (!id || !text) {
            Log::logError("SkillConfig: skilldescribe row", key, "has no description");
            continue;
        }
        describes[*id] = *text;
    }
}

}  // namespace

const SkillConfig::Record* SkillConfig::loadSkillConfig(int skillId) {
    // Must come before the division: integer division truncates toward zero, so -5 / 20 would
    // select shard 0. For valid ids, 39 gives shard 1 and 40 gives shard 2.
    if (skillId < 0) return nullptr;
    const int shard = skillId / 20;
    readShard(shard);
    const auto& records = tables().shards[shard];
    auto it = records.find(skillId);
    return it == records.end() ? nullptr : &it->second;
}

std::optional<int> SkillConfig::getSkillType(int skillId) {
    const auto& types = tables().types.get();
    auto it = types.find(skillId);
    if (it == types.end()) return std::nullopt;
    return it->second;
}

std::optional<int> SkillConfig::getNormalAttackIndex(int skillId) {
    for (int first : {1, 11, 1001}) {
        // Each group covers four ids from its first one, so 1003 gives 1003 - 1001 + 1 = 3, and 5
        // matches no group.
        if (skillId >= first && skillId < first + 4) return skillId - first + 1;
    }
    return std::nullopt;
}

std::optional<int> SkillConfig::getSkillIndex(int skillId) {
    if (skillId == 22) return 5;
    for (int first : {5, 15}) {
        // The two groups map onto the same slots: 7 gives 7 - 5 + 1 = 3 and 17 gives 17 - 15 + 1 =
        // 3.
        if (skillId >= first && skillId < first + 4) return skillId - first + 1;
    }
    return std::nullopt;
}

// Accepts a null record so that the result of loadSkillConfig() can be passed straight in. The
// test for level < 1 has to stay, because level 0 would otherwise pass the size check and index
// element -1.
const SkillConfig::SubLevel* SkillConfig::getSubLevel(const Record* record, int level) {
    if (!record || level < 1 || static_cast<std::size_t>(level) > record->skillSubLevel.size()) return nullptr;
    return &record->skillSubLevel[static_cast<std::size_t>(level - 1)];
}

double SkillConfig::getSkillCDTime(int skillId, int level) {
    const SubLevel* sub = getSubLevel(loadSkillConfig(skillId), level);
    return sub ? sub->cooldownTime : 0.0;
}

std::optional<int> SkillConfig::isFemaleSkill(int skillId, const Entity* entity) {
    // Declared outside the if so that the shared pointer keeps the hero alive while the raw
    // `entity` pointer is used below.
    std::shared_ptr<Entity> hero;
    if (!entity) {
        hero = EntityManager::instance().get_player_avatar();
        entity = hero.get();
    }
    const auto* avatar = dynamic_cast<const Avatar*>(entity);
    // A null entity or one that is not an Avatar fails the cast and ends here. Ids already in the
    // female range, such as 13, lie above 8 and give none, so the offset is never added twice.
    if (!avatar || avatar->getSex() != SEX::FEMALE || skillId < 1 || skillId > 8) return std::nullopt;
    return skillId + 10;
}

bool SkillConfig::isNormalAttackSkillId(int skillId) {
    // Compares an optional with a number: an id without a kind holds no value and is therefore
    // unequal, which gives false.
    return getSkillType(skillId) == SKILL_TYPE_NORMAL;
}

bool SkillConfig::isNoSelfActionEvent(int skillId) {
    return skillId == 207 || skillId == 209 || skillId == 211;
}

// Falls back to the given record only when the variant has no record at all. If the variant exists
// but lacks the level, range or action, the answer is empty and the base record is not consulted.
SkillConfig::RangeAction SkillConfig::getActions(const Record& record, int level, const Entity* caster) {
    const Record* source = &record;
    if (auto female = isFemaleSkill(record.id, caster)) {
        if (const Record* variant = loadSkillConfig(*female)) source = variant;
    }
    const SubLevel* sub = getSubLevel(source, level);
    if (!sub) return {};
    const auto& ranges = sub->actRange;
    if (ranges.empty() || ranges.front().actions.empty()) return {};
    return ranges.front().actions.front();
}

// Null means that the level or range does not exist; a range without hurt entries gives a pointer
// to an empty list, so callers need to handle both. The pointer lives as long as the record passed
// in.
const std::vector<SkillConfig::SpecialHurt>* SkillConfig::getSpecialHurt(const Record& record, int level,
                                                                         int rangeIndex) {
    const SubLevel* sub = getSubLevel(&record, level);
    if (!sub || rangeIndex < 1) return nullptr;
    const auto& ranges = sub->actRange;
    if (static_cast<std::size_t>(rangeIndex) > ranges.size()) return nullptr;
    return &ranges[static_cast<std::size_t>(rangeIndex - 1)].specialHurt;
}

std::string SkillConfig::getActionName(int effectId, int dir) {
    return fmt::format("{}_{}", effectId, dir);
}

std::pair<std::string, std::string> SkillConfig::getEffectCsbPath(int effectId, int dir) {
    std::string action = getActionName(effectId, dir);
    // For effect 10101 and direction 3 the file is effect/10101/10101_3.csb, while effect 200 uses
    // effect/200/act_all.csb for each direction and tells them apart by the action name 200_3.
    if (perDirectionEffect(effectId)) {
        return {fmt::format("frame_res/csb/effect/{}/{}.csb", effectId, action), action};
    }
    return {fmt::format("frame_res/csb/effect/{}/act_all.csb", effectId), action};
}

std::pair<std::string, std::string> SkillConfig::getEffectResPath(int effectId) {
    return {fmt::format("frame_res/effect/{}/0.plist", effectId), fmt::format("frame_res/effect/{}/0.png", effectId)};
}

SkillConfig::CastConds SkillConfig::checkConds(const Record& record, int level) {
    CastConds out;
    const SubLevel* sub = getSubLevel(&record, level);
    if (!sub) return out;
    bool hasDistance = false;
    for (const auto& c : sub->spellConds) {
        // Both kinds write the same distance, so the last one listed wins: 13 with 150 followed by
        // 32 with 300 leaves 300. The smaller value is not preferred.
        if (c.cond == 13 || c.cond == 32) {
            out.needApproach = true;
            out.distance = c.value;
            hasDistance = true;
        } else if (c.cond == 20 && c.value == 1.0) {
            out.needTarget = true;
        }
    }
    // Reached only when the level exists, and logged on each such call. The distance then keeps
    // its default, and needApproach stays false.
    if (!hasDistance) {
        Log::logWarn("SkillConfig:checkConds warning:skillid--------------------------", record.id, "need distance");
    }
    return out;
}

// As with getSpecialHurt(), null and an empty list differ: null means no level or no range, an
// empty list means a first range without results.
const std::vector<SkillConfig::Result>* SkillConfig::getResultConfig(const Record& record, int level) {
    const SubLevel* sub = getSubLevel(&record, level);
    if (!sub || sub->actRange.empty()) return nullptr;
    const auto& ranges = sub->actRange;
    return &ranges.front().results;
}

std::optional<engine::Vec2> SkillConfig::getSkillPos(const Entity& entity, const Entity& target, double distance,
                                                     int moveType) {
    const auto from = entity.getPos();
    const auto to = target.getPos();
    if (!from || !to) return std::nullopt;
    const double dx = static_cast<double>(to->x) - from->x;
    const double dy = static_cast<double>(to->y) - from->y;
    // Strictly less, so a caster exactly at `distance` still gets a landing point. From (0, 0) to
    // (30, 40) the gap is 50: a distance of 60 gives none, while 50 goes on to the move type.
    if (std::sqrt(dx * dx + dy * dy) < distance) return std::nullopt;
    if (moveType == 2) return Utils::calCanMovePoint2(*from, *to, distance, *from);
    if (moveType == 3) return Utils::calCanMoveShortestDistancePoint(*from, *to, distance);
    return std::nullopt;
}

const std::vector<int>& SkillConfig::getBeidongSkills() {
    static const std::vector<int> passives = {701, 702, 703, 704, 705, 706};
    return passives;
}

std::optional<std::string> SkillConfig::getNormaIconPath() {
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero) return std::nullopt;
    return fmt::format("icon/skill/n_{}.png", hero->getSex() + 1);
}

std::string SkillConfig::get_skill_icon_by_Lv(int skillId, int level) {
    return fmt::format("icon/skill/{}.png", getSkillIconId(skillId, level).value_or(1));
}

std::optional<std::pair<double, int>> SkillConfig::getSkillMoveArgs(const Record& record) {
    if (record.skillMoveDist <= 0.0) return std::nullopt;
    return std::pair{record.skillMoveDist, record.skillMoveType};
}

// Neither pointer is null, though either list may be empty. Both point into the record, so a
// temporary Record must not be passed.
std::pair<const std::vector<SkillConfig::ClientSkillMove>*, const std::vector<double>*> SkillConfig::getSkillMoveConfig(
    const Record& record) {
    return {&record.clientSkillMoveList, &record.skillmoveSpeed};
}

const std::map<int, ActionEventEntry>& SkillConfig::getActionEvent() {
    return tables().actionEvents.get();
}

const std::map<int, SkillEventList>& SkillConfig::getPassiveEvent() {
    return tables().passiveEvents.get();
}

void SkillConfig::updateSkillUseSequence(const std::shared_ptr<Entity>& hero) {
    if (!hero) return;
    const auto* avatar = dynamic_cast<const Avatar*>(hero.get());
    // An entity that is not an Avatar counts as male here, and an Avatar of any sex other than
    // MALE as female. The assignment below also replaces an order set through
    // setSkillUseSequence().
    const bool male = !avatar || avatar->getSex() == SEX::MALE;
    sequence_ = male ? UseSequence::Male : UseSequence::Female;
    // Both sexes use the base ids; the female look comes from isFemaleSkill.
    useSequence_ = {5, 6, 7, 8};
}

void SkillConfig::reload() {
    // Destroys the shards, so Record and SubLevel pointers obtained earlier dangle from here on;
    // callers have to look them up again by id.
    tables() = Tables{};
    sequence_ = UseSequence::Male;
    useSequence_.clear();
}

SkillConfig::PlayerSkills SkillConfig::getSkillsByPlayer() {
    auto hero = EntityManager::instance().get_player_avatar();
    if (hero && hero->getSex() == SEX::MALE) return PlayerSkills{};
    return PlayerSkills{11, {15, 16, 17, 18}};
}

std::array<int, 4> SkillConfig::getSkillOpenConfig() {
    auto& cachedLevels = tables().openLevels;
    if (cachedLevels) return *cachedLevels;
    // Stored before the file is touched, so each early return below hands out level 1 for all four
    // slots and later calls do not read the file or log again until reload().
    cachedLevels = std::array<int, 4>{1, 1, 1, 1};
    auto file = tablefile::readObject(kOpenFile, "SkillConfig:");
    if (!file) return *cachedLevels;
    auto it = file->find("openLevels");
    if (it == file->end() || !it->is_array() || it->size() != 4) {
        Log::logError("SkillConfig: skillOpen needs four opening levels");
        return *cachedLevels;
    }
    std::array<int, 4> levels{};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& v = (*it)[i];
        // Equal neighbours are allowed: 1, 10, 10, 30 passes, while 1, 10, 9, 30 is refused at the
        // third value.
        if (!v.is_number_integer() || (i > 0 && v.get<int>() < levels[i - 1])) {
            Log::logError("SkillConfig: skillOpen levels must be ascending whole numbers");
            return *cachedLevels;
        }
        levels[i] = v.get<int>();
    }
    // Published only after all four values have passed, so a table that is wrong halfway never
    // mixes its levels with the fallback ones.
    cachedLevels = levels;
    return levels;
}

std::string SkillConfig::get_skill_icon(int skillId) {
    const Record* record = loadSkillConfig(skillId);
    return fmt::format("icon/skill/{}.png", record ? record->iconID : 1);
}

std::optional<int> SkillConfig::getSkillIconId(int skillId, int level) {
    const Record* record = loadSkillConfig(skillId);
    if (!record) return std::nullopt;
    // A level outside the record yields no SubLevel and takes the record's icon, just like a level
    // without an icon of its own.
    if (const SubLevel* sub = getSubLevel(record, level); sub && sub->iconID) return sub->iconID;
    return record->iconID;
}

std::string SkillConfig::getSkillDescribe(int skillId) {
    const auto& describes = tables().describes.get();
    auto it = describes.find(skillId);
    return it == describes.end() ? std::string() : it->second;
}
