/*
 * Builds and fills the widgets that the flower ranking pages have in common. The constructor loads
 * the layout, looks up the shared widgets and routes three button clicks to virtual steps that the
 * derived page supplies. Derived pages then push their data in through the update and show
 * methods, and rebuild the reward list with clearRewards() followed by addRewardRow() for each
 * row.
 */
#include "gamecore/systems/flowerActivity/view/FlowerRankPage.h"

#include <utility>

#include "common/ui/GUIWindow.h"
#include "common/ui/UIManager.h"
#include "engine/render/SpriteFrame.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/openserver/model/RankDisplay.h"

FlowerRankPage::FlowerRankPage(std::string windowName, std::string_view layout, std::string_view ownRankBg)
    : windowName_(std::move(windowName)) {
    loadMedalSheet();
    loadView(layout);
    GUIWindow::setUITextureAsync(widget("Image_myRankBg"), std::string(ownRankBg));
    GUIWindow::setUITextureAsync(widget("Image_playerBg"), "async_ui/flowerActivity/playerBg2.png");
    GUIWindow::setUITextureAsync(widget("Image_bg"), "async_ui/wonderfulActivity/bg_4.png");
    remainTime_ = widget<engine::Text>("Text_leftTime");
    like_ = widget<engine::Button>("Button_good");
    rewards_ = widget<engine::ListView>("ListView_award");
    // The listeners capture this and call pure virtual steps, so they must not fire before the
    // derived page is constructed or after it is gone.
    widget("Button_rank")->addClickEventListener([this](engine::Widget*) { onRankList(); });
    like_->addClickEventListener([this](engine::Widget*) { onLike(); });
    widget("Button_action")->addClickEventListener([this](engine::Widget*) { onAction(); });
    // Hidden until updateMyRank() knows whether the player is ranked.
    widget("Text_noRank")->setVisible(false);
}

std::shared_ptr<engine::Text> FlowerRankPage::text(std::string_view name) const { return widget<engine::Text>(name); }
engine::WidgetPtr FlowerRankPage::part(std::string_view name) const { return widget(name); }

void FlowerRankPage::loadMedalSheet() {
    auto& frames = engine::SpriteFrameCache::getInstance();
    if (!frames.isSpriteFramesWithFileLoaded(kMedalSheet)) frames.addSpriteFramesWithFile(kMedalSheet, kMedalSheetTexture);
}

void FlowerRankPage::updateMyRank(std::optional<int> rank, std::int32_t amount) {
    auto myRank = widget<engine::Text>("Text_myRank");
    // A missing rank and rank 0 count alike as not ranked. The number label then keeps its old
    // text but is hidden, so the two labels are never shown together.
    const bool ranked = rank && *rank != 0;
    if (ranked) myRank->setString(std::to_string(*rank));
    myRank->setVisible(ranked);
    widget("Text_noRank")->setVisible(!ranked);
    widget<engine::Text>("Text_myAmount")->setString(std::to_string(amount));
}

void FlowerRankPage::updateChenghaoPanel(std::int32_t chenghaoId) {
    auto area = widget("Panel_chenghao");
    // Removes the previous effect first, otherwise repeated updates would stack title effects in
    // the area. An area of 200 by 60 puts the new one at (100, 30).
    area->removeAllChildren();
    const auto size = area->getContentSize();
    titleEffect_ = EffectManage::playChenghaoEffectForEver(area.get(), chenghaoId, size.width / 2.0f, size.height / 2.0f);
    // The effect can be null, and titleEffect_ is then empty as well.
    if (titleEffect_) titleEffect_->setScale(kShowScale);
}

void FlowerRankPage::like(std::optional<int> firstModelId, const std::function<void()>& send) {
    // Only a known id of 0 means that nobody is ranked. With no id at all the request is still
    // sent.
    if (firstModelId && *firstModelId == 0) {
        ChatModel::instance().showText(kNobodyRanked);
        return;
    }
    send();
}

void FlowerRankPage::showFirstNameAndGuild(const std::string& name, const std::string& guildName) {
    // Player and sect names go into plain labels: no markup is read from them.
    widget<engine::Text>("Text_firstName")->setString(name);
    widget<engine::Text>("Text_firstGuild")->setString(guildName.empty() ? std::string(kNoGuild) : guildName);
}

void FlowerRankPage::showFirstModel(std::int32_t modelId, std::int32_t shenBingId, std::int32_t wingId) {
    DisplayEntry look;
    look.moduleId = modelId;
    look.shenBingId = shenBingId;
    look.wingId = wingId;
    rankdisplay::showModel(*widget("Panel_model"), look, rankdisplay::WeaponRule::asItComes, kShowScale);
}

void FlowerRankPage::clearRewards() {
    rewards_->removeAllItems();
    // The slots belong to the rows just removed, so both are dropped together.
    slots_.clear();
}

// Slots of all rows share one flat list that keeps them alive while the rows are shown; a single
// row can therefore not be dropped together with its slots, only the whole list.
void FlowerRankPage::addRewardRow(const engine::WidgetPtr& row, std::vector<std::shared_ptr<BagSlot>> slots) {
    rewards_->pushBackCustomItem(row);
    for (auto& slot : slots) slots_.push_back(std::move(slot));
}

void FlowerRankPage::closeHost() const { UIManager::instance().hide_window(windowName_); }
