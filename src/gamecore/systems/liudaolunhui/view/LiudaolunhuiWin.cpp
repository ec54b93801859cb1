/*
 * Builds the window once from the boss table and then redraws only the part that depends on the
 * chosen row. The constructor fetches the layout's widgets, makes one tab for each row and ends by
 * calling select(0). A tab's event and any outside caller both go through select(), which reads
 * the table, the model's state list and the hero level, then refills the figure, the defeat mark,
 * the enter button and the award slots. Tabs, table rows and boss states are matched by position
 * alone, so the three must keep the same order. enter() works from the position that select()
 * stored and hands the actual request to the fuben model's team check.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/liudaolunhui/view/LiudaolunhuiWin.h"

#include "common/CommonDefines.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/render/SpriteFrame.h"
#include "engine/ui/Button.h"
#include "engine/ui/RadioButton.h"
#include "engine/ui/Text.h"
#include "gamecore/config/MonsterConfig.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/activity/model/activitymodel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/fuben/model/FubenModel.h"
#include "gamecore/systems/liudaolunhui/model/LiudaolunhuiModel.h"

namespace {

// Both pictures are loaded as single files (TextureResType::File), so the tabs do not depend on
// the sprite sheet the constructor adds.
constexpr const char* kNormal = "ui/common_/btn_white.png";
// The chosen boss: a pale gold the dark name reads on.
constexpr const char* kSelected = "ui/common_/tab_top2.png";

// Works by window name and ignores the widget it is given, so it needs no window pointer and can
// serve both the close button and the added area.
void hideSelf(engine::Widget*) { UIManager::instance().hide_window(LiudaolunhuiModel::kWindowName); }

// Gives 0 both when there is no player avatar and when the avatar has no level yet. The caller
// passes that 0 on to awardsFor like any other level.
int heroLevel() {
    auto hero = EntityManager::instance().get_player_avatar();
    return hero ? hero->getLevel().value_or(0) : 0;
}

}  // namespace

LiudaolunhuiWin::LiudaolunhuiWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                 engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), param) {
    // The sheet is added only when the cache does not have it yet, so opening the window again
    // does not load it a second time.
    auto& frames = engine::SpriteFrameCache::getInstance();
    if (!frames.isSpriteFramesWithFileLoaded(kSheet)) frames.addSpriteFramesWithFile(kSheet, kSheetTexture);

    // The widgets are fetched by their names in the layout; renaming one there means changing the
    // string here too.
    auto close = requiredWidget<engine::Widget>("Button_close");
    close->addClickEventListenerEx(hideSelf);
    engineUIHelper::addAreaToWidget(view.get(), close.get(), hideSelf);

    // These members have to be filled before the select(0) at the end of the constructor, which
    // uses the panels, the defeat mark and the enter button without checking them for null.
    modelPanel_ = requiredWidget<engine::Widget>("Panel_model");
    awardPanel_ = requiredWidget<engine::Widget>("Panel_award");
    defeat_ = requiredWidget<engine::Widget>("defeatImage");
    enter_ = requiredWidget<engine::Button>("Button_enter");
    enter_->addClickEventListenerEx([this](engine::Widget*) { enter(); });

    auto list = requiredWidget<engine::Widget>("Panel_boss_list");
    // The group handles which tab is chosen, while the tabs themselves are added to the list panel
    // one by one below. The member keeps the group at hand for select().
    group_ = engine::RadioButtonGroup::create();
    list->addChild(group_);
    const auto& rows = LiudaolunhuiModel::getConfig();
    const float width = list->getContentSize().width;
    const float top = list->getContentSize().height;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto tab = engine::RadioButton::create(kNormal, kSelected, engine::TextureResType::File);
        tab->loadTextureBackGroundSelected(kSelected, engine::TextureResType::File);
        // Names count from 1 but positions from 0: "Button_boss1" is the tab of row 0.
        tab->setName("Button_boss" + std::to_string(i + 1));
        // Turns off sizing by the texture, so that the size set on the next line is the one that
        // holds.
        tab->ignoreContentAdaptWithSize(false);
        tab->setContentSize({width - 30.0f, kTabHeight - 14.0f});
        tab->setAnchorPoint({0.5f, 0.5f});
        // Tabs are stacked downwards from the panel's top edge, and the 0.5 centres each in its 70
        // high strip: row 0 sits at top - 35, row 1 at top - 105. The tab itself is 56 high and 30
        // narrower than the panel, which leaves a gap of 14 between neighbours and 15 at either
        // side.
        tab->setPosition({width / 2, top - kTabHeight * (static_cast<float>(i) + 0.5f)});
        // A monster without a name still gets a tab, with an empty label. Skipping the row would
        // shift the later tabs away from their rows.
        auto label = engine::Text::create(MonsterConfig::getMonsterName(rows[i].bossId).value_or(""), "font0.ttf", 23);
        label->setName("Text_name");
        constexpr auto c = CommonColor::TEXT_TAB_SELECT_COLOR;
        label->setTextColor(engine::Color4B{c.r, c.g, c.b, 255});
        label->setAnchorPoint({0.5f, 0.5f});
        // The label is centred from the tab's own size, so this must come after setContentSize.
        label->setPosition({tab->getContentSize().width / 2, tab->getContentSize().height / 2});
        tab->addChild(label);
        // The handler keeps its own copy of the row position, since it runs long after the loop
        // variable is gone.
        const int position = static_cast<int>(i);
        tab->addEventListener([this, position](engine::RadioButton*, engine::RadioButton::EventType type) {
            // Other event types are ignored, so the tab that loses the choice does not trigger a
            // redraw.
            if (type == engine::RadioButton::EventType::Selected) select(position);
        });
        list->addChild(tab);
        // The tab joins the group and tabs_ in the same pass, so its index in both equals the row
        // position. select() relies on this when it passes a position straight to the group.
        group_->addRadioButton(tab);
        tabs_.push_back(tab);
    }
    // Comes last because select() needs the widgets, the group and the tabs. With an empty table
    // nothing is selected, and enter() then stops at its check of selected_.
    if (!rows.empty()) select(0);
}

// Null when no window is found under that name or when the one found is of another class; callers
// have to check the result.
std::shared_ptr<LiudaolunhuiWin> LiudaolunhuiWin::find() {
    return std::dynamic_pointer_cast<LiudaolunhuiWin>(UIManager::instance().find_window(LiudaolunhuiModel::kWindowName));
}

// Checks the activity first: while it is not running, the player gets the notice and the window
// stays open. Otherwise the request is passed as a callback to the team check, and this window and
// the activity hall are hidden at once, without waiting for the callback.
void LiudaolunhuiWin::enter() {
    if (!activitymodel::instance().getActivityStateById(LiudaolunhuiModel::kActivityId)) {
        ChatModel::instance().showText(kNotOpen);
        return;
    }
    const auto& rows = LiudaolunhuiModel::getConfig();
    // Covers an empty selection, as with an empty table, and a position past the end of the table
    // as it is now.
    if (!selected_ || *selected_ >= static_cast<int>(rows.size())) return;
    // The request carries the row's fbIndex, not the position of the tab; the two need not be
    // equal.
    const int index = rows[static_cast<std::size_t>(*selected_)].fbIndex;
    // The index is captured by value and the model is looked up again inside, so the callback uses
    // neither this window nor the table row, whenever it runs.
    FubenModel::instance().CheckTeamAndShowDialog([index] { LiudaolunhuiModel::instance().reqEnterFuben(index); });
    UIManager::instance().hide_window(LiudaolunhuiModel::kWindowName);
    UIManager::instance().hide_window(winnames::activityHallWin);
}

// Moves the whole display to one row. The range check comes first, so a bad position leaves the
// current selection as it was. The boss state and the hero level are read during the call, so the
// display shows them as they were when the row was chosen.
void LiudaolunhuiWin::select(int position) {
    const auto& rows = LiudaolunhuiModel::getConfig();
    if (position < 0 || position >= static_cast<int>(rows.size())) return;
    // An empty selected_ equals no position, so the first select(0) from the constructor gets past
    // this line.
    if (selected_ == position) return;
    // Stored before the group is touched, so a nested call for the same position would end at the
    // check above.
    selected_ = position;
    // Marks the tab when the choice came from code and not from a click. The variant without an
    // event is used so that the tab's handler does not call back into select().
    if (position < static_cast<int>(tabs_.size())) group_->setSelectedButtonWithoutEvent(position);
    // The old figure is held by the panel as well as by this member, so it is taken out of the
    // panel first and then released. Without the first step the figures would pile up in the
    // panel.
    if (bossNode_) bossNode_->removeFromParent();
    bossNode_.reset();

    const auto& states = LiudaolunhuiModel::instance().getInfo();
    // The state list is indexed by row position, not by fbIndex. A list that is too short, or
    // still empty, counts as not defeated. With states {2, 0}, row 0 shows the defeat mark, while
    // row 1 and a row 2 beyond the list show the enter button.
    const bool defeated = position < static_cast<int>(states.size()) &&
                          states[static_cast<std::size_t>(position)] == LiudaolunhuiModel::kDefeated;
    defeat_->setVisible(defeated);
    enter_->setVisible(!defeated);

    const auto& row = rows[static_cast<std::size_t>(position)];
    bossNode_ = EntityManager::instance().displayModels().createShowMonster(row.bossId);
    // The display model may yield no figure for the monster; the panel then stays without one and
    // the rest of the window is still filled.
    if (bossNode_) {
        // Centred across the panel and placed 20 above its bottom edge.
        bossNode_->setPosition({modelPanel_->getContentSize().width / 2, 20.0f});
        modelPanel_->addChild(bossNode_);
    }

    const auto awards = LiudaolunhuiModel::awardsFor(row, heroLevel());
    const float y = awardPanel_->getContentSize().height / 2;
    for (std::size_t i = 0; i < awards.size(); ++i) {
        // Slots are created only when a list is longer than any shown before, and are then kept
        // for reuse. Their place depends on the index alone, so it is set once: with a step of 105
        // the left edges are at 0, 105, 210 and so on.
        if (i >= slots_.size()) {
            auto slot = BagSlot::create();
            slot->view->setAnchorPoint({0.0f, 0.5f});
            slot->view->setPosition({kSlotStep * static_cast<float>(i), y});
            awardPanel_->addChild(slot->view);
            slots_.push_back(std::move(slot));
        }
        // Taken after the push_back above, because growing the vector may move its elements and
        // leave an earlier reference dangling.
        auto& slot = slots_[i];
        // A reused slot may have been hidden by a shorter list. After lists of 4 and then 2
        // awards, slots 2 and 3 are hidden; a following list of 3 has to show slot 2 again.
        slot->view->setVisible(true);
        const auto& award = awards[i];
        // For type 0 the award's id is used as an item id, with the tips on click and the count
        // set one by one. Every other type is passed to the slot as a whole record.
        if (award.type == 0) {
            slot->setIconByItemId(award.id);
            slot->setClickToOpenTips();
            slot->setCount(award.count);
        } else {
            slot->setAwardData(award);
        }
    }
    // Slots beyond this list belong to an earlier boss: they are hidden.
    for (std::size_t i = awards.size(); i < slots_.size(); ++i) slots_[i]->view->setVisible(false);
}

// Filters by visibility because slots_ also keeps the hidden slots of longer lists. select() shows
// a run from the front and hides the rest, so the result has the order of the awards. It is a new
// vector that shares the slots with the window.
std::vector<std::shared_ptr<BagSlot>> LiudaolunhuiWin::shownSlots() const {
    std::vector<std::shared_ptr<BagSlot>> out;
    for (const auto& s : slots_) {
        if (s->view->isVisible()) out.push_back(s);
    }
    return out;
}
