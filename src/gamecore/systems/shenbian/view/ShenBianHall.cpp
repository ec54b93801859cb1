/*
 * Builds the transformation hall: an info, a star and an equipment page, made on the first visit
 * to their tab and then kept. menuClick shows a page and calls its update, which takes the shared
 * selection from the model and asks the server for data. The reply comes back through ShenBianCC
 * and the model to the page's update methods, which repaint from model and config. Within a
 * repaint the order counts: head() fills skills_ before showFigure gets them, and showMaterial
 * sets the amounts that the button dots compare.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/shenbian/view/ShenBianHall.h"

#include <fmt/format.h>

#include "common/CommonDefines.h"
#include "common/Log.h"
#include "common/helpers/Callback.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/ResourceHelper.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/ShowModelNode.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/struct/UserSkill.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/hunduncard/model/HundunCardModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/role/view/RoleWinView.h"
#include "gamecore/systems/role/view/SkillTips.h"
#include "gamecore/systems/shenbian/control/ShenBianCC.h"
#include "gamecore/systems/shenbian/model/ShenBianModel.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "gamecore/systems/tips/view/TipsText.h"
#include "outside/zhuanshengmodel.h"

namespace {

using SBConfig = ShenBianConfig;
using SBModel = ShenBianModel;

constexpr const char* kBackground = "async_ui/shenbian/bg.png";
constexpr const char* kStarLit = "ui/up_step/stars.png";
constexpr const char* kStarGrey = "ui/up_step/starsGrey.png";
constexpr int kMaxStarMarks = 10;
constexpr int kMaxSkills = 5;

// The cast drops the fraction: 12.9 becomes "12".
std::string whole(double v) { return std::to_string(static_cast<long long>(v)); }

// `index` is the 1-based place of a tab, not an id: tab 1 is rows[0]. Null outside the table,
// which callers take as nothing to show or send.
const SBConfig::Row* rowAt(int index) {
    const auto& rows = SBConfig::getShenBianConf();
    if (index < 1 || index > static_cast<int>(rows.size())) return nullptr;
    return &rows[static_cast<std::size_t>(index - 1)];
}

// The same lookup in the equipment table, whose rows give the equipment page its tabs.
const SBConfig::EquipRow* equipRowAt(int index) {
    const auto& rows = SBConfig::getHuanZhuangConf();
    if (index < 1 || index > static_cast<int>(rows.size())) return nullptr;
    return &rows[static_cast<std::size_t>(index - 1)];
}

// Vertical offset of the figure in its panel for the body models that need one; the others stand
// at 0.
int figureY(int modelId) {
    switch (modelId) {
        case 3000: return -80;
        case 3001: return 80;
        case 3002: return -30;
        default: return 0;
    }
}

}  // namespace

// ---- the page base ----

ShenBianPage::ShenBianPage(Kind kind, std::string_view layoutPath) : kind_(kind) {
    auto loaded = resourceHelper::loadCSB(layoutPath);
    // menuClick catches this while making the page and logs it, so a missing layout does not end
    // the window.
    if (!loaded.ok()) throw std::runtime_error(fmt::format("no layout {}", layoutPath));
    view_ = loaded.node;
    index_ = SBModel::instance().getTag();
    if (auto bottom = find("Image_bottom")) GUIWindow::setUITextureAsync(bottom, kBackground);
    std::vector<std::string> names;
    // The tab captions must come from the table whose rows the page shows, so that tab k and row k
    // stay the same transformation.
    if (kind == Kind::Equip) {
        for (const auto& r : SBConfig::getHuanZhuangConf()) names.push_back(r.desc);
    } else {
        for (const auto& r : SBConfig::getShenBianConf()) names.push_back(r.desc);
    }
    buildTabs(names);
    for (int k = 1; k <= kMaxSkills; ++k) {
        auto b = find<engine::Button>(fmt::format("Button_skill_{}", k));
        if (!b) continue;
        b->addClickEventListener([this, k](engine::Widget*) {
            // skills_ is looked at when the button is tapped, not when the listener is made,
            // because it changes with the selected transformation. With two skills a tap on button
            // 3 does nothing.
            if (k > static_cast<int>(skills_.size())) return;
            const auto& s = skills_[static_cast<std::size_t>(k - 1)];
            if (auto* tips = dynamic_cast<SkillTips*>(UIManager::instance().showWindow(SkillTips::kWindowName).get())) {
                UserSkill skill;
                skill.skillId = s.skillId;
                skill.level = s.level;
                tips->initView(skill, s.level, !s.isBeiDong, true, true);
            }
        });
    }
}

ShenBianPage::~ShenBianPage() = default;

template <typename T>
std::shared_ptr<T> ShenBianPage::find(std::string_view name) const {
    // Searches below this page's own view. Names such as EquipItem1 are used by more than one
    // page, so a search of the whole window could find another page's widget.
    return engine::seekWidgetByName<T>(view_.get(), name);
}

template <typename T>
std::shared_ptr<T> ShenBianPage::findIn(const engine::Node* root, std::string_view name) {
    // Takes a null root, so a lookup inside a widget that may be absent needs no test before it.
    return root ? engine::seekWidgetByName<T>(root, name) : nullptr;
}

// Paints nothing itself: the reply to the request does. The index is read again because another
// page may have moved the selection while this one was hidden.
void ShenBianPage::update() {
    index_ = SBModel::instance().getTag();
    ShenBianCC::RequestShenBianInfo();
}

// Repaints from the data already held, without a request; a change of the selected transformation
// needs no more.
void ShenBianPage::refresh() {
    switch (kind_) {
        case Kind::Info: updateInfoView(); break;
        case Kind::Star: updateStarView(); break;
        case Kind::Equip: updateEquipView(); break;
    }
}

void ShenBianPage::buildTabs(const std::vector<std::string>& names) {
    auto list = find<engine::ListView>("tabList");
    auto model = find("model");
    if (!list || !model) return;
    // The widget in the layout is just the pattern for the clones, so it is hidden and each clone
    // is made visible again.
    model->setVisible(false);
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto tab = model->clone();
        if (!tab) continue;
        tab->setVisible(true);
        const int position = static_cast<int>(i) + 1;
        if (auto t = findIn<engine::Text>(tab.get(), "name")) t->setString(names[i]);
        if (auto icon = findIn<engine::ImageView>(tab.get(), "icon")) {
            icon->loadTexture(fmt::format("ui/shenbian/model{}.png", position));
        }
        tab->setTouchEnabled(true);
        // `position` is captured by value, so each tab keeps its own 1-based number after the loop
        // has moved on.
        tab->addClickEventListener([this, position](engine::Widget*) { selectTab(position); });
        list->pushBackCustomItem(tab);
        // The select mark and background are looked up once here and kept, so that finishTabs need
        // not search for them at each repaint.
        tabs_.push_back({tab, findIn(tab.get(), "Image_select"), findIn(tab.get(), "bg")});
    }
}

void ShenBianPage::selectTab(int position) {
    if (position == index_) return;
    index_ = position;
    // Stored in the model so that the other pages, which read the tag in update, open on the same
    // transformation.
    SBModel::instance().setTag(position);
    refresh();
}

// The select mark goes by position but the dots go by id, with id k on tabs_[k - 1]: this rests on
// ids being equal to positions in the table. An id of 3 lights the third tab, and an id without a
// tab is passed over.
void ShenBianPage::finishTabs(const std::map<int, bool>& red) {
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        if (tabs_[i].select) tabs_[i].select->setVisible(static_cast<int>(i) + 1 == index_);
        // All dots go out first, so a tab whose id is not in the map does not keep an earlier dot.
        if (tabs_[i].bg) tabs_[i].bg->setNoticeVisibleState(false);
    }
    for (const auto& [id, on] : red) {
        if (on && id >= 1 && id <= static_cast<int>(tabs_.size())) {
            if (auto& bg = tabs_[static_cast<std::size_t>(id - 1)].bg) bg->setNoticeVisibleState(true);
        }
    }
}

void ShenBianPage::showStars(int star) {
    for (int k = 1; k <= kMaxStarMarks; ++k) {
        // Star 4 lights marks 1 to 4 and greys 5 to 10; star 0 greys them all. A mark missing from
        // the layout is skipped.
        if (auto img = find<engine::ImageView>(fmt::format("Image_star{}", k))) img->loadTexture(k <= star ? kStarLit : kStarGrey);
    }
}

// Besides painting, this sets materialItem_, materialOwned_ and materialNeed_, which the callers
// read right after it. It must therefore run before the button dot is set. A null entry sets the
// item and the need to 0.
void ShenBianPage::showMaterial(const SBConfig::StarEntry* entry) {
    materialItem_ = entry ? entry->itemId : 0;
    materialNeed_ = entry ? entry->count : 0;
    materialOwned_ = ItemModel::instance().getItemCountById(materialItem_);
    if (auto panel = find("Panel_material")) {
        // The slot is made once and reused. Its icon and click action are replaced on each call,
        // so a tap opens the tips of the item now shown.
        if (!slot_) {
            slot_ = BagSlot::create();
            slot_->view->setScale(0.8f);
            panel->addChild(slot_->view);
        }
        const int item = materialItem_;
        slot_->setIconByItemId(item);
        slot_->setClickEvent([item] { TipsModel::instance().openTipsByItemId(item); });
    }
    if (auto t = find<engine::Text>("Text_need_count")) t->setString(fmt::format("{}/{}", materialOwned_, materialNeed_));
}

// The widget of this name may be a number atlas or a plain text, so both types are tried and the
// first match is written.
void ShenBianPage::setFight(long long value) {
    if (auto a = find<engine::TextAtlas>("fightAtlas")) a->setString(std::to_string(value));
    else if (auto t = find<engine::Text>("fightAtlas")) t->setString(std::to_string(value));
}

void ShenBianPage::showFigure(int modelId, const std::vector<SBConfig::SkillEntry>& skills) {
    // Every reply repaints the page, and this return keeps the figure from being built anew while
    // its model stays the same.
    if (modelId == oldModelId_) return;
    oldModelId_ = modelId;
    auto panel = find("Panel_model");
    if (panel) {
        // The previous figure has to leave the panel first, or the new one would stand beside it.
        panel->removeAllChildren();
        figure_ = EntityManager::instance().displayModels().createShowPlayerModel(panel.get(), modelId, 0);
        if (figure_) figure_->setPosition({100, static_cast<float>(figureY(modelId))});
    }
    for (int k = 1; k <= kMaxSkills; ++k) {
        auto entry = find(fmt::format("Panel_skill_{}", k));
        if (!entry) continue;
        const bool has = k <= static_cast<int>(skills.size());
        // Panels past the end of the list are hidden: with two skills, 1 and 2 show and 3 to 5 do
        // not.
        entry->setVisible(has);
        if (!has) continue;
        if (auto b = find<engine::Button>(fmt::format("Button_skill_{}", k))) {
            b->loadTextureNormal(SkillConfig::get_skill_icon(skills[static_cast<std::size_t>(k - 1)].skillId));
        }
    }
}

// Fills up to three attribute lines, with the gain to `next` when it is given. From 100 to 150 a
// line shows 100 and a gain of 50. With zeroValues, used for what is not owned, it shows 0 and the
// gain is the full 150. hideFirst hides the lines that have no attribute; without it they stay and
// read "0".
void ShenBianPage::showAttrs(std::string_view panelName, const AttributeList& cur, const AttributeList* next,
                             bool zeroValues, bool hideFirst) {
    auto panel = find(panelName);
    if (!panel) return;
    for (int k = 1; k <= 3; ++k) {
        auto type = findIn<engine::Text>(panel.get(), fmt::format("Type_Text_{}", k));
        auto value = findIn<engine::Text>(panel.get(), fmt::format("attrValue{}", k));
        auto flag = findIn(panel.get(), fmt::format("upFlag_{}", k));
        auto up = findIn<engine::Text>(panel.get(), fmt::format("upText_{}", k));
        if (hideFirst) {
            if (type) type->setVisible(false);
            if (value) value->setVisible(false);
        } else if (value) {
            value->setString("0");
        }
        // Hidden before any early exit, so that a line without a gain does not keep the mark of
        // the transformation shown before.
        if (flag) flag->setVisible(false);
        if (k > static_cast<int>(cur.size())) continue;
        const auto& a = cur[static_cast<std::size_t>(k - 1)];
        if (type) {
            type->setString(tipstext::attrName(a.type));
            type->setVisible(true);
        }
        if (value) {
            value->setString(zeroValues ? "0" : whole(a.value));
            value->setVisible(true);
        }
        if (!next || !flag || !up) continue;
        for (const auto& n : *next) {
            // Pairs the two lists by type rather than by place, so they may be in different order.
            // A type missing from `next` shows no gain.
            if (n.type != a.type) continue;
            up->setString(whole(zeroValues ? n.value : n.value - a.value));
            up->setVisible(true);
            flag->setVisible(true);
        }
    }
}

// ---- info page ----

ShenBianInfo::ShenBianInfo() : ShenBianPage(Kind::Info, kLayout) {
    if (auto b = find<engine::Button>("JiHuoBtn")) b->addClickEventListener([this](engine::Widget*) { clickJiHuo(); });
    if (auto b = find<engine::Button>("HuanHuaBtn")) b->addClickEventListener([this](engine::Widget*) { clickHuanHua(); });
    for (int k = 1; k <= SBConfig::kPositions; ++k) {
        auto slot = find(fmt::format("EquipItem{}", k));
        if (!slot) continue;
        // index_ is read at the tap, so the link goes to the transformation then selected, while k
        // is fixed for each slot. The slot and its add button share the action, so either one
        // opens the position.
        auto go = [this, k](engine::Widget*) { SBModel::instance().EnterShenBianEquipView(index_, k); };
        slot->setTouchEnabled(true);
        slot->addClickEventListener(go);
        if (auto add = findIn(slot.get(), "Button_add")) add->addClickEventListener(go);
    }
}

void ShenBianInfo::clickJiHuo() {
    // Sends the id of the row, not the tab number. An index outside the table sends nothing.
    if (const auto* row = rowAt(index_)) ShenBianCC::RequestShenBianLevelUp(row->id, 0);
}

void ShenBianInfo::clickHuanHua() {
    auto hero = EntityManager::instance().get_player_avatar();
    // While the hero is transformed the change is refused here with a message, and no request goes
    // out.
    if (hero && hero->getTransformId() > 0) {
        ChatModel::instance().showText(kTransformed);
        return;
    }
    if (const auto* row = rowAt(index_)) ShenBianCC::RequestChangeModel(row->id);
}

// The common start of the info and star repaints: it writes the name, fills skills_ and collects
// what both need. Nothing is returned for an index outside the table, and the callers then leave
// the page as it was. The pointers in Head lead into the config and the owned list, so they serve
// for this repaint and must not be stored.
std::optional<ShenBianPage::Head> ShenBianPage::head() {
    const auto* row = rowAt(index_);
    if (!row) return std::nullopt;
    auto& model = SBModel::instance();
    if (auto t = find<engine::Text>("avatarName")) t->setString(row->desc);
    // getSkill counts a transformation not owned as star 1, so its skills can be previewed
    // although the star in Head is 0.
    skills_ = SBConfig::getSkill(row->id);
    const auto* own = model.GetShenBianInfoById(row->id);
    return Head{row, own, model.getShenBianEquipAllAttr(row->id, index_), own ? own->star : 0};
}

void ShenBianInfo::updateInfoView() {
    auto& model = SBModel::instance();
    const auto h = head();
    if (!h) return;
    const auto* row = h->row;
    const auto& equip = h->equip;
    const auto* own = h->own;
    const int star = h->star;
    if (auto w = find("panel_consume")) w->setVisible(!own);
    if (auto w = find("Panel_star")) w->setVisible(own != nullptr);
    const bool inUse = own && model.getShenBianId() == row->id;
    if (auto w = find("Image_huanhua")) w->setVisible(inUse);
    // Offered just for an owned transformation that is not the one in use; the Image_huanhua mark
    // above takes its place when it is.
    if (auto w = find("HuanHuaBtn")) w->setVisible(own && !inUse);
    showStars(star);
    const auto* next = SBConfig::starEntry(row->huashenconf, star + 1);
    // Shows the cost of the next star, and the current star's entry once there is no next. Not
    // owned is star 0, so the cost of star 1 appears; at star 10 of 10 the entry of star 10 does.
    showMaterial(next ? next : SBConfig::starEntry(row->huashenconf, star));
    // Compares the amounts set by showMaterial just above, so it has to stay after it.
    if (auto b = find("JiHuoBtn")) b->setNoticeVisibleState(materialOwned_ >= materialNeed_);
    const auto* cur = SBConfig::starEntry(row->huashenconf, star);
    // A star entry holds the totals at that star, so star 3 counts entry 3 alone and not the sum
    // of 1 to 3. Without ownership this part is 0.
    setFight((own && cur ? ItemModel::countFightValue(cur->attrs) : 0) + ItemModel::countFightValue(equip));
    showFigure(row->modeId.value_or(0), skills_);
    const auto* shown = own ? cur : SBConfig::starEntry(row->huashenconf, 1);
    // When not owned, the attributes of star 1 are listed with zero values, so the player sees
    // which types it would give.
    showAttrs("Panel_ShenBian", shown ? shown->attrs : AttributeList{}, nullptr, !own, true);
    // hideFirst is off here: lines without an attribute stay in view and read "0".
    showAttrs("Panel_HuanZhuang", equip, nullptr, false, false);
    const auto* equipRow = SBConfig::getEquipConfByTransId(row->id);
    for (int k = 1; k <= SBConfig::kPositions; ++k) {
        auto slot = find(fmt::format("EquipItem{}", k));
        if (!slot) continue;
        // An entry for the position means it is activated, whatever its star. An active slot shows
        // the icon and an inactive one the add button.
        const bool on = model.GetShenBianInfoByPos(row->id, k) != nullptr;
        auto icon = findIn<engine::ImageView>(slot.get(), "EquipIcon");
        if (icon) {
            icon->setVisible(on);
            if (on && equipRow && k <= static_cast<int>(equipRow->posconf.size())) {
                icon->loadTexture(ItemConfig::getItemIcon(equipRow->posconf[static_cast<std::size_t>(k - 1)].equipId));
            }
        }
        if (auto add = findIn(slot.get(), "Button_add")) add->setVisible(!on);
    }
    // The dots follow the state just shown: a reply refreshes the page before the model's red pass.
    model.checkJiHuoRed();
    finishTabs(model.getJiHuoRed());
}

// ---- star page ----

ShenBianStarLayer::ShenBianStarLayer() : ShenBianPage(Kind::Star, kLayout) {
    if (auto b = find<engine::Button>("TuPoBtn")) b->addClickEventListener([this](engine::Widget*) { clickTuPo(); });
    // Paints at once from the data the model holds, so the page is filled before the reply to
    // menuClick's request comes.
    updateStarView();
}

// One request serves both captions of the button: the server activates a transformation that is
// not owned and raises an owned one.
void ShenBianStarLayer::clickTuPo() {
    if (const auto* row = rowAt(index_)) ShenBianCC::RequestShenBianLevelUp(row->id, 0);
}

void ShenBianStarLayer::updateStarView() {
    auto& model = SBModel::instance();
    const auto h = head();
    if (!h) return;
    const auto* row = h->row;
    const auto& equip = h->equip;
    const auto* own = h->own;
    const int star = h->star;
    if (auto w = find("Panel_star")) w->setVisible(own != nullptr);
    showStars(star);
    if (auto b = find<engine::Button>("TuPoBtn")) b->setTitleText(own ? "突破" : "激活");
    const auto* next = SBConfig::starEntry(row->huashenconf, star + 1);
    showMaterial(next ? next : SBConfig::starEntry(row->huashenconf, star));
    // Needed because showMaterial falls back to the current star's cost at the top. At star 10 of
    // 10 enough of that material in the bag would light the button with no star left to reach.
    const bool top = star >= static_cast<int>(row->huashenconf.size());
    if (auto b = find("TuPoBtn")) b->setNoticeVisibleState(!top && materialOwned_ >= materialNeed_);
    const auto* cur = SBConfig::starEntry(row->huashenconf, star);
    setFight((own && cur ? ItemModel::countFightValue(cur->attrs) : 0) + ItemModel::countFightValue(equip));
    showFigure(row->modeId.value_or(0), skills_);
    const auto* shown = own ? cur : SBConfig::starEntry(row->huashenconf, 1);
    // For an owned transformation the gain is next minus current. When not owned, `shown` and
    // `next` are both star 1, so zeroValues makes the line read 0 with the whole star 1 value as
    // gain.
    showAttrs("Panel_ShenBian", shown ? shown->attrs : AttributeList{}, next ? &next->attrs : nullptr, !own, true);
    // The dots follow the state just shown: a reply refreshes the page before the model's red pass.
    model.checkStarRed();
    finishTabs(model.getStarRedRed());
}

// ---- equipment page ----

ShenBianEquipLayer::ShenBianEquipLayer() : ShenBianPage(Kind::Equip, kLayout), grey_(std::make_unique<Callback>()) {
    for (int i = 1; i <= SBConfig::kPositions; ++i) {
        auto slot = find(fmt::format("EquipItem{}", i));
        if (!slot) continue;
        // This page marks an inactive position by greying its icon, so the add button is not
        // wanted.
        if (auto add = findIn(slot.get(), "Button_add")) add->setVisible(false);
        slot->setTouchEnabled(true);
        slot->addClickEventListener([this, i](engine::Widget*) { selectPos(i); });
    }
    if (auto b = find<engine::Button>("JinHuaBtn")) b->addClickEventListener([this](engine::Widget*) { clickJinHua(); });
}

// The greying callback holds `this`, so a pending one must not outlive the page.
ShenBianEquipLayer::~ShenBianEquipLayer() { grey_->cancel(); }

// A hidden page needs no greying. The next updateEquipView starts it again.
void ShenBianEquipLayer::onHide() { grey_->cancel(); }
void ShenBianEquipLayer::destroy() { grey_->cancel(); }
bool ShenBianEquipLayer::greyPending() const { return !grey_->isIdle(); }

// Position and transformation are kept apart: choosing another transformation tab leaves pos_
// where it is.
void ShenBianEquipLayer::selectPos(int pos) {
    pos_ = pos;
    updateEquipView();
}

// Sets both parts of the selection before a single repaint: link(2, 5) shows position 5 of the
// second transformation. The model's tag is not written.
void ShenBianEquipLayer::link(int index, int pos) {
    index_ = index;
    pos_ = pos;
    updateEquipView();
}

void ShenBianEquipLayer::clickJinHua() {
    const auto* row = equipRowAt(index_);
    if (!row) return;
    // Positions belong to an owned transformation, so without one the player gets a message and no
    // request is sent.
    if (!SBModel::instance().GetShenBianInfoById(row->id)) {
        ChatModel::instance().showText("您尚未激活" + row->desc);
        return;
    }
    ShenBianCC::RequestEquipLevelUp(row->id, pos_, 0);
}

void ShenBianEquipLayer::updateEquipView() {
    auto& model = SBModel::instance();
    const auto* row = equipRowAt(index_);
    // Tested before pos_ is used as an index, since a row may have fewer positions than the layout
    // has slots. The page then stays as it was.
    if (!row || pos_ < 1 || pos_ > static_cast<int>(row->posconf.size())) return;
    const auto& position = row->posconf[static_cast<std::size_t>(pos_ - 1)];
    const auto* own = model.GetShenBianInfoByPos(row->id, pos_);
    // An inactive position is star 0: `cur` is then null and `next` is the entry of star 1.
    const int star = own ? own->star : 0;
    const auto* cur = SBConfig::starEntry(position.huanzhuangstarconf, star);
    const auto* next = SBConfig::starEntry(position.huanzhuangstarconf, star + 1);
    showStars(star);
    // The power of the chosen position alone, unlike the info page, which adds up the whole
    // transformation.
    setFight(cur ? ItemModel::countFightValue(cur->attrs) : 0);
    if (auto w = find("Panel_star")) w->setVisible(cur != nullptr);
    if (auto b = find<engine::Button>("JinHuaBtn")) b->setTitleText(cur ? "突破" : "激活");
    showMaterial(next ? next : cur);
    // Stops the dot at the last star, where the material shown is that of the star already held.
    // An empty star table counts as top too, since 0 >= 0.
    const bool top = star >= static_cast<int>(position.huanzhuangstarconf.size());
    if (auto b = find("JinHuaBtn")) b->setNoticeVisibleState(!top && materialOwned_ >= materialNeed_);
    // An inactive position borrows the attributes of star 1, shown as 0 with their full value as
    // gain. With neither entry the list is empty and its lines are hidden.
    showAttrs("Panel_HuanZhuang", cur ? cur->attrs : (next ? next->attrs : AttributeList{}), next ? &next->attrs : nullptr,
              cur == nullptr, true);
    // The name is that of the material, which showMaterial has just set, so this must stay below
    // that call.
    if (auto t = find<engine::Text>("avatarName")) t->setString(ItemConfig::getItemNameByItemId(materialItem_).value_or(""));
    if (auto img = find<engine::ImageView>("Image_Equip")) img->loadTexture(ItemConfig::getBagItemIcon(position.equipId));
    for (int k = 1; k <= SBConfig::kPositions && k <= static_cast<int>(row->posconf.size()); ++k) {
        auto slot = find(fmt::format("EquipItem{}", k));
        if (!slot) continue;
        if (auto icon = findIn<engine::ImageView>(slot.get(), "EquipIcon")) {
            // Loaded for inactive positions too, so that the player can see what belongs there;
            // the greying tells them apart.
            icon->loadTexture(ItemConfig::getItemIcon(row->posconf[static_cast<std::size_t>(k - 1)].equipId));
            icon->setVisible(true);
        }
        if (k == pos_) {
            if (auto mark = find("Image_equip_select")) {
                // A single mark serves all slots and is moved onto the chosen one, 10 above the
                // slot's own position.
                mark->setPosition({slot->getPosition().x, slot->getPosition().y + 10});
            }
        }
    }
    // The callback gets a copy of the id instead of the row pointer, which a reload of the tables
    // could leave dangling before it runs.
    const int id = row->id;
    // Ownership and pos_ are read when the callback runs, so the greying follows the state at that
    // moment. Because it captures `this`, onHide, destroy and the destructor all cancel it.
    grey_->start(0.01f, [this, id](float) {
        auto& m = SBModel::instance();
        for (int k = 1; k <= SBConfig::kPositions; ++k) {
            auto slot = find(fmt::format("EquipItem{}", k));
            auto icon = slot ? findIn<engine::ImageView>(slot.get(), "EquipIcon") : nullptr;
            if (icon) engineUIHelper::setIsGray(m.GetShenBianInfoByPos(id, k) == nullptr, icon.get());
        }
        if (auto img = find<engine::ImageView>("Image_Equip")) {
            engineUIHelper::setIsGray(m.GetShenBianInfoByPos(id, pos_) == nullptr, img.get());
        }
    });
    // The dots follow the state just shown: a reply refreshes the page before the model's red pass.
    model.checkEquipRed();
    finishTabs(model.getEquipRed());
}

// ---- the hall ----

ShenBianHall::ShenBianHall(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                           std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    main_ = requiredWidget<engine::Layout>("panel_main");
    const char* tabNames[] = {"btn_shenbian", "btn_huashen", "btn_huanzhuang"};
    for (int i = 0; i < 3; ++i) {
        tabs_[static_cast<std::size_t>(i)] = requiredWidget<engine::Button>(tabNames[i]);
        tabs_[static_cast<std::size_t>(i)]->addClickEventListener([this, i](engine::Widget*) { menuClick(i + 1); });
    }
    // Needs main_ and all three tabs_, which the lines above set: menuClick recolours each tab and
    // adds the new page's view to main_.
    menuClick(1);
    requiredWidget<engine::Button>("Button_role")->addClickEventListener([this](engine::Widget*) { onRole(); });
    requiredWidget<engine::Button>("Button_zhuansheng")->addClickEventListener([this](engine::Widget*) { onZhuansheng(); });
    requiredWidget<engine::Button>("Button_marry")->addClickEventListener([this](engine::Widget*) { onMarry(); });
    requiredWidget<engine::Button>("Button_break")->addClickEventListener([this](engine::Widget*) { onBreak(); });
    auto hundun = requiredWidget<engine::Button>("Button_hundun");
    const bool hundunOpen = GameSysModel::instance().isSysEnabled(SystemIDS::siHundunCard);
    // The button is hidden while its system is closed; onHundun still asks again when tapped.
    hundun->setVisible(hundunOpen);
    hundun->setNoticeVisibleState(HundunCardModel::instance().getTotalRed());
    hundun->addClickEventListener([this](engine::Widget*) { onHundun(); });
    shenBianBtn_ = requiredWidget<engine::Button>("Button_shenbian");
    if (auto close = seekWidgetByName("Button_close")) {
        close->addClickEventListener([](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
    }
    // The friend list, which the friends model keeps.
    PacketDispatcher::send_protocol(25, 1);
    // Runs last because it sets the dots on tabs_ and shenBianBtn_, which must exist by then.
    checkRed();
}

// Tabs count from 1. The tab already on show and numbers outside 1 to 3 are ignored, so tapping
// the chosen tab sends no new request.
void ShenBianHall::menuClick(int id) {
    if (id == curIndex_ || id < 1 || id > 3) return;
    // The caption reads on its picture: pale on the dark normal tab, dark on the bright chosen one.
    const auto colour = [](ColorRGB c) { return engine::Color3B(c.r, c.g, c.b); };
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        const bool chosen = static_cast<int>(i) + 1 == id;
        tabs_[i]->loadTextureNormal(chosen ? kTabSelect : kTabNormal);
        tabs_[i]->setTitleColor(colour(chosen ? CommonColor::TEXT_TAB_SELECT_COLOR : CommonColor::TEXT_TAB_COLOR));
    }
    if (curLayer_) {
        curLayer_->view()->setVisible(false);
        // Lets the page drop pending work; the equipment page cancels its greying here.
        curLayer_->onHide();
    }
    auto it = layerList_.find(id);
    // A page is made at the first visit and its view is added to main_ once. Later visits find it
    // in layerList_ and just show it again.
    if (it == layerList_.end()) {
        std::unique_ptr<ShenBianPage> page;
        try {
            if (id == 1) page = std::make_unique<ShenBianInfo>();
            if (id == 2) page = std::make_unique<ShenBianStarLayer>();
            if (id == 3) page = std::make_unique<ShenBianEquipLayer>();
        } catch (const std::exception& e) {
            Log::logError("ShenBianHall: the page of tab", id, "cannot be made:", e.what());
            return;
        }
        main_->addChild(page->view());
        it = layerList_.emplace(id, std::move(page)).first;
    }
    curIndex_ = id;
    curLayer_ = it->second.get();
    curLayer_->view()->setVisible(true);
    // Comes after curLayer_ is set, since update goes to that page; its request brings the data
    // for the repaint.
    update();
}

void ShenBianHall::update() {
    // There is no page before the first menuClick has made one, nor after destroy.
    if (curLayer_) curLayer_->update();
}

// Each check also rebuilds its map in the model. The button on the side bar takes getRed, which
// joins the three results and is false while the feature is closed.
void ShenBianHall::checkRed() {
    auto& model = ShenBianModel::instance();
    tabs_[0]->setNoticeVisibleState(model.checkJiHuoRed());
    tabs_[1]->setNoticeVisibleState(model.checkStarRed());
    tabs_[2]->setNoticeVisibleState(model.checkEquipRed());
    shenBianBtn_->setNoticeVisibleState(model.getRed());
}

void ShenBianHall::destroy() {
    for (auto& [id, page] : layerList_) page->destroy();
    // From here getCurrentLayer gives null, so a reply that arrives late finds no page to repaint.
    // The pages are told first, and the window's own teardown comes last.
    curLayer_ = nullptr;
    GUIWindow::destroy();
}

void ShenBianHall::onRole() {
    // Puts the selection back to the first transformation, so the next opening does not start on
    // the one viewed last.
    ShenBianModel::instance().setTag(1);
    UIManager::instance().showWindow(RoleWinView::kWindowName);
    UIManager::instance().hide_window(kWindowName);
}

void ShenBianHall::onZhuansheng() {
    ShenBianModel::instance().setTag(1);
    zhuanshengmodel::instance().requestWinData();
    UIManager::instance().hide_window(kWindowName);
}

void ShenBianHall::onMarry() {
    ShenBianModel::instance().setTag(1);
    UIManager::instance().showWindow(winnames::MarryRoleWin);
    UIManager::instance().hide_window(kWindowName);
}

void ShenBianHall::onHundun() {
    auto& sys = GameSysModel::instance();
    if (sys.isSysEnabled(SystemIDS::siHundunCard)) {
        UIManager::instance().hide_window(kWindowName);
        UIManager::instance().showWindow(winnames::HundunCardWin);
        return;
    }
    auto hero = EntityManager::instance().get_player_avatar();
    const auto level = sys.getSysOpenLevel(SystemIDS::siHundunCard);
    // Speaks up just when the level is what is lacking: if 80 were required, a hero of level 60
    // would get the notice and one of level 85 would not. An unknown hero level counts as 0.
    if (hero && level && hero->getLevel().value_or(0) < *level) CenterNotice::addNotice(fmt::format("混沌在{}级开放", *level));
}

// Opens no window of its own: it resets the selection and closes the hall.
void ShenBianHall::onBreak() {
    ShenBianModel::instance().setTag(1);
    UIManager::instance().hide_window(kWindowName);
}
