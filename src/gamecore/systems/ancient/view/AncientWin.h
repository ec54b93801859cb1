// The artifact window "AncientWin": a tab per artifact of the table with its
// state; for the selected artifact its show model, its activation condition
// or its eight holes, its attributes and fight value and its five skills,
// and beside them the soul-stone bag filtered for it. A tap on an empty hole
// inlays the best fitting bag stone; the stone tips inlay, remove and raise.
// Two top tabs switch between this page and the divine-artifact layer
// (ShenXuLayer), hosted here.
//
// The window keeps no game state: it reads the model and the tables, sends
// through the model, and the model's reply handlers call its update
// operations while it is open. Closing clears every new-stone mark.
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/ancient/config/AncientConfig.h"
#include "gamecore/systems/ancient/model/AncientModel.h"
#include "gamecore/systems/common/ui/WindowPages.h"

namespace engine {
class Button;
class ImageView;
class Layout;
class ListView;
class Text;
class Widget;
}  // namespace engine

class CsbFileEffect;
class ShenXuLayer;
class SlotArtifact;

class AncientWin : public GUIWindow, public ShowLayerPages {
public:
    static constexpr const char* kWindowName = winnames::AncientWin;
    static constexpr const char* kLayoutPath = "ancient/AncientWin";
    static constexpr const char* kNoStone = "背包没有对应的器魂";
    static constexpr int kHintEffect = 301;
    static constexpr int kHoles = 8;
    static constexpr int kRows = 11;
    static constexpr int kSkills = 5;
    static constexpr int kBagColumns = 3;
    static constexpr int kBagMinRows = 5;
    // Top tabs.
    struct TopMenuTab {
        static constexpr int ShenQi = 1;
        static constexpr int ShenXu = 2;
    };
    // Attribute type of each row, top to bottom.
    static constexpr std::array<int, kRows> kRowTypes = {3, 5, 7, 13, 9, 11, 23, 21, 15, 25, 54};
    // Caption image number of each hole.
    static constexpr std::array<int, kHoles> kHoleCaptions = {11, 15, 12, 16, 13, 17, 14, 18};

    AncientWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
               std::any param);
    ~AncientWin() override;
    void destroy() override;

    // ---- called from outside ----
    void showLayer(int index) override;
    void updateItemsPos(int isActive, const std::vector<AncientModel::Hole>& list, int artifactsLevel,
                        int artifactsId);
    void updateBagInfo();
    void setBtnRedState(int artifactsId, bool state);
    void updateLayInItem(int artifactsId, int pos, const AncientStoneState& data, int artifactsLevel);
    void updateLayOutItem(int artifactsId, int pos);
    void updateAllActiveInfo(const std::map<int, int>& /*list*/) {}
    void updateTopTabRedPoint();
    void updateLayer(int kind);

    // ---- the player's taps ----
    void selectArtifact(std::size_t index);
    void findBestStone(int hole);
    void clickBagCell(std::size_t n);
    void clickHoleIcon(int hole);
    void clickSkill(int slot);

    // ---- what the window shows ----
    std::optional<int> selectedId() const;
    std::string rowText(int row) const;
    std::string fightText() const;
    std::size_t bagRows() const;
    const std::vector<AncientStoneState>& shownBag() const { return bagList_; }
    bool hintShown(int hole) const;
    std::string tabCondition(int artifactsId) const;
    bool tabRed(int artifactsId) const;
    ShenXuLayer* shenXuLayer() const { return shenXu_.get(); }
    int totalLevel() const { return totalLv_; }

private:
    struct Tab {
        int id = 0;
        std::shared_ptr<engine::Widget> root;
        std::shared_ptr<engine::Text> text;
        std::shared_ptr<engine::ImageView> icon;
        std::shared_ptr<engine::Text> cond;
    };
    struct HoleView {
        std::shared_ptr<engine::Widget> root;
        std::shared_ptr<engine::ImageView> icon;
        std::shared_ptr<CsbFileEffect> hint;
        std::optional<AncientStoneState> stone;
    };
    const AncientConfig::ArtifactRow* selected() const;
    void showActive(bool active);
    void putStone(int hole, const AncientStoneState& stone);
    void clearHoles();
    void addStoneAttrs(const AncientStoneState& stone, int sign);
    void addRow(int type, double value);
    void drawRows();
    void computeAll(const std::vector<AncientModel::Hole>& list);
    void fillSkills();
    void refreshBag();
    void resizeBag(std::size_t rows);
    void updateHints();
    std::optional<AncientStoneState> bestStone(int hole) const;
    Tab* tabOf(int artifactsId);
    const Tab* tabOf(int artifactsId) const;

    std::vector<Tab> tabs_;
    std::optional<std::size_t> selectedIndex_;
    std::shared_ptr<engine::Widget> lastSelectedBg_;
    int totalLv_ = 0;
    std::array<double, kRows> rows_{};
    std::array<HoleView, kHoles> holes_;
    std::array<std::shared_ptr<engine::Widget>, kSkills> skillSlots_;
    std::array<int, kSkills> skillEffects_{};
    std::vector<AncientStoneState> bagList_;
    std::vector<std::shared_ptr<SlotArtifact>> cells_;
    std::shared_ptr<engine::ListView> bagListView_;
    std::shared_ptr<engine::Widget> displayPanel_, centerPanel_;
    std::unique_ptr<ShenXuLayer> shenXu_;
    int currentLayer_ = 0;
    std::optional<AncientStoneState> lastTapped_;
    std::map<int, int> activeList_;
};
