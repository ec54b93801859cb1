// The helper model of the main HUD. For now it holds the least: its reset and the operations the client core calls;
// the feature completes it.
// Game thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "gamecore/model/ModelSingleton.h"

class MainModel : public ModelSingleton<MainModel> {
public:
    // Refreshes the skill icons of "mainWin" when it is open; the HUD comes with its feature.
    void updateSkillIcon() {}
    // A touch or click on the scene: while the hero fights automatically, the auto-fight frame rate is restored and
    // the hero's unattended auto-fight countdown restarts. Every call is counted.
    void recodeTouchTime();
    int touchRecords() const { return touchRecords_; }

    // The hero's experience for the experience meter ("ExpAddWin", when
    // open; the meter comes with the HUD's feature: the value is kept).
    void updateExp(std::uint64_t exp) { meterExp_ = exp; }
    std::optional<std::uint64_t> meterExp() const { return meterExp_; }

    // Rebuilds the HUD's buff icons from the hero's buff map (one icon per buff id, in id order); nothing
    // when there is no hero. The panel's widgets come with the HUD; the icons' buff ids are kept.
    void updateBuffIcon();
    const std::vector<int>& getBuffIcons() const { return buffIcons_; }
    // How many times the icons were rebuilt.
    int buffIconRefreshes() const { return buffIconRefreshes_; }

    // Reset: stops the HUD model's count-down timer, empties its text list, clears its team flag and its initialised
    // mark. Nothing of it is held yet.
    void fini() {
        buffIcons_.clear();
        buffIconRefreshes_ = 0;
        meterExp_.reset();
    }

private:
    friend ModelSingleton;
    MainModel() = default;
    int touchRecords_ = 0;
    std::vector<int> buffIcons_;
    int buffIconRefreshes_ = 0;
    std::optional<std::uint64_t> meterExp_;
};
