// YunYingModel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler), and its other operations do nothing.
// stand-in: outside
#pragma once

#include "engine/ui/UiTypes.h"
#include "gamecore/model/ModelSingleton.h"
#include "outside/StandInCalls.h"

class YunYingModel : public ModelSingleton<YunYingModel> {
public:
    // Registers nothing.
    void init_fuli_cc() {}

    // Its first request when the game scene is entered; nothing to send here.
    void requestClothesScore() {}

    // The treasure-bowl event's window lies with the operations model: the
    // opening is noted.
    void openYiYuanJB() { StandInCalls::note("YunYingModel::openYiYuanJB"); }

    // Reset: clears the data of the role that played; nothing is held.
    void fini() {}

    // Asks for the data of the operations consumption window; nothing to send here: noted.
    void reqConumeWinInfo() { StandInCalls::note("YunYingModel::reqConumeWinInfo"); }

    // The operational events' red dot, their opening by level and the
    // hundred-fold-return button: nothing is held here, the calls are noted.
    void checkShowRedPoint() { StandInCalls::note("YunYingModel::checkShowRedPoint"); }
    void checkIsOpen() { StandInCalls::note("YunYingModel::checkIsOpen"); }
    void showHunderdReturnBtn() { StandInCalls::note("YunYingModel::showHunderdReturnBtn"); }
    // Opens the hundred-fold rebate event's window: noted.
    void OpenHurdredReturn() { StandInCalls::note("YunYingModel::OpenHurdredReturn"); }

    // The server-opening activity's HUD button while it is on the second
    // row; the welfare model forgets it once the opening days are over.
    engine::WidgetPtr _menuIcon;

private:
    friend ModelSingleton;
    YunYingModel() = default;
};
