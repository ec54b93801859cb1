// The transformation table (res/data/config/shenbian/ShenBianConfig.json):
// one row per transformation id with the body model it wears (`modeId`) and,
// per star level, the skills it gives:
//   {"<id>": {"modeId": 3005, "stars": {"<star>": {"skillList":
//             [{"skillId": 601, "isBeiDong": 0}, ...]}}}}
// A missing row or star answers nothing (logged once). Game thread only.
#pragma once

#include <optional>
#include <vector>

class ShenBianConfig {
public:
    ShenBianConfig() = delete;

    static constexpr const char* kFile = "res/data/config/shenbian/ShenBianConfig.json";

    struct SkillEntry {
        int skillId = 0;
        // A passive skill: never cast, never on the HUD.
        bool isBeiDong = false;
    };

    // The body model of the transformation, or nothing.
    static std::optional<int> getModelIDByTransId(int id);
    // The skills of the transformation at the star level the hero holds in
    // it (1 when the hero holds none); empty for a missing row or star.
    static std::vector<SkillEntry> getSkill(int id);

    // The main skill of a transformation: the first skill of its list at the
    // star level the hero holds; nothing for a missing row or an empty list.
    static std::optional<int> getSkillIdByTransId(int id);

    // Forgets the table so that the next call reads the file again.
    static void reload();
};
