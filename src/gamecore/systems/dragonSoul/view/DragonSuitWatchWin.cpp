/*
 * Draws another player's dragon souls from the list the model holds for that player, never from
 * the viewer's own. The constructor builds the ring, the figure and the summary; the ten parts and
 * the skills are drawn in upDataEquPanelInfo. Touches come back through the ring's two callbacks
 * and change only the selection or open a tip.
 */
#include "gamecore/systems/dragonSoul/view/DragonSuitWatchWin.h"

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/ShowModelNode.h"
#include "gamecore/systems/role/model/OtherRoleModel.h"

namespace look = dragonsoullook;

namespace {
// Positions of the player record: the fashion, weapon and wing model ids.
constexpr int kBodyAt = 5;
constexpr int kWeaponAt = 6;
constexpr int kWingAt = 7;
}  // namespace

DragonSuitWatchWin::DragonSuitWatchWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                       engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    // The ring must exist before the two calls at the end of this constructor: buildFigure places
    // the model in its figure area and refreshLeftAttri draws through it.
    ring_ = std::make_unique<look::DragonSoulRing>(
        *this, [this](int k) { touchPart(k); }, [this](int kind) { clickSkill(kind); });
    requiredWidget<engine::Button>("Button_close")->addClickEventListener([this](engine::Widget*) { clickClose(); });
    buildFigure();
    refreshLeftAttri();
}

// Runs again on every panel update, so the old node is detached first or figures would pile up in
// the ring. It is dropped before the record is checked, which leaves no figure when there is no
// record.
void DragonSuitWatchWin::buildFigure() {
    if (figure_) figure_->removeFromParent();
    figure_.reset();
    const auto& record = OtherRoleModel::instance().getOtherPlayerData();
    if (!record) return;
    figure_ = EntityManager::instance().displayModels().createShowPlayerModel(
        ring_->figureArea().get(), record->attribute(kBodyAt), record->attribute(kWeaponAt),
        record->attribute(kWingAt));
}

void DragonSuitWatchWin::upDataEquPanelInfo() {
    const auto& model = DragonSoulModel::instance();
    for (int k = 1; k <= DragonSoulModel::kParts; ++k) {
        const auto* part = DragonSoulModel::entry(model.getOtherEquiTab(), k);
        // Another player's parts show only whether they are activated: what
        // the viewer could afford says nothing about them.
        const auto state = part && part->level > 0 ? look::State::OVER : look::State::NONE;
        ring_->drawPart(k, part, state, false, curPos_);
    }
    ring_->drawSkills(model.getOtherAttackSkillNum(), model.getOtherDefenceSkillNum(), model.getOthSkillAttackLev(),
                      model.getOthSkillDefenceLev());
    buildFigure();
}

void DragonSuitWatchWin::refreshLeftAttri() {
    ring_->drawSummary(DragonSoulModel::instance().getOtherEquiTab(), false);
}

void DragonSuitWatchWin::touchPart(int k) {
    // A part without an entry in the other player's list cannot be selected; the previous
    // selection and its highlight stay.
    if (!DragonSoulModel::entry(DragonSoulModel::instance().getOtherEquiTab(), k)) return;
    curPos_ = k;
    ring_->showHighlight(k);
    refreshLeftAttri();
}

void DragonSuitWatchWin::clickSkill(int kind) {
    look::openSuitSkillTip(kind, DragonSoulModel::instance().getOtherSkillLevel(kind));
}

void DragonSuitWatchWin::clickClose() {
    UIManager::instance().hide_window(kWindowName);
}
