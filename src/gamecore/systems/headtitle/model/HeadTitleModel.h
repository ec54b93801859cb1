// The cultivation head title: the upgrade request (26, 105), its answer
// applied to whichever entity in view it names (its head mark and level; the
// hero's open window; the menu's cultivation dot), and the builder of the
// head-mark node that the entities show over their heads. The purchase
// notice refreshes the open window's item count; its listener is added once,
// when the model is made.
// Game thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "common/helpers/CustomEventHelper.h"
#include "gamecore/model/ModelSingleton.h"

namespace engine {
class EventListenerCustom;
class Node;
}  // namespace engine

class HeadTitleModel : public ModelSingleton<HeadTitleModel> {
public:
    static constexpr float kTitleWidth = 66.0f;
    static constexpr float kTitleHeight = 28.0f;
    static constexpr int kSys = 26;
    static constexpr int kUpgrade = 105;

    // Registers the answer of (26, 105) and the window "headTitleWin".
    void initTitleProtocol();
    // (26, 105) without fields: one level up for the hero.
    void requestUpgradeTitle();

    // The answer: the entity's new level. A negative level is refused
    // (logged); the menu's dot is recomputed whatever came.
    void onUpgradeAnswer(std::int64_t handle, int level);

    // The head-mark node: a 66 x 28 container at scale 0.8 holding the image "contentImage" (frame
    // "ui/common_/1.png" at first) at its centre and a light streak that sweeps over it forever. It is added to the
    // parent and returned; the level does not change it (the entity picks the frame for the level).
    static std::shared_ptr<engine::Node> _GCreateTitleNode(engine::Node& parent, int level);

    // Adds the purchase listener to the director's event dispatcher, dropping
    // the one added before (the model adds it when it is made; a new
    // director needs it again).
    void listenPurchases();

    ~HeadTitleModel();

private:
    friend ModelSingleton;
    HeadTitleModel();

    EventListenerHandle purchases_;
};
