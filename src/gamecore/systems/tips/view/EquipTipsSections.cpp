// The slot sections of the equipment tooltip: what the game keeps on an
// equipment slot rather than on a piece (chaos cards, dragon soul, enchant
// with its suits, star colour, soul fusion, xuanjing). Each reads the slot's
// model once, while the tooltip is filled.
#include <algorithm>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ListView.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/dragonSoul/model/DragonSoulModel.h"
#include "common/utils/StringEx.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "config/AttributeType.h"
#include "gamecore/systems/godequip/config/GodEquipConfig.h"
#include "gamecore/systems/godequip/model/GodEquipModel.h"
#include "gamecore/systems/hunduncard/model/HundunCardModel.h"
#include "gamecore/systems/role/model/OtherRoleModel.h"
#include "gamecore/systems/tips/view/EquipTips.h"
#include "gamecore/systems/tips/view/TipsText.h"
#include "common/CommonDefines.h"

namespace {

// Padding between the level word and the level text; the enchant and the star colour line both use
// it, so a change moves both.
constexpr const char* kSixBlanks = "      ";
constexpr int kFumoRows = 3;
constexpr int kFourRows = 4;
constexpr int kSuitRows = 4;
// Must equal the 6 in the return type of xuanjingStones, which builds its result in an array of
// this size.
constexpr int kStones = 6;

// Shows a row and writes both halves. Each half is checked on its own, so a layout that lacks one
// of the two texts still gets the other. Empty strings blank a row without hiding it, which the
// soul-fusion and xuanjing sections use as their reset.
void setRow(const std::shared_ptr<engine::Text>& type, const std::shared_ptr<engine::Text>& value,
            const std::string& typeText, const std::string& valueText) {
    if (type) {
        type->setVisible(true);
        type->setString(typeText);
    }
    if (value) {
        value->setVisible(true);
        value->setString(valueText);
    }
}

void hideRow(const std::shared_ptr<engine::Text>& type, const std::shared_ptr<engine::Text>& value) {
    if (type) type->setVisible(false);
    if (value) value->setVisible(false);
}

// "+ " and the value; ten-thousandth types in their percent form.
std::string plusBlankValue(const AttrEntry& a) {
    const std::string v = IsWanPercentAttrs(a.type) ? tipstext::displayText(getAttributeValue(a.type, a.value))
                                                    : stringEX::numberText(a.value);
    return "+ " + v;
}

}  // namespace

std::optional<int> EquipTips::ronghunBadge(int level) {
    // Integer division drops the remainder: level 9 gives 0 and so no badge, level 10 gives badge
    // 1 and level 25 badge 2.
    const int n = level / 10;
    if (n <= 0) return std::nullopt;
    return n;
}

std::array<std::string, 6> EquipTips::xuanjingStones(int level) {
    std::array<std::string, kStones> out;
    for (int k = 1; k <= kStones; ++k) {
        // The stone number is part of the file name and counts from 1, the array index from 0. At
        // level 3 the stones 1 to 3 get ".png" and 4 to 6 "_grag.png"; at 6 or above all are lit,
        // at 0 or below all are grey.
        out[static_cast<std::size_t>(k - 1)] =
            "ui/bag/xuanjing" + std::to_string(k) + (k <= level ? ".png" : "_grag.png");
    }
    return out;
}

bool EquipTips::fillHundun(int slotType, bool otherView) {
    // The client holds no chaos cards of a viewed player: while another
    // player's panel is open the section is left out rather than showing the
    // hero's cards as theirs.
    if (otherView) return false;
    // Entry k - 1 fills row k, in the order the model gives them. Entries past the sixth are not
    // shown, and rows without an entry are hidden.
    const auto entries = HundunCardModel::instance().getCardAttrsByPosType(slotType);
    if (entries.empty()) return false;
    for (int k = 1; k <= Hundun_Attr_count; ++k) {
        const std::string n = std::to_string(k);
        auto type = sectionText("Panel_hundun_attr", "hundun_type" + n);
        auto value = sectionText("Panel_hundun_attr", "hundun_value" + n);
        // This test has to come before the indexing below, since k runs to the full row count
        // however short the list is.
        if (static_cast<std::size_t>(k) > entries.size()) {
            hideRow(type, value);
            continue;
        }
        const auto& e = entries[static_cast<std::size_t>(k - 1)];
        setRow(type, value, tipstext::attrName(e.attrs.type), "+" + stringEX::numberText(e.attrs.value));
        // Name and value share the colour of the card's quality. When the lookup gives no colour,
        // the texts keep the one they have.
        if (auto c = QualityColorCommon(e.color)) {
            const engine::Color4B colour(c->r, c->g, c->b, 255);
            if (type) type->setTextColor(colour);
            if (value) value->setTextColor(colour);
        }
    }
    return true;
}

std::string EquipTips::dragonSoulValue(int mode, double val) {
    // The divisions work on a double, so fractions survive: val 250 in mode 0 becomes 2.5, not 2.
    switch (mode) {
        case 0: return stringEX::numberText(val / 100);
        case 1: return stringEX::numberText(val / 10000) + "%";
        case 2: return stringEX::numberText(val) + "%";
        default: return "";
    }
}

std::string EquipTips::dragonSoulSkillLine(const std::string& kind, int count) {
    // Five is both the activation threshold and the printed total: count 4 ends in "(未激活:4/5)",
    // count 5 in "(已激活:5/5)". The count is not capped, so 6 would read "6/5".
    return std::string("龙魂技能：龙魂.") + kind + (count < 5 ? " (未激活:" : " (已激活:") + std::to_string(count) + "/5)";
}

// Gives false, with the section hidden, when the slot has no soul attributes or the layout lacks
// the list or its model row. An item id without a template returns earlier and leaves the
// section's visibility untouched.
bool EquipTips::addDragonSoulAttri(const UserItem& item) {
    const ItemRow* row = ItemConfig::getItemById(item.itemId);
    if (!row) return false;
    // Hidden first and shown again only at the end, so the returns in between cannot leave rows of
    // an earlier fill in sight.
    setDragonPos(false);
    auto& model = DragonSoulModel::instance();
    // The open window of the other player decides whose souls are read, here and for the skill
    // lines below.
    const bool otherView = UIManager::instance().find_window(winnames::OtherRoleWin) != nullptr;
    const auto& list = otherView ? model.getOtherEquiTab() : model.getEquiTab();
    // Entry t of the list is part t - 1.
    const DragonSoulModel::Part* soul = DragonSoulModel::entry(list, row->type);
    if (!soul || soul->atts.empty()) return false;
    auto listView = seekWidgetByName<engine::ListView>("ListView_longhun");
    auto model_row = seekWidgetByName("Panel_longhunModel");
    if (!listView || !model_row) return false;
    // The rows are appended one by one, so a second fill without this would add to the first.
    listView->removeAllItems();
    // Clones the model row and fills the copy. A row without a value hides its value text, which
    // is how the skill lines use the name text alone.
    auto addRow = [&](const std::string& name, const std::optional<std::string>& value) {
        auto copy = model_row->clone();
        copy->setVisible(true);
        if (auto t = engine::seekWidgetByName<engine::Text>(copy.get(), "Text_typeAndVal")) t->setString(name);
        if (auto t = engine::seekWidgetByName<engine::Text>(copy.get(), "Text_typeVal")) {
            t->setVisible(value.has_value());
            t->setString(value.value_or(""));
        }
        listView->pushBackCustomItem(copy);
    };
    for (const auto& a : soul->atts) {
        // The model's display mode for this attribute type picks the branch in dragonSoulValue; a
        // type without a name still gets its row, with an empty name.
        addRow(model.getAttrName(a.itype).value_or(""), dragonSoulValue(model.getIsPerent(a.itype), a.val));
    }
    // The two skill lines are added for a viewed player only. A count the model does not have is
    // shown as 0, so as not activated.
    if (otherView) {
        addRow(dragonSoulSkillLine("攻", model.getOtherAttackSkillNum().value_or(0)), std::nullopt);
        addRow(dragonSoulSkillLine("守", model.getOtherDefenceSkillNum().value_or(0)), std::nullopt);
    }
    setDragonPos(true);
    return true;
}

void EquipTips::setDragonPos(bool show) {
    if (auto p = panel("Panel_longhun")) p->setVisible(show);
}

bool EquipTips::fillFumo(int slotType, bool otherView) {
    auto level = sectionText("Panel_fumo", "text_fumo_level");
    // Emptied before the first return, so a slot without an enchant keeps no level text.
    if (level) level->setString("");
    // The records of the current view: the viewed player's while their
    // panel is open, the hero's otherwise.
    auto& model = GodEquipModel::instance();
    const auto& other = OtherRoleModel::instance();
    // The enchant level of a slot position; 0 without a record.
    auto fumoOf = [&](int pos) {
        if (otherView) {
            const auto* f = other.getFumoInfoByPos(pos);
            return f ? f->fumoLv : 0;
        }
        const auto* f = model.getFumoInfoByPos(pos);
        return f ? f->fumoLv : 0;
    };
    // Tells whether every level a suit asks for is reached. The hero's answer comes from the
    // model; for a viewed player it is worked out from their records, where a position without one
    // counts as level 0. With level 12 required at two positions, levels 12 and 11 leave the suit
    // inactive.
    auto suitActive = [&](const std::vector<GodEquipConfig::RequireLevel>& levels) {
        if (!otherView) return model.isStageAttActivite(levels);
        return std::all_of(levels.begin(), levels.end(),
                           [&](const GodEquipConfig::RequireLevel& r) { return fumoOf(r.posId) >= r.level; });
    };
    // Enchant records and table rows are looked up with the slot type less one: slot type 1 reads
    // position 0. The star colour lookups do the same, while chaos cards, soul fusion and xuanjing
    // take the slot type unchanged.
    const int fumoLv = fumoOf(slotType - 1);
    if (fumoLv <= 0) return false;
    // A level without a table row leaves the section out.
    const auto* row = GodEquipConfig::getFumoInfoByPosAndLv(slotType - 1, fumoLv);
    if (!row) return false;
    if (level) level->setString(std::string("附魔等级") + kSixBlanks + GodEquipConfig::getFumoTransformLv(fumoLv));
    for (int i = 1; i <= kFumoRows; ++i) {
        const std::string n = std::to_string(i);
        auto type = sectionText("Panel_fumo", "fumo_attr_type_" + n);
        auto value = sectionText("Panel_fumo", "fumo_attr_value_" + n);
        if (static_cast<std::size_t>(i) > row->attrs.size()) {
            hideRow(type, value);
            continue;
        }
        const auto& a = row->attrs[static_cast<std::size_t>(i - 1)];
        // The plus sign is written for values above 0 only; zero and negative values are shown as
        // the number text gives them.
        setRow(type, value, tipstext::attrName(a.type),
               (a.value > 0 ? "+" : "") + stringEX::numberText(a.value));
    }
    // The suit lines don't depend on the slot being shown: they test levels across positions, so
    // the same suits appear on each enchanted slot of one player.
    const auto& suits = GodEquipConfig::getFumoStageAttAllCfg();
    for (int i = 1; i <= kSuitRows; ++i) {
        auto line = sectionText("Panel_fumo", "text_fumo_stageAtt" + std::to_string(i));
        if (!line) continue;
        // Line i belongs to suit i - 1. Lines beyond the table get a null suit, which the test
        // below turns into a hidden line.
        const bool exists = static_cast<std::size_t>(i) <= suits.size();
        const auto* suit = exists ? &suits[static_cast<std::size_t>(i - 1)] : nullptr;
        // The order matters. The null check guards the accesses after it, and the two empty checks
        // guard the front() calls below. An empty requirement list would also pass all_of and
        // count as reached.
        const bool active = suit && !suit->attrs.empty() && !suit->requireLevels.empty() &&
                            suitActive(suit->requireLevels);
        line->setVisible(active);
        if (!active) continue;
        // Only the suit's first attribute is printed, and the level in brackets is that of its
        // first requirement.
        const auto& a = suit->attrs.front();
        line->setString(tipstext::attrName(a.type) + "+" + tipstext::displayText(getAttributeValue(a.type, a.value)) +
                        "  (" + GodEquipConfig::getFumoStageTransformLv(suit->requireLevels.front().level) + ")");
    }
    return true;
}

// Fills the star colour rows and, beyond the other sections, changes the look of the whole window:
// background, cover and the band colour kept in huancaiBand_.
bool EquipTips::fillHuancai(int slotType, bool otherView) {
    auto level = sectionText("Panel_huancai", "text_huancai_level");
    if (level) level->setString("");
    auto normalBg = seekWidgetByName("tipsBg");
    auto bg = seekWidgetByName<engine::ImageView>("huancaiBg");
    auto cover = seekWidgetByName<engine::ImageView>("huancaiCover");
    auto plainBackground = [&] {
        if (normalBg) normalBg->setVisible(true);
        if (bg) bg->setVisible(false);
        if (cover) cover->setVisible(false);
    };
    // The normal look is restored before anything is read, so each return below that gives false
    // leaves the plain background and no band.
    plainBackground();
    huancaiBand_.reset();
    int star = 0;
    if (otherView) {
        if (const auto* rec = OtherRoleModel::instance().getHuancaiInfoByPos(slotType - 1)) star = rec->star;
    } else if (const auto* rec = GodEquipModel::instance().getHuancaiInfoByPos(slotType - 1)) {
        star = rec->star;
    }
    if (star <= 0) return false;
    // A star without a table row is treated like no star at all.
    const auto* row = GodEquipConfig::getHuancaiInfoByPosAndStar(slotType - 1, star);
    if (!row) return false;
    if (level) level->setString(std::string("幻彩等级") + kSixBlanks + GodEquipConfig::getHuancaiTransformLv(star));
    for (int i = 1; i <= kFourRows; ++i) {
        const std::string n = std::to_string(i);
        auto type = sectionText("Panel_huancai", "huancai_attr_type_" + n);
        auto value = sectionText("Panel_huancai", "huancai_attr_value_" + n);
        if (static_cast<std::size_t>(i) > row->attrs.size()) {
            hideRow(type, value);
            continue;
        }
        const auto& a = row->attrs[static_cast<std::size_t>(i - 1)];
        setRow(type, value, tipstext::attrName(a.type),
               (a.value > 0 ? "+" : "") + tipstext::displayText(getAttributeValue(a.type, a.value)));
    }
    // A positive tips number picks the body. It goes into both picture names, so 2 loads
    // huancaiBg2.png and huancaiCover2.png with the second band, and other positive numbers take
    // the first band. Otherwise the normal background stays and the result is false.
    if (row->tips <= 0) return false;
    if (normalBg) normalBg->setVisible(false);
    const std::string index = std::to_string(row->tips);
    if (bg) {
        bg->setVisible(true);
        setUITextureAsync(bg, "async_ui/huancai/huancaiBg" + index + ".png");
    }
    if (cover) {
        cover->setVisible(true);
        setUITextureAsync(cover, "async_ui/huancai/huancaiCover" + index + ".png");
    }
    // The colour of the cover's top band (its picture's).
    huancaiBand_ = row->tips == 2 ? kHuancaiBand2 : kHuancaiBand1;
    return true;
}

bool EquipTips::fillRonghun(int slotType, bool otherView) {
    // All four rows are blanked first, so rows past the end of a short attribute list show
    // nothing. The badge is hidden for the same reason, as levels 1 to 9 have none.
    for (int i = 1; i <= kFourRows; ++i) {
        const std::string n = std::to_string(i);
        setRow(sectionText("Panel_ronghun", "ronghun_attr_type_" + n), sectionText("Panel_ronghun", "ronghun_attr_value_" + n),
               "", "");
    }
    auto badge = seekWidgetByName<engine::ImageView>("Image_ronghun");
    if (badge) badge->setVisible(false);
    // The viewed player's entry of the slot type; none before their list came.
    int ronghunLv = 0;
    if (otherView) {
        if (const auto* rec = OtherRoleModel::instance().getRongHunDataByType(slotType)) ronghunLv = rec->level;
    } else if (const auto* rec = GodEquipModel::instance().getRongHunDataByType(slotType)) {
        ronghunLv = rec->level;
    }
    if (ronghunLv <= 0) return false;
    const auto* attrs = GodEquipConfig::getAttrConf(slotType, ronghunLv);
    if (!attrs) return false;
    // Stops at the shorter of the two, the four rows or the attribute list; a fifth attribute is
    // not shown.
    for (int i = 1; i <= kFourRows && static_cast<std::size_t>(i) <= attrs->size(); ++i) {
        const std::string n = std::to_string(i);
        const auto& a = (*attrs)[static_cast<std::size_t>(i - 1)];
        setRow(sectionText("Panel_ronghun", "ronghun_attr_type_" + n), sectionText("Panel_ronghun", "ronghun_attr_value_" + n),
               tipstext::attrName(a.type), plusBlankValue(a));
    }
    // Level 30 loads ronghun3.png, taken as a sprite frame, unlike the xuanjing stones, which are
    // loaded with the default resource type.
    if (const auto n = ronghunBadge(ronghunLv); n && badge) {
        badge->setVisible(true);
        badge->loadTexture("ui/godequip/ronghun" + std::to_string(*n) + ".png", engine::TextureResType::Frame);
    }
    return true;
}

bool EquipTips::fillXuanjing(int slotType, bool otherView) {
    // Blanked ahead of the returns below, so a viewed player's panel keeps none of the hero's
    // texts.
    for (int i = 1; i <= kFourRows; ++i) {
        const std::string n = std::to_string(i);
        setRow(sectionText("Panel_xuanjing", "xuanjing_attr_type_" + n),
               sectionText("Panel_xuanjing", "xuanjing_attr_value_" + n), "", "");
    }
    // The client holds no xuanjing records of a viewed player.
    if (otherView) return false;
    const auto* rec = GodEquipModel::instance().getXuanJingDataByPos(slotType);
    if (!rec || rec->level <= 0) return false;
    // The attributes depend on both slot type and level; a pair without a table entry leaves the
    // section out.
    const auto attrs = GodEquipConfig::getTipsLevelAllConf(slotType, rec->level);
    if (!attrs) return false;
    for (int i = 1; i <= kFourRows && static_cast<std::size_t>(i) <= attrs->size(); ++i) {
        const std::string n = std::to_string(i);
        auto type = sectionText("Panel_xuanjing", "xuanjing_attr_type_" + n);
        auto value = sectionText("Panel_xuanjing", "xuanjing_attr_value_" + n);
        const auto& a = (*attrs)[static_cast<std::size_t>(i - 1)];
        setRow(type, value, tipstext::attrName(a.type), plusBlankValue(a));
        // Runs after both texts are set, because it needs the pair it adjusts to carry its final
        // strings.
        if (type && value) engineUIHelper::adjustText(type.get(), value.get(), 5);
    }
    // The stones are repainted only here, after the last return that gives false. Each image is
    // optional, so a missing one does not stop the others.
    const auto stones = xuanjingStones(rec->level);
    for (int k = 1; k <= kStones; ++k) {
        if (auto image = seekWidgetByName<engine::ImageView>("Image_xuanjing" + std::to_string(k))) {
            image->loadTexture(stones[static_cast<std::size_t>(k - 1)]);
        }
    }
    return true;
}
