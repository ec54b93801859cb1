// The tooltip of gear worn by something other than the hero's ten slots: the
// advancement lines' gear, the child's gear and the child's curse-seal gear.
// One design in three members that differ only in how the required grade is
// written and where the current grade comes from: name and icon, required
// grade (red while the owner's grade is unknown or lower), up to two base
// attributes with the difference to the worn piece, the fight value, the
// description and get path as rich text, and the sale price, stacked from
// the top. Every button click closes the window, whatever its action gives.
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "config/AttributeType.h"
#include "gamecore/systems/tips/view/TipsWindow.h"

namespace engine {
class Text;
class ImageView;
class Widget;
class Button;
}  // namespace engine
class BagSlot;
class GUIRichText;

class GearEquipTips : public GUIWindow,
                      public TipsButtonHost,
                      public TipsDataWindow,
                      public TipsComparable,
                      public TipsGearWindow {
public:
    static constexpr const char* kLayout = "bag/gearEquipTips";
    static constexpr float kDesignHeight = 640.0f;
    static constexpr float kWidth = 355.0f;
    static constexpr float kTextWidth = 322.0f;
    static constexpr int kTextFontSize = 18;
    static constexpr float kButtonStep = 55.0f;
    static constexpr int kPutOnTapZOrder = 99;

    GearEquipTips(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                  std::any param);

    using GUIWindow::setData;

    void setWearEquipAttrs(const std::vector<Attr>& attrs) override { wearAttrs_ = attrs; }
    // Keeps the record, fills from its template and shows the bind mark of a
    // bound record; without a record, the item id's template alone.
    void setData(std::shared_ptr<UserItem> record, int slotIndex, std::optional<int> itemId,
                 std::optional<TipsStatus> status) override;
    void setDataByItemId(int itemId) override;
    void showPutOnTap() override;
    // Red dot and widget name are not used by these windows.
    void addBtn(const std::string& label, TipsClick click, bool redDot, const std::string& name) override;
    // Hides the window by its name and removes the comparison overlay.
    void closeWin();

    // The name the window is registered under.
    virtual const char* windowName() const = 0;
    // The required grade v as the member writes it.
    virtual std::string gradeText(int required) const = 0;
    // The owner's current grade for that gear; none before its data came.
    virtual std::optional<int> currentGrade(int itemId) const = 0;

    // ---- what the window shows ----
    const std::shared_ptr<UserItem>& record() const { return record_; }
    std::shared_ptr<engine::Text> text(const std::string& name) const;
    // Arrow 1 or 2 and its number.
    const std::shared_ptr<engine::ImageView>& arrow(int i) const { return arrows_[static_cast<std::size_t>(i - 1)]; }
    const std::shared_ptr<engine::Text>& arrowNumber(int i) const { return numbers_[static_cast<std::size_t>(i - 1)]; }
    bool bindMarkShown() const;
    bool putOnTapShown() const;
    const std::vector<std::shared_ptr<engine::Button>>& buttons() const { return buttons_; }
    float totalHeight() const { return height_; }

private:
    void fillAttr(int index, const Attribute& attr);
    float addRichText(const std::string& panelName, const std::string& markup);

    std::shared_ptr<UserItem> record_;
    std::vector<Attr> wearAttrs_;
    float nextButtonY_ = 0;
    float height_ = 0;
    std::shared_ptr<engine::ImageView> arrows_[2];
    std::shared_ptr<engine::Text> numbers_[2];
    std::shared_ptr<engine::ImageView> putOnTap_;
    std::shared_ptr<engine::ImageView> bindMark_;
    std::shared_ptr<BagSlot> slot_;
    std::vector<std::shared_ptr<GUIRichText>> texts_;
    std::vector<std::shared_ptr<engine::Button>> buttons_;
};
