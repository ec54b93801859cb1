// VipcardModel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler); its buttons are kept as shown or not, nothing is drawn.
#pragma once

#include "gamecore/model/ModelSingleton.h"

class VipcardModel : public ModelSingleton<VipcardModel> {
public:
    // Registers nothing.
    void registerProtocol() {}

    // Starts the model after the hero has been created.
    void init() {}

    // Shows the VIP card's HUD buttons; asked at every level event, so a
    // button already shown is not added again.
    void showBtns() { buttonsShown_ = true; }
    bool buttonsShown() const { return buttonsShown_; }

    // Reset: clears the data of the role that played; nothing is held.
    void fini() { buttonsShown_ = false; }

private:
    friend ModelSingleton;
    VipcardModel() = default;
    bool buttonsShown_ = false;
};
