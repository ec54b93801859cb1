/*
 * Draws the red envelope page, drops the envelope rain and fills the two windows that deal with a
 * single envelope. Requests go out through the FestivalFallRedEnvelopeModel singleton, and what is
 * drawn comes from its getters or from the lists and marks passed in. The page constructor sends
 * the first two requests, and update() later redraws the counts and the wall from the model. A tap
 * on a wall row ends in clickRob, which works on the page's own copy of the rows. Both windows
 * must be given a mark, through updateViewData or updateList, before their other methods have real
 * data to use.
 */
#include "gamecore/systems/festivalActivity/view/FestivalRedEnvelopeLayer.h"

#include <random>

#include <fmt/format.h>

#include "common/helpers/EngineGlobal.h"
#include "common/ui/UIManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/entity/Entity.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/activity/view/ActivityWidgets.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/festivalActivity/model/FestivalActivityModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/recharge/view/RechargeWin.h"
#include "outside/GUIListView.h"

using activityview::childOf;
using activityview::setText;
using activityview::showWidget;

namespace {

constexpr int kEnvelopeTiers = 3;
constexpr int kEnvelopeRobEffect = 46;
constexpr int kEnvelopeRainZ = 999;

FestivalFallRedEnvelopeModel& envelopes() { return FestivalFallRedEnvelopeModel::instance(); }

// The touch call comes last, so the button ends up touchable whatever the calls before it did.
// clickRob depends on that: a tap on a dimmed button still sends an update request for its mark.
void dimRobButton(const std::shared_ptr<engine::Button>& button, bool bright) {
    if (!button) return;
    button->setBright(bright);
    engineUIHelper::setIsGray(!bright, button.get());
    // Dimming only changes the look: the button stays touchable.
    button->setTouchEnabled(true);
}

// Gives an empty string when there is no avatar or the avatar has no name. The takers' list
// therefore rejects empty names before it compares.
std::string envelopeHeroName() {
    auto hero = EntityManager::instance().get_player_avatar();
    return hero ? hero->getName().value_or("") : std::string();
}

}  // namespace

// ---- the page ----

FestivalRedEnvelopeLayer::FestivalRedEnvelopeLayer(const EventPageArgs&) {
    // The layout has to be loaded first, because the widget lookups below search in it.
    loadView(kLayout);
    widget<engine::Button>("btn_recharge")->addClickEventListener(
        [](engine::Widget*) { UIManager::instance().showWindow(RechargeWin::kWindowName); });
    const auto& tiers = FestivalRedEnvelopeConfig::conf();
    // Tiers count from 1, as in the widget names panel_tier1 to panel_tier3, while the config
    // vector counts from 0; hence the i - 1 below.
    for (int i = 1; i <= kEnvelopeTiers; ++i) {
        auto panel = widget("panel_tier" + std::to_string(i));
        if (auto bg = childOf(panel.get(), "bg")) GUIWindow::setUITextureAsync(bg, "async_ui/festivalActivity/redBgs.png");
        if (auto send = childOf<engine::Button>(panel.get(), "btn_send")) {
            // The tier is captured by value, so the listener keeps its own number after the loop
            // has moved on.
            send->addClickEventListener([this, i](engine::Widget*) { clickSend(i); });
        }
        setText(panel.get(), "text_name", FestivalFallRedEnvelopeModel::tierName(i));
        setText(panel.get(), "text_count", "0");
        // The config may hold fewer rows than there are panels. With two rows, i = 3 gives a null
        // tier: the recharge text is blank and no item slot is made, but the panel keeps its name
        // and send button.
        const RedEnvelopeTier* tier = i <= static_cast<int>(tiers.size()) ? &tiers[static_cast<std::size_t>(i - 1)] : nullptr;
        setText(panel.get(), "text_recharge", tier ? std::to_string(tier->needRechargeValue) : "");
        if (auto holder = childOf(panel.get(), "panel_item"); holder && tier) {
            auto slot = BagSlot::create();
            slot->setDataById(tier->itemId, 0, 0, 1);
            slot->setCountTextVisible(false);
            slot->setClickToOpenTips();
            slot->view->setAnchorPoint({0.5f, 0.5f});
            // Half the holder's size, together with the middle anchor set above, centres the icon
            // in its holder.
            slot->view->setPosition({holder->getContentSize().width / 2, holder->getContentSize().height / 2});
            holder->addChild(slot->view);
            // The holder gets just the view as its child; slots_ keeps the BagSlot object itself
            // alive for as long as the page. The move comes last because slot is empty after it.
            slots_.push_back(std::move(slot));
        }
    }
    widget<engine::ListView>("list_wall")->removeAllItems();
    // A fresh client has neither the sending state nor the wall until it asks.
    envelopes().sendRedEnvelopeState();
    envelopes().sendRedEnvelopeMarkList();
}

FestivalRedEnvelopeLayer::~FestivalRedEnvelopeLayer() = default;

void FestivalRedEnvelopeLayer::registerPage() {
    EventPageRegistry::add("FestivalRedEnvelopeLayer",
                           [](const EventPageArgs& args) { return std::make_unique<FestivalRedEnvelopeLayer>(args); });
}

void FestivalRedEnvelopeLayer::update(int curIndex) {
    // Both calls leave out their argument, so they read the model's current lists instead of a
    // list handed over by a caller.
    updateRedEnvelopeState();
    updateRedEnvelopeList();
    FestivalActivityModel::instance().showLeftTime(widget<engine::Text>("text_time"), curIndex);
}

// A null pointer means "use the model's list".
void FestivalRedEnvelopeLayer::updateRedEnvelopeState(const std::vector<RedEnvelopeState>* states) {
    const auto& list = states ? *states : envelopes().getRedEnvelopeState();
    // Stops at the shorter of the panels and the list. If two states arrive, the third panel keeps
    // the text it had, which is "0" from the constructor until a longer list comes.
    for (int i = 1; i <= kEnvelopeTiers && i <= static_cast<int>(list.size()); ++i) {
        setText(widget("panel_tier" + std::to_string(i)).get(), "text_count",
                std::to_string(list[static_cast<std::size_t>(i - 1)].count));
    }
}

void FestivalRedEnvelopeLayer::updateRedEnvelopeList(const std::vector<RedEnvelope>* list) {
    const auto& wall = list ? *list : envelopes().getRedEnvelopeMarkList();
    auto view = widget<engine::ListView>("list_wall");
    // The wall is rebuilt from nothing on each call, so old rows, with their listeners and
    // effects, are not carried over.
    view->removeAllItems();
    // Copies the first kMaxRows marks at most: 40 marks give 25 rows, 3 give 3. The copy is what
    // clickRob reads, so a row number still means the envelope drawn there even if the model's
    // list has changed since.
    shown_.assign(wall.begin(), wall.begin() + static_cast<std::ptrdiff_t>(std::min(wall.size(), kMaxRows)));
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        const auto& mark = shown_[i];
        auto row = activityview::takePanel(kRowLayout, "panel_root");
        if (auto bg = childOf(row.get(), "bg")) {
            GUIWindow::setUITextureAsync(bg, "async_ui/festivalActivity/redEnvelopeListItemBg.png");
        }
        // Names go into plain labels: they are never read as markup.
        setText(row.get(), "text_sender", mark.sendName + "撒出了");
        setText(row.get(), "text_tier", FestivalFallRedEnvelopeModel::envelopeTierName(mark));
        auto rob = childOf<engine::Button>(row.get(), "btn_rob");
        // An envelope with something left shows its count, and its button is bright unless the
        // mark is already robed. With count 5 and robed set, the row reads "5个" over a dimmed
        // button.
        if (mark.count > 0) {
            showWidget(row.get(), "empty", false);
            setText(row.get(), "text_count", fmt::format("{}个", mark.count));
            dimRobButton(rob, !mark.robed);
        } else {
            // At zero left, the count and its description are hidden and the "empty" widget is
            // left as the layout has it.
            showWidget(row.get(), "text_count", false);
            showWidget(row.get(), "desc", false);
            dimRobButton(rob, false);
        }
        // The same test as in clickRob, so the effect marks the rows whose tap leads to
        // openRobeWin.
        if (mark.robbable()) {
            EffectManage::playUIEffectForEver(row.get(), kEnvelopeRobEffect, 150, 43, std::nullopt,
                                              [](const std::shared_ptr<CsbFileEffect>& e) { e->setScale(1.5f); });
        }
        // shown_ counts from 0 and clickRob from 1, so the first row passes 1.
        if (rob) rob->addClickEventListener([this, i](engine::Widget*) { clickRob(i + 1); });
        view->pushBackCustomItem(row);
    }
    view->refreshView();
}

// A tier outside the model's list is ignored without a message, which covers a tap while that list
// is still empty. A count of zero or less gives the notice about recharging, and a request is sent
// only for a positive count.
void FestivalRedEnvelopeLayer::clickSend(int tier) {
    const auto& states = envelopes().getRedEnvelopeState();
    if (tier < 1 || tier > static_cast<int>(states.size())) return;
    if (states[static_cast<std::size_t>(tier - 1)].count <= 0) {
        CenterNotice::addItem("没有可发的红包，请先充值");
        return;
    }
    envelopes().sendRedEnvelope(tier);
}

void FestivalRedEnvelopeLayer::clickRob(std::size_t row) {
    // The lower bound matters because row is unsigned: 0 - 1 would wrap to a huge index.
    if (row < 1 || row > shown_.size()) return;
    const auto& mark = shown_[row - 1];
    if (mark.robbable()) {
        envelopes().openRobeWin(mark);
    } else {
        // The mark cannot be robbed as far as this copy knows, so the tap asks for an update of
        // that one envelope by its id.
        envelopes().sendUpdateMarkList(mark.id);
    }
}

std::size_t FestivalRedEnvelopeLayer::rows() const { return widget<engine::ListView>("list_wall")->getItems().size(); }

// Rows count from 1 here as in clickRob; 0 or a number past the end gives null.
engine::WidgetPtr FestivalRedEnvelopeLayer::row(std::size_t index) const {
    const auto& items = widget<engine::ListView>("list_wall")->getItems();
    return index >= 1 && index <= items.size() ? items[index - 1] : nullptr;
}

// ---- the rain ----

RedEnvelopeRain& RedEnvelopeRain::instance() {
    static RedEnvelopeRain rain;
    return rain;
}

// A call during a fall does nothing. Without a UI root it returns before falling_ is set, so a
// later call can still start the rain.
void RedEnvelopeRain::playRain() {
    if (falling_) return;
    auto* root = UIManager::instance().get_ui_root();
    if (!root) return;
    falling_ = true;
    landed_ = 0;
    images_.clear();
    // The generator is seeded once and kept between calls, so each rain continues the same random
    // sequence.
    static std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<int> turn(-45, 45);
    const float w = WIN_SIZE.width, h = WIN_SIZE.height;
    for (int i = 1; i <= kImages; ++i) {
        auto image = engine::Sprite::create(kFrame);
        const float iw = image->getContentSize().width, ih = image->getContentSize().height;
        // Spreads the images evenly, with image i centred near the right edge of its tenth of the
        // width if the anchor is in the middle. With w = 1000 and iw = 60, image 1 gets x = 70 and
        // image 10 gets x = 970.
        const float x = w / static_cast<float>(kImages) * static_cast<float>(i) - iw / 2;
        // The uneven lifts start the images at different heights above the window, so they do not
        // come down as one line.
        const float y = h + static_cast<float>(kLift[i - 1]);
        image->setPosition({x, y});
        image->setRotation(static_cast<float>(turn(random)));
        root->addChild(image, kEnvelopeRainZ);
        // The time grows with the start height, which keeps the speeds close to each other. For h
        // = 720, image 1 starts at 1300 and takes 3.25 s, and image 2 starts at 770 and takes
        // 1.925 s. The callback follows the move in the sequence, so it counts an image once it is
        // below the window.
        image->runAction(engine::Sequence::create({engine::MoveTo::create(y / kSpeed, {x, -ih}), engine::CallFunc::create([this] {
                                                       // The first nine landings are just counted. The
                                                       // tenth, from image 6 with the largest lift of 650,
                                                       // removes all the sprites together and allows the
                                                       // next rain.
                                                       if (++landed_ < kImages) return;
                                                       for (auto& each : images_) each->removeFromParent();
                                                       images_.clear();
                                                       falling_ = false;
                                                   })}));
        // Kept so that the last landing or reset() can take the sprites off the root. The length
        // of this list is also what images() reports.
        images_.push_back(std::move(image));
    }
}

void RedEnvelopeRain::reset() {
    for (auto& each : images_) {
        // The actions are stopped first, so a pending landing callback cannot add to landed_ after
        // it has been set to zero and end a later rain too early.
        each->stopAllActions();
        each->removeFromParent();
    }
    images_.clear();
    falling_ = false;
    landed_ = 0;
}

// ---- the rob window ----

RobeRedEnvelopeWin::RobeRedEnvelopeWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                       engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    setUITextureAsync(requiredWidget<engine::Widget>("img_gift"), "async_ui/festivalActivity/gift.png");
    requiredWidget<engine::Button>("btn_open")->addClickEventListener([this](engine::Widget*) { clickOpen(); });
    // One closure serves both panels, so a tap on either closes the window without sending a
    // request.
    const auto close = [this](engine::Widget*) { closeWindow(); };
    requiredWidget<engine::Widget>("panel_close")->addClickEventListener(close);
    requiredWidget<engine::Widget>("panel_back")->addClickEventListener(close);
}

void RobeRedEnvelopeWin::updateViewData(const RedEnvelope& mark) {
    // clickOpen sends this id, so the window must be filled before it can be opened with effect;
    // until then the id is 0.
    id_ = mark.id;
    requiredWidget<engine::Text>("text_name")->setString(mark.sendName);
    requiredWidget<engine::Text>("text_level")->setString(fmt::format("等级：{}", mark.level));
    requiredWidget<engine::Text>("text_fight")->setString(fmt::format("战力：{}", mark.fight));
    requiredWidget<engine::Text>("text_tier")->setString("发了" + FestivalFallRedEnvelopeModel::envelopeTierName(mark));
}

void RobeRedEnvelopeWin::clickOpen() {
    // Copied to a local so that nothing after closeWindow() reads a member of the window being
    // closed.
    const std::int32_t id = id_;
    envelopes().redsendGetRedEnvelope(id);
    closeWindow();
    // Comes after the request to take the envelope, so the update for this mark is asked for last.
    envelopes().sendUpdateMarkList(id);
}

void RobeRedEnvelopeWin::closeWindow() { UIManager::instance().closeWindow(kWindowName); }

// ---- the takers' window ----

SearchRedEnvelopeWin::SearchRedEnvelopeWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                           engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    setUITextureAsync(requiredWidget<engine::Widget>("img_bg"), "async_ui/festivalActivity/redBgb2.png");
    const auto close = [this](engine::Widget*) { closeWindow(); };
    requiredWidget<engine::Button>("btn_close")->addClickEventListener(close);
    requiredWidget<engine::Widget>("panel_back")->addClickEventListener(close);
    auto model = requiredWidget<engine::Widget>("listItem");
    // listItem is the pattern for the rows and is itself never shown. Clones are made from a
    // hidden widget, which is why the row maker turns each one visible.
    model->setVisible(false);
    // The list takes two callbacks: the first builds a row, the second fills it with a taker. The
    // first captures the pattern by shared pointer, so the pattern lives as long as the callback.
    list_ = std::make_unique<GUIListView<RedEnvelopeTaker>>(
        requiredWidget<engine::ListView>("list_takers"),
        [model](int) {
            auto row = model->clone();
            if (auto bg = childOf(row.get(), "bg")) setUITextureAsync(bg, "async_ui/festivalActivity/listItemBg.png");
            row->setVisible(true);
            return row;
        },
        [this](const RedEnvelopeTaker& taker, const engine::WidgetPtr& row, int index) {
            // The player's own row is found by name alone. The empty check stops a nameless taker
            // from matching when envelopeHeroName() also returns an empty string.
            const bool me = !taker.name.empty() && taker.name == envelopeHeroName();
            if (auto name = childOf<engine::Text>(row.get(), "text_taker")) {
                name->setString(taker.name);
                // The colour is set in both cases, so a row that is filled again does not keep the
                // colour of its former taker.
                name->setTextColor(me ? engine::Color4B(0x1f, 0xa2, 0x2e, 255) : engine::Color4B(0x32, 0x37, 0x3b, 255));
            }
            // The item comes from mark_, not from the taker, since all takers share one envelope.
            // If the id has no name, the text stays as it was.
            if (const auto item = ItemConfig::getItemNameByItemId(mark_.itemId)) {
                setText(row.get(), "text_item", fmt::format("{} * {}", *item, taker.count));
            }
            if (auto hand = childOf(row.get(), "img_hand")) {
                // index counts from 0 here, so the hand picture belongs to the first taker in the
                // list; other rows hide it.
                if (index == 0) setUITextureAsync(hand, "async_ui/festivalActivity/handMvp.png");
                hand->setVisible(index == 0);
            }
        });
}

// Defined here because list_ is a unique_ptr to GUIListView, which the header merely declares;
// deleting it needs the full type.
SearchRedEnvelopeWin::~SearchRedEnvelopeWin() = default;

// Null when the manager returns no window or one of another class.
std::shared_ptr<SearchRedEnvelopeWin> SearchRedEnvelopeWin::find() {
    return std::dynamic_pointer_cast<SearchRedEnvelopeWin>(UIManager::instance().find_window(kWindowName));
}

void SearchRedEnvelopeWin::updateList(const RedEnvelope& mark) {
    // Must be stored before SetDataList below, because the row filler reads the item id from
    // mark_.
    mark_ = mark;
    requiredWidget<engine::Text>("text_name")->setString("土豪：" + mark.sendName);
    requiredWidget<engine::Text>("text_level")->setString(fmt::format("等级：{}", mark.level));
    requiredWidget<engine::Text>("text_fight")->setString(fmt::format("战力：{}", mark.fight));
    requiredWidget<engine::Text>("text_tier")->setString(FestivalFallRedEnvelopeModel::envelopeTierName(mark));
    requiredWidget<engine::Text>("text_left")->setString(std::to_string(mark.count));
    list_->SetDataList(mark.list);
}

void SearchRedEnvelopeWin::closeWindow() {
    // Closing by kWindowName through the manager does not pass through this line, so callers that
    // want the search id cleared should use this method.
    envelopes().clearSearchId();
    UIManager::instance().closeWindow(kWindowName);
}

std::size_t SearchRedEnvelopeWin::rows() const { return list_->rowCount(); }

// Counts from 1, unlike the index in the row filler; out of range gives null.
engine::WidgetPtr SearchRedEnvelopeWin::row(std::size_t index) const {
    const auto& items = list_->list()->getItems();
    return index >= 1 && index <= items.size() ? items[index - 1] : nullptr;
}
