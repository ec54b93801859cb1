/*
 * Runs a guide record from InstructionConfig step by step. start checks the record, ends a running
 * guide, stores the new one with step 0 and calls next. next clears the display, raises the step
 * number and shows that step, or finishes when there is none; after a mask and tip are up, nothing
 * moves until next is called again. finish runs the end callback and the follow-up action, while
 * interrupt drops both. Either of those may start another guide while finish is still on the
 * stack, so state is cleared before they run.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/instruction/Instruction.h"

#include <algorithm>
#include <utility>

#include "common/Log.h"
#include "common/helpers/Callback.h"
#include "common/ui/UIManager.h"
#include "engine/scene/Director.h"
#include "gamecore/instruction/FullScreenPanel.h"
#include "gamecore/instruction/GuideModel.h"
#include "gamecore/instruction/InstructionNPCTalk.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/common/ui/tips/SelfOpenQueue.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "outside/ItemCC.h"
#include "outside/TeamModel.h"

namespace {

engine::Size screenSize() { return engine::Director::instance().getVisibleSize(); }

}  // namespace

Instruction::Instruction()
    : waitTimer_(std::make_unique<Callback>()),
      fbTimer_(std::make_unique<Callback>()),
      angerTimer_(std::make_unique<Callback>()),
      inputBlockTimer_(std::make_unique<Callback>()),
      targetWait_(std::make_unique<Callback>()) {}

Instruction::~Instruction() = default;

engine::Node* Instruction::uiRoot() const { return UIManager::instance().get_ui_root(); }

const InstructionStep* Instruction::currentStepRecord() const {
    return current_config_ ? current_config_->step(step_) : nullptr;
}

// ---- life ----

void Instruction::init(bool /*debug*/) {
    current_config_ = nullptr;
    current_id_.reset();
    step_ = 0;
    pauseAI_ = false;
    is_instruct_ = false;
    unlock_screen();
    talking_npcs_.clear();
    played_.clear();
    instruction_components_.clear();
}

void Instruction::fini(bool quiting) {
    interrupt(quiting);
    // Every bubble of the removal set goes at once; a new, empty set starts.
    auto doomed = removal_set_;
    for (const auto& bubble : doomed) bubble->killself();
    removal_set_.clear();
    current_config_ = nullptr;
    pauseAI_ = false;
    is_instruct_ = false;
    unlock_screen();
    GuideModel::instance().hideTips();
    // finish and interrupt leave next_id_ as it is, so the queries on the last started guide still
    // answer after that guide has ended; only here are they reset too.
    next_id_ = -1;
    stopTimers();
    angerInfo_.reset();
    angerCount_ = 0;
    interute_ = false;
    nextWin_.reset();
    liftInputBlock();
}

void Instruction::scene_leave(bool quiting) {
    fini(quiting);
    // A continuation of the stay that ends is not run in the next one.
    callBack_ = nullptr;
    todoCallback_ = false;
    played_.clear();
    instruction_components_.clear();
    mini_task_quests_.clear();
}

void Instruction::stopTimers() {
    waitTimer_->cancel();
    fbTimer_->cancel();
    angerTimer_->cancel();
    targetWait_->cancel();
}

// ---- running a guide ----

bool Instruction::start(int id, std::function<void()> callback) {
    auto record = InstructionConfig::instance().get_instruction_by_id(id);
    // checkCondition may leave an egg here, so one left by an earlier refused start must be gone
    // first.
    pendingPetEgg_.reset();
    if (!record || !checkCondition(record.get())) return false;
    // Taken into a local before finish, whose callback may call start again and so clear the
    // member.
    const auto petEgg = std::exchange(pendingPetEgg_, std::nullopt);
    if (current_config_) finish();
    const bool hasItem = !record->has_item || ItemModel::instance().getItemCountById(*record->has_item) >= 1;
    // These checks run after the old guide was finished, so a refusal here returns false with that
    // guide already ended, whereas a refusal by checkCondition leaves it running.
    if (!hasItem || (record->isCanStrong && !EquipModel::instance().isWeaponCanStrong())) {
        // The guide finished above leaves no tip behind.
        if (!current_config_) GuideModel::instance().hideTips();
        return false;
    }
    if (petEgg) ItemCC::instance().req_use_item(*petEgg, 0);
    ++generation_;
    current_id_ = id;
    next_id_ = id;
    current_config_ = record;
    step_ = 0;
    // callback_ belongs to this guide and runs in finish; callBack_, differing only by a capital,
    // is the separate slot behind setCallBack.
    callback_ = std::move(callback);
    custom_action_ = record->custom_action;
    custom_action1_ = record->custom_action1;
    custom_action2_ = record->custom_action2;
    pauseAI_ = record->pauseAI.value_or(true);
    if (pauseAI_) TaskModel::instance().stopAI();
    // A window that opened by itself would cover the guide's target: it
    // waits until the guide has ended.
    SelfOpenQueue::stepAside();
    if (record->close_all_ui) {
        // The main HUD stays: the guide's steps point into it. So does the
        // dungeon's own HUD: a guide begun in a dungeon (a level reached from
        // its kills) must not take away the way out and the dungeon's progress.
        UIManager::instance().close_all_window_except({record->open_window, winnames::battleInfoNode});
    }
    is_instruct_ = true;
    // Set before the first step is shown, so a guide interrupted halfway counts as played too.
    setInstructionPlayed(id, true);
    next();
    return true;
}

void Instruction::clearDisplay() {
    targetWait_->cancel();
    unlock_screen();
    GuideModel::instance().hideTips();
}

void Instruction::next() {
    clearDisplay();
    // Also for a guide taken up again after a dungeon.
    SelfOpenQueue::stepAside();
    // The step being left decides, not the coming one: its next_id hands over to another guide.
    // Once that guide's conditions pass, start ends this one through finish, so its callback and
    // follow-up action still run.
    if (const auto* shown = currentStepRecord(); shown && shown->next_id) {
        start(*shown->next_id);
        return;
    }
    component_id_.reset();
    ++step_;
    const InstructionStep* step = currentStepRecord();
    if (!step) {
        finish();
        return;
    }
    auto& ui = UIManager::instance();
    bool closing = false;
    if (step->close_all_ui) {
        ui.close_all_window_except({winnames::battleInfoNode});
        closing = true;
    } else if (step->close_windows) {
        for (const auto& name : *step->close_windows) ui.hide_window(name);
        closing = true;
    }
    if (step->open_window) ui.show_window(*step->open_window);
    cleanNextStepNPCTalks();
    // A step that closes windows is not displayed itself. Its closing, opening and talk happen,
    // then the step after it is shown in the same call: if step 2 has close_all_ui, step_ goes on
    // to 3 and step 3 appears. The window fields of step 3 are not looked at.
    if (closing) {
        if (step->talk) {
            InstructionTalk talk = *step->talk;
            if (!talk.delay) talk.delay = 5.0;
            npc_talk(talk);
        }
        ++step_;
        step = currentStepRecord();
        if (!step) {
            finish();
            return;
        }
    }
    if (step->hasTeam && TeamModel::instance().isHasTeamFb()) {
        next();
        return;
    }
    showStepByKind(*step);
}

// new_system wins over component_ui, and a step with neither is placed by its own coordinates.
void Instruction::showStepByKind(const InstructionStep& step) {
    if (step.new_system) {
        open_new_sys(*step.new_system);
    } else if (step.component_ui) {
        onComponentInstruction(step);
    } else {
        play_jt_and_kuang_animation(step);
    }
}

void Instruction::play_jt_and_kuang_animation(const InstructionStep& config, std::optional<double> x,
                                              std::optional<double> y, std::optional<std::string> msg) {
    if (!x) x = config.x;
    if (!y) y = config.y;
    std::optional<double> width = config.width;
    std::optional<double> height = config.height;
    const engine::Size screen = screenSize();
    const double W = screen.width;
    const double H = screen.height;
    // Shifts coordinates from a 1136 by 640 layout to the real screen. At 1280 by 720, isUISystem
    // gives 72 and 40, isTop 144 and 80, isBottomCenter 72 and 0; without a flag nothing moves,
    // and with several the first one tested wins. An x or y passed by the caller is shifted as
    // well.
    double dx = 0, dy = 0;
    if (config.isUISystem) {
        dx = (W - 1136) / 2;
        dy = (H - 640) / 2;
    } else if (config.isTop) {
        dx = W - 1136;
        dy = H - 640;
    } else if (config.isBottomCenter) {
        dx = (W - 1136) / 2;
    }
    if (x) *x += dx;
    if (y) *y += dy;
    if (config.talk) npc_talk(*config.talk);
    if (!x || !y || !width || !height) {
        finish();
        return;
    }
    if (config.wash) {
        if (auto window = UIManager::instance().find_window(winnames::equipWashWin)) {
            if (auto* host = dynamic_cast<InstructionWashHost*>(window.get())) {
                // The window's answer replaces the shifted position outright; if the window is not
                // open or gives none, the table's position stays.
                if (auto at = host->getGuidePos(*config.wash)) {
                    x = at->x;
                    y = at->y;
                }
            }
        }
    }
    component_id_ = config.component_id;
    if (current_id_ == instruct_index::FaBao && GameSysModel::instance().isSysEnabled(SystemIDS::siGem)) return;
    lock_screen(*x, *y, *width, *height, !config.hasLockScreen, config);
    const std::optional<std::string> text = msg ? msg : config.msg;
    if (text) {
        // For a hole at 100, 200 of 80 by 60, the tip goes to x 140, and to y 260 with anchor 1 or
        // y 200 otherwise.
        const double tipX = *x + *width / 2;
        const double tipY = config.anchor == 1 ? *y + *height : *y;
        const bool showTips = config.winName && config.btnName;
        GuideModel::instance().showTips(static_cast<float>(tipX), static_cast<float>(tipY), *text,
                                        config.component_id.has_value(), showTips, config.time, config.timeoutClick);
    }
}

void Instruction::lock_screen(double x, double y, double width, double height, bool is_lock,
                              const InstructionStep& config) {
    if (lock_panel_win_) unlock_screen();
    SelfOpenQueue::stepAside();
    // Steps that name a window with a button, or a click code, lock even when is_lock is false.
    const bool locks = is_lock || (config.winName && config.btnName) || config.clickCode.has_value();
    lock_panel_win_ = std::make_shared<FullScreenPanel>(x, y, width, height, locks, config);
    if (auto* root = uiRoot()) root->addChild(lock_panel_win_->view(), kMaskZOrder);
}

void Instruction::unlock_screen() {
    if (!lock_panel_win_) return;
    lock_panel_win_->view()->removeFromParent();
    lock_panel_win_->destroy();
    lock_panel_win_.reset();
}

void Instruction::finish() {
    component_id_.reset();
    targetWait_->cancel();
    auto doomed = removal_set_;
    for (const auto& bubble : doomed) bubble->killself();
    cleanNPCTalks();
    // Remembered to notice a start made further down: if this guide is generation 5 and its
    // callback starts another, generation_ becomes 6, and the new guide's mask and current_id_ are
    // then left alone.
    const unsigned generation = generation_;
    if (current_config_) {
        if (current_config_->continueTask) TaskModel::instance().continueTask2();
        // Cleared before the callback runs, so a start from inside it sees no running guide and
        // does not finish this one a second time.
        is_instruct_ = false;
        pauseAI_ = false;
        current_config_ = nullptr;
        step_ = 0;
        // Taken out before they run: a guide they start keeps its own.
        auto callback = std::move(callback_);
        callback_ = nullptr;
        auto action = std::move(custom_action_);
        custom_action_.reset();
        custom_action1_.reset();
        if (callback) callback();
        runCustomAction(std::move(action));
    }
    // A guide started by the callback or the follow-up action is left as it is.
    if (generation != generation_) return;
    unlock_screen();
    current_id_.reset();
}

void Instruction::interrupt(bool quiting) {
    component_id_.reset();
    targetWait_->cancel();
    // Old bubbles go first, so that the skip talk put up below is not cleared with them.
    cleanNPCTalks();
    if (!quiting && current_config_) {
        if (current_config_->skip) {
            InstructionTalk talk = *current_config_->skip;
            if (!talk.delay) talk.delay = 5.0;
            npc_talk(talk);
        }
    }
    current_config_ = nullptr;
    current_id_.reset();
    callback_ = nullptr;
    custom_action_.reset();
    custom_action1_.reset();
    custom_action2_.reset();
    unlock_screen();
    is_instruct_ = false;
}

std::optional<int> Instruction::getCurrentAnchor() const {
    const auto* step = currentStepRecord();
    if (!step) return std::nullopt;
    return step->anchor;
}
