// XzpModel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler), and its other operations do nothing.
// stand-in: outside
#pragma once

#include <optional>

#include "gamecore/model/ModelSingleton.h"
#include "outside/StandInCalls.h"

class XzpModel : public ModelSingleton<XzpModel> {
public:
    // Registers nothing.
    void initXZPProtocol() {}

    // The dungeon of the sect trial; none while unknown.
    std::optional<int> getFubenId() const { return fubenId_; }
    void setFubenId(std::optional<int> id) { fubenId_ = id; }
    // Leaves the trial's state; the state lies with the model: the call is noted.
    void ExitXZP() { StandInCalls::note("XzpModel::ExitXZP"); }
    // Joins the sect trial of the timed activity; the request lies with the model: the call is noted and the
    // activity hall stays (false).
    bool requestXZPdata(int activityId) {
        StandInCalls::note("XzpModel::requestXZPdata", activityId);
        return false;
    }
    void fini() { fubenId_.reset(); }

private:
    friend ModelSingleton;
    XzpModel() = default;
    std::optional<int> fubenId_;
};
