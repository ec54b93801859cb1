// The world feature as the client wires it: its modules, handlers, windows and reset steps (gamecore/model/Feature.h).
#include "gamecore/control/BuffCC.h"
#include "gamecore/control/FubenSystemCC.h"
#include "gamecore/control/MiscCC.h"
#include "gamecore/control/MoveCC.h"
#include "gamecore/control/TitleCC.h"
#include "gamecore/entity/csb_anim/CsbFile.h"
#include "gamecore/model/Feature.h"
#include "gamecore/scene/GameSceneModel.h"
#include "gamecore/scene/SceneDropModel.h"
#include "gamecore/scene/SceneEffectManager.h"

namespace features {

// Built on the first call and shared by later ones. Building the table runs none of its lambdas:
// they capture nothing and only name the singleton to reach, so a module comes into being when its
// row is run, not when the feature is described. Because each row calls instance() afresh, no row
// keeps a pointer to a singleton. A class that needs both creating and protocol set-up has two
// rows, one under modules and one under handlers; SceneEffectManager and CsbFile have only a reset
// row.
const feature::Descriptor& world() {
    static const feature::Descriptor descriptor{
        .name = "world",
        .modules =
            {
                {"gamecore/control/BuffCC", [] { BuffCC::instance(); }},
                {"gamecore/control/FubenSystemCC", [] { FubenSystemCC::instance(); }},
                {"gamecore/control/MiscCC", [] { MiscCC::instance(); }},
                {"gamecore/control/MoveCC", [] { MoveCC::instance(); }},
                {"gamecore/control/TitleCC", [] { TitleCC::instance(); }},
                {"gamecore/scene/GameSceneModel", [] { GameSceneModel::instance(); }},
                {"gamecore/scene/SceneDropModel", [] { SceneDropModel::instance(); }},
            },
        .handlers =
            {
                {1, "BuffCC", "registerProtocol", [] { BuffCC::instance().registerProtocol(); }},
                {2, "FubenSystemCC", "InitFubenSystemCC", [] { FubenSystemCC::instance().InitFubenSystemCC(); }},
                {3, "MiscCC", "initMiscCCProtocol", [] { MiscCC::instance().initMiscCCProtocol(); }},
                {4, "MoveCC", "registerProtocol", [] { MoveCC::instance().registerProtocol(); }},
                {5, "TitleCC", "registerProtocol", [] { TitleCC::instance().registerProtocol(); }},
                {6, "GameSceneModel", "InitGameSceneModel", [] { GameSceneModel::instance().InitGameSceneModel(); }},
                {7, "SceneDropModel", "InitDropModel", [] { SceneDropModel::instance().InitDropModel(); }},
            },
        .resets =
            {
                {34, "SceneDropModel", "fini", &SceneDropModel::exists, [] { SceneDropModel::instance().fini(); }},
                // The cache of layout animations: always there, always released.
                {65, "CsbFile", "fini", nullptr, [] { CsbFile::fini(); }},
                {135, "SceneEffectManager", "leaveScene", nullptr, [] { SceneEffectManager::instance().leaveScene(); }},
            },
    };
    // The reference is to the function's static, so a caller may keep it, and pointers into the
    // table, while the program runs. The descriptor is const: a new module, handler or reset step
    // has to be added in the initializer above.
    return descriptor;
}

}  // namespace features
