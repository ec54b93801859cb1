// The hero panel of the HUD (top left and top middle): the head button with
// its red dot, the level, VIP and HP bar with its figures, the fight value,
// money, the experience bar and the PK-mode buttons. The hero and the
// models push every value in through the frame's operations of the same
// names; nothing here keeps game state. The frame keeps the head button and
// the head's sex and icon id as its own fields. A HUD built while the hero
// is already in the world (the first one closed) takes the hero's values
// as they are then (showHero), since no change brings them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "gamecore/systems/main/view/HudPart.h"

namespace engine {
class Button;
class ImageView;
class LoadingBar;
class Text;
}  // namespace engine

class HudHeroPanel : public HudPart {
public:
    explicit HudHeroPanel(MainPanel& hud) : HudPart(hud) {}

    // Construction steps, in the frame's order.
    void initLeftTopPanel();
    void initExpBar();
    void initPkModePanel();
    void initMoneyPanel();

    // The hero's level, VIP, HP, fight value, money, experience, head and PK
    // mode as they stand now; what the hero does not know yet stays as built.
    // Nothing without a hero.
    void showHero();

    // The head button's tap: the system menu opens, the HUD fades out.
    void onHeadTap();
    void updateProp(std::string_view prop);
    void updateYuanbao(std::int64_t value);
    void updatebindYuanbao(std::int64_t value);
    void updateHeroBlood(std::optional<std::int64_t> curHp, std::optional<std::int64_t> maxHp);
    void updteFightValue(std::int64_t value);
    void updateExp(std::uint64_t exp, std::uint64_t maxExp);
    void updatePkModel(int pkMode);
    void updateSex(int value);
    void updateHead(int value);
    void noticeUserHead(bool state);
    std::shared_ptr<engine::Button> pkButton(int index) const;
    // The head button "userHead" with its red dot.
    const std::shared_ptr<engine::Button>& headButton() const { return head_; }
    void fillShown(HudShown& out) const;

private:
    // The HP bar as a fraction, drawn by cutting its width.
    void drawHpBar(double fraction);

    std::shared_ptr<engine::Button> head_;
    std::shared_ptr<engine::Text> userLevel_, bloodCurNum_, bloodTotalNum_, zhanliText_, textYuanbao_, textBindYuanbao_,
        textExp_;
    std::shared_ptr<engine::ImageView> vip_, hp_;
    std::shared_ptr<engine::LoadingBar> loadingbarExp_;
    // The PK buttons 1, 3 and 4 at their numbers.
    std::array<std::shared_ptr<engine::Button>, 5> btnPKModes_{};
    float hpBarWidth_ = 0.0f;
    std::optional<int> curLevel_;
};
