// xianqipu_model lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler); its buttons are kept as shown or not, nothing is drawn.
// stand-in: outside
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "outside/StandInCalls.h"

class xianqipu_model : public ModelSingleton<xianqipu_model> {
public:
    // Registers nothing.
    void init_xianqipuModel() {}

    // Shows its HUD button (the HUD's artefact-register button).
    void showBtn() { buttonShown_ = true; }
    bool buttonShown() const { return buttonShown_; }
    void fini() {
        buttonShown_ = false;
        hasRedPoint_ = false;
    }

    // Asks for the collection state; the answer (changeCollectPanel on the
    // HUD) is the model's own protocol, which lies outside the client. The
    // stand-in notes the request.
    void sendxianqiCollectData() { StandInCalls::note("xianqipu_model::sendxianqiCollectData"); }
    // Whether the xianqipu has something to collect (its HUD button's dot).
    bool GetIsHasRedPoint() const { return hasRedPoint_; }
    void setHasRedPoint(bool on) { hasRedPoint_ = on; }

private:
    friend ModelSingleton;
    xianqipu_model() = default;
    bool buttonShown_ = false;
    bool hasRedPoint_ = false;
};
