/*
 * Implements the tower's side windows: the sweep rewards, the rank list, a detail window and the
 * experience wheel's pop-up. The first three are opened by name through UIManager, and the reward
 * and rank windows take their data from ClimbTowerConfig and ClimbTowerModel. CleanReward is
 * opened first and filled by a separate updateRewardList() call, while RankPanel fills itself once
 * in its constructor and so is rebuilt on each open. The wheel's pop-up bypasses the window
 * manager: it hangs directly on the UI root and is owned by a static pointer, which allows one at
 * a time.
 */
#include "gamecore/systems/climbtower/view/ClimbSideWins.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include <utility>

#include "common/helpers/EngineGlobal.h"
#include "common/ui/UIManager.h"
#include "engine/render/SpriteFrame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/instruction/instruct_index.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/climbtower/config/ClimbTowerConfig.h"
#include "gamecore/systems/climbtower/model/ClimbTowerModel.h"
#include "gamecore/systems/climbtower/view/ClimbTowerWin.h"
#include "gamecore/systems/fuben/model/FubenModel.h"
#include "gamecore/systems/jingyanlun/model/jingyanlunmodel.h"

namespace {

constexpr float kRowHeight = 92.0f;
constexpr float kSlotStep = 120.0f;

// Shows the window and gives it back as its own type; callers must expect null.
template <typename T>
std::shared_ptr<T> openAs(const char* name) {
    return UIManager::instance().showWindowAs<T>(name);
}

std::shared_ptr<engine::Text> textIn(const engine::Node* root, const char* name) {
    return engine::seekWidgetByName<engine::Text>(root, name);
}

// Returns a reference to the static pointer, so that create() can store into it and remove() can
// clear it.
std::shared_ptr<ClimbWheelWin>& shownWheel() {
    static std::shared_ptr<ClimbWheelWin> wheel;
    return wheel;
}

}  // namespace

// ---- CleanReward ----

CleanReward::CleanReward(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                         std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    list_ = requiredWidget<engine::ListView>("listView");
    // Cleared because the text depends on the floor, which arrives later with updateRewardList().
    requiredWidget<engine::Text>("msg")->setString("");
    requiredWidget<engine::Button>("okBtn")->addClickEventListener(
        [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
}

std::shared_ptr<CleanReward> CleanReward::find() {
    return std::dynamic_pointer_cast<CleanReward>(UIManager::instance().find_window(kWindowName));
}

std::shared_ptr<CleanReward> CleanReward::open() {
    return openAs<CleanReward>(kWindowName);
}

// The identity used for merging. An award of type 0 is told apart by its id, any other by its type
// alone: type 0 with id 501 gives 501, while type 3 gives 3 whatever its id.
int CleanReward::rewardKey(const AwardRecord& award) {
    return award.type == 0 ? award.id : award.type;
}

// Adds up the daily awards of floors 1 to `floor`, keeping the order in which each reward first
// appears. If floor 1 gives 100 of type 3 and floor 2 gives 150, the result has one entry of 250.
// A floor of 0 or less gives an empty list.
std::vector<AwardRecord> CleanReward::mergedAwards(int floor) {
    std::vector<AwardRecord> merged;
    for (int lv = 1; lv <= floor; ++lv) {
        for (const auto& award : ClimbTowerConfig::getDailyAward(lv)) {
            auto known = std::find_if(merged.begin(), merged.end(),
                                      [&](const AwardRecord& e) { return rewardKey(e) == rewardKey(award); });
            if (known == merged.end()) {
                // This copy carries the running sum, so the table's own row is not changed.
                merged.push_back(award);
            } else {
                known->count += award.count;
            }
        }
    }
    return merged;
}

std::size_t CleanReward::rowCount() const {
    return list_->getItems().size();
}

// Can be called again on an open window: rows and slots are dropped first and rebuilt from the
// merged awards. The message names the floor, and the tower window, if open, is told to refresh
// its sweep controls.
void CleanReward::updateRewardList(int floor) {
    list_->removeAllItems();
    slots_.clear();
    const auto merged = mergedAwards(floor);
    const float width = list_->getContentSize().width;
    std::shared_ptr<engine::Layout> row;
    for (std::size_t i = 0; i < merged.size(); ++i) {
        // A new row starts whenever the column index returns to 0, which includes the first award,
        // so `row` is set before it is used. The last row may be partly filled.
        if (i % kPerRow == 0) {
            row = engine::Layout::create();
            row->setContentSize(engine::Size(width, kRowHeight));
            list_->pushBackCustomItem(row);
        }
        auto slot = BagSlot::create();
        slot->setAwardData(merged[i]);
        slot->setCount(merged[i].count);
        slot->view->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        // Columns are 120 apart, with half a step and a margin of 20 in front: centres at 80, 200,
        // 320. The height of 46 is the middle of the row.
        slot->view->setPosition(engine::Vec2(kSlotStep * static_cast<float>(i % kPerRow) + kSlotStep / 2 + 20.0f,
                                             kRowHeight / 2));
        row->addChild(slot->view);
        slots_.push_back(std::move(slot));
    }
    requiredWidget<engine::Text>("msg")->setString(fmt::sprintf(kMessage, floor));
    if (auto tower = ClimbTowerWin::find()) tower->updateCleanOpbjects();
}

// ---- RankPanel ----

RankPanel::RankPanel(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                     std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    list_ = requiredWidget<engine::ListView>("listView");
    auto model = requiredWidget<engine::Widget>("rankModel");
    // This widget is the pattern for the rows. It stays hidden, so each clone has to be made
    // visible again.
    model->setVisible(false);
    requiredWidget<engine::Button>("closeBtn")->addClickEventListener(
        [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
    list_->setItemsMargin(kRowGap);
    auto hero = EntityManager::instance().get_player_avatar();
    // Empty when there is no hero or no name yet; the match below then stays off, so an entry with
    // a blank name is not taken for the hero.
    const std::string heroName = hero ? hero->getName().value_or("") : "";
    auto myRank = requiredWidget<engine::Text>("Text_my_rank");
    auto myFloors = requiredWidget<engine::Text>("Text_my_cengshu");
    auto notListed = requiredWidget<engine::Text>("myRank");
    requiredWidget<engine::Text>("Text_my_name")->setString(heroName);
    myRank->setString("");
    myFloors->setString("");
    // The hero counts as not listed until the loop finds the name, which hides this text and fills
    // in rank and floors.
    notListed->setString(kNotListed);
    notListed->setVisible(true);
    int i = 0;
    // The rank is the position in the received list, counted from 1; nothing is sorted here.
    for (const auto& entry : ClimbTowerModel::instance().getPlayerRankList()) {
        ++i;
        auto row = model->clone();
        row->setVisible(true);
        auto medal = engine::seekWidgetByName<engine::ImageView>(row.get(), "rankImage");
        auto number = textIn(row.get(), "rankNum");
        // Ranks 1 to 3 show a medal picture and hide the number; from rank 4 it is the other way
        // round. Both branches set both widgets, so the pattern's own visibility does not matter.
        if (i <= 3) {
            if (medal) {
                medal->setVisible(true);
                medal->loadTexture(medalImage(i));
            }
            if (number) number->setVisible(false);
        } else {
            if (medal) medal->setVisible(false);
            if (number) {
                number->setVisible(true);
                number->setString(std::to_string(i));
            }
        }
        if (auto t = textIn(row.get(), "playerName")) t->setString(entry.playerName);
        if (auto t = textIn(row.get(), "waveNum")) t->setString(std::to_string(entry.passNum));
        list_->pushBackCustomItem(row);
        // The hero is recognised by name, not by id.
        if (!heroName.empty() && entry.playerName == heroName) {
            myRank->setString(std::to_string(i));
            myFloors->setString(std::to_string(entry.passNum));
            notListed->setVisible(false);
        }
    }
}

std::shared_ptr<RankPanel> RankPanel::find() {
    return std::dynamic_pointer_cast<RankPanel>(UIManager::instance().find_window(kWindowName));
}

std::shared_ptr<RankPanel> RankPanel::open() {
    // Built anew from the list it reads once.
    auto& ui = UIManager::instance();
    // A window still open would keep showing the rows of the earlier list, so it is hidden before
    // the new one is shown.
    if (ui.find_window(kWindowName)) ui.hide_window(kWindowName);
    return openAs<RankPanel>(kWindowName);
}

std::string RankPanel::medalImage(int rank) {
    return fmt::format("ui/rank/medal_{}.png", rank);
}

std::size_t RankPanel::rowCount() const {
    return list_->getItems().size();
}

// Counted from 1 like the ranks: row(1) is the first. 0 and anything past the end give null.
std::shared_ptr<engine::Widget> RankPanel::row(std::size_t i) const {
    const auto& items = list_->getItems();
    if (i < 1 || i > items.size()) return nullptr;
    return items[i - 1];
}

// ---- ClimbDetailWin ----

ClimbDetailWin::ClimbDetailWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                               engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    // The close button is optional here, unlike the required one of the rank panel.
    if (auto close = seekWidgetByName<engine::Button>("closeBtn")) {
        close->addClickEventListener([](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
    }
}

std::shared_ptr<ClimbDetailWin> ClimbDetailWin::open() {
    return openAs<ClimbDetailWin>(kWindowName);
}

// ---- ClimbWheelWin ----

ClimbWheelWin::ClimbWheelWin(engine::NodePtr root) : UIPanel(std::move(root)) {}

// Replaces any pop-up already shown and returns the new one, or null without a UI root or when the
// panel cannot be made. In the second case the old pop-up is already gone.
std::shared_ptr<ClimbWheelWin> ClimbWheelWin::create(int index) {
    auto& ui = UIManager::instance();
    auto* uiRoot = ui.get_ui_root();
    if (!uiRoot) return nullptr;
    // `old` is a copy of the pointer and keeps the pop-up alive while its remove() clears the
    // static one.
    if (auto old = shownWheel()) old->remove();
    auto& frames = engine::SpriteFrameCache::getInstance();
    // The sheet is loaded once; later pop-ups find it in the cache.
    if (!frames.isSpriteFramesWithFileLoaded(kSheet)) frames.addSpriteFramesWithFile(kSheet, kSheetTexture);
    auto pop = UIPanel::create<ClimbWheelWin>(kLayout);
    if (!pop) return nullptr;
    pop->level_ = index;
    pop->view->setName(kName);
    pop->view->setContentSize(WIN_SIZE);
    uiRoot->addChild(pop->view, kZOrder);
    pop->button_ = pop->seekWidgetByName<engine::Button>("Button_1");
    if (pop->button_) {
        pop->button_->setTitleText(kButtonTitle);
        // Looks up the shown pop-up at the click. Capturing `pop` would make the button hold its
        // own owner, and neither would be released.
        pop->button_->addClickEventListenerInstruction([](engine::Widget*) {
            if (auto shown = current()) shown->pressActivate();
        });
    }
    if (auto name = pop->seekWidgetByName<engine::Text>("Text_1")) name->setString(kWheelName);
    if (auto type = pop->seekWidgetByName("getTypeImage")) type->setVisible(false);
    if (auto panel = pop->seekWidgetByName("Panel_1")) {
        const auto size = panel->getContentSize();
        jingyanlunmodel::instance().GetXianlunDragon(panel.get(), index, size.width / 2, size.height / 2);
    }
    // This is what keeps the pop-up alive, since winFlow() ignores the returned pointer.
    shownWheel() = pop;
    return pop;
}

std::shared_ptr<ClimbWheelWin> ClimbWheelWin::current() {
    return shownWheel();
}

void ClimbWheelWin::remove() {
    if (view) view->removeFromParent();
    // Cleared just when it still points here, so removing an older pop-up cannot drop a newer one.
    if (shownWheel().get() == this) shownWheel().reset();
}

void ClimbWheelWin::pressActivate() {
    // Keeps itself while it runs: remove() drops the last other holder.
    auto self = shownWheel();
    remove();
    // Cleared before the exit is requested: this state brings the tower window back once the hero
    // is in the field, and here the player goes to the wheel instead.
    ClimbTowerModel::instance().setClimbScene(false);
    FubenModel::requestExitFuben();
    auto& wheel = jingyanlunmodel::instance();
    // The wheel's window is opened before the activation request is sent, and the guide is told of
    // the click last.
    wheel.jumpToJingyanlunWin();
    wheel.requestJihuo();
    Instruction::instance().handleUIComponentClick(instruct_index::XIANLUN);
}
