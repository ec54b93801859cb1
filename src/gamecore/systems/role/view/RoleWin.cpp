/*
 * Runs the hero's own character window: gear layer, attribute and status rows, and buttons that
 * lead to other features. The constructor binds the buttons, fetches the hero, fills the rows and
 * then asks the marriage model for fresh data. The update methods redraw single parts from the
 * models' present state. Icons of the blade, shield and dragon-soul buttons are redrawn together
 * after a short delay started by updateHunRenLingDun. That delayed call uses this window, so
 * destroy cancels it first.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/role/view/RoleWin.h"

#include <fmt/format.h>

#include <utility>

#include "common/helpers/Callback.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/campvocation/config/CampConfig.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/chenghao/model/ChenghaoModel.h"
#include "gamecore/systems/clothes/model/ClothesModel.h"
#include "gamecore/systems/common/link/HyperLink.h"
#include "gamecore/systems/dragonSoul/model/DragonSoulModel.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/equip/view/EquipSuitWin.h"
#include "gamecore/systems/guild/model/GuildModel.h"
#include "gamecore/systems/hunduncard/model/HundunCardModel.h"
#include "gamecore/systems/hunrenlingdun/model/HunRenLingDunModel.h"
#include "gamecore/systems/infiniteGloves/model/InfiniteGlovesModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/marry/model/MarryModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/role/model/RoleInfoModel.h"
#include "gamecore/systems/role/view/RolePanelText.h"
#include "gamecore/systems/role/view/equip_Layer.h"
#include "gamecore/systems/shenbian/model/ShenBianModel.h"
#include "outside/XianjieModel.h"
#include "outside/zhuanshengmodel.h"

namespace {

constexpr const char* kFont = "font0.ttf";
constexpr float kLabelSize = 18.0f;
constexpr engine::Color4B kLabelOutline{0x32, 0x37, 0x3B, 255};
constexpr const char* kClosed = "系统未开启";
constexpr const char* kNotActivated = "未激活";

bool enabled(int sysId) {
    return GameSysModel::instance().isSysEnabled(sysId);
}

// A feature without a configured level counts as 0, so a level test against it lets the hero
// through.
int openLevel(int sysId) {
    return GameSysModel::instance().getSysOpenLevel(sysId).value_or(0);
}

int openDay(int sysId) {
    return GameSysModel::instance().getSysOpenServerDay(sysId).value_or(0);
}

// Without a hero the level is 0, which falls short of any positive opening level. Callers can
// therefore compare levels without a null test of their own.
int levelOf(const std::shared_ptr<PlayerAvatar>& hero) {
    return hero ? hero->getLevel().value_or(0) : 0;
}

void notice(const std::string& text) {
    CenterNotice::addNotice(text);
}

// Opens a neighbouring feature's window by name.
std::shared_ptr<GUIWindow> open(std::string_view name) {
    return UIManager::instance().showWindow(name);
}

// The label at the bottom of a round button, above its other children.
// A caption longer than its button ("无限手套" on the 70 px gloves button)
// is drawn smaller to stay inside it.
void fitLabel(const engine::Widget& button, engine::Text& label) {
    // A 70 px button leaves room for 68, so a caption 85 wide is scaled to 0.8. A caption that
    // fits gets scale 1 again, which matters when a label is refitted after its text changed. The
    // width test avoids dividing by zero for an empty label.
    const float room = button.getContentSize().width - 2.0f;
    const float width = label.getContentSize().width;
    label.setScale(width > room && width > 0.0f ? room / width : 1.0f);
}

// Anchors the label at its bottom centre and returns it, so that the caller can keep it and change
// the text later. Fitting comes after font and outline are set, because the width is measured
// there.
std::shared_ptr<engine::Text> addLabel(engine::Widget& button, const std::string& value) {
    auto label = engine::Text::create(value, kFont, kLabelSize);
    label->setTextColor({255, 255, 255, 255});
    label->enableOutline(kLabelOutline, 2);
    label->setAnchorPoint({0.5f, 0.0f});
    label->setPosition(button.getContentSize().width / 2.0f, 0.0f);
    fitLabel(button, *label);
    button.addChild(label, 10);
    return label;
}

// Accepts null, so a lookup result can be passed straight in.
void setDot(engine::Widget* widget, bool on) {
    if (widget) widget->setNoticeVisibleState(on);
}

}  // namespace

RoleWin::RoleWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                 std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      btn_dragonSoul(requiredWidget<engine::Button>("btn_dragonSoul")) {
    auto close = requiredWidget<engine::Button>("Button_break");
    const auto hide = [](engine::Widget*) { UIManager::instance().hide_window(RoleWinView::kWindowName); };
    close->addClickEventListenerEx(hide);
    engineUIHelper::addAreaToWidget(view.get(), close.get(), hide);

    // Runs before hero is set. That works because the handlers read hero through this window when
    // clicked, not while they are being bound.
    initButtons();

    auto panel = requiredWidget<engine::Layout>("Panel_equip");
    layer_ = equip_Layer::create();
    // The layer may be null, so the other uses in this file test it as well. Its window type is
    // set before its view joins the panel.
    if (layer_) {
        layer_->setWinType(TipsStatus::roleWin);
        panel->addChild(layer_->view());
    }

    // Must come before fillAttributes and the two init calls below, which read it. It may be null,
    // and the rows then fall back to defaults or stay as laid out.
    hero = EntityManager::instance().get_player_avatar();
    fillAttributes();
    if (auto rebirth = seekWidgetByName("Button_zhuansheng")) rebirth->setVisible(enabled(SystemIDS::siZhuansheng));
    initRoleData();
    initButtonRow();
    RolePanelText::bindSubPageSwitch(*this);

    // Only switches the mark on; when it is not needed the layout's state stays. updateRedPoint
    // sets it both ways.
    if (zhuanshengmodel::instance().needRed) {
        if (auto red = seekWidgetByName("Image_feisheng_red")) red->setVisible(true);
    }
    updateRoleHeadRedPoint();
    // Draws nothing yet: it starts the delay after which the blade, shield and dragon-soul icons
    // are refreshed.
    updateHunRenLingDun();
    updateMarryName();

    // The partner name already held by the model is shown first, and the requests go out after the
    // widgets are set up.
    MarryModel::instance().requestPartnerData();
    MarryModel::instance().requestRedPoint();
    DragonSoulModel::instance().setRedPiontInfo(btn_dragonSoul.get());
}

RoleWin::~RoleWin() = default;

std::shared_ptr<RoleWin> RoleWin::find() {
    return std::dynamic_pointer_cast<RoleWin>(UIManager::instance().find_window(RoleWinView::kWindowName));
}

// The result is a plain pointer that owns nothing; the shared pointer it came from ends with this
// call. Use it at once and do not store it.
engine::Widget* RoleWin::widget(const char* name) const {
    return seekWidgetByName(name).get();
}

void RoleWin::initButtons() {
    // Copied into the handlers below. After calling it they read no member of this window, and
    // changes should keep it so.
    const auto hideSelf = [this] { UIManager::instance().hide_window(_windowName); };
    if (auto b = seekWidgetByName("Button_zhuansheng")) {
        b->addClickEventListenerEx([](engine::Widget*) { zhuanshengmodel::instance().requestWinData(); });
    }
    if (auto b = seekWidgetByName("Button_shenbian")) {
        b->setVisible(enabled(SystemIDS::siShenBian));
        setDot(b.get(), ShenBianModel::instance().getRed());
        // The gate is tested again on the click, because it may have changed since the button was
        // made visible. A notice appears only when the hero's level is too low; a feature closed
        // for another reason leaves the click without effect.
        b->addClickEventListenerEx([this, hideSelf](engine::Widget*) {
            if (enabled(SystemIDS::siShenBian)) {
                hideSelf();
                open(winnames::ShenBianHall);
            } else if (levelOf(hero) < openLevel(SystemIDS::siShenBian)) {
                notice("神变在" + std::to_string(openLevel(SystemIDS::siShenBian)) + "级开放");
            }
        });
    }
    // Follows the same pattern as the button above: visibility and dot are set once here, and the
    // gate is checked anew on each click.
    if (auto b = seekWidgetByName("Button_hundun")) {
        b->setVisible(enabled(SystemIDS::siHundunCard));
        setDot(b.get(), HundunCardModel::instance().getTotalRed());
        b->addClickEventListenerEx([this, hideSelf](engine::Widget*) {
            if (enabled(SystemIDS::siHundunCard)) {
                hideSelf();
                open(winnames::HundunCardWin);
            } else if (levelOf(hero) < openLevel(SystemIDS::siHundunCard)) {
                notice("混沌在" + std::to_string(openLevel(SystemIDS::siHundunCard)) + "级开放");
            }
        });
    }
    for (const auto& [name, target] : {std::pair{"Button_marry", winnames::MarryRoleWin}, std::pair{"editNameBtn", winnames::EditNameWin}}) {
        if (auto b = seekWidgetByName(name)) {
            // Copies the target name into a string that the handler owns, as the loop's own
            // variable is gone by the time of a click.
            const std::string window = target;
            b->addClickEventListenerEx([hideSelf, window](engine::Widget*) {
                hideSelf();
                open(window);
            });
        }
    }
    // Only the marriage button is gated; the rename button bound in the same loop keeps its layout
    // visibility.
    if (auto b = seekWidgetByName("Button_marry")) b->setVisible(enabled(SystemIDS::siMarry));
}

// Each stat is optional and a missing one is shown as 0. Critical damage comes from combatValues,
// the other ten from the hero and its stats. Without a hero the texts are left alone.
void RoleWin::fillAttributes() {
    if (!hero) return;
    RolePanelText::Attributes a;
    a.maxHp = hero->getMaxHp().value_or(0);
    a.attack = hero->stats().getAttack().value_or(0);
    a.defence = hero->stats().getDefence().value_or(0);
    a.sunderArmorRate = hero->stats().getSunderArmorRate().value_or(0);
    a.criticalStrikesRate = hero->stats().getCriticalStrikesRate().value_or(0);
    a.dodgeRate = hero->stats().getDodgeRate().value_or(0);
    a.tenacity = hero->stats().getTenacity().value_or(0);
    a.hit = hero->stats().getHit().value_or(0);
    a.attackAppend = hero->stats().getAttackAppend().value_or(0);
    a.attackReduction = hero->stats().getAttackReduction().value_or(0);
    a.criticalStrikeDamage = hero->combatValues().criticalStrikeDamage().value_or(0);
    RolePanelText::showAttributes(*this, a);
}

void RoleWin::initRoleData() {
    if (auto b = seekWidgetByName("btn_fashion")) {
        setDot(b.get(), ClothesModel::instance().isNeedRedPoinst());
        b->addClickEventListenerEx([](engine::Widget*) {
            // The button stays visible while the feature is closed, and the click then answers
            // with a message.
            if (!enabled(SystemIDS::siFashion)) {
                ChatModel::instance().showText(kClosed);
                return;
            }
            ClothesModel::instance().openClothesWin();
        });
    }
    if (auto b = seekWidgetByName<engine::Button>("btn_xiangqian")) {
        // The widget's name does not tell its use: it is titled "称号" here and opens chenghaoWin,
        // with its dot taken from ChenghaoModel.
        b->setTitleText("称号");
        setDot(b.get(), ChenghaoModel::instance().getNotice());
        b->addClickEventListenerEx([](engine::Widget*) { open(winnames::chenghaoWin); });
    }
    if (auto b = seekWidgetByName("btn_head")) {
        b->addClickEventListenerEx([](engine::Widget*) { open(winnames::DecorateWin); });
    }
    if (auto b = seekWidgetByName("btn_qianghua")) {
        b->addClickEventListenerEx([](engine::Widget*) {
            auto suit = EquipSuitWin::show();
            if (suit) suit->setStrongSuitData(EquipModel::instance().getEquiInfo());
        });
    }

    // Without a hero these rows read level 0, an empty name and camp 0.
    if (auto t = seekWidgetByName<engine::Text>("Text_LV")) t->setString(std::to_string(levelOf(hero)));
    if (auto t = seekWidgetByName<engine::Text>("Text_name")) t->setString(hero ? hero->getName().value_or("") : "");
    const int camp = hero ? hero->getGuildCamp() : 0;
    if (auto pic = seekWidgetByName<engine::ImageView>("guildCampPic")) {
        pic->loadTexture(RolePanelText::campPicture(camp), engine::TextureResType::Frame);
    }

    // Cultivation.
    if (!enabled(SystemIDS::siXiuwei)) {
        // A closed feature hides both the jump panel and the icon. An open feature with level 0
        // hides only the icon, so the jump button remains for a hero who has no title yet.
        if (auto w = seekWidgetByName("panel_goto_1")) w->setVisible(false);
        if (auto w = seekWidgetByName("image_xiuwei")) w->setVisible(false);
    } else if (const int level = hero ? hero->getHeadTitle().value_or(0) : 0; level == 0) {
        if (auto w = seekWidgetByName("image_xiuwei")) w->setVisible(false);
    } else {
        RolePanelText::showCultivation(*this, level);
    }
    // Rebirth.
    auto rebirth = seekWidgetByName<engine::Text>("text_feisheng_value");
    // Unlike cultivation, level 0 is not a special case here and is passed to the name lookup. A
    // closed feature shows a fixed name and hides its jump panel.
    if (!enabled(SystemIDS::siZhuansheng)) {
        if (auto w = seekWidgetByName("panel_goto_2")) w->setVisible(false);
        if (rebirth) rebirth->setString("剑侠客");
    } else if (rebirth) {
        rebirth->setString(
            zhuanshengmodel::instance().getZhuangshengNameByLevel(hero ? hero->getZhuanshengLevel().value_or(0) : 0));
    }
    // Immortal rank: gated by the advancement feature, not the immortal-rank one.
    if (!enabled(SystemIDS::siJinjie)) {
        if (auto w = seekWidgetByName("panel_goto_3")) w->setVisible(false);
        if (auto t = seekWidgetByName<engine::Text>("text_xianjie_value")) t->setString("散仙零星");
    } else {
        // The rank data may not be there yet. Step and star then both count as 0, which
        // xianjieText turns into the first step.
        const auto& data = XianjieModel::instance().getData();
        updateXianjie(data ? data->step.value_or(0) : 0, data ? data->star.value_or(0) : 0);
    }
    updateGuildName(GuildModel::instance().getGuildName().value_or(""));
    if (auto t = seekWidgetByName<engine::Text>("text_post_name")) {
        // The stored post counts from 0 and the config is asked with one more, so a value of 0
        // looks up post 1. In camp 0 the lookup is skipped and the text asks the player to join
        // one.
        const int post = (hero ? hero->getCampVocation().value_or(0) : 0) + 1;
        t->setString(camp == 0 ? std::string("请加入阵营") : CampConfig::postName(camp, post));
    }

    const std::pair<const char*, int> links[] = {
        {"btn_go_1", HyperLinkIds::XiuWei}, {"btn_go_2", HyperLinkIds::ZhuanSheng}, {"btn_go_3", HyperLinkIds::XianJie}};
    for (const auto& [name, link] : links) {
        // Copied because a structured binding cannot be captured directly before C++20.
        const int id = link;
        if (auto b = seekWidgetByName(name)) b->addClickEventListenerEx([id](engine::Widget*) { HyperLink::gotoLink(id); });
    }
    if (auto b = seekWidgetByName("btn_go_4")) b->addClickEventListenerEx([this](engine::Widget*) { onGoSect(); });
    if (auto b = seekWidgetByName("btn_go_5")) b->addClickEventListenerEx([this](engine::Widget*) { onGoCamp(); });
}

void RoleWin::onGoSect() {
    // Membership is tested before the feature gate, so a hero with a guild reaches the guild
    // window either way. Without a guild the list opens if the feature is on, otherwise a message
    // is shown.
    const auto name = GuildModel::instance().getGuildName();
    if (name && !name->empty()) {
        open(winnames::guildWin);
    } else if (enabled(SystemIDS::siGuildSys)) {
        open(winnames::guildListWin);
    } else {
        ChatModel::instance().showText(kClosed);
    }
}

void RoleWin::onGoCamp() {
    // A missing hero counts as having no camp and gets the same notice.
    if ((hero ? hero->getGuildCamp() : 0) == 0) {
        notice("请先加入阵营归属");
        return;
    }
    HyperLink::gotoLink(HyperLinkIds::CampVocation);
}

void RoleWin::initButtonRow() {
    const auto& sys = GameSysModel::instance();
    // One pass each for blade (false) and shield (true); the flag picks button, icon, label member
    // and handler. Both labels start as not activated, and flushBlade replaces them after the
    // delay.
    for (const bool shield : {false, true}) {
        auto b = seekWidgetByName<engine::Button>(shield ? "btn_lingdun" : "btn_hunren");
        if (!b) continue;
        if (auto icon = engineUIHelper::findWidgetByName<engine::ImageView>(b.get(), "icon")) {
            icon->loadTexture(sys.geticonPathBySysId(shield ? SystemIDS::siLingDun : SystemIDS::siHunRen));
        }
        (shield ? text_lingdun : text_hunren) = addLabel(*b, kNotActivated);
        b->addClickEventListenerEx([this, shield](engine::Widget*) { onBlade(shield); });
    }
    addLabel(*btn_dragonSoul, "龙魂");
    btn_dragonSoul->addClickEventListenerEx([this](engine::Widget*) { onDragonSoul(); });

    auto anqi = seekWidgetByName<engine::Button>("btn_anQi");
    if (anqi) {
        const engine::Size size = anqi->getContentSize();
        // The callback shrinks the effect to a quarter of its size, and the effect sits at the
        // centre of the button.
        EffectManage::playUIEffectForEver(anqi.get(), 506, size.width / 2.0f, size.height / 2.0f, std::nullopt,
                                          [](const std::shared_ptr<CsbFileEffect>& effect) { effect->setScale(0.25f); },
                                          true);
        // This local hides the helper function open within the block. When false, the caption
        // tells the opening level instead of the name: level 120 reads "120开启".
        const bool open = enabled(SystemIDS::siAnQi);
        text_anqi = addLabel(*anqi, open ? std::string("暗器") : fmt::format("{}开启", openLevel(SystemIDS::siAnQi)));
        // Only the look is dimmed here. The handler is bound all the same, so that a click can
        // tell the needed level.
        if (!open) anqi->setBright(false);
        anqi->addClickEventListenerEx([this](engine::Widget*) { onAnQi(); });
    }
    auto gloves = seekWidgetByName<engine::Button>("btn_gloves");
    if (gloves) text_gloves = addLabel(*gloves, "未开启");
    // Without a hero the row stops here: the gloves keep their closed label.
    if (!hero || !gloves) return;
    // Tests the level alone and not the feature switch, the same rule that onGloves applies on a
    // click.
    if (levelOf(hero) >= openLevel(SystemIDS::siGloves)) {
        text_gloves->setString("无限手套");
        // The new caption is longer than the one it replaces, so the scale must be worked out
        // again.
        fitLabel(*gloves, *text_gloves);
    }
    // Bound only past the early return, so without a hero this button gets neither a handler nor a
    // dot.
    gloves->addClickEventListenerEx([this](engine::Widget*) { onGloves(); });
    setDot(gloves.get(), InfiniteGlovesModel::instance().checkOutUseRedPiont());
}

void RoleWin::onBlade(bool shield) {
    const int id = shield ? SystemIDS::siLingDun : SystemIDS::siHunRen;
    const std::string name = shield ? "灵盾" : "魂刃";
    // The feature switch comes first, and its notice names both server day and level. The level
    // test below covers a feature that is on while the hero is still too low.
    if (!enabled(id)) {
        notice(name + "在开服第" + std::to_string(openDay(id)) + "天开放, 等级达到" + std::to_string(openLevel(id)) +
               "级开启");
        return;
    }
    if (!hero) return;
    if (levelOf(hero) < openLevel(id)) {
        notice(name + "在" + std::to_string(openLevel(id)) + "级开放");
        return;
    }
    // The tab is chosen before the window opens: 1 for the blade, 2 for the shield.
    HunRenLingDunModel::instance().SetSelectTabIndex(shield ? 2 : 1);
    open(winnames::HunRenLingDunWin);
}

// Goes by level alone, without asking the feature switch. A click without a hero does nothing.
void RoleWin::onDragonSoul() {
    if (!hero) return;
    if (levelOf(hero) < openLevel(SystemIDS::siDragonSoul)) {
        notice("龙魂套装" + std::to_string(openLevel(SystemIDS::siDragonSoul)) + "级开放");
        return;
    }
    open(winnames::dragonSoulWin);
}

void RoleWin::onAnQi() {
    // This test needs no hero and therefore comes first, so the notice appears even when the hero
    // is missing.
    if (!enabled(SystemIDS::siAnQi)) {
        notice("等级达到" + std::to_string(openLevel(SystemIDS::siAnQi)) + "级开启");
        return;
    }
    if (!hero) return;
    if (levelOf(hero) < openLevel(SystemIDS::siAnQi)) {
        notice("在" + std::to_string(openLevel(SystemIDS::siAnQi)) + "级开放");
        return;
    }
    open(winnames::AnQiWin);
}

void RoleWin::onGloves() {
    // No null test is needed, since levelOf gives 0 for a missing hero. At an opening level of 0
    // the window would open even then.
    if (levelOf(hero) < openLevel(SystemIDS::siGloves)) {
        notice("无限手套" + std::to_string(openLevel(SystemIDS::siGloves)) + "级开放");
        return;
    }
    open(winnames::InfiniteGlovesWin);
}

// ---- refreshes ----

void RoleWin::updateAttribute() {
    // Fetched again so that the member follows the avatar the manager has now. If there is none,
    // hero becomes null and the rows keep their last values.
    hero = EntityManager::instance().get_player_avatar();
    if (!hero) return;
    fillAttributes();
    if (const int level = hero->getHeadTitle().value_or(0); level == 0) {
        if (auto w = seekWidgetByName("image_xiuwei")) w->setVisible(false);
    } else {
        RolePanelText::showCultivation(*this, level);
    }
    if (auto t = seekWidgetByName<engine::Text>("text_feisheng_value")) {
        t->setString(zhuanshengmodel::instance().getZhuangshengNameByLevel(hero->getZhuanshengLevel().value_or(0)));
    }
}

// Also used during setup, where a missing guild name arrives as an empty string and gets the same
// placeholder.
void RoleWin::updateGuildName(const std::string& name) {
    if (auto t = seekWidgetByName<engine::Text>("text_guild_name")) t->setString(name.empty() ? "尚未加入仙宗" : name);
}

void RoleWin::updateXianjie(int step, int star) {
    if (auto t = seekWidgetByName<engine::Text>("text_xianjie_value")) t->setString(RolePanelText::xianjieText(step, star));
}

void RoleWin::updateRoleHeadRedPoint() {
    setDot(widget("btn_head"), RoleInfoModel::instance().getRoleHeadRedPoint());
}

void RoleWin::updateMarryName() {
    const std::string& name = MarryModel::instance().getPartnerName();
    if (auto t = seekWidgetByName<engine::Text>("text_marry_name")) t->setString(name.empty() ? "暂无仙侣" : name);
}

void RoleWin::updateMarryRedPoint() {
    if (auto red = seekWidgetByName("Image_marry_red")) red->setVisible(MarryModel::instance().getIsNeedRed());
}

void RoleWin::updateFashionRedPoint() {
    setDot(widget("btn_fashion"), ClothesModel::instance().isNeedRedPoinst());
}

void RoleWin::updateXiangqianNotice() {
    setDot(widget("btn_xiangqian"), ChenghaoModel::instance().getNotice());
}

void RoleWin::updateRedPoint() {
    if (auto red = seekWidgetByName("Image_feisheng_red")) red->setVisible(zhuanshengmodel::instance().needRed);
}

void RoleWin::updateHunRenLingDun() {
    // The callback object is made once and reused. Cancelling before starting restarts the delay,
    // so several calls in quick succession end in one refresh of all three icons.
    if (!delay_callback) delay_callback = &createCallback();
    delay_callback->cancel();
    delay_callback->start(kIconRefreshDelay, [this](float) {
        FlushHunRenIcon();
        FlushLingDunIcon();
        FlushDragonSoulIcon();
    });
}

// False before the first refresh is scheduled, when no callback object exists yet.
bool RoleWin::iconRefreshPending() const {
    return delay_callback && !delay_callback->isIdle();
}

void RoleWin::FlushHunRenIcon() {
    flushBlade(false);
}

void RoleWin::FlushLingDunIcon() {
    flushBlade(true);
}

void RoleWin::flushBlade(bool shield) {
    auto button = seekWidgetByName(shield ? "btn_lingdun" : "btn_hunren");
    if (!button) return;
    auto icon = engineUIHelper::findWidgetByName<engine::ImageView>(button.get(), "icon");
    if (!icon) return;
    const int id = shield ? SystemIDS::siLingDun : SystemIDS::siHunRen;
    // A closed feature only greys the icon; label, dot and picture stay as they were.
    if (!enabled(id)) {
        engineUIHelper::setIsGray(true, icon.get());
        return;
    }
    engineUIHelper::setIsGray(false, icon.get());
    // Asks the manager and not the hero member, so the level is that of the current avatar even if
    // updateAttribute has not run since.
    auto player = EntityManager::instance().get_player_avatar();
    if (!player) return;
    auto& model = HunRenLingDunModel::instance();
    const int grade = shield ? model.GetLingDunCurGrade() : model.GetHunRenCurGrade();
    const std::string quality =
        HunRenLingDunModel::GetQualityText(shield ? model.GetLingDunCurQuality() : model.GetHunRenCurQuality());
    if (levelOf(player) < openLevel(id)) {
        engineUIHelper::setIsGray(true, icon.get());
        return;
    }
    engineUIHelper::setIsGray(false, icon.get());
    setDot(button.get(), shield ? model.GetLingDunHasRedPoint() : model.GetHunRenHasRedPoint());
    // Together with the lower bound on the next line this keeps the picture number within 1 to 10:
    // grade 0 and -3 give 1, 7 gives 7, and 14 gives 10.
    const int g = grade == 0 ? 1 : std::min(grade, 10);
    icon->loadTexture(fmt::format("icon/hunrenlingdun/{}{}.png", shield ? "lingdun_" : "hunren_", std::max(g, 1)));
    auto& label = shield ? text_lingdun : text_hunren;
    // The label shows the real grade, not the picture number, so grade 14 reads "14阶" above
    // picture 10. Grade 0 keeps a grey picture and the not-activated text, which marks it as
    // reachable but not yet owned.
    if (grade > 0) {
        engineUIHelper::setIsGray(false, icon.get());
        if (label) label->setString(std::to_string(grade) + "阶" + quality);
    } else {
        engineUIHelper::setIsGray(true, icon.get());
        if (label) label->setString(kNotActivated);
    }
}

void RoleWin::FlushDragonSoulIcon() {
    auto icon = engineUIHelper::findWidgetByName(btn_dragonSoul.get(), "Image_icom");
    if (!icon) return;
    auto player = EntityManager::instance().get_player_avatar();
    // Grey only when a hero is present and below the opening level. Reaching the level exactly
    // clears it, and without a hero the icon is not grey.
    engineUIHelper::setIsGray(player && levelOf(player) < openLevel(SystemIDS::siDragonSoul), icon.get());
}

void RoleWin::destroy() {
    // The pending callback captures this window, so it is stopped before anything is taken apart.
    // The gear layer then goes before the base class destroys the window that holds its view.
    if (delay_callback) delay_callback->cancel();
    if (layer_) layer_->destroy();
    layer_.reset();
    GUIWindow::destroy();
}
