// Headless frame cost of a busy screen: 2,000 sprites (frames of one sheet)
// that each run endless actions, plus 200 widgets in 50 horizontal panels,
// four to a panel: a button, an image, a text and a loading bar. Every frame
// each panel's text (a score) and bar change, and every other panel's button
// title (a timer), as counters and timers do; the panels lay their rows out
// again when a text's width changes.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/render/RenderCaches.h"
#include "engine/render/ResourceFiles.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UI.h"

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

void BM_EngineFrame(benchmark::State& state) {
    Director::resetInstance();
    resetRenderCaches();
    ResourceFiles::setSearchPaths({"res"});
    HeadlessBackend backend;
    backend.open();
    backend.recordingRenderer().setRecordQuads(false);
    auto scene = Scene::create();
    Director::instance().runWithScene(scene);
    SpriteFrameCache::getInstance().addSpriteFramesWithFile("test/sheet.plist");
    const char* frames[] = {"test/cell_red.png", "test/cell_green.png", "test/cell_blue.png", "test/cell_yellow.png"};

    const int sprites = static_cast<int>(state.range(0));
    const int widgets = static_cast<int>(state.range(1));
    for (int i = 0; i < sprites; ++i) {
        auto s = Sprite::createWithSpriteFrameName(frames[i % 4]);
        s->setAnchorPoint({0.5f, 0.5f});
        s->setPosition(static_cast<float>(i % 50) * 22.0f, static_cast<float>(i / 50) * 15.0f);
        s->runAction(
            RepeatForever::create(Sequence::create({MoveBy::create(1.0f, {30, 0}), MoveBy::create(1.0f, {-30, 0})})));
        s->runAction(RepeatForever::create(Sequence::create({FadeTo::create(0.5f, 100), FadeTo::create(0.5f, 255)})));
        s->runAction(RepeatForever::create(RotateBy::create(2.0f, 360.0f)));
        scene->addChild(s);
    }
    std::vector<Panel> panels;
    for (int i = 0; i < widgets / kWidgetsPerPanel; ++i) panels.push_back(addPanel(*scene, i));

    long tick = 0;
    for (auto _ : state) {
        ++tick;
        for (std::size_t i = 0; i < panels.size(); ++i) {
            const long n = tick + static_cast<long>(i);
            panels[i].score->setString("得分 " + std::to_string(n * 7));
            panels[i].bar->setPercent(static_cast<float>(n % 101));
            if (i % 2 == 0) {
                const long seconds = n / 60;
                panels[i].button->setTitleText(std::to_string(seconds / 60) + ":" + std::to_string(seconds % 60));
            }
        }
        backend.step(1, 1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * (sprites + widgets));
    state.counters["quads"] = static_cast<double>(backend.recordingRenderer().quadCountLastFrame());
    state.counters["widgets"] = static_cast<double>(panels.size() * kWidgetsPerPanel);

    panels.clear();
    scene.reset();
    Director::resetInstance();
    resetRenderCaches();
    backend.close();
    ResourceFiles::setSearchPaths({});
}

BENCHMARK(BM_EngineFrame)->Args({2000, 200})->Args({2000, 0})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
