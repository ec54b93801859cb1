// The quest actions: what tapping a quest, an NPC, or the server's
// confirmation of a taken quest starts (doTask), the NPC's take and hand-in
// dialogs (the conversations are QuestTalk's), the NPC's idle words, the
// automatic continuation of the main quest and the guide-link and
// activity-boss targets.
#include <fmt/format.h>
#include <fmt/printf.h>

#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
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
#include "gamecore/systems/task/view/TaskBranchWin.h"
#include "outside/XianZongModel.h"
#include "outside/YunYingModel.h"

namespace {

// Quest 69 posts its guide event only before the climbing tower is begun.
constexpr int kTowerQuest = 69;
// From this level limit on, a waiting main quest also opens the activity hall.
constexpr int kActivityHallLevel = 55;
// The NPC operations of (0, 5).
constexpr int kOpTake = 1;
constexpr int kOpHandIn = 2;
constexpr int kOpTalkDone = 3;

// Answers nullptr for a missing id, for an NPC that isn't in the scene and for an entity of
// another class, so callers need one check.
std::shared_ptr<NPC> npcInScene(std::optional<int> npcId) {
    if (!npcId) return nullptr;
    return std::dynamic_pointer_cast<NPC>(EntityManager::instance().getNpcById(*npcId));
}

void sendNpcOperation(std::int64_t handle, int operation, int taskId) {
    PacketDispatcher::send_protocol(0, 5, {Value(handle), Value(operation), Value(taskId)});
}

std::vector<NpcDialogData::Award> awardsOf(const TaskRecord* record) {
    std::vector<NpcDialogData::Award> out;
    if (!record) return out;
    for (const auto& a : record->awards) out.push_back({a.type, a.id, a.count});
    return out;
}

// The battlefield quest: (172, 140), the header alone.
void doXMZCTask() {
    PacketDispatcher::send_protocol(172, 140);
}

// A guide target: the link router opens the feature's link.
void doNewerTask(int systemId) {
    const auto link = TaskConfig::getTaskLink(systemId);
    if (!link) {
        Log::logWarn("对应的系统id没有找到", systemId);
        return;
    }
    HyperLink::gotoLink(*link);
}

void doJBPTask() {
    YunYingModel::instance().openYiYuanJB();
}

// Without a hero or a known level this is 0, which passes a "level above the limit" test; a caller
// that needs the hero has to check for it separately.
int heroLevel() {
    auto hero = EntityManager::instance().get_player_avatar();
    return hero ? hero->getLevel().value_or(0) : 0;
}

}  // namespace

// ---- doing a quest ----

void TaskModel::doTask(std::optional<int> taskId) {
    // No id means nothing is touched: the watchdog, the pending quest and the current quest keep
    // what the previous call left.
    if (!taskId) return;
    cancelTaskEffect();
    run_.stopWatchdog();
    // The previous quest's run is dropped first; the branches below mark this quest as pending
    // again only when their run or hunt call returns true.
    run_.setPendingQuest(std::nullopt);
    // Set before the state is looked up, so a quest without a state still becomes the current one,
    // though nothing is started for it.
    focus_.setQuest(taskId);
    const int id = *taskId;
    const TaskRecord* record = TaskConfig::getConfigById(id);
    const auto state = getTaskState(id);
    if (!state) return;

    switch (*state) {
        case TaskState::Accepted: {
            // Leaves with return, not break: guild quests keep the focused NPC and post no
            // "doTask" event.
            if (TaskConfig::isGuildTask(id)) {
                XianZongModel::instance().openTreasureWin();
                return;
            }
            // An accepted quest has no NPC to visit unless its target is of type 6, so the one
            // from an earlier step must not stay in focus.
            focus_.clearNpc();
            // The order decides: the battlefield id has its own message and is tested ahead of the
            // general dungeon case, and the targets are looked at only when neither applies.
            if (record && record->fbid == TaskConfig::kBattlefieldFbid) {
                doXMZCTask();
            } else if (record && record->fbid > 0) {
                doNewerFubenTask(id, record->fbid);
            } else if (record && !record->target.empty()) {
                // Only the first target starts something; further ones in the list are not looked
                // at here.
                const auto& first = record->target.front();
                switch (first.type) {
                    case 0:
                        if (goAndKillMonster(first.sceneid, first.id, first.count)) run_.setPendingQuest(id);
                        break;
                    case 6:
                        // The focus is set before the run starts, because talkMission and
                        // showTaskDetailPanel find the NPC through it and not through an argument.
                        focus_.setNpc(first.id, TaskNPCState::Talk);
                        if (runToDestNpcAndDialog(first.sceneid, first.id)) run_.setPendingQuest(id);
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
            // Posted for accepted quests after whichever action was chosen above, also when none
            // matched. Quest 69 is held back once the tower level is 1 or more.
            if (id != kTowerQuest || ClimbTowerModel::instance().getCurLevel() <= 0) {
                EventSystem::instance().postEvent("doTask", id);
            }
            break;
        }
        case TaskState::CanAccpet: {
            // The step stored here is what later makes showTaskDetailPanel attach the take
            // operation to its dialog. Without both an NPC and a scene in the record, no run is
            // started.
            focus_.setNpc(record ? record->prom.npcId : std::nullopt, TaskNPCState::GetTask);
            if (record && record->prom.npcId && record->prom.sceneId &&
                runToDestNpcAndDialog(*record->prom.sceneId, *record->prom.npcId)) {
                run_.setPendingQuest(id);
            }
            break;
        }
        case TaskState::CanNotAccpet: {
            // Condition type 0 holds the level and type 4 the ascension level; a record without
            // them counts as level 1 and ascension 0, so the second check then passes.
            const int levelLimit = record ? record->condCount(0, 1) : 1;
            const int flyLimit = record ? record->condCount(4, 0) : 0;
            auto hero = EntityManager::instance().get_player_avatar();
            const int flyLevel = hero ? hero->getZhuanshengLevel().value_or(0) : 0;
            // Ascension is checked first and only one text is shown. With limits of level 60 and
            // ascension 2, a hero at ascension 1 is told about the 2; at ascension 2 the text
            // names level 60, and for a main quest the activity hall opens too, as 60 is at least
            // 55.
            if (flyLevel < flyLimit) {
                ChatModel::instance().showText(fmt::sprintf("飞升等级条件未到%d级", flyLimit));
                break;
            }
            ChatModel::instance().showText(fmt::sprintf("等级条件未到%d级，参与支线或活动获取经验", levelLimit));
            if (levelLimit >= kActivityHallLevel && TaskConfig::isMainTask(id)) UIManager::instance().showWindow(winnames::activityHallWin);
            break;
        }
        case TaskState::Finished: {
            // A ring quest handed in here starts the next ring when its record comes.
            if (TaskConfig::isDailyTask(id)) {
                // Daily and weekly quests are handed in by message from where the hero stands, and
                // branch quests through a window; the remaining kinds send the hero to the NPC
                // that completes them.
                requestFinishDailyTasks(id);
                rings_.markDailyHandIn();
            } else if (TaskConfig::isWeeklyTask(id)) {
                PacketDispatcher::send_protocol(146, 9, {Value(id)});
                rings_.markWeeklyHandIn();
            } else if (TaskConfig::isBranchTask(id)) {
                openBranchTaskWin(id);
            } else {
                // SubmitTask makes the NPC's dialog send the hand-in operation; with the GetTask
                // step the same dialog would send a take.
                focus_.setNpc(record ? record->comp.npcId : std::nullopt, TaskNPCState::SubmitTask);
                if (record && record->comp.npcId && record->comp.sceneId &&
                    runToDestNpcAndDialog(*record->comp.sceneId, *record->comp.npcId)) {
                    run_.setPendingQuest(id);
                }
            }
            break;
        }
        default:
            break;
    }
}

void TaskModel::doTakenTask(int taskId) {
    // The take result and the quest's own record can come in either order. If the record is here
    // the quest is done at once and the wait cleared; otherwise the id is held.
    if (getTaskItem(taskId)) {
        waits_.clearTaken();
        doTask(taskId);
        return;
    }
    waits_.awaitTaken(taskId);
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
    auto npc = npcInScene(focus_.npc());
    const TaskRecord* record = TaskConfig::getConfigById(focus_.quest());
    if (!npc) {
        Log::logWarn("error: TaskModel:npcTalking 找不到Npc实体");
        return;
    }
    // The handle and the quest id are copied into the callback, since the focus may have moved to
    // another quest or NPC by the time the last line is closed.
    const std::int64_t handle = npc->getHandle();
    const int taskId = focus_.quest().value_or(0);
    npcTalking(
        record ? record->PassMsTalks : std::vector<std::string>{},
        record ? record->PassMsSelfTalks : std::vector<std::string>{},
        [handle, taskId] { sendNpcOperation(handle, kOpTalkDone, taskId); }, focus_.npc());
}

void TaskModel::showTaskDetailPanel() {
    auto npc = npcInScene(focus_.npc());
    if (!npc) return;
    // Inside a dungeon the panel stays shut, whatever NPC is in focus.
    if (SceneManager::instance().isFuben()) return;
    const int taskId = focus_.quest().value_or(0);
    const TaskRecord* record = TaskConfig::getConfigById(taskId);
    NpcDialogData data;
    data.taskId = taskId;
    data.taskName = record ? record->name : std::string{};
    data.taskDesc = record ? record->desc : std::string{};
    data.awards = awardsOf(record);
    data.npcId = focus_.npc();
    data.npcName = npc->getName().value_or("");
    data.state = focus_.npcStep().value_or(0);
    const std::int64_t handle = npc->getHandle();
    // Only the take and submit steps get a callback. For the Goto and Talk steps, or for 0 when no
    // step is set, the dialog shows the quest without an operation to send.
    if (data.state == TaskNPCState::GetTask) {
        data.callBack = [handle, taskId] { sendNpcOperation(handle, kOpTake, taskId); };
    } else if (data.state == TaskNPCState::SubmitTask) {
        data.callBack = [handle, taskId] { sendNpcOperation(handle, kOpHandIn, taskId); };
    }
    if (auto window = NpcDialog::open()) window->setData(data);
}

void TaskModel::showNpcWords(int npcId) {
    // Remembered before the window is opened, so it counts as the last one even if no window comes
    // up.
    focus_.setLastNpcWords(npcId);
    auto npc = npcInScene(npcId);
    const auto button = TaskConfig::getNpcBtnConfig(npcId);
    TalkDialogData data;
    data.content = TaskConfig::getNpcWords(npcId).value_or("");
    data.needBtn = button && button->first;
    if (button && !button->second.empty()) data.btnConf = button->second;
    data.npcId = npcId;
    // The name comes from the entity while the NPC is in the scene and from the config table
    // otherwise, so words can be shown for an NPC that isn't there.
    data.name = npc ? npc->getName().value_or("") : TaskConfig::getNpcName(npcId).value_or("");
    if (auto window = TalkDialogNpc::open()) window->setData(data);
}

// ---- going on ----

void TaskModel::doNextTask(const Task& item) {
    // The guide took over at the last finish: it leads the hero on.
    if (rings_.guideStoppedLastFinish()) return;
    // A hero exactly at the limit is still led on; one level above it the automatic continuation
    // ends.
    if (heroLevel() > TaskConfig::getTaskAutoRunLevel()) return;
    if (item.taskId == 1 || !TaskConfig::isMainTask(item.taskId)) return;
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero) return;
    const int taskId = item.taskId;
    // Queued as a command instead of called directly. Only the id is captured, not the item
    // reference, so the command doesn't depend on the item's lifetime, and doTask looks up the
    // quest's state when it runs.
    hero->addCommandQueue([taskId] { TaskModel::instance().doTask(taskId); });
}

void TaskModel::continueTask() {
    // The current quest goes first, of whatever kind; only without one does the first accepted
    // main quest get its turn.
    if (focus_.quest()) {
        doTask(focus_.quest());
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
        // Unlike continueTask, this ignores the current quest, respects the level limit and passes
        // over a main quest for which a "doTask" event exists, going on to the next one in the
        // list.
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
    // In the same scene the run starts right away with the kill command. Otherwise the whole run,
    // with its arrival step and monster id, is stored first and the flight asked for last, so the
    // run is in place before anything the flight sets off.
    if (curScene == target.scene) {
        runToDest(x, y, std::move(arrival), CommandType::MOVE_AND_KILL_MONSTER, target.monsterId);
        return;
    }
    run_.startRunOnTeleport(curScene, target.scene);
    run_.holdRun(PendingRun{target.scene, x, y, std::move(arrival), false, target.monsterId});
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
    // True also when there was no boss to go to, so the answer doesn't tell whether a run began.
    return true;
}
