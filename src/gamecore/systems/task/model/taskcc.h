// The quest client: the quest messages of the server. For now it holds the least: its registration (handlers that only
// note that a message arrived); the feature completes it.
// Game thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/register/ArrivalHandlers.h"

class taskcc : public ModelSingleton<taskcc> {
public:
    // Registers the handlers of system 6, sub ids 1 to 5, 8 to 11, 13; system 0, sub id 11; system 26, sub id 24;
    // system 146, sub ids 1, 7, 8.
    void registerTaskProtocol() {
        registerArrivals("taskcc", 6, {1, 2, 3, 4, 5, 8, 9, 10, 11, 13});
        registerArrivals("taskcc", 0, {11});
        registerArrivals("taskcc", 26, {24});
        registerArrivals("taskcc", 146, {1, 7, 8});
    }

    // Asks to talk to the NPC of that handle with the text. The quest
    // messages come with the quest feature: until then the request is kept
    // (the last one) and nothing is sent.
    void req_talk_to_npc(std::int64_t handle, std::string text) { lastTalk_ = {handle, std::move(text)}; }
    const std::optional<std::pair<std::int64_t, std::string>>& lastTalkRequest() const { return lastTalk_; }
    void fini() { lastTalk_.reset(); }

private:
    friend ModelSingleton;
    taskcc() = default;
    std::optional<std::pair<std::int64_t, std::string>> lastTalk_;
};
