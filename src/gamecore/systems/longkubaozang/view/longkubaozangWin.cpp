/*
 * Drives one board window through two phases: the constructor binds widgets and asks the model for
 * data, and initView later builds the cells and connects the roll button. A roll then passes
 * through onRoll, the model's request, showSiziResult, the die timer and startAction. From there
 * onAction and a second timer take turns, one cell per answer, until startPos_ passes endPos_.
 * Those two fields carry the state of the walk, while the model holds the marker and the counts
 * that updateView paints. The roll button is greyed when a request goes out and lit again when the
 * walk ends.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/longkubaozang/view/longkubaozangWin.h"

#include <utility>

#include <fmt/format.h>

#include "common/helpers/Callback.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/csb_anim/CsbFile.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/common/link/HyperLink.h"
#include "gamecore/systems/mall/model/MallModel.h"
#include "gamecore/systems/result/view/ResultWin.h"
#include "gamecore/systems/role/model/SkillModel.h"
#include "gamecore/systems/rule/model/rulemodel.h"

namespace {

constexpr int kUpQualityLink = 63;
constexpr float kSlotStep = 76;

longkubaozangmodel& model() { return longkubaozangmodel::instance(); }

void hide(const char* name) { UIManager::instance().hide_window(name); }

// Without a hero, or without a value under money type 3, the balance counts as 0, so any positive
// price leads to the recharge offer.
std::int64_t gold(const std::shared_ptr<PlayerAvatar>& hero) {
    return hero ? hero->purse().getMoneyByType(3).value_or(0) : 0;
}

// The auto-buy box with its label beside it.
void showAutoBuy(const longkubaozangWin& win, bool shown) {
    for (const char* name : {"CheckBox_auto_1", "autoBuyText"}) {
        if (auto w = win.seekWidgetByName(name)) w->setVisible(shown);
    }
}

}  // namespace

// Only the close and help buttons answer at this stage. The roll and chest buttons get their
// listeners in initView, because they depend on the config row and the board data. The data
// request goes out last, after the widgets are bound.
longkubaozangWin::longkubaozangWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                   engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      _cb2(Callback::create()),
      _cb(Callback::create()) {
    roll_ = requiredWidget<engine::Button>("Button_choujiang");
    rollText_ = requiredWidget<engine::Text>("Text_choujiang_des");
    leftHead_ = requiredWidget<engine::Text>("Text_shengyu_des");
    left_ = requiredWidget<engine::Text>("Text_shengyu");
    autoBuy_ = requiredWidget<engine::CheckBox>("CheckBox_auto_1");
    jingPo_ = requiredWidget<engine::Text>("Text_yongyou");
    gold_ = requiredWidget<engine::Text>("Text_yuanbao");
    log_ = requiredWidget<engine::ListView>("ListView_1");
    face_ = requiredWidget<engine::ImageView>("Image_sizi");
    diePanel_ = requiredWidget<engine::Widget>("Panel_1");
    double_ = requiredWidget<engine::Widget>("Image_double");
    resetPanel_ = requiredWidget<engine::Widget>("Panel_2");
    resetStrip_ = requiredWidget<engine::Widget>("Image2_bg");
    preview_ = requiredWidget<engine::Widget>("Panel_3");
    previewBg_ = requiredWidget<engine::Widget>("Image_the_reward_bg2");
    grand_ = requiredWidget<engine::Widget>("Image_reward_30");
    preview_->setVisible(false);
    requiredWidget<engine::Widget>("Button_break")->addClickEventListenerEx([this](engine::Widget*) {
        // Runs on every click, even when the window then stays open for a pending result. That
        // costs nothing: by then startPos_ lies past endPos_ and the loop sends no cell.
        openUnfinishedCells();
        if (!showingResult_) hide(winnames::longkubaozangWin);
    });
    // The help needs none of the treasure's data: it answers before the data comes.
    requiredWidget<engine::Widget>("Button_question")->addClickEventListenerEx(
        [](engine::Widget*) { rulemodel::instance().showRuleWin(SystemIDS::siLongku); });
    hero_ = EntityManager::instance().get_player_avatar();
    model().requestlongkubaozangData();
}

// The suffix here is 2 for a passed cell and 1 for one ahead, the reverse of chestImage. Kind 2
// when passed gives "image2_state2.png" here and "reward2_1.png" there. A kind other than 2 or 3
// falls back to the plain set.
std::string longkubaozangWin::cellImage(int kind, bool passed) {
    const std::string stem = kind == 2 ? "image2_state" : kind == 3 ? "image3_state" : "image_state";
    return std::string(kPictures) + stem + (passed ? "2.png" : "1.png");
}

std::string longkubaozangWin::chestImage(int kind, bool passed) {
    const int k = kind == 2 || kind == 3 ? kind : 1;
    return fmt::format("{}reward{}_{}.png", kPictures, k, passed ? 1 : 2);
}

std::shared_ptr<BagSlot> longkubaozangWin::createAwardslot(const AwardRecord& award) {
    auto slot = BagSlot::create();
    slot->setAnchorPoint(0.5f, 0.5f);
    slot->setScale(0.8f);
    slot->setAwardData(award);
    return slot;
}

void longkubaozangWin::initView() {
    // The row may be null. The later uses of config_ test for that, and the window then has no
    // cells and treats its prices as 0.
    config_ = LKBXGeneralConf::row(1);
    // From here built() is true and showSiziResult accepts rolls; destroy clears the flag again.
    intEnd_ = true;
    requiredWidget<engine::Widget>("Button_duihuan")->addClickEventListenerEx(
        [](engine::Widget*) { MallModel::instance().openWin(4, std::nullopt, 3); });
    requiredWidget<engine::Widget>("Button_shengpin")->addClickEventListenerEx(
        [](engine::Widget*) { HyperLink::gotoLink(kUpQualityLink); });
    roll_->addClickEventListenerEx([this](engine::Widget*) { onRoll(); });
    double_->setVisible(false);
    face_->setVisible(false);
    resetPanel_->setVisible(true);
    if (config_) {
        for (std::size_t i = 0; i < config_->resetAwards.size(); ++i) {
            auto slot = createAwardslot(config_->resetAwards[i]);
            // The slots run rightwards from x = 60 in steps of 76, so three awards stand at 60,
            // 136 and 212, centred vertically in the strip.
            slot->setPosition(60 + kSlotStep * static_cast<float>(i), resetStrip_->getContentSize().height / 2);
            slot->addTo(*resetStrip_);
            slots_.push_back(std::move(slot));
        }
    }
    left_->setString(std::to_string(model().shengyucishu().value_or(0)));
    initMyData();
    initBtnEvent();
    initReward();
    updateView();
}

// Rebuilds the log from the model instead of appending, so repeated calls from updateView do not
// double the lines. The jump to the bottom brings the last entry into sight.
void longkubaozangWin::initMyData() {
    log_->removeAllItems();
    for (const auto& e : model().data()) {
        auto line = engine::Text::create(fmt::format("获得{}*{}", e.name, e.count), "font0.ttf", 18);
        log_->pushBackCustomItem(line);
    }
    log_->jumpToBottom();
}

// The config row, not kCells, decides how many cells list_ gets. Widget names count from 1 while
// list_ counts from 0, so index 0 belongs to "Image_reward_1" and "Button_1". Either widget may be
// missing; setCell then skips its picture.
void longkubaozangWin::initBtnEvent() {
    list_.clear();
    const std::size_t n = config_ ? config_->baoXiangConf.size() : 0;
    for (std::size_t i = 0; i < n; ++i) {
        Cell c;
        c.image = seekWidgetByName<engine::ImageView>(fmt::format("Image_reward_{}", i + 1));
        c.chest = seekWidgetByName<engine::Button>(fmt::format("Button_{}", i + 1));
        c.kind = config_->baoXiangConf[i].baoXiangType;
        const auto awards = config_->baoXiangConf[i].awardItems;
        // The listener holds its own copy of the awards, so it does not depend on the loop
        // variable after this pass.
        if (c.chest) c.chest->addClickEventListenerEx([this, awards](engine::Widget*) { showRewardByData(awards); });
        list_.push_back(std::move(c));
        // Must follow the push_back, since setCell finds the cell by its index in list_ and
        // ignores an index past the end. With the marker at 5, indexes 0 to 4 are painted as
        // passed.
        setCell(i, static_cast<int>(i) + 1 <= model().pos().value_or(0));
    }
    if (config_ && !config_->baoXiangConf.empty()) {
        const auto& grand = config_->baoXiangConf.back().awardItems;
        for (std::size_t i = 0; i < grand.size(); ++i) {
            auto slot = createAwardslot(grand[i]);
            // Replaces the 0.8 scale set by createAwardslot. With three awards the slots sit 76,
            // 38 and 0 units left of the chest's centre.
            slot->setScale(0.45f);
            const auto size = grand_->getContentSize();
            // A row above the grand chest that ends over its centre.
            slot->setPosition(size.width / 2 - 38 * static_cast<float>(grand.size() - 1 - i), size.height + 32);
            slot->addTo(*grand_);
            slots_.push_back(std::move(slot));
        }
    }
    autoBuy_->setSelected(false);
    isAutoBuy_ = false;
    autoBuy_->addEventListener([this](engine::CheckBox*, engine::CheckBox::EventType t) {
        isAutoBuy_ = t == engine::CheckBox::EventType::Selected;
    });
    showAutoBuy(*this, model().shengyucishu().value_or(0) <= 0);
}

void longkubaozangWin::initReward() {
    for (const char* name : {"Button_reward_close", "Button_reward_confirm", "Button_closewin"}) {
        requiredWidget<engine::Widget>(name)->addClickEventListenerEx([this](engine::Widget*) {
            preview_->setVisible(false);
        });
    }
}

void longkubaozangWin::showRewardByData(const std::vector<AwardRecord>& awards) {
    preview_->setVisible(true);
    // The slots of the previous preview must leave the panel first, or they would remain under the
    // new ones; clearing the vector alone only drops this window's references.
    for (auto& s : previewSlots_) s->removeFromParent();
    previewSlots_.clear();
    const auto size = previewBg_->getContentSize();
    // Centres the row: three awards start 76 left of the middle and end 76 right of it. The test
    // for an empty list matters because size() is unsigned and 0 - 1 would wrap to a huge number.
    const float left = size.width / 2 - kSlotStep * static_cast<float>(awards.size() - (awards.empty() ? 0 : 1)) / 2;
    for (std::size_t i = 0; i < awards.size(); ++i) {
        auto slot = createAwardslot(awards[i]);
        slot->setPosition(left + kSlotStep * static_cast<float>(i), size.height / 2);
        slot->addTo(*previewBg_);
        previewSlots_.push_back(std::move(slot));
    }
}

void longkubaozangWin::setCell(std::size_t at, bool passed) {
    if (at >= list_.size()) return;
    auto& c = list_[at];
    c.passed = passed;
    if (c.image) c.image->loadTexture(cellImage(c.kind, passed));
    if (c.chest) c.chest->loadTextureNormal(chestImage(c.kind, passed));
}

void longkubaozangWin::updateText() {
    // The hero may not have existed when the window was constructed, so the lookup is repeated
    // until it succeeds.
    if (!hero_) hero_ = EntityManager::instance().get_player_avatar();
    jingPo_->setString(std::to_string(hero_ ? hero_->getjingPo().value_or(0) : 0));
    gold_->setString(std::to_string(gold(hero_)));
}

void longkubaozangWin::updateView() {
    updateText();
    resetPanel_->setVisible(model().isreset().value_or(0) == 1);
    // The loop further down only marks cells as passed and never turns one back. After a
    // successful reset this block therefore clears the whole board once, before the new marker is
    // painted.
    if (ishaveReset_) {
        ishaveReset_ = false;
        for (std::size_t i = 0; i < list_.size(); ++i) setCell(i, false);
    }
    const int pos = model().pos().value_or(0);
    for (std::size_t i = 0; i < list_.size(); ++i) {
        if (static_cast<int>(i) + 1 <= pos) setCell(i, true);
    }
    const int free = model().shengyucishu().value_or(0);
    if (free > 0) {
        rollText_->setString("免费摇");
        leftHead_->setString("剩余次数:");
        left_->setString(std::to_string(free));
    } else {
        showAutoBuy(*this, true);
        rollText_->setString("秘卷摇(2个)");
        leftHead_->setString("秘卷数量:");
        // Without free rolls the figure comes from the bag's count of the purchase item, not from
        // the model's mijuancishu.
        const int scroll = config_ ? config_->purchaseItem : 0;
        left_->setString(std::to_string(scroll ? ItemModel::instance().getItemCountById(scroll) : 0));
    }
    leftHead_->setVisible(true);
    left_->setVisible(true);
    canReset_ = false;
    // This overrides the captions set above when the marker stands on the last cell, and canReset_
    // makes onRoll treat the click as a reset. The test for an empty list is needed because
    // without cells a marker of 0 would equal the size 0 and offer a reset.
    if (!list_.empty() && pos == static_cast<int>(list_.size())) {
        rollText_->setString(fmt::format("重置({}次)", model().resetNumber().value_or(0)));
        leftHead_->setVisible(false);
        left_->setVisible(false);
        showAutoBuy(*this, false);
        canReset_ = true;
    }
    initMyData();
    CheckRedPoint();
}

void longkubaozangWin::CheckRedPoint() {
    const bool on = model().shengyucishu().value_or(0) > 0;
    roll_->setNoticeVisibleState(on);
    if (on) roll_->setNoticePos(187, 52);
}

// Brightness, touch and the grey effect change together; rollBright() reads back the first two.
void longkubaozangWin::setRollBright(bool on) {
    roll_->setBright(on);
    roll_->setTouchEnabled(on);
    engineUIHelper::setIsGray(!on, roll_.get());
}

bool longkubaozangWin::rollBright() const { return roll_->isBright() && roll_->isTouchEnabled(); }
bool longkubaozangWin::dieShown() const { return face_->isVisible(); }
bool longkubaozangWin::doubleShown() const { return double_->isVisible(); }
std::size_t longkubaozangWin::logLines() const { return log_->getItems().size(); }

int longkubaozangWin::missingScrolls() const {
    if (!config_) return 0;
    const int have = config_->purchaseItem ? ItemModel::instance().getItemCountById(config_->purchaseItem) : 0;
    // With 2 scrolls needed and 1 in the bag the result is 1; with 5 in the bag the maximum keeps
    // it at 0 instead of -3, which would make the price in onRoll negative.
    return std::max(0, config_->purchaseItemCount - have);
}

void longkubaozangWin::ask(const std::string& text, const std::string& right, std::function<void()> onRight) {
    SkillModel::showTipsWin(
        text, std::string("提示"), [] { hide(winnames::skillResetTips); },
        [onRight = std::move(onRight)] {
            // The tip closes before the action runs, so an action that opens another window does
            // so after the tip was told to hide.
            hide(winnames::skillResetTips);
            if (onRight) onRight();
        },
        std::string("取消"), right);
}

// The order of the tests sets what is spent: a reset on the last cell comes first, then a free
// roll, then auto-buy without a question, then scrolls from the bag. Only after these does the
// player get a question, either to pay gold or to recharge.
void longkubaozangWin::onRoll() {
    if (canReset_) {
        if (model().resetNumber().value_or(0) <= 0) {
            ChatModel::instance().showText("当天重置次数已用完");
            return;
        }
        const int price = config_ ? config_->resetPrice : 0;
        const bool enough = gold(hero_) >= price;
        ask(fmt::format("是否消耗{}元宝重置龙窟宝藏", price), enough ? "确认" : "去充值", [this, price] {
            // The balance is read again at the click because it may have changed while the
            // question stood open; the caption reflects only the moment of asking.
            if (gold(hero_) >= price) {
                model().requestResetData();
            } else {
                UIManager::instance().showWindow(winnames::rechargeWin);
            }
        });
        return;
    }
    // Only the missing scrolls are charged: at 10 gold apiece with 1 missing, the price is 10.
    const int price = (config_ ? config_->purchaseCoin : 0) * missingScrolls();
    auto roll = [this](int kind) {
        model().requestXunbao(kind);
        // Greying the button right after the request keeps a second click from sending another
        // roll while the answer and the walk are outstanding.
        setRollBright(false);
    };
    if (model().shengyucishu().value_or(0) > 0) return roll(0);
    if (isAutoBuy_) return roll(2);
    if (missingScrolls() == 0) return roll(1);
    if (gold(hero_) >= price) {
        ask(fmt::format("是否消耗{}元宝进行一次探宝", price), "确认", [roll] { roll(2); });
        return;
    }
    ask(fmt::format("您不足{}元宝进行一次探宝", price), "去充值",
        [] { UIManager::instance().showWindow(winnames::rechargeWin); });
}

void longkubaozangWin::showSiziResult(int number, int target) {
    if (!intEnd_) return;
    face_->setVisible(false);
    setRollBright(false);
    // The walk begins one cell past the marker. At 28 the accepted targets are 29 and 30; 28 or 31
    // is turned away below.
    const int from = model().pos().value_or(0) + 1;
    // A target behind the marker or past the board would open cells the
    // board does not have: no walk, and the roll button comes back.
    if (target < from || target > longkubaozangmodel::kCells) {
        setRollBright(true);
        return;
    }
    startPos_ = from;
    endPos_ = target;
    if (die_) die_->remove();
    die_ = CsbFile::create(diePanel_.get(), kDieAnimation, [](const std::shared_ptr<CsbFile>& f, int, std::optional<int>) {
        if (f) f->playByName("animation1", true);
    });
    _cb2->start(kDieSeconds, [this, number, target](float) {
        // A number outside 1 to 6 shows no face, yet the walk still goes ahead, because only the
        // target steers it.
        if (number >= 1 && number <= 6) {
            face_->loadTexture(fmt::format("{}s{}.png", kPictures, number));
            face_->setVisible(true);
        }
        if (die_) die_->remove();
        die_.reset();
        startAction(number, target);
    });
}

void longkubaozangWin::startAction(int /*number*/, int target) {
    // The start must be taken before setPos moves the marker. From 5 to 9 it gives 6; read
    // afterwards it would be 10, already past the end. Only the first cell is requested here, and
    // each answer leads to the next.
    startPos_ = model().pos().value_or(0) + 1;
    endPos_ = target;
    model().setPos(target);
    model().requestOpenReward(*startPos_);
}

// The cell painted is the one startPos_ points at, as the answer's arguments carry no cell number.
// An answer before any walk is ignored.
void longkubaozangWin::onAction(int /*chestKind*/, int /*claimState*/, int rewardState) {
    if (!startPos_ || !endPos_) return;
    const int cell = *startPos_;
    if (cell >= 1 && static_cast<std::size_t>(cell) <= list_.size()) {
        setCell(static_cast<std::size_t>(cell - 1), true);
        if (rewardState == 1) {
            const auto& image = list_[static_cast<std::size_t>(cell - 1)].image;
            if (image) {
                const auto p = image->getPosition();
                // A rise still running from an earlier cell would push the picture away from its
                // new place, so it is stopped before the position is set.
                double_->stopAllActions();
                double_->setPosition(p.x, p.y);
                double_->setVisible(true);
                double_->runAction(engine::MoveBy::create(0.5f, {0.0f, 20.0f}));
            }
        } else {
            double_->setVisible(false);
        }
    }
    _cb->start(kStepSeconds, [this](float) {
        if (!startPos_ || !endPos_) return;
        // In a walk from 6 to 9 the steps give 7, 8 and 9, each requested in turn; the step to 10
        // ends it and lights the button.
        startPos_ = *startPos_ + 1;
        if (*startPos_ <= *endPos_) {
            model().requestOpenReward(*startPos_);
        } else {
            setRollBright(true);
            // The exact match with 31 holds only for a walk stepped through to cell 30. If
            // openUnfinishedCells already put startPos_ at 31, a late answer moves it to 32 and no
            // result opens.
            if (*startPos_ == longkubaozangmodel::kCells + 1 && *endPos_ == longkubaozangmodel::kCells) showResult();
        }
        face_->setVisible(false);
    });
}

void longkubaozangWin::showResult() {
    // While this is set the close button does not hide the window. The caption callback below
    // clears it.
    showingResult_ = true;
    // The result screen drops a request while an earlier one still waits:
    // then no caption call comes, and the close button must not stay locked.
    if (ResultWin::contentPending()) {
        showingResult_ = false;
        setRollBright(true);
        return;
    }
    const auto awards = config_ && !config_->baoXiangConf.empty() ? config_->baoXiangConf.back().awardItems
                                                                  : std::vector<AwardRecord>{};
    auto hideResult = [] { UIManager::instance().hide_window(ResultWin::kWindowName); };
    ResultWin::createByContent(
        awards, 4, hideResult, [hideResult](engine::Button&) { hideResult(); },
        [hideResult](engine::Button&) { hideResult(); },
        [](engine::Text&, engine::Button& one, engine::Button& two) {
            one.setTitleText("我知道了");
            two.setTitleText("再玩一次");
            // The window is looked up by name instead of being captured, since it may be gone when
            // the result screen calls back.
            auto self = std::dynamic_pointer_cast<longkubaozangWin>(
                UIManager::instance().find_window(winnames::longkubaozangWin));
            if (!self) return;
            self->showingResult_ = false;
            self->setRollBright(true);
        });
}

void longkubaozangWin::Reset(int result, int /*yuanbao*/) {
    if (result == 1) {
        // Only a flag is set here; the cells are cleared by the next updateView, which also resets
        // the flag.
        ishaveReset_ = true;
        ChatModel::instance().showText("重置成功");
        return;
    }
    ishaveReset_ = false;
    ChatModel::instance().showText("重置失败");
}

void longkubaozangWin::openUnfinishedCells() {
    if (!startPos_ || !endPos_) return;
    // With startPos_ at 7 and endPos_ at 9 this sends 7, 8 and 9 without waiting for answers. The
    // marker then becomes 10, so a second call sends nothing.
    for (int c = *startPos_; c <= *endPos_; ++c) model().requestOpenReward(c);
    // The walk is over once its cells are sent.
    startPos_ = *endPos_ + 1;
}

void longkubaozangWin::destroy() {
    intEnd_ = false;
    // Both timers capture this, so they are cancelled before the base class tears the window down.
    _cb->cancel();
    _cb2->cancel();
    if (die_) die_->remove();
    die_.reset();
    slots_.clear();
    previewSlots_.clear();
    GUIWindow::destroy();
}
