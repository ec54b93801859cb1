// Another player's character panel "OtherRoleWin", read-only: the player
// data (role data, combat attributes, the ten worn slots, the look and the
// fight value, with the gem-suit, strengthen-suit and dragon-soul buttons)
// and the advancement page (one tab per advancement line the player has
// opened).
//
// The panel shows the record of OtherRoleModel as it was when it was built;
// the advancement page fills on each line reply, the slot backgrounds change
// on each soul-fusion reply. The feature gates of the rows are tested on the
// viewer (the hero), not on the viewed player. The tooltips find the panel
// by its name, so it is registered under exactly "OtherRoleWin".
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "gamecore/systems/role/model/OtherRoleModel.h"

namespace engine {
class Button;
class ImageView;
class ListView;
class Text;
class Widget;
}  // namespace engine

class BagSlot;

class OtherRoleWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = OtherRoleModel::kWindowName;
    static constexpr const char* kLayout = "role/OtherRoleWin";
    static constexpr int kSlots = 10;

    // One advancement line: its tab label, page id (the display-model kind
    // and the line's number) and the server's feature id.
    struct Line {
        std::string label;
        int page = 0;
        int featureId = 0;
    };
    // The line of a feature id 6..12; none for another.
    static std::optional<Line> lineOf(int featureId);
    // The stage numeral of a stage 1..20; none outside.
    static std::optional<std::string> stageNumeral(int stage);
    // The slot background frame of a quality level: colorLv + 1, at most 6.
    static int slotFrame(int colorLv);

    OtherRoleWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                 std::any param);

    static std::shared_ptr<OtherRoleWin> find();

    // Fills the advancement page from a line reply, for the line selected last.
    void UpdateCurAvatarByIndex(const OtherRoleModel::SystemRecord& record);
    // Recolours the slot backgrounds from a soul-fusion list.
    void updateRongHunView(const std::vector<OtherRoleModel::RongHunInfo>& list);

    // The two main tabs.
    void showPlayerData();
    void showUpstep();
    // Draws the player-data tab or the advancement tab as the selected one.
    void markTab(bool attributes);
    // A line tab (index in SystemData).
    void selectLine(std::size_t index);

    const std::vector<std::shared_ptr<UserItem>>& worn() const { return myEquip_; }
    const std::map<int, std::shared_ptr<UserItem>>& slotItems() const { return mynewEquip_; }
    const std::vector<Line>& lines() const { return SystemData_; }
    int currentPageIndex() const { return currentPageIndex_; }

private:
    void initPlayerData();
    void initSlots();
    void initLines();
    std::string text(const char* name) const;
    void setText(const char* name, const std::string& value);

    OtherRoleModel::PlayerData PlayerData;
    std::vector<std::shared_ptr<UserItem>> myEquip_;
    std::map<int, std::shared_ptr<UserItem>> mynewEquip_;
    std::vector<Line> SystemData_;
    int currentPageIndex_ = 0;
    std::vector<OtherRoleModel::RongHunInfo> RongHunData_;
    std::shared_ptr<engine::Button> tabAttributes_;
    std::shared_ptr<engine::Button> tabUpstep_;
    std::shared_ptr<engine::ListView> tabList_;
    std::vector<std::shared_ptr<engine::Button>> lineButtons_;
    std::vector<std::shared_ptr<BagSlot>> lineSlots_;
};
