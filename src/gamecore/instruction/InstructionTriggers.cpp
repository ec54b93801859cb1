// The guide's edge towards the rest of the client: the click reports of the
// components a step points at, the component steps, the start conditions,
// the callback slot, the dungeon and window hooks and the click routines
// that steps and tips name.
#include <array>
#include <functional>

#include "common/Log.h"
#include "common/helpers/Callback.h"
#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widget.h"
#include "gamecore/instruction/GuideModel.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "outside/PetModel.h"
#include "outside/VIPModel.h"

namespace {

constexpr const char* kTipsWin = "tipsWin";

// A tap can reach the widget: it and every node above it are shown, it and
// the widgets above it are enabled, it takes touches and it is on the
// running screen.
bool canBeTouched(const engine::Widget& widget) {
    return widget.isRunning() && widget.isVisible() && widget.isAncestorsVisible() && widget.isEnabled() &&
           widget.isAncestorsEnabled() && widget.isTouchEnabled();
}
constexpr float kDungeonReturnDelay = 0.1f;

// A routine offered by an open window through InstructionRoutineHost.
bool windowRoutine(std::string_view window, std::string_view routine) {
    // The result is kept in a local while the routine runs, because host points into the same
    // window. A closed window, a window without the interface and a routine the window does not
    // know all come back as false.
    auto open = UIManager::instance().find_window(window);
    auto* host = open ? dynamic_cast<InstructionRoutineHost*>(open.get()) : nullptr;
    return host && host->runInstructionRoutine(routine);
}

// The HUD routines return nothing, so true means only that the HUD was there and the routine was
// called.
bool hudRoutine(void (MainPanel::*routine)()) {
    auto hud = MainPanel::find();
    if (!hud) return false;
    ((*hud).*routine)();
    return true;
}

struct ClickRoutine {
    const char* name;
    std::function<bool()> run;
};

const std::vector<ClickRoutine>& routines() {
    // The complete list of routines a guide record can name. The text has to match an entry
    // exactly, so a new routine needs a row here before data can refer to it.
    static const std::vector<ClickRoutine> table = {
        {"TipsModel:clickInstructionJianDingButton",
         [] {
             TipsModel::instance().clickInstructionJianDingButton();
             return true;
         }},
        {"TipsModel:clickInstructionZhuangBeiButton",
         [] {
             TipsModel::instance().clickInstructionZhuangBeiButton();
             return true;
         }},
        {"BagWin:clickInstructionJianDingItem", [] { return windowRoutine(winnames::bagWin, "clickInstructionJianDingItem"); }},
        {"EquipWashWin:clickInstructionLeftCheckItem",
         [] { return windowRoutine(winnames::equipWashWin, "clickInstructionLeftCheckItem"); }},
        {"MainPanel:clickFabaoSkillPanelInstruction",
         [] { return hudRoutine(&MainPanel::clickFabaoSkillPanelInstruction); }},
        {"MainPanel:clickChangeFabaoSkillInstruction",
         [] { return hudRoutine(&MainPanel::clickChangeFabaoSkillInstruction); }},
    };
    return table;
}

}  // namespace

// ---- click routines ----

bool Instruction::runClickRoutine(std::string_view name) {
    for (const auto& routine : routines()) {
        if (name != routine.name) continue;
        // A failing routine must not break the guide's flow: exceptions are logged and end in the
        // same false as a routine whose window is not open. The first row with the name decides,
        // and no later row is tried.
        try {
            if (routine.run()) return true;
            Log::logWarn("Instruction: click routine without its window:", name);
        } catch (const std::exception& e) {
            Log::logError("Instruction: click routine failed:", name, e.what());
        } catch (...) {
            Log::logError("Instruction: click routine failed:", name);
        }
        return false;
    }
    Log::logWarn("Instruction: unknown click routine ignored:", name);
    return false;
}

const std::vector<std::string>& Instruction::clickRoutineNames() {
    // Built from the same table that runClickRoutine searches, so the names given out are exactly
    // the ones that can run.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& routine : routines()) out.emplace_back(routine.name);
        return out;
    }();
    return names;
}

// ---- click reports ----

bool Instruction::handleUIComponentClick(int guideId, std::optional<int> componentId) {
    // While a guide is running, a repeated report from the same component is dropped, so a double
    // tap does not advance two steps. A report without a component id skips this check.
    if (current_config_ && componentId && componentId == lastComponentId_) return false;
    if (componentId) lastComponentId_ = componentId;
    if (!current_config_ || current_id_ != guideId) return false;
    clearDisplay();
    const InstructionStep* step = currentStepRecord();
    // Three ways on: a dungeon step stops here, sets interute_ and leaves the advance to
    // gotoNextInstruction; a step with a wait time advances when the timer ends; any other step
    // advances now.
    if (step && step->gotoFuben) {
        interute_ = true;
        nextWin_ = step->nextWin;
    } else if (step && step->wait_time) {
        waitTimer_->start(static_cast<float>(*step->wait_time), [this](float) { next(); });
    } else {
        next();
    }
    // Runs in all three cases, so the stored callback can come before the next step is shown when
    // the advance is deferred.
    finishToDoCallback();
    return true;
}

void Instruction::handleUIComponentClick2(int componentId) {
    const InstructionStep* step = currentStepRecord();
    // One click can do both halves of this method: advance the current step if it points at this
    // component, then start a guide that is registered for the component.
    if (current_config_ && step && step->component_id == componentId) {
        component_id_.reset();
        unlock_screen();
        next();
    }
    if (auto it = instruction_components_.find(componentId); it != instruction_components_.end()) {
        // The guide id is copied and the entry erased before start, so the registration serves
        // once and the iterator is no longer needed if start changes the map.
        const int guide = it->second;
        instruction_components_.erase(it);
        start(guide);
    }
}

// ---- component steps ----

void Instruction::onComponentInstruction(InstructionStep step, std::optional<GuideComponent> component) {
    const engine::Size screen = engine::Director::instance().getVisibleSize();
    if (step.component_ui == kTipsWin) {
        const auto firstType = ItemModel::instance().getFirstItemType();
        const bool wornBeside = firstType && EquipModel::instance().getEquipByType(*firstType) != nullptr;
        // The horizontal position depends on whether something is already worn in the slot of the
        // first item's type: 903 if so, 743 if not.
        std::optional<double> x = wornBeside ? 903.0 : 743.0;
        std::optional<double> y;
        // The fixed heights are for a screen 640 high, and half of the extra height is added to
        // keep them relative to the middle. On a screen 720 high the lift is 40, so 202 becomes
        // 242 and 215 becomes 255. Other component ids take the step's own x and y without the
        // lift.
        const double lift = (screen.height - 640) / 2;
        if (step.component_id == instruct_comps::IDENTIFY_BTN) {
            y = 202.0 + lift;
        } else if (step.component_id == instruct_comps::PUTON_BTN) {
            y = 215.0 + lift;
        } else {
            x = step.x;
            y = step.y;
        }
        play_jt_and_kuang_animation(step, x, y);
        return;
    }
    // Remembered before the lookup fills component in. A retry gets back only a component the
    // caller supplied; one found through a window is searched again, since the widget may be
    // another by then.
    const bool handedIn = component.has_value();
    if (!component) {
        auto window = step.component_ui ? UIManager::instance().find_window(*step.component_ui) : nullptr;
        if (!window) return;
        auto* host = dynamic_cast<InstructionComponentHost*>(window.get());
        if (!host) {
            Log::logWarn("界面没有实现find_component函数");
            return;
        }
        // May still return nothing, in which case the branches below fall back to the fixed place
        // of the player head or give up.
        component = host->find_component(step.component_id.value_or(0));
    } else if (component->widget) {
        // A component handed in by the caller sets the frame to its widget's size, overriding the
        // step's width and height. One found through a window keeps the step's own values.
        const engine::Size size = component->widget->getContentSize();
        step.width = size.width;
        step.height = size.height;
    }
    if (component && component->widget && !canBeTouched(*component->widget)) {
        // A mask around it would lock the screen with nothing to tap.
        waitForTarget(std::move(step), handedIn ? component : std::nullopt);
        return;
    }
    double x = 0, y = 0;
    if (component) {
        // The component gives its centre while the frame is placed by its corner, so half the size
        // comes off: a centre at 500 with width 80 gives x 460. With no width the centre itself is
        // used.
        x = component->pos.x - step.width.value_or(0) / 2;
        y = component->pos.y - step.height.value_or(0) / 2;
    } else if (step.component_id == instruct_comps::MENU_PLAYER_HEAD) {
        if (step.x && step.y) {
            x = *step.x;
            // Heights here are counted from the top edge of a 640 high layout, so the whole extra
            // height is added: on a screen 720 high the default is 80 + 546 = 626.
            y = screen.height - 640 + *step.y;
        } else {
            x = 14;
            y = screen.height - 640 + 546;
        }
    } else {
        return;
    }
    // Without this flag the position is worked out but nothing is drawn here.
    if (step.uncertain_menu_pos) play_jt_and_kuang_animation(step, x, y);
}

void Instruction::waitForTarget(InstructionStep step, std::optional<GuideComponent> component) {
    // Guide generation and step number are noted now and compared when the timer fires, so a wait
    // left over from an earlier step or guide ends without effect. If the target still cannot be
    // tapped, onComponentInstruction starts the wait again, which makes this a poll.
    const unsigned generation = generation_;
    const int shown = step_;
    targetWait_->start(kTargetWaitSeconds, [this, step = std::move(step), component, generation, shown](float) {
        // Only while the same step of the same guide is on show.
        if (generation != generation_ || shown != step_ || !current_config_) return;
        onComponentInstruction(step, component);
    });
}

bool Instruction::isWaitingForTarget() const { return !targetWait_->isIdle(); }

void Instruction::onMiniTaskCreateTask(const GuideComponent& component, int questId) {
    // The row is a copy, so dropping its talk below does not touch the configuration.
    auto row = InstructionConfig::instance().get_mini_task_instruction_by_task_id(questId);
    if (!row) return;
    int& shown = mini_task_quests_[questId];
    // The NPC talk comes with the first showing only.
    if (shown > 0) row->talk.reset();
    onComponentInstruction(*row, component);
    ++shown;
}

// ---- start conditions ----

bool Instruction::checkCondition(const InstructionGuide* guide) {
    if (!guide) return false;
    auto& tasks = TaskModel::instance();
    if (guide->has_quest) {
        if (!tasks.if_task_accpet(guide->has_quest->id)) return false;
        // The state is compared only when the record has one; without it, having accepted the
        // quest is enough, finished or not.
        if (guide->has_quest->state && tasks.is_task_finished(guide->has_quest->id) != *guide->has_quest->state) {
            return false;
        }
    }
    if (guide->use_pet_egg) {
        const auto series = ItemModel::instance().getSeriesById(*guide->use_pet_egg);
        // The pet egg guide needs a known series, at least one egg in the bag and exactly one pet,
        // with room for more: 1 of 3 passes, 1 of 1 and 2 of 3 do not. Passing returns at once,
        // before the VIP range is looked at.
        const auto pets = PetModel::instance().get_pet_info();
        if (series && ItemModel::instance().getItemCountById(*guide->use_pet_egg) > 0 && pets.curr_num != pets.max_num &&
            pets.curr_num == 1) {
            // Sent by start once its other conditions have passed.
            pendingPetEgg_ = series;
            return true;
        }
        Log::logInfo("背包中没有可以用来做融合指引的道具或者宠物栏已满或者宠物栏中有大于1个宠物");
        return false;
    }
    if (guide->vip) {
        // Both ends are included: a range of 1 to 3 accepts levels 1, 2 and 3. When no level is
        // available the test is skipped and the condition counts as met.
        if (auto level = VIPModel::instance().getVIPLevel()) return guide->vip->first <= *level && *level <= guide->vip->second;
    }
    return true;
}

// Nothing means there is no record for the guide, which callers can tell apart from a stored
// false.
std::optional<bool> Instruction::isInstructionPlayed(int id) const {
    auto it = played_.find(id);
    if (it == played_.end()) return std::nullopt;
    return it->second;
}

// ---- callback slot ----

void Instruction::finishToDoCallback() {
    if (!todoCallback_ || !callBack_) return;
    // The slot is emptied before the call, so the callback may install a successor without it
    // being wiped afterwards, and a nested call cannot run the same one twice. The explicit null
    // is needed because a moved-from function object is not guaranteed to be empty.
    auto callback = std::move(callBack_);
    callBack_ = nullptr;
    todoCallback_ = false;
    callback();
}

// ---- scene and window hooks ----

void Instruction::gotoNextInstruction() {
    // Does something only after a dungeon step has interrupted the guide in
    // handleUIComponentClick.
    if (!interute_) return;
    fbTimer_->start(kDungeonReturnDelay, [this](float) {
        // If the step named a window that is not open yet, the guide stays interrupted and keeps
        // the window name, so a later call can try again. Once the window is there, or none was
        // named, both marks are cleared before next() so that the new step can set its own.
        if (nextWin_ && !UIManager::instance().find_window(*nextWin_)) {
            next_id_ = -1;
            return;
        }
        interute_ = false;
        nextWin_.reset();
        next();
    });
}

void Instruction::onExitFuBen(int fubenId) {
    if (fubenId == 48) clearDisplay();
}

void Instruction::onCloseWindow(std::string_view name) {
    const InstructionStep* step = currentStepRecord();
    // A step without this field never matches, because an empty optional is not equal to any name,
    // not even an empty one.
    if (step && step->dispalyWin == name) clearDisplay();
}

void Instruction::exit() {
    clearDisplay();
    next_id_ = -1;
}
