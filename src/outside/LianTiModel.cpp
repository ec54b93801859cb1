/*
 * Fills the level-name list from its JSON table on the first call; later calls return the same
 * vector, even when that first read failed.
 */
#include "outside/LianTiModel.h"

#include "config/TableFile.h"

const std::vector<LianTiModel::LevelName>& LianTiModel::lingzhu_name() {
    if (names_) return *names_;
    names_.emplace();
    if (auto rows = tablefile::readList(kNamesFile, "LianTiModel:")) {
        for (const auto& row : *rows) {
            auto id = tablefile::int32(row, "id");
            if (!id) continue;
            names_->push_back({*id, tablefile::text(row, "text").value_or("")});
        }
    }
    return *names_;
}
