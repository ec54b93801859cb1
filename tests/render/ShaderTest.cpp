/*
 * Checks how custom shader programs travel from the cache to the drawn quads. Sources enter the
 * program cache under a name, which refuses stages that cannot work; a program then has one shared
 * state, and the setters of ShaderHelper store uniforms in it. A sprite given that state passes
 * the program and a pointer to the uniforms on with its quad, which the recording renderer keeps
 * for the tests to read. A program must therefore be added before its state can be asked for.
 */
#include <gtest/gtest.h>

#include "engine/render/GLProgram.h"
#include "engine/render/Sprite.h"
#include "tests/render/RenderTest.h"

namespace {

using namespace engine;
using rendertest::RenderTest;

// The sources are as small as the cache accepts: each stage has text and a main function.
constexpr const char* kVert = "attribute vec4 a_position; void main() { gl_Position = a_position; }";
constexpr const char* kFrag = "void main() { gl_FragColor = vec4(1.0); }";

class ShaderTest : public RenderTest {
protected:
    CustomGLProgramCache& cache() { return CustomGLProgramCache::getInstance(); }
};

TEST_F(ShaderTest, CacheKeepsProgramsByNameInOrder) {
    EXPECT_TRUE(cache().addGLProgram("cs_gray", kVert, kFrag));
    EXPECT_TRUE(cache().addGLProgram("cs_highlightAdd", kVert, kFrag));
    ASSERT_TRUE(cache().getGLProgram("cs_gray"));
    EXPECT_EQ(cache().getGLProgram("cs_gray")->getFragmentSource(), kFrag);
    EXPECT_FALSE(cache().getGLProgram("cs_unknown"));
    // The list holds only the added programs. The standard program is present too, as the next
    // check shows, but is not listed.
    EXPECT_EQ(cache().getProgramNames(), (std::vector<std::string>{"cs_gray", "cs_highlightAdd"}));
    EXPECT_TRUE(cache().hasGLProgram(GLProgram::kStandardName));
}

TEST_F(ShaderTest, StagesThatCannotBeProgramsAreRefused) {
    // Each row breaks one rule: a stage that is empty, one of white space only, one without a main
    // function, an empty name, and the name of the standard program, which may not be replaced.
    const struct {
        const char* name;
        const char* vert;
        const char* frag;
    } cases[] = {
        {"empty_vertex", "", kFrag},
        {"blank_fragment", kVert, "  \n\t"},
        {"no_entry", kVert, "vec4 colour;"},
        {"", kVert, kFrag},
        {GLProgram::kStandardName.data(), kVert, kFrag},
    };
    enginetest::LogCapture log;
    for (const auto& c : cases) {
        EXPECT_FALSE(cache().addGLProgram(c.name, c.vert, c.frag)) << c.name;
    }
    // Each refusal logs exactly one error, and none leaves an entry behind.
    EXPECT_EQ(log.errors.size(), std::size(cases));
    EXPECT_TRUE(cache().getProgramNames().empty());
}

TEST_F(ShaderTest, OneSharedStatePerProgramHoldsTheLatestUniforms) {
    ASSERT_TRUE(cache().addGLProgram("cs_highlightAdd", kVert, kFrag));
    // Looking the state up by name or by program gives the same object, so everything drawn with
    // that program shares its uniforms.
    auto a = GLProgramState::getOrCreateWithGLProgramName("cs_highlightAdd");
    auto b = GLProgramState::getOrCreateWithGLProgram(cache().getGLProgram("cs_highlightAdd"));
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
    ShaderHelper::setUniformVec4ByName(a, "u_baseColor", {0.5f, 0.5f, 0.5f, 0.7f});
    // Written through b but read through a below. The second call overwrites the first value, so
    // there is one uniform, its last component is 0.5 and not 0.7, yet both writes count as
    // updates.
    ShaderHelper::setUniformVec4ByName(b, "u_baseColor", {0.4f, 0.4f, 0.4f, 0.5f});
    ASSERT_EQ(a->getUniformCount(), 1u);
    const auto* u = a->getUniform("u_baseColor");
    ASSERT_TRUE(u);
    EXPECT_EQ(u->kind, ProgramUniform::Kind::Vec4);
    EXPECT_FLOAT_EQ(u->value[3], 0.5f);
    EXPECT_EQ(a->getUpdateCount(), 2u);
    // Replacing the program starts a new state.
    ASSERT_TRUE(cache().addGLProgram("cs_highlightAdd", kVert, kFrag));
    // The old state is still held by a, so the new one cannot reuse its address and the comparison
    // is meaningful.
    EXPECT_NE(GLProgramState::getOrCreateWithGLProgramName("cs_highlightAdd"), a);
}

TEST_F(ShaderTest, EverySetterRecordsItsKindAndValue) {
    ASSERT_TRUE(cache().addGLProgram("cs_normal", kVert, kFrag));
    auto s = GLProgramState::getOrCreateWithGLProgramName("cs_normal");
    auto tex = TextureCache::getInstance().addImage("test/red.png");
    ShaderHelper::setUniformFloatByName(s, "intensity", 0.15f);
    ShaderHelper::setUniformIntByName(s, "u_Radiu", 3);
    ShaderHelper::setUniformVec2ByName(s, "u_contentSize", {200, 100});
    ShaderHelper::setUniformVec3ByName(s, "u_diffuseL", {1, 0.5f, 0.25f});
    ShaderHelper::setUniformVec4ByName(s, "u_lightPosInLocalSpace", {0.5f, 0.5f, 0.5f, 0});
    ShaderHelper::setUniformTextureByName(s, "u_normalMap", tex);
    // Every kind is stored in the same array of four floats. Components a kind does not use must
    // be 0, as the whole array is compared: a Vec2 of (200, 100) reads 200, 100, 0, 0.
    const struct {
        const char* name;
        ProgramUniform::Kind kind;
        std::array<float, 4> value;
    } expected[] = {
        {"intensity", ProgramUniform::Kind::Float, {0.15f, 0, 0, 0}},
        {"u_Radiu", ProgramUniform::Kind::Int, {3, 0, 0, 0}},
        {"u_contentSize", ProgramUniform::Kind::Vec2, {200, 100, 0, 0}},
        {"u_diffuseL", ProgramUniform::Kind::Vec3, {1, 0.5f, 0.25f, 0}},
        {"u_lightPosInLocalSpace", ProgramUniform::Kind::Vec4, {0.5f, 0.5f, 0.5f, 0}},
    };
    for (const auto& e : expected) {
        const auto* u = s->getUniform(e.name);
        ASSERT_TRUE(u) << e.name;
        EXPECT_EQ(u->kind, e.kind) << e.name;
        EXPECT_EQ(u->value, e.value) << e.name;
    }
    const auto* t = s->getUniform("u_normalMap");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->kind, ProgramUniform::Kind::Texture);
    // A texture uniform holds the renderer's name for the texture, not a value in the float array.
    EXPECT_EQ(t->texture, tex->getName());
    // The state keeps its texture alive.
    tex.reset();
    // With the test's own pointer released above, only the state still uses the texture. The purge
    // would drop it otherwise, and the uniform would name a texture that is gone.
    TextureCache::getInstance().removeUnusedTextures();
    EXPECT_TRUE(TextureCache::getInstance().getTextureForKey("test/red.png"));
}

TEST_F(ShaderTest, ANullStateIsLoggedNotFollowed) {
    enginetest::LogCapture log;
    // The setter returns without touching the null state, and the logged error names the uniform
    // so that the failing call can be found.
    ShaderHelper::setUniformFloatByName(nullptr, "u_x", 1);
    EXPECT_TRUE(log.hasError("u_x"));
    // A program that was never added gives a null state, which is how such a null reaches the
    // setters.
    EXPECT_FALSE(GLProgramState::getOrCreateWithGLProgramName("cs_never_added"));
}

TEST_F(ShaderTest, SpritesHandTheProgramAndItsUniformsToTheRenderer) {
    ASSERT_TRUE(cache().addGLProgram("cs_gray", kVert, kFrag));
    ASSERT_TRUE(cache().addGLProgram("cs_highlightMult", kVert, kFrag));
    auto grey = Sprite::create("test/red.png");
    grey->setGLProgramState(GLProgramState::getOrCreateWithGLProgramName("cs_gray"));
    auto mult = Sprite::create("test/red.png");
    auto multState = GLProgramState::getOrCreateWithGLProgramName("cs_highlightMult");
    multState->setUniformVec4("u_multColor", {1, 0, 0, 1});
    mult->setGLProgramState(multState);
    auto plain = Sprite::create("test/red.png");
    plain->setGLProgramState(GLProgramState::getDefault());
    scene->addChild(grey);
    scene->addChild(mult);
    scene->addChild(plain);
    step(1);
    // The quads come in the order in which the sprites were added: grey, mult, plain.
    const auto& frame = rec().lastFrame();
    ASSERT_EQ(frame.size(), 3u);
    EXPECT_EQ(rec().programName(frame[0].quad.program), "cs_gray");
    // A state without uniforms hands over a null pointer, not an empty set, so a renderer must
    // check it before reading.
    EXPECT_EQ(frame[0].quad.uniforms, nullptr);
    EXPECT_EQ(rec().programName(frame[1].quad.program), "cs_highlightMult");
    // The quad points at the state's own uniforms and holds no copy. The state must outlive the
    // frame, and a later change to it shows through this pointer.
    EXPECT_EQ(frame[1].quad.uniforms, &multState->getUniforms());
    // The default state maps to the standard program, as if no custom shader had been set.
    EXPECT_EQ(frame[2].quad.program, kStandardProgram);
}

}  // namespace
