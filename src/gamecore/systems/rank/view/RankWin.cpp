/*
 * Turns ranking data pushed in by the update methods into widget contents, and turns clicks into
 * requests to RankModel. A menu click sets the type and page and asks for the hero's rank and a
 * list. The list's arrival fills the rows and selects the first one, which in turn asks for that
 * entry's look. The figure is then put in by one of the two display methods. The current type,
 * page, list and selection are kept between calls, so later answers and clicks are read against
 * whatever was stored last.
 */
#include "gamecore/systems/rank/view/RankWin.h"

#include <utility>

#include <fmt/format.h>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/ShowModelNode.h"
#include "gamecore/systems/common/component/ScrollMenu.h"
#include "gamecore/systems/friends/model/FriendModel.h"
#include "gamecore/systems/role/model/OtherRoleModel.h"

namespace {

// A look is drawn around its node's origin: at the look panel's centre it
// stands inside the panel, between the name above and the value below,
// instead of hanging off the panel's corner over the list and the own rank.
void centreFigure(engine::Node* figure, const engine::Node& panel) {
    // A null figure is a no-op, which lets both display methods pass on their result unchecked.
    if (!figure) return;
    const engine::Size size = panel.getContentSize();
    figure->setPosition(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
}

constexpr engine::Color4B kOwnColour{38, 105, 168, 255};
constexpr engine::Color4B kOtherColour{50, 55, 59, 255};

RankModel& model() {
    return RankModel::instance();
}

}  // namespace

RankWin::RankWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                 std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    menuPanel_ = requiredWidget<engine::Widget>("Panel_menu");
    pageText_ = requiredWidget<engine::Text>("Text_page");
    selectBg_ = requiredWidget<engine::Widget>("Image_selectBg");
    hero_ = requiredWidget<engine::Widget>("panel_hero");
    pname_ = requiredWidget<engine::Text>("Text_pname");
    heroValue_ = requiredWidget<engine::Text>("text_fightvalue");
    heroValueName_ = requiredWidget<engine::Text>("Text_showAttrText");
    operation_ = requiredWidget<engine::Text>("Text_operation");
    attr_ = requiredWidget<engine::Text>("Text_arrt");
    gang_ = requiredWidget<engine::Text>("Text_gang");
    intimacy_ = requiredWidget<engine::Text>("Text_intimacy");
    myRank_ = requiredWidget<engine::Text>("Text_my_rank");
    myValue_ = requiredWidget<engine::Text>("Text_my_fightValue");
    subMenu_ = requiredWidget<engine::Widget>("Panel_submenu");
    subMenuBottom_ = requiredWidget<engine::Widget>("Panel_submenu_bottom");
    // Widget names count from 1 and rows_ from 0, hence the i - 1 here and wherever a row is
    // looked up.
    for (int i = 1; i <= kRankCountOnePage; ++i) {
        auto& r = rows_[static_cast<std::size_t>(i - 1)];
        r.panel = requiredWidget<engine::Widget>(fmt::format("Panel_rank{}", i));
        // The search starts at the row's own panel because each row uses the same child names; a
        // search from the window's root could not tell the rows apart.
        auto find = [&](const char* name) { return engineUIHelper::seekWidgetByName(r.panel.get(), name); };
        r.name = std::dynamic_pointer_cast<engine::Text>(find("Text_name"));
        r.rank = std::dynamic_pointer_cast<engine::Text>(find("Text_rank"));
        r.guild = std::dynamic_pointer_cast<engine::Text>(find("Text_guild"));
        r.value = std::dynamic_pointer_cast<engine::Text>(find("Text_fightValue"));
        r.title = std::dynamic_pointer_cast<engine::ImageView>(find("Image_chenghao"));
        r.medal = std::dynamic_pointer_cast<engine::ImageView>(find("Image_rank"));
        // A cast gives null both for an absent widget and for one of another type. Checking all
        // six here lets updateRankList use them without further tests, and a layout that does not
        // fit stops the window's construction.
        if (!r.name || !r.rank || !r.guild || !r.value || !r.title || !r.medal) {
            throw std::runtime_error(fmt::format("rankWin: Panel_rank{} lacks a widget", i));
        }
        r.panel->setTouchEnabled(true);
        // The handler captures the row's place, not an entry, so a click is resolved against the
        // list held at that moment.
        r.panel->addClickEventListenerEx([this, i](engine::Widget*) { onPlayerSelect(i); });
        r.panel->setVisible(false);
    }
    auto prev = requiredWidget<engine::Widget>("btn_pre_page");
    prev->addClickEventListenerEx([this](engine::Widget*) { onPrePageClick(); });
    auto next = requiredWidget<engine::Widget>("btn_next_page");
    next->addClickEventListenerEx([this](engine::Widget*) { onNextPageClick(); });
    auto close = requiredWidget<engine::Widget>("Button_break");
    const auto hide = [](engine::Widget*) { UIManager::instance().hide_window(RankModel::kWindowName); };
    close->addClickEventListenerEx(hide);
    engineUIHelper::addAreaToWidget(view.get(), close.get(), hide, 1);
    requiredWidget<engine::Widget>("Button_quiestion")->setVisible(false);
    requiredWidget<engine::Widget>("Button_see")->addClickEventListenerEx([this](engine::Widget*) { seeMore(); });
    requiredWidget<engine::Widget>("Button_delect")->addClickEventListenerEx([this](engine::Widget*) { addFriend(); });
    subMenuBottom_->setTouchEnabled(true);
    // The visibility of this widget is the pop-up's open state: onPlayerSelect shows it, a tap on
    // it or either pop-up button hides it, and subMenuOpen reads it.
    subMenuBottom_->addClickEventListenerEx([this](engine::Widget*) { subMenuBottom_->setVisible(false); });
    subMenuBottom_->setVisible(false);
    selectBg_->setVisible(false);
    pageText_->setString("");
    clear();
}

// The order matters as well as the ids, because createRankMenu takes positions counted from 1.
// Menu index 3 with sub index 2 means the third entry, 21, and its second child, 4.
std::vector<std::pair<int, std::vector<int>>> RankWin::menuTree() {
    return {{1, {}}, {2, {}}, {21, {3, 4, 5, 6, 7, 8, 9}}, {22, {10, 11, 12}}, {13, {}}, {14, {}}, {15, {}}};
}

std::string RankWin::menuText(int id) {
    // The id is the index into this table, so slot 0 is only a filler and a new id has to be added
    // at its own place. The group headers lie outside the table and are answered separately.
    static const char* const kTexts[] = {"",     "战力", "等级", "坐骑", "宠物", "神兵", "仙羽", "法器",
                                         "剑气", "影迹", "强化", "洗炼", "镶嵌", "法宝", "仙宗", "图鉴"};
    if (id == 21) return "进阶";
    if (id == 22) return "装备";
    if (id >= 1 && id <= 15) return kTexts[id];
    return {};
}

std::string RankWin::campPrefix(int camp) {
    if (camp == 0) return "[无]";
    if (camp == 1) return "[神]";
    // Any camp other than 0 and 1 ends up here, unknown numbers included.
    return "[魔]";
}

std::optional<int> RankWin::headTitleIcon(int headTitle) {
    if (headTitle <= 0) return std::nullopt;
    // Adding 2 before the integer division rounds up: titles 1 to 3 give 1, and title 4 gives 6 /
    // 3 = 2.
    return (headTitle + 2) / 3;
}

std::string RankWin::valueName(int rankType) {
    if (rankType == RankMenuType::Level) return "等级";
    if (rankType == RankMenuType::Guild) return "威望";
    // This is a range test, so it relies on the numbering of the types: whatever is numbered from
    // Mount to Yingji shares this name, and a type placed between them would get it too.
    if (rankType >= RankMenuType::Mount && rankType <= RankMenuType::Yingji) return "等阶";
    return "战力";
}

void RankWin::createRankMenu(int menuIndex, int subIndex) {
    // Raising the index to 1 also keeps the menuIndex - 1 lookup below from going negative.
    if (menuIndex < 1) menuIndex = 1;
    std::vector<ScrollMenu::Row> rows;
    for (const auto& [id, children] : menuTree()) {
        ScrollMenu::Row row{id, menuText(id), {}};
        for (int c : children) row.children.push_back({c, menuText(c), {}});
        rows.push_back(std::move(row));
    }
    auto menu = ScrollMenu::create(kMenuHeight, rows,
                                   [this](int id) {
                                       // Group headers have no ranking of their own, so a click on
                                       // one sends no request and leaves the current type alone.
                                       if (id > 20) return;
                                       onMenuClick(id);
                                   },
                                   menuIndex, subIndex);
    // The old list leaves the panel before the new one is added, so calling this again does not
    // stack two menus.
    if (menuList_) menuList_->removeFromParent();
    menuList_ = menu.list;
    if (menuList_) menuPanel_->addChild(menuList_);
    // A preselected child asks for its own list and rank.
    const auto tree = menuTree();
    // For menu index 3 and sub index 2 the children are 3 to 9, so element 1 gives id 4 and its
    // list is requested. An entry without children, or a sub index past the last child, requests
    // nothing here.
    if (subIndex > 0 && menuIndex <= static_cast<int>(tree.size())) {
        const auto& children = tree[static_cast<std::size_t>(menuIndex - 1)].second;
        if (subIndex <= static_cast<int>(children.size())) onMenuClick(children[static_cast<std::size_t>(subIndex - 1)]);
    }
}

void RankWin::onMenuClick(int id) {
    page_ = 1;
    // The type has to be stored before an answer is handled: updateRankList takes no type and
    // chooses its columns and headings from this field.
    type_ = id;
    model().requestMyRank(id);
    model().requestRankList(id, 1, 0);
    clear();
}

void RankWin::updateMyRank(int rank, std::int64_t rankValue) {
    // Kept as a number besides the text, because updateRankList compares it with each entry's rank
    // to colour the hero's own row. The colour is chosen while the list is drawn.
    myRank_n_ = rank;
    myRank_->setString(std::to_string(rank));
    myValue_->setString(std::to_string(rankValue));
}

void RankWin::updateRankList(int rankPage, int totalPage, int rankCount, const std::vector<RankEntry>& list) {
    totalPage_ = totalPage;
    // The list must be stored before onPlayerSelect runs, since the selection reads list_ and not
    // the argument.
    list_ = list;
    onPlayerSelect(1);
    pageText_->setString(fmt::format("{}/{}", rankPage, totalPage));
    const bool guild = type_ == RankMenuType::Guild;
    for (int i = 1; i <= kRankCountOnePage; ++i) {
        auto& r = rows_[static_cast<std::size_t>(i - 1)];
        // A row needs both the stated count and a real entry. With a count of 4 and six entries,
        // rows 5 and 6 are hidden; with a count of 6 and four entries the same two are hidden, and
        // the list is not read past its end.
        if (i > rankCount || i > static_cast<int>(list.size())) {
            r.panel->setVisible(false);
            continue;
        }
        const RankEntry& e = list[static_cast<std::size_t>(i - 1)];
        r.panel->setVisible(true);
        r.rank->setString(std::to_string(e.rankIndex));
        const std::string prefix = campPrefix(e.guildCamp);
        // Names from other players go to plain text widgets as they are.
        r.name->setString(guild ? prefix + e.guildName : e.roleName);
        r.guild->setString(guild ? e.roleName : prefix + e.guildName);
        r.value->setString(std::to_string(e.fightValue));
        if (auto icon = headTitleIcon(e.headTitle)) {
            r.title->loadTexture(fmt::format("ui/common_/{}.png", *icon));
            r.title->setVisible(true);
        } else {
            r.title->setVisible(false);
        }
        r.medal->setVisible(e.rankIndex >= 1 && e.rankIndex <= 3);
        // The texture is loaded only for a shown medal, so the file name is built from ranks 1 to
        // 3 only.
        if (r.medal->isVisible()) r.medal->loadTexture(fmt::format("ui/rank/medal_{}.png", e.rankIndex));
        // Until a rank for the hero has arrived the optional is empty and every row takes the
        // ordinary colour.
        const auto colour = myRank_n_ && *myRank_n_ == e.rankIndex ? kOwnColour : kOtherColour;
        for (auto* t : {r.name.get(), r.rank.get(), r.guild.get(), r.value.get()}) t->setTextColor(colour);
    }
    gang_->setString(guild ? "仙宗名" : "玩家名称");
    intimacy_->setString(guild ? "宗主" : "所属仙宗");
    operation_->setString(valueName(type_));
    attr_->setString(valueName(type_));
}

void RankWin::onPrePageClick() {
    if (page_ <= 1) return;
    // The page number moves at once, while the page text changes only when a list arrives.
    --page_;
    model().requestRankList(type_, page_, 0);
}

void RankWin::onNextPageClick() {
    // Before the first list the page total is unknown, so there is no paging forward.
    if (!totalPage_ || page_ >= *totalPage_) return;
    ++page_;
    model().requestRankList(type_, page_, 0);
}

// Handles both the first row's automatic selection and clicks. No list yet means nothing happens,
// and an empty list removes the highlight. A newly chosen entry asks for its look and writes its
// name and value; choosing the entry already selected opens the pop-up instead.
void RankWin::onPlayerSelect(int index) {
    if (!list_) return;
    if (list_->empty()) {
        selectBg_->setVisible(false);
        return;
    }
    if (index < 1 || index > static_cast<int>(list_->size())) return;
    const auto& row = rows_[static_cast<std::size_t>(index - 1)];
    selectBg_->setVisible(true);
    selectBg_->setPosition(row.panel->getPosition().x + 260, row.panel->getPosition().y + 28);
    const RankEntry& e = (*list_)[static_cast<std::size_t>(index - 1)];
    // Role id and rank are compared together, so the same role at another rank counts as a new
    // selection.
    if (selected_ && selected_->roleId == e.roleId && selected_->rankIndex == e.rankIndex) {
        subMenu_->setPosition(row.panel->getPosition().x + 400, row.panel->getPosition().y - 40);
        subMenuBottom_->setVisible(true);
    } else {
        model().requestDisplay(type_, e.roleId);
        pname_->setString(e.roleName);
        heroValue_->setString(std::to_string(e.fightValue));
        heroValueName_->setString(valueName(type_) + ":");
    }
    // A copy is kept, so seeMore and addFriend still have their entry after list_ has been
    // replaced.
    selected_ = e;
}

bool RankWin::subMenuOpen() const {
    return subMenuBottom_->isVisible();
}

void RankWin::seeMore() {
    subMenuBottom_->setVisible(false);
    if (selected_) OtherRoleModel::instance().sendOtherPlayerData(selected_->roleId);
}

void RankWin::addFriend() {
    subMenuBottom_->setVisible(false);
    if (selected_) FriendModel::instance().requestAddFriend(selected_->roleId, selected_->roleName);
}

void RankWin::updateDisplay(int rankType, int moduleId, int wingId, int shenBingId) {
    (void)rankType;
    clearFigure();
    // A weapon id of -1 stands for none given, and the figure then holds the default weapon.
    const int weapon = shenBingId == -1 ? kDefaultWeapon : shenBingId;
    figure_ = EntityManager::instance().displayModels().createShowPlayerModel(hero_.get(), moduleId, weapon, wingId);
    centreFigure(figure_.get(), *hero_);
}

void RankWin::updateDisplayUpsetp(int rankType, int moduleId) {
    clearFigure();
    const auto kind = RankModel::lookKindOf(rankType);
    // The old figure is already gone at this point, so a rank type without a look leaves the panel
    // empty.
    if (!kind) return;
    figure_ = EntityManager::instance().displayModels().createShowModel(hero_.get(), *kind, moduleId);
    centreFigure(figure_.get(), *hero_);
}


// A look that arrives replaces the figure and keeps the name and the value
// the row's selection wrote under it: the panel says whose look it shows.
void RankWin::clearFigure() {
    // Detaching takes the figure off the panel; the reset then drops this window's own reference.
    // With no figure held, both steps change nothing.
    if (figure_) figure_->removeFromParent();
    figure_.reset();
}

void RankWin::clear() {
    clearFigure();
    pname_->setString("");
    heroValue_->setString("");
    heroValueName_->setString("");
}
