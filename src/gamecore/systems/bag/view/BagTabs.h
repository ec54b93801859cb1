// What other models ask of the bag window "bagWin": to show one of its
// modes (1 the bag, 2 smelting, 3 compose). The window implements it; a
// window that does not is simply not asked.
// Game thread only.
#pragma once

class BagTabs {
public:
    virtual ~BagTabs() = default;
    virtual void selectTag(int tag) = 0;
};
