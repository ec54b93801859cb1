// The shoulingjingdi feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/shoulingjingdi/model/shoulingjingdimodel.h"
#include "gamecore/systems/shoulingjingdi/view/diaoluoWin.h"
#include "gamecore/systems/shoulingjingdi/view/guishuzheRewardWin.h"
#include "gamecore/systems/shoulingjingdi/view/shoulingjingdiWin.h"

namespace features {

const feature::Descriptor& shoulingjingdi() {
    static const feature::Descriptor descriptor{
        .name = "shoulingjingdi",
        .modules =
            {
                {"gamecore/systems/shoulingjingdi/model/shoulingjingdimodel", [] { shoulingjingdimodel::instance(); }},
            },
        .handlers =
            {
                {63, "shoulingjingdimodel", "initshoulingjingdiProtocol",
                 [] { shoulingjingdimodel::instance().initshoulingjingdiProtocol(); }},
            },
        .resets =
            {
                {17, "shoulingjingdimodel", "fini", &shoulingjingdimodel::exists,
                 [] { shoulingjingdimodel::instance().fini(); }},
            },
        .legacyWindows = {
            [] { shoulingjingdiWin::registerIfAbsent(); },
            [] { diaoluoWin::registerIfAbsent(); },
            [] { guishuzheRewardWin::registerIfAbsent(); },
        },
    };
    return descriptor;
}

}  // namespace features
