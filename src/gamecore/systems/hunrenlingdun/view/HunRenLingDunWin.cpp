/*
 * Shows the two twins on two tabs with one set of methods, each taking the twin's kind. The
 * constructor binds both panels through InitPanel; from then on FlushPanel schedules refresh,
 * which redraws one panel from the model, the twin's table and the bag. The refine, breakthrough
 * and activation buttons send requests and do not redraw the panel themselves. refresh also writes
 * to the model: it clears the star and stage flags once their effects are started, and sets the
 * twin's red flag. The automatic refine is a timer per panel that decides anew at each tick
 * whether to send, buy or stop.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/hunrenlingdun/view/HunRenLingDunWin.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "common/helpers/Callback.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/ReadableColour.h"
#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/hunrenlingdun/model/HunRenLingDunModel.h"
#include "gamecore/systems/hunrenlingdun/view/HunRenLingDunTips.h"
#include "gamecore/systems/main/model/MenuItemModel.h"
#include "gamecore/systems/mall/config/MallConfig.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "outside/GroupButton.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "gamecore/systems/tips/view/TipsText.h"
#include "gamecore/systems/mall/view/DrugBuyWin.h"
#include "outside/StandInCalls.h"
#include "outside/ZhiZunBaoXiangModel.h"
#include "outside/yunyingtimemodel.h"

namespace {

using HRModel = HunRenLingDunModel;
using HRConfig = HunRenLingDunConfig;

constexpr const char* kTabNormal = "ui/role_win/btn_normal.png";
constexpr const char* kTabSelect = "ui/role_win/btn_select.png";
// Effect ids. The stage change and the gained star play once; the line, the lit stone and the
// preview loop until hidden.
constexpr int kEffStageChange = 33;
constexpr int kEffStarGained = 34;
constexpr int kEffLine = 35;
constexpr int kEffLit = 36;
constexpr int kEffPreview = 37;
constexpr float kHalfSpeed = 0.5f;
constexpr engine::Color4B kGreen{0, 255, 0, 255};
constexpr engine::Color4B kRed{255, 0, 0, 255};

// Position and rotation of a line within panel_stars. The lines belong to that panel, while a
// stone's other effects belong to the stone's own layout.
struct LinePlace {
    float x, y, rotation;
};
// The line of stone k joins it to stone k - 1; stone 1's closes the ring from stone 6.
constexpr LinePlace kLines[6] = {{330, 435, 130}, {150, 360, 75}, {120, 200, 0},
                                 {310, 85, -55},  {500, 180, -115}, {480, 360, -180}};

// The loop of a stage has the id base + stage: 13 to 22 for the soul blade, 23 to 32 for the
// spirit shield. The ranges adjoin, so without clampStage a soul blade stage 11 would play the
// shield's first effect. Stage 0, not activated, plays that of stage 1.
int stageEffectBase(int kind) { return kind == HRConfig::kLingDun ? 22 : 12; }
int clampStage(int stage) { return std::clamp(stage, 1, 10); }

// Throws when the layout lacks the widget, so a faulty layout fails while the window is being
// built and the later methods can use the panel's widgets without testing them.
template <typename T>
std::shared_ptr<T> need(const engine::Node* root, std::string_view name) {
    auto w = engine::seekWidgetByName<T>(root, name);
    if (!w) throw std::runtime_error(fmt::format("the twin panel lacks {}", name));
    return w;
}

// The fraction is cut off, not rounded: 12.9 shows as "+12".
std::string attrLine(const Attribute& a, double value) {
    return fmt::format("{} +{}", tipstext::attrName(a.type), static_cast<long long>(value));
}

// Where a stone's effects sit: 15 px above the position of its base.
engine::Vec2 aboveBase(const engine::Widget& base) { return {base.getPosition().x, base.getPosition().y + 15}; }

}  // namespace

HunRenLingDunWin::~HunRenLingDunWin() = default;

HunRenLingDunWin::HunRenLingDunWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                   engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    // Frame: the close button and the two tabs.
    requiredWidget<engine::Button>("btn_close")->addClickEventListener(
        [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
    std::vector<std::shared_ptr<engine::Widget>> tabs;
    // Tab i belongs to twin kind i; OnClickRadioTab relies on this when it passes the tab index on
    // as a kind.
    for (int i = 1; i <= 2; ++i) {
        auto tab = requiredWidget<engine::Layout>(fmt::format("panel_radio_{}", i));
        auto bg = need<engine::Widget>(tab.get(), "bg_tab");
        bg->setTouchEnabled(true);
        if (auto* img = dynamic_cast<engine::ImageView*>(bg.get())) img->loadTexture(kTabNormal);
        tabBg_[static_cast<std::size_t>(i - 1)] = bg;
        tabs.push_back(bg);
    }
    // One group of radio tabs: the chosen one in the selected picture, no rim.
    tabGroup_ = std::make_unique<GroupButton>(
        std::move(tabs),
        [this](int index) {
            OnClickRadioTab(index);
            return false;
        },
        kTabSelect);
    tabGroup_->setRimmed(false);
    // The tab callback uses the roots of both panels, which these two calls set, so no tab may be
    // chosen before them.
    InitPanel(HRConfig::kHunRen, "panel_hunren");
    InitPanel(HRConfig::kLingDun, "panel_lingdun");
}

HunRenLingDunWin* HunRenLingDunWin::find() {
    return dynamic_cast<HunRenLingDunWin*>(UIManager::instance().find_window(kWindowName).get());
}

// Meant to run once for each panel: it appends skill cells and adds child widgets, so a second run
// would double them.
void HunRenLingDunWin::InitPanel(int kind, const char* rootName) {
    auto& p = panel(kind);
    p.kind = kind;
    p.root = requiredWidget<engine::Layout>(rootName);
    // Both panels use the same widget names, so everything is sought below the panel's own root
    // and not in the whole window.
    const auto* r = p.root.get();
    p.btnLingdan = need<engine::Button>(r, "btn_lingdan");
    p.panelStars = need<engine::Layout>(r, "panel_stars");
    p.listSkill = need<engine::ListView>(r, "list_skill");
    p.panelInfo = need<engine::Layout>(r, "panel_info");
    p.panel1 = need<engine::Layout>(r, "panel_1");
    p.panelCuilian = need<engine::Layout>(r, "panel_cuilian");
    p.panelTupo = need<engine::Layout>(r, "panel_tupo");
    p.panelProg = need<engine::Layout>(r, "panel_prog_cuilian");
    p.btnCuilian = need<engine::Button>(r, "btn_cuilian");
    p.btnCuilianAuto = need<engine::Button>(r, "btn_cuilian_auto");
    p.btnTupo = need<engine::Button>(r, "btn_tupo");
    p.btnActive = need<engine::Button>(r, "btn_active");
    p.jie = need<engine::Text>(r, "img_jie");
    p.name = need<engine::Text>(r, "text_equip_name");
    p.quality = need<engine::ImageView>(r, "img_quality");
    p.zhanli = need<engine::Text>(r, "text_zhanli");
    p.nextCapAdd = need<engine::Text>(r, "text_next_cap_add");
    p.attrForever = need<engine::Text>(r, "text_attr_forever");
    p.attrAdd = need<engine::Text>(r, "text_attr_add");
    p.maxGrade = need<engine::Text>(r, "text_max_grade");
    p.prog = need<engine::LoadingBar>(r, "prog_cuilian");
    p.progText = need<engine::Text>(r, "text_cuilian_prog");
    p.skillT = need<engine::Text>(r, "text_skill_t");
    p.skillName = need<engine::Text>(r, "text_skill_name");
    p.consume = need<engine::Text>(r, "text_consume");
    p.autoBuyMark = need<engine::ImageView>(r, "autoBuy");
    p.tupoMark = need<engine::ImageView>(r, "cb_tupo_auto");

    // 1. Both tick marks start hidden.
    p.autoBuyMark->setVisible(false);
    p.tupoMark->setVisible(false);
    // 2. The pill button.
    p.btnLingdan->addClickEventListener([this, kind](engine::Widget*) { ClickLingDan(kind); });
    // 3. The stones.
    for (int k = 1; k <= HRModel::GetMaxStarNum(); ++k) {
        auto& s = p.stones[static_cast<std::size_t>(k - 1)];
        s.root = need<engine::Layout>(p.panelStars.get(), fmt::format("panel_star_{}", k));
        // The image and base names repeat in each stone, hence the search below the stone's own
        // layout.
        s.image = need<engine::ImageView>(s.root.get(), "img_lingshi");
        s.base = need<engine::Widget>(s.root.get(), "img_base");
    }
    // 4, 5. The skills each stage brings in at level 1, in stage order.
    for (int stage = 1; stage <= HRModel::GetMaxGrade(kind); ++stage) {
        const auto cfg = HRModel::GetSkillCfg(kind, stage);
        // A stage whose row has no skill, or only raises a known skill to level 2 or higher, adds
        // no cell. The cell's level is worked out later, in refreshSkills.
        if (!cfg || !cfg->entry || cfg->entry->level != 1) continue;
        SkillItem item;
        item.entry = *cfg->entry;
        auto holder = engine::Layout::create();
        holder->setContentSize({84, 84});
        // The frame and the icon both centred on the 84 x 84 cell.
        auto frame = engine::Button::create("icon/skill/skill_bg.png");
        frame->setAnchorPoint({0.5f, 0.5f});
        frame->setPosition({42, 42});
        frame->setScale(0.8f);
        auto icon = engine::ImageView::create(fmt::format("icon/skill/{}.png", item.entry.skillId));
        icon->setAnchorPoint({0.5f, 0.5f});
        icon->setPosition({42, 42});
        icon->setScale(0.8f);
        // Copied out because the click outlives `item`, which is moved into the panel's list
        // below.
        const int skillId = item.entry.skillId;
        frame->addClickEventListener([kind, skillId](engine::Widget*) {
            if (auto w = UIManager::instance().showWindow(HunRenLingDunSkillTips::kWindowName)) {
                // The window must be open before it is filled, and Show is called again for each
                // click, so one window serves all skills of both twins.
                if (auto* tips = dynamic_cast<HunRenLingDunSkillTips*>(w.get())) tips->Show(skillId, kind);
            }
        });
        holder->addChild(frame);
        holder->addChild(icon);
        p.listSkill->pushBackCustomItem(holder);
        item.item = holder;
        item.icon = icon;
        p.skills.push_back(std::move(item));
    }
    // 6. The stage number, 45 px left of the stage caption.
    p.stageLabel = engine::TextAtlas::create("1", kDigits, 32, 40, "0");
    p.stageLabel->setAnchorPoint({0.5f, 0.5f});
    p.stageLabel->setPosition({p.jie->getPosition().x - 45, p.jie->getPosition().y});
    p.panelInfo->addChild(p.stageLabel);
    // 7.
    p.skillT->setVisible(false);
    // 8. The cost slot, 110 px right of the cost caption.
    p.costSlot = BagSlot::create();
    p.costSlot->view->setAnchorPoint({0.5f, 0.5f});
    p.costSlot->view->setPosition({p.consume->getPosition().x + 110, p.consume->getPosition().y});
    p.panel1->addChild(p.costSlot->view);
    // The slot stores this callback, so a shared pointer inside it would keep the slot alive for
    // ever; the weak one breaks that cycle. The item is read at the click because refresh changes
    // it between the activation, refine and breakthrough items.
    p.costSlot->setClickEvent([slot = std::weak_ptr<BagSlot>(p.costSlot)] {
        if (auto s = slot.lock(); s && s->getItemId()) TipsModel::instance().openTipsByItemId(*s->getItemId());
    });
    p.costCount = engine::Text::create("0/0", "font0.ttf", 16);
    p.costCount->enableOutline(engine::Color4B::BLACK, 1);
    // Anchored at its lower right corner, so a longer count such as "1234/50" grows to the left
    // and stays inside the slot's right edge.
    p.costCount->setAnchorPoint({1, 0});
    p.costCount->setPosition({75, 2});
    p.costSlot->view->addChild(p.costCount, 10);
    // 9. The auto-buy boxes.
    auto buyBox = need<engine::Widget>(r, "select_buy_bg");
    // The box takes the click, not the tick mark, which is hidden while the option is off.
    buyBox->setTouchEnabled(true);
    buyBox->addClickEventListener([this, kind](engine::Widget*) { ClickAutoBuy(kind, false); });
    auto tupoBox = need<engine::Widget>(r, "bg_tupo_auto");
    tupoBox->setTouchEnabled(true);
    tupoBox->addClickEventListener([this, kind](engine::Widget*) { ClickAutoBuy(kind, true); });
    // 10. The buttons.
    p.btnCuilian->addClickEventListener([this, kind](engine::Widget*) { CuiLianOrTupo(kind, HRModel::OPER_CUILIAN); });
    p.btnCuilianAuto->addClickEventListener([this, kind](engine::Widget*) { CuiLianAuto(kind); });
    p.btnTupo->addClickEventListener([this, kind](engine::Widget*) { CuiLianOrTupo(kind, HRModel::OPER_TUPO); });
    p.btnActive->addClickEventListener([this, kind](engine::Widget*) { ClickActive(kind); });
}

void HunRenLingDunWin::active() {
    // Any stored index other than 2 opens the first tab.
    OnClickRadioTab(HunRenLingDunModel::instance().GetSelectTabIndex() == 2 ? 2 : 1);
    // Every showing recomputes the soul blade's red flag, whichever tab shows.
    FlushPanel(HRConfig::kHunRen);
}

void HunRenLingDunWin::destroy() {
    // Cleared first: a delayed refresh and the callback of the stage change effect both test this
    // flag, and the panels are emptied below.
    built_ = false;
    for (auto* p : {&hunRen_, &lingDun_}) {
        // A timer left running would go on sending refine requests. The pointer is cleared as
        // well, so CuiLianAuto asks for a new timer if the window is used again.
        if (p->autoTimer) p->autoTimer->stop();
        p->autoTimer = nullptr;
        // The auto-buy choices do not outlast the window; the tick marks also start hidden.
        p->autoBuy = false;
        p->tupoAutoBuy = false;
        p->stones = {};
        p->stageEffect.reset();
        p->skills.clear();
    }
    GUIWindow::destroy();
}

void HunRenLingDunWin::OnClickRadioTab(int index) {
    selectTab_ = index;
    FlushRadioBtnTab();
    hunRen_.root->setVisible(index == 1);
    lingDun_.root->setVisible(index == 2);
    // The tab index is the twin's kind. The panel is redrawn at every switch, since a hidden one
    // may have gone stale.
    FlushPanel(index);
}

void HunRenLingDunWin::FlushRadioBtnTab() {
    if (tabGroup_) tabGroup_->setSelectIndex(selectTab_);
}

// Sets touch and look together. The pill button is deliberately not handled this way: refresh only
// dims it, so a click can still tell the player when pills open.
void HunRenLingDunWin::SetBtnEnabled(engine::Widget& btn, bool enabled) {
    btn.setTouchEnabled(enabled);
    btn.setBright(enabled);
}

// The timer object is kept after a stop, so its existence alone does not mean that a run is going
// on.
bool HunRenLingDunWin::autoRunning(int kind) const {
    const auto& p = panel(kind);
    return p.autoTimer && !p.autoTimer->isIdle();
}

bool HunRenLingDunWin::autoBuy(int kind, bool tupo) const { return tupo ? panel(kind).tupoAutoBuy : panel(kind).autoBuy; }

std::size_t HunRenLingDunWin::skillCount(int kind) const { return panel(kind).skills.size(); }

// ---- controls ----

void HunRenLingDunWin::ClickAutoBuy(int kind, bool tupo) {
    auto& p = panel(kind);
    // Refine and breakthrough each have their own option. The reference makes the toggle write
    // into the panel; nothing is sent, and the choice takes effect at the next request.
    bool& flag = tupo ? p.tupoAutoBuy : p.autoBuy;
    flag = !flag;
    (tupo ? p.tupoMark : p.autoBuyMark)->setVisible(flag);
}

void HunRenLingDunWin::ClickLingDan(int kind) {
    auto& model = HRModel::instance();
    const int limit = model.GetLingDanLimitCount(kind);
    // Without a limit there is nothing to use, so a notice appears instead of the pill window. The
    // stage named in it is fixed text, not read from the table, and must be changed by hand if the
    // table changes.
    if (limit <= 0) {
        CenterNotice::addNotice(fmt::format("{}3阶下品开启", HRModel::TwinName(kind)));
        return;
    }
    const auto& t = HRConfig::table(kind);
    HunRenLingDunAttrDanTips::createTipWin(model.GetUsedLingDanCount(kind), limit, t.lingdanId, t.lingdanAttr, kind);
}

void HunRenLingDunWin::ClickActive(int kind) {
    const auto& t = HRConfig::table(kind);
    const bool shield = kind == HRConfig::kLingDun;
    // Too few activation items while time entry 44 (shield) or 43 (soul blade) answers true: the
    // player is led to the offer window, its data for this twin is requested, and this window
    // closes.
    if (ItemModel::instance().getItemCountById(t.activeItemId) < t.activeItemCount &&
        yunyingtimemodel::instance().getTimeById(shield ? 44 : 43)) {
        UIManager::instance().showWindow(winnames::zhizunbaoxiang);
        StandInCalls::note(shield ? "zhizunbaoxiang::initLingDunView" : "zhizunbaoxiang::initHunRenView");
        if (shield) {
            ZhiZunBaoXiangModel::instance().requestWinData();
        } else {
            ZhiZunBaoXiangModel::instance().requestHunRenWinData();
        }
        UIManager::instance().hide_window(kWindowName);
        return;
    }
    // Also reached when items are short but the time entry answers false; the request is then sent
    // all the same.
    HRModel::RequestActive(kind);
}

// One path for both operations. They differ in the item, the cost and the auto-buy option, which
// must all belong to the same operation.
void HunRenLingDunWin::CuiLianOrTupo(int kind, int operType) {
    const auto& model = HRModel::instance();
    const auto& t = HRConfig::table(kind);
    const bool tupo = operType == HRModel::OPER_TUPO;
    const int item = tupo ? t.stepItemId : t.progressItemId;
    const int cost = tupo ? model.GetTuPoNeedCount(kind) : model.GetUpStarNeedCount(kind);
    const int owned = ItemModel::instance().getItemCountById(item);
    // With a cost of 5 and 3 owned, the ticked option sends the request with buy type 1; without
    // it nothing is sent and the purchase window opens for the missing 2. Ingots are not checked
    // here, unlike in autoTick.
    if (owned >= cost) {
        HRModel::RequestCuiLianOrTupo(kind, operType, 0);
    } else if (autoBuy(kind, tupo)) {
        HRModel::RequestCuiLianOrTupo(kind, operType, 1);
    } else {
        DrugBuyWin::showByItem(item, cost - owned);
        ChatModel::instance().showText(kNoItems);
    }
}

void HunRenLingDunWin::CuiLianAuto(int kind) {
    auto& p = panel(kind);
    // A second press restarts the run instead of adding a second timer, which would double the
    // requests. The one timer is then reused for the panel.
    if (p.autoTimer) p.autoTimer->stop();
    if (!p.autoTimer) p.autoTimer = &createTimer();
    p.autoTimer->start(kAutoInterval, [this, kind](float) { autoTick(kind); });
}

void HunRenLingDunWin::autoTick(int kind) {
    auto& p = panel(kind);
    const auto& model = HRModel::instance();
    // The run ends at six stars, so a breakthrough is never made automatically. Stars, cost and
    // bag are read anew at each tick, which lets replies received in between count.
    if (model.GetCurStarNum(kind) >= HRModel::GetMaxStarNum()) {
        p.autoTimer->stop();
        return;
    }
    const auto& t = HRConfig::table(kind);
    const int cost = model.GetUpStarNeedCount(kind);
    const int owned = ItemModel::instance().getItemCountById(t.progressItemId);
    if (owned >= cost) {
        HRModel::RequestCuiLianOrTupo(kind, HRModel::OPER_CUILIAN, 0);
        return;
    }
    // Only the refine option counts here, not the one for breakthroughs.
    if (p.autoBuy) {
        const long long price = MallConfig::getItemByMoneyType(t.progressItemId, kMoneyIngot).price;
        // Without a player avatar the purse counts as empty, which leads to the recharge question
        // below.
        auto hero = EntityManager::instance().get_player_avatar();
        const long long ingots = hero ? hero->purse().getMoneyByType(kMoneyIngot).value_or(0) : 0;
        // The ingots must cover the whole cost, not just the missing part: with a cost of 5, 3
        // owned and a price of 2, the player needs 10 ingots. The price is 64-bit, so the product
        // is too.
        if (ingots >= price * cost) {
            HRModel::RequestCuiLianOrTupo(kind, HRModel::OPER_CUILIAN, 1);
            return;
        }
        // Stopped before the question is shown, or each later tick would open another.
        p.autoTimer->stop();
        Popup::create(kNoIngots, [] { UIManager::instance().showWindow(winnames::rechargeWin); }, 2, {"去充值", "取消"},
                      std::string("提示"), 320.0f);
        return;
    }
    // The same shortage as in CuiLianOrTupo, but here the run has to stop too, or the purchase
    // window would come back at each tick.
    DrugBuyWin::showByItem(t.progressItemId, cost - owned);
    ChatModel::instance().showText(kNoItems);
    p.autoTimer->stop();
}

// ---- the panel refresh ----

void HunRenLingDunWin::FlushPanel(int kind) {
    // A new one-shot call for each request: two requests give two refreshes.
    createCallback().start(kFlushDelay, [this, kind](float) {
        if (built_) refresh(kind);
    });
}

// Effects are created when a stone first needs them and afterwards only shown or hidden. A
// creation that returned nothing is tried again at the next refresh.
void HunRenLingDunWin::refreshStones(Panel& p) {
    auto& model = HRModel::instance();
    const int stars = model.GetCurStarNum(p.kind);
    for (int k = 1; k <= HRModel::GetMaxStarNum(); ++k) {
        auto& s = p.stones[static_cast<std::size_t>(k - 1)];
        const auto at = aboveBase(*s.base);
        // With 3 stars, stones 1 to 3 are coloured and lit, stone 4 is grey with the preview, and
        // stones 5 and 6 are grey and bare.
        if (k > stars) {
            engineUIHelper::setIsGray(true, s.image.get());
            if (k == stars + 1) {
                if (!s.preview) {
                    s.preview = EffectManage::playUIEffectForEver(s.root.get(), kEffPreview, at.x, at.y, 999, {}, true);
                    if (s.preview) s.preview->setScale(1.2f);
                }
                if (s.preview) s.preview->setVisible(true);
            } else if (s.preview) {
                s.preview->setVisible(false);
            }
            // Needed when the star count falls: stones lit earlier still hold their effects.
            if (s.lit) s.lit->setVisible(false);
            if (s.line) s.line->setVisible(false);
        } else {
            engineUIHelper::setIsGray(false, s.image.get());
            if (!s.lit) s.lit = EffectManage::playUIEffectForEver(s.root.get(), kEffLit, at.x, at.y, 999, {}, true);
            if (s.lit) s.lit->setVisible(true);
            if (s.preview) s.preview->setVisible(false);
            const bool lineOn = k >= 2 || stars >= HRModel::GetMaxStarNum();
            if (lineOn && !s.line) {
                const auto& place = kLines[k - 1];
                s.line = EffectManage::playUIEffectForEver(
                    p.panelStars.get(), kEffLine, place.x, place.y, 0,
                    [rotation = place.rotation](const std::shared_ptr<CsbFileEffect>& e) {
                        if (const auto& n = e->getNode()) n->setRotation(rotation);
                    },
                    true);
            }
            if (s.line) s.line->setVisible(lineOn);
        }
        if (model.GetIsStarNumUp(p.kind) && k == stars) {
            // Cleared before the effect plays, so the burst comes once for each gained star and
            // not again at the next refresh. Only the newest stone gets it.
            model.SetIsStarNumUp(p.kind, false);
            if (auto e = EffectManage::playUIEffect(s.root.get(), kEffStarGained, at.x, at.y, 999, {}, true)) {
                e->setTimeSpeed(kHalfSpeed);
            }
        }
    }
}

// The id is kept even if no effect came back; a value other than 0 tells refreshStageEffect that
// the loop has been started once. Shield stage 3 gives id 25.
void HunRenLingDunWin::startStageEffect(Panel& p, int stage) {
    p.stageEffectId = stageEffectBase(p.kind) + clampStage(stage);
    p.stageEffect = EffectManage::playUIEffectForEver(p.panelStars.get(), p.stageEffectId, 320, 280, 999, {}, true);
    if (p.stageEffect) p.stageEffect->setTimeSpeed(kHalfSpeed);
}

void HunRenLingDunWin::refreshStageEffect(Panel& p) {
    auto& model = HRModel::instance();
    const int stage = model.GetCurGrade(p.kind);
    // Only the first start happens here. Once the id is set, a higher stage does not change the
    // loop directly; the callback below swaps it, so the old loop stays visible during the change.
    if (p.stageEffectId == 0) startStageEffect(p, stage);
    if (!model.GetIsGradeUp(p.kind)) return;
    // Cleared before playing, so further refreshes during the effect do not start it again.
    model.SetIsGradeUp(p.kind, false);
    const int kind = p.kind;
    auto change = EffectManage::playUIEffect(
        p.panelStars.get(), kEffStageChange, 320, 280, 999,
        [kind] {
            // The window may have gone while the effect played.
            auto* win = HunRenLingDunWin::find();
            if (!win || !win->built_) return;
            // The panel is fetched from the window just found, not through the `p` of the outer
            // call, whose window may no longer exist.
            auto& q = win->panel(kind);
            // The old loop has to go first, or two stage effects would lie over each other. The
            // stage is then read again, so the loop matches the model at this moment.
            if (q.stageEffect) q.stageEffect->remove();
            q.stageEffect.reset();
            win->startStageEffect(q, HRModel::instance().GetCurGrade(kind));
        },
        true);
    if (change) change->setTimeSpeed(kHalfSpeed);
}

void HunRenLingDunWin::refreshSkills(Panel& p, bool mark) {
    const auto& model = HRModel::instance();
    // The first pass sets the level of each skill, with a grey icon for level 0; the second pass
    // uses those levels.
    for (auto& s : p.skills) {
        s.curLevel = model.GetSkillCurLevel(p.kind, s.entry.skillId);
        engineUIHelper::setIsGray(s.curLevel == 0, s.icon.get());
    }
    bool marked = false;
    for (auto& s : p.skills) {
        // A skill is open while it is not learned or still has a higher level. The list is in
        // stage order, and `marked` limits the preview to the first open one.
        const bool open = s.curLevel == 0 || model.GetSkillNextLevelCfg(p.kind, s.entry.skillId).has_value();
        if (mark && !marked && open) {
            marked = true;
            if (!s.preview) s.preview = EffectManage::playUIEffectForEver(s.item.get(), kEffPreview, 42, 42, 999, {}, true);
            if (s.preview) s.preview->setVisible(true);
        } else if (!mark && s.preview) {
            s.preview->setVisible(false);
        }
    }
}

void HunRenLingDunWin::refresh(int kind) {
    auto& p = panel(kind);
    auto& model = HRModel::instance();
    const auto& t = HRConfig::table(kind);
    const int stage = model.GetCurGrade(kind);
    const int real = model.GetRealGrade(kind);
    const int quality = model.GetCurQuality(kind);
    const int stars = model.GetCurStarNum(kind);
    // Stage 0 is the state before activation. The panel then shows stage 1 as a preview of what
    // activation brings.
    const bool activated = stage > 0;
    const bool needTupo = stars >= HRModel::GetMaxStarNum();
    const bool full = model.IsFullyRaised(kind);
    // True on the last row of a stage with all stars, when the next breakthrough opens a new
    // stage. Real grade 6 is stage 2 with quality index 0, and row 7 is stage 3 下品.
    const bool stageOpening = quality == 0 && stars == HRModel::GetMaxStarNum();
    // Needs both room below the limit and a pill in the bag; this also feeds the twin's red flag
    // at the end.
    const bool pillDot = model.GetUsedLingDanCount(kind) < model.GetLingDanLimitCount(kind) &&
                         ItemModel::instance().getItemCountById(t.lingdanId) >= 1;

    // 1. Pill button.
    p.btnLingdan->setBright(model.GetLingDanLimitCount(kind) > 0);
    p.btnLingdan->setNoticeVisibleState(pillDot);
    // 2, 3. Stones and the stage effect.
    refreshStones(p);
    refreshStageEffect(p);
    // 4, 5. Skills and their preview.
    refreshSkills(p, stageOpening || model.GetIsCanActive(kind));
    // 6. Name, stage number, quality.
    const int shownStage = activated ? stage : 1;
    p.name->setString(HRModel::GetName(kind, shownStage));
    p.stageLabel->setString(std::to_string(shownStage));
    p.quality->loadTexture(fmt::format("ui/hunrenlingdun/quality_{}.png", activated ? quality : 1));
    // 7. Capability.
    const auto grade1 = HRModel::GetGradeAttr(kind, 1).value_or(AttributeList{});
    // The preview adds row 1 and its entry for no stars, which is what the twin starts with.
    const auto star1 = HRModel::GetStarAttr(kind, 1, 0).value_or(AttributeList{});
    AttributeList preview;
    // The two lists are paired by position, not by type, so the table must give both in the same
    // order. Positions missing from the star list add 0.
    for (std::size_t i = 0; i < grade1.size(); ++i) {
        preview.push_back({grade1[i].type, grade1[i].value + (i < star1.size() ? star1[i].value : 0.0)});
    }
    p.zhanli->setString(std::to_string(activated ? model.GetCapability(kind) : ItemModel::countFightValue(preview)));
    p.nextCapAdd->setString(std::to_string(std::max(0LL, model.GetNextUpCapability(kind))));
    // 8. Permanent attribute line.
    if (activated) {
        // The line has room for one attribute, so only the first of the list is shown.
        const auto total = model.GetCurTotalAttr(kind);
        p.attrForever->setString(total.empty() ? std::string{} : attrLine(total.front(), total.front().value));
    } else {
        p.attrForever->setString(preview.empty() ? std::string{} : attrLine(preview.front(), preview.front().value));
    }
    // 9. Gain line.
    std::string gain;
    if (needTupo) {
        const auto cur = HRModel::GetGradeAttr(kind, real).value_or(AttributeList{});
        // On the last row there is no next one; falling back to the current row makes the gain 0.
        // With first values of 100 and 130 the line ends in "+30".
        const auto next = HRModel::GetGradeAttr(kind, real + 1).value_or(cur);
        if (!cur.empty()) gain = "突破成功：" + attrLine(cur.front(), (next.empty() ? 0.0 : next.front().value) - cur.front().value);
    } else {
        const auto cur = HRModel::GetStarAttr(kind, real, stars);
        // There are fewer than six stars in this branch, so the entries compared are stars + 1 and
        // stars + 2 of the row, at most entry 7. If either is missing, the line stays empty.
        const auto next = HRModel::GetStarAttr(kind, real, stars + 1);
        if (cur && next && !cur->empty() && !next->empty()) {
            gain = "淬炼成功：" + attrLine(cur->front(), next->front().value - cur->front().value);
        }
    }
    // Replaces whatever was worked out above, since no gain applies before activation.
    if (!activated) gain = kActivePreview;
    p.attrAdd->setString(gain);
    // 10. Refine progress.
    const int maxProgress = model.GetMaxProgress(kind);
    // Multiplied before dividing, because integer division would otherwise give 0 until the bar is
    // full. 37 of 150 is cut to 24. A missing row answers a maximum of 0, which is caught here.
    const int percent = activated && maxProgress > 0 ? model.GetCurProgress(kind) * 100 / maxProgress : 0;
    p.prog->setPercent(static_cast<float>(percent));
    p.progText->setString(fmt::format("{}/100", percent));
    p.panelProg->setVisible(activated && !needTupo);
    // 11. Next-stage skill.
    p.skillT->setVisible(stageOpening);
    p.skillName->setVisible(stageOpening);
    // Taken from the first row of the next stage. After the last stage there is none, and the name
    // is left blank.
    const auto nextSkill = HRModel::GetSkillId(kind, stage + 1);
    const auto* nextRecord = nextSkill ? SkillConfig::loadSkillConfig(*nextSkill) : nullptr;
    p.skillName->setString(nextRecord ? nextRecord->name : std::string{});
    // 12. Cost slot.
    int costItem = t.progressItemId;
    // Refining is the default case; activation comes before the star test, so a twin not yet
    // activated always shows the activation item.
    int cost = model.GetUpStarNeedCount(kind);
    if (!activated) {
        costItem = t.activeItemId;
        cost = t.activeItemCount;
    } else if (needTupo) {
        costItem = t.stepItemId;
        cost = model.GetTuPoNeedCount(kind);
    }
    const int owned = ItemModel::instance().getItemCountById(costItem);
    // A cost of 0 is what a lookup without a row answers. Without the second test any bag would
    // count as enough and light the red dots.
    const bool enough = owned >= cost && cost > 0;
    p.costSlot->setIconByItemId(costItem);
    p.costCount->setString(fmt::format("{}/{}", owned, cost));
    // On the dark panel the red is shaded to read.
    p.costCount->setTextColor(enough ? kGreen : readable::onDark(kRed, p.costCount->getFontSize()));
    // 13. Action controls.
    p.btnActive->setVisible(!activated);
    // Exactly one of the three controls shows: activation, breakthrough at six stars, or refine
    // below that.
    p.panelTupo->setVisible(activated && needTupo);
    p.panelCuilian->setVisible(activated && !needTupo);
    // This dot follows the kind the server pushed, not the bag count used for the other dots.
    p.btnActive->setNoticeVisibleState(model.GetRedPointInfo(kind) == HRModel::RED_ACTIVE);
    // Both are switched off for a fully raised twin, though one of the two panels is hidden
    // anyway.
    SetBtnEnabled(*p.btnCuilian, !full);
    SetBtnEnabled(*p.btnTupo, !full);
    // `enough` was worked out for the cost now shown. Both dots take it, but only the one in the
    // visible panel is seen.
    p.btnCuilian->setNoticeVisibleState(enough && !full);
    p.btnTupo->setNoticeVisibleState(enough && !full);
    // 14. Fully raised.
    p.panel1->setVisible(!full);
    p.maxGrade->setVisible(full);
    // 15. Red flag.
    model.SetHasRedPoint(kind, pillDot || (enough && !full));
    // Comes after the flag is set, as does the role window refresh, so that both work with the new
    // value. The flag also covers activation, because `enough` then refers to the activation item.
    MenuItemModel::instance().checkRoleWinRed();
    // 16. Role window.
    HRModel::refreshRoleWin();
}
