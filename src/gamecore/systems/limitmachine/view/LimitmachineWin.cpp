/*
 * Shows the hero's treasury, moves his marker along the route, runs the hunt and fills a second
 * window with a pool preview. updateWin() copies the incoming store data into store_, tracks the
 * hero's place in current_ and then refreshes the pool or starts moveHead(). A hunt runs from
 * OnClickBtnTaoBao() through randItem() and its roulette to the model's requestTanBao().
 * updateSelect() places the frame for roulette marks as well as for a final result. destroy()
 * stops the roulette, ticker, delayed callback and marker actions, because their callbacks hold
 * this window's address.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/limitmachine/view/LimitmachineWin.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "common/helpers/Callback.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/ShowModelNode.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/act_reward_display/view/ActRewardDisplayWin.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/limitmachine/view/RouteArc.h"
#include "gamecore/systems/role/view/SkillTips.h"
#include "outside/RichTextHelper.h"

namespace {

LimitmachineModel& model() { return LimitmachineModel::instance(); }

// Callbacks that may outlive the window look it up here instead of capturing its address. The
// result is null when no window of this type is found, so callers test it first.
std::shared_ptr<LimitmachineWin> openSelf() {
    return std::dynamic_pointer_cast<LimitmachineWin>(UIManager::instance().find_window(winnames::LimitmachineWin));
}

constexpr const char* kFont = "font0.ttf";
constexpr int kNameColour = 0x7fd8ff, kVerbColour = 0xfff1c4;
constexpr float kLineWidth = 220;
constexpr int kBobTag = 71;

// An item without a table row gets the colour of quality 0.
int qualityColour(int itemId) {
    const auto* row = ItemConfig::getItemById(itemId);
    return ChatRender::getItemColor(row ? row->color : 0);
}

}  // namespace

// ticker_ receives two callbacks: one builds a line through recordLine(), the other reads the
// current record count. Both go to the model, so the scroller follows the model's list and keeps
// no copy.
LimitmachineWin::LimitmachineWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                 engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      ticker_({rollRealNum, 60.0f, 0.5f, 240.0f, 115.0f, 0.0f, std::size_t{ROLL_SHOW_NUM - 1}},
              [this](std::size_t i) { return recordLine(i); }, [] { return model().getServerRecord().size(); }) {
    // 1. The own treasury and the records.
    model().requestWinData(0);
    model().requestAllServerData();

    // 2. The widgets and the hero.
    head_ = requiredWidget<engine::Widget>("headImage");
    itemPanel_ = requiredWidget<engine::Widget>("itemPanel");
    scaleImage_ = requiredWidget<engine::Widget>("scaleImage");
    recordPanel_ = requiredWidget<engine::Widget>("allServerRecordPanel");
    tanbao_ = requiredWidget<engine::Button>("tanbaoBtn");
    imageName_ = requiredWidget<engine::ImageView>("imageName");
    price_ = requiredWidget<engine::Text>("yuanbaoNum");
    leftTime_ = requiredWidget<engine::Text>("leftTime");
    desc_ = requiredWidget<engine::Text>("text_lottery_desc");
    myList_ = requiredWidget<engine::ListView>("myListView");
    auto hero = EntityManager::instance().get_player_avatar();
    // Read once here and used for the hero's own result lines; without a hero the name stays
    // empty.
    if (hero) heroName_ = hero->getName().value_or("");
    requiredWidget<engine::Widget>("closeBtn")->addClickEventListenerEx(
        [](engine::Widget*) { UIManager::instance().hide_window(winnames::LimitmachineWin); });
    tanbao_->addClickEventListenerEx([this](engine::Widget*) { OnClickBtnTaoBao(); });
    // Without clipping, lines that scroll past the panel's edge would still be drawn outside it.
    if (auto clip = std::dynamic_pointer_cast<engine::Layout>(recordPanel_)) clip->setClippingEnabled(true);
    ticker_.attach(recordPanel_);
    // Delays the pool change after a move. updateWin() and destroy() use this pointer without a
    // null test, so it has to be set here.
    arrival_ = &createCallback();

    // 3. The five rings.
    for (int i = 1; i <= LimitmachineModel::kTreasuries; ++i) {
        auto ring = requiredWidget<engine::Widget>(fmt::format("circle_in_{}", i));
        ring->setTouchEnabled(true);
        // i is captured by value, because the loop variable is gone by the time a ring is clicked.
        ring->addClickEventListenerEx([i](engine::Widget*) { model().requestWinData(i); });
        // All five rings begin with the plain effect; the first updateWin() then marks the one
        // where the hero stands.
        setRing(i, kRingEffect);
    }

    // 4. to 7. The own results, the pet, the skill and the description.
    myList_->removeAllItems();
    if (auto petPanel = seekWidgetByName<engine::Widget>("Panel_2")) {
        pet_ = EntityManager::instance().displayModels().createShowModel(petPanel.get(), 4, kPetModel);
        if (pet_) pet_->setPosition(petPanel->getContentSize().width / 2, 10);
    }
    if (auto icon = seekWidgetByName<engine::ImageView>("skillIcon")) {
        icon->loadTexture(SkillConfig::get_skill_icon(kSkill));
        icon->ignoreContentAdaptWithSize(true);
        icon->setTouchEnabled(true);
        icon->addClickEventListenerEx([](engine::Widget*) {
            auto tips = std::dynamic_pointer_cast<SkillTips>(UIManager::instance().showWindow(SkillTips::kWindowName));
            if (tips) tips->showthisLevel(kSkill, false, true);
        });
    }
    if (auto descPanel = seekWidgetByName<engine::Widget>("descPanel")) {
        const auto size = descPanel->getContentSize();
        auto text = RichTextHelper::createRichText(std::string(kDesc) + "\n" + kDesc2, {size.width - 10, 0.0f});
        if (text) {
            text->setAnchorPoint({0.0f, 1.0f});
            // With the anchor at the top left, the text hangs from the panel's upper edge and
            // grows downwards, whatever its height.
            text->setPosition({0.0f, size.height});
            descPanel->addChild(text);
        }
    }

    // 8. The activity countdown, the model's own timer.
    model().createActivityTimer(
        [](const std::string& text) {
            // The model holds this timer, so the window is looked up at each call and a closed
            // window is simply passed over.
            if (auto self = openSelf()) self->leftTime_->setString(text);
        },
        [] { model().hideLimitBtn(); });

    // 9. and 10. The head and the purchase description.
    if (auto headIcon = seekWidgetByName<engine::ImageView>("headIcon"); headIcon && hero) {
        // A hero without an icon id uses icon 0 in the path.
        headIcon->loadTexture(fmt::format("icon/head/icon_head_{}_{}.png", hero->getIconID().value_or(0), hero->getSex()));
    }
    updateLotteryDesc();
    // Records the model already holds are shown at once, without waiting for the answer to the
    // request above.
    if (!model().getServerRecord().empty()) insertNewData(model().getServerRecord());
}

// ---- geometry ----

engine::Vec2 LimitmachineWin::routePoint(int treasury) {
    // Out-of-range numbers are clamped to the ends: 0 gives the first point and 9 the fifth.
    return kRoute[static_cast<std::size_t>(std::clamp(treasury, 1, 5) - 1)];
}

// Turns the start point around the route's centre by half the angle between the two points, which
// gives the middle of the arc and not of the chord. From 1 to 2 the chord is about 191.4, so the
// angle is 2 * asin(191.4 / 446), about 50.8 degrees. Turning by -25.4 degrees gives about (-10.8,
// 94.6) relative to the start, while the chord's middle would be (9.7, 95.2).
engine::Vec2 LimitmachineWin::arcMiddle(int a, int b) {
    const auto pa = routePoint(a), pb = routePoint(b);
    const float d = std::hypot(pb.x - pa.x, pb.y - pa.y);
    // The min() keeps asin() within its domain: a chord longer than the diameter would otherwise
    // give NaN.
    const float angle = 2 * std::asin(std::min(1.0f, d / kRouteDiameter));
    // Clockwise towards higher numbers: a negative turn with y upwards.
    const float half = (b > a ? -angle : angle) / 2;
    const float rx = pa.x - kRouteCentre.x, ry = pa.y - kRouteCentre.y;
    const engine::Vec2 turned{kRouteCentre.x + rx * std::cos(half) - ry * std::sin(half),
                              kRouteCentre.y + rx * std::sin(half) + ry * std::cos(half)};
    return {turned.x - pa.x, turned.y - pa.y};
}

// Slots 1 to 4 form the upper row and 5 to 8 the lower: slot 4 stands at (228, 90), slot 5 at (3,
// 20).
engine::Vec2 LimitmachineWin::slotPosition(int k) {
    const int column = (k - 1) % 4;
    return {75.0f * static_cast<float>(column) + 3, k < 5 ? 90.0f : 20.0f};
}

// Counts panel children by tag, the same range of 1 to 64 that initCircleData() clears, so it
// reports what is attached and not the size of slots_.
std::size_t LimitmachineWin::poolSlots() const {
    std::size_t n = 0;
    for (int k = 1; k <= 64; ++k) {
        if (scaleImage_->getChildByTag(k)) ++n;
    }
    return n;
}

// ---- the own treasury ----

void LimitmachineWin::updateWin(const LimitmachineModel::StoreData& storeList) {
    // Must be read before store_ is assigned, since an empty store_ is what marks the first
    // update.
    const bool first = !store_;
    store_ = storeList;
    price_->setString(std::to_string(storeList.needYuanbaoNum));
    // The bound price label shows only when the treasury has such a price.
    if (auto bind = seekWidgetByName<engine::Widget>("Text_6")) bind->setVisible(storeList.needBindNum > 0);
    updateLotteryDesc();
    // The first update places everything without animation. It also gives current_ a value, which
    // the code below dereferences without a test.
    if (first) {
        current_ = storeList.newTreasure;
        initCircleData(storeList.dataList);
        imageName_->loadTexture(fmt::format("ui/machine_lottery/item_{}.png", *current_));
        setRing(*current_, kHereEffect);
    }
    head_->stopAllActions();
    // The bob may have been stopped up to 30 above its base, so the marker is put back on the
    // route point before idle() starts a new one.
    head_->setPosition(routePoint(*current_));
    idle();
    if (storeList.newTreasure != *current_) {
        const int from = *current_;
        // current_ changes before the animation ends, so currentTreasury() already names the
        // destination while the marker is on its way; the old value is kept in from for the arc
        // and the rings.
        current_ = storeList.newTreasure;
        moveHead(from, *current_);
    } else if (!first && !moving_ && arrival_->isIdle() && !roulette_.running()) {
        // A hunt that left the hero where he was: the next hunt may start.
        initCircleData(storeList.dataList);
        setHuntButton(true);
    }
}

// Moves 30 up and 30 down, with no net shift per round. The moves are relative, so the marker has
// to stand on its route point when this starts, or the whole bob would be displaced.
void LimitmachineWin::idle() {
    auto bob = engine::RepeatForever::create(engine::Sequence::create(
        {engine::MoveBy::create(1.5f, {0, 30}), engine::MoveBy::create(1.5f, {0, -30})}));
    bob->setTag(kBobTag);
    head_->runAction(bob);
}

// Swaps a ring's endless effect. The old effect is removed before the new one is made, otherwise
// both would play on the same ring. If the ring widget is not found, nothing changes.
void LimitmachineWin::setRing(int treasury, int effect) {
    auto ring = seekWidgetByName<engine::Widget>(fmt::format("circle_in_{}", treasury));
    if (!ring) return;
    if (auto old = rings_.find(treasury); old != rings_.end()) {
        if (old->second) old->second->remove();
        rings_.erase(old);
    }
    const auto size = ring->getContentSize();
    rings_[treasury] = EffectManage::playUIEffectForEver(ring.get(), effect, size.width / 2, size.height / 2, std::nullopt,
                                                         {}, true);
}

// Runs the move for one second, then shows the arrival and, after a short delay, the new pool. The
// order matters: actions are stopped first so that the bob does not work against the move, and the
// start position is then set afresh.
void LimitmachineWin::moveHead(int from, int to) {
    head_->stopAllActions();
    const auto start = routePoint(from);
    head_->setPosition(start);
    const auto end = routePoint(to);
    engine::FiniteTimeActionPtr move;
    // Leaving treasury 5 is a straight line. Other moves use a spline of three points, so the
    // marker passes arcMiddle() at half time.
    if (from == 5) {
        move = engine::MoveTo::create(1.0f, end);
    } else {
        move = CardinalSplineBy::create(1.0f, {{0, 0}, arcMiddle(from, to), {end.x - start.x, end.y - start.y}}, 0.0f);
    }
    moving_ = true;
    // The pool is copied into the callbacks, so the arrival shows the list that belonged to this
    // move even if store_ is replaced in the meantime.
    const auto pool = store_ ? store_->dataList : std::vector<LimitmachineModel::Reward>{};
    head_->runAction(engine::Sequence::create({move, engine::CallFunc::create([this, from, to, pool] {
        moving_ = false;
        // The frame marks a slot of the pool that is about to be replaced.
        if (frame_) frame_->setVisible(false);
        idle();
        const auto panel = itemPanel_->getContentSize();
        EffectManage::playUIEffect(itemPanel_.get(), kArriveEffect, panel.width * 0.46f, panel.height / 2, std::nullopt, {},
                                   true);
        const auto name = imageName_->getContentSize();
        EffectManage::playUIEffect(imageName_.get(), kNameEffect, name.width * 0.46f, name.height / 2, std::nullopt, {},
                                   true);
        imageName_->loadTexture(fmt::format("ui/machine_lottery/item_{}.png", to));
        // The marker effect passes from the old ring to the new one only on arrival.
        setRing(from, kRingEffect);
        setRing(to, kHereEffect);
        // The old pool stays for another 0.3 seconds, and the hunt button comes back together with
        // the new one. While this wait runs, arrival_ is not idle, which keeps updateWin() from
        // refreshing the pool early.
        arrival_->start(0.3f, [this, pool](float) {
            initCircleData(pool);
            setHuntButton(true);
        });
    })}));
}

// Rebuilds the slots with their position from 1 as the tag, which updateSelect() uses to find
// them. With six rewards, tags 7 to 64 are cleared first and slots 1 to 6 are then replaced one by
// one.
void LimitmachineWin::initCircleData(const std::vector<LimitmachineModel::Reward>& list) {
    for (int k = static_cast<int>(list.size()) + 1; k <= 64; ++k) {
        scaleImage_->removeChildByTag(k);
        slots_.erase(k);
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        scaleImage_->removeChildByTag(k);
        auto slot = BagSlot::create();
        slot->setDataById(list[i].id, 0, list[i].count);
        slot->setClickToOpenTips();
        const auto at = slotPosition(k);
        slot->setPosition(at.x, at.y);
        slot->setScale(0.8f);
        slot->view->setTag(k);
        slot->addTo(*scaleImage_);
        // Keeps the BagSlot object alive beside its view in the panel; the previous object for
        // this position is released here.
        slots_[k] = std::move(slot);
    }
}

void LimitmachineWin::updateLotteryDesc() {
    // Without a buy item the old text stays. showRewardDisplayWin() later passes this same text on
    // to the result window.
    if (const auto item = model().GetBuyItem()) {
        desc_->setString(fmt::format("购买{}附赠探宝一次", ItemConfig::getItemNameByItemId(item->id).value_or("")));
    }
}

// ---- marking and the hunt ----

void LimitmachineWin::updateSelect(int index, bool isRandEnd) {
    // Hidden first, so no frame stays on an old slot if the new one is not found.
    if (frame_) frame_->setVisible(false);
    // A reward's index is not its place in the list, so the place is searched for. An unknown
    // index, or missing store data, falls back to slot 1.
    std::size_t position = 1;
    if (store_) {
        for (std::size_t i = 0; i < store_->dataList.size(); ++i) {
            if (store_->dataList[i].index == index) {
                position = i + 1;
                break;
            }
        }
    }
    if (auto slot = scaleImage_->getChildByTag(static_cast<int>(position))) {
        const auto size = slot->getContentSize();
        const float scale = slot->getScale();
        // The offset uses the scaled size: a slot 80 wide at scale 0.8 puts the frame 25.6 to the
        // right of the slot's x.
        const float x = slot->getPosition().x + size.width * scale * 0.4f;
        const float y = slot->getPosition().y + size.height * scale * 0.4f;
        // Made where it first stands: the effect takes its place again once loaded.
        if (!frame_) frame_ = EffectManage::playUIEffectForEver(scaleImage_.get(), kFrameEffect, x, y, 10, {}, true);
        if (frame_) {
            frame_->setPosition(x, y);
            frame_->setVisible(true);
        }
    }
    // Has to be set before insertMyData(), which finds the reward through selIndex_.
    selIndex_ = index;
    if (isRandEnd) insertMyData();
}

void LimitmachineWin::setHuntButton(bool on) {
    tanbao_->setTouchEnabled(on);
    tanbao_->setBright(on);
}

// Either currency is enough to start. The bound one counts only when the treasury has a bound
// price, and without a hero both tests fail and the recharge question appears. This only checks
// the amounts; the hunt itself is requested when the roulette ends.
void LimitmachineWin::OnClickBtnTaoBao() {
    if (!store_) return;
    auto hero = EntityManager::instance().get_player_avatar();
    const bool bindOk =
        store_->needBindNum > 0 && hero && hero->purse().checkMoneyEnough(2, store_->needBindNum, false);
    const bool goldOk = hero && hero->purse().checkMoneyEnough(3, store_->needYuanbaoNum, false);
    if (bindOk || goldOk) {
        randItem();
        return;
    }
    Popup::create("您的元宝不足，是否前往充值？", [] { UIManager::instance().showWindow(winnames::rechargeWin); }, 2,
                  {"去充值", "取消"}, std::string("提示"), 320.0f);
}

// Shows random marks before the hunt is requested. The request takes no argument, so the marks
// have no influence on it. The button goes off first, so a second click cannot start another
// roulette.
void LimitmachineWin::randItem() {
    setHuntButton(false);
    const int marks = DrawRoulette::draw(5, 10);
    DrawRoulette::Rule rule;
    rule.tick = 0.2f;
    rule.markLimit = marks;
    rule.low = 1;
    // Within the display list: a pool of fewer than eight marks only what it has.
    rule.high = std::clamp(store_ ? static_cast<int>(store_->dataList.size()) : 1, 1, 8);
    roulette_.start(
        rule,
        [this](int r) {
            // r is a place from 1, while updateSelect() expects a reward index, so it is
            // translated here. The test drops marks outside the list, which may have changed since
            // the start. Passing false keeps a mark from adding a result line.
            if (store_ && r >= 1 && static_cast<std::size_t>(r) <= store_->dataList.size()) {
                updateSelect(store_->dataList[static_cast<std::size_t>(r - 1)].index, false);
            }
        },
        [] { model().requestTanBao(); });
}

// Joins name, verb and item into one rich text. The name and item are escaped, since markup
// characters in them would otherwise be read as formatting.
engine::NodePtr LimitmachineWin::createItem(const std::string& name, const std::string& item, int colour) const {
    const std::string markup =
        RichTextHelper::elementMarkup(RichTextHelper::label(Utils::escapeRichText(name), 20, kNameColour, 255, kFont)) +
        RichTextHelper::elementMarkup(RichTextHelper::label("获得", 20, kVerbColour, 255, kFont)) +
        RichTextHelper::elementMarkup(RichTextHelper::label(Utils::escapeRichText(item), 20, colour, 255, kFont));
    auto text = RichTextHelper::createRichText(markup, {kLineWidth, 0.0f});
    if (text) text->setAnchorPoint({0.5f, 1.0f});
    return text;
}

// Adds the line for the reward chosen last by updateSelect(). Nothing is added when no reward has
// been chosen or when its index is not in the current pool.
void LimitmachineWin::insertMyData() {
    if (!selIndex_ || !store_) return;
    for (const auto& e : store_->dataList) {
        if (e.index != *selIndex_) continue;
        const std::string item = ItemConfig::getItemNameByItemId(e.id).value_or("") + fmt::format("X{}", e.count);
        if (auto line = std::dynamic_pointer_cast<engine::Widget>(createItem(heroName_, item, qualityColour(e.id)))) {
            myList_->pushBackCustomItem(line);
            myList_->jumpToBottom();
        }
        return;
    }
}

void LimitmachineWin::showRewardDisplayWin(int rewardIndex) {
    const auto reward = model().GetRewardItemByIndex(rewardIndex);
    if (!reward) return;
    std::vector<AwardRecord> rewards{{0, reward->id, reward->count, 0}};
    auto win = ActRewardDisplayWin::open();
    const auto buy = model().GetBuyItem();
    if (!win || !buy) return;
    // The price comes from the model's store data and not from store_; without that data it is 0.
    const int price = model().storeList() ? model().storeList()->needYuanbaoNum : 0;
    win->SetData(*buy, rewards, 3, price, "再买1个", desc_->getString(), [] {
        // The window may have been closed while the result was on display, so it is looked up
        // again; the result window is hidden in either case.
        if (auto self = openSelf()) self->OnClickBtnTaoBao();
        ActRewardDisplayWin::hideIfOpen();
    });
}

// ---- the all-server scroller ----

engine::NodePtr LimitmachineWin::recordLine(std::size_t record) const {
    const auto& list = model().getServerRecord();
    // The ticker asks by number, so a number past the end of the present list gets no line.
    if (record >= list.size()) return nullptr;
    const auto& r = list[record];
    return createItem(fmt::format("[{}服]{}", r.serverId, r.roleName),
                      ItemConfig::getItemNameByItemId(r.itemId).value_or(""), qualityColour(r.itemId));
}

// Only the size of the list is used here; the lines themselves come from the model through
// recordLine(). A running ticker is not rebuilt, so its scrolling is not interrupted. Three
// records fit and stand still, a fourth starts the scrolling.
void LimitmachineWin::insertNewData(const std::vector<LimitmachineModel::ServerRecord>& list) {
    if (!ticker_.running()) ticker_.rebuild();
    if (list.size() > static_cast<std::size_t>(ROLL_SHOW_NUM)) ticker_.start();
}

void LimitmachineWin::destroy() {
    // A hunt whose roulette had started is asked for now.
    if (roulette_.running()) model().requestTanBao();
    roulette_.stop();
    ticker_.stop();
    // The pending callback and the marker's actions capture this window, so they must end before
    // the base class tears it down.
    arrival_->cancel();
    head_->stopAllActions();
    frame_.reset();
    rings_.clear();
    slots_.clear();
    GUIWindow::destroy();
}

// ---- the pool preview ----

LimitmachineAwardWin::LimitmachineAwardWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                           engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), param) {
    LimitmachineModel::StoreData data;
    // param was passed to the base by copy and not moved, because it is still read here. If it
    // holds another type, data keeps its defaults and the list stays empty.
    if (const auto* given = std::any_cast<LimitmachineModel::StoreData>(&param)) data = *given;
    const std::string name = LimitmachineModel::getBaokuName(data.selId);
    requiredWidget<engine::Text>("title")->setString(name + "神秘大奖");
    requiredWidget<engine::Text>("Text_6_0")->setString("进入" + name + "即可探得以上宝物");
    auto list = requiredWidget<engine::ListView>("listView");
    const auto& entries = data.dataList;
    // Ten entries give rows of 4, 4 and 2, and within a row the slots stand at x 0, 110, 220 and
    // 330.
    for (std::size_t i = 0; i < entries.size(); i += 4) {
        auto row = engine::Layout::create();
        row->setContentSize({445, 85});
        for (std::size_t k = i; k < std::min(i + 4, entries.size()); ++k) {
            auto slot = BagSlot::create();
            slot->setDataById(entries[k].id, 0, entries[k].count);
            slot->setClickToOpenTips();
            slot->setPosition(110.0f * static_cast<float>(k - i), 0);
            slot->addTo(*row);
            // The window holds the slot objects for as long as it lives; the row itself receives
            // them only through addTo().
            slots_.push_back(std::move(slot));
        }
        list->pushBackCustomItem(row);
        ++rows_;
    }
    requiredWidget<engine::Widget>("closeBtn")->addClickEventListenerEx(
        [](engine::Widget*) { UIManager::instance().hide_window(winnames::LimitmachineAwardWin); });
}
