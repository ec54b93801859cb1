// The spirit treasure table: the treasures in position order (1 to 5 attack,
// 6 to 10 defence) with their stage rows, and each class's skills by the
// stage all five of its treasures must reach.
// Game thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/AttributeType.h"

class LingBaoConfig {
public:
    static constexpr const char* kFile = "res/data/config/lingbao/LingbaoMainConf.json";
    struct StageRow {
        AttributeList attrs;
        int maxExp = 0;
        int needItem = 0;
        int needItemCount = 0;
    };
    struct Row {
        int lingbaoId = 0;
        std::string name;
        int cls = 0;
        AttributeList zeroAttrs;
        std::vector<StageRow> stageConf;
    };
    struct Skill {
        int stage = 0;
        int skillId = 0;
        int skillLevel = 0;
        bool operator==(const Skill&) const = default;
    };
    LingBaoConfig() = delete;
    static const std::vector<Row>& rows();
    // Row `index` (from 1), or nothing.
    static const Row* row(int index);
    static const std::vector<Skill>& getLingbaoSkillConfByType(int cls);
    // The first skill row whose stage is above `stage`.
    static std::optional<Skill> getLBNextSkillByTypeAndStage(int cls, int stage);
    // From the end, the first skill row whose stage is at most `stage`.
    static std::optional<Skill> getLingbaoSkillByTypeAndStage(int cls, int stage);
    static std::optional<Skill> getLingbaoSkillOne(int cls);
};
