// The bringup feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/bringup/model/BringUpModel.h"
#include "gamecore/systems/bringup/model/BringUpShiLianModel.h"
#include "gamecore/systems/bringup/model/ZhouYinModel.h"
#include "gamecore/systems/bringup/view/BringUpClothesWin.h"
#include "gamecore/systems/bringup/view/BringUpFuBenWin.h"
#include "gamecore/systems/bringup/view/BringUpWin.h"

namespace features {

// Returns one shared descriptor, built on the first call and kept for the rest of the run, so
// callers may hold the reference. The designated initializers must stay in the order in which
// Descriptor declares its members.
const feature::Descriptor& bringup() {
    static const feature::Descriptor descriptor{
        .name = "bringup",
        .modules =
            {
                {"gamecore/systems/bringup/model/BringUpShiLianModel", [] { BringUpShiLianModel::instance(); }},
                {"gamecore/systems/bringup/model/BringUpModel", [] { BringUpModel::instance(); }},
                {"gamecore/systems/bringup/model/ZhouYinModel", [] { ZhouYinModel::instance(); }},
            },
        .handlers =
            {
                {143, "BringUpShiLianModel", "initBringUpdProtocol",
                 [] { BringUpShiLianModel::instance().initBringUpdProtocol(); }},
                {144, "BringUpModel", "initBringUpProtocol", [] { BringUpModel::instance().initBringUpProtocol(); }},
                {151, "ZhouYinModel", "initZhouYinProtocol", [] { ZhouYinModel::instance().initZhouYinProtocol(); }},
            },
        .windows =
            {
                feature::window<BringUpWin>(BringUpWin::kWindowName, BringUpWin::kLayout),
                feature::window<BringUpClothesWin>(BringUpClothesWin::kWindowName, BringUpClothesWin::kLayout,
                                                   WINDOW_TYPE::DIALOG),
                feature::window<BringUpFuBenWin>(BringUpFuBenWin::kWindowName, BringUpFuBenWin::kLayout,
                                                 WINDOW_TYPE::NONE),
            },
        .resets =
            {
                {98, "BringUpModel", "fini", &BringUpModel::exists, [] { BringUpModel::instance().fini(); }},
                {99, "BringUpShiLianModel", "fini", &BringUpShiLianModel::exists,
                 [] { BringUpShiLianModel::instance().fini(); }},
                {103, "ZhouYinModel", "fini", &ZhouYinModel::exists, [] { ZhouYinModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
