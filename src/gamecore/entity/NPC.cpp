/*
 * Keeps an NPC's figure, the mark over its head and the answer to a click in step with the quest
 * state. Loading a model ends in a callback that swaps the figure and registers the click handler
 * on it. changeNpcState stores the state that onNpcClick later switches on, so clicks do nothing
 * until a state has been set. Quests are reached through QuestRun::port, and without one no task
 * is found and no click is answered.
 */
#include "gamecore/entity/NPC.h"

#include <fmt/format.h>

#include "common/helpers/ResourceHelper.h"
#include "engine/render/Sprite.h"
#include "gamecore/action/QuestRun.h"
#include "gamecore/config/NpcConfig.h"
#include "gamecore/entity/actor/ActorTouch.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"

std::optional<std::string_view> NPC::stateImage(int state) {
    switch (state) {
        case NPC_HAS_TASK:
            return "ui/common_/npc_state/finish.png";
        case NPC_FINISH:
            return "ui/common_/npc_state/can.png";
        case NPC_NOT_FINISH:
            return "ui/common_/npc_state/cannot.png";
        default:
            return std::nullopt;
    }
}

std::optional<int> NPC::getModelIdByNPCID(std::optional<int> npcId) {
    if (!npcId) return std::nullopt;
    const NpcRow* row = NpcConfig::getNpcById(*npcId);
    if (!row) return std::nullopt;
    return row->modelID;
}

std::optional<std::string> NPC::getNameByNPCID(std::optional<int> npcId) {
    if (!npcId) return std::nullopt;
    const NpcRow* row = NpcConfig::getNpcById(*npcId);
    if (!row) return std::nullopt;
    return row->npcName;
}

// ---- model ----

void NPC::createModel(int modelId, bool /*immediately*/) {
    if (!isValid()) return;
    // The load may finish after the NPC is gone, so the callback holds it weakly and then does
    // nothing.
    std::weak_ptr<Entity> weak = weak_from_this();
    auto model = CsbFileAction::create(getModelRoot().get(), fmt::format("frame_res/csb/npc/{}/act_all.csb", modelId),
                                       [weak](const std::shared_ptr<CsbFileAction>& file, int, std::optional<int>) {
                                           auto self = std::static_pointer_cast<NPC>(weak.lock());
                                           if (!self) return;
                                           // A later createModel may have put another load here;
                                           // only the load that is still the current one clears
                                           // the field.
                                           if (self->loadingModel_ == file) self->loadingModel_.reset();
                                           self->onModelLoadFinishCB(file);
                                       });
    // A model already loaded when create returns is never recorded as loading.
    loadingModel_ = model->isLoaded() ? nullptr : model;
    resourceHelper::addLoadedNPCID(modelId);
}

void NPC::onModelLoadFinishCB(std::shared_ptr<CsbFileAction> model) {
    if (!isValid() || !model) return;
    // The old figure leaves the scene before the base class takes the new one; the same model
    // arriving again is kept.
    if (model_ && model_ != model) model_->remove();
    Actor::onModelLoadFinishCB(model);
    std::weak_ptr<Entity> weak = weak_from_this();
    // The click walks the hero to the NPC's talk: the ground under him must
    // not take the tap as well, as its walk would stop that one.
    touch().registerClickEvent(
        [weak] {
            if (auto self = std::static_pointer_cast<NPC>(weak.lock())) self->onNpcClick();
        },
        ActorTouch::Touch::Own);
}

// ---- quest mark and click ----

void NPC::changeNpcState(int state) {
    if (npcState_ && *npcState_ == state) return;
    if (stateImage_) {
        stateImage_->removeFromParent();
        stateImage_.reset();
    }
    // Stored before the image is looked up, so a state without a mark, such as 0, still decides
    // what a click does.
    npcState_ = state;
    const auto image = stateImage(state);
    if (!image || !getHeadRoot()) return;
    stateImage_ = engine::Sprite::createWithSpriteFrameName(*image);
    // Centred over the head (a node's anchor is its lower-left corner otherwise).
    stateImage_->setAnchorPoint({0.5f, 0.5f});
    stateImage_->setPosition(0.0f, kStateMarkY);
    getHeadRoot()->addChild(stateImage_);
}

std::optional<NPC::NpcTask> NPC::getNpcTask(int kind) const {
    const auto* quests = QuestRun::port.get();
    if (!quests) return std::nullopt;
    // Any kind other than 1 or 2 gives no task.
    const auto id = kind == 1 ? quests->questToTake(getID()) : kind == 2 ? quests->questToHandIn(getID()) : std::nullopt;
    if (!id) return std::nullopt;
    return NpcTask{*id};
}

void NPC::onNpcClick() {
    if (!npcState_) return;
    auto* quests = QuestRun::port.get();
    if (!quests) return;
    switch (*npcState_) {
        case NPC_NO_TASK:
        case NPC_NOT_FINISH:
            quests->showNpcWords(getID());
            break;
        case NPC_HAS_TASK: {
            if (quests->questHeldBack(getID())) return;
            // The task is looked up at the click, not remembered with the mark, so nothing starts
            // when the quest port no longer offers one.
            if (auto task = getNpcTask(1)) quests->doQuest(task->taskId);
            break;
        }
        case NPC_FINISH:
            if (auto task = getNpcTask(2)) quests->doQuest(task->taskId);
            break;
        default:
            break;
    }
}
