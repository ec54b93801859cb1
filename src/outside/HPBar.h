// The HP bar over an actor's head: a dark frame with a red fill whose width
// follows hp / max hp. A maximum of 0 (or less) shows an empty bar.
//
// The bar's node hangs under the parent given at creation, centred on it;
// destroy takes it off. Game thread only.
// stand-in: outside
#pragma once

#include <cstdint>
#include <memory>

namespace engine {
class LayerColor;
class Node;
}  // namespace engine

class HPBar {
public:
    // Seconds of the fill's change after a hit.
    static constexpr float kUpdateSeconds = 0.2f;

    // A bar width x height pixels under the parent (none without a parent).
    static std::shared_ptr<HPBar> create(engine::Node* parent, float width, float height);

    // The values at once.
    void set_hp(std::int64_t hp, std::int64_t maxHp);
    // A change after a hit: the fill moves to the new share.
    void update_hp(std::int64_t hp, std::int64_t maxHp);
    // The values after a revival.
    void resetHP(std::int64_t hp, std::int64_t maxHp);
    void setVisible(bool visible);
    bool isVisible() const;
    void destroy();
    bool isDestroyed() const { return node_ == nullptr; }

    std::int64_t getHp() const { return hp_; }
    std::int64_t getMaxHp() const { return maxHp_; }
    // 0 to 100.
    float getPercent() const;
    const std::shared_ptr<engine::Node>& getNode() const { return node_; }
    float getWidth() const { return width_; }
    float getHeight() const { return height_; }

private:
    HPBar() = default;
    void store(std::int64_t hp, std::int64_t maxHp);

    std::shared_ptr<engine::Node> node_;
    std::shared_ptr<engine::LayerColor> fill_;
    float width_ = 0.0f;
    float height_ = 0.0f;
    std::int64_t hp_ = 0;
    std::int64_t maxHp_ = 0;
};
