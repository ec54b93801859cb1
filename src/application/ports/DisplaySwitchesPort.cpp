// The display switches of the settings model.
#include "application/ports/PortImpls.h"
#include "gamecore/effect/DisplaySwitches.h"
#include "gamecore/systems/setting/model/SettingModel.h"

namespace assembly {

namespace {

// Answers the core's display questions from the settings model. Nothing is cached here, so a
// changed setting counts from the next question on. The answers go straight to the model's
// instance, except the one about music, which first asks whether there is a model.
class SettingSwitches final : public DisplaySwitches {
public:
    bool showEffectOf(const Entity* entity) const override { return SettingModel::instance().isShowEffect(entity); }
    bool screenScale() const override { return SettingModel::instance().isScreenScale(); }
    bool hideMonsters() const override { return SettingModel::instance().isHideMonster(); }
    bool hideExterior() const override { return SettingModel::instance().isHideExterior(); }
    bool showHurtNumbers() const override { return SettingModel::instance().isShowHurtNumber(); }
    bool autoUseAnger() const override { return SettingModel::instance().isAutoUseAngerSkill(); }
    std::optional<int> preferredTarget() const override {
        return SettingModel::instance().getInfoByIndex(SettingModel::SELECT_TARGET);
    }
    // The && stops at a false exists(), so without a settings model the answer is a plain no and
    // instance() is not reached.
    bool playMusic() const override { return SettingModel::exists() && SettingModel::instance().isPlayMusic(); }
};

}  // namespace

void installDisplaySwitches() {
    static SettingSwitches switches;
    DisplaySwitches::port.install(switches);
}

}  // namespace assembly
