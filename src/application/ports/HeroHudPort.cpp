// The HUD as the world shows through it: MainPanel's class-level calls, and
// the open HUD's own for the hero panel.
#include "application/ports/PortImpls.h"
#include "gamecore/entity/player/HeroHud.h"
#include "gamecore/systems/main/view/MainPanel.h"

namespace assembly {

namespace {

// Shows the hero's values on the HUD by two routes. Those of the hero panel look for the open HUD
// and do nothing when there is none; the others, such as anger, cooldowns, auto-fight and the boss
// bar, go to MainPanel's class-level calls without a check here.
class MainPanelHud final : public HeroHud {
public:
    bool isOpen() const override { return MainPanel::isOpen(); }
    void showProperty(std::string_view name) override {
        // A value that comes while no HUD is open is dropped, not kept for later, so a HUD opened
        // afterwards has to read it from the hero. The same holds for the four calls that follow.
        if (auto hud = MainPanel::find()) hud->updateProp(name);
    }
    void showExp(std::uint64_t exp, std::uint64_t maxExp) override {
        if (auto hud = MainPanel::find()) hud->updateExp(exp, maxExp);
    }
    void showSex(int sex) override {
        if (auto hud = MainPanel::find()) hud->updateSex(sex);
    }
    void showHead(int iconId) override {
        if (auto hud = MainPanel::find()) hud->updateHead(iconId);
    }
    void showPkMode(int mode) override {
        if (auto hud = MainPanel::find()) hud->updatePkModel(mode);
    }
    void showAnger(std::int64_t value) override { MainPanel::updateAngerValue(value); }
    void refreshSkillPanel() override { MainPanel::updateSkillPanel(); }
    void showSkillPanel() override { MainPanel::showSkillPanel(); }
    void playSkillCooldown(int skillId, double seconds, std::optional<int> percent) override {
        MainPanel::playSkillCDAnimation(skillId, seconds, percent);
    }
    void playJumpCooldown(double seconds, int percent) override {
        // The jump button shares the skills' cooldown animation under an id of its own. Its
        // percent is required, whereas a skill's may be left empty.
        MainPanel::playSkillCDAnimation(MainPanel::kJumpButtonSkillId, seconds, percent);
    }
    void showTransformCooldown(int transformId) override { MainPanel::updateChangeGobBtnCD(transformId); }
    void startAutoFight() override { MainPanel::startAutoFight(); }
    void stopAutoFight() override { MainPanel::stopAutoFight(); }
    void showBossHpBar(bool show, std::optional<std::string_view> name, std::optional<std::int64_t> hp,
                       std::optional<std::int64_t> maxHp, std::optional<int> level) override {
        // Empty optionals are passed on as they are, so a value not given stays distinct from a
        // real 0, as with the hp of a dead boss.
        MainPanel::showBossHpBar(show, name, hp, maxHp, level);
    }
};

}  // namespace

void installHeroHud() {
    static MainPanelHud hud;
    HeroHud::port.install(hud);
}

}  // namespace assembly
