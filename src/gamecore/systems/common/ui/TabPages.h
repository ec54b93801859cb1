// The tab-window core of the event windows (the welfare hall, the
// server-opening window, the containers that host the login-gift page): a
// list of tab rows {id, caption, page class}, a vertical menu of the rows
// (ScrollMenu's menu-list form), and lazy pages made by a page factory keyed
// by class name. A tab's page is made on its first selection, kept for the
// window's life, hidden while another tab shows and refreshed on every
// selection. The red dots go by place in the menu.
//
// The window owns its TabPages; the pages are plain objects whose
// constructor takes no argument and builds its own view.
// Game thread only.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/UiTypes.h"
#include "gamecore/systems/common/component/ScrollMenu.h"

// One page of a tabbed window.
class TabPage {
public:
    virtual ~TabPage() = default;
    // The page's node, which the window places in its page area.
    virtual engine::NodePtr getView() const = 0;
    // Redraws the page from its model; `isFirst` on a selection.
    virtual void update(bool isFirst) = 0;
    // The page was hidden because a tab was selected (itself included).
    virtual void onHide() {}
    // A tick that the window passes on to every page built so far.
    virtual void onTick(int seconds) { (void)seconds; }
    // The window is closing by its own close button.
    virtual void destroy() {}
};

// Page classes by name, for one window kind.
class TabPageFactory {
public:
    using Maker = std::function<std::unique_ptr<TabPage>()>;
    TabPageFactory(std::initializer_list<std::pair<const std::string, Maker>> makers) : makers_(makers) {}
    explicit TabPageFactory(std::map<std::string, Maker> makers) : makers_(std::move(makers)) {}
    // A new page of the class, or none (logged) for a name without a maker.
    std::unique_ptr<TabPage> create(std::string_view className) const;
    bool canCreate(std::string_view className) const { return makers_.contains(std::string(className)); }

private:
    std::map<std::string, Maker> makers_;
};

class TabPages {
public:
    struct Row {
        int id = 0;
        std::string text;
        std::string layer;  // the page class
    };

    TabPages(std::vector<Row> rows, const TabPageFactory& factory);
    ~TabPages();
    TabPages(const TabPages&) = delete;
    TabPages& operator=(const TabPages&) = delete;

    // Builds the menu of the rows into `menuArea` (height, first row
    // highlighted); a click passes the row's id to `onClick`. Pages go into
    // `pageArea`. `looks` gives the items' backgrounds and colours (the
    // menu's own without).
    void build(engine::Widget& menuArea, engine::Widget& pageArea, float height, std::function<void(int id)> onClick,
               const ScrollMenu::Looks& looks = {});

    // Replaces the rows and builds their menu again in the same area with
    // the same looks; the pages made so far and the current page stay.
    void rebuild(std::vector<Row> rows);
    // The space between the menu's items, kept across rebuilds.
    void setItemsMargin(float margin);

    // Hides the current page (and calls its onHide), makes tab `id`'s page on first use, shows it,
    // makes it current and refreshes it with update(true). None for a page
    // that cannot be made; an id without a row changes nothing.
    TabPage* show(int id);
    // Highlights the tab at a place of the menu (from 1).
    void select(int place);
    // The red dot of the tab at a place (from 1).
    void setRedPoint(int place, bool on);
    bool redPoint(int place) const;

    const std::vector<Row>& rows() const { return rows_; }
    // The place (from 1) of the tab with an id; 0 without.
    int placeOf(int id) const;
    TabPage* current() const { return current_; }
    int currentId() const { return currentId_; }
    TabPage* page(int id) const;
    // Every page built so far, in tab order.
    void forEachPage(const std::function<void(TabPage&)>& fn) const;
    // The tab widgets in shown order.
    const std::vector<engine::WidgetPtr>& items() const { return items_; }
    // The menu's item objects in shown order (their captions can be replaced).
    const std::vector<std::shared_ptr<ScrollMenu::Item>>& itemObjects() const { return itemObjects_; }
    // The place (from 1) of the highlighted tab; 0 with none.
    int selectedPlace() const;
    // Calls destroy() on every page built so far.
    void destroyPages();

private:
    std::vector<Row> rows_;
    const TabPageFactory& factory_;
    std::map<int, std::unique_ptr<TabPage>> pages_;
    std::vector<engine::WidgetPtr> items_;
    std::vector<std::shared_ptr<ScrollMenu::Item>> itemObjects_;
    std::function<void(int)> select_;
    engine::Widget* pageArea_ = nullptr;
    engine::Widget* menuArea_ = nullptr;
    std::shared_ptr<engine::ListView> menuList_;
    float height_ = 0.0f;
    std::function<void(int)> onClick_;
    ScrollMenu::Looks looks_;
    std::optional<float> margin_;
    TabPage* current_ = nullptr;
    int currentId_ = 0;
};
