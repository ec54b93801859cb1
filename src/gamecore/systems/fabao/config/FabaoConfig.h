// The magic-treasure tables, as far as the map's treasure and the HUD read
// them: the treasure skill table (res/data/config/fabao/fabaoSkill.json,
// skill id -> {"skillPath": name of the skill-name picture}), the skill rows
// of each treasure (res/data/config/fabao/fabaoConfig.json, configuration id
// -> {"skills": [{"skillId": 101, "skillLevel": 1}, ...]}, row 1 the major
// skill) and the display effect of a quality. Game thread only.
// stand-in: 26
#pragma once

#include <optional>
#include <string>
#include <vector>

class FabaoConfig {
public:
    FabaoConfig() = delete;

    static constexpr const char* kSkillFile = "res/data/config/fabao/fabaoSkill.json";
    // Display effects of the qualities 1 to 6 are this id and the five after it.
    static constexpr int kShowEffectBase = 210;

    // The picture name of a treasure skill; nothing when the skill is not listed.
    static std::optional<std::string> getFabaoSkillPath(int skillId);
    static constexpr const char* kConfigFile = "res/data/config/fabao/fabaoConfig.json";
    struct SkillRow {
        int skillId = 0;
        int skillLevel = 1;
    };
    // The skill rows of a treasure configuration; empty for an unknown id.
    static std::vector<SkillRow> getSkillConfig(int configId);
    // The display effect id of a quality.
    static int getShowEffectId(int quality) { return kShowEffectBase + quality - 1; }

    // The treasure list (res/data/config/fabao/fabaoList.json, treasure id ->
    // {"type": 1 normal or 2 high, "relateID": the icon number of a high
    // treasure}). The type of a treasure; nothing for an id not listed.
    static constexpr const char* kListFile = "res/data/config/fabao/fabaoList.json";
    static std::optional<int> getFabaoTypeById(int fabaoId);
    // The treasure's icon frame: "ui/common_/fabao_icon/fabao_<id>.png", a
    // high treasure with its relateID instead of the id; nothing for an id
    // not listed.
    static std::optional<std::string> getPath(int fabaoId);

    // Forgets the table so that the next call reads the file again.
    static void reload();
};
