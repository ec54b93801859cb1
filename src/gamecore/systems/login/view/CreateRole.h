// The role creation window "createRole": a player whose account has no role
// on the chosen server picks male or female, sees the chosen hero figure
// slide in beside the sex's title and description art, gets a random name or
// types one, and creates the role. The name is checked here; the role model
// sends the create request and handles its reply (success enters the game
// through the loading window, which hides this window; a refusal shows a
// floating tip and the window stays). The back button leaves for the login
// window.
//
// Name rules, in this order: not empty ("请输入名字"); at most 6 characters
// ("很抱歉，名字不能超过6个字"); no character of 4 or more bytes and no
// forbidden word ("很抱歉，名字包含非法内容"); at least 2 and fewer than 20
// bytes (refused with a log line only). Every new role is sent with job 1,
// icon 1 and camp 1; sex 0 is male, 1 female.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/login/model/LoginViews.h"

namespace engine {
class DragonBoneNode;
class ImageView;
class Layout;
class TextField;
class Widget;
}  // namespace engine

class CsbFileEffect;

class CreateRole : public GUIWindow, public CreateRoleView {
public:
    static constexpr const char* kWindowName = winnames::createRole;
    static constexpr const char* kLayout = "login/createRole";

    static constexpr int kMale = 0;
    static constexpr int kFemale = 1;
    static constexpr int kUnchosen = -1;
    static constexpr std::uint8_t kUnchosenOpacity = 100;
    static constexpr float kSlideTime = 0.3f;
    static constexpr int kChosenZOrder = 99;
    static constexpr int kOtherZOrder = 98;
    static constexpr float kRevealStep = 0.2f;
    static constexpr int kRevealSteps = 7;
    static constexpr float kStripWidth = 25.0f;
    static constexpr float kRowHeight = 23.0f;
    static constexpr int kEffectId = 21;
    static constexpr std::size_t kMaxCharacters = 6;
    static constexpr std::size_t kMinBytes = 2;
    static constexpr std::size_t kMaxBytes = 20;

    static constexpr const char* kEmptyName = "请输入名字";
    static constexpr const char* kTooLong = "很抱歉，名字不能超过6个字";
    static constexpr const char* kIllegal = "很抱歉，名字包含非法内容";

    CreateRole(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
               std::any param);

    // ---- operations ----

    // Builds the window (the constructor calls it).
    void initView() override;
    // Nothing: the role model calls it after opening.
    void init(const std::vector<int>& defaultRole, int job, int camp) override;
    void creatDragonBone();
    // Switches the shown sex (first: the first choice, without the slide-in).
    void changeSex(int sex, bool first = false);
    // The slide-in of the chosen figure.
    void showHero(int sex);
    void onRanDomNameClick();
    void onCreateRoleClick();
    void onBackClick();
    // Starts the description reveal again.
    void playTextEffect();
    void destroy() override;

    // ---- what the window shows ----
    int chosenSex() const { return sex_; }
    engine::TextField* nameField() const { return name_.get(); }
    engine::DragonBoneNode* figure(int sex) const { return (sex == kFemale ? female_ : male_).get(); }
    engine::Layout* heroPanel(int sex) const;
    CsbFileEffect* uiEffect() const { return effect_.get(); }
    bool isRevealRunning() const;
    int revealTick() const { return revealTick_; }

    // The draw of the first sex at opening (0 or 1); the C library's
    // generator, seeded from the clock, unless a test sets one. An empty
    // function restores it.
    static void setSexDraw(std::function<int()> draw);

private:
    void revealStep(int tick);
    void setDecoration();

    std::shared_ptr<engine::ImageView> title_;
    std::shared_ptr<engine::ImageView> desc1_;
    std::shared_ptr<engine::ImageView> desc2_;
    std::shared_ptr<engine::ImageView> background_;
    std::shared_ptr<engine::Layout> panelMale_;
    std::shared_ptr<engine::Layout> panelFemale_;
    std::shared_ptr<engine::Widget> panelEffect_;
    std::shared_ptr<engine::Widget> selectMan_;
    std::shared_ptr<engine::Widget> selectWoman_;
    std::shared_ptr<engine::TextField> name_;
    std::shared_ptr<engine::Layout> reveal1_;
    std::shared_ptr<engine::Layout> reveal2_;
    std::shared_ptr<engine::DragonBoneNode> male_;
    std::shared_ptr<engine::DragonBoneNode> female_;
    std::shared_ptr<CsbFileEffect> effect_;
    int sex_ = kUnchosen;
    int revealTick_ = 0;
    Timer* reveal_ = nullptr;  // owned by the window (createTimer)
};
