// The scene-effect manager: the record of the current map from the shipped
// effect data, scene changes, bad effect entries, and the switches of the
// native map scene through pause and resume.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/ResourcePaths.h"
#include "engine/scene/Node.h"
#include "gamecore/scene/SceneEffectManager.h"
#include "native/system/SystemHelpers.h"
#include "tests/native/TempDir.h"

namespace {

class SceneEffects : public ::testing::Test {
protected:
    // The two callbacks stand for the switches of the native scene and write each call to the
    // list. They capture this fixture, so the manager, which outlives it, must let go of them in
    // TearDown().
    void SetUp() override {
        SceneEffectManager::reloadData();
        manager().init(root, {[this](bool on, bool flag) { calls.push_back({"animation", on, flag}); },
                              [this](bool on, bool flag) { calls.push_back({"particles", on, flag}); }});
    }
    void TearDown() override {
        // Comes first so that the two switches below no longer reach the callbacks. They are then
        // turned on again because the choice is kept in the shared instance and would carry over
        // into the next test.
        manager().init(nullptr);
        manager().enableEffectAnimation(true);
        manager().enableParticles(true);
        SceneEffectManager::reloadData();
    }
    static SceneEffectManager& manager() { return SceneEffectManager::instance(); }

    struct Call {
        std::string what;
        bool on;
        bool flag;
        // Lets a whole list of calls be compared at once, so the order and the number of calls are
        // checked along with their values.
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> calls;
    std::shared_ptr<engine::Node> root = engine::Node::create();
};

TEST_F(SceneEffects, TheShippedRecordsByMapKey) {
    struct Case {
        int scene;
        std::optional<std::string> weather;
        // Tells a record without a list from one whose list is empty; the optional in the record
        // keeps the two apart.
        bool hasEffects;  // an (empty) effect list, or none at all
    };
    const std::vector<Case> cases = {
        {1, std::nullopt, true},  {2, std::nullopt, true},  {3, "Flower", false}, {4, std::nullopt, false},
        {5, "HeavyRain", true},   {6, std::nullopt, true},  {7, "Peach", true},   {8, "Snow", true},
        {9, "Peach", true},       {10, "Bubble", true},
    };
    native::ScopedLogCapture log;
    for (const auto& c : cases) {
        const std::string key = SceneEffectManager::mapKey(c.scene);
        manager().changeScene(key);
        EXPECT_EQ(manager().getCurrentKey(), std::optional<std::string>(key));
        const SceneEffectRecord* record = manager().getCurrentRecord();
        ASSERT_NE(record, nullptr) << key;
        EXPECT_EQ(record->weather, c.weather) << key;
        EXPECT_EQ(record->effects.has_value(), c.hasEffects) << key;
        if (record->effects) {
            EXPECT_TRUE(record->effects->empty()) << key;
        }
    }
    EXPECT_EQ(log.text(), "");

    // A key without a record leaves the manager without one; leaving forgets the key too.
    manager().changeScene(SceneEffectManager::mapKey(1001));
    // The key is kept although no record belongs to it, so an unknown map can be told from having
    // no map at all.
    EXPECT_EQ(manager().getCurrentKey(), std::optional<std::string>("1001.mmap"));
    EXPECT_EQ(manager().getCurrentRecord(), nullptr);
    manager().changeScene("3.mmap");
    manager().leaveScene();
    EXPECT_EQ(manager().getCurrentKey(), std::nullopt);
    EXPECT_EQ(manager().getCurrentRecord(), nullptr);
    // Leaving a scene drops the key and the record but not the root node, which came from init().
    EXPECT_EQ(manager().getRoot(), root);
}

TEST_F(SceneEffects, EntriesOfEightValuesAndTheRestLeftOut) {
    nativetest::TempDir dir;
    const auto old = ResourcePaths::root();
    ResourcePaths::setRoot(dir.path());
    std::filesystem::create_directories(dir.path() / "res/data");
    // Only the first entry is usable. Entry 2 has five values, entry 3 a kind of 2, entry 4 an x
    // of 1e30, which is refused although a float can hold it, and entry 5 is a bare string.
    nativetest::writeAll((dir.path() / SceneEffectManager::kFile).string(), R"({
        "20.mmap": {"weather": "Snow", "effects": [
            [1, "effect/fire", 100, 200, 30, 1.5, 2, 90],
            [0, "effect/leaf", 1, 2, 3],
            [2, "effect/kind", 1, 2, 3, 1, 1, 0],
            [0, "effect/far", 1e30, 2, 3, 1, 1, 0],
            "effect/name"
        ]},
        "21.mmap": 7
    })");
    SceneEffectManager::reloadData();
    native::ScopedLogCapture log;
    manager().changeScene("20.mmap");
    const SceneEffectRecord* record = manager().getCurrentRecord();
    ASSERT_NE(record, nullptr);
    ASSERT_TRUE(record->effects.has_value());
    ASSERT_EQ(record->effects->size(), 1u);
    const SceneEffectEntry& fire = record->effects->front();
    // The values are read by position: kind, file, x, y, radius, the two scales and the rotation.
    // Each number in the entry differs, so swapped fields would show here.
    EXPECT_EQ(fire.kind, SceneEffectEntry::kAnimation);
    EXPECT_EQ(fire.file, "effect/fire");
    EXPECT_FLOAT_EQ(fire.x, 100);
    EXPECT_FLOAT_EQ(fire.y, 200);
    EXPECT_FLOAT_EQ(fire.radius, 30);
    EXPECT_FLOAT_EQ(fire.scaleX, 1.5f);
    EXPECT_FLOAT_EQ(fire.scaleY, 2);
    EXPECT_FLOAT_EQ(fire.rotation, 90);
    // The same message covers all four reasons, a wrong kind or an oversized number included, and
    // entries are counted from 1.
    for (int i : {2, 3, 4, 5}) {
        EXPECT_TRUE(log.contains("record 20.mmap effect " + std::to_string(i) + " is not eight values")) << i;
    }
    EXPECT_TRUE(log.contains("record 21.mmap is not an object"));
    manager().changeScene("21.mmap");
    EXPECT_EQ(manager().getCurrentRecord(), nullptr);
    ResourcePaths::setRoot(old);
}

TEST_F(SceneEffects, SwitchesReachTheNativeSceneAndResumeAppliesTheLastChoice) {
    // Without a second argument the flag reaches the callback as true; the particles pass false on
    // purpose, so that resuming can be shown to restore the flag too.
    manager().enableEffectAnimation(false);
    manager().enableParticles(true, false);
    EXPECT_EQ(calls, (std::vector<Call>{{"animation", false, true}, {"particles", true, false}}));
    EXPECT_FALSE(manager().isEffectAnimationOn());

    calls.clear();
    manager().onPause();
    // Pausing sends "off" to both switches with the flag true, whatever was chosen before. Only
    // the native scene is told; the stored choice stays, and onResume() sends it again.
    EXPECT_EQ(calls, (std::vector<Call>{{"animation", false, true}, {"particles", false, true}}));
    EXPECT_TRUE(manager().isParticlesOn()) << "pausing keeps the player's choice";
    calls.clear();
    manager().onResume();
    EXPECT_EQ(calls, (std::vector<Call>{{"animation", false, true}, {"particles", true, false}}));

    // Quitting switches both off and forgets the native scene: later switches reach nothing.
    manager().changeScene("3.mmap");
    calls.clear();
    manager().quitScene();
    EXPECT_EQ(calls, (std::vector<Call>{{"animation", false, true}, {"particles", false, true}}));
    EXPECT_EQ(manager().getCurrentKey(), std::nullopt);
    calls.clear();
    // Even with the animation switched on afterwards and a resume on top, no call arrives, because
    // quitting has already dropped the callbacks.
    manager().enableEffectAnimation(true);
    manager().onResume();
    EXPECT_TRUE(calls.empty());
}

}  // namespace
