/*
 * Loads the two anqi tables on first use and answers lookups by row position. Positions are asked
 * for from 1 and overall levels from 0; an index outside the table gives null, nothing or zeros.
 * The tables do not change after loading, so a pointer handed out stays valid while the program
 * runs.
 */
#include "gamecore/systems/anqi/config/AnQiConfig.h"

#include "config/TableFile.h"

namespace {

struct AnQiTables {
    std::vector<AnQiConfig::Position> positions;
    std::vector<std::string> names;
};

AnQiTables loadAnQi() {
    AnQiTables t;
    if (auto list = tablefile::readList(AnQiConfig::kFile, "AnQiConfig:")) {
        for (const auto& r : *list) {
            // A row that is not an object is dropped, which moves the later rows up one index,
            // since lookups go by place and not by id.
            if (!r.is_object()) continue;
            AnQiConfig::Position p;
            p.id = tablefile::int32(r, "id").value_or(0);
            p.needItemId = tablefile::int32(r, "needItemId").value_or(0);
            p.needItemCount = tablefile::int32(r, "needItemCount").value_or(0);
            // A position without a levelConf array is kept with no levels, so callers must expect
            // an empty vector as well as null.
            if (auto it = r.find("levelConf"); it != r.end() && it->is_array()) {
                for (const auto& l : *it) {
                    if (!l.is_object()) continue;
                    p.levelConf.push_back({tablefile::int32(l, "level").value_or(0), tablefile::attributes(l, "attrs"),
                                           tablefile::int32(l, "maxExp").value_or(0)});
                }
            }
            t.positions.push_back(std::move(p));
        }
    }
    if (auto list = tablefile::readList(AnQiConfig::kNameFile, "AnQiConfig:")) {
        // Here a bad row keeps its place as an empty name, because the row's place is the level.
        for (const auto& r : *list) t.names.push_back(r.is_object() ? tablefile::text(r, "name").value_or("") : "");
    }
    return t;
}

const AnQiTables& anqiTables() {
    static const AnQiTables t = loadAnQi();
    return t;
}

}  // namespace

const std::vector<AnQiConfig::Level>* AnQiConfig::getLevelConfByIndex(int index) {
    const auto& p = anqiTables().positions;
    if (index < 1 || index > static_cast<int>(p.size())) return nullptr;
    return &p[static_cast<std::size_t>(index - 1)].levelConf;
}

std::pair<int, int> AnQiConfig::getNeedItemIdAndCount(int index) {
    const auto& p = anqiTables().positions;
    if (index < 1 || index > static_cast<int>(p.size())) return {0, 0};
    const auto& row = p[static_cast<std::size_t>(index - 1)];
    return {row.needItemId, row.needItemCount};
}

std::optional<std::string> AnQiConfig::getAnQiNameByLevel(int level) {
    const auto& n = anqiTables().names;
    if (level < 0 || level + 1 > static_cast<int>(n.size())) return std::nullopt;
    return n[static_cast<std::size_t>(level)];
}

// Levels count from 0, so 11 names make 10 the top level; an empty table gives -1.
int AnQiConfig::getAnQiMaxLevel() { return static_cast<int>(anqiTables().names.size()) - 1; }

std::size_t AnQiConfig::positionCount() { return anqiTables().positions.size(); }
