// The HUD's on-screen stick.
#include "application/ports/PortImpls.h"
#include "gamecore/action/StickInput.h"
#include "gamecore/systems/main/view/Joystick.h"

namespace assembly {

namespace {

// Joystick is a singleton, so the hero handed over by drive and the idle and stop reports all
// reach the same stick. The bool from heroIdleHeld is the stick's own answer, passed on unchanged.
class JoystickInput final : public StickInput {
public:
    bool heroIdleHeld() override { return Joystick::instance().onPlayerIdle(); }
    void heroStopped() override { Joystick::instance().onPlayerStopMove(); }
    void drive(const std::shared_ptr<PlayerAvatar>& hero) override { Joystick::instance().set_player(hero); }
};

}  // namespace

void installStickInput() {
    static JoystickInput stick;
    StickInput::port.install(stick);
}

}  // namespace assembly
