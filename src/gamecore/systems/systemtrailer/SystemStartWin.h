// The feature preview "systemStartWin": what the next feature brings, opened
// from the main HUD's next-feature panel. It shows the feature's name with
// "开启", a model or effect of it, an optional fight value, a flavour line
// and three rewards, all from the preview table `systemstart`; the rebirth
// preview takes its fight value and title effect from the rebirth table. No
// messages; the close button hides the window.
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "common/utils/AwardRecord.h"

namespace engine {
class Button;
class ImageView;
class Layout;
class Node;
class Text;
class Widget;
}  // namespace engine

class BagSlot;
class CsbFileEffect;

class SystemStartWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::systemStartWin;
    static constexpr const char* kLayout = "csd/systemtrailer/SystemStartWin";
    static constexpr int kRebirth = 38;
    static constexpr const char* kFabaoPicture = "ui/jpg/systemEnter/faobao.jpg";
    static constexpr const char* kSectPicture = "ui/jpg/systemEnter/xianzong.jpg";
    static constexpr const char* kMountPicture = "ui/jpg/systemEnter/zuoqi.jpg";
    // The reward row: three cells of 82 with gaps of 3.
    static constexpr int _RowNum = 3;
    static constexpr float _Grid_width = 82.0f;
    static constexpr float _Grid_height = 82.0f;
    static constexpr float _Grid_disX = 3.0f;

    SystemStartWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                   std::any param);

    // Fills the window for a feature of the preview table and its display name.
    void showStartCharge(int sysID, const std::string& sysName);
    // The rebirth variant (feature 38).
    void showZhuanSheng(int sysID, const std::string& sysName);
    // A new layout holding three reward slots for the award records.
    std::shared_ptr<engine::Layout> ShowItemsPos(const std::vector<AwardRecord>& items);

    const std::shared_ptr<engine::Text>& titleText() const { return title_; }
    const std::shared_ptr<engine::Text>& saidText() const { return said_; }
    const std::shared_ptr<engine::Text>& fightText() const { return fightText_; }
    const std::shared_ptr<engine::Widget>& fightImage() const { return fightImage_; }
    const std::shared_ptr<engine::Widget>& panelAnimal() const { return animal_; }
    const std::shared_ptr<engine::ImageView>& picture() const { return picture_; }
    const std::shared_ptr<engine::Widget>& rewardPanel() const { return reward_; }
    // The slots of the last reward row, in order.
    const std::vector<std::shared_ptr<BagSlot>>& rewardSlots() const { return slots_; }
    // The model (or ring effect) node in the model area; none for the sect.
    const std::shared_ptr<engine::Node>& model() const { return model_; }
    // The ring id of the marriage preview; 0 for the other previews.
    int ringId() const { return ringId_; }
    // The rebirth preview's title effect.
    const std::shared_ptr<CsbFileEffect>& chenghaoEffect() const { return chenghaoEffect_; }

    void destroy() override;

private:
    void clearModel();
    void showSaidTitleRewards(int row, const std::string& sysName);

    std::shared_ptr<engine::Button> close_;
    std::shared_ptr<engine::Widget> reward_;
    std::shared_ptr<engine::Text> said_;
    std::shared_ptr<engine::Text> title_;
    std::shared_ptr<engine::Widget> animal_;
    std::shared_ptr<engine::ImageView> picture_;
    std::shared_ptr<engine::Widget> fightImage_;
    std::shared_ptr<engine::Text> fightText_;
    std::vector<std::shared_ptr<BagSlot>> slots_;
    std::shared_ptr<engine::Node> model_;
    int ringId_ = 0;
    std::shared_ptr<CsbFileEffect> chenghaoEffect_;
};
