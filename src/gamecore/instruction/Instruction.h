// The new-player guide's engine: one guide at a time, one step after another.
// A step darkens the screen around its target (the mask with its hole, a
// looping effect in the hole), shows its tip beside it and its NPC talk
// bubbles, then waits until the target reports its use (a click report) and
// takes up the next step. A guide ends normally (its end callback and its
// follow-up action run) or is interrupted (neither runs).
//
// Guides are data (InstructionConfig); a step's `clickCode` and a tip's
// `timeoutClick` name one routine of a fixed registry of click routines
// (runClickRoutine); an unknown name is logged and ignored.
//
// Game thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "gamecore/instruction/InstructionConfig.h"
#include "gamecore/instruction/InstructionHost.h"
#include "gamecore/instruction/instruct_index.h"
#include "gamecore/model/ModelSingleton.h"

class FullScreenPanel;
class InstructionNPCTalk;
class Timer;
class Callback;

class Instruction : public ModelSingleton<Instruction> {
public:
    // The name of the transparent layer that blocks input during the walk of
    // follow-up action 2, and the seconds after which it lifts at the latest.
    static constexpr const char* kInputBlockName = "instructionInputBlock";
    static constexpr float kInputBlockSeconds = 30.0f;
    static constexpr int kMaskZOrder = 599;
    static constexpr int kTalkZOrder = 600;
    static constexpr int kHoleEffectId = 43;

    ~Instruction();

    // ---- life ----

    // No running guide, no mask, the UI root as the guide's layer, empty
    // talk, played and component maps.
    void init(bool debug = false);
    // Ends everything: the running guide is interrupted (with its skip talk
    // unless quiting), every bubble but a final talk goes, the mask and the
    // tip go, the guide's timers stop and the last started guide is
    // forgotten.
    void fini(bool quiting = false);
    // fini, then the played map, the component map and the quest-follow
    // counters are emptied.
    void scene_leave(bool quiting = false);
    void onQuit() { scene_leave(true); }

    // ---- running a guide ----

    // Starts guide `id`; `callback` runs once when it finishes normally.
    // True when the guide was started (a record exists and its conditions,
    // item and strengthen checks hold).
    bool start(int id, std::function<void()> callback = {});
    void next();
    void finish();
    void interrupt(bool quiting = false);
    bool get_is_instruct() const { return is_instruct_; }
    void set_is_instruct(bool state) { is_instruct_ = state; }
    bool isRunning() const { return current_config_ != nullptr; }
    // Whether a guide has the screen: one runs (and is not parked until a
    // dungeon is left), its mask is up or its walk blocks the input. The
    // windows that open by themselves wait meanwhile (SelfOpenQueue).
    bool hasTheScreen() const { return (current_config_ && !interute_) || lock_panel_win_ || isInputBlocked(); }
    std::optional<int> currentId() const { return current_id_; }
    int currentStep() const { return step_; }
    std::optional<int> currentComponentId() const { return component_id_; }
    const InstructionStep* currentStepRecord() const;
    bool pauseAI() const { return pauseAI_; }

    // Displays a step record: x, y and msg, when given, replace the record's.
    void play_jt_and_kuang_animation(const InstructionStep& config, std::optional<double> x = std::nullopt,
                                     std::optional<double> y = std::nullopt,
                                     std::optional<std::string> msg = std::nullopt);
    void lock_screen(double x, double y, double width, double height, bool is_lock, const InstructionStep& config);
    void unlock_screen();
    bool is_locking_screen() const { return lock_panel_win_ != nullptr; }
    FullScreenPanel* mask() const { return lock_panel_win_.get(); }
    // No step display draws arrows, selection or blinking frames: nothing to clear.
    void clear_jt_animation() {}
    void clear_select_rect_animation() {}
    void clear_blink_animation() {}

    // ---- talk bubbles ----

    void npc_talk(const InstructionTalk& talk);
    void cleanNextStepNPCTalks();
    void cleanNPCTalks();
    // The standing bubble of a side ("r" or another), or nullptr.
    InstructionNPCTalk* standingTalk(const std::string& side) const;
    // Every bubble on screen (standing and timed).
    std::vector<InstructionNPCTalk*> bubbles() const;
    // Bubble book-keeping (the bubbles call these).
    void joinRemovalSet(const std::shared_ptr<InstructionNPCTalk>& talk);
    void forgetBubble(InstructionNPCTalk* talk);

    // ---- feature presentation and follow-up actions ----

    void open_new_sys(int sysId, bool advance = true);
    void do_custom_action();
    void doAngerSkill();
    // The hero arrived at the tile of follow-up action 2: auto fight, the
    // anger-skill button shown the first time.
    void beginAngerLesson(const InstructionStep& record);
    void autoRunInstruction();
    int angerCount() const { return angerCount_; }
    bool angerLessonRunning() const { return angerInfo_.has_value(); }
    bool isInputBlocked() const;
    // Lifts the walk's input block (a stop of the run or of the AI, a scene
    // load, fini and its time-out all end it).
    void liftInputBlock();

    // ---- click reports and component steps ----

    bool handleUIComponentClick(int guideId, std::optional<int> componentId = std::nullopt);
    void handleUIComponentClick2(int componentId);
    // A component step whose target cannot be touched now (hidden, disabled,
    // not on the screen) shows no mask and waits: it looks again every
    // kTargetWaitSeconds and shows once the target can be touched; its click
    // report advances it either way.
    void onComponentInstruction(InstructionStep step, std::optional<GuideComponent> component = std::nullopt);
    static constexpr float kTargetWaitSeconds = 0.25f;
    // Whether the step on show waits for its target to become touchable.
    bool isWaitingForTarget() const;
    void onMiniTaskCreateTask(const GuideComponent& component, int questId);

    // ---- start conditions and played flags ----

    bool checkCondition(const InstructionGuide* guide);
    void setInstructionPlayed(int id, bool flag) { played_[id] = flag; }
    std::optional<bool> isInstructionPlayed(int id) const;

    // ---- callback slot ----

    void setCallBack(std::function<void()> callback) { callBack_ = std::move(callback); }
    void clearCallBack() { callBack_ = nullptr; }
    const std::function<void()>& getCallBack() const { return callBack_; }
    void setFinishToDoCallback(bool flag) { todoCallback_ = flag; }
    void finishToDoCallback();

    // ---- scene and window hooks ----

    void gotoNextInstruction();
    void onExitFuBen(int fubenId);
    void onCloseWindow(std::string_view name);
    void exit();
    bool isParked() const { return interute_; }

    // ---- queries on the last started guide ----

    bool isFaBaoSkillInstruction() const { return next_id_ == instruct_index::FABAO_SKILL; }
    bool isUpStepInstruction() const { return next_id_ == instruct_index::Ride_UpStep; }
    bool isRideFubenInstruction() const { return next_id_ == instruct_index::Ride_Fuben; }
    bool isWDXMInstruction() const { return next_id_ == instruct_index::WDXM; }
    bool isYMLSInstruction() const { return next_id_ == instruct_index::YMLS; }
    bool isMAILInstruction() const { return next_id_ == instruct_index::MAIL; }
    std::optional<int> getCurrentAnchor() const;

    // ---- the click routines that steps and tips name ----

    // Runs the named routine; an unknown name, or a routine whose window is
    // not open, is logged and answers false. Never throws.
    static bool runClickRoutine(std::string_view name);
    static const std::vector<std::string>& clickRoutineNames();

private:
    friend ModelSingleton;
    Instruction();

    void clearDisplay();
    engine::Node* uiRoot() const;
    void showStepByKind(const InstructionStep& step);
    void stopTimers();
    void waitForTarget(InstructionStep step, std::optional<GuideComponent> component);
    void angerReshow();
    void runCustomAction(std::optional<InstructionStep> action);

    std::shared_ptr<const InstructionGuide> current_config_;
    std::optional<int> current_id_;
    int next_id_ = -1;
    int step_ = 0;
    std::function<void()> callback_;
    std::optional<InstructionStep> custom_action_, custom_action1_, custom_action2_;
    bool pauseAI_ = false;
    bool is_instruct_ = false;
    std::optional<int> component_id_;
    std::shared_ptr<FullScreenPanel> lock_panel_win_;
    // The step record the mask was put up for (a copy that outlives a
    // changed step).
    std::map<std::string, std::shared_ptr<InstructionNPCTalk>> talking_npcs_;
    std::set<std::shared_ptr<InstructionNPCTalk>> removal_set_;
    // Every bubble alive, standing or timed, until it kills itself.
    std::vector<std::shared_ptr<InstructionNPCTalk>> bubbles_;
    std::map<int, bool> played_;
    std::map<int, int> instruction_components_;
    std::map<int, int> mini_task_quests_;
    std::optional<int> lastComponentId_;
    bool interute_ = false;
    std::optional<std::string> nextWin_;
    std::unique_ptr<Callback> waitTimer_;
    std::unique_ptr<Callback> fbTimer_;
    std::unique_ptr<Callback> angerTimer_;
    std::unique_ptr<Callback> inputBlockTimer_;
    std::unique_ptr<Callback> targetWait_;
    std::function<void()> callBack_;
    bool todoCallback_ = false;
    std::optional<InstructionStep> angerInfo_;
    int angerCount_ = 0;
    // Bumped by every start, so a finish that started another guide from its
    // callback or follow-up action leaves the new guide alone.
    unsigned generation_ = 0;
    // The pet egg the start condition found, used once the other start
    // conditions have passed.
    std::optional<std::int64_t> pendingPetEgg_;
};
