// yaoshoulieshamodel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler), and its other operations do nothing.
// stand-in: outside
#pragma once

#include <optional>
#include <vector>

#include "gamecore/model/ModelSingleton.h"

class yaoshoulieshamodel : public ModelSingleton<yaoshoulieshamodel> {
public:
    // Registers nothing.
    void initYaoshoulieshaProtocol() {}

    // Starts the model after the hero has been created. (Its original name, "int", is a C++ keyword.)
    void int_() {}

    // Clears and reloads its data.
    void initData() {}

    // Asks for a floor of the sealing altar, and of the demon-suppression
    // tower; the requests are only kept (floors in order).
    void requestFengMoData(int floor) { fengMoRequests_.push_back(floor); }
    void requestgetZhenmoData(int floor) { zhenmoRequests_.push_back(floor); }
    const std::vector<int>& fengMoRequests() const { return fengMoRequests_; }
    const std::vector<int>& zhenmoRequests() const { return zhenmoRequests_; }

    // The demon-suppression time the server last gave, when there is one,
    // and the HUD's refresh of the hunt state with it (the calls are kept).
    std::optional<int> ZhenyaoTime;
    void updateZhenyaoState(int time) { zhenyaoStates_.push_back(time); }
    const std::vector<int>& zhenyaoStates() const { return zhenyaoStates_; }

    // After a return to the foreground; only the call is counted.
    void EnterForeground() { ++foregroundCalls_; }
    int enterForegroundCalls() const { return foregroundCalls_; }
    void resetCallsForTests() {
        foregroundCalls_ = 0;
        fengMoRequests_.clear();
        zhenmoRequests_.clear();
        zhenyaoStates_.clear();
        ZhenyaoTime.reset();
    }

    // Reset: clears the data of the role that played.
    void finish() {
        haveEnd = false;
        isGuideing = false;
        instruct = false;
    }

    // The hunt ended (set when the dungeon HUD closes over its window); its
    // guide is running; the guide was left on the way out.
    bool haveEnd = false;
    bool isGuideing = false;
    bool instruct = false;

    // Enters the demon altar or the demon tower; the entry lies with the model.
    void enterFengMo() {}
    void enterZhenYao() {}

private:
    friend ModelSingleton;
    yaoshoulieshamodel() = default;
    int foregroundCalls_ = 0;
    std::vector<int> fengMoRequests_, zhenmoRequests_, zhenyaoStates_;
};
