/*
 * Fills the two ranking windows, one opened from the hall and one for the dungeon, through a
 * shared list helper that clones a template row. Both work by request and answer: changeMode sends
 * the request, the constructor already does so for mode 1, and updateList rebuilds the rows from
 * the answer. The hall window finds the player's own row by name, while the dungeon window finds
 * it by role and also shows the rewards of each place. Ranks are the positions in the received
 * list; nothing is sorted here.
 */
#include "gamecore/systems/kfbossfuben/view/kfBossFubenRankWin.h"

#include <fmt/format.h>

#include "common/ui/UIManager.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "outside/GroupButton.h"

namespace {

// Empty without a hero or a name; the hall ranking then matches no row as the player's own.
std::string heroName() {
    auto hero = EntityManager::instance().get_player_avatar();
    return hero ? hero->getName().value_or("") : std::string();
}

// A missing text widget is passed over silently, unlike those fetched with requiredWidget.
void setText(engine::Widget* parent, std::string_view name, const std::string& value) {
    if (auto t = engine::seekWidgetByName<engine::Text>(parent, name)) t->setString(value);
}

}  // namespace

// ---- the shared list ----

std::string kfBossRankList::medalImage(int rank) {
    // addRow asks for places 1 to 3 only; place 2 gives "ui/rank/rank_2.png".
    return fmt::format("ui/rank/rank_{}.png", rank);
}

kfBossRankList::kfBossRankList(GUIWindow& win)
    : list_(win.requiredWidget<engine::ListView>("listView")), model_(win.requiredWidget<engine::Widget>("rankModel")) {
    model_->setVisible(false);
    // The copy is taken before the list is emptied, so rows can still be cloned even where the
    // template is itself an item of that list.
    auto copy = model_->clone();
    copy->setVisible(true);
    model_ = copy;
    list_->removeAllItems();
    list_->setItemsMargin(kRowGap);
}

void kfBossRankList::clear() { list_->removeAllItems(); }

const std::vector<engine::WidgetPtr>& kfBossRankList::rows() const { return list_->getItems(); }

// Places 1 to 3 show a medal image, later ones the number; the hidden one of the two is switched
// off explicitly because every row comes from the same template. The row is returned so that the
// caller can add to it, as the dungeon ranking does with rewards.
engine::WidgetPtr kfBossRankList::addRow(int rank, const std::string& name, std::int64_t num) {
    auto row = model_->clone();
    row->setVisible(true);
    auto image = engine::seekWidgetByName<engine::ImageView>(row.get(), "rankImage");
    auto number = engine::seekWidgetByName<engine::Text>(row.get(), "rankNum");
    const bool medal = rank >= 1 && rank <= 3;
    if (image) {
        image->setVisible(medal);
        if (medal) image->loadTexture(medalImage(rank));
    }
    if (number) {
        number->setVisible(!medal);
        number->setString(std::to_string(rank));
    }
    setText(row.get(), "playerName", name);
    setText(row.get(), "waveNum", std::to_string(num));
    list_->pushBackCustomItem(row);
    return row;
}

// ---- the hall ranking ----

std::shared_ptr<kfBossFubenRankWin> kfBossFubenRankWin::find() {
    // Null when no window is found under the name or when it is of another class, so callers must
    // check.
    return std::dynamic_pointer_cast<kfBossFubenRankWin>(UIManager::instance().find_window(kWindowName));
}

// The base class is constructed before list_, which already searches this window for its list and
// template row.
kfBossFubenRankWin::kfBossFubenRankWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                       engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)), list_(*this) {
    requiredWidget<engine::Widget>("closeBtn")->addClickEventListener(
        [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
    std::vector<std::shared_ptr<engine::Widget>> tabs;
    for (int i = 1; i <= 2; ++i) {
        auto tab = requiredWidget<engine::Widget>(fmt::format("tag_{}", i));
        tab->setTouchEnabled(true);
        tabs.push_back(std::move(tab));
    }
    group_ = std::make_unique<GroupButton>(
        std::move(tabs),
        [this](int index) {
            changeMode(index);
            return false;
        },
        kTabImage);
    // Neither the empty notice nor the own row is known before an answer, so both stay hidden
    // until updateList decides.
    requiredWidget<engine::Widget>("noRankText")->setVisible(false);
    requiredWidget<engine::Widget>("Panel_myRank")->setVisible(false);
    changeMode(1);
}

kfBossFubenRankWin::~kfBossFubenRankWin() = default;

void kfBossFubenRankWin::destroy() {
    // The group holds the tabs and a callback into this window, so it goes first, while the window
    // is still whole.
    group_.reset();
    GUIWindow::destroy();
}

// Sets the heading of the count column and asks for the matching ranking. The rows on screen stay
// until updateList replaces them; an index other than 1 or 2 does nothing.
void kfBossFubenRankWin::changeMode(int index) {
    auto title = requiredWidget<engine::Text>("title_num_text");
    if (index == 1) {
        title->setString("击杀人数");
        kfBossFubenModel::instance().askWeekRankInfo();
    } else if (index == 2) {
        title->setString("归属次数");
        kfBossFubenModel::instance().askPeopleInfo();
    }
}

void kfBossFubenRankWin::updateList(const std::vector<KfBossCountRow>& rows, int rankType) {
    const std::string me = heroName();
    // Cleared for each list, since the check after the loop takes 0 to mean that the player has no
    // place; a count from an earlier list would hide the notice.
    heroLevel_ = 0;
    list_.clear();
    auto noRank = requiredWidget<engine::Widget>("noRankText");
    auto mine = requiredWidget<engine::Widget>("Panel_myRank");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int rank = static_cast<int>(i) + 1;
        list_.addRow(rank, rows[i].name, rows[i].num);
        // These lists carry names only: the own row is the one of the hero's name.
        if (!me.empty() && rows[i].name == me) {
            heroLevel_ = rows[i].num;
            noRank->setVisible(false);
            mine->setVisible(true);
            setText(mine.get(), "Text_my_name", me);
            setText(mine.get(), "Text_my_rank", std::to_string(rank));
            setText(mine.get(), "Text_my_cengshu", std::to_string(rows[i].num));
        }
    }
    // Has the last word over what the loop showed. Type 1 hides the notice and the own row alike.
    // Type 2 keeps the own row for a count above zero, say 5, while a missing row or a count of 0
    // brings up the notice.
    if (rankType == 1) {
        noRank->setVisible(false);
        mine->setVisible(false);
    } else if (rankType == 2 && heroLevel_ == 0) {
        noRank->setVisible(true);
        mine->setVisible(false);
    }
}

// ---- the in-dungeon ranking ----

std::shared_ptr<kfBossFubenSceneRankWin> kfBossFubenSceneRankWin::find() {
    return std::dynamic_pointer_cast<kfBossFubenSceneRankWin>(UIManager::instance().find_window(kWindowName));
}

kfBossFubenSceneRankWin::kfBossFubenSceneRankWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                                 engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)), list_(*this) {
    requiredWidget<engine::Widget>("closeBtn")->addClickEventListener(
        [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
    const auto& conf = CrossContestConfig::kuaFuBoss();
    requiredWidget<engine::Text>("jifenTips")
        ->setString(fmt::format("击杀敌对阵营玩家获得：{}积分，助攻：{}积分", conf.killScore, conf.assistScore));
    changeMode(1);
}

kfBossFubenSceneRankWin::~kfBossFubenSceneRankWin() = default;

void kfBossFubenSceneRankWin::changeMode(int index) {
    if (index == 1) kfBossFubenModel::instance().askSceneRankInfo();
}

// Appends the awards of a place from left to right, the first at 0 and each next one kSlotGap
// further. The model picks the list by whether the player's camp owns the boss at this moment, so
// slots already drawn keep their awards until the next updateList. A place without awards leaves
// the panel empty.
void kfBossFubenSceneRankWin::fillRewards(const std::shared_ptr<engine::Widget>& panel, int rank) {
    if (!panel) return;
    float x = 0.0f;
    for (const auto& award : kfBossFubenModel::instance().getAwardsByRank(rank)) {
        auto slot = BagSlot::create();
        slot->setAwardData(award);
        slot->view->setScale(kSlotScale);
        slot->view->setPosition({x, 0.0f});
        panel->addChild(slot->view);
        slots_.push_back(slot);
        x += kSlotGap;
    }
}

void kfBossFubenSceneRankWin::updateList(const std::vector<KfBossScoreRow>& rows) {
    auto myRank = requiredWidget<engine::Text>("Text_my_rank");
    // The unranked text is the default and is replaced only if the hero's row turns up below. The
    // score comes from the model, not from the rows, so an unranked player sees it too.
    myRank->setString("未上榜");
    requiredWidget<engine::Text>("Text_my_cengshu")->setString(std::to_string(kfBossFubenModel::instance().myJifen()));
    requiredWidget<engine::Text>("Text_my_name")->setString(heroName());
    auto myReward = requiredWidget<engine::Widget>("myRewardPanel");
    myReward->removeAllChildren();
    // slots_ holds the slots of the own panel and of all rows together, so it is emptied once
    // here, before either is filled again.
    slots_.clear();
    list_.clear();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int rank = static_cast<int>(i) + 1;
        auto row = list_.addRow(rank, rows[i].name, rows[i].num);
        auto panel = engine::seekWidgetByName(row.get(), "rewardPanel");
        // Removes whatever the cloned template row carries in its reward panel before the real
        // slots go in.
        if (panel) panel->removeAllChildren();
        fillRewards(panel, rank);
        // Players of two servers may share a name: the own row is the hero's role id.
        if (kfBossFubenModel::isHeroRow(rows[i])) {
            myRank->setString(std::to_string(rank));
            fillRewards(myReward, rank);
        }
    }
}
