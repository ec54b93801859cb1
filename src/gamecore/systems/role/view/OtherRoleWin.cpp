/*
 * Draws another player's gear, attributes and advancement lines from a copy of the model's record
 * taken in the constructor. Setup runs in a fixed order: copy the record, fill the texts, sort the
 * worn items into slots, bind the buttons, then build one tab per known line id. Picking a line
 * stores its page in currentPageIndex_ and sends a request; UpdateCurAvatarByIndex later draws the
 * reply with that stored page, because it takes no page from the reply. updateRongHunView repaints
 * the backgrounds of the items kept in myEquip_.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/role/view/OtherRoleWin.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "common/utils/StringEx.h"
#include "config/AttributeType.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/customshader/shader_helper.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/ShowModelNode.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/dragonSoul/model/DragonSoulModel.h"
#include "gamecore/systems/equip/model/EquipZhuLingModel.h"
#include "gamecore/systems/equip/view/EquipSuitWin.h"
#include "gamecore/systems/godequip/config/GodEquipConfig.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/role/view/RolePanelText.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "outside/ItemType.h"
#include "outside/LineNameConfigs.h"
#include "outside/MountModel.h"
#include "outside/zhuanshengmodel.h"

namespace {

constexpr engine::Color3B kSelectedTitle{129, 56, 13};
constexpr engine::Color3B kNormalTitle{255, 241, 196};
// The main tabs' faces: the selected one light under its dark title, the
// other dark under its light one.
constexpr const char* kMainTabSelected = "ui/common_/tab_top2.png";
constexpr const char* kMainTabNormal = "ui/common_/tab_top1.png";
constexpr engine::Color4B kTabLabel{129, 56, 13, 255};
constexpr const char* kTabNormal = "ui/common_/tag_normal_small.png";
constexpr const char* kTabSelected = "ui/common_/tag_select_small.png";
constexpr float kTabWidth = 120.0f;
constexpr float kTabHeight = 60.0f;
constexpr float kIconCentre = 40.0f;

// The page cannot be computed from the feature id: id 8 has page 4 while id 9 has page 3, so the
// table must be consulted. Row order here has no effect on the tabs, which follow the order of the
// ids in the player's record.
const std::array<OtherRoleWin::Line, 7> kLines = {{
    {"坐骑", 1, 6},
    {"仙羽", 2, 7},
    {"灵宠", 4, 8},
    {"神兵", 3, 9},
    {"法器", 5, 10},
    {"剑气", 6, 11},
    {"影迹", 7, 12},
}};

// Index 0 holds the numeral of stage 1, so a lookup subtracts one. The array's size is also the
// upper bound in stageNumeral, so a longer table raises the accepted range by itself.
constexpr std::array<const char*, 20> kJieShu = {"一",   "二",   "三",   "四",   "五",   "六",   "七",
                                                 "八",   "九",   "十",   "十一", "十二", "十三", "十四",
                                                 "十五", "十六", "十七", "十八", "十九", "二十"};

// The call takes no player argument, so the answer does not depend on the record on display.
bool viewerHas(int sysId) {
    return GameSysModel::instance().isSysEnabled(sysId);
}

std::string orDefault(const std::string& value, const char* fallback) {
    return value.empty() ? std::string(fallback) : value;
}

}  // namespace

// Returns a copy, so the caller may keep it. An unlisted id gives nullopt, which initLines uses to
// leave out features that have no tab.
std::optional<OtherRoleWin::Line> OtherRoleWin::lineOf(int featureId) {
    for (const Line& l : kLines) {
        if (l.featureId == featureId) return l;
    }
    return std::nullopt;
}

// The range is tested before the subtraction and the cast, since stage 0 would otherwise turn into
// a huge unsigned index. Stage 1 reads index 0, stage 20 reads index 19, and stage 21 gives
// nullopt.
std::optional<std::string> OtherRoleWin::stageNumeral(int stage) {
    if (stage < 1 || stage > static_cast<int>(kJieShu.size())) return std::nullopt;
    return std::string(kJieShu[static_cast<std::size_t>(stage - 1)]);
}

// Negative levels count as 0, so the result stays within 1 to 6: -2 and 0 give 1, 4 gives 5, and
// 5, 6 and 9 give 6. Testing the upper end first also keeps the addition from overflowing.
int OtherRoleWin::slotFrame(int colorLv) {
    return colorLv >= 6 ? 6 : std::max(colorLv, 0) + 1;
}

OtherRoleWin::OtherRoleWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                           std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      tabAttributes_(requiredWidget<engine::Button>("Button_attributes")),
      tabUpstep_(requiredWidget<engine::Button>("Button_upstep")),
      tabList_(requiredWidget<engine::ListView>("tabList")) {
    // The returned panels are not kept; the code below looks them up again by name.
    requiredWidget<engine::Layout>("Panel_upstep");
    requiredWidget<engine::Layout>("Panel_playerdata");
    requiredWidget<engine::Layout>("Panel_equip");
    // The copy keeps the window steady when the model later takes in another record. Without a
    // record the member keeps its default state, and the steps below run on that. The worn items
    // are held by shared pointer, so those objects are not duplicated.
    if (const auto* data = OtherRoleModel::instance().getOtherPlayerData()) PlayerData = *data;

    initPlayerData();
    initSlots();
    // Attribute 8 is the fight value. A missing one leaves the text empty rather than showing 0,
    // so unknown and zero stay distinct.
    if (auto w = seekWidgetByName<engine::Text>("ZhanliNumber")) {
        const auto fight = PlayerData.attribute(8);
        w->setString(fight ? std::to_string(*fight) : std::string());
    }
    if (auto bg = seekWidgetByName("Image_playerbg")) {
        if (auto figure = EntityManager::instance().displayModels().createShowPlayerModel(
                bg.get(), PlayerData.attribute(5), PlayerData.attribute(6), PlayerData.attribute(7))) {
            // Places the figure at the middle of the width and a quarter of the height: a 400 by
            // 600 background gives (200, 150).
            const engine::Size size = bg->getContentSize();
            figure->setPosition(size.width / 2.0f, size.height / 4.0f);
        }
    }
    if (auto b = seekWidgetByName("Button_equip")) {
        // myEquip_ is read when the button is clicked, not when it is bound. The window pointer is
        // tested because show may return null.
        b->addClickEventListenerEx([this](engine::Widget*) {
            if (auto suit = EquipSuitWin::show()) {
                suit->setGemSuitData(myEquip_);
            }
        });
    }
    if (auto b = seekWidgetByName("Button_qianghua")) {
        b->addClickEventListenerEx([this](engine::Widget*) {
            if (auto suit = EquipSuitWin::show()) {
                suit->setStrongSuitData(myEquip_);
            }
        });
    }
    RolePanelText::bindSubPageSwitch(*this);
    if (auto b = seekWidgetByName("Button_dragon")) {
        b->addClickEventListenerEx([this](engine::Widget*) {
            // The level compared is the viewed player's, not the viewer's. A missing level ends
            // the click silently, and an unset opening level counts as 0, so it blocks no level of
            // 0 or more.
            const auto level = PlayerData.attribute(3);
            if (!level) return;
            const int open = GameSysModel::instance().getSysOpenLevel(SystemIDS::siDragonSoul).value_or(0);
            if (*level < open) {
                CenterNotice::addNotice("龙魂套装" + std::to_string(open) + "级开放");
                return;
            }
            // The window is shown before the request is sent, so it is already up while the answer
            // is awaited. The request carries the viewed player's id.
            UIManager::instance().showWindow(winnames::dragonSuitWatchWin);
            DragonSoulModel::instance().reqOtherDragonSoulData(PlayerData.id);
        });
    }

    tabAttributes_->addClickEventListenerEx([this](engine::Widget*) { showPlayerData(); });
    tabUpstep_->addClickEventListenerEx([this](engine::Widget*) { showUpstep(); });
    // Closes by window name through the manager, so the handler needs no pointer to this window.
    requiredWidget<engine::Button>("closeBtn")->addClickEventListenerEx(
        [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
    // Only paints the two tabs. Panel_upstep is already hidden by initPlayerData, and the other
    // panels keep the visibility set in the layout.
    markTab(true);

    initLines();
}

// The result is null when the manager has no window of that name, and also when the one it finds
// is of another type, so callers must test it.
std::shared_ptr<OtherRoleWin> OtherRoleWin::find() {
    return std::dynamic_pointer_cast<OtherRoleWin>(UIManager::instance().find_window(kWindowName));
}

std::string OtherRoleWin::text(const char* name) const {
    auto t = seekWidgetByName<engine::Text>(name);
    return t ? t->getString() : std::string();
}

void OtherRoleWin::setText(const char* name, const std::string& value) {
    if (auto t = seekWidgetByName<engine::Text>(name)) t->setString(value);
}

// Fills the texts once from PlayerData; later replies do not come through here. Missing combat
// values stay blank, while a missing title, rebirth level or rank is read as 0.
void OtherRoleWin::initPlayerData() {
    if (auto w = seekWidgetByName("Panel_upstep")) w->setVisible(false);

    // Attributes 9 to 19; a position the record lacks leaves its text empty.
    const char* integers[] = {"Text_hp_data",          "Text_attack_data",   "Text_defense_data",
                              "Text_sunderArmorRate_data", "Text_criticalStrikesRate_data", "Text_dodgeRate_data",
                              "Text_mingzhong_data",   "Text_renxing_data"};
    // Text i shows attribute 9 + i, so Text_hp_data takes 9 and Text_renxing_data takes 16. The
    // order of the names above is therefore part of the mapping, and moving one shifts values to
    // the wrong rows.
    for (int i = 0; i < 8; ++i) {
        const auto v = PlayerData.attribute(9 + i);
        setText(integers[i], v ? std::to_string(*v) : std::string());
    }
    const std::pair<const char*, double> percents[] = {
        {"Text_more_hurt", 100.0}, {"Text_little_hurt", 100.0}, {"Text_baoji_hurt", 100.0}};
    // Carries on at attributes 17 to 19. With the divisor of 100 a raw 2550 is shown as 25.5%.
    for (int i = 0; i < 3; ++i) {
        const auto v = PlayerData.attribute(17 + i);
        setText(percents[i].first, v ? RolePanelText::percent(*v, percents[i].second) : std::string());
    }
    const auto level = PlayerData.attribute(3);
    setText("Text_LV", level ? std::to_string(*level) : std::string());
    setText("Text_name", PlayerData.name);
    if (auto pic = seekWidgetByName<engine::ImageView>("guildCampPic")) {
        pic->loadTexture(RolePanelText::campPicture(PlayerData.guildCamp), engine::TextureResType::Frame);
    }

    // A missing title and title 0 are treated alike. Either one, or a feature closed to the
    // viewer, hides the icon, and the cultivation text is then left as the layout has it.
    const int headTitle = PlayerData.attribute(20).value_or(0);
    if (!viewerHas(SystemIDS::siXiuwei) || headTitle == 0) {
        if (auto w = seekWidgetByName("image_xiuwei")) w->setVisible(false);
    } else {
        RolePanelText::showCultivation(*this, headTitle);
    }
    // With the gate closed a fixed name is shown and attribute 21 is not read. With it open, a
    // missing level is looked up as level 0.
    setText("text_feisheng_value", viewerHas(SystemIDS::siZhuansheng)
                                       ? zhuanshengmodel::instance().getZhuangshengNameByLevel(
                                             PlayerData.attribute(21).value_or(0))
                                       : std::string("剑侠客"));
    if (!viewerHas(SystemIDS::siJinjie)) {
        setText("text_xianjie_value", "散仙零星");
    } else {
        // One number carries both parts: the step in the upper 16 bits and the star in the lower
        // 16. For example 131077 is 2 x 65536 + 5, so step 2 and star 5, both 0-based. The
        // unsigned cast makes the shift fill with zeros instead of copying a sign bit.
        const auto packed = static_cast<std::uint32_t>(PlayerData.attribute(22).value_or(0));
        setText("text_xianjie_value", RolePanelText::xianjieText(static_cast<int>(packed >> 16),
                                                                 static_cast<int>(packed & 0xFFFFu)));
    }
    setText("text_guild_name", orDefault(PlayerData.guid, "尚未加入仙宗"));
    setText("text_marry_name", orDefault(PlayerData.marryName, "暂无仙侣"));
}

// Works in three passes: collect the usable items, hide the extras of every slot, then draw each
// item and show the extras it needs. The hiding must come before the drawing, or it would undo it.
void OtherRoleWin::initSlots() {
    for (const auto& item : PlayerData.EquitData) {
        // Null entries are dropped here, which lets later loops over myEquip_ dereference without
        // a test. An item whose type is unknown passes this filter, because an empty optional
        // differs from Lingqi.
        if (item && ItemConfig::getItemTypeById(item->itemId) != ItemType::Lingqi) myEquip_.push_back(item);
    }
    auto panel = seekWidgetByName("Panel_equip");
    for (int k = 1; k <= kSlots; ++k) {
        for (const char* form : {"Text_{}", "image_text_bg_{}", "panel_cq_{}"}) {
            if (auto w = engineUIHelper::seekWidgetByName(panel.get(), fmt::format(fmt::runtime(form), k))) {
                w->setVisible(false);
            }
        }
    }
    for (const auto& item : myEquip_) {
        const std::optional<int> type = ItemConfig::getItemTypeById(item->itemId);
        // An item without a type from 1 to 10 has no button and is not drawn. It still stays in
        // myEquip_, so the suit windows receive it.
        if (!type || *type < 1 || *type > kSlots) continue;
        const int k = *type;
        // The first item of a type keeps the map entry, and that entry is what the click handler
        // below opens.
        if (!mynewEquip_.count(k)) mynewEquip_[k] = item;
        auto button = engineUIHelper::findWidgetByName<engine::ImageView>(panel.get(), fmt::format("Button_{}", k));
        if (!button) continue;
        // The badge was hidden above and comes back only for a strength of 1 or more; 7 reads
        // "+7", and 0 shows no badge.
        if (item->strong >= 1) {
            if (auto t = engineUIHelper::findWidgetByName<engine::Text>(panel.get(), fmt::format("Text_{}", k))) {
                t->setString("+" + std::to_string(item->strong));
                t->setVisible(true);
            }
            if (auto bg = engineUIHelper::seekWidgetByName(panel.get(), fmt::format("image_text_bg_{}", k))) {
                bg->setVisible(true);
            }
        }
        button->setTouchEnabled(true);
        button->loadTexture(fmt::format("ui/role_win/equip_bg{}.png", slotFrame(item->colorLv)),
                            engine::TextureResType::Frame);
        // Captures the slot number, not the item, and looks the item up at click time. A slot
        // without an entry does nothing.
        button->addClickEventListenerEx([this, k](engine::Widget*) {
            auto it = mynewEquip_.find(k);
            if (it != mynewEquip_.end()) TipsModel::instance().openTips(it->second, TipsStatus::NoButton);
        });
        if (auto icon = engine::Sprite::create(ItemConfig::getItemIcon(item->itemId))) {
            icon->setGLProgramState(shader_helper::circular());
            icon->setPosition(kIconCentre, kIconCentre);
            button->addChild(icon);
            // The casting effect of the piece's own casting level.
            const int casting = EquipZhuLingModel::GetEffectId(k, item->zhuling_level);
            // Effect numbers follow on from 57, so a casting value of 3 plays effect 60, and 0 or
            // less plays none. The effect is a child of the icon, hence the centre is taken from
            // the icon's own size. The blend mode changes only for icons that carry an effect.
            if (casting > 0) {
                const engine::Size size = icon->getContentSize();
                EffectManage::playUIEffectForEver(icon.get(), 57 + casting, size.width / 2.0f, size.height / 2.0f,
                                                  std::nullopt, {}, true);
                icon->setBlendMode(engine::BlendMode::AdditiveByDestinationAlpha);
            }
        }
        auto legend = engineUIHelper::seekWidgetByName(panel.get(), fmt::format("panel_cq_{}", k));
        if (legend && item->legendStarNum > 0) {
            legend->setVisible(true);
            // Greys the marks above the star count: with 2 stars, marks 1 and 2 keep their colour
            // and mark 3 turns grey. A count above 3 leaves all three coloured.
            for (int i = 1; i <= 3; ++i) {
                if (auto mark = engineUIHelper::seekWidgetByName(legend.get(), fmt::format("iamge_gouyu_{}", i))) {
                    engineUIHelper::setIsGray(i > item->legendStarNum, mark.get());
                }
            }
        }
    }
}

void OtherRoleWin::initLines() {
    // The ids in the record decide the tab order, and ids without a line are passed over.
    for (const auto id : PlayerData.SystemData) {
        if (auto line = lineOf(id)) SystemData_.push_back(*line);
    }
    // lineButtons_ and SystemData_ grow in step, so one index names the same line in both. Each
    // click handler keeps its own index by value, and selectLine depends on that match.
    for (std::size_t i = 0; i < SystemData_.size(); ++i) {
        auto item = engine::Layout::create();
        item->setContentSize({kTabWidth, kTabHeight});
        auto tab = engine::Button::create(kTabNormal);
        tab->setName("lineTab");
        tab->setPosition(kTabWidth / 2.0f, kTabHeight / 2.0f);
        auto label = engine::Text::create(SystemData_[i].label, "", 22.0f);
        label->setTextColor(kTabLabel);
        label->setAnchorPoint({0.5f, 0.5f});
        label->setPosition(kTabWidth / 2.0f, kTabHeight / 2.0f);
        item->addChild(tab);
        // The higher z-order keeps the label above the button's picture.
        item->addChild(label, 1);
        tab->addClickEventListenerEx([this, i](engine::Widget*) { selectLine(i); });
        tabList_->pushBackCustomItem(item);
        lineButtons_.push_back(tab);
    }
    // Gives the page a value before a tab is picked; with no lines it stays 0.
    if (!SystemData_.empty()) currentPageIndex_ = SystemData_.front().page;
}

// Changes pictures and title colours only. Callers switch the panels themselves, so calling this
// alone leaves the old page in view.
void OtherRoleWin::markTab(bool attributes) {
    const auto mark = [](engine::Button& tab, bool selected) {
        tab.loadTextureNormal(selected ? kMainTabSelected : kMainTabNormal);
        tab.setTitleColor(selected ? kSelectedTitle : kNormalTitle);
    };
    mark(*tabAttributes_, attributes);
    mark(*tabUpstep_, !attributes);
}

void OtherRoleWin::showPlayerData() {
    markTab(true);
    // The same four names are hidden by showUpstep. A widget added to one list must go into the
    // other too, or it will stay hidden or overlap the advancement page.
    for (const char* name : {"Panel_playerdata", "panel_role_btn", "panel_attribute_btn", "Image_61"}) {
        if (auto w = seekWidgetByName(name)) w->setVisible(true);
    }
    if (auto w = seekWidgetByName("Panel_upstep")) w->setVisible(false);
}

void OtherRoleWin::showUpstep() {
    if (SystemData_.empty()) {
        ChatModel::instance().showText("该玩家尚未开启该系统");
        return;
    }
    markTab(false);
    if (auto w = seekWidgetByName("Panel_upstep")) w->setVisible(true);
    for (const char* name : {"Panel_playerdata", "panel_role_btn", "panel_attribute_btn", "Image_61"}) {
        if (auto w = seekWidgetByName(name)) w->setVisible(false);
    }
    // Each opening of the page goes back to the first line and sends a new request, even when
    // another line was picked earlier.
    selectLine(0);
}

// Marks the tab and asks for the data, but draws no line data itself; the former contents stay
// until a reply is handed to UpdateCurAvatarByIndex. An index past the end is ignored.
void OtherRoleWin::selectLine(std::size_t index) {
    if (index >= SystemData_.size()) return;
    for (std::size_t i = 0; i < lineButtons_.size(); ++i) {
        lineButtons_[i]->loadTextureNormal(i == index ? kTabSelected : kTabNormal);
    }
    // Set before the request goes out, because the reply is drawn with this page.
    currentPageIndex_ = SystemData_[index].page;
    OtherRoleModel::instance().sendOtherPlayerSystemData(PlayerData.id, SystemData_[index].featureId);
}

void OtherRoleWin::UpdateCurAvatarByIndex(const OtherRoleModel::SystemRecord& record) {
    const int page = currentPageIndex_;
    // A page that MountModel does not count as a line leaves the view untouched.
    if (!MountModel::isLine(page)) return;
    if (auto bg = seekWidgetByName("avatarBg")) {
        // Removes the model of the former line first, or the figures would pile up in the
        // background.
        bg->removeAllChildren();
        if (auto model = EntityManager::instance().displayModels().createShowModel(bg.get(), page, record.modelId)) {
            const engine::Size size = bg->getContentSize();
            model->setPosition(size.width / 2.0f, size.height / 4.0f);
        }
    }
    setText("nowfightValue", std::to_string(record.fight));
    // Looks an attribute up by type number in the reply. A missing one reads "0" here, unlike the
    // player-data rows, which stay blank.
    const auto attr = [&record](int type) {
        auto it = record.Data.find(type);
        return it == record.Data.end() ? std::string("0") : std::to_string(it->second.value);
    };
    setText("attackValue", attr(5));
    setText("lifeValue", attr(3));
    setText("defenceValue", attr(7));

    // The fourth attribute comes from MountModel's table for this page and stage, not from the
    // reply. With fewer than four entries the label is hidden and the value emptied, so nothing
    // remains from the line shown before.
    const auto attrs = MountModel::instance().getAttrs(page, record.jieshu);
    auto label = seekWidgetByName<engine::Text>("criticalTxt");
    if (attrs.size() >= 4) {
        const auto& fourth = attrs[3];
        if (label) {
            label->setVisible(true);
            label->setString(std::string(getAttributeTypeText(fourth.type).value_or("")));
        }
        // Types 15 and 25 are shown as percentages: a value of 250 reads "+2.5%", and for another
        // type "+250".
        const bool percentType = fourth.type == 15 || fourth.type == 25;
        setText("criticalValue", "+" + (percentType ? RolePanelText::percent(fourth.value, 100.0)
                                                    : std::to_string(fourth.value)));
    } else {
        if (label) label->setVisible(false);
        setText("criticalValue", "");
    }

    // The BagSlot objects are kept in lineSlots_ because only their view is added to the holder.
    // Those of the former reply are released here, and their views are removed from the holders
    // just below.
    lineSlots_.clear();
    std::array<std::shared_ptr<engine::Widget>, 3> holders;
    for (int n = 1; n <= 3; ++n) {
        holders[static_cast<std::size_t>(n - 1)] = seekWidgetByName(fmt::format("equipBg_{}", n));
        if (auto& h = holders[static_cast<std::size_t>(n - 1)]) h->removeAllChildren();
    }
    for (const auto& e : record.EquitData) {
        // Positions count from 0 while the widget names count from 1, so position 0 goes into
        // equipBg_1 and position 2 into equipBg_3. Other positions and empty items are skipped.
        if (e.pos < 0 || e.pos > 2 || !e.item) continue;
        const auto& holder = holders[static_cast<std::size_t>(e.pos)];
        if (!holder) continue;
        auto slot = BagSlot::create();
        slot->setIconByItemId(e.item->itemId);
        const engine::Size size = holder->getContentSize();
        slot->setAnchorPoint(0.5f, 0.5f);
        slot->setPosition(size.width / 2.0f, size.height / 2.0f);
        holder->addChild(slot->view);
        lineSlots_.push_back(slot);
    }
    // A stage outside 1 to 20 has no numeral, and then both the stage and the name are blanked
    // together.
    const auto numeral = stageNumeral(record.jieshu);
    setText("stageNum", numeral ? *numeral + "\n阶" : std::string());
    setText("avatarName", numeral ? lineStageName(page, record.jieshu) : std::string());
}

void OtherRoleWin::updateRongHunView(const std::vector<OtherRoleModel::RongHunInfo>& list) {
    RongHunData_ = list;
    auto panel = seekWidgetByName("Panel_equip");
    for (const auto& item : myEquip_) {
        const std::optional<int> type = ItemConfig::getItemTypeById(item->itemId);
        if (!type) continue;
        auto entry = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.type == *type; });
        // An item without an entry, with a level of 0 or less, or with no colour for its level
        // keeps the background it already has. Only matching items are repainted.
        if (entry == list.end() || entry->level <= 0) continue;
        const auto colour = GodEquipConfig::getQualityColorByLevel(entry->level);
        if (!colour) continue;
        if (auto button = engineUIHelper::findWidgetByName<engine::ImageView>(panel.get(), fmt::format("Button_{}", *type))) {
            button->loadTexture(fmt::format("ui/role_win/ronghun_{}.png", *colour), engine::TextureResType::Frame);
        }
    }
}
