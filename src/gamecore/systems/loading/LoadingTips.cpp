/*
 * Reads the tip texts and their icon numbers into one cached vector, which tips() hands out by
 * reference until reset(). A failed read is cached as an empty vector, so callers must test for
 * empty before picking a tip.
 */
#include "gamecore/systems/loading/LoadingTips.h"

#include <optional>

#include "common/Log.h"
#include "common/ResourcePaths.h"
#include "native/json/JsonFull.h"

namespace loadingtips {
namespace {

std::optional<std::vector<Tip>>& cache() {
    static std::optional<std::vector<Tip>> tips;
    return tips;
}

std::vector<Tip> readTable() {
    std::vector<Tip> out;
    auto file = ResourcePaths::resolve(kTableFile);
    std::string error;
    auto table = file ? native::readJsonFile(file->string(), &error) : std::nullopt;
    if (!table || !table->is_object() || !table->contains("loadingConf") || !table->at("loadingConf").is_array()) {
        Log::logError("loadingtips: cannot read the loading tips", kTableFile, error);
        return out;
    }
    const native::Json* icons =
        table->contains("IconTable") && table->at("IconTable").is_array() ? &table->at("IconTable") : nullptr;
    const auto& texts = table->at("loadingConf");
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (!texts[i].is_string()) {
            Log::logError("loadingtips: tip", i + 1, "is not a text; left out");
            continue;
        }
        Tip tip;
        tip.text = texts[i].get<std::string>();
        // The icon is found by the table index, not by the size of out, so a skipped text does not
        // shift the rest: with texts ["a", 5, "c"] and icons [3, 4, 7], "c" gets 7.
        if (icons && i < icons->size() && (*icons)[i].is_number_integer()) {
            const auto icon = (*icons)[i].get<std::int64_t>();
            // The range is tested on the 64-bit value, before the narrowing to int; 0 or 100000
            // leaves icon 1.
            if (icon > 0 && icon < 100000) tip.icon = static_cast<int>(icon);
        }
        out.push_back(std::move(tip));
    }
    return out;
}

}  // namespace

const std::vector<Tip>& tips() {
    if (!cache()) cache() = readTable();
    return *cache();
}

void reset() {
    cache().reset();
}

}  // namespace loadingtips
