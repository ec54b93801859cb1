// The soul-stone tip "AncientTip": one stone's name, level and experience,
// its artifact, hole and quality, the attributes of its level and of the
// next, its description and where it is found, with the buttons of the place
// it was opened from (each runs its action with the tip's stone, then closes
// the tip). In its second form it shows one skill of an artifact, with the
// artifact level that unlocks it while it is locked.
//
// The item tips open it alone through the window manager or build two of it
// for a comparison; each fill adds its texts and buttons, so a tip is filled
// once per opening.
// Game thread only.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/ancient/config/AncientConfig.h"
#include "gamecore/systems/ancient/model/AncientModel.h"
#include "gamecore/systems/tips/view/TipsWindow.h"

namespace engine {
class Button;
class Layout;
class Text;
}  // namespace engine

class BagSlot;
class SlotArtifact;

class AncientTip : public GUIWindow, public TipsStoneWindow {
public:
    static constexpr const char* kWindowName = winnames::AncientTip;
    static constexpr const char* kLayoutPath = "ancient/AncientTip";
    static constexpr const char* kButtonLayout = "csd/bag/tips_btn";
    static constexpr float kButtonStep = 55.0f;
    static constexpr const char* kWornText = "已装备";

    AncientTip(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
               std::any param);

    void setData(const AncientStoneRecord& item, std::optional<int> id, TipsStatus winType) override;
    void addBtn(const std::string& text, std::function<void(const AncientStoneRecord&)> func) override;
    void setSkillInfo(const AncientConfig::ArtifactSkill& skillConf, int totalLv,
                      const AncientConfig::ArtifactRow& artifactData, TipsStatus winType);
    void closeWin();
    const AncientStoneRecord& getItem() const { return item_; }
    void setWearEquipAttrs(const std::vector<TipsComparable::Attr>& attrs) { wearAttrs_ = attrs; }
    void destroy() override { GUIWindow::destroy(); }

    // ---- what the tip shows ----
    // The plain texts of the shown panels, in panel order (marks removed).
    std::vector<std::string> panelTexts() const;
    const std::vector<std::shared_ptr<engine::Button>>& buttons() const { return buttons_; }
    bool worn() const { return worn_; }

private:
    void fillPanel(int index, const std::string& markup);
    void finishLayout(float extra);

    AncientStoneRecord item_;
    std::shared_ptr<SlotArtifact> stoneSlot_;
    std::shared_ptr<BagSlot> skillSlot_;
    std::vector<std::shared_ptr<engine::Button>> buttons_;
    std::vector<std::string> panelMarkup_;
    std::vector<TipsComparable::Attr> wearAttrs_;
    float counter_ = 0;
    float height_ = 0;
    bool worn_ = false;
};
