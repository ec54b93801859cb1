// The client's custom drawing programs and the builders that hand them out.
//
// `init` registers the catalogue's 35 programs once with the engine's program
// cache, in catalogue order, each from its record of shader_sources.h. Each
// builder returns the one shared state of its program with the builder's
// uniforms set on it: every node drawn with a program shows the values of
// the latest build, and a build after the first allocates nothing. A caller
// puts the state on a sprite and puts `Default()` back to end the effect.
//
// Vector arguments come as Values: nil (absent) takes the builder's default,
// a map with the fields x, y (z, w) is used, any other shape is logged
// ("Shader input argument Error!") and replaced by the default. Number
// arguments take the default only when absent: a 0 is a value.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "common/utils/Value.h"
#include "engine/render/GLProgram.h"

struct ShaderSource;

class shader_helper {
public:
    shader_helper() = delete;

    static constexpr const char* kHighLightAdd = "cs_highlightAdd";
    static constexpr const char* kMotionBlur = "cs_motionblur";
    static constexpr const char* kAdjustHSV = "cs_AdjustHSV";
    static constexpr const char* kGray = "cs_gray";

    // One program of the catalogue: its name in the cache and its stages.
    struct Program {
        std::string_view name;
        const ShaderSource* source;
    };
    // The 35 programs in the order of registration.
    static std::span<const Program> catalogue();

    // Registers the catalogue with the program cache; later calls do nothing
    // (while the cache it filled lives). A program that fails is logged and
    // the next one goes on. The builders run it before their first build.
    static void init();
    // Registers one program; logs "Add Shader Failed:" and the name when the
    // cache refuses it.
    static bool addGLProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);

    static engine::Vec2 checkVec2(const Value& value, engine::Vec2 fallback);
    static engine::Vec3 checkVec3(const Value& value, engine::Vec3 fallback);
    static engine::Vec4 checkVec4(const Value& value, engine::Vec4 fallback);

    // A vector argument from its parts: {x=, y=} ({x=, y=, z=}, {x=, y=, z=, w=}).
    static Value vec(float x, float y);
    static Value vec(float x, float y, float z);
    static Value vec(float x, float y, float z, float w);

    // The state of the engine's stock sprite program.
    static engine::GLProgramStatePtr Default();

    // ---- the builders, in catalogue order --------------------------------
    // u_intensity vec4 (0.5, 0.5, 0.5, 1.0)
    static engine::GLProgramStatePtr HighLightPow(const Value& intensity = {});
    // u_baseColor vec4 (0.5, 0.5, 0.5, 0): the hurt flash and the light fades.
    static engine::GLProgramStatePtr HighLightAdd(const Value& baseColor = {});
    static engine::GLProgramStatePtr HighLightAdd(float r, float g, float b, float a);
    // u_multColor vec4 (0.5, 0.5, 0.5, 0.0)
    static engine::GLProgramStatePtr HighLightMult(const Value& multColor = {});
    static engine::GLProgramStatePtr Inverse();
    // u_normalMap; u_lightPosInLocalSpace vec4 (0.5, 0.5, 0.5, 0.0);
    // u_contentSize vec2 (0.5, 0.5); u_diffuseL vec3 (1, 1, 1)
    static engine::GLProgramStatePtr Normal(const engine::Texture2DPtr& normalMap, const Value& lightPos = {},
                                            const Value& contentSize = {}, const Value& diffuse = {});
    // u_contentSize vec2 (200, 200); intensity float 0.15
    static engine::GLProgramStatePtr Bloom(const Value& contentSize = {}, std::optional<float> intensity = {});
    // u_contentSize vec2 (200, 200); u_blurRadius float 3; u_sampleNum float 3
    static engine::GLProgramStatePtr Blur(const Value& contentSize = {}, std::optional<float> blurRadius = {},
                                          std::optional<float> sampleNum = {});
    // u_contentSize vec2 (200, 200)
    static engine::GLProgramStatePtr EdgeDetection(const Value& contentSize = {});
    // u_outlineColor vec3 (1, 0, 0); u_threshold float 5.0; u_radius float 0.01
    static engine::GLProgramStatePtr OutLine(const Value& outlineColor = {}, std::optional<float> threshold = {},
                                             std::optional<float> radius = {});
    // u_HugeOffset (degrees), u_SaturationPer, u_ValuePer floats, each 0.
    static engine::GLProgramStatePtr AdjustHSV(std::optional<float> hueOffset = {},
                                               std::optional<float> saturation = {}, std::optional<float> value = {});
    // rockFactor float 10
    static engine::GLProgramStatePtr Rock(std::optional<float> rockFactor = {});
    static engine::GLProgramStatePtr Sepia();
    // u_contentSize vec2 (100, 100)
    static engine::GLProgramStatePtr Sharpen(const Value& contentSize = {});
    // u_contentSize vec2 (100, 100); u_Radiu int 3
    static engine::GLProgramStatePtr Dilation(const Value& contentSize = {}, std::optional<int> radius = {});
    static engine::GLProgramStatePtr Erosion(const Value& contentSize = {}, std::optional<int> radius = {});
    // u_contentSize vec2 (100, 100); u_Radiu int 3; u_Indencity float 0.7
    static engine::GLProgramStatePtr GrowX(const Value& contentSize = {}, std::optional<int> radius = {},
                                           std::optional<float> intensity = {});
    // u_orgTexture (the image, through the texture cache) and as GrowX.
    static engine::GLProgramStatePtr GrowY(std::string_view imageFile, const Value& contentSize = {},
                                           std::optional<int> radius = {}, std::optional<float> intensity = {});
    // Grey (locked or unavailable icons).
    static engine::GLProgramStatePtr gray();
    static engine::GLProgramStatePtr waterSimple();
    static engine::GLProgramStatePtr waterWaving();
    // u_normalMap: the image, set to linear filtering and repeat wrapping.
    static engine::GLProgramStatePtr waterNM(std::string_view imageFile);
    // Sets nothing: the caller sets center, u_innerRadius, u_radius, u_time,
    // u_timeCircle, u_alphaParm and u_color.
    static engine::GLProgramStatePtr shadow();
    // u_normalMap: the image, its texture parameters unchanged.
    static engine::GLProgramStatePtr waterSpaceNM(std::string_view imageFile);
    // u_normalMap, u_fireTex
    static engine::GLProgramStatePtr Fire(const engine::Texture2DPtr& normalMap, const engine::Texture2DPtr& fireTex);
    // u_fireTex
    static engine::GLProgramStatePtr FireOutline(const engine::Texture2DPtr& fireTex);
    static engine::GLProgramStatePtr Alpha();
    static engine::GLProgramStatePtr Purple();
    // factor (brightness, below 1), width (band width, below 1), moveSpeed
    // floats as given; color vec3 (0, 0, 1).
    static engine::GLProgramStatePtr Line45(float factor, float width, float moveSpeed, const Value& color = {});
    static engine::GLProgramStatePtr Line90(float factor, float width, float moveSpeed, const Value& color = {});
    static engine::GLProgramStatePtr translucent();
    // The target shifts and the start shifts (each 0), and u_curTime: the
    // engine time now (frames run times the frame interval).
    static engine::GLProgramStatePtr changeColor(std::optional<float> hueOffset = {},
                                                 std::optional<float> saturation = {}, std::optional<float> value = {},
                                                 std::optional<float> startHueOffset = {},
                                                 std::optional<float> startSaturation = {},
                                                 std::optional<float> startValue = {});
    // The sprite cut to a circle (round icons).
    static engine::GLProgramStatePtr circular();
    // v_ins vec2 (the step in texture coordinates), i_num int, f_weight
    // float, as given. A body model's leap blur: ((2 / speed, 0), 16, 1/16).
    static engine::GLProgramStatePtr motionblur(engine::Vec2 step, int count, float weight);
    static engine::GLProgramStatePtr motionblur(float dx, float dy, int count, float weight) {
        return motionblur(engine::Vec2{dx, dy}, count, weight);
    }

    // Development builder: the fragment stage of "test/shader/<fileName>"
    // with the vertex stage of cs_shadow, registered under the file name,
    // with resolution (166, 166), blurRadius 1.0 and sampleNum 7.0. The name
    // must be a plain file name (no folders). Default() when it cannot be
    // registered.
    static engine::GLProgramStatePtr createWithFile(std::string_view fileName);

    // The shared state of a program of the cache (after init). A program
    // that is not there is logged and gives Default(), with no uniform set.
    static engine::GLProgramStatePtr stateOf(std::string_view programName);
};
