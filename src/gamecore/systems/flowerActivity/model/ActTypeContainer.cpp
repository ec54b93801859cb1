/*
 * Drives a tabbed event container whose look depends on the greatest record index received.
 * Records enter through setActivityTime, which picks the act type and passes the record to the
 * base container once the tables are built; afterTimes then refreshes the red point and an open
 * window. The window reads its look back through GetCurActTypeCfg and skips the parts that need it
 * while there is none. Menu places count from 1 while the row list counts from 0, so the window
 * code converts between them.
 */
#include "gamecore/systems/flowerActivity/model/ActTypeContainer.h"

#include <utility>

#include "common/ui/UIManager.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "outside/yunyingtimemodel.h"

ActTypeContainerModel::ActTypeContainerModel(EventContainerParams params, int firstIndex, int lastIndex)
    : EventContainerModel(std::move(params)), firstIndex_(firstIndex), lastIndex_(lastIndex) {}

// Replaces the act-type table and resets the base container. Pointers handed out earlier by
// GetCurActTypeCfg point into the old table and must not be used after this call.
void ActTypeContainerModel::buildTables(std::map<int, ActTypeCfg> cfg) {
    actTypeCfg_ = std::move(cfg);
    // The act type is set aside and put back because records may have set it before the tables
    // existed, and the look must not fall back when they are rebuilt.
    const auto keep = curActType_;
    reset();
    curActType_ = keep;
    built_ = true;
}

void ActTypeContainerModel::setActivityTime(const YunyingRecord& data) {
    // The act type only rises here: indexes 13, 15, 14 in that order leave 15. This runs before
    // the built_ check, so a record that comes before init still counts for the look.
    if (!curActType_ || *curActType_ < data.index) curActType_ = data.index;
    if (!built_) return;
    EventContainerModel::setActivityTime(data);
}

void ActTypeContainerModel::afterTimes() {
    checkShowRedPoint();
    if (auto* win = dynamic_cast<ActTypeContainerWin*>(window())) win->updateMenuList();
}

// A row is open when its own condition, if it has one, holds and the record of its setting has an
// index within the inclusive range. With 13 to 15, a record of index 15 opens its row and one of
// index 16 does not.
bool ActTypeContainerModel::isRowOpen(const EventMenuRow& row) const {
    if (!built_) return false;
    if (row.condition && !row.condition()) return false;
    const auto* record = yunyingtimemodel::instance().getYunyingById(row.settingId);
    return record && record->index >= firstIndex_ && record->index <= lastIndex_;
}

// Null when no record has set an act type, and also when the table has no entry for it, so callers
// must test the result.
const ActTypeCfg* ActTypeContainerModel::GetCurActTypeCfg() const {
    if (!curActType_) return nullptr;
    const auto it = actTypeCfg_.find(*curActType_);
    return it == actTypeCfg_.end() ? nullptr : &it->second;
}

void ActTypeContainerModel::openYunYingWin(std::optional<int> id) {
    if (!hasOpenServer()) {
        ChatModel::instance().showText(kNothingOpen);
        return;
    }
    // The cast gives null when no window comes back or it is of another class, and then no tab is
    // selected.
    auto* win = dynamic_cast<ActTypeContainerWin*>(UIManager::instance().showWindow(params().windowName).get());
    if (!win) return;
    if (id) {
        win->openTab(*id);
    } else {
        win->openDefaultTag();
    }
}

void ActTypeContainerModel::updateView() {
    if (auto* win = dynamic_cast<ActTypeContainerWin*>(window())) {
        win->updateTitleAndBg();
        win->updateMenuList();
        win->updateSubActTitleText();
    }
}

void ActTypeContainerModel::fini() {
    stopTimer();
    removeButton();
    // Without this, the old greatest index would win over a later activity with a smaller one:
    // after 15, a new record of index 13 would not change the look.
    curActType_.reset();
    // The notice that the activity has ended appears only if the window was open; otherwise the
    // container goes quietly.
    if (window()) {
        UIManager::instance().hide_window(params().windowName);
        CenterNotice::addNotice(kEnded);
    }
    forgetTimes();
}

// The window keeps a reference to the model, not a copy, so the model must outlive it.
ActTypeContainerWin::ActTypeContainerWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                         engine::NodePtr frame, std::any param, ActTypeContainerModel& model)
    : EventContainerWin(std::move(root), type, std::move(timeline), std::move(frame), std::move(param), model),
      act_(model) {
    // A dimming layer behind the whole window.
    if (view) {
        auto dim = engine::Layout::create();
        const auto size = view->getContentSize();
        // Three times the view's size, centred on it: for a 1000 by 600 view the layer runs from
        // -1000 to 2000 across and from -600 to 1200 upwards, so it also covers the screen around
        // the window.
        dim->setContentSize({size.width * 3.0f, size.height * 3.0f});
        dim->setAnchorPoint({0.5f, 0.5f});
        dim->setPosition({size.width / 2.0f, size.height / 2.0f});
        dim->setBackGroundColorType(engine::Layout::BackGroundColorType::Solid);
        dim->setBackGroundColor(engine::Color3B::BLACK);
        dim->setBackGroundColorOpacity(200);
        view->addChild(dim, -100);
    }
    if (auto title = seekWidgetByName("Image_title")) {
        const auto* cfg = act_.GetCurActTypeCfg();
        if (cfg && cfg->imgTitle) {
            GUIWindow::setUITextureAsync(title, *cfg->imgTitle);
            // The four numbers are x, y, width and height, in that order.
            title->setPosition({cfg->imgTitlePosSize[0], cfg->imgTitlePosSize[1]});
            title->setContentSize({cfg->imgTitlePosSize[2], cfg->imgTitlePosSize[3]});
        } else {
            title->setVisible(false);
        }
    }
    updateSubActTitleText();
    updateTitleAndBg();
}

// Turns a row id into its 1-based menu place. With rows 4, 7, 9 the id 7 gives place 2, while 5
// matches nothing and keeps place 1.
void ActTypeContainerWin::openTab(int id) {
    const auto& rows = getMenuList();
    std::size_t place = 1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].id == id) place = i + 1;
    }
    // Holds only for an empty menu, where even place 1 does not exist.
    if (place > rows.size()) return;
    EventContainerWin::openTab(static_cast<int>(place));
}

void ActTypeContainerWin::updateMenuList() {
    if (!act_.GetCurActTypeCfg()) return;
    // Read before the rebuild, since the selected row may be gone or at another place afterwards.
    // With no selection, 0 is passed on, and openTab takes the first row unless a row has that id.
    const auto current = getCurrentId();
    rebuildMenu();
    updateSubActTitleText();
    openTab(current.value_or(0));
}

void ActTypeContainerWin::updateTitleAndBg() {
    const auto* cfg = act_.GetCurActTypeCfg();
    if (!cfg) return;
    if (auto bg = seekWidgetByName("image_bg")) GUIWindow::setUITextureAsync(bg, cfg->imgBg);
}

// Gives each open row the caption its act type sets, both on the model's row and on the visible
// menu entry. Rows without an entry in subActTitle keep the caption they have.
void ActTypeContainerWin::updateSubActTitleText() {
    const auto* cfg = act_.GetCurActTypeCfg();
    if (!cfg) return;
    const auto& rows = getMenuList();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto it = cfg->subActTitle.find(rows[i].id);
        if (it == cfg->subActTitle.end()) continue;
        act_.renameRow(rows[i].id, it->second);
        setMenuCaption(i + 1, it->second);
    }
}

// True shows the title and false hides it.
void ActTypeContainerWin::setHideTitle(bool visible) {
    if (auto title = seekWidgetByName("Image_title")) title->setVisible(visible);
}

void ActTypeContainerModel::applyLooks(EventContainerParams& p) {
    p.menuHeight = 335.0f;
    p.looks.normalBg = "ui/common_/scroll_menu/menu_bg_normal2.png";
    p.looks.selectedBg = "ui/common_/scroll_menu/menu_bg_select2.png";
    p.looks.normalColour = engine::Color3B{0xcd, 0xd9, 0xe4};
    p.looks.selectedColour = engine::Color3B{0xf3, 0xd5, 0xd1};
    p.looks.selectedOutline = engine::Color4B{0xc6, 0x98, 0x36, 0x00};
    p.itemsMargin = -18.0f;
    p.raiseCloseButton = true;
    p.hideQuestionButton = true;
}
