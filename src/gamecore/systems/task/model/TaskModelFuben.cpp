// The quest model's story dungeons: entering the dungeon a quest names
// ((179, 28)), the talk, run and fight after its scene has loaded, going on
// with the quest after leaving it, and leaving on request ((179, 29)). Neither
// message has a catalogue encoder: both are written here on a packet.
#include "common/Log.h"
#include "gamecore/ai/heroAI/HeroAutoFightAI.h"
#include "gamecore/instruction/EventSystem.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/fuben/view/FbNameLayer.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "native/net/NetPacket.h"

namespace {

// The dungeons after which the quest does not go on by itself.
bool endsWithoutContinuing(int fbid) {
    return fbid >= 54 && fbid <= 59;
}

void autoFightOnHud() {
    if (auto hud = MainPanel::find()) hud->autoFight();
}

}  // namespace

void TaskModel::doNewerFubenTask(int /*taskId*/, int fbid) {
    curFbid_ = fbid;
    requestEnter(fbid);
}

void TaskModel::requestEnter(int fbid) {
    Log::logInfo("179.28 请求进入剧情副本");
    if (fbid < 0 || fbid > 0xFFFF) {
        Log::logError("TaskModel:requestEnter: dungeon id", fbid, "does not fit the message; not sent");
        return;
    }
    auto& net = NetManager::instance();
    auto packet = net.get_NetPacket(179, 28);
    if (!packet) return;
    packet->writeWord(static_cast<std::uint16_t>(fbid));
    net.send_packet(*packet);
}

void TaskModel::requestQuit() {
    Log::logInfo("179.29 请求离开剧情副本");
    auto& net = NetManager::instance();
    if (auto packet = net.get_NetPacket(179, 29)) net.send_packet(*packet);
    fbWaveDelayTimes_.reset();
}

void TaskModel::EnterFuben(int fbid) {
    if (curFbid_ && fbid == *curFbid_) {
        const std::optional<int> taskId = run_.curTaskId;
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
        if (row) fbWaveDelayTimes_ = row->delayTimes;
        if (hasBossEnter(fbid)) {
            doBossEnter(std::nullopt, talk, fbid);
        } else {
            talk();
        }
    } else if (curFbid_) {
        const int left = *curFbid_;
        if (endsWithoutContinuing(left)) {
            curFbid_.reset();
        } else {
            doTask(run_.curTaskId);
            curFbid_.reset();
        }
    }
    // Every dungeon shows its name, also one no quest asked for.
    if (fbid > 0) FbNameLayer().showNameAction(fbid, SceneManager::instance().get_cur_scene());
}
