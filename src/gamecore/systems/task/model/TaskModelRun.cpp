// The quest model's runs to quest targets: to a target of any scene (at
// once in the scene, else along the teleport chain or flown), to an NPC and
// its talk, to monsters, the resume after every scene load, the watchdog and
// the stops. The walks and the chains are the run part's (QuestAutoRun.h).
#include <cmath>

#include "common/Log.h"
#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "gamecore/action/CommandType.h"
#include "gamecore/ai/heroAI/HeroAutoFightAI.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/instruction/EventSystem.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/activityex/model/ActivityExModel.h"
#include "gamecore/systems/common/ui/Toast.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/poem/PoemWin.h"
#include "gamecore/systems/task/model/FindPathOnJumpPoint.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "gamecore/systems/task/view/TaskCollectWin.h"

namespace {

// Map positions divided by this give tile coordinates, the unit the runs are handed; positions
// from the scene tables go to runToDest undivided.
constexpr float kTile = static_cast<float>(SceneConfig::LOGIC_TILE_WIDTH);
// What the player reads when a quest run finds nothing to run to.
constexpr const char* kNoTargetText = "此处找不到任务目标";
// The scene whose red bags outlast a scene load.
constexpr int kRedBagScene = 9;

// The collectable of the id nearest the hero, none when the scene shows none.
std::shared_ptr<Entity> nearestCollectable(const Entity& hero, int collectableId) {
    // Without a position of the hero there is nothing to measure from, so the answer is none, as
    // for an empty scene.
    const auto from = hero.getPos();
    if (!from) return nullptr;
    const auto& registry = EntityManager::instance();
    std::shared_ptr<Entity> nearest;
    float best = 0.0f;
    for (const std::int64_t handle : registry.get_collect_monster_handles()) {
        auto entity = registry.get_entity(handle);
        // The id names the kind and the handle the single entity, so several handles can match one
        // id. Handles that yield no entity are passed over, as are dead collectables.
        if (!entity || entity->getID() != collectableId || entity->isDead()) continue;
        const auto at = entity->getPos();
        if (!at) continue;
        // Squared distances are enough to compare: offsets (3, 4) give 25 and (5, 1) give 26, so
        // the first is nearer. On a tie the one met first stays.
        const float d2 = (at->x - from->x) * (at->x - from->x) + (at->y - from->y) * (at->y - from->y);
        if (!nearest || d2 < best) {
            nearest = std::move(entity);
            best = d2;
        }
    }
    return nearest;
}

// Whether the hero stands close enough to collect it (the hero's collect check's reach).
bool inCollectReach(const Entity& hero, const Entity& collectable) {
    const auto a = hero.getPos();
    const auto b = collectable.getPos();
    // The reach is tested on each axis, so it covers a square around the hero and not a circle. A
    // missing position counts as out of reach.
    return a && b && std::fabs(a->x - b->x) <= HeroJumps::kCollectRange &&
           std::fabs(a->y - b->y) <= HeroJumps::kCollectRange;
}

}  // namespace

// ---- runs to any scene ----

bool TaskModel::runToDoSomething(int goalSceneId, std::optional<float> commandType, std::optional<float> commandParam,
                                 std::function<void()> taskcallback, bool autofly, bool isTalk,
                                 std::optional<int> param2) {
    // The caller's callback runs while the quest is still pending, and the pending quest is
    // cleared only when there was a callback. The banner and the watchdog end in both cases.
    auto arrival = [this, taskcallback] {
        if (taskcallback) {
            taskcallback();
            run_.setPendingQuest(std::nullopt);
        }
        cancelTaskEffect();
        run_.stopWatchdog();
    };
    auto& scenes = SceneManager::instance();
    const int curScene = scenes.get_cur_scene();
    if (curScene == goalSceneId) {
        // The two float parameters have three readings. With param2 they are a tile position and
        // param2 is the id of what stands there; with isTalk they are a GL position; otherwise
        // they are a command kind and the id whose position the scene table gives. param2 is
        // tested first, so it wins over isTalk.
        std::optional<float> x, y;
        std::optional<int> kind = commandType ? std::optional<int>(static_cast<int>(*commandType)) : std::nullopt;
        std::optional<int> param =
            commandParam ? std::optional<int>(static_cast<int>(*commandParam)) : std::nullopt;
        if (param2) {
            x = commandType;
            y = commandParam;
            kind = CommandType::MOVE_AND_KILL_MONSTER;
            param = param2;
        } else if (isTalk) {
            if (commandType && commandParam) {
                // A talk position comes in GL coordinates, so it is turned into map coordinates
                // and rounded down to the tile that holds it.
                const engine::Vec2 map = scenes.GLPosToMapPos(*commandType, *commandParam);
                x = std::floor(map.x / kTile);
                y = std::floor(map.y / kTile);
            }
            kind = CommandType::MOVE_AND_ASK_NPC;
        } else if (kind == CommandType::MOVE_AND_KILL_MONSTER && param) {
            // When the table has no such monster x and y stay empty, and the check below ends the
            // run. A kind other than the two handled here ends the same way.
            if (const auto at = SceneConfig::getMonsterPos(curScene, *param)) {
                x = at->x;
                y = at->y;
            }
        } else if (kind == CommandType::MOVE_AND_ASK_NPC && param) {
            if (const auto at = SceneConfig::getNpcPos(curScene, *param)) {
                x = static_cast<float>(at->x);
                y = static_cast<float>(at->y);
            }
        }
        if (!x || !y) {
            // Nothing to run to: the run ends here rather than leaving the
            // banner up and redoing the quest on every idle tick.
            Log::logWarn("TaskModel:runToDoSomething: no target in scene", curScene, "kind", kind.value_or(0),
                         "id", param.value_or(0), "- the run ends");
            Toast::show(kNoTargetText);
            run_.setPendingQuest(std::nullopt);
            cancelTaskEffect();
            run_.stopWatchdog();
            // The arrival is dropped uncalled on this path; the caller learns of it only through
            // the result.
            return false;
        }
        // The goal is in this scene, so the walk starts at once and the watchdog is set to resume
        // the quest should the hero come to a halt on the way.
        runToDest(x, y, std::move(arrival), kind, param);
        checkHeroRunTask();
    } else {
        run_.startRunOnTeleport(curScene, goalSceneId);
        // The parameters are held as they came, since they can only be resolved to a position once
        // the goal scene is loaded. enterScene passes them in again with this arrival as the
        // callback, which is then wrapped in a second arrival, so the cleanup must bear running
        // twice. Holding comes before flying, so that the scene load finds the run.
        run_.holdRun(PendingRun{goalSceneId, commandType, commandParam, std::move(arrival), isTalk, param2});
        if (autofly) flyToScene(goalSceneId);
    }
    createAutoEffect();
    return true;
}

bool TaskModel::runToDestNpcAndDialog(int goalSceneId, int npcId) {
    const TaskRecord* record = TaskConfig::getConfigById(focus_.quest());
    // The lines are copied because the arrival may run several scene loads later; a quest without
    // a record talks with an empty one.
    TaskRecord talks = record ? *record : TaskRecord{};
    auto onArrival = [this, talks, npcId] {
        // The step is read on arrival and not at the start, so a quest that moved on during the
        // run gets the talk of its present step.
        switch (focus_.npcStep().value_or(0)) {
            case TaskNPCState::Talk:
                talkMission();
                break;
            case TaskNPCState::GetTask:
                npcTalking(talks.PromMsTalks, talks.PromMsSelfTalks, [this] { showTaskDetailPanel(); }, npcId);
                break;
            case TaskNPCState::SubmitTask:
                npcTalking(talks.CompMsTalks, talks.CompMsSelfTalks, [this] {
                    auto& guide = Instruction::instance();
                    // The guide is given the panel before the event is posted, so that a handler
                    // taking the event can open it. When none takes it the panel opens here, and
                    // the callback is withdrawn in both cases.
                    guide.setCallBack([this] { showTaskDetailPanel(); });
                    const bool taken =
                        EventSystem::instance().postEvent("completedTaskNpcTalk", focus_.quest().value_or(0));
                    if (!taken) showTaskDetailPanel();
                    guide.clearCallBack();
                }, npcId);
                break;
            default:
                break;
        }
    };
    return runToDoSomething(goalSceneId, static_cast<float>(CommandType::MOVE_AND_ASK_NPC), static_cast<float>(npcId),
                            std::move(onArrival), talks.autofly);
}

bool TaskModel::goAndKillMonster(int sceneId, int monsterId, int /*count*/) {
    const TaskRecord* record = TaskConfig::getConfigById(focus_.quest());
    // monsterId only says where to run; what is done on arrival, and how often, comes from the
    // quest's first target, copied here for the arrival.
    std::optional<TaskTarget> first;
    if (record && !record->target.empty()) first = record->target.front();
    const bool autofly = record && record->autofly;
    const bool collects = first && !TaskConfig::isKillMonsterTask(first->type, first->id);
    auto onArrival = [this, first, collects] {
        if (!first) return;
        if (!collects) {
            if (auto hud = MainPanel::find()) {
                hud->autoFight();
                HeroAutoFightAI::setKillMonsterId(first->id);
            }
        } else {
            // The one walk onward is allowed here, since the table's position may lie out of reach
            // of every collectable.
            collectNear(first->id, first->count, true);
        }
    };
    // The scene table names the middle of the area where the collectables
    // grow; they stand anywhere in it. One of the quest's already in sight is
    // run to instead.
    auto hero = EntityManager::instance().get_player_avatar();
    if (collects && hero && SceneManager::instance().get_cur_scene() == sceneId) {
        // Only the nearest one is tried: if no path leads to it, the run goes to the table's
        // position. The path check takes map coordinates, while the run below takes tiles.
        if (const auto herb = nearestCollectable(*hero, first->id);
            herb && FindPathOnJumpPoint::isHasPath(herb->getMapX(), herb->getMapY())) {
            return runToDoSomething(sceneId, herb->getMapX() / kTile, herb->getMapY() / kTile, std::move(onArrival),
                                    autofly, false, first->id);
        }
    }
    return runToDoSomething(sceneId, static_cast<float>(CommandType::MOVE_AND_KILL_MONSTER),
                            static_cast<float>(monsterId), std::move(onArrival), autofly);
}

void TaskModel::collectNear(int collectableId, int count, bool mayWalkOn) {
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero) return;
    hero->jumps().checkCollisionWithCollectMonster();
    const auto herb = nearestCollectable(*hero, collectableId);
    // There are three outcomes: collect the one in reach, walk once to one farther off, or ask for
    // the collect with whatever panel is up.
    if (herb && inCollectReach(*hero, *herb)) {
        // The panel may show a nearer collectable of another kind.
        const TaskCollectWin* shown = collect_.panel();
        // The panel is switched to this collectable before the series starts, as autoCollect works
        // on the panel that is shown.
        if (!shown || shown->entity() != herb->getHandle()) showCollectMonsterPanel(herb->getHandle());
        autoCollect(count);
        return;
    }
    if (herb && mayWalkOn) {
        Log::logInfo("TaskModel: no collectable", collectableId, "in reach: on to the one at", herb->getMapX(),
                     herb->getMapY());
        // The second call passes false, so a collectable that is gone or out of reach by then
        // leads to the plain autoCollect below and not to another walk.
        runToDest(herb->getMapX() / kTile, herb->getMapY() / kTile,
                  [this, collectableId, count] { collectNear(collectableId, count, false); }, CommandType::MOVE);
        return;
    }
    autoCollect(count);
}

void TaskModel::gotoGuaJi(int sceneId, int monsterId) {
    auto onArrival = [monsterId] {
        if (auto hud = MainPanel::find()) {
            hud->autoFight();
            HeroAutoFightAI::setKillMonsterId(monsterId);
        }
    };
    // The last argument allows flying whatever the quest in focus says; the monster gives both the
    // place to run to and the target to lock on.
    runToDoSomething(sceneId, static_cast<float>(CommandType::MOVE_AND_KILL_MONSTER), static_cast<float>(monsterId),
                     std::move(onArrival), true);
}

void TaskModel::listenEnterScene() {
    // Repeated calls keep the one listener, so a scene load runs enterScene once.
    if (enterSceneListener_.isListening()) return;
    enterSceneListener_ = CustomEventHelper::listenEvent(CustomEvent::EnterSceneFinish,
                                                         [](const std::any&) { TaskModel::instance().enterScene(); });
}

void TaskModel::enterScene() {
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero) return;
    hero->jumps().checkCollisionWithTransport();
    auto& scenes = SceneManager::instance();
    // A held run goes on from the scene just loaded. autofly is passed as false, so a resumed run
    // does not ask for a second flight.
    if (auto run = run_.arriveInScene(scenes.get_cur_scene())) {
        runToDoSomething(run->goalSceneId, run->first, run->second, std::move(run->callback), false, run->isTalk,
                         run->param2);
    }
    hero->jumps().checkCollisionWithCollectMonster();
    // This is called after every load, also outside dungeons, because EnterFuben notices the
    // leaving of a dungeon by the changed id. It comes after the resume above: in the dungeon the
    // quest asked for, its stopAI ends that run too.
    EnterFuben(scenes.get_cur_fuben());
    if (scenes.get_cur_scene() != kRedBagScene) ActivityExModel::instance().removeAllRedBag();
    // Outside dungeons the scene's title card opens.
    if (scenes.get_cur_fuben() == 0) PoemWin::openForCurrentScene();
}

// ---- the watchdog and the stops ----

void TaskModel::checkHeroRunTask() {
    run_.startWatchdog(kWatchdogInterval, [] {
        auto& tasks = TaskModel::instance();
        // The quest is continued only when it is still pending and the hero stands idle with an
        // empty command queue. An idle hero with commands left is merely between two steps.
        if (!tasks.run_.pendingQuest() || !tasks.focus_.quest()) return;
        auto hero = EntityManager::instance().get_player_avatar();
        if (!hero || !hero->isIdle() || hero->commands().count() != 0) return;
        Log::logInfo("continueTaskcontinueTaskcontinueTask");
        tasks.continueTask();
    });
}

void TaskModel::stopAutoRun() {
    Log::logInfo("TaskModel:stopAutoRun()");
    // A guide's walk that blocked the input ends with the run.
    if (Instruction::exists()) Instruction::instance().liftInputBlock();
    if (auto hero = EntityManager::instance().get_player_avatar()) {
        // The jump callback is emptied before the move is stopped, so that the end of a jump does
        // not carry the old run on.
        hero->jumps().setJumpCallback({});
        hero->stopMove();
    }
    run_.stopRun();
    // The banner marks a quest's run, so only then is a collect stopped as well. It is read after
    // stopRun, which must therefore leave it standing.
    if (run_.bannerShown()) {
        cancelTaskEffect();
        stopCollect();
    }
    run_.stopWatchdog();
}

void TaskModel::stopAutoFight() {
    MainPanel::stopAutoFight();
}

void TaskModel::stopAI(std::function<void()> callback) {
    stopAutoFight();
    stopAutoRun();
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero) return;
    // The queue is cleared before the callback is added, or the callback would be wiped with the
    // old commands. It runs from the hero's queue and not at once, and without a hero it is
    // dropped.
    hero->clearCommand();
    if (callback) hero->addCommandQueue(std::move(callback));
}

void TaskModel::resetRun() {
    // Run and focus are reset together, as the watchdog needs both a pending quest and a quest in
    // focus.
    run_.reset();
    focus_.reset();
}
