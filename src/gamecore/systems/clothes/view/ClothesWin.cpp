/*
 * Shows the fashion table as a selectable list beside the figure, details, stars and suit bonus of
 * the selected row. The constructor sorts the rows by state and builds the list items; from then
 * on curDataList_ and selectBgList_ share their index. Clicks on a row and replies passed on by
 * the model both end in setSelectClothes, which moves curIndex_, repaints the list and details
 * unless it is the first opening, and rebuilds the figure and stars. The wear and star buttons
 * send requests through ClothesModel, whose replies come back through updateSelect.
 */
#include "gamecore/systems/clothes/view/ClothesWin.h"

#include <utility>

#include <fmt/format.h>

#include "common/Log.h"
#include "common/helpers/EngineHelper.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/ShowModelNode.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/clothes/model/ClothesModel.h"
#include "outside/GroupButton.h"

namespace {

constexpr const char* kOwner = "ClothesWin:";
constexpr const char* kUnget = "ui/clothes/unget.png";
constexpr const char* kPutOn = "ui/clothes/puton.png";
constexpr const char* kPassed = "ui/clothes/pass_tip.png";
constexpr const char* kTimeLimited = "ui/clothes/xianshi.png";
constexpr const char* kPermanent = "ui/clothes/yongjiu.png";
// The words written over the state stamp and the kind mark.
constexpr const char* kStateWord = "Text_state";
constexpr const char* kKindWord = "Text_kind";
constexpr float kValueGap = 5.0f;
constexpr float kStarGap = 40.0f;
constexpr float kSmallStarScale = 0.7f;
constexpr float kSmallStarGap = 22.0f;
constexpr int kEffectZ = 999;
// The order of the list from top to bottom. It names each ClothesState once, so sorting by it
// neither loses nor repeats a row; a new state must be added here or its rows vanish from the
// list.
constexpr std::array kStateOrder = {ClothesState::CanActivate, ClothesState::Worn, ClothesState::CanWear,
                                    ClothesState::Expired, ClothesState::NotGained};

// The cast cuts the fraction off instead of rounding, so 129.9 reads 129.
std::string number(double v) {
    return fmt::format("{}", static_cast<long long>(v));
}

// Gives null for a null parent, an unknown name or a widget of another type, so the result must be
// tested before use.
template <class T>
std::shared_ptr<T> child(const std::shared_ptr<engine::Widget>& parent, const char* name) {
    return parent ? std::dynamic_pointer_cast<T>(engine::seekWidgetByName(parent.get(), name)) : nullptr;
}

// Places a label just after another one (both anchored on their left).
void placeAfter(engine::Node& label, const engine::Node& before) {
    const auto box = before.getBoundingBox();
    // A label whose box starts at 100 and is 60 wide puts the next one at 165. The width follows
    // from the text, so the earlier label's text must be set before this call.
    label.setPositionX(box.origin.x + box.size.width + kValueGap);
}

}  // namespace

ClothesWin::ClothesWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                       std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      sex_(ClothesModel::heroSex()),
      list_(requiredWidget<engine::ListView>("listview")),
      fightValue_(requiredWidget<engine::Text>("text_fightvalue")),
      stateMark_(requiredWidget<engine::ImageView>("Image_state")),
      wear_(requiredWidget<engine::Button>("btn_wear")),
      desc_(requiredWidget<engine::Text>("text_desc")),
      kindMark_(requiredWidget<engine::ImageView>("image_state")),
      leftTime_(requiredWidget<engine::Text>("text_left_time")),
      heroPanel_(requiredWidget<engine::Widget>("panel_hero")),
      goButton_(requiredWidget<engine::Widget>("Button_goto")),
      suitText_(requiredWidget<engine::Text>("text_suit_text")),
      suitCount_(requiredWidget<engine::Text>("text_suit_count")),
      suitAdd_(requiredWidget<engine::Text>("text_suit_add")),
      stars_(requiredWidget<engine::Widget>("Panel_stars")),
      material_(requiredWidget<engine::Widget>("Panel_material")),
      materialHolder_(requiredWidget<engine::Widget>("Panel_m_item")),
      materialNum_(requiredWidget<engine::Text>("Text_m_num")),
      upStar_(requiredWidget<engine::Button>("btn_up_star")),
      effectHolder_(requiredWidget<engine::Widget>("Panel_success_effect")) {
    // The text from the layout is itself the format. It has to be saved before updateSuit() writes
    // over it, since the filled text no longer holds its %d.
    suitStr_ = suitText_->getString();
    upStarDot_ = child<engine::Widget>(upStar_, "Image_redpoint");
    for (std::size_t k = 0; k < 3; ++k) {
        // The widget names count from 1 and the arrays from 0: attr_text1 is attrNames_[0].
        const auto n = std::to_string(k + 1);
        attrNames_[k] = requiredWidget<engine::Text>("attr_text" + n);
        attrValues_[k] = requiredWidget<engine::Text>("attr_value" + n);
        upArrows_[k] = requiredWidget<engine::Widget>("up_arrow_" + n);
        attrNames_[k]->setString("");
        attrValues_[k]->setString("");
        upArrows_[k]->setVisible(false);
    }
    desc_->setString("");
    goButton_->setVisible(false);
    const auto hide = [](engine::Widget*) { UIManager::instance().hideWindow(ClothesWinView::kWindowName); };
    requiredWidget<engine::Button>("Button_break")->addClickEventListenerEx(hide);
    if (auto area = seekWidgetByName<engine::Widget>("Panel_break_touch")) area->addClickEventListenerEx(hide);
    wear_->addClickEventListenerEx([this](engine::Widget*) { onMainButton(); });
    upStar_->addClickEventListenerEx([this](engine::Widget*) {
        // The row is looked up at the click, so the request names the fashion selected then.
        if (const auto* row = selected()) ClothesModel::instance().onRequestUpStar(row->id);
    });

    // Sorted once, here. Later replies repaint the items in place, so a fashion whose state
    // changes keeps its position until the window is built again.
    curDataList_ = getSortConfigList();
    for (std::size_t i = 0; i < curDataList_.size(); ++i) {
        auto node = engineHelper::createNode(kItemLayout);
        auto item = node ? std::dynamic_pointer_cast<engine::Widget>(engine::seekWidgetByName(node.get(), "panel_item"))
                         : nullptr;
        if (!item) {
            Log::logError(kOwner, "the list item layout has no panel_item");
            // The same layout would fail for the remaining rows too. selectBgList_ may therefore
            // be shorter than curDataList_, which is why updateClothesList() tests both sizes.
            break;
        }
        // Detached from the layout's root so that the list view can become its parent; the shared
        // pointer keeps it alive in between.
        item->removeFromParent();
        item->setTouchEnabled(true);
        list_->pushBackCustomItem(item);
        selectBgList_.push_back(item);
    }
    // The group counts its rows from 1, curDataList_ from 0. rows_ is still null while the group
    // is being constructed, which is one reason setSelectClothes() tests it.
    rows_ = std::make_unique<GroupButton>(selectBgList_,
                                          [this](int index) {
                                              setSelectClothes(index - 1, false);
                                              return false;
                                          },
                                          kSelectImage);
    if (!curDataList_.empty()) setSelectClothes(0, true);
    // The suit's goal and progress read right from the first paint; the rows
    // and the details fill with the first selection's refresh.
    updateSuit();
}

// Defined here, where GroupButton is a complete type, as deleting the object held by rows_
// requires.
ClothesWin::~ClothesWin() = default;

std::shared_ptr<ClothesWin> ClothesWin::find() {
    return std::dynamic_pointer_cast<ClothesWin>(UIManager::instance().find_window(ClothesWinView::kWindowName));
}

// Owned rows go before the others, both in table order, and a pass for each state then keeps that
// order within the state. Rows 1 to 4 in the states NotGained, CanWear, Worn and CanWear come out
// as 3, 2, 4, 1. Before the first list reply each row is NotGained and the table order stays. The
// pointers refer to the static config table, which is not changed after loading.
std::vector<const ClothesConf*> ClothesWin::getSortConfigList() {
    const auto& model = ClothesModel::instance();
    std::vector<const ClothesConf*> owned;
    std::vector<const ClothesConf*> others;
    for (const auto& row : ClothesConfig::getAllClothes()) {
        (model.getClothesData(row.id) ? owned : others).push_back(&row);
    }
    owned.insert(owned.end(), others.begin(), others.end());
    std::vector<const ClothesConf*> sorted;
    for (ClothesState state : kStateOrder) {
        for (const auto* row : owned) {
            if (model.stateOf(row->id) == state) sorted.push_back(row);
        }
    }
    return sorted;
}

std::optional<int> ClothesWin::indexOf(int id) const {
    for (std::size_t i = 0; i < curDataList_.size(); ++i) {
        if (curDataList_[i]->id == id) return static_cast<int>(i);
    }
    return std::nullopt;
}

std::shared_ptr<engine::Widget> ClothesWin::listItem(int index) const {
    if (index < 0 || index >= static_cast<int>(selectBgList_.size())) return nullptr;
    return selectBgList_[static_cast<std::size_t>(index)];
}

// Null when curIndex_ points at no row, as with an empty table, so callers that have not checked
// the index must test the result.
const ClothesConf* ClothesWin::selected() const {
    if (curIndex_ < 0 || curIndex_ >= static_cast<int>(curDataList_.size())) return nullptr;
    return curDataList_[static_cast<std::size_t>(curIndex_)];
}

// An id without a row leaves the selection and the display as they are; that includes 0, since the
// table's ids start at 1.
void ClothesWin::updateSelect(int id) {
    if (auto index = indexOf(id)) setSelectClothes(*index, false);
}

void ClothesWin::setSelectClothes(int index, bool firstOpen) {
    if (index < 0 || index >= static_cast<int>(curDataList_.size())) return;
    curIndex_ = index;
    // Index 2 here is 3 in the group. The comparison leaves a group that already stands on this
    // row alone.
    if (rows_ && rows_->getSelectIndex() != index + 1) rows_->setSelectIndex(index + 1);
    // On the first opening the list reply is still to come, so the rows and details wait for the
    // refresh it brings.
    if (!firstOpen) update();
    // Cannot be null: the index was checked on entry.
    const auto* row = selected();
    // The old figure goes first, or the figures would pile up in the panel. A fashion without a
    // model for this sex leaves the panel empty.
    heroPanel_->removeAllChildren();
    if (auto body = row->modelFor(sex_)) {
        if (auto figure = EntityManager::instance().displayModels().createFashionModel(heroPanel_.get(), *body)) {
            const engine::Size size = heroPanel_->getContentSize();
            // Centred across and a quarter of the way up: a panel of 400 by 600 puts the figure at
            // 200, 150.
            figure->setPosition(size.width / 2.0f, size.height / 4.0f);
        }
    }
    // Comes last because the up arrows are placed behind the attribute values, which
    // updateDetails() has just moved.
    setClothesStar();
}

void ClothesWin::update() {
    updateClothesList();
    updateDetails();
}

void ClothesWin::updateClothesList() {
    const auto& model = ClothesModel::instance();
    const auto& list = model.getClothesDataList();
    const int curId = list ? list->curId : 0;
    for (std::size_t i = 0; i < curDataList_.size() && i < selectBgList_.size(); ++i) {
        const auto* row = curDataList_[i];
        const auto& item = selectBgList_[i];
        const ClothesEntry* entry = model.getClothesData(row->id);
        if (auto name = child<engine::Text>(item, "text_name")) name->setString(row->name);
        auto icon = child<engine::ImageView>(item, "text_icon");
        if (icon) {
            if (auto model_id = row->modelFor(sex_)) icon->loadTexture("icon/clothes/" + std::to_string(*model_id) + ".png");
            // Grey for a fashion not owned or run out (by its own entry, not by its list position).
            engineUIHelper::setIsGray(!entry || entry->over, icon.get());
        }
        // The entry is asked for as well, so a curId missing from the owned list marks no row as
        // worn, in line with stateOf().
        if (auto worn = child<engine::Widget>(item, "Image_weared")) worn->setVisible(row->id == curId && entry);
        if (auto limited = child<engine::Widget>(item, "Image_xianshi")) limited->setVisible(row->timeLimited());
        if (auto dot = child<engine::Widget>(item, "Image_redpoint")) {
            dot->setVisible(model.isCanActive(row->id) || model.isCanUpStar(row->id));
        }
        auto small = child<engine::Widget>(item, "ScrollView_star");
        // Small stars are drawn for an owned, activated fashion with a star table. The old ones
        // are removed first, since each refresh builds the full set again.
        if (small && entry && !entry->awaitingActivation && row->starLevels() > 0) {
            small->removeAllChildren();
            for (int level = 1; level <= row->starLevels(); ++level) {
                // Levels count from 1: with star 2 of 5 reached, star1 and star2 are lit and the
                // other three are not.
                auto star = engine::ImageView::create(level <= entry->star ? kStarOn : kStarOff);
                star->setName("star" + std::to_string(level));
                star->setScale(kSmallStarScale);
                star->setAnchorPoint({0.0f, 0.5f});
                // With the anchor on the left edge the stars start at 0, 22, 44 and so on.
                star->setPosition(kSmallStarGap * static_cast<float>(level - 1), small->getContentSize().height / 2.0f);
                small->addChild(star);
            }
        }
    }
}

void ClothesWin::updateDetails() {
    const auto* row = selected();
    if (!row) return;
    auto& model = ClothesModel::instance();
    const ClothesEntry* entry = model.getClothesData(row->id);
    // All three lines are written each time, so a row with two attributes blanks the third instead
    // of leaving the previous fashion's text there.
    for (std::size_t k = 0; k < 3; ++k) {
        const bool has = k < row->attrs.size();
        attrNames_[k]->setString(has ? std::string(getAttributeTypeText(row->attrs[k].type).value_or("")) : "");
        attrValues_[k]->setString(has ? number(row->attrs[k].value) : "");
        // The name's text is set above because its width decides where the value goes.
        if (has) placeAfter(*attrValues_[k], *attrNames_[k]);
    }

    const ClothesState state = model.stateOf(row->id);
    // Kept for onMainButton(), so that a click sends the request matching the title painted here.
    // Both come from one state, so at most one is true.
    canWear_ = state == ClothesState::CanWear;
    canActive_ = state == ClothesState::CanActivate;
    const char* mark = state == ClothesState::NotGained ? kUnget
                       : state == ClothesState::Worn    ? kPutOn
                       : state == ClothesState::Expired ? kPassed
                                                        : nullptr;
    // CanWear and CanActivate have no stamp; they show the main button instead, and the word over
    // the stamp is blanked for them.
    stateMark_->setVisible(mark != nullptr);
    if (mark) stateMark_->loadTexture(mark);
    if (auto word = stateMark_->getChildByName<engine::Text>(kStateWord)) {
        word->setString(state == ClothesState::NotGained ? "未获得"
                        : state == ClothesState::Worn    ? "已穿戴"
                        : state == ClothesState::Expired ? "已过期"
                                                         : "");
    }
    wear_->setVisible(canWear_ || canActive_);
    if (canWear_) wear_->setTitleText("穿上");
    if (canActive_) wear_->setTitleText("激活");
    // Cleared for each row; the worn, time-limited fashion then gets its text back.
    leftTime_->setString("");
    goButton_->setVisible(false);
    link_ = row->link;
    if (state == ClothesState::Worn && row->timeLimited() && entry) {
        // The seconds are those of the last list reply; nothing in this method counts them down.
        leftTime_->setString("剩余时间: " + getTimeString(entry->t));
    }
    desc_->setString(row->desc);

    const SuitConf* suit = model.getCurSuitData();
    // attrMod is a percentage: 25 gives a rate of 1.25, so attributes worth 200 count 250. A star
    // bonus of 40 is added after that without the rate, for a total of 290. Dividing by 100.0
    // rather than 100 keeps the fraction.
    const double rate = 1.0 + (suit ? suit->attrMod / 100.0 : 0.0);
    const double base = static_cast<double>(ItemModel::countFightValueClothes(row->attrs)) * rate;
    double bonus = 0;
    if (entry && entry->star >= 1) {
        // The bonus is that of the level reached alone, not a sum over the levels below it. A
        // level outside the table gives null and the bonus stays 0.
        if (const ClothesStar* star = row->star(entry->star)) {
            bonus = static_cast<double>(ItemModel::countFightValueClothes(star->attrs));
        }
    }
    fightValue_->setString(number(base + bonus));
    updateSuit();
    kindMark_->loadTexture(row->timeLimited() ? kTimeLimited : kPermanent);
    if (auto word = kindMark_->getChildByName<engine::Text>(kKindWord)) word->setString(row->timeLimited() ? "限时" : "永久");
}

// With an empty suit table the three labels keep the text they have. Once the last row is reached
// that row is still shown, so twelve owned against a last count of 9 reads (12/9).
void ClothesWin::updateSuit() {
    auto& model = ClothesModel::instance();
    if (const SuitConf* next = model.getNextSuitData()) {
        if (auto text = formatOneInt(suitStr_, next->count)) {
            suitText_->setString(*text);
        } else {
            Log::logError(kOwner, "the suit label's text is not a format with one integer:", suitStr_);
            // The raw text is shown when it cannot be filled, so the label is not left with the
            // goal of an earlier refresh.
            suitText_->setString(suitStr_);
        }
        const auto& list = model.getClothesDataList();
        suitCount_->setString(fmt::format("({}/{})", list ? list->count : 0, next->count));
        suitAdd_->setString(fmt::format("{}%", next->attrMod));
    }
}

void ClothesWin::setClothesStar() {
    const auto* row = selected();
    if (!row) return;
    auto& model = ClothesModel::instance();
    if (upStarDot_) upStarDot_->setVisible(model.isCanUpStar(row->id));
    // Hidden before the early returns below, so arrows of the previous row do not stay; the
    // matching ones are shown again further down.
    for (auto& arrow : upArrows_) arrow->setVisible(false);
    const ClothesEntry* entry = model.getClothesData(row->id);
    const int levels = row->starLevels();
    if (levels == 0 || !entry || entry->awaitingActivation) {
        stars_->removeAllChildren();
        // Zeroed along with the removed images, so the next fashion with stars builds its row
        // afresh.
        CurStarNum_ = 0;
        material_->setVisible(false);
        return;
    }
    // The images are reused while their number fits. The real child count is compared as well,
    // because CurStarNum_ alone would not notice other children in the panel.
    if (CurStarNum_ != levels || static_cast<int>(stars_->getChildrenCount()) != levels) {
        stars_->removeAllChildren();
        const float mid = stars_->getContentSize().width / 2.0f;
        // Centres the row: with a width of 400 and five stars the first is at 200 - 40 * 4 / 2 =
        // 120 and the last at 280.
        const float first = mid - kStarGap * static_cast<float>(levels - 1) / 2.0f;
        for (int i = 0; i < levels; ++i) {
            auto star = engine::ImageView::create(kStarOff);
            star->setName("star" + std::to_string(i + 1));
            star->setPosition(first + kStarGap * static_cast<float>(i), stars_->getContentSize().height / 2.0f);
            stars_->addChild(star);
        }
        CurStarNum_ = levels;
    }
    for (int i = 0; i < levels; ++i) {
        auto star = std::dynamic_pointer_cast<engine::ImageView>(stars_->getChildByName("star" + std::to_string(i + 1)));
        if (star) star->loadTexture(i < entry->star ? kStarOn : kStarOff);
    }
    // Star 0 gives null here, so a fashion without a reached star shows no arrows.
    if (const ClothesStar* reached = row->star(entry->star)) {
        for (std::size_t k = 0; k < 3 && k < row->attrs.size(); ++k) {
            for (const auto& a : reached->attrs) {
                // Matched by attribute type, not by position: an arrow stays hidden if the star
                // level has no attribute of that type, and if it has several the last one's value
                // remains.
                if (a.type != row->attrs[k].type) continue;
                if (auto value = child<engine::Text>(upArrows_[k], "up_value")) value->setString(number(a.value));
                placeAfter(*upArrows_[k], *attrValues_[k]);
                upArrows_[k]->setVisible(true);
            }
        }
    }
    const ClothesStar* next = row->star(entry->star + 1);
    // No next level means the last star is reached, so there is no material to ask for.
    if (!next) {
        material_->setVisible(false);
        return;
    }
    // The holder lets go of the old slot's view before the slot itself is released.
    materialHolder_->removeAllChildren();
    materialSlot_.reset();
    if (next->itemId > 0) {
        // The window keeps the slot: its view lives as long as the slot.
        auto& slot = materialSlot_;
        slot = BagSlot::create();
        slot->setIconByItemId(next->itemId);
        slot->view->setAnchorPoint({0.5f, 0.5f});
        const engine::Size size = materialHolder_->getContentSize();
        slot->view->setPosition(size.width / 2.0f, size.height / 2.0f);
        materialHolder_->addChild(slot->view);
        // The held amount comes first: three in the bag with five needed reads 3/5.
        materialNum_->setString(
            fmt::format("{}/{}", ItemModel::instance().getItemCountById(next->itemId), next->count));
        material_->setVisible(true);
    }
}

void ClothesWin::onMainButton() {
    const auto* row = selected();
    if (!row) return;
    if (canWear_) ClothesModel::instance().onWear(row->id);
    if (canActive_) ClothesModel::instance().onRequestActive(row->id);
}

// Plays in the middle of its own holder, above other children by kEffectZ. The model calls it
// after updateSelect(), when the new star is already painted.
void ClothesWin::UpStarSuccessEffect() {
    const engine::Size size = effectHolder_->getContentSize();
    EffectManage::playUIEffect(effectHolder_.get(), kSuccessEffect, size.width / 2.0f, size.height / 2.0f, kEffectZ, {},
                               true);
}

// Units that are zero are left out and leftover seconds are dropped: 93784 gives 1天2小时3分钟, exactly
// 86400 gives 1天. Anything under a minute, negative input included, gives 不到1分钟.
std::string ClothesWin::getTimeString(long long seconds) {
    if (seconds < 0) seconds = 0;
    const long long days = seconds / 86400;
    const long long hours = seconds % 86400 / 3600;
    const long long minutes = seconds % 3600 / 60;
    std::string out;
    if (days > 0) out += std::to_string(days) + "天";
    if (hours > 0) out += std::to_string(hours) + "小时";
    if (minutes > 0) out += std::to_string(minutes) + "分钟";
    return out.empty() ? "不到1分钟" : out;
}

// Fills a text that comes from the layout without passing it to a formatting function, which would
// trust its placeholders. "%d%%" with 5 gives "5%". A text with no %d, with two, or with another
// form such as %5d gives nothing. UTF-8 text is copied byte by byte, as no byte of a multibyte
// character equals '%'.
std::optional<std::string> ClothesWin::formatOneInt(const std::string& format, long long value) {
    std::string out;
    int filled = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out += format[i];
            continue;
        }
        // A lone % at the end has no character after it to read.
        if (i + 1 >= format.size()) return std::nullopt;
        const char d = format[++i];
        if (d == '%') {
            out += '%';
        } else if (d == 'd' && filled == 0) {
            out += std::to_string(value);
            ++filled;
        } else {
            return std::nullopt;
        }
    }
    // Reaching the end with no %d found counts as failure, so a returned text contains the value
    // exactly once as a filled placeholder.
    if (filled != 1) return std::nullopt;
    return out;
}
