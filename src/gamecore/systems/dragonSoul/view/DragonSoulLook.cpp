/*
 * Turns dragon-soul levels, attribute values and chances into texts and icons, works out the state
 * of a part, and draws the ring of parts shown by a window. Percentages are rounded up in integer
 * arithmetic, for server units and table units alike. A ring binds itself to one window's widgets
 * when built; drawPart then stores a part's state at once and leaves the greying and marks to a
 * short timer. The highlight, the suit skills and the summary are redrawn by separate calls, so a
 * caller refreshes just what has changed.
 */
#include "gamecore/systems/dragonSoul/view/DragonSoulLook.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "common/helpers/Callback.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/GUIWindow.h"
#include "common/ui/UIManager.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/csb_anim/CsbFile.h"
#include "gamecore/struct/UserSkill.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/role/view/SkillTips.h"
#include "outside/LianTiModel.h"

namespace dragonsoullook {
namespace {

// Index 0 holds slot type 1, so lookups subtract one.
constexpr std::array<const char*, 10> kSlotNames = {"武器", "衣服", "头盔", "护腕", "裤子",
                                                    "戒指", "项链", "饰品", "腰带", "鞋子"};
constexpr engine::Color3B kNormal{255, 255, 255};
constexpr engine::Color3B kDark{80, 80, 80};
constexpr float kRowWidth = 340.0f;
constexpr float kRowHeight = 32.0f;

// Table values are read in millionths, so that a stored 0.07 is 70000
// exactly and its percentage is a whole 7.
long long micro(double value) {
    return std::llround(value * 1e6);
}

// Rounds towards positive infinity; `by` must not be zero. Division in C++ truncates towards zero,
// which is already upwards for a negative quotient, so one is added only when the signs agree and
// there is a remainder: 7 by 2 gives 4, -7 by 2 gives -3.
long long ceilDiv(long long value, long long by) {
    const long long q = value / by;
    return (value % by != 0 && (value > 0) == (by > 0)) ? q + 1 : q;
}

std::string plain(double value) {
    const long long whole = std::llround(value);
    // A double that is whole within 1e-9 prints without a fraction, so 5.0 gives "5" while 2.5
    // stays "2.5".
    if (std::fabs(value - static_cast<double>(whole)) < 1e-9) return std::to_string(whole);
    return fmt::format("{}", value);
}

// One bound of a table value: 1 per ten thousand as a whole percentage, 2 a
// fraction as a whole percentage.
std::string bound(int isPercent, double value) {
    // The divisor joins 100 (per ten thousand to percent) with the millionths scale: 250 becomes
    // 250000000, divided by 100000000 is 2.5, shown as "3%".
    if (isPercent == 1) return std::to_string(ceilDiv(micro(value), 100LL * 1000000)) + "%";
    // Multiplying the double by 100 first would turn 0.07 into slightly more than 7, and rounding
    // up would show 8%. In millionths it is 70000 * 100 / 1000000, exactly 7.
    if (isPercent == 2) return std::to_string(ceilDiv(micro(value) * 100, 1000000)) + "%";
    return plain(value);
}

}  // namespace

std::string slotName(int slotType) {
    if (slotType < 1 || slotType > static_cast<int>(kSlotNames.size())) return "";
    return kSlotNames[static_cast<std::size_t>(slotType - 1)];
}

// Several types share a frame: 5 and 79 use one picture, 75 and 78 another. An unlisted type gives
// no path, and attributeRow then falls back to its default icon.
std::optional<std::string> iconPath(int type) {
    switch (type) {
        case 5:
            return "ui/dragonSoul/soul_10.png";
        case 75:
            return "ui/dragonSoul/soul_11.png";
        case 76:
            return "ui/dragonSoul/soul_09.png";
        case 77:
            return "ui/dragonSoul/soul_06.png";
        case 78:
            return "ui/dragonSoul/soul_11.png";
        case 79:
            return "ui/dragonSoul/soul_10.png";
        case 80:
            return "ui/dragonSoul/soul_07.png";
        default:
            return std::nullopt;
    }
}

// Server values are integers, so no millionths step is needed. For kind 1, 25000 is 250 per ten
// thousand, or 2.5%, shown as "3%"; for a plain value, 12345 is 123.45, shown as "124". Kind 2 is
// already a percentage and is printed as it stands.
std::string serverValueText(int isPercent, long long value) {
    if (isPercent == 1) return std::to_string(ceilDiv(value, 10000)) + "%";
    if (isPercent == 2) return std::to_string(value) + "%";
    return std::to_string(ceilDiv(value, 100));
}

std::string tableValueText(int isPercent, const LongHunConf::Range& range) {
    // The bounds are compared in millionths, so floating-point noise between two equal table
    // values does not produce a range.
    if (micro(range.minValue) == micro(range.maxValue)) return bound(isPercent, range.minValue);
    if (isPercent == 1 || isPercent == 2)
        return bound(isPercent, range.minValue) + "-" + bound(isPercent, range.maxValue);
    return plain(range.minValue) + "--" + plain(range.maxValue);
}

// Works on whole and hundredth parts separately: 1205 gives 12 and 5, printed as "12.05%", where
// the two-digit padding keeps it apart from "12.5%".
std::string rateText(long long perTenThousand) {
    const long long whole = perTenThousand / 100;
    long long frac = std::llabs(perTenThousand % 100);
    if (frac == 0) return std::to_string(whole) + "%";
    // Between -99 and -1 the whole part is 0 and loses the sign, so it is put back by hand: -50
    // gives "-0.5%". Below that, the whole part prints its own minus.
    const std::string sign = perTenThousand < 0 && whole == 0 ? "-" : "";
    if (frac % 10 == 0) return fmt::format("{}{}.{}%", sign, whole, frac / 10);
    return fmt::format("{}{}.{:02}%", sign, whole, frac);
}

namespace {

// The row of the next step, or the last row at the maximum level.
const LongHunConf::LevelRow* stepRow(const DragonSoulModel::Part& part) {
    const auto& model = DragonSoulModel::instance();
    // The position in a part counts from 0 and the configuration from 1, hence the + 1 here and in
    // the other lookups.
    const int max = model.getMaxLevel(part.pos + 1);
    return model.getPartLevelConf(part.pos + 1, part.level >= max ? max : part.level + 1);
}

}  // namespace

bool lingTiMet(const DragonSoulModel::Part& part) {
    const auto* row = stepRow(part);
    const auto vein = LianTiModel::instance().getVein();
    // Refuses only when both the row and the body-refining level are known and the level is too
    // low; a missing row also counts as met.
    return !(row && vein && *vein < row->lingTiLevel);
}

// The level splits the states: level 0 can be NONE or ACTIVATE, a higher level UP or OVER. At the
// maximum level stepRow returns the last row, so UP is still possible there, and colour() uses
// atMax to keep the arrow hidden.
State partState(const DragonSoulModel::Part& part) {
    const auto& model = DragonSoulModel::instance();
    const auto* row = stepRow(part);
    const bool enough = row && model.canAfford(*row);
    if (part.level == 0) return enough ? State::ACTIVATE : State::NONE;
    if (enough && model.lingTiSuffices(*row)) return State::UP;
    // OVER covers an activated part that lacks either the materials or the body-refining level; it
    // does not by itself mean the maximum level.
    return State::OVER;
}

// ---- the ring ----

DragonSoulRing::DragonSoulRing(GUIWindow& window, std::function<void(int)> onPart, std::function<void(int)> onSkill)
    : window_(window) {
    for (int k = 1; k <= DragonSoulModel::kParts; ++k) {
        const std::string n = std::to_string(k);
        auto& p = parts_[static_cast<std::size_t>(k - 1)];
        p.panel = window.requiredWidget<engine::Layout>("Panel_part" + n);
        p.frame = window.requiredWidget<engine::ImageView>("Image_frame" + n);
        p.icon = window.requiredWidget<engine::ImageView>("Image_icon" + n);
        p.arrow = window.requiredWidget<engine::ImageView>("Image_arrow" + n);
        p.add = window.requiredWidget<engine::ImageView>("Image_add" + n);
        p.level = window.requiredWidget<engine::Text>("Text_level" + n);
        p.light = window.requiredWidget<engine::Layout>("Panel_light" + n);
        p.panel->setTouchEnabled(true);
        p.panel->addClickEventListener([onPart, k](engine::Widget*) { onPart(k); });
        // The ring keeps a plain pointer to a callback obtained from the window and does not own
        // it. Each part has its own, so the delays of different parts do not share one timer
        // object.
        colourLater_[static_cast<std::size_t>(k - 1)] = &window.createCallback();
    }
    highlightLater_ = &window.createCallback();
    attackSkill_ = window.requiredWidget<engine::ImageView>("Image_skillAttack");
    defenceSkill_ = window.requiredWidget<engine::ImageView>("Image_skillDefence");
    attackLevel_ = window.requiredWidget<engine::Text>("Text_skillAttackLv");
    defenceLevel_ = window.requiredWidget<engine::Text>("Text_skillDefenceLv");
    summaryPanel_ = window.requiredWidget<engine::Layout>("Panel_summary");
    summary_ = window.requiredWidget<engine::ListView>("ListView_summary");
    fight_ = window.requiredWidget<engine::Text>("Text_fight");
    empty_ = window.requiredWidget<engine::Text>("Text_empty");
    figure_ = window.requiredWidget<engine::Layout>("Panel_figure");
    attackSkill_->setTouchEnabled(true);
    defenceSkill_->setTouchEnabled(true);
    attackSkill_->addClickEventListener([onSkill](engine::Widget*) { onSkill(DragonSoulModel::kAttackKind); });
    defenceSkill_->addClickEventListener([onSkill](engine::Widget*) { onSkill(DragonSoulModel::kDefenceKind); });
    const auto& model = DragonSoulModel::instance();
    attackSkill_->loadTexture(SkillConfig::get_skill_icon(model.getAttackSkillId()));
    defenceSkill_->loadTexture(SkillConfig::get_skill_icon(model.getDefenceSkillId()));
}

// Prepares one part and schedules its colouring. A null part is drawn as level 0, and a k outside
// the ring is ignored.
void DragonSoulRing::drawPart(int k, const DragonSoulModel::Part* part, State state, bool marks, int selected) {
    if (k < 1 || k > DragonSoulModel::kParts) return;
    auto& p = parts_[static_cast<std::size_t>(k - 1)];
    // Stored before the delay because DragonSoulWin::touchPart reads this state, and a touch may
    // come before the colours are applied.
    p.state = state;
    p.arrow->setVisible(false);
    p.add->setVisible(false);
    p.level->setVisible(false);
    // The selected part keeps its light, so a refresh does not put out the current highlight.
    if (k != selected) p.light->setVisible(false);
    // Level and limit are copied now, so the timer does not need the model's part entry, which may
    // have changed by the time it runs.
    const int level = part ? part->level : 0;
    const bool atMax = part && level + 1 > DragonSoulModel::instance().getMaxLevel(part->pos + 1);
    // The marks follow a moment later, once the list has settled.
    colourLater_[static_cast<std::size_t>(k - 1)]->start(kColourDelay, [this, k, level, atMax, marks](float) {
        colour(parts_[static_cast<std::size_t>(k - 1)], level, atMax, marks);
    });
}

// Runs after drawPart has hidden the arrow, the "+" and the level, so it needs to switch on just
// what the state calls for. NONE and DEFUALT leave frame and icon grey; ACTIVATE lights the frame
// but keeps the icon grey.
void DragonSoulRing::colour(PartWidgets& p, int levelValue, bool atMax, bool marks) {
    bool frameGrey = true;
    bool iconGrey = true;
    switch (p.state) {
        case State::UP:
            frameGrey = iconGrey = false;
            p.arrow->setVisible(marks && !atMax);
            p.level->setVisible(true);
            break;
        case State::ACTIVATE:
            frameGrey = false;
            p.add->setVisible(marks);
            break;
        case State::OVER:
            frameGrey = iconGrey = false;
            p.level->setVisible(true);
            break;
        default:
            break;
    }
    p.level->setString(std::to_string(levelValue));
    engineUIHelper::setIsGray(frameGrey, p.frame.get());
    engineUIHelper::setIsGray(iconGrey, p.icon.get());
    p.grey = frameGrey;
    p.iconGrey = iconGrey;
}

void DragonSoulRing::drawSkills(std::optional<int> attackNum, std::optional<int> defenceNum,
                                std::optional<int> attackLev, std::optional<int> defenceLev) {
    const auto& model = DragonSoulModel::instance();
    attackSkill_->loadTexture(SkillConfig::get_skill_icon(model.getAttackSkillId()));
    defenceSkill_->loadTexture(SkillConfig::get_skill_icon(model.getDefenceSkillId()));
    const auto one = [](engine::ImageView& icon, engine::Text& text, std::optional<int> num, std::optional<int> lev) {
        // A suit counts as active at exactly kSuitCount parts. An unknown count compares unequal
        // and darkens the icon; the level text is then left as it was.
        if (num == DragonSoulModel::kSuitCount) {
            icon.setColor(kNormal);
            text.setString("等级" + std::to_string(lev.value_or(0)));
        } else {
            icon.setColor(kDark);
        }
    };
    one(*attackSkill_, *attackLevel_, attackNum, attackLev);
    one(*defenceSkill_, *defenceLevel_, defenceNum, defenceLev);
}

void DragonSoulRing::showHighlight(int k) {
    // Effects are rebuilt for the whole ring when the selection changes, including a move to 0;
    // calling again with the same k just sets the lights. "show_1" plays once, then the timer
    // switches the effects to the looping "show_2".
    if (k != oldPos_) {
        const std::string path = EffectManage::uiEffectPath(kHighlightEffect, true);
        for (auto& p : parts_) {
            if (p.effect) p.effect->remove();
            p.effect = CsbFile::create(p.light.get(), path);
            if (p.effect) p.effect->playByName("show_1", false);
        }
        highlightLater_->start(kHighlightLoopDelay, [this](float) {
            for (auto& p : parts_) {
                if (p.effect) p.effect->playByName("show_2", true);
            }
        });
    }
    for (int i = 1; i <= DragonSoulModel::kParts; ++i)
        parts_[static_cast<std::size_t>(i - 1)].light->setVisible(i == k);
    oldPos_ = k;
}

void DragonSoulRing::drawSummary(const std::optional<DragonSoulModel::PartList>& list, bool own) {
    summary_->removeAllItems();
    // With no data yet, the list is cleared but the fight value and the empty note keep their last
    // state.
    if (!list || list->empty()) return;
    const auto& model = DragonSoulModel::instance();
    bool anyAttr = false;
    for (const auto& part : *list) anyAttr = anyAttr || !part.atts.empty();
    if (!anyAttr) {
        fight_->setString("0");
        empty_->setVisible(true);
        return;
    }
    empty_->setVisible(false);
    const auto sums = model.getAllAttrsVal(list, own).value_or(DragonSoulModel::Sums{});
    AttributeList fight;
    for (const auto& [type, sum] : sums) {
        // Sums are in hundredths, so 12345 enters the fight value as 123.45. This happens before
        // the check below, so a type with no display kind still counts towards the fight value
        // although it gets no row.
        fight.push_back({type, static_cast<double>(sum) / 100.0});
        const int isPercent = model.getIsPerent(type);
        if (isPercent == -1) continue;
        summary_->pushBackCustomItem(
            attributeRow(model.getAttrName(type).value_or(""), iconPath(type), serverValueText(isPercent, sum), ""));
    }
    for (int k = 1; k <= static_cast<int>(list->size()); ++k) {
        const auto& part = (*list)[static_cast<std::size_t>(k - 1)];
        if (part.level <= 0) continue;
        // Names follow the place in the list, while the rate is looked up by the part's own
        // position; parts that are not activated add no line.
        const auto* row = model.getPartLevelConf(part.pos + 1, part.level);
        if (!row) continue;
        summary_->pushBackCustomItem(attributeRow(slotName(k) + "基础属性", std::nullopt,
                                                  "+" + std::to_string(row->equipBaseAttrRate) + "%", ""));
    }
    fight_->setString(std::to_string(ItemModel::countFightValue(fight)));
}

void openSuitSkillTip(int kind, int level) {
    const auto& model = DragonSoulModel::instance();
    // Any kind other than the attack kind is treated as defence.
    const int id = kind == DragonSoulModel::kAttackKind ? model.getAttackSkillId() : model.getDefenceSkillId();
    if (auto tips = UIManager::instance().showWindowAs<SkillTips>(SkillTips::kWindowName)) {
        UserSkill skill;
        skill.skillId = id;
        skill.level = level;
        tips->initView(skill, level, false, false, true);
    }
}

std::shared_ptr<engine::Widget> attributeRow(const std::string& name, std::optional<std::string> icon,
                                             const std::string& current, const std::string& next) {
    auto row = engine::Layout::create();
    row->setContentSize({kRowWidth, kRowHeight});
    row->setName("Panel_row");
    auto image = engine::ImageView::create(icon.value_or("ui/dragonSoul/soul_row.png"));
    image->setName("Image_rowIcon");
    image->setPosition(16, kRowHeight / 2);
    row->addChild(image);
    const auto label = [&](const char* widgetName, const std::string& s, float x) {
        auto t = engine::Text::create(s, "", 18.0f);
        t->setName(widgetName);
        // Anchored at the left middle, so x is the left edge of the text and the columns line up
        // whatever the length.
        t->setAnchorPoint({0, 0.5f});
        t->setPosition(x, kRowHeight / 2);
        row->addChild(t);
        return t;
    };
    label("Text_rowName", name, 36);
    label("Text_rowValue", current, 170);
    auto nextText = label("Text_rowNext", next, 260);
    nextText->setTextColor({0, 255, 0, 255});
    return row;
}

}  // namespace dragonsoullook
