// The holy spirit window "HolySpiritWin": one tab per spirit the hero's level
// has opened, the selected spirit's name and show model, the fight value and
// three rows of its summed star attributes, its three skills (bright once
// they have a level; a tap shows the skill's tip) and the train button, which
// opens the training window. Tabs and the train button carry the spirits'
// red dots. It asks for the spirits' data when it opens.
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <map>
#include <memory>
#include <optional>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"

namespace engine {
class Button;
class ImageView;
class Text;
class Widget;
}  // namespace engine

class HolySpiritWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::HolySpiritWin;
    static constexpr const char* kLayoutPath = "holy_spirit/HolySpiritWin";
    static constexpr const char* kTabNormal = "ui/common_/tab_top1.png";
    static constexpr const char* kTabSelected = "ui/common_/tab_top2.png";

    HolySpiritWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                  std::any param);
    static HolySpiritWin* find();

    // Selects spirit `index` (nothing when it is selected already or has no tab).
    void selectSpirit(int index);
    std::optional<int> selected() const { return selected_; }
    // The tab of a spirit, or nothing when its level has not opened it.
    std::shared_ptr<engine::ImageView> tab(int index) const;

    void refreshAttrs();
    void refreshSkills();
    void refreshRed();
    // Attributes, skills and red dots.
    void refreshAll();
    void onSkill(int k);

private:
    std::map<int, std::shared_ptr<engine::ImageView>> tabs_;
    std::optional<int> selected_;
    std::shared_ptr<engine::Widget> titles_, model_;
    std::shared_ptr<engine::Text> name_, fight_;
    std::shared_ptr<engine::Button> train_;
    std::array<std::shared_ptr<engine::ImageView>, 3> attrIcon_;
    std::array<std::shared_ptr<engine::Text>, 3> attrName_, attrValue_;
    std::array<std::shared_ptr<engine::Button>, 3> skills_;
};
