// The equipment tooltip "equipTips": one identified piece of the hero's ten
// worn slots, in the bag, worn, or another player's. A header (icon with
// bind and legend marks, name, strengthen level, level, part, stage, fight
// value, sale price), a scrolling column of sections and the buttons of the
// context it was opened from.
//
// The sections about the piece come from its record: base attributes with
// the strengthen bonus and the difference to the worn piece, wash, gems,
// refine, legend attributes and spirit casting. The sections about the slot
// (chaos cards, dragon soul, enchant with its suits, star colour, soul fusion,
// xuanjing) come from the slot's models, so a bag piece and the worn piece of
// a slot show the same slot sections; while another player's panel is open
// the chaos-card and xuanjing sections are left out (the client holds no
// such data of the viewed player).
//
// An instance is filled once: the opener sets the strengthen flag and the
// worn attributes, fills it, then adds the buttons. A click runs the button's
// action with the record; the window stays open when the action gives true
// and closes otherwise, taking a comparison overlay with it.
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/tips/view/TipsWindow.h"

namespace engine {
class Text;
class Widget;
class ScrollView;
class Button;
}  // namespace engine
class BagSlot;
struct ItemRow;

class EquipTips : public GUIWindow,
                  public TipsButtonHost,
                  public TipsDataWindow,
                  public TipsComparable,
                  public TipsEquipWindow {
public:
    static constexpr const char* kWindowName = winnames::equipTips;
    static constexpr const char* kLayout = "bag/equipTips";

    static constexpr int Attrib_count = 3;
    static constexpr int Gemstone_count = 4;
    static constexpr int Wash_Attr_count = 6;
    static constexpr int Hundun_Attr_count = 6;
    static constexpr int ZHULING_COUNT = 4;
    // The prism hole (hole 4) counts without a gem from this VIP level on.
    static constexpr int kPrismVip = 5;
    static constexpr float kButtonStep = 55.0f;
    static constexpr int kPutOnTapZOrder = 99;

    static constexpr const char* kBindImage = "ui/common_/bind.png";
    static constexpr const char* kLegendMark = "ui/common_/legend_gouyu.png";
    static constexpr const char* kUpArrow = "ui/common_/up.png";
    static constexpr const char* kDownArrow = "ui/common_/down_arrow.png";
    static constexpr const char* kHoleFrame = "ui/icon_color/rect_white.png";
    // The top bands of the two huancai covers (async_ui/huancai/huancaiCover<n>.png),
    // the lightest part of that body, which the name stands on.
    static constexpr engine::Color3B kHuancaiBand1{96, 76, 112};
    static constexpr engine::Color3B kHuancaiBand2{115, 90, 54};

    EquipTips(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
              std::any param);

    using GUIWindow::setData;

    // ---- what the opener calls ----

    void isShowStrong(bool flag) override { showStrong_ = flag; }
    void setWearEquipAttrs(const std::vector<Attr>& attrs) override { wearAttrs_ = attrs; }
    // Fills the window from the record (the other arguments are ignored); a
    // record whose item id has no template leaves the window empty (logged).
    void setData(std::shared_ptr<UserItem> record, int slotIndex, std::optional<int> itemId,
                 std::optional<TipsStatus> status) override;
    void addBtn(const std::string& label, TipsClick click, bool redDot, const std::string& name) override;
    // Hides "equipTips" and removes a comparison overlay.
    void closeWin();
    // The button of that widget name in the button panel, or nothing.
    std::shared_ptr<engine::Button> getInstructionChild(const std::string& name) const override;
    void showPutOnTap() override;
    // Fills the dragon-soul section of the item's slot; true when it has rows.
    bool addDragonSoulAttri(const UserItem& item);
    void setDragonPos(bool show);

    // ---- what the window shows (the guide reads it too) ----

    const std::shared_ptr<UserItem>& record() const { return record_; }
    // The panels of the joined sections, top to bottom.
    const std::vector<std::string>& columnSections() const { return column_; }
    std::shared_ptr<engine::Text> text(const std::string& name) const;
    // A text of a section panel (names repeat across panels).
    std::shared_ptr<engine::Text> sectionText(const std::string& panel, const std::string& name) const;
    const std::vector<std::shared_ptr<engine::Button>>& buttons() const { return buttons_; }

    // ---- rules, apart from the widgets ----

    // The difference of one base attribute against the worn list: the first
    // worn entry of the type; nothing when there is none or it is equal.
    struct Difference {
        double amount = 0;  // always above 0
        bool up = true;
    };
    static std::optional<Difference> compareAttr(int type, double value, const std::vector<Attr>& worn);

    // Which gem holes show: a hole up to the open-hole number, the prism hole
    // only with a gem in it or from VIP 5 on; the count text "(filled/open)"
    // counts the filled holes among all four.
    struct GemHoles {
        std::array<bool, Gemstone_count> open{};
        int openCount = 0;
        std::string countText;
    };
    static GemHoles gemHoles(const UserItem& item, int openHoleNumber, int vip);

    // Enchant levels: twelve 段 to a 阶 (12 "1阶12段", 13 "2阶1段").
    static std::string fumoLevelText(int level);
    // Star colour: eight 星 to a 阶 (16 "2阶8星").
    static std::string huancaiLevelText(int star);
    // The soul-fusion badge: floor(level / 10), nothing below 1.
    static std::optional<int> ronghunBadge(int level);
    // A dragon-soul value by its display mode: 0 val / 100, 1 val / 10000
    // and "%", 2 val and "%", any other mode empty.
    static std::string dragonSoulValue(int mode, double val);
    // The viewed player's dragon-soul skill line of a kind ("攻" or "守").
    static std::string dragonSoulSkillLine(const std::string& kind, int count);
    // The xuanjing stone images 1 to 6: lit up to the level, grey beyond.
    static std::array<std::string, 6> xuanjingStones(int level);

private:
    using TextPtr = std::shared_ptr<engine::Text>;

    void fillHeader(const UserItem& item, const ItemRow& row);
    // Gives the open-hole number of the strengthen row.
    int fillBaseAttrs(const UserItem& item, const ItemRow& row);
    bool fillWash(const UserItem& item);
    bool fillGems(const UserItem& item, int openHoleNumber);
    bool fillRefine(const UserItem& item);
    bool fillLegend(const UserItem& item, const ItemRow& row);
    bool fillZhuling(const UserItem& item, int slotType);
    // The slot sections.
    bool fillHundun(int slotType, bool otherView);
    bool fillFumo(int slotType, bool otherView);
    bool fillHuancai(int slotType, bool otherView);
    bool fillRonghun(int slotType, bool otherView);
    bool fillXuanjing(int slotType, bool otherView);
    void layoutColumn(const std::vector<std::string>& joined);
    std::shared_ptr<engine::Widget> panel(const std::string& name) const;

    std::shared_ptr<UserItem> record_;
    // The cover's band while the huancai body shows.
    std::optional<engine::Color3B> huancaiBand_;
    bool showStrong_ = false;
    std::vector<Attr> wearAttrs_;
    float nextButtonY_ = 0;
    std::shared_ptr<engine::Widget> scroll_;
    std::shared_ptr<engine::Widget> btnsPanel_;
    std::shared_ptr<engine::Widget> iconPanel_;
    engine::NodePtr bindMark_;
    std::shared_ptr<BagSlot> slot_;
    std::vector<std::string> column_;
    std::vector<std::shared_ptr<engine::Button>> buttons_;
};
