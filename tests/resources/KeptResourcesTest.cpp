// Textures kept for the whole run, the monster and NPC sheets dropped at a
// scene change, and the quit step.
#include <gtest/gtest.h>

#include "ResourceTest.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "native/system/SystemHelpers.h"

namespace {

using namespace resourceHelper;

// Both accessors return the process-wide singletons, so a test looks at the same caches that the
// resourceHelper calls work on.
class KeptResources : public resourcetest::ResourceTest {
protected:
    static engine::TextureCache& textures() { return engine::TextureCache::getInstance(); }
    static engine::SpriteFrameCache& frames() { return engine::SpriteFrameCache::getInstance(); }
};

TEST_F(KeptResources, ATextureIsRetainedOnceAndReleasedByFini) {
    retainTexture("test/red.png");
    EXPECT_EQ(retainedTextureCount(), 0u) << "not in the cache yet: nothing happens";

    auto texture = textures().addImage("test/red.png");
    ASSERT_NE(texture, nullptr);
    retainTexture("test/red.png");
    retainTexture("test/red.png");
    EXPECT_EQ(retainedTextureCount(), 1u);
    // The count covers explicit retains only: the test's own shared pointer is alive here and does
    // not add to it.
    EXPECT_EQ(texture->getRetainCount(), 1) << "retained once for one key";

    // The test gives up its own pointer first, so that only the retain can explain why the texture
    // survives the purge.
    texture.reset();
    textures().removeUnusedTextures();
    EXPECT_NE(textures().getTextureForKey("test/red.png"), nullptr) << "a retained texture survives the purge";

    // The capture has to exist before fini() runs, because the exit message is looked up in it
    // afterwards.
    native::ScopedLogCapture log;
    Log::setPrintToRelease();
    fini();
    EXPECT_TRUE(log.contains("异步调用退出检查"));
    EXPECT_EQ(retainedTextureCount(), 0u);
    // fini() takes the retain back but leaves the texture in the cache with a count of 0; it is
    // the next purge that evicts it.
    EXPECT_EQ(textures().getTextureForKey("test/red.png")->getRetainCount(), 0);
    textures().removeUnusedTextures();
    EXPECT_EQ(textures().getTextureForKey("test/red.png"), nullptr);
}

TEST_F(KeptResources, ALoadedTextureCanBeRetainedFromItsCallback) {
    loadTextureAsync("test/red.png", 42, ASYNC_PRIORITY::TEXTUTRE,
                     [](int ret, int, const std::string& file, const std::string&) {
                         if (ret == eOK) retainTexture(file);
                     });
    // The count is still 0 right after the request, since the callback runs in step() and not
    // inside loadTextureAsync. By then the texture must be in the cache, or retaining it would do
    // nothing.
    EXPECT_EQ(retainedTextureCount(), 0u);
    step();
    EXPECT_EQ(retainedTextureCount(), 1u);
}

TEST_F(KeptResources, MonsterAndNpcSheetsAreDroppedWhenLoaded) {
    // Each sheet is written as .json and then loaded under its .plist name. Its single frame name
    // tells later whether the sheet is still loaded.
    writeSheet("frame/monster/7/0.json", "m7");
    writeSheet("frame/npc/3/0.json", "n3");
    writeSheet("frame/monster/9/0.json", "m9");
    ASSERT_TRUE(frames().addSpriteFramesWithFile("frame/monster/7/0.plist"));
    ASSERT_TRUE(frames().addSpriteFramesWithFile("frame/npc/3/0.plist"));
    ASSERT_TRUE(frames().addSpriteFramesWithFile("frame/monster/9/0.plist"));
    addLoadedMonsterID(7);
    addLoadedMonsterID(8);  // recorded, its sheet never loaded
    addLoadedNPCID(3);

    removeAllMonsterAndNpc();
    EXPECT_EQ(frames().getSpriteFrameByName("m7"), nullptr);
    EXPECT_EQ(frames().getSpriteFrameByName("n3"), nullptr);
    EXPECT_NE(frames().getSpriteFrameByName("m9"), nullptr) << "an id never recorded keeps its sheet";

    // The ids stay recorded: a sheet loaded again goes at the next change.
    ASSERT_TRUE(frames().addSpriteFramesWithFile("frame/monster/7/0.plist"));
    removeAllMonsterAndNpc();
    EXPECT_EQ(frames().getSpriteFrameByName("m7"), nullptr);
}

TEST_F(KeptResources, LayoutFilesLoadAtOnceWithOrWithoutTheCache) {
    auto& layouts = engine::LayoutLoader::instance();
    // The uncached load comes first; after a cached one, isCached could no longer show what this
    // call left behind.
    auto once = loadCSB("test/testMenuItem", false, false);
    EXPECT_TRUE(once.ok());
    EXPECT_FALSE(layouts.isCached("test/testMenuItem")) << "without bCache the file is not kept";
    auto kept = loadCSB("test/testMenuItem");
    EXPECT_TRUE(kept.ok());
    EXPECT_TRUE(layouts.isCached("test/testMenuItem"));
    EXPECT_FALSE(loadCSB("test/not_there").ok());

    purgeCache();
    EXPECT_FALSE(layouts.isCached("test/testMenuItem"));
}

}  // namespace
