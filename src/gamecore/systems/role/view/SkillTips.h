// The skill tooltip window "skillTips". For now it holds the least its
// callers need: the window under its name (an empty layout) and the skill it
// was last asked to show; the tooltip's texts come with the skill panels.
// Game thread only.
#pragma once

#include <optional>

#include "common/ui/UIManager.h"
#include "gamecore/systems/common/ui/StandInWin.h"

class SkillTips : public StandInWin {
public:
    using StandInWin::StandInWin;
    static constexpr const char* kWindowName = "skillTips";

    struct YuLingSkill {
        int id = 0;
        int level = 0;
        bool yuling = false;
        int sysID = 0;
        bool operator==(const YuLingSkill&) const = default;
    };

    static void registerIfAbsent() {
        auto& ui = UIManager::instance();
        if (!ui.isRegistered(kWindowName)) ui.registerWindow<SkillTips>(kWindowName, kLayoutPath, WINDOW_TYPE::DIALOG);
    }
    // Shows a spirit-taming skill of the line of the feature id.
    void showYuLingSkill(int id, int level, bool yuling, int sysID) { shown_ = YuLingSkill{id, level, yuling, sysID}; }
    const std::optional<YuLingSkill>& shownYuLingSkill() const { return shown_; }

private:
    std::optional<YuLingSkill> shown_;
};
