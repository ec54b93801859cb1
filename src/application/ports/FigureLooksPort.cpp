// The features' tables the figures look up.
#include "application/ports/PortImpls.h"
#include "gamecore/entity/FigureLooks.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/equip/config/EquipConfig.h"
#include "gamecore/systems/fabao/config/FabaoConfig.h"
#include "gamecore/systems/headtitle/model/HeadTitleModel.h"
#include "gamecore/systems/shenbian/config/ShenBianConfig.h"

namespace assembly {

namespace {

// Answers the figures' questions about looks from the features' tables: transform models and
// skills, treasure effects, title nodes and drops. The tables' own row types stay on this side, as
// results are copied into the port's types, TransformSkill and DropLook.
class FeatureTableLooks final : public FigureLooks {
public:
    std::optional<int> transformModel(int transformId) const override {
        return ShenBianConfig::getModelIDByTransId(transformId);
    }
    std::vector<TransformSkill> transformSkills(int transformId) const override {
        std::vector<TransformSkill> out;
        // Keeps the table's order; a transform without skills gives an empty vector.
        for (const auto& entry : ShenBianConfig::getSkill(transformId)) out.push_back({entry.skillId, entry.isBeiDong});
        return out;
    }
    int lingqiModel(int itemId) const override { return EquipConfig::getLingqiModelId(itemId); }
    int treasureShowEffect(int quality) const override { return FabaoConfig::getShowEffectId(quality); }
    std::optional<std::string> treasureSkillIcon(int skillId) const override {
        return FabaoConfig::getFabaoSkillPath(skillId);
    }
    std::shared_ptr<engine::Node> titleNode(engine::Node& parent, int level) const override {
        return HeadTitleModel::_GCreateTitleNode(parent, level);
    }
    DropLook dropLook(int itemId, int moneyType) const override {
        DropLook look;
        // The icon is asked for before the item lookup and apart from it, because a money drop has
        // one too, chosen with moneyType.
        look.icon = ItemModel::getAwardSrc(itemId, moneyType);
        // Item id 0 is a money drop: it has no item template to look for.
        const ItemRow* row = itemId > 0 ? ItemConfig::getItemById(itemId) : nullptr;
        if (row) {
            look.name = row->name;
            look.quality = row->color;
        }
        // The colour is set with or without a row. A row with color 4 gives quality 4 and
        // getColor(4); a money drop gives getColor(nullopt) and keeps DropLook's initial name and
        // quality.
        look.colour = ItemConfig::getColor(row ? std::optional<int>(row->color) : std::nullopt);
        return look;
    }
};

}  // namespace

void installFigureLooks() {
    static FeatureTableLooks looks;
    FigureLooks::port.install(looks);
}

}  // namespace assembly
