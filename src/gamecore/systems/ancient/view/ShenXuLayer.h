// The divine-artifact page of "AncientWin" (its second top tab): the main view
// with both divine artifacts, their stage names and red dots and the combined
// skill; the detail view of one artifact with its stars, attributes and the
// gain of the next star, its fight value, the material of the next star with
// the train button, and its two pills. The host builds it once, on the first
// showing of its tab, and keeps it while the window lives.
// Game thread only.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class Button;
class ImageView;
class Layout;
class ListView;
class Text;
class Widget;
}  // namespace engine

class BagSlot;
class ShowModelNode;

class ShenXuLayer {
public:
    static constexpr const char* kLayout = "csd/ancient/shenxuLayer";
    static constexpr int kStageUpEffect = 69;
    static constexpr const char* kStarLit = "ui/up_step/stars.png";
    static constexpr const char* kStarGrey = "ui/up_step/starsGrey.png";

    ShenXuLayer();
    std::shared_ptr<engine::Widget> view;

    void requestData();
    void updateData();
    void updateContent();
    void checkRedPoint();
    // Touches: side 1 left, 2 right; the return button; the pills; train; skill.
    void openSide(int side);
    void clickReturn();
    void clickPill(int danType);
    void clickTrain();
    void clickSkill();

    // ---- what the page shows: the artifact of the detail view, the side it
    // shows, whether it is up, its lit
    // stars and its star slots ----
    std::optional<int> chosen() const { return chooseShenQiId_; }
    bool detailShown() const;
    int litStars() const;
    int starSlots() const;

private:
    void drawSide(int side);
    void drawAttrs(int id, int star, int lingDanUseNum, int xianDanUseNum);
    std::shared_ptr<ShowModelNode> makeModel(engine::Widget& panel, int id);

    std::shared_ptr<engine::Widget> mainPanel_, contentPanel_, leftModelPanel_, rightModelPanel_, skillPanel_,
        shenqiModelPanel_, lingdanPanel_, xiandanPanel_, propTemplate_, starsPanel_, materialPanel_, itemsPanel_,
        effectPanel_, leftRed_, rightRed_;
    std::shared_ptr<engine::Text> leftName_, rightName_, shenqiName_, fight_, itemName_, needCount_;
    std::shared_ptr<engine::ImageView> skillIcon_, lingdanIcon_, xiandanIcon_;
    std::shared_ptr<engine::ListView> props_;
    std::shared_ptr<engine::Button> train_, return_;
    std::shared_ptr<ShowModelNode> leftModel_, rightModel_, sqContentModel_;
    int contentModelId_ = 0;
    std::vector<std::shared_ptr<engine::ImageView>> starImgs_;
    std::shared_ptr<BagSlot> materialSlot_;
    std::optional<int> chooseShenQiId_;
    int lastShowType_ = 0;
    std::optional<int> LingDanItemId_, XianDanItemId_;
    int lastDrawnStar_ = -1;
    int lastDrawnId_ = 0;
};
