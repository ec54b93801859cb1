/*
 * Fills three tip windows from a card record, a reached tier or a worn deck. The free functions at
 * the top build the tier text and draw a deck's cards of one set. The item tip and the set tip
 * both use them, and the item tip also takes the number of cards drawn as the count that decides
 * its tier colours. The constructors look up widgets and prepare the fixed parts, then setData
 * empties the lists and fills them again. Buttons added to the item tip act on the card that
 * setData stored last.
 */
#include "gamecore/systems/gossipcard/view/GossipCardTips.h"

#include <fmt/format.h>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/gossipcard/config/GossipCardConfig.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "gamecore/systems/tips/view/TipsButton.h"
#include "gamecore/systems/tips/view/TipsText.h"
#include "outside/GUIRichText.h"

namespace gossiptips {

// With colour "{c=85f48a}", minCount 3, lines "a" and "b" and a gap of two spaces, the result is
// "{c=85f48a}{fs=18}3件套:  a", then "{c=85f48a}", a line break, twelve spaces and "b". An empty
// list still gives the heading with nothing after the gap.
std::string tierMarkup(const std::string& colour, int minCount, const std::vector<std::string>& lines,
                       const char* firstGap) {
    // The doubled braces are fmt escapes: they come out as the literal size mark {fs=18}.
    std::string out = fmt::format("{}{{fs=18}}{}件套:{}{}", colour, minCount, firstGap, lines.empty() ? "" : lines[0]);
    // Further lines repeat the colour mark and are indented with spaces, so they stand under the
    // first line's text and not under the heading.
    for (std::size_t i = 1; i < lines.size(); ++i) out += fmt::format("{}\n            {}", colour, lines[i]);
    return out;
}

// The line count is not used; the height comes from the block itself. The font size 18 passed here
// matches the {fs=18} mark in the markup.
void addTierText(engine::ListView& list, const std::string& markup, std::size_t /*lines*/) {
    // The block lays its lines out itself (25 px a line at this size).
    auto rich = GUIRichText::create(markup, list.getContentSize().width * 2, 18, engine::Color3B::WHITE);
    // The block is wider than the list: it starts at the list's left edge.
    list.setGravity(engine::ListView::Gravity::Left);
    // A block that could not be created is skipped, so the list may end up with fewer items than
    // there are tiers.
    if (rich && rich->view()) list.pushBackCustomItem(rich->view());
}

// The result holds one card per position. If two records name the same position, emplace keeps the
// first and ignores the later one.
GossipCardModel::CardMap byPosition(const std::vector<GossipCardRecord>& wear) {
    GossipCardModel::CardMap out;
    for (const auto& card : wear) out.emplace(card.pos, card);
    return out;
}

// Cards of other sets and cards without a config row are neither drawn nor counted. The images are
// added as children of the diagram and nothing drawn earlier is removed here, so a caller that
// draws repeatedly on one diagram must take the old images off first.
int drawSetCards(engine::Widget& diagram, const GossipCardModel::CardMap& worn, int setId, float scale) {
    auto marker = engine::seekWidgetByName<engine::Widget>(&diagram, "image_select");
    // The pieces are laid out around the marker's position, even when the marker is hidden. A
    // diagram without a marker falls back to its own middle, for example (100, 80) for a size of
    // 200 by 160.
    const engine::Vec2 centre = marker ? marker->getPosition()
                                       : engine::Vec2{diagram.getContentSize().width / 2, diagram.getContentSize().height / 2};
    int n = 0;
    for (const auto& [pos, card] : worn) {
        const auto* row = GossipCardConfig::getGossipCardById(card.id);
        if (!row || row->gossipcardSetId != setId) continue;
        auto image = gossipdeck::addPosition(diagram, centre, pos, GossipCardConfig::getIconById(card.id), scale);
        // GossipCardItemTip::setData finds the images again by this name, so the two strings must
        // stay the same.
        image->setName("worn_card");
        ++n;
    }
    return n;
}

}  // namespace gossiptips

// ---- the card tip ----

GossipCardItemTip::GossipCardItemTip(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                     engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    for (const char* name : {"topPanel", "text_name", "text_main_attr", "text_assistant_attr", "expValue_0",
                             "image_bagua_bg", "image_select", "listview_group_attr", "text_group_name",
                             "text_need_level", "text_fight_value", "btns_panel"}) {
        requiredWidget<engine::Widget>(name);
    }
    auto top = requiredWidget<engine::Widget>("topPanel");
    ribbon_ = engine::ImageView::create("ui/common_/tap_green.png", engine::TextureResType::Frame);
    ribbon_->setAnchorPoint({0.5f, 0.5f});
    // The ribbon is placed from the panel's far corner: on a panel of 400 by 200 its centre is at
    // (370, 178).
    ribbon_->setPosition({top->getContentSize().width - 30, top->getContentSize().height - 22});
    auto text = engine::Text::create("已装备", "", 15);
    text->setTextColor({0xFF, 0xF1, 0xC4, 255});
    text->setAnchorPoint({0.5f, 0.5f});
    text->setPosition({33, 36});
    text->setRotation(45.66f);
    ribbon_->addChild(text);
    // Hidden until setData runs with the EquipWin status or setIsWear turns it on.
    ribbon_->setVisible(false);
    top->addChild(ribbon_, 5);
    auto marker = requiredWidget<engine::Widget>("image_select");
    // The high z-order keeps the marker in front of siblings added with a lower one.
    marker->setLocalZOrder(99);
}

// The ribbon's visibility is itself the worn state; no separate flag has to be kept in step with
// it.
bool GossipCardItemTip::worn() const { return ribbon_ && ribbon_->isVisible(); }

void GossipCardItemTip::setIsWear(bool visible) {
    if (ribbon_) ribbon_->setVisible(visible);
}

void GossipCardItemTip::setData(const GossipCardRecord& card, TipsStatus status,
                                const std::vector<GossipCardRecord>& wear) {
    card_ = card;
    // This only ever switches the ribbon on. With another status the ribbon keeps its state, so an
    // earlier setIsWear(true) survives the fill.
    if (status == TipsStatus::EquipWin) setIsWear(true);
    auto list = requiredWidget<engine::ListView>("listview_group_attr");
    list->removeAllItems();
    tiers_.clear();
    const auto* row = GossipCardConfig::getGossipCardById(card.id);
    const auto& set = GossipCardConfig::getGossipCardSetConfByCardId(card.id);
    // A card without a config row still fills the tip: icon 0, an empty name, a default main
    // attribute, a ceiling of 0 and a needed level of 0.
    const int itemIcon = row ? row->itemIcon : 0;

    auto name = requiredWidget<engine::Text>("text_name");
    name->setString(row ? row->name : std::string());
    const auto* item = ItemConfig::getItemById(itemIcon);
    const auto colour = ItemConfig::getColor(item ? item->color : 0).value_or(engine::Color3B::WHITE);
    name->setTextColor(tipstext::readableOn(colour, kBody, name->getFontSize()));
    // Built on the first fill and kept as a child of the panel, so filling again does not stack a
    // second slot on it.
    if (!slot_) {
        slot_ = BagSlot::create();
        slot_->setIconByItemId(itemIcon);
        slot_->view->setPosition({12, 10});
        requiredWidget<engine::Widget>("topPanel")->addChild(slot_->view);
    }

    // Only the first main attribute is shown and counted, even if the row lists several.
    const Attribute master = row && !row->masterAttrs.empty() ? row->masterAttrs.front() : Attribute{};
    requiredWidget<engine::Text>("text_main_attr")
        ->setString(fmt::format("{} + {}", tipstext::attrName(master.type), gossipdeck::shown(master.type, master.value)));
    auto secondary = requiredWidget<engine::Text>("text_assistant_attr");
    secondary->setString(
        fmt::format("{} + {}", tipstext::attrName(card.attrType), gossipdeck::shown(card.attrType, card.attrValue)));
    // The ceiling is the upper bound of the first candidate whose type equals the card's secondary
    // attribute. It stays 0 when no candidate matches.
    double ceiling = 0;
    if (row) {
        for (const auto& candidate : row->slaveAttrs) {
            if (candidate.attrType == card.attrType) {
                ceiling = candidate.high;
                break;
            }
        }
    }
    auto ceilingText = requiredWidget<engine::Text>("expValue_0");
    ceilingText->setString(fmt::format("（最高{}）", gossipdeck::shown(card.attrType, ceiling)));
    engineUIHelper::adjustText(secondary.get(), ceilingText.get(), 5);

    auto diagram = requiredWidget<engine::Widget>("image_bagua_bg");
    auto marker = requiredWidget<engine::Widget>("image_select");
    marker->setRotation(gossipdeck::rotationOf(card.pos));
    marker->setVisible(true);
    // The previous images must leave the diagram before the new drawing. Otherwise they would stay
    // visible, and the search by name below would collect them again.
    for (auto& old : drawnImages_) old->removeFromParent();
    drawnImages_.clear();
    const auto worn = gossiptips::byPosition(wear);
    // Drawing comes before the tier texts because its count decides their colours.
    drawn_ = gossiptips::drawSetCards(*diagram, worn, set.id, 0.67f);
    // drawSetCards returns just a number, so the images are collected from the children by name,
    // ready for removal at the next fill.
    for (const auto& child : diagram->getChildren()) {
        if (child->getName() == "worn_card") {
            if (auto w = std::dynamic_pointer_cast<engine::Widget>(child)) drawnImages_.push_back(w);
        }
    }
    const int n = drawn_;
    for (const auto& tier : set.setAddConf) {
        // With five cards of the set, tiers needing 3 or 5 are green and one needing 8 is grey.
        const std::string colour = n >= tier.minCount ? kGreen : kGrey;
        // tiers_ keeps the markup with its original colour, so tierMarkups() tells reached tiers
        // from the others by kGreen and kGrey whatever the list displays.
        tiers_.push_back(gossiptips::tierMarkup(colour, tier.minCount, tier.activateDesc));
        // Drawn with the grey of a tier not reached lightened until it reads on the body.
        gossiptips::addTierText(*list, tipstext::readableMarks(tiers_.back(), kBody), tier.activateDesc.size());
    }
    requiredWidget<engine::Text>("text_group_name")->setString(fmt::format("{}({}/{})", set.name, n, 8));
    requiredWidget<engine::Text>("text_need_level")->setString(fmt::format("要求等级：{}", row ? row->minLevel : 0));
    // The fight value covers the card alone: its first main attribute, if there is one, and its
    // secondary attribute. Set bonuses are not part of it.
    AttributeList attrs;
    if (row && !row->masterAttrs.empty()) attrs.push_back(master);
    attrs.push_back({card.attrType, card.attrValue});
    requiredWidget<engine::Text>("text_fight_value")->setString(std::to_string(ItemModel::countFightValue(attrs)));
}

void GossipCardItemTip::addBtn(const std::string& text, std::function<void(const GossipCardRecord&)> fn) {
    auto btn = TipsButton::stackBtn(*requiredWidget<engine::Widget>("btns_panel"), counter_, text,
                                    [this, fn = std::move(fn)] {
                                        // The action gets a local copy, so its reference stays
                                        // valid even if the action leads to setData replacing
                                        // card_. An empty action still closes the tip.
                                        const auto card = card_;
                                        if (fn) fn(card);
                                        closeWin();
                                    });
    if (!btn) return;
    buttons_.push_back(btn);
    // The column stands on a plate of the body's colour beside it, in the
    // tip's frame.
    auto body = requiredWidget<engine::Widget>("Panel_1");
    // Runs again after each added button, since the column has grown. The plate starts at the
    // body's right edge: a body at x 10 with width 300 gives 310.
    TipsButton::plateColumn(*requiredWidget<engine::Widget>("btns_panel"),
                            body->getPositionX() + body->getContentSize().width, kBody, view.get());
}

// TipsModel is told here as well as in destroy, so it learns of the closing by either route.
void GossipCardItemTip::closeWin() {
    UIManager::instance().hide_window(kWindowName);
    TipsModel::instance().closeGossipCardItemTips();
}

void GossipCardItemTip::destroy() {
    TipsModel::instance().closeGossipCardItemTips();
    GUIWindow::destroy();
}

// ---- the set tip ----

GossipCardShowTip::GossipCardShowTip(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                     engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    for (const char* name : {"text_group_name", "text_need_level", "listview_group_attr", "image_bagua_bg", "image_select"}) {
        requiredWidget<engine::Widget>(name);
    }
    auto marker = requiredWidget<engine::Widget>("image_select");
    marker->setLocalZOrder(99);
    // Hidden but not removed: drawSetCards still reads the marker's position as the centre of the
    // drawing.
    marker->setVisible(false);
}

void GossipCardShowTip::setData(const gossipdeck::Reached& tier, const GossipCardModel::CardMap& wear) {
    const auto& set = GossipCardConfig::getGossipCardSetConfBySetId(tier.setId);
    requiredWidget<engine::Text>("text_group_name")->setString(fmt::format("{}({}/{})", set.name, tier.count, 8));
    requiredWidget<engine::Text>("text_need_level")->setString(fmt::format("穿戴条件：{}", set.wearCond));
    auto list = requiredWidget<engine::ListView>("listview_group_attr");
    list->removeAllItems();
    tiers_.clear();
    for (const auto& row : set.setAddConf) {
        // Only the tier whose minCount equals the given count is listed. A count of 5 shows the 5
        // tier and leaves out the 3 tier, and a count of 4 would list nothing.
        if (row.minCount != tier.count) continue;
        tiers_.push_back(gossiptips::tierMarkup(GossipCardItemTip::kGreen, row.minCount, row.activateDesc));
        gossiptips::addTierText(*list, tiers_.back(), row.activateDesc.size());
    }
    // The diagram shows all worn cards of the set, which can be more than the tier's count: six
    // worn cards are all drawn under the 5 tier.
    gossiptips::drawSetCards(*requiredWidget<engine::Widget>("image_bagua_bg"), wear, tier.setId, 0.67f);
}

// ---- the attribute total ----

GossipCardAttrTip::GossipCardAttrTip(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                     engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    // The panel serves as a hidden template. Its clones are made visible one by one in setData.
    requiredWidget<engine::Widget>("panel_total_attr")->setVisible(false);
    requiredWidget<engine::ListView>("listview_group_attr");
    requiredWidget<engine::Text>("text_fight_value");
}

void GossipCardAttrTip::setData(const GossipCardModel::CardMap& wear) {
    const auto sums = gossipdeck::sumDeck(wear);
    auto list = requiredWidget<engine::ListView>("listview_group_attr");
    auto rowTemplate = requiredWidget<engine::Widget>("panel_total_attr");
    list->removeAllItems();
    rows_.clear();
    for (const auto& a : gossipdeck::byType(sums.attrs)) {
        auto row = rowTemplate->clone();
        row->setVisible(true);
        const auto value = gossipdeck::shown(a.type, a.value);
        if (auto t = engine::seekWidgetByName<engine::Text>(row.get(), "text_type_name")) t->setString(tipstext::attrName(a.type));
        if (auto t = engine::seekWidgetByName<engine::Text>(row.get(), "text_type_value")) t->setString(value);
        list->pushBackCustomItem(row);
        rows_[a.type] = value;
    }
    // The fight value is taken from the deck's sums as they are, not from the list that byType
    // arranged for the rows.
    requiredWidget<engine::Text>("text_fight_value")->setString(std::to_string(ItemModel::countFightValue(sums.attrs)));
}
