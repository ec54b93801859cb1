// The marriage record model. For now it holds the least: its reset and the operations the client core calls; the
// feature completes it.
// Game thread only.
// stand-in: 21
#pragma once

#include "outside/StandInCalls.h"

#include "gamecore/model/ModelSingleton.h"

class MarryRecordModel : public ModelSingleton<MarryRecordModel> {
public:
    // Shows or hides the marriage-record button of the HUD; the button comes with the feature.
    void showMarryRecordBtn() { StandInCalls::note("MarryRecordModel::showMarryRecordBtn"); }

    // Reset: does nothing.
    void fini() {}

private:
    friend ModelSingleton;
    MarryRecordModel() = default;

    // ---- operations whose rule comes with the feature: each notes the call ----
public:
    // Follows the HUD entry for the hero's new level; noted until the rule is built.
    void showMarryRecordBtnRedPoint() { StandInCalls::note("MarryRecordModel::showMarryRecordBtnRedPoint"); }
};
