// YuLingPetModel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler); the grade names and skill icons are formed from the numbers (the real tables
// lie outside), and its other operations do nothing.
// stand-in: outside
#pragma once

#include <optional>
#include <string>

#include "gamecore/model/ModelSingleton.h"
#include "outside/YuLingSkillText.h"

class YuLingPetModel : public ModelSingleton<YuLingPetModel> {
public:
    // Registers nothing.
    void initYuLingPetProtocol() {}

    // The display name of a spirit-taming grade (from 1): "<grade>阶".
    static std::string getYuLingNameByJieshu(int jieshu) { return std::to_string(jieshu) + "阶"; }
    // The icon of a spirit-taming skill.
    static std::string getSkillIconById(int skillId) { return "icon/skill/" + std::to_string(skillId) + ".png"; }
    // The skill tip's texts of a line skill: its main description, a level's
    // effect and condition (none past the top), its name.
    static std::string getYuLingSkillMainDesc(int skillId) { return yuling_skill::mainDesc(skillId); }
    static std::optional<yuling_skill::LevelText> getYuLingSkillDesc(int skillId, int level) {
        return yuling_skill::levelText(skillId, level);
    }
    static std::string getSkillNameById(int skillId) { return yuling_skill::name(skillId); }

private:
    friend ModelSingleton;
    YuLingPetModel() = default;
};
