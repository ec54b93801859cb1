// The quest client's protocol controller: registers the handlers of the
// quest messages, reads their payloads into quest items and records and hands
// them to the quest model. The list messages come raw and are read field by
// field; every count is checked against the bytes the message has left
// before anything is read or allocated, so a short or lying message is
// logged and dropped whole.
// Game thread only.
#pragma once

#include <cstdint>
#include <string>

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "outside/StandInCalls.h"

class taskcc : public ModelSingleton<taskcc> {
public:
    // Registers the handlers of (6, 1), (6, 2), (6, 3), (6, 4), (6, 5), (6, 8),
    // (6, 9), (6, 10), (6, 11), (6, 13), (0, 11), (26, 24), (146, 1), (146, 7)
    // and (146, 8).
    void registerTaskProtocol();

    // Sends (146, 9), the weekly hand-in, with the quest id.
    static void reqFinishWeeklyTask(int taskId);

    // Asks to talk to the NPC of that handle with the text. No message of the
    // quest traffic carries such a talk: the call is noted
    // ("taskcc::req_talk_to_npc handle text", outside/StandInCalls.h) and
    // nothing is sent.
    void req_talk_to_npc(std::int64_t handle, const std::string& text) {
        StandInCalls::note("taskcc::req_talk_to_npc", handle, text);
    }

private:
    friend ModelSingleton;
    taskcc() = default;

    // The handlers of the messages read field by field.
    static void onAcceptedList(const ProtocolArgs& args);
    static void onCanTakeList(const ProtocolArgs& args);
    static void onCanTakeAdded(const ProtocolArgs& args);
    static void onWaitingQuests(const ProtocolArgs& args);
    static void onDailyRecord(const ProtocolArgs& args);
    static void onWeeklyRecord(const ProtocolArgs& args);
    static void onWeeklyAward(const ProtocolArgs& args);
    static void onCollectState(const ProtocolArgs& args);
};
