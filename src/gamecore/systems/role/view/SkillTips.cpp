/*
 * Shows a skill's tip as one rich text inside a scrolling list, beside its icon, name and grade.
 * Three entry points, initView, showthisLevel and showYuLingSkill, look up the texts, chain them
 * together with Builder and pass the result to finish, which puts it on screen. finish also keeps
 * the rich text in content_, from which pieces and plainText read the tip back. The backdrop and
 * the button both just close the window.
 */
#include "gamecore/systems/role/view/SkillTips.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/struct/SystemIDS.h"
#include "outside/YuLingModel.h"
#include "outside/YuLingPetModel.h"

namespace {

// Also the mark by which pieces() recognises a caption, so it must stay different from kBody.
constexpr engine::Color3B kCaption{0xFF, 0xFF, 0x00};
constexpr engine::Color3B kBody{0xF0, 0xF2, 0xEF};
constexpr const char* kGap = "        ";  // eight blanks
// The tags are only handed to the elements; pieces() tells elements apart by their type.
constexpr int kTagText = 1;
constexpr int kTagSplit = 2;

void hideTips(engine::Widget*) {
    UIManager::instance().hide_window(SkillTips::kWindowName);
}

// Skill 1 is the normal attack whatever isZhudong says. The active caption comes from the caller
// because initView and showthisLevel word it differently.
std::string kindCaption(int skillId, bool isZhudong, const char* active) {
    if (skillId == 1) return "【普通攻击】";
    return isZhudong ? active : "【被动技能】";
}

// Without a hero the answer is false, which leaves the default icon in place.
bool isFemaleHero() {
    auto hero = EntityManager::instance().get_player_avatar();
    return hero && hero->getSex() == SEX::FEMALE;
}

}  // namespace

// The content's pieces, in the tip's font and colours.
class SkillTips::Builder {
public:
    Builder() : rich_(engine::RichText::create()) {}
    Builder& caption(const std::string& text) { return add(text, kCaption); }
    Builder& body(const std::string& text) { return add(text, kBody); }
    Builder& br() {
        rich_->pushBackElement(engine::RichElementNewLine::create());
        return *this;
    }
    // A gap is a text element in the body colour, so pieces() reports it as ordinary text.
    Builder& gap() { return body(kGap); }
    Builder& sep() {
        rich_->pushBackElement(engine::RichElementImage::create(kTagSplit, engine::Color3B::WHITE, 255, kSplitImage));
        return *this;
    }
    // The opening of every tip: a break, a gap, the separator, a break, a gap, a break.
    Builder& opening() { return br().gap().sep().br().gap().br(); }
    const std::shared_ptr<engine::RichText>& rich() const { return rich_; }

private:
    Builder& add(const std::string& text, engine::Color3B colour) {
        rich_->pushBackElement(
            engine::RichElementText::create(kTagText, colour, 255, text, kFont, static_cast<float>(kFontSize)));
        return *this;
    }
    std::shared_ptr<engine::RichText> rich_;
};

SkillTips::SkillTips(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                     std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    // Later methods use these widgets without a null check, so the layout has to hold each of them
    // under the name given here.
    auto background = requiredWidget<engine::Widget>("Panel_1");
    background->setTouchEnabled(true);
    background->addClickEventListenerEx(hideTips);
    list_ = requiredWidget<engine::ListView>("ListView_1");
    icon_ = requiredWidget<engine::ImageView>("skill_icon");
    name_ = requiredWidget<engine::Text>("Text_skill_name");
    grade_ = requiredWidget<engine::Text>("Text_skill_grade");
    upgrade_ = requiredWidget<engine::Widget>("skill_upgrade");
    upgradeText_ = requiredWidget<engine::Text>("Text_upgrade");
    upgrade_->setTouchEnabled(true);
    upgrade_->addClickEventListenerEx(hideTips);
}

// Meant to run once per window: the panel is appended to the list and an earlier one is not
// removed, while content_ follows the latest text.
void SkillTips::finish(const std::string& name, const std::string& icon, int grade, bool gradeShown,
                       const std::shared_ptr<engine::RichText>& rich) {
    auto panel = engine::Layout::create();
    panel->setContentSize({kPanelWidth, kPanelHeight});
    // The wrap width has to be set before formatText, which lays the lines out. Anchoring the top
    // left corner at the panel's top edge makes the text grow downwards.
    rich->setWrapWidth(kTextWidth);
    rich->setAnchorPoint({0.0f, 1.0f});
    rich->setPosition(0.0f, kPanelHeight);
    rich->formatText();
    panel->addChild(rich);
    list_->pushBackCustomItem(panel);
    content_ = rich;
    icon_->loadTexture(icon);
    // The text is set even when the grade is hidden, so gradeText() still returns a value then,
    // such as "等级  0".
    grade_->setString(fmt::format("等级  {}", grade));
    grade_->setVisible(gradeShown);
    name_->setString(name);
    upgradeText_->setString("确定");
}

// Shows the current and the next level of a skill. Both are capped at the number of configured
// levels: with 10 levels, level 3 shows 3 and 4, level 0 shows only the next one, 1, and level 10
// shows only the current one. An unknown skill has 0 levels, so both sections are left out and the
// name is empty.
void SkillTips::initView(const UserSkill& list, int level, bool isZhudong, bool isGetWay, bool noSex) {
    const int id = list.skillId;
    const SkillConfig::Record* record = SkillConfig::loadSkillConfig(id);
    const int last = record ? static_cast<int>(record->skillSubLevel.size()) : 0;
    const int shown = std::min(level, last);
    const int next = std::min(level + 1, last);
    const auto* shownLevel = SkillConfig::getSubLevel(record, shown);
    const auto* nextLevel = SkillConfig::getSubLevel(record, next);

    Builder b;
    b.caption(kindCaption(id, isZhudong, "【主动技能】")).body(SkillConfig::getSkillDescribe(id));
    b.opening();
    if (shown != 0) {
        b.caption("当前等级：").br().body("技能效果：" + (shownLevel ? shownLevel->desc : "")).br().gap().sep();
    }
    b.br().gap().br();
    if (shown < last) {
        b.caption("下一等级：").br().body("技能效果：" + (nextLevel ? nextLevel->desc : "")).br().sep().br();
        b.body("     ").br();
    }
    // At the top level the capped next level is the last one, so its text on how to get the skill
    // is shown.
    if (isGetWay) b.br().body(nextLevel ? nextLevel->getDesc : "").br().br();

    std::string icon = SkillConfig::get_skill_icon(id);
    // For a female hero skill 1 and skills 5 to 8 take the icon of the id 10 higher, for example 6
    // becomes 16, unless noSex is set. Other ids keep their own icon.
    if (!noSex && isFemaleHero() && (id == 1 || (id >= 5 && id <= 8))) icon = SkillConfig::get_skill_icon(id + 10);
    // Runs last so that the normal attack's own icon wins; the one chosen above is only the
    // fallback when there is none.
    if (id == 1) icon = SkillConfig::getNormaIconPath().value_or(icon);
    // The grade is the level as passed in, not the capped one: level 12 of a 10-level skill shows
    // the effect of 10 but the grade 12.
    finish(record ? record->name : std::string(), icon, level, true, b.rich());
}

// The effect is that of level 1 in either case; isLearn only decides whether it is headed as the
// current or the next level. No grade is shown.
void SkillTips::showthisLevel(int _id, bool isZhudong, bool isLearn) {
    const SkillConfig::Record* record = SkillConfig::loadSkillConfig(_id);
    const auto* first = SkillConfig::getSubLevel(record, 1);
    Builder b;
    b.caption(kindCaption(_id, isZhudong, "【主技能】"));
    if (auto describe = SkillConfig::getSkillDescribe(_id); !describe.empty()) b.body(describe);
    b.opening();
    b.caption(isLearn ? "当前等级：" : "下一等级：").br().body("技能效果：" + (first ? first->desc : ""));
    b.br().gap().sep().br().gap().br();
    finish(record ? record->name : std::string(), SkillConfig::get_skill_icon(_id), 0, false, b.rich());
}

// The feature id chooses the model that supplies the texts; the layout is the same for all. For a
// learned skill at level 3 the tip shows the effect of 3, then the effect and upgrade condition of
// 4. For one not learned, the level passed in is itself headed as the next level and followed by
// its activation condition.
void SkillTips::showYuLingSkill(int id, int level, bool isLearn, int sysId) {
    struct Texts {
        std::string main;
        std::optional<yuling_skill::LevelText> now;
        std::optional<yuling_skill::LevelText> next;
        std::string name;
        std::string icon;
    } t;
    switch (sysId) {
        case SystemIDS::siPet:
            t = {YuLingPetModel::getYuLingSkillMainDesc(id), YuLingPetModel::getYuLingSkillDesc(id, level),
                 YuLingPetModel::getYuLingSkillDesc(id, level + 1), YuLingPetModel::getSkillNameById(id),
                 YuLingPetModel::getSkillIconById(id)};
            break;
        case SystemIDS::siMount:
        case SystemIDS::siWing:
        case SystemIDS::siShenbing:
        case SystemIDS::siZunBao:
        case SystemIDS::siZhanQi:
        case SystemIDS::siYingJi:
            t = {YuLingModel::getYuLingSkillMainDesc(id), YuLingModel::getYuLingSkillDesc(id, level),
                 YuLingModel::getYuLingSkillDesc(id, level + 1), YuLingModel::getSkillNameById(id),
                 YuLingModel::getSkillIconById(id)};
            break;
        default:
            Log::logWarn("SkillTips: feature", sysId, "has no advancement line; the tip stays empty");
            // Returns before finish, so the list, content_ and the labels are left untouched.
            return;
    }
    Builder b;
    b.caption("【被动技能】").body(t.main);
    b.opening();
    b.caption(isLearn ? "当前等级：" : "下一等级：").br().body("技能效果：" + (t.now ? t.now->desc : ""));
    b.br().gap().sep().br().gap().br();
    // The model may have no text for level + 1, so the next section needs that text as well as a
    // learned skill.
    if (isLearn && t.next) {
        b.caption("下一等级：").br().body("技能效果：" + t.next->desc).br().gap().sep().br().gap().br();
        // The condition for reaching a level is stored with that level, hence next and not now.
        b.caption("升级条件：" + t.next->updesc).br();
    } else {
        b.caption("激活条件：" + (t.now ? t.now->updesc : "")).br();
    }
    finish(t.name, t.icon, 0, false, b.rich());
}

// Afterwards a click on the backdrop is the remaining way this class offers to close the tip.
void SkillTips::removeUpgrade() {
    upgrade_->setVisible(false);
}

// Lists the content in order, and is empty until finish has run. Elements of other types are
// skipped.
std::vector<SkillTips::Piece> SkillTips::pieces() const {
    std::vector<Piece> out;
    if (!content_) return out;
    for (const auto& element : content_->getElements()) {
        if (auto text = std::dynamic_pointer_cast<engine::RichElementText>(element)) {
            out.push_back({Piece::Kind::Text, text->getText(), text->getColor() == kCaption});
        } else if (std::dynamic_pointer_cast<engine::RichElementNewLine>(element)) {
            out.push_back({Piece::Kind::Break, {}, false});
        } else if (std::dynamic_pointer_cast<engine::RichElementImage>(element)) {
            out.push_back({Piece::Kind::Separator, {}, false});
        }
    }
    return out;
}

// Breaks become line feeds and separators "|". The part made by opening() thus reads as a line
// feed, eight blanks, "|", a line feed, eight blanks and a line feed.
std::string SkillTips::plainText() const {
    std::string out;
    for (const Piece& p : pieces()) {
        if (p.kind == Piece::Kind::Text) out += p.text;
        if (p.kind == Piece::Kind::Break) out += "\n";
        if (p.kind == Piece::Kind::Separator) out += "|";
    }
    return out;
}

std::string SkillTips::nameText() const { return name_->getString(); }
std::string SkillTips::gradeText() const { return grade_->getString(); }
bool SkillTips::gradeVisible() const { return grade_->isVisible(); }
std::string SkillTips::iconPath() const { return icon_->getRenderFile(); }
std::string SkillTips::buttonCaption() const { return upgradeText_->getString(); }
bool SkillTips::buttonVisible() const { return upgrade_->isVisible(); }
