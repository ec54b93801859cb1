// What the guide does beyond its steps: the new-feature presentation, the
// follow-up actions of a finished guide (the ride prompt, the walk that ends
// in the anger-skill lesson) and the skill fired when a tip's count-down
// runs out.
#include "common/Log.h"
#include "common/helpers/Callback.h"
#include "common/ui/UIManager.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/companion/Fabao.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/instruction/GuideModel.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/sound/SoundManager.h"
#include "gamecore/systems/fabao/model/FabaoModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/task/model/TaskModel.h"

namespace {

// Seconds after the wave delay before the anger-skill button shows again.
constexpr float kAngerReshowExtra = 0.45f;

void hudAutoFight() {
    if (auto hud = MainPanel::find()) hud->autoFight();
}

}  // namespace

void Instruction::open_new_sys(int /*sysId*/, bool /*advance*/) {
    // No feature has a main-menu slot or menu icon, so no icon flies and the
    // step is not left by itself.
    SoundManager::instance().playUISound("open_sys");
}

void Instruction::do_custom_action() {
    auto action = std::move(custom_action_);
    custom_action_.reset();
    custom_action1_.reset();
    runCustomAction(std::move(action));
}

void Instruction::runCustomAction(std::optional<InstructionStep> action) {
    if (!action || !action->action_id) return;
    if (*action->action_id == 1) {
        GuideModel::instance().showGuideRide(action->msg.value_or(""), static_cast<int>(action->time.value_or(0)),
                                             getCallBack());
        return;
    }
    if (*action->action_id != 2) return;
    auto* root = uiRoot();
    auto hero = EntityManager::instance().get_player_avatar();
    if (!root || !hero || !action->tx || !action->ty) {
        Log::logWarn("Instruction: the walk of the anger-skill lesson cannot start");
        return;
    }
    liftInputBlock();
    auto block = engine::Layout::create();
    block->setName(kInputBlockName);
    block->setContentSize(engine::Director::instance().getVisibleSize());
    block->setTouchEnabled(true);
    root->addChild(block, kMaskZOrder + 1);
    // Input must not stay blocked when the walk never arrives.
    inputBlockTimer_->start(kInputBlockSeconds, [this](float) { liftInputBlock(); });
    const InstructionStep record = *action;
    // The hero walks to the map tile itself (tile rows count from the map's top).
    TaskModel::instance().runToDest(static_cast<float>(*record.tx), static_cast<float>(*record.ty),
                                    [this, record] { beginAngerLesson(record); });
}

void Instruction::beginAngerLesson(const InstructionStep& record) {
    hudAutoFight();
    setFinishToDoCallback(true);
    onComponentInstruction(record);
    angerCount_ = 1;
    angerInfo_ = record;
    liftInputBlock();
}

bool Instruction::isInputBlocked() const {
    auto* root = uiRoot();
    return root && root->getChildByName(kInputBlockName) != nullptr;
}

void Instruction::liftInputBlock() {
    inputBlockTimer_->cancel();
    if (auto* root = uiRoot()) {
        while (auto block = root->getChildByName(kInputBlockName)) block->removeFromParent();
    }
}

void Instruction::doAngerSkill() {
    if (!angerInfo_) return;
    if (angerCount_ < angerInfo_->click_count.value_or(0)) {
        const int waveDelay = TaskModel::instance().getFbWaveDelayTimes().value_or(0);
        angerTimer_->start(static_cast<float>(waveDelay) / 1000.0f + kAngerReshowExtra, [this](float) { angerReshow(); });
    } else {
        angerInfo_.reset();
        angerCount_ = 0;
    }
    clearDisplay();
}

void Instruction::angerReshow() {
    hudAutoFight();
    if (angerInfo_) {
        // Shown again without a lock: only the effect in the hole and the tip.
        angerInfo_->hasLockScreen = true;
        onComponentInstruction(*angerInfo_);
    }
    ++angerCount_;
}

void Instruction::autoRunInstruction() {
    if (!isFaBaoSkillInstruction()) return;
    if (auto hero = EntityManager::instance().get_player_avatar()) {
        if (const auto& fabao = hero->getFabaoModel()) {
            if (auto skill = FabaoModel::instance().getMajorSkillId()) fabao->attack(*skill);
        }
    }
    if (SceneManager::instance().get_cur_fuben() > 0) doAngerSkill();
}
