// The children's tables, as far as the actors read them: the joint skill of
// a child with its parent (the togetherSkillId of the first child skill row).
// The child tables come with the children's feature; until they are read the
// id is the one set here. Game thread only.
#pragma once

#include <optional>

class BringUpConfig {
public:
    BringUpConfig() = delete;
    static std::optional<int> getTogetherSkillId() { return togetherSkillId_; }
    static void setTogetherSkillId(std::optional<int> id) { togetherSkillId_ = id; }

private:
    static inline std::optional<int> togetherSkillId_;
};
