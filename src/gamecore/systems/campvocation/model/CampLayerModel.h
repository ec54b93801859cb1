// The camp post model: it keeps nothing of its own and reads the hero's post
// and camp when asked. A change of the hero's post refreshes the boss hall's
// page on display and, for a rise by a hero of a camp, shows the promotion.
// Game thread only.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "common/ui/WindowNames.h"
#include "gamecore/model/ModelSingleton.h"

class CampLayerModel : public ModelSingleton<CampLayerModel> {
public:

    // Registers the camp rank and top-player handlers.
    void init_protocol_cc();

    // The hero's post number (from 0) and camp; (0, 0) without a hero.
    std::pair<int, int> getCurPost() const;

    // The promotion record of the hero's post number p in camp c: the names
    // (in camp c) and icon ids of row p (the post left) and row p + 1 (the
    // post now held).
    struct PostNameAB {
        std::array<std::string, 2> name;
        std::array<int, 2> iconId{};
    };
    PostNameAB getPostNameAB() const;

    // The hero's post changed.
    void updateWin();
    // The post the post page has just shown (a later change is measured from it).
    void notePost(int post) { lastPost_ = post; }

private:
    friend ModelSingleton;
    CampLayerModel() = default;
    // The post the last refresh saw, to tell a rise from any other change.
    std::optional<int> lastPost_;
};
