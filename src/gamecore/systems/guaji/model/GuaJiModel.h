// The idle hunt: the window "guaJiWin" recommends a monster for the hero's
// level and shows the hunting kill count (26, 30) against the points where
// gains slow down and stop. openGuaJi and getState are offered to the other
// features.
// Game thread only.
#pragma once

#include "common/ui/WindowNames.h"
#include "gamecore/model/ModelSingleton.h"

struct ProtocolArgs;

class GuaJiModel : public ModelSingleton<GuaJiModel> {
public:
    static constexpr const char* kWindowName = winnames::guaJiWin;
    static constexpr int kOpenLevel = 20;

    // Registers the handler of (26, 30) and the window.
    void init_fuli_cc();
    static void onKillCount(const ProtocolArgs& args);

    // (26, 30) with the hero's id; nothing without a hero.
    void requestKillCount();
    // Asks for the kill count and opens "guaJiWin"; true.
    bool openGuaJi();
    // 0 from level 20 on, else -1.
    int getState() const;
    // The open window shows the count.
    void setKillData(int count);

private:
    friend ModelSingleton;
    GuaJiModel() = default;
};
