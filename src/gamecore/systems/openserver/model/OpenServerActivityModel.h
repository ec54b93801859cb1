// The server-opening event model: rankings and opening rewards. For now it holds the least: its registration (handlers
// that only note that a message arrived) and its reset; the feature completes it.
// Game thread only.
// stand-in: 33
#pragma once

#include "outside/ActivityFollowers.h"

#include "engine/ui/UiTypes.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"
#include "gamecore/systems/rank/model/RankModel.h"
#include "outside/StandInCalls.h"

#include <cstdint>
#include <vector>

class OpenServerActivityModel : public ModelSingleton<OpenServerActivityModel> {
public:
    // Registers the handlers of system 48, sub id 17; system 26, sub id 101; system 151, sub ids 6, 8, 49 to 52, 65;
    // system 161, sub id 10.
    void init_fuli_cc() {
        registerArrivals("OpenServerActivityModel", 48, {17});
        registerArrivals("OpenServerActivityModel", 26, {101});
        registerArrivals("OpenServerActivityModel", 151, {6, 8, 49, 50, 51, 52, 65});
        registerArrivals("OpenServerActivityModel", 161, {10});
    }

    // Reset: forgets its data, removes its button from the HUD's second row and forgets its pages' times. Nothing of
    // it is held yet.
    void fini() {}

    // Once the hero reaches the ranking's open level it opens for the
    // current server-open day (the ranking comes with the feature: the call
    // is noted).
    void checkIsOpen() { StandInCalls::note("OpenServerActivityModel::checkIsOpen"); }

    // Every ranking page and own rank the ranking model reads; the ranking
    // pages of these events come with the feature: each hand-over is noted
    // with the page's size, the rank and its value.
    void updateOpenServerRankRankList(const std::vector<RankEntry>& list) {
        StandInCalls::note("OpenServerActivityModel::updateOpenServerRankRankList", list.size());
    }
    void updateOpenServerRankMyRank(int rank, std::int64_t value) {
        StandInCalls::note("OpenServerActivityModel::updateOpenServerRankMyRank", rank, value);
    }

    // The server-opening ranks' HUD button while it is on the second row; the
    // welfare model forgets it once the opening days are over.
    engine::WidgetPtr _menuIcon;

    // The advancement-return tab's red dot: no claim states are held yet.
    static bool checkPonit2() { return false; }
    // The times of one server-opening record: noted until its pages are built.
    void setActivityTime(const YunyingRecord& data) { StandInCalls::note("OpenServerActivityModel::setActivityTime", data.id); }

private:
    friend ModelSingleton;
    OpenServerActivityModel() = default;
};
