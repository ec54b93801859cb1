// The hero's character window "roleWin": the combat attributes and the role
// data on two sub-pages, the worn equipment with the fight value and the
// figure (the shared equipment slot layer), and the entry buttons into the
// neighbouring features, most gated by a feature and carrying its red dot.
//
// The window shows a snapshot taken when it is built; the feature models
// refresh its pieces through the operations of RoleWinView while it is open.
// The soul-blade, spirit-shield and dragon-soul icons are refreshed a moment
// later, at most one refresh pending: any number of requests before it runs
// make one refresh, and destroy cancels it.
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "common/ui/GUIWindow.h"
#include "gamecore/systems/role/view/RoleWinView.h"

namespace engine {
class Button;
class Text;
class Widget;
}  // namespace engine

class equip_Layer;
class PlayerAvatar;

class RoleWin : public GUIWindow, public RoleWinView {
public:
    static constexpr const char* kLayout = "role/roleWin";
    static constexpr float kIconRefreshDelay = 0.001f;

    RoleWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
            std::any param);
    ~RoleWin() override;

    // The open character window, or none.
    static std::shared_ptr<RoleWin> find();

    // ---- refreshes (RoleWinView) ----
    void updateAttribute() override;
    void updateGuildName(const std::string& name) override;
    void updateXianjie(int step, int star) override;
    void updateRoleHeadRedPoint() override;
    void updateHunRenLingDun() override;
    void updateMarryName() override;
    void updateMarryRedPoint() override;
    void updateFashionRedPoint() override;
    void updateXiangqianNotice() override;
    void updateRedPoint() override;
    // Does nothing.
    void updateWin() {}

    void destroy() override;

    // The three icon flushes the deferred refresh runs, in this order.
    void FlushHunRenIcon();
    void FlushLingDunIcon();
    void FlushDragonSoulIcon();
    bool iconRefreshPending() const;

    const std::shared_ptr<equip_Layer>& equipLayer() const { return layer_; }
    // The dragon-soul button, whose dot the dragon-soul model sets.
    const std::shared_ptr<engine::Button>& dragonSoulButton() const { return btn_dragonSoul; }

private:
    void initButtons();
    void initRoleData();
    void initButtonRow();
    void fillAttributes();
    void flushBlade(bool shield);
    void onGoSect();
    void onGoCamp();
    void onBlade(bool shield);
    void onDragonSoul();
    void onAnQi();
    void onGloves();
    engine::Widget* widget(const char* name) const;

    std::shared_ptr<PlayerAvatar> hero;
    std::shared_ptr<equip_Layer> layer_;
    Callback* delay_callback = nullptr;
    std::shared_ptr<engine::Text> text_hunren;
    std::shared_ptr<engine::Text> text_lingdun;
    std::shared_ptr<engine::Text> text_anqi;
    std::shared_ptr<engine::Text> text_gloves;
    std::shared_ptr<engine::Button> btn_dragonSoul;
};
