// The suit bonus window "equipSuitWin": the whole-body strengthen suit
// (table StrongSuitLevel) or gem suit (rows GemSuitLevel of EquipInlayConf)
// of a list of worn pieces: the bonus of the suit level the list has
// reached, and beside it the requirement, the progress and the bonus of the
// next level. The character windows open it by name and hand it the list;
// it sends nothing. Its go-to button, shown only for the hero's own worn
// list, opens the matching tab of "equipBaseWin".
//
// The suit level is the last row met before the first row that is not met
// (0 when row 1 is not); the gem suit counts the gems of holes 1 to 3 only.
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "config/AttributeType.h"
#include "gamecore/struct/UserItem.h"

class EquipSuitWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::equipSuitWin;
    static constexpr const char* kLayout = "csd/equip/equipSuitWin";
    static constexpr int kStrongSuit = 1;
    static constexpr int kGemSuit = 2;
    // The gem holes that count toward the gem suit (the prism hole does not).
    static constexpr int kCountedHoles = 3;
    static constexpr int kAttrRows = 3;
    using Worn = std::vector<std::shared_ptr<UserItem>>;

    // One suit level, from either table.
    struct Row {
        int level = 0;
        int need = 0;       // strengthen level, or gem level
        int needCount = 0;  // pieces, or gems
        std::string desc;
        AttributeList attrs;
    };
    // What the window shows for a list.
    struct Result {
        int level = 0;                 // 0: no suit reached
        const Row* current = nullptr;  // none at level 0
        const Row* next = nullptr;     // none only without rows
        int nextCount = 0;
        long long currentFight = 0;
        long long nextFight = 0;
    };

    EquipSuitWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                 std::any param);

    // Shows the window by name; none when the manager gives none.
    static std::shared_ptr<EquipSuitWin> show();

    // The suit rows of a kind, in level order.
    static std::vector<Row> rowsOf(int kind);
    // How many pieces (strengthen suit) or gems (gem suit) of the list meet
    // the row's requirement.
    static int countFor(int kind, const Worn& list, const Row& row);
    static Result compute(int kind, const std::vector<Row>& rows, const Worn& list);

    void setStrongSuitData(const Worn& list);
    void setGemSuitData(const Worn& list);
    // The go-to button's click.
    void onGotoClick();
    int kind() const { return kind_; }

private:
    void show(int kind, const Worn& list);
    void setText(const char* name, const std::string& value) const;
    static bool isHeroList(const Worn& list);

    int kind_ = 0;
    std::vector<Row> rows_;
};
