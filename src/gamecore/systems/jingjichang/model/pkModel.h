// The duel model: the opponent of the running one-against-one fight as the
// server sends it (39, 16) with his hit points (39, 17); it swaps the main
// HUD's own panels for the duel HUD "pkWin" and back.
// Game thread only.
#pragma once

#include <cstdint>
#include <string>

#include "common/ui/WindowNames.h"
#include "gamecore/model/ModelSingleton.h"

struct ProtocolArgs;

class pkModel : public ModelSingleton<pkModel> {
public:
    static constexpr const char* kWindowName = winnames::pkWin;

    // Registers the handlers of system 39, sub ids 16, 17.
    void initPkProtocol();

    // (39, 16): level, name, maximum and current hit points, sex, fight
    // value, head icon (signed 32-bit but the name); stores the opponent and
    // fills the duel HUD (hideMainWindow).
    static void receivePkWinData(const ProtocolArgs& args);
    // (39, 17): the opponent's current hit points (unsigned 32-bit); an
    // open "pkWin" redraws its bars.
    static void receiveUpdateHp(const ProtocolArgs& args);

    // Hides the main HUD's own panels (when it is open) and fills "pkWin",
    // opening it first when it is not open.
    void hideMainWindow();
    // Shows the main HUD (opening it when a dungeon entry closed it) with
    // its own panels, and hides "pkWin".
    void showMainWindow();

    // Reset: forgets the opponent.
    void fini() { opponent = Opponent{}; }

    struct Opponent {
        int level = 0;
        std::string name;
        std::int64_t maxHp = 0;
        std::int64_t curHp = 0;
        int sex = 0;
        std::int64_t fightValue = 0;
        int iconId = 0;
        // Whether a record arrived since the last reset.
        bool known = false;
    };
    Opponent opponent;

private:
    friend ModelSingleton;
    pkModel() = default;
};
