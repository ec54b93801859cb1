/*
 * Shows the wheel's level, attributes, claims, price and gauge, and turns the player's taps into
 * requests to the model. The constructor finds the widgets, builds the round gauge and hands the
 * time label and gauge nodes to the model, whose countdown moves them. The buttons change no
 * figures themselves: the model's reply handlers call updateViewData() for a full refresh,
 * updatecishu() after a claim and updateLevel() after a promotion. These store level_ and cishu_
 * first, because the helpers that write texts and prices read them. isCanLingqu_ and type_ decide
 * what the two buttons do.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/jingyanlun/view/JingyanlunWin.h"

#include <fmt/format.h>

#include "common/CommonDefines.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/climbtower/model/ClimbTowerModel.h"
#include "gamecore/systems/jingyanlun/model/jingyanlunmodel.h"
#include "gamecore/systems/main/view/MenuItemWin.h"
#include "gamecore/systems/role/view/SkillResetTips.h"

namespace {

using Model = jingyanlunmodel;

// The attribute numbers looked up in a row's attrs list.
constexpr int kLife = 3;
constexpr int kAttack = 5;
constexpr int kDefence = 7;
// A currency number from the price list; that it equals kLife has no meaning.
constexpr int kIngot = 3;
constexpr float kFigureX = 310;
constexpr float kFigureY = -110;

// The first entry of the type counts. A type missing from the list reads as 0, so its gain shows
// the next level's full value.
double valueOf(const AttributeList& list, int type) {
    for (const auto& a : list) {
        if (a.type == type) return a.value;
    }
    return 0;
}

// The cast drops the fraction: 12.9 is shown as 12.
std::string number(double v) { return fmt::format("{}", static_cast<long long>(v)); }

// 200 -> "2%", 450 -> "4.5%".
std::string bonus(int rate) { return fmt::format("{}%", rate / 100.0); }

std::string increase(const Model::Row& cur, const Model::Row& next, int type) {
    // Subtracted first and cut to a whole number afterwards: 10.5 to 12.0 shows +1.
    return "+" + number(valueOf(next.attrs, type) - valueOf(cur.attrs, type));
}

}  // namespace

JingyanlunWin::JingyanlunWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                             engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    auto close = requiredWidget<engine::Button>("button_Close");
    close->addClickEventListener([this](engine::Widget*) { onClose(); });
    if (auto* parent = close->getParent()) {
        engineUIHelper::addAreaToWidget(parent, close.get(), [this](engine::Widget*) { onClose(); }, 2);
    }
    // Read once here; claimsLeft() counts with this stored level, while writeClaims() asks for the
    // current one to choose its wording.
    vip_ = Model::vipLevel();
    tLevel_ = requiredWidget<engine::Text>("Text_level");
    tFight_ = requiredWidget<engine::Text>("Text_fight_data");
    tHp_ = requiredWidget<engine::Text>("Text__hp");
    tAttack_ = requiredWidget<engine::Text>("Text__fight");
    tDefence_ = requiredWidget<engine::Text>("Text__defense");
    tNextHp_ = requiredWidget<engine::Text>("Text_nextlevel_shengming");
    tNextAttack_ = requiredWidget<engine::Text>("Text_nextlevel_gongji");
    tNextDefence_ = requiredWidget<engine::Text>("Text_nextlevel_fangyu");
    tBasic_ = requiredWidget<engine::Text>("Text_basiclevel");
    tNext_ = requiredWidget<engine::Text>("Text_nextlevel");
    tCondition_ = requiredWidget<engine::Text>("Text_nextTiojian");
    tNumber_ = requiredWidget<engine::Text>("Text_number");
    tTime_ = requiredWidget<engine::Text>("Text_time");
    tMoney_ = requiredWidget<engine::Text>("Text_xianbi");
    moneyIcon_ = requiredWidget<engine::ImageView>("Image_money");
    notice_ = requiredWidget<engine::ImageView>("Image_notice_state");
    lingqu_ = requiredWidget<engine::Button>("Button_lingqu");
    shengji_ = requiredWidget<engine::Button>("Button_shengji");
    figureHolder_ = requiredWidget<engine::Widget>("Image_28");
    lingqu_->addClickEventListener([this](engine::Widget*) { onLingqu(); });
    shengji_->addClickEventListener([this](engine::Widget*) { onShengji(); });
    showClaimButton();

    // The gauge: the water rises in a round vessel inside the ring, and its
    // surface follows the level; both show only inside the vessel's disc.
    // Each layer carries its looping effect, centred on its picture, so the
    // light and the crest move with the level.
    auto slot = requiredWidget<engine::Layout>("Image_solt");
    // The slot's own rectangular clipping is switched off because the disc below does the cutting.
    slot->setClippingEnabled(false);
    mask_ = requiredWidget<engine::Widget>("Image_water");
    wave_ = requiredWidget<engine::Widget>("Image_wave");
    const engine::Size slotSize = slot->getContentSize();
    auto disc = engine::Sprite::create(kGaugeDisc);
    disc->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    disc->setPosition(slotSize.width / 2, slotSize.height / 2);
    auto vessel = engine::ClippingNode::create(disc);
    vessel->setName(kGaugeVessel);
    // Leaves out the nearly transparent pixels of the disc picture, so the opening is round and
    // not the picture's rectangle.
    vessel->setAlphaThreshold(0.5f);
    // A node has one parent at a time, so each layer leaves the slot before it joins the vessel.
    // The members keep the layers alive in between.
    for (const auto& layer : {mask_, wave_}) {
        layer->removeFromParent();
        vessel->addChild(layer);
    }
    slot->addChild(vessel);
    const auto centre = [](const engine::Node& n) {
        return engine::Vec2(n.getContentSize().width / 2, n.getContentSize().height / 2);
    };
    const engine::Vec2 waterAt = centre(*mask_);
    // The effect is a child of the water layer, so moving the layer carries it along. It may come
    // back null, hence the tests here, below and in destroy().
    waterEffect_ = EffectManage::play_csb_effect_forever(kWaterEffect, mask_.get(), waterAt.x, waterAt.y, kWaterTimeline);
    if (waterEffect_) waterEffect_->setScale(kWaterScale);
    const engine::Vec2 surfaceAt = centre(*wave_);
    surfaceEffect_ =
        EffectManage::play_csb_effect_forever(kSurfaceEffect, wave_.get(), surfaceAt.x, surfaceAt.y, kSurfaceTimeline);
    if (surfaceEffect_) surfaceEffect_->setScaleX(kSurfaceScaleX);
    // Has to come before setGauge(), which moves just the nodes the model has been given.
    Model::instance().setTextItem(tTime_, mask_, wave_);
    Model::instance().setGauge(0, 1);

    auto expSlot = requiredWidget<engine::Widget>("Image_solt_0");
    tExp_ = engine::Text::create("", "font0.ttf", 20);
    tExp_->setName("Text_exp_value");
    tExp_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    tExp_->setPosition(engine::Vec2(expSlot->getContentSize().width / 2, expSlot->getContentSize().height / 2));
    expSlot->addChild(tExp_);
    // Level 1's experience stands in until the first data reply writes the real level's.
    const Model::Row* first = Model::row(1);
    tExp_->setString(fmt::format("{}经验", first ? first->getExpVal : 0));
}

JingyanlunWin* JingyanlunWin::find() {
    return dynamic_cast<JingyanlunWin*>(UIManager::instance().find_window(kWindowName).get());
}

void JingyanlunWin::destroy() {
    // Stops the countdown and drops the model's hold on the label before the window's nodes are
    // taken down.
    Model::instance().destroy();
    for (auto* effect : {&waterEffect_, &surfaceEffect_}) {
        if (*effect) (*effect)->remove();
        // Clearing the pointer makes a second destroy() skip the effect.
        effect->reset();
    }
    GUIWindow::destroy();
}

// An allowance of 5 with 4 used leaves 1. A level without a row has an allowance of 0, so callers
// test for less than 1 and not for exactly 0.
int JingyanlunWin::claimsLeft() const { return Model::allowance(level_, vip_) - cishu_; }

void JingyanlunWin::setWait(int time) {
    const Model::Row* r = Model::row(level_);
    const int interval = r ? r->getExpInterval : 0;
    auto& model = Model::instance();
    // Tested before the time: a full interval is worth nothing once the day's claims are gone, so
    // the label says used up and no countdown starts.
    if (claimsLeft() < 1) {
        isCanLingqu_ = false;
        tTime_->setString(kUsedUp);
        return;
    }
    if (time < interval) {
        // time is what has been gathered: interval 300 and time 120 start a countdown of 180.
        model.updateWaitTimeValue(interval - time);
    } else {
        setIsCanLingqu(true);
    }
}

void JingyanlunWin::updateViewData(int level, int time, int floor, int used) {
    tLevel_->setString(std::to_string(level));
    level_ = level;
    cishu_ = used;
    // The tower floor reached; showNextCondition() compares it with the next level's unlock floor,
    // so it is stored before the page is filled.
    WDtiaojian_ = floor;
    const Model::Row* r = Model::row(level_);
    const int interval = r ? r->getExpInterval : 0;
    auto& model = Model::instance();
    model.setGauge(time, interval);
    if (level_ < Model::maxLevel()) {
        fillLevelPage();
    } else {
        showMaxState();
        // fillLevelPage() writes the claims itself, but showMaxState() does not, so the top level
        // needs this call.
        writeClaims();
    }
    if (claimsLeft() >= 1) {
        if (time < interval) {
            // Does nothing while a countdown is already running, so a repeated data reply keeps
            // the present count.
            model.updateWaitTimeValue(interval - time);
        } else {
            tTime_->setString(kClaimable);
            isCanLingqu_ = true;
            // Gathered equal to the interval is a full gauge, even when time has run past it.
            model.setGauge(interval, interval);
        }
    } else {
        isCanLingqu_ = false;
        tTime_->setString(kUsedUp);
        // Replaces the text writeClaims() has just written, so it must stay after the page is
        // filled.
        tNumber_->setString(kUsedUp);
        model.setGauge(0, 1);
    }
    tExp_->setString(fmt::format("{}经验", r ? r->getExpVal : 0));
    showPrice();
    // Paints button and notice from isCanLingqu_, so it follows the branches that settle the flag.
    showClaimButton();
    rebuildFigure();
}

void JingyanlunWin::setLevelLabels() {
    const Model::Row* cur = Model::row(level_);
    const Model::Row* next = Model::row(level_ + 1);
    if (!cur) return;
    tHp_->setString(number(valueOf(cur->attrs, kLife)));
    tAttack_->setString(number(valueOf(cur->attrs, kAttack)));
    tDefence_->setString(number(valueOf(cur->attrs, kDefence)));
    tBasic_->setString(bonus(cur->expAddRate));
    tFight_->setString(std::to_string(ItemModel::countFightValue(cur->attrs)));
    // At the top level there is no next row; the current figures are already written and the gain
    // labels are left as they are.
    if (!next) return;
    tNext_->setString(bonus(next->expAddRate));
    tNextHp_->setString(increase(*cur, *next, kLife));
    tNextAttack_->setString(increase(*cur, *next, kAttack));
    tNextDefence_->setString(increase(*cur, *next, kDefence));
}

void JingyanlunWin::fillLevelPage() {
    setLevelLabels();
    writeClaims();
    if (const Model::Row* next = Model::row(level_ + 1)) showNextCondition(next->activeConds);
}

void JingyanlunWin::showNextCondition(int activeConds) {
    tCondition_->setString(fmt::format("通关问鼎仙魔第{}关", activeConds));
    // Undoes the dimmed or untouchable look left by the top-level state.
    shengji_->setTouchEnabled(true);
    shengji_->setBright(true);
    // With an unlock floor of 20, a reached floor of 25 offers activation and 12 offers the way to
    // the tower. The condition text written above stays in the second case.
    if (WDtiaojian_ >= activeConds) {
        tCondition_->setString("已达成激活条件");
        shengji_->setTitleText("激活");
        type_ = kActivate;
    } else {
        shengji_->setTitleText("前往");
        type_ = kTower;
    }
}

void JingyanlunWin::showMaxState() {
    shengji_->setTitleText(kTop);
    shengji_->setBright(false);
    // This is what makes onShengji() do nothing at the top, since the button is merely dimmed here
    // and not disabled.
    type_ = kNone;
    for (const auto& t : {tNext_, tCondition_, tNextHp_, tNextAttack_, tNextDefence_}) t->setString(kTop);
    const auto& all = Model::rows();
    const Model::Row* cur = Model::row(level_);
    // Power comes from the row of level_, the attributes below from the last row; at the top level
    // both are the same row. A level beyond the table has no row and leaves the power text
    // unchanged.
    if (cur) tFight_->setString(std::to_string(ItemModel::countFightValue(cur->attrs)));
    if (all.empty()) return;
    const auto& last = all.back();
    tHp_->setString(number(valueOf(last.attrs, kLife)));
    tAttack_->setString(number(valueOf(last.attrs, kAttack)));
    tDefence_->setString(number(valueOf(last.attrs, kDefence)));
    tBasic_->setString(bonus(last.expAddRate));
}

void JingyanlunWin::writeClaims() {
    const Model::Row* r = Model::row(level_);
    if (!r) return;
    const int now = Model::vipLevel();
    const int times = r->getExpTimes;
    // Below VIP 3 the hint names level 3, and the count leaves out the VIP extra: 3 claims with 1
    // used reads 2/3.
    if (now <= 2) {
        tNumber_->setString(fmt::format("{}/{}次(至尊{}可领取{}次)", times - cishu_, times, VIP_NUMBER(3),
                                        times + Model::vipExtra(3)));
    } else if (now <= 9) {
        // From 3 to 9 the hint names the next level, so VIP 5 is told what 6 would give. From 10
        // on the last branch shows the count alone.
        tNumber_->setString(fmt::format("{}/{}次(至尊{}可领取{}次)", claimsLeft(), Model::allowance(level_, vip_),
                                        VIP_NUMBER(now + 1), times + Model::vipExtra(now + 1)));
    } else {
        tNumber_->setString(fmt::format("{}/{}次", claimsLeft(), Model::allowance(level_, vip_)));
    }
}

void JingyanlunWin::showPrice() {
    // cishu_ is the number of claims used, so the price is that of the next one: 2 used selects
    // the third pair.
    const auto p = Model::price(cishu_);
    tMoney_->setString(std::to_string(p.amount));
    moneyIcon_->loadTexture(p.currency == 0 ? "icon/money/s3.png" : "icon/money/s1.png");
}

void JingyanlunWin::showClaimButton() {
    lingqu_->setBright(isCanLingqu_);
    notice_->setVisible(isCanLingqu_);
}

void JingyanlunWin::rebuildFigure() {
    // Without this each refresh would add one more figure on top of the old one.
    figureHolder_->removeAllChildren();
    // The sum cancels out: -110 + 110 puts the figure at y = 0, x = 310 in its holder.
    Model::instance().GetXianlunDragon(figureHolder_.get(), level_, kFigureX, kFigureY + 110);
}

void JingyanlunWin::updateLevel(int level) {
    level_ = level;
    tLevel_->setString(std::to_string(level));
    const Model::Row* r = Model::row(level_);
    tExp_->setString(fmt::format("{}经验", r ? r->getExpVal : 0));
    if (level_ < Model::maxLevel()) setLevelLabels();
    showClaimButton();
    if (level_ < Model::maxLevel()) {
        // The floor in WDtiaojian_ is still that of the last data reply, so the new level's
        // condition is judged against it.
        if (const Model::Row* next = Model::row(level_ + 1)) showNextCondition(next->activeConds);
    } else {
        showMaxState();
        shengji_->setTouchEnabled(false);
    }
    rebuildFigure();
}

void JingyanlunWin::setIsCanLingqu(bool flag) {
    isCanLingqu_ = flag;
    // Written for false as well. A caller that clears the flag must set the label afterwards, as
    // updatecishu() does through setWait().
    tTime_->setString(kClaimable);
    showClaimButton();
}

void JingyanlunWin::updatecishu(int used, int time) {
    // Stored first: the claims left, the claims text and the price below are all worked out from
    // it.
    cishu_ = used;
    if (level_ >= Model::maxLevel()) showMaxState();
    // Settles flag and label but not the gauge, which is set separately further down.
    setWait(time);
    writeClaims();
    const Model::Row* r = Model::row(level_);
    const int interval = r ? r->getExpInterval : 0;
    // No claim left leaves the gauge empty.
    Model::instance().setGauge(claimsLeft() >= 1 ? time : 0, interval);
    showPrice();
}

void JingyanlunWin::huanhuaSuccess(std::uint32_t id) {
    // Changes the hero's figure and nothing in the window; without a hero in the scene the reply
    // is dropped.
    if (auto hero = EntityManager::instance().get_player_avatar()) hero->reserves().setjingyanlunModel(id);
}

void JingyanlunWin::onClose() {
    auto& model = Model::instance();
    // The steps after this use the model and constants but no member of the window, so they do not
    // depend on what hiding does to it.
    UIManager::instance().hide_window(kWindowName);
    model.destroy();
    // Asks for fresh data in the background. The silent reply starts the wait for the red dot,
    // taking over from the countdown stopped just above.
    model.entertheBack();
    if (model.getisWDrequest()) {
        UIManager::instance().showWindow(winnames::climbTowerWin);
        // Cleared once used, so the next ordinary close does not bring up the tower again.
        model.setisWDrequest(false);
    }
}

void JingyanlunWin::onLingqu() {
    // The button is dimmed but still takes taps, so the flag is tested here and an early tap gets
    // a message.
    if (!isCanLingqu_) {
        ChatModel::instance().showText(kNotYet);
        return;
    }
    const auto p = Model::price(cishu_);
    // Currency 0 is claimed at once; other currencies ask for confirmation first.
    if (p.currency == 0) {
        Model::instance().requestLingqu();
        return;
    }
    const Model::Row* r = Model::row(level_);
    const std::string name = p.currency == kIngot ? "元宝" : "仙币";
    auto tips = UIManager::instance().showWindowAs<SkillResetTips>(SkillResetTips::kWindowName);
    if (!tips) return;
    // The doubled braces print as single ones, so 500 experience for 20 ingots ends in
    // "{c=fff1c4}是否消耗20元宝". The first handler closes the dialog, the second sends the claim and
    // then closes it. Neither captures the window, so the dialog can outlive it.
    tips->showTips(fmt::format("    {}经验\n {{c=fff1c4}}是否消耗{}{}", r ? r->getExpVal : 0, p.amount, name),
                   std::string("确认领取"), [] { UIManager::instance().hide_window(SkillResetTips::kWindowName); },
                   [] {
                       Model::instance().requestLingqu();
                       UIManager::instance().hide_window(SkillResetTips::kWindowName);
                   });
}

void JingyanlunWin::onShengji() {
    if (type_ == kActivate) {
        // The level changes when the reply reaches updateLevel(), not here.
        Model::instance().requestJihuo();
    } else if (type_ == kTower) {
        ClimbTowerModel::instance().openWin();
        UIManager::instance().hide_window(kWindowName);
        auto& model = Model::instance();
        // The player is already on the way to the tower, so the pending return to it is dropped.
        model.setisWDrequest(false);
        model.destroy();
        MenuItemWin::closeSelf();
    }
}
