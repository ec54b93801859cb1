// The startling-god array: its star count as the server last sent it on
// (26,151) and (26,152), the training request, the feature red dot (recomputed
// on each reply and on every bag change while the feature is open), and the
// handle of the hero's own array monster, which the scene sets and clears so
// that its hits show like the hero's. Which monsters are array monsters comes
// from the array table (setShownMonsters at registration).
// Game thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <set>

#include "common/helpers/CustomEventHelper.h"
#include "common/ui/WindowNames.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/PacketDispatcher.h"

class GodSpellModel : public ModelSingleton<GodSpellModel> {
public:
    static constexpr int kSys = 26;
    static constexpr int kDataSub = 151;
    static constexpr int kTrainSub = 152;
    static constexpr const char* kWindowName = winnames::GodSpellWin;

    // Registers the handlers of (26,151) and (26,152) and takes the array monsters from the table.
    void init_protocol_cc();
    void requestWinData() { PacketDispatcher::send_protocol(kSys, kDataSub); }
    void requestTrain() { PacketDispatcher::send_protocol(kSys, kTrainSub); }

    void setStarNum(int n) { s_.starNum = n; }
    int getStarNum() const { return s_.starNum.value_or(0); }
    // The feature red dot: only while the feature is open; true below the
    // maximum with the next row's items in the bag.
    void checkRedPoint() const;
    // The next row's number (at most the row count), and whether the array is at its maximum.
    int nextRow() const;
    bool atMax() const;

    std::optional<std::int64_t> getEntityHandle() const { return s_.handle; }
    void setEntityHandle(std::optional<std::int64_t> handle) { s_.handle = handle; }
    bool isGodSpellMonster(std::int32_t monsterId) const { return shownMonsters_.count(monsterId) != 0; }
    void setShownMonsters(std::set<std::int32_t> ids) { shownMonsters_ = std::move(ids); }

    // Reset on leaving the scene: no star count and no handle outlive the session.
    void fini() { s_ = State{}; }

private:
    friend ModelSingleton;
    GodSpellModel();
    void onStars(int n);

    struct State {
        std::optional<int> starNum;
        std::optional<std::int64_t> handle;
    };
    State s_;
    std::set<std::int32_t> shownMonsters_;
    EventListenerHandle bagListener_;
};
