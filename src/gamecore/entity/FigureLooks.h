// What the figures read of the features' tables to look right: the body and
// skills of a transformation, the spirit vessel's model, the treasure's
// effect and skill icon, the head title, and how a ground drop shows its item.
//
// A port (docs/layering.md): the features answer, installed at start-up.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/Port.h"
#include "engine/base/Types.h"

namespace engine {
class Node;
}

class FigureLooks {
public:
    static inline Port<FigureLooks> port{"FigureLooks"};

    struct TransformSkill {
        int skillId = 0;
        // A passive skill: never cast, never on the HUD.
        bool passive = false;
    };
    // How a ground drop shows its item: the icon, the name and its colour
    // (none without a row), and the item's quality (none without a row).
    struct DropLook {
        std::string icon;
        std::string name;
        std::optional<engine::Color3B> colour;
        std::optional<int> quality;
    };

    virtual std::optional<int> transformModel(int transformId) const = 0;
    virtual std::vector<TransformSkill> transformSkills(int transformId) const = 0;
    virtual int lingqiModel(int itemId) const = 0;
    virtual int treasureShowEffect(int quality) const = 0;
    virtual std::optional<std::string> treasureSkillIcon(int skillId) const = 0;
    // The head title of the level, built under `parent`.
    virtual std::shared_ptr<engine::Node> titleNode(engine::Node& parent, int level) const = 0;
    virtual DropLook dropLook(int itemId, int moneyType) const = 0;

protected:
    ~FigureLooks() = default;
};
