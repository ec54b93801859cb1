#include "gamecore/systems/campvocation/config/CampConfig.h"

#include <map>

#include <nlohmann/json.hpp>

#include "common/Log.h"
#include "config/TableFile.h"

namespace {

constexpr const char* kOwner = "CampConfig:";

const std::map<int, std::array<std::string, 2>>& posts() {
    static const std::map<int, std::array<std::string, 2>> table = [] {
        std::map<int, std::array<std::string, 2>> out;
        auto rows = tablefile::readList(CampConfig::kPostFile, kOwner);
        if (!rows) return out;
        for (const auto& row : *rows) {
            const auto post = tablefile::int32(row, "post");
            auto names = row.find("names");
            if (!post || names == row.end() || !names->is_array() || names->size() != 2 || !(*names)[0].is_string() ||
                !(*names)[1].is_string()) {
                Log::logError(kOwner, "a post row without a number and two names; skipped");
                continue;
            }
            out[*post] = {(*names)[0].get<std::string>(), (*names)[1].get<std::string>()};
        }
        return out;
    }();
    return table;
}

}  // namespace

std::optional<std::array<std::string, 2>> CampConfig::getCampName(int post) {
    auto it = posts().find(post);
    if (it == posts().end()) return std::nullopt;
    return it->second;
}

std::string CampConfig::postName(int camp, int post) {
    if (camp != 1 && camp != 2) return {};
    auto names = getCampName(post);
    return names ? (*names)[static_cast<std::size_t>(camp - 1)] : std::string();
}
