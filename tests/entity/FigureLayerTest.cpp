// The entity layer draws, for the window, the figures the registry's grid
// finds standing near it and the layer's other children: what shows on the
// window is what a drawing of every child shows, in the same order, while
// the figures far off the window are not looked at.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "gamecore/entity/Entity.h"
#include "gamecore/entity/NamePlates.h"
#include "gamecore/scene/XGameScene.h"
#include "tests/entity/EntityTest.h"

namespace entitytest {
namespace {

class FigureLayer : public EntityTest {
protected:
    XSceneLayer& figures() {
        auto* layer = dynamic_cast<XSceneLayer*>(EntityTest::layer());
        EXPECT_NE(layer, nullptr);
        return *layer;
    }

    // A named figure standing at `at` of the window (its lower-left corner the origin).
    std::shared_ptr<Entity> make(std::int64_t handle, engine::Vec2 at) {
        auto e = registry().create_entity(handle, EntityConfig::TYPE_NPC);
        EXPECT_NE(e, nullptr);
        e->onCreateFinish();
        e->setName("路人" + std::to_string(handle));
        place(*e, at);
        return e;
    }
    void place(Entity& e, engine::Vec2 at) {
        const engine::Vec2 inLayer = inLayerOf(at);
        e.setPos(inLayer.x, inLayer.y);
    }
    engine::Vec2 inLayerOf(engine::Vec2 at) {
        const engine::Rect window = director().getWindowRect();
        return registry().getEntityRoot()->convertToNodeSpace({window.origin.x + at.x, window.origin.y + at.y});
    }
    engine::Vec2 at(const Entity& e) {
        const engine::Rect window = director().getWindowRect();
        const engine::Vec2 w = e.getRoot()->convertToWorldSpace({0.0f, 0.0f});
        return {w.x - window.origin.x, w.y - window.origin.y};
    }

    // What the last frame drew that shows on the window, in drawing order:
    // each quad's texture and its corners on the screen.
    struct Shown {
        engine::TextureId texture;
        engine::Rect box;
        bool operator==(const Shown&) const = default;
    };
    std::vector<Shown> shownOnWindow() {
        const engine::Rect window = director().getWindowRect();
        std::vector<Shown> shown;
        for (const auto& drawn : backend.recordingRenderer().lastFrame()) {
            const engine::Rect box = drawn.quad.transform.apply(drawn.quad.rect);
            if (box.intersectsRect(window)) shown.push_back({drawn.quad.texture, box});
        }
        return shown;
    }
    // The same frame drawn again by a layer that draws every child.
    std::vector<Shown> shownByEveryChild() {
        const FigurePlaces* places = figures().figurePlaces();
        figures().setFigurePlaces(nullptr);
        step(1, 0.0f);
        auto shown = shownOnWindow();
        figures().setFigurePlaces(places);
        return shown;
    }
};

// A crowd mills about over a field five windows wide and high, the layer
// holding sprites of its own beside the figures (one under them all): at
// every frame the window shows what a drawing of every child shows, and
// each figure on it stands at the depth of its place.
TEST_F(FigureLayer, TheWindowShowsWhatADrawingOfEveryChildShows) {
    ASSERT_NE(figures().figurePlaces(), nullptr) << "the registry tells the entity layer where its figures stand";
    const engine::Size window = director().getWindowRect().size;
    std::mt19937 random(11);
    std::uniform_real_distribution<float> acrossX(-2.0f * window.width, 3.0f * window.width);
    std::uniform_real_distribution<float> acrossY(-2.0f * window.height, 3.0f * window.height);
    std::vector<std::shared_ptr<Entity>> crowd;
    for (int i = 0; i < 300; ++i) crowd.push_back(make(100 + i, {acrossX(random), acrossY(random)}));
    // The walkers on the window or about to step onto it.
    for (int i = 0; i < 40; ++i) {
        crowd.push_back(make(1000 + i, {window.width * (i % 8) / 8.0f, window.height * (i / 8) / 5.0f}));
    }
    const std::vector<std::pair<engine::Vec2, int>> sprites = {
        {{window.width / 2, window.height / 2}, -5}, {{window.width / 3, window.height / 3}, 0}, {{10, 10}, 1000}};
    for (const auto& [where, z] : sprites) {
        auto sprite = engine::Sprite::create("test/red.png", engine::Rect{0, 0, 40, 40});
        sprite->setPosition(inLayerOf(where));
        layer()->addChild(sprite, z);
    }
    std::uniform_real_distribution<float> stride(-90.0f, 90.0f);
    for (int frame = 0; frame < 12; ++frame) {
        for (const auto& e : crowd) {
            const engine::Vec2 now = at(*e);
            place(*e, {now.x + stride(random), now.y + stride(random)});
        }
        step();
        const auto shown = shownOnWindow();
        ASSERT_GT(shown.size(), 40u) << "frame " << frame;
        ASSERT_EQ(shown, shownByEveryChild()) << "frame " << frame;
        // Those on the window stand at the depth of where they stand, the
        // ones that came from far off included.
        for (const auto& e : crowd) {
            const engine::Vec2 p = at(*e);
            if (p.x < 0 || p.y < 0 || p.x > window.width || p.y > window.height) continue;
            ASSERT_EQ(e->getRoot()->getLocalZOrder(), nameplates::depthZOrder(e->getRoot()->getPosition().y))
                << "figure " << e->getHandle() << " at frame " << frame;
        }
    }
}

// A figure with a drawing much wider than the least reach, seen once on
// the window, is drawn from as far off as its drawing reaches onto it; a
// figure that leaves the layer is drawn no more.
TEST_F(FigureLayer, AFigureSeenToReachFarIsDrawnFromAsFarAsItReaches) {
    const engine::Size window = director().getWindowRect().size;
    auto wide = make(1, {window.width / 2, window.height / 2});
    auto banner = engine::Sprite::create("test/red.png", engine::Rect{0, 0, 40, 40});
    const float reach = 4.0f * XSceneLayer::kFigureReach;
    banner->setAnchorPoint({0.5f, 0.0f});
    banner->setScale(2.0f * reach / std::max(1.0f, banner->getContentSize().width));
    wide->getRoot()->addChild(banner);
    step();
    EXPECT_GE(figures().figureReach(), reach * 0.9f) << "the layer saw how far the figure's drawing reaches";

    // Standing right of the window by three times the least reach, its
    // banner still covers the window's right half.
    place(*wide, {window.width + 3.0f * XSceneLayer::kFigureReach, window.height / 2});
    step();
    const auto shown = shownOnWindow();
    EXPECT_FALSE(shown.empty()) << "the banner on the window is drawn";
    EXPECT_EQ(shown, shownByEveryChild());

    wide->getRoot()->removeFromParent();
    step();
    EXPECT_TRUE(shownOnWindow().empty()) << "a figure out of the layer draws nothing";
}

}  // namespace
}  // namespace entitytest
