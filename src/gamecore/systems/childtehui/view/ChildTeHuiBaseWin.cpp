#include "gamecore/systems/childtehui/view/ChildTeHuiBaseWin.h"

#include "common/ui/UIManager.h"
#include "gamecore/systems/bringup/config/BringUpConfig.h"
#include "gamecore/systems/bringup/model/BringUpModel.h"
#include "gamecore/systems/bringup/config/ZhouYinConf.h"
#include "gamecore/systems/bringup/model/ZhouYinModel.h"
#include "outside/StandInCalls.h"

ChildTeHuiBaseWin::ChildTeHuiBaseWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                     engine::NodePtr frame, std::any param)
    : StandInWin(std::move(root), type, std::move(timeline), std::move(frame), param) {
    if (const auto* id = std::any_cast<int>(&param)) actId_ = *id;
}

void ChildTeHuiBaseWin::registerIfAbsent() {
    auto& ui = UIManager::instance();
    if (!ui.isRegistered(kWindowName)) ui.registerWindow<ChildTeHuiBaseWin>(kWindowName, StandInWin::kLayoutPath);
}

void ChildTeHuiBaseWin::flushCurGrade() {
    int grade = 0;
    if (actId_ == 91) {
        grade = ZhouYinConf::tierOf(ZhouYinModel::instance().getCurZhouYinGrade().value_or(0));
    } else if (const auto g = BringUpModel::instance().getChildGrade(); g && *g > 0) {
        grade = BringUpConfig::getShowGrade(g);
    }
    StandInCalls::note("ChildTeHuiBaseWin::flushCurGrade", actId_, grade);
}
