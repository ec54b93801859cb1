/*
 * Fills two tip windows from AncientConfig, AncientModel, the bag and the skill tables. The pill
 * tip starts blank and gets its content through setInfo, which stores its three arguments so that
 * updateNumberChange can redraw the same pill and clickUse can send the request for it. The skill
 * tip has no such path: its constructor does the filling and stops early when there is no skill
 * row to show. Widgets fetched with requiredWidget are used unchecked, while those found by
 * seekWidgetByName are tested and skipped when absent.
 */
#include "gamecore/systems/ancient/view/ShenXuTips.h"

#include <fmt/format.h>

#include <cmath>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/systems/ancient/config/AncientConfig.h"
#include "gamecore/systems/ancient/model/AncientModel.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "outside/GUIRichText.h"

namespace {

// Writes a label the layout may lack: an absent widget is passed over in silence, so after a
// rename in the layout the text simply stays as it was.
void setShenXuText(const GUIWindow& w, std::string_view name, const std::string& value) {
    if (auto t = w.seekWidgetByName<engine::Text>(name)) t->setString(value);
}

}  // namespace

// ---- pill tip ----

LingXianDanTips::LingXianDanTips(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                 engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    // The layout's own texts are cleared because setInfo can return before it reaches these
    // widgets, as it does while the model has no records.
    requiredWidget<engine::Text>("itemName")->setString("");
    requiredWidget<engine::Text>("leftNum")->setString("");
    requiredWidget<engine::Widget>("Panel_sum")->setVisible(false);
    requiredWidget<engine::Button>("closeBtn")->addClickEventListener(
        [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
    requiredWidget<engine::Button>("useBtn")->addClickEventListener([this](engine::Widget*) { clickUse(); });
}

// Redraws the whole tip for one artifact and pill, and may be called again on the open window. The
// arguments are stored before the check for empty records, so after a call made too early
// updateNumberChange can still finish the drawing once the records are there.
void LingXianDanTips::setInfo(int shenQiId, int itemId, int danType) {
    shenQiId_ = shenQiId;
    itemId_ = itemId;
    danType_ = danType;
    const bool lingdan = danType == AncientModel::SHENXU_DAN_TYPE::LINGDAN;
    setShenXuText(*this, "propDetailName", lingdan ? "灵丹" : "仙丹");
    auto& model = AncientModel::instance();
    const auto& records = model.getShenXuData();
    if (records.empty()) return;
    const AncientModel::ShenXuRecord* record = nullptr;
    // The loop runs to the end, so with a duplicate id the last record wins.
    for (const auto& r : records) {
        if (r.shenQiId == shenQiId) record = &r;
    }
    // An artifact without a record is drawn as star 0 with no pills used. The fallback is a local
    // of the whole function and not of the if, because record points to it until the end.
    const AncientModel::ShenXuRecord none{shenQiId, 0, 0, 0};
    if (!record) record = &none;
    const int used = lingdan ? record->lingDanUseNum : record->xianDanUseNum;

    auto bg = requiredWidget<engine::Widget>("materialBg");
    // A redraw makes a new slot, so the old view must leave the panel first or the icons would
    // pile up in materialBg.
    if (slot_) slot_->view->removeFromParent();
    slot_ = BagSlot::create();
    slot_->setIconByItemId(itemId);
    bg->addChild(slot_->view);
    auto name = requiredWidget<engine::Text>("itemName");
    name->setString(ItemConfig::getItemNameByItemId(itemId).value_or(""));
    auto left = requiredWidget<engine::Text>("leftNum");
    const int count = ItemModel::instance().getItemCountById(itemId);
    left->setString(fmt::format("(剩余{}个)", count));
    engineUIHelper::adjustText(name.get(), left.get(), 0);
    requiredWidget<engine::Widget>("useBtn")->setNoticeVisibleState(count > 0);

    const auto* conf = AncientConfig::getSXShenqiConfById(shenQiId);
    if (conf) {
        const auto star = AncientConfig::getSXShenQiAttrs(shenQiId, record->starNum);
        const double prop = conf->xiandanProp;
        std::size_t row = 0;
        for (const auto& add : conf->lingdanAdd) {
            // At most three attributes are shown, in Panel_1 to Panel_3. The row counts up even
            // when its panel is absent, so the second attribute stays with Panel_2.
            if (++row > 3) break;
            auto panel = seekWidgetByName<engine::Widget>(fmt::format("Panel_{}", row));
            if (!panel) continue;
            // What the stars give for this attribute type; it stays 0 when the star attributes
            // have no such type.
            double b = 0;
            for (const auto& a : star) {
                if (a.type == add.type) b = a.value;
            }
            // What the spirit pills used so far give. It is worked out for both kinds of tip,
            // because the immortal pill's bonus builds on it too. With add.value 50 and 4 pills
            // used it is 200.
            const double l = add.value * record->lingDanUseNum;
            auto icon = engine::seekWidgetByName<engine::ImageView>(panel.get(), "Image_icon");
            if (const auto path = SetAttributeTypeTexture(add.type); icon && path) {
                icon->loadTexture(*path, engine::TextureResType::Frame);
            }
            auto type = engine::seekWidgetByName<engine::Text>(panel.get(), "Text_type");
            auto value = engine::seekWidgetByName<engine::Text>(panel.get(), "Text_value");
            auto addValue = engine::seekWidgetByName<engine::Text>(panel.get(), "Text_addValue");
            if (type) type->setString(std::string(getAttributeTypeText(add.type).value_or("")));
            if (lingdan) {
                if (value) value->setString(std::to_string(static_cast<long long>(l)));
                if (addValue) addValue->setString(std::to_string(static_cast<long long>(add.value)));
            } else {
                // prop counts in ten-thousandths and applies to stars and spirit pills together.
                // With b 1000, l 200, prop 500 and 2 pills used the value is 1200 * 500 / 10000 *
                // 2 = 120, and one more pill is shown as 500 / 100 = 5%. The product is floored
                // once at the end, not per pill.
                if (value) value->setString(std::to_string(static_cast<long long>(std::floor((b + l) * prop / 10000 * used))));
                if (addValue) addValue->setString(fmt::format("{}%", static_cast<int>(prop / 100)));
            }
            if (type && value) engineUIHelper::adjustText(type.get(), value.get(), 5);
        }
        if (!lingdan) {
            requiredWidget<engine::Widget>("Panel_sum")->setVisible(true);
            // The used count is multiplied in before the cut to a whole percent: prop 250 with 3
            // pills gives 7.5 and shows 7%, while the figure for one more pill shows 2%.
            setShenXuText(*this, "Text_sum_value", fmt::format("{}%", static_cast<int>(prop / 100 * used)));
            setShenXuText(*this, "Text_sum_addValue", fmt::format("{}%", static_cast<int>(prop / 100)));
        }
    }
    // The same window can be redrawn for the other kind, so a sum panel opened for an immortal
    // pill has to be closed again here.
    if (lingdan) requiredWidget<engine::Widget>("Panel_sum")->setVisible(false);
}

// Draws again with the arguments of the last setInfo, reading the bag count and the records anew.
// Before the first setInfo it does nothing.
void LingXianDanTips::updateNumberChange() {
    if (shenQiId_ && itemId_ && danType_) setInfo(*shenQiId_, *itemId_, *danType_);
}

// Sends the request and leaves the numbers on screen as they are. A click before the first setInfo
// is ignored.
void LingXianDanTips::clickUse() {
    if (!shenQiId_ || !itemId_ || !danType_) return;
    AncientModel::instance().requestUseShenXuDan(*shenQiId_, *danType_);
}

// ---- skill tip ----

ShenXuSkillTips::ShenXuSkillTips(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                 engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    // Blanked first, so that the early return below leaves empty fields instead of the layout's
    // texts.
    for (const char* name : {"skillName", "Text_describe", "Text_next_describe", "Text_condition"}) {
        requiredWidget<engine::Text>(name)->setString("");
    }
    requiredWidget<engine::Text>("Text_conditionTitle")->setString("激活条件");
    requiredWidget<engine::Button>("closeBtn")->addClickEventListener(
        [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });

    const auto [row, active] = AncientConfig::getSXNowSkillConf();
    // Without a row, or with skill id 0, the window keeps its blank texts and the activation title
    // set above.
    if (!row || row->skillId == 0) return;
    if (auto icon = seekWidgetByName<engine::ImageView>("Image_skillIcon")) {
        icon->loadTexture(SkillConfig::get_skill_icon(row->skillId));
    }
    const auto* record = SkillConfig::loadSkillConfig(row->skillId);
    if (active) {
        if (auto mark = seekWidgetByName<engine::ImageView>("Image_active")) {
            mark->loadTexture("ui/ancient/active.png", engine::TextureResType::Frame);
        }
    }
    setShenXuText(*this, "skillName",
                  fmt::format("{} Lv.{}", record ? record->name : std::string(), row->skillLevel));
    // Creates the rich text in code and hangs it in the named panel. Anchor {0, 1} at the panel's
    // full height pins the text's top left corner to that of the panel, so a longer text grows
    // downwards.
    const auto hang = [this](const char* panelName, const std::string& text) {
        auto panel = seekWidgetByName<engine::Layout>(panelName);
        if (!panel) return;
        auto rich = GUIRichText::create("{c=32373b}" + text, 380, 18, engine::Color3B::WHITE);
        rich->view()->setAnchorPoint({0, 1});
        rich->view()->setPosition({0, panel->getContentSize().height});
        panel->addChild(rich->view());
    };
    const auto* cur = record ? SkillConfig::getSubLevel(record, row->skillLevel) : nullptr;
    hang("Panel_1", cur ? cur->desc : std::string());
    // A null next is shown as the top level, here and in the condition text below.
    const auto* next = record ? SkillConfig::getSubLevel(record, row->skillLevel + 1) : nullptr;
    hang("Panel_2", next ? next->desc : std::string("已满级"));
    setShenXuText(*this, "Text_conditionTitle", active ? "升级条件" : "激活条件");
    const auto& rows = AncientConfig::getSXSkillConf();
    // An inactive skill shows the condition of its own row. An active one at level 3 takes
    // rows[3], the fourth row; past the end of the table it stays on its own row.
    const AncientConfig::ComboSkill* cond = row;
    // Active: the row of the next level (position level + 1), when the table has one.
    if (active && row->skillLevel >= 0 && static_cast<std::size_t>(row->skillLevel) < rows.size()) {
        cond = &rows[static_cast<std::size_t>(row->skillLevel)];
    }
    if (!next) {
        setShenXuText(*this, "Text_condition", "已满级");
        return;
    }
    std::string text;
    // conds holds two pairs of artifact id and star number: k = 0 reads entries 0 and 1, k = 1
    // reads entries 2 and 3. The star number is turned into the stage and star that the player
    // sees.
    for (int k = 0; k < 2; ++k) {
        const int id = cond->conds[static_cast<std::size_t>(k * 2)];
        const auto [stage, star] = AncientConfig::getSXShenQiShowStarNum(id, cond->conds[static_cast<std::size_t>(k * 2 + 1)]);
        text += fmt::format("{}达到{}阶{}星", AncientConfig::getSXShenqiName(id), stage, star);
        if (k == 0) text += "\n";
    }
    setShenXuText(*this, "Text_condition", text);
}
