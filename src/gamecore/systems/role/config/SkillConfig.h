// The skill tables. For now it holds the least that the client core calls:
// the choice of the hero's skill-use sequence by sex. The sequences
// themselves come with the skill tables.
// Game thread only.
#pragma once

#include <memory>

class Entity;

class SkillConfig {
public:
    SkillConfig() = delete;

    enum class UseSequence { Male, Female };

    // Selects the male sequence for a hero of sex 0 and the female one
    // otherwise. The hero's sex comes with the player properties; until then
    // (and without a hero) the male sequence stays selected.
    static void updateSkillUseSequence(const std::shared_ptr<Entity>& hero);
    static UseSequence currentUseSequence() { return sequence_; }

private:
    static inline UseSequence sequence_ = UseSequence::Male;
};
