// VipcardModel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler); its buttons are kept as shown or not, nothing is drawn.
// stand-in: outside
#pragma once

#include <array>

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

    // The three VIP cards in order (50004, 50005, 50006), each with its
    // state; 1 makes the card's put-on prompt due. What the owning feature
    // set; all 0 by default.
    struct Card {
        int state = 0;
    };
    const std::array<Card, 3>& getInfo() const { return cards_; }
    void setCardState(int index, int state) {
        if (index >= 0 && index < 3) cards_[static_cast<std::size_t>(index)].state = state;
    }

private:
    friend ModelSingleton;
    VipcardModel() = default;
    bool buttonsShown_ = false;
    std::array<Card, 3> cards_{};
};
