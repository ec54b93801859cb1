// What other models ask of the bag window "bagWin" and of the windows that
// show the hero's yuanbao. Each window implements what it offers; a window
// that does not is simply not asked.
// Game thread only.
#pragma once

// "bagWin": show one of its modes (1 the bag, 2 smelting, 3 compose), and
// rewrite its bound-coin line.
class BagTabs {
public:
    virtual ~BagTabs() = default;
    virtual void selectTag(int tag) = 0;
    virtual void updateCoin() = 0;
};

// "upStepWin" and the event window "wonderfulActivity" (which hands it to
// its current page): rewrite the yuanbao shown.
class YuanbaoView {
public:
    virtual ~YuanbaoView() = default;
    virtual void updateYuanbao() = 0;
};
