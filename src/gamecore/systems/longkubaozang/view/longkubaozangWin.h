// The dragon-cave treasure window "longkubaozangWin": the 30 cells with
// their chests, the marker's progress, the free rolls or the scrolls in the
// bag, the hero's gold and spirit, and the log of winnings. A roll plays the
// die for a second, then the walk opens the passed cells one by one (one
// cell per answer plus a second); the walk onto the last cell ends with the
// grand chest on the result screen, and there the roll button becomes the
// reset. Closing sends the cells of an unfinished walk at once.
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/utils/AwardRecord.h"
#include "gamecore/systems/longkubaozang/config/LKBXGeneralConf.h"
#include "gamecore/systems/longkubaozang/model/longkubaozangmodel.h"

class BagSlot;
class Callback;
class CsbFile;
class PlayerAvatar;
namespace engine {
class Button;
class CheckBox;
class ImageView;
class ListView;
class Text;
class Widget;
}  // namespace engine

class longkubaozangWin : public GUIWindow, public LongkuViews {
public:
    static constexpr const char* kLayout = "longkubaozang/longkubaozangWin";
    static constexpr const char* kDieAnimation = "scene_effect/csd/saizi.csb";
    static constexpr const char* kPictures = "ui/loginkubaozang/";
    static constexpr float kDieSeconds = 1.0f;
    static constexpr float kStepSeconds = 1.0f;

    longkubaozangWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                     std::any param);

    bool built() const override { return intEnd_; }
    void initView() override;
    void updateView() override;
    void showSiziResult(int number, int target) override;
    void onAction(int chestKind, int claimState, int rewardState) override;
    void Reset(int result, int yuanbao) override;
    void openUnfinishedCells() override;
    void startAction(int number, int target);
    void showResult();
    void updateText();
    void destroy() override;

    // The roll button.
    void onRoll();
    void CheckRedPoint();

    // The pictures of a cell by its chest kind: the cell image and the chest
    // button, ahead or passed.
    static std::string cellImage(int kind, bool passed);
    static std::string chestImage(int kind, bool passed);

    struct Cell {
        std::shared_ptr<engine::ImageView> image;
        std::shared_ptr<engine::Button> chest;
        int kind = 1;
        bool passed = false;
    };
    const std::vector<Cell>& list() const { return list_; }
    std::optional<int> startPos() const { return startPos_; }
    std::optional<int> endPos() const { return endPos_; }
    bool showingResult() const { return showingResult_; }
    bool canReset() const { return canReset_; }
    bool rollBright() const;
    bool dieShown() const;
    bool doubleShown() const;
    std::size_t logLines() const;

private:
    void initBtnEvent();
    void initReward();
    void initMyData();
    void showRewardByData(const std::vector<AwardRecord>& awards);
    void setCell(std::size_t at, bool passed);
    void setRollBright(bool on);
    std::shared_ptr<BagSlot> createAwardslot(const AwardRecord& award);
    void ask(const std::string& text, const std::string& right, std::function<void()> onRight);
    int missingScrolls() const;

    std::shared_ptr<PlayerAvatar> hero_;
    const LKBXGeneralConf::Row* config_ = nullptr;
    bool intEnd_ = false;
    std::vector<Cell> list_;
    std::optional<int> startPos_, endPos_;
    bool showingResult_ = false;
    bool canReset_ = false;
    bool isAutoBuy_ = false;
    bool ishaveReset_ = false;
    std::shared_ptr<Callback> _cb2, _cb;
    std::shared_ptr<CsbFile> die_;
    std::vector<std::shared_ptr<BagSlot>> slots_, previewSlots_;

    std::shared_ptr<engine::Button> roll_;
    std::shared_ptr<engine::Text> rollText_, leftHead_, left_, jingPo_, gold_;
    std::shared_ptr<engine::CheckBox> autoBuy_;
    std::shared_ptr<engine::ListView> log_;
    std::shared_ptr<engine::ImageView> face_;
    std::shared_ptr<engine::Widget> diePanel_, double_, resetPanel_, resetStrip_, preview_, previewBg_, grand_;
};
