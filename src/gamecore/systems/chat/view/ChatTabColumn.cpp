/*
 * Fills a list view with chat tabs and keeps one of them marked, passing clicks on to the window
 * as tab ids. Tabs have a place counted from 0, shared by the id and button lists, while the
 * button group counts from 1; the conversions between the two are made here. The group is built
 * from the finished button list, so adding a tab has to be followed by regroup(). Marking a tab
 * from code does not call the window's handler here; a click does both.
 */
#include "gamecore/systems/chat/view/ChatTabColumn.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "outside/GroupButton.h"

namespace {

constexpr const char* kTabNormal = "ui/chat/leght_btn_normal.png";
constexpr const char* kTabSelect = "ui/chat/leght_btn_select.png";
constexpr const char* kDot = "ui/common_/page_select_circle.png";
const engine::Color4B kTabLabel(129, 56, 13, 255);

}  // namespace

ChatTabColumn::ChatTabColumn(std::shared_ptr<engine::ListView> column, const std::vector<ChatMenuTab>& tabs,
                             std::function<void(int tabId)> onTab)
    : column_(std::move(column)), onTab_(std::move(onTab)) {
    for (const ChatMenuTab& row : tabs) addTab(row.id, row.btnName, row.btnName, 58.0f);
    regroup();
}

ChatTabColumn::~ChatTabColumn() = default;

// Puts the id and the button at the same index of their lists, which is how a click finds its tab
// id. Dots are kept by id instead, so ids should be unique: a second tab with the same id would
// take over the dot's entry.
void ChatTabColumn::addTab(int tabId, const std::string& name, const std::string& label, float height) {
    auto item = engine::Layout::create();
    item->setContentSize({106.0f, height});
    auto button = engine::Button::create(kTabNormal, kTabSelect, "", engine::TextureResType::Frame);
    button->setAnchorPoint({0.5f, 0.5f});
    button->setPosition({53.0f, 30.0f});
    button->setName(name);
    const engine::Size size = button->getContentSize();
    auto dot = engine::ImageView::create(kDot, engine::TextureResType::Frame);
    dot->setAnchorPoint({0.5f, 0.5f});
    dot->setPosition({size.width - 5.0f, size.height - 5.0f});
    dot->setVisible(false);
    button->addChild(dot, 2);
    // The caption rides on its tab, a little left of the middle (clear of the dot).
    auto text = engine::Text::create(label, {}, 22.0f);
    text->setTextColor(kTabLabel);
    text->setAnchorPoint({0.5f, 0.5f});
    text->setPosition({size.width / 2.0f - 3.0f, size.height / 2.0f});
    button->addChild(text, 1);
    item->addChild(button);
    column_->pushBackCustomItem(item);
    ids_.push_back(tabId);
    buttons_.push_back(button);
    dots_[tabId] = dot;
    // The partner tab is known by its id, so its label is found whether the tab came from the
    // constructor's table or from showPartner().
    if (tabId == kPartnerTab) partnerLabel_ = text;
}

// Builds the button group anew and keeps the mark where it was. The place has to be read before
// the old group is dropped. On the first run there is no group, so the first tab is marked; a
// cleared mark (-1) stays cleared.
void ChatTabColumn::regroup() {
    const int place = group_ ? selectedPlace() : 0;
    // The old group lets go of the buttons before the new one takes them.
    group_.reset();
    group_ = std::make_unique<GroupButton>(
        buttons_,
        [this](int index) {
            // Marked first: the window's action may move the mark itself.
            group_->setSelectIndex(index);
            // The group's index counts from 1: index 2 is the tab at ids_[1].
            if (onTab_) onTab_(ids_[static_cast<std::size_t>(index - 1)]);
            return true;
        },
        kTabSelect);
    if (place < 0) {
        group_->clearSelection();
    } else {
        select(place);
    }
}

// Takes a place from 0 and ignores one out of range, so the -1 from placeOf() for an unknown id
// leaves the mark as it is.
void ChatTabColumn::select(int place) {
    if (!group_ || place < 0 || place >= static_cast<int>(ids_.size())) return;
    group_->setSelectIndex(place + 1);
}

void ChatTabColumn::clearSelection() {
    if (group_) group_->clearSelection();
}

// A group index of 0 becomes -1, the same value as without a group; regroup() reads it as no tab
// marked.
int ChatTabColumn::selectedPlace() const { return group_ ? group_->getSelectIndex() - 1 : -1; }

int ChatTabColumn::placeOf(int tabId) const {
    for (std::size_t i = 0; i < ids_.size(); ++i) {
        if (ids_[i] == tabId) return static_cast<int>(i);
    }
    return -1;
}

void ChatTabColumn::setDot(int tabId, bool on) {
    const auto it = dots_.find(tabId);
    if (it != dots_.end() && it->second) it->second->setVisible(on);
}

bool ChatTabColumn::hasDot(int tabId) const {
    const auto it = dots_.find(tabId);
    return it != dots_.end() && it->second && it->second->isVisible();
}

// The first call adds the partner tab at the end of the column; later calls only rename it, so
// there is a single partner tab at a time. The tab is marked without calling onTab_, so the caller
// has to switch the window's content itself.
void ChatTabColumn::showPartner(const std::string& name) {
    if (!partnerLabel_) {
        addTab(kPartnerTab, "partner", "", 60.0f);
        regroup();
    }
    partnerLabel_->setString(name);
    select(placeOf(kPartnerTab));
}

std::string ChatTabColumn::partnerName() const { return partnerLabel_ ? partnerLabel_->getString() : std::string(); }
