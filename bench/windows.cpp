// The first open of every registered window: the time from `open <name>`
// (the window manager building and showing it, as the developer console's
// command does) to the end of the first frame that draws it, through the
// desktop backend's OpenGL ES 2 renderer drawing offscreen (Mesa's software
// rasteriser on a machine without a GPU), the drawing finished.
//
// The client is started as a player's would be (start-up, login, then the
// scene state with a hero and the main HUD on the village map), and each
// window is opened once, in name order, then closed: every open is a first
// open, with whatever layouts, sheets and textures it needs not yet read
// (those the HUD and the windows before it share excepted, as in play).
// Windows that cannot open without a parameter given by code (the console
// refuses them too) are passed over.
//
// BM_WindowFirstOpen reports the mean over the windows; at the end the
// median and the five slowest are printed with their names, and the mean
// first open as a multiple of a plain frame of the same scene
// (BM_SceneFrame).
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "RatioReporter.h"
#include "application/Application.h"
#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "config/Config.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/render/ResourceFiles.h"
#include "engine/scene/Director.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/protocol/ProtocolLoader.h"
#include "gamecore/register/FeatureList.h"
#include "gamecore/register/PacketRegister.h"
#include "gamecore/scene/GameSceneModel.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/state/SceneState.h"
#include "gamecore/state/gameStateManager.h"
#include "native/config/CCAppConfig.h"
#include "native/net/NetPacket.h"
#include "native/platform/Pollers.h"
#include "native/storage/DataDir.h"
#include "outside/UpdateManager.h"
#include "tests/native/TempDir.h"
#include "tests/support/Display.h"
#include "tests/support/SentCapture.h"
#include "tests/support/WireBody.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr std::int64_t kHero = 0x7000000000000123LL;
constexpr int kVillage = 1001;
constexpr double kBudgetMs = 100.0;

using Clock = std::chrono::steady_clock;

class PlayingClient {
public:
    PlayingClient() {
        testsupport::useSoftwareDisplay();
        engine::Director::resetInstance();
        native::setDataDir(dataDir_.path().string());
        engine::ResourceFiles::setSearchPaths({"res"});
        engine::BackendConfig config;
        config.frameSize = {1136, 640};
        config.renderer = engine::RendererChoice::Gles2;
        drawing_ = backend_.openOffscreen(config) && backend_.activeRenderer() == engine::RendererChoice::Gles2;
        if (!drawing_) return;
        native::CCAppConfig::sharedAppConfig().loadFromText(R"({"default_account_password": "246810"})");
        Config::load();
        Log::silencePrint();
        capture_ = std::make_unique<testsupport::SentCapture>();
        UpdateManager::instance().setFinishAtOnce(true);
        application::run();
        frame();
        UIManager::instance().close_all_window();
        gameStateManager::instance().setState(SceneState::instance());
        hero_ = EntityManager::instance().create_player_avatar(kHero);
        loadAllProtocols();
        PacketRegister::registerAllProtocol();
        receive(0, 13, testsupport::Body().u16(0).u16(kVillage).i32(1040).i32(784).i32(0).bytes());
        hero_->setMaxHp(100000);
        hero_->setHp(100000);
        for (int i = 0; i < 60; ++i) frame();
        Log::silencePrint();
    }
    PlayingClient(const PlayingClient&) = delete;
    PlayingClient& operator=(const PlayingClient&) = delete;

    bool ready() const {
        return drawing_ && hero_ && UIManager::instance().find_window("mainWin") != nullptr &&
               SceneManager::instance().get_cur_scene() == kVillage;
    }

    static void receive(int sys, int sub, std::vector<std::uint8_t> body) {
        auto packet = native::NetPacket::incoming(0, static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub),
                                                  std::move(body));
        NetManager::on_connect_success(native::eOnRecv, &packet, sys, sub, static_cast<int>(packet.size()));
    }

    // One frame, drawn to the end.
    void frame() {
        GameSceneModel::instance().reset_connect_check_count();
        native::pollAll();
        backend_.runFrame(kFrame);
        glFinish();
    }

    // The windows `open <name>` takes without a text.
    static std::vector<std::string> openable() {
        std::vector<std::string> names;
        auto& ui = UIManager::instance();
        for (const std::string& name : ui.registeredNames()) {
            const UIManager::WindowClass* cls = ui.windowClass(name);
            if (!cls || cls->textParam.kind == WindowTextParam::Kind::Record || cls->textParam.required) continue;
            if (ui.find_window(name)) continue;  // open already (the HUD)
            names.push_back(name);
        }
        return names;
    }

    // Opens the window and draws its first frame; the seconds it took.
    double firstOpen(const std::string& name) {
        const auto begin = Clock::now();
        UIManager::instance().showWindow(name);
        frame();
        const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
        UIManager::instance().closeWindow(name);
        frame();
        frame();
        return seconds;
    }

private:
    nativetest::TempDir dataDir_;
    engine::SdlBackend backend_;
    bool drawing_ = false;
    std::unique_ptr<testsupport::SentCapture> capture_;
    std::shared_ptr<PlayerAvatar> hero_;
};

PlayingClient& client() {
    static PlayingClient* c = new PlayingClient();
    return *c;
}

std::vector<std::pair<double, std::string>>& openTimes() {
    static std::vector<std::pair<double, std::string>> times;
    return times;
}

void BM_SceneFrame(benchmark::State& state) {
    PlayingClient& c = client();
    if (!c.ready()) {
        state.SkipWithError("the client did not reach the scene with its HUD (or no OpenGL ES 2 context)");
        return;
    }
    for (auto _ : state) c.frame();
}

// One window per iteration, each opened for the first time.
void BM_WindowFirstOpen(benchmark::State& state) {
    PlayingClient& c = client();
    if (!c.ready()) {
        state.SkipWithError("the client did not reach the scene with its HUD (or no OpenGL ES 2 context)");
        return;
    }
    const std::vector<std::string> names = PlayingClient::openable();
    std::size_t next = 0;
    for (auto _ : state) {
        if (next >= names.size()) {
            state.SetIterationTime(0);
            continue;
        }
        const std::string& name = names[next++];
        const double seconds = c.firstOpen(name);
        state.SetIterationTime(seconds);
        openTimes().emplace_back(seconds, name);
    }
    state.counters["windows"] = static_cast<double>(openTimes().size());
}

void printOpens(const bench::RatioReporter& reporter) {
    auto times = openTimes();
    if (!times.empty()) {
        std::sort(times.begin(), times.end());
        const double median = times[times.size() / 2].first * 1000.0;
        const auto over = std::count_if(times.begin(), times.end(),
                                        [](const auto& t) { return t.first * 1000.0 > kBudgetMs; });
        std::printf("\nFirst open of %zu windows to their first drawn frame: median %.1f ms, %ld over %.0f ms\n",
                    times.size(), median, static_cast<long>(over), kBudgetMs);
        std::printf("The five slowest:\n");
        for (std::size_t i = 0; i < 5 && i < times.size(); ++i) {
            const auto& [seconds, name] = times[times.size() - 1 - i];
            std::printf("  %-34s %8.1f ms\n", name.c_str(), seconds * 1000.0);
        }
    }
    std::printf("\nMean first open as a multiple of a frame of the scene%s:\n",
                reporter.usedMedians() ? " (medians)" : "");
    reporter.printRatio("BM_WindowFirstOpen", "BM_SceneFrame");
}

}  // namespace

int main(int argc, char** argv) {
    assembly::installFeatures();
    // The frames first, on the scene before any window was opened; then each
    // window once (more iterations than windows time nothing).
    benchmark::RegisterBenchmark("BM_SceneFrame", BM_SceneFrame)->Unit(benchmark::kMillisecond);
    const std::size_t windows = client().ready() ? PlayingClient::openable().size() : 1;
    benchmark::RegisterBenchmark("BM_WindowFirstOpen", BM_WindowFirstOpen)
        ->UseManualTime()
        ->Iterations(static_cast<benchmark::IterationCount>(std::max<std::size_t>(windows, 1)))
        ->Unit(benchmark::kMillisecond);
    return bench::runAndReport(argc, argv, printOpens);
}
