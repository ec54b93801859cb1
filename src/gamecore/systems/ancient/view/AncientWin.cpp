/*
 * Runs the artifact window: tabs for the artifacts and, for the chosen one, its stone holes, skill
 * slots, attribute totals and a grid of the bag stones that fit it. selectArtifact draws what the
 * config knows and passes the model's record, if there is one, to updateItemsPos, which rebuilds
 * the rest. updateLayInItem and updateLayOutItem then adjust the running totals in rows_ by a
 * single stone. The selection decides whether a reply redraws the window or only touches a tab,
 * and bagList_ feeds the grid, the best-stone search and the hole hints.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/ancient/view/AncientWin.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/ReadableColour.h"
#include "common/ui/UIManager.h"
#include "common/utils/StringEx.h"
#include "config/AttrTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/config/MonsterConfig.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/ShowModelNode.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/ancient/view/AncientTip.h"
#include "gamecore/systems/ancient/view/ShenXuLayer.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/rule/model/rulemodel.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "outside/SlotArtifact.h"
#include "outside/zhuanshengmodel.h"

namespace {

// Light enough to read on the dark tabs and body.
constexpr engine::Color4B kAwRed{0xff, 0x6b, 0x5e, 255};
constexpr engine::Color4B kAwBlue{0x6f, 0xb4, 0xff, 255};
constexpr engine::Color4B kAwGreen{0x5a, 0xe3, 0x5a, 255};
constexpr const char* kAwTabNormal = "ui/common_/bg_item_common.png";
constexpr const char* kAwTabSelect = "ui/common_/bg_item_select.png";
constexpr float kAwCell = 82.0f;
// Cells are 82 wide and start 89 apart, which leaves a gap of 7. The first begins at the inset, so
// the cells of a row start at x 5, 94 and so on.
constexpr float kAwColumnStep = 89.0f;
constexpr float kAwInset = 5.0f;
constexpr float kAwRowWidth = 260.0f;
constexpr float kAwRowHeight = 90.0f;

// Searches below the given node, because the holes, skill slots and cloned tabs repeat the same
// child names. It throws with the missing name, so callers may use the result without a check.
template <typename T>
std::shared_ptr<T> ancientWidget(const engine::Node* root, std::string_view name) {
    auto w = engine::seekWidgetByName<T>(root, name);
    if (!w) throw std::runtime_error(fmt::format("the artifact window lacks {}", name));
    return w;
}

// The row of an attribute type, or nothing for a type the window does not show.
std::optional<std::size_t> ancientRowOf(int type) {
    for (std::size_t i = 0; i < AncientWin::kRowTypes.size(); ++i) {
        if (AncientWin::kRowTypes[i] == type) return i;
    }
    return std::nullopt;
}

// Type 1 is an ascension condition and takes its level's name from zhuanshengmodel; any other type
// reads as a character level, so a value of 80 gives "角色80级". The prefix is a parameter because
// the tab and the main text word it differently.
std::string ancientCondText(const AncientConfig::Cond& c, const char* ascension) {
    if (c.type == 1) return ascension + zhuanshengmodel::instance().getZhuangshengNameByLevel(c.value);
    return "角色" + std::to_string(c.value) + "级";
}

// Artifact id 0 fits every artifact: such a stone goes into artifacts 3 and 5 alike, while one
// with id 3 goes into 3 alone.
bool ancientFits(const AncientConfig::StoneRow& row, int artifactsId) {
    return row.artifactId == 0 || row.artifactId == artifactsId;
}

}  // namespace

// The order of the steps matters. The grid, the holes and the skill slots must exist before the
// tab loop, because that loop selects the first artifact and the selection redraws them.
AncientWin::AncientWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                       std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    auto& model = AncientModel::instance();
    requiredWidget<engine::Button>("closeBtn")->addClickEventListener(
        [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
    displayPanel_ = requiredWidget<engine::Widget>("displayPanel");
    centerPanel_ = requiredWidget<engine::Widget>("centerPanel");
    bagListView_ = requiredWidget<engine::ListView>("bagList");

    // 1. the bag, 2. an empty grid.
    model.reqBagData();
    resizeBag(kBagMinRows);
    // 3. the holes.
    for (int n = 1; n <= kHoles; ++n) {
        auto& hole = holes_[static_cast<std::size_t>(n - 1)];
        hole.root = requiredWidget<engine::Widget>(fmt::format("s_{}", n));
        hole.icon = ancientWidget<engine::ImageView>(hole.root.get(), "equipIcon");
        auto caption = ancientWidget<engine::ImageView>(hole.root.get(), "holeName");
        caption->loadTexture(fmt::format("ui/ancient/{}.png", kHoleCaptions[static_cast<std::size_t>(n - 1)]),
                             engine::TextureResType::Frame);
        hole.root->setVisible(false);
        hole.root->setTouchEnabled(true);
        // A hole has two click targets that take turns. While it is empty its root looks for the
        // best stone; once filled, its icon opens the tip. clearHoles, putStone and
        // updateLayOutItem switch touch between the two.
        hole.root->addClickEventListener([this, n](engine::Widget*) { findBestStone(n); });
        hole.icon->addClickEventListener([this, n](engine::Widget*) { clickHoleIcon(n); });
    }
    // 4. the skill slots.
    const auto& effects = MonsterConfig::getEntitySizeConfig().artfactsSkillEffect;
    for (int n = 1; n <= kSkills; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        // A slot beyond the configured effects gets 0, which fillSkills takes as no effect.
        skillEffects_[i] = i < effects.size() ? effects[i] : 0;
        skillSlots_[i] = requiredWidget<engine::Widget>(fmt::format("skill_{}", n));
        skillSlots_[i]->setVisible(false);
        skillSlots_[i]->setTouchEnabled(true);
        skillSlots_[i]->addClickEventListener([this, n](engine::Widget*) { clickSkill(n); });
    }
    // 5. inactive view.
    showActive(false);
    // 6, 7. the tabs.
    activeList_ = model.getAllActiveInfo();
    auto tabList = requiredWidget<engine::ListView>("tabList");
    auto tabModel = requiredWidget<engine::Widget>("tabModel");
    tabModel->setVisible(false);
    // The template is no tab: it leaves the list and only gives its copies.
    if (const int at = tabList->getIndex(tabModel); at >= 0) tabList->removeItem(at);
    // Each artifact starts as a grey tab with its first condition in red. One in activeList_ is
    // then recoloured as ready to activate, and updateItemsPos later replaces the text with a
    // level once the artifact is active.
    for (const auto& row : AncientConfig::getArtifactsConf()) {
        Tab tab;
        tab.id = row.id;
        // Each tab is its own copy of the template, so the text, icon and condition must be looked
        // up in the copy and not in the window.
        tab.root = tabModel->clone();
        tab.root->setVisible(true);
        tab.root->setTouchEnabled(true);
        tab.text = ancientWidget<engine::Text>(tab.root.get(), "tabText");
        tab.icon = ancientWidget<engine::ImageView>(tab.root.get(), "icon");
        tab.cond = ancientWidget<engine::Text>(tab.root.get(), "cond");
        tab.text->setString(row.name);
        tab.text->setTextColor(kAwBlue);
        // Outlined: the chosen tab's plate is light, the others dark.
        tab.text->enableOutline(engine::Color4B::BLACK, 1);
        tab.cond->enableOutline(engine::Color4B::BLACK, 1);
        tab.icon->loadTexture(fmt::format("ui/ancient/{}.png", row.iconId), engine::TextureResType::Frame);
        engineUIHelper::setIsGray(true, tab.icon.get());
        tab.cond->setTextColor(readable::onDark(kAwRed, tab.cond->getFontSize()));
        tab.cond->setString(row.activeCond.empty() ? std::string() : ancientCondText(row.activeCond.front(), "飞升"));
        if (activeList_.count(row.id)) {
            engineUIHelper::setIsGray(false, tab.icon.get());
            tab.cond->setString("可激活");
            tab.cond->setTextColor(kAwGreen);
            tab.root->setNoticeVisibleState(true);
        }
        tabList->pushBackCustomItem(tab.root);
        // Taken before the push, so it equals the tab's place in tabs_. The listener keeps this
        // number and no pointer, since tabs_ may move its elements while it grows.
        const std::size_t index = tabs_.size();
        tab.root->addClickEventListener([this, index](engine::Widget*) { selectArtifact(index); });
        tabs_.push_back(tab);
        // Information is asked for every artifact, not just the chosen one, because the other tabs
        // show a level and a dot too.
        model.reqWinInfo(row.id);
        // The first tab is selected only after it was pushed, as selectArtifact turns away an
        // index outside tabs_.
        if (index == 0) selectArtifact(0);
    }
    // 8. the buttons.
    requiredWidget<engine::Widget>("swallowBtn")->addClickEventListener(
        [](engine::Widget*) { UIManager::instance().showWindow(winnames::AncientPathWin); });
    requiredWidget<engine::Widget>("detailBtn")->addClickEventListener(
        [](engine::Widget*) { rulemodel::instance().showRuleWin(SystemIDS::siAncient); });
    requiredWidget<engine::Widget>("activeBtn")->addClickEventListener([this](engine::Widget*) {
        if (const auto id = selectedId()) AncientModel::instance().reqActive(*id);
    });
    for (const char* name : {"backToBag", "fightbg", "Image_3"}) {
        auto w = requiredWidget<engine::Widget>(name);
        w->setTouchEnabled(true);
        w->addClickEventListener([this](engine::Widget*) {
            // Each panel flips from its own state, so two panels that start out opposite would
            // swap rather than show together.
            for (const char* panel : {"attrPanel", "rightPanel"}) {
                if (auto p = seekWidgetByName(panel)) p->setVisible(!p->isVisible());
            }
        });
    }
    // 9. the top tabs.
    requiredWidget<engine::Widget>("Button_shenqi")->addClickEventListener(
        [this](engine::Widget*) { showLayer(TopMenuTab::ShenQi); });
    auto shenxu = requiredWidget<engine::Widget>("Button_shenxu");
    shenxu->setVisible(GameSysModel::instance().isSysEnabled(SystemIDS::siShenXu));
    shenxu->addClickEventListener([this](engine::Widget*) { showLayer(TopMenuTab::ShenXu); });
    showLayer(TopMenuTab::ShenQi);
    // 10. the bag list.
    refreshBag();
}

AncientWin::~AncientWin() = default;

// Closing the window counts as having seen all new stones. The marks are emptied before
// checkRedPoint, which would otherwise still find them.
void AncientWin::destroy() {
    auto& model = AncientModel::instance();
    model.setNewStoneList({});
    model.setNewStoneBagList({});
    model.checkRedPoint();
    GUIWindow::destroy();
}

// Gives null when nothing is selected or the config has no such artifact, so callers test the
// result. selectedId passes the same case on as an empty optional.
const AncientConfig::ArtifactRow* AncientWin::selected() const {
    if (!selectedIndex_ || *selectedIndex_ >= tabs_.size()) return nullptr;
    return AncientConfig::getArtifactById(tabs_[*selectedIndex_].id);
}

std::optional<int> AncientWin::selectedId() const {
    const auto* row = selected();
    return row ? std::optional<int>(row->id) : std::nullopt;
}

// The pointer leads into tabs_ and holds only until that vector changes, so it is used at once and
// not stored.
AncientWin::Tab* AncientWin::tabOf(int artifactsId) {
    for (auto& t : tabs_) {
        if (t.id == artifactsId) return &t;
    }
    return nullptr;
}
const AncientWin::Tab* AncientWin::tabOf(int artifactsId) const {
    for (const auto& t : tabs_) {
        if (t.id == artifactsId) return &t;
    }
    return nullptr;
}

// ---- selecting ----

void AncientWin::selectArtifact(std::size_t index) {
    // Choosing the current tab again does nothing, which keeps the effect and the model from being
    // built anew.
    if (index >= tabs_.size() || selectedIndex_ == index) return;
    selectedIndex_ = index;
    const auto* row = AncientConfig::getArtifactById(tabs_[index].id);
    if (!row) return;
    auto& model = AncientModel::instance();
    // 1. effect, then the show model.
    displayPanel_->removeAllChildren();
    const float x = centerPanel_->getContentSize().width / 2;
    const float y = centerPanel_->getContentSize().height / 2;
    const int modelId = row->modelID;
    // The callback may run after the window is gone. It holds the panel weakly and the numbers by
    // value, so in that case the lock fails and no model is made.
    std::weak_ptr<engine::Widget> panel = displayPanel_;
    EffectManage::playUIEffect(
        displayPanel_.get(), row->effectID, x, y, std::nullopt,
        [panel, modelId, x, y] {
            if (auto p = panel.lock())
                EntityManager::instance().displayModels().createArtifactShowModel(p.get(), modelId, x, y);
        },
        true);
    // 2. its mark.
    model.getNewStoneList()[row->id] = false;
    // 3. the base attributes.
    rows_.fill(0);
    // The base attributes fill up to three lines and also go into rows_, which was just zeroed.
    // For an active artifact computeAll replaces these totals further down.
    auto base = requiredWidget<engine::Widget>("fightbg_1");
    for (std::size_t i = 0; i < 3; ++i) {
        auto name = engine::seekWidgetByName<engine::Text>(base.get(), fmt::format("attrName_{}", i + 1));
        auto value = engine::seekWidgetByName<engine::Text>(base.get(), fmt::format("attrValue_{}", i + 1));
        // Lines without an attribute are blanked, or they would keep the text of the artifact
        // shown before.
        if (i >= row->attrs.size()) {
            if (name) name->setString("");
            if (value) value->setString("");
            continue;
        }
        const auto& a = row->attrs[i];
        if (name) name->setString(std::string(getAttributeTypeText(a.type).value_or("")));
        if (value) value->setString(stringEX::numberText(a.value));
        addRow(a.type, a.value);
    }
    drawRows();
    // This label belongs to the inactive view and rates the base attributes alone; AtlasLabel_4
    // carries the value of the full totals.
    requiredWidget<engine::Text>("AtlasLabel_1")->setString(std::to_string(ItemModel::countFightValue(row->attrs)));
    // 4. the condition and the name.
    auto activeTxt = requiredWidget<engine::Text>("activeTxt");
    activeTxt->setTextColor(kAwRed);
    activeTxt->setString(row->activeCond.empty() ? std::string() : ancientCondText(row->activeCond.front(), "飞升为"));
    requiredWidget<engine::Text>("avatarName")->setString(row->name);
    // 5. empty holes.
    clearHoles();
    // 6. the model's record.
    if (const auto* record = model.artifact(row->id)) {
        // The holes were emptied just before, because this call fills only those named in the
        // record's list and would leave old stones in the others.
        updateItemsPos(record->isActive, record->list, record->artifactsLevel, row->id);
    }
    // 7. backgrounds.
    if (lastSelectedBg_) {
        // The former tab gets its plain face back before the new one is lit, so a single tab looks
        // chosen.
        if (auto img = std::dynamic_pointer_cast<engine::ImageView>(lastSelectedBg_)) {
            img->loadTexture(kAwTabNormal, engine::TextureResType::Frame);
        }
    }
    if (auto bg = engine::seekWidgetByName<engine::ImageView>(tabs_[index].root.get(), "bg")) {
        bg->loadTexture(kAwTabSelect, engine::TextureResType::Frame);
        lastSelectedBg_ = bg;
    }
    tabs_[index].root->setNoticeVisibleState(false);
    // 8. the activate button.
    auto btn = requiredWidget<engine::Button>("activeBtn");
    // The button works only for an artifact listed as ready; for the others the condition text
    // keeps its red.
    const bool can = activeList_.count(row->id) > 0;
    btn->setEnabled(can);
    btn->setBright(can);
    if (can) activeTxt->setTextColor(kAwGreen);
}

// Swaps the widgets of the active view with those of the inactive one. The skill slots are only
// hidden here: fillSkills shows them, as it knows how many skills the artifact has.
void AncientWin::showActive(bool active) {
    for (auto& h : holes_) h.root->setVisible(active);
    if (!active) {
        for (auto& s : skillSlots_) s->setVisible(false);
    }
    for (const char* name : {"fightbg", "front", "front_bg"}) requiredWidget<engine::Widget>(name)->setVisible(active);
    for (const char* name : {"fightbg_1", "fightImage_1", "AtlasLabel_1", "activeBtn", "activeTxt"}) {
        requiredWidget<engine::Widget>(name)->setVisible(!active);
    }
}

void AncientWin::clearHoles() {
    for (auto& h : holes_) {
        h.icon->setVisible(false);
        h.icon->setTouchEnabled(false);
        h.root->setTouchEnabled(true);
        h.stone.reset();
    }
}

// Fills the hole's picture and hands its clicks from the root to the icon. The totals are left
// alone, so the caller has to add the stone's attributes itself. A hole number outside 1 to kHoles
// is ignored.
void AncientWin::putStone(int hole, const AncientStoneState& stone) {
    if (hole < 1 || hole > kHoles) return;
    auto& h = holes_[static_cast<std::size_t>(hole - 1)];
    h.icon->loadTexture(AncientConfig::getIconById(stone.id));
    h.icon->setScale(0.7f);
    h.icon->setVisible(true);
    h.icon->setTouchEnabled(true);
    h.root->setTouchEnabled(false);
    h.stone = stone;
}

// ---- rows ----

void AncientWin::addRow(int type, double value) {
    // A type that has no row in the window is dropped without notice, so callers may pass whole
    // attribute lists.
    if (const auto row = ancientRowOf(type)) rows_[*row] += value;
}

// The sign is 1 to add and -1 to take off. The two cancel out only for the same stone id and
// level: a stone counted in at level 3 must also leave at level 3, or a remainder stays in rows_.
void AncientWin::addStoneAttrs(const AncientStoneState& stone, int sign) {
    if (const auto* level = AncientConfig::getStoneLevelInfo(stone.id, stone.level)) {
        for (const auto& a : level->attrs) addRow(a.type, sign * a.value);
    }
}

// Rows count from 1, and a number outside the range gives an empty text. A stored 1250 of a
// ten-thousandths type is divided to 12.5 and shown as a percentage.
std::string AncientWin::rowText(int row) const {
    if (row < 1 || row > kRows) return {};
    const auto i = static_cast<std::size_t>(row - 1);
    const int type = kRowTypes[i];
    const double value = rows_[i];
    // Ten-thousandths show as per cent; the percent types show their value with "%".
    if (IsWanPercentAttrs(type)) return stringEX::numberText(value / 100) + "%";
    if (IsPercentAttrs(type)) return stringEX::numberText(value) + "%";
    return stringEX::numberText(value);
}

std::string AncientWin::fightText() const { return requiredWidget<engine::Text>("AtlasLabel_4")->getString(); }

void AncientWin::drawRows() {
    for (int r = 1; r <= kRows; ++r) {
        if (auto t = seekWidgetByName<engine::Text>(fmt::format("attr_value_{}", r))) t->setString(rowText(r));
    }
    // The rows hold stored units already: the fight value takes them as they are.
    AttributeList list;
    // Every row goes into the list, those at zero included, so the fight value follows from
    // exactly the numbers on show.
    for (std::size_t i = 0; i < rows_.size(); ++i) list.push_back({kRowTypes[i], rows_[i]});
    requiredWidget<engine::Text>("AtlasLabel_4")->setString(std::to_string(ItemModel::countFightValue(list)));
}

// Builds the totals from nothing out of three parts: unlocked skills, the stones in the list and
// the base attributes. It reads totalLv_, so that must be set before the call.
void AncientWin::computeAll(const std::vector<AncientModel::Hole>& list) {
    const auto* row = selected();
    if (!row) return;
    rows_.fill(0);
    for (const auto& s : row->SkillConf) {
        // A skill counts from its own level on: with a total of 4, one that needs 5 adds nothing
        // and one that needs 4 does.
        if (s.artifactLevel > totalLv_) continue;
        const auto* record = SkillConfig::loadSkillConfig(s.skillId);
        const auto* results = record ? SkillConfig::getResultConfig(*record, 1) : nullptr;
        if (!results) continue;
        // In these results param1 names the attribute type and param2 the amount.
        for (const auto& r : *results) addRow(static_cast<int>(r.param1), r.param2);
    }
    for (const auto& h : list) addStoneAttrs(h.stoneData, 1);
    for (std::size_t i = 0; i < row->attrs.size() && i < 3; ++i) addRow(row->attrs[i].type, row->attrs[i].value);
    drawRows();
}

void AncientWin::fillSkills() {
    const auto* row = selected();
    if (!row) return;
    for (int n = 1; n <= kSkills; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        auto& slot = skillSlots_[i];
        if (i >= row->SkillConf.size()) {
            slot->setVisible(false);
            continue;
        }
        const auto& s = row->SkillConf[i];
        slot->setVisible(true);
        auto icon = ancientWidget<engine::ImageView>(slot.get(), "skillIcon");
        // Drops the effect of an earlier fill, which hangs on the icon, so that repeated fills do
        // not pile up effects.
        icon->removeAllChildren();
        icon->loadTexture(SkillConfig::get_skill_icon(s.skillId));
        const bool locked = totalLv_ < s.artifactLevel;
        engineUIHelper::setIsGray(locked, icon.get());
        if (!locked && skillEffects_[i] != 0) {
            const auto size = slot->getContentSize();
            EffectManage::playUIEffect(icon.get(), skillEffects_[i], size.width * 0.6f, size.height * 0.6f, 1, {}, true,
                                       true);
        }
    }
}

// ---- replies ----

void AncientWin::updateItemsPos(int isActive, const std::vector<AncientModel::Hole>& list, int artifactsLevel,
                                int artifactsId) {
    auto& model = AncientModel::instance();
    auto* tab = tabOf(artifactsId);
    // Looks with find and not with [], which would add an entry to the model's map for an artifact
    // that has none.
    const auto marked = [&model, artifactsId] {
        const auto it = model.getNewStoneList().find(artifactsId);
        return it != model.getNewStoneList().end() && it->second;
    };
    // A record of another artifact, or one that comes with nothing selected, only touches its tab,
    // and only when it is active. The holes, totals and bag belong to the selection and stay as
    // they are.
    if (selectedId() != artifactsId) {
        if (isActive == 1 && tab) {
            tab->cond->setString("Lv." + std::to_string(artifactsLevel));
            tab->cond->setTextColor(kAwGreen);
            tab->cond->setFontSize(20);
            engineUIHelper::setIsGray(false, tab->icon.get());
            tab->root->setNoticeVisibleState(marked());
        }
        return;
    }
    // Starts from 0 so that an inactive artifact does not keep the level of the one shown before,
    // which clickSkill passes to the tip.
    totalLv_ = 0;
    if (isActive == 1) {
        if (tab) {
            tab->root->setNoticeVisibleState(marked());
            tab->cond->setTextColor(kAwGreen);
            tab->cond->setFontSize(20);
            engineUIHelper::setIsGray(false, tab->icon.get());
        }
        showActive(true);
        clearHoles();
        for (const auto& h : list) putStone(h.pos, h.stoneData);
        // The level has to be in place before computeAll and fillSkills, since both compare it
        // with the level each skill needs.
        totalLv_ = artifactsLevel;
        computeAll(list);
        if (tab) tab->cond->setString("Lv " + std::to_string(artifactsLevel));
        fillSkills();
    } else {
        showActive(false);
    }
    // The bag comes before the hints, because updateHints searches the bagList_ that refreshBag
    // has just built.
    refreshBag();
    updateHints();
}

void AncientWin::updateLayInItem(int artifactsId, int pos, const AncientStoneState& data, int artifactsLevel) {
    if (selectedId() != artifactsId) {
        if (auto* tab = tabOf(artifactsId)) tab->cond->setString("Lv." + std::to_string(artifactsLevel));
        return;
    }
    // Only the new stone is added and nothing is taken off, so a stone that sat in the hole before
    // must already have left through updateLayOutItem.
    putStone(pos, data);
    addStoneAttrs(data, 1);
    drawRows();
    if (auto* tab = tabOf(artifactsId)) tab->cond->setString("Lv." + std::to_string(artifactsLevel));
    updateHints();
}

void AncientWin::updateLayOutItem(int artifactsId, int pos) {
    if (selectedId() != artifactsId || pos < 1 || pos > kHoles) return;
    auto& h = holes_[static_cast<std::size_t>(pos - 1)];
    h.icon->setVisible(false);
    h.icon->setTouchEnabled(false);
    h.root->setTouchEnabled(true);
    // The stone the model itself took out of the hole: a displaced or tapped
    // stone noted earlier may be another one.
    const auto& removed = AncientModel::instance().lastRemovedStone();
    // Exactly one stone is subtracted: the one the model removed, or else the copy kept in the
    // hole. With neither, the totals stay unchanged.
    if (removed) {
        addStoneAttrs(*removed, -1);
    } else if (h.stone) {
        addStoneAttrs(*h.stone, -1);
    }
    // Emptied only after the fallback above has read it, and before updateHints, which offers a
    // hint just for holes without a stone.
    h.stone.reset();
    drawRows();
    updateHints();
}

void AncientWin::setBtnRedState(int artifactsId, bool state) {
    if (auto* tab = tabOf(artifactsId)) tab->root->setNoticeVisibleState(state);
}

void AncientWin::updateTopTabRedPoint() {
    auto& model = AncientModel::instance();
    const std::pair<const char*, bool> dots[] = {{"Button_shenqi", model.getRedPointState1()},
                                                 {"Button_shenxu", model.getRedPointState2()}};
    for (const auto& [name, on] : dots) {
        auto btn = seekWidgetByName(name);
        if (!btn) continue;
        if (auto dot = engine::seekWidgetByName<engine::Widget>(btn.get(), "Image_redPoint")) dot->setVisible(on);
    }
}

void AncientWin::updateLayer(int kind) {
    // The second layer is built when first shown, so before that there is nothing to update.
    if (!shenXu_ || currentLayer_ == 0) return;
    if (kind == 1) shenXu_->updateData();
    if (kind == 2) shenXu_->updateContent();
}

// ---- top tabs ----

void AncientWin::showLayer(int index) {
    requiredWidget<engine::Widget>("Panel_1")->setVisible(index == TopMenuTab::ShenQi);
    const std::pair<const char*, int> buttons[] = {{"Button_shenqi", TopMenuTab::ShenQi},
                                                   {"Button_shenxu", TopMenuTab::ShenXu}};
    // The chosen tab on the light tab face under its dark title, the other on
    // the dark face under its light one.
    for (const auto& [name, tab] : buttons) {
        auto btn = seekWidgetByName<engine::Button>(name);
        if (!btn) continue;
        const bool chosen = tab == index;
        btn->loadTextureNormal(chosen ? "ui/common_/tab_top2.png" : "ui/common_/tab_top1.png");
        btn->setTitleColor(chosen ? engine::Color3B{129, 56, 13} : engine::Color3B{255, 241, 196});
    }
    if (index == TopMenuTab::ShenXu) {
        // Built on first use and then kept, so going back and forth between the tabs only hides
        // and shows it. Its data is requested anew each time it is shown.
        if (!shenXu_) {
            shenXu_ = std::make_unique<ShenXuLayer>();
            shenXu_->view->setVisible(false);
            requiredWidget<engine::Widget>("Panel_0")->addChild(shenXu_->view);
        }
        shenXu_->view->setVisible(true);
        currentLayer_ = index;
        shenXu_->requestData();
    } else if (index == TopMenuTab::ShenQi) {
        if (shenXu_) shenXu_->view->setVisible(false);
    }
    updateTopTabRedPoint();
}

// ---- bag ----

void AncientWin::resizeBag(std::size_t rows) {
    // The grid grows and shrinks by whole rows, which keeps the list items and cells_ in step: the
    // first cell of list row r is always cells_[r * kBagColumns].
    while (cells_.size() < rows * kBagColumns) {
        auto row = engine::Layout::create();
        row->setContentSize({kAwRowWidth, kAwRowHeight});
        for (int c = 0; c < kBagColumns; ++c) {
            auto cell = SlotArtifact::create(kAwCell, kAwCell);
            // The cell is centred in the row's height: (90 - 82) / 2 leaves 4 above and below.
            cell->setPosition(kAwInset + kAwColumnStep * static_cast<float>(c), (kAwRowHeight - kAwCell) / 2);
            cell->set_icon_bg("ui/ancient/icon_bg.png", 1, 0.75f);
            // The number counts from 1 and is taken before the push. It matches the stone's place
            // in bagList_ plus one, which clickBagCell relies on.
            const std::size_t n = cells_.size() + 1;
            cell->view()->addClickEventListener([this, n](engine::Widget*) { clickBagCell(n); });
            row->addChild(cell->view());
            cells_.push_back(cell);
        }
        bagListView_->pushBackCustomItem(row);
    }
    // Removing the last list row and the last kBagColumns cells must go together, or a later
    // refresh would write to cells no longer in the list.
    while (cells_.size() > rows * kBagColumns) {
        bagListView_->removeLastItem();
        cells_.resize(cells_.size() - kBagColumns);
    }
}

std::size_t AncientWin::bagRows() const { return cells_.size() / kBagColumns; }

void AncientWin::refreshBag() {
    // Cells are reused between refreshes, so all are emptied first; those past the new count would
    // otherwise keep an old stone.
    for (auto& c : cells_) c->setEmpty();
    bagList_.clear();
    const auto id = selectedId();
    // Keeps the stones known to the config that fit the selected artifact, in the model's order.
    // With nothing selected the grid stays empty.
    if (id) {
        const auto stones = AncientConfig::getArtifactsStoneConf();
        for (const auto& s : AncientModel::instance().getBagListInfo()) {
            const auto it = stones.find(s.id);
            if (it != stones.end() && ancientFits(it->second, *id)) bagList_.push_back(s);
        }
    }
    const std::size_t count = bagList_.size();
    // Never fewer than kBagMinRows rows, and beyond that the count rounded up. With three columns,
    // for example, 10 stones would need (10 + 2) / 3 = 4 rows. Afterwards there is a cell for each
    // stone, so the loop below may index cells_ freely.
    resizeBag(count <= kBagMinRows * kBagColumns ? kBagMinRows : (count + kBagColumns - 1) / kBagColumns);
    const auto& marks = AncientModel::instance().getNewStoneBagList();
    for (std::size_t i = 0; i < count; ++i) {
        const auto& s = bagList_[i];
        auto& cell = cells_[i];
        cell->set_Icon(AncientConfig::getIconById(s.id), std::nullopt, 0.84f);
        cell->setNameInfo(AncientConfig::getStoneName(s.id) + " Lv." + std::to_string(s.level),
                          AncientModel::getColorValueByIndex(AncientConfig::getStoneQuality(s.id)));
        // Marks go by series, which tells apart two stones of the same id.
        const auto mark = marks.find(s.series);
        cell->setNewFlag(mark != marks.end() && mark->second);
    }
}

void AncientWin::updateBagInfo() { refreshBag(); }

void AncientWin::clickBagCell(std::size_t n) {
    // Cells past the last stone are clickable too; a tap there forgets the stone tapped before.
    if (n < 1 || n > bagList_.size()) {
        lastTapped_.reset();
        return;
    }
    // Copied, so the stone stays intact even if bagList_ is rebuilt while this runs.
    const auto stone = bagList_[n - 1];
    auto& marks = AncientModel::instance().getNewStoneBagList();
    if (auto it = marks.find(stone.series); it != marks.end() && it->second) {
        // Lowered in the model as well as on the cell, since refreshBag reads the model and would
        // bring the flag back.
        it->second = false;
        cells_[n - 1]->setNewFlag(false);
    }
    lastTapped_ = stone;
    AncientStoneRecord item;
    item.id = stone.id;
    item.series = stone.series;
    item.data = stone;
    item.artifactsId = selectedId().value_or(0);
    TipsModel::instance().showArtifactTips(item, TipsStatus::BagWin);
}

void AncientWin::clickHoleIcon(int hole) {
    if (hole < 1 || hole > kHoles) return;
    const auto& h = holes_[static_cast<std::size_t>(hole - 1)];
    if (!h.stone) return;
    lastTapped_ = h.stone;
    AncientStoneRecord item;
    item.id = h.stone->id;
    item.series = h.stone->series;
    item.data = *h.stone;
    item.artifactsId = selectedId().value_or(0);
    // The hole number goes along only for a stone that sits in one; a stone tapped in the bag
    // leaves this field at its default.
    item.pos = hole;
    TipsModel::instance().showArtifactTips(item, TipsStatus::EquipWin);
}

void AncientWin::clickSkill(int slot) {
    const auto* row = selected();
    if (!row || slot < 1 || slot > static_cast<int>(row->SkillConf.size())) return;
    auto win = UIManager::instance().showWindow(AncientTip::kWindowName);
    // The cast gives null both when no window came back and when it is of another type, and then
    // nothing is filled.
    if (auto* tip = dynamic_cast<AncientTip*>(win.get())) {
        tip->setSkillInfo(row->SkillConf[static_cast<std::size_t>(slot - 1)], totalLv_, *row, TipsStatus::NoButton);
    }
}

// ---- best stone ----

std::optional<AncientStoneState> AncientWin::bestStone(int hole) const {
    const auto id = selectedId();
    if (!id) return std::nullopt;
    const auto stones = AncientConfig::getArtifactsStoneConf();
    std::optional<AncientStoneState> best;
    int bestQuality = -1;
    for (const auto& s : bagList_) {
        const auto it = stones.find(s.id);
        if (it == stones.end()) continue;
        const auto& row = it->second;
        // The config counts holes from 0 and the window from 1, so hole 3 takes stones with pos 2.
        // The flag is a text, and only "0" lets a stone be set.
        if (row.canNotInlay != "0" || row.pos != hole - 1 || !ancientFits(row, *id)) continue;
        // Higher quality wins, then more experience, and a full tie keeps the earlier stone. Given
        // quality 3 with 50 experience, 4 with 10 and 4 with 30, the last is chosen.
        if (!best || row.quality > bestQuality || (row.quality == bestQuality && s.exp > best->exp)) {
            best = s;
            bestQuality = row.quality;
        }
    }
    return best;
}

// Works only for an active artifact and an empty hole. It sends a request and changes nothing on
// screen: the stone appears when updateLayInItem or updateItemsPos is called.
void AncientWin::findBestStone(int hole) {
    const auto id = selectedId();
    if (!id) return;
    const auto* record = AncientModel::instance().artifact(*id);
    if (!record || record->isActive != 1) return;
    if (hole < 1 || hole > kHoles || holes_[static_cast<std::size_t>(hole - 1)].stone) return;
    const auto best = bestStone(hole);
    if (!best) {
        CenterNotice::addNotice(kNoStone);
        return;
    }
    AncientModel::instance().reqLayIn(*id, best->series, best->id);
}

void AncientWin::updateHints() {
    for (int n = 1; n <= kHoles; ++n) {
        auto& h = holes_[static_cast<std::size_t>(n - 1)];
        // A hint needs an empty hole and a stone in bagList_ that could go there, so callers bring
        // both up to date first.
        const bool show = !h.stone && bestStone(n).has_value();
        // The endless effect is created when a hole first needs it and afterwards only shown or
        // hidden, so no second one is laid over it.
        if (show && !h.hint) {
            const auto size = h.root->getContentSize();
            h.hint = EffectManage::playUIEffectForEver(h.root.get(), kHintEffect, size.width * 0.48f,
                                                       size.height * 0.46f, 1, {}, true);
        }
        if (h.hint) h.hint->setVisible(show);
    }
}

bool AncientWin::hintShown(int hole) const {
    if (hole < 1 || hole > kHoles) return false;
    const auto& h = holes_[static_cast<std::size_t>(hole - 1)];
    // A hole that never needed a hint has no effect object and counts as not shown.
    return h.hint && h.hint->isVisible();
}

std::string AncientWin::tabCondition(int artifactsId) const {
    const auto* tab = tabOf(artifactsId);
    return tab ? tab->cond->getString() : std::string();
}

// An artifact without a tab reads as having no dot, just as tabCondition gives an empty text for
// it.
bool AncientWin::tabRed(int artifactsId) const {
    const auto* tab = tabOf(artifactsId);
    return tab && tab->root->getNoticeVisibleState();
}
