// The marriage adverts: the main HUD's advert button shows while the feature
// is open, the hero is below the table's end level and has no partner; its
// red point shows at exactly the advert level. The model holds no state.
// Game thread only.
#pragma once

#include "common/ui/WindowNames.h"
#include "gamecore/model/ModelSingleton.h"

class MarryRecordModel : public ModelSingleton<MarryRecordModel> {
public:
    static constexpr const char* kWindowName = winnames::MarryRecordWin;

    // Shows or hides the HUD's advert button.
    void showMarryRecordBtn();
    // The button's red point: on at exactly the advert level.
    void showMarryRecordBtnRedPoint();
    // Reset: does nothing.
    void fini() {}

private:
    friend ModelSingleton;
    MarryRecordModel() = default;
};
