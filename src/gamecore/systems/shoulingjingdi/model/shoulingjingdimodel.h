// The boss forbidden ground model. For now it holds the least: its registration (handlers that only note that a
// message arrived), its reset, the operations the client core calls and the dungeon id of its table; the feature
// completes it.
// Game thread only.
// stand-in: 25
#pragma once

#include <map>
#include <optional>
#include <set>

#include "gamecore/entity/EntityFwd.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"
#include "gamecore/protocol/PacketDispatcher.h"

class shoulingjingdimodel : public ModelSingleton<shoulingjingdimodel> {
public:
    // Whether the beast-lord ground asks for attention on the chat strip (kept as set).
    bool getNeedRed() const { return needRed; }
    bool needRed = false;
    // The floors whose boss has come back, and the player's follow flag per
    // floor (kept as set: the respawn notices come with the feature).
    std::set<int> noticeData;
    std::map<int, bool> CheckBox_Shoulingjingdi;
    // The data table of the forbidden ground: one row per boss, floors ascending.
    static constexpr const char* kConfFile = "res/data/config/fuben/ForbiddenCityConf.json";

    // Registers the handlers of system 20, sub ids 67, 69 to 73; system 26, sub id 127.
    void initshoulingjingdiProtocol() {
        registerArrivals("shoulingjingdimodel", 20, {67, 69, 70, 71, 72, 73});
        registerArrivals("shoulingjingdimodel", 26, {127});
    }

    // Clears the per-floor notice marks of the boss forbidden ground and reloads the saved ones (none are kept yet).
    void initData() {}

    // Asks for the bosses of the forbidden ground: (20, 71).
    void requestAllshoulingjingdi() { PacketDispatcher::send_protocol(20, 71); }

    // The dungeon id of the forbidden ground: `fbid` of the table's first row, read once. None (logged once) when
    // the table or that value is missing.
    std::optional<int> getFubenId();

    // Reset: forgets the boss, window and fight data, stops its count-down and cancels its callback. Nothing of it is
    // held yet; the table stays read. The activity flags are cleared.
    void fini() {
        enterActivity = false;
        isShowingGuishu = false;
        isShowingData = false;
    }

    // An entity left the scene: when it is the territory boss, the boss is
    // forgotten and the territory main panel shows 3 s later. No boss is held
    // yet, so nothing changes.
    void onEntityDestroy(const Entity&) {}

    // True while the hero is inside the forbidden ground (the activity sets
    // and clears it); the owner and data views it shows.
    bool enterActivity = false;
    bool isShowingGuishu = false;
    bool isShowingData = false;
    // Its clean-up on leaving: the views come with the feature, so only the flag is cleared.
    void hideshoulingjingdiLayer() { enterActivity = false; }

private:
    friend ModelSingleton;
    shoulingjingdimodel() = default;

    bool tableRead_ = false;
    std::optional<int> fubenId_;
};
