// The gossipcard feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/gossipcard/model/GossipCardModel.h"
#include "gamecore/systems/gossipcard/view/GossipCardWin.h"

namespace features {

const feature::Descriptor& gossipcard() {
    static const feature::Descriptor descriptor{
        .name = "gossipcard",
        .modules =
            {
                {"gamecore/systems/gossipcard/model/GossipCardModel", [] { GossipCardModel::instance(); }},
            },
        .handlers =
            {
                {131, "GossipCardModel", "initGossipCradProtocol",
                 [] { GossipCardModel::instance().initGossipCradProtocol(); }},
            },
        .resets =
            {
                {89, "GossipCardModel", "fini", &GossipCardModel::exists, [] { GossipCardModel::instance().fini(); }},
            },
        .legacyWindows =
            {
                [] { GossipCardWin::registerWindows(); },
            },
    };
    return descriptor;
}

}  // namespace features
