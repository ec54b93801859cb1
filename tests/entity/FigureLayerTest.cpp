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

#include "engine/base/BlockPool.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "gamecore/entity/Entity.h"
#include "gamecore/entity/NPC.h"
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
        return registry().places().layer()->convertToNodeSpace({window.origin.x + at.x, window.origin.y + at.y});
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

    // Figures milling over a field five windows wide and high, and sprites
    // of the layer's own beside them (one under them all).
    std::vector<std::shared_ptr<Entity>> crowd(int far, int near, std::mt19937& random) {
        const engine::Size window = director().getWindowRect().size;
        std::uniform_real_distribution<float> acrossX(-2.0f * window.width, 3.0f * window.width);
        std::uniform_real_distribution<float> acrossY(-2.0f * window.height, 3.0f * window.height);
        std::vector<std::shared_ptr<Entity>> all;
        for (int i = 0; i < far; ++i) all.push_back(make(100 + i, {acrossX(random), acrossY(random)}));
        // The walkers on the window or about to step onto it.
        for (int i = 0; i < near; ++i) {
            all.push_back(make(1000 + i, {window.width * (i % 8) / 8.0f, window.height * (i / 8) / 5.0f}));
        }
        const std::vector<std::pair<engine::Vec2, int>> sprites = {
            {{window.width / 2, window.height / 2}, -5}, {{window.width / 3, window.height / 3}, 0}, {{10, 10}, 1000}};
        for (const auto& [where, z] : sprites) {
            auto sprite = engine::Sprite::create("test/red.png", engine::Rect{0, 0, 40, 40});
            sprite->setPosition(inLayerOf(where));
            layer()->addChild(sprite, z);
        }
        return all;
    }
    void mill(const std::vector<std::shared_ptr<Entity>>& all, std::mt19937& random) {
        std::uniform_real_distribution<float> stride(-90.0f, 90.0f);
        for (const auto& e : all) {
            const engine::Vec2 now = at(*e);
            place(*e, {now.x + stride(random), now.y + stride(random)});
        }
    }

    // A figure with a square banner `reach` layer pixels to either side of
    // its place and twice as high.
    static void hangBanner(Entity& e, float reach) {
        auto banner = engine::Sprite::create("test/red.png", engine::Rect{0, 0, 40, 40});
        banner->setName("banner");
        banner->setAnchorPoint({0.5f, 0.0f});
        banner->setScale(2.0f * reach / std::max(1.0f, banner->getContentSize().width));
        e.getRoot()->addChild(banner);
    }
};

// An entity the registry did not make, kept in its places by hand: taken out
// of them and off the layer when the test ends, however it ends.
class KeptByHand {
public:
    KeptByHand(std::int64_t handle) : entity_(engine::makePooled<NPC>(handle, EntityConfig::TYPE_NPC)) {}
    ~KeptByHand() {
        EntityManager::instance().places().remove(*entity_);
        entity_->destroy();
    }
    KeptByHand(const KeptByHand&) = delete;
    KeptByHand& operator=(const KeptByHand&) = delete;
    Entity& operator*() const { return *entity_; }
    Entity* operator->() const { return entity_.get(); }

private:
    std::shared_ptr<Entity> entity_;
};

// A crowd mills about over a field five windows wide and high, the layer
// holding sprites of its own beside the figures (one under them all): at
// every frame the window shows what a drawing of every child shows, and
// each figure on it stands at the depth of its place.
TEST_F(FigureLayer, TheWindowShowsWhatADrawingOfEveryChildShows) {
    ASSERT_NE(figures().figurePlaces(), nullptr) << "the registry tells the entity layer where its figures stand";
    const engine::Size window = director().getWindowRect().size;
    std::mt19937 random(11);
    const auto all = crowd(300, 40, random);
    for (int frame = 0; frame < 12; ++frame) {
        mill(all, random);
        step();
        const auto shown = shownOnWindow();
        ASSERT_GT(shown.size(), 40u) << "frame " << frame;
        ASSERT_EQ(shown, shownByEveryChild()) << "frame " << frame;
        // Those on the window stand at the depth of where they stand, the
        // ones that came from far off included.
        for (const auto& e : all) {
            const engine::Vec2 p = at(*e);
            if (p.x < 0 || p.y < 0 || p.x > window.width || p.y > window.height) continue;
            ASSERT_EQ(e->getRoot()->getLocalZOrder(), nameplates::depthZOrder(e->getRoot()->getPosition().y))
                << "figure " << e->getHandle() << " at frame " << frame;
        }
    }
}

// The scene zoomed in and out (its parent scales it, as the client's logic
// scene does), the window still shows what a drawing of every child shows;
// drawn into a render texture, the layer draws every child, those far off
// the window included, as a layer told no places does.
TEST_F(FigureLayer, AZoomInAndOutAndADrawingIntoATextureShowEveryChild) {
    std::mt19937 random(23);
    const auto all = crowd(160, 24, random);
    const auto sceneRoot = SceneManager::instance().getSceneRoot();
    const engine::Size window = director().getWindowRect().size;
    for (const float zoom : {0.4f, 2.5f}) {
        sceneRoot->setScale(zoom);
        // About the window's centre.
        sceneRoot->setPosition(window.width / 2 * (1 - zoom), window.height / 2 * (1 - zoom));
        for (int frame = 0; frame < 3; ++frame) {
            mill(all, random);
            step();
            const auto shown = shownOnWindow();
            ASSERT_FALSE(shown.empty()) << "zoom " << zoom << " frame " << frame;
            ASSERT_EQ(shown, shownByEveryChild()) << "zoom " << zoom << " frame " << frame;
        }
    }

    sceneRoot->setScale(1.0f);
    sceneRoot->setPosition(0.0f, 0.0f);
    step();
    auto texture = engine::RenderTexture::create(static_cast<int>(window.width), static_cast<int>(window.height));
    ASSERT_NE(texture, nullptr);
    texture->drawNode(*sceneRoot, engine::Color4B::TRANSPARENT);
    const std::vector<engine::QuadCommand> byPlace = texture->lastQuads();
    const FigurePlaces* places = figures().figurePlaces();
    figures().setFigurePlaces(nullptr);
    texture->drawNode(*sceneRoot, engine::Color4B::TRANSPARENT);
    const std::vector<engine::QuadCommand> everyChild = texture->lastQuads();
    figures().setFigurePlaces(places);
    ASSERT_EQ(byPlace.size(), everyChild.size());
    for (std::size_t i = 0; i < byPlace.size(); ++i) {
        ASSERT_EQ(byPlace[i].texture, everyChild[i].texture) << "quad " << i;
        ASSERT_EQ(byPlace[i].transform.apply(byPlace[i].rect), everyChild[i].transform.apply(everyChild[i].rect))
            << "quad " << i;
    }
    // The far ones are in it: more quads than the window shows.
    EXPECT_GT(byPlace.size(), shownOnWindow().size());
}

// A figure whose root joined the layer before it was placed, and one taken
// out of the places while its root stays on the layer and then placed again:
// each is drawn once, as by a drawing of every child.
TEST_F(FigureLayer, AFigureIsDrawnOnceWhateverTheOrderOfItsPlacing) {
    const engine::Size window = director().getWindowRect().size;
    KeptByHand first(1);
    first->onCreateFinish();
    first->setName("路人1");
    layer()->addChild(first->getRoot(), 100);
    place(*first, {window.width / 3, window.height / 2});
    step();
    registry().places().place(*first);
    step();
    const auto shown = shownOnWindow();
    EXPECT_FALSE(shown.empty()) << "the figure shows";
    EXPECT_EQ(shown, shownByEveryChild()) << "the root joined before its place";

    auto second = make(2, {2 * window.width / 3, window.height / 2});
    step();
    const auto bothShown = shownOnWindow();
    EXPECT_GT(bothShown.size(), shown.size());
    registry().places().remove(*second);
    step();
    EXPECT_EQ(shownOnWindow(), bothShown) << "taken out of the places, on the layer still";
    registry().places().place(*second);
    step();
    EXPECT_EQ(shownOnWindow(), bothShown) << "placed again, its root a child all along";
    EXPECT_EQ(bothShown, shownByEveryChild());
}

// A figure with a drawing much wider than the least reach, seen once on
// the window, is drawn from as far off as its drawing reaches onto it; a
// figure that leaves the layer is drawn no more.
TEST_F(FigureLayer, AFigureSeenToReachFarIsDrawnFromAsFarAsItReaches) {
    const engine::Size window = director().getWindowRect().size;
    auto wide = make(1, {window.width / 2, window.height / 2});
    const float reach = 4.0f * XSceneLayer::kFigureReach;
    hangBanner(*wide, reach);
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

// The reach follows the drawings seen: two figures with banners widen it to
// the wider one's; it narrows to the other's once the wider banner is taken
// down, and back to the least reach once that figure leaves the layer.
TEST_F(FigureLayer, TheReachShrinksOnceTheDrawingThatWidenedItIsGone) {
    const engine::Size window = director().getWindowRect().size;
    const float least = XSceneLayer::kFigureReach;
    auto widest = make(1, {window.width / 3, window.height / 2});
    auto wide = make(2, {2 * window.width / 3, window.height / 2});
    hangBanner(*widest, 4.0f * least);
    hangBanner(*wide, least);
    step();
    EXPECT_GE(figures().figureReach(), 4.0f * least);

    widest->getRoot()->getChildByName("banner")->removeFromParent();
    step();
    EXPECT_LT(figures().figureReach(), 4.0f * least) << "the widest banner is gone";
    EXPECT_GT(figures().figureReach(), least) << "the other one's stays";

    wide->getRoot()->removeFromParent();
    step();
    EXPECT_EQ(figures().figureReach(), least) << "the figure with it left";
    EXPECT_EQ(shownOnWindow(), shownByEveryChild());
}

}  // namespace
}  // namespace entitytest

