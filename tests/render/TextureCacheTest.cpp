/*
 * Checks the shared texture cache against the fixture's renderer, comparing what the cache says it
 * holds with what the renderer was asked for and still keeps alive. Loads by name fill the cache,
 * a sweep empties it of textures nobody holds or retains, and background requests wait for the
 * frames run by step. The cache is one instance for the whole process, so the exact counts below
 * need it to be empty when a test begins. Tests that swap the renderer open the fixture's own
 * again before they end.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "tests/render/RenderTest.h"

namespace {

using namespace engine;
using rendertest::RenderTest;

class TextureCacheTest : public RenderTest {};

TEST_F(TextureCacheTest, LoadsOnceAndReadsTheImageSize) {
    auto& cache = TextureCache::getInstance();
    auto a = cache.addImage("test/red.png");
    auto b = cache.addImage("test/red.png");
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
    EXPECT_TRUE(a->isFound());
    EXPECT_EQ(a->getPixelsWide(), 64);
    EXPECT_EQ(a->getPixelsHigh(), 48);
    // The second addImage is answered from the cache: one entry here, and one request at the
    // renderer.
    EXPECT_EQ(cache.textureCount(), 1u);
    EXPECT_EQ(rec().requestedTextures().size(), 1u);
}

TEST_F(TextureCacheTest, RemoveUnusedKeepsHeldAndRetainedTextures) {
    auto& cache = TextureCache::getInstance();
    auto held = Sprite::create("test/red.png");
    // The returned pointer is a temporary, so only the retain keeps button.png. red.png is held by
    // the sprite, and digits.png by nobody, which makes it the one texture the first sweep
    // removes.
    cache.addImage("test/button.png")->retain();
    cache.addImage("test/digits.png");
    const auto liveBefore = rec().liveTextureCount();

    EXPECT_EQ(cache.removeUnusedTextures(), 1u);
    EXPECT_TRUE(cache.getTextureForKey("test/red.png"));
    EXPECT_TRUE(cache.getTextureForKey("test/button.png"));
    EXPECT_FALSE(cache.getTextureForKey("test/digits.png"));
    // The renderer's texture went with the last holder.
    EXPECT_EQ(rec().liveTextureCount(), liveBefore - 1);

    // Giving up the retain and the sprite does not evict anything by itself: the next sweep still
    // finds both textures and returns 2.
    cache.getTextureForKey("test/button.png")->release();
    held.reset();
    EXPECT_EQ(cache.removeUnusedTextures(), 2u);
    EXPECT_EQ(cache.textureCount(), 0u);
    EXPECT_EQ(rec().liveTextureCount(), liveBefore - 3);
}

TEST_F(TextureCacheTest, ReleaseWithoutRetainIsLoggedAndHarmless) {
    std::vector<std::pair<LogLevel, std::string>> lines;
    // The sink holds a reference to the local vector, so it is replaced before that vector goes
    // out of scope.
    setLogSink([&lines](LogLevel level, std::string_view text) { lines.emplace_back(level, std::string(text)); });
    auto t = TextureCache::getInstance().addImage("test/red.png");
    t->retain();
    t->release();
    EXPECT_TRUE(lines.empty()) << "a balanced release says nothing";
    // The count is already 0 here, so this release adds the single warning and leaves the count at
    // 0.
    t->release();
    setLogSink({});
    EXPECT_EQ(t->getRetainCount(), 0) << "never below zero";
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].first, LogLevel::Warning);
    EXPECT_EQ(lines[0].second, "Texture2D: release of 'test/red.png' without a retain");
    // The texture is still cached and usable.
    EXPECT_EQ(TextureCache::getInstance().getTextureForKey("test/red.png"), t);
}

TEST_F(TextureCacheTest, AsyncLoadsCompleteOnALaterFrameByPriority) {
    auto& cache = TextureCache::getInstance();
    // With one load per frame each step shows a single choice: priority 5 first, then the two of
    // priority 1 in the order they were asked for.
    cache.setAsyncLoadsPerFrame(1);
    std::vector<std::string> order;
    auto note = [&order](const char* name) {
        return [&order, name](const Texture2DPtr& t) {
            ASSERT_TRUE(t);
            order.emplace_back(name);
        };
    };
    cache.addImageAsync("test/red.png", note("low"), 1);
    cache.addImageAsync("test/button.png", note("high"), 5);
    cache.addImageAsync("test/digits.png", note("low2"), 1);
    const auto cancelled = cache.addImageAsync("test/sheet.png", note("cancelled"), 9);
    // Its priority of 9 would have put it first, so its absence from the order shows the cancel
    // worked.
    EXPECT_TRUE(cache.cancelAsync(cancelled));
    EXPECT_TRUE(order.empty());

    step(1);
    EXPECT_EQ(order, (std::vector<std::string>{"high"}));
    step(2);
    EXPECT_EQ(order, (std::vector<std::string>{"high", "low", "low2"}));
    EXPECT_EQ(cache.pendingAsyncCount(), 0u);
    EXPECT_FALSE(cache.cancelAsync(cancelled));
}

TEST_F(TextureCacheTest, AsyncRequestMadeDuringAFrameCompletesInTheNextOne) {
    auto& cache = TextureCache::getInstance();
    int calls = 0;
    std::uint64_t requestFrame = 0;
    std::uint64_t doneFrame = 0;
    auto n = add("requester");
    // The request has to come from inside a running frame; three steps leave later frames for it
    // to finish in.
    n->scheduleOnce(
        [&](float) {
            requestFrame = director().getTotalFrames();
            cache.addImageAsync("test/red.png", [&](const Texture2DPtr&) {
                ++calls;
                doneFrame = director().getTotalFrames();
            });
        },
        0.0f);
    step(3);
    EXPECT_EQ(calls, 1);
    EXPECT_GT(doneFrame, requestFrame);
}

TEST_F(TextureCacheTest, AMissingImageIsAPlaceholderNotAnError) {
    enginetest::LogCapture log;
    auto t = TextureCache::getInstance().addImage("ui/nothing/here.png");
    ASSERT_TRUE(t);
    EXPECT_FALSE(t->isFound());
    // A missing image still has valid info; isFound is what tells the placeholder from a loaded
    // picture.
    EXPECT_TRUE(t->info().valid());
    EXPECT_EQ(t->getPixelsWide(), Texture2D::kPlaceholderSide);
    EXPECT_EQ(t->getPixelsHigh(), Texture2D::kPlaceholderSide);
    EXPECT_TRUE(log.errors.empty());
    ASSERT_EQ(rec().missingTextures().size(), 1u);
    EXPECT_EQ(rec().missingTextures()[0], "ui/nothing/here.png");
}

TEST_F(TextureCacheTest, ANewRendererStartsAnEmptyCache) {
    auto& cache = TextureCache::getInstance();
    cache.addImage("test/red.png");
    EXPECT_EQ(cache.textureCount(), 1u);
    backend.close();
    HeadlessBackend other;
    ASSERT_TRUE(other.open());
    auto t = cache.addImage("test/button.png");
    // Still 1 and not 2: red.png belonged to the closed renderer and is dropped.
    EXPECT_EQ(cache.textureCount(), 1u);
    EXPECT_FALSE(cache.getTextureForKey("test/red.png"));
    other.close();
    engine::resetRenderCaches();
    ASSERT_TRUE(backend.open());
}

TEST_F(TextureCacheTest, TexturesOutlivingTheirRendererDoNotTouchIt) {
    Texture2DPtr survivor;
    {
        HeadlessBackend shortLived;
        backend.close();
        ASSERT_TRUE(shortLived.open());
        survivor = TextureCache::getInstance().addImage("test/red.png");
        shortLived.close();
        // Drops the cache's own reference, which leaves survivor as the last holder.
        engine::resetRenderCaches();
    }
    // The renderer is gone; dropping the last holder must not reach it.
    survivor.reset();
    ASSERT_TRUE(backend.open());
}

}  // namespace
