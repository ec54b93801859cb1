// What the fashion model needs of the fashion window "clothesWin" while it is
// open: select a fashion and refresh, and play the star-up effect. A window
// that is not open is not asked.
// Game thread only.
#pragma once

#include "common/ui/WindowNames.h"

class ClothesWinView {
public:
    static constexpr const char* kWindowName = winnames::clothesWin;

    virtual ~ClothesWinView() = default;
    // Selects the row of that fashion and refreshes; nothing when no row shows it.
    virtual void updateSelect(int id) = 0;
    // Selects a row; the first-open form only highlights it (no refresh).
    virtual void setSelectClothes(int index, bool firstOpen) = 0;
    virtual void UpStarSuccessEffect() = 0;
};
