// The guardian-gear tooltip "LingqiTip": name, icon, level, part, stage and
// fight value, the base attributes (the two hidden types left out) compared
// with the guardian gear worn in the slot, the description, the get path and
// the expiry date of an owned piece. No worn tag, bind mark or sale price.
// Every button click closes the window and its overlay.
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
class Button;
}  // namespace engine
class BagSlot;
class GUIRichText;

class LingqiTip : public GUIWindow, public TipsButtonHost, public TipsDataWindow, public TipsComparable {
public:
    static constexpr const char* kWindowName = winnames::LingqiTip;
    static constexpr const char* kLayout = "bag/lingqiTip";
    static constexpr int kAttrRows = 6;
    // Attribute types never listed on guardian gear.
    static constexpr int kSkippedTypes[] = {32, 41};
    static constexpr float kButtonStep = 55.0f;

    LingqiTip(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
              std::any param);

    using GUIWindow::setData;

    void setWearEquipAttrs(const std::vector<Attr>& attrs) override { wearAttrs_ = attrs; }
    // The record's item id, or the given one without a record.
    void setData(std::shared_ptr<UserItem> record, int slotIndex, std::optional<int> itemId,
                 std::optional<TipsStatus> status) override;
    // Red dot and widget name are not used; buttons stack upwards.
    void addBtn(const std::string& label, TipsClick click, bool redDot, const std::string& name) override;
    // Hides "LingqiTip" and removes the guardian-gear overlay.
    void closeWin();

    // ---- what the window shows ----
    std::shared_ptr<engine::Text> text(const std::string& name) const;
    // A text of attribute row n (1..6).
    std::shared_ptr<engine::Text> rowText(int row, const std::string& name) const;
    bool rowShown(int row) const;
    // The text runs of a text section's rich text joined, line breaks left out
    std::string sectionText(const std::string& section) const;
    const std::vector<std::shared_ptr<engine::Button>>& buttons() const { return buttons_; }

private:
    float fillSection(const std::string& name, const std::string& markup);

    std::shared_ptr<UserItem> record_;
    std::vector<Attr> wearAttrs_;
    float nextButtonY_ = 0;
    std::shared_ptr<BagSlot> slot_;
    std::vector<std::pair<std::string, std::shared_ptr<GUIRichText>>> texts_;
    std::vector<std::shared_ptr<engine::Button>> buttons_;
};
