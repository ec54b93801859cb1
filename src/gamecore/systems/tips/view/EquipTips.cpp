/*
 * Fills the equipment tooltip from one item record and stacks its sections in a scrolling column.
 * setData runs the header and then the section fillers, whose results tell whether a section joins
 * the column; layoutColumn hides the rest and places those that joined. The base attributes come
 * before the gems because filling them also yields the number of open gem holes. Text shading runs
 * after the fillers, which set the colours it adjusts. Buttons added through addBtn share the
 * stored record and close the tooltip through closeWin unless their click asks to keep it open.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/tips/view/EquipTips.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/Log.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "common/utils/StringEx.h"
#include "engine/render/SpriteFrame.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/equip/config/EquipConfig.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/equip/model/EquipZhuLingModel.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "gamecore/systems/tips/view/TipsButton.h"
#include "gamecore/systems/tips/view/TipsFrame.h"
#include "gamecore/systems/tips/view/TipsText.h"
#include "outside/zhuanshengmodel.h"

namespace {

constexpr const char* kSheet = "ui/godequip/0.plist";
constexpr const char* kSheetTexture = "ui/godequip/0.png";
constexpr float kBindScale = 0.8f;
constexpr float kSlotScale = 1.1f;
constexpr float kGemScale = 1.2f;
// Separates an attribute's name from its value inside one text widget, so the gap is made of
// characters and not of layout.
constexpr const char* kFifteenBlanks = "               ";

// Top-to-bottom order of the sections. setData adds names in this same order, and layoutColumn
// walks this list to hide what did not join, so a new section needs an entry here as well as a
// filler call in setData.
const std::vector<std::string> kSectionOrder = {
    "Panel_baseattr", "Panel_addattrs", "Panel_gem",     "Panel_hundun_attr", "Panel_jinglian", "Panel_legend",
    "Panel_longhun",  "Panel_zhuling",  "Panel_fumo",    "Panel_huancai",     "Panel_ronghun",  "Panel_xuanjing",
};

}  // namespace

EquipTips::EquipTips(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                     std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      scroll_(requiredWidget<engine::ScrollView>("ScrollView_1")),
      btnsPanel_(requiredWidget<engine::Widget>("btns_panel")),
      iconPanel_(requiredWidget<engine::Widget>("Panel_2")) {
    // The results are dropped: the lookup is there to demand that the sections exist, since
    // layoutColumn later uses each panel without a null test.
    for (const auto& name : kSectionOrder) requiredWidget<engine::Widget>(name);
    auto& frames = engine::SpriteFrameCache::getInstance();
    // The sprite frame cache is shared by the whole client, so the sheet is added just when it is
    // not loaded yet.
    if (!frames.isSpriteFramesWithFileLoaded(kSheet)) frames.addSpriteFramesWithFile(kSheet, kSheetTexture);
    // These lines start hidden, so an unfilled one does not show the layout's placeholder text. A
    // widget the layout lacks is passed over.
    for (int k = 1; k <= Hundun_Attr_count; ++k) {
        for (const char* prefix : {"hundun_type", "hundun_value"}) {
            if (auto t = text(prefix + std::to_string(k))) t->setVisible(false);
        }
    }
    // Both pictures start hidden. The visibility of "huancaiBg" is also what setData tests at its
    // end to choose how the texts are shaded.
    for (const char* name : {"huancaiBg", "huancaiCover"}) {
        if (auto image = seekWidgetByName(name)) image->setVisible(false);
    }
    tipsframe::closeOnTouchBeside(*this, [this] { closeWin(); });
}

std::shared_ptr<engine::Text> EquipTips::text(const std::string& name) const {
    return seekWidgetByName<engine::Text>(name);
}

std::shared_ptr<engine::Widget> EquipTips::panel(const std::string& name) const {
    return seekWidgetByName(name);
}

// Searches inside one section and not the whole window, because names repeat between sections:
// "jinglian_value1" is used in both Panel_jinglian and Panel_legend. A missing panel gives null,
// as a missing text does.
std::shared_ptr<engine::Text> EquipTips::sectionText(const std::string& panelName, const std::string& name) const {
    auto p = panel(panelName);
    return p ? engine::seekWidgetByName<engine::Text>(p.get(), name) : nullptr;
}

// Compares one attribute with the first entry of the same type on the worn piece. 120 against 100
// gives amount 20 and up; 80 against 100 gives amount 20 and not up. Nothing is returned when the
// worn piece lacks the type or the values are equal, and the caller then hides the comparison.
std::optional<EquipTips::Difference> EquipTips::compareAttr(int type, double value, const std::vector<Attr>& worn) {
    auto it = std::find_if(worn.begin(), worn.end(), [type](const Attr& a) { return a.type == type; });
    if (it == worn.end()) return std::nullopt;
    const double d = value - it->value;
    if (d == 0) return std::nullopt;
    return Difference{std::abs(d), d > 0};
}

EquipTips::GemHoles EquipTips::gemHoles(const UserItem& item, int openHoleNumber, int vip) {
    GemHoles holes;
    for (int h = 1; h <= Gemstone_count; ++h) {
        bool open = h <= openHoleNumber;
        // The last hole needs more than the strengthening row's number: it must already hold a
        // gem, or the hero's VIP level must reach kPrismVip. With all holes granted, an empty last
        // hole and a lower VIP level, openCount is Gemstone_count - 1.
        if (open && h == Gemstone_count) open = !item.isEmptyHole(h) || vip >= kPrismVip;
        holes.open[static_cast<std::size_t>(h - 1)] = open;
        if (open) ++holes.openCount;
    }
    // Reads as gems set over holes open, for example "(2/4)".
    holes.countText = "(" + std::to_string(item.getGemCount()) + "/" + std::to_string(holes.openCount) + ")";
    return holes;
}

// Keeps the record, then fills and lays out the window. A null record is logged and ends the call;
// an item without a template ends it silently, with the widgets left as they were. showStrong_ and
// wearAttrs_ are read during the fill, so they must be set before this call to take effect.
void EquipTips::setData(std::shared_ptr<UserItem> record, int /*slotIndex*/, std::optional<int> /*itemId*/,
                        std::optional<TipsStatus> /*status*/) {
    record_ = std::move(record);
    if (!record_) {
        Log::logError("equipTips: no item record to show");
        return;
    }
    const ItemRow* row = ItemConfig::getItemById(record_->itemId);
    if (!row) return;
    const UserItem& item = *record_;
    // An open window of another player's role is passed on to the sections that are filled from
    // the slot type and not from the record.
    const bool otherView = UIManager::instance().find_window(winnames::OtherRoleWin) != nullptr;

    fillHeader(item, *row);
    const int openHoles = fillBaseAttrs(item, *row);
    // The base attributes join without a condition; the other sections join when their filler
    // returns true.
    std::vector<std::string> joined{"Panel_baseattr"};
    if (fillWash(item)) joined.push_back("Panel_addattrs");
    if (fillGems(item, openHoles)) joined.push_back("Panel_gem");
    if (fillHundun(row->type, otherView)) joined.push_back("Panel_hundun_attr");
    if (fillRefine(item)) joined.push_back("Panel_jinglian");
    if (fillLegend(item, *row)) joined.push_back("Panel_legend");
    if (addDragonSoulAttri(item)) joined.push_back("Panel_longhun");
    if (fillZhuling(item, row->type)) joined.push_back("Panel_zhuling");
    if (fillFumo(row->type, otherView)) joined.push_back("Panel_fumo");
    if (fillHuancai(row->type, otherView)) joined.push_back("Panel_huancai");
    if (fillRonghun(row->type, otherView)) joined.push_back("Panel_ronghun");
    if (fillXuanjing(row->type, otherView)) joined.push_back("Panel_xuanjing");
    // Runs once all fillers are done, because the column's height depends on which sections
    // joined.
    layoutColumn(joined);

    // Compares the record objects, not the item ids: a bag piece of the same kind as the worn one
    // does not get the worn tag.
    if (EquipModel::instance().getEquipByType(row->type).get() == record_.get()) showPutOnTap();

    if (auto lv = ItemConfig::getEquipFeiShengLv(item.itemId)) {
        if (auto line = text("text_feisheng_lv")) {
            line->setString("飞升：" + zhuanshengmodel::instance().getZhuangshengNameByLevel(*lv));
            auto hero = EntityManager::instance().get_player_avatar();
            // A missing hero or level counts as 0. A piece that needs level 3 shows white for a
            // hero at 3 and the warning colour for one at 2.
            const int heroLv = hero ? hero->getZhuanshengLevel().value_or(0) : 0;
            line->setTextColor(*lv <= heroLv ? engine::Color4B(255, 255, 255, 255)
                                             : tipstext::warningOn(tipstext::kDarkBody, line->getFontSize()));
        }
    }
    // On the dark plate the sections' quality and legend colours are shaded
    // to read; a piece with its own picture behind (the huancai body) keeps
    // them.
    auto huancai = seekWidgetByName("huancaiBg");
    if (scroll_ && (!huancai || !huancai->isVisible())) tipstext::shadeTextsOn(*scroll_, tipstext::kDarkBody);
    // On the huancai body (lighter than the plate, the cover's band the
    // lightest of it) every line is shaded to read on the band, and so reads
    // on the darker body below it as well.
    if (huancaiBand_ && huancai && huancai->isVisible()) tipstext::shadeTextsOn(*view, *huancaiBand_);
}

void EquipTips::fillHeader(const UserItem& item, const ItemRow& row) {
    // Bit value 1 of the flag marks a bound piece (value 8 marks an
    // identified one, which every piece shown here is).
    const bool bound = (item.flag.value_or(0) & 1) != 0;
    // The mark is created at the first bound piece and kept; later fills just switch its
    // visibility, so a second call adds no second mark.
    if (bound && !bindMark_) {
        auto mark = engine::ImageView::create(kBindImage);
        mark->setScale(kBindScale);
        const auto size = iconPanel_->getContentSize();
        // 14 units in from the panel's top right corner, as y grows upwards.
        mark->setPosition(size.width - 14, size.height - 14);
        iconPanel_->addChild(mark, 2);
        bindMark_ = mark;
    }
    if (bindMark_) bindMark_->setVisible(bound);

    if (auto name = text("text_name")) {
        name->setString(ItemConfig::getEqupTextByColor(item.colorLv) + row.name);
        if (auto colour = ItemConfig::getColor(item.colorLv))
            name->setTextColor(tipstext::readableOn(*colour, tipstext::kDarkBody, name->getFontSize()));
    }
    if (auto strong = text("text_addvalue")) {
        // The strengthening line and the bonuses in fillBaseAttrs follow the same switch, so they
        // are hidden together.
        strong->setVisible(showStrong_);
        if (showStrong_) strong->setString("强化等级：" + std::to_string(item.strong));
    }

    slot_ = BagSlot::create();
    slot_->setIconByItemId(item.itemId, item.colorLv);
    slot_->setScale(kSlotScale);
    iconPanel_->addChild(slot_->view);

    // The same two numbers decide in fillLegend whether the legend section joins, so the stars and
    // that section appear together.
    if (item.legendStarNum != 0 && item.legendAttrsNum != 0) {
        for (int i = 1; i <= 3; ++i) {
            auto mark = engine::ImageView::create(kLegendMark);
            // The three stars stand at x = 14, 38 and 62.
            mark->setPosition(14.0f + 24.0f * static_cast<float>(i - 1), 10.0f);
            iconPanel_->addChild(mark, 3);
            // Stars beyond the piece's number turn grey: with 2 stars the third is grey.
            if (i > item.legendStarNum) engineUIHelper::setIsGray(true, mark.get());
        }
    }

    if (auto level = text("text_level")) level->setString(std::to_string(ItemConfig::getEquipLevel(row).value_or(0)) + "级");
    if (auto part = text("text_position")) part->setString(EquipConfig::GetEquipTextByItemType(row.type) + ":");
    if (auto stage = text("text_dengjie")) {
        // The stage is derived from the template's level, not stored on the piece.
        stage->setString(std::to_string(EquipStageConfig::getStageByLevel(row.level)) + "阶");
    }
    if (auto fight = text("text_fight_value")) fight->setString(std::to_string(ItemModel::countEquipFightValue(item)));
    if (auto icon = seekWidgetByName<engine::ImageView>("Image_money_icon")) {
        icon->loadTexture(ItemConfig::getMoneyIconByType(row.dealType));
    }
    if (auto sale = text("text_sale")) sale->setString(std::to_string(row.dealPrice));
}

// Fills one line per template attribute with its strengthening bonus and its difference from the
// worn piece. Returns the gem-hole number of the piece's strengthening row, or 0 without such a
// row, which makes fillGems leave its section out.
int EquipTips::fillBaseAttrs(const UserItem& item, const ItemRow& row) {
    const EquipConfig::StrongRow* strongRow = EquipConfig::getStrongConf(item.strong);
    const AttributeList* slotBonus = nullptr;
    // Slot types count from 1 and typeConf from 0, so type 1 reads entry 0. A type outside the
    // list leaves slotBonus null, and the bonus is then shown as 0.
    if (strongRow && row.type >= 1 && static_cast<std::size_t>(row.type) <= strongRow->typeConf.size()) {
        slotBonus = &strongRow->typeConf[static_cast<std::size_t>(row.type - 1)].attrs;
    }
    for (int i = 1; i <= Attrib_count; ++i) {
        const std::string n = std::to_string(i);
        auto attr = sectionText("Panel_baseattr", "text_attr" + n);
        auto add = sectionText("Panel_baseattr", "text_attr_add" + n);
        auto com = sectionText("Panel_baseattr", "text_attr_com" + n);
        // The layout has Attrib_count fixed lines; those beyond the template's attributes are
        // hidden with their bonus and comparison texts.
        if (static_cast<std::size_t>(i) > row.staitcAttrs.size()) {
            for (const auto& t : {attr, add, com}) {
                if (t) t->setVisible(false);
            }
            continue;
        }
        const Attribute& a = row.staitcAttrs[static_cast<std::size_t>(i - 1)];
        if (attr) {
            attr->setVisible(true);
            attr->setString(tipstext::attrName(a.type) + kFifteenBlanks + "+" + stringEX::numberText(a.value));
        }
        if (add) {
            const bool showBonus = strongRow && showStrong_;
            add->setVisible(showBonus);
            if (showBonus) {
                double bonus = 0;
                if (slotBonus) {
                    // Bonuses are matched by attribute type, not by position, so the two lists may
                    // differ in order; an attribute without a bonus shows "(强化+0)".
                    auto it = std::find_if(slotBonus->begin(), slotBonus->end(),
                                           [&a](const Attribute& b) { return b.type == a.type; });
                    if (it != slotBonus->end()) bonus = it->value;
                }
                add->setString("(强化+" + stringEX::numberText(bonus) + ")");
            }
        }
        if (com) {
            const auto diff = compareAttr(a.type, a.value, wearAttrs_);
            com->setVisible(diff.has_value());
            if (diff) {
                // The text carries the bare amount; the arrow, a child of the text, tells whether
                // it is a gain or a loss and is hidden with it.
                com->setString(stringEX::numberText(diff->amount));
                if (auto arrow = com->getChildByName<engine::ImageView>("Image_1")) {
                    arrow->loadTexture(diff->up ? kUpArrow : kDownArrow);
                }
            }
        }
    }
    return strongRow ? strongRow->GemHoldNum : 0;
}

bool EquipTips::fillWash(const UserItem& item) {
    // Limits the announced number to the entries really present, which keeps the index below in
    // range: smith_num 4 with 2 entries shows 2 lines.
    const int shown = std::min<int>(item.smith_num, static_cast<int>(item.smiths.size()));
    for (int i = 1; i <= Wash_Attr_count; ++i) {
        const std::string n = std::to_string(i);
        auto type = sectionText("Panel_addattrs", "wash_type" + n);
        auto value = sectionText("Panel_addattrs", "wash_value" + n);
        const bool show = i <= shown;
        for (const auto& t : {type, value}) {
            if (t) t->setVisible(show);
        }
        if (!show) continue;
        const auto& smith = item.smiths[static_cast<std::size_t>(i - 1)];
        // A colour number without a configured colour falls back to white.
        const auto colour = ItemConfig::getColor(smith.color).value_or(engine::Color3B::WHITE);
        if (type) {
            type->setString(tipstext::attrName(smith.type));
            type->setTextColor(engine::Color4B(colour));
        }
        if (value) {
            value->setString("  +" + std::to_string(smith.value));
            value->setTextColor(engine::Color4B(colour));
        }
    }
    return shown >= 1;
}

// Shows each hole in one of three states: closed (frame and texts gone), open but empty ("未镶嵌"),
// or filled with the gem's icon, name and attributes. openHoleNumber comes from fillBaseAttrs;
// with 0 the section does not join and its widgets are left untouched.
bool EquipTips::fillGems(const UserItem& item, int openHoleNumber) {
    if (openHoleNumber == 0) return false;
    auto hero = EntityManager::instance().get_player_avatar();
    const GemHoles holes = gemHoles(item, openHoleNumber, hero ? hero->getVIP().value_or(0) : 0);
    for (int h = 1; h <= Gemstone_count; ++h) {
        const std::string n = std::to_string(h);
        auto icon = seekWidgetByName<engine::ImageView>("baoshi" + n);
        auto frame = seekWidgetByName<engine::ImageView>("baoshi_bg" + n);
        auto name = text("text_baoshi_level" + n);
        auto attrs = text("text_baoshi_attr_" + n);
        if (frame) frame->loadTexture(kHoleFrame);
        const bool open = holes.open[static_cast<std::size_t>(h - 1)];
        if (frame) frame->setVisible(open);
        // A record whose hole list is shorter than the layout reads as having no gem in the
        // remaining holes.
        const int gemId = static_cast<std::size_t>(h - 1) < item.holes.size() ? item.holes[static_cast<std::size_t>(h - 1)] : 0;
        // A gem id without a template shows as an empty hole.
        const ItemRow* gem = open && gemId != 0 ? ItemConfig::getItemById(gemId) : nullptr;
        // Set before the early exits below, so a closed or empty hole does not keep the icon of an
        // earlier fill.
        if (icon) icon->setVisible(gem != nullptr);
        if (!open) {
            if (name) name->setString("");
            if (attrs) attrs->setString("");
            continue;
        }
        if (!gem) {
            if (name) name->setString("未镶嵌");
            if (attrs) attrs->setString("");
            continue;
        }
        if (icon) {
            icon->loadTexture(ItemConfig::getItemIcon(gemId));
            icon->setScale(kGemScale);
        }
        // A gem whose template has no attributes still shows its icon and name, followed by a
        // notice that nothing is configured.
        if (gem->staitcAttrs.empty()) {
            if (name) name->setString(gem->name + "       策划没配置");
            if (attrs) attrs->setString("");
            continue;
        }
        if (name) name->setString(gem->name);
        std::string lines;
        for (const auto& a : gem->staitcAttrs) {
            lines += tipstext::attrName(a.type) + " + " + stringEX::numberText(a.value);
            // Several attributes go on separate lines of one text widget; a single one gets no
            // line break.
            if (gem->staitcAttrs.size() > 1) lines += "\n";
        }
        if (attrs) attrs->setString(lines);
    }
    if (auto count = text("text_baoshi_count")) count->setString(holes.countText);
    return true;
}

bool EquipTips::fillRefine(const UserItem& item) {
    if (item.jingliancount == 0) return false;
    for (const auto& entry : item.jinglian) {
        int row = 0;
        if (entry.type == 3) row = 1;
        else if (entry.type == 5) row = 2;
        else if (entry.type == 7) row = 3;
        if (row == 0) continue;
        if (auto t = sectionText("Panel_jinglian", "jinglian_value" + std::to_string(row))) {
            t->setString("  +" + std::to_string(entry.value));
        }
    }
    return true;
}

// Shows up to three legend attributes, limited both by the star number and by the entries present:
// 2 stars with 3 entries fill two lines. The section joins once both numbers are non-zero, even if
// the entry list is empty.
bool EquipTips::fillLegend(const UserItem& item, const ItemRow& row) {
    if (item.legendStarNum == 0 || item.legendAttrsNum == 0) return false;
    for (int i = 1; i <= 3; ++i) {
        const std::string n = std::to_string(i);
        auto type = sectionText("Panel_legend", "jinglian_type" + n);
        auto value = sectionText("Panel_legend", "jinglian_value" + n);
        for (const auto& t : {type, value}) {
            // Hidden first, so the continue below leaves an unused line out of sight.
            if (t) t->setVisible(false);
        }
        if (i > item.legendStarNum || static_cast<std::size_t>(i) > item.legendAttr.size()) continue;
        const auto& entry = item.legendAttr[static_cast<std::size_t>(i - 1)];
        // The colour is chosen from orignValue, while the text below shows value; the two fields
        // must not be swapped.
        const engine::Color4B colour(tipstext::legendColour(row, entry.type, tipstext::valueNumber(entry.orignValue)));
        if (type) {
            type->setVisible(true);
            type->setString(tipstext::attrName(entry.type));
            type->setTextColor(colour);
        }
        if (value) {
            value->setVisible(true);
            value->setString("+" + tipstext::valueText(entry.value));
            value->setTextColor(colour);
        }
        // Runs after both texts are set, since the value's place depends on how wide the name has
        // become.
        if (type && value) engineUIHelper::adjustText(type.get(), value.get(), 5);
    }
    return true;
}

// A level of 0 means the section does not join. The level's name and its attributes are both
// looked up by slot type and level, as the record holds just the level.
bool EquipTips::fillZhuling(const UserItem& item, int slotType) {
    if (item.zhuling_level == 0) return false;
    if (auto level = sectionText("Panel_zhuling", "text_zhuling_level")) {
        level->setString(EquipZhuLingModel::GetLevelName(slotType, item.zhuling_level));
    }
    const auto attrs = EquipZhuLingModel::GetAttrs(slotType, item.zhuling_level);
    // Without configured attributes the lines keep their present text, and the section still joins
    // with its level name. Lines beyond the configured attributes are blanked, not hidden.
    if (attrs) {
        for (int i = 1; i <= ZHULING_COUNT; ++i) {
            const std::string n = std::to_string(i);
            auto type = sectionText("Panel_zhuling", "attr_type_" + n);
            auto value = sectionText("Panel_zhuling", "attr_value_" + n);
            const bool has = static_cast<std::size_t>(i) <= attrs->size();
            const Attribute* a = has ? &(*attrs)[static_cast<std::size_t>(i - 1)] : nullptr;
            if (type) type->setString(a ? tipstext::attrName(a->type) : "");
            if (value) value->setString(a ? stringEX::numberText(a->value) : "");
        }
    }
    return true;
}

// Sizes the scroll container to the joined sections and stacks them downwards from its top.
void EquipTips::layoutColumn(const std::vector<std::string>& joined) {
    auto scroll = std::static_pointer_cast<engine::ScrollView>(scroll_);
    const float innerWidth = scroll->getInnerContainerSize().width;
    const float visibleHeight = scroll->getContentSize().height;
    column_ = joined;
    float height = 0;
    for (const auto& name : kSectionOrder) {
        auto p = panel(name);
        const bool in = std::find(joined.begin(), joined.end(), name) != joined.end();
        p->setVisible(in);
        if (in) height += p->getContentSize().height;
    }
    // A column shorter than the view is stretched to the view's height, so it starts at the top
    // and not at the bottom; the "Image_down" hint goes, as there is nothing to scroll to.
    if (height < visibleHeight) {
        height = visibleHeight;
        if (auto down = seekWidgetByName("Image_down")) down->setVisible(false);
    }
    scroll->setInnerContainerSize({innerWidth, height});
    // Since y grows upwards, a section's height is taken off before it is placed. Sections of 100
    // and 60 in a view of 300 land at y = 200 and 140.
    float top = height;
    for (const auto& name : joined) {
        auto p = panel(name);
        top -= p->getContentSize().height;
        p->setPosition(p->getPosition().x, top);
    }
}

// Adds one action button below the earlier ones. The click handler gets the current record and its
// item id, or 0 without a record, and returns true to keep the tooltip open; a false result or an
// empty handler closes it.
void EquipTips::addBtn(const std::string& label, TipsClick click, bool redDot, const std::string& name) {
    auto btn = TipsButton::createBtn(
        label,
        [this, click = std::move(click)] {
            // record_ is read when the button is pressed, so a button added before setData still
            // acts on the record shown then.
            const bool keepOpen = click && click(TipsClickArgs{record_, record_ ? record_->itemId : 0, 0});
            if (!keepOpen) closeWin();
        },
        redDot, name);
    if (!btn) return;
    // nextButtonY_ carries over between calls and moves down by one step per button created; a
    // failed creation returns above and leaves no gap.
    btn->setPosition(0, nextButtonY_);
    nextButtonY_ -= kButtonStep;
    btnsPanel_->addChild(btn);
    buttons_.push_back(btn);
    if (auto body = seekWidgetByName<engine::ImageView>("tipsBg")) {
        // Runs again after each added button, because the plate has to fit a column that has just
        // grown. It starts from the tooltip body's right edge.
        TipsButton::plateColumn(*btnsPanel_, body->getPositionX() + body->getContentSize().width, body->getRenderFile(),
                                view.get());
    }
}

// Hiding this window does not close the comparison overlays, which the window manager does not
// hold, so the model is asked to close them as well.
void EquipTips::closeWin() {
    UIManager::instance().hide_window(kWindowName);
    TipsModel::instance().coloseEquipTips();
}

// Finds an added button by the name given to addBtn. With duplicate names the earliest added one
// is returned, and an unknown name gives null.
std::shared_ptr<engine::Button> EquipTips::getInstructionChild(const std::string& name) const {
    for (const auto& btn : buttons_) {
        if (btn->getName() == name) return btn;
    }
    return nullptr;
}

// Raises the worn tag's z-order as well as showing it, so that it draws above siblings with a
// lower order. A layout without the tag is accepted.
void EquipTips::showPutOnTap() {
    if (auto tag = seekWidgetByName("Image_puton")) {
        tag->setVisible(true);
        tag->setLocalZOrder(kPutOnTapZOrder);
    }
}
