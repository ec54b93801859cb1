// The holy spirit training window "HolySpiritTrainWin", opened with a spirit
// index: the spirit's name and model, its seven stars (those before the star
// in training lit, all at its top) with their names, the current and next
// grade names, the fight value with its gain, three attribute rows with the
// next grade's values, and the training panel: the item slot with the owned
// and needed counts, the success rate (hidden when certain) and the train
// button, which carries a red dot when the training is affordable. At the
// top of the star in training the panel gives way to the max note.
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <memory>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"

namespace engine {
class Button;
class ImageView;
class Text;
class Widget;
}  // namespace engine

class BagSlot;

class HolySpiritTrainWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::HolySpiritTrainWin;
    static constexpr const char* kLayoutPath = "holy_spirit/HolySpiritTrainWin";
    static constexpr WindowTextParam kTextParam{WindowTextParam::Kind::Number, true, "the spirit index"};
    static constexpr const char* kStarLit = "ui/holy_spirit/is_dot.png";
    static constexpr const char* kStarDark = "ui/holy_spirit/not_dot.png";
    static constexpr int kStars = 7;

    HolySpiritTrainWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                       std::any param);
    static HolySpiritTrainWin* find();

    int spiritIndex() const { return index_; }
    void refresh();
    // "<star name><grade in Chinese numerals>段".
    static std::string gradeName(const std::string& starName, int grade);

private:
    int index_ = 0;
    std::shared_ptr<engine::Text> name_, maxShow_, fight_, gain_, curGrade_, nextGrade_, rate_;
    std::shared_ptr<engine::Widget> model_, upFlag_, nameUp_, trainPanel_;
    std::array<std::shared_ptr<engine::ImageView>, kStars> stars_;
    std::array<std::shared_ptr<engine::Widget>, kStars> selects_;
    std::array<std::shared_ptr<engine::ImageView>, 3> attrIcon_;
    std::array<std::shared_ptr<engine::Text>, 3> attrName_, attrValue_, attrTemp_;
    std::array<std::shared_ptr<engine::Widget>, 3> attrUp_;
    std::shared_ptr<engine::Button> train_;
    std::shared_ptr<BagSlot> slot_;
};
