// The cultivation head title model. For now it holds the least: its registration (handlers that only note that a
// message arrived) and the builder of the head-mark node that the entities show over their heads; the feature
// completes it.
// Game thread only.
#pragma once

#include <memory>

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/register/ArrivalHandlers.h"

namespace engine {
class Node;
}

class HeadTitleModel : public ModelSingleton<HeadTitleModel> {
public:
    static constexpr float kTitleWidth = 66.0f;
    static constexpr float kTitleHeight = 28.0f;

    // Registers the handlers of system 26, sub id 105.
    void initTitleProtocol() { registerArrivals("HeadTitleModel", 26, {105}); }

    // The head-mark node: a 66 x 28 container at scale 0.8 holding the image "contentImage" (frame
    // "ui/common_/1.png" at first) at its centre and a light streak that sweeps over it forever. It is added to the
    // parent and returned; the level does not change it (the entity picks the frame for the level).
    static std::shared_ptr<engine::Node> _GCreateTitleNode(engine::Node& parent, int level);

private:
    friend ModelSingleton;
    HeadTitleModel() = default;
};
