// MountModel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler), and its other operations do nothing.
#pragma once

#include <vector>

#include "gamecore/model/ModelSingleton.h"

class MountModel : public ModelSingleton<MountModel> {
public:
    // Registers nothing.
    void initUpStepProtocol() {}

    // Reset: clears the data of the role that played; nothing is held.
    void fini() {
        sentStates_.clear();
        needPopTip_ = false;
    }

    // Asks for mount state 0 (on foot), 1 (riding) or 2 (flying); nothing is
    // awaited: the change comes back as the hero's state word. The mount
    // protocol lies outside the client, so the stand-in keeps the requests.
    void sendMountState(int state) { sentStates_.push_back(state); }
    const std::vector<int>& sentMountStates() const { return sentStates_; }
    void clearSentMountStates() { sentStates_.clear(); }

    // The pending advancement tip, read and cleared by the next world-scene entry.
    bool getIsNeedPopTip() const { return needPopTip_; }
    void setIsNeedPopTip(bool flag) { needPopTip_ = flag; }

private:
    friend ModelSingleton;
    MountModel() = default;
    std::vector<int> sentStates_;
    bool needPopTip_ = false;
};
