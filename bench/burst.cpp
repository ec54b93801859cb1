// Frames in the game scene after a burst of malformed messages, against
// frames without one, in the same run.
//
// The client is started as a player's would be (the start-up states, the
// login state, then the scene state with a hero, the main HUD and every
// feature's handlers registered), on the village map, its socket connected
// to a loopback game-server peer that takes what the client sends. Each
// iteration is one frame of 1/60 s with the hero walking back and forth.
//
// BM_SceneFrame/0 runs first, on the scene as it is; BM_SceneFrame/1 first
// hands the network session 5,000 malformed messages aimed at the catalogue
// (every message id the client decodes, in turn, each with a body cut short
// of what it must hold), runs a few
// seconds of frames so that whatever the burst showed can leave, and then
// times its frames. Whatever the burst leaves behind for good (windows,
// notices, timers, nodes, entities) makes these frames slower; the ratio of
// the two is printed at the end, and the counts of what the burst left.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "SceneClient.h"
#include "application/Application.h"
#include "common/Log.h"
#include "common/helpers/Callback.h"
#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "config/Config.h"
#include "engine/actions/ActionManager.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/render/ResourceFiles.h"
#include "engine/scene/Director.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/protocol/ProtocolFuncMap.h"
#include "gamecore/protocol/ProtocolLoader.h"
#include "gamecore/protocol/ProtocolRow.h"
#include "gamecore/register/FeatureList.h"
#include "gamecore/register/PacketRegister.h"
#include "gamecore/scene/GameSceneModel.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/state/GameStates.h"
#include "gamecore/state/SceneState.h"
#include "gamecore/state/gameStateManager.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "native/config/CCAppConfig.h"
#include "native/net/ClientSocketProxy.h"
#include "native/net/NetPacket.h"
#include "native/platform/Pollers.h"
#include "native/storage/DataDir.h"
#include "native/system/MessageSink.h"
#include "outside/UpdateManager.h"
#include "tests/native/TempDir.h"
#include "tests/support/SentCapture.h"
#include "tests/support/WireBody.h"

namespace {

constexpr int kBurst = 5000;
constexpr float kFrame = 1.0f / 60.0f;
// After the burst, this long of frames before timing (what it showed leaves).
constexpr int kSettleFrames = 600;

std::size_t nodesBelow(const engine::Node& node) {
    std::size_t n = 1;
    for (const auto& child : node.getChildren()) {
        if (child) n += nodesBelow(*child);
    }
    return n;
}

class PlayingClient {
public:
    PlayingClient() {
        engine::Director::resetInstance();
        backend_.open();
        backend_.recordingRenderer().setRecordQuads(false);
        native::setDataDir(dataDir_.path().string());
        engine::ResourceFiles::setSearchPaths({"res"});
        capture_ = std::make_unique<testsupport::SentCapture>();
        hero_ = benchclient::startInVillage([this] { backend_.step(1, kFrame); });
        hero_->setMoveSpeed(300);
        for (int i = 0; i < 60; ++i) frame(i);
        Log::silencePrint();
    }
    PlayingClient(const PlayingClient&) = delete;
    PlayingClient& operator=(const PlayingClient&) = delete;

    bool inScene() const { return benchclient::inVillage(hero_); }

    static void receive(int sys, int sub, std::vector<std::uint8_t> body) {
        benchclient::receive(sys, sub, std::move(body));
    }

    // kBurst malformed messages, each id of the catalogue's decoders in turn:
    // a body of random bytes shorter than the row's leading fields (the
    // decoder fails before any handler runs), and for the messages whose
    // handler reads the packet itself a body of at most 3 random bytes (most
    // handlers fail at their first read; what one does before it is what a
    // burst can leave behind).
    void burst() {
        struct Target {
            int sys;
            int sub;
            std::size_t maxBytes;
        };
        std::vector<Target> targets;
        for (int sys = 0; sys < 256; ++sys) {
            const auto table = protocol_func_map_server.system(static_cast<std::uint8_t>(sys));
            if (!table) continue;
            for (const ProtocolRow& row : table->rows()) {
                if (row.shape == RowShape::RawPass || row.shape == RowShape::TextTemplate) {
                    targets.push_back({sys, row.sub, 3});
                    continue;
                }
                std::size_t leading = 0;
                for (const FieldStep& f : row.fields) {
                    if (f.kind != FieldStep::Kind::Scalar && f.kind != FieldStep::Kind::Boolean) break;
                    leading += wireTypeMinBytes(f.type);
                }
                if (leading > 0) targets.push_back({sys, row.sub, leading - 1});
            }
        }
        std::mt19937 random(20240611);
        std::uniform_int_distribution<int> byte(0, 255);
        for (int i = 0; i < kBurst && !targets.empty(); ++i) {
            const Target& t = targets[static_cast<std::size_t>(i) % targets.size()];
            std::uniform_int_distribution<std::size_t> length(0, t.maxBytes);
            std::vector<std::uint8_t> body(length(random));
            for (auto& b : body) b = static_cast<std::uint8_t>(byte(random));
            receive(t.sys, t.sub, std::move(body));
        }
        Log::silencePrint();
    }

    // One frame of the walk: the hero turns at either end of its row.
    void frame(long tick) {
        if (tick % 240 == 0 && hero_) {
            toRight_ = !toRight_;
            hero_->start_move(toRight_ ? 1600.0f : 600.0f, 784.0f);
        }
        // The server's messages keep the connection's online check quiet.
        GameSceneModel::instance().reset_connect_check_count();
        native::pollAll();
        backend_.step(1, kFrame);
    }

    // What a burst may leave behind, for the report.
    void printCounts(const char* when) {
        auto& director = engine::Director::instance();
        const auto& scene = director.getRunningScene();
        std::printf(
            "burst: %-6s windows %zu, popups %zu, centre notices %zu, timers %zu, callbacks %zu, scheduled %zu, "
            "actions %zu, nodes %zu, entities %zu, banners %zu\n",
            when, UIManager::instance().getCurAllActiveWinNameByOrder().size(), Popup::openPopups().size(),
            CenterNotice::getItemsCount(),
            Timer::runningCount(), Callback::runningCount(), director.getScheduler().scheduledCount(),
            director.getActionManager().getNumberOfRunningActions(), scene ? nodesBelow(*scene) : 0,
            EntityManager::instance().entityCount(), native::MessageSink::pushedCount());
        std::string names;
        for (const auto& name : UIManager::instance().getCurAllActiveWinNameByOrder()) names += " " + name;
        for (const auto& box : Popup::openPopups()) names += " [popup: " + box->content() + "]";
        std::printf("burst: %-6s open:%s\n", when, names.c_str());
    }

private:
    nativetest::TempDir dataDir_;
    engine::HeadlessBackend backend_;
    std::unique_ptr<testsupport::SentCapture> capture_;
    std::shared_ptr<PlayerAvatar> hero_;
    bool toRight_ = false;
};

PlayingClient& client() {
    static PlayingClient* c = new PlayingClient();
    return *c;
}

void BM_SceneFrame(benchmark::State& state) {
    PlayingClient& c = client();
    if (!c.inScene()) {
        state.SkipWithError("the client did not reach the scene with its HUD");
        return;
    }
    static bool burstDone = false;
    if (state.range(0) == 1 && !burstDone) {
        burstDone = true;
        c.printCounts("before");
        c.burst();
        c.printCounts("burst");
        for (int i = 0; i < kSettleFrames; ++i) c.frame(i);
        c.printCounts("after");
    }
    long tick = 0;
    for (auto _ : state) c.frame(++tick);
}
// Registered in this order: the frames without a burst run first.
BENCHMARK(BM_SceneFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    // The handlers registered are those of the client's features.
    assembly::installFeatures();
    return bench::runAndReport(argc, argv, [](const bench::RatioReporter& reporter) {
        std::printf("\nFrames after a burst of %d malformed messages against frames without one%s:\n", kBurst,
                    reporter.usedMedians() ? " (medians)" : "");
        reporter.printRatio("BM_SceneFrame/1", "BM_SceneFrame/0");
    });
}
