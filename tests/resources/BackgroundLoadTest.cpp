// Background loads: they finish on a later frame, a few per frame, the
// highest priority first; each kind reports what became of its file.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ResourceTest.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "native/system/SystemHelpers.h"

namespace {

using namespace resourceHelper;

// Collects the ids and result codes of texture loads in the order they finish, so a test can
// compare whole sequences. The callbacks write through the fixture, which lives as long as the
// test body.
class BackgroundLoad : public resourcetest::ResourceTest {
protected:
    // A texture load that records its custom id when it finishes.
    LoadHandle texture(const std::string& name, int id, int priority) {
        return loadTextureAsync(name, id, priority,
                                [this](int ret, int custom, const std::string&, const std::string&) {
                                    finished.push_back(custom);
                                    codes.push_back(ret);
                                });
    }

    std::vector<int> finished;
    std::vector<int> codes;
};

TEST_F(BackgroundLoad, LoadsFinishOnALaterFrameByPriority) {
    // Two loads per frame split the four requests into two steps: ids 2 and 3 (priority 5) in the
    // first, then id 1 (priority 1) and id 4 (priority 0) in the second.
    setLoadsPerFrame(2);
    texture("test/red.png", 1, 1);
    texture("test/button.png", 2, 5);
    texture("test/digits.png", 3, 5);
    texture("test/sheet.png", 4, 0);
    EXPECT_TRUE(finished.empty()) << "never inside the request";
    EXPECT_EQ(pendingLoadCount(), 4u);

    step();
    EXPECT_EQ(finished, (std::vector<int>{2, 3})) << "the highest priority first, ties in request order";
    step();
    EXPECT_EQ(finished, (std::vector<int>{2, 3, 1, 4}));
    EXPECT_EQ(codes, (std::vector<int>{eOK, eOK, eOK, eOK}));
    EXPECT_NE(engine::TextureCache::getInstance().getTextureForKey("test/red.png"), nullptr);
    EXPECT_EQ(pendingLoadCount(), 0u);
}

TEST_F(BackgroundLoad, ARequestMadeInACallbackWaitsForTheNextFrame) {
    loadTextureAsync("test/red.png", 1, 0, [this](int, int, const std::string&, const std::string&) {
        finished.push_back(1);
        // Even priority 99 does not get the nested request into the frame that is already running.
        texture("test/button.png", 2, 99);
    });
    step();
    EXPECT_EQ(finished, (std::vector<int>{1}));
    step();
    EXPECT_EQ(finished, (std::vector<int>{1, 2}));
}

TEST_F(BackgroundLoad, AMissingImageLoadsAsThePlaceholder) {
    std::string file;
    std::string message;
    int code = -1;
    loadTextureAsync("test/no_such_image.png", 77, 0,
                     [&](int ret, int custom, const std::string& filename, const std::string& why) {
                         code = ret;
                         file = filename;
                         message = why;
                         EXPECT_EQ(custom, 77);
                     });
    step();
    // A missing image counts as loaded, so a caller that cares has to look at the message or at
    // isFound.
    EXPECT_EQ(code, kLoaded);
    EXPECT_EQ(file, "test/no_such_image.png");
    EXPECT_NE(message.find("placeholder"), std::string::npos);
    auto texture = engine::TextureCache::getInstance().getTextureForKey("test/no_such_image.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_FALSE(texture->isFound());
}

TEST_F(BackgroundLoad, WithoutARendererTheLoadFails) {
    backend.close();
    int code = -1;
    loadTextureAsync("test/red.png", 0, 0, [&](int ret, int, const std::string&, const std::string&) { code = ret; });
    // The failure is not reported inside the request either; it arrives with the next frame, as a
    // success would.
    EXPECT_EQ(code, -1);
    director().mainLoop(0.1f);
    EXPECT_EQ(code, kNotLoaded);
    // Opened again so that the fixture ends with its renderer as it began.
    ASSERT_TRUE(backend.open());
}

TEST_F(BackgroundLoad, CancelledLoadsNeverCallBack) {
    const LoadHandle keep = texture("test/red.png", 1, 0);
    // This load has the higher priority and would finish first if the cancel did not take it out
    // of the queue.
    const LoadHandle drop = texture("test/button.png", 2, 5);
    EXPECT_NE(keep, drop);
    EXPECT_TRUE(cancelLoadAsync(drop));
    // A handle can be cancelled once; after that, as after a finished load, the answer is false.
    EXPECT_FALSE(cancelLoadAsync(drop));
    step(3);
    EXPECT_EQ(finished, (std::vector<int>{1}));
    EXPECT_FALSE(cancelLoadAsync(keep)) << "already finished";
}

TEST_F(BackgroundLoad, ACallbackThatThrowsIsLoggedAndTheOthersRun) {
    native::ScopedLogCapture log;
    // The throwing callback has the higher priority and runs first. Id 2 finishing in the same
    // step shows that the exception does not end the frame's remaining loads.
    loadTextureAsync("test/red.png", 1, 1, [](int, int, const std::string&, const std::string&) {
        throw std::runtime_error("broken window");
    });
    texture("test/button.png", 2, 0);
    step();
    EXPECT_TRUE(log.contains("broken window"));
    EXPECT_EQ(finished, (std::vector<int>{2}));
}

TEST_F(BackgroundLoad, AnimationsLoadTheirSheet) {
    writeSheet("frame/monster/7/0.json", "monster7_stand");
    std::vector<int> results;
    // The id is built as a std::string on purpose: it comes back in the type it was given, and
    // std::get throws when another type is held.
    loadAnimationAsync("frame/monster/7/0.plist", std::string("frame/monster/7/0.plist"), ASYNC_PRIORITY::ANIMATION,
                       [&](int ret, const CustomID& custom) {
                           results.push_back(ret);
                           EXPECT_EQ(std::get<std::string>(custom), "frame/monster/7/0.plist");
                       });
    loadAnimationAsync("frame/monster/404/0.plist", 0, 0, [&](int ret, const CustomID&) { results.push_back(ret); });
    // This file exists but does not parse, which gives eFileLoadError; the absent sheet of monster
    // 404 gives eNotFound.
    writeFile("frame/broken/0.json", "{ not json");
    loadAnimationAsync("frame/broken/0.plist", 0, 0, [&](int ret, const CustomID&) { results.push_back(ret); });
    step();
    EXPECT_EQ(results, (std::vector<int>{eOK, eNotFound, eFileLoadError}));
    EXPECT_NE(engine::SpriteFrameCache::getInstance().getSpriteFrameByName("monster7_stand"), nullptr);
}

TEST_F(BackgroundLoad, LayoutTexturesKeepTheFileParsed) {
    std::vector<int> results;
    loadCSBTextureAsync("test/testMenu", 0, 0, [&](int ret, const CustomID&) { results.push_back(ret); });
    loadCSBTextureAsync("test/no_such_layout", 0, 0, [&](int ret, const CustomID&) { results.push_back(ret); });
    // A name that leads out of the layout folder is answered just like a layout that does not
    // exist.
    loadCSBTextureAsync("../outside", 0, 0, [&](int ret, const CustomID&) { results.push_back(ret); });
    // Asking for the load parses nothing yet; the layout is cached only once the frame has run.
    EXPECT_FALSE(engine::LayoutLoader::instance().isCached("test/testMenu"));
    step();
    EXPECT_EQ(results, (std::vector<int>{eOK, eNotFound, eNotFound}));
    EXPECT_TRUE(engine::LayoutLoader::instance().isCached("test/testMenu"));
}

TEST_F(BackgroundLoad, GroupsLoadTheirResourcesAndWhatTheyNeed) {
    // One bad entry fails its whole group: "broken" also lists red.png, which loads elsewhere in
    // this test, and still reports eFileLoadError.
    ASSERT_TRUE(loadResourceConfig(writeFile("resource.json", R"({"version": 1, "groups": {
        "menu": ["ui/test/testMenu.json", "test/red.png"],
        "broken": ["test/red.png", "data/unknown.bin"],
        "empty": []}})")));
    // testMenu.json names itself among its needs, so following the table must stop at a resource
    // already taken, or the load would never end.
    ASSERT_TRUE(loadDependency(writeFile("dependency.json", R"({"version": 1, "dependencies": {
        "ui/test/testMenu.json": ["ui/test/testMenuItem.json", "ui/test/testMenu.json"]}})")));
    EXPECT_EQ(groupResources("menu").size(), 2u);

    std::vector<int> results;
    for (const char* group : {"menu", "broken", "empty", "nothing"}) {
        loadGroupAsync(group, std::string(group), 0, [&](int ret, const CustomID&) { results.push_back(ret); });
    }
    step();
    // An empty group is a success with nothing to do, while a group the table does not know is
    // eNotFound.
    EXPECT_EQ(results, (std::vector<int>{eOK, eFileLoadError, eOK, eNotFound}));
    auto& layouts = engine::LayoutLoader::instance();
    EXPECT_TRUE(layouts.isCached("test/testMenu"));
    EXPECT_TRUE(layouts.isCached("test/testMenuItem")) << "a needed resource is loaded with it";
    EXPECT_NE(engine::TextureCache::getInstance().getTextureForKey("test/red.png"), nullptr);
}

TEST_F(BackgroundLoad, BadConfigurationTablesAreRefusedAndTheOldOneStays) {
    // This table has no version and is accepted. The ones below fail for a string in place of a
    // list, a version of 2, JSON that is cut off, and a file that is not there.
    ASSERT_TRUE(loadResourceConfig(writeFile("good.json", R"({"groups": {"a": ["test/red.png"]}})")));
    EXPECT_FALSE(loadResourceConfig(writeFile("bad1.json", R"({"groups": {"a": "test/red.png"}})")));
    EXPECT_FALSE(loadResourceConfig(writeFile("bad2.json", R"({"version": 2, "groups": {}})")));
    EXPECT_FALSE(loadResourceConfig(writeFile("bad3.json", "[1, 2")));
    EXPECT_FALSE(loadResourceConfig((dataDir() / "missing.json").string()));
    // A refused table must not clear or half replace the one in use, so group "a" still has its
    // one entry.
    EXPECT_EQ(groupResources("a"), std::vector<std::string>{"test/red.png"});
}

TEST_F(BackgroundLoad, OneSerialForDownloadsAndLoads) {
    // Downloads, texture loads and groups draw their handles from one counter that starts at 0 in
    // this test. A refused download and an unknown group use up a number too, hence 1, 2 and 3.
    EXPECT_EQ(requestSerial(), 0u);
    DownloadOption refused;
    refused.url = "http://127.0.0.1:1/x";
    refused.file = "../x";
    EXPECT_EQ(loadWWW(refused, {}, {}), 1u);
    EXPECT_EQ(loadTextureAsync("test/red.png", 0, 0, {}), 2u);
    EXPECT_EQ(loadGroupAsync("none", 0, 0, {}), 3u);
    EXPECT_EQ(requestSerial(), 3u);
    // Runs the queued loads, whose callbacks are empty, before the test ends.
    step();
}

}  // namespace
