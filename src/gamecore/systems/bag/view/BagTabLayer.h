// The tab layers of the bag window ("bagWin"): its smelting and compose
// modes. The window builds a layer by its class name with no argument when
// the mode is entered, puts the layer's view under its own and destroys the
// layer when the mode is left. Models and listeners reach the live layer
// through the window's getCurrentLayer and call an operation only when the
// layer offers it: each operation is a small interface of its own, asked
// with dynamic_cast.
// Game thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class EventCustom;
}

class BagTabLayer {
public:
    virtual ~BagTabLayer() = default;
    virtual engine::NodePtr getView() const = 0;
    // The window leaves the mode: stop what the layer started.
    virtual void destroy() {}
};

// Shows the hero's bound coin.
struct BagCoinLayer {
    virtual ~BagCoinLayer() = default;
    virtual void updateCoin(std::int64_t amount) = 0;
};

// The furnace data reply: the first data builds the controls, later data
// rebuilds the grid.
struct SmeltFurnaceLayer {
    virtual ~SmeltFurnaceLayer() = default;
    virtual bool firstInit() const = 0;
    virtual void initView() = 0;
    virtual void updateView() = 0;
};

struct SmeltReward {
    int id = 0;
    int count = 0;
    bool operator==(const SmeltReward&) const = default;
};
// The smelt result's rewards.
struct SmeltRewardLayer {
    virtual ~SmeltRewardLayer() = default;
    virtual void showReward(const std::vector<SmeltReward>& rewards) = 0;
};

// The compose reply while the bag still holds the material.
struct ComposeUpdateLayer {
    virtual ~ComposeUpdateLayer() = default;
    virtual void composeUpdate() = 0;
};

// The number pad wrote a value into the layer's count field.
struct NumberChangeLayer {
    virtual ~NumberChangeLayer() = default;
    virtual void updateNumberChange(engine::EventCustom* event) = 0;
};

// A bag change: recompute the layer's red dots.
struct ComposeRedPointLayer {
    virtual ~ComposeRedPointLayer() = default;
    virtual void updateComposeRedPoint(engine::EventCustom* event) = 0;
};
