// What the hero's dragon-soul window and the view of another player's share:
// the slot names, the attribute icons, the value texts (server units and
// table units, with no floating-point slip: a stored 0.07 shows 7%), the part
// states, and `DragonSoulRing`, the ten part icons with their marks, the two
// suit skills, the highlight and the summary list of a window's layout.
// Game thread only.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "gamecore/systems/dragonSoul/model/DragonSoulModel.h"

namespace engine {
class ImageView;
class Layout;
class ListView;
class Text;
class Widget;
}  // namespace engine

class CsbFile;
class Callback;
class GUIWindow;

namespace dragonsoullook {

// The part states (ACTIVATESTATE).
enum class State : int { DEFUALT = -1, NONE = 0, ACTIVATE = 1, UP = 2, OVER = 3 };

inline constexpr int kHighlightEffect = 319;
inline constexpr float kColourDelay = 0.02f;
inline constexpr float kHighlightLoopDelay = 0.45f;

// "武器" .. "鞋子" for slot types 1..10; "" otherwise.
std::string slotName(int slotType);
// The dragon-soul atlas frame of an attribute type, or none.
std::optional<std::string> iconPath(int type);

// A value in the server's units: 0 plain (hundredths), 1 per ten thousand in
// hundredths, 2 a percentage.
std::string serverValueText(int isPercent, long long value);
// A table value (display units) at the next level: equal bounds give one
// value, a range "min--max" (plain) or "a%-b%".
std::string tableValueText(int isPercent, const LongHunConf::Range& range);
// A chance per ten thousand as a percentage with no trailing zeros: 1250 -> "12.5%".
std::string rateText(long long perTenThousand);

// The state of a hero's part from its level, the bag and the body-refining level.
State partState(const DragonSoulModel::Part& part);
// Whether the body-refining requirement of the part's next step is met
// (true while the level is not known).
bool lingTiMet(const DragonSoulModel::Part& part);

// The ten parts, the suit skills, the highlight and the summary of a window.
class DragonSoulRing {
public:
    struct PartWidgets {
        std::shared_ptr<engine::Layout> panel;
        std::shared_ptr<engine::ImageView> frame;
        std::shared_ptr<engine::ImageView> icon;
        std::shared_ptr<engine::ImageView> arrow;
        std::shared_ptr<engine::ImageView> add;
        std::shared_ptr<engine::Text> level;
        std::shared_ptr<engine::Layout> light;
        std::shared_ptr<CsbFile> effect;
        State state = State::NONE;
        bool grey = true;
        bool iconGrey = true;
    };

    // Reads the widgets of the window's layout; touches of part k call
    // onPart(k), of a suit skill onSkill(kind).
    DragonSoulRing(GUIWindow& window, std::function<void(int)> onPart, std::function<void(int)> onSkill);

    // Part icon k from the entry, in the state; with `marks` the arrow and "+"
    // marks follow the state (the hero's own window).
    void drawPart(int k, const DragonSoulModel::Part* part, State state, bool marks, int selected);
    // The two suit skills from the counts of activated parts and the server's levels.
    void drawSkills(std::optional<int> attackNum, std::optional<int> defenceNum, std::optional<int> attackLev,
                    std::optional<int> defenceLev);
    // The highlight moves to part k (none for 0).
    void showHighlight(int k);
    // The summary of the list; own: the hero's worn pieces count.
    void drawSummary(const std::optional<DragonSoulModel::PartList>& list, bool own);

    const PartWidgets& part(int k) const { return parts_[static_cast<std::size_t>(k - 1)]; }
    int oldPos() const { return oldPos_; }
    const std::shared_ptr<engine::ImageView>& attackSkill() const { return attackSkill_; }
    const std::shared_ptr<engine::ImageView>& defenceSkill() const { return defenceSkill_; }
    const std::shared_ptr<engine::Text>& attackLevel() const { return attackLevel_; }
    const std::shared_ptr<engine::Text>& defenceLevel() const { return defenceLevel_; }
    const std::shared_ptr<engine::ListView>& summaryList() const { return summary_; }
    const std::shared_ptr<engine::Text>& fightText() const { return fight_; }
    const std::shared_ptr<engine::Text>& emptyNote() const { return empty_; }
    const std::shared_ptr<engine::Layout>& figureArea() const { return figure_; }
    const std::shared_ptr<engine::Layout>& summaryPanel() const { return summaryPanel_; }

private:
    void colour(PartWidgets& p, int levelValue, bool atMax, bool marks);

    GUIWindow& window_;
    std::array<PartWidgets, DragonSoulModel::kParts> parts_;
    std::array<Callback*, DragonSoulModel::kParts> colourLater_{};
    Callback* highlightLater_ = nullptr;
    std::shared_ptr<engine::ImageView> attackSkill_;
    std::shared_ptr<engine::ImageView> defenceSkill_;
    std::shared_ptr<engine::Text> attackLevel_;
    std::shared_ptr<engine::Text> defenceLevel_;
    std::shared_ptr<engine::Layout> summaryPanel_;
    std::shared_ptr<engine::ListView> summary_;
    std::shared_ptr<engine::Text> fight_;
    std::shared_ptr<engine::Text> empty_;
    std::shared_ptr<engine::Layout> figure_;
    int oldPos_ = 0;
};

// Opens "skillTips" for the suit skill of the kind at the level: a passive
// skill, without the source line, with the skill's own icon.
void openSuitSkillTip(int kind, int level);

// One attribute row of a list: icon, name, current value and next value
// (both optional).
std::shared_ptr<engine::Widget> attributeRow(const std::string& name, std::optional<std::string> icon,
                                             const std::string& current, const std::string& next);

}  // namespace dragonsoullook
