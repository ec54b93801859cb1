// The skill window "skillWin": the hero's skills on two pages, the active
// page (the normal attack and the four active skills of the hero's sex) and
// the passive page (the six rebirth passives). Each row tells whether the
// skill is learned, its level and what activates or raises it; the selected
// row shows the skill's description and its effect now and at the next level.
// Read-only: it sends nothing and changes no model. Skills are learned by the
// server at the open levels and raised by rebirth; the texts say so.
// Game thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/struct/UserSkill.h"

class GroupButton;

namespace engine {
class ImageView;
class Layout;
class ListView;
class Text;
class Widget;
}  // namespace engine

class SkillWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::skillWin;
    static constexpr const char* kLayout = "role/skillWin";
    static constexpr const char* kSheet = "ui/tujian/0.plist";
    static constexpr const char* kSheetTexture = "ui/tujian/0.png";
    static constexpr const char* kRowImage = "ui/common_/bg_item_common.png";
    static constexpr const char* kSelectedRowImage = "ui/common_/bg_item_select.png";
    static constexpr const char* kTabMark = "ui/common_/tab_top2.png";
    static constexpr const char* kNotActiveFrame = "ui/tujian/icon_active.png";
    // A level of this or more is the top, whatever the skill's record holds.
    static constexpr int kTopLevel = 7;

    SkillWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
             std::any param);
    ~SkillWin() override;

    // The open window, or none.
    static std::shared_ptr<SkillWin> findOpen();

    // Page 1 (active) or 2 (passive); nothing when that page shows already.
    void changeMode(int index);
    // Rebuilds the rows: one per row id, matched by position with the learned
    // records; the first row is selected.
    void setList(const std::vector<UserSkill>& skillList, const std::vector<int>& configList);
    // Selects the row (from 0).
    void selectRow(std::size_t row);

    // The skill model's notices: a skill was learned or raised, slots were
    // assigned. The open page is built again from the model, the selected
    // row kept.
    void showTigs(int skillId);
    void updateSkillListItems();
    void udpateSkillKeySetting();

    // ---- what it shows ----
    int page() const { return page_; }
    std::optional<std::size_t> selectedRow() const { return selected_; }
    const std::vector<int>& rowIds() const { return rowIds_; }
    struct RowView {
        std::string name;
        std::string lv;
        bool lvVisible = false;
        std::string need;
        bool needVisible = false;
        bool locked = true;
        std::string icon;
        std::string background;
    };
    std::vector<RowView> rows() const;
    // The condition text, and whether it shows.
    std::string conditionText() const;
    bool conditionVisible() const;
    std::string titleText() const;
    bool nextPanelVisible() const;
    bool topMarkVisible() const;
    bool notActiveVisible() const;
    bool currentEffectVisible() const;
    // The plain texts of the description, current and next effect areas.
    std::string mainDescText() const;
    std::string currentEffectText() const;
    std::string nextEffectText() const;

    // The stage whose title the texts name: the next rebirth stage, else the
    // current one (at least stage 1); empty without a rebirth table.
    static std::string nextStageTitle();

private:
    void rebuild();
    void fillRow(const std::shared_ptr<engine::Widget>& row, int skillId, const UserSkill* learned) const;
    int rowLevel(std::size_t row) const;

    std::shared_ptr<engine::ListView> list_;
    std::shared_ptr<engine::Widget> model_;
    std::shared_ptr<engine::Widget> mainDesc_;
    std::shared_ptr<engine::Widget> curPanel_;
    std::shared_ptr<engine::Widget> nextPanel_;
    std::shared_ptr<engine::Widget> curEffect_;
    std::shared_ptr<engine::Widget> nextEffect_;
    std::shared_ptr<engine::Text> title_;
    std::shared_ptr<engine::ImageView> bigIcon_;
    std::shared_ptr<engine::ImageView> notActive_;
    std::shared_ptr<engine::Text> condition_;
    std::shared_ptr<engine::Widget> arrow_;
    std::shared_ptr<engine::Widget> maxLv_;
    std::shared_ptr<engine::Text> tabText_[2];
    std::unique_ptr<GroupButton> tabs_;
    engine::Vec2 curPanelHome_;

    int page_ = 0;
    std::vector<int> rowIds_;
    std::vector<UserSkill> learned_;
    std::vector<std::shared_ptr<engine::Widget>> rowWidgets_;
    std::optional<std::size_t> selected_;
};
