// The client on the desktop backend, started as a player would, with its
// picture read back from a screenshot. Needs a display (CI runs the suites
// under Xvfb); without one the window tests skip.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <optional>
#include <vector>

#include "app/DemoScene.h"
#include "engine/backend/sdl/FontLocator.h"
#include "engine/backend/sdl/ImageFile.h"
#include "engine/render/ResourceFiles.h"
#include "tests/support/Display.h"

namespace {

std::string clientPath() {
    const char* build = std::getenv("RPG_BUILD_DIR");
    return std::string(build ? build : "build/dev") + "/app/rpgclient";
}

// Runs the client to its end; the exit code, or -1 when it did not exit normally.
// `env` holds extra NAME=value settings of its environment.
int runClient(const std::vector<std::string>& args, const std::string& logFile,
              const std::vector<std::pair<std::string, std::string>>& env = {}) {
    pid_t pid = fork();
    if (pid == 0) {
        // The software renderer gives the same pixels everywhere; no sound card is needed.
        setenv("SDL_RENDER_DRIVER", "software", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
        std::vector<std::string> all = args;
        all.insert(all.end(), {"--log-file", logFile});
        std::string path = clientPath();
        std::vector<char*> argv{path.data()};
        for (auto& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(path.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DesktopTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ =
            std::filesystem::temp_directory_path() / ("rpg_desktop_" + std::to_string(getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path dir_;
};

// Design point -> screenshot pixel (the design size is fitted to the window).
struct Fit {
    float sx, sy;
    int height;
    int x(float design) const { return static_cast<int>(design * sx); }
    int y(float design) const { return height - 1 - static_cast<int>(design * sy); }
};

bool close(const engine::RgbaImage& img, int x, int y, engine::Color3B c, int tolerance = 6) {
    return std::abs(img.channel(x, y, 0) - c.r) <= tolerance && std::abs(img.channel(x, y, 1) - c.g) <= tolerance &&
           std::abs(img.channel(x, y, 2) - c.b) <= tolerance;
}

// Pixels of a design-space box (centre, half extents) that are bright in every channel.
int brightPixels(const engine::RgbaImage& img, const Fit& fit, engine::Vec2 centre, float halfWidth, float halfHeight) {
    int bright = 0;
    for (float dx = -halfWidth; dx <= halfWidth; dx += 1) {
        for (float dy = -halfHeight; dy <= halfHeight; dy += 1) {
            const int px = fit.x(centre.x + dx);
            const int py = fit.y(centre.y + dy);
            if (img.channel(px, py, 0) > 180 && img.channel(px, py, 1) > 180 && img.channel(px, py, 2) > 180) ++bright;
        }
    }
    return bright;
}

// The demonstration scene's panel, image, button and text in a screenshot.
void expectDemoPicture(const std::filesystem::path& shot) {
    engine::RgbaImage img;
    ASSERT_TRUE(engine::readImageFile(shot.string(), img));
    ASSERT_GT(img.width, 0);
    const Fit fit{static_cast<float>(img.width) / 1136.0f, static_cast<float>(img.height) / 640.0f, img.height};

    // The root panel's colour fills the corners.
    EXPECT_TRUE(close(img, fit.x(50), fit.y(50), demo::kBackground)) << "background";
    EXPECT_TRUE(close(img, fit.x(1100), fit.y(600), demo::kBackground)) << "background";

    // The image, scaled: its centre, near a corner, and just outside its left edge.
    const engine::Vec2 image = demo::kImageCentre;
    const float halfW = demo::kImageSize.width * demo::kImageScale * 0.5f;
    const float halfH = demo::kImageSize.height * demo::kImageScale * 0.5f;
    EXPECT_TRUE(close(img, fit.x(image.x), fit.y(image.y), demo::kImageColour)) << "image";
    EXPECT_TRUE(close(img, fit.x(image.x - halfW + 4), fit.y(image.y + halfH - 4), demo::kImageColour)) << "image";
    EXPECT_TRUE(close(img, fit.x(image.x - halfW - 6), fit.y(image.y), demo::kBackground)) << "left of the image";

    // The button's face beside its title, background beyond its edge, and the white title on it.
    const engine::Vec2 button = demo::kButtonCentre;
    const float buttonHalfW = demo::kButtonSize.width * 0.5f;
    EXPECT_TRUE(close(img, fit.x(button.x - buttonHalfW + 12), fit.y(button.y), demo::kButtonColour)) << "button";
    EXPECT_TRUE(close(img, fit.x(button.x + buttonHalfW - 12), fit.y(button.y + 20), demo::kButtonColour)) << "button";
    EXPECT_TRUE(close(img, fit.x(button.x + buttonHalfW + 10), fit.y(button.y), demo::kBackground)) << "right of it";
    // Four characters of 28 around the centre.
    EXPECT_GT(brightPixels(img, fit, button, 56, 12), 100) << "no title drawn on the button";

    // The Chinese text: five characters of 48 around its centre.
    EXPECT_GT(brightPixels(img, fit, demo::kTextCentre, 110, 18), 300) << "no text drawn in the text's box";
    // And nothing bright above it or between it and the button.
    EXPECT_EQ(brightPixels(img, fit, {demo::kTextCentre.x, demo::kTextCentre.y + 80}, 110, 10), 0);
    EXPECT_EQ(brightPixels(img, fit, {button.x, (button.y + demo::kTextCentre.y) * 0.5f}, 110, 10), 0);
}

// The demonstration scene through each renderer, chosen by the option or the configuration key.
TEST_F(DesktopTest, DemoLayoutShowsThePanelTheImageTheButtonAndChineseText) {
    if (!testsupport::hasDisplay())
        RPG_SKIP_WITHOUT_SCREEN() << "no display (DISPLAY and WAYLAND_DISPLAY unset); scripts/test provides Xvfb";
    for (const auto& [choice, renderer] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"--renderer", "sdl"}, "sdl"}, {{"--renderer", "gles2"}, "gles2"}, {{"--set", "renderer=sdl"}, "sdl"}}) {
        SCOPED_TRACE(choice.front() + " " + choice.back());
        const auto shot = dir_ / ("demo_" + renderer + ".png");
        const auto log = dir_ / ("client_" + renderer + ".log");
        std::vector<std::string> args{"--demo",  "--screenshot", shot.string(), "--frames", "3",
                                      "--fps",   "120",          "--data-dir",  dir_.string()};
        args.insert(args.end(), choice.begin(), choice.end());
        const int code = runClient(args, log.string());
        const std::string text = readAll(log);
        if (code == 2 || text.find("no display") != std::string::npos || text.find("did not open") != std::string::npos) {
            RPG_SKIP_WITHOUT_SCREEN() << "the display cannot be opened: " << text;
        }
        ASSERT_EQ(code, 0) << text;
        ASSERT_TRUE(std::filesystem::exists(shot)) << text;
        EXPECT_EQ(text.find("could not be loaded"), std::string::npos) << text;
        if (text.find("no OpenGL ES 2 context") == std::string::npos) {
            EXPECT_NE(text.find("desktop window, renderer " + renderer), std::string::npos) << text;
        }
        expectDemoPicture(shot);
    }
}

TEST_F(DesktopTest, WithoutAnEs2ContextSdlsRendererDrawsAndTheLogSaysSoOnce) {
    if (!testsupport::hasDisplay()) RPG_SKIP_WITHOUT_SCREEN() << "no display (DISPLAY and WAYLAND_DISPLAY unset)";
    // SDL's video driver without OpenGL: the window opens, no context can be made.
    const auto shot = dir_ / "fallback.png";
    const auto log = dir_ / "client.log";
    const int code = runClient({"--demo", "--renderer", "gles2", "--screenshot", shot.string(), "--frames", "3",
                                "--fps", "120", "--data-dir", dir_.string()},
                               log.string(), {{"SDL_VIDEODRIVER", "dummy"}});
    const std::string text = readAll(log);
    ASSERT_EQ(code, 0) << text;
    std::size_t lines = 0;
    for (auto at = text.find("no OpenGL ES 2 context"); at != std::string::npos;
         at = text.find("no OpenGL ES 2 context", at + 1)) {
        ++lines;
    }
    EXPECT_EQ(lines, 1u) << text;
    EXPECT_NE(text.find("desktop window, renderer sdl"), std::string::npos) << text;
    expectDemoPicture(shot);
}

TEST_F(DesktopTest, WindowClientExitsAfterItsFrames) {
    if (!testsupport::hasDisplay()) RPG_SKIP_WITHOUT_SCREEN() << "no display (DISPLAY and WAYLAND_DISPLAY unset)";
    const auto log = dir_ / "client.log";
    EXPECT_EQ(runClient({"--demo", "--frames", "5", "--fps", "200", "--data-dir", dir_.string()}, log.string()), 0)
        << readAll(log);
}

TEST_F(DesktopTest, AScreenshotWithoutAWindowIsRefused) {
    const auto shot = dir_ / "none.png";
    const auto log = dir_ / "client.log";
    EXPECT_EQ(runClient({"--headless", "--screenshot", shot.string(), "--data-dir", dir_.string()}, log.string()), 2);
    EXPECT_FALSE(std::filesystem::exists(shot));
    EXPECT_NE(readAll(log).find("screenshot needs a window"), std::string::npos);
}

TEST_F(DesktopTest, FontSettingWinsOverCandidatesThatExist) {
    const auto a = dir_ / "a.ttf";
    const auto b = dir_ / "b.ttf";
    std::ofstream(a) << "x";
    std::ofstream(b) << "x";
    const std::vector<std::string> list{(dir_ / "missing.ttf").string(), a.string(), b.string()};
    EXPECT_EQ(engine::FontLocator::locate(b.string(), list), b.string());
    EXPECT_EQ(engine::FontLocator::locate("", list), a.string());
    EXPECT_EQ(engine::FontLocator::locate((dir_ / "gone.ttf").string(), list), a.string());
    EXPECT_EQ(engine::FontLocator::locate("", {(dir_ / "missing.ttf").string()}), "");
    EXPECT_FALSE(engine::FontLocator::candidates().empty());
}

// A style's font name: a file, a resource, a name of the name table (its
// file, or the default font for an empty one), or nothing.
TEST_F(DesktopTest, AFontNameStandsForItsFileTheDefaultFontOrNothing) {
    const auto own = dir_ / "own.ttf";
    std::filesystem::create_directories(dir_ / "fonts");
    std::ofstream(own) << "x";
    std::ofstream(dir_ / "fonts" / "packed.ttf") << "x";
    const auto paths = engine::ResourceFiles::searchPaths();
    engine::ResourceFiles::setSearchPaths({dir_.string()});
    const engine::FontLocator::NameTable names{{"font0.ttf", ""}, {"title.ttf", "fonts/packed.ttf"}, {"gone.ttf", "no.ttf"}};
    const std::string fallback = "/the/default.ttc";
    const struct {
        std::string name;
        std::optional<std::string> file;
    } cases[] = {
        {own.string(), own.string()},
        {"fonts/packed.ttf", (dir_ / "fonts" / "packed.ttf").string()},
        {"font0.ttf", fallback},
        {"title.ttf", (dir_ / "fonts" / "packed.ttf").string()},
        {"gone.ttf", std::nullopt},
        {"unnamed.ttf", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::FontLocator::resolve(c.name, names, fallback), c.file) << c.name;
    }
    engine::ResourceFiles::setSearchPaths(paths);
    // The shipped table maps the layouts' font to the default font.
    engine::ResourceFiles::setSearchPaths({"res"});
    const auto shipped = engine::FontLocator::readNameTable();
    engine::ResourceFiles::setSearchPaths(paths);
    EXPECT_EQ(engine::FontLocator::resolve("font0.ttf", shipped, fallback), fallback);
}

}  // namespace
