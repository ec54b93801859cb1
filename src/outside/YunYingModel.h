// YunYingModel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler), and its other operations do nothing.
// stand-in: outside
#pragma once

#include "gamecore/model/ModelSingleton.h"

class YunYingModel : public ModelSingleton<YunYingModel> {
public:
    // Registers nothing.
    void init_fuli_cc() {}

    // Its first request when the game scene is entered; nothing to send here.
    void requestClothesScore() {}

    // The treasure-bowl event's window lies with the operations model: the
    // openings are counted.
    void openYiYuanJB() { ++yiYuanJBOpens_; }
    int yiYuanJBOpenCount() const { return yiYuanJBOpens_; }

    // Reset: clears the data of the role that played; nothing is held.
    void fini() {}

    // Asks for the data of the operations consumption window; nothing to send here.
    void reqConumeWinInfo() { ++consumeRequests_; }
    int consumeRequestCount() const { return consumeRequests_; }

    // The operational events' red dot, their opening by level and the
    // hundred-fold-return button: nothing is held here, the calls are counted.
    void checkShowRedPoint() { ++calls_.redPoint; }
    void checkIsOpen() { ++calls_.isOpen; }
    void showHunderdReturnBtn() { ++calls_.hundredReturn; }
    struct Calls {
        int redPoint = 0;
        int isOpen = 0;
        int hundredReturn = 0;
    };
    const Calls& calls() const { return calls_; }
    void resetCallsForTests() { calls_ = {}; }

private:
    friend ModelSingleton;
    YunYingModel() = default;
    int consumeRequests_ = 0;
    Calls calls_;
    int yiYuanJBOpens_ = 0;
};
