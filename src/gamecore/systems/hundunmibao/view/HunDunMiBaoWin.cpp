/*
 * Shows the draw board and the exchange shop as two panels of one window. The constructor looks up
 * the widgets and prepares both panels, active requests the data, and the controller calls the
 * Flush methods once the model holds the answers. A draw runs in two stages: PlayLotteryAnim keeps
 * it pending while the roulette turns and sends it at the end, then the server's result places the
 * frame and opens the reward window. Callbacks held by the model or by another window find this
 * one by name, because they can outlast it.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/hundunmibao/view/HunDunMiBaoWin.h"

#include <tuple>
#include <utility>

#include <fmt/format.h>

#include "common/CommonDefines.h"
#include "common/helpers/Callback.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/ItemLayout.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamecore/config/MonsterConfig.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/ShowModelNode.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/struct/UserSkill.h"
#include "gamecore/systems/act_reward_display/view/ActRewardDisplayWin.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/hundunmibao/control/HunDunMiBaoCtrl.h"
#include "gamecore/systems/role/view/SkillTips.h"
#include "gamecore/systems/shengqi/config/ShengqiConfig.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "outside/yunyingtimemodel.h"

namespace {

HunDunMiModel& model() { return HunDunMiModel::instance(); }
HunDunMiBaoCtrl& ctrl() { return HunDunMiBaoCtrl::instance(); }

// Null once the window is gone. Callbacks that can outlive the window use this in place of
// capturing this.
std::shared_ptr<HunDunMiBaoWin> openSelf() {
    return std::dynamic_pointer_cast<HunDunMiBaoWin>(UIManager::instance().find_window(winnames::HunDunMiBaoWin));
}

// Look and touch change together, so a dimmed button cannot be pressed.
void setBright(engine::Widget& w, bool on) {
    w.setBright(on);
    w.setTouchEnabled(on);
}

constexpr engine::Color3B kTabOn{65, 65, 70}, kTabOff{255, 241, 196};

void setText(const engine::Node* root, std::string_view name, const std::string& value) {
    // A layout without the named text is passed over.
    if (auto t = engineUIHelper::findWidgetByName<engine::Text>(root, name)) t->setString(value);
}

}  // namespace

HunDunMiBaoWin::HunDunMiBaoWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                               engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    requiredWidget<engine::Widget>("btn_close_window")->addClickEventListenerEx(
        [](engine::Widget*) { UIManager::instance().closeWindow(winnames::HunDunMiBaoWin); });
    // Read once at opening; the same figures serve the labels, the money checks and the reward
    // window's repeat purchase.
    std::tie(num_1_, num_10_) = HunDunMiModel::getConsumeValue();
    requiredWidget<engine::Text>("text_need_gold_1")->setString(std::to_string(num_1_));
    requiredWidget<engine::Text>("text_need_gold_10")->setString(std::to_string(num_10_));
    mibao_ = requiredWidget<engine::Widget>("panel_mibao");
    exchange_ = requiredWidget<engine::Widget>("panel_exchange");
    showMibao_ = requiredWidget<engine::Widget>("layout_show_mibao");
    showExchange_ = requiredWidget<engine::Widget>("layout_show_exchange");
    layoutFree_ = requiredWidget<engine::Widget>("layout_free_time");
    remain_ = requiredWidget<engine::Text>("text_remain_time");
    freeRemain_ = requiredWidget<engine::Text>("text_free_remain_time");
    hdzl_ = requiredWidget<engine::Text>("text_hdzl");
    hdzlNum_ = requiredWidget<engine::Text>("text_hdzl_num");
    btnFree_ = requiredWidget<engine::Button>("btn_get_free");
    btn1_ = requiredWidget<engine::Button>("btn_get_1");
    btn10_ = requiredWidget<engine::Button>("btn_get_10");
    tab1_ = requiredWidget<engine::Button>("btn_sijie");
    tab2_ = requiredWidget<engine::Button>("btn_wujie");
    allHistory_ = requiredWidget<engine::ListView>("list_all_history");
    myHistory_ = requiredWidget<engine::ListView>("list_my_reward");
    exchangeList_ = requiredWidget<engine::ListView>("list_exchange");
    // The pointer does not own the callback; destroy cancels it, since its function captures this.
    myHistoryRefresh_ = &createCallback();
    if (yunyingtimemodel::instance().getYunyingById(HunDunMiModel::kActivityId)) {
        // The model's timer holds the function, so the label is captured weakly: a closed window's
        // text is neither kept alive nor written to.
        std::weak_ptr<engine::Text> label = remain_;
        model().showLeftTime([label](const std::string& t) {
            if (auto l = label.lock()) l->setString(t);
        });
    }
    // The three steps use the widget members, so they must come after the lookups above.
    InitCommon();
    InitPanelMiBao();
    InitPanelExchange();
}

// The answers arrive later through the controller, which refreshes the matching panel; until then
// the panels show what the constructor set up.
void HunDunMiBaoWin::active() {
    ctrl().RequestMiBaoViewData();
    ctrl().RequestExchangeViewData();
}

// Opens on the draw panel and fills the display area. An id of 0, or no configuration, shows the
// pet model with its fixed skill at level 1; another id shows that id's effect, its own title
// picture and the skill found for it.
void HunDunMiBaoWin::InitCommon() {
    showMibao_->setVisible(false);
    exchange_->setVisible(false);
    play("animation0", true);
    auto display = requiredWidget<engine::Widget>("layout_lingchong_display");
    auto layer = engineUIHelper::findWidgetByName<engine::Widget>(display.get(), "modelLayer");
    auto title = engineUIHelper::findWidgetByName<engine::ImageView>(display.get(), "img_title");
    auto desc = engineUIHelper::findWidgetByName<engine::ImageView>(display.get(), "img_desc");
    const auto* conf = HunDunMiModel::getConfig();
    const int shengqi = conf ? conf->showShengqiId : 0;
    int skillId = 0, skillLevel = 0;
    if (shengqi == 0) {
        if (layer) {
            showModel_ = EntityManager::instance().displayModels().createShowModel(layer.get(), 4, kPetModel);
            if (showModel_) showModel_->setPosition(120, 50);
        }
        if (desc) desc->setLocalZOrder(2);
        skillId = kPetSkill;
        skillLevel = 1;
        if (title) title->loadTexture("ui/hundunmibao/word_1.png");
        if (desc) desc->loadTexture("ui/hundunmibao/word_4.png");
    } else {
        if (const auto show = ShengqiConfig::displayOf(shengqi); show && layer) {
            EffectManage::playUIEffectForEver(layer.get(), show->modelId, 120, 150, 1, {}, true);
        }
        if (title) title->loadTexture(fmt::format("ui/hundunmibao/shengqiText{}.png", shengqi));
        if (desc) desc->loadTexture("ui/hundunmibao/shengqiFightText.png");
        // Without a skill the id stays 0: the icon is not loaded and the skill button does
        // nothing.
        if (const auto skill = ShengqiConfig::getShengqiTutengSkillInfo(shengqi, 4)) {
            skillId = skill->skillId;
            skillLevel = skill->skillLevel;
        }
    }
    if (auto icon = seekWidgetByName<engine::ImageView>("image_skill"); icon && skillId) {
        icon->loadTexture(SkillConfig::get_skill_icon(skillId));
    }
    // The id and level are captured by value, as they are locals of this method.
    requiredWidget<engine::Widget>("btn_skill")->addClickEventListenerEx([skillId, skillLevel](engine::Widget*) {
        if (skillId == 0) return;
        auto tips = std::dynamic_pointer_cast<SkillTips>(UIManager::instance().showWindow(SkillTips::kWindowName));
        UserSkill s;
        s.skillId = skillId;
        if (tips) tips->initView(s, skillLevel, false, false, true);
    });
}

engine::Vec2 HunDunMiBaoWin::ringOffset(int i) {
    // Slots 1 to 6 take cells 1 to 6, slots 7 to 12 cells 10 to 15: the
    // middle of the second row stays empty.
    const int cell = i <= 6 ? i : i + 3;
    // Five columns 100 apart and rows 120 apart, with y falling from row to row. Slot 6 is cell 6
    // and gives (0, -120); slot 7 is cell 10 and gives (400, -120); slot 12 is cell 15 and gives
    // (400, -240).
    const int col = (cell - 1) % 5;
    const int row = (cell - 1) / 5;
    return {static_cast<float>(col) * 100, -static_cast<float>(row) * 120};
}

std::shared_ptr<BagSlot> HunDunMiBaoWin::CreateSlot(engine::Widget& parent) {
    auto slot = BagSlot::create();
    // Centred, so the slot's position marks its middle; SetSelectItem puts the frame at the same
    // point.
    slot->setAnchorPoint(0.5f, 0.5f);
    slot->addTo(parent, 99);
    return slot;
}

// Creates the board's slots once; later flushes change their contents and not the slots
// themselves. Slots 1 to 12 are laid out from the start mark, slot 13 takes the place of bg_slot_1
// and slot 14 that of bg_slot_2.
void HunDunMiBaoWin::InitPanelMiBao() {
    const auto start = requiredWidget<engine::Widget>("ph_item_pos_start")->getPosition();
    for (int i = 1; i <= SHOW_ITEM_COUNT; ++i) {
        auto slot = CreateSlot(*mibao_);
        if (i <= 12) {
            const auto d = ringOffset(i);
            slot->setPosition(start.x + d.x, start.y + d.y);
        } else if (auto ph = seekWidgetByName<engine::Widget>(fmt::format("bg_slot_{}", i - 12))) {
            // The mark only gives the place: the slot covers it.
            slot->setPosition(ph->getPosition().x, ph->getPosition().y);
            ph->setVisible(false);
        }
        // Slot numbers start at 1 like the server's positions, while the array starts at 0.
        slots_mibao_[static_cast<std::size_t>(i - 1)] = std::move(slot);
    }
    // Hidden until a view or a draw result brings a waiting time above 0.
    layoutFree_->setVisible(false);
    auto gotoExchange = requiredWidget<engine::Widget>("btn_goto_exchange");
    EffectManage::playUIEffectForEver(gotoExchange.get(), kExchangeEffect, 50, 55, 1);
    gotoExchange->addClickEventListenerEx([this](engine::Widget*) { showExchange(true); });
    requiredWidget<engine::Widget>("btn_goto_mibao")->addClickEventListenerEx(
        [this](engine::Widget*) { showExchange(false); });
    // The draw kinds sent to the server are 1 for this free draw, 2 for a single purchase and 3
    // for ten.
    btnFree_->addClickEventListenerEx([this](engine::Widget*) { PlayLotteryAnim(1, 1); });
    btn1_->setTitleText(ActRewardDisplayWin::buyCaption(HunDunMiModel::GetConsumeItem(1)));
    btn10_->setTitleText(ActRewardDisplayWin::buyCaption(HunDunMiModel::GetConsumeItem(2)));
    btn1_->addClickEventListenerEx([this](engine::Widget*) { OnClickBtnGetOne(); });
    btn10_->addClickEventListenerEx([this](engine::Widget*) { OnClickBtnGetTen(); });
}

// showMibao_ goes with the exchange panel and showExchange_ with the draw panel, so each pair is
// switched together and one panel is visible at a time.
void HunDunMiBaoWin::showExchange(bool on) {
    showMibao_->setVisible(on);
    exchange_->setVisible(on);
    showExchange_->setVisible(!on);
    mibao_->setVisible(!on);
}

void HunDunMiBaoWin::InitPanelExchange() {
    auto hero = EntityManager::instance().get_player_avatar();
    // The tabs name the hero's grade and the next one: level 115 gives grades 5 and 6. Without a
    // hero the level counts as 0, which gives 4 and 5. The captions are set once and do not follow
    // a level gained while the window is open.
    const int grade = HunDunMiModel::exchangeGrade(hero ? hero->getLevel().value_or(0) : 0);
    tab1_->setTitleText(Num2Cn(grade) + "阶");
    tab2_->setTitleText(Num2Cn(grade + 1) + "阶");
    tab1_->addClickEventListenerEx([this](engine::Widget*) { selectTab(1); });
    tab2_->addClickEventListenerEx([this](engine::Widget*) { selectTab(2); });
    selectTab(1);
}

void HunDunMiBaoWin::selectTab(int tab) {
    // Set before the flush, because FlushListExchange reads it to choose the tier.
    btn_index_ = tab;
    FlushListExchange();
    for (auto [btn, n] : {std::pair{tab1_, 1}, std::pair{tab2_, 2}}) {
        const bool on = n == tab;
        btn->loadTextureNormal(on ? "ui/hundunmibao/tab_select.png" : "ui/hundunmibao/tab_normal.png");
        btn->setTitleColor(on ? kTabOn : kTabOff);
    }
}

void HunDunMiBaoWin::OnClickBtnGetOne() {
    auto hero = EntityManager::instance().get_player_avatar();
    // Too little money ends the attempt before the roulette starts, so nothing becomes pending.
    if (!hero || !hero->purse().checkMoneyEnough(3, num_1_)) return;
    // ShowReward reads this later to offer the same purchase again.
    cur_btn_index_ = 1;
    PlayLotteryAnim(1, 2);
}

// Works like the single draw with the price of ten, button index 2 and draw kind 3.
void HunDunMiBaoWin::OnClickBtnGetTen() {
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero || !hero->purse().checkMoneyEnough(3, num_10_)) return;
    cur_btn_index_ = 2;
    PlayLotteryAnim(1, 3);
}

void HunDunMiBaoWin::setDrawButtons(bool on) {
    setBright(*btnFree_, on);
    setBright(*btn1_, on);
    setBright(*btn10_, on);
}

// Follows the last known waiting time: at 0 or less the free draw is open, above it the button
// stays dimmed.
void HunDunMiBaoWin::setFreeButton() { setBright(*btnFree_, f_time_ <= 0); }

// Label and kind stay set while the draw waits to be sent, and an empty lottery_type_ means
// nothing is pending. destroy relies on this to send a draw cut short by closing the window. The
// roulette is display only: the frame moves to the drawn position when the server's result
// arrives.
void HunDunMiBaoWin::PlayLotteryAnim(int label_id, int lottery_type) {
    label_id_ = label_id;
    lottery_type_ = lottery_type;
    roulette_.stop();
    SetSelectItem(1);
    // Keeps a second draw from being started with the buttons and overwriting the pending one.
    setDrawButtons(false);
    DrawRoulette::Rule rule;
    rule.tick = kDrawTick;
    rule.timeLimit = kDrawTime;
    rule.low = 1;
    rule.high = SHOW_ITEM_COUNT;
    roulette_.start(rule, [this](int position) { SetSelectItem(position); },
                    [this] {
                        const int label = label_id_.value_or(1);
                        const int kind = lottery_type_.value_or(1);
                        // Cleared before the request goes out, so destroy finds nothing pending
                        // and the draw is sent once.
                        label_id_.reset();
                        lottery_type_.reset();
                        ctrl().RequestLottery(label, kind);
                        // The free button depends on the waiting time known so far; the server's
                        // result then sets it through FlushMiBaoBtns, together with the two paid
                        // buttons.
                        setFreeButton();
                        setBright(*btn1_, true);
                        setBright(*btn10_, true);
                    });
}

void HunDunMiBaoWin::SetSelectItem(std::optional<int> index) {
    // No index, or one outside the board, hides the frame and clears the selection. The frame
    // itself is kept for the next call.
    if (!index || *index < 1 || *index > SHOW_ITEM_COUNT) {
        if (img_lottery_frame_) img_lottery_frame_->setVisible(false);
        selected_.reset();
        return;
    }
    const auto pos = slot(*index)->view->getPosition();
    // The effect is created at the first selection and afterwards only moved, which matters while
    // the roulette selects a new slot at every step.
    if (!img_lottery_frame_) {
        img_lottery_frame_ = EffectManage::playUIEffectForEver(mibao_.get(), kFrameEffect, pos.x, pos.y, -1, {}, true);
    }
    // Checked again because creating the effect may have given nothing.
    if (img_lottery_frame_) {
        img_lottery_frame_->setPosition(pos.x, pos.y);
        img_lottery_frame_->setVisible(true);
    }
    selected_ = *index;
}

// True when the item's type is in the configured legendAttr set and its colour is at least 4; an
// item without a configuration row is not legendary.
bool HunDunMiBaoWin::legendary(int itemId) {
    const auto* row = ItemConfig::getItemById(itemId);
    if (!row) return false;
    return MonsterConfig::getEntitySizeConfig().legendAttr.contains(row->type) && row->color >= 4;
}

// Adds three marks side by side. With keep, the caller receives them for later removal, as the
// lasting board slots need; exchange slots pass null because they are discarded whole at each
// refresh.
void HunDunMiBaoWin::addLegendMarks(BagSlot& slot, std::vector<engine::WidgetPtr>* keep) {
    for (float x : {16.0f, 32.0f, 48.0f}) {
        auto mark = engine::ImageView::create(kLegendMark);
        mark->setPosition(x, 16);
        slot.addChild(mark, 5);
        if (keep) keep->push_back(mark);
    }
}

// The slot number i starts at 1 and must lie on the board, as it indexes marks_ without a check.
int HunDunMiBaoWin::legendMarks(int i) const { return static_cast<int>(marks_[static_cast<std::size_t>(i - 1)].size()); }

void HunDunMiBaoWin::FlushGridAward() {
    const auto* view = model().GetMiBaoViewData();
    if (!view) return;
    for (int i = 1; i <= SHOW_ITEM_COUNT; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        // A view with fewer prizes than slots leaves the remaining slots as they were.
        if (k >= view->award.size()) continue;
        const AwardRecord& prize = view->award[k];
        // The slots outlive the refresh, so the old marks must be taken off first or they would
        // pile up.
        for (auto& m : marks_[k]) m->removeFromParent();
        marks_[k].clear();
        // Just prizes of type 0 with an item id are looked up as items; the rest get no marks.
        const bool legend = prize.id != 0 && prize.type == 0 && legendary(prize.id);
        if (legend) addLegendMarks(*slots_mibao_[k], &marks_[k]);
        slots_mibao_[k]->setAwardData(prize, legend, true);
    }
}

void HunDunMiBaoWin::FlushPanelMiBao() {
    FlushGridAward();
    // No time is passed, so the waiting time comes from the view just stored.
    FlushMiBaoBtns(std::nullopt);
    FlushHunDunLeiCount();
    FlushListMyHistory();
}

// A draw result passes its own waiting time, which takes precedence over the one in the stored
// view. Without a view nothing changes, as the remaining paid draws are unknown.
void HunDunMiBaoWin::FlushMiBaoBtns(std::optional<int> freeTime) {
    const auto* view = model().GetMiBaoViewData();
    if (!view) return;
    f_time_ = freeTime.value_or(view->next_free_remain_time);
    if (f_time_ > 0) {
        setBright(*btnFree_, false);
        layoutFree_->setVisible(true);
        freeRemain_->setString(Utils::second_to_24time_str2(f_time_));
        // Replaces the countdown onView started, adding the label text and the end action. destroy
        // leaves this countdown running for the red dot, which is why both callbacks look the
        // window up and do nothing once it is closed.
        model().CreateDownCounter(
            f_time_,
            [](const std::string& text, float) {
                if (auto self = openSelf()) self->freeRemain_->setString(text);
            },
            [] {
                if (auto self = openSelf()) {
                    self->f_time_ = 0;
                    setBright(*self->btnFree_, true);
                    self->layoutFree_->setVisible(false);
                }
            });
    } else {
        setBright(*btnFree_, true);
        layoutFree_->setVisible(false);
    }
    // With 0 draws left both buttons are off, with 1 to 9 the single draw is open, and from 10
    // both are.
    setBright(*btn1_, view->gold_lottery_remain_times > 0);
    setBright(*btn10_, view->gold_lottery_remain_times >= 10);
}

void HunDunMiBaoWin::ShowReward() {
    // The button pressed last decides the price, the caption and what buying again does; before
    // any paid draw it counts as the single one.
    const int button = cur_btn_index_.value_or(1);
    auto win = ActRewardDisplayWin::open();
    const auto buy = HunDunMiModel::GetConsumeItem(button);
    if (!win || !buy) return;
    // The prizes come from the model's stored result, so setLotteryResult must have run before
    // this.
    win->SetData(*buy, model().GetRewardsResult().value_or(std::vector<AwardRecord>{}), 3,
                 button == 1 ? num_1_ : num_10_, fmt::format("再买{}个", button == 1 ? 1 : 10), "", [button] {
                     // Buying again goes through the same button methods, so the money check and
                     // the roulette apply as for a press. The reward window is hidden afterwards
                     // even when the purchase was not started.
                     if (auto self = openSelf()) {
                         if (button == 1) {
                             self->OnClickBtnGetOne();
                         } else {
                             self->OnClickBtnGetTen();
                         }
                     }
                     ActRewardDisplayWin::hideIfOpen();
                 });
}

// Both panels show the amount, so the two labels are set together; before the server has sent one
// it reads 0.
void HunDunMiBaoWin::FlushHunDunLeiCount() {
    const std::string n = std::to_string(model().getHdlNum().value_or(0));
    hdzl_->setString(n);
    hdzlNum_->setString(n);
}

std::string HunDunMiBaoWin::historyText(const HunDunMiModel::HistoryEntry& e) {
    // An id of 0 marks a currency prize, named by its type; otherwise the item's name is used,
    // left empty for an unknown item.
    const std::string prize = e.id == 0 ? ItemConfig::getMoneyNameBytype(e.type)
                                        : ItemConfig::getItemNameByItemId(e.id).value_or("");
    return fmt::format("恭喜{}获得{}", e.player_name, prize);
}

engine::WidgetPtr HunDunMiBaoWin::CreateHistoryItem(const HunDunMiModel::HistoryEntry& e) {
    auto row = engineUIHelper::takePanel(kHistoryRow, "Panel_1");
    setText(row.get(), "text_content", historyText(e));
    return row;
}

void HunDunMiBaoWin::FlushListAllServerHistory() {
    const auto& list = model().GetAllServerLotteryHistory();
    allRows_.refresh(
        *allHistory_, list.size(), [this, &list](std::size_t i) { return CreateHistoryItem(list[i]); },
        [&list](engine::Widget& row, std::size_t i) { setText(&row, "text_content", historyText(list[i])); });
}

void HunDunMiBaoWin::FlushListMyHistory() {
    // The rows are refreshed after a delay of kHistoryDelay, 1 second. The list is fetched inside
    // the callback, so it shows the history as it stands then and not at the time of the call.
    myHistoryRefresh_->start(HunDunMiBaoCtrl::kHistoryDelay, [this](float) {
        const auto& list = model().GetMyLotteryHistory();
        myRows_.refresh(
            *myHistory_, list.size(), [this, &list](std::size_t i) { return CreateHistoryItem(list[i]); },
            [&list](engine::Widget& row, std::size_t i) {
                setText(&row, "text_content", historyText(list[i]));
            });
    });
}

void HunDunMiBaoWin::FlushPanelExchange() {
    // The shop message also carries the tears, so the amount is renewed along with the entries.
    FlushHunDunLeiCount();
    FlushListExchange();
}

void HunDunMiBaoWin::fillExchangeHalf(engine::Widget& half, const HunDunMiModel::ExchangeEntry& e) {
    auto slot = BagSlot::create();
    slot->setAnchorPoint(0.5f, 0.5f);
    slot->setPosition(55, 55);
    slot->setIconByItemId(e.id);
    slot->setCount(e.count);
    const bool legend = legendary(e.id);
    if (legend) addLegendMarks(*slot, nullptr);
    // Copied because e points into a list local to FlushListExchange, which is gone by the time of
    // a click; the index below is copied for the same reason.
    const int id = e.id;
    slot->setClickEvent([id, legend] { TipsModel::instance().openTipsByItemId(id, legend, true); });
    slot->addTo(half);
    // Recorded so the slots can be released together with their rows.
    exchangeSlots_.push_back(slot);
    setText(&half, "text_name", ItemConfig::getItemNameByItemId(e.id).value_or(""));
    setText(&half, "text_num", std::to_string(e.need_hdl));
    if (auto btn = engineUIHelper::findWidgetByName<engine::Widget>(&half, "btn_exchange")) {
        const int index = e.index;
        btn->addClickEventListenerEx([index](engine::Widget*) {
            ctrl().RequestExchangeItem(index);
            // The controller registers no handler for the answer to an exchange, so the shop is
            // requested again to bring the new entries and tears.
            ctrl().RequestExchangeViewData();
        });
    }
}

// One list row holds two entries; second is null when the count is odd, and the right half is then
// hidden.
engine::WidgetPtr HunDunMiBaoWin::CreateExchangeItem(const HunDunMiModel::ExchangeEntry& first,
                                                     const HunDunMiModel::ExchangeEntry* second) {
    auto row = engineUIHelper::takePanel(kExchangeRow, "root");
    if (auto a = engineUIHelper::findWidgetByName<engine::Widget>(row.get(), "Panel_1")) fillExchangeHalf(*a, first);
    if (auto b = engineUIHelper::findWidgetByName<engine::Widget>(row.get(), "Panel_2")) {
        if (second) {
            fillExchangeHalf(*b, *second);
        } else {
            b->setVisible(false);
        }
    }
    return row;
}

void HunDunMiBaoWin::FlushListExchange() {
    // Rows and their slots are dropped together and rebuilt, so exchangeSlots_ matches the rows on
    // display.
    exchangeList_->removeAllItems();
    exchangeSlots_.clear();
    const auto list = model().GetExchangeDataList(btn_index_);
    // Takes the entries in pairs: five entries give three rows, the last with no second entry. The
    // pointer to the second entry is used during the call alone, while list still exists.
    for (std::size_t i = 0; i < list.size(); i += 2) {
        exchangeList_->pushBackCustomItem(CreateExchangeItem(list[i], i + 1 < list.size() ? &list[i + 1] : nullptr));
    }
}

// Called by the model when the activity's remaining time runs out.
void HunDunMiBaoWin::onNextDay() { UIManager::instance().hide_window(winnames::HunDunMiBaoWin); }

void HunDunMiBaoWin::destroy() {
    // Stopped first, so the roulette's end function cannot run on the closing window and the
    // pending draw is left to the block below.
    roulette_.stop();
    img_lottery_frame_.reset();
    // Stops just the activity's remaining-time display, which feeds this window's label; the
    // free-draw countdown goes on.
    model().stopTimer();
    if (lottery_type_) {
        // A draw whose roulette had not yet sent it goes out now.
        const int label = label_id_.value_or(1);
        const int kind = *lottery_type_;
        label_id_.reset();
        lottery_type_.reset();
        ctrl().RequestLottery(label, kind);
    }
    // The delayed history refresh captures this, so it must not fire after the window is gone.
    myHistoryRefresh_->cancel();
    exchangeSlots_.clear();
    // The base class comes last, after the steps that still use this window's members.
    GUIWindow::destroy();
}
