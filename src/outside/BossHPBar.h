// BossHPBar lies outside the client: the boss health bar of the HUD's boss
// target panel. This stand-in draws one loading bar of the given size on its
// parent panel and keeps the health it last showed. A maximum of 0 (or less)
// shows an empty bar at 0 %, never a division by it.
// Game thread only.
// stand-in: outside
#pragma once

#include <cstdint>
#include <memory>

namespace engine {
class LoadingBar;
class Widget;
}  // namespace engine

class BossHPBar {
public:
    static constexpr const char* kImage = "ui/mainpanel/hp_bar.png";

    BossHPBar(engine::Widget* parent, float width, float height);
    ~BossHPBar();
    BossHPBar(const BossHPBar&) = delete;
    BossHPBar& operator=(const BossHPBar&) = delete;

    // Shows hp of maxHp at once.
    void set_hp(std::int64_t hp, std::int64_t maxHp);
    // The running update of an open bar; shows the same as set_hp.
    void update_hp(std::int64_t curHp, std::int64_t maxHp);
    // Takes the bar off its panel.
    void destroy();

    std::int64_t hp() const { return hp_; }
    std::int64_t maxHp() const { return maxHp_; }
    // The drawn fill in percent (0 to 100).
    float percent() const;
    const std::shared_ptr<engine::LoadingBar>& bar() const { return bar_; }

private:
    std::shared_ptr<engine::LoadingBar> bar_;
    std::int64_t hp_ = 0;
    std::int64_t maxHp_ = 0;
};
