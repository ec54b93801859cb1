// The quest actions: what tapping a quest, an NPC, or the server's
// confirmation of a taken quest starts (doTask), the NPC conversations and
// dialogs, the NPC's idle words, the automatic continuation of the main
// quest and the guide-link and activity-boss targets.
#include <fmt/format.h>
#include <fmt/printf.h>

#include <charconv>

#include "common/Log.h"
#include "common/ui/StandInWin.h"
#include "common/ui/UIManager.h"
#include "gamecore/action/CommandType.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/NPC.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/instruction/EventSystem.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/activityex/model/ActivityExModel.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/climbtower/model/ClimbTowerModel.h"
#include "gamecore/systems/common/link/HyperLink.h"
#include "gamecore/systems/fuben/model/FubenModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "gamecore/systems/task/view/NpcDialog.h"
#include "gamecore/systems/task/view/TalkDialogNpc.h"
#include "gamecore/systems/task/view/TalkDialogSelf.h"
#include "gamecore/systems/task/view/TaskBranchWin.h"
#include "outside/XianZongModel.h"
#include "outside/YunYingModel.h"

namespace {

// Quest 69 posts its guide event only before the climbing tower is begun.
constexpr int kTowerQuest = 69;
// From this level limit on, a waiting main quest also opens the activity hall.
constexpr int kActivityHallLevel = 55;
constexpr const char* kActivityHallWin = "activityHallWin";
// The NPC operations of (0, 5).
constexpr int kOpTake = 1;
constexpr int kOpHandIn = 2;
constexpr int kOpTalkDone = 3;
// NPC order numbers above this mark a pet line.
constexpr int kPetLineMark = 30;

std::shared_ptr<NPC> npcInScene(std::optional<int> npcId) {
    if (!npcId) return nullptr;
    return std::dynamic_pointer_cast<NPC>(EntityManager::instance().getNpcById(*npcId));
}

void sendNpcOperation(std::int64_t handle, int operation, int taskId) {
    PacketDispatcher::send_protocol(0, 5, {Value(handle), Value(operation), Value(taskId)});
}

// A strict integer: digits with an optional sign, nothing around them.
std::optional<int> strictInt(std::string_view text) {
    int value = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc{} || ptr != end || text.empty()) return std::nullopt;
    return value;
}

std::vector<std::optional<int>> orderOf(const std::string& order) {
    std::vector<std::optional<int>> out;
    std::size_t start = 0;
    while (start <= order.size()) {
        const auto comma = order.find(',', start);
        const auto end = comma == std::string::npos ? order.size() : comma;
        std::string_view part(order.data() + start, end - start);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        out.push_back(strictInt(part));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

void mergeInto(std::map<int, TaskModel::TalkLine>& out, const std::vector<std::string>& list, bool npc) {
    // A list holds its lines, then the order string; fewer than two entries hold no line.
    if (list.size() < 2) return;
    const auto order = orderOf(list.back());
    for (std::size_t k = 0; k + 1 < list.size(); ++k) {
        const std::optional<int> at = k < order.size() ? order[k] : std::nullopt;
        if (!at) {
            Log::logWarn("==== npc对话格式出错");
            continue;
        }
        int kind = npc ? 1 : 2;
        int pos = *at;
        if (npc && pos > kPetLineMark) {
            kind = 3;
            pos -= kPetLineMark;
        }
        out[pos] = TaskModel::TalkLine{kind, list[k]};
    }
}

std::vector<NpcDialogData::Award> awardsOf(const TaskRecord* record) {
    std::vector<NpcDialogData::Award> out;
    if (!record) return out;
    for (const auto& a : record->awards) out.push_back({a.type, a.id, a.count});
    return out;
}

int heroLevel() {
    auto hero = EntityManager::instance().get_player_avatar();
    return hero ? hero->getLevel().value_or(0) : 0;
}

}  // namespace

// ---- doing a quest ----

void TaskModel::doTask(std::optional<int> taskId) {
    if (!taskId) return;
    cancelTaskEffect();
    stopCheckHeroRunTask();
    run_.runTodoTaskId.reset();
    run_.curTaskId = taskId;
    const int id = *taskId;
    const TaskRecord* record = TaskConfig::getConfigById(id);
    const auto state = getTaskState(id);
    if (!state) return;

    switch (*state) {
        case TaskState::Accepted: {
            if (TaskConfig::isGuildTask(id)) {
                XianZongModel::instance().openTreasureWin();
                return;
            }
            run_.curNpcId.reset();
            if (record && record->fbid == TaskConfig::kBattlefieldFbid) {
                doXMZCTask(id, record->fbid);
            } else if (record && record->fbid > 0) {
                doNewerFubenTask(id, record->fbid);
            } else if (record && !record->target.empty()) {
                const auto& first = record->target.front();
                switch (first.type) {
                    case 0:
                        if (goAndKillMonster(first.sceneid, first.id, first.count)) run_.runTodoTaskId = id;
                        break;
                    case 6:
                        run_.curNpcId = first.id;
                        run_.curNpcState = TaskNPCState::Talk;
                        if (runToDestNpcAndDialog(first.sceneid, first.id)) run_.runTodoTaskId = id;
                        break;
                    case 7:
                        FubenModel::instance()._OpenFubenWinById(first.id);
                        break;
                    case 8:
                        doNewerTask(first.id);
                        break;
                    case 9:
                        doJBPTask();
                        break;
                    default:
                        break;
                }
            }
            if (id != kTowerQuest || ClimbTowerModel::instance().getCurLevel() <= 0) {
                EventSystem::instance().postEvent("doTask", id);
            }
            break;
        }
        case TaskState::CanAccpet: {
            run_.curNpcId = record ? record->prom.npcId : std::nullopt;
            run_.curNpcState = TaskNPCState::GetTask;
            if (record && record->prom.npcId && record->prom.sceneId &&
                runToDestNpcAndDialog(*record->prom.sceneId, *record->prom.npcId)) {
                run_.runTodoTaskId = id;
            }
            break;
        }
        case TaskState::CanNotAccpet: {
            const int levelLimit = record ? record->condCount(0, 1) : 1;
            const int flyLimit = record ? record->condCount(4, 0) : 0;
            auto hero = EntityManager::instance().get_player_avatar();
            const int flyLevel = hero ? hero->getZhuanshengLevel().value_or(0) : 0;
            if (flyLevel < flyLimit) {
                ChatModel::instance().showText(fmt::sprintf("飞升等级条件未到%d级", flyLimit));
                break;
            }
            ChatModel::instance().showText(fmt::sprintf("等级条件未到%d级，参与支线或活动获取经验", levelLimit));
            if (levelLimit >= kActivityHallLevel && TaskConfig::isMainTask(id)) StandInWin::show(kActivityHallWin);
            break;
        }
        case TaskState::Finished: {
            if (TaskConfig::isDailyTask(id)) {
                requestFinishDailyTasks(id);
            } else if (TaskConfig::isWeeklyTask(id)) {
                PacketDispatcher::send_protocol(146, 9, {Value(id)});
            } else if (TaskConfig::isBranchTask(id)) {
                openBranchTaskWin(id);
            } else {
                run_.curNpcId = record ? record->comp.npcId : std::nullopt;
                run_.curNpcState = TaskNPCState::SubmitTask;
                if (record && record->comp.npcId && record->comp.sceneId &&
                    runToDestNpcAndDialog(*record->comp.sceneId, *record->comp.npcId)) {
                    run_.runTodoTaskId = id;
                }
            }
            break;
        }
        default:
            break;
    }
}

void TaskModel::doTakenTask(int taskId) {
    if (getTaskItem(taskId)) {
        quests_.takenTask.reset();
        doTask(taskId);
        return;
    }
    quests_.takenTask = taskId;
}

void TaskModel::doXMZCTask(int /*taskId*/, int /*fbid*/) {
    PacketDispatcher::send_protocol(172, 140);
}

void TaskModel::doNewerTask(int systemId) {
    const auto link = TaskConfig::getTaskLink(systemId);
    if (!link) {
        Log::logWarn("对应的系统id没有找到", systemId);
        return;
    }
    HyperLink::gotoLink(*link);
}

void TaskModel::doJBPTask() {
    YunYingModel::instance().openYiYuanJB();
}

void TaskModel::openBranchTaskWin(int taskId) {
    auto window = UIManager::instance().showWindowAs<TaskBranchWin>(TaskBranchWin::kWindowName);
    if (window) window->setData(getTaskItem(taskId));
}

void TaskModel::finishBranchTask(int taskId) {
    PacketDispatcher::send_protocol(6, 2, {Value(taskId)});
}

// ---- at the NPC ----

void TaskModel::talkMission() {
    auto npc = npcInScene(run_.curNpcId);
    const TaskRecord* record = TaskConfig::getConfigById(run_.curTaskId);
    if (!npc) {
        Log::logWarn("error: TaskModel:npcTalking 找不到Npc实体");
        return;
    }
    const std::int64_t handle = npc->getHandle();
    const int taskId = run_.curTaskId.value_or(0);
    npcTalking(
        record ? record->PassMsTalks : std::vector<std::string>{},
        record ? record->PassMsSelfTalks : std::vector<std::string>{},
        [handle, taskId] { sendNpcOperation(handle, kOpTalkDone, taskId); }, run_.curNpcId);
}

void TaskModel::showTaskDetailPanel() {
    auto npc = npcInScene(run_.curNpcId);
    if (!npc) return;
    if (SceneManager::instance().isFuben()) return;
    const int taskId = run_.curTaskId.value_or(0);
    const TaskRecord* record = TaskConfig::getConfigById(taskId);
    NpcDialogData data;
    data.taskId = taskId;
    data.taskName = record ? record->name : std::string{};
    data.taskDesc = record ? record->desc : std::string{};
    data.awards = awardsOf(record);
    data.npcId = run_.curNpcId;
    data.npcName = npc->getName().value_or("");
    data.state = run_.curNpcState.value_or(0);
    const std::int64_t handle = npc->getHandle();
    if (data.state == TaskNPCState::GetTask) {
        data.callBack = [handle, taskId] { sendNpcOperation(handle, kOpTake, taskId); };
    } else if (data.state == TaskNPCState::SubmitTask) {
        data.callBack = [handle, taskId] { sendNpcOperation(handle, kOpHandIn, taskId); };
    }
    if (auto window = NpcDialog::open()) window->setData(data);
}

std::map<int, TaskModel::TalkLine> TaskModel::mergeTalks(const std::vector<std::string>& npcTalks,
                                                          const std::vector<std::string>& selfTalks) {
    std::map<int, TalkLine> out;
    mergeInto(out, npcTalks, true);
    mergeInto(out, selfTalks, false);
    return out;
}

void TaskModel::npcTalking(const std::vector<std::string>& npcTalks, const std::vector<std::string>& selfTalks,
                           std::function<void()> callback, std::optional<int> npcId,
                           std::optional<std::string> npcName, bool isFuben) {
    auto npc = npcInScene(npcId);
    if (!isFuben && !npc) {
        Log::logWarn("error: TaskModel:npcTalking 找不到Npc实体");
        return;
    }
    auto lines = std::make_shared<const std::map<int, TalkLine>>(mergeTalks(npcTalks, selfTalks));
    if (lines->empty()) {
        if (callback) callback();
        return;
    }
    std::string speaker = npcName ? *npcName : (npc ? npc->getName().value_or("") : std::string{});
    auto hero = EntityManager::instance().get_player_avatar();
    std::string heroName = hero ? hero->getName().value_or("") : std::string{};

    // Shows the line at a position; the first position without one ends the talk.
    auto show = std::make_shared<std::function<void(int)>>();
    std::weak_ptr<std::function<void(int)>> weakShow = show;
    *show = [lines, callback, npcId, speaker, heroName, weakShow](int pos) {
        auto& ui = UIManager::instance();
        ui.hide_window(TalkDialogSelf::kWindowName);
        ui.hide_window(TalkDialogNpc::kWindowName);
        const auto it = lines->find(pos);
        if (it == lines->end()) {
            if (callback) callback();
            return;
        }
        // Each line's window holds the one strong reference to the next step.
        auto self = weakShow.lock();
        auto next = [self, pos] { (*self)(pos + 1); };
        const TalkLine& line = it->second;
        if (line.kind == 2) {
            if (auto w = TalkDialogSelf::open()) w->setData(TalkDialogData{line.text, next, std::nullopt, heroName, false, std::nullopt});
        } else if (line.kind == 3) {
            if (auto w = TalkDialogNpc::open()) w->setDataEx(line.text, next);
        } else {
            if (auto w = TalkDialogNpc::open()) w->setData(TalkDialogData{line.text, next, npcId, speaker, false, std::nullopt});
        }
    };
    // The first line's window takes over the reference.
    (*show)(1);
}

void TaskModel::showNpcWords(int npcId) {
    run_.lastNpcWords = npcId;
    auto npc = npcInScene(npcId);
    const auto button = TaskConfig::getNpcBtnConfig(npcId);
    TalkDialogData data;
    data.content = TaskConfig::getNpcWords(npcId).value_or("");
    data.needBtn = button && button->first;
    if (button && !button->second.empty()) data.btnConf = button->second;
    data.npcId = npcId;
    data.name = npc ? npc->getName().value_or("") : TaskConfig::getNpcName(npcId).value_or("");
    if (auto window = TalkDialogNpc::open()) window->setData(data);
}

// ---- going on ----

void TaskModel::doNextTask(const Task& item) {
    // The guide took over at the last finish: it leads the hero on.
    if (guideStoppedLastFinish()) return;
    if (heroLevel() > TaskConfig::getTaskAutoRunLevel()) return;
    if (item.taskId == 1 || !TaskConfig::isMainTask(item.taskId)) return;
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero) return;
    const int taskId = item.taskId;
    hero->addCommandQueue([taskId] { TaskModel::instance().doTask(taskId); });
}

void TaskModel::continueTask() {
    if (run_.curTaskId) {
        doTask(run_.curTaskId);
        return;
    }
    for (const auto& t : getAcceptedTasks()) {
        if (TaskConfig::isMainTask(t.taskId)) {
            doTask(t.taskId);
            return;
        }
    }
}

void TaskModel::continueTask2() {
    if (heroLevel() > TaskConfig::getTaskAutoRunLevel()) return;
    for (const auto& t : getAcceptedTasks()) {
        if (TaskConfig::isMainTask(t.taskId) && !EventSystem::instance().isHaveEvent("doTask", t.taskId)) {
            doTask(t.taskId);
            return;
        }
    }
}

// ---- the activity boss ----

void TaskModel::gotoKillTarget(const KillTarget& target) {
    auto arrival = [] { MainPanel::startAutoFight(); };
    auto& scenes = SceneManager::instance();
    const int curScene = scenes.get_cur_scene();
    const auto x = static_cast<float>(target.tileX);
    const auto y = static_cast<float>(target.tileY);
    if (curScene == target.scene) {
        runToDest(x, y, std::move(arrival), CommandType::MOVE_AND_KILL_MONSTER, target.monsterId);
        return;
    }
    startRunOnTeleport(curScene, target.scene);
    run_.findPathTaskData = PendingRun{target.scene, x, y, std::move(arrival), false, target.monsterId};
    flyToScene(target.scene);
}

void TaskModel::gotoKillBoss() {
    const auto boss = ActivityExModel::instance().getBossMassage();
    if (!boss) {
        Log::logWarn("TaskModel:gotoKillBoss: no activity boss");
        return;
    }
    gotoKillTarget({boss->scene, boss->pos_x, boss->pos_y, boss->bossId});
}

bool TaskModel::gotoKillBossActivityHall() {
    gotoKillBoss();
    return true;
}
