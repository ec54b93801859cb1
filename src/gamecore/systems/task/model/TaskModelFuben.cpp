// The quest model's story dungeons: the show, talk, run and fight after the
// scene of the dungeon a quest asked for has loaded, and going on with the
// quest after leaving it. The requests are the dungeon part's (QuestDungeon.h).
#include "common/Log.h"
#include "gamecore/ai/heroAI/HeroAutoFightAI.h"
#include "gamecore/instruction/EventSystem.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/fuben/view/FbNameLayer.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/task/model/TaskModel.h"

namespace {

// The dungeons after which the quest does not go on by itself.
bool endsWithoutContinuing(int fbid) {
    return fbid >= 54 && fbid <= 59;
}

void autoFightOnHud() {
    if (auto hud = MainPanel::find()) hud->autoFight();
}

}  // namespace

void TaskModel::EnterFuben(int fbid) {
    if (const auto asked = dungeon_.current(); asked && fbid == *asked) {
        const std::optional<int> taskId = focus_.quest();
        const QuestFubenRow* row = TaskConfig::getQuestFuben(fbid);
        if (!row) Log::logWarn("TaskModel:EnterFuben: no story dungeon row for", fbid);
        // The fight step: auto-fight locked on the quest's first target.
        auto fight = [taskId] {
            auto hud = MainPanel::find();
            if (!hud) return;
            hud->autoFight();
            const TaskRecord* q = TaskConfig::getConfigById(taskId);
            if (q && !q->target.empty()) HeroAutoFightAI::setKillMonsterId(q->target.front().id);
        };
        // The talk step: the hand-in NPC's pass lines, then the run to the
        // wave area unless the guide takes over.
        auto talk = [this, taskId, fight, row] {
            const TaskRecord* q = TaskConfig::getConfigById(taskId);
            const std::optional<int> npcId = q ? q->comp.npcId : std::nullopt;
            static const std::vector<std::string> none;
            npcTalking(q ? q->PassMsTalks : none, q ? q->PassMsSelfTalks : none,
                       [this, taskId, fight, row] {
                           if (EventSystem::instance().postEvent("completedNpcTalkFuBen", taskId.value_or(0))) return;
                           Instruction::instance().clearCallBack();
                           autoFightOnHud();
                           if (!row) return;
                           const auto& r = row->refreshPos;
                           const float x = static_cast<float>(r[0] + r[2]) / 2.0f;
                           const float y = static_cast<float>(r[1] + r[3]) / 2.0f;
                           const std::optional<int> monster =
                               row->MonIds.empty() ? std::nullopt : std::optional<int>(row->MonIds.front());
                           runToDest(x, y, fight, CommandType::MOVE_AND_KILL_MONSTER, monster);
                       },
                       npcId, TaskConfig::getNpcName(npcId), true);
        };
        // The AI stops first, so a talk without lines, which starts its run
        // at once, is not stopped again straight away.
        stopAI();
        if (row) dungeon_.setWaveDelay(row->delayTimes);
        if (BossEnterShow::has(fbid)) {
            bossShow_.play(std::nullopt, talk, fbid);
        } else {
            talk();
        }
    } else if (dungeon_.current()) {
        const int left = *dungeon_.current();
        if (endsWithoutContinuing(left)) {
            dungeon_.forget();
        } else {
            doTask(focus_.quest());
            dungeon_.forget();
        }
    }
    // Every dungeon shows its name, also one no quest asked for.
    if (fbid > 0) FbNameLayer().showNameAction(fbid, SceneManager::instance().get_cur_scene());
}
