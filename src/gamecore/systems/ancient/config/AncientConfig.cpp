/*
 * Loads three JSON tables on demand into one shared AncientTables and answers lookups from it.
 * Every getter goes through ancientArtifacts, ancientStones or ancientLoadShenxu, which read their
 * file on the first call and serve from memory afterwards. Most lookups return pointers or
 * references into those vectors, so they hold only until reload replaces the tables. An unknown id
 * gives null, an empty value or a fixed fallback rather than an error. The combined-skill choice
 * also needs live star counts, which come through the installed StarReader.
 */
#include "gamecore/systems/ancient/config/AncientConfig.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "common/Log.h"
#include "common/ResourcePaths.h"
#include "config/TableFile.h"

namespace {

using json = nlohmann::json;

// An empty optional means that the file has not been tried yet; a set one, even around an empty
// list, means that it has. A failed read is therefore not repeated on each lookup. The divine
// artifacts use shenxuLoaded for the same purpose, because one file fills two vectors. The stars
// member is not table data: it is installed from outside, and reload has to carry it over.
struct AncientTables {
    std::optional<std::vector<AncientConfig::ArtifactRow>> artifacts;
    std::optional<std::vector<AncientConfig::StoneRow>> stones;
    // Maps a stone id to its position in stones. Positions stay right while the vector grows,
    // whereas pointers to its rows would not. Both members are set together in ancientStones.
    std::optional<std::map<int, std::size_t>> stoneIndex;
    bool shenxuLoaded = false;
    std::vector<AncientConfig::ShenqiRow> shenqi;
    std::vector<AncientConfig::ComboSkill> combo;
    AncientConfig::StarReader stars;
};

AncientTables& ancientTables() {
    static AncientTables t;
    return t;
}

std::string ancientText(const json& row, std::string_view key) { return tablefile::text(row, key).value_or(""); }
// Takes an int if the field holds one, else cuts a plain number towards zero, so 2.7 reads as 2.
// The fallback covers a field that is missing or of another type.
int ancientInt(const json& row, std::string_view key, int fallback = 0) {
    if (auto v = tablefile::int32(row, key)) return *v;
    if (auto d = tablefile::number(row, key)) return static_cast<int>(*d);
    return fallback;
}

// Null covers both a row that is not an object and a missing key, so callers can test one pointer
// before they look at the member's type.
const json* ancientMember(const json& row, std::string_view key) {
    if (!row.is_object()) return nullptr;
    auto it = row.find(key);
    return it != row.end() ? &*it : nullptr;
}

// ---- artifacts ----

const std::vector<AncientConfig::ArtifactRow>& ancientArtifacts() {
    auto& t = ancientTables();
    if (t.artifacts) return *t.artifacts;
    // Set before the read, so that a missing file leaves an empty list behind and is not opened
    // and logged again on every lookup.
    t.artifacts.emplace();
    auto list = tablefile::readList(AncientConfig::kArtifactsFile, "AncientConfig:");
    if (!list) return *t.artifacts;
    std::size_t position = 0;
    for (const auto& row : *list) {
        // Counted before the row is checked, so the logged number is the row's place in the file,
        // starting at 1, even after earlier rows were dropped.
        ++position;
        // The id is read as a wide integer and range-checked before it is narrowed to int below,
        // so a huge value is rejected instead of wrapping into a valid id.
        const auto id = row.is_object() ? tablefile::integer(row, "id") : std::nullopt;
        if (!id || *id < 1 || *id > 0xFFFF) {
            Log::logError("AncientConfig: ArtifactsConf row", position, "has no artifact id of 1 to 65535");
            continue;
        }
        AncientConfig::ArtifactRow out;
        out.id = static_cast<int>(*id);
        out.name = ancientText(row, "name");
        out.iconId = ancientInt(row, "iconId");
        out.modelID = ancientInt(row, "modelID");
        out.effectID = ancientInt(row, "effectID");
        if (const auto* conds = ancientMember(row, "activeCond"); conds && conds->is_array()) {
            for (const auto& c : *conds) {
                if (c.is_object()) out.activeCond.push_back({ancientInt(c, "type"), ancientInt(c, "value")});
            }
        }
        out.attrs = tablefile::attributes(row, "attrs");
        if (const auto* skills = ancientMember(row, "SkillConf"); skills && skills->is_array()) {
            for (const auto& s : *skills) {
                if (!s.is_object()) continue;
                out.SkillConf.push_back({ancientInt(s, "artifactLevel"), ancientInt(s, "skillId"), ancientInt(s, "skillLevel")});
            }
        }
        t.artifacts->push_back(std::move(out));
    }
    return *t.artifacts;
}

// ---- soul stones ----

// The parsed file, a list or an object; null (logged) when it is neither.
json ancientReadAny(std::string_view relative) {
    // Unlike the other two tables, the stone file may be a list or an object, so it is parsed here
    // and the caller branches on the type.
    const auto path = ResourcePaths::resolve(relative);
    std::ifstream in;
    if (path) in.open(*path, std::ios::binary);
    if (!in) {
        Log::logError("AncientConfig: cannot read", relative);
        return json();
    }
    // With the last argument false the parser throws nothing; broken text yields a discarded
    // value, which the next test turns into a logged null.
    auto out = json::parse(in, nullptr, false);
    if (out.is_discarded() || !(out.is_array() || out.is_object())) {
        Log::logError("AncientConfig:", relative, "is neither a JSON list nor an object");
        return json();
    }
    return out;
}

// Builds one stone row. The row's own "id" beats the key it was stored under: key "12" with "id"
// 15 gives stone 15. The key counts only when the row has no id, and with neither the row is
// refused. List rows have no key and so must carry an id.
std::optional<AncientConfig::StoneRow> ancientStoneOf(const json& row, std::optional<int> keyId) {
    if (!row.is_object()) return std::nullopt;
    const auto id = tablefile::int32(row, "id");
    if (!id && !keyId) return std::nullopt;
    AncientConfig::StoneRow out;
    out.id = id.value_or(keyId.value_or(0));
    out.name = ancientText(row, "name");
    out.artifactId = ancientInt(row, "artifactId");
    out.pos = ancientInt(row, "pos");
    out.posName = ancientText(row, "posName");
    out.quality = ancientInt(row, "quality");
    out.qualityName = ancientText(row, "qualityName");
    out.colorName = ancientText(row, "colorName");
    // The fallback is 1, not 0, which matches the icon that getIconById uses for an unknown stone.
    out.iconId = ancientInt(row, "iconId", 1);
    out.desc = ancientText(row, "desc");
    out.getPath = ancientText(row, "getPath");
    out.uptakeExp = ancientInt(row, "uptakeExp");
    // The table writes the flag as a string; a number is read as its digits.
    if (auto text = tablefile::text(row, "CanNotInlay")) {
        out.canNotInlay = *text;
    } else if (auto number = tablefile::int32(row, "CanNotInlay")) {
        // A number 0 becomes "0" and 1 becomes "1". When the field is absent or of another type,
        // the default "0" of StoneRow stays.
        out.canNotInlay = std::to_string(*number);
    }
    if (const auto* levels = ancientMember(row, "StoneLevel"); levels && levels->is_array()) {
        for (const auto& level : *levels) {
            if (!level.is_object()) continue;
            out.levels.push_back(
                {ancientInt(level, "level"), ancientInt(level, "needExp"), tablefile::attributes(level, "attrs")});
        }
    }
    return out;
}

const std::vector<AncientConfig::StoneRow>& ancientStones() {
    auto& t = ancientTables();
    if (t.stones) return *t.stones;
    // Both optionals are filled before the file is read. After this function has run, ancientStone
    // may dereference stoneIndex even if the read failed.
    t.stones.emplace();
    t.stoneIndex.emplace();
    // Shared by both file shapes. The where text is the 1-based position for a list and the key
    // for an object, so a logged row can be found in the file.
    auto add = [&t](std::optional<AncientConfig::StoneRow> row, const std::string& where) {
        if (!row) {
            Log::logError("AncientConfig: ArtifactsStoneConf row", where, "is invalid");
            return;
        }
        // The index entry takes the vector's size before the push, which is the position the new
        // row is about to get; swapping the two steps would point every id one row too far.
        if (t.stoneIndex->count(row->id)) return;  // the first row of an id wins
        (*t.stoneIndex)[row->id] = t.stones->size();
        t.stones->push_back(std::move(*row));
    };
    const auto file = ancientReadAny(AncientConfig::kStoneFile);
    if (file.is_array()) {
        std::size_t position = 0;
        for (const auto& row : file) add(ancientStoneOf(row, std::nullopt), std::to_string(++position));
    } else if (file.is_object()) {
        // The JSON library walks an object's members in the string order of their keys, so "10"
        // comes before "2". That order becomes the order of the stones, and it decides which row
        // getStoneByArtifactId meets first.
        for (const auto& [key, row] : file.items()) add(ancientStoneOf(row, tablefile::parseKey(key)), key);
    }
    return *t.stones;
}

const AncientConfig::StoneRow* ancientStone(int id) {
    // This call has to come first: it fills stoneIndex, which the next line dereferences without a
    // check.
    const auto& list = ancientStones();
    const auto it = ancientTables().stoneIndex->find(id);
    return it == ancientTables().stoneIndex->end() ? nullptr : &list[it->second];
}

// ---- divine artifacts ----

void ancientLoadShenxu() {
    auto& t = ancientTables();
    if (t.shenxuLoaded) return;
    // Marked as loaded before the read, so a missing file is logged once and both lists stay empty
    // until reload.
    t.shenxuLoaded = true;
    auto object = tablefile::readObject(AncientConfig::kShenxuFile, "AncientConfig:");
    if (!object) return;
    if (const auto* rows = ancientMember(*object, "ShenqiConf"); rows && rows->is_array()) {
        for (const auto& row : *rows) {
            const auto id = row.is_object() ? tablefile::int32(row, "id") : std::nullopt;
            if (!id) {
                Log::logError("AncientConfig: a ShenqiConf row has no id");
                continue;
            }
            AncientConfig::ShenqiRow out;
            out.id = *id;
            out.name = ancientText(row, "name");
            out.modelId = ancientInt(row, "modelId");
            // An absent scale means 1.0, the natural size; 0 would shrink the model to nothing.
            // The offsets fall back to 0.0.
            out.modelScale = tablefile::number(row, "modelScale").value_or(1.0);
            out.modelX = tablefile::number(row, "modelX").value_or(0.0);
            out.modelY = tablefile::number(row, "modelY").value_or(0.0);
            out.lingdanItemid = ancientInt(row, "lingdanItemid");
            out.lingdanAdd = tablefile::attributes(row, "lingdanAdd");
            out.xiandanItemid = ancientInt(row, "xiandanItemid");
            out.xiandanProp = tablefile::number(row, "xiandanProp").value_or(0.0);
            if (const auto* stars = ancientMember(row, "StarConf"); stars && stars->is_array()) {
                for (const auto& s : *stars) {
                    if (!s.is_object()) continue;
                    out.StarConf.push_back({ancientInt(s, "star"), ancientInt(s, "stage"), tablefile::attributes(s, "attrs"),
                                            ancientInt(s, "needItemId"), ancientInt(s, "needItemCnt")});
                }
            }
            t.shenqi.push_back(std::move(out));
        }
    }
    if (const auto* rows = ancientMember(*object, "SkillConf"); rows && rows->is_array()) {
        for (const auto& row : *rows) {
            const auto* conds = ancientMember(row, "conds");
            // ancientMember gives null for a row that is not an object, so such rows end here too.
            // Conditions beyond the fourth are ignored.
            if (!conds || !conds->is_array() || conds->size() < 4) {
                Log::logError("AncientConfig: a combined-skill row has no four conditions");
                continue;
            }
            AncientConfig::ComboSkill out;
            for (std::size_t i = 0; i < 4; ++i) {
                // An entry that is not a number counts as 0, so the row is kept. The indexes pair
                // up as artifact id at 0 and 2, and needed star at 1 and 3.
                out.conds[i] = (*conds)[i].is_number() ? static_cast<int>((*conds)[i].get<double>()) : 0;
            }
            out.skillId = ancientInt(row, "skillId");
            out.skillLevel = ancientInt(row, "skillLevel");
            t.combo.push_back(out);
        }
    }
}

// Answers 0 until a reader is installed, so the config can be used before the artifact model
// exists.
int ancientStarOf(int shenQiId) {
    const auto& reader = ancientTables().stars;
    return reader ? reader(shenQiId) : 0;
}

}  // namespace

// ---- artifacts ----

const std::vector<AncientConfig::ArtifactRow>& AncientConfig::getArtifactsConf() { return ancientArtifacts(); }

// A linear search; with duplicate ids the first row wins. The pointer aims into the loaded list
// and must not be kept across reload.
const AncientConfig::ArtifactRow* AncientConfig::getArtifactById(int id) {
    for (const auto& row : ancientArtifacts()) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

const std::vector<AncientConfig::ArtifactSkill>& AncientConfig::getArtifactsSkillById(int id) {
    // The function returns a reference, so the empty result has to be a static; a local list would
    // be gone on return.
    static const std::vector<ArtifactSkill> kNone;
    const auto* row = getArtifactById(id);
    return row ? row->SkillConf : kNone;
}

int AncientConfig::getArtifactsIconById(int id) {
    const auto* row = getArtifactById(id);
    return row ? row->iconId : 0;
}

std::string AncientConfig::getArtifactsNameById(int id) {
    const auto* row = getArtifactById(id);
    return row ? row->name : std::string();
}

const std::vector<AncientConfig::Cond>& AncientConfig::getArtifactsActiveCondById(int id) {
    static const std::vector<Cond> kNone;
    const auto* row = getArtifactById(id);
    return row ? row->activeCond : kNone;
}

// ---- soul stones ----

std::map<int, AncientConfig::StoneRow> AncientConfig::getArtifactsStoneConf() {
    std::map<int, StoneRow> out;
    // Copies each row with its levels and attributes on every call, so prefer getStoneById for
    // single lookups. The map comes out sorted by id, whatever order the file had.
    for (const auto& row : ancientStones()) out.emplace(row.id, row);
    return out;
}

const AncientConfig::StoneRow* AncientConfig::getStoneByArtifactId(int artifactsId, int pos) {
    for (const auto& row : ancientStones()) {
        // Both values must match exactly. A common stone, with artifact id 0, is found only by
        // asking for artifact 0, not for an artifact it would fit.
        if (row.artifactId == artifactsId && row.pos == pos) return &row;
    }
    return nullptr;
}

const AncientConfig::StoneRow* AncientConfig::getStoneById(int id) { return ancientStone(id); }

// Generates the one-field getters. The field argument is pasted as text after the arrow, so
// "quality + 1" expands to row->quality + 1. A stone of quality 0 therefore reads as 1 and one of
// quality 4 as 5, while an unknown id gives the fallback 1, the same as the lowest quality.
#define ANCIENT_STONE_FIELD(Type, Name, field, fallback) \
    Type AncientConfig::Name(int id) {                   \
        const auto* row = ancientStone(id);                     \
        return row ? row->field : fallback;              \
    }
ANCIENT_STONE_FIELD(std::string, getStoneName, name, std::string())
ANCIENT_STONE_FIELD(std::string, getStonePosName, posName, std::string())
ANCIENT_STONE_FIELD(int, getStonePos, pos, 0)
ANCIENT_STONE_FIELD(std::string, getStoneQualityName, qualityName, std::string())
ANCIENT_STONE_FIELD(std::string, getStoneDesc, desc, std::string())
ANCIENT_STONE_FIELD(std::string, getStonePath, getPath, std::string())
ANCIENT_STONE_FIELD(int, getArtifactId, artifactId, 0)
ANCIENT_STONE_FIELD(std::string, getCanNotInlay, canNotInlay, std::string())
ANCIENT_STONE_FIELD(int, getStoneQuality, quality + 1, 1)
#undef ANCIENT_STONE_FIELD

const std::vector<AncientConfig::StoneLevel>& AncientConfig::getStoneInfo(int id) {
    static const std::vector<StoneLevel> kNone;
    const auto* row = ancientStone(id);
    return row ? row->levels : kNone;
}

const AncientConfig::StoneLevel* AncientConfig::getStoneLevelInfo(int id, int lv) {
    // An unknown stone id gives an empty list here, so the loop is skipped and the result is null,
    // as it is for a level the stone does not have.
    for (const auto& level : getStoneInfo(id)) {
        if (level.level == lv) return &level;
    }
    return nullptr;
}

std::string AncientConfig::getIconById(int id) {
    const auto* row = ancientStone(id);
    // The id is only used to find the row; the file name comes from iconId. A stone whose iconId
    // is 7 gives "icon/artifacts/7.png".
    return std::string(ICON_PATH) + std::to_string(row ? row->iconId : 1) + ".png";
}

// Expects the index from getStoneQuality, which starts at 1, not the raw quality of the row, which
// starts at 0. Index 1 gives 0x12B91E and index 5 gives 0xFF0000.
int AncientConfig::getColorByQuality(int quality) {
    static constexpr int kColours[] = {0x12B91E, 0x2B82DB, 0xC53ADA, 0xCF9E1C, 0xFF0000};
    return quality >= 1 && quality <= 5 ? kColours[quality - 1] : 0xFFFFFF;
}

// ---- divine artifacts ----

const std::vector<AncientConfig::ShenqiRow>& AncientConfig::getSXShenqiConf() {
    ancientLoadShenxu();
    return ancientTables().shenqi;
}

const AncientConfig::ShenqiRow* AncientConfig::getSXShenqiConfById(int id) {
    for (const auto& row : getSXShenqiConf()) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

std::string AncientConfig::getSXShenqiName(int id) {
    const auto* row = getSXShenqiConfById(id);
    return row ? row->name : std::string();
}

const AncientConfig::StarRow* AncientConfig::getSXShenQIStarConf(int id, int star) {
    const auto* row = getSXShenqiConfById(id);
    if (!row) return nullptr;
    for (const auto& s : row->StarConf) {
        if (s.star == star) return &s;
    }
    return nullptr;
}

int AncientConfig::getShenQIStageMaxStarNum(int id, int stage) {
    // Stage 0 stands for "before the first stage". Its 0 lets getSXShenQiShowStarNum subtract the
    // previous stage's top star without a special case for stage 1.
    if (stage == 0) return 0;
    const auto* row = getSXShenqiConfById(id);
    if (!row) return 0;
    int out = 0;
    for (const auto& s : row->StarConf) {
        // Keeps overwriting, so the last row of the stage counts, not the highest star. The rows
        // of a stage must be in ascending star order for the two to agree.
        if (s.stage == stage) out = s.star;
    }
    return out;
}

// Turns a running star count into a stage and a star within it. Say stage 1 ends at star 10 and
// stage 2 at star 20, the last row. Star 13 gives 13 - 10, so {2, 3}. Star 10 first gives {1, 10}
// and is then moved on to {2, 0}. Star 20 stays {2, 10}, because no stage follows it.
std::pair<int, int> AncientConfig::getSXShenQiShowStarNum(int id, int star) {
    std::pair<int, int> out{1, 0};
    if (star == 0) return out;
    const auto* row = getSXShenqiConfById(id);
    if (!row) return out;
    for (std::size_t i = 0; i < row->StarConf.size(); ++i) {
        const auto& s = row->StarConf[i];
        if (s.star != star) continue;
        out = {s.stage, star - getShenQIStageMaxStarNum(id, s.stage - 1)};
        // A stage's top star awaits its breakthrough, except the very last star.
        if (star == getShenQIStageMaxStarNum(id, s.stage) && i + 1 != row->StarConf.size()) out = {s.stage + 1, 0};
    }
    return out;
}

AttributeList AncientConfig::getSXShenQiAttrs(int id, int star) {
    AttributeList out;
    if (const auto* row = getSXShenqiConfById(id)) {
        for (const auto& s : row->StarConf) {
            // There is no break, so with duplicate stars the last row's attributes are returned.
            // An unknown id or star gives an empty list.
            if (s.star == star) out = s.attrs;
        }
    }
    return out;
}

const AttributeList* AncientConfig::getLingDanAttrs(int id) {
    const auto* row = getSXShenqiConfById(id);
    return row ? &row->lingdanAdd : nullptr;
}

const std::vector<AncientConfig::ComboSkill>& AncientConfig::getSXSkillConf() {
    ancientLoadShenxu();
    return ancientTables().combo;
}

// Picks the combined skill for the current star counts. Take row 1 with conditions {1, 5, 2, 5}
// and row 2 with {1, 10, 2, 10}. Stars 12 and 7 meet row 1 but not row 2, as 7 is below 10, so the
// result is row 1 and true. Stars 4 and 7 meet neither, which gives row 1 and false. The flag is
// what tells an active row 1 from a mere preview of it.
std::pair<const AncientConfig::ComboSkill*, bool> AncientConfig::getSXNowSkillConf() {
    const auto& rows = getSXSkillConf();
    if (rows.empty()) return {nullptr, false};
    const ComboSkill* out = nullptr;
    for (const auto& row : rows) {
        // The scan runs on after a match, so a later row replaces an earlier one. Stronger skills
        // must therefore stand further down in the table.
        if (ancientStarOf(row.conds[0]) >= row.conds[1] && ancientStarOf(row.conds[2]) >= row.conds[3]) out = &row;
    }
    if (out) return {out, true};
    return {&rows.front(), false};
}

const AncientConfig::ComboSkill* AncientConfig::getSXSkillConfById(int skillId) {
    for (const auto& row : getSXSkillConf()) {
        if (row.skillId == skillId) return &row;
    }
    return nullptr;
}

void AncientConfig::setStarReader(StarReader reader) { ancientTables().stars = std::move(reader); }

void AncientConfig::reload() {
    // The model installs its reader only in its constructor, so the reader is taken out before the
    // wipe and put back after it. Without this the star counts would read as 0 after a reload.
    // Every row pointer or list reference handed out earlier is invalid once the tables are
    // replaced.
    auto reader = std::move(ancientTables().stars);
    ancientTables() = AncientTables{};
    ancientTables().stars = std::move(reader);
}
