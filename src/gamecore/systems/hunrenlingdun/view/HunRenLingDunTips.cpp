/*
 * Fills the pill window and the skill window of one twin. The pill window keeps what setTip handed
 * it (limit, pill, attributes, twin) and redraws from those fields whenever udpateLindanMedicine
 * gets a new used count; the bag count is read from ItemModel each time it is shown. Using a pill
 * sends a request through HunRenLingDunModel and leaves the window's own numbers alone. The skill
 * window keeps no state: Show asks the model and SkillConfig for the skill's level, texts and
 * conditions, joins them into one markup string and puts the result into the list as a single
 * item.
 */
#include "gamecore/systems/hunrenlingdun/view/HunRenLingDunTips.h"

#include <fmt/format.h>

#include <cmath>

#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/hunrenlingdun/model/HunRenLingDunModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "outside/RichTextHelper.h"

namespace {

using HRModel = HunRenLingDunModel;

// Ties an attribute type to the two texts that show it: `used` takes the sum over the pills
// already used, `one` the amount a single pill gives.
struct BonusLabels {
    int type;
    const char* used;
    const char* one;
};
// A pill attribute whose type is not in this table is shown nowhere, so a new pill attribute needs
// a row here as well as its two texts in the layout.
constexpr BonusLabels kBonus[] = {{AttributeType::aAttack, "attackAddNum", "tempattackAddNum"},
                                  {AttributeType::aMaxHpAdd, "lifeAddNum", "templifeAddNum"},
                                  {AttributeType::aDefence, "defenceAddNum", "tempdefenceAddNum"}};

std::string number(double v) {
    if (v == std::floor(v)) return std::to_string(static_cast<long long>(v));
    return fmt::format("{}", v);
}

// A text the layout lacks is skipped silently.
void setText(const GUIWindow& w, std::string_view name, const std::string& value) {
    if (auto t = w.seekWidgetByName<engine::Text>(name)) t->setString(value);
}

constexpr int kHeading = 0xFFFF00;
constexpr int kBody = 0xf0f2ef;

// The text is escaped first, so characters in a configured description cannot be taken for markup.
std::string heading(const std::string& t) {
    return RichTextHelper::elementMarkup(RichTextHelper::label(Utils::escapeRichText(t), 20, kHeading, 255, "font0.ttf"));
}
std::string body(const std::string& t) {
    return RichTextHelper::elementMarkup(RichTextHelper::label(Utils::escapeRichText(t), 20, kBody, 255, "font0.ttf"));
}
std::string separator() {
    return body("\n        ") + RichTextHelper::image("ui/common_richtext/_split.png") + body("\n        \n");
}

// Other skills keep their text as configured, whatever value is passed, so callers need not test
// the skill themselves.
std::string levelText(int skillId, const std::string& desc, long long value) {
    if (skillId != HunRenLingDunSkillTips::kShieldSkill) return desc;
    // The text is a format with one number, "%d".
    std::string out = desc;
    // Plain replacement of the first "%d", not a format call: another percent sign in the text
    // stays as it is, and a text without "%d" comes back unchanged.
    if (const auto at = out.find("%d"); at != std::string::npos) out.replace(at, 2, std::to_string(value));
    return out;
}

}  // namespace

// ---- pill tips ----

HunRenLingDunAttrDanTips::HunRenLingDunAttrDanTips(engine::NodePtr root, WINDOW_TYPE type,
                                                   engine::TimelinePtr timeline, engine::NodePtr frame,
                                                   std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    requiredWidget<engine::Widget>("tipBg")->setTouchEnabled(true);
    leftNum_ = requiredWidget<engine::Text>("leftNum");
    requiredWidget<engine::Button>("closeBtn")->addClickEventListener(
        [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
    requiredWidget<engine::Button>("useBtn")->addClickEventListener([this](engine::Widget*) { clickUse(); });
}

void HunRenLingDunAttrDanTips::listenPurchases() {
    static bool listening = false;
    if (listening) return;
    listening = true;
    // The lambda captures no window but looks up the open one at each purchase, because this
    // listener outlives every window. The static variable keeps the returned handle for as long.
    static auto listener = CustomEventHelper::listenEvent(CustomEvent::BuyItemNotice, [](engine::EventCustom*) {
        if (auto* tips = HunRenLingDunAttrDanTips::find()) tips->updateNumberChange();
    });
}

// Null while the window is not open. The pointer does not own the window, so use it at once and do
// not store it.
HunRenLingDunAttrDanTips* HunRenLingDunAttrDanTips::find() {
    return dynamic_cast<HunRenLingDunAttrDanTips*>(UIManager::instance().find_window(kWindowName).get());
}

void HunRenLingDunAttrDanTips::createTipWin(int used, int limit, int pillId, const AttributeList& attrs, int kind) {
    if (auto* tips = dynamic_cast<HunRenLingDunAttrDanTips*>(UIManager::instance().showWindow(kWindowName).get())) {
        tips->setTip(used, limit, pillId, attrs, kind);
    }
}

// The fields come first: udpateLindanMedicine reads limit_ and attrs_, and through
// updateNumberChange also pillId_.
void HunRenLingDunAttrDanTips::setTip(int used, int limit, int pillId, const AttributeList& attrs, int kind) {
    limit_ = limit;
    pillId_ = pillId;
    attrs_ = attrs;
    kind_ = kind;
    const auto name = ItemConfig::getItemNameByItemId(pillId).value_or("");
    setText(*this, "propDetailName", name);
    setText(*this, "itemName", name);
    if (auto bg = seekWidgetByName("materialBg")) {
        // setTip can run again on a window that is already open; without this the new slot would
        // lie over the old one.
        if (slot_) slot_->view->removeFromParent();
        slot_ = BagSlot::create();
        slot_->setIconByItemId(pillId);
        slot_->setClickEvent([pillId] { TipsModel::instance().openTipsByItemId(pillId); });
        bg->addChild(slot_->view);
    }
    udpateLindanMedicine(used);
}

void HunRenLingDunAttrDanTips::udpateLindanMedicine(int used) {
    used_ = used;
    setText(*this, "useNum", fmt::format("{}/{}", used, limit_));
    updateNumberChange();
    if (auto bar = seekWidgetByName<engine::LoadingBar>("blessLoadingBar")) {
        // A limit of 0 gives an empty bar instead of a division by zero. With 3 used of 20 the bar
        // stands at 15.
        bar->setPercent(limit_ > 0 ? static_cast<float>(used) * 100.0f / static_cast<float>(limit_) : 0.0f);
    }
    for (const auto& a : attrs_) {
        for (const auto& b : kBonus) {
            if (b.type != a.type) continue;
            // The product is rounded up, not the single amount: 1.5 a pill with 3 used is 4.5 and
            // shows 5, while the text for one pill still shows 1.5.
            setText(*this, b.used, std::to_string(static_cast<long long>(std::ceil(a.value * used))));
            setText(*this, b.one, number(a.value));
        }
    }
}

void HunRenLingDunAttrDanTips::updateNumberChange() {
    leftNum_->setString(fmt::format("（剩余{}个）", ItemModel::instance().getItemCountById(pillId_)));
}

// used_ is not raised here; it moves only when udpateLindanMedicine is called with a new count.
void HunRenLingDunAttrDanTips::clickUse() {
    // Reaching the limit exactly already counts as full. Before setTip has run, used and limit are
    // both 0, so the click ends here.
    if (GetUsedNum() >= limit_) {
        CenterNotice::addNotice(fmt::format("提升{}品阶可增加使用上限", HRModel::TwinName(kind_)));
        return;
    }
    if (ItemModel::instance().getItemCountById(pillId_) <= 0) {
        CenterNotice::addNotice(kNoPill);
        return;
    }
    HRModel::RequestCuiLianOrTupo(kind_ == HRModel::kHunRen ? HRModel::kHunRen : HRModel::kLingDun, HRModel::OPER_LINGDAN, 0);
}

// ---- skill tips ----

long long HunRenLingDunSkillTips::shieldSkillValue(int level, bool forNext) {
    const auto total = HRModel::instance().GetLingDunCurTotalAttr();
    // forNext matters only while the list is empty. Otherwise the current and the next text read
    // the same first value and differ by the level alone: 12345 gives 37 at level 1 and 61 at
    // level 2.
    const double v = total.empty() ? (forNext ? 0.0 : 270.0) : total.front().value;
    const double p = level == 1 ? 0.003 : level == 2 ? 0.005 : 1.0;
    return static_cast<long long>(std::floor(v * p));
}

void HunRenLingDunSkillTips::Show(int skillId, int kind) {
    auto& model = HRModel::instance();
    const int level = model.GetSkillCurLevel(kind, skillId);
    const bool learned = level > 0;
    const auto* record = SkillConfig::loadSkillConfig(skillId);
    // A skill not yet learned has level 0 and no text of its own, so its level 1 text is taken and
    // shown under the next-level heading.
    const auto* sub = record ? SkillConfig::getSubLevel(record, std::max(level, 1)) : nullptr;
    const std::string text = levelText(skillId, sub ? sub->desc : std::string{}, shieldSkillValue(level, false));
    const std::string twin = HRModel::TwinName(kind);
    // Turns a real grade into words: grade 5 of the soul blade is stage 2 with quality index 2, so
    // "魂刃2阶中品".
    const auto stageText = [&](int grade) {
        const auto [stage, quality] = HRModel::ConvertRealGradeToGradeAndQuality(grade);
        return fmt::format("{}{}阶{}", twin, stage, HRModel::GetQualityText(quality));
    };

    std::string markup = heading("【被动技能】");
    const auto describe = SkillConfig::getSkillDescribe(skillId);
    if (!describe.empty()) markup += body(describe);
    markup += separator();
    markup += heading(learned ? "当前等级：" : "下一等级：") + body("\n") + body("技能效果：" + text) + separator();
    if (learned) {
        // At the highest level there is no next entry, and the text ends after the current effect.
        if (const auto next = model.GetSkillNextLevelCfg(kind, skillId)) {
            // The next level's text of skill 757 at level 1 takes floor(V * 0.005), V 0 while the list is empty.
            const auto value = level == 1 ? shieldSkillValue(2, true) : shieldSkillValue(level + 1, true);
            markup += heading("下一等级：") + body("\n") + body("技能效果：" + levelText(skillId, *next, value)) +
                      separator();
            // The condition is left out when no grade is found that brings the next level.
            if (const auto grade = HRModel::GetGradeBySkillIdAndLevel(kind, skillId, level + 1)) {
                markup += heading("升级条件：" + stageText(*grade)) + body("\n");
            }
        }
    } else {
        markup += heading("激活条件：" + stageText(HRModel::GetSkillActiveGrade(kind, skillId))) + body("\n");
    }
    auto rich = RichTextHelper::createRichText(markup, {350, 0});
    auto holder = engine::Layout::create();
    holder->setContentSize({360, 460});
    if (rich) {
        // Anchored by its top left corner at the holder's top edge, so the text starts at the top
        // and grows downwards whatever its height.
        rich->setAnchorPoint({0, 1});
        rich->setPosition({5, 460});
        holder->addChild(rich);
    }
    if (auto list = seekWidgetByName<engine::ListView>("ListView_1")) {
        // Show may be called again for another skill, so the previous text goes first.
        list->removeAllItems();
        list->pushBackCustomItem(holder);
    }
    setText(*this, "Text_skill_name", record ? record->name : std::string{});
    if (auto icon = seekWidgetByName<engine::ImageView>("skill_icon")) icon->loadTexture(SkillConfig::get_skill_icon(skillId));
    setText(*this, "Text_skill_grade", fmt::format("等级  {}", level));
    setText(*this, "Text_upgrade", "确定");
    // Both the button and the panel only close the window; neither sends a request, whatever the
    // widget's name says.
    auto close = [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); };
    if (auto b = seekWidgetByName("skill_upgrade")) b->addClickEventListener(close);
    if (auto p = seekWidgetByName("Panel_1")) {
        p->setTouchEnabled(true);
        p->addClickEventListener(close);
    }
}
