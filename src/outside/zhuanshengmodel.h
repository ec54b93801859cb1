// zhuanshengmodel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler), it answers the stages of the rebirth table, and its other operations do nothing.
// stand-in: outside
#pragma once

#include <string>

#include "common/ui/WindowNames.h"
#include "gamecore/model/ModelSingleton.h"
#include "outside/zhuanshengconf.h"

class zhuanshengmodel : public ModelSingleton<zhuanshengmodel> {
public:
    // Registers nothing.
    void initZhuanshengProtocol() {}

    // Reset: clears the data of the role that played; nothing is held.
    void fini() { needRed = false; }

    // True while the rebirth feature has something to do (the system menu's
    // character dot reads it); set by the feature.
    bool needRed = false;

    static constexpr const char* kWindowName = winnames::zhuanshengWin;

    // Brings up the rebirth window "zhuanshengWin" by name (the empty
    // stand-in until the feature registers its own class); nothing is sent
    // from here (the window's data is the feature's).
    void requestWinData();

    // The stage of the rebirth level (its `title` names it), none past the
    // last stage.
    const zhuanshengconf::Row* getSkillZhuansheng(int level) const { return zhuanshengconf::byLevel(level); }


    // ---- equipment tooltips ----
    // The display name of a rebirth level (its stage's title); the level as
    // "<n>转" when the table has no stage of it.
    std::string getZhuangshengNameByLevel(int level) const {
        if (const auto* row = getSkillZhuansheng(level)) return row->title;
        return std::to_string(level) + "转";
    }

private:
    friend ModelSingleton;
    zhuanshengmodel() = default;
};
