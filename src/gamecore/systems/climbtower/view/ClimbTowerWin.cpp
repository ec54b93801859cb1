/*
 * Builds the tower window's pages of floor cells and handles its buttons for challenging,
 * sweeping, ranking and paging. The constructor binds the widgets and requests the player data;
 * updateInfoData then creates the pages, and fillPage gives each its cells the first time it is
 * needed. Filling the cell of the current floor turns the view to its page, which in turn fills
 * the neighbouring pages, and selects the floor, which fills the two award rows. Event handlers
 * look the window up through find() instead of holding it, so they do nothing once it is gone.
 * Pages count from 1 here but from 0 in the page view.
 */
#include "gamecore/systems/climbtower/view/ClimbTowerWin.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include <algorithm>
#include <utility>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/GUIBase.h"
#include "common/ui/UIManager.h"
#include "engine/actions/ActionInterval.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"
#include "gamecore/config/MonsterConfig.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/instruction/instruct_index.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/climbtower/config/ClimbTowerConfig.h"
#include "gamecore/systems/climbtower/model/ClimbTowerModel.h"
#include "gamecore/systems/climbtower/view/ClimbSideWins.h"
#include "gamecore/systems/fuben/model/FubenModel.h"
#include "gamecore/systems/jingyanlun/model/jingyanlunmodel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/role/view/SkillResetTips.h"

namespace {

// A light red: the recommended fight value lies on the tower's dark rows.
const engine::Color4B kRed(0xff, 0x7a, 0x6a, 0xff);
const engine::Color4B kGreen(0x4c, 0xd0, 0x64, 0xff);
// Our monster figures are drawn half again as large as the figures these
// scales were first made for: 1 fills a cell between its texts.
constexpr float kMonsterScale = 1.0f;
// Applies only to monsters whose model id equals kSmallMonsterModel; the others use kMonsterScale.
constexpr float kSmallMonsterScale = 2.0f / 3.0f;
constexpr int kSmallMonsterModel = 9;
// Where the figures stand in the cell's frame (shares of its height).
constexpr float kMonsterFeet = 0.18f;
constexpr float kWheelCentre = 0.64f;
constexpr float kArrowDrop = 40.0f;
constexpr float kPageScroll = 0.2f;
constexpr float kSlotStep = 90.0f;
constexpr float kSlotScale = 0.9f;
constexpr const char* kSweepTitle = "提示";

// Can be null, so callers test the result before reading the level or fight value.
std::shared_ptr<PlayerAvatar> hero() {
    return EntityManager::instance().get_player_avatar();
}

// Dims every picture of a figure (a figure is built of sprites).
void grayTree(engine::Node& node) {
    // Plain container nodes are left as they are, but the walk still goes on into their children.
    if (dynamic_cast<engine::Sprite*>(&node) || dynamic_cast<engine::Widget*>(&node)) {
        engineUIHelper::setIsGray(true, &node);
    }
    for (const auto& child : node.getChildren()) {
        if (child) grayTree(*child);
    }
}

}  // namespace

// Starts with the arrow hidden and sweeping switched off, because neither state is known until
// updateInfoData runs.
ClimbTowerWin::ClimbTowerWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                             engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    pageView_ = requiredWidget<engine::PageView>("pageView");
    cleanBtn_ = requiredWidget<engine::Button>("cleanBtn");
    arrow_ = requiredWidget<engine::Widget>("guildArrow");
    dailyRow_ = requiredWidget<engine::Widget>("dailyItemPanel");
    firstRow_ = requiredWidget<engine::Widget>("firstItemPanel");
    maxLevel_ = ClimbTowerConfig::getTotalLevel();
    // Read once per window: the cells' green or red and the arrow decision use this value, so a
    // later change of the hero's fight value does not recolour an open window.
    if (auto h = hero()) fightValue_ = h->getFightValue().value_or(0);
    arrow_->setVisible(false);
    setSweepable(false);

    requiredWidget<engine::Button>("enterFuben")->addClickEventListenerInstruction([](engine::Widget*) {
        if (auto win = find()) win->pressChallenge();
    });
    cleanBtn_->addClickEventListener([](engine::Widget*) {
        if (auto win = find()) win->pressSweep();
    });
    requiredWidget<engine::Button>("rankBtn")->addClickEventListener(
        [](engine::Widget*) { ClimbTowerModel::instance().requestRankData(); });
    auto detail = requiredWidget<engine::Button>("detailBtn");
    detail->setVisible(true);
    detail->addClickEventListener([](engine::Widget*) { ClimbDetailWin::open(); });
    auto close = requiredWidget<engine::Button>("closeBtn");
    // One handler serves both the button and the extra click area added to its parent, so either
    // way of closing also reports the click to the guide.
    auto hide = [](engine::Widget*) {
        UIManager::instance().hide_window(kWindowName);
        Instruction::instance().handleUIComponentClick(instruct_index::WDXM_TWO);
    };
    close->addClickEventListenerInstruction(hide);
    if (auto parent = close->getParent()) engineUIHelper::addAreaToWidget(parent, close.get(), hide, 2);
    requiredWidget<engine::Button>("leftBtn")->addClickEventListener([](engine::Widget*) {
        // The page index is held at 0 on the left and at the last page on the right, so pressing
        // at an end scrolls to the page already shown.
        if (auto win = find()) win->pageView_->scrollToPage(std::max(win->pageView_->getCurrentPageIndex() - 1, 0), kPageScroll);
    });
    requiredWidget<engine::Button>("rightBtn")->addClickEventListener([](engine::Widget*) {
        if (auto win = find()) {
            const int last = static_cast<int>(win->pageView_->getPages().size()) - 1;
            // The inner max covers a view without pages, where last is -1.
            win->pageView_->scrollToPage(std::min(win->pageView_->getCurrentPageIndex() + 1, std::max(last, 0)),
                                         kPageScroll);
        }
    });
    // Scrolling makes new neighbours, which are filled here; pages already filled are skipped.
    pageView_->addEventListener([](engine::PageView*, engine::PageView::EventType) {
        if (auto win = find()) win->fillNeighbours();
    });
    // Comes last, when the widgets are bound and the handlers set. The pages themselves are
    // created only by updateInfoData.
    ClimbTowerModel::instance().requestPlayerData();
}

std::shared_ptr<ClimbTowerWin> ClimbTowerWin::find() {
    return std::dynamic_pointer_cast<ClimbTowerWin>(UIManager::instance().find_window(kWindowName));
}

// Counts the pages created so far, which can be fewer than the whole tower needs.
int ClimbTowerWin::pageCount() const {
    return static_cast<int>(pageView_->getPages().size());
}

// The first call builds the pages. Later calls on the same window renew only the top player's
// texts and the sweep button.
void ClimbTowerWin::updateInfoData(int dailyHighLevel, int cleanLevel, int canLevel, int canCleanCount, int topCeng,
                                   const std::string& topName) {
    requiredWidget<engine::Text>("Text_top_name")->setString(topName);
    requiredWidget<engine::Text>("Text_top_ceng")->setString(std::to_string(topCeng) + "层");
    const bool sweepable = canLevel > 0 && canCleanCount > 0;
    setSweepable(sweepable);
    // Existing pages mark the window as built. Past this point the floor data is set once, so
    // dailyHighLevel_ and curLevel_ keep the values of the first call.
    if (!pageView_->getPages().empty()) return;

    dailyHighLevel_ = dailyHighLevel;
    // The floor to challenge is the one after the highest cleared. At the top there is no next
    // floor, so it stays on the highest one.
    curLevel_ = ClimbTowerConfig::ifOutOfRange(dailyHighLevel + 1) ? dailyHighLevel : dailyHighLevel + 1;
    if (cleanLevel == 0) {
        // False only when the current floor is 1, when there is normally no cleared floor to
        // sweep: a highest floor of 0 gives curLevel_ 1, while 9 gives 10 and allows it.
        IsCanClean_ = curLevel_ != 1;
    } else {
        cleanLevel_ = cleanLevel;
    }
    // First floor of the page that follows the last fully cleared page. With four cells to a page,
    // a highest floor of 9 gives 9 - 1 + 1 = 9, and 8 also gives 9.
    const int firstPos = dailyHighLevel - (dailyHighLevel % kCells) + 1;
    // Rounded up, so that a last page with fewer floors counts: 10 floors give (10 + 3) / 4 = 3
    // pages.
    const int pages = (maxLevel_ + kCells - 1) / kCells;
    const auto size = pageView_->getContentSize();
    // Creates pages up to one beyond the current floor's, as far as the tower reaches. For a
    // highest floor of 9 the limit is 14: page 4 starts at floor 13 and is created, page 5 starts
    // at 17 and is not.
    for (int p = 1; p <= pages && kCells * (p - 1) + 1 <= firstPos + 5; ++p) {
        auto page = engine::Layout::create();
        page->setContentSize(size);
        pageView_->addPage(page);
    }
    const int current = (curLevel_ - 1) / kCells + 1;
    // These are indices from 0, so the current page comes first, then the one before it and the
    // two after. For curLevel_ 10, current is 3 and the pages are tried in the order 3, 2, 4, 5;
    // numbers without a page are dropped.
    for (int index : {current - 1, current - 2, current, current + 1}) {
        if (index >= 0 && index < pageCount()) fillPage(index + 1);
    }
}

// Keeps the shown page and the one on each side filled, so that a scroll by one page meets
// finished cells.
void ClimbTowerWin::fillNeighbours() {
    const int current = pageView_->getCurrentPageIndex() + 1;
    for (int index : {current - 1, current, current + 1}) {
        if (index >= 1 && index <= pageCount()) fillPage(index);
    }
}

// Takes a page number from 1 and fills that page at most once. If the page, its layout or the
// centre panel is missing, it returns before the page is marked, so a later call can try again.
void ClimbTowerWin::fillPage(int index) {
    if (filled_.count(index) != 0) return;
    auto page = std::dynamic_pointer_cast<engine::Widget>(pageView_->getPage(index - 1));
    if (!page) return;
    auto model = UIPanel::create<UIPanel>(kPageLayout);
    if (!model) return;
    auto center = model->seekWidgetByName("centerPanel");
    if (!center) return;
    // Must come before the cells are filled: the current floor's cell calls turnToPage, which
    // comes back here for this same page through fillNeighbours and has to find it marked.
    filled_.insert(index);
    // Only the centre panel moves into the page. It has to leave the loaded layout first, since a
    // node has one parent.
    center->removeFromParent(false);
    center->setPosition(engine::Vec2(0, 0));
    page->addChild(center);
    for (int slot = 1; slot <= kCells; ++slot) {
        Cell cell;
        cell.panel = engine::seekWidgetByName<engine::Widget>(center.get(), fmt::format("panel_{}", slot));
        if (!cell.panel) continue;
        cells_.push_back(std::move(cell));
        fillCell(cells_.size() - 1, index, slot);
    }
}

// Sets up one cell in stages: texts and touch, wheel reward, figure, then the state of the floor.
// The later stages overwrite the value text and colour set by the earlier ones, so their order
// matters.
void ClimbTowerWin::fillCell(std::size_t at, int index, int slot) {
    Cell& cell = cells_[at];
    // Floors run on across the pages: page 3, slot 2 is 4 * 2 + 2 = floor 10.
    const int lv = kCells * (index - 1) + slot;
    cell.level = lv;
    auto& panel = *cell.panel;
    auto child = [&panel](const char* name) { return engine::seekWidgetByName<engine::Widget>(&panel, name); };
    cell.value = std::dynamic_pointer_cast<engine::Text>(child("fightValueCommand"));
    cell.defeat = child("defeat");
    cell.select = child("selectImage");
    panel.setVisible(true);
    if (cell.defeat) cell.defeat->setVisible(false);
    if (cell.select) cell.select->setVisible(false);
    panel.setTouchEnabled(true);
    panel.addClickEventListener([lv](engine::Widget*) {
        if (auto win = find()) win->selectLevel(lv);
    });
    const auto fightNum = ClimbTowerConfig::getCommandFightValue(lv);
    // The last page can have more cells than floors: with 10 floors, page 3 hides the cells for 11
    // and 12. A floor without a recommended fight value is hidden too, and the early return keeps
    // the dereferences of fightNum below valid.
    if (lv > maxLevel_ || !fightNum) {
        panel.setVisible(false);
        return;
    }
    if (cell.value) {
        cell.value->setString(kFightTip + std::to_string(*fightNum));
        cell.value->setTextColor(fightValue_ >= *fightNum ? kGreen : kRed);
    }
    if (auto label = std::dynamic_pointer_cast<engine::Text>(child("floolNum"))) {
        label->setString(fmt::format("第{}层", lv));
    }
    auto& wheel = jingyanlunmodel::instance();
    const auto unlock = wheel.getWendingData(lv);
    if (auto reward = child("rewardItemPanel")) {
        reward->setVisible(unlock.has_value());
        if (unlock) {
            auto text = [&reward](const char* name) { return engine::seekWidgetByName<engine::Text>(reward.get(), name); };
            if (auto t = text("wheelName")) t->setString(fmt::format("仙轮{}级", unlock->level));
            // The rate is stored in hundredths of a percent; dividing by 100.0 keeps the fraction,
            // so 250 shows as 2.5%.
            if (auto t = text("expValue")) t->setString(fmt::format("经验+{}%", unlock->expAddRate / 100.0));
            if (auto t = text("fightAddValue")) {
                t->setString(fmt::format("战力 +{}", ItemModel::countFightValue(unlock->attrs)));
            }
        }
    }
    // The figure: the wheel in the fourth cell, the floor's monster in the others.
    auto frame = child("mons_bg");
    if (frame) {
        const float x = frame->getContentSize().width / 2;
        if (slot == kCells) {
            // The wheel leaves cell.monster false, so it is never greyed when its floor is swept.
            cell.model = wheel.GetXianlunDragon(frame.get(), unlock ? std::optional(unlock->level) : std::nullopt, x,
                                                frame->getContentSize().height * kWheelCentre);
        } else if (const auto mid = ClimbTowerConfig::getMonsterId(lv)) {
            // The callback holds the cell's index, not its address, because cells_ grows as more
            // pages are filled. Loading and greying may come in either order: a cell marked gray
            // first is dimmed here, one loaded first is dimmed where gray is set.
            auto monster = EntityManager::instance().displayModels().createShowMonster(*mid, [at](const auto&) {
                auto win = find();
                if (!win || at >= win->cells_.size()) return;
                auto& c = win->cells_[at];
                c.modelLoaded = true;
                if (c.gray && c.model) grayTree(*c.model);
            });
            monster->setName("monster");
            monster->setScale(MonsterConfig::getMonsterModelId(*mid) == kSmallMonsterModel ? kSmallMonsterScale
                                                                                          : kMonsterScale);
            monster->setPosition(engine::Vec2(x, frame->getContentSize().height * kMonsterFeet));
            frame->addChild(monster);
            cell.model = monster;
            cell.monster = true;
        }
    }
    // Opens the window at the current floor. Turning the page fills the neighbouring pages from
    // inside this call, before the remaining cells of this page, so cells_ is not in floor order.
    if (lv == curLevel_) {
        curPageTurnIndex_ = index;
        turnToPage(index);
        selectLevel(lv);
        showArrow(fightValue_ >= *fightNum);
    }
    // A sweep has been done: floors up to the highest cleared one read as swept. The block below
    // needs cleanLevel_ to be 0, so a cell takes at most one of the two states.
    if (cleanLevel_ != 0 && lv <= dailyHighLevel_) {
        if (cell.value) {
            cell.value->setString(kSwept);
            cell.value->setTextColor(kRed);
        }
        if (cell.defeat) cell.defeat->setVisible(true);
        if (cell.monster) {
            cell.gray = true;
            if (cell.modelLoaded && cell.model) grayTree(*cell.model);
        }
    }
    if (IsCanClean_ && cleanLevel_ == 0 && lv <= dailyHighLevel_) {
        if (cell.value) {
            cell.value->setString(kDefeated);
            cell.value->setTextColor(kGreen);
        }
        if (cell.defeat) cell.defeat->setVisible(true);
        // Remembered so that updateCleanOpbjects can turn exactly these floors from defeated to
        // swept.
        cleanObjects_.push_back(lv);
    }
}

// With too little fight value the arrow stays as it was, hidden since the constructor. Otherwise
// it shows only if the arrow state is set, as the go button of ClimbTipWin does before it opens
// this window.
void ClimbTowerWin::showArrow(bool fightEnough) {
    if (!fightEnough) return;
    auto down = engine::MoveBy::create(1.0f, engine::Vec2(0, -kArrowDrop));
    auto up = engine::MoveBy::create(1.0f, engine::Vec2(0, kArrowDrop));
    arrow_->stopAllActions();
    // The two moves cancel out, 40 down and 40 up, so the endless loop does not drift.
    arrow_->runAction(engine::RepeatForever::create(engine::Sequence::create({down, up})));
    arrow_->setVisible(ClimbTowerModel::instance().getArrowState());
}

// Takes a page number from 1; smaller numbers count as 1. The view is turned first because
// fillNeighbours reads the page index from it.
void ClimbTowerWin::turnToPage(int index) {
    curPageTurnIndex_ = std::max(index, 1);
    pageView_->setCurrentPageIndex(*curPageTurnIndex_ - 1);
    fillNeighbours();
}

// Searches by level because the cells lie in the order of filling. Null for a floor whose page has
// not been filled yet.
std::shared_ptr<engine::Widget> ClimbTowerWin::cellOf(int level) const {
    for (const auto& c : cells_) {
        if (c.level == level) return c.panel;
    }
    return nullptr;
}

// Replaces the contents of a row. `slots` must be the list that belongs to this row, since the old
// views are taken off through it; with no awards the row ends up empty.
void ClimbTowerWin::fillAwards(engine::Widget& row, const std::vector<AwardRecord>& awards,
                               std::vector<std::shared_ptr<BagSlot>>& slots) {
    for (const auto& s : slots) s->view->removeFromParent();
    slots.clear();
    const float y = row.getContentSize().height / 2;
    for (std::size_t i = 0; i < awards.size(); ++i) {
        auto slot = BagSlot::create();
        slot->setAwardData(awards[i]);
        slot->view->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        slot->view->setScale(kSlotScale);
        // Slots are anchored at their centre, hence the half step: the first three stand at x =
        // 45, 135 and 225.
        slot->view->setPosition(engine::Vec2(kSlotStep * static_cast<float>(i) + kSlotStep / 2, y));
        row.addChild(slot->view);
        slots.push_back(std::move(slot));
    }
}

// Marks the cell and shows the floor's awards. It does not change curLevel_, so the challenge
// button still enters the current floor whichever cell is selected.
void ClimbTowerWin::selectLevel(int level) {
    for (auto& c : cells_) {
        if (c.select) c.select->setVisible(c.level == level);
    }
    selected_ = level;
    fillAwards(*dailyRow_, ClimbTowerConfig::getDailyAward(level), dailySlots_);
    fillAwards(*firstRow_, ClimbTowerConfig::getFirstAward(level), firstSlots_);
}

void ClimbTowerWin::pressChallenge() {
    auto h = hero();
    const int open = ClimbTowerConfig::getOpenLevel();
    // A missing hero or an unknown level counts as too low.
    if (!h || h->getLevel().value_or(0) < open) {
        CenterNotice::addNotice(std::to_string(open) + kLevelShort);
        return;
    }
    // Tests the next floor rather than curLevel_, which at the top stays on the last floor and
    // would still be in range.
    if (ClimbTowerConfig::ifOutOfRange(dailyHighLevel_ + 1)) {
        CenterNotice::addNotice(kTopReached);
        return;
    }
    const int floor = curLevel_;
    // The floor is captured by value, so the callback does not need this window when it runs.
    // Entering also switches the arrow state off.
    FubenModel::instance().CheckTeamAndShowDialog([floor] {
        auto& tower = ClimbTowerModel::instance();
        tower.requestEnterFuben(floor);
        Instruction::instance().handleUIComponentClick(instruct_index::WDXM);
        tower.setArrowState(false);
    });
}

// Nothing is sent until the second callback of the tip window runs, and that checks the state
// again at that moment.
void ClimbTowerWin::pressSweep() {
    auto tips = UIManager::instance().showWindowAs<SkillResetTips>(SkillResetTips::kWindowName);
    if (!tips) return;
    const int floor = curLevel_;
    tips->showTips(
        fmt::sprintf(kSweepQuestion, floor), std::string(kSweepTitle),
        [] {
            // The first callback sends no request; it closes the tip window and, if open, the
            // experience wheel window.
            auto& ui = UIManager::instance();
            ui.hide_window(SkillResetTips::kWindowName);
            if (ui.find_window(jingyanlunmodel::kWindowName)) ui.hide_window(jingyanlunmodel::kWindowName);
        },
        [] {
            auto win = find();
            if (!win) return;
            // The two refusals only show a notice and leave the tip window open; it is hidden only
            // once the request is sent.
            if (!win->IsCanClean_) {
                CenterNotice::addNotice(kNotPassed);
            } else if (win->cleanLevel_ > 0) {
                CenterNotice::addNotice(kDoneToday);
            } else {
                ClimbTowerModel::instance().requestCleanOut();
                UIManager::instance().hide_window(SkillResetTips::kWindowName);
            }
        });
}

// Keeps touch, brightness, notice mark and greying of the button in step; change its state only
// through here.
void ClimbTowerWin::setSweepable(bool on) {
    cleanBtn_->setEnabled(on);
    cleanBtn_->setBright(on);
    cleanBtn_->setNoticeVisibleState(on);
    // The common button has no picture of its own for the disabled state.
    engineUIHelper::setIsGray(!on, cleanBtn_.get());
}

// Repaints in place the floors that fillCell listed as defeated; other cells keep their look.
void ClimbTowerWin::updateCleanOpbjects() {
    setSweepable(false);
    for (auto& c : cells_) {
        if (std::find(cleanObjects_.begin(), cleanObjects_.end(), c.level) == cleanObjects_.end()) continue;
        if (c.value) {
            c.value->setString(kSwept);
            c.value->setTextColor(kRed);
        }
        if (c.defeat) c.defeat->setVisible(true);
        if (c.monster) {
            // Set even if the figure is still loading; the load callback then dims it.
            c.gray = true;
            if (c.modelLoaded && c.model) grayTree(*c.model);
        }
    }
}

void ClimbTowerWin::destroy() {
    // Ends the arrow request with this window, so that it does not carry over to the next opening.
    // The model is asked for only if it still exists.
    if (ClimbTowerModel::exists()) ClimbTowerModel::instance().setArrowState(false);
    GUIWindow::destroy();
}
