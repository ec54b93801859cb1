/*
 * Checks that the shader helper registers its catalogue of programs once and that its builders
 * return program states carrying the right uniforms. A builder finds its program by name, writes
 * its arguments or defaults into the one state shared by that program's users, and returns that
 * state. A later build therefore changes what an earlier pointer shows, so the tests read the
 * uniforms straight after the build they check. Malformed vectors, unknown names and unusable
 * files do not stop a call: they are logged and replaced by defaults or the stock program, which
 * is why many tests look at both the log and the state.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/GLProgram.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "gamecore/customshader/shader_helper.h"
#include "gamecore/customshader/shader_sources.h"
#include "tests/common/LogLines.h"
#include "tests/render/RenderTest.h"

namespace {

using engine::GLProgramStatePtr;
using engine::ProgramUniform;
using Kind = engine::ProgramUniform::Kind;

class ShaderHelperTest : public rendertest::RenderTest {
protected:
    static engine::CustomGLProgramCache& cache() { return engine::CustomGLProgramCache::getInstance(); }

    // The uniform's kind and its four value slots; fails the test when unset.
    static void expectUniform(const GLProgramStatePtr& state, std::string_view name, Kind kind,
                              std::array<float, 4> value) {
        // A fatal assertion here leaves only this helper; the calling test is marked as failed but
        // goes on with its next line.
        ASSERT_TRUE(state);
        const ProgramUniform* u = state->getUniform(name);
        ASSERT_NE(u, nullptr) << state->getProgramName() << " has no " << name;
        EXPECT_EQ(u->kind, kind) << name;
        // All four slots are compared whatever the kind, so the unused ones must be 0. Whole
        // numbers are held in the same float slots: an Int of 3 is expected as {3, 0, 0, 0}.
        for (std::size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(u->value[i], value[i]) << name << "[" << i << "]";
    }
};

TEST_F(ShaderHelperTest, InitRegistersTheCatalogueOnceInOrder) {
    // The 35 names in the order of registration. The comparison is exact in spelling and order,
    // and cs_shadow and cs_sahdow are two separate entries.
    const std::vector<std::string> expected{
        "cs_highlightPow", "cs_highlightAdd", "cs_highlightMult", "cs_inverse",
        "cs_normal",       "cs_bloom",        "cs_blur",          "cs_edgeDetection",
        "cs_outLine",      "cs_AdjustHSV",    "cs_Rock",          "cs_Sepia",
        "cs_Sharpen",      "cs_Dilation",     "cs_Erosion",       "cs_growX",
        "cs_growY",        "cs_uvTranslate",  "cs_gray",          "cs_waterSimple",
        "cs_waterWaving",  "cs_waterNM",      "cs_shadow",        "cs_waterScreenSpace",
        "cs_fire",         "cs_fireOutline",  "cs_alpha",         "cs_purple",
        "cs_sahdow",       "cs_line_45",      "cs_line_90",       "cs_translucent",
        "cs_changeColor",  "cs_circular",     "cs_motionblur",
    };
    testlog::LogLines log;
    shader_helper::init();
    EXPECT_EQ(cache().getProgramNames(), expected);
    EXPECT_FALSE(log.contains("Add Shader Failed:"));

    // The stages are the records' texts; three programs use their own vertex stage.
    EXPECT_EQ(cache().getGLProgram("cs_shadow")->getVertexSource(), shader_shadow.vert);
    EXPECT_EQ(cache().getGLProgram("cs_shadow")->getFragmentSource(), shader_shadow.frag);
    EXPECT_EQ(shader_screenSpaceWater.vert.find("v_screenCoord") != std::string_view::npos, true);
    // These compare the texts: highlightAdd and motionblur have the same vertex stage, while
    // shadow has a different one.
    EXPECT_EQ(shader_highlightAdd.vert, shader_motionblur.vert);
    EXPECT_NE(shader_highlightAdd.vert, shader_shadow.vert);

    // A second run registers nothing: re-adding a program would start its
    // shared state afresh.
    auto state = shader_helper::HighLightAdd(0.1f, 0.2f, 0.3f, 0.4f);
    // The program is held from before the second init and compared as an object afterwards. Equal
    // names alone would not reveal a program that had been replaced by a new one.
    const auto program = cache().getGLProgram("cs_highlightAdd");
    shader_helper::init();
    EXPECT_EQ(cache().getProgramNames(), expected);
    EXPECT_EQ(cache().getGLProgram("cs_highlightAdd"), program);
    EXPECT_EQ(engine::GLProgramState::getOrCreateWithGLProgramName("cs_highlightAdd"), state);
}

TEST_F(ShaderHelperTest, RegistrationFailureIsLoggedAndTheNextGoesOn) {
    testlog::LogLines log;
    // An empty vertex stage cannot make a program. The call answers false and logs the name, and
    // the next registration works as usual.
    EXPECT_FALSE(shader_helper::addGLProgram("cs_broken", "", "void main() {}"));
    EXPECT_TRUE(log.contains("Add Shader Failed: cs_broken"));
    EXPECT_TRUE(shader_helper::addGLProgram("cs_fine", "void main() {}", "void main() {}"));
    EXPECT_TRUE(cache().hasGLProgram("cs_fine"));
}

TEST_F(ShaderHelperTest, BuildersSetTheirDefaultsWhenArgumentsAreAbsent) {
    // Each row checks one uniform, so a builder with several takes several rows, as Normal does.
    // The kind counts as much as the value: Blur's radius is a Float of 3, Dilation's an Int of 3.
    // Line45, Line90 and motionblur are called with numbers; the Line45 row still reads a default,
    // the colour, while the other two read back an argument that was passed.
    const struct {
        const char* what;
        std::function<GLProgramStatePtr()> build;
        const char* program;
        const char* uniform;
        Kind kind;
        std::array<float, 4> value;
    } cases[] = {
        {"HighLightPow",
         [] { return shader_helper::HighLightPow(); },
         "cs_highlightPow",
         "u_intensity",
         Kind::Vec4,
         {0.5f, 0.5f, 0.5f, 1.0f}},
        {"HighLightAdd",
         [] { return shader_helper::HighLightAdd(); },
         "cs_highlightAdd",
         "u_baseColor",
         Kind::Vec4,
         {0.5f, 0.5f, 0.5f, 0.0f}},
        {"HighLightMult",
         [] { return shader_helper::HighLightMult(); },
         "cs_highlightMult",
         "u_multColor",
         Kind::Vec4,
         {0.5f, 0.5f, 0.5f, 0.0f}},
        {"Normal light",
         [] { return shader_helper::Normal(nullptr); },
         "cs_normal",
         "u_lightPosInLocalSpace",
         Kind::Vec4,
         {0.5f, 0.5f, 0.5f, 0.0f}},
        {"Normal size",
         [] { return shader_helper::Normal(nullptr); },
         "cs_normal",
         "u_contentSize",
         Kind::Vec2,
         {0.5f, 0.5f, 0, 0}},
        {"Normal diffuse",
         [] { return shader_helper::Normal(nullptr); },
         "cs_normal",
         "u_diffuseL",
         Kind::Vec3,
         {1, 1, 1, 0}},
        {"Bloom size",
         [] { return shader_helper::Bloom(); },
         "cs_bloom",
         "u_contentSize",
         Kind::Vec2,
         {200, 200, 0, 0}},
        {"Bloom intensity",
         [] { return shader_helper::Bloom(); },
         "cs_bloom",
         "intensity",
         Kind::Float,
         {0.15f, 0, 0, 0}},
        {"Blur radius", [] { return shader_helper::Blur(); }, "cs_blur", "u_blurRadius", Kind::Float, {3, 0, 0, 0}},
        {"Blur samples", [] { return shader_helper::Blur(); }, "cs_blur", "u_sampleNum", Kind::Float, {3, 0, 0, 0}},
        {"EdgeDetection",
         [] { return shader_helper::EdgeDetection(); },
         "cs_edgeDetection",
         "u_contentSize",
         Kind::Vec2,
         {200, 200, 0, 0}},
        {"OutLine colour",
         [] { return shader_helper::OutLine(); },
         "cs_outLine",
         "u_outlineColor",
         Kind::Vec3,
         {1, 0, 0, 0}},
        {"OutLine threshold",
         [] { return shader_helper::OutLine(); },
         "cs_outLine",
         "u_threshold",
         Kind::Float,
         {5, 0, 0, 0}},
        {"OutLine radius",
         [] { return shader_helper::OutLine(); },
         "cs_outLine",
         "u_radius",
         Kind::Float,
         {0.01f, 0, 0, 0}},
        {"AdjustHSV",
         [] { return shader_helper::AdjustHSV(); },
         "cs_AdjustHSV",
         "u_ValuePer",
         Kind::Float,
         {0, 0, 0, 0}},
        {"Rock", [] { return shader_helper::Rock(); }, "cs_Rock", "rockFactor", Kind::Float, {10, 0, 0, 0}},
        {"Sharpen",
         [] { return shader_helper::Sharpen(); },
         "cs_Sharpen",
         "u_contentSize",
         Kind::Vec2,
         {100, 100, 0, 0}},
        {"Dilation", [] { return shader_helper::Dilation(); }, "cs_Dilation", "u_Radiu", Kind::Int, {3, 0, 0, 0}},
        {"Erosion",
         [] { return shader_helper::Erosion(); },
         "cs_Erosion",
         "u_contentSize",
         Kind::Vec2,
         {100, 100, 0, 0}},
        {"GrowX", [] { return shader_helper::GrowX(); }, "cs_growX", "u_Indencity", Kind::Float, {0.7f, 0, 0, 0}},
        {"GrowY", [] { return shader_helper::GrowY("test/red.png"); }, "cs_growY", "u_Radiu", Kind::Int, {3, 0, 0, 0}},
        {"Line45",
         [] { return shader_helper::Line45(0.5f, 0.2f, 1.5f); },
         "cs_line_45",
         "color",
         Kind::Vec3,
         {0, 0, 1, 0}},
        {"Line90 speed",
         [] { return shader_helper::Line90(0.5f, 0.2f, 1.5f); },
         "cs_line_90",
         "moveSpeed",
         Kind::Float,
         {1.5f, 0, 0, 0}},
        {"changeColor start",
         [] { return shader_helper::changeColor(); },
         "cs_changeColor",
         "u_sHugeOffset",
         Kind::Float,
         {0, 0, 0, 0}},
        {"motionblur",
         [] { return shader_helper::motionblur(0.0005f, 0.0f, 16, 1.0f / 16); },
         "cs_motionblur",
         "i_num",
         Kind::Int,
         {16, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Builds and checks within the same round, because rows for the same program share one
        // state and the next build may write over it.
        auto state = c.build();
        ASSERT_TRUE(state);
        // The name is checked before the uniform, since a non-null state alone could also be the
        // stock one handed out for an unknown program.
        EXPECT_EQ(state->getProgramName(), c.program);
        expectUniform(state, c.uniform, c.kind, c.value);
    }
}

TEST_F(ShaderHelperTest, BuildersWithoutUniformsSetNone) {
    // A braced list needs a single element type, so the builders listed here all have the same
    // signature and take no arguments.
    for (auto build :
         {&shader_helper::Inverse, &shader_helper::Sepia, &shader_helper::gray, &shader_helper::waterSimple,
          &shader_helper::waterWaving, &shader_helper::shadow, &shader_helper::Alpha, &shader_helper::Purple,
          &shader_helper::translucent, &shader_helper::circular}) {
        auto state = build();
        ASSERT_TRUE(state);
        // Without this check a builder whose program was not registered could pass: the stock
        // state it would get may well have no uniforms either.
        EXPECT_FALSE(state->getGLProgram()->isStandard()) << state->getProgramName();
        EXPECT_EQ(state->getUniformCount(), 0u) << state->getProgramName();
    }
}

TEST_F(ShaderHelperTest, ZeroIsAnArgumentNotAnAbsentOne) {
    // AdjustHSV's value defaults to 0, so a zero read from a fresh state would prove little. This
    // first call leaves 120, 0.1 and -0.2 in the shared state, and the zeros expected below must
    // then have been written by the second call.
    shader_helper::AdjustHSV(120.0f, 0.1f, -0.2f);
    auto hsv = shader_helper::AdjustHSV(0, 0, 0);
    expectUniform(hsv, "u_HugeOffset", Kind::Float, {0, 0, 0, 0});
    expectUniform(hsv, "u_SaturationPer", Kind::Float, {0, 0, 0, 0});
    expectUniform(hsv, "u_ValuePer", Kind::Float, {0, 0, 0, 0});

    // Bloom's defaults are 200 by 200 and 0.15, so zeros here show that the arguments were taken
    // and not treated as missing.
    auto bloom = shader_helper::Bloom(shader_helper::vec(0, 0), 0.0f);
    expectUniform(bloom, "u_contentSize", Kind::Vec2, {0, 0, 0, 0});
    expectUniform(bloom, "intensity", Kind::Float, {0, 0, 0, 0});
    // The empty first argument leaves the size out, while the radius of 0 is given; with a radius
    // left out the uniform would be 3.
    expectUniform(shader_helper::Dilation({}, 0), "u_Radiu", Kind::Int, {0, 0, 0, 0});
    expectUniform(shader_helper::HighLightAdd(shader_helper::vec(0, 0, 0, 0)), "u_baseColor", Kind::Vec4, {0, 0, 0, 0});
}

TEST_F(ShaderHelperTest, VectorArgumentsOfTheWrongShapeAreLoggedAndDefaulted) {
    // A size is accepted when it is a map with numbers under x and y; whole numbers and further
    // fields do no harm. Anything else is logged and replaced as a whole by 200 by 200: {x: 300}
    // without y does not become 300 by 200. An absent size gets the same default, but without a
    // log line.
    const struct {
        const char* what;
        Value size;
        bool logged;
        std::array<float, 4> used;
    } cases[] = {
        {"absent", Value(), false, {200, 200, 0, 0}},
        {"x and y", shader_helper::vec(64, 32), false, {64, 32, 0, 0}},
        {"whole numbers", Value::map({{"x", 10}, {"y", 20}}), false, {10, 20, 0, 0}},
        {"extra fields", Value::map({{"x", 1}, {"y", 2}, {"z", 3}}), false, {1, 2, 0, 0}},
        {"width and height", Value::map({{"width", 300}, {"height", 100}}), true, {200, 200, 0, 0}},
        {"y missing", Value::map({{"x", 300}}), true, {200, 200, 0, 0}},
        {"text field", Value::map({{"x", "300"}, {"y", 100}}), true, {200, 200, 0, 0}},
        {"a number", Value(300), true, {200, 200, 0, 0}},
        {"a list", Value::list({300, 100}), true, {200, 200, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each row, so an error logged by one row cannot be counted for the
        // next.
        testlog::LogLines log;
        auto state = shader_helper::Bloom(c.size);
        EXPECT_EQ(log.contains("Shader input argument Error!"), c.logged);
        expectUniform(state, "u_contentSize", Kind::Vec2, c.used);
    }
    testlog::LogLines log;
    // The vector has no z, so the whole default comes back: 7, 8, 9 and not 1, 2, 9. The complete
    // vector in the next check passes through unchanged.
    EXPECT_EQ(shader_helper::checkVec3(shader_helper::vec(1, 2), {7, 8, 9}), (engine::Vec3{7, 8, 9}));
    EXPECT_EQ(shader_helper::checkVec4(shader_helper::vec(1, 2, 3, 4), {}), (engine::Vec4{1, 2, 3, 4}));
    EXPECT_TRUE(log.contains("Shader input argument Error!"));
}

TEST_F(ShaderHelperTest, OneSharedStatePerProgramShowsTheLatestBuild) {
    auto first = engine::Sprite::create("test/red.png");
    auto second = engine::Sprite::create("test/red.png");
    // Both sprites ask for the same program with different colours. The second build writes into
    // the state the first sprite already holds, so both end up with 0.4 and an alpha of 0.5.
    first->setGLProgramState(shader_helper::HighLightAdd(shader_helper::vec(0.5f, 0.5f, 0.5f, 0.7f)));
    second->setGLProgramState(shader_helper::HighLightAdd(shader_helper::vec(0.4f, 0.4f, 0.4f, 0.5f)));
    EXPECT_EQ(first->getGLProgramState(), second->getGLProgramState());
    scene->addChild(first);
    scene->addChild(second);
    step(1);
    const auto& frame = rec().lastFrame();
    // One quad for each sprite: sharing a state must not drop either of them from the frame, and
    // both must be drawn with the custom program.
    ASSERT_EQ(frame.size(), 2u);
    for (const auto& drawn : frame) {
        EXPECT_EQ(rec().programName(drawn.quad.program), "cs_highlightAdd");
        ASSERT_NE(drawn.quad.uniforms, nullptr);
    }
    // Read through the first sprite, which was built with 0.5 and 0.7. Anyone who needs different
    // values on two sprites at once cannot get them from this builder alone.
    expectUniform(first->getGLProgramState(), "u_baseColor", Kind::Vec4, {0.4f, 0.4f, 0.4f, 0.5f});

    // A later build allocates no new state and keeps one slot per uniform.
    const auto state = first->getGLProgramState();
    // Ten more builds, with the last number going from 0 to 0.9, return the same state and rewrite
    // the same uniform, so the count stays at 1.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(shader_helper::HighLightAdd(0, 0, 0, i / 10.0f), state);
    EXPECT_EQ(state->getUniformCount(), 1u);

    // Default puts the stock program back.
    first->setGLProgramState(shader_helper::Default());
    EXPECT_TRUE(first->getGLProgramState()->getGLProgram()->isStandard());
}

TEST_F(ShaderHelperTest, ImageBuildersBindTheCachedTexture) {
    auto& textures = engine::TextureCache::getInstance();
    auto nm = shader_helper::waterNM("test/red.png");
    // Asking the cache for the same path gives the texture the builder bound. Its repeat and
    // filter settings can therefore be read here, although the builder made them.
    const auto red = textures.addImage("test/red.png");
    ASSERT_TRUE(red);
    ASSERT_NE(nm->getUniform("u_normalMap"), nullptr);
    EXPECT_EQ(nm->getUniform("u_normalMap")->texture, red->getName());
    EXPECT_TRUE(red->isRepeat());
    EXPECT_TRUE(red->isLinearFilter());

    // waterSpaceNM binds its image the same way but leaves repeat and linear filtering off. It
    // uses another image, because the settings belong to the cached texture and red.png already
    // has both on.
    auto screen = shader_helper::waterSpaceNM("test/button.png");
    const auto button = textures.addImage("test/button.png");
    EXPECT_EQ(screen->getUniform("u_normalMap")->texture, button->getName());
    EXPECT_FALSE(button->isRepeat());
    EXPECT_FALSE(button->isLinearFilter());

    // Fire takes textures instead of paths, the normal map first and the fire image second; using
    // two different images would reveal a swap.
    auto fire = shader_helper::Fire(red, button);
    EXPECT_EQ(fire->getUniform("u_normalMap")->texture, red->getName());
    EXPECT_EQ(fire->getUniform("u_fireTex")->texture, button->getName());
}

TEST_F(ShaderHelperTest, ChangeColorTakesTheEngineTimeOfTheBuild) {
    step(8, 0.25f);
    // The time is the number of frames multiplied by the nominal interval, not the sum of the
    // steps' lengths: 120 frames at 1/60 second give 2. No step comes between this line and the
    // build, so both use the same frame count.
    const double expected = static_cast<double>(director().getTotalFrames()) * director().getAnimationInterval();
    auto state = shader_helper::changeColor(30.0f, 0.1f, 0.2f, 0.0f, 0.0f, 0.0f);
    expectUniform(state, "u_curTime", Kind::Float, {static_cast<float>(expected), 0, 0, 0});
    expectUniform(state, "u_HugeOffset", Kind::Float, {30.0f, 0, 0, 0});
}

TEST_F(ShaderHelperTest, AProgramNotRegisteredGivesTheStockState) {
    // No gradient program exists: nothing to build a state from.
    testlog::LogLines log;
    // An unknown name still gives a usable state, so callers can attach the result without
    // checking for null. The log line with the name is the sign that the program is missing.
    auto state = shader_helper::stateOf("cs_gradient");
    ASSERT_TRUE(state);
    EXPECT_TRUE(state->getGLProgram()->isStandard());
    EXPECT_TRUE(log.contains("cs_gradient"));
}

TEST_F(ShaderHelperTest, CreateWithFileRegistersADevelopmentStage) {
    // The file's name becomes the program's name, and only the fragment stage comes from the file;
    // the vertex stage is the one shader_shadow uses.
    auto state = shader_helper::createWithFile("blurTest.fsh");
    ASSERT_TRUE(state);
    EXPECT_EQ(state->getProgramName(), "blurTest.fsh");
    EXPECT_EQ(state->getGLProgram()->getVertexSource(), shader_shadow.vert);
    EXPECT_NE(state->getGLProgram()->getFragmentSource().find("blurRadius"), std::string::npos);
    // These three uniforms are filled in by createWithFile itself, since the call passes nothing
    // but the name.
    expectUniform(state, "resolution", Kind::Vec2, {166, 166, 0, 0});
    expectUniform(state, "blurRadius", Kind::Float, {1, 0, 0, 0});
    expectUniform(state, "sampleNum", Kind::Float, {7, 0, 0, 0});

    // Only plain names inside the folder; a missing file registers nothing.
    for (const char* name : {"../../app_config.json", "/etc/passwd", "..", "", "sub/x.fsh", "missing.fsh"}) {
        // A new capture for each name, so each refusal has to leave a log line of its own.
        testlog::LogLines log;
        auto fallback = shader_helper::createWithFile(name);
        ASSERT_TRUE(fallback) << name;
        EXPECT_TRUE(fallback->getGLProgram()->isStandard()) << name;
        // A refused name must not stay in the cache, where a later lookup under it would find a
        // program.
        EXPECT_FALSE(cache().hasGLProgram(name)) << name;
        EXPECT_FALSE(log.lines().empty()) << name;
    }
}

}  // namespace
