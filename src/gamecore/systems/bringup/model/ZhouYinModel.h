// The curse seal model. For now it holds the least: its registration (handlers that only note that a message arrived)
// and its reset; the feature completes it.
// Game thread only.
#pragma once

#include <optional>
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/register/ArrivalHandlers.h"

class ZhouYinModel : public ModelSingleton<ZhouYinModel> {
public:
    // Registers the handlers of system 190, sub ids 1, 18, 19, 35, 36, 40, 41.
    void initZhouYinProtocol() { registerArrivals("ZhouYinModel", 190, {1, 18, 19, 35, 36, 40, 41}); }

    // Reset: forgets the curse-seal grade, equipment lists, pill counts and red dots. Nothing of it is held yet.
    void fini() {
        redPoint_ = false;
        grade_.reset();
    }

    // The system menu's red dot: on while a curse seal can be raised. Off until the feature
    // reports it (setRedPoint), and after the reset.
    bool getZhouYinRedPoint() const { return redPoint_; }
    void setRedPoint(bool on) { redPoint_ = on; }


    // ---- gear tooltips: the curse-seal grade ----
    // The current curse-seal grade; none before its data has arrived (the
    // feature sets it).
    std::optional<int> getCurZhouYinGrade() const { return grade_; }
    void setCurZhouYinGrade(std::optional<int> grade) { grade_ = grade; }

private:
    bool redPoint_ = false;
    friend ModelSingleton;
    ZhouYinModel() = default;
    std::optional<int> grade_;
};
