// The item tip window "itemTipsWin": the tip of one item, built from the
// equipment tip layout (equipment and gems) or the goods tip layout (every
// other item): name, description, icon, the strengthen level of a record and
// up to four attribute lines ("生命 +300"). A click anywhere on the window
// closes it.
// Game thread only.
#pragma once

#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/bag/config/ItemConfig.h"

class UserItem;

class ItemTipsWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::itemTipsWin;
    static constexpr const char* kLayout = "common/itemTipsWin";
    static constexpr const char* kEquipTips = "itemtips/equiptips";
    static constexpr const char* kGoodsTips = "itemtips/goodstips";
    static constexpr int kAttrLines = 4;
    // Opened by name, an int parameter is the item whose tip it shows.
    static constexpr WindowTextParam kTextParam{WindowTextParam::Kind::Number, true, "the item id"};

    ItemTipsWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                std::any param);

    // Opens the window and fills it for an item record, or for a bare item id.
    static std::shared_ptr<ItemTipsWin> showDynamicView(const UserItem& usrItem);
    static std::shared_ptr<ItemTipsWin> showStaticView(int itemId);

    void setItemDynamic(const UserItem& usrItem);
    void setStatic(int itemId);

    // The tip panel of the last fill (nothing before one, or when its layout
    // could not be loaded).
    const engine::NodePtr& tipPanel() const { return tip_; }

private:
    // Loads the layout of the item's kind as the tip panel; false when it
    // cannot be used.
    bool loadTip(int itemId);
    void fillCommon(int itemId);
    void fillAttrs(const std::vector<ItemRow::Attr>& attrs);
    engine::NodePtr tip_;
};
