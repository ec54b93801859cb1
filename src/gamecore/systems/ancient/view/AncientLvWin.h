// The swallow window "AncientLvWin": raises one soul stone (the item it is
// opened with, from the bag or from a hole) by letting it swallow the ticked
// stones of the bag that fit the same artifact. It shows the stone's level
// and experience bar, a grid of the offered stones (a tap ticks, a long press
// shows the tip), a quality quick-select and the preview of the level the
// ticked stones would bring. Nothing is checked before the request: the
// server decides.
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/ancient/model/AncientModel.h"

namespace engine {
class ImageView;
class ListView;
class Text;
class Widget;
}  // namespace engine

class SlotArtifact;

class AncientLvWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::AncientLvWin;
    static constexpr const char* kLayoutPath = "ancient/AncientLvWin";
    static constexpr float kBarWidth = 200.0f;
    static constexpr int kColumns = 6;
    static constexpr int kMinRows = 5;
    static constexpr float kSlide = 0.1f;
    static constexpr const char* kDropTitle = "点击快速选择";
    static constexpr int kQuickLimits[5] = {1, 2, 3, 5, 0};

    AncientLvWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                 std::any param);

    void update();
    void destroy() override { GUIWindow::destroy(); }

    // ---- the player's actions ----
    void tapCell(std::size_t n);
    void pressCell(std::size_t n);
    void quickSelect(int entry);
    void toggleDrop();
    void swallow();

    // ---- what the window shows ----
    const std::vector<AncientStoneState>& offered() const { return offered_; }
    std::size_t rows() const { return cells_.size() / kColumns; }
    int tickedSum() const { return sum_; }
    bool ticked(std::size_t n) const { return n >= 1 && n <= ticks_.size() && ticks_[n - 1]; }
    float greenWidth() const;
    float yellowWidth() const;
    int previewLevel() const { return preview_; }
    const AncientStoneRecord& item() const { return item_; }

private:
    void showStone();
    void refreshGrid();
    void resizeGrid(std::size_t rows);
    void setTick(std::size_t n, bool on);
    void updatePreview();
    int threshold() const;

    AncientStoneRecord item_;
    std::vector<AncientStoneState> offered_;
    std::vector<std::shared_ptr<SlotArtifact>> cells_;
    std::vector<std::shared_ptr<engine::ImageView>> marks_;
    std::vector<bool> ticks_;
    int sum_ = 0;
    int preview_ = 1;
    bool dropOpen_ = false;
    std::shared_ptr<engine::ListView> grid_;
    std::shared_ptr<engine::Widget> dropList_;
    std::shared_ptr<engine::ImageView> dropImage_;
    std::shared_ptr<engine::Widget> greenBar_, yellowBar_;
};
