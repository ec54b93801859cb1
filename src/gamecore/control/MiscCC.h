// The controller of the miscellaneous services (systems 139 and 179 as far as
// the world needs them): the word of setting bits the server keeps for the
// player, the two revive prompts shown when the hero falls and the revive
// request, the device report after entering the game, the quit message sent
// before going back to the login screen, and the query for the stages at
// which a direct-rise item was used.
// Game thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/ui/WindowNames.h"
#include "common/utils/Value.h"
#include "gamecore/model/ModelSingleton.h"

// The setting indexes: setting i is bit i of the setting word (from 0 at the
// least significant bit).
enum MiscSetting {
    sGuildSeting1 = 0,  // the sect setting window's first auto-agree switch
    sGuildSeting2 = 1,
    sGuildSeting3 = 2,
    sItemDeadLine = 3,  // the expired spirit-vessel prompt was shown
    slingqiPop = 4,     // the new spirit-vessel prompt was shown
};

class MiscCC : public ModelSingleton<MiscCC> {
public:
    static constexpr const char* kPromptTitle = "提示";
    static constexpr int kReviveSafe = 0;
    static constexpr int kReviveInPlace = 1;

    // One entry of the direct-rise reply.
    struct ZhishengStage {
        int stage = 0;
        bool operator==(const ZhishengStage&) const = default;
    };
    using ZhishengCallback = std::function<void(const std::vector<ZhishengStage>&)>;

    // Registers (139, 1), (139, 39), (139, 40) and (179, 33), in this order.
    void initMiscCCProtocol();

    // Sets (value 1) or clears (value 0) one of the setting bits: (139, 1).
    void send_relive(int index, int value);

    // The last setting word and its bits 3 and 4; none before the first word.
    std::optional<std::int32_t> getFlag() const { return state_.flag; }
    std::optional<int> getDeadlineFlag() const { return state_.deadlineFlag; }
    std::optional<int> getLingqiPop() const { return state_.lingqiPop; }
    void setFlag(std::int32_t word) { state_.flag = word; }
    void setDeadlineFlag(int bit) { state_.deadlineFlag = bit; }
    void setLingqiPop(int bit) { state_.lingqiPop = bit; }

    // The revive request (139, 40): kReviveSafe or kReviveInPlace.
    void requestfuhuo(int type);

    // Sends the device report (139, 64): the count, then each pair's key and value as texts.
    void sendData(int count, const std::vector<std::pair<std::string, Value>>& pairs);

    // Tells the server the player leaves (139, 83, two empty texts), then
    // closes the game connection.
    void send_quit_server();

    // Asks for the stages of the advancement line at which a direct-rise item
    // was used (179, 33); the reply goes to the callback, which replaces the
    // one of an earlier query.
    void reqZhishengInfo(int lineType, ZhishengCallback callback);

    // The revive countdown prompt: "skillResetTips" opened anew with the seconds.
    void showfuhuoTis_countdown(int seconds);
    // The knock-down prompt: "FuhuoTips" opened anew, naming the killer;
    // nothing while the dungeon result window is open.
    void showfuhuoTis(std::uint32_t killerId, const std::string& killerName, int seconds, int type, int gap,
                      int waitFlag);

    // The killer line of the knock-down prompt, as markup (the name escaped).
    static std::string killerLine(const std::string& killerName);

    // Forgets the setting word and the stored callback, as at start.
    void reset() { state_ = State{}; }

private:
    friend ModelSingleton;
    MiscCC() = default;

    struct State {
        std::optional<std::int32_t> flag;
        std::optional<int> deadlineFlag;
        std::optional<int> lingqiPop;
        ZhishengCallback zhishengCb;
    };
    State state_;
};
