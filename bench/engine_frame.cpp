// Frame cost of a busy screen: 2,000 sprites (frames of one sheet) that each
// run endless actions, plus 200 widgets in 50 horizontal panels, four to a
// panel: a button, an image, a text and a loading bar. Every frame each
// panel's text (a score) and bar change, and every other panel's button
// title (a timer), as counters and timers do; the panels lay their rows out
// again when a text's width changes.
//
// BM_EngineFrame draws into the headless recording renderer; BM_DesktopFrame
// draws the same screen through the desktop renderer into SDL's software
// renderer on a frame in memory (no display needed), and BM_GlesFrame
// through OpenGL ES 2 into a frame buffer of an EGL context without a window
// (Mesa's software rasteriser on a desktop without a GPU); the two desktop
// frames are printed side by side at the end. BM_TouchDispatch times
// one touch (began and ended) per frame on that screen while its tree changes
// every frame: hit numbers come and go and the sprites are re-sorted by
// height, none of them with listeners; with the argument 1 one button panel
// is also moved to the front every frame, so the listener order really
// changes.
//
// BM_BareTransforms is the floor the sprite frame is measured against: a
// plain loop that advances the same 2,000 positions as the sprites' endless
// move actions do and writes each one's affine transform into an array; no
// nodes, no actions, no drawing. With the argument 1 it also turns each
// transform as the sprites' rotate actions do (a sine and a cosine each).
//
// BM_HudOverWalkingHero is the game's own screen: the scene manager's layers
// over a 250 x 250 tile map, the hero walking back and forth across it (the
// camera following), and the main HUD "mainWin" open on the UI layer. Every
// frame the hero's hit points change, every 30 frames one of four skill
// cool-downs is started and every 60 frames the fight value changes, all
// through the calls the game makes (the hero's setters and the HUD's class
// operations), so the case measures whatever HUD the build has.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "engine/actions/ActionInterval.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/render/RenderCaches.h"
#include "engine/render/ResourceFiles.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UI.h"
#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "engine/base/AffineTransform.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/scene/XGameScene.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/main/view/MiniMap.h"
#include "native/scene/MapData.h"

namespace {

using namespace engine;

constexpr int kWidgetsPerPanel = 4;

// In a horizontal panel: centred across it, 6 units from the widget before.
std::shared_ptr<LayoutParameter> rowPlace() {
    auto p = LayoutParameter::create();
    p->setGravity(LayoutParameter::Gravity::CenterVertical);
    p->setMargin({6, 0, 0, 0});
    return p;
}

struct Panel {
    std::shared_ptr<Button> button;
    std::shared_ptr<Text> score;
    std::shared_ptr<LoadingBar> bar;
};

Panel addPanel(Scene& scene, int index) {
    auto panel = Layout::create();
    panel->setLayoutType(Layout::Type::Horizontal);
    panel->setContentSize({220, 56});
    panel->setPosition(static_cast<float>(index % 5) * 226.0f, static_cast<float>(index / 5) * 62.0f);
    panel->setBackGroundColorType(Layout::BackGroundColorType::Solid);
    panel->setBackGroundColor(Color3B(20, 30, 40));
    panel->setBackGroundColorOpacity(180);

    auto button = Button::create("test/button.png");
    button->setScale9Enabled(true);
    button->setCapInsets({4, 4, 152, 52});
    button->setContentSize({64, 40});
    button->setTitleText("00:00");
    button->setTitleFontSize(16);
    button->setLayoutParameter(rowPlace());
    panel->addChild(button);

    auto image = ImageView::create("test/red.png");
    image->ignoreContentAdaptWithSize(false);
    image->setContentSize({32, 24});
    image->setLayoutParameter(rowPlace());
    panel->addChild(image);

    auto score = Text::create("得分 0", "", 18);
    score->setLayoutParameter(rowPlace());
    panel->addChild(score);

    auto bar = LoadingBar::create("test/button.png");
    bar->setScale9Enabled(true);
    bar->setContentSize({40, 10});
    bar->setPercent(0);
    bar->setLayoutParameter(rowPlace());
    panel->addChild(bar);

    scene.addChild(panel, 1);
    return {button, score, bar};
}

// The busy screen in the running scene, and what changes on it every frame.
class BusyScreen {
public:
    BusyScreen(int sprites, int widgets) {
        _scene = Scene::create();
        Director::instance().runWithScene(_scene);
        SpriteFrameCache::getInstance().addSpriteFramesWithFile("test/sheet.plist");
        const char* frames[] = {"test/cell_red.png", "test/cell_green.png", "test/cell_blue.png",
                                "test/cell_yellow.png"};
        for (int i = 0; i < sprites; ++i) {
            auto s = Sprite::createWithSpriteFrameName(frames[i % 4]);
            s->setAnchorPoint({0.5f, 0.5f});
            s->setPosition(static_cast<float>(i % 50) * 22.0f, static_cast<float>(i / 50) * 15.0f);
            s->runAction(RepeatForever::create(
                Sequence::create({MoveBy::create(1.0f, {30, 0}), MoveBy::create(1.0f, {-30, 0})})));
            s->runAction(
                RepeatForever::create(Sequence::create({FadeTo::create(0.5f, 100), FadeTo::create(0.5f, 255)})));
            s->runAction(RepeatForever::create(RotateBy::create(2.0f, 360.0f)));
            _scene->addChild(s);
            _sprites.push_back(s);
        }
        for (int i = 0; i < widgets / kWidgetsPerPanel; ++i) _panels.push_back(addPanel(*_scene, i));
    }
    ~BusyScreen() {
        _panels.clear();
        _sprites.clear();
        _hits.clear();
        _scene.reset();
    }

    Scene& scene() { return *_scene; }
    std::size_t widgetCount() const { return _panels.size() * kWidgetsPerPanel; }

    // The texts, bars and timers of every panel.
    void updateWidgets(long tick) {
        for (std::size_t i = 0; i < _panels.size(); ++i) {
            const long n = tick + static_cast<long>(i);
            _panels[i].score->setString("得分 " + std::to_string(n * 7));
            _panels[i].bar->setPercent(static_cast<float>(n % 101));
            if (i % 2 == 0) {
                const long seconds = n / 60;
                _panels[i].button->setTitleText(std::to_string(seconds / 60) + ":" + std::to_string(seconds % 60));
            }
        }
    }

    // Tree changes without listeners: a few hit numbers appear and the oldest
    // go, and a slice of the sprites is re-sorted by height.
    void churn(long tick) {
        constexpr std::size_t kHitsAlive = 40;
        for (int i = 0; i < 4; ++i) {
            auto hit = Sprite::createWithSpriteFrameName("test/cell_red.png");
            hit->setPosition(static_cast<float>((tick * 37 + i * 101) % 1100), static_cast<float>((tick * 13) % 600));
            _scene->addChild(hit, 5);
            _hits.push_back(hit);
        }
        while (_hits.size() > kHitsAlive) {
            _hits.front()->removeFromParent();
            _hits.erase(_hits.begin());
        }
        const std::size_t slice = _sprites.size() / 20;
        for (std::size_t k = 0; k < slice; ++k) {
            auto& s = _sprites[(static_cast<std::size_t>(tick) * slice + k) % _sprites.size()];
            s->setLocalZOrder(-static_cast<int>(s->getPositionY()) + static_cast<int>(tick % 3));
        }
    }

    // Moves one panel (its button has a touch listener) in front of the others.
    void raisePanel(long tick) {
        if (_panels.empty()) return;
        Node* panel = _panels[static_cast<std::size_t>(tick) % _panels.size()].button->getParent();
        panel->setLocalZOrder(panel->getLocalZOrder() == 1 ? 2 : 1);
    }

    // The centre of a button, in world space.
    Vec2 buttonCentre(std::size_t panel) const {
        const auto& b = _panels[panel % _panels.size()].button;
        return b->convertToWorldSpace({b->getContentSize().width / 2, b->getContentSize().height / 2});
    }

private:
    ScenePtr _scene;
    std::vector<SpritePtr> _sprites;
    std::vector<SpritePtr> _hits;
    std::vector<Panel> _panels;
};

template <typename BackendT>
void finish(BackendT& backend) {
    Director::resetInstance();
    resetRenderCaches();
    backend.close();
    ResourceFiles::setSearchPaths({});
}

// A fresh director and caches, the shipped resources, and the headless backend open without quad records.
void openHeadless(HeadlessBackend& backend) {
    Director::resetInstance();
    resetRenderCaches();
    ResourceFiles::setSearchPaths({"res"});
    backend.open();
    backend.recordingRenderer().setRecordQuads(false);
}

void BM_EngineFrame(benchmark::State& state) {
    HeadlessBackend backend;
    openHeadless(backend);
    {
        BusyScreen screen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
        long tick = 0;
        for (auto _ : state) {
            screen.updateWidgets(++tick);
            backend.step(1, 1.0f / 60.0f);
        }
        state.SetItemsProcessed(state.iterations() * (state.range(0) + state.range(1)));
        state.counters["quads"] = static_cast<double>(backend.recordingRenderer().quadCountLastFrame());
        state.counters["widgets"] = static_cast<double>(screen.widgetCount());
    }
    finish(backend);
}

// The busy screen through a desktop renderer drawing offscreen.
void desktopFrame(benchmark::State& state, RendererChoice renderer) {
    Director::resetInstance();
    resetRenderCaches();
    ResourceFiles::setSearchPaths({"res"});
    SdlBackend backend;
    BackendConfig config;
    config.frameSize = {1136, 640};
    config.renderer = renderer;
    if (!backend.openOffscreen(config) || backend.activeRenderer() != renderer) {
        state.SkipWithError(renderer == RendererChoice::Gles2 ? "no OpenGL ES 2 context"
                                                              : "the offscreen SDL renderer does not start");
        finish(backend);
        return;
    }
    {
        BusyScreen screen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
        long tick = 0;
        for (auto _ : state) {
            screen.updateWidgets(++tick);
            backend.runFrame(1.0f / 60.0f);
        }
        state.SetItemsProcessed(state.iterations() * (state.range(0) + state.range(1)));
        const SdlDrawStats& stats = backend.lastFrameStats();
        state.counters["quads"] = stats.quads;
        state.counters["geometry_calls"] = stats.geometryCalls;
    }
    finish(backend);
}

void BM_DesktopFrame(benchmark::State& state) {
    desktopFrame(state, RendererChoice::Sdl);
}

void BM_GlesFrame(benchmark::State& state) {
    desktopFrame(state, RendererChoice::Gles2);
}

void BM_TouchDispatch(benchmark::State& state) {
    HeadlessBackend backend;
    openHeadless(backend);
    const bool moveListeners = state.range(0) != 0;
    {
        BusyScreen screen(2000, 200);
        long tick = 0;
        long taps = 0;
        for (auto _ : state) {
            ++tick;
            screen.updateWidgets(tick);
            screen.churn(tick);
            if (moveListeners) screen.raisePanel(tick);
            const Vec2 at = screen.buttonCentre(static_cast<std::size_t>(tick) * 7);
            // Only the touch is timed; the frame around it is the same either way.
            const auto begin = std::chrono::steady_clock::now();
            backend.input().touchBegan(1, at);
            backend.input().touchEnded(1, at);
            state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
            ++taps;
            backend.step(1, 1.0f / 60.0f);
        }
        state.SetItemsProcessed(taps);
    }
    finish(backend);
}

void BM_BareTransforms(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    const bool rotate = state.range(1) != 0;
    constexpr float kDt = 1.0f / 60.0f;
    constexpr float kPi = 3.14159265f;
    struct Moving {
        float x, y, startX, rotation;
        float dir;
    };
    std::vector<Moving> sprites(n);
    for (std::size_t i = 0; i < n; ++i) {
        const float x = static_cast<float>(i % 50) * 22.0f;
        sprites[i] = {x, static_cast<float>(i / 50) * 15.0f, x, 0.0f, 1.0f};
    }
    std::vector<AffineTransform> transforms(n);
    for (auto _ : state) {
        for (std::size_t i = 0; i < n; ++i) {
            Moving& m = sprites[i];
            // 30 units out in a second and back (and a full turn in two seconds), as the actions do.
            m.x += m.dir * 30.0f * kDt;
            if (m.x >= m.startX + 30.0f || m.x <= m.startX) m.dir = -m.dir;
            if (!rotate) {
                transforms[i] = AffineTransform::translation(m.x, m.y);
                continue;
            }
            m.rotation = std::fmod(m.rotation + 180.0f * kDt, 360.0f);
            const float r = -m.rotation * kPi / 180.0f;
            const float c = std::cos(r);
            const float sn = std::sin(r);
            transforms[i] = AffineTransform{c, sn, -sn, c, m.x, m.y};
        }
        benchmark::DoNotOptimize(transforms.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The scene manager's layers over a plain map, the hero walking on it and the HUD open.
class WalkingHeroUnderHud {
public:
    static constexpr std::int64_t kHero = 4'000'000'001LL;
    static constexpr int kTiles = 250;

    WalkingHeroUnderHud() {
        Log::silencePrint();
        _scene = Scene::create();
        Director::instance().runWithScene(_scene);
        auto& sceneManager = SceneManager::instance();
        sceneManager.init();
        native::MapData map;
        map.grid = native::MapGrid(kTiles, kTiles, native::MapGrid::kWalkable);
        XGameScene::sharedScene()->initWithMapData(std::move(map));
        _scene->addChild(sceneManager.getSceneRoot());
        _uiLayer = Node::create();
        _scene->addChild(_uiLayer, 10);
        auto& ui = UIManager::instance();
        ui.switchScene(_uiLayer.get());
        ui.registerWindow<MainPanel>(MainPanel::kWindowName, MainPanel::kLayout, WINDOW_TYPE::MAIN);
        ui.showWindow(MainPanel::kWindowName);

        EntityManager::instance().init();
        _hero = EntityManager::instance().create_player_avatar(kHero);
        _hero->setMaxHp(100000);
        _hero->setHp(100000);
        _hero->setMoveSpeed(300);
        _hero->setPos(kLeft, kRow);
        _hero->onCreateFinish();
        // The mini map shows the village's picture with its marks.
        MiniMap::resetMap(kMiniMapScene);
    }
    ~WalkingHeroUnderHud() {
        _hero.reset();
        EntityManager::instance().reset();
        UIManager::instance().reset();
        SceneManager::instance().fini(false);
        _uiLayer.reset();
        _scene.reset();
    }
    WalkingHeroUnderHud(const WalkingHeroUnderHud&) = delete;
    WalkingHeroUnderHud& operator=(const WalkingHeroUnderHud&) = delete;

    // Walks started so far (one per crossing of the map).
    long legs() const { return _legs; }
    bool hudOpen() const { return UIManager::instance().find_window(MainPanel::kWindowName) != nullptr; }

    // What changes in one frame: the walk turns at either end, the figures and the sweeps.
    void update(long tick) {
        const auto at = _hero->getPos();
        const float goal = _toRight ? kRight : kLeft;
        if (_legs == 0 || (at && std::fabs(at->x - goal) < 1.0f)) {
            _toRight = !_toRight;
            ++_legs;
            // Map positions: y grows downward from the map's top.
            const float mapHeight = kTiles * 32.0f;
            _hero->start_move(_toRight ? kRight : kLeft, mapHeight - kRow);
        }
        // The camera's follow tick moves the mini map with the hero.
        if (at) MiniMap::lookAt(at->x, at->y + 120.0f, at->x, at->y);
        _hero->setHp(50000 + (tick * 37) % 50000);
        if (tick % 30 == 0) MainPanel::playSkillCDAnimation(static_cast<int>(1 + (tick / 30) % 4), 5.0);
        if (tick % 60 == 0) _hero->setFightValue(10000 + tick);
    }

private:
    static constexpr float kLeft = 400.0f;
    static constexpr float kRight = 2000.0f;
    static constexpr float kRow = 3000.0f;
    static constexpr int kMiniMapScene = 1001;

    ScenePtr _scene;
    NodePtr _uiLayer;
    std::shared_ptr<PlayerAvatar> _hero;
    bool _toRight = false;
    long _legs = 0;
};

void BM_HudOverWalkingHero(benchmark::State& state) {
    HeadlessBackend backend;
    openHeadless(backend);
    {
        WalkingHeroUnderHud screen;
        if (!screen.hudOpen()) {
            state.SkipWithError("the main HUD does not open");
        } else {
            long tick = 0;
            for (auto _ : state) {
                screen.update(++tick);
                backend.step(1, 1.0f / 60.0f);
            }
            state.counters["quads"] = static_cast<double>(backend.recordingRenderer().quadCountLastFrame());
            state.counters["legs"] = static_cast<double>(screen.legs());
        }
    }
    finish(backend);
}

// The headless frames and their floor are short and the machine may be
// shared: each case runs after a short warm-up in many short repetitions,
// interleaved at random with the other cases' (main below), and stands by its
// least time, the run the fewest other programs disturbed. Compared cases
// thus meet the same spells of load.
void steadily(benchmark::internal::Benchmark* b) {
    b->Repetitions(25)
        ->MinWarmUpTime(0.05)
        ->MinTime(0.1)
        ->ComputeStatistics("min", bench::leastOfRuns)
        ->DisplayAggregatesOnly(true)
        ->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_EngineFrame)->Args({2000, 200})->Args({2000, 0})->Apply(steadily);
BENCHMARK(BM_DesktopFrame)->Args({2000, 200})->Args({2000, 0})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GlesFrame)->Args({2000, 200})->Args({2000, 0})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareTransforms)->Args({2000, 0})->Args({2000, 1})->Apply(steadily);
BENCHMARK(BM_HudOverWalkingHero)->Apply(steadily);
// A fixed number of frames: only the touches are timed, and they are short.
BENCHMARK(BM_TouchDispatch)->Arg(0)->Arg(1)->UseManualTime()->Iterations(4000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::runAndReport(
        argc, argv,
        [](const bench::RatioReporter& reporter) {
            // The desktop frame through each renderer, side by side, when either ran.
            const char* desktopArgs[] = {"2000/200", "2000/0"};
            bool desktopRan = false;
            for (const char* args : desktopArgs) {
                desktopRan = desktopRan || reporter.timeOf(std::string("BM_DesktopFrame/") + args) > 0 ||
                             reporter.timeOf(std::string("BM_GlesFrame/") + args) > 0;
            }
            if (desktopRan) {
                std::printf("\nDesktop frame:              SDL (software)       OpenGL ES 2\n");
                for (const char* args : desktopArgs) {
                    const double sdl = reporter.timeOf(std::string("BM_DesktopFrame/") + args);
                    const double gles = reporter.timeOf(std::string("BM_GlesFrame/") + args);
                    auto cell = [](double t) {
                        return t > 0 ? std::to_string(static_cast<long>(t)) + " us" : std::string("-");
                    };
                    std::printf("  %-8s sprites/widgets   %16s   %16s\n", args, cell(sdl).c_str(), cell(gles).c_str());
                }
            }
            // The game's own screen, in microseconds per frame.
            if (const double hud = reporter.timeOf("BM_HudOverWalkingHero"); hud > 0) {
                std::printf("\nThe game's screen%s:\n%-34s %8.2f us\n", reporter.figuresNote(), "BM_HudOverWalkingHero",
                            hud);
            }
            // The sprite frame against its floor: the bare loop that computes
            // the same transforms the sprites get (they move and turn), and
            // the one that only moves them.
            std::printf("\nSprite frame as a multiple of the bare loop%s:\n", reporter.figuresNote());
            reporter.printRatio("BM_EngineFrame/2000/0", "BM_BareTransforms/2000/1");
            reporter.printRatio("BM_EngineFrame/2000/0", "BM_BareTransforms/2000/0");
        },
        {"--benchmark_enable_random_interleaving=true"});
}
