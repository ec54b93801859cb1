// The quest model's collecting: the HUD's collect panel for the nearest
// collectable, the collect request (26, 24) and the server's collect state,
// and the automatic series of collects a quest target asks for. The panel
// belongs to the HUD: it is reached only while that HUD lives.
// Game thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

class MainPanel;
class TaskCollectWin;

// Sends the collect request (26, 24): the collectable's handle (0 stops the
// collect in progress) and three zeros; x, y and the facing are not sent.
void requestCollectTask(std::int64_t monsterHandler, int x = 0, int y = 0, int face = 0);

class QuestCollecting {
public:
    // The hero's collect check found the nearest collectable (by handle): the
    // HUD's panel shows it. Nothing without a HUD.
    void showPanel(std::int64_t monsterHandle);
    // None is left: the panel hides, breaking off a collect in progress.
    void hidePanel();
    // Breaks off a collect in progress (the request with handle 0).
    void stop();
    // Starts an automatic series of `count` collects.
    void autoCollect(std::optional<int> count = std::nullopt);
    // The server's collect state: 0 refused (a chat line), 1 started, 2
    // finished (the series goes on while collects are left).
    void response(int state, int time, int monsterid);
    // The panel shown last, or nullptr (also once its HUD is gone).
    TaskCollectWin* panel() const;
    // The collects left of the series (1 when none was asked for).
    int count() const { return count_.value_or(1); }
    // Leaving the game scene: the panel is forgotten; the series' count stays.
    void forgetPanel() {
        hud_.reset();
        panel_ = nullptr;
    }

private:
    std::optional<int> count_;
    std::weak_ptr<MainPanel> hud_;
    TaskCollectWin* panel_ = nullptr;
};
