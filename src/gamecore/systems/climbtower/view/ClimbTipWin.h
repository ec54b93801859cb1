// The climb tower's tip "climbTipWin", offered at level 51 and above. The
// tower's feature id comes with the feature gating; until then the level
// alone decides.
// Game thread only.
#pragma once

#include "common/ui/UIManager.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/climbtower/model/ClimbTowerModel.h"

class ClimbTipWin {
public:
    ClimbTipWin() = delete;

    static constexpr const char* kWindowName = "climbTipWin";
    static constexpr int kMinLevel = 51;

    // Nothing below level 51 (or without a hero); in a dungeon the tip is
    // only marked as due; otherwise it is marked as opened in this period and shown.
    static void open() {
        auto hero = EntityManager::instance().get_player_avatar();
        if (!hero || hero->getLevel().value_or(0) < kMinLevel) return;
        if (SceneManager::instance().isFuben()) {
            ClimbTowerModel::instance().setIsNeedPopTip(true);
            return;
        }
        ClimbTowerModel::instance().setHasOpenInTime(true);
        UIManager::instance().showWindow(kWindowName);
    }
};
