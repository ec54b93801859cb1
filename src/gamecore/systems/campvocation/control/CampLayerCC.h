// The camp post request: asks the server for a promotion (26, 133). The
// outcome comes back only as a change of the hero's post.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"

class CampLayerCC : public ModelSingleton<CampLayerCC> {
public:
    void RequestCampLayerData();

private:
    friend ModelSingleton;
    CampLayerCC() = default;
};
