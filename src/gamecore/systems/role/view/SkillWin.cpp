/*
 * Gathers the hero's skill records and the page's configured ids, turns them into list rows, and
 * draws the detail of the selected row on the right. A page change or a model notice leads to
 * rebuild, which hands both lists to setList; that clones one template row per id and selects the
 * first. Ids and records are paired by position, not by skill id, so their order is what ties a
 * row to its level. The detail side reuses the same widgets for each selection, so selectRow first
 * sets a default state and then corrects it for the case at hand.
 */
#include "gamecore/systems/role/view/SkillWin.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/Log.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/render/SpriteFrame.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/instruction/instruct_index.h"
#include "gamecore/systems/role/model/SkillModel.h"
#include "outside/GroupButton.h"
#include "outside/RichTextHelper.h"
#include "outside/zhuanshengmodel.h"

namespace {

constexpr float kRowMargin = 1.0f;
constexpr float kBigIconScale = 1.6f;
constexpr float kTextInset = 10.0f;
constexpr engine::Color4B kTabChosen{123, 38, 0, 255};
constexpr engine::Color4B kTabOther{247, 240, 221, 255};

// The cast gives null when the widget found has another type, so callers test the result once for
// both a wrong type and a missing widget.
template <typename T = engine::Widget>
std::shared_ptr<T> child(const engine::Node* root, std::string_view name) {
    return std::dynamic_pointer_cast<T>(engineUIHelper::seekWidgetByName(root, name));
}

// The plain text of the rich texts an area holds.
std::string plainOf(const std::shared_ptr<engine::Widget>& area) {
    // Children that are not rich texts and elements that are not text are passed over, and the
    // remaining texts are joined with nothing between them. A null area gives an empty string.
    std::string out;
    if (!area) return out;
    for (const auto& node : area->getChildren()) {
        auto rich = std::dynamic_pointer_cast<engine::RichText>(node);
        if (!rich) continue;
        for (const auto& element : rich->getElements()) {
            if (auto text = std::dynamic_pointer_cast<engine::RichElementText>(element)) out += text->getText();
        }
    }
    return out;
}

// The text as rich text at the area's top left, in place of what it held.
void putRichText(const std::shared_ptr<engine::Widget>& area, const std::string& text) {
    if (!area) return;
    // The old text goes first, otherwise each new selection would draw over the one before.
    area->removeAllChildren();
    const engine::Size size = area->getContentSize();
    // The wrapping width is the area's width less the inset and never below 0: an area 300 wide
    // gives 290, one 6 wide gives 0.
    auto rich = RichTextHelper::createRichText("{fs=16}" + text, {std::max(size.width - kTextInset, 0.0f), 0.0f});
    // With the anchor at the text's own top left and y at the area's height, the text hangs from
    // the top edge however many lines it has.
    rich->setAnchorPoint({0.0f, 1.0f});
    rich->setPosition(0.0f, size.height);
    area->addChild(rich);
}

// A level without an entry yields an empty text, so the area is cleared instead of keeping the
// text of the row before.
std::string descOf(const SkillConfig::Record* record, int level) {
    const auto* sub = SkillConfig::getSubLevel(record, level);
    return sub ? sub->desc : std::string();
}

// Indexes 1 to 4 read elements 0 to 3 of the open levels, so index 3 reads element 2. A skill
// without an index, or with one outside that range, has no open level, and callers then leave
// their text alone.
std::optional<int> openLevelOf(int skillId) {
    auto index = SkillConfig::getSkillIndex(skillId);
    if (!index || *index < 1 || *index > 4) return std::nullopt;
    return SkillConfig::getSkillOpenConfig()[static_cast<std::size_t>(*index - 1)];
}

// The rebirth stage that brings the passive as its first passive skill.
const zhuanshengconf::Row* stageBringing(int skillId) {
    // Only the front entry of each stage's passive list is compared, and the first stage that
    // matches wins. A skill further down a list gives null.
    for (const auto& stage : zhuanshengconf::rows()) {
        if (!stage.passiveSkill.empty() && stage.passiveSkill.front().skillId == skillId) return &stage;
    }
    return nullptr;
}

// Row 0 of page 1 is the normal attack because rebuild puts its id first. It has an icon path of
// its own and falls back to the icon by skill id when there is none.
std::string iconOf(int page, std::size_t row, int skillId) {
    if (page == 1 && row == 0) {
        if (auto path = SkillConfig::getNormaIconPath()) return *path;
    }
    return SkillConfig::get_skill_icon(skillId);
}

void closeSkillWin(engine::Widget*) {
    UIManager::instance().hide_window(SkillWin::kWindowName);
    Instruction::instance().handleUIComponentClick(instruct_index::SKILL_UP, 4);
}

}  // namespace

SkillWin::SkillWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                   std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    // The sheet is loaded before anything is drawn: the constructor's last call already reaches
    // selectRow, which loads the not-active mark by frame name.
    auto& frames = engine::SpriteFrameCache::getInstance();
    if (!frames.isSpriteFramesWithFileLoaded(kSheet)) frames.addSpriteFramesWithFile(kSheet, kSheetTexture);
    list_ = requiredWidget<engine::ListView>("ListView_1");
    model_ = requiredWidget<engine::Widget>("model");
    mainDesc_ = requiredWidget<engine::Widget>("mainDesc");
    curPanel_ = requiredWidget<engine::Widget>("curPanel");
    nextPanel_ = requiredWidget<engine::Widget>("nextPanel");
    // Both panels contain a child with this same name, so each search starts at its own panel and
    // not at the window root.
    curEffect_ = child(curPanel_.get(), "effectPanel");
    nextEffect_ = child(nextPanel_.get(), "effectPanel");
    if (!curEffect_ || !nextEffect_) throw std::runtime_error("the effect panels have no effectPanel");
    // The row template has a "skillName" of its own: the title is the one of the right side.
    title_ = child<engine::Text>(requiredWidget<engine::Widget>("Panel_right").get(), "skillName");
    if (!title_) throw std::runtime_error("the right side has no skillName");
    bigIcon_ = requiredWidget<engine::ImageView>("Image_2");
    notActive_ = requiredWidget<engine::ImageView>("notActive");
    condition_ = requiredWidget<engine::Text>("Text_5");
    arrow_ = requiredWidget<engine::Widget>("arrow");
    maxLv_ = requiredWidget<engine::Widget>("maxLv");
    // The layout position is kept before any page is shown. selectRow moves the panel for the
    // passive page and works from this value, so repeated selections do not push it further along.
    curPanelHome_ = curPanel_->getPosition();
    bigIcon_->setScale(kBigIconScale);
    // The template stays hidden in the layout; setList makes each clone visible.
    model_->setVisible(false);
    list_->setItemsMargin(kRowMargin);
    list_->setBounceEnabled(false);

    auto tag1 = requiredWidget<engine::Widget>("tag_1");
    auto tag2 = requiredWidget<engine::Widget>("tag_2");
    tabText_[0] = requiredWidget<engine::Text>("txt_1");
    tabText_[1] = requiredWidget<engine::Text>("txt_2");
    for (const auto& tag : {tag1, tag2}) tag->setTouchEnabled(true);
    tabs_ = std::make_unique<GroupButton>(
        std::vector<std::shared_ptr<engine::Widget>>{tag1, tag2},
        [this](int index) {
            changeMode(index);
            return false;
        },
        kTabMark);

    auto close = requiredWidget<engine::Widget>("button_Close");
    close->setTouchEnabled(true);
    close->addClickEventListenerEx(closeSkillWin);
    if (close->getParent()) engineUIHelper::addAreaToWidget(close->getParent(), close.get(), closeSkillWin, 1);

    // page_ starts at 0, so this call passes the same-page check in changeMode and builds the
    // first list. It has to come last, since it uses the widgets and tabs set up above.
    changeMode(1);
}

// Defined here because the header only declares GroupButton, and destroying the unique_ptr to it
// needs the full type.
SkillWin::~SkillWin() = default;

std::shared_ptr<SkillWin> SkillWin::findOpen() {
    return std::dynamic_pointer_cast<SkillWin>(UIManager::instance().find_window(kWindowName));
}

std::string SkillWin::nextStageTitle() {
    auto hero = EntityManager::instance().get_player_avatar();
    // No hero, or a hero without a rebirth level, counts as level 0. At level 3 stage 4 is looked
    // up, and stage 3 if there is no fourth; at level 0 both lookups ask for stage 1.
    const int z = hero ? hero->getZhuanshengLevel().value_or(0) : 0;
    auto& rebirth = zhuanshengmodel::instance();
    const auto* stage = rebirth.getSkillZhuansheng(z + 1);
    if (!stage) stage = rebirth.getSkillZhuansheng(std::max(z, 1));
    return stage ? stage->title : std::string();
}

void SkillWin::changeMode(int index) {
    if (index == page_ || (index != 1 && index != 2)) return;
    // The page is stored before the tabs are touched, so if setSelectIndex calls back into
    // changeMode, the call finds the same index and returns.
    page_ = index;
    selected_.reset();
    tabText_[0]->setTextColor(index == 1 ? kTabChosen : kTabOther);
    tabText_[1]->setTextColor(index == 2 ? kTabChosen : kTabOther);
    // tabs_ may still be null while the GroupButton is being constructed, hence the check.
    if (tabs_ && tabs_->getSelectIndex() != index) tabs_->setSelectIndex(index);
    rebuild();
}

void SkillWin::rebuild() {
    const auto& model = SkillModel::instance();
    std::vector<UserSkill> learned;
    std::vector<int> ids;
    if (page_ == 1) {
        const auto base = SkillConfig::getSkillsByPlayer();
        // The order matters: iconOf takes row 0 for the normal attack, and the slot skills follow
        // it.
        ids.push_back(base.normalAttack);
        ids.insert(ids.end(), base.slots.begin(), base.slots.end());
        for (const auto& [id, record] : model.getSkills()) learned.push_back(record);
        if (!model.getNormalAttackSkills().empty()) learned.push_back(model.getNormalAttackSkills().begin()->second);
    } else {
        ids = SkillConfig::getBeidongSkills();
        for (const auto& [id, record] : model.getotherSkill()) {
            // Records that are not among the page's passives are dropped, because an extra one
            // would shift the levels of the rows after it.
            if (std::find(ids.begin(), ids.end(), id) != ids.end()) learned.push_back(record);
        }
    }
    // The records arrive in the order of the model's containers, while setList pairs them by
    // position. Sorting by id lines them up as long as the configured ids ascend too and the
    // learned skills fill the rows from the first without a gap.
    std::sort(learned.begin(), learned.end(),
              [](const UserSkill& a, const UserSkill& b) { return a.skillId < b.skillId; });
    setList(learned, ids);
}

void SkillWin::setList(const std::vector<UserSkill>& skillList, const std::vector<int>& configList) {
    learned_ = skillList;
    rowIds_ = configList;
    list_->removeAllItems();
    rowWidgets_.clear();
    // The old index refers to rows that were just removed; left in place, selectRow would reset
    // the background of a new row on its account.
    selected_.reset();
    for (std::size_t i = 0; i < rowIds_.size(); ++i) {
        engine::WidgetPtr row = model_->clone();
        row->setVisible(true);
        // A row past the last record gets null and is drawn as not learned. With two records and
        // five ids, rows 0 and 1 are learned and rows 2 to 4 are locked.
        fillRow(row, rowIds_[i], i < learned_.size() ? &learned_[i] : nullptr);
        row->setTouchEnabled(true);
        row->addClickEventListenerEx([this, i](engine::Widget*) { selectRow(i); });
        list_->pushBackCustomItem(row);
        rowWidgets_.push_back(row);
    }
    if (!rowWidgets_.empty()) selectRow(0);
}

// A skill not yet learned counts as level 1, as in fillRow, so the detail shows what learning it
// would bring.
int SkillWin::rowLevel(std::size_t row) const {
    return row < learned_.size() ? learned_[row].level : 1;
}

void SkillWin::fillRow(const std::shared_ptr<engine::Widget>& row, int skillId, const UserSkill* learned) const {
    // setList adds the row to rowWidgets_ only after this call, so the current size is this row's
    // own index. Adding it earlier would give the normal attack the wrong icon.
    const std::size_t index = rowWidgets_.size();
    const SkillConfig::Record* record = SkillConfig::loadSkillConfig(skillId);
    const int lv = learned ? learned->level : 1;
    auto icon = child<engine::ImageView>(row.get(), "icon");
    auto lock = child(row.get(), "Image_9");
    auto need = child<engine::Text>(row.get(), "skillNeed");
    auto lvText = child<engine::Text>(row.get(), "lv");
    auto name = child<engine::Text>(row.get(), "skillName");
    // The row is still added to the list, only unfilled, so the positions of the other rows hold.
    if (!icon || !lock || !need || !lvText || !name) {
        Log::logError("SkillWin: the row template lacks a widget");
        return;
    }
    icon->loadTexture(iconOf(page_, index, skillId));
    // Each row starts grey with the template's lock showing; the learned case below takes both
    // away.
    engineUIHelper::setIsGray(true, icon.get());
    need->setVisible(true);
    // The texts below overwrite one another, so the last case that applies wins: open level, then
    // upgrade by rebirth, then activation by a stage, then top level. A learned active skill at
    // level 7 therefore ends with the top-level text.
    if (auto open = openLevelOf(skillId)) need->setString(fmt::format("角色等级到达{}级", *open));
    if (learned) {
        lock->setVisible(false);
        engineUIHelper::setIsGray(false, icon.get());
        need->setString(fmt::format("飞升为{}升级技能", nextStageTitle()));
        if (page_ == 2) need->setVisible(false);
    }
    if (const auto* stage = stageBringing(skillId)) need->setString(fmt::format("飞升为{}可激活", stage->title));
    if (lv >= kTopLevel) need->setString("已达到最高级");
    lvText->setString(fmt::format("Lv.{}", lv));
    lvText->setVisible(page_ != 2);
    name->setString(record ? record->name : std::string());
}

void SkillWin::selectRow(std::size_t row) {
    // A row out of range leaves the present selection untouched; updateSkillListItems relies on
    // this when the list has become shorter.
    if (row >= rowWidgets_.size()) return;
    // The former row gets its plain background back before selected_ changes. Picking the same row
    // again resets it and then highlights it once more.
    if (selected_ && *selected_ < rowWidgets_.size()) {
        if (auto bg = std::dynamic_pointer_cast<engine::ImageView>(rowWidgets_[*selected_])) bg->loadTexture(kRowImage);
    }
    if (auto bg = std::dynamic_pointer_cast<engine::ImageView>(rowWidgets_[row])) bg->loadTexture(kSelectedRowImage);
    selected_ = row;

    const int skillId = rowIds_[row];
    const SkillConfig::Record* record = SkillConfig::loadSkillConfig(skillId);
    const std::string name = record ? record->name : std::string();
    const int lv = rowLevel(row);
    const bool learned = row < learned_.size();

    // These widgets still carry the state of the row selected before, so all four are set back
    // here before the cases below hide or show them.
    nextPanel_->setVisible(true);
    maxLv_->setVisible(false);
    notActive_->setVisible(true);
    condition_->setVisible(true);
    // Level 6 shows level 7 as the next. At level 7 there is none, so next stays 7 and the top
    // mark replaces the next panel and the condition.
    int next = lv + 1;
    if (lv >= kTopLevel) {
        next = lv;
        nextPanel_->setVisible(false);
        condition_->setVisible(false);
        maxLv_->setVisible(true);
    }
    const std::string current = descOf(record, lv);
    const std::string following = descOf(record, next);
    putRichText(mainDesc_, SkillConfig::getSkillDescribe(skillId));
    putRichText(curEffect_, current);
    // For a skill not learned this is the level 1 text, which is what activation brings, so it
    // stands in the next panel. The learned case below replaces it with the following level.
    putRichText(nextEffect_, current);

    title_->setString(fmt::format("{} Lv.{}", name, lv));
    bigIcon_->loadTexture(iconOf(page_, row, skillId));
    curEffect_->setVisible(false);
    notActive_->loadTexture(kNotActiveFrame, engine::TextureResType::Frame);

    // The passive page has no level in its title and no next panel, arrow or condition. The active
    // page must put the panel back at home, because a passive row may have moved it.
    if (page_ == 1) {
        curPanel_->setPosition(curPanelHome_);
        arrow_->setVisible(true);
    } else {
        title_->setString(name);
        nextPanel_->setVisible(false);
        arrow_->setVisible(false);
        condition_->setVisible(false);
        // Alone, the current panel stands where the two panels stood together.
        const float span = nextPanel_->getPositionX() - curPanelHome_.x;
        // With home at x 100 and the next panel at x 300, the span is 200 and the panel moves to x
        // 200.
        curPanel_->setPosition(curPanelHome_.x + span / 2.0f, curPanelHome_.y);
    }
    // This text is for a skill still to be activated; the learned case overwrites it, so the order
    // of the two must stay.
    if (auto open = openLevelOf(skillId)) condition_->setString(fmt::format("激活条件：角色等级到达{}级", *open));
    if (learned) {
        curEffect_->setVisible(true);
        notActive_->setVisible(false);
        putRichText(nextEffect_, following);
        condition_->setString(fmt::format("升级条件：飞升为{}可升级技能", nextStageTitle()));
    }
}

void SkillWin::showTigs(int /*skillId*/) {
    // The skill id is not needed, since the whole page is built again.
    updateSkillListItems();
}

void SkillWin::updateSkillListItems() {
    // Copied first because rebuild ends by selecting row 0, which overwrites selected_.
    const auto keep = selected_;
    rebuild();
    if (keep) selectRow(*keep);
}

void SkillWin::udpateSkillKeySetting() {
    // The window shows no key settings; the rows are already current.
}

// The values are read back from the widgets and not from the records, so they are what is on
// screen. A widget that is missing leaves its defaults, except that a missing lock counts as
// unlocked.
std::vector<SkillWin::RowView> SkillWin::rows() const {
    std::vector<RowView> out;
    for (const auto& row : rowWidgets_) {
        RowView v;
        auto name = child<engine::Text>(row.get(), "skillName");
        auto lv = child<engine::Text>(row.get(), "lv");
        auto need = child<engine::Text>(row.get(), "skillNeed");
        auto lock = child(row.get(), "Image_9");
        auto icon = child<engine::ImageView>(row.get(), "icon");
        if (name) v.name = name->getString();
        if (lv) {
            v.lv = lv->getString();
            v.lvVisible = lv->isVisible();
        }
        if (need) {
            v.need = need->getString();
            v.needVisible = need->isVisible();
        }
        v.locked = lock && lock->isVisible();
        if (icon) v.icon = icon->getRenderFile();
        if (auto bg = std::dynamic_pointer_cast<engine::ImageView>(row)) v.background = bg->getRenderFile();
        out.push_back(std::move(v));
    }
    return out;
}

std::string SkillWin::conditionText() const { return condition_->getString(); }
bool SkillWin::conditionVisible() const { return condition_->isVisible(); }
std::string SkillWin::titleText() const { return title_->getString(); }
bool SkillWin::nextPanelVisible() const { return nextPanel_->isVisible(); }
bool SkillWin::topMarkVisible() const { return maxLv_->isVisible(); }
bool SkillWin::notActiveVisible() const { return notActive_->isVisible(); }
bool SkillWin::currentEffectVisible() const { return curEffect_->isVisible(); }
std::string SkillWin::mainDescText() const { return plainOf(mainDesc_); }
std::string SkillWin::currentEffectText() const { return plainOf(curEffect_); }
// The text is returned even while the next panel is hidden, as for passives and top-level skills;
// nextPanelVisible tells whether it shows.
std::string SkillWin::nextEffectText() const { return plainOf(nextEffect_); }
