// The equipment refining model: the refine requests of one worn piece (its
// refine data (7, 39) and a refine (7, 40)), their replies, the server's list
// of slots on which a refine can be done now (7, 41), and the Chinese names
// of the equipment slot types. The server decides every figure; the model
// only keeps the slot list and hands the data to the refine page while that
// page is the current page of "equipBaseWin".
//
// A reply is read whole before anything changes: a message that ends early
// changes nothing and is reported by the dispatcher's error guard.
// Game thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gamecore/model/ModelSingleton.h"

namespace native {
class NetPacket;
}

class jinglianmodel : public ModelSingleton<jinglianmodel> {
public:
    // The refine kinds of (7, 40): the refine button and the one-key button.
    static constexpr int kRefineOnce = 1;
    static constexpr int kRefineAll = 2;

    // One slot of the server's list: the slot type (1..10; the wire's
    // position plus 1) and 1 when a refine can be done there now.
    struct State {
        int pos = 0;
        int state = 0;
        bool operator==(const State&) const = default;
    };
    // One refine row of a piece, as (7, 39) reports it.
    struct Entry {
        std::int32_t totalAttr = 0;
        std::int32_t improvement = 0;
        std::int32_t curCount = 0;
        std::int32_t number = 0;
        std::int32_t limit = 0;
        bool operator==(const Entry&) const = default;
    };
    struct Data {
        std::int32_t fight = 0;
        std::vector<Entry> entries;
    };

    // Registers the handlers of (7, 39), (7, 40) and (7, 41).
    void initjinglianmodelProtocol();

    // (7, 39): the refine data of the worn piece with that series.
    void requestjinglianData(std::int64_t guid);
    // (7, 40): refines the piece; the kind is kRefineOnce or kRefineAll.
    void requestjinglian(std::int64_t guid, int kind);

    // Whether a refine can be done on the slot type now: false while the
    // refine feature is closed or no slot list has come; otherwise the first
    // entry of the slot decides (state 1), false without one.
    bool isCanJinglian(int slotType) const;
    // "武器" .. "鞋子" for the slot types 1..10; "" for anything else.
    static std::string getEquip_type_name(std::optional<int> slotType);

    // Reset: drops the slot list.
    void fini() { stateData_.reset(); }

    // The slot list of the latest (7, 41), in the order received; none before the first.
    const std::optional<std::vector<State>>& stateData() const { return stateData_; }
    void setStateData(std::optional<std::vector<State>> states) { stateData_ = std::move(states); }

    // The three replies, each given the packet at its first body byte.
    void receivJinglianData(native::NetPacket& pack);
    void receivJinglianResult(native::NetPacket& pack);
    void receivJinglianState(native::NetPacket& pack);

    // Reads a (7, 39) payload whole (throws the packet's read error when it ends early).
    static Data readData(native::NetPacket& pack);

private:
    friend ModelSingleton;
    jinglianmodel() = default;
    std::optional<std::vector<State>> stateData_;
};
