// The sect's building windows: the buildings "guildBuildingWin" (levels,
// next cost, the main hall's building box with its countdown), the assist
// window "guildAssistWin", the forge "guildWeaponWin" (stages, pieces, the
// three results), the treasure shop "guildZhenbaoWin" (goods of the
// pavilion's level with stock, a count and its total) and the job window
// "guildNickNameEditWin" (titles; hand-over and appointments).
// Game thread only.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/guild/model/GuildConfig.h"
#include "gamecore/systems/guild/model/GuildViews.h"
#include "outside/XianZongModel.h"

// Forward declarations suffice because the header holds these types only through pointers and
// references. A unique_ptr member still needs the complete type wherever its owner is destroyed.
class BagSlot;
class GroupButton;
class GUIRichText;
namespace engine {
class ListView;
class TableView;
class Widget;
}  // namespace engine

// Deriving from both the window base and GuildViews lets a caller that holds just the window reach
// the data updates by dynamic_cast, as the text editor does with the sect list.
class GuildBuildingWin : public GUIWindow, public GuildViews {
public:
    static constexpr const char* kWindowName = winnames::guildBuildingWin;
    static constexpr const char* kLayout = "guild/guildBuildingWin";
    GuildBuildingWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                     std::any param);
    // Declared here and defined out of line, because tabs_ is a unique_ptr to a type that is
    // incomplete in this header. A defaulted destructor in the class would not compile for users
    // of this header.
    ~GuildBuildingWin() override;
    void updateGuildMoney() override;
    void updateBuildingInfo(std::int64_t contribution, double leftTime, int boxesLeft) override;
    void updateLevel(int building, int level) override;
    void showPage(int page);
    int page() const { return page_; }
    // The pavilion's condition line and whether it is red.
    struct Condition {
        std::string text;
        bool red = false;
    };
    // Static and fed by the page number alone, so the condition can be worked out without an open
    // window. The text and its colour travel together in one value.
    static Condition conditionOf(int page);

private:
    void refreshDots();
    int page_ = 0;
    // Empty is a state of its own, distinct from a countdown that has reached 0. Test for a value
    // before reading it.
    std::optional<double> shownLeft_;
    std::unique_ptr<GroupButton> tabs_;
    // Unlike a unique_ptr, a shared_ptr can be destroyed here with BagSlot incomplete, since it
    // stores its deleter when it is created.
    std::shared_ptr<BagSlot> boxSlot_;
};

// Listens through XianZongHelpView, while the other windows of this header implement GuildViews.
// Its content comes in two parts: setPlayerMessage names the member, setData brings the tasks and
// the help count.
class GuildAssistWin : public GUIWindow, public XianZongHelpView {
public:
    static constexpr const char* kWindowName = winnames::guildAssistWin;
    static constexpr const char* kLayout = "guild/guildAssistWin";
    static constexpr const char* kRow = "csd/guild/AssisiModel";
    GuildAssistWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                   std::any param);
    void setPlayerMessage(std::int32_t memberId, const std::string& name);
    void setData(const std::vector<int>& taskIds, int helpCount) override;

private:
    // Stays 0 until a member id is stored, so 0 stands for no member yet.
    std::int32_t memberId_ = 0;
    std::vector<std::shared_ptr<BagSlot>> slots_;
};

// Keeps three separate positions: the open stage, the page shown and the selected piece. Stage
// positions count from 1, and hence open_ and pageShown_ start at 1 while selected_ starts at 0.
// Code that turns a position into a vector index has to subtract 1.
class GuildWeaponWin : public GUIWindow, public GuildViews {
public:
    static constexpr const char* kWindowName = winnames::guildWeaponWin;
    static constexpr const char* kLayout = "guild/guildWeaponWin";
    GuildWeaponWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                   std::any param);
    void updateItemIcon(std::int32_t itemId) override;
    void updateMoney() override;
    void initStageList();
    void initWeaponList(int position);
    int pageShown() const { return pageShown_; }
    int openPosition() const { return open_; }
    int selected() const { return selected_; }
    bool forgeEnabled() const;
    // Whether the stage at that position (from 1) is open for a hero level;
    // an empty stage is locked.
    static bool isOpen(int position, int heroLevel);

private:
    // Takes the row by reference, so a config row must exist before the call. A lookup that can
    // fail has to be checked by the caller.
    void initRightItems(const GuildConfig::WeaponRow& row);
    // Level 0 holds until the real level is read. isOpen takes the level as an argument instead of
    // reading this field, which keeps the rule usable without a window.
    int heroLevel_ = 0;
    int open_ = 1;
    int pageShown_ = 1;
    int selected_ = 0;
    std::shared_ptr<engine::Widget> mark_;
    std::vector<std::shared_ptr<BagSlot>> slots_;
};

// Joins two sources for each good: the config row, which is fixed, and the stock, which arrives
// through updateShopList. Selection, price and limit are kept beside that list and describe one
// chosen good, so they have to change together.
class GuildZhenbaoWin : public GUIWindow, public GuildViews {
public:
    static constexpr const char* kWindowName = winnames::guildZhenbaoWin;
    static constexpr const char* kLayout = "guild/guildZhenbaoWin";
    static constexpr const char* kRow = "csd/guild/GuildDuanzaoItemModel";
    GuildZhenbaoWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                    std::any param);
    ~GuildZhenbaoWin() override;
    void updateShopList(const std::vector<ShopItemStruct>& list) override;
    void updateStoreItem(std::int32_t num, std::int32_t itemId) override;
    void updateMoney() override;
    void plus();
    void minus();
    void buy();
    int count() const;
    std::optional<std::int32_t> selectedItem() const { return selectedId_; }
    const std::shared_ptr<engine::ListView>& list() const { return list_; }

private:
    struct Good {
        // Not owned. The config table has to keep this row alive and in place for as long as the
        // good is listed.
        const GuildConfig::StoreRow* row;
        // Held by value, so the good does not depend on the list passed to updateShopList after
        // that call returns.
        ShopItemStruct stock;
    };
    void filter(const std::vector<ShopItemStruct>& list);
    void select(std::size_t index, engine::Widget& cell);
    void showTotal();
    std::vector<Good> goods_;
    // Remembers an item id and not a list index, so the choice can still be recognised when the
    // goods are listed in another order. Empty means nothing is selected.
    std::optional<std::int32_t> selectedId_;
    // Sixty-four bits wide, so multiplying it by an int count is also done in 64 bits: 50000 times
    // 100000 gives 5000000000, which a 32-bit int cannot hold.
    std::int64_t price_ = 0;
    int limit_ = 0;
    // Shares ownership of the cell, so the widget stays alive while it is referenced here, even if
    // the list has dropped it.
    std::shared_ptr<engine::Widget> selectedCell_;
    std::shared_ptr<engine::ListView> list_;
    std::shared_ptr<GUIRichText> desc_;
    std::vector<std::shared_ptr<BagSlot>> slots_;
};

// Two levels of tabs drive this window: changeMode takes the outer index, changeSubMode the inner
// one. The titles are edited as rows in titles_, and the appointments work on a separate list of
// member ids.
class GuildNickNameEditWin : public GUIWindow, public GuildViews {
public:
    static constexpr const char* kWindowName = winnames::guildNickNameEditWin;
    static constexpr const char* kLayout = "guild/guildNickNameEditWin";
    GuildNickNameEditWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                         std::any param);
    // Out of line for the same reason as in the buildings window: tabs_ and subTabs_ are
    // unique_ptrs to an incomplete type.
    ~GuildNickNameEditWin() override;
    void updateManagerList(int result, int operate) override;
    void changeMode(int index);
    void changeSubMode(int index);
    void save();
    void applyJobs();
    // One row of the titles list: its job, member id (0 for a group row) and text.
    struct TitleRow {
        int job = 0;
        std::int32_t memberId = 0;
        std::string name;
        std::string text;
    };
    const std::vector<TitleRow>& titleRows() const { return titles_; }
    // Hands out the rows themselves, so a change is made in titles_ at once, and nothing in this
    // accessor redraws the table. Adding or removing rows can invalidate references the caller
    // still holds.
    std::vector<TitleRow>& editableTitles() { return titles_; }
    const std::vector<std::int32_t>& selection() const { return selection_; }
    const std::shared_ptr<engine::TableView>& manageTable() const { return manage_; }
    void tick(std::size_t index);

private:
    void buildManageList();
    int tab_ = 0;
    int sub_ = 0;
    std::vector<TitleRow> titles_;
    std::vector<std::int32_t> holders_;
    // Holds member ids, whereas tick takes a position. The two must not be mixed.
    std::vector<std::int32_t> selection_;
    std::shared_ptr<engine::TableView> titlesView_, manage_;
    std::unique_ptr<GroupButton> tabs_, subTabs_;
};
