/*
 * Runs a particle emitter on the CPU. A description is parsed into a config, update() births
 * particles through emit() and then advances and culls them, and draw() submits one quad for each
 * survivor. The per-second deltas are fixed at birth, so a later change of life, speed or position
 * spread reaches new particles only, while gravity is read from the config at each step. Parsing
 * works on a scratch config and hands it over only when the whole description is good. Births,
 * ageing and removal happen in that order within one update.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/backend/Renderer.h"
#include "engine/base/Log.h"
#include "engine/render/ResourceFiles.h"

namespace engine {
namespace {

// Upper bound for the particle count, applied both when a description is parsed and in
// setTotalParticles(), so a huge request cannot drive the reserve there.
constexpr int kMaxParticles = 10000;

bool finite(float v) {
    return std::isfinite(v);
}

// A missing key leaves the default in out. A bad value only clears ok, which is never set back to
// true, so one flag can gather the result of a whole run of reads.
void readFloat(const nlohmann::json& j, const char* key, float& out, bool& ok) {
    if (!j.contains(key)) return;
    if (!j[key].is_number() || !std::isfinite(j[key].get<double>())) {
        ok = false;
        return;
    }
    out = static_cast<float>(j[key].get<double>());
}

// The vector is stored before the finite test, so out may hold a bad value when ok turns false;
// the caller must then discard it, as parseConfig() does.
void readVec(const nlohmann::json& j, const char* key, Vec2& out, bool& ok) {
    if (!j.contains(key)) return;
    const auto& v = j[key];
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) {
        ok = false;
        return;
    }
    out = {v[0].get<float>(), v[1].get<float>()};
    if (!finite(out.x) || !finite(out.y)) ok = false;
}

// Colours as [r, g, b, a] with components 0..1.
void readColor(const nlohmann::json& j, const char* key, Color4F& out, bool& ok) {
    if (!j.contains(key)) return;
    const auto& v = j[key];
    if (!v.is_array() || v.size() != 4) {
        ok = false;
        return;
    }
    float c[4];
    for (int i = 0; i < 4; ++i) {
        if (!v[static_cast<std::size_t>(i)].is_number()) {
            ok = false;
            return;
        }
        c[i] = v[static_cast<std::size_t>(i)].get<float>();
        if (!finite(c[i])) {
            ok = false;
            return;
        }
    }
    out = {c[0], c[1], c[2], c[3]};
}

// Keeps varied or integrated colours in range: a red of 0.9 with a variation of +0.3 becomes 1.0,
// not 1.2.
Color4F clampColor(Color4F c) {
    return {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f),
            std::clamp(c.a, 0.0f, 1.0f)};
}

}  // namespace

// The count goes through setTotalParticles() even though it is already in the config, because a
// config filled in by hand has not been clamped and the storage still has to be reserved.
ParticleSystem::ParticleSystem(ParticleConfig config) : _config(std::move(config)) {
    setTotalParticles(_config.totalParticles);
    if (!_config.texture.empty()) _texture = TextureCache::getInstance().addImage(_config.texture);
}

std::shared_ptr<ParticleSystem> ParticleSystem::create(ParticleConfig config) {
    return std::make_shared<ParticleSystem>(std::move(config));
}

// The texture name in a description is relative to the description's own folder, so the folder is
// put in front of it here. A failed parse leaves config untouched, which is what yields the
// emitter of defaults.
std::shared_ptr<ParticleSystem> ParticleSystem::create(std::string_view file) {
    ParticleConfig config;
    auto text = ResourceFiles::readText(ResourceFiles::replaceExtension(file, ".json"));
    if (!text) {
        logWarning("ParticleSystem: description '{}' is missing", file);
    } else if (parseConfig(*text, config) && !config.texture.empty()) {
        config.texture = ResourceFiles::folderOf(file) + config.texture;
    }
    return std::make_shared<ParticleSystem>(std::move(config));
}

// Parses without exceptions: malformed text comes back as a discarded value. Keys that are absent
// keep the defaults of ParticleConfig, and out is written only at the very end, so a false result
// leaves the caller's config as it was.
bool ParticleSystem::parseConfig(std::string_view json, ParticleConfig& out) {
    auto j = nlohmann::json::parse(json, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        logError("ParticleSystem: the description is not a JSON object");
        return false;
    }
    ParticleConfig c;
    bool ok = true;
    if (j.contains("maxParticles")) {
        if (j["maxParticles"].is_number_integer()) {
            // Clamped as a 64-bit value before narrowing: 5000000000 becomes 10000 instead of
            // being cut down to an unrelated int.
            c.totalParticles =
                static_cast<int>(std::clamp<std::int64_t>(j["maxParticles"].get<std::int64_t>(), 0, kMaxParticles));
        } else {
            ok = false;
        }
    }
    readFloat(j, "emissionRate", c.emissionRate, ok);
    readFloat(j, "duration", c.duration, ok);
    readFloat(j, "life", c.life, ok);
    readFloat(j, "lifeVar", c.lifeVar, ok);
    readFloat(j, "speed", c.speed, ok);
    readFloat(j, "speedVar", c.speedVar, ok);
    readFloat(j, "angle", c.angle, ok);
    readFloat(j, "angleVar", c.angleVar, ok);
    readVec(j, "gravity", c.gravity, ok);
    readVec(j, "positionVar", c.positionVar, ok);
    readColor(j, "startColor", c.startColor, ok);
    readColor(j, "startColorVar", c.startColorVar, ok);
    readColor(j, "endColor", c.endColor, ok);
    readColor(j, "endColorVar", c.endColorVar, ok);
    readFloat(j, "startSize", c.startSize, ok);
    readFloat(j, "startSizeVar", c.startSizeVar, ok);
    readFloat(j, "endSize", c.endSize, ok);
    readFloat(j, "endSizeVar", c.endSizeVar, ok);
    if (j.contains("additive")) {
        if (j["additive"].is_boolean())
            c.additive = j["additive"].get<bool>();
        else
            ok = false;
    }
    // A value that is not a string compares unequal to all three names and so ends in the error
    // branch. "free" sets neither flag, which is how the rest of the code recognises it.
    if (j.contains("positionType")) {
        if (j["positionType"] == "relative")
            c.relative = true;
        else if (j["positionType"] == "parent")
            c.parentSpace = true;
        else if (j["positionType"] != "free")
            ok = false;
    }
    if (j.contains("emitterMode")) {
        if (j["emitterMode"] == "radius")
            c.mode = ParticleConfig::Mode::Radius;
        else if (j["emitterMode"] != "gravity")
            ok = false;
    }
    readFloat(j, "startRadius", c.startRadius, ok);
    readFloat(j, "startRadiusVar", c.startRadiusVar, ok);
    readFloat(j, "endRadius", c.endRadius, ok);
    readFloat(j, "endRadiusVar", c.endRadiusVar, ok);
    readFloat(j, "rotatePerSecond", c.rotatePerSecond, ok);
    readFloat(j, "rotatePerSecondVar", c.rotatePerSecondVar, ok);
    if (j.contains("texture")) {
        if (j["texture"].is_string())
            c.texture = j["texture"].get<std::string>();
        else
            ok = false;
    }
    if (!ok) {
        logError("ParticleSystem: the description has a value of the wrong kind");
        return false;
    }
    out = std::move(c);
    return true;
}

// With no positive rate set, the rate is the one that keeps the emitter about full: 100 particles
// living 2 seconds give 50 per second. A life of zero or less then gives 0, and update() emits
// nothing.
float ParticleSystem::getEmissionRate() const {
    if (_config.emissionRate > 0) return _config.emissionRate;
    return _config.life > 0 ? static_cast<float>(_config.totalParticles) / _config.life : 0.0f;
}

// Lowering the total removes no living particle; update() just withholds births until enough have
// died.
void ParticleSystem::setTotalParticles(int total) {
    _config.totalParticles = std::clamp(total, 0, kMaxParticles);
    _particles.reserve(static_cast<std::size_t>(_config.totalParticles));
}

// Ends emission only. Living particles play out in update(), and the fraction of a particle still
// due is dropped.
void ParticleSystem::stopSystem() {
    _active = false;
    _emitCounter = 0;
}

// Starts emission afresh with no particles. The random generator is not reseeded, so a repeatable
// run needs setSeed() as well.
void ParticleSystem::resetSystem() {
    _active = true;
    _elapsed = 0;
    _emitCounter = 0;
    _emitted = 0;
    _particles.clear();
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

float ParticleSystem::rand11() {
    return std::uniform_real_distribution<float>(-1.0f, 1.0f)(_random);
}

// Each rand11() call advances the one generator, so adding, removing or reordering draws here
// changes what a given seed produces.
void ParticleSystem::emit() {
    const auto& c = _config;
    Particle p;
    p.timeToLive = std::max(0.0f, c.life + c.lifeVar * rand11());
    const Vec2 offset{c.positionVar.x * rand11(), c.positionVar.y * rand11()};
    // Free particles are born at the emitter's place in the world; relative
    // and parent-space ones at its origin (parent-space ones are shifted
    // back as the emitter moves on).
    p.position = c.relative || c.parentSpace ? offset : convertToWorldSpace(offset);
    const float angle = c.angle + c.angleVar * rand11();
    // A particle with no life gets zero deltas instead of a division by zero; update() removes it
    // in the same step.
    const float inverseLife = p.timeToLive > 0 ? 1.0f / p.timeToLive : 0.0f;
    if (c.mode == ParticleConfig::Mode::Radius) {
        p.origin = p.position;
        p.angle = angle;
        p.degreesPerSecond = c.rotatePerSecond + c.rotatePerSecondVar * rand11();
        p.radius = std::max(0.0f, c.startRadius + c.startRadiusVar * rand11());
        // A negative end radius keeps the radius constant and makes no random draw. Otherwise the
        // change is spread over the life: from 10 to 30 in 2 seconds is 10 per second.
        const float endRadius = c.endRadius < 0 ? p.radius : std::max(0.0f, c.endRadius + c.endRadiusVar * rand11());
        p.deltaRadius = (endRadius - p.radius) * inverseLife;
        const float a = degreesToRadians(p.angle);
        p.position = p.origin + Vec2{std::cos(a), std::sin(a)} * p.radius;
    } else {
        const float a = degreesToRadians(angle);
        const float speed = c.speed + c.speedVar * rand11();
        p.velocity = {std::cos(a) * speed, std::sin(a) * speed};
    }
    auto vary = [this](Color4F base, Color4F var) {
        return clampColor({base.r + var.r * rand11(), base.g + var.g * rand11(), base.b + var.b * rand11(),
                           base.a + var.a * rand11()});
    };
    const Color4F start = vary(c.startColor, c.startColorVar);
    const Color4F end = vary(c.endColor, c.endColorVar);
    p.color = start;
    const float inv = p.timeToLive > 0 ? 1.0f / p.timeToLive : 0.0f;
    p.colorDelta = {(end.r - start.r) * inv, (end.g - start.g) * inv, (end.b - start.b) * inv, (end.a - start.a) * inv};
    p.size = std::max(0.0f, c.startSize + c.startSizeVar * rand11());
    const float endSize = c.endSize < 0 ? p.size : std::max(0.0f, c.endSize + c.endSizeVar * rand11());
    p.sizeDelta = (endSize - p.size) * inv;
    _particles.push_back(p);
    ++_emitted;
}

void ParticleSystem::update(float dt) {
    // Written as a negated comparison so that NaN is rejected along with zero and negative steps.
    if (!(dt > 0) || !std::isfinite(dt)) return;
    // Parent space: the emitter's own move since the last update is taken
    // back from the particles already born, so they keep their place in the
    // parent; the ones born now start at the emitter.
    if (_config.parentSpace) {
        // If the emitter goes from x = 10 to x = 14, the shift is -4: a particle at local 0 moves
        // to -4, which is still 10 in the parent. The origin has to move too, because radius mode
        // rebuilds the position from it. The first update only records the position.
        const Vec2 now = getPosition();
        if (_lastPosition) {
            const Vec2 shift = *_lastPosition - now;
            for (auto& p : _particles) {
                p.origin += shift;
                p.position += shift;
            }
        }
        _lastPosition = now;
    }
    if (_active) {
        const float rate = getEmissionRate();
        if (rate > 0) {
            // The fraction carries over between updates: a rate of 10 and a step of 0.25 make 2.5,
            // so two births are due and 0.5 waits.
            _emitCounter += static_cast<double>(dt) * rate;
            // Whole particles due, with a little slack so that rate x time adds up exactly.
            while (_emitCounter >= 1.0 - 1e-6) {
                // The count is paid off even when the emitter is full, so withheld births do not
                // pile up and burst out later.
                _emitCounter -= 1.0;
                if (_particles.size() < static_cast<std::size_t>(_config.totalParticles)) emit();
            }
            // The slack in the loop can leave a tiny negative remainder.
            if (_emitCounter < 0) _emitCounter = 0;
        }
        _elapsed += dt;
        // Checked after the births, so even a duration of 0 emits for one step. A negative
        // duration never ends.
        if (_config.duration >= 0 && _elapsed >= _config.duration - 1e-6) stopSystem();
    }
    // Particles born above are aged by the full step as well.
    for (auto& p : _particles) {
        p.timeToLive -= dt;
        if (_config.mode == ParticleConfig::Mode::Radius) {
            p.angle += p.degreesPerSecond * dt;
            p.radius = std::max(0.0f, p.radius + p.deltaRadius * dt);
            const float a = degreesToRadians(p.angle);
            p.position = p.origin + Vec2{std::cos(a), std::sin(a)} * p.radius;
        } else {
            // Velocity changes before position: from rest, a gravity of -100 and a step of 0.1
            // give a speed of -10 and a move of -1 already in this step.
            p.velocity += _config.gravity * dt;
            p.position += p.velocity * dt;
        }
        p.color = clampColor({p.color.r + p.colorDelta.r * dt, p.color.g + p.colorDelta.g * dt,
                              p.color.b + p.colorDelta.b * dt, p.color.a + p.colorDelta.a * dt});
        p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
    }
    std::erase_if(_particles, [](const Particle& p) { return p.timeToLive <= 0; });
    // Kept as the last statement, since leaving the parent may release the last reference to this
    // object.
    if (_autoRemove && !_active && _particles.empty() && getParent()) removeFromParent();
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& toWorld) {
    const TextureId tex = _texture ? _texture->getName() : kNoTexture;
    const Color4F tint(getDisplayedColor(), getDisplayedOpacity() / 255.0f);
    for (const auto& p : _particles) {
        QuadCommand q;
        q.texture = tex;
        q.rect = {p.position.x - p.size * 0.5f, p.position.y - p.size * 0.5f, p.size, p.size};
        // Free particles already hold world positions, so the node's transform must not be applied
        // a second time; the other two kinds are in node space.
        q.transform = _config.relative || _config.parentSpace ? toWorld : AffineTransform{};
        q.color = Color4F{p.color.r * tint.r, p.color.g * tint.g, p.color.b * tint.b, p.color.a * tint.a}.toColor4B();
        q.blend = _config.additive ? BlendMode::Additive : BlendMode::Normal;
        renderer.drawQuad(q);
    }
}

}  // namespace engine
