// The fuben feature as the client wires it: its modules, handlers, windows and reset steps (gamecore/model/Feature.h).
#include "common/ui/WindowNames.h"
#include "gamecore/model/Feature.h"
#include "gamecore/systems/fuben/model/FubenModel.h"
#include "gamecore/systems/fuben/view/FubenResultWin.h"
#include "gamecore/systems/fuben/view/FubenWin.h"
#include "gamecore/systems/fuben/view/MessageDialogWin.h"
#include "gamecore/systems/fuben/view/RollAwardWin.h"

namespace features {

// Builds the descriptor on the first call and returns the same object afterwards, so callers may
// keep the reference. Its module, handler and reset entries hold functions, not results: listing
// the model here does not touch it until one of them is run.
const feature::Descriptor& fuben() {
    // Constructing FubenModel already sets up its scene listener, and initFubenProtocol asks for
    // it again without adding a second one. The reset entry carries FubenModel::exists beside
    // fini, so its caller can ask for a model before instance() is reached. The MessageDialogWin
    // listed here is the window FubenCenterModel shows.
    static const feature::Descriptor descriptor{
        .name = "fuben",
        .modules =
            {
                {"gamecore/systems/fuben/model/FubenModel", [] { FubenModel::instance(); }},
            },
        .handlers =
            {
                {27, "FubenModel", "initFubenProtocol", [] { FubenModel::instance().initFubenProtocol(); }},
            },
        .windows =
            {
                feature::window<RollAwardWin>(RollAwardWin::kWindowName, RollAwardWin::kLayout, WINDOW_TYPE::NONE),
                feature::window<MessageDialogWin>(MessageDialogWin::kWindowName, MessageDialogWin::kLayout,
                                                  WINDOW_TYPE::DIALOG),
                feature::window<FubenWin>(FubenWin::kWindowName, FubenWin::kLayoutPath),
                feature::window<ExpGetWin>(ExpGetWin::kWindowName, ExpGetWin::kLayoutPath),
                feature::window<FubenDataRecord>(FubenDataRecord::kWindowName, FubenDataRecord::kLayoutPath),
                // The dungeon windows of the dungeon list that no feature of the client builds.
                feature::standIn(winnames::xianMoEnterWin),
                feature::standIn(winnames::teamFbWin),
            },
        .resets =
            {
                {189, "FubenModel", "fini", &FubenModel::exists, [] { FubenModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
