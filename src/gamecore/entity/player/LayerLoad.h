// One delayed layer load of a pet or a child: a one-shot delay, restarted by
// every newer id, then an asynchronous load of the layer's animation file.
// A newer start also drops a load still in flight, so only the last id of a
// burst ever completes. The completion runs only while the figure still
// exists and has its root: the figure is held weakly, and a load that comes
// back for a destroyed figure is removed unseen. Game thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/helpers/Callback.h"

namespace engine {
class Node;
}

class CsbFileAction;
class Entity;

class LayerLoad {
public:
    using Done = std::function<void(const std::shared_ptr<CsbFileAction>& model)>;

    LayerLoad() = default;
    ~LayerLoad();
    LayerLoad(const LayerLoad&) = delete;
    LayerLoad& operator=(const LayerLoad&) = delete;

    // Replaces a pending delay and a load in flight with fire, run once after
    // the delay while the figure is still valid.
    void start(float delay, std::weak_ptr<Entity> figure, std::function<void()> fire);
    // Loads the file into the parent now (a cached file completes at once);
    // done runs only while the figure is still valid. A load in flight is dropped.
    void load(engine::Node* parent, const std::string& path, std::weak_ptr<Entity> figure, Done done);
    // Stops the delay and drops a load in flight.
    void cancel();
    bool isPending() const { return !timer_.isIdle(); }
    bool isLoading() const { return loading_ != nullptr; }

private:
    void dropLoading();

    Callback timer_;
    std::shared_ptr<CsbFileAction> loading_;
};
