// The scene manager, as the outside stand-ins ask it.
#include "application/ports/PortImpls.h"
#include "gamecore/scene/SceneManager.h"
#include "outside/SceneFacts.h"

namespace assembly {

namespace {

class SceneManagerFacts final : public SceneFacts {
public:
    bool identityHidden() const override { return SceneManager::instance().needHideIdentity(); }
};

}  // namespace

void installSceneFacts() {
    static SceneManagerFacts facts;
    SceneFacts::port.install(facts);
}

}  // namespace assembly
