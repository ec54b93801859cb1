#include "gamecore/systems/bringup/config/BringUpConfig.h"

#include <vector>

#include "common/Log.h"
#include "common/utils/RandomDraw.h"
#include "config/TableFile.h"

namespace {

constexpr const char* kOwner = "BringUpConfig:";

struct Tables {
    std::vector<std::string> talk;
    std::optional<int> normalAttackId;
};

std::optional<Tables>& cached() {
    static std::optional<Tables> tables;
    return tables;
}

const Tables& tables() {
    auto& t = cached();
    if (t) return *t;
    t.emplace();
    if (auto lines = tablefile::readList(BringUpConfig::kTalkFile, kOwner)) {
        for (std::size_t i = 0; i < lines->size(); ++i) {
            const auto& line = (*lines)[i];
            if (!line.is_string() || line.get<std::string>().empty()) {
                Log::logError(kOwner, "talk line", i + 1, "is not a text; left out");
                continue;
            }
            t->talk.push_back(line.get<std::string>());
        }
    }
    if (auto rows = tablefile::readList(BringUpConfig::kSkillFile, kOwner)) {
        if (!rows->empty()) {
            const auto& first = (*rows)[0];
            t->normalAttackId = first.is_object() ? tablefile::int32(first, "skillId") : std::nullopt;
            if (!t->normalAttackId) Log::logError(kOwner, "the first child skill row has no skill id");
        }
    }
    return *t;
}

}  // namespace

std::optional<std::string> BringUpConfig::getChildTalkStr() {
    const auto& lines = tables().talk;
    if (lines.empty()) return std::nullopt;
    return lines[static_cast<std::size_t>(randomdraw::whole(0, static_cast<int>(lines.size()) - 1))];
}

std::optional<int> BringUpConfig::getNormalAttackId() {
    return tables().normalAttackId;
}

void BringUpConfig::reload() {
    cached().reset();
}
