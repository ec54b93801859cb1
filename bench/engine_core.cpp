// Headless frame cost of the engine core: a scene of nodes that each run
// three endless actions (move, fade, rotate) and draw one quad.
#include <benchmark/benchmark.h>

#include "engine/actions/ActionInterval.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;

class QuadNode : public Node {
public:
    // The quad starts at the node's own origin; position, rotation and any group's movement reach
    // it only through toWorld.
    void draw(Renderer& renderer, const AffineTransform& toWorld) override {
        QuadCommand q;
        q.rect = {0, 0, getContentSize().width, getContentSize().height};
        q.transform = toWorld;
        q.color = Color4B(getDisplayedColor(), getDisplayedOpacity());
        renderer.drawQuad(q);
    }
};

// range(0): number of animated nodes; range(1): nodes per group (0: all
// directly under the scene; otherwise under moving group nodes).
void BM_EngineCoreFrame(benchmark::State& state) {
    // The library may call this function several times while it settles the iteration count, so
    // each call starts from a fresh director.
    Director::resetInstance();
    HeadlessBackend backend;
    backend.open();
    backend.recordingRenderer().setRecordQuads(false);
    auto scene = Scene::create();
    Director::instance().runWithScene(scene);

    const int count = static_cast<int>(state.range(0));
    const int perGroup = static_cast<int>(state.range(1));
    NodePtr group;
    for (int i = 0; i < count; ++i) {
        // Testing perGroup first keeps the modulo from dividing by zero. With 2000 nodes and 20
        // per group, a new group starts at 0, 20, 40 and so on, 100 in all.
        if (perGroup > 0 && i % perGroup == 0) {
            group = create<Node>();
            group->setCascadeOpacityEnabled(true);
            group->runAction(RepeatForever::create(
                Sequence::create({MoveBy::create(2.0f, {0, 40}), MoveBy::create(2.0f, {0, -40})})));
            scene->addChild(group);
        }
        auto n = create<QuadNode>();
        n->setContentSize({32, 32});
        n->setAnchorPoint({0.5f, 0.5f});
        // A grid 50 nodes wide; integer division gives the row, so node 1999 sits in column 49,
        // row 39, at (1078, 585).
        n->setPosition(static_cast<float>(i % 50) * 22.0f, static_cast<float>(i / 50) * 15.0f);
        // Each move is undone by its opposite, so the nodes do not drift however many frames run.
        n->runAction(
            RepeatForever::create(Sequence::create({MoveBy::create(1.0f, {30, 0}), MoveBy::create(1.0f, {-30, 0})})));
        n->runAction(RepeatForever::create(Sequence::create({FadeTo::create(0.5f, 100), FadeTo::create(0.5f, 255)})));
        n->runAction(RepeatForever::create(RotateBy::create(2.0f, 360.0f)));
        (group ? group.get() : scene.get())->addChild(n);
    }

    // Only the frames are timed, and the fixed step advances the animation equally on any machine.
    for (auto _ : state) backend.step(1, 1.0f / 60.0f);
    // Items are nodes times frames, so the rate reads as nodes per second.
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["quads"] = static_cast<double>(backend.recordingRenderer().quadCountLastFrame());

    backend.close();
    group.reset();
    scene.reset();
    Director::resetInstance();
}

BENCHMARK(BM_EngineCoreFrame)->Args({2000, 0})->Args({2000, 20})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
