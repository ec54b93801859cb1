// The children's tables, as far as the actors read them:
//  - the child talk table (res/data/config/bringup/ChildTalk.json: a JSON
//    list of lines), of which a child says one picked at random;
//  - the child skill table (res/data/config/bringup/ChildSkill.json: a JSON
//    list of rows {"skillId": id, "togetherSkillId": id}); the first row's
//    skill is the child's normal attack.
// The tables are read once on first use; a missing file or a bad row is
// logged and left out. The joint skill of a child with its parent is the one
// set here until the children's feature reads it. Game thread only.
// stand-in: 30
#pragma once

#include <utility>
#include <optional>
#include <string>

class BringUpConfig {
public:
    BringUpConfig() = delete;

    static constexpr const char* kTalkFile = "res/data/config/bringup/ChildTalk.json";
    static constexpr const char* kSkillFile = "res/data/config/bringup/ChildSkill.json";

    static std::optional<int> getTogetherSkillId() { return togetherSkillId_; }
    static void setTogetherSkillId(std::optional<int> id) { togetherSkillId_ = id; }

    // One line of the talk table, picked at random (uniform); none when the
    // table has none.
    static std::optional<std::string> getChildTalkStr();
    // The first skill id of the child skill table, or none.
    static std::optional<int> getNormalAttackId();

    // Forgets the tables so that the next call reads the files again.
    static void reload();


    // ---- gear tooltips: the child's blessing stages ----
    // The (age, period) of a child grade; (1, 1) for a grade without a row.
    // The blessing-stage table comes with the children's feature: until then
    // every grade answers (1, 1).
    static std::pair<int, int> getAgeAndPeriodByGrade(int grade) {
        (void)grade;
        return {1, 1};
    }

private:
    static inline std::optional<int> togetherSkillId_;
};
