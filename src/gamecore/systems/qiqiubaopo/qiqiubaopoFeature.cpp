// The qiqiubaopo feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include "common/ui/WindowNames.h"
#include "gamecore/model/Feature.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingZaDanModel.h"
#include "gamecore/systems/qiqiubaopo/view/QiqiubaopoWin.h"

namespace features {

const feature::Descriptor& qiqiubaopo() {
    static const feature::Descriptor descriptor{
        .name = "qiqiubaopo",
        .windows =
            {
                feature::window<QiqiubaopoWin>(winnames::QiqiubaopoWin, QiqiubaopoWin::kLayout),
            },
    };
    return descriptor;
}

}  // namespace features
