/*
 * Keeps named shader programs in one shared cache and pairs them with states that collect uniform
 * values for drawing. A program enters through addGLProgram, which checks it and lets the current
 * renderer prepare it before anything is stored. A lookup by name then goes through getGLProgram
 * and stateFor to the shared state, and the ShaderHelper setters forward to that state, where slot
 * finds or adds the uniform. programIdFor translates the state's program into an id for a given
 * renderer. Replacing a program drops its state from the cache, so code holding the old state must
 * fetch it again to use the new program.
 */
#include "engine/render/GLProgram.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// A stage must at least define its entry point.
bool looksLikeStage(std::string_view source) {
    if (source.find_first_not_of(" \t\r\n") == std::string_view::npos) return false;
    // A plain substring search, not a parse: it catches missing source early and leaves syntax to
    // the renderer.
    return source.find("main") != std::string_view::npos;
}

}  // namespace

GLProgram::GLProgram(std::string name, std::string vertexSource, std::string fragmentSource)
    : _name(std::move(name)), _vertex(std::move(vertexSource)), _fragment(std::move(fragmentSource)) {}

// ---- GLProgramState ----

GLProgramState::GLProgramState(GLProgramPtr program) : _program(std::move(program)) {}

GLProgramStatePtr GLProgramState::getOrCreateWithGLProgram(const GLProgramPtr& program) {
    if (!program) {
        logError("GLProgramState: no program");
        return nullptr;
    }
    return CustomGLProgramCache::getInstance().stateFor(program);
}

GLProgramStatePtr GLProgramState::getOrCreateWithGLProgramName(std::string_view name) {
    auto program = CustomGLProgramCache::getInstance().getGLProgram(name);
    if (!program) {
        logError("GLProgramState: no program named '{}'", name);
        return nullptr;
    }
    return getOrCreateWithGLProgram(program);
}

// The stock state is shared like the others, so a uniform set on it is seen by all its holders.
GLProgramStatePtr GLProgramState::getDefault() {
    return getOrCreateWithGLProgramName(GLProgram::kStandardName);
}

// Linear search by name, so setting a uniform again keeps its place in the order and may change
// its kind. The returned reference holds only until another uniform is added, as push_back may
// move the vector's elements; the setters write through it at once.
ProgramUniform& GLProgramState::slot(std::string_view name, ProgramUniform::Kind kind) {
    ++_updates;
    for (auto& u : _uniforms) {
        if (u.name == name) {
            u.kind = kind;
            return u;
        }
    }
    ProgramUniform u;
    u.name = std::string(name);
    u.kind = kind;
    _uniforms.push_back(std::move(u));
    return _uniforms.back();
}

void GLProgramState::setUniformFloat(std::string_view name, float value) {
    slot(name, ProgramUniform::Kind::Float).value = {value, 0, 0, 0};
}

void GLProgramState::setUniformInt(std::string_view name, int value) {
    // Numbers share the four-float storage, so an int travels as a float; whole numbers up to
    // 16777216 stay exact.
    slot(name, ProgramUniform::Kind::Int).value = {static_cast<float>(value), 0, 0, 0};
}

void GLProgramState::setUniformVec2(std::string_view name, Vec2 v) {
    slot(name, ProgramUniform::Kind::Vec2).value = {v.x, v.y, 0, 0};
}

void GLProgramState::setUniformVec3(std::string_view name, Vec3 v) {
    slot(name, ProgramUniform::Kind::Vec3).value = {v.x, v.y, v.z, 0};
}

void GLProgramState::setUniformVec4(std::string_view name, Vec4 v) {
    slot(name, ProgramUniform::Kind::Vec4).value = {v.x, v.y, v.z, v.w};
}

void GLProgramState::setUniformTexture(std::string_view name, Texture2DPtr texture) {
    auto& u = slot(name, ProgramUniform::Kind::Texture);
    // The id must be read before the pointer is moved into _textures below. A null texture keeps
    // the uniform, now with kNoTexture, and releases the texture held under that name.
    u.texture = texture ? texture->getName() : kNoTexture;
    if (texture) {
        _textures[std::string(name)] = std::move(texture);
    } else if (auto it = _textures.find(name); it != _textures.end()) {
        _textures.erase(it);
    }
}

// The pointer refers into _uniforms, so it must not be kept across a setter that adds a uniform.
const ProgramUniform* GLProgramState::getUniform(std::string_view name) const {
    for (const auto& u : _uniforms) {
        if (u.name == name) return &u;
    }
    return nullptr;
}

ProgramId GLProgramState::programIdFor(Renderer& renderer) {
    if (_program->isStandard()) return kStandardProgram;
    // The address alone does not identify a renderer, since a new one may be created where a
    // destroyed one was. The expired lifetime token reveals that case and forces a fresh
    // registration.
    if (&renderer != _idRenderer || _idRendererAlive.expired()) {
        _idRenderer = &renderer;
        _idRendererAlive = renderer.lifetime();
        _id = renderer.registerProgram(_program->getName());
    }
    return _id;
}

// ---- CustomGLProgramCache ----

namespace {
std::unique_ptr<CustomGLProgramCache>& programSlot() {
    static std::unique_ptr<CustomGLProgramCache> slot;
    return slot;
}
}  // namespace

namespace {
std::uint64_t nextCacheSerial() {
    static std::uint64_t last = 0;
    // Incremented before returning, so the first serial is 1 and 0 can mean "no cache seen yet".
    return ++last;
}
}  // namespace

CustomGLProgramCache::CustomGLProgramCache()
    : _serial(nextCacheSerial()),
      _standard(
          std::make_shared<GLProgram>(std::string(GLProgram::kStandardName), "void main() {}", "void main() {}")) {}

CustomGLProgramCache& CustomGLProgramCache::getInstance() {
    auto& slot = programSlot();
    if (!slot) slot.reset(new CustomGLProgramCache());
    return *slot;
}

// Destroys the cache with its programs and states; shared pointers held elsewhere stay valid. The
// next getInstance builds an empty cache with a higher serial.
void CustomGLProgramCache::resetInstance() {
    programSlot().reset();
}

bool CustomGLProgramCache::addGLProgram(std::string_view name, std::string_view vertexSource,
                                        std::string_view fragmentSource) {
    if (name.empty() || name == GLProgram::kStandardName) {
        logError("CustomGLProgramCache: '{}' is not a name for a custom program", name);
        return false;
    }
    if (!looksLikeStage(vertexSource) || !looksLikeStage(fragmentSource)) {
        logError("CustomGLProgramCache: program '{}' has an empty or incomplete stage", name);
        return false;
    }
    // A GPU renderer compiles and links the stages now; one that refuses
    // them (its log says why) keeps no program under the name.
    if (Director* d = Director::current(); d && d->getRenderer()) {
        // Runs before the maps are touched, so a refusal leaves the cache's own entries as they
        // were. Without a director or renderer this step is skipped.
        if (!d->getRenderer()->prepareProgram(name, vertexSource, fragmentSource)) return false;
    }
    auto program =
        std::make_shared<GLProgram>(std::string(name), std::string(vertexSource), std::string(fragmentSource));
    auto it = _programs.find(name);
    if (it != _programs.end()) {
        // The state is keyed by the old program's address, so it must be erased before it->second
        // is overwritten. The name keeps its position in _order.
        _states.erase(it->second.get());
        it->second = std::move(program);
    } else {
        _programs.emplace(std::string(name), std::move(program));
        _order.emplace_back(name);
    }
    return true;
}

GLProgramPtr CustomGLProgramCache::getGLProgram(std::string_view name) const {
    if (name == GLProgram::kStandardName) return _standard;
    auto it = _programs.find(name);
    return it == _programs.end() ? nullptr : it->second;
}

GLProgramStatePtr CustomGLProgramCache::stateFor(const GLProgramPtr& program) {
    // The raw pointer key stays valid because the state stored under it owns the program. The
    // program must not be null; getOrCreateWithGLProgram checks that first.
    auto& state = _states[program.get()];
    if (!state) state = std::make_shared<GLProgramState>(program);
    return state;
}

// ---- ShaderHelper ----

namespace {
// Shared guard of the setters below; the uniform's name goes into the log to help find the call.
bool checkState(const GLProgramStatePtr& state, std::string_view name) {
    if (state) return true;
    logError("ShaderHelper: no program state to set '{}' on", name);
    return false;
}
}  // namespace

void ShaderHelper::setUniformFloatByName(const GLProgramStatePtr& state, std::string_view name, float value) {
    if (checkState(state, name)) state->setUniformFloat(name, value);
}

void ShaderHelper::setUniformIntByName(const GLProgramStatePtr& state, std::string_view name, int value) {
    if (checkState(state, name)) state->setUniformInt(name, value);
}

void ShaderHelper::setUniformVec2ByName(const GLProgramStatePtr& state, std::string_view name, Vec2 value) {
    if (checkState(state, name)) state->setUniformVec2(name, value);
}

void ShaderHelper::setUniformVec3ByName(const GLProgramStatePtr& state, std::string_view name, Vec3 value) {
    if (checkState(state, name)) state->setUniformVec3(name, value);
}

void ShaderHelper::setUniformVec4ByName(const GLProgramStatePtr& state, std::string_view name, Vec4 value) {
    if (checkState(state, name)) state->setUniformVec4(name, value);
}

void ShaderHelper::setUniformTextureByName(const GLProgramStatePtr& state, std::string_view name,
                                           const Texture2DPtr& texture) {
    if (checkState(state, name)) state->setUniformTexture(name, texture);
}

}  // namespace engine
