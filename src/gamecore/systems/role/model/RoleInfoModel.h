// The character panel's own data: the activation flags of the hero's head
// icons, chat bubbles and head frames (0 locked, 1 activated, 2 can be
// activated now; an id a map lacks reads 0) with their requests and show
// lists, the head icons' red dot, and the rename requests with the cooldown
// reply. The current decoration of each kind is a hero property, not kept
// here.
//
// The maps are the logged-in role's: the model reset on leaving the game's
// scene state clears them and the head dot (a map change keeps them). Every
// reply is read whole before it changes anything.
// Game thread only.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/helpers/CustomEventHelper.h"
#include "common/ui/WindowNames.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/struct/UserItem.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/role/config/RoleConfig.h"

namespace engine {
class EventListenerCustom;
class EventCustom;
}
namespace native {
class NetPacket;
}
#include "gamecore/systems/main/config/WorldLevelGeneralConf.h"
#include "gamecore/systems/main/model/WorldLevelModel.h"

class RoleInfoModel : public ModelSingleton<RoleInfoModel> {
public:
    // The windows a property change opens: the ascension window when the
    // ascension level rises, the investment plan from its menu button.
    static constexpr int kLocked = 0;
    static constexpr int kActivated = 1;
    static constexpr int kCanActivate = 2;

    // One row of a decoration list: the table entry and its flag.
    struct ShowEntry {
        const RoleConfig::Decoration* cfg = nullptr;
        int active_flag = 0;
    };

    // Registers the six raw handlers of system 26.
    void init_roleinfo_cc();
    // Starts listening to the hero's property changes (once; a second call
    // replaces the listener).
    void init();
    // Hands a hero property change to the windows that show it.
    void onHeroPropChange(engine::EventCustom* event);

    // ---- decorations: requests ----

    void requestRoleHeadActivateList();        // (26, 129)
    void requestActivateRoleHead(int headId);  // (26, 130)
    void requestChangeRoleHead(int headId);    // (26, 128)
    void reqBubbleAllInfo();                   // (26, 136)
    void reqActivateBubble(int id);            // (26, 138)
    void reqChangeBubble(int id);              // (26, 137)
    void reqIconFrameAllInfo();                // (26, 139)
    void reqActivateIconFrame(int id);         // (26, 141)
    void reqChangeIconFrame(int id);           // (26, 140)

    // ---- decorations: state ----

    const std::map<int, int>& getRoleHeadActivateList() const;
    int getBubbleState(int id) const;
    int getIconFrameState(int id) const;
    bool getRoleHeadRedPoint() const { return lists_.roleHeadRedPoint.value_or(false); }
    // Can activate first, then activated, then locked; other flags are left out.
    std::vector<ShowEntry> GetHeadDataList() const;
    std::vector<ShowEntry> getBubbleShowList() const;
    std::vector<ShowEntry> getIconFrameShowList() const;

    // ---- renaming ----

    void reqEditNameData();                    // (26, 132)
    void reqEditName(const std::string& name); // (26, 131)

    // ---- replies (the registered handlers) ----

    void onHeadList(native::NetPacket& packet);         // (26, 129)
    void onRoleNameEditData(native::NetPacket& packet); // (26, 132)
    void onBubbleList(native::NetPacket& packet);       // (26, 136)
    void onBubbleActivated(native::NetPacket& packet);  // (26, 138)
    void onIconFrameList(native::NetPacket& packet);    // (26, 139)
    void onIconFrameActivated(native::NetPacket& packet);  // (26, 141)

    // The attributes of an equipment item at quality 1 and level 1, and of an
    // equipment record at its quality and strengthen level. The growth tables
    // by quality and level come with the equipment; until then both are the
    // template's base attributes.
    static std::vector<ItemRow::Attr> calcEquipBaseAttr(int itemId) { return ItemConfig::getStaitcAttrsById(itemId); }
    static std::vector<ItemRow::Attr> calcEquipDynamicAttr(const UserItem& item) {
        return ItemConfig::getStaitcAttrsById(item.itemId);
    }

    // Reset on leaving the game's scene state: the flag maps and the head dot go.
    void fini();

    // The hero's level changed: from the world level's minimum on, the world
    // level shows what it last heard (the HUD icon).
    static void heroLevelChanged(int level) {
        const auto minLevel = WorldLevelGeneralConf::minLevel();
        if (minLevel && level >= *minLevel) WorldLevelModel::instance().updateWorldLevel();
    }

private:
    friend ModelSingleton;
    RoleInfoModel();
    ~RoleInfoModel();

    void setRoleHeadActivateList(std::map<int, int> list);
    void checkRoleHeadRedPoint();
    static void refreshDecorateTab(int tab);

    // The server's lists: fini forgets them.
    struct Lists {
        std::optional<std::map<int, int>> headActivateList;
        std::optional<bool> roleHeadRedPoint;
        std::optional<std::map<int, int>> bubbleList;
        std::optional<std::map<int, int>> iconFrameList;
    };
    Lists lists_;
    EventListenerHandle propListener_;
};
