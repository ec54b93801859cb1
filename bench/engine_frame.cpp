// Headless frame cost of a busy screen: 2,000 sprites (frames of one sheet)
// that each run endless actions, plus 200 panel nodes each holding a label
// whose text changes every frame, as counters and timers do.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/render/Label.h"
#include "engine/render/RenderCaches.h"
#include "engine/render/ResourceFiles.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;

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
    const int panels = static_cast<int>(state.range(1));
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
    std::vector<std::shared_ptr<Label>> labels;
    for (int i = 0; i < panels; ++i) {
        auto panel = Node::create();
        panel->setContentSize({120, 30});
        panel->setPosition(static_cast<float>(i % 10) * 110.0f, static_cast<float>(i / 10) * 30.0f);
        auto label = Label::createWithTTF("得分 0", "", 18, {110, 0});
        panel->addChild(label);
        labels.push_back(label);
        scene->addChild(panel, 1);
    }

    long tick = 0;
    for (auto _ : state) {
        ++tick;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            labels[i]->setString("得分 " + std::to_string(tick + static_cast<long>(i)));
        }
        backend.step(1, 1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * (sprites + panels));
    state.counters["quads"] = static_cast<double>(backend.recordingRenderer().quadCountLastFrame());

    labels.clear();
    scene.reset();
    Director::resetInstance();
    resetRenderCaches();
    backend.close();
    ResourceFiles::setSearchPaths({});
}

BENCHMARK(BM_EngineFrame)->Args({2000, 200})->Args({2000, 0})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
