/*
 * Draws the hero's level and the one after it from HeadTitleConfig, and keeps the outcome of the
 * next level's conditions in fightMet_ and itemMet_, which upgrade() reads instead of testing them
 * anew. The constructor and updateHeadTitle() run the same three steps, updateCurPanel(),
 * updateNextPanel() and placeSides(); their order matters, since each may set the visibility of
 * "arrowPanel" and the last one to do so wins. updateFightValue() and updateNumberChange() can
 * also run alone later, measuring against the fightCond_ and neededItem_ that updateNextPanel()
 * left. upgrade() only sends the request and draws nothing new itself.
 */
#include "gamecore/systems/headtitle/view/HeadTitleWin.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "common/CommonDefines.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "common/utils/StringEx.h"
#include "config/AttributeType.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/headtitle/model/HeadTitleModel.h"
#include "gamecore/systems/mall/model/MallModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/rule/model/rulemodel.h"
#include "outside/wybqmodel.h"

namespace {

constexpr const char* kFont = "font0.ttf";
constexpr const char* kArrow = "ui/common_/guild_arrow.png";
constexpr const char* kHintText = "点击晋升";
constexpr float kHintWidth = 190.0f;
constexpr float kHintHeight = 46.0f;

// Icon 12 gives "ui/common_/12.png". The callers pass 0 for a level whose icon the configuration
// does not give.
std::string iconFrame(int icon) {
    return fmt::format("ui/common_/{}.png", icon);
}

// A missing hero and a hero whose level is not known both count as level 0, so the window then
// draws its no-level form.
int heroLevel() {
    auto hero = EntityManager::instance().get_player_avatar();
    return hero ? hero->getHeadTitle().value_or(0) : 0;
}

}  // namespace

HeadTitleWin::HeadTitleWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                           std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    auto close = requiredWidget<engine::Button>("closeBtn");
    const auto hide = [](engine::Widget*) { UIManager::instance().hide_window(kWindowName, true); };
    close->addClickEventListenerEx(hide);
    // The extra area gets the same handler as the button, so a click on either closes the window.
    engineUIHelper::addAreaToWidget(view.get(), close.get(), hide, 1);
    requiredWidget<engine::Button>("linkBtn")->addClickEventListenerEx(
        [](engine::Widget*) { wybqmodel::instance().requestFightData(); });
    requiredWidget<engine::Button>("upgradeBtn")->addClickEventListenerEx([this](engine::Widget*) { upgrade(); });
    // The places are recorded before the first placeSides(), while the widgets still stand where
    // the layout put them. "Text_next" has to stay first: placeSides() measures its shift from
    // front().
    for (const char* name : {"Text_next", "titleNextImage", "textTitleNext", "nextPropPanel"}) {
        auto widget = requiredWidget<engine::Widget>(name);
        nextSide_.emplace_back(widget, widget->getPositionX());
    }
    const int level = heroLevel();
    updateCurPanel(level);
    updateNextPanel(level + 1);
    placeSides(level);
    requiredWidget<engine::Button>("questionBtn")->addClickEventListenerEx(
        [](engine::Widget*) { rulemodel::instance().showRuleWin(SystemIDS::siXiuwei); });
}

HeadTitleWin::~HeadTitleWin() = default;

// Without a hero or a known value the result is 0, which meets only a condition of 0 or less.
std::int64_t HeadTitleWin::heroFightValue() {
    auto hero = EntityManager::instance().get_player_avatar();
    return hero ? hero->getFightValue().value_or(0) : 0;
}

std::shared_ptr<engine::Node> HeadTitleWin::hint() const {
    return hint_;
}

void HeadTitleWin::upgrade() {
    // Tested in order; the first failure stops.
    if (heroLevel() + 1 > HeadTitleConfig::getTotalLevel()) {
        CenterNotice::addNotice("已达到最高级");
        return;
    }
    // itemMet_ is the result of the last updateNumberChange(), not a fresh count of the bag. It is
    // false only while neededItem_ is set, because a level that needs no item sets it to true.
    if (!itemMet_) {
        CenterNotice::addNotice("道具不足");
        if (neededItem_) MallModel::instance().openWin(kMallTab, neededItem_->itemId);
        return;
    }
    if (!fightMet_) {
        CenterNotice::addNotice("战力未达到要求");
        return;
    }
    HeadTitleModel::instance().requestUpgradeTitle();
}

// Shows the hint at level 0 and removes it at any other level. Repeated calls are harmless: hint_
// remembers the node, so level 0 twice in a row adds it once, and the reset lets a later level 0
// build it again.
void HeadTitleWin::checkAndShowGuildArrow(int level) {
    if (level != 0) {
        if (hint_) hint_->removeFromParent();
        hint_.reset();
        return;
    }
    if (hint_) return;
    auto node = engine::Layout::create();
    node->setName(kHintName);
    node->setContentSize({kHintWidth, kHintHeight});
    auto arrow = engine::ImageView::create(kArrow);
    arrow->setRotation(180.0f);
    arrow->setAnchorPoint({0.5f, 0.5f});
    arrow->setPosition(24.0f, kHintHeight / 2.0f);
    node->addChild(arrow);
    auto label = engine::Text::create(kHintText, kFont, 20.0f);
    label->setName("label");
    // White outlined in dark brown: the hint floats over the cream body and
    // over the dark panels beside it alike.
    label->enableOutline({58, 42, 20, 255}, 1);
    label->setAnchorPoint({0.0f, 0.5f});
    label->setPosition(52.0f, kHintHeight / 2.0f);
    node->addChild(label);
    // Beside the upgrade button, pointing at it.
    if (auto button = seekWidgetByName<engine::Widget>("upgradeBtn")) {
        const engine::Vec2 at = button->getPosition();
        node->setPosition(at.x + button->getContentSize().width / 2.0f + 10.0f, at.y - kHintHeight / 2.0f);
    }
    // The two moves cancel out, 20 to the right and 20 back within two seconds, so the hint never
    // drifts from its place beside the button.
    node->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::MoveBy::create(1.0f, {20.0f, 0.0f}),
        engine::MoveBy::create(1.0f, {-20.0f, 0.0f}),
    })));
    view->addChild(node, 5);
    hint_ = node;
}

// Row n is the pair of widgets named prefix plus n, for n from 1 to kRows, and shows attrs[n - 1].
// With three bonuses, "cur_txt_1" to "cur_txt_3" are filled and rows 4 and 5 are blanked. A row
// that the layout lacks is skipped, and bonuses beyond kRows are not shown.
void HeadTitleWin::fillAttributes(const char* prefixName, const char* prefixValue, const AttributeList& attrs) {
    for (int n = 1; n <= kRows; ++n) {
        auto name = seekWidgetByName<engine::Text>(fmt::format("{}{}", prefixName, n));
        auto value = seekWidgetByName<engine::Text>(fmt::format("{}{}", prefixValue, n));
        if (!name || !value) continue;
        const auto at = static_cast<std::size_t>(n - 1);
        if (at < attrs.size()) {
            name->setString(std::string(getAttributeTypeText(attrs[at].type).value_or("")));
            value->setString("+  " + stringEX::numberText(attrs[at].value));
        } else {
            // A level with fewer bonuses leaves no row of the level shown before.
            name->setString("");
            value->setString("");
        }
    }
}

// Level 0 has no current side, so its widgets are hidden and the configuration is not asked. For
// other levels the widgets are made visible again, since an earlier call with level 0 may have
// hidden them.
void HeadTitleWin::updateCurPanel(int level) {
    checkAndShowGuildArrow(level);
    if (level == 0) {
        for (const char* name : {"propSubPanel", "Text_1_0_0", "titleCurImage", "textTitleCur", "arrowPanel"}) {
            requiredWidget<engine::Widget>(name)->setVisible(false);
        }
        return;
    }
    auto name = requiredWidget<engine::Text>("textTitleCur");
    name->setString(HeadTitleConfig::shortName(HeadTitleConfig::getTitleName(level).value_or("")));
    auto image = requiredWidget<engine::ImageView>("titleCurImage");
    image->loadTexture(iconFrame(HeadTitleConfig::getTitleIcon(level).value_or(0)), engine::TextureResType::Frame);
    for (const char* shown : {"textTitleCur", "titleCurImage", "propSubPanel", "arrowPanel"}) {
        requiredWidget<engine::Widget>(shown)->setVisible(true);
    }
    fillAttributes("cur_txt_", "cur_value_", HeadTitleConfig::getPropById(level));
    if (auto hero = EntityManager::instance().get_player_avatar()) hero->updateHeadTitle(shownLevel_);
}

// Takes the level after the hero's, so at the top level it gets the total plus one and hides the
// side. The conditions then keep their old values, which does no harm to upgrade(): it tests for
// the top level before it looks at them.
void HeadTitleWin::updateNextPanel(int level) {
    if (level > HeadTitleConfig::getTotalLevel()) {
        for (const char* name : {"nextPropPanel", "condPanel", "textTitleNext", "titleNextImage", "arrowPanel"}) {
            requiredWidget<engine::Widget>(name)->setVisible(false);
        }
        return;
    }
    requiredWidget<engine::Text>("textTitleNext")
        ->setString(HeadTitleConfig::shortName(HeadTitleConfig::getTitleName(level).value_or("")));
    auto image = requiredWidget<engine::ImageView>("titleNextImage");
    image->loadTexture(iconFrame(HeadTitleConfig::getTitleIcon(level).value_or(0)), engine::TextureResType::Frame);
    image->setVisible(true);
    requiredWidget<engine::Widget>("arrowPanel")->setVisible(true);
    fillAttributes("next_txt_", "next_value_", HeadTitleConfig::getPropById(level));

    const std::int64_t need = HeadTitleConfig::getFightValueCondById(level);
    requiredWidget<engine::Text>("fightValue")->setString(std::to_string(heroFightValue()));
    requiredWidget<engine::Text>("totalValue")->setString("/" + std::to_string(need));

    auto count = requiredWidget<engine::Text>("zhululingValue");
    auto total = requiredWidget<engine::Text>("zhululingTotalValue");
    auto itemName = requiredWidget<engine::Text>("itemName");
    auto contain = requiredWidget<engine::Widget>("itemContain");
    count->setString("0/0");
    // The old slot goes first, both its view in the container and the object held in slot_;
    // otherwise the slot of the level shown before would remain beside the new one or stay when no
    // item is needed.
    contain->removeAllChildren();
    slot_.reset();
    neededItem_ = HeadTitleConfig::neededItem(level);
    if (neededItem_) {
        const int id = neededItem_->itemId;
        count->setString(std::to_string(ItemModel::instance().getItemCountById(id)));
        total->setString("/" + std::to_string(neededItem_->count));
        itemName->setString("集齐" + ItemConfig::getItemNameByItemId(id).value_or("") + ":");
        for (const auto& w : {count, total, itemName}) w->setVisible(true);
        slot_ = BagSlot::create();
        slot_->setDataById(id);
        slot_->setClickToOpenTips();
        contain->addChild(slot_->view);
    } else {
        for (const auto& w : {count, total, itemName}) w->setVisible(false);
    }
    // Both updates below compare with fightCond_ and neededItem_, so these must already be those
    // of the new level. The updates also set the colours and the two flags for upgrade().
    fightCond_ = need;
    updateFightValue();
    updateNumberChange();
}

// Reaching the condition exactly is enough: with a condition of 5000, a hero at 5000 passes and
// one at 4999 is refused. It relies on the fightCond_ of the last updateNextPanel().
void HeadTitleWin::updateFightValue() {
    auto fight = requiredWidget<engine::Text>("fightValue");
    const std::int64_t value = heroFightValue();
    fight->setString(std::to_string(value));
    fightMet_ = value >= fightCond_;
    // Lighter than the common blue and red: the row lies on the dark body.
    fight->setTextColor(fightMet_ ? engine::Color4B(0x6f, 0xb4, 0xff, 255) : engine::Color4B(0xff, 0x6b, 0x5e, 255));
    // Runs after setString(), so that the pair of texts is adjusted with the new number in place.
    engineUIHelper::adjustText(fight.get(), requiredWidget<engine::Text>("totalValue").get(), 0);
}

// A level without a needed item counts as met, so upgrade() goes straight on to the fight value.
// Otherwise the bag is counted afresh, and having exactly the needed number passes.
void HeadTitleWin::updateNumberChange() {
    if (!neededItem_) {
        itemMet_ = true;
        return;
    }
    auto count = requiredWidget<engine::Text>("zhululingValue");
    const int have = ItemModel::instance().getItemCountById(neededItem_->itemId);
    count->setString(std::to_string(have));
    itemMet_ = have >= neededItem_->count;
    count->setTextColor(itemMet_ ? engine::Color4B(0x6f, 0xb4, 0xff, 255) : engine::Color4B(0xff, 0x6b, 0x5e, 255));
    engineUIHelper::adjustText(count.get(), requiredWidget<engine::Text>("zhululingTotalValue").get(), 0);
}

// The new place is always the recorded x plus the shift, never the present x, so repeated calls do
// not add up. If "Panel_bg" were 800 wide and the heading stood at 560, level 0 would shift the
// side by 400 - 560 = -160, and a widget at 600 would move to 440. Any other level has shift 0 and
// puts them back.
void HeadTitleWin::placeSides(int level) {
    float shift = 0.0f;
    if (level == 0 && !nextSide_.empty()) {
        // From the layout's place of the side's heading to the window's middle.
        shift = requiredWidget<engine::Widget>("Panel_bg")->getContentSize().width / 2.0f - nextSide_.front().second;
        // updateNextPanel() has just shown the arrow for the next side, so it can be hidden for
        // level 0 only here, after that call.
        requiredWidget<engine::Widget>("arrowPanel")->setVisible(false);
    }
    for (const auto& [widget, x] : nextSide_) widget->setPositionX(x + shift);
}

void HeadTitleWin::updateHeadTitle(int level, bool isUpdate) {
    // Set before updateCurPanel(), which hands shownLevel_ on to the hero's own updateHeadTitle().
    shownLevel_ = level;
    updateCurPanel(level);
    updateNextPanel(level + 1);
    placeSides(level);
    if (isUpdate) {
        const engine::Size screen = engine::Director::instance().getWinSize();
        EffectManage::playUIEffect(windowView.get(), kUpgradeEffect, screen.width / 2.0f, screen.height * 0.7f, 2);
    }
}
