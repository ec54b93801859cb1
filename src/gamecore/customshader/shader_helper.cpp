/*
 * Turns a program name and loosely typed arguments into a drawing state ready for a sprite. A
 * builder passes its name and a function that sets its uniforms to build, which fills the program
 * cache if needed, finds the program, fetches its shared state and runs the function on it. Vector
 * arguments pass through the checkVec functions on the way, and optional numbers through value_or.
 * The serial kept in registeredCache ties the catalogue to one cache, so a new cache is filled
 * again by the next builder call.
 */
#include "gamecore/customshader/shader_helper.h"

#include <array>
#include <string>

#include "common/Log.h"
#include "engine/render/ResourceFiles.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "gamecore/customshader/shader_sources.h"

namespace {

using engine::GLProgramStatePtr;
using engine::ShaderHelper;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

// Each row pairs the name used for lookup with the address of a record, so the texts are read only
// when init runs. The two spellings may differ, as in cs_AdjustHSV with shader_AdjustHVS, and
// cs_shadow and cs_sahdow are separate programs. The size is written out: a removed row without a
// smaller size would leave an entry with a null source, which init dereferences. cs_uvTranslate
// and cs_sahdow have no builder of their own and are reached through stateOf.
constexpr std::array<shader_helper::Program, 35> kCatalogue{{
    {"cs_highlightPow", &shader_highlightPow},
    {"cs_highlightAdd", &shader_highlightAdd},
    {"cs_highlightMult", &shader_highlightMult},
    {"cs_inverse", &shader_inverse},
    {"cs_normal", &shader_normal},
    {"cs_bloom", &shader_bloom},
    {"cs_blur", &shader_blur},
    {"cs_edgeDetection", &shader_edgeDetection},
    {"cs_outLine", &shader_outLine},
    {"cs_AdjustHSV", &shader_AdjustHVS},
    {"cs_Rock", &shader_rock},
    {"cs_Sepia", &shader_Sepia},
    {"cs_Sharpen", &shader_Sharpen},
    {"cs_Dilation", &shader_Dilation},
    {"cs_Erosion", &shader_Erosion},
    {"cs_growX", &shader_growX},
    {"cs_growY", &shader_growY},
    {"cs_uvTranslate", &shader_uvTranslate},
    {"cs_gray", &shader_gray},
    {"cs_waterSimple", &shader_waterSimple},
    {"cs_waterWaving", &shader_waterWaving},
    {"cs_waterNM", &shader_waterNM},
    {"cs_shadow", &shader_shadow},
    {"cs_waterScreenSpace", &shader_screenSpaceWater},
    {"cs_fire", &shader_fire},
    {"cs_fireOutline", &shader_fireOutline},
    {"cs_alpha", &shader_alpha},
    {"cs_purple", &shader_purple},
    {"cs_sahdow", &shader_sahdow},
    {"cs_line_45", &shader_line_45},
    {"cs_line_90", &shader_line_90},
    {"cs_translucent", &shader_translucent},
    {"cs_changeColor", &shader_changeColor},
    {"cs_circular", &shader_circular},
    {"cs_motionblur", &shader_motionblur},
}};

// The serial of the program cache that init filled; 0 before the first run.
std::uint64_t& registeredCache() {
    // Returned by reference, so init both compares and updates the same variable. It lives until
    // the program ends and can therefore outlast the cache whose serial it holds.
    static std::uint64_t serial = 0;
    return serial;
}

// The named numeric fields of a vector argument; false when the value is no
// map or lacks one of them or one is no number.
template <std::size_t N>
bool readFields(const Value& value, const std::array<const char*, N>& names, std::array<float, N>& out) {
    // A map with more fields than asked for is accepted and the others are ignored: {x=1, y=2,
    // z=3} read for x and y gives (1, 2).
    if (!value.isMap()) return false;
    for (std::size_t i = 0; i < N; ++i) {
        const Value* field = value.find(names[i]);
        if (field == nullptr || !field->isNumber()) return false;
        // Fields are written as they are found, so after a failure out may be half filled: {x=1}
        // read for x and y stores 1 and then returns false. The caller must drop out in that case.
        out[i] = static_cast<float>(field->asDouble());
    }
    return true;
}

// Gives the numbers, or nullopt when the caller should use its fallback. Nil counts as "not given"
// and stays silent; a value of the wrong shape is logged first. N is stated at the call, because
// it cannot be deduced from a braced list of names.
template <std::size_t N>
std::optional<std::array<float, N>> checkFields(const Value& value, const std::array<const char*, N>& names) {
    if (value.isNil()) return std::nullopt;
    std::array<float, N> out{};
    if (readFields(value, names, out)) return out;
    Log::logError("Shader input argument Error!", value.toString());
    return std::nullopt;
}

// Runs `setUniforms` on the shared state of the program, after making sure the
// catalogue is registered; Default() (untouched) when the program is missing.
template <typename F>
GLProgramStatePtr build(std::string_view programName, F&& setUniforms) {
    // Must come before the lookup, since on the first call, or after the cache was replaced, the
    // catalogue's programs are not registered yet.
    shader_helper::init();
    auto program = engine::CustomGLProgramCache::getInstance().getGLProgram(programName);
    if (!program) {
        Log::logError("shader_helper: no program", std::string(programName));
        // Returning before setUniforms runs keeps the effect's values off the stock state, which
        // is not this program's own.
        return shader_helper::Default();
    }
    // The state belongs to the program, not to the call: Blur with radius 3 after Blur with radius
    // 8 changes both users to 3.
    auto state = engine::GLProgramState::getOrCreateWithGLProgram(program);
    // Runs before build returns, which is why the builders' lambdas may capture their arguments by
    // reference. A version that stored the function for later would leave those references
    // dangling.
    setUniforms(state);
    return state;
}

// For programs without uniforms to set here. Values that someone put on the shared state earlier
// stay as they are.
GLProgramStatePtr buildPlain(std::string_view programName) {
    return build(programName, [](const GLProgramStatePtr&) {});
}

// The result may be null, as the test in waterNM allows for.
engine::Texture2DPtr imageTexture(std::string_view imageFile) {
    return engine::TextureCache::getInstance().addImage(imageFile);
}

}  // namespace

// The span looks into the constant table, so it stays valid for the whole run and nothing is
// copied.
std::span<const shader_helper::Program> shader_helper::catalogue() {
    return kCatalogue;
}

// Compares serials rather than keeping a "done" flag, so that a replaced cache gets the catalogue
// again. Programs added by hand through addGLProgram are not part of that refill. A cache with
// serial 0 would be taken as filled already, because 0 is the starting value.
void shader_helper::init() {
    const std::uint64_t serial = engine::CustomGLProgramCache::getInstance().getSerial();
    if (registeredCache() == serial) return;
    // Noted before the loop, so a program that fails is logged once and not tried again at every
    // build while this cache lives.
    registeredCache() = serial;
    for (const auto& program : kCatalogue) {
        addGLProgram(program.name, program.source->vert, program.source->frag);
    }
}

// Goes straight to the cache without running init, which itself calls this for each row. The
// result tells whether the cache accepted the program; init ignores it and goes on with the next
// row.
bool shader_helper::addGLProgram(std::string_view name, std::string_view vertexSource,
                                 std::string_view fragmentSource) {
    if (engine::CustomGLProgramCache::getInstance().addGLProgram(name, vertexSource, fragmentSource)) return true;
    Log::logError("Add Shader Failed:", std::string(name));
    return false;
}

// The fallback replaces the vector as a whole: {x=7} gives the full fallback, not 7 with the
// fallback's y.
Vec2 shader_helper::checkVec2(const Value& value, Vec2 fallback) {
    auto f = checkFields<2>(value, {"x", "y"});
    return f ? Vec2{(*f)[0], (*f)[1]} : fallback;
}

// A two-field map is not enough here: {x=1, y=0} lacks z, so it is logged and the fallback is
// returned.
Vec3 shader_helper::checkVec3(const Value& value, Vec3 fallback) {
    auto f = checkFields<3>(value, {"x", "y", "z"});
    return f ? Vec3{(*f)[0], (*f)[1], (*f)[2]} : fallback;
}

// Colours passed as {x, y, z} without w also end in the fallback, so a caller has to give the
// fourth part even when it is 0.
Vec4 shader_helper::checkVec4(const Value& value, Vec4 fallback) {
    auto f = checkFields<4>(value, {"x", "y", "z", "w"});
    return f ? Vec4{(*f)[0], (*f)[1], (*f)[2], (*f)[3]} : fallback;
}

// The counterpart of checkVec2: the field names must stay the same in both, or each vector made
// here would be rejected as a wrong shape.
Value shader_helper::vec(float x, float y) {
    return Value::map({{"x", x}, {"y", y}});
}

Value shader_helper::vec(float x, float y, float z) {
    return Value::map({{"x", x}, {"y", y}, {"z", z}});
}

// The four-part form is the one checkVec4 accepts; the shorter forms lack w and would give its
// fallback.
Value shader_helper::vec(float x, float y, float z, float w) {
    return Value::map({{"x", x}, {"y", y}, {"z", z}, {"w", w}});
}

GLProgramStatePtr shader_helper::Default() {
    return engine::GLProgramState::getDefault();
}

// Leaves the uniforms alone, so the caller gets what the latest build left: after Blur with radius
// 8, stateOf("cs_blur") still has 8.
GLProgramStatePtr shader_helper::stateOf(std::string_view programName) {
    return buildPlain(programName);
}

// The default's fourth part is 1, while the add and mult variants use 0; the three defaults are
// not interchangeable.
GLProgramStatePtr shader_helper::HighLightPow(const Value& intensity) {
    return build("cs_highlightPow", [&](const GLProgramStatePtr& s) {
        ShaderHelper::setUniformVec4ByName(s, "u_intensity", checkVec4(intensity, {0.5f, 0.5f, 0.5f, 1.0f}));
    });
}

GLProgramStatePtr shader_helper::HighLightAdd(const Value& baseColor) {
    return build(kHighLightAdd, [&](const GLProgramStatePtr& s) {
        ShaderHelper::setUniformVec4ByName(s, "u_baseColor", checkVec4(baseColor, {0.5f, 0.5f, 0.5f, 0.0f}));
    });
}

// Takes plain numbers, so there is no shape check and no default. It writes the same uniform of
// the same shared state as the Value form, and the later call of either wins.
GLProgramStatePtr shader_helper::HighLightAdd(float r, float g, float b, float a) {
    return build(kHighLightAdd, [&](const GLProgramStatePtr& s) {
        ShaderHelper::setUniformVec4ByName(s, "u_baseColor", {r, g, b, a});
    });
}

GLProgramStatePtr shader_helper::HighLightMult(const Value& multColor) {
    return build("cs_highlightMult", [&](const GLProgramStatePtr& s) {
        ShaderHelper::setUniformVec4ByName(s, "u_multColor", checkVec4(multColor, {0.5f, 0.5f, 0.5f, 0.0f}));
    });
}

GLProgramStatePtr shader_helper::Inverse() {
    return buildPlain("cs_inverse");
}

// Each argument falls back on its own: a malformed lightPos is logged and replaced while a good
// contentSize is still used. The texture is passed on as given.
GLProgramStatePtr shader_helper::Normal(const engine::Texture2DPtr& normalMap, const Value& lightPos,
                                        const Value& contentSize, const Value& diffuse) {
    return build("cs_normal", [&](const GLProgramStatePtr& s) {
        ShaderHelper::setUniformTextureByName(s, "u_normalMap", normalMap);
        ShaderHelper::setUniformVec4ByName(s, "u_lightPosInLocalSpace", checkVec4(lightPos, {0.5f, 0.5f, 0.5f, 0.0f}));
        ShaderHelper::setUniformVec2ByName(s, "u_contentSize", checkVec2(contentSize, {0.5f, 0.5f}));
        ShaderHelper::setUniformVec3ByName(s, "u_diffuseL", checkVec3(diffuse, {1.0f, 1.0f, 1.0f}));
    });
}

// Without a contentSize the program works with 200 by 200, whatever the sprite's real size. An
// intensity of 0 is kept, since value_or replaces only an absent one.
GLProgramStatePtr shader_helper::Bloom(const Value& contentSize, std::optional<float> intensity) {
    return build("cs_bloom", [&](const GLProgramStatePtr& s) {
        ShaderHelper::setUniformVec2ByName(s, "u_contentSize", checkVec2(contentSize, {200.0f, 200.0f}));
        ShaderHelper::setUniformFloatByName(s, "intensity", intensity.value_or(0.15f));
    });
}

// The sample number is a float uniform although it counts samples, unlike the int radius of
// Dilation, so it must be set with the float setter.
GLProgramStatePtr shader_helper::Blur(const Value& contentSize, std::optional<float> blurRadius,
                                      std::optional<float> sampleNum) {
    return build("cs_blur", [&](const GLProgramStatePtr& s) {
        ShaderHelper::setUniformVec2ByName(s, "u_contentSize", checkVec2(contentSize, {200.0f, 200.0f}));
        ShaderHelper::setUniformFloatByName(s, "u_blurRadius", blurRadius.value_or(3.0f));
        ShaderHelper::setUniformFloatByName(s, "u_sampleNum", sampleNum.value_or(3.0f));
    });
}

GLProgramStatePtr shader_helper::EdgeDetection(const Value& contentSize) {
    return build("cs_edgeDetection", [&](const GLProgramStatePtr& s) {
        ShaderHelper::setUniformVec2ByName(s, "u_contentSize", checkVec2(contentSize, {200.0f, 200.0f}));
    });
}

// The radius here is a float with a small default of 0.01, not the int u_Radiu that
// setSizeAndRadius writes.
GLProgramStatePtr shader_helper::OutLine(const Value& outlineColor, std::optional<float> threshold,
                                         std::optional<float> radius) {
    return build("cs_outLine", [&](const GLProgramStatePtr& s) {
        ShaderHelper::setUniformVec3ByName(s, "u_outlineColor", checkVec3(outlineColor, {1.0f, 0.0f, 0.0f}));
        ShaderHelper::setUniformFloatByName(s, "u_threshold", threshold.value_or(5.0f));
        ShaderHelper::setUniformFloatByName(s, "u_radius", radius.value_or(0.01f));
    });
}

namespace {
// The uniform names of one hue, saturation and value shift.
struct HsvNames {
    // These strings must match the uniform names in the shader texts letter for letter, odd
    // spelling included; correcting one only here would stop the value from reaching the shader.
    const char* hue;
    const char* saturation;
    const char* value;
};
constexpr HsvNames kTargetShift{"u_HugeOffset", "u_SaturationPer", "u_ValuePer"};
constexpr HsvNames kStartShift{"u_sHugeOffset", "u_sSaturationPer", "u_sValuePer"};

// Writes all three values at each call, with 0 for absent ones, so no shift from an earlier build
// survives: a hue of 90 followed by a call with only a saturation puts the hue back to 0.
void setHsvShift(const GLProgramStatePtr& s, const HsvNames& names, std::optional<float> hue,
                 std::optional<float> saturation, std::optional<float> value) {
    ShaderHelper::setUniformFloatByName(s, names.hue, hue.value_or(0.0f));
    ShaderHelper::setUniformFloatByName(s, names.saturation, saturation.value_or(0.0f));
    ShaderHelper::setUniformFloatByName(s, names.value, value.value_or(0.0f));
}
}  // namespace

GLProgramStatePtr shader_helper::AdjustHSV(std::optional<float> hueOffset, std::optional<float> saturation,
                                           std::optional<float> value) {
    return build(kAdjustHSV,
                 [&](const GLProgramStatePtr& s) { setHsvShift(s, kTargetShift, hueOffset, saturation, value); });
}

GLProgramStatePtr shader_helper::Rock(std::optional<float> rockFactor) {
    return build("cs_Rock", [&](const GLProgramStatePtr& s) {
        ShaderHelper::setUniformFloatByName(s, "rockFactor", rockFactor.value_or(10.0f));
    });
}

GLProgramStatePtr shader_helper::Sepia() {
    return buildPlain("cs_Sepia");
}

GLProgramStatePtr shader_helper::Sharpen(const Value& contentSize) {
    return build("cs_Sharpen", [&](const GLProgramStatePtr& s) {
        ShaderHelper::setUniformVec2ByName(s, "u_contentSize", checkVec2(contentSize, {100.0f, 100.0f}));
    });
}

namespace {
// Shared by Dilation, Erosion, GrowX and GrowY, so a changed default affects all four. The radius
// is not clamped: 0 or a negative number goes to the shader as given.
void setSizeAndRadius(const GLProgramStatePtr& s, const Value& contentSize, std::optional<int> radius) {
    ShaderHelper::setUniformVec2ByName(s, "u_contentSize", shader_helper::checkVec2(contentSize, {100.0f, 100.0f}));
    ShaderHelper::setUniformIntByName(s, "u_Radiu", radius.value_or(3));
}
}  // namespace

GLProgramStatePtr shader_helper::Dilation(const Value& contentSize, std::optional<int> radius) {
    return build("cs_Dilation", [&](const GLProgramStatePtr& s) { setSizeAndRadius(s, contentSize, radius); });
}

GLProgramStatePtr shader_helper::Erosion(const Value& contentSize, std::optional<int> radius) {
    return build("cs_Erosion", [&](const GLProgramStatePtr& s) { setSizeAndRadius(s, contentSize, radius); });
}

GLProgramStatePtr shader_helper::GrowX(const Value& contentSize, std::optional<int> radius,
                                       std::optional<float> intensity) {
    return build("cs_growX", [&](const GLProgramStatePtr& s) {
        setSizeAndRadius(s, contentSize, radius);
        ShaderHelper::setUniformFloatByName(s, "u_Indencity", intensity.value_or(0.7f));
    });
}

GLProgramStatePtr shader_helper::GrowY(std::string_view imageFile, const Value& contentSize, std::optional<int> radius,
                                       std::optional<float> intensity) {
    // The image is loaded inside the function given to build, so nothing is loaded when the
    // program is missing.
    return build("cs_growY", [&](const GLProgramStatePtr& s) {
        ShaderHelper::setUniformTextureByName(s, "u_orgTexture", imageTexture(imageFile));
        setSizeAndRadius(s, contentSize, radius);
        ShaderHelper::setUniformFloatByName(s, "u_Indencity", intensity.value_or(0.7f));
    });
}

GLProgramStatePtr shader_helper::gray() {
    return buildPlain(kGray);
}

GLProgramStatePtr shader_helper::waterSimple() {
    return buildPlain("cs_waterSimple");
}

GLProgramStatePtr shader_helper::waterWaving() {
    return buildPlain("cs_waterWaving");
}

GLProgramStatePtr shader_helper::waterNM(std::string_view imageFile) {
    return build("cs_waterNM", [&](const GLProgramStatePtr& s) {
        auto texture = imageTexture(imageFile);
        // The filter and wrap settings are made on the texture the cache returned, not on a
        // private copy, so others who draw with that texture object get them too. Without an image
        // the settings are skipped and the null texture is still handed to the uniform.
        if (texture) {
            texture->setLinearFilter(true);
            texture->setRepeat(true);
        }
        ShaderHelper::setUniformTextureByName(s, "u_normalMap", texture);
    });
}

// As nothing is set here, a caller that skips one of its uniforms draws with the value the
// previous user left on the shared state.
GLProgramStatePtr shader_helper::shadow() {
    return buildPlain("cs_shadow");
}

GLProgramStatePtr shader_helper::waterSpaceNM(std::string_view imageFile) {
    return build("cs_waterScreenSpace", [&](const GLProgramStatePtr& s) {
        ShaderHelper::setUniformTextureByName(s, "u_normalMap", imageTexture(imageFile));
    });
}

GLProgramStatePtr shader_helper::Fire(const engine::Texture2DPtr& normalMap, const engine::Texture2DPtr& fireTex) {
    return build("cs_fire", [&](const GLProgramStatePtr& s) {
        ShaderHelper::setUniformTextureByName(s, "u_normalMap", normalMap);
        ShaderHelper::setUniformTextureByName(s, "u_fireTex", fireTex);
    });
}

GLProgramStatePtr shader_helper::FireOutline(const engine::Texture2DPtr& fireTex) {
    return build("cs_fireOutline",
                 [&](const GLProgramStatePtr& s) { ShaderHelper::setUniformTextureByName(s, "u_fireTex", fireTex); });
}

GLProgramStatePtr shader_helper::Alpha() {
    return buildPlain("cs_alpha");
}

GLProgramStatePtr shader_helper::Purple() {
    return buildPlain("cs_purple");
}

namespace {
// The three numbers have no defaults and are not limited to a range; only the colour may be left
// out, and then it is blue.
void setBand(const GLProgramStatePtr& s, float factor, float width, float moveSpeed, const Value& color) {
    ShaderHelper::setUniformFloatByName(s, "factor", factor);
    ShaderHelper::setUniformFloatByName(s, "width", width);
    ShaderHelper::setUniformFloatByName(s, "moveSpeed", moveSpeed);
    ShaderHelper::setUniformVec3ByName(s, "color", shader_helper::checkVec3(color, {0.0f, 0.0f, 1.0f}));
}
}  // namespace

// Line45 and Line90 use the same uniform names but different programs, so setting one does not
// disturb the other.
GLProgramStatePtr shader_helper::Line45(float factor, float width, float moveSpeed, const Value& color) {
    return build("cs_line_45", [&](const GLProgramStatePtr& s) { setBand(s, factor, width, moveSpeed, color); });
}

GLProgramStatePtr shader_helper::Line90(float factor, float width, float moveSpeed, const Value& color) {
    return build("cs_line_90", [&](const GLProgramStatePtr& s) { setBand(s, factor, width, moveSpeed, color); });
}

GLProgramStatePtr shader_helper::translucent() {
    return buildPlain("cs_translucent");
}

GLProgramStatePtr shader_helper::changeColor(std::optional<float> hueOffset, std::optional<float> saturation,
                                             std::optional<float> value, std::optional<float> startHueOffset,
                                             std::optional<float> startSaturation, std::optional<float> startValue) {
    return build("cs_changeColor", [&](const GLProgramStatePtr& s) {
        setHsvShift(s, kTargetShift, hueOffset, saturation, value);
        // The start shift goes to its own three uniforms; with no start arguments they are all 0.
        setHsvShift(s, kStartShift, startHueOffset, startSaturation, startValue);
        const auto& director = engine::Director::instance();
        // Elapsed time is a product, not a clock: 600 frames at an interval of 1/60 give 10
        // seconds. If the interval changed to 1/30, the same 600 frames would at once count as 20.
        // The product is made in double and narrowed to float only for the uniform. Each build
        // writes a new time to the shared state, for all nodes that use it.
        const double now = static_cast<double>(director.getTotalFrames()) * director.getAnimationInterval();
        ShaderHelper::setUniformFloatByName(s, "u_curTime", static_cast<float>(now));
    });
}

GLProgramStatePtr shader_helper::circular() {
    return buildPlain("cs_circular");
}

// Count and weight are not checked against each other: 16 with 1/16 multiplies to 1, while 8 with
// 1/16 gives 0.5. A caller that changes one should look at the other.
GLProgramStatePtr shader_helper::motionblur(Vec2 step, int count, float weight) {
    return build(kMotionBlur, [&](const GLProgramStatePtr& s) {
        ShaderHelper::setUniformVec2ByName(s, "v_ins", step);
        ShaderHelper::setUniformIntByName(s, "i_num", count);
        ShaderHelper::setUniformFloatByName(s, "f_weight", weight);
    });
}

GLProgramStatePtr shader_helper::createWithFile(std::string_view fileName) {
    // Checked before the name is joined to the folder, so a name with a path in it never reaches
    // readText.
    if (!engine::ResourceFiles::isPlainName(fileName)) {
        Log::logError("shader_helper.createWithFile: not a plain file name:", std::string(fileName));
        return Default();
    }
    // build would run init too, but only after the file's program was added. Calling it here keeps
    // the order the same at each call: catalogue first, file second.
    init();
    const auto fragment = engine::ResourceFiles::readText("test/shader/" + std::string(fileName));
    // Registers directly with the cache, so a refusal does not log "Add Shader Failed:". A file
    // that cannot be read gives an empty fragment text. The outcome shows in build, which looks
    // the name up and returns Default() when nothing is found.
    engine::CustomGLProgramCache::getInstance().addGLProgram(fileName, shader_shadow.vert,
                                                             fragment.value_or(std::string()));
    return build(fileName, [](const GLProgramStatePtr& s) {
        ShaderHelper::setUniformVec2ByName(s, "resolution", {166.0f, 166.0f});
        ShaderHelper::setUniformFloatByName(s, "blurRadius", 1.0f);
        ShaderHelper::setUniformFloatByName(s, "sampleNum", 7.0f);
    });
}
