/*
 * Loads the activeness file, which holds both the reward boxes and the targets, and the separate
 * file of rules texts. Boxes are kept as a list in file order and looked up by a position from 1;
 * targets and texts are kept in maps by the number their JSON key spells. The public getters go
 * through the lazily filled tables, so the first call of either kind does the reading.
 */
#include "gamecore/systems/activity/config/ActivityProgressConf.h"

#include "common/Log.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"

namespace {

struct Progress {
    std::vector<ActivityBoxRow> awards;
    std::map<int, ActivityTargetRow> targets;
};

// The two halves are read independently: if one is missing or of the wrong kind it stays empty and
// the other is still filled.
void fillProgress(Progress& out, const nlohmann::json& file) {
    if (const auto list = file.find("awards"); list != file.end() && list->is_array()) {
        for (const auto& row : *list) {
            const auto need = row.is_object() ? tablefile::int32(row, "needVal") : std::nullopt;
            if (!need) {
                Log::logError("ActivityProgressConf: a box without its needed activeness is left out");
                continue;
            }
            ActivityBoxRow box;
            // A box without an id gets its position among the boxes kept so far: with two already
            // in the list it becomes 3.
            box.awardid = tablefile::int32(row, "awardid").value_or(static_cast<int>(out.awards.size()) + 1);
            box.needVal = *need;
            box.award = tablefile::awards(row, "award");
            out.awards.push_back(std::move(box));
        }
    }
    if (const auto list = file.find("targets"); list != file.end() && list->is_object()) {
        for (const auto& [key, row] : list->items()) {
            // JSON object keys are text, so the id has to be parsed from the key before it can
            // index the map.
            const auto id = tablefile::parseKey(key);
            if (!id || !row.is_object()) {
                Log::logError("ActivityProgressConf: target", key, "is not a numbered object");
                continue;
            }
            out.targets[*id] = ActivityTargetRow{tablefile::int32(row, "type").value_or(0),
                                                 tablefile::int32(row, "times").value_or(0),
                                                 tablefile::int32(row, "add").value_or(0)};
        }
    }
}

// Boxes and targets share this one static table, so asking for both reads the file once.
const Progress& progress() {
    static auto p = LazyTable<Progress>::object(ActivityProgressConf::kFile, "ActivityProgressConf:", fillProgress);
    return p.get();
}

void fillDuli(std::map<int, std::string>& out, const nlohmann::json& file) {
    for (const auto& [key, text] : file.items()) {
        const auto id = tablefile::parseKey(key);
        if (!id || !text.is_string()) {
            Log::logError("DuliActivitydata: entry", key, "is not a numbered text");
            continue;
        }
        out[*id] = text.get<std::string>();
    }
}

}  // namespace

const std::vector<ActivityBoxRow>& ActivityProgressConf::awards() { return progress().awards; }

const ActivityBoxRow* ActivityProgressConf::box(int index) {
    const auto& list = awards();
    // Box 1 is list[0]. With five boxes, 0 and 6 both give nullptr. The size is cast to int so
    // that a negative index is compared as a signed number.
    return index >= 1 && index <= static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(index - 1)] : nullptr;
}

const ActivityTargetRow* ActivityProgressConf::target(int id) {
    const auto& t = progress().targets;
    const auto it = t.find(id);
    return it == t.end() ? nullptr : &it->second;
}

std::optional<std::string> ActivityProgressConf::duliText(int id) {
    static auto table = LazyTable<std::map<int, std::string>>::object(kDuliFile, "DuliActivitydata:", fillDuli);
    const auto& texts = table.get();
    const auto it = texts.find(id);
    // A missing entry gives no value, whereas an entry with empty text gives an empty string.
    if (it == texts.end()) return std::nullopt;
    return it->second;
}
