// The gossipcard feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/gossipcard/model/GossipCardModel.h"
#include "gamecore/systems/gossipcard/view/GossipCardTips.h"
#include "gamecore/systems/gossipcard/view/GossipCardWin.h"
#include "gamecore/systems/gossipcard/view/ResolveGossipWin.h"

namespace features {

// Describes the gossip-card feature to the client as one static descriptor, built on the first
// call and returned by reference. Its entries hold callables, so building it neither creates the
// model nor registers a packet handler; that happens when the entries are run. The module entry
// creates the model singleton, the handler entry has it register its callbacks, and the reset
// entry pairs fini() with the exists() check. The names beside the callables are plain strings, so
// the compiler will not catch one that a rename leaves behind.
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
        .windows =
            {
                feature::window<GossipCardWin>(GossipCardWin::kWindowName, GossipCardWin::kLayoutPath),
                feature::window<GossipCardItemTip>(GossipCardItemTip::kWindowName, GossipCardItemTip::kLayoutPath),
                feature::window<GossipCardShowTip>(GossipCardShowTip::kWindowName, GossipCardShowTip::kLayoutPath),
                feature::window<GossipCardAttrTip>(GossipCardAttrTip::kWindowName, GossipCardAttrTip::kLayoutPath),
                feature::window<ResolveGossipWin>(ResolveGossipWin::kWindowName, ResolveGossipWin::kLayoutPath),
            },
        .resets =
            {
                {89, "GossipCardModel", "fini", &GossipCardModel::exists, [] { GossipCardModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
