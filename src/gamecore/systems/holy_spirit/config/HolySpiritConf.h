// The holy spirit table: the spirits by index, each with its name, show
// model, opening level, training item, seven star rows of grades (row j is
// grade j - 1: its attributes, the count and success rate of the training
// from it) and three skills whose levels follow chosen stars' grades.
// Game thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "config/AttributeType.h"

class HolySpiritConf {
public:
    static constexpr const char* kFile = "res/data/config/shengling/shenglingConf.json";
    struct Grade {
        AttributeList attrs;
        int count = 0;
        int sucRate = 0;
    };
    struct Star {
        std::string starName;
        std::vector<Grade> stage;
    };
    struct SkillLevel {
        int needLevel = 0;
        int needStage = 0;
        int skillLv = 0;
    };
    struct Skill {
        int skillID = 0;
        std::vector<SkillLevel> levelInfo;
    };
    struct Spirit {
        std::string name;
        int modelID = 0;
        int openLevel = 0;
        int itemID = 0;
        std::map<int, Star> star;
        std::vector<Skill> skill;
    };
    HolySpiritConf() = delete;
    // Every spirit by its index.
    static const std::map<int, Spirit>& getAllConf();
    // The spirit of the index, or nothing.
    static const Spirit* spirit(int index);
    // Star row `star` of the spirit, or nothing.
    static const Star* star(int index, int star);
};
