// The sword-dance show (nothing in the client starts it): on a show node of
// its own under the parent, eight particle emitters circle on a shrinking
// ellipse around the window's centre; then two lights flash, two ground
// rings grow in, and 24 swords spread out on a growing ellipse while they
// turn; then the even swords drop and burst, the odd ones rise and shimmer;
// 2 s later the rings and swords go and the show starts over, for as long as
// its parent is in the running scene. Game thread only.
#pragma once

#include <memory>
#include <vector>

#include "common/helpers/Callback.h"
#include "common/helpers/Timer.h"
#include "engine/base/Types.h"

namespace engine {
class Node;
class Sprite;
class ParticleSystem;
}  // namespace engine

class BSJ2 : public std::enable_shared_from_this<BSJ2> {
public:
    enum class Phase { Ring, Dance, Strike };

    static constexpr int kSwords = 24;
    static constexpr int kEmitters = 8;
    static constexpr float kRingSeconds = 0.4f;
    static constexpr float kRingStep = 0.005f;
    static constexpr float kSpreadSeconds = 0.6f;
    static constexpr float kStrikeSeconds = 2.0f;
    static constexpr const char* kParticle = "particle/new/particle_texture2.plist";

    // The show under the parent (none without a parent). The show keeps
    // itself running while its node is in the parent.
    static std::shared_ptr<BSJ2> start(engine::Node* parent);

    Phase getPhase() const { return phase_; }
    const std::shared_ptr<engine::Node>& getNode() const { return show_; }
    std::size_t swordCount() const { return swords_.size(); }
    // Stops the show and takes its node away.
    void stop();

    BSJ2() = default;

private:
    void prepare();
    void ring();
    void dance();
    void strike();
    bool alive() const;
    engine::Vec2 onEllipse(float degrees, float a, float b) const;

    std::shared_ptr<engine::Node> show_;
    engine::Vec2 centre_;
    float a_ = 0.0f;
    float b_ = 0.0f;
    float elapsed_ = 0.0f;
    float turn_ = 0.0f;
    Phase phase_ = Phase::Ring;
    std::vector<std::shared_ptr<engine::Sprite>> lights_;
    std::vector<std::shared_ptr<engine::Sprite>> rings_;
    std::vector<std::shared_ptr<engine::Sprite>> swords_;
    std::vector<float> swordAngles_;
    std::vector<std::shared_ptr<engine::ParticleSystem>> emitters_;
    std::vector<float> emitterAngles_;
    Timer timer_;
    Callback later_;
    Callback strikeEnd_;
};
