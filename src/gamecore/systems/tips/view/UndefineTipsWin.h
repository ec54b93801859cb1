// The unidentified-equipment tooltip "undefineTipsWin". Two uses:
// - an owned piece not yet identified: base attributes (compared with the
//   worn piece), three placeholder wash rows, its sale price and two buttons
//   of its own, identify and sell;
// - the template view of any equipment shown by item id alone: the template,
//   optionally the identification attributes the chaos-treasure pool lists
//   for it and the recommended legend attributes; no buttons.
// The tooltip model's button rows are accepted and never shown.
// Game thread only.
#pragma once

#include <any>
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
}  // namespace engine
class BagSlot;
struct ItemRow;

class UndefineTipsWin : public GUIWindow,
                        public TipsButtonHost,
                        public TipsDataWindow,
                        public TipsComparable,
                        public TipsIdentifyWindow {
public:
    static constexpr const char* kWindowName = winnames::undefineTipsWin;
    static constexpr const char* kLayout = "bag/undefineTipsWin";
    static constexpr int kBaseRows = 3;
    static constexpr int kWashRows = 6;
    static constexpr int kLegendRows = 3;
    static constexpr float kRowHeight = 27.0f;
    static constexpr float kGemSectionHeight = 330.0f;

    UndefineTipsWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                    std::any param);

    using GUIWindow::setData;

    void setWearEquipAttrs(const std::vector<Attr>& attrs) override { wearAttrs_ = attrs; }
    // The owned record, or (without one) the template of `itemId`; the
    // template view asks for the pool's identification attributes with
    // `isWash` and for the recommended legend attributes with `isNeedLegend`.
    void setData(std::shared_ptr<UserItem> record, int slotIndex, std::optional<int> itemId,
                 std::optional<TipsStatus> status, bool isNeedLegend, bool isWash) override;
    void setData(std::shared_ptr<UserItem> record, int slotIndex, std::optional<int> itemId,
                 std::optional<TipsStatus> status) override {
        setData(std::move(record), slotIndex, itemId, status, false, false);
    }
    // The rows of the context's button set are not shown here.
    void addBtn(const std::string&, TipsClick, bool, const std::string&) override {}
    // Hides the button panel and makes it ignore touches.
    void hideButton() override;
    // Hides the window and removes the comparison overlay.
    void closeWin();
    // Identify: a hero below the piece's level gets "没达到鉴定等级".
    void onTestClick() override;
    // Opens the sale window for the record, then closes.
    void onSaleClick();

    // The value of a recommended legend attribute at its maximum: fractions
    // and ten-thousandths as percents ("8%" for 800 ten-thousandths), other
    // types as the whole number below.
    static std::string recommendedValue(int type, double maximum);

    // ---- what the window shows ----
    std::shared_ptr<engine::Text> text(const std::string& name) const;
    std::shared_ptr<engine::Text> sectionText(const std::string& panel, const std::string& name) const;
    bool legendShown() const;
    int legendMarks() const { return legendMarks_; }
    int greyLegendMarks() const { return greyMarks_; }
    float contentHeight() const { return contentHeight_; }
    long long fightValue() const { return fight_; }

private:
    bool isLegendCandidate(const ItemRow& row) const;

    std::shared_ptr<UserItem> record_;
    const ItemRow* row_ = nullptr;
    int slotIndex_ = 0;
    std::vector<Attr> wearAttrs_;
    std::shared_ptr<BagSlot> slot_;
    float layoutContentHeight_ = 0;
    float contentHeight_ = 0;
    int legendMarks_ = 0;
    int greyMarks_ = 0;
    long long fight_ = 0;
};
