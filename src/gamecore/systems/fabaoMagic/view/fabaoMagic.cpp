/*
 * Draws the activity window and turns clicks into model requests. The constructor binds widgets
 * and the end time; initView then wires the controls, fills the cells and starts the timer, while
 * later data goes through updateView. A draw result enters at startAction, which either jumps the
 * frame to the prize cell or arms a two-phase run that tick advances. Both ways end by sending the
 * collect request and showing the result. Cells, chests and purchase options count from 1, their
 * vectors from 0.
 */
#include "gamecore/systems/fabaoMagic/view/fabaoMagic.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/companion/Fabao.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/systems/act_reward_display/view/ActRewardDisplayWin.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/fabao/config/FabaoConfig.h"
#include "gamecore/systems/rule/model/rulemodel.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "outside/yunyingtimemodel.h"

namespace {

constexpr int kDrawCounts[] = {1, 10, 50};
constexpr const char* kBigCell = "ui/FabaoMagic/item_bg2.png";
constexpr const char* kOpenChest = "ui/common_/treasureOpen.png";

// Options outside 1 to 3 are clamped: 0 counts as option 1 and gives 1 draw, 7 counts as option 3
// and gives 50.
int drawCountOf(int option) { return kDrawCounts[std::clamp(option, 1, 3) - 1]; }

// The icon of an award by its type; nothing for a type without one.
std::optional<std::string> awardIcon(const AwardRecord& a) {
    auto money = [](int n) { return fmt::format("icon/money/{}.png", n); };
    switch (a.type) {
        case 0: return ItemConfig::getItemIcon(a.id);
        case 2: return money(5);
        case 3: return money(4);
        case 4: return a.id > 0 ? FabaoConfig::getPath(a.id) : std::nullopt;
        case 5: return money(3);
        case 7: return money(2);
        case 10: return money(6);
        case 12: return money(12);
        case 15: return money(1);
        case 24: return money(7);
        case 27: return money(8);
        default: return std::nullopt;
    }
}

// The step interval of phase 2 for the stop value and the next cell; none past the table.
std::optional<int> slowStep(int target, int index) {
    if (target >= 2 && target <= 4) {
        if (index < 3) return 10;
        if (index <= 5) return 30;
    } else if (target >= 5 && target <= 9) {
        if (index < 5) return 10;
        if (index <= 7) return 20;
        if (index <= 10) return 30;
    } else if (target >= 10 && target <= 17) {
        if (index < 10) return 10;
        if (index <= 13) return 20;
        if (index <= 18) return 30;
    }
    return std::nullopt;
}

}  // namespace

fabaoMagic::fabaoMagic(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                       std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    config_ = fabaoMagicmodel::currentConf();
    const double now = GameModel::instance().getServerTimeStamp();
    const auto running = yunyingtimemodel::instance().getYunyingById(fabaoMagicmodel::kActivityId);
    // Without a running activity or an end time the end is set to now, so the first tick finds no
    // time left and closes the window.
    endTime_ = running && running->endTime ? *running->endTime : now;
    // Rounded up, so the display shows 1 during the last fraction of a second and reaches 0 only
    // at the end itself. tick rounds the same way.
    secondsLeft_ = static_cast<long long>(std::ceil(endTime_ - now));
    itemId_ = config_ ? config_->voucherItem : std::nullopt;

    for (int k = 1; k <= 3; ++k) {
        w_.buy.push_back(requiredWidget<engine::Button>(fmt::format("Button_buy_{}", k)));
        w_.money.push_back(requiredWidget<engine::Text>(fmt::format("Text_money{}", k)));
        w_.desc.push_back(requiredWidget<engine::Text>(fmt::format("Text_desc_{}", k)));
    }
    w_.skip = requiredWidget<engine::CheckBox>("CheckBox_1");
    w_.time = requiredWidget<engine::Text>("Text_time");
    w_.myMoney = requiredWidget<engine::Text>("Text_my_money");
    w_.lucky = requiredWidget<engine::TextAtlas>("AtlasLabel_1");
    w_.rewardDes = requiredWidget<engine::Text>("Text_reward_des");
    for (int i = 1; i <= kCells; ++i) {
        w_.itemIcon.push_back(requiredWidget<engine::ImageView>(fmt::format("Image_item{}", i)));
        w_.itemName.push_back(requiredWidget<engine::Text>(fmt::format("Text_item_name{}", i)));
        w_.cellBg.push_back(requiredWidget<engine::ImageView>(fmt::format("Image_fabao{}", i)));
    }
    w_.select = requiredWidget<engine::ImageView>("Image_select");
    for (int i = 1; i <= kChests; ++i) {
        w_.chest.push_back(requiredWidget<engine::Button>(fmt::format("Button_{}", i)));
        w_.chestText.push_back(requiredWidget<engine::Text>(fmt::format("Text_re_{}", i)));
    }
    // One empty slot per chest from the start, since drawChests and glows() index this vector
    // directly.
    glow_.resize(kChests);
    w_.claimPanel = requiredWidget<engine::Layout>("Panel_3");
    w_.claimAwards = requiredWidget<engine::Layout>("Image_the_reward_bg2");
    w_.claimConfirm = requiredWidget<engine::Button>("Button_reward_confirm");
    w_.resultPanel = requiredWidget<engine::Layout>("Panel_2");
    w_.modelHolder = requiredWidget<engine::Layout>("Image_2");

    requiredWidget<engine::Button>("Button_break")->addClickEventListener([this](engine::Widget*) { clickClose(); });
    // The help needs none of the temple's data: it answers before the data comes.
    requiredWidget<engine::Button>("Button_que")->addClickEventListener(
        [](engine::Widget*) { rulemodel::instance().showRuleWin(fabaoMagicmodel::kSysId); });
    w_.resultPanel->setVisible(false);
    w_.claimPanel->setVisible(false);
    w_.select->setVisible(false);
}

// Gives 0 when the table row names no voucher item, which makes the draw buttons send the paid
// form of the request.
int fabaoMagic::voucherCount() const { return itemId_ ? ItemModel::instance().getItemCountById(*itemId_) : 0; }

// ---- filling ----

void fabaoMagic::initView(int lucky, int cishu, int lingjiang) {
    // These three must be set before drawChests runs below, as it judges each chest by cishu_ and
    // lingjiang_.
    lucky_ = lucky;
    cishu_ = cishu;
    lingjiang_ = lingjiang;
    for (int k = 1; k <= 3; ++k) {
        auto& b = w_.buy[static_cast<std::size_t>(k - 1)];
        b->addClickEventListener([this, k](engine::Widget*) { clickBuy(k); });
        // Without a purchase item the button keeps the title it has from the layout.
        if (const auto item = fabaoMagicmodel::GetBuyItem(k)) {
            b->setTitleFontSize(16);
            b->setTitleText(fmt::format("            购买\n{}{}个", ItemConfig::getItemNameByItemId(item->id).value_or(""),
                                        item->count));
        }
    }
    w_.claimConfirm->addClickEventListener([this](engine::Widget*) { clickRewardConfirm(); });
    requiredWidget<engine::Button>("Button_reward_close1")->addClickEventListener(
        [this](engine::Widget*) { w_.claimPanel->setVisible(false); });
    requiredWidget<engine::Button>("Button_reward_close")->addClickEventListener(
        [this](engine::Widget*) { clickRewardDraw(); });
    // Compared with true because the flag is optional: both false and empty leave the box
    // unticked.
    w_.skip->setSelected(fabaoMagicmodel::instance().getAction() == true);
    w_.skip->addEventListener([this](engine::CheckBox*, engine::CheckBox::EventType e) {
        clickSkip(e == engine::CheckBox::EventType::Selected);
    });

    const std::vector<fabaoMagicmodel::Price>* prices[] = {
        config_ ? &config_->consumeMoney1 : nullptr, config_ ? &config_->consumeMoney10 : nullptr,
        config_ ? &config_->consumeMoney50 : nullptr};
    for (std::size_t k = 0; k < 3; ++k) {
        w_.money[k]->setString(prices[k] && !prices[k]->empty() ? std::to_string(prices[k]->front().count) : "");
    }
    w_.rewardDes->setString(fmt::format("累计{}次", cishu));

    for (int i = 1; i <= kChests; ++i) {
        auto& c = w_.chest[static_cast<std::size_t>(i - 1)];
        c->setTouchEnabled(true);
        c->addClickEventListener([this, i](engine::Widget*) { clickChest(i); });
    }
    drawChests();
    requiredWidget<engine::Button>("Button_closewin")->addClickEventListener(
        [this](engine::Widget*) { w_.resultPanel->setVisible(false); });
    requiredWidget<engine::Button>("Button_confirm")->addClickEventListener(
        [this](engine::Widget*) { w_.resultPanel->setVisible(false); });
    requiredWidget<engine::Button>("Button_zaimai")->addClickEventListener([this](engine::Widget*) {
        w_.resultPanel->setVisible(false);
        // The panel closes even while the frame is running; only the new request is held back.
        if (choujianging_) return;
        const bool voucher = voucherCount() > 0;
        if (voucher) ChatModel::instance().showText(kUseVoucher);
        fabaoMagicmodel::requestchoujiang(selectNumber_, voucher ? 1 : 0);
    });

    w_.lucky->setString(std::to_string(lucky));
    const auto hero = EntityManager::instance().get_player_avatar();
    updateMoney(hero ? hero->purse().getNoBindYuanBao().value_or(0) : 0);
    if (config_ && config_->showModelId) {
        if (auto node = Fabao::createShowModel(w_.modelHolder.get(), *config_->showModelId)) {
            const auto size = w_.modelHolder->getContentSize();
            node->setPosition({size.width / 2, size.height / 2});
        }
    }

    w_.time->setString(Utils::formatTime(static_cast<double>(secondsLeft_)));
    // The window keeps a plain pointer to the timer. tick and destroy stop the timer through it,
    // and destroy then clears it.
    timer_ = &createTimer();
    timer_->start(kTick, [this](float) { tick(); });
    fillCells();
}

// Refreshes the luck value, draw count, money and chests. The pool cells, prices, button handlers
// and timer stay as initView set them, so a second answer does not start a second timer.
void fabaoMagic::updateView(int lucky, int cishu, int lingjiang) {
    lucky_ = lucky;
    cishu_ = cishu;
    lingjiang_ = lingjiang;
    w_.lucky->setString(std::to_string(lucky));
    w_.rewardDes->setString(fmt::format("累计{}次", cishu));
    const auto hero = EntityManager::instance().get_player_avatar();
    updateMoney(hero ? hero->purse().getNoBindYuanBao().value_or(0) : 0);
    drawChests();
    // Looked up as an optional widget: when it is absent the refresh goes on without the new
    // title.
    if (auto again = seekWidgetByName<engine::Button>("Button_zaimai")) {
        again->setTitleText(fmt::format("再购买{}次", selectNumber_));
    }
}

void fabaoMagic::updateMoney(long long money) { w_.myMoney->setString(std::to_string(money)); }

void fabaoMagic::fillCells() {
    const auto& pool = fabaoMagicmodel::instance().getreWardData();
    pos_.clear();
    for (std::size_t i = 0; i < pool.size() && i < static_cast<std::size_t>(kCells); ++i) {
        const auto& entry = pool[i];
        auto& bg = w_.cellBg[i];
        // Recorded before the check for empty awards, so that pos_[i] stays the place of cell i +
        // 1 even when a cell has no prize. moveFrame and startAction rely on that match, and the
        // length of pos_ sets which cells count as valid.
        pos_.push_back(bg->getPosition());
        if (entry.awards.empty()) continue;
        const AwardRecord award = entry.awards.front();
        const auto* item = ItemConfig::getItemById(award.id);
        w_.itemName[i]->setString(fmt::format("{}*{}", item ? item->name : "", award.count));
        if (const auto icon = awardIcon(award)) w_.itemIcon[i]->loadTexture(*icon);
        bg->setTouchEnabled(true);
        // The handler captures the id by value, because the pool this entry belongs to is replaced
        // by the next data answer.
        const int itemId = award.id;
        bg->addClickEventListener([itemId](engine::Widget*) { TipsModel::instance().openTipsByItemId(itemId); });
        if (entry.isBigReward == 1) {
            EffectManage::playUIEffectForEver(w_.itemIcon[i].get(), kGlowEffect, 35, 30, -1);
            bg->loadTexture(kBigCell);
        }
    }
}

void fabaoMagic::drawChests() {
    const auto& targets = fabaoMagicmodel::instance().getmorereWardData();
    for (int i = 1; i <= kChests; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        auto& chest = w_.chest[k];
        auto& label = w_.chestText[k];
        if (k >= targets.size()) {
            label->setString("");
            continue;
        }
        const int t = targets[k].target;
        // Bit i - 1 of lingjiang_ marks chest i as claimed: the value 5 (binary 101) means chests
        // 1 and 3. This test goes first because a claimed chest normally has its target reached
        // too and would otherwise show as claimable.
        if ((lingjiang_ >> (i - 1)) & 1) {
            chest->loadTextureNormal(kOpenChest);
            label->setString("已领取");
            if (glow_[k]) {
                glow_[k]->remove();
                glow_[k].reset();
            }
        } else if (cishu_ >= t) {
            label->setString("可领取");
            chest->setBright(true);
            chest->setTouchEnabled(true);
            // drawChests runs again on each data answer, so this check stops a second glow from
            // being laid over the one already playing.
            if (!glow_[k]) {
                glow_[k] = EffectManage::playUIEffectForEver(chest.get(), kGlowEffect, 50, 50, -1);
                if (glow_[k]) glow_[k]->setScale(0.95f);
            }
        } else {
            chest->setBright(false);
            // A chest below its target is dimmed but stays clickable, so the player can open the
            // claim panel and look at its awards.
            chest->setTouchEnabled(true);
            label->setString(fmt::format("累计{}次", t));
        }
    }
}

// ---- drawing ----

void fabaoMagic::clickBuy(int option) { draw(option); }

// A single draw uses a voucher when one is held, sent as 1 in the second argument; the 10- and
// 50-draw options send 0. While the frame is running no request goes out.
void fabaoMagic::draw(int option) {
    curBtnIndex_ = option;
    selectNumber_ = drawCountOf(option);
    if (choujianging_) return;
    if (option == 1) {
        if (voucherCount() > 0) {
            ChatModel::instance().showText(kUseVoucher);
            fabaoMagicmodel::requestchoujiang(1, 1);
        } else {
            fabaoMagicmodel::requestchoujiang(1, 0);
        }
        return;
    }
    fabaoMagicmodel::requestchoujiang(selectNumber_, 0);
}

void fabaoMagic::startAction(const std::vector<int>& reward) {
    // Indexes without a cell are left out: the frame only stops on cells.
    std::vector<int> onCells;
    for (int i : reward) {
        if (i >= 1 && i <= static_cast<int>(pos_.size())) onCells.push_back(i);
    }
    // Keeps the full list, including indexes without a cell. Once it is set, clickClose knows that
    // a result has come in.
    reward_ = reward;
    w_.select->setVisible(true);
    // With no cell to stop on there is nothing to animate, so the draw is finished at once and its
    // prizes are still collected and shown.
    if (onCells.empty()) {
        endAnimation();
        return;
    }
    if (fabaoMagicmodel::instance().getAction() != true) {
        choujianging_ = true;
        // Only the last valid index decides where the frame stops. The stop value is one past it,
        // since tick compares after advancing: results 3 and 12 give target 13, and the frame
        // rests on cell 12.
        target_ = onCells.back() + 1;
        leiji_ = 1;
        index_ = 1;
        isstartAction_ = true;
        isendAction_ = false;
        return;
    }
    // Skip path: the frame jumps to the prize cell and the same closing steps as in endAnimation
    // follow within this call.
    choujianging_ = false;
    moveFrame(onCells.back());
    fabaoMagicmodel::requestlingqufabao();
    showResult();
}

// Cells outside the recorded positions are ignored and leave the frame where it was, so frameCell_
// names a cell that exists.
void fabaoMagic::moveFrame(int cell) {
    if (cell < 1 || cell > static_cast<int>(pos_.size())) return;
    w_.select->setPosition(pos_[static_cast<std::size_t>(cell - 1)]);
    frameCell_ = cell;
}

void fabaoMagic::tick() {
    // The seconds left follow the game clock.
    const long long left =
        static_cast<long long>(std::ceil(endTime_ - GameModel::instance().getServerTimeStamp()));
    // The counter runs from 0 to 100 and wraps. The steps below demand ticks_ > 0, because 0 is
    // divisible by any interval and would add a step one tick after the one at 100.
    if (++ticks_ >= 101) ticks_ = 0;
    if (left <= 0) {
        // Stop the timer first so this closing branch does not run again on a later tick, and
        // return right after hiding so that no animation step follows.
        if (timer_) timer_->stop();
        fabaoMagicmodel::instance().removeButton();
        UIManager::instance().hide_window(kWindowName);
        return;
    }
    if (left != secondsLeft_) {
        secondsLeft_ = left;
        w_.time->setString(Utils::formatTime(static_cast<double>(left)));
    }
    // Phase 1 is the fast run, one cell per 5 ticks. leiji_ starts at 1 and ends the phase at 34,
    // which makes 33 steps: two laps of 16 cells and one more, so the frame stands on cell 1 when
    // phase 2 begins there.
    if (isstartAction_ && ticks_ > 0 && ticks_ % 5 == 0) {
        moveFrame(index_);
        ++index_;
        ++leiji_;
        if (index_ == kCells + 1) index_ = 1;
        if (leiji_ >= 34) {
            isstartAction_ = false;
            isendAction_ = true;
            index_ = 1;
            leiji_ = 1;
        }
        // Ends the tick here so that the step which closes phase 1 does not also make the first
        // step of phase 2.
        return;
    }
    if (isendAction_) {
        // The interval is asked for the cell about to be shown, so it changes as the frame moves
        // along.
        const auto step = slowStep(target_, index_);
        if (!step) {
            // A stop value the table does not cover: rest on the last cell.
            isendAction_ = false;
            moveFrame(target_ - 1);
            endAnimation();
            return;
        }
        if (ticks_ > 0 && ticks_ % *step == 0) {
            moveFrame(index_);
            ++index_;
            // index_ was just advanced, so equality means the cell shown is target_ - 1, the prize
            // cell. For target 4 the frame shows 1, 2 and 3 and stops. The phase flag is cleared
            // before endAnimation so the next tick takes no further step.
            if (index_ == target_) {
                index_ = 1;
                target_ = 1;
                isendAction_ = false;
                endAnimation();
            }
        }
    }
}

// Clearing choujianging_ lets the draw buttons send requests again. The collect request goes out
// before the result window is filled.
void fabaoMagic::endAnimation() {
    choujianging_ = false;
    fabaoMagicmodel::requestlingqufabao();
    showResult();
}

void fabaoMagic::showResult() {
    auto win = ActRewardDisplayWin::open();
    const auto buy = fabaoMagicmodel::GetBuyItem(curBtnIndex_);
    if (!buy || !win) return;
    // The price follows the number of draws: 10 and 50 have their own lists, and other values use
    // the single-draw price. If the list is missing or empty, SetData gets type 3 with count 0.
    const auto* prices = !config_ ? nullptr
                         : selectNumber_ == 10 ? &config_->consumeMoney10
                         : selectNumber_ == 50 ? &config_->consumeMoney50
                                               : &config_->consumeMoney1;
    const bool priced = prices && !prices->empty();
    // Copied so that the repeat button draws the option this result belongs to, even if
    // curBtnIndex_ changes while the result is on screen.
    const int option = curBtnIndex_;
    win->SetData(
        *buy, fabaoMagicmodel::instance().GetRewardDataList().value_or(std::vector<AwardRecord>{}),
        priced ? prices->front().type : 3, priced ? prices->front().count : 0, fmt::format("再买{}个", selectNumber_),
        w_.desc[static_cast<std::size_t>(option - 1)]->getString(), [this, option] {
            draw(option);
            ActRewardDisplayWin::hideIfOpen();
        });
}

// ---- the chests ----

void fabaoMagic::clickChest(int i) {
    const auto& targets = fabaoMagicmodel::instance().getmorereWardData();
    if (i < 1 || i > static_cast<int>(targets.size())) return;
    const auto& target = targets[static_cast<std::size_t>(i - 1)];
    w_.claimPanel->setVisible(true);
    confirmIndex_ = i;
    if ((lingjiang_ >> (i - 1)) & 1) {
        w_.claimConfirm->setTitleText("确定");
        confirmClaims_ = false;
    } else if (cishu_ >= target.target) {
        w_.claimConfirm->setTitleText("可领取");
        confirmClaims_ = true;
    } else {
        w_.claimConfirm->setTitleText("去完成");
        confirmClaims_ = false;
    }
    w_.claimAwards->removeAllChildren();
    // claimSlots_ holds the slot objects whose views are on the panel, so it is emptied together
    // with the panel's children and refilled below.
    claimSlots_.clear();
    float x = 45;
    for (const auto& award : target.awards) {
        auto slot = BagSlot::create();
        slot->setAwardData(award);
        slot->view->setPosition({x, 10});
        w_.claimAwards->addChild(slot->view);
        claimSlots_.push_back(std::move(slot));
        // Slots run left to right with a gap of 6: the first at 45, the second at 51 plus the slot
        // size.
        x += BagSlot::kSlotSize + 6;
    }
}

// The chest number goes out as it is, counted from 1. Clearing the flag afterwards means one claim
// request per opening of the panel; the chest's look changes when new data arrives.
void fabaoMagic::clickRewardConfirm() {
    w_.claimPanel->setVisible(false);
    if (!confirmClaims_) return;
    fabaoMagicmodel::requestlingqu(confirmIndex_);
    confirmClaims_ = false;
}

// Makes a single draw from the claim panel, with a voucher if one is held. It sets the option and
// count so that the result window shows the single-draw price and item. While the frame is running
// it returns early and the panel stays open.
void fabaoMagic::clickRewardDraw() {
    if (choujianging_) return;
    curBtnIndex_ = 1;
    selectNumber_ = 1;
    const bool voucher = voucherCount() > 0;
    if (voucher) ChatModel::instance().showText(kUseVoucher);
    fabaoMagicmodel::requestchoujiang(1, voucher ? 1 : 0);
    w_.claimPanel->setVisible(false);
}

// The flag lives in the model, so it outlasts this window. startAction reads it when a result
// comes in, so ticking the box does not cut short a run already under way.
void fabaoMagic::clickSkip(bool ticked) { fabaoMagicmodel::instance().setAction(ticked); }

void fabaoMagic::clickClose() {
    // Closing in the middle of the animation would keep endAnimation from ever sending the collect
    // request, so it is sent here once a result has come in.
    if (reward_) fabaoMagicmodel::requestlingqufabao();
    UIManager::instance().hide_window(kWindowName);
}

void fabaoMagic::destroy() {
    // The timer's callback uses this window, so it is stopped before the base class tears the
    // window down. Clearing the pointer makes a repeated call skip the stop.
    if (timer_) timer_->stop();
    timer_ = nullptr;
    GUIWindow::destroy();
}
