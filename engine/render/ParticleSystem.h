// A simple particle emitter: particles are born at `emissionRate` per second
// (at most `totalParticles` alive), live `life` +- `lifeVar` seconds, start
// at the emitter (+- positionVar) with `speed` in direction `angle` (degrees,
// counter-clockwise from +x, as the common emitter files have it), fall by
// `gravity`, and change colour and size from start to end values. In radius
// mode a particle instead circles its point of birth: it starts at angle
// `angle` on a circle of `startRadius`, turns `rotatePerSecond` degrees a
// second and its radius goes to `endRadius` over its life.
//
// Description file: our JSON (see docs/engine.md). The simulation runs in
// update() on every backend; the headless one draws nothing of it but the
// quads are submitted all the same. Random numbers come from a seedable
// generator so that tests can repeat a run.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

struct ParticleConfig {
    int totalParticles = 100;
    float emissionRate = 10.0f;  // per second; <= 0: totalParticles / life
    float duration = -1.0f;      // seconds of emission; -1 emits forever
    float life = 1.0f;
    float lifeVar = 0.0f;
    float speed = 100.0f;
    float speedVar = 0.0f;
    float angle = 90.0f;
    float angleVar = 0.0f;
    Vec2 gravity{0.0f, 0.0f};
    Vec2 positionVar{0.0f, 0.0f};
    Color4F startColor{1, 1, 1, 1};
    Color4F startColorVar{0, 0, 0, 0};
    Color4F endColor{1, 1, 1, 0};
    Color4F endColorVar{0, 0, 0, 0};
    float startSize = 16.0f;
    float startSizeVar = 0.0f;
    float endSize = -1.0f;  // -1: the start size
    float endSizeVar = 0.0f;
    bool additive = false;
    enum class Mode { Gravity, Radius };
    Mode mode = Mode::Gravity;
    float startRadius = 0.0f;
    float startRadiusVar = 0.0f;
    float endRadius = -1.0f;  // -1: the start radius
    float endRadiusVar = 0.0f;
    float rotatePerSecond = 0.0f;
    float rotatePerSecondVar = 0.0f;
    // Free: born particles stay where they were born in the world when the
    // emitter moves. Relative: they move with the emitter. Parent: they keep
    // their place in the emitter's parent while the emitter moves, so a
    // moving emitter leaves a trail that moves with the parent (the emitter's
    // own moves are followed; its rotation and scale are not).
    bool relative = false;
    bool parentSpace = false;
    std::string texture;
};

class ParticleSystem : public Node {
public:
    struct Particle {
        Vec2 position;  // free: world space; relative: node space
        Vec2 velocity;
        Color4F color;
        Color4F colorDelta;  // per second
        float size = 0;
        float sizeDelta = 0;  // per second
        float timeToLive = 0;
        // Radius mode: the centre (where it was born), the angle in degrees,
        // the turn per second, the radius and its change per second.
        Vec2 origin;
        float angle = 0;
        float degreesPerSecond = 0;
        float radius = 0;
        float deltaRadius = 0;
    };

    explicit ParticleSystem(ParticleConfig config = {});
    static std::shared_ptr<ParticleSystem> create(ParticleConfig config);
    // From a description file; a missing or bad file is logged and gives an emitter of the defaults.
    static std::shared_ptr<ParticleSystem> create(std::string_view file);
    // Parses a description; false (logged) when it is not one.
    static bool parseConfig(std::string_view json, ParticleConfig& out);

    const ParticleConfig& getConfig() const { return _config; }
    void setEmissionRate(float rate) { _config.emissionRate = rate; }
    float getEmissionRate() const;
    void setTotalParticles(int total);
    void setDuration(float seconds) { _config.duration = seconds; }
    void setGravity(Vec2 g) { _config.gravity = g; }
    void setLife(float life) { _config.life = life; }
    void setSpeed(float speed) { _config.speed = speed; }
    void setPositionVar(Vec2 spread) { _config.positionVar = spread; }
    void setTexture(Texture2DPtr texture) { _texture = std::move(texture); }
    void setSeed(std::uint32_t seed) { _random.seed(seed); }
    // Removes itself from its parent once emission has stopped and every particle has died.
    void setAutoRemoveOnFinish(bool remove) { _autoRemove = remove; }

    void stopSystem();
    void resetSystem();
    bool isActive() const { return _active; }
    std::size_t getParticleCount() const { return _particles.size(); }
    const std::vector<Particle>& getParticles() const { return _particles; }
    // Particles born since the start or the last reset.
    std::uint64_t getEmittedCount() const { return _emitted; }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& toWorld) override;

private:
    float rand11();  // -1..1
    void emit();

    ParticleConfig _config;
    Texture2DPtr _texture;
    std::vector<Particle> _particles;
    std::mt19937 _random{12345u};
    double _emitCounter = 0;
    double _elapsed = 0;
    std::uint64_t _emitted = 0;
    bool _active = true;
    bool _autoRemove = false;
    std::optional<Vec2> _lastPosition;  // parent space: where the emitter was at the last update
};

}  // namespace engine
