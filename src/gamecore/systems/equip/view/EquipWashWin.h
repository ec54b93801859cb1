// The wash windows. "equipWashWin" moves one wash attribute of a bag piece
// (right side) onto the piece worn in the same slot (left side): into the
// worn piece's first empty row, or in place of a row the player picks. Six
// rows per side, each with its text and a pick box whose mark shows the
// chosen row; the wash money of the worn piece's stage; the wash button
// sends (7, 11). The server moves the attribute; its reply refreshes the
// window, or, once the bag piece has given its last attribute, shows
// "equipWashResultWin" with the replaced and the gained attribute and
// closes the wash window.
//
// When the worn piece has been taken off meanwhile, the left side stays
// empty and the wash button sends nothing.
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/instruction/InstructionHost.h"
#include "gamecore/struct/UserItem.h"

namespace engine {
class Button;
class ImageView;
class Text;
class Widget;
}  // namespace engine
class BagSlot;

class EquipWashWin : public GUIWindow, public InstructionWashHost, public InstructionRoutineHost {
public:
    static constexpr const char* kWindowName = winnames::equipWashWin;
    static constexpr const char* kLayout = "equip/equipWashWin";
    static constexpr WindowTextParam kTextParam{WindowTextParam::Kind::Record, true, "the bag piece to wash"};
    static constexpr int Wash_attr_count = 6;
    static constexpr const char* kEmptyRow = "空";
    static constexpr const char* kPickLeft = "请选择左边的属性";
    static constexpr const char* kNothingWorn = "请先穿上装备";
    // Design-unit rows of the guide points and their steps.
    static constexpr float kGuideRightX = 611;
    static constexpr float kGuideLeftX = 270;
    static constexpr float kGuideTopY = 408;
    static constexpr float kRightStep = 45;
    static constexpr float kLeftStep = 41;

    EquipWashWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                 std::any param);
    ~EquipWashWin() override;

    static std::shared_ptr<EquipWashWin> find();

    // The bag piece (a std::shared_ptr<UserItem>); anything else is logged and ignored.
    void setData(const std::any& data) override;
    void setData(std::shared_ptr<UserItem> equipRight);
    void update() override;

    void onSelectAttrChange(int row);
    void onSelectAttrChangeRight(int row);
    void onWashClick();

    // The equipment model's calls: the result of a wash, the first-wash guide.
    void doWashSuccess(int index);
    void doGuide();
    // InstructionWashHost: point 1 the right side, 2 the left; none before doGuide.
    std::optional<engine::Vec2> getGuidePos(int n) const override;
    // InstructionRoutineHost: "clickInstructionLeftCheckItem" picks the last
    // chosen left row again, the way a touch does.
    bool runInstructionRoutine(std::string_view routine) override;

    const std::shared_ptr<UserItem>& rightPiece() const { return right_; }
    const std::shared_ptr<UserItem>& leftPiece() const { return left_; }
    std::optional<int> chosenLeft() const { return leftRow_; }
    std::optional<int> chosenRight() const { return rightRow_; }
    // The attributes kept at the last wash request (left: none for an empty row).
    const std::optional<UserItem::Smith>& keptLeft() const { return keptLeft_; }
    const std::optional<UserItem::Smith>& keptRight() const { return keptRight_; }

    // "<name>  +<value>" of an attribute.
    static std::string attrLine(const UserItem::Smith& attr);
    // The number of wash attributes a record really carries (at most six).
    static int attrCount(const UserItem& item);

    void destroy() override;

private:
    struct Row {
        std::shared_ptr<engine::Text> text;
        std::shared_ptr<engine::Button> pick;
        std::shared_ptr<engine::ImageView> mark;
    };
    struct Side {
        std::array<Row, Wash_attr_count> rows;
        std::shared_ptr<engine::Widget> slotPanel;
        std::shared_ptr<BagSlot> slot;
        std::shared_ptr<engine::Text> name;
        std::shared_ptr<engine::Text> part;
        std::shared_ptr<engine::Text> stage;
    };

    void findSide(Side& side, const std::string& prefix, bool left);
    void drawHead(Side& side, const UserItem& piece);
    void clearSide(Side& side);
    void showMarks(Side& side, std::optional<int> row);
    void drawMoney();
    void pick(bool left, int row);

    Side leftSide_;
    Side rightSide_;
    std::shared_ptr<UserItem> right_;
    std::shared_ptr<UserItem> left_;
    std::optional<int> leftRow_;
    int rightRow_ = 1;
    std::optional<int> lastLeftPick_;
    std::optional<UserItem::Smith> keptLeft_;
    std::optional<UserItem::Smith> keptRight_;
    std::optional<engine::Vec2> guideRight_;
    std::optional<engine::Vec2> guideLeft_;
};

// "equipWashResultWin": the replaced attribute ("空" when the row was empty)
// and the gained one; its confirm button closes it.
class EquipWashResultWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::equipWashResultWin;
    static constexpr const char* kLayout = "equip/equipWashResultWin";

    EquipWashResultWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                       std::any param);

    void setData(const std::optional<UserItem::Smith>& oldAttr, const UserItem::Smith& newAttr);
    // "<name>+<value>" of an attribute.
    static std::string resultLine(const UserItem::Smith& attr);

private:
    std::shared_ptr<engine::Text> old_;
    std::shared_ptr<engine::Text> new_;
};
