// XianMoModel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler), and it keeps the ids of the two camp-battle dungeons that the entities' name
// labels ask for. The model's own messages fill them; until that model exists nobody
// does, and no dungeon is a camp battle.
// stand-in: outside
#pragma once

#include <optional>

#include "gamecore/model/ModelSingleton.h"
#include "outside/StandInCalls.h"

class XianMoModel : public ModelSingleton<XianMoModel> {
public:
    // Registers nothing.
    void initJinjieFubenProtocol() {}

    // The dungeon of the camp battle, and the dungeon of its quest battle; none while unknown.
    std::optional<int> getfightFBid() const { return fightFBid_; }
    std::optional<int> getQuestfightFBid() const { return questFightFBid_; }
    void setfightFBid(std::optional<int> id) { fightFBid_ = id; }
    void setQuestfightFBid(std::optional<int> id) { questFightFBid_ = id; }

    // The battlefield's scene lies with the model: nothing opens (false).
    bool showXMScene() { return false; }
    // Its view of the battlefield lies with the model: nothing opens (false).
    bool showCheckXMScene() { return false; }
    // The battlefield started: its join button follows (the call is noted).
    void updateBtnState() { StandInCalls::note("XianMoModel::updateBtnState"); }

private:
    friend ModelSingleton;
    XianMoModel() = default;

    std::optional<int> fightFBid_;
    std::optional<int> questFightFBid_;
};
