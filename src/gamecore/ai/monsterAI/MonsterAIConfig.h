// What a monster's own AI is told by its creator: the entries it runs while
// idle and while fighting, and how far it sees. An entry runs its actions
// (in order) once its conditions all pass, and at most once in the AI's
// life. The numbers of the condition and action types are fixed here.
#pragma once

#include <string>
#include <vector>

struct MonsterAIConfig {
    struct CONDITIONS_TYPE {
        // Seconds of fighting: passes in [min, min + 0.05).
        static constexpr int ENTER_FIRGHT_TIME = 1;
        // Own HP in percent of the maximum, in [min, max].
        static constexpr int MY_HP = 2;
        // The target's HP, in [min, max].
        static constexpr int TARGET_HP = 3;
        // Distance to the target in scene pixels, in [min, max).
        static constexpr int DISTANCE = 4;
        // The remaining types always pass.
        static constexpr int SELF_HAD_BUFF = 5;
        static constexpr int TARGET_HAD_BUFF = 6;
        static constexpr int TARGET_DISTANCE = 7;
        static constexpr int TARGET_POS_DISTANCE = 8;
        static constexpr int VISION_MONSTERS = 9;
        static constexpr int VISION_PLAYERS = 10;
    };

    struct ACTION_TYPE {
        // The speech bubble with the action's text.
        static constexpr int TALK = 1;
        // Nothing.
        static constexpr int SCREEN_EFFECT = 2;
        // The skill of the action's id on the target after a random time.
        static constexpr int USE_SKILL = 3;
        // A patrol around the monster watching for the other side.
        static constexpr int RANDOM_MOVE = 4;
    };

    struct Condition {
        int type = 0;
        double min = 0.0;
        double max = 0.0;
    };

    struct Action {
        int type = 0;
        std::string talk;
        int id = 0;            // skill id
        float randomPosX = 0;  // patrol half-width, pixels
        float randomPosY = 0;  // patrol half-height, pixels
    };

    struct Entry {
        std::vector<Condition> conditions;
        std::vector<Action> actions;
    };

    std::vector<Entry> idle;
    std::vector<Entry> battle;
    // Tiles.
    float vision = 0.0f;
};
