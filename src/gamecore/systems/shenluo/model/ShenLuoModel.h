// The divine web: the red flag of each line the server pushed (lowered when
// a train request for the line goes out), the auto-buy choice kept across the
// window's openings, the menu's advancement dot (at most one update a second)
// and the refreshes of the open window "ShenLuoWin".
// Game thread only.
#pragma once

#include <map>
#include <optional>

#include "common/helpers/Callback.h"
#include "common/ui/WindowNames.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/shenluo/control/ShenLuoCC.h"

class ShenLuoModel : public ModelSingleton<ShenLuoModel> {
public:
    static constexpr const char* kWindowName = winnames::ShenLuoWin;
    static constexpr float kMenuDelay = 1.0f;
    struct LineState {
        int sysId = 0;
        int stage = 0;
        int star = 0;
        int progress = 0;
        bool operator==(const LineState&) const = default;
    };

    void init_protocol() { ShenLuoCC::instance().registerProtocol(); }
    // Reset: the auto-buy choice and the flags dropped, the menu update cancelled.
    void fini();

    void setRedData(int sysId, int /*data*/) { s_.red[sysId] = true; }
    void resetRedData(int sysId) { s_.red[sysId] = false; }
    const std::map<int, bool>& getRedData() const { return s_.red; }
    bool checkNotice() const;
    bool checkNoticeBySysId(int sysId) const;
    void setAutoBuy(bool on) { s_.autoBuy = on; }
    const std::optional<bool>& getAutoBuy() const { return s_.autoBuy; }
    // One menu update 1 s after the first call; calls while it waits change nothing.
    void updateMenRed();
    bool menuUpdatePending() const { return !menuCb_.isIdle(); }

    void enterShenLuoWin(int lineIndex);
    void updateShenLuoWin(const LineState& state);
    void endAuto();
    void updateRed();

private:
    friend ModelSingleton;
    ShenLuoModel() = default;
    struct State {
        std::map<int, bool> red;
        std::optional<bool> autoBuy;
    };
    State s_;
    Callback menuCb_;
};
