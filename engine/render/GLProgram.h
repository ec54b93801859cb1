// Custom drawing programs by name, their shared states with uniform values,
// and the static uniform setters that client code calls.
//
// Programs are kept by name in the CustomGLProgramCache. Each program has one
// shared GLProgramState (get-or-create), so the uniforms last set on it apply
// to every node drawn with that program. A node draws with a state by
// Sprite::setGLProgramState; the renderer receives the program's name (as a
// ProgramId) and the state's uniforms with each quad. Backends decide what
// they can show: the headless one records, the desktop one applies tint,
// grey, opacity and additive light and ignores the rest.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/Renderer.h"
#include "engine/base/Types.h"
#include "engine/render/Texture2D.h"

namespace engine {

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr bool operator==(const Vec3&) const = default;
};

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr bool operator==(const Vec4&) const = default;
};

class GLProgram {
public:
    // The engine's stock sprite program (position, texture coordinate, colour).
    static constexpr std::string_view kStandardName = "ShaderPositionTextureColor_noMVP";

    // The declarations the engine provides to every custom stage, put before
    // the stage's own source (after the version line) when it is compiled:
    // the vertex attributes (position, texture coordinate, colour), the
    // projection and model-view-projection matrices, the running time
    // (seconds in its second component) and the node's texture. Stages
    // declare their own varyings and uniforms and no version line.
    static constexpr std::string_view kVertexDeclarations =
        "attribute vec4 a_position;\n"
        "attribute vec2 a_texCoord;\n"
        "attribute vec4 a_color;\n"
        "#ifdef GL_ES\n"
        "uniform highp mat4 eng_PMatrix;\n"
        "uniform highp mat4 eng_MVPMatrix;\n"
        "uniform mediump vec4 eng_Time;\n"
        "#else\n"
        "uniform mat4 eng_PMatrix;\n"
        "uniform mat4 eng_MVPMatrix;\n"
        "uniform vec4 eng_Time;\n"
        "#endif\n"
        "uniform sampler2D eng_Texture0;\n";
    // The fragment stage's share: a default float precision on GL ES (a stage
    // may set its own after it), the running time and the node's texture.
    static constexpr std::string_view kFragmentDeclarations =
        "#ifdef GL_ES\n"
        "precision mediump float;\n"
        "uniform mediump vec4 eng_Time;\n"
        "#else\n"
        "uniform vec4 eng_Time;\n"
        "#endif\n"
        "uniform sampler2D eng_Texture0;\n";

    GLProgram(std::string name, std::string vertexSource, std::string fragmentSource);
    const std::string& getName() const { return _name; }
    const std::string& getVertexSource() const { return _vertex; }
    const std::string& getFragmentSource() const { return _fragment; }
    bool isStandard() const { return _name == kStandardName; }

private:
    std::string _name;
    std::string _vertex;
    std::string _fragment;
};

using GLProgramPtr = std::shared_ptr<GLProgram>;

class GLProgramState {
public:
    explicit GLProgramState(GLProgramPtr program);

    // The one shared state of a program (made on first request).
    static std::shared_ptr<GLProgramState> getOrCreateWithGLProgram(const GLProgramPtr& program);
    // The same by the program's name in the cache; nullptr (logged) when the cache has no such program.
    static std::shared_ptr<GLProgramState> getOrCreateWithGLProgramName(std::string_view name);
    // The state of the stock program: put back on a node to end any effect.
    static std::shared_ptr<GLProgramState> getDefault();

    const GLProgramPtr& getGLProgram() const { return _program; }
    const std::string& getProgramName() const { return _program->getName(); }

    void setUniformFloat(std::string_view name, float value);
    void setUniformInt(std::string_view name, int value);
    void setUniformVec2(std::string_view name, Vec2 value);
    void setUniformVec3(std::string_view name, Vec3 value);
    void setUniformVec4(std::string_view name, Vec4 value);
    // The state keeps the texture alive while it is bound.
    void setUniformTexture(std::string_view name, Texture2DPtr texture);

    // Every uniform set, in the order first set.
    const std::vector<ProgramUniform>& getUniforms() const { return _uniforms; }
    // nullptr when the uniform was never set.
    const ProgramUniform* getUniform(std::string_view name) const;
    std::size_t getUniformCount() const { return _uniforms.size(); }
    // Counts every setter call (the client sets some uniforms every frame).
    std::uint64_t getUpdateCount() const { return _updates; }

    // The renderer's id of this state's program (cached per renderer).
    ProgramId programIdFor(Renderer& renderer);

private:
    ProgramUniform& slot(std::string_view name, ProgramUniform::Kind kind);

    GLProgramPtr _program;
    std::vector<ProgramUniform> _uniforms;
    std::map<std::string, Texture2DPtr, std::less<>> _textures;
    std::uint64_t _updates = 0;
    const Renderer* _idRenderer = nullptr;
    std::weak_ptr<const void> _idRendererAlive;
    ProgramId _id = kStandardProgram;
};

using GLProgramStatePtr = std::shared_ptr<GLProgramState>;

class CustomGLProgramCache {
public:
    static CustomGLProgramCache& getInstance();
    static void resetInstance();

    // Checks and keeps a program under the name. False (logged) when a stage
    // is empty or has no main function; a name already kept is replaced (its
    // shared state starts afresh).
    bool addGLProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
    // nullptr when no program has that name. The stock program is always there.
    GLProgramPtr getGLProgram(std::string_view name) const;
    bool hasGLProgram(std::string_view name) const { return getGLProgram(name) != nullptr; }
    // The names in the order they were first added (the stock program excluded).
    const std::vector<std::string>& getProgramNames() const { return _order; }

    // The shared state of a kept program (see GLProgramState::getOrCreateWithGLProgram).
    GLProgramStatePtr stateFor(const GLProgramPtr& program);

    // A number of its own for every cache made (1, 2, ...): code that fills
    // the cache once tells by it whether the cache it filled is still there.
    std::uint64_t getSerial() const { return _serial; }

private:
    CustomGLProgramCache();

    std::uint64_t _serial;
    GLProgramPtr _standard;
    std::map<std::string, GLProgramPtr, std::less<>> _programs;
    std::vector<std::string> _order;
    std::map<const GLProgram*, GLProgramStatePtr> _states;
};

// The static uniform setters of client code. A null state is logged and ignored.
class ShaderHelper {
public:
    ShaderHelper() = delete;
    static void setUniformFloatByName(const GLProgramStatePtr& state, std::string_view name, float value);
    static void setUniformIntByName(const GLProgramStatePtr& state, std::string_view name, int value);
    static void setUniformVec2ByName(const GLProgramStatePtr& state, std::string_view name, Vec2 value);
    static void setUniformVec3ByName(const GLProgramStatePtr& state, std::string_view name, Vec3 value);
    static void setUniformVec4ByName(const GLProgramStatePtr& state, std::string_view name, Vec4 value);
    static void setUniformTextureByName(const GLProgramStatePtr& state, std::string_view name,
                                        const Texture2DPtr& texture);
};

}  // namespace engine
