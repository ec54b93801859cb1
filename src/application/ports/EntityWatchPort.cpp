// The features that follow entities: the dungeons' own trackers and the
// other-player panel, and the hero's buff icons.
#include "application/ports/PortImpls.h"
#include "gamecore/entity/EntityWatch.h"
#include "gamecore/systems/festivalActivity/model/FestivalHuGuoChuMoModel.h"
#include "gamecore/systems/main/model/MainModel.h"
#include "gamecore/systems/main/model/otherPlayermodel.h"
#include "gamecore/systems/shoulingjingdi/model/shoulingjingdimodel.h"

namespace assembly {

namespace {

// Passes entity events on to the features that follow them: departures to the two dungeon models,
// other players' changes to the other-player panel, the hero's buff changes to the main model. The
// calls run straight through in the caller's own step, with nothing stored or queued here.
class FeatureEntityWatch final : public EntityWatch {
public:
    void entityLeft(const Entity& entity) override {
        // Both models hear of each departing entity, with no test here of its kind or of the
        // current dungeon, so each has to pick out its own.
        shoulingjingdimodel::instance().onEntityDestroy(entity);
        FestivalHuGuoChuMoModel::instance().onEntityDestroy(entity);
    }
    // The panel gets a bare handle, so it must compare that with the player it shows.
    void playerRemoved(std::int64_t handle) override { otherPlayermodel::instance().checkisShowing(handle); }
    void otherPlayerCleared() override { otherPlayermodel::instance().cleanWin(); }
    void otherPlayerTargeted(const std::shared_ptr<Entity>& player) override {
        otherPlayermodel::instance().setOtherPlayerData(player);
    }
    void playerHp(std::int64_t handle, std::int64_t hp) override {
        otherPlayermodel::instance().updatePlayerHp(handle, hp);
    }
    void heroBuffsChanged() override { MainModel::instance().updateBuffIcon(); }
};

}  // namespace

void installEntityWatch() {
    static FeatureEntityWatch watch;
    EntityWatch::port.install(watch);
}

}  // namespace assembly
