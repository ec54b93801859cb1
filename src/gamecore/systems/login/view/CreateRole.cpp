/*
 * Builds the role creation window from its layout and runs it. The constructor calls initView,
 * which looks up the widgets, creates both hero figures, shows male and then applies a random
 * draw. changeSex is the hub: it stores the sex in sex_, swaps art, name and panels to match, and
 * restarts the description reveal, which a timer carries on. A click on create checks the typed
 * name and hands it to the role model together with sex_; the reply is not handled here. The
 * widgets and figures must exist before changeSex runs, since it uses them without checks.
 */
#include "gamecore/systems/login/view/CreateRole.h"

#include <cstdlib>
#include <string>

#include "common/Log.h"
#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "common/utils/DisableWord.h"
#include "common/utils/RandomName.h"
#include "common/utils/TextMeasure.h"
#include "engine/actions/ActionInterval.h"
#include "engine/animation/DragonBoneHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/fuli/model/FuliModel.h"
#include "gamecore/systems/login/model/RoleModel.h"
#include "gamecore/systems/login/view/LoginViewShared.h"

using loginview::required;

namespace {

constexpr int kJob = 1;
constexpr int kIcon = 1;
constexpr int kCamp = 1;
// The panels' resting X positions; the two SlideFrom values below are where a slide starts, left
// of the male position and right of the female one.
constexpr float kMalePanelX = 275.0f;
constexpr float kFemalePanelX = 120.0f;
constexpr float kMaleSlideFrom = -500.0f;
constexpr float kFemaleSlideFrom = 900.0f;
constexpr float kFemaleScale = 0.78f;
// Lets showHero find and stop a slide that is still running on a panel.
constexpr int kSlideActionTag = 7101;

struct SexArt {
    const char* title;
    const char* desc1;
    const char* desc2;
    const char* background;
    const char* skeleton;
    const char* texture;
    // The school's name on the title plate.
    const char* school;
};

// A sex other than kFemale gets the male art. The tables are static, so the returned reference
// stays valid.
const SexArt& artOf(int sex) {
    static const SexArt male{"ui/create_role/qingyun.png",
                             "ui/create_role/desc_01_0.png",
                             "ui/create_role/desc_02_0.png",
                             "ui/jpg/create_role/role_bg.jpg",
                             "armature/1/1.json",
                             "armature/1/texture.json",
                             "青云"};
    static const SexArt female{"ui/create_role/hehuan.png",    "ui/create_role/desc_01_1.png",
                               "ui/create_role/desc_02_1.png", "ui/jpg/create_role/role_bg2.jpg",
                               "armature/2/nvzhujue_ske.json", "armature/2/nvzhujue_tex.json",
                               "合欢"};
    return sex == CreateRole::kFemale ? female : male;
}

// One holder shared by setSexDraw and initView, built on first use. An empty function means that
// std::rand decides.
std::function<int()>& sexDraw() {
    static std::function<int()> draw;
    return draw;
}

}  // namespace

// Applies to windows opened afterwards: the draw is read once, while initView runs.
void CreateRole::setSexDraw(std::function<int()> draw) {
    sexDraw() = std::move(draw);
}

// The base is complete by the time the body runs, and the virtual call made here resolves to this
// class's own initView.
CreateRole::CreateRole(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                       std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    initView();
}

engine::Layout* CreateRole::heroPanel(int sex) const {
    return (sex == kFemale ? panelFemale_ : panelMale_).get();
}

void CreateRole::initView() {
    // 1. The three buttons; their handlers live in the view, which goes no later than the window.
    required<engine::Button>(*this, "btn_return")->addClickEventListenerEx([this](engine::Widget*) { onBackClick(); });
    required<engine::Button>(*this, "btn_random")->addClickEventListenerEx([this](engine::Widget*) {
        onRanDomNameClick();
    });
    required<engine::Button>(*this, "btn_create_role")->addClickEventListenerEx([this](engine::Widget*) {
        onCreateRoleClick();
    });

    // 2. The widgets.
    title_ = required<engine::ImageView>(*this, "image_title");
    desc1_ = required<engine::ImageView>(*this, "text_desc1");
    desc2_ = required<engine::ImageView>(*this, "text_desc2");
    background_ = required<engine::ImageView>(*this, "Image_1");
    panelMale_ = required<engine::Layout>(*this, "panel_hero1");
    panelFemale_ = required<engine::Layout>(*this, "panel_hero2");
    panelEffect_ = required<engine::Widget>(*this, "Panel_effect");
    selectMan_ = required<engine::Widget>(*this, "Image_select_man");
    selectWoman_ = required<engine::Widget>(*this, "Image_select_woman");
    reveal1_ = required<engine::Layout>(*this, "Panel_text_effect1");
    reveal2_ = required<engine::Layout>(*this, "Panel_text_effect2");
    name_ = required<engine::TextField>(*this, "inp_name");
    name_->setTextHorizontalAlignment(engine::TextAlign::Center);
    name_->setTextVerticalAlignment(engine::TextVAlign::Center);
    auto manButton = required<engine::Widget>(*this, "Image_man_btn");
    auto womanButton = required<engine::Widget>(*this, "Image_woman_btn");
    manButton->setTouchEnabled(true);
    // The chosen figure's panel comes up to kChosenZOrder and takes the
    // touches over its 600 x 500: the back button and the sex buttons stay
    // above it, where a wide screen puts them over the panel.
    for (const auto& control : {std::static_pointer_cast<engine::Widget>(required<engine::Button>(*this, "btn_return")),
                                manButton, womanButton}) {
        control->setLocalZOrder(kChosenZOrder + 1);
    }

    // 3. The looping UI effect over the background.
    effect_ = EffectManage::playUIEffectForEver(background_.get(), kEffectId, 600.0f, 400.0f, kChosenZOrder);

    // 4. The two figures.
    creatDragonBone();

    // 5. Male as the first choice, without the slide-in.
    changeSex(kMale, true);

    // 6. A name to start with.
    onRanDomNameClick();

    // 7. The sex choice.
    loginview::onTouchEnded(*panelFemale_, [this] { changeSex(kFemale); });
    loginview::onTouchEnded(*womanButton, [this] { changeSex(kFemale); });
    loginview::onTouchEnded(*panelMale_, [this] { changeSex(kMale); });
    loginview::onTouchEnded(*manButton, [this] { changeSex(kMale); });
    womanButton->setTouchEnabled(true);

    // 8. Either sex with equal chance.
    std::srand(static_cast<unsigned>(loginview::wallSecond()));
    const int drawn = sexDraw() ? sexDraw()() : std::rand() % 2;
    // A male draw finds sex_ already at kMale, so there is no slide and the name stays. A female
    // draw runs the full switch, slide and new name included. A drawn value other than 1 counts as
    // male.
    changeSex(drawn == kFemale ? kFemale : kMale);

    // 9. The layout's own animation.
    play("animation0", true);
}

void CreateRole::init(const std::vector<int>& /*defaultRole*/, int /*job*/, int /*camp*/) {}

void CreateRole::creatDragonBone() {
    const engine::Size maleSize = panelMale_->getContentSize();
    // Each figure is placed relative to its panel's size. With a 600 x 500 panel, male X is 600 *
    // 0.4 - 40 = 200 and female X is 600 * 0.2 + 80 = 200, both at Y 250.
    male_ = engine::DragonBoneHelper::create(panelMale_.get(), {maleSize.width * 0.4f - 40.0f, maleSize.height * 0.5f},
                                             artOf(kMale).skeleton, artOf(kMale).texture);
    male_->setCascadeOpacityEnabled(true);
    panelMale_->setPositionX(kMalePanelX);
    const engine::Size femaleSize = panelFemale_->getContentSize();
    female_ = engine::DragonBoneHelper::create(panelFemale_.get(),
                                               {femaleSize.width * 0.2f + 80.0f, femaleSize.height * 0.5f},
                                               artOf(kFemale).skeleton, artOf(kFemale).texture);
    female_->setCascadeOpacityEnabled(true);
    // Sets the starting state for male as the first choice, because changeSex skips showHero on
    // that first call.
    male_->playIdle();
    female_->setOpacity(kUnchosenOpacity);
    female_->setScale(kFemaleScale);
}

void CreateRole::changeSex(int sex, bool first) {
    // sex_ starts at kUnchosen, so the first call gets through. Choosing the sex already shown
    // keeps a typed name and does not restart the slide or the reveal.
    if (sex != sex_) {
        sex_ = sex;
        const SexArt& art = artOf(sex);
        desc1_->loadTexture(art.desc1, engine::TextureResType::Frame);
        desc2_->loadTexture(art.desc2, engine::TextureResType::Frame);
        title_->loadTexture(art.title, engine::TextureResType::Frame);
        // This label is optional: a layout without it just shows no school name.
        if (auto school = title_->getChildByName<engine::Text>("Text_title")) school->setString(art.school);
        if (!first) showHero(sex);
        // Also a name the player typed gives way to one of the new sex.
        name_->setString(getRandomName(sex));
        playTextEffect();
        auto* chosen = heroPanel(sex);
        auto* other = heroPanel(sex == kFemale ? kMale : kFemale);
        chosen->setLocalZOrder(kChosenZOrder);
        chosen->setVisible(true);
        other->setLocalZOrder(kOtherZOrder);
        other->setVisible(false);
        setUITextureAsync(background_, art.background);
    }
    // Runs even when the sex is unchanged, and reads sex_, which must therefore be stored before
    // this point.
    setDecoration();
}

void CreateRole::setDecoration() {
    // The looping effect goes with female and the effect panel with male. effect_ can be empty,
    // for instance after destroy.
    if (effect_) effect_->setVisible(sex_ == kFemale);
    panelEffect_->setVisible(sex_ == kMale);
}

// Handles the animation, opacity, slide and selection marks; panel visibility and Z order are left
// to changeSex.
void CreateRole::showHero(int sex) {
    if (sex == kMale) {
        male_->playIdle();
        female_->stop("idle");
        male_->setOpacity(255);
        female_->setOpacity(kUnchosenOpacity);
        // MoveBy is relative: on a quick switch away and back, the rest of an old slide would add
        // to the new one and carry the panel past its resting place.
        panelMale_->stopActionByTag(kSlideActionTag);
        panelMale_->setPositionX(kMaleSlideFrom);
        // The distance is 275 - (-500) = 775 to the right, ending exactly at kMalePanelX.
        auto slide = engine::MoveBy::create(kSlideTime, {kMalePanelX - kMaleSlideFrom, 0.0f});
        slide->setTag(kSlideActionTag);
        panelMale_->runAction(slide);
    } else {
        female_->playIdle();
        male_->stop("idle");
        female_->setOpacity(255);
        male_->setOpacity(kUnchosenOpacity);
        panelFemale_->stopActionByTag(kSlideActionTag);
        panelFemale_->setPositionX(kFemaleSlideFrom);
        // The distance is 120 - 900 = -780, so this panel comes in from the right and ends at
        // kFemalePanelX.
        auto slide = engine::MoveBy::create(kSlideTime, {kFemalePanelX - kFemaleSlideFrom, 0.0f});
        slide->setTag(kSlideActionTag);
        panelFemale_->runAction(slide);
    }
    selectMan_->setVisible(sex == kMale);
    selectWoman_->setVisible(sex == kFemale);
}

void CreateRole::onRanDomNameClick() {
    name_->setString(getRandomName(sex_));
}

void CreateRole::onCreateRoleClick() {
    const std::string name = name_->getString();
    if (name.empty()) {
        ChatModel::instance().showTigMsgs(kEmptyName);
        return;
    }
    // Counts characters, not bytes: six Chinese characters of 3 bytes each pass here and, at 18
    // bytes, also pass the byte limit below.
    if (utf8len(name) > kMaxCharacters) {
        ChatModel::instance().showTigMsgs(kTooLong);
        return;
    }
    if (utf8byte4(name) || CheckIsDisableWord(name)) {
        ChatModel::instance().showTigMsgs(kIllegal);
        return;
    }
    auto& role = RoleModel::instance();
    // After the checks above, a name has at most 6 characters of up to 3 bytes, so what fails here
    // is a name of one single-byte character, such as "a".
    if (!RoleModel::checkStrLengthLimit(name, kMinBytes, kMaxBytes)) {
        Log::logInfo("CreateRole: a name of", name.size(), "bytes is not sent (2 to 19 bytes)");
        return;
    }
    role.setRoleName(name);
    role.applyCreateOneRole(name, sex_, kJob, kIcon, kCamp);
    FuliModel::instance().setFirstInGame(true);
}

void CreateRole::onBackClick() {
    UIManager::instance().hide_window(kWindowName);
    RoleModel::instance().returnLoginWin();
}

bool CreateRole::isRevealRunning() const {
    // False before the first playTextEffect, when no timer exists yet, and again once the last
    // tick has stopped it.
    return reveal_ && !reveal_->isIdle();
}

void CreateRole::playTextEffect() {
    // The timer is created once and reused, so switching sex repeatedly does not pile up timers.
    if (!reveal_) reveal_ = &createTimer();
    reveal_->stop();
    // Both strips collapse first; otherwise the second would keep showing its text until tick 8
    // reaches it.
    reveal1_->setContentSize({0.0f, 0.0f});
    reveal2_->setContentSize({0.0f, 0.0f});
    revealTick_ = 0;
    // Shows the first row at once instead of after 0.2 s. The timer brings ticks 2 to 14, so the
    // reveal takes about 13 * 0.2 = 2.6 s.
    revealStep(1);
    // The timer belongs to the window and stops with it.
    reveal_->start(kRevealStep, [this](float) { revealStep(revealTick_ + 1); });
}

void CreateRole::revealStep(int tick) {
    revealTick_ = tick;
    // Ticks 1 to 7 uncover the first description and 8 to 14 the second, with n running from 1 to
    // 7 in each. Tick 10 gives n = 3 on the second strip.
    const int n = ((tick - 1) % kRevealSteps) + 1;
    auto& image = tick <= kRevealSteps ? desc1_ : desc2_;
    auto& panel = tick <= kRevealSteps ? reveal1_ : reveal2_;
    // Position and strip height both grow by 23 a tick, so their difference stays at -156: n = 3
    // gives Y -87 and height 69, n = 7 gives Y 5 and height 161. Change the two lines together.
    image->setPositionY(static_cast<float>(n - kRevealSteps) * kRowHeight + 5.0f);
    panel->setContentSize({kStripWidth, static_cast<float>(n) * kRowHeight});
    if (tick >= 2 * kRevealSteps && reveal_) reveal_->stop();
}

void CreateRole::destroy() {
    // The timer's callback uses this window, so it stops before anything is taken down. Resetting
    // effect_ makes a second call skip the removal, and the base class goes last.
    if (reveal_) reveal_->stop();
    if (effect_) {
        effect_->remove();
        effect_.reset();
    }
    GUIWindow::destroy();
}
