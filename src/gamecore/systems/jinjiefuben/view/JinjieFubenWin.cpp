/*
 * Shows the dungeons as a list of cards and, in two smaller windows, the reset question and the
 * reset rewards. The main window's constructor sends the count requests and builds the cards in a
 * provisional state; a count reply then comes through the model to updateFubenLeftCount, which
 * gives its card the challenge, reset or done look. Clicks go back through find() to challenge or
 * reset, which send requests and leave the card alone, so it changes when the server answers.
 * Cards and slots are kept by dungeon index, while order_ records the list order, which follows
 * the opening level.
 */
#include "gamecore/systems/jinjiefuben/view/JinjieFubenWin.h"

#include <algorithm>
#include <utility>

#include "common/CommonDefines.h"
#include "common/Log.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/ResourceHelper.h"
#include "common/ui/UIManager.h"
#include "common/utils/AwardRecord.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/instruction/instruct_index.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/jinjiefuben/config/StageFbConfig.h"
#include "gamecore/systems/jinjiefuben/model/JinjieFubenModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/notice/CenterNotice.h"

namespace {

// No hero and no level both give 0, which keeps the enter button off for a dungeon with a positive
// opening level.
int heroLevel() {
    auto hero = EntityManager::instance().get_player_avatar();
    return hero ? hero->getLevel().value_or(0) : 0;
}

engine::Color3B colour3(ColorRGB c) {
    return engine::Color3B(c.r, c.g, c.b);
}

// The cards come from one layout and repeat its widget names, so the search starts at a card and
// not at the window.
template <typename T = engine::Widget>
std::shared_ptr<T> in(const std::shared_ptr<engine::Widget>& item, std::string_view name) {
    return engine::seekWidgetByName<T>(item.get(), name);
}

// Lays one slot per award in `panel` at `scale`, `gap` apart from the left, centred vertically.
std::vector<std::shared_ptr<BagSlot>> placeSlots(engine::Widget& panel, const std::vector<AwardRecord>& awards,
                                                 float scale, float gap, float firstX) {
    // The panel receives only the views. The returned vector holds the slot objects themselves,
    // and the callers store it in a member.
    std::vector<std::shared_ptr<BagSlot>> slots;
    panel.removeAllChildren();
    const float y = panel.getContentSize().height / 2.0f;
    for (std::size_t i = 0; i < awards.size(); ++i) {
        auto slot = BagSlot::create();
        slot->setAwardData(awards[i]);
        // With the anchor in the middle, firstX and gap are measured between slot centres and do
        // not depend on the scale: a firstX of 50 and a gap of 90 put three slots at 50, 140 and
        // 230.
        slot->view->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        slot->view->setScale(scale);
        slot->view->setPosition(engine::Vec2(firstX + gap * static_cast<float>(i), y));
        panel.addChild(slot->view);
        slots.push_back(std::move(slot));
    }
    return slots;
}

// False without a hero, so the callers treat that case like a short purse and send nothing.
bool hasIngots(int price) {
    auto hero = EntityManager::instance().get_player_avatar();
    return hero && hero->purse().checkMoneyEnough(JinjieFubenWin::kIngots, price);
}

}  // namespace

// ---- jinjieFubenWin ----

JinjieFubenWin::JinjieFubenWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                               engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), param) {
    auto closeBtn = requiredWidget<engine::Button>("closeBtn");
    // The listener looks the window up instead of capturing this, so a click that arrives after
    // the window is gone finds nothing and is dropped. The button and the area around it share
    // this one function.
    auto onClose = [](engine::Widget*) {
        if (auto win = find()) win->close();
    };
    closeBtn->addClickEventListenerInstruction(onClose);
    if (auto parent = closeBtn->getParent()) {
        engineUIHelper::addAreaToWidget(parent, closeBtn.get(), onClose, engineUIHelper::kAreaKindInstruction);
    }
    // The mount dungeon is asked in every case: the guide may open the window before its feature opens.
    JinjieFubenModel::requestFubenData(1);
    for (int index = 1; index <= JinjieFubenModel::kDungeons; ++index) {
        if (JinjieFubenModel::isEnabled(index)) JinjieFubenModel::requestFubenData(index);
    }
    JinjieFubenModel::instance().setCurSelectIndex(std::nullopt);
    requiredWidget<engine::Widget>("detailBtn")->setVisible(false);
    list_ = requiredWidget<engine::ListView>("listView");
    int position = 0;
    // Positions count from 1 in level order and are not dungeon indices. The cards must be in
    // items_ before a count reply is handled, because updateFubenLeftCount drops a reply whose
    // card it cannot find.
    for (const auto& row : StageFbConfig::sortFb()) buildItem(++position, row.fbIndex);
    list_->refreshView();
    // The pointer form of any_cast gives null for an empty or differently typed parameter, and the
    // list then stays where it is. The base class was given param without a move because it is
    // still read here.
    if (const auto* index = std::any_cast<int>(&param)) setSelSys(*index);
}

std::shared_ptr<JinjieFubenWin> JinjieFubenWin::find() {
    return std::dynamic_pointer_cast<JinjieFubenWin>(UIManager::instance().find_window(kWindowName));
}

std::shared_ptr<JinjieFubenWin> JinjieFubenWin::open() {
    return UIManager::instance().showWindowAs<JinjieFubenWin>(kWindowName);
}

void JinjieFubenWin::buildItem(int position, int index) {
    auto layout = resourceHelper::loadCSB(kItemLayout).getNode();
    auto item = std::dynamic_pointer_cast<engine::Widget>(engine::seekWidgetByName(layout.get(), "sysModel"));
    if (!item) {
        Log::logError("JinjieFubenWin: the item layout has no sysModel");
        return;
    }
    // The card leaves its loaded layout before the list becomes its new parent; the shared pointer
    // keeps it alive in between.
    item->removeFromParent();
    const auto* row = StageFbConfig::getDataByFbIndex(index);
    const auto sysId = JinjieFubenModel::sysIdOf(index);
    const int openLevel = sysId ? GameSysModel::instance().getSysOpenLevel(*sysId).value_or(0) : 0;
    in<engine::Text>(item, "cond")->setString(std::to_string(openLevel) + kOpenSuffix);
    in<engine::ImageView>(item, "sysImage")
        ->loadTexture(std::string(kFlagPrefix) + std::to_string(index) + ".png", engine::TextureResType::Frame);
    auto enter = in<engine::Button>(item, "enterBtn");
    // A provisional state judged by level, before a count has come. updateFubenLeftCount enables
    // the button later if the dungeon's feature is enabled.
    enter->setEnabled(heroLevel() >= openLevel && sysId.has_value());
    // The count and the price are not known yet; their widgets wait for the first count reply.
    for (const char* hidden : {"resetImage", "priceBg", "leftNumTxt", "leftNumValue"}) in(item, hidden)->setVisible(false);
    in<engine::Text>(item, "sysName")
        ->setString(g_func_transformToVerticalFont((row ? row->fbName : std::string()) + kNameSuffix));
    items_[index] = item;
    order_.push_back(index);
    // The card has to be in items_ by now, since fillAwards looks it up there and does nothing
    // when it is absent.
    fillAwards(index, StageFbConfig::getAwardsByConds(index));
    item->setTouchEnabled(true);
    // A touch chooses the item: the model and the group keep its position; nothing changes on screen.
    item->addTouchEventListener([position](engine::Widget*, engine::Widget::TouchEventType type) {
        if (type != engine::Widget::TouchEventType::Ended) return;
        JinjieFubenModel::instance().setCurSelectIndex(position);
        if (auto win = find()) win->chosen_ = position;
    });
    list_->pushBackCustomItem(item);
}

void JinjieFubenWin::fillAwards(int index, const std::vector<AwardRecord>& awards) {
    auto item = itemOf(index);
    if (!item) return;
    auto panel = in(item, "itemPanel");
    // The row is centred in the card, so that three slots stay inside it.
    const float slot = BagSlot::kSlotSize * kSlotScale;
    // The row's width is the gaps between centres plus one whole slot, and firstX is the centre of
    // the first slot. With a panel 300 wide, slots of 60 and a gap of 80, three awards take 220,
    // so firstX is 40 + 30 = 70 and the row spans 40 to 260.
    const float row = awards.empty() ? 0.0f : kSlotGap * static_cast<float>(awards.size() - 1) + slot;
    const float firstX = (panel->getContentSize().width - row) / 2.0f + slot / 2.0f;
    slots_[index] = placeSlots(*panel, awards, kSlotScale, kSlotGap, firstX);
}

std::shared_ptr<engine::Widget> JinjieFubenWin::itemOf(int index) const {
    const auto it = items_.find(index);
    return it == items_.end() ? nullptr : it->second;
}

// Translates a dungeon index into a place in the level-ordered list; an index that has no card
// falls back to the first place. The list counts from 0 and chosen_ from 1: with order_ holding 3,
// 1, 2, index 1 jumps to item 1 and sets chosen_ to 2.
void JinjieFubenWin::setSelSys(int index) {
    const auto it = std::find(order_.begin(), order_.end(), index);
    const int position = it == order_.end() ? 0 : static_cast<int>(it - order_.begin());
    if (!order_.empty()) list_->jumpToItem(position, engine::Vec2(0.0f, 0.5f), engine::Vec2(0.0f, 0.5f));
    chosen_ = position + 1;
}

// Writes the extra challenges apart from the rest: 5 left with 2 extra reads "3+2", and 3 left
// with none reads "3". The first number is held at 0 when extra is larger than left, so 2 left
// with 3 extra reads "0+3".
std::string JinjieFubenWin::leftCountText(int left, int extra) {
    int shown = left - extra;
    if (left < 2) extra -= left;
    shown = std::max(shown, 0);
    if (extra > 0) return std::to_string(shown) + "+" + std::to_string(extra);
    return std::to_string(shown);
}

void JinjieFubenWin::updateFubenLeftCount(int index, int left, int resetsLeft, int extra, int sweepFlag) {
    auto item = itemOf(index);
    // The constructor asks for dungeon 1 even when its feature is disabled; the reply to that
    // request ends here and its card keeps the provisional state.
    if (!item || !JinjieFubenModel::isEnabled(index)) return;
    auto cond = in(item, "cond");
    auto leftTxt = in(item, "leftNumTxt");
    auto leftValue = in<engine::Text>(item, "leftNumValue");
    auto price = in(item, "priceBg");
    auto enter = in<engine::Button>(item, "enterBtn");
    auto label = in<engine::Text>(item, "awardTxt");
    // The same card may still wear the reset or done look from an earlier reply, so it is first
    // put back to the challenge look. The branches below then change only what differs.
    leftTxt->setVisible(false);
    leftValue->setVisible(false);
    cond->setVisible(true);
    in(item, "resetImage")->setVisible(false);
    price->setVisible(false);
    enter->setEnabled(true);
    enter->setBright(true);
    enter->loadTextureNormal(kYellowButton, engine::TextureResType::Frame);
    // A flag of 0 means the dungeon can be swept; other values mean it must be fought, the same
    // reading as in challenge().
    enter->setTitleText(sweepFlag == 0 ? kSweep : kChallenge);
    enter->setTitleColor(colour3(CommonColor::TEXT_TAB_SELECT_COLOR));

    leftValue->setString(leftCountText(left, extra));
    leftValue->setVisible(true);
    leftTxt->setVisible(true);
    cond->setVisible(false);
    enter->addClickEventListenerInstruction([index](engine::Widget*) {
        if (auto win = find()) win->challenge(index);
    });
    left_[index] = left;
    resets_[index] = resetsLeft;
    // With challenges left the card is complete after this block; what follows the return builds
    // the reset look.
    if (left > 0) {
        label->setString(kPassAwards);
        fillAwards(index, StageFbConfig::getAwardsByConds(index));
        return;
    }
    leftTxt->setVisible(false);
    leftValue->setVisible(false);
    cond->setVisible(false);
    enter->setTitleText(kReset);
    enter->loadTextureNormal(kBlueButton, engine::TextureResType::Frame);
    enter->setTitleColor(colour3(CommonColor::TEXT_COLOR_BLACK));
    label->setString(kResetAwards);
    price->setVisible(true);
    in<engine::Text>(item, "priceTxt")
        ->setString(std::string(kPricePrefix) + std::to_string(StageFbConfig::getBuyCntMoneyValue(index).value_or(0)));
    if (resetsLeft == 0) {
        enter->loadTextureDisabled(kDoneButton, engine::TextureResType::Frame);
        // Only the look is dimmed. The button stays enabled, so that a click still brings the
        // notice that no resets are left.
        enter->setBright(false);
        enter->setTitleText(kDone);
        enter->setTitleColor(colour3(CommonColor::TEXT_COLOR_BLACK));
        enter->addClickEventListener([](engine::Widget*) { CenterNotice::addNotice(kNoResets); });
        return;
    }
    enter->addClickEventListener([index](engine::Widget*) {
        if (auto win = find()) win->reset(index);
    });
    // The card now shows what a reset grants; the next reply with challenges left puts the pass
    // rewards back.
    fillAwards(index, StageFbConfig::getResetRewards(index));
}

// Called from the click listener, whose shared pointer keeps this object alive while hide_window
// takes the window down partway through.
void JinjieFubenWin::challenge(int index) {
    // The listener is attached only for an enabled dungeon, so this covers a feature that has been
    // disabled since that reply.
    if (!JinjieFubenModel::isEnabled(index)) {
        CenterNotice::addNotice(kLevelShort);
        return;
    }
    auto& model = JinjieFubenModel::instance();
    // A flag that has not been received counts as a fight. With a flag of 0 the window stays open,
    // and the next count reply can update the card in place.
    const bool mustFight = model.sweepFlag(index).value_or(1) != 0;
    // The window goes as its close button takes it, but the guide hears of the click once, below.
    if (mustFight) UIManager::instance().hide_window(kWindowName);
    model.requestEnterFuben(index);
    Instruction::instance().handleUIComponentClick(instruct_index::Ride_Fuben);
}

// Asks for one reset and leaves the card as it is; the (172, 126) reply reaches
// updateFubenLeftCount through the model. A price missing from the table counts as 0.
void JinjieFubenWin::reset(int index) {
    if (!hasIngots(StageFbConfig::getBuyCntMoneyValue(index).value_or(0))) {
        CenterNotice::addNotice(kShortOfIngots);
        return;
    }
    JinjieFubenModel::requestBoughtCount(index, 1);
}

void JinjieFubenWin::close() {
    UIManager::instance().hide_window(kWindowName);
    Instruction::instance().handleUIComponentClick(instruct_index::Ride_Fuben);
}

// ---- jinjieResetWin ----

JinjieResetWin::JinjieResetWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                               engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), param) {
    if (const auto* index = std::any_cast<int>(&param)) index_ = *index;
    std::string text = kQuestion;
    // The price replaces the first placeholder by plain text search, so a question without one is
    // shown unchanged. A missing price reads as 0.
    const auto at = text.find("%d");
    if (at != std::string::npos) {
        text.replace(at, 2, std::to_string(StageFbConfig::getBuyCntMoneyValue(index_).value_or(0)));
    }
    auto content = requiredWidget<engine::Text>("content");
    content->setString(text);
    content->setFontSize(20);
    tick_ = requiredWidget<engine::Widget>("autoAgree_1");
    // The tick starts from the model's setting, but toggleTick changes only this window's copy.
    // confirm writes it back, so leaving by the exit button discards the change.
    ticked_ = JinjieFubenModel::instance().getTipSetting();
    tick_->setVisible(ticked_);
    auto box = requiredWidget<engine::Widget>("selectBg_1");
    box->setTouchEnabled(true);
    box->addClickEventListener([](engine::Widget*) {
        if (auto win = find()) win->toggleTick();
    });
    requiredWidget<engine::Button>("exitBtn")->addClickEventListener(
        [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
    requiredWidget<engine::Button>("okBtn")->addClickEventListener([](engine::Widget*) {
        if (auto win = find()) win->confirm();
    });
}

std::shared_ptr<JinjieResetWin> JinjieResetWin::find() {
    return std::dynamic_pointer_cast<JinjieResetWin>(UIManager::instance().find_window(kWindowName));
}

std::shared_ptr<JinjieResetWin> JinjieResetWin::openById(int index) {
    auto& ui = UIManager::instance();
    // An open window is hidden first because the index is read only in the constructor: showing
    // another dungeon takes a newly built window.
    if (ui.find_window(kWindowName)) ui.hide_window(kWindowName);
    return ui.showWindowAs<JinjieResetWin>(kWindowName, index);
}

void JinjieResetWin::toggleTick() {
    ticked_ = !ticked_;
    tick_->setVisible(ticked_);
}

void JinjieResetWin::confirm() {
    if (!hasIngots(StageFbConfig::getBuyCntMoneyValue(index_).value_or(0))) {
        CenterNotice::addNotice(JinjieFubenWin::kShortOfIngots);
        return;
    }
    // Copied so that nothing after hide_window has to read a member of this window.
    const int index = index_;
    const bool ticked = ticked_;
    JinjieFubenModel::requestBoughtCount(index, 1);
    // Opens right after the request without waiting for its reply; the rewards it lists come from
    // the table and not from the server.
    JinjieRewardWin::openById(index);
    UIManager::instance().hide_window(kWindowName);
    JinjieFubenModel::instance().setTipSetting(ticked);
}

// ---- jinjieRewardWin ----

JinjieRewardWin::JinjieRewardWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                 engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), param) {
    // A missing or differently typed parameter becomes 0. Dungeon indices start at 1, so the
    // reward list is then empty.
    const int index = std::any_cast<int>(&param) ? *std::any_cast<int>(&param) : 0;
    auto panel = requiredWidget<engine::Widget>("rewardPanel");
    // The slots have full scale here, so half a slot plus 10 leaves a margin of 10 between the
    // panel's left edge and the first slot.
    slots_ = placeSlots(*panel, shownOrder(StageFbConfig::getResetRewards(index)), 1.0f, kSlotGap,
                        BagSlot::kSlotSize / 2.0f + 10.0f);
    requiredWidget<engine::Button>("okBtn")->addClickEventListener(
        [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
}

std::shared_ptr<JinjieRewardWin> JinjieRewardWin::find() {
    return std::dynamic_pointer_cast<JinjieRewardWin>(UIManager::instance().find_window(kWindowName));
}

std::shared_ptr<JinjieRewardWin> JinjieRewardWin::openById(int index) {
    auto& ui = UIManager::instance();
    if (ui.find_window(kWindowName)) ui.hide_window(kWindowName);
    return ui.showWindowAs<JinjieRewardWin>(kWindowName, index);
}

// Moves the bound ingots to the front and keeps the others in their given order: item, bound
// ingots, coin becomes bound ingots, item, coin. Only the first record of the bound ingot type is
// taken, and a list without one comes back in its old order.
std::vector<AwardRecord> JinjieRewardWin::shownOrder(const std::vector<AwardRecord>& awards) {
    std::vector<AwardRecord> out;
    const auto ingots =
        std::find_if(awards.begin(), awards.end(), [](const AwardRecord& a) { return a.type == kBoundIngots; });
    if (ingots != awards.end()) out.push_back(*ingots);
    for (const auto& a : awards) {
        if (a.type != kBoundIngots) out.push_back(a);
    }
    return out;
}
