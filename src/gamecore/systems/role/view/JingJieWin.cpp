/*
 * Shows the hero's realm rank against the realm table and sends the promotion request. Each
 * refresh goes through updateData, which stores the hero's rank first, since the rank list, the
 * condition rows and the promote button all work from it. Below the top rank, fill compares the
 * skill model's condition list with the next rank's targets and counts the met ones in done_; at
 * the top, fillTop replaces the rows with a limit text. onPromote and onGo then act on what the
 * last refresh left in done_, rank_ and rowKinds_.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/role/view/JingJieWin.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/config/JingjieConfig.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/ShowModelNode.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/common/link/HyperLink.h"
#include "gamecore/systems/main/view/MenuItemWin.h"

namespace {

constexpr const char* kReachedImage = "ui/common_/btn_yellow2.png";
constexpr const char* kAheadImage = "ui/common_/btn_white.png";
constexpr const char* kFont = "font0.ttf";
constexpr float kItemWidth = 160.0f;
constexpr float kItemHeight = 65.0f;
constexpr float kItemFontSize = 20.0f;
// A darker brown than the tabs': the reached names lie on the gold cells.
constexpr engine::Color4B kReachedColour{112, 44, 8, 255};
constexpr engine::Color4B kAheadColour{67, 53, 49, 255};
constexpr const char* kTop = "已上限";

// The condition kinds: the name shown and where the go button leads (a
// window, a link, or nowhere).
struct Kind {
    const char* name;
    const char* window;
    std::optional<int> link;
};
// The position is the key: condition kind n is entry n - 1, so the order must match the type
// numbers in the condition list and the realm table. Kinds 5 and 6 have neither window nor link.
const std::array<Kind, 12> kKinds = {{
    {"战力", winnames::activityHallWin, std::nullopt},
    {"装备强化", nullptr, HyperLinkIds::Strong},
    {"坐骑进阶", nullptr, HyperLinkIds::Mount},
    {"经验轮", nullptr, HyperLinkIds::Jingyanlun},
    {"领取红包", nullptr, std::nullopt},
    {"等级达到", nullptr, std::nullopt},
    {"神兵进阶", nullptr, HyperLinkIds::Weapon},
    {"仙羽进阶", nullptr, HyperLinkIds::Wing},
    {"灵宠进阶", nullptr, HyperLinkIds::Pet},
    {"法器进阶", nullptr, HyperLinkIds::FaQi},
    {"剑气进阶", nullptr, HyperLinkIds::JianQi},
    {"影迹进阶", nullptr, HyperLinkIds::YingJi},
}};

// Kinds outside 1 to 12 give null. That includes 0, the value of a row without a condition.
const Kind* kindOf(int kind) {
    if (kind < 1 || kind > static_cast<int>(kKinds.size())) return nullptr;
    return &kKinds[static_cast<std::size_t>(kind - 1)];
}

// The cast cuts the fraction off instead of rounding: 12.9 is shown as 12.
std::string number(double value) {
    return fmt::format("{}", static_cast<long long>(value));
}

// No hero, no rank yet or a negative rank all count as 0, which stands for no realm activated.
int currentHeroRank() {
    auto hero = EntityManager::instance().get_player_avatar();
    return hero ? std::max(hero->getJingjie().value_or(0), 0) : 0;
}

}  // namespace

JingJieWin::JingJieWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                       std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      list_(requiredWidget<engine::ListView>("ListView_chenghao")),
      promote_(requiredWidget<engine::Button>("Button_jihuo")),
      rankName_(requiredWidget<engine::Text>("chenghao_name")),
      progress_(requiredWidget<engine::Text>("Text_pesen")),
      fightValue_(requiredWidget<engine::Text>("fightValueNumber")) {
    for (std::size_t i = 0; i < 3; ++i) {
        const auto n = std::to_string(i + 1);
        kindTexts_[i] = requiredWidget<engine::Text>("tiaojian" + n);
        targetTexts_[i] = requiredWidget<engine::Text>("tiaojian" + n + "_1");
        goButtons_[i] = requiredWidget<engine::Button>("Button_" + n);
        metMarks_[i] = requiredWidget<engine::ImageView>("Image_tiaojian" + n);
        bonusTexts_[i] = requiredWidget<engine::Text>("Text_shuxing_" + n + "_1");
        // Rows are numbered from 1, like the widget names. The lambda copies the number, because i
        // is gone by the time of a tap.
        const int row = static_cast<int>(i) + 1;
        goButtons_[i]->addClickEventListenerEx([this, row](engine::Widget*) { onGo(row); });
    }
    requiredWidget<engine::Button>("button_Close")->addClickEventListenerEx(
        [](engine::Widget*) { UIManager::instance().hideWindow(kWindowName); });
    promote_->addClickEventListenerEx([this](engine::Widget*) { onPromote(); });

    // The hero's own attributes are written once, when the window is built.
    if (auto hero = EntityManager::instance().get_player_avatar()) {
        requiredWidget<engine::Text>("Text_shuxing_1")->setString(number(double(hero->getHp().value_or(0))));
        requiredWidget<engine::Text>("Text_shuxing_2")->setString(number(hero->stats().getDefence().value_or(0)));
        requiredWidget<engine::Text>("Text_shuxing_3")->setString(number(hero->stats().getAttack().value_or(0)));
        // The platform is looked up as optional, unlike the other widgets: without it, or without
        // a figure, the window simply opens with no model. The figure is placed at the middle of
        // the platform.
        if (auto platform = seekWidgetByName<engine::ImageView>("Image_platform")) {
            if (auto figure = EntityManager::instance().displayModels().createShowPlayer(platform.get())) {
                const engine::Size size = platform->getContentSize();
                figure->setPosition(size.width / 2.0f, size.height / 2.0f);
            }
        }
    }
    // Comes last because it writes into the row widgets collected in the loop above.
    updateData(SkillModel::instance().getjingjietiaojianData());
}

std::shared_ptr<JingJieWin> JingJieWin::find() {
    return std::dynamic_pointer_cast<JingJieWin>(UIManager::instance().find_window(kWindowName));
}

std::optional<std::string> JingJieWin::kindName(int kind) {
    const Kind* k = kindOf(kind);
    if (!k) return std::nullopt;
    return std::string(k->name);
}

// Rank 18 and rank 0 both list 27. Rank 19 lists 28, so the list grows without a jump, as 18 + 9
// is 27 too. With a table of 30 ranks, rank 25 wants 34 and gets 30.
int JingJieWin::listedRanks(int r, int rankCount) {
    const int wanted = r <= kListGrowsAbove ? kListedRanks : r + kListPastRank;
    return std::min(wanted, rankCount);
}

void JingJieWin::updateData(const std::vector<SkillModel::JingjieCond>&) {
    // Must precede the calls below: initListView, createItem and both fill methods read rank_.
    rank_ = currentHeroRank();
    initListView();
    if (rank_ < JingjieConfig::rankCount()) {
        fill();
    } else {
        fillTop();
    }
    // Ranks start at 1, so rank 0 has no table entry and its fighting value is shown as 0.
    const auto* current = rank_ > 0 ? JingjieConfig::getRank(rank_) : nullptr;
    fightValue_->setString(std::to_string(current ? ItemModel::countFightValue(current->attrs) : 0));
}

void JingJieWin::initListView() {
    // The list is rebuilt from nothing on each refresh; without clearing it the ranks would pile
    // up.
    list_->removeAllItems();
    const int listed = listedRanks(rank_, JingjieConfig::rankCount());
    for (int id = 1; id <= listed; ++id) list_->pushBackCustomItem(createItem(id));
}

std::shared_ptr<engine::Widget> JingJieWin::createItem(int id) const {
    // The current rank itself counts as reached: at rank 3, items 1 to 3 are gold and item 4 is
    // white.
    const bool reached = id <= rank_;
    auto item = engine::ImageView::create(reached ? kReachedImage : kAheadImage);
    item->setScale9Enabled(true);
    item->setContentSize({kItemWidth, kItemHeight});
    const auto* rank = JingjieConfig::getRank(id);
    auto name = engine::Text::create(rank ? rank->name : std::string(), kFont, kItemFontSize);
    name->setName("name");
    name->setTextColor(reached ? kReachedColour : kAheadColour);
    name->setAnchorPoint({0.5f, 0.5f});
    name->setPosition(kItemWidth / 2.0f, kItemHeight / 2.0f);
    item->addChild(name);
    return item;
}

void JingJieWin::fill() {
    const auto& data = SkillModel::instance().getjingjietiaojianData();
    const auto* next = JingjieConfig::getRank(rank_ + 1);
    const auto* current = rank_ > 0 ? JingjieConfig::getRank(rank_) : nullptr;
    done_ = 0;
    // Cleared so that a row the model sends no entry for holds kind 0 and its go button leads
    // nowhere, instead of keeping the kind of an earlier refresh.
    rowKinds_ = {};
    // Only three rows exist, so further entries are ignored.
    for (std::size_t i = 0; i < data.size() && i < 3; ++i) {
        const auto& entry = data[i];
        rowKinds_[i] = entry.type;
        kindTexts_[i]->setString(kindName(entry.type).value_or(""));
        metMarks_[i]->setVisible(false);
        std::optional<std::int64_t> target;
        if (next) {
            // Targets are matched by kind, not by position, so the two lists may differ in order.
            // If a kind appears twice in the table, the later target counts.
            for (const auto& cond : next->conds) {
                if (cond.type == entry.type) target = cond.targetValue;
            }
        }
        if (target) targetTexts_[i]->setString(std::to_string(*target));
        // Reaching the target exactly is enough: 50 of 50 is met. A condition without a target in
        // the table is never met, so it also holds back the promotion.
        const bool met = target && entry.data >= *target;
        metMarks_[i]->setVisible(met);
        goButtons_[i]->setVisible(!met);
        if (met) ++done_;
    }
    // Shows what the next rank adds, not its total: 500 next and 300 now give 200. The attributes
    // are paired by position, so both ranks must list them in the same order. At rank 0 there is
    // nothing to subtract and the full value is shown.
    for (std::size_t i = 0; i < 3; ++i) {
        double value = 0;
        if (next && i < next->attrs.size()) value = next->attrs[i].value;
        if (current && i < current->attrs.size()) value -= current->attrs[i].value;
        bonusTexts_[i]->setString(number(value));
    }
    rankName_->setString(current ? current->name : std::string("未激活境界"));
    progress_->setString(fmt::format("({}/3)", done_));
    promote_->setEnabled(true);
    promote_->setBright(true);
}

// Reached when the hero's rank equals or exceeds the table's last rank. It leaves done_ as it was.
void JingJieWin::fillTop() {
    for (std::size_t i = 0; i < 3; ++i) {
        bonusTexts_[i]->setString(kTop);
        targetTexts_[i]->setVisible(false);
        goButtons_[i]->setVisible(false);
    }
    const auto* current = JingjieConfig::getRank(rank_);
    rankName_->setString(current ? current->name : std::string());
    progress_->setString("已达上限");
    promote_->setBright(false);
    promote_->setEnabled(false);
    promote_->setTitleText(kTop);
}

void JingJieWin::onPromote() {
    // The server decides; the window stays as it is until the next condition message.
    if (done_ >= 3 && rank_ < JingjieConfig::rankCount()) SkillModel::sendPromoteJingjie();
}

// row runs from 1 to 3; at() throws for anything else. Kind 1 opens a window and kind 2 follows a
// link, while kinds 5 and 6 do neither.
void JingJieWin::onGo(int row) {
    const Kind* kind = kindOf(rowKinds_.at(static_cast<std::size_t>(row - 1)));
    if (kind && kind->window) {
        UIManager::instance().showWindow(kind->window);
    } else if (kind && kind->link) {
        HyperLink::gotoLink(kind->link);
    }
    // Runs in every case, so a row that leads nowhere still closes this window and the menu.
    UIManager::instance().hideWindow(kWindowName);
    MenuItemWin::closeSelf();
}
