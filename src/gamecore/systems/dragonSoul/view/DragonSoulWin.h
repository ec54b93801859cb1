// The hero's dragon-soul window "dragonSoulWin": the ten parts around the
// hero's figure, the two suit skills, and a side panel with either the
// summary of everything the dragon souls give (nothing selected) or the
// selected part's panel: the activation panel for an unactivated part, the
// breakthrough panel (levels, material, success chance, failure return and
// an optional rune) for an activated one.
//
// The window never changes the model: activation and breakthrough go out as
// requests, and only the server's next (7, 45) changes what it shows.
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "gamecore/systems/dragonSoul/view/DragonSoulLook.h"
#include "gamecore/systems/dragonSoul/view/DragonSoulViews.h"

namespace engine {
class Button;
class ImageView;
class Layout;
class ListView;
class Text;
}  // namespace engine

class BagSlot;

class DragonSoulWin : public GUIWindow, public DragonSoulWinView {
public:
    using State = dragonsoullook::State;
    static constexpr const char* kLayout = "dragonSoul/dragonSoulWin";
    static constexpr const char* kCannotActivate = "您当前无法激活";
    static constexpr const char* kAtTop = "您已经升满";
    static constexpr const char* kNoMaterial = "您的突破材料不足，无法突破";
    static constexpr const char* kFull = "已满级";
    static constexpr const char* kNextFull = "已升满";

    DragonSoulWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                  std::any param);

    // ---- called by the model on every (7, 45) ----
    void upDataEquPanelInfo() override;
    void upDataEquAttriPanel() override;
    void refreshLeftAttri() override;

    // ---- the controls ----
    void touchPart(int k);
    void clickSkill(int kind);
    void clickActivate();
    void clickBreakthrough();
    void clickGet();
    void clickRuneSlot();
    void clickRuneRemove();
    void clickRuneInList(int runeItemId);
    void clickBackground();
    void clickClose();

    void selectAttriPanel(State state);

    // ---- what the window shows: its state, slot, base rate, soul, ring and widgets ----
    State curState() const { return curState_; }
    int curPos() const { return curPos_; }
    int baseRate() const { return baseRate_; }
    std::optional<int> posyId() const { return posyId_; }
    const dragonsoullook::DragonSoulRing& ring() const { return *ring_; }

    struct Widgets {
        std::shared_ptr<engine::Text> header;
        std::shared_ptr<engine::Layout> partPanel;
        std::shared_ptr<engine::Text> partTitle;
        std::shared_ptr<engine::ListView> attrs;
        std::shared_ptr<engine::Text> materialName;
        std::shared_ptr<engine::Text> materialCount;
        std::shared_ptr<engine::Layout> activatePanel;
        std::shared_ptr<engine::Button> activate;
        std::shared_ptr<engine::Layout> upPanel;
        std::shared_ptr<engine::Text> curLevel;
        std::shared_ptr<engine::ImageView> levelArrow;
        std::shared_ptr<engine::Text> nextLevel;
        std::shared_ptr<engine::Text> returnText;
        std::shared_ptr<engine::Text> rate;
        std::shared_ptr<engine::Layout> runeSlot;
        std::shared_ptr<engine::ImageView> runeIcon;
        std::shared_ptr<engine::Text> runeHint;
        std::shared_ptr<engine::Text> runeCount;
        std::shared_ptr<engine::Button> runeRemove;
        std::shared_ptr<engine::Button> up;
        std::shared_ptr<engine::Button> get;
        std::shared_ptr<engine::Layout> runeListPanel;
        std::shared_ptr<engine::ListView> runeList;
    };
    const Widgets& widgets() const { return w_; }
    const std::shared_ptr<BagSlot>& materialSlot() const { return material_; }

private:
    const DragonSoulModel::Part* selectedPart() const;
    void setLevelTexts(const DragonSoulModel::Part& part);
    void upCurEquAttriPanel();
    void drawAttrRows(const DragonSoulModel::Part& part, const LongHunConf::LevelRow* current,
                      const LongHunConf::LevelRow* next);
    void drawRate();
    void fillRuneList();
    void openRuneList();
    void chooseRune(int runeItemId);

    std::unique_ptr<dragonsoullook::DragonSoulRing> ring_;
    Widgets w_;
    std::shared_ptr<BagSlot> material_;
    std::vector<std::shared_ptr<BagSlot>> runeSlots_;  // the rune list's slots

    State curState_ = State::DEFUALT;
    int curPos_ = 0;
    bool lingTi_ = true;
    int baseRate_ = 0;
    std::optional<int> posyId_;
};
