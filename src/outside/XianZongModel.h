// XianZongModel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler), and its other operations do nothing.
// stand-in: outside
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "outside/StandInCalls.h"

class XianZongModel : public ModelSingleton<XianZongModel> {
public:
    // Registers nothing.
    void init_fuli_cc() {}

    // Its first request when the game scene is entered; nothing to send here.
    void requestJBMessage() {}

    // The sect's treasure window and the sect's fire party lie with the sect
    // model: nothing is opened here, so both answer false.
    bool openTreasureWin() { return false; }
    bool enterXianZong() { return false; }
    // The sect's fire party began or ended (the calls are noted).
    void onFireActivityStart() { StandInCalls::note("XianZongModel::onFireActivityStart"); }
    void onFireActivityEnd() { StandInCalls::note("XianZongModel::onFireActivityEnd"); }

    // The system menu's red dot: on while the sect's treasure gathering has something to do. Off until the feature
    // reports it (setRedPoint), and after the reset.
    bool isShowJBRadPoint() const { return redPoint_; }
    void setRedPoint(bool on) { redPoint_ = on; }

    // A collect of the collectable with that entity id finished; the sect's
    // treasure gathering counts it (noted with the id). The last id is kept.
    void onCollectFinish(int monsterId) {
        lastCollected_ = monsterId;
        StandInCalls::note("XianZongModel::onCollectFinish", monsterId);
    }
    int lastCollected() const { return lastCollected_; }

private:
    bool redPoint_ = false;
    int lastCollected_ = 0;
    friend ModelSingleton;
    XianZongModel() = default;
};
