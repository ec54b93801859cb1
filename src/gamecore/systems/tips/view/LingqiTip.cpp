/*
 * Fills and stacks the guardian-gear tooltip from one item template and, for an owned piece, its
 * record. The worn attributes have to be handed over before setData, which reads them once while
 * it fills the rows. setData writes the header texts, sizes the attribute block, lets fillSection
 * build each text section, then adds up the heights and places the visible sections from the top
 * down. addBtn puts buttons in their own column; a click runs its action and then closeWin, the
 * same exit that a touch beside the tip takes.
 */
#include "gamecore/systems/tips/view/LingqiTip.h"

#include <algorithm>
#include <utility>

#include "common/helpers/EngineGlobal.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "common/utils/StringEx.h"
#include "common/utils/Utils.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/equip/config/EquipConfig.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "gamecore/systems/tips/view/EquipTips.h"
#include "gamecore/systems/tips/view/TipsButton.h"
#include "gamecore/systems/tips/view/TipsFrame.h"
#include "gamecore/systems/tips/view/TipsText.h"
#include "engine/ui/Helper.h"
#include "outside/GUIRichText.h"

namespace {

// Spare height of the attribute block, half above the first row and half below the last.
constexpr float kBaseMargin = 40.0f;
// Free height left under the rich text of a section.
constexpr float kSectionPadding = 15.0f;
// Total width kept free beside a section's text; half of it is the left offset.
constexpr float kTextInset = 10.0f;
constexpr const char* kTitleImage = "Image_1_2_0";

}  // namespace

LingqiTip::LingqiTip(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                     std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    // The results are dropped: these lookups cover up front the widgets that setData and addBtn
    // later use without a null test.
    for (const char* name : {"topPanel", "basePanel", "descPanel", "pathPanel", "timePanel", "Panel_1", "btns_panel",
                             "text_name", "text_level", "text_position", "text_dengjie", "text_fight_value"}) {
        requiredWidget<engine::Widget>(name);
    }
    // Rows start hidden and setData shows the ones it fills, so a template with two listed
    // attributes leaves rows 3 to 6 out of sight.
    for (int n = 1; n <= kAttrRows; ++n) requiredWidget<engine::Widget>("attr_" + std::to_string(n))->setVisible(false);
    tipsframe::closeOnTouchBeside(*this, [this] { closeWin(); });
}

std::shared_ptr<engine::Text> LingqiTip::text(const std::string& name) const {
    return seekWidgetByName<engine::Text>(name);
}

// The same text names occur inside each row, so the search starts from the row's own panel and not
// from the window.
std::shared_ptr<engine::Text> LingqiTip::rowText(int row, const std::string& name) const {
    auto panel = seekWidgetByName("attr_" + std::to_string(row));
    return panel ? engine::seekWidgetByName<engine::Text>(panel.get(), name) : nullptr;
}

bool LingqiTip::rowShown(int row) const {
    auto panel = seekWidgetByName("attr_" + std::to_string(row));
    return panel && panel->isVisible();
}

// Takes the first entry stored under the section's name and joins its text elements; elements of
// another kind fail the cast and are passed over. A section that was not filled gives an empty
// string.
std::string LingqiTip::sectionText(const std::string& section) const {
    for (const auto& [name, rich] : texts_) {
        if (name != section) continue;
        std::string out;
        for (const auto& element : rich->view()->getElements()) {
            if (auto t = std::dynamic_pointer_cast<engine::RichElementText>(element)) out += t->getText();
        }
        return out;
    }
    return {};
}

void LingqiTip::setData(std::shared_ptr<UserItem> record, int /*slotIndex*/, std::optional<int> itemId,
                        std::optional<TipsStatus> /*status*/) {
    record_ = std::move(record);
    // A record decides the id even when an item id is passed as well. Without a template the
    // method returns at once and the layout keeps its texts, but the record is already stored and
    // button clicks will pass it on.
    const std::optional<int> id = record_ ? std::optional<int>(record_->itemId) : itemId;
    const ItemRow* row = id ? ItemConfig::getItemById(*id) : nullptr;
    if (!row) return;

    if (auto name = text("text_name")) {
        name->setString(row->name);
        // A quality without a colour entry leaves the colour set in the layout. The font size goes
        // into the choice of a readable shade, so it is read from the label itself.
        if (auto colour = ItemConfig::getColor(row->color))
            name->setTextColor(tipstext::readableOn(*colour, tipstext::kDarkBody, name->getFontSize()));
        engineUIHelper::adaptTextSize(name.get());
    }
    auto top = seekWidgetByName("topPanel");
    if (!slot_) {
        slot_ = BagSlot::create();
        slot_->setIconByItemId(*id, row->color);
        slot_->view->setPosition(10, 17);
        top->addChild(slot_->view);
    }
    text("text_level")->setString("1级");
    text("text_position")->setString(EquipConfig::GetEquipTextByItemType(row->type) + ":");
    text("text_dengjie")->setString(std::to_string(EquipStageConfig::getStageByLevel(row->level)) + "阶");
    // An owned piece is rated from its record, a bare item id from the template's base attributes
    // alone.
    const long long fight = record_ ? ItemModel::countEquipFightValue(*record_) : ItemModel::countFightValue(row->staitcAttrs);
    text("text_fight_value")->setString(std::to_string(fight));

    // The attribute rows, without the hidden types; a template listing more
    // than six shows the first six.
    auto base = seekWidgetByName("basePanel");
    std::vector<engine::WidgetPtr> shownRows;
    int n = 0;
    for (const auto& a : row->staitcAttrs) {
        // Skipped before n is raised, so a hidden type uses up no row: types 32, 5, 41, 7 fill row
        // 1 with 5 and row 2 with 7.
        if (std::find(std::begin(kSkippedTypes), std::end(kSkippedTypes), a.type) != std::end(kSkippedTypes)) continue;
        if (++n > kAttrRows) break;
        auto panel = seekWidgetByName("attr_" + std::to_string(n));
        panel->setVisible(true);
        shownRows.push_back(panel);
        if (auto t = rowText(n, "text_attr1")) t->setString(tipstext::attrName(a.type));
        if (auto t = rowText(n, "text_attr1_value")) t->setString(tipstext::signedAttrValue(a.type, a.value));
        if (auto t = rowText(n, "text_attr_add1")) t->setVisible(false);
        auto com = rowText(n, "text_attr_com1");
        // The row stays shown and counts towards the height even when it has no comparison text.
        if (!com) continue;
        // With nothing worn there is no comparison at all, and the difference text is hidden
        // instead of showing the full value as a gain.
        const auto diff = wearAttrs_.empty() ? std::nullopt : EquipTips::compareAttr(a.type, a.value, wearAttrs_);
        com->setVisible(diff.has_value());
        if (!diff) continue;
        com->setString(stringEX::numberText(diff->amount));
        if (auto arrow = com->getChildByName<engine::ImageView>("Image_1")) {
            arrow->loadTexture(diff->up ? EquipTips::kUpArrow : EquipTips::kDownArrow);
        }
    }
    float rowsHeight = 0;
    for (const auto& r : shownRows) rowsHeight += r->getContentSize().height;
    // Three rows of 30 give 40 + 90 = 130. The first row's top is then at 110 and the last row
    // ends at 20, which leaves the same margin at both ends.
    const float a = kBaseMargin + rowsHeight;
    base->setContentSize({base->getContentSize().width, a});
    float y = a - kBaseMargin / 2;
    for (const auto& r : shownRows) {
        r->setAnchorPoint({0, 1});
        r->setPosition(0, y);
        y -= r->getContentSize().height;
    }

    // Collects the frame's height. fillSection returns each section's new height, so the sum is
    // complete before anything is placed.
    float running = top->getContentSize().height + a;
    running += fillSection("descPanel", "{c=f6d600}道具说明\n{c=fff1c4}{fs=16}" + row->desc);
    running += fillSection("pathPanel", "{c=f6d600}获取途径\n{c=fff1c4}{fs=16}" + row->getPath.value_or(""));
    auto time = seekWidgetByName("timePanel");
    // Only a record can carry an expiry date. The hidden panel is left out of both the height sum
    // and the stack below.
    if (record_ && record_->deadline > 0) {
        time->setVisible(true);
        const std::string when = ItemModel::isExpire(record_.get()) ? std::string("已过期")
                                                                    : Utils::format_time_to_date(record_->deadline);
        running += fillSection("timePanel", "{c=f6d600}到期时间{c=c41c1c}\n" + when);
    } else {
        time->setVisible(false);
    }

    // The visible sections, highest in the layout first, stacked from the top.
    auto frame = seekWidgetByName("Panel_1");
    std::vector<engine::WidgetPtr> sections;
    for (const char* name : {"topPanel", "basePanel", "descPanel", "pathPanel", "timePanel"}) {
        auto s = seekWidgetByName(name);
        if (s->isVisible()) sections.push_back(s);
    }
    // The order comes from the y values of the layout, so they must be read before the loop below
    // overwrites them. Sections at equal height keep the order of the name list.
    std::stable_sort(sections.begin(), sections.end(),
                     [](const engine::WidgetPtr& l, const engine::WidgetPtr& r) { return l->getPosition().y > r->getPosition().y; });
    frame->setContentSize({frame->getContentSize().width, running});
    // Placing starts at the full height and goes down by each section's height: with 100, 130, 80
    // and 70 the frame is 380 high and the tops lie at 380, 280, 150 and 70.
    float top_y = running;
    for (const auto& s : sections) {
        s->setAnchorPoint({0, 1});
        s->setPosition(0, top_y);
        top_y -= s->getContentSize().height;
    }
    // Centres the frame vertically now that its height is final; 380 in a window 640 high gives
    // 130.
    frame->setPositionY((WIN_SIZE.height - running) / 2);
    auto buttons = seekWidgetByName("btns_panel");
    buttons->setAnchorPoint({0, 0});
    buttons->setPositionY(0);
    // The frame grew with its sections: the tip's root holds it.
    TipsButton::holdShown(*view);
}

// Builds the section's rich text, resizes the section around it and returns the new height for
// setData's sum. Returns 0 when no rich text could be made.
float LingqiTip::fillSection(const std::string& name, const std::string& markup) {
    auto section = seekWidgetByName(name);
    const float width = section->getContentSize().width - kTextInset;
    auto rich = GUIRichText::create(tipstext::readableMarks(markup, tipstext::kDarkBody), width, 18,
                                    engine::Color3B(0xFF, 0xF1, 0xC4));
    if (!rich) return 0;
    auto title = engine::seekWidgetByName(section.get(), kTitleImage);
    const float imageHeight = title ? title->getContentSize().height : 0;
    // A text of 60 under a title image of 30 gives 60 + 15 + 30 = 105: the text hangs from 75 and
    // ends at 15, and the image is centred at 90.
    const float height = rich->view()->getContentSize().height + kSectionPadding + imageHeight;
    section->setContentSize({section->getContentSize().width, height});
    rich->view()->setAnchorPoint({0, 1});
    rich->view()->setPosition(kTextInset / 2, height - imageHeight);
    if (title) title->setPositionY(height - imageHeight / 2);
    section->addChild(rich->view());
    // Stored with the section's name so that sectionText can find it again.
    texts_.emplace_back(name, rich);
    return height;
}

void LingqiTip::addBtn(const std::string& label, TipsClick click, bool /*redDot*/, const std::string& /*name*/) {
    auto btn = TipsButton::createBtn(label, [this, click = std::move(click)] {
        // The record is read at the moment of the click, not when the button is added. The action
        // runs before the window closes; without a record the item id passed is 0.
        if (click) click(TipsClickArgs{record_, record_ ? record_->itemId : 0, 0});
        closeWin();
    }, false);
    if (!btn) return;
    btn->setPosition(0, nextButtonY_);
    // Each button sits one step above the one before: 0, 55, 110.
    nextButtonY_ += kButtonStep;
    auto column = seekWidgetByName("btns_panel");
    column->addChild(btn);
    buttons_.push_back(btn);
    TipsButton::plateInBody(*column, *view);
}

void LingqiTip::closeWin() {
    UIManager::instance().hide_window(kWindowName);
    TipsModel::instance().closeEquipLingqiTips();
}
