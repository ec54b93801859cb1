/*
 * Shows the worn cards of one deck around the diagram, with their fight value and set badges,
 * beside a bag list that can be filtered by position. selectDeck sets deck_, and
 * flushGossipWearWinData then copies that deck's cards into worn_ and its set tiers into reached_,
 * which the later clicks read. The bag side runs on its own: clickFilter changes filter_ and
 * updateBagInfo refills the slots. Slot views, slotCards_ and rows_ must stay in step, which
 * resizeBag takes care of.
 */
#include "gamecore/systems/gossipcard/view/GossipCardLayer.h"

#include <fmt/format.h>

#include <stdexcept>

#include "common/CommonDefines.h"
#include "common/helpers/ResourceHelper.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/gossipcard/config/GossipCardConfig.h"
#include "gamecore/systems/gossipcard/view/GossipCardDeck.h"
#include "gamecore/systems/gossipcard/view/GossipCardTips.h"
#include "gamecore/systems/tips/model/TipsModel.h"

namespace {

constexpr const char* kGlFilterNormal = "ui/common_/btn_blue_1.png";
constexpr const char* kGlFilterSelect = "ui/common_/btn_yellow_1.png";
constexpr const char* kGlEmptyBadge = "ui/gossipcard/skill_bg.png";
// Three slots of 82 with two gaps of 6 make 258, matching the step of 88 between slots in
// resizeBag.
constexpr float kGlRowWidth = 3 * 82.0f + 2 * 6.0f;
constexpr float kGlRowHeight = 88.0f;

// Throws for a missing name or another type, so the constructor can use its results unchecked.
template <typename T>
std::shared_ptr<T> glWidget(const engine::Node* root, std::string_view name) {
    auto w = engine::seekWidgetByName<T>(root, name);
    if (!w) throw std::runtime_error(fmt::format("the card page lacks {}", name));
    return w;
}

}  // namespace

GossipCardLayer::GossipCardLayer(std::string winName) : winName_(std::move(winName)) {
    view = std::dynamic_pointer_cast<engine::Widget>(resourceHelper::loadCSB(kLayout, false).getNode());
    if (!view) throw std::runtime_error(std::string("the card page layout ") + kLayout + " cannot be loaded");
    const auto* r = view.get();
    bag_ = glWidget<engine::ListView>(r, "listview_bag");
    diagram_ = glWidget<engine::Widget>(r, "image_bagua_bg");
    // Searched under the diagram because its position later serves as the centre in the diagram's
    // coordinates.
    marker_ = glWidget<engine::Widget>(diagram_.get(), "image_select");
    fight_ = glWidget<engine::Text>(r, "text_fight_value");
    fightbg_ = glWidget<engine::Widget>(r, "fightbg");
    getTip_ = glWidget<engine::Widget>(r, "text_get_tip");
    mainBtn_ = glWidget<engine::Button>(r, "btn_main_gua");
    viceBtn_ = glWidget<engine::Button>(r, "btn_assistant_gua");

    // The marker: hidden, above the positions.
    marker_->setVisible(false);
    marker_->setLocalZOrder(99);
    // The decks: the main one first (which tells the model).
    mainBtn_->addClickEventListener([this](engine::Widget*) { selectDeck(GossipCardModel::kMainDeck); });
    viceBtn_->addClickEventListener([this](engine::Widget*) { selectDeck(GossipCardModel::kViceDeck); });
    // This already runs flushGossipWearWinData, so the texts and deck buttons must be bound above.
    // Positions and badges do not exist yet; the null checks there skip their pictures, and the
    // flush at the end of the constructor draws them.
    selectDeck(GossipCardModel::kMainDeck);
    // The filter buttons.
    for (int p = 1; p <= kPositions; ++p) {
        auto btn = glWidget<engine::Button>(r, fmt::format("btn_bagua_{}", p));
        btn->loadTextureNormal(kGlFilterNormal);
        btn->addClickEventListener([this, p](engine::Widget*) { clickFilter(p); });
        filters_[static_cast<std::size_t>(p - 1)] = btn;
    }
    // Five empty rows.
    resizeBag(kMinRows);
    // The positions, blank; a click anywhere on them is offered to each.
    const auto centre = marker_->getPosition();
    for (int p = 1; p <= kPositions; ++p) {
        auto image = gossipdeck::addPosition(*diagram_, centre, p, gossipdeck::kBlank);
        image->setTouchEnabled(true);
        image->addTouchEventListener([this, p](engine::Widget* sender, engine::Widget::TouchEventType type) {
            if (type == engine::Widget::TouchEventType::Ended && gossipdeck::hits(*sender, sender->getTouchBeganPosition())) {
                clickPosition(p);
            }
        });
        positions_[static_cast<std::size_t>(p - 1)] = image;
        // Overwrites the path the early flush may have noted before the image existed. Otherwise
        // the next flush would find the path unchanged and leave the image blank.
        positionPaths_[static_cast<std::size_t>(p - 1)] = gossipdeck::kBlank;
    }
    // The badges and the attribute links.
    for (int b = 1; b <= 3; ++b) {
        auto badge = glWidget<engine::ImageView>(r, fmt::format("skill_Icon_{}", b));
        badge->setTouchEnabled(true);
        badge->addClickEventListener([this, b](engine::Widget*) { clickBadge(b); });
        badges_[static_cast<std::size_t>(b - 1)] = badge;
        // Set back for the same reason as the position paths. No picture is loaded here, so the
        // layout's own badge is taken to be the empty one.
        badgePaths_[static_cast<std::size_t>(b - 1)] = kGlEmptyBadge;
    }
    for (const char* name : {"text_see_attr", "fightbg"}) {
        auto w = glWidget<engine::Widget>(r, name);
        w->setTouchEnabled(true);
        w->addClickEventListener([this](engine::Widget*) { clickAttr(); });
    }
    flushGossipWearWinData();
    updateBagInfo();
    GossipCardModel::instance().requestGossipCardBagData();
}

GossipCardLayer::~GossipCardLayer() = default;

void GossipCardLayer::update() {
    GossipCardModel::instance().requestWearGossipCardData();
    updateBagInfo();
}

// Stores the deck before the flush, which reads deck_, and tells the model which deck is current.
void GossipCardLayer::selectDeck(int deck) {
    if (!gossipdeck::switchDeck(deck, deck_, mainBtn_, viceBtn_)) return;
    deck_ = deck;
    GossipCardModel::instance().setGossipCardIndex(deck);
    flushGossipWearWinData();
}

void GossipCardLayer::flushGossipWearWinData() {
    // 0 means that no deck has been chosen, so there are no cards to ask for.
    if (deck_ == 0) return;
    worn_ = GossipCardModel::instance().getCardData(deck_);
    for (int p = 1; p <= kPositions; ++p) {
        const auto it = worn_.find(p);
        const auto path = it != worn_.end() ? GossipCardConfig::getIconById(it->second.id) : std::string(gossipdeck::kBlank);
        const auto i = static_cast<std::size_t>(p - 1);
        // Loads a picture when its path has changed; the null check covers the flush made during
        // construction.
        if (positions_[i] && positionPaths_[i] != path) positions_[i]->loadTexture(path);
        positionPaths_[i] = path;
    }
    fightbg_->setVisible(!worn_.empty());
    getTip_->setVisible(worn_.empty());
    // The sums include the attributes of the reached set tiers, so the fight value counts set
    // bonuses too.
    const auto sums = gossipdeck::sumDeck(worn_);
    reached_ = sums.tiers;
    fight_->setString(std::to_string(ItemModel::countFightValue(sums.attrs)));
    // Badges follow the order of reached_, not fixed tier sizes. Three badges suffice for eight
    // cards: one set of eight reaches 3, 5 and 8, and a split of five and three also gives three
    // tiers.
    for (std::size_t b = 0; b < badges_.size(); ++b) {
        std::string path = kGlEmptyBadge;
        if (b < reached_.size()) {
            path = fmt::format("{}{}.png", GossipCardConfig::ICON_PATH,
                               GossipCardConfig::getGossipCardSetIcon(reached_[b].setId, reached_[b].count));
        }
        if (badges_[b] && badgePaths_[b] != path) badges_[b]->loadTexture(path);
        badgePaths_[b] = path;
    }
}

// Rows are added and removed at the end, so the index captured by a slot's listener stays right
// for as long as the slot exists. Afterwards both slot vectors hold rows times kSlotsPerRow
// entries.
void GossipCardLayer::resizeBag(std::size_t rows) {
    while (rows_ < rows) {
        auto row = engine::Layout::create();
        row->setContentSize({kGlRowWidth, kGlRowHeight});
        row->setTouchEnabled(false);
        for (int c = 0; c < kSlotsPerRow; ++c) {
            auto slot = BagSlot::create();
            slot->view->setPosition({static_cast<float>(c) * (82.0f + 6.0f), 3.0f});
            // Taken before the push, so it is the index this slot is about to get.
            const std::size_t index = slots_.size();
            slot->view->setTouchEnabled(true);
            slot->view->addClickEventListener([this, index](engine::Widget*) { clickSlot(index); });
            row->addChild(slot->view);
            slots_.push_back(slot);
            slotCards_.emplace_back();
        }
        bag_->pushBackCustomItem(row);
        ++rows_;
    }
    while (rows_ > rows) {
        bag_->removeLastItem();
        slots_.resize(slots_.size() - kSlotsPerRow);
        slotCards_.resize(slotCards_.size() - kSlotsPerRow);
        --rows_;
    }
}

// Clears the old slots first, since a filter may fill fewer of them than before.
void GossipCardLayer::updateBagInfo() {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        slots_[i]->setEmpty();
        slotCards_[i].reset();
    }
    const auto& bag = GossipCardModel::instance().getGossipCardBagList();
    const std::size_t n = bag.size();
    // Sized by the whole bag, not by the filtered part, so the list keeps its length when the
    // filter changes. The division rounds up: with three slots to a row, 16 cards need (16 + 2) /
    // 3 = 6 rows.
    resizeBag(n <= kMinRows * kSlotsPerRow ? kMinRows : (n + kSlotsPerRow - 1) / kSlotsPerRow);
    bag_->jumpToTop();
    std::size_t next = 0;
    for (const auto& [series, card] : bag) {
        const auto* row = GossipCardConfig::getGossipCardById(card.id);
        // A card without a table row gets position 0, so it appears while no filter is set and
        // drops out under a filter.
        const int pos = row ? row->pos : 0;
        if (filter_ != 0 && pos != filter_) continue;
        if (next >= slots_.size()) break;
        slots_[next]->setIconByItemId(row ? row->itemIcon : 0);
        // Works on a copy: the position from the table replaces the card's own before it is kept
        // for the tip.
        auto shownCard = card;
        shownCard.pos = pos;
        slotCards_[next] = shownCard;
        ++next;
    }
}

// Expects a position from 1 to kPositions and works as a toggle. With filter 3 on, clicking 5
// restores button 3, marks button 5 and turns the marker to 225 degrees; clicking 5 again sets the
// filter to 0 and hides the marker.
void GossipCardLayer::clickFilter(int pos) {
    if (filter_ != 0) filters_[static_cast<std::size_t>(filter_ - 1)]->loadTextureNormal(kGlFilterNormal);
    if (pos != filter_) {
        filters_[static_cast<std::size_t>(pos - 1)]->loadTextureNormal(kGlFilterSelect);
        filter_ = pos;
        marker_->setRotation(gossipdeck::rotationOf(pos));
        marker_->setVisible(true);
    } else {
        filter_ = 0;
        marker_->setVisible(false);
    }
    updateBagInfo();
}

void GossipCardLayer::touchPositions(engine::Vec2 worldPoint) {
    for (int p = 1; p <= kPositions; ++p) {
        const auto& image = positions_[static_cast<std::size_t>(p - 1)];
        if (image && image->hitTest(worldPoint) && gossipdeck::hits(*image, worldPoint)) clickPosition(p);
    }
}

// A filled position opens its tip, and a click normally toggles the filter as well.
void GossipCardLayer::clickPosition(int pos) {
    const auto it = worn_.find(pos);
    const bool filled = it != worn_.end();
    if (filled) {
        TipsModel::instance().openGossipCardItemTips(it->second, TipsStatus::EquipWin, GossipCardModel::wearList(worn_));
    }
    // Keeps the filter when the same filled position is clicked again, so its tip can be reopened
    // without switching the filter off. An empty position has no tip and goes on to the toggle.
    if (pos == lastTouched_ && filter_ != 0 && filled) return;
    lastTouched_ = pos;
    clickFilter(pos);
}

// Empty slots ignore the click. The worn cards go along with the clicked one to the tip.
void GossipCardLayer::clickSlot(std::size_t index) {
    if (index >= slotCards_.size() || !slotCards_[index]) return;
    TipsModel::instance().openGossipCardItemTips(*slotCards_[index], TipsStatus::BagWin, GossipCardModel::wearList(worn_));
}

void GossipCardLayer::clickBadge(int badge) {
    const auto i = static_cast<std::size_t>(badge - 1);
    // The badge number picks an entry of reached_; with two tiers reached, badge 3 has none and
    // shows the note instead of a window.
    if (i >= reached_.size()) {
        ChatModel::instance().showText(fmt::format("尚未激活{}件套效果", kTierWords[i]));
        return;
    }
    if (auto tip = UIManager::instance().showWindowAs<GossipCardShowTip>(GossipCardShowTip::kWindowName)) {
        tip->setData(reached_[i], worn_);
    }
}

void GossipCardLayer::clickAttr() {
    if (auto tip = UIManager::instance().showWindowAs<GossipCardAttrTip>(GossipCardAttrTip::kWindowName)) {
        tip->setData(worn_);
    }
}

// Follows slot order and skips empty slots, so it gives the bag as filtered.
std::vector<std::int64_t> GossipCardLayer::shownSeries() const {
    std::vector<std::int64_t> out;
    for (const auto& card : slotCards_) {
        if (card) out.push_back(card->series);
    }
    return out;
}

std::string GossipCardLayer::fightText() const { return fight_->getString(); }
// Answers from the noted path instead of asking the image; badges count from 1.
std::string GossipCardLayer::badgeImage(int badge) const { return badgePaths_[static_cast<std::size_t>(badge - 1)]; }
std::string GossipCardLayer::positionImage(int pos) const { return positionPaths_[static_cast<std::size_t>(pos - 1)]; }
