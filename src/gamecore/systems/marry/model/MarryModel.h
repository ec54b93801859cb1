// The marriage model: partner, wedding, rings and the couple trial. For now it holds the least: its registration
// (handlers that only note that a message arrived) and its reset; the feature completes it.
// Game thread only.
// stand-in: 21
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "outside/StandInCalls.h"

class MarryModel : public ModelSingleton<MarryModel> {
public:
    // Registers the handlers of system 148, sub ids 1 to 7, 9 to 12; system 172, sub ids 142, 144; system 20, sub ids
    // 76 to 83.
    void initMarryProtocol() {
        registerArrivals("MarryModel", 148, {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12});
        registerArrivals("MarryModel", 172, {142, 144});
        registerArrivals("MarryModel", 20, {76, 77, 78, 79, 80, 81, 82, 83});
    }

    // Reset: forgets the marriage, partner, wedding, ring and trial data and cancels its two callbacks. Nothing of it
    // is held yet.
    void fini() {
        redPoint_ = false;
        teamerId = 0;
    }

    // The system menu's red dot: on while a ring can be raised. Off until the feature
    // reports it (setRedPoint), and after the reset.
    bool getIsNeedRed() const { return redPoint_; }
    void setRedPoint(bool on) { redPoint_ = on; }

private:
    bool redPoint_ = false;
    friend ModelSingleton;
    MarryModel() = default;

    // ---- least operations the character window calls (the marriage feature completes them) ----
public:
    // The couple-trial partner's id while the hero is in a couple-trial team, 0 otherwise.
    std::int64_t teamerId = 0;
    // Leaves the couple-trial team: (20, 80).
    void requestTuiChu() { PacketDispatcher::send_protocol(20, 80); }

    // Asks for the partner data (148, 7) and the marriage red dots (148, 11).
    void requestPartnerData() { PacketDispatcher::send_protocol(148, 7); }
    void requestRedPoint() { PacketDispatcher::send_protocol(148, 11); }
    // The partner's name; empty without a partner (set by the feature).
    const std::string& getPartnerName() const { return partnerName_; }
    void setPartnerName(std::string name) { partnerName_ = std::move(name); }
    // Whether a wedding feast is to be announced on the chat strip (kept as set).
    bool getNeedHunYanTip() const { return needHunYanTip; }
    bool needHunYanTip = false;
    // The wedding feasts in progress (kept as set: the feast messages come with the feature).
    struct HunYan {
        std::string playerName1, playerName2;
        std::uint32_t fbHandel = 0;
    };
    const std::vector<HunYan>& getHunYanList() const { return hunYanList; }
    void clearHunYanList() { hunYanList.clear(); }
    std::vector<HunYan> hunYanList;
    // Asks to enter the feast of that handle (the request is noted).
    void requestIntoHunYan(std::uint32_t handle) { StandInCalls::note("MarryModel::requestIntoHunYan", handle); }

private:
    std::string partnerName_;
    // ---- end of the least operations ----
};
