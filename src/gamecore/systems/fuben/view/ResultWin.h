// The dungeon result window "resultWin": the award slots and the win or loss
// presentation. The dungeon framework builds it; for now the friend fights'
// result is noted with its values ("ResultWin::openFriendShipResult 2 5000")
// and an empty "resultWin" opens one second later.
// Game thread only.
// stand-in: 23
#pragma once

#include <cstdint>
#include <vector>

#include "common/helpers/Callback.h"
#include "common/ui/StandInWin.h"
#include "outside/StandInCalls.h"

class ResultWin {
public:
    static constexpr const char* kWindowName = "resultWin";

    struct Award {
        int type = 0;
        int id = 0;
        std::uint32_t count = 0;
    };

    // result 1 a win, 2 a loss, with the coins won.
    static void openFriendShipResult(const std::vector<Award>& awards, int result, std::uint32_t coins) {
        StandInCalls::note("ResultWin::openFriendShipResult", result, coins, awards.size());
        pending().start(1.0f, [result](float) { StandInWin::show(kWindowName, result); });
    }
    // Leaving the scene: a result not shown yet is dropped.
    static void cancel() { pending().cancel(); }

private:
    static Callback& pending() {
        static Callback cb;
        return cb;
    }
};
