// The boss entrance show of four story dungeons (about 9.5 s): the hero is
// held, the HUD hidden, the camera pans to the boss, which appears from two
// shadows, speaks and shakes the screen; its name panel slides in; then the
// camera comes back, the hero answers and the continuation runs. One show
// at a time.
// Game thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

class Timer;
namespace engine {
class Node;
}  // namespace engine

class BossEnterShow {
public:
    BossEnterShow();
    BossEnterShow(const BossEnterShow&) = delete;
    BossEnterShow& operator=(const BossEnterShow&) = delete;
    ~BossEnterShow();

    // The story dungeons with a show.
    static bool has(int fbid);
    bool isPlaying() const { return show_ != nullptr; }
    // The dungeon's show, then `cb`; `cb` at once for a dungeon without one
    // or while a show plays.
    void play(std::optional<std::string> bossName, std::function<void()> cb, int fbid);
    // The boss name panel on the UI root (strips sliding in, the dungeon's
    // name image); nothing for a dungeon without a show.
    static std::shared_ptr<engine::Node> showPanel(const std::string& bossName, int fbid);

private:
    struct Show;
    void tick();

    std::unique_ptr<Show> show_;
};
