// The decoration effects of the current map and the switches of the native
// map scene's decoration animations and particles.
//
// The scene effect data ("res/data/SceneEffectData.json") maps a map key (the
// scene id followed by ".mmap") to a record with an optional list of effect
// entries and an optional weather name. Each scene entry switches the manager
// to the record of the new key; a key without a record leaves it without one.
// The weather names and effect entries are held for the scene's decoration;
// nothing draws them yet.
//
// The switches reach the native map scene through the two functions it was
// given (setNativeScene, or the second argument of init); without them they
// are only remembered. The last choice given to enableEffectAnimation and
// enableParticles (the player's display settings) is what onResume applies
// again after onPause switched both off.
//
// Game thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamecore/model/ModelSingleton.h"

namespace engine {
class Node;
}

// One decoration effect: eight values in the data.
struct SceneEffectEntry {
    static constexpr int kParticles = 0;
    static constexpr int kAnimation = 1;

    int kind = kParticles;
    std::string file;
    float x = 0.0f;
    float y = 0.0f;
    float radius = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float rotation = 0.0f;
};

struct SceneEffectRecord {
    std::optional<std::vector<SceneEffectEntry>> effects;
    std::optional<std::string> weather;
};

class SceneEffectManager : public ModelSingleton<SceneEffectManager> {
public:
    static constexpr const char* kFile = "res/data/SceneEffectData.json";
    static constexpr const char* kMapKeySuffix = ".mmap";

    // The native map scene's switches: (on, flag) each.
    struct NativeSwitches {
        std::function<void(bool on, bool flag)> enableEffectAnimation;
        std::function<void(bool on, bool flag)> enableParticles;
    };

    // The map key of a scene: its id followed by ".mmap".
    static std::string mapKey(int sceneId);
    // The record of a map key in the effect data; nothing when it has none.
    static const SceneEffectRecord* findRecord(std::string_view key);
    // Reads the effect data again at its next use.
    static void reloadData();

    // Forgets the current map, keeps the node (the scene-effect root, held
    // weakly), has the effect data read again at its next use and takes the
    // native switches.
    void init(const std::shared_ptr<engine::Node>& root, NativeSwitches native = {});
    void setNativeScene(NativeSwitches native) { native_ = std::move(native); }
    // leaveScene, then enterScene with the key.
    void changeScene(std::string_view key);
    void enterScene(std::string_view key);
    // Forgets the current map.
    void leaveScene();
    void enableEffectAnimation(bool on, bool flag = true);
    void enableParticles(bool on, bool flag = true);
    // leaveScene, both switches off, the native switches forgotten.
    void quitScene();
    // Both switches off at the native scene; the remembered choice stays.
    void onPause();
    // The remembered choice applied again.
    void onResume();

    const std::optional<std::string>& getCurrentKey() const { return key_; }
    // The current map's record; nothing outside a scene or for a key without one.
    const SceneEffectRecord* getCurrentRecord() const { return record_ ? &*record_ : nullptr; }
    std::shared_ptr<engine::Node> getRoot() const { return root_.lock(); }
    bool isEffectAnimationOn() const { return animation_.on; }
    bool isParticlesOn() const { return particles_.on; }

private:
    friend ModelSingleton;
    SceneEffectManager() = default;

    struct Switch {
        bool on = true;
        bool flag = true;
    };
    static void forward(const std::function<void(bool, bool)>& to, Switch value);

    std::optional<std::string> key_;
    std::optional<SceneEffectRecord> record_;
    std::weak_ptr<engine::Node> root_;
    NativeSwitches native_;
    Switch animation_;
    Switch particles_;
};
