/*
 * Builds and refreshes the ring page: a preview of two transformations for an unmarried hero, and
 * for a married one the ring, its three orbs, the skill icons and the button that feeds or
 * upgrades it. The constructor fills what depends on configuration alone; update() then asks the
 * server for the ring data and redraws from what the model already holds. The remaining update
 * methods redraw single parts, from their arguments or from the model, so the model has to be
 * brought up to date before they are called. The item slot and the button belong together:
 * refreshItem decides which item is due and whether the bag holds enough, and the button sends its
 * request only on that result.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/GUIWindow.h"
#include "common/ui/UIManager.h"
#include "common/utils/RandomDraw.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionJump.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/struct/UserSkill.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/marry/config/MarryConfig.h"
#include "gamecore/systems/marry/model/MarryModel.h"
#include "gamecore/systems/marry/view/MarryLayers.h"
#include "gamecore/systems/marry/view/MarryWins.h"
#include "gamecore/systems/role/view/SkillTips.h"
#include "gamecore/systems/rule/model/rulemodel.h"

namespace {

// The order is fixed: position i here also picks the orb's experience, its configuration, its
// attribute and its glow, and updateAddEffect counts the same orbs from 1.
constexpr std::array<const char*, 3> kOrbs{"panel_red", "panel_green", "panel_blue"};
// An orb's glow plays between its ring picture and its words: the percent
// and the attribute lie over the glow, which would tint and blur them.
constexpr int kOverOrbGlow = 1;

// Whole feedings of an orb: its experience over the experience of one feeding (none without one).
int feedings(int exp, int addExp) {
    // Integer division drops a feeding that isn't complete: 250 experience at 100 a feeding counts
    // as 2. The test keeps a 0 in the table from dividing.
    return addExp > 0 ? exp / addExp : 0;
}

// Rounds down, so 100 appears only once the orb is really full: 199 of 200 shows 99. Dividing as
// double matters, as integers would give 0 until the orb is full. An orb without a maximum counts
// as full.
int percentFull(int exp, int expMax) {
    if (expMax <= 0) return 100;
    return static_cast<int>(std::floor(static_cast<double>(exp) / expMax * 100.0));
}

// Starts the endless ring effect in the middle of the panel. It isn't stored here: both callers
// pass the result to keepEffect together with the panel.
std::shared_ptr<CsbFileEffect> playRing(engine::Widget& panel, int modelId) {
    const auto size = panel.getContentSize();
    return EffectManage::playJieZhiEffectForEver(&panel, marryRingLook(modelId), size.width / 2.0f, size.height / 2.0f);
}

// A widget below a part of the page: the preview and the ring panel use the same names.
template <typename T = engine::Widget>
std::shared_ptr<T> under(const engine::WidgetPtr& root, const std::string& name) {
    // Null when the name isn't found below root or the widget is of another type, so the result
    // has to be tested before use.
    return std::dynamic_pointer_cast<T>(engineUIHelper::seekWidgetByName(root.get(), name));
}

}  // namespace

void marrySkillTip(int skillId, int level) {
    if (auto tips = UIManager::instance().showWindowAs<SkillTips>(SkillTips::kWindowName)) {
        UserSkill skill;
        skill.skillId = skillId;
        skill.level = level;
        tips->initView(skill, level, false, true, true);
    }
}

// Takes the level from the skill list of the ring's current level; a skill that isn't in the list
// is shown at level 1.
int marrySkillLevel(int skillId) {
    for (const auto& s : MarryConfig::getJieZhiSkillList(MarryModel::instance().getJieZhiLevel())) {
        if (s.skillId == skillId) return s.level;
    }
    return 1;
}

JieZhiLayer::JieZhiLayer(std::string windowName) : MarryPage(kLayout, std::move(windowName)) {
    GUIWindow::setUITextureAsync(widget("jiezhi_layer_bg"), "async_ui/marry/jiezhi_bg.jpg");
    // Has to be set before initSkillPanel, which loops up to this count and compares it with the
    // page size.
    hxCount_ = MarryConfig::getHuanXingCount();
    widget<engine::Button>("btn_activity")->addClickEventListenerEx(
        [](engine::Widget*) { UIManager::instance().showWindow(MarryJieZhiHxWin::kWindowName); });
    widget<engine::Button>("Button_quiestion")->addClickEventListenerEx(
        [](engine::Widget*) { rulemodel::instance().showRuleWin(SystemIDS::siMarry); });
    widget<engine::Button>("btn_jiezhi_up")->addClickEventListenerEx([this](engine::Widget*) {
        // This flag is the outcome of the last refreshItem, not a fresh look into the bag. The
        // same request serves feeding and upgrading and doesn't say which one is meant.
        if (!isHaveItem_) {
            ChatModel::instance().showText(kNoItem);
            return;
        }
        MarryModel::instance().requestUpJieZhi();
    });
    initNoMarryWin();
    initSkillPanel();
    // Creates the item slot and its count text, which refreshItem uses without a null test, so it
    // must run before the first refresh.
    initCommon();
    initAllExpPanel();
}

// Fills the page an unmarried hero sees. Two transformation rows are needed; with fewer the
// preview is left as the layout has it. Widgets that aren't found are passed over one by one.
void JieZhiLayer::initNoMarryWin() {
    const auto& rows = MarryConfig::getHuanXingConf();
    if (rows.size() < 2) return;
    const auto preview = widget("panel_no_marry");
    for (int p = 1; p <= 2; ++p) {
        // The order is turned round: the first preview panel shows the second row and the second
        // panel the first.
        const auto& row = rows[p == 1 ? 1 : 0];
        if (auto fight = under<engine::Text>(preview, "fightValueNumber_" + std::to_string(p))) {
            fight->setString(std::to_string(ItemModel::countFightValue(row.attrs)));
        }
        // There is room for three attributes. A row with fewer leaves the remaining texts
        // untouched, and further ones aren't shown.
        for (int i = 1; i <= 3 && i <= static_cast<int>(row.attrs.size()); ++i) {
            const auto& a = row.attrs[static_cast<std::size_t>(i - 1)];
            if (auto name = under<engine::Text>(preview, fmt::format("text_attr_name_{}_{}", p, i))) {
                name->setString(std::string(getAttributeTypeText(a.type).value_or("")));
            }
            if (auto value = under<engine::Text>(preview, fmt::format("text_attr_value_{}_{}", p, i))) {
                value->setString(std::to_string(static_cast<long long>(a.value)));
            }
        }
        if (auto show = under(preview, "panel_show_" + std::to_string(p))) {
            emptyPanel(show);
            keepEffect(show.get(), playRing(*show, row.modeId));
        }
        if (auto ph = under(preview, "ph_node_" + std::to_string(p))) {
            auto slot = BagSlot::create();
            slot->setIconByItemId(row.itemId);
            slot->setClickToOpenTips();
            // Moves the slot back by half its size on both axes, so its middle lies on the node if
            // its origin is the lower left corner.
            slot->view->setPosition({-BagSlot::kSlotSize / 2, -BagSlot::kSlotSize / 2});
            ph->addChild(slot->view);
            // The page keeps the slot objects as well as their views, so the slots outlive this
            // loop.
            previewSlots_.push_back(std::move(slot));
        }
    }
    // Pairs an icon with the transformation whose skill it shows: the first two icons share number
    // 2, the third takes number 1.
    const std::array<std::pair<const char*, int>, 3> icons{{{"image_skill_0", 2}, {"image_skill_1", 2}, {"image_skill_2", 1}}};
    for (const auto& [name, row] : icons) {
        auto icon = under<engine::ImageView>(preview, std::string(name));
        if (!icon) continue;
        const int skill = MarryConfig::getHuanXingSkillId(row);
        icon->loadTexture(SkillConfig::get_skill_icon(skill));
        icon->setTouchEnabled(true);
        icon->addClickEventListenerEx([skill](engine::Widget*) { marrySkillTip(skill, 1); });
    }
}

// Sets up one icon per transformation. The icons start grey and updateActivateSkill gives them
// their colour. Unlike the preview, which shows level 1, a tap here looks up the skill's level at
// that moment, so the tip follows the ring as it grows.
void JieZhiLayer::initSkillPanel() {
    const auto skills = widget("panel_skill");
    for (int i = 1; i <= hxCount_; ++i) {
        auto icon = under<engine::ImageView>(skills, "image_skill_" + std::to_string(i));
        if (!icon) continue;
        const int skill = MarryConfig::getHuanXingSkillId(i);
        icon->loadTexture(SkillConfig::get_skill_icon(skill));
        engineUIHelper::setIsGray(true, icon.get());
        icon->setVisible(i <= kIconsPerPage);
        icon->setTouchEnabled(true);
        icon->addClickEventListenerEx([skill](engine::Widget*) { marrySkillTip(skill, marrySkillLevel(skill)); });
    }
    if (auto next = seek<engine::Button>("btn_next_page")) {
        // The page button appears only if the icons don't fit on one page: with 8 transformations
        // and 5 to a page, icons 6 to 8 would wait on the second.
        next->setVisible(hxCount_ > kIconsPerPage);
        next->addClickEventListenerEx([this](engine::Widget*) { toNextPage(!page_); });
    }
}

// There are just two pages: false shows the icons up to kIconsPerPage and true shows the rest. The
// button turns by 180 degrees to point back.
void JieZhiLayer::toNextPage(bool isNext) {
    const auto skills = widget("panel_skill");
    page_ = isNext;
    for (int i = 1; i <= hxCount_; ++i) {
        if (auto icon = under(skills, "image_skill_" + std::to_string(i))) {
            icon->setVisible(page_ ? i > kIconsPerPage : i <= kIconsPerPage);
        }
    }
    if (auto next = seek("btn_next_page")) next->setRotation(page_ ? 180.0f : 0.0f);
}

void JieZhiLayer::initCommon() {
    auto ph = widget("node_ph");
    slot_ = BagSlot::create();
    slot_->setClickToOpenTips();
    slot_->view->setPosition({-BagSlot::kSlotSize / 2, -BagSlot::kSlotSize / 2});
    ph->addChild(slot_->view);
    slotCount_ = engine::Text::create("", "font0.ttf", 18);
    slotCount_->setTextColor({255, 255, 255, 255});
    // Anchored at its lower right corner, so a longer count such as 120/30 grows to the left and
    // stays inside the slot.
    slotCount_->setAnchorPoint({1.0f, 0.0f});
    slotCount_->setPosition(BagSlot::kSlotSize - 4.0f, 4.0f);
    slot_->view->addChild(slotCount_, 5);
}

void JieZhiLayer::initAllExpPanel() {
    for (std::size_t i = 0; i < kOrbs.size(); ++i) {
        auto panel = widget(kOrbs[i]);
        if (auto bg = std::dynamic_pointer_cast<engine::ImageView>(engineUIHelper::seekWidgetByName(panel.get(), "orb_bg"))) {
            bg->loadTexture("ui/marry/bg.png");
        }
        // This has to come before the glow is added. The glow becomes part of the same panel, and
        // raised with the other children it would no longer lie beneath the words.
        for (const auto& child : panel->getChildren()) {
            if (child->getName() != "orb_bg") child->setLocalZOrder(kOverOrbGlow);
        }
        const auto size = panel->getContentSize();
        // The three glows have consecutive ids: 113, 114 and 115 for the red, green and blue
        // panel.
        keepEffect(panel.get(), EffectManage::playUIEffectForEver(panel.get(), 113 + static_cast<int>(i),
                                                                  size.width / 2.0f, size.height / 2.0f, std::nullopt,
                                                                  {}, true));
    }
}

// The two requests are answered later. Until then the page shows the red dot and the orb values
// from the model's present state.
void JieZhiLayer::update() {
    auto& m = MarryModel::instance();
    m.requestJieZhiData();
    m.requestRedPoint();
    updateHxRedPoint();
    refreshExps();
}

// Makes exactly one of the two halves visible, depending on whether the model's marriage value is
// 0.
void JieZhiLayer::updateWinData() {
    const bool married = MarryModel::instance().getIsMarry() != 0;
    widget("panel_no_marry")->setVisible(!married);
    widget("panel_main")->setVisible(married);
}

// Does nothing without a level or while the hero is unmarried, when the ring panel is hidden.
void JieZhiLayer::updateJieZhiLevelData(std::optional<int> level, int curHuanxingId) {
    if (!level || MarryModel::instance().getIsMarry() == 0) return;
    // Capped at the highest configured level, so the orb lookup below stays within the table:
    // level 12 with a maximum of 10 shows LV.10.
    curLevel_ = std::min(*level, MarryConfig::getMaxjieZhiLevel());
    // The ring effect is rebuilt only for a different transformation; doing so on each refresh
    // would start its animation over.
    if (curHuanxingId != curHuanxingId_) {
        curHuanxingId_ = curHuanxingId;
        refreshJieZhiModel();
    }
    widget<engine::Text>("text_jiezhi_grade")->setString("LV." + std::to_string(curLevel_));
    const auto orbs = MarryConfig::getJieZhiQiuAllConf(curLevel_);
    for (std::size_t i = 0; i < kOrbs.size() && i < orbs.size(); ++i) {
        if (auto text = std::dynamic_pointer_cast<engine::Text>(
                engineUIHelper::seekWidgetByName(widget(kOrbs[i]).get(), "text_up_attr"))) {
            text->setString(std::to_string(orbs[i].value));
        }
    }
    // Reads the level and experience from the model and not from the arguments, so the model must
    // hold the new level before this method is called.
    refreshItem();
}

void JieZhiLayer::refreshJieZhiModel() {
    auto mid = widget("panel_mid");
    emptyPanel(mid);
    // No transformation in use, no look.
    const int model = MarryConfig::getHuanXingModelId(curHuanxingId_);
    if (model > 0) keepEffect(mid.get(), playRing(*mid, model));
}

// Entry i of the list belongs to icon i + 1, and 0 means not active. The method only takes the
// grey away; it doesn't put it back.
void JieZhiLayer::updateActivateSkill(const std::vector<std::int32_t>& list) {
    const auto skills = widget("panel_skill");
    for (int i = 1; i <= static_cast<int>(list.size()); ++i) {
        if (list[static_cast<std::size_t>(i - 1)] == 0) continue;
        if (auto icon = under(skills, "image_skill_" + std::to_string(i))) engineUIHelper::setIsGray(false, icon.get());
    }
}

// Shows a spot flying from the button to the fed orb, numbered 1 to 3, and redraws the orb values
// when it lands. With another number, or if the particle can't be created, the values are redrawn
// at once, so they don't depend on the animation.
void JieZhiLayer::updateAddEffect(int index) {
    if (index < 1 || index > 3) {
        refreshExps();
        return;
    }
    auto button = widget("btn_jiezhi_up");
    auto orb = widget(kOrbs[static_cast<std::size_t>(index - 1)]);
    auto spot = engine::ParticleSystem::create("particle/spot.plist");
    if (!spot) {
        refreshExps();
        return;
    }
    const auto pageSize = view->getContentSize();
    const auto from = button->getPosition();
    // Aims at the middle of the orb, adding half its size to its position: (100, 200) with a size
    // of 80 by 80 gives (140, 240).
    const auto to = orb->getPosition() + engine::Vec2(orb->getContentSize().width / 2.0f, orb->getContentSize().height / 2.0f);
    // Called twice while the path is being put together, so the two middle points differ and the
    // flights vary. The reference captures are used only within this method.
    const auto randomPoint = [&] {
        return engine::Vec2(randomdraw::fraction(0.0f, pageSize.width), randomdraw::fraction(0.0f, pageSize.height));
    };
    spot->setTotalParticles(kSpotParticles);
    spot->setPosition(from);
    view->addChild(spot, 20);
    // Through the button, two random points of the page and the orb.
    spot->runAction(engine::Sequence::create({
        engine::CatmullRomTo::create(kSpotFlight, {from, randomPoint(), randomPoint(), to}),
        engine::CallFunc::create([this] { refreshExps(); }),
        engine::RemoveSelf::create(),
    }));
}

void JieZhiLayer::updatejinJIeRedPoint() {
    widget("btn_jiezhi_up")->setNoticeVisibleState(MarryModel::instance().getJinHuaRedPointFlag());
}

void JieZhiLayer::updateHxRedPoint() {
    widget("btn_activity")->setNoticeVisibleState(MarryModel::instance().getHxRedPointFlag());
}

// Shows for the orbs the ring's base value plus what the feedings have added, and how full they
// are. With 250 experience, 100 a feeding and a maximum of 1000, two feedings count and the orb
// reads 25%; if those give 30 on a base of 500, the text says 530. A level of 0 or without a row
// changes nothing.
void JieZhiLayer::refreshExps() {
    const auto& m = MarryModel::instance();
    const int level = m.getJieZhiLevel();
    if (level == 0) return;
    const auto* row = MarryConfig::getJieZhiLevelConf(level);
    if (!row) return;
    const auto exps = m.getJieZhiExps();
    AttributeList gained;
    for (std::size_t i = 0; i < kOrbs.size() && i < row->qiu.size(); ++i) {
        const auto& orb = row->qiu[i];
        const auto attr = MarryConfig::getJieZhiQiuAddAttr(level, static_cast<int>(i) + 1,
                                                           feedings(exps[i], orb.addExp));
        // The base value is matched by position, so the row's attributes must stand in orb order.
        // A missing one counts as 0.
        const double base = i < row->attrs.size() ? row->attrs[i].value : 0.0;
        auto panel = widget(kOrbs[i]);
        if (auto text = std::dynamic_pointer_cast<engine::Text>(engineUIHelper::seekWidgetByName(panel.get(), "text_attr"))) {
            text->setString(fmt::format("{} {}", getAttributeTypeText(orb.type).value_or(""),
                                        static_cast<long long>((attr ? attr->value : 0.0) + base)));
        }
        if (auto text = std::dynamic_pointer_cast<engine::Text>(engineUIHelper::seekWidgetByName(panel.get(), "text_grade"))) {
            text->setString(std::to_string(percentFull(exps[i], orb.expMax)) + "%");
        }
        // Collected for the fight value below, which adds the rating of the gained attributes to
        // that of the ring's own.
        if (attr) gained.push_back(*attr);
    }
    widget<engine::Text>("fightValueNumber")
        ->setString(std::to_string(ItemModel::countFightValue(row->attrs) + ItemModel::countFightValue(gained)));
}

// Chooses between three states by the summed experience of the orbs. Below capacity the button
// feeds, at capacity it upgrades with another item and count, and at capacity on the top level it
// is disabled. With a capacity of 3000, orbs at 1000, 1000 and 999 still ask for the feeding item.
void JieZhiLayer::refreshItem() {
    const auto& m = MarryModel::instance();
    const int level = m.getJieZhiLevel();
    if (level == 0) return;
    const auto* row = MarryConfig::getJieZhiLevelConf(level);
    if (!row) return;
    const auto exps = m.getJieZhiExps();
    // Summed as long long, because three 32-bit values could overflow an int.
    const long long total = static_cast<long long>(exps[0]) + exps[1] + exps[2];
    const int capacity = MarryConfig::getJieZhiQiuMaxExp(level);
    auto button = widget<engine::Button>("btn_jiezhi_up");
    int item = row->itemId;
    int needed = row->count;
    const bool full = total >= capacity;
    const bool top = level >= MarryConfig::getMaxjieZhiLevel();
    if (full && !top) {
        button->setTitleText(kUpgrade);
        button->setEnabled(true);
        item = row->itemUpId;
        needed = row->uPCount;
    } else if (full) {
        button->setTitleText(kFull);
        button->setEnabled(false);
    } else {
        button->setTitleText(kEvolve);
        button->setEnabled(true);
    }
    for (const char* name : kOrbs) {
        auto panel = widget(name);
        for (const char* part : {"image_up", "text_up_attr"}) {
            // The upgrade arrow and value disappear only when the ring is full on its top level,
            // since no higher level is left to announce.
            if (auto w = engineUIHelper::seekWidgetByName(panel.get(), part)) w->setVisible(!(full && top));
        }
    }
    slot_->setIconByItemId(item);
    const int owned = ItemModel::instance().getItemCountById(item);
    slotCount_->setString(std::to_string(owned) + "/" + std::to_string(needed));
    // Set for the item just shown, so the button's test always matches the slot: 3 owned of 5
    // needed gives false, and a tap shows the message instead of sending the request.
    isHaveItem_ = owned >= needed;
}
