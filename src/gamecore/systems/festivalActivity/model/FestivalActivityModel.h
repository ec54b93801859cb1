// The festival event container model. For now it holds the least: its reset and the operations the client core calls;
// the feature completes it.
// Game thread only.
// stand-in: 35
#pragma once

#include "outside/StandInCalls.h"

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/festivalActivity/model/FestivalDaJiYanHuaModel.h"
#include "gamecore/systems/festivalActivity/model/FestivalHuGuoChuMoModel.h"
#include "gamecore/systems/festivalActivity/model/FestivalYueTuCaiBingModel.h"
#include "gamecore/systems/chat/model/ChatModel.h"

class FestivalActivityModel : public ModelSingleton<FestivalActivityModel> {
public:
    // Starts the festival container: asks for the lucky-number data (151, 111).
    void init() { PacketDispatcher::send_protocol(151, 111); }

    // Reset: stops its timer, removes its button from the HUD's third row, closes "FestivalActivityWin" when open,
    // forgets its pages' times and resets its sub-models FestivalHuGuoChuMoModel, FestivalYueTuCaiBingModel and
    // FestivalDaJiYanHuaModel when they exist.
    void fini() {
        if (FestivalHuGuoChuMoModel::exists()) FestivalHuGuoChuMoModel::instance().fini();
        if (FestivalYueTuCaiBingModel::exists()) FestivalYueTuCaiBingModel::instance().fini();
        if (FestivalDaJiYanHuaModel::exists()) FestivalDaJiYanHuaModel::instance().fini();
    }

    // Opens "FestivalActivityWin" on tab `id` while the festival is open.
    // The festival's times arrive with its pages, so none is open here:
    // "活动已结束".
    bool isFestivalOpen() const { return false; }
    void openWinById(int /*id*/) {
        if (!isFestivalOpen()) ChatModel::instance().showText("活动已结束");
    }

private:
    friend ModelSingleton;
    FestivalActivityModel() = default;

    // ---- operations whose rule comes with the feature: each notes the call ----
public:
    // Follows the HUD entry for the hero's new level; noted until the rule is built.
    void showBtn() { StandInCalls::note("FestivalActivityModel::showBtn"); }
};
