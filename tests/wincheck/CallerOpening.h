// How the window check opens a window as a player meets it, where opening it
// bare by name would show what no player sees:
// - a window its callers always hand a record opens with one of the kind
//   they hand (the renewal of a guardian gear: the expired piece whose
//   renewal the player asked for; the jade claim: the full jade);
// - a window whose only road is the entry of a feature is met only once the
//   hero has that feature (the timed idle hunt, from the daily activities'
//   row, once the hero's level opens it): where the feature is closed no
//   player meets the window, and the check does not open it there.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/struct/UserItem.h"
#include "gamecore/systems/main/model/GameSysModel.h"

namespace wincheck {

// The feature whose entry is the window's only road; none for the others.
inline std::optional<int> featureOfTheRoad(const std::string& name) {
    if (name == winnames::guaJiWin) return SystemIDS::siLimitGuaji;
    return std::nullopt;
}

// Whether a player of the hero's state can meet the window.
inline bool playerMeets(const std::string& name) {
    const auto feature = featureOfTheRoad(name);
    return !feature || GameSysModel::instance().isSysEnabled(*feature);
}

// The record the window's callers hand it; empty for a window opened bare.
inline std::any callersRecord(const std::string& name) {
    if (name == winnames::ProtectPayWin) {
        // A guardian gear of the shipped table whose time ran out.
        auto gear = std::make_shared<UserItem>();
        gear->series = 7'710'000'000'001LL;
        gear->itemId = 50014;
        gear->count = 1;
        gear->deadline = 1;
        return gear;
    }
    if (name == winnames::jingyanyu) {
        // A full jade, as the bag's full-jade tip hands it: 2000000 stored
        // of a capacity of 2000000 (reserved bytes 2 to 5).
        auto jade = std::make_shared<UserItem>();
        jade->series = 7'710'000'000'002LL;
        jade->itemId = 46016;
        jade->count = 1;
        jade->duration = static_cast<std::uint16_t>(2000000 % 65536);
        jade->duration_max = static_cast<std::uint16_t>(2000000 / 65536);
        jade->void_bytes_tab[1] = 0x80;
        jade->void_bytes_tab[2] = 0x84;
        jade->void_bytes_tab[3] = 0x1E;
        return jade;
    }
    return {};
}

// The window opened as its callers open it.
inline std::shared_ptr<GUIWindow> openAsCallersDo(const std::string& name) {
    return UIManager::instance().showWindow(name, callersRecord(name));
}

}  // namespace wincheck
