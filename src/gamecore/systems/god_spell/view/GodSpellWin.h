// The startling-god array window "GodSpellWin": the array's monster, the
// summon chance, the stage, fight value, fixed damage and attack power of the
// current and next star count, three attribute rows with their gains, five
// stars (the count within its stage) and the training need. It draws only on
// the model's replies, and only when the star count differs from the one it
// drew last.
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <memory>
#include <optional>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"

namespace engine {
class Button;
class ImageView;
class Layout;
class Text;
class Widget;
}  // namespace engine

class BagSlot;

class GodSpellWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::GodSpellWin;
    static constexpr const char* kLayoutPath = "god_spell/GodSpellWin";
    static constexpr const char* kStarLit = "ui/up_step/stars.png";
    static constexpr const char* kStarGrey = "ui/up_step/starsGrey.png";
    // The array's spirit is drawn for the map; in the window it stands
    // larger, in the heart of the array's seal behind it.
    static constexpr float kFigureScale = 2.0f;

    GodSpellWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                std::any param);
    static GodSpellWin* find();

    void flushWin();
    void onTrain();
    // Stars lit for a star count: (s mod 6) >= k.
    static int litStars(int starNum);
    int drawnCount() const { return drawn_.value_or(-1); }
    int starsShownLit() const;

private:
    std::optional<int> drawn_;
    std::shared_ptr<engine::Widget> model_, tip_, mainTrain_;
    std::shared_ptr<engine::Text> fight_, stage_, curDamage_, curAck_, nextDamage_, nextAck_, maxShow_, itemName_,
        needCount_;
    std::array<std::shared_ptr<engine::ImageView>, 3> attrIcon_;
    std::array<std::shared_ptr<engine::Text>, 3> attrName_, attrValue_, attrTemp_;
    std::array<std::shared_ptr<engine::Widget>, 3> upFlag_;
    std::array<std::shared_ptr<engine::ImageView>, 5> stars_;
    std::shared_ptr<engine::Button> train_;
    std::shared_ptr<BagSlot> slot_;
};
