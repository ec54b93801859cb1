// The settings window "settingWin": a battle page (auto-fight skill slots and
// their switches, target priority, restore pill) and a system page (ten
// display and sound switches, the number of other players drawn). Every
// control writes at once into the settings model's table; the table is sent
// to the server and applied to the game when the window is deactivated.
// Before the first settings answer the window shows the defaults and its
// controls store nothing (the model ignores them then).
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <memory>
#include <string>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/setting/model/SettingModel.h"

namespace engine {
class CheckBox;
class ImageView;
class RadioButton;
class RadioButtonGroup;
class Slider;
class Text;
class Widget;
}  // namespace engine

class DragSlot;
class GroupButton;

class SettingWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::settingWin;
    static constexpr const char* kLayout = "setting/settingWin";
    static constexpr const char* kConfirmBackToLogin = "您确定要{c=f6d600}返回登录界面{c=ffffff}吗？";

    SettingWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
               std::any param);
    ~SettingWin() override;

    // Shows a settings table.
    void updateWin(const SettingModel::Table& table);
    // `Text_Num` shows the count.
    void setPlayerNum(int count);
    // (Re)builds the restore-pill choice and refreshes the two pill cells.
    void createRestoreDan();
    void initDanData();

    void active() override;
    // Saves the table (129, 2) and applies it, once per showing; closing the
    // window does it too.
    void unActive() override;
    void destroy() override;

    // ---- what the controls do (the taps call them) ----
    // Slot j dropped on slot i: the two keys swap.
    void dropSlot(int target, int dragged);
    void tapPill(int cell);
    void selectTab(int index);
    void tapPrintSwitch();
    // The back-to-login popup's OK.
    static void backToLogin();

    // ---- inspection ----
    int slotTag(int slot) const { return slotTags_.at(static_cast<std::size_t>(slot - 1)); }
    const std::shared_ptr<DragSlot>& slot(int slot) const { return slots_.at(static_cast<std::size_t>(slot - 1)); }
    const std::shared_ptr<engine::CheckBox>& slotSwitch(int slot) const {
        return slotSwitches_.at(static_cast<std::size_t>(slot - 1));
    }
    const std::shared_ptr<engine::CheckBox>& experience(int n) const {
        return experience_.at(static_cast<std::size_t>(n - 1));
    }
    const std::shared_ptr<engine::RadioButton>& target(int n) const {
        return targets_.at(static_cast<std::size_t>(n - 1));
    }

private:
    void buildTabs();
    void buildSlots();
    void buildTargets();
    void buildExperience();
    void refreshPillMarks();

    std::shared_ptr<engine::Widget> page1_;
    std::shared_ptr<engine::Widget> page2_;
    std::array<std::shared_ptr<engine::Text>, 2> tabLabels_;
    std::unique_ptr<GroupButton> tabs_;
    std::array<std::shared_ptr<DragSlot>, 5> slots_;
    std::array<int, 5> slotTags_{};
    std::array<std::shared_ptr<engine::CheckBox>, 5> slotSwitches_;
    std::array<std::shared_ptr<engine::RadioButton>, 3> targets_;
    std::shared_ptr<engine::RadioButtonGroup> targetGroup_;
    std::array<std::shared_ptr<engine::CheckBox>, 10> experience_;
    std::shared_ptr<engine::Slider> slider_;
    std::shared_ptr<engine::Text> playerNum_;
    SettingModel::Table info_;
    int printTaps_ = 0;
    bool active_ = true;
};
