// The quest model's auto-run: runs in the scene over the grid or the jump
// points, cross-scene runs along teleport chains or flown, the resume after
// every scene load, the watchdog, the banner and the stops.
#include <cmath>
#include <deque>
#include <set>
#include <unordered_map>

#include "common/Log.h"
#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "common/helpers/Timer.h"
#include "gamecore/action/ActionCommond.h"
#include "gamecore/ai/heroAI/HeroAutoFightAI.h"
#include "gamecore/systems/activityex/model/ActivityExModel.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/instruction/EventSystem.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/poem/PoemWin.h"
#include "gamecore/action/CommandType.h"
#include "gamecore/systems/task/model/FindPathOnJumpPoint.h"
#include "gamecore/systems/task/model/TaskModel.h"

namespace {

constexpr float kTile = static_cast<float>(SceneConfig::LOGIC_TILE_WIDTH);
// Inside this dungeon the world-map teleport is never asked for.
constexpr int kNoFlyFuben = 23;
// The scene whose red bags outlast a scene load.
constexpr int kRedBagScene = 9;

// The final move of a run to the map point by the command kind.
void finalMove(const std::shared_ptr<PlayerAvatar>& hero, float tileX, float tileY, std::function<void()> callback,
               std::optional<int> commandType, std::optional<int> commandParam) {
    const float x = tileX * kTile;
    const float y = tileY * kTile;
    switch (commandType.value_or(CommandType::MOVE)) {
        case CommandType::MOVE_AND_KILL_MONSTER:
            ActionCommond::moveToKillMonster(hero, x, y, std::move(callback), commandParam);
            break;
        case CommandType::MOVE_AND_ASK_NPC:
            ActionCommond::move(hero, x, y, std::move(callback), std::nullopt, std::nullopt,
                                TaskModel::kAskNpcKeepDistance);
            break;
        default:
            ActionCommond::move(hero, x, y, std::move(callback));
            break;
    }
}

std::optional<engine::Vec2> heroMapPos(const std::shared_ptr<PlayerAvatar>& hero) {
    const auto pos = hero ? hero->getPos() : std::nullopt;
    if (!pos) return std::nullopt;
    return SceneManager::instance().GLPosToMapPos(pos->x, pos->y);
}

}  // namespace

// ---- in the scene ----

void TaskModel::runToDest(std::optional<float> tileX, std::optional<float> tileY, std::function<void()> callback,
                          std::optional<int> commandType, std::optional<int> commandParam) {
    if (!tileX || !tileY || !std::isfinite(*tileX) || !std::isfinite(*tileY)) {
        Log::logWarn("TaskModel:runToDest寻路失败 targetX == nil or targetY == nil");
        return;
    }
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero) return;
    if (FindPathOnJumpPoint::isHasPath(*tileX * kTile, *tileY * kTile)) {
        finalMove(hero, *tileX, *tileY, std::move(callback), commandType, commandParam);
    } else {
        runToDestOnJumpPoint(*tileX, *tileY, std::move(callback), commandType, commandParam);
    }
}

std::vector<std::pair<float, float>> TaskModel::jumpTargets(const std::vector<int>& route) {
    std::vector<std::pair<float, float>> out;
    for (std::size_t i = 0; i + 1 < route.size(); i += 2) {
        out.emplace_back(static_cast<float>(route[i]) * kTile + kTile / 2,
                         static_cast<float>(route[i + 1]) * kTile + kTile / 2);
    }
    return out;
}

void TaskModel::runToDestOnJumpPoint(float tileX, float tileY, std::function<void()> callback,
                                     std::optional<int> commandType, std::optional<int> commandParam) {
    auto hero = EntityManager::instance().get_player_avatar();
    const auto from = heroMapPos(hero);
    if (!from) return;
    const auto route = SceneManager::instance().findPathByJumpPoint(from->x, from->y, tileX * kTile, tileY * kTile);
    if (!route) {
        Log::logWarn("TaskModel:runToDestOnJumpPoint: no route to tile", tileX, tileY);
        return;
    }
    const auto targets = jumpTargets(*route);
    if (targets.empty()) return;

    // The walk lives in the hero's jump callback: each landing takes the next step.
    struct Walk {
        std::vector<std::pair<float, float>> targets;
        float tileX, tileY;
        std::function<void()> callback;
        std::optional<int> commandType, commandParam;
        std::weak_ptr<PlayerAvatar> hero;
    };
    auto walk = std::make_shared<Walk>(
        Walk{targets, tileX, tileY, std::move(callback), commandType, commandParam, hero});
    auto step = std::make_shared<std::function<void(std::size_t)>>();
    std::weak_ptr<std::function<void(std::size_t)>> weakStep = step;
    *step = [walk, weakStep](std::size_t i) {
        auto h = walk->hero.lock();
        if (!h) return;
        if (i >= walk->targets.size()) {
            h->setJumpCallback({});
            finalMove(h, walk->tileX, walk->tileY, walk->callback, walk->commandType, walk->commandParam);
            return;
        }
        // The callback owns the step function; the step holds itself only weakly.
        auto self = weakStep.lock();
        h->setJumpCallback([self, i] { (*self)(i + 1); });
        ActionCommond::move(h, walk->targets[i].first, walk->targets[i].second);
    };
    (*step)(0);
}

// ---- runs to any scene ----

bool TaskModel::runToDoSomething(int goalSceneId, std::optional<float> commandType, std::optional<float> commandParam,
                                 std::function<void()> taskcallback, bool autofly, bool isTalk,
                                 std::optional<int> param2) {
    auto arrival = [this, taskcallback] {
        if (taskcallback) {
            taskcallback();
            run_.runTodoTaskId.reset();
        }
        cancelTaskEffect();
        stopCheckHeroRunTask();
    };
    auto& scenes = SceneManager::instance();
    const int curScene = scenes.get_cur_scene();
    if (curScene == goalSceneId) {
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
                const engine::Vec2 map = scenes.GLPosToMapPos(*commandType, *commandParam);
                x = std::floor(map.x / kTile);
                y = std::floor(map.y / kTile);
            }
            kind = CommandType::MOVE_AND_ASK_NPC;
        } else if (kind == CommandType::MOVE_AND_KILL_MONSTER && param) {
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
            run_.runTodoTaskId.reset();
            cancelTaskEffect();
            stopCheckHeroRunTask();
            return false;
        }
        runToDest(x, y, std::move(arrival), kind, param);
        checkHeroRunTask();
    } else {
        startRunOnTeleport(curScene, goalSceneId);
        run_.findPathTaskData = PendingRun{goalSceneId, commandType, commandParam, std::move(arrival), isTalk, param2};
        if (autofly) flyToScene(goalSceneId);
    }
    createAutoEffect();
    return true;
}

bool TaskModel::runToDestNpcAndDialog(int goalSceneId, int npcId) {
    const TaskRecord* record = TaskConfig::getConfigById(run_.curTaskId);
    TaskRecord talks = record ? *record : TaskRecord{};
    auto onArrival = [this, talks, npcId] {
        switch (run_.curNpcState.value_or(0)) {
            case TaskNPCState::Talk:
                talkMission();
                break;
            case TaskNPCState::GetTask:
                npcTalking(talks.PromMsTalks, talks.PromMsSelfTalks, [this] { showTaskDetailPanel(); }, npcId);
                break;
            case TaskNPCState::SubmitTask:
                npcTalking(talks.CompMsTalks, talks.CompMsSelfTalks, [this] {
                    auto& guide = Instruction::instance();
                    guide.setCallBack([this] { showTaskDetailPanel(); });
                    const bool taken =
                        EventSystem::instance().postEvent("completedTaskNpcTalk", run_.curTaskId.value_or(0));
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
    const TaskRecord* record = TaskConfig::getConfigById(run_.curTaskId);
    std::optional<TaskTarget> first;
    if (record && !record->target.empty()) first = record->target.front();
    const bool autofly = record && record->autofly;
    auto onArrival = [this, first] {
        if (!first) return;
        if (TaskConfig::isKillMonsterTask(first->type, first->id)) {
            if (auto hud = MainPanel::find()) {
                hud->autoFight();
                HeroAutoFightAI::setKillMonsterId(first->id);
            }
        } else {
            autoCollect(first->count);
        }
    };
    return runToDoSomething(sceneId, static_cast<float>(CommandType::MOVE_AND_KILL_MONSTER),
                            static_cast<float>(monsterId), std::move(onArrival), autofly);
}

void TaskModel::gotoGuaJi(int sceneId, int monsterId) {
    auto onArrival = [monsterId] {
        if (auto hud = MainPanel::find()) {
            hud->autoFight();
            HeroAutoFightAI::setKillMonsterId(monsterId);
        }
    };
    runToDoSomething(sceneId, static_cast<float>(CommandType::MOVE_AND_KILL_MONSTER), static_cast<float>(monsterId),
                     std::move(onArrival), true);
}

// ---- teleport chains ----

std::map<int, SceneTeleport> TaskModel::findPathTeleport(int curSceneId, int targetSceneId) {
    std::unordered_map<int, int> parent;  // scene -> the scene it was reached from
    std::set<int> visited{curSceneId};
    std::deque<int> queue{curSceneId};
    std::optional<int> lastHop;
    while (!queue.empty() && !lastHop) {
        const int scene = queue.front();
        queue.pop_front();
        const auto& teleports = SceneConfig::getTeleport(scene);
        for (const auto& t : teleports) {
            if (t.toSceneid == targetSceneId) {
                lastHop = scene;
                break;
            }
        }
        if (lastHop) break;
        for (const auto& t : teleports) {
            if (!visited.insert(t.toSceneid).second) continue;
            // A scene without a table is a dead end.
            if (!SceneConfig::getSceneConfig(t.toSceneid)) continue;
            parent[t.toSceneid] = scene;
            queue.push_back(t.toSceneid);
        }
    }
    std::map<int, SceneTeleport> plan;
    if (!lastHop) return plan;
    std::vector<int> chain{targetSceneId};
    for (int s = *lastHop;; s = parent.at(s)) {
        chain.push_back(s);
        if (s == curSceneId) break;
    }
    // chain runs from the target back to the start: each scene's hop leads to the one before it.
    for (std::size_t i = 1; i < chain.size(); ++i) {
        for (const auto& t : SceneConfig::getTeleport(chain[i])) {
            if (t.toSceneid == chain[i - 1]) {
                plan.emplace(chain[i], t);
                break;
            }
        }
    }
    return plan;
}

void TaskModel::startRunOnTeleport(int curSceneId, int targetSceneId) {
    run_.teleportList = findPathTeleport(curSceneId, targetSceneId);
    if (run_.teleportList->empty())
        Log::logWarn("TaskModel:startRunOnTeleport: no teleport chain", curSceneId, "->", targetSceneId);
    const auto it = run_.teleportList->find(curSceneId);
    if (it == run_.teleportList->end()) return;
    const auto pos = it->second.pos;
    runToDest(static_cast<float>(pos.x), static_cast<float>(pos.y), {}, CommandType::MOVE);
}

void TaskModel::flyToScene(int sceneId) {
    auto& scenes = SceneManager::instance();
    if (scenes.get_cur_scene() == sceneId) return;
    if (scenes.get_cur_fuben() == kNoFlyFuben) return;
    scenes.teleportToScene(sceneId, 1);
}

void TaskModel::listenEnterScene() {
    if (enterSceneListener_.isListening()) return;
    enterSceneListener_ = CustomEventHelper::listenEvent(CustomEvent::EnterSceneFinish,
                                                         [](const std::any&) { TaskModel::instance().enterScene(); });
}

void TaskModel::enterScene() {
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero) return;
    hero->checkCollisionWithTransport();
    auto& scenes = SceneManager::instance();
    if (run_.teleportList) {
        const auto it = run_.teleportList->find(scenes.get_cur_scene());
        if (it != run_.teleportList->end()) {
            const auto pos = it->second.pos;
            runToDest(static_cast<float>(pos.x), static_cast<float>(pos.y));
        } else {
            run_.teleportList.reset();
            if (run_.findPathTaskData) {
                PendingRun run = std::move(*run_.findPathTaskData);
                run_.findPathTaskData.reset();
                runToDoSomething(run.goalSceneId, run.first, run.second, std::move(run.callback), false, run.isTalk,
                                 run.param2);
            }
        }
    }
    hero->checkCollisionWithCollectMonster();
    EnterFuben(scenes.get_cur_fuben());
    if (scenes.get_cur_scene() != kRedBagScene) ActivityExModel::instance().removeAllRedBag();
    // Outside dungeons the scene's title card opens.
    if (scenes.get_cur_fuben() == 0) PoemWin::openForCurrentScene();
}

// ---- the banner, the watchdog and the stops ----

void TaskModel::createAutoEffect() {
    if (autoMoveShown_) return;
    autoMoveEffect_ = EffectManage::createAutoRunEffect();
    autoMoveShown_ = true;
}

void TaskModel::cancelTaskEffect() {
    if (!autoMoveShown_) return;
    EffectManage::removeAutoRunEffect();
    autoMoveEffect_ = nullptr;
    autoMoveShown_ = false;
}

void TaskModel::checkHeroRunTask() {
    stopCheckHeroRunTask();
    checkHeroStateTimer_ = Timer::create();
    checkHeroStateTimer_->start(kWatchdogInterval, [](float) {
        auto& tasks = TaskModel::instance();
        if (!tasks.run_.runTodoTaskId || !tasks.run_.curTaskId) return;
        auto hero = EntityManager::instance().get_player_avatar();
        if (!hero || !hero->isIdle() || hero->commandCount() != 0) return;
        Log::logInfo("continueTaskcontinueTaskcontinueTask");
        tasks.continueTask();
    });
}

void TaskModel::stopCheckHeroRunTask() {
    if (!checkHeroStateTimer_) return;
    // The watchdog may be stopping itself from its own tick: the timer is
    // released once the tick is over.
    checkHeroStateTimer_->stop();
    checkHeroStateTimer_.reset();
}

bool TaskModel::isWatchdogRunning() const {
    return checkHeroStateTimer_ && !checkHeroStateTimer_->isIdle();
}

void TaskModel::stopAutoRun() {
    Log::logInfo("TaskModel:stopAutoRun()");
    // A guide's walk that blocked the input ends with the run.
    if (Instruction::exists()) Instruction::instance().liftInputBlock();
    if (auto hero = EntityManager::instance().get_player_avatar()) {
        hero->setJumpCallback({});
        hero->stopMove();
    }
    run_.teleportList.reset();
    run_.findPathTaskData.reset();
    run_.runTodoTaskId.reset();
    if (autoMoveShown_) {
        cancelTaskEffect();
        stopCollect();
    }
    stopCheckHeroRunTask();
}

void TaskModel::stopAutoFight() {
    MainPanel::stopAutoFight();
}

void TaskModel::stopAI(std::function<void()> callback) {
    stopAutoFight();
    stopAutoRun();
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero) return;
    hero->clearCommand();
    if (callback) hero->addCommandQueue(std::move(callback));
}

void TaskModel::resetRun() {
    stopCheckHeroRunTask();
    run_ = Run{};
    cancelTaskEffect();
}
