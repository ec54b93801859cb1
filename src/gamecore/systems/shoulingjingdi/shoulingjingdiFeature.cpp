// The shoulingjingdi feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "common/ui/WindowNames.h"
#include "gamecore/model/Feature.h"
#include "gamecore/systems/shoulingjingdi/model/shoulingjingdimodel.h"
#include "gamecore/systems/shoulingjingdi/view/ShoulingjingdiSlots.h"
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
        .windows =
            {
                feature::window<shoulingjingdiWin>(shoulingjingdimodel::kWindowName, shoulingjingdiWin::kLayout),
                feature::window<diaoluoWin>(winnames::diaoluoWin, diaoluoWin::kLayout),
                feature::window<guishuzheRewardWin>(winnames::guishuzhe_reward, guishuzheRewardWin::kLayout,
                                                    WINDOW_TYPE::DIALOG),
                // The world boss screen is not built yet: the hall and the drop list open its empty stand-in.
                feature::standIn(winnames::worldBossWin),
            },
        .resets =
            {
                {17, "shoulingjingdimodel", "fini", &shoulingjingdimodel::exists,
                 [] { shoulingjingdimodel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
