/*
 * Checks the headless backend through the services it lends to the director: a recording renderer,
 * text measuring and a recording audio engine. The fixture has already opened the backend and
 * started a scene, so drawing tests add nodes, call step() to run a frame and then read back the
 * quads recorded for it. Tests of textures, text, programs and audio need no frame and call the
 * service directly. ClipBox supplies nested clip rectangles for the drawing tests, and TempDir
 * real files for the texture loader.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/backend/HeadlessBackend.h"

namespace {

using namespace engine;
using enginetest::Box;
using enginetest::EngineTest;
using enginetest::LogCapture;

class Backends : public EngineTest {};

// Clips its children to its own rectangle.
class ClipBox : public Node {
public:
    void visit(Renderer& r) override {
        // Leaving before the push keeps pushes and pops paired for an invisible node.
        if (!isVisible()) return;
        // The clip is given in world space, so the local rectangle goes through the node's full
        // transform first. The pop must come after Node::visit, because the children are drawn in
        // there.
        r.pushClip(getNodeToWorldTransform().apply(Rect{0, 0, getContentSize().width, getContentSize().height}));
        Node::visit(r);
        r.popClip();
    }
};

class TempDir {
public:
    TempDir() {
        // The process id keeps parallel test processes apart, and the counter keeps directories
        // within one process apart.
        path = std::filesystem::temp_directory_path() /
               ("engine_backend_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(path);
    }
    ~TempDir() {
        // The error_code overload reports failure without throwing, which matters because an
        // exception leaving a destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
    static inline int counter = 0;
};

// The parent is drawn first, so the child is quads[1]. Its position is the sum 100 + 5 on both
// axes. Its own opacity is untouched, and the cascading parent scales it: 255 * 128 / 255 = 128,
// while the red stays as set.
TEST_F(Backends, RecordsQuadsWithWorldTransformAndDisplayedColour) {
    auto parent = add<Box>("p", 1);
    parent->setContentSize({10, 10});
    parent->setPosition(100, 100);
    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(128);
    auto child = add<Box>("c", 2, parent.get());
    child->setContentSize({4, 4});
    child->setPosition(5, 5);
    child->setColor({255, 0, 0});
    step();
    const auto& quads = backend.recordingRenderer().lastFrame();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[1].quad.color, (Color4B{255, 0, 0, 128}));
    EXPECT_TRUE(quads[1].quad.transform.apply(Vec2{0, 0}).fuzzyEquals({105, 105}));
    EXPECT_EQ(backend.recordingRenderer().lastFrameInfo().designSize, director().getWinSize());
}

// The inner box covers x 25 to 75 and y 0 to 200 in world space. Cut by the outer 100 x 100 box
// this leaves {25, 0, 50, 100}, the clip recorded for the quad with tag 7. The last box is a
// sibling of the outer one and is drawn after both clips were popped, so it must come out
// unclipped.
TEST_F(Backends, ClipsNestAndStayBalanced) {
    auto outer = add<ClipBox>("outer");
    outer->setContentSize({100, 100});
    auto inner = add<ClipBox>("inner", -1, outer.get());
    inner->setContentSize({50, 200});
    inner->setPosition(25, 0);
    auto box = add<Box>("box", 7, inner.get());
    box->setContentSize({10, 10});
    auto free = add<Box>("free", 8);
    step();
    const auto& quads = backend.recordingRenderer().lastFrame();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_TRUE(quads[0].clipped);
    EXPECT_EQ(quads[0].clip, (Rect{25, 0, 50, 100}));
    EXPECT_FALSE(quads[1].clipped);
    EXPECT_EQ(backend.recordingRenderer().unbalancedClips(), 0u);
}

TEST_F(Backends, TextureSizesComeFromPngHeadersAndMissingFilesAreRecorded) {
    TempDir dir;
    const auto png = dir.path / "icon.png";
    {
        // The inner scope closes the stream, so the bytes are on disk before the texture is
        // loaded. Only the start of a PNG is written and no pixel data, so the size has to come
        // from the header.
        std::ofstream out(png, std::ios::binary);
        const std::array<unsigned char, 33> header{0x89, 'P',  'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0,    0, 0,
                                                   13,   'I',  'H', 'D', 'R',  0,    0,    0x01, 0x2C, 0, 0,
                                                   0,    0x40, 8,   6,   0,    0,    0,    0,    0,    0, 0};
        out.write(reinterpret_cast<const char*>(header.data()), header.size());
    }
    const auto junk = dir.path / "junk.png";
    std::ofstream(junk) << "not an image";

    auto& r = backend.recordingRenderer();
    const TextureInfo icon = r.loadTexture(png.string());
    EXPECT_TRUE(icon.valid());
    EXPECT_TRUE(icon.found);
    EXPECT_EQ(icon.width, 300);
    EXPECT_EQ(icon.height, 64);
    // A file that exists but is no image counts as found and has zero width, unlike a missing
    // file, which still gets a valid handle but has found set to false. Callers can therefore not
    // use valid() to learn whether the file exists.
    const TextureInfo bad = r.loadTexture(junk.string());
    EXPECT_TRUE(bad.found);
    EXPECT_EQ(bad.width, 0);
    const TextureInfo missing = r.loadTexture((dir.path / "nope.png").string());
    EXPECT_TRUE(missing.valid());
    EXPECT_FALSE(missing.found);
    EXPECT_EQ(r.missingTextures(), (std::vector<std::string>{(dir.path / "nope.png").string()}));
    EXPECT_EQ(r.requestedTextures().size(), 3u);
    // Three loads were made, and the junk and missing files hold live textures too, so releasing
    // one leaves two.
    r.releaseTexture(icon.id);
    EXPECT_EQ(r.liveTextureCount(), 2u);
}

// The buffer holds 4 * 4 * 4 = 64 bytes, just enough for 4 x 4 pixels of four bytes. A 5 x 4
// texture would need 80 and is refused, as is a zero width. Each refusal logs one error, hence two
// in the end.
TEST_F(Backends, CreatedTexturesNeedEnoughPixels) {
    LogCapture log;
    auto& r = backend.recordingRenderer();
    std::vector<std::uint8_t> pixels(4 * 4 * 4);
    EXPECT_TRUE(r.createTexture(4, 4, pixels).valid());
    EXPECT_FALSE(r.createTexture(5, 4, pixels).valid());
    EXPECT_FALSE(r.createTexture(0, 4, pixels).valid());
    EXPECT_EQ(log.errors.size(), 2u);
}

TEST_F(Backends, HeadlessTextMeasuresWithFixedAdvances) {
    struct Case {
        std::string text;
        float maxWidth;
        Size expected;
    };
    // At size 20 an ASCII character advances 10, a CJK character 20, and a line is 25 high. A
    // maxWidth of 0 means no wrapping. With 30, eight letters break into 3 + 3 + 2, giving three
    // lines and a height of 75. In the comma case five characters would fill the 100, but the
    // fifth moves down, so the widest line is 4 * 20 = 80. The replacement character is 20 wide:
    // 10 + 20 + 10 = 40.
    const std::vector<Case> cases = {
        {"ab", 0, {20, 25}},
        {"\xE4\xB8\xAD\xE6\x96\x87", 0, {40, 25}},  // two CJK characters
        {"ab\ncd e", 0, {40, 50}},
        {"abcdefgh", 30, {30, 75}},
        // A comma does not begin a line: the fifth character goes down with it.
        {"\xE4\xB8\x80\xE4\xBA\x8C\xE4\xB8\x89\xE5\x9B\x9B\xE4\xBA\x94\xEF\xBC\x8C\xE5\x85\xAD", 100, {80, 50}},
        {"", 0, {0, 0}},
        {"a\xFF"
         "b",
         0,
         {40, 25}},  // the bad byte becomes one replacement character
    };
    TextStyle style;
    style.size = 20;
    for (const auto& c : cases) {
        style.maxWidth = c.maxWidth;
        EXPECT_TRUE(backend.text().measureText(c.text, style).fuzzyEquals(c.expected)) << c.text;
    }
    style.maxWidth = 0;
    // Three letters of 10 make the texture 30 wide. Empty text yields no valid texture, so callers
    // must check before drawing it.
    const TextImage image = backend.text().renderText("abc", style);
    EXPECT_TRUE(image.texture.valid());
    EXPECT_EQ(image.texture.width, 30);
    EXPECT_FALSE(backend.text().renderText("", style).texture.valid());
}

// A program name maps to one id for as long as the renderer keeps it, so registering again is a
// lookup. The empty name stands for the standard program, and an unknown id gives an empty name
// instead of an error.
TEST_F(Backends, ProgramsAreNamedOnce) {
    auto& r = backend.renderer();
    const ProgramId gray = r.registerProgram("gray");
    EXPECT_NE(gray, kStandardProgram);
    EXPECT_EQ(r.registerProgram("gray"), gray);
    EXPECT_NE(r.registerProgram("blur"), gray);
    EXPECT_EQ(r.programName(gray), "gray");
    EXPECT_EQ(r.programName(99), "");
    EXPECT_EQ(r.registerProgram(""), kStandardProgram);
}

TEST_F(Backends, RecordingAudioKeepsStateAndCalls) {
    auto& audio = backend.recordingAudio();
    EXPECT_EQ(&director().getAudioEngine(), &audio);
    audio.playMusic("music/login.mp3");
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    // Volumes above the range are clamped to 1.
    audio.setMusicVolume(1.5f);
    EXPECT_EQ(audio.getMusicVolume(), 1.0f);
    const auto a = audio.playEffect("sound/click.mp3");
    const auto b = audio.playEffect("sound/hit.mp3", true);
    EXPECT_NE(a, 0);
    EXPECT_NE(a, b);
    // Zero is the id of an effect that did not start, so real ids must never be zero.
    EXPECT_EQ(audio.playEffect(""), 0);
    audio.stopEffect(a);
    EXPECT_EQ(audio.playingEffects(), (std::set<AudioEngine::EffectId>{b}));
    audio.stopAllEffects();
    audio.stopMusic();
    audio.resumeMusic();
    EXPECT_FALSE(audio.isMusicPlaying());  // nothing to resume after a stop
    audio.preloadEffect("sound/a.mp3");
    audio.unloadEffect("sound/a.mp3");
    EXPECT_TRUE(audio.preloadedEffects().empty());
    EXPECT_EQ(audio.calls().front(), (RecordingAudio::Call{"playMusic", "music/login.mp3", 0, 1.0f}));
    // The total equals one entry for each playback, volume and preload call made above, including
    // the empty effect path and the resume that had no effect. Adding a call to this test changes
    // the number.
    EXPECT_EQ(audio.calls().size(), 13u);
}

TEST_F(Backends, ClosingGivesTheServicesBack) {
    backend.close();
    EXPECT_EQ(director().getRenderer(), nullptr);
    EXPECT_EQ(director().getTextService(), nullptr);
    // The audio engine is returned by reference and cannot be null, so after closing the director
    // must answer with another object than the backend's.
    EXPECT_NE(&director().getAudioEngine(), &backend.audio());
    // TearDown closes the backend once more after this test, so close() has to tolerate a second
    // call.
    step();  // no renderer: the frame still runs
    EXPECT_EQ(backend.recordingRenderer().framesDrawn(), 0u);
}

}  // namespace
