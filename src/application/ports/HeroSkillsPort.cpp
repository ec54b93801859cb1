// The transformation skills the skill model keeps for the hero.
#include "application/ports/PortImpls.h"
#include "gamecore/entity/player/HeroSkills.h"
#include "gamecore/systems/role/model/SkillModel.h"

namespace assembly {

namespace {

// Keeps no state of its own: each call goes to the SkillModel singleton, so an answer is whatever
// the model holds at that moment.
class SkillModelSkills final : public HeroSkills {
public:
    SkillTable& transformSkills() override { return SkillModel::instance().getShenBianSkills(); }
    std::optional<int> readyTransformSkill() const override { return SkillModel::instance().getCanUseShenBianSkill(); }
    std::optional<int> normalSkillId() const override { return SkillModel::instance().getNormalSkillId(); }
    // Both values are stored before updateCurAttackEvent(true) runs, so that update works with the
    // transformed skills already in place.
    void transformed(std::optional<int> normalAttack, std::vector<int> skills) override {
        auto& model = SkillModel::instance();
        model.setNormalSkillId(normalAttack);
        model.setCurUseSkillList(std::move(skills));
        model.updateCurAttackEvent(true);
    }
    // Passes nullopt, which means no list at all rather than an empty one. Nothing here resets the
    // normal skill id that transformed set.
    void transformEnded() override {
        auto& model = SkillModel::instance();
        model.setCurUseSkillList(std::nullopt);
        model.updateCurAttackEvent(false);
    }
};

}  // namespace

void installHeroSkills() {
    static SkillModelSkills skills;
    HeroSkills::port.install(skills);
}

}  // namespace assembly
