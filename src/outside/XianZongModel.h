// XianZongModel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler), and its other operations do nothing.
// stand-in: outside
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/ui/WindowNames.h"
#include "gamecore/model/ModelSingleton.h"
#include "outside/StandInCalls.h"

// What the sect home model asks of the open assist window "guildAssistWin":
// the task ids of the member's tasks that need help, and the helps left.
class XianZongHelpView {
public:
    virtual ~XianZongHelpView() = default;
    virtual void setData(const std::vector<int>& taskIds, int helpCount) = 0;
};

class XianZongModel : public ModelSingleton<XianZongModel> {
public:
    // Registers nothing.
    void init_fuli_cc() {}

    // Its first request when the game scene is entered; nothing to send here.
    void requestJBMessage() {}

    // The sect's treasure window (the accepted sect quest and its link go
    // there): the stand-in opens the empty window "treasureWin", which says
    // the system is not open; true when it opened.
    bool openTreasureWin();
    // The sect's fire party lies with the sect model: nothing is entered, so it answers false.
    bool enterXianZong() { return false; }
    // The sect's fire party began or ended (the calls are noted).
    void onFireActivityStart() { StandInCalls::note("XianZongModel::onFireActivityStart"); }
    void onFireActivityEnd() { StandInCalls::note("XianZongModel::onFireActivityEnd"); }

    // The system menu's red dot: on while the sect's treasure gathering has something to do. Off until the feature
    // reports it (setRedPoint), and after the reset.
    bool isShowJBRadPoint() const { return redPoint_; }
    void setRedPoint(bool on) { redPoint_ = on; }

    // A collect of the collectable with that entity id finished; the sect's
    // treasure gathering counts it (noted with the id). The last id is kept.
    void onCollectFinish(int monsterId) {
        lastCollected_ = monsterId;
        StandInCalls::note("XianZongModel::onCollectFinish", monsterId);
    }
    int lastCollected() const { return lastCollected_; }

    // The treasure-gathering page of the sect window: the stand-in opens the
    // empty window "treasureWin" over it (the sect window hides it by name).
    void openTreasureTab();
    // Refreshes "treasureWin" after the sect shop's stock changed; noted.
    void updateTreasureWin() { StandInCalls::note("XianZongModel::updateTreasureWin"); }
    // Asks for the member's tasks that need help; the stand-in answers the
    // open "guildAssistWin" at once with the help list set by setHelpList.
    void requestHelpMessage(std::int32_t memberId);
    // Sends the hero's help for a task: mode 0 the item, 1 the money; noted.
    void requestOfferHelp(std::int32_t memberId, int taskId, int mode) {
        StandInCalls::note("XianZongModel::requestOfferHelp", memberId, taskId, mode);
    }
    struct HelpList {
        std::vector<int> taskIds;
        int helpCount = 0;
    };
    void setHelpList(HelpList list) { helpList_ = std::move(list); }

private:
    HelpList helpList_;
    bool redPoint_ = false;
    int lastCollected_ = 0;
    friend ModelSingleton;
    XianZongModel() = default;
};
