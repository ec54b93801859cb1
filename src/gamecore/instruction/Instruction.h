// The new-player guide. For now it holds the least: its start and its reset; the feature completes it.
// Game thread only.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "gamecore/instruction/instruct_index.h"
#include "gamecore/model/ModelSingleton.h"

class Instruction : public ModelSingleton<Instruction> {
public:
    // The guide's start when its modules load: no current guide, no highlight, the UI root as its layer, empty played
    // and component lists, step 0. Nothing of it is held yet: only the starts are counted.
    void init() { ++inits_; }
    int initCount() const { return inits_; }

    // Reset: interrupts the running guide, removes the delayed NPC talks, clears the highlight, arrow and blink
    // animations, unlocks the screen, hides the guide tips and stops the guide's timers. Nothing of it is held yet.
    void fini() {
        lastExitFuben_ = 0;
        componentClicks_.clear();
        runningGuide_.reset();
        exits_ = 0;
    }

    // Lets an interrupted guide step go on when its window condition holds
    // (no guide runs yet: only the calls are counted).
    void gotoNextInstruction() { ++nextCalls_; }
    int nextInstructionCount() const { return nextCalls_; }
    // The dungeon just left; for dungeon 48 the guide's marks are cleared
    // (none are shown yet). The id is kept.
    void onExitFuBen(int fubenId) { lastExitFuben_ = fubenId; }
    int lastExitFuben() const { return lastExitFuben_; }
    // A component reports that the player used it, naming the guide it serves
    // (an instruct_index id) and optionally its component id. True when the
    // report moved the running guide on; no guide runs yet, so the report is
    // only kept (guide ids in order) and the answer is false.
    bool handleUIComponentClick(int guideId, std::optional<int> /*componentId*/ = std::nullopt) {
        componentClicks_.push_back(guideId);
        return false;
    }
    const std::vector<int>& componentClicks() const { return componentClicks_; }
    // Whether the guide's next instruction is the demon-hunt guide (YMLS); no
    // guide runs yet, so never.
    bool isYMLSInstruction() const { return false; }
    // Whether the mail guide (MAIL) is the one running. The guide's steps are
    // not built yet; the running guide is what startGuide last named.
    bool isMAILInstruction() const { return runningGuide_ == instruct_index::MAIL; }
    void startGuide(int guideId) { runningGuide_ = guideId; }
    // Leaves the running guide.
    void exit() {
        runningGuide_.reset();
        ++exits_;
    }
    int exitCount() const { return exits_; }
    void clearComponentClicks() { componentClicks_.clear(); }

    // The anger-skill step of the guide, run on every release of a treasure
    // button (no guide runs yet: only the calls are counted).
    void doAngerSkill() { ++angerSkillSteps_; }
    int angerSkillSteps() const { return angerSkillSteps_; }

    // The continuation a guide step may take over while an event it handles
    // runs (the quest dialog after an NPC talk); withdrawn right after. No
    // guide step takes it yet: it is only held.
    void setCallBack(std::function<void()> callback) { callBack_ = std::move(callback); }
    void clearCallBack() { callBack_ = nullptr; }
    const std::function<void()>& getCallBack() const { return callBack_; }

private:
    friend ModelSingleton;
    Instruction() = default;
    std::function<void()> callBack_;
    int inits_ = 0;
    int nextCalls_ = 0;
    int lastExitFuben_ = 0;
    int angerSkillSteps_ = 0;
    std::vector<int> componentClicks_;
    std::optional<int> runningGuide_;
    int exits_ = 0;
};
