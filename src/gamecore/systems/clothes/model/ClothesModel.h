// The fashion model. For now it holds the least: its registration (handlers that only note that a message arrived),
// its reset and the operations the client core calls; the feature completes it.
// Game thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/register/ArrivalHandlers.h"
#include "gamecore/systems/common/ui/StandInWin.h"

class ClothesModel : public ModelSingleton<ClothesModel> {
public:
    // Registers the handlers of system 163, sub ids 1, 2, 4, 5.
    void init_clothes_cc() { registerArrivals("ClothesModel", 163, {1, 2, 4, 5}); }

    // Asks for the fashion list: (163, 1).
    void requestAllClothesData() { PacketDispatcher::send_protocol(163, 1); }

    // The icon of a fashion: "icon/clothes/<id>.png" (the fashion table, with
    // the model per sex, comes with the feature); nothing for an id below 1.
    static std::optional<std::string> getClothesIcon(int id) {
        if (id < 1) return std::nullopt;
        return "icon/clothes/" + std::to_string(id) + ".png";
    }
    // Asks for the fashion list (163, 1) and opens "clothesWin" on that
    // fashion; the window comes with the feature: the ids opened are kept.
    void openClothesWinById(int id) {
        requestAllClothesData();
        openedById_.push_back(id);
    }
    const std::vector<int>& openedById() const { return openedById_; }

    // Reset: forgets the pending tip dialogs and the shown mark. Nothing of it is held yet.
    void fini() {
        redPoint_ = false;
        openedById_.clear();
    }

    // Shows each queued fashion dialog, then forgets the queue (nothing is
    // queued yet: only the calls are counted).
    void showAllClothesDialog() { ++clothesDialogShows_; }
    int clothesDialogShowCount() const { return clothesDialogShows_; }

    // Asks for the fashion list (163, 1) and opens the fashion window "clothesWin".
    static constexpr const char* kWindowName = "clothesWin";
    void openClothesWin() {
        requestAllClothesData();
        StandInWin::show(kWindowName);
    }

    // The system menu's red dot: on while a fashion piece can be activated or raised. Off until the feature
    // reports it (setRedPoint), and after the reset.
    bool isNeedRedPoinst() const { return redPoint_; }
    void setRedPoint(bool on) { redPoint_ = on; }

private:
    bool redPoint_ = false;
    friend ModelSingleton;
    ClothesModel() = default;
    int clothesDialogShows_ = 0;
    std::vector<int> openedById_;
};
