// The loot-roll window of the dungeons.
#include <memory>

#include "application/ports/PortImpls.h"
#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "gamecore/scene/LootRoll.h"
#include "gamecore/systems/fuben/view/RollAwardWin.h"

namespace assembly {

namespace {

// The open roll window, or none.
std::shared_ptr<RollAwardWin> openRollWindow() {
    return std::dynamic_pointer_cast<RollAwardWin>(UIManager::instance().find_window(winnames::rollAwardWin));
}

// Only offer may open the window. The other three calls act on a window that is already open and
// otherwise do nothing, so a late roll, reward or expiry cannot bring it back.
class RollWindow final : public LootRoll {
public:
    void offer(const SceneDropModel::RollOffer& offer) override {
        // An open window is reused, so a second offer goes to the same window as the first.
        auto win = openRollWindow();
        if (!win) {
            win = std::dynamic_pointer_cast<RollAwardWin>(
                UIManager::instance().showWindow(winnames::rollAwardWin));
        }
        // Null covers both a window that did not open and one that is not a RollAwardWin, as the
        // cast gives null for either.
        if (!win) {
            Log::logWarn("SceneDropModel: the roll window could not be opened; the offer", offer.handle,
                         "is not shown");
            return;
        }
        win->setRollPanel(offer);
    }
    void ownRoll(std::int64_t handle, std::int32_t roll) override {
        if (auto win = openRollWindow()) win->updateMyPoint(handle, roll);
    }
    void reward(const SceneDropModel::ItemStruct& item) override {
        if (auto win = openRollWindow()) win->setData(item);
    }
    void expired(std::int64_t handle) override {
        if (auto win = openRollWindow()) win->removeInfo(handle);
    }
};

}  // namespace

void installLootRoll() {
    static RollWindow roll;
    LootRoll::port.install(roll);
}

}  // namespace assembly
