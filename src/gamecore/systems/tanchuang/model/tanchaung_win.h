// The promotional pop-up: the pop-up data the server pushes. For now it holds the least: its reset; the feature
// completes it.
// Game thread only.
// stand-in: 37
#pragma once

#include <string>

#include "outside/StandInCalls.h"

namespace engine {
class Widget;
}

#include <optional>

#include "gamecore/model/ModelSingleton.h"

class tanchaung_win : public ModelSingleton<tanchaung_win> {
public:
    // Reset: forgets the pushed pop-up data. Nothing of it is held yet.
    void fini() { showDanchuangBtn_.reset(); }

    // Which promotional pop-up button to show: 1 first top-up, 2 server
    // opening, 3 investment.
    void setShowDanchuangBtn(int kind) { showDanchuangBtn_ = kind; }
    std::optional<int> getShowDanchuangBtn() const { return showDanchuangBtn_; }
    // Attaches the push bubble of the kind (3: investment) to a HUD button;
    // the bubble comes with the feature, the call is noted.
    void openTuisongWindow(int kind, engine::Widget* /*button*/) {
        StandInCalls::note("tanchaung_win::openTuisongWindow " + std::to_string(kind));
    }

private:
    friend ModelSingleton;
    tanchaung_win() = default;
    std::optional<int> showDanchuangBtn_;
};
