// The login feature as the client wires it: its modules, handlers, windows and reset steps (gamecore/model/Feature.h).
#include "gamecore/model/Feature.h"
#include "gamecore/systems/login/model/LoginModel.h"
#include "gamecore/systems/login/model/RoleModel.h"
#include "gamecore/systems/login/view/LoginWin.h"

namespace features {

const feature::Descriptor& login() {
    static const feature::Descriptor descriptor{
        .name = "login",
        .resets =
            {
                {9, "LoginModel", "fini", nullptr, [] { LoginModel::instance().fini(); }},
                // Only the pending server-state callback: the rest of the role model stays.
                {16, "RoleModel", "serverCallback", nullptr, [] { RoleModel::instance().serverCallback.reset(); }},
            },
        .legacyWindows =
            {
                [] { registerLoginWindows(); },
            },
    };
    return descriptor;
}

}  // namespace features
