/*
 * Builds a tip from up to four rich-text panels stacked under a fixed top panel, in two forms:
 * setData for a stone and setSkillInfo for an artifact's skill. Both write the header texts, start
 * height_ at the top panel's height, let each fillPanel add its own share and end with
 * finishLayout, which sizes the window from the sum. The buttons made by addBtn read item_ when
 * clicked, so they act on the stone that setData stored.
 */
#include "gamecore/systems/ancient/view/AncientTip.h"

#include <fmt/format.h>

#include <algorithm>
#include <regex>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "common/utils/StringEx.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "gamecore/systems/tips/view/TipsButton.h"
#include "outside/GUIRichText.h"
#include "outside/SlotArtifact.h"

namespace {

constexpr int kTipPanels = 4;
// Padding that indents the attribute lines and pushes the second caption of the first panel to the
// right.
const std::string kTipBlanks(30, ' ');

engine::Color4B tipOpaque(engine::Color3B c) { return {c.r, c.g, c.b, 255}; }

// Gives one line per attribute: blanks, name, "+", value. A type without a text leaves the name
// empty but still prints its value.
std::string stoneAttrLines(const AttributeList& attrs) {
    std::string out;
    for (const auto& a : attrs) {
        out += kTipBlanks + std::string(getAttributeTypeText(a.type).value_or("")) + "  +" +
               stringEX::numberText(a.value) + "\n";
    }
    return out;
}

}  // namespace

AncientTip::AncientTip(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                       std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    // The results are dropped: the loop only looks up early the widgets that the later fills rely
    // on.
    for (const char* name : {"topPanel", "Panel_1", "btns_panel", "text_name", "level", "expTxt", "expValue"}) {
        requiredWidget<engine::Widget>(name);
    }
    // A panel stays hidden until fillPanel shows it. The skill form never fills panels 2 and 4, so
    // they remain hidden there.
    for (int i = 1; i <= kTipPanels; ++i) requiredWidget<engine::Layout>(fmt::format("RichTextPanel_{}", i))->setVisible(false);
    panelMarkup_.assign(kTipPanels, "");
    counter_ = 0;
}

// The index counts from 1. A panel the layout lacks is passed over and adds no height; otherwise
// the markup is kept for panelTexts.
void AncientTip::fillPanel(int index, const std::string& markup) {
    auto panel = seekWidgetByName<engine::Layout>(fmt::format("RichTextPanel_{}", index));
    if (!panel) return;
    panelMarkup_[static_cast<std::size_t>(index - 1)] = markup;
    auto title = engine::seekWidgetByName<engine::Widget>(panel.get(), "Image_1_2_0");
    const float h = title ? title->getContentSize().height : 0.0f;
    auto rich = GUIRichText::create(markup, panel->getContentSize().width - 10, 18, engine::Color3B::WHITE);
    // The panel holds the title, the text and 15 of spare room. With a text 60 high and a title 30
    // high the height is 105, the text hangs from 75 and the title sits at 90. Without a title h
    // is 0 and the text starts at the top edge.
    const float height = rich->view()->getContentSize().height + 15 + h;
    panel->setContentSize({panel->getContentSize().width, height});
    rich->view()->setAnchorPoint({0, 1});
    rich->view()->setPosition({0, height - h});
    panel->addChild(rich->view());
    if (title) title->setPosition({title->getPositionX(), height - h / 2});
    panel->setVisible(true);
    // The sum only grows here, so a caller must set height_ to its starting value before its first
    // panel.
    height_ += height;
}

void AncientTip::finishLayout(float extra) {
    auto main = requiredWidget<engine::Layout>("Panel_1");
    auto buttons = requiredWidget<engine::Layout>("btns_panel");
    // The window's height is known only once all panels are filled, so this comes last. The
    // callback puts the button strip at the bottom edge and keeps its x.
    engineUIHelper::doLayout(main.get(), height_ + extra, [buttons] {
        buttons->setAnchorPoint({0, 0});
        buttons->setPosition({buttons->getPositionX(), 0});
    });
}

void AncientTip::setData(const AncientStoneRecord& item, std::optional<int> id, TipsStatus winType) {
    item_ = item;
    // The record's own id wins; the separate id serves a record whose id is 0.
    const int stoneId = item.id != 0 ? item.id : id.value_or(0);
    auto top = requiredWidget<engine::Layout>("topPanel");
    if (winType == TipsStatus::EquipWin) {
        worn_ = true;
        auto ribbon = engine::ImageView::create("ui/common_/tap_green.png", engine::TextureResType::Frame);
        ribbon->setAnchorPoint({0.5f, 0.5f});
        ribbon->setPosition({330, 78});
        auto text = engine::Text::create(kWornText, "", 15);
        text->setTextColor({0xFF, 0xF1, 0xC4, 255});
        text->setAnchorPoint({0.5f, 0.5f});
        // The text is a child of the ribbon, so this position counts from the ribbon's corner and
        // not from the panel's.
        text->setPosition({33, 36});
        text->setRotation(45.66f);
        ribbon->addChild(text);
        top->addChild(ribbon, 5);
    }
    requiredWidget<engine::Text>("expTxt")->setString("器魂经验:");
    const auto nameColour = AncientModel::getColorValueByIndex(AncientConfig::getStoneQuality(stoneId));
    auto name = requiredWidget<engine::Text>("text_name");
    name->setString(AncientConfig::getStoneName(stoneId));
    name->setTextColor(tipOpaque(nameColour));
    if (!stoneSlot_) {
        stoneSlot_ = SlotArtifact::create(82, 82);
        stoneSlot_->set_icon_bg(AncientConfig::getIconById(stoneId), 0, 1);
        stoneSlot_->set_Icon("ui/ancient/equip_big.png", 1);
        stoneSlot_->setPosition(12, 7);
        top->addChild(stoneSlot_->view());
    }
    // Level 0 marks a stone with no progress of its own, which the tip presents as level 1 with 0
    // experience.
    const bool held = item.data.level > 0;
    const int level = held ? item.data.level : 1;
    const int exp = held ? item.data.exp : 0;
    const auto& levels = AncientConfig::getStoneInfo(stoneId);
    // Capped at the last level for the experience line: with 10 levels, a stone at level 10 looks
    // up level 10 again rather than 11.
    const int next = std::min(level + 1, static_cast<int>(levels.size()));
    const auto* nextRow = AncientConfig::getStoneLevelInfo(stoneId, next);
    auto levelText = requiredWidget<engine::Text>("level");
    levelText->setString("Lv." + std::to_string(level));
    levelText->setTextColor(tipOpaque(nameColour));
    requiredWidget<engine::Text>("expValue")->setString(fmt::format("{}/{}", exp, nextRow ? nextRow->needExp : 0));

    height_ = top->getContentSize().height;
    const int artifactId = AncientConfig::getArtifactId(stoneId);
    // Artifact id 0 stands for a stone that fits every artifact. The doubled braces print single
    // ones, and the colour is padded to six hex digits, so 0x00FF00 becomes {c=00FF00}.
    fillPanel(1, "{fs=18}{c=ffffff}神器：{c=ffffff}{fs=18}" +
                     (artifactId == 0 ? std::string("通用") : AncientConfig::getArtifactsNameById(artifactId)) +
                     kTipBlanks + "{fs=18}{c=ffffff}部位：{c=ffffff}{fs=18}" + AncientConfig::getStonePosName(stoneId) +
                     "\n{fs=18}{c=ffffff}品质：{fs=18}" +
                     fmt::format("{{c={:06X}}}", AncientConfig::getColorByQuality(AncientConfig::getStoneQuality(stoneId))) +
                     AncientConfig::getStoneQualityName(stoneId) + "\n");
    std::string attrs = "{c=f6d600}本级属性\n{c=1fa22e}{fs=16}";
    if (const auto* cur = AncientConfig::getStoneLevelInfo(stoneId, level)) attrs += stoneAttrLines(cur->attrs);
    // This lookup is not capped like the one above: when there is no row for the level above, the
    // heading for the next level is left out along with its lines.
    if (const auto* above = AncientConfig::getStoneLevelInfo(stoneId, level + 1)) {
        attrs += "{fs=20}{c=f6d600}下级属性\n{c=1fa22e}{fs=16}" + stoneAttrLines(above->attrs);
    }
    fillPanel(2, attrs);
    fillPanel(3, "{c=cdd9e4}{fs=18}" + AncientConfig::getStoneDesc(stoneId));
    fillPanel(4, "{c=f6d600}[获取途径]\n{c=cdd9e4}{fs=18}" + AncientConfig::getStonePath(stoneId));
    finishLayout(0);
}

void AncientTip::setSkillInfo(const AncientConfig::ArtifactSkill& skillConf, int totalLv,
                              const AncientConfig::ArtifactRow& artifactData, TipsStatus /*winType*/) {
    const auto* record = SkillConfig::loadSkillConfig(skillConf.skillId);
    constexpr engine::Color4B kGreen{0x2c, 0x86, 0x3f, 255};
    auto name = requiredWidget<engine::Text>("text_name");
    name->setString(record ? record->name : std::string());
    name->setTextColor(kGreen);
    auto expValue = requiredWidget<engine::Text>("expValue");
    expValue->setString("1级");
    expValue->setTextColor(kGreen);
    requiredWidget<engine::Text>("level")->setVisible(false);
    auto expTxt = requiredWidget<engine::Text>("expTxt");
    expTxt->setString("等级：");
    engineUIHelper::adjustText(expTxt.get(), expValue.get(), 1);
    auto top = requiredWidget<engine::Layout>("topPanel");
    if (!skillSlot_) {
        skillSlot_ = BagSlot::create();
        if (skillSlot_->iconImage()) {
            skillSlot_->iconImage()->loadTexture(SkillConfig::get_skill_icon(skillConf.skillId));
            skillSlot_->iconImage()->setVisible(true);
        }
        if (skillSlot_->qualityImage()) skillSlot_->qualityImage()->setVisible(false);
        skillSlot_->view->setPosition({10, 9});
        top->addChild(skillSlot_->view);
    }
    height_ = top->getContentSize().height;
    // Without a skill record or a matching sub level the panel shows its heading alone.
    const auto* sub = record ? SkillConfig::getSubLevel(record, skillConf.skillLevel) : nullptr;
    fillPanel(1, "{c=f6d600}技能效果\n{c=fff1c4}{fs=16}" + (sub ? sub->desc : std::string()));
    // The unlock condition appears only while the artifact is too low: a skill needing level 5
    // shows it at 4 and no longer at 5.
    if (totalLv < skillConf.artifactLevel) {
        fillPanel(3, std::string("{c=f6d600}") + "激活条件" + "\n{c=fff1c4}{fs=16}" + artifactData.name +
                         std::to_string(skillConf.artifactLevel) + "级");
    }
    finishLayout(10);
}

// The handler copies item_ at the moment of the click, so func works on a stone that later changes
// to the tip cannot alter. The close comes after func, and also happens when func is empty.
void AncientTip::addBtn(const std::string& text, std::function<void(const AncientStoneRecord&)> func) {
    auto btn = TipsButton::stackBtn(*requiredWidget<engine::Layout>("btns_panel"), counter_, text,
                                    [this, func = std::move(func)] {
                                        const auto item = item_;
                                        if (func) func(item);
                                        closeWin();
                                    });
    if (btn) buttons_.push_back(btn);
}

// Both calls are needed because a tip may be open under its window name or be one of a pair built
// for a comparison.
void AncientTip::closeWin() {
    UIManager::instance().hide_window(kWindowName);
    TipsModel::instance().closeEquipArtifactsTips();
}

std::vector<std::string> AncientTip::panelTexts() const {
    // Matches marks such as {c=1fa22e} and {fs=16}. It is static so that the pattern is compiled
    // once. The result has an entry for each of the four panels, empty for one that was not
    // filled.
    static const std::regex kMarks(R"(\{[a-z]+=[0-9A-Fa-f]+\})");
    std::vector<std::string> out;
    for (const auto& m : panelMarkup_) out.push_back(std::regex_replace(m, kMarks, ""));
    return out;
}
