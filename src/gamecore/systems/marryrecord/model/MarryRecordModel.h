// The marriage record model. For now it holds the least: its reset and the operations the client core calls; the
// feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"

class MarryRecordModel : public ModelSingleton<MarryRecordModel> {
public:
    // Shows or hides the marriage-record button of the HUD; the button comes with the feature.
    void showMarryRecordBtn() {}

    // Reset: does nothing.
    void fini() {}

private:
    friend ModelSingleton;
    MarryRecordModel() = default;
};
